/*
 * Lets the user search a list of articles by words and open the product details of the selected
 * one. initFormularGroesse builds the controls that initFormular and initTranslation use, so it
 * has to run before them. initFormular loads the articles into arrArtikel, and fuelleListe shows
 * article i in tree rows 2i and 2i+1; the search and the selection both convert between index and
 * row by this rule. The search keeps its place in aktNr and aktSuche, so that repeating the same
 * text moves on to a later hit.
 */
#include "shell/wndQuiranMainProduktinfosUebersicht.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/gui/whandleForms.h"
#include "shell/QuiranKnopf.h"
#include "shell/wndQuiranMainProduktinfos.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

TfrmMainProduktinfosUebersicht::TfrmMainProduktinfosUebersicht(QWidget* AOwner)
    : TQuiranModalForm(AOwner, false) {
    setObjectName(QStringLiteral("TfrmMainProduktinfosUebersicht"));
}

TfrmMainProduktinfosUebersicht::~TfrmMainProduktinfosUebersicht() = default;

void TfrmMainProduktinfosUebersicht::openFormular(QWidget* AOwner) {
    TfrmMainProduktinfosUebersicht dlg(AOwner);
    dlg.zeigeModal();
}

void TfrmMainProduktinfosUebersicht::initFormularGroesse() {
    resize(711, 379);
    lblSuchenNach = NeuesSteuerelement<QLabel>(this, "lblSuchenNach", {10, 24, 245, 18});
    edtSuche = NeuesSteuerelement<TAlignEdit>(this, "edtSuche", {10, 48, 245, 24});
    edtSuche->SetEditType(etString);
    edtSuche->SetEmptyIfZero(false);
    edtSuche->SetAllowCalculator(false);
    // Enter searches instead of moving on.
    edtSuche->SetJumpOnReturn(false);
    const auto knopf = [this](const char* name, const QRect& r) {
        auto* b = new TQuiranKnopf(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        // A QDialog presses an autoDefault button on Enter; with that left on, Enter in the search
        // field could click a button besides starting the search through returnPressed.
        b->setAutoDefault(false);
        return b;
    };
    btnSuchen = knopf("btnSuchen", QRect(10, 80, 120, 25));
    btnWeiter = knopf("btnWeiter", QRect(135, 80, 120, 25));
    btnProduktinfo = knopf("btnProduktinfo", QRect(10, 112, 245, 25));
    lviArtikel = NeuesSteuerelement<QTreeWidget>(this, "lviArtikel", {272, 8, 430, 361});
    lviArtikel->setColumnCount(2);
    lviArtikel->setRootIsDecorated(false);
    lviArtikel->setUniformRowHeights(true);
    lviArtikel->setSelectionBehavior(QAbstractItemView::SelectRows);
    lviArtikel->setSelectionMode(QAbstractItemView::SingleSelection);
    lviArtikel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lviArtikel->header()->resizeSection(0, 100);
    lviArtikel->header()->resizeSection(1, 300);

    connect(btnSuchen, &QPushButton::clicked, this, [this] { btnSuchenClick(); });
    connect(btnWeiter, &QPushButton::clicked, this, [this] { btnWeiterClick(); });
    connect(btnProduktinfo, &QPushButton::clicked, this, [this] { btnProduktinfoClick(); });
    connect(edtSuche, &QLineEdit::returnPressed, this, [this] { btnSuchenClick(); });
    connect(lviArtikel, &QTreeWidget::itemDoubleClicked, this, [this] { btnProduktinfoClick(); });
}

// Without a services object or a database access the article list stays as it was, which is empty
// for a new form, and the tree then shows no rows.
void TfrmMainProduktinfosUebersicht::initFormular() {
    addWheelControl(lviArtikel);
    edtSuche->clear();
    if (const TQuiranTools* tools = getToolsInstance())
        if (TQuiranDatabaseAccess* db = tools->getDBAccess())
            arrArtikel = db->loadArtikelliste(true);
    aktSuche.clear();
    // The search raises aktNr before using it, so -1 makes the first search start at article 0.
    aktNr = -1;
    fuelleListe();
}

void TfrmMainProduktinfosUebersicht::initTranslation() {
    const QString titel = getLocalizedText(819, QStringLiteral("Produktinformationen"));
    setWindowTitle(titel);
    setHeadline(titel);
    lblSuchenNach->setText(getLocalizedText(953, QStringLiteral("Suchen nach:")));
    btnSuchen->setText(getLocalizedText(952, QStringLiteral("Suchen")));
    btnWeiter->setText(getLocalizedText(2745, QStringLiteral("Weiter")));
    btnProduktinfo->setText(getLocalizedText(917, QStringLiteral("Produktinfo")));
    lviArtikel->setHeaderLabels({getLocalizedText(258, QStringLiteral("Artikel-Nr")),
                                 getLocalizedText(601, QStringLiteral("Kurztext"))});
}

void TfrmMainProduktinfosUebersicht::fuelleListe() {
    lviArtikel->setUpdatesEnabled(false);
    lviArtikel->clear();
    // Two lines per article: number and first short text, then the second short text.
    QList<QTreeWidgetItem*> zeilen;
    zeilen.reserve(arrArtikel.size() * 2);
    for (const t_QuiranProduktinfoArtikel& a : arrArtikel) {
        zeilen.append(new QTreeWidgetItem(QStringList{a.ArtikelNr, a.Kurztext1}));
        zeilen.append(new QTreeWidgetItem(QStringList{QString(), a.Kurztext2}));
    }
    // The tree takes ownership of the rows here, and the next clear() deletes them. Sorting the
    // tree or adding a single row would break the pairing of rows and articles.
    lviArtikel->addTopLevelItems(zeilen);
    lviArtikel->setUpdatesEnabled(true);
}

int TfrmMainProduktinfosUebersicht::gewaehlterArtikel() const {
    const QList<QTreeWidgetItem*> gewaehlt = lviArtikel->selectedItems();
    if (gewaehlt.isEmpty())
        return int(arrArtikel.size());
    // Either row of a pair leads to its article: rows 6 and 7 both give 3.
    return lviArtikel->indexOfTopLevelItem(gewaehlt.first()) / 2;
}

void TfrmMainProduktinfosUebersicht::btnSuchenClick() {
    sucheArtikel(edtSuche->text());
}

void TfrmMainProduktinfosUebersicht::btnWeiterClick() {
    sucheArtikel(edtSuche->text());
}

// Looks for the first article from the start position on that contains every word, selects it and
// remembers its index in aktNr. Without a hit the selection stays unchanged and the user gets a
// message.
void TfrmMainProduktinfosUebersicht::sucheArtikel(const QString& text) {
    ++aktNr;
    QStringList woerter;
    TQuiranDatabaseAccess::addLinesToStringList(woerter, text.toLower(), QStringLiteral(" "));
    const int anzahl = int(arrArtikel.size());
    // The search continues only for the same text, ignoring case, and while articles are left.
    // With 10 articles and a hit at 4, the next search starts at 5; after a hit at 9, aktNr
    // becomes 10 and the search starts again at 0.
    const bool weiter = aktNr >= 0 && aktNr < anzahl && text.compare(aktSuche, Qt::CaseInsensitive) == 0;
    const int start = weiter ? aktNr : 0;
    aktSuche = text;
    // Each word may occur in a different field: "ab12 rohr" finds number AB12 with the short text
    // "Rohr". The words were lowered above, so the fields must be lowered too. An empty word list
    // fits every article.
    const auto passt = [&woerter](const t_QuiranProduktinfoArtikel& a) {
        const QString nr = a.ArtikelNr.toLower();
        const QString k1 = a.Kurztext1.toLower();
        const QString k2 = a.Kurztext2.toLower();
        for (const QString& w : woerter)
            // Two blanks in a row give an empty word, which occurs nowhere.
            if (w.isEmpty() || !(nr.contains(w) || k1.contains(w) || k2.contains(w)))
                return false;
        return true;
    };
    for (int i = start; i < anzahl; ++i) {
        if (!passt(arrArtikel.at(i)))
            continue;
        aktNr = i;
        if (lviArtikel->isEnabled() && lviArtikel->isVisible())
            lviArtikel->setFocus();
        QTreeWidgetItem* zeile = lviArtikel->topLevelItem(2 * i);
        lviArtikel->clearSelection();
        // Only the first row of the pair is selected, which is enough for gewaehlterArtikel to
        // find the article again.
        if (zeile) {
            zeile->setSelected(true);
            lviArtikel->setCurrentItem(zeile);
            lviArtikel->scrollToItem(zeile);
        }
        return;
    }
    zeigeInformation(getLocalizedText(3147, QStringLiteral("Keine entsprechenden Artikel gefunden!")));
}

void TfrmMainProduktinfosUebersicht::btnProduktinfoClick() {
    const int i = gewaehlterArtikel();
    // Without a selection the index equals the number of articles, so the upper bound check ends
    // the method before at() is called with it.
    if (i < 0 || i >= arrArtikel.size() || arrArtikel.at(i).ArtikelNr.isEmpty())
        return;
    t_QuiranInputDatanormArtikel artikel;
    artikel.Artikelnummer = arrArtikel.at(i).ArtikelNr;
    artikel.Menge = 1;
    artikel.AnzeigePosition = 1;
    TfrmMainProduktinfos::openProduktinfos(artikel, this);
}
