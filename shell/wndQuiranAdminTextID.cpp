/*
 * Builds a modal dialog that looks up text ids by wording or by number. The two buttons, Return in
 * the edit and a double click on a hit end in sucheText or sucheID; these fill results from the
 * database, note the term in oldSearchText and the kind of search in idGesucht, and then call
 * fuelleListe. fuelleListe reads these three to split the hits between two permanent group items
 * of the tree, so they have to be set first. A double click switches to the other kind of search,
 * which leads from a text to its id and from an id to its text.
 */
#include "shell/wndQuiranAdminTextID.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/gui/whandleForms.h"
#include "foundation/whandle.h"
#include "shell/QuiranStandardForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int BREITE = 638;
constexpr int HOEHE = 378;
constexpr int LISTE_OBEN = 72;

// Null as long as the program services do not exist; both searches turn that into an empty result.
TQuiranDatabaseAccess* datenbank() {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? tools->getDBAccess() : nullptr;
}

} // namespace

TfrmAdminTextID::TfrmAdminTextID(QWidget* AOwner) : TQuiranModalForm(AOwner, false) {}

TfrmAdminTextID::~TfrmAdminTextID() = default;

void TfrmAdminTextID::openFormular(QWidget* AOwner) {
    TfrmAdminTextID dlg(AOwner);
    dlg.zeigeModal();
}

// Creates the controls that the other methods use without a null check, among them the two group
// items behind gruppe(), so it has to run before initTranslation and before a search.
void TfrmAdminTextID::initFormularGroesse() {
    resize(BREITE, HOEHE);
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->move(8, 12);
    edtText = new TAlignEdit(this);
    edtText->setObjectName(QStringLiteral("edtText"));
    edtText->SetEditType(etString);
    // Return belongs to the search here: eventFilter starts it, so the edit must not move the
    // focus on.
    edtText->SetJumpOnReturn(false);
    edtText->setGeometry(60, 8, 360, 22);
    edtText->installEventFilter(this);
    chkDifferentIds = NeuesSteuerelement<QCheckBox>(this, "chkDifferentIds", {432, 9, BREITE - 440, 20});
    btnSucheText = new QPushButton(this);
    btnSucheText->setObjectName(QStringLiteral("btnSucheText"));
    btnSucheText->setAutoDefault(false);
    btnSucheID = new QPushButton(this);
    btnSucheID->setObjectName(QStringLiteral("btnSucheID"));
    btnSucheID->setAutoDefault(false);
    connect(btnSucheText, &QPushButton::clicked, this, [this] { btnSucheTextClick(); });
    connect(btnSucheID, &QPushButton::clicked, this, [this] { btnSucheIDClick(); });

    lviResults =
        NeuesSteuerelement<QTreeWidget>(this, "lviResults", {0, LISTE_OBEN, BREITE, HOEHE - LISTE_OBEN});
    lviResults->setFrameShape(QFrame::NoFrame);
    lviResults->setColumnCount(3);
    lviResults->setRootIsDecorated(false);
    lviResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lviResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    lviResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lviResults->setUniformRowHeights(true);
    lviResults->header()->setStretchLastSection(true);
    lviResults->installEventFilter(this);
    connect(lviResults, &QTreeWidget::itemDoubleClicked, this, [this] { lviResultsDblClick(); });
    // The groups stay for the dialog's lifetime, 0 for direct and 1 for indirect hits. Being
    // enabled but not selectable, they stay out of the selection that is copied. They are hidden
    // until fuelleListe gives them children.
    for (int i = 0; i < 2; ++i) {
        auto* g = new QTreeWidgetItem(lviResults);
        g->setFlags(Qt::ItemIsEnabled);
        g->setFirstColumnSpanned(true);
        QFont f = g->font(0);
        f.setBold(true);
        g->setFont(0, f);
        g->setExpanded(true);
        g->setHidden(true);
    }
    // A resize that came before the buttons existed was skipped in FormResize, so they get their
    // first geometry here.
    FormResize();
}

void TfrmAdminTextID::initFormular() {
    results.clear();
    idGesucht = false;
    oldSearch.clear();
    addWheelControl(lviResults);
}

void TfrmAdminTextID::kindOnShow() {
    if (isFirstShow())
        edtText->setFocus(Qt::OtherFocusReason);
}

void TfrmAdminTextID::initTranslation() {
    setWindowTitle(getLocalizedText(10201, QStringLiteral("Suche nach TextID")));
    setHeadline(getLocalizedText(10211, QStringLiteral("TextID-Suche")));
    lblText->setText(getLocalizedText(10202, QStringLiteral("Text:")));
    lblText->adjustSize();
    chkDifferentIds->setText(getLocalizedText(10203, QStringLiteral("Zeige nur unterschiedliche IDs")));
    btnSucheText->setText(getLocalizedText(10204, QStringLiteral("Suche (Text)")));
    btnSucheID->setText(getLocalizedText(10205, QStringLiteral("Suche (ID)")));
    gruppe(0)->setText(0, getLocalizedText(10206, QStringLiteral("direkte Treffer")));
    gruppe(1)->setText(0, getLocalizedText(10207, QStringLiteral("indirekte Treffer")));
    lviResults->setHeaderLabels({getLocalizedText(10208, QStringLiteral("ID")),
                                 getLocalizedText(10209, QStringLiteral("Language")),
                                 getLocalizedText(10210, QStringLiteral("Text"))});
    lviResults->setColumnWidth(0, 70);
    lviResults->setColumnWidth(1, 80);
    lviResults->headerItem()->setTextAlignment(1, Qt::AlignCenter);
}

// Accepts 0 and 1; for another number topLevelItem gives null, which the callers do not check.
QTreeWidgetItem* TfrmAdminTextID::gruppe(int nr) const {
    return lviResults->topLevelItem(nr);
}

void TfrmAdminTextID::btnSucheTextClick() {
    sucheText(edtText->text());
}

void TfrmAdminTextID::btnSucheIDClick() {
    sucheID(StrToIntTolerant(edtText->text()));
}

// The hourglass lives in the inner block and covers just the query. Without a database the result
// is empty, so the hits of the previous search disappear instead of standing under the new
// headline.
void TfrmAdminTextID::sucheText(const QString& text) {
    {
        TSanduhr sanduhr;
        TQuiranDatabaseAccess* db = datenbank();
        results = db ? db->searchPossibleTranslations(text) : t_ArrQuiranTranslation{};
    }
    setHeadline(QStringLiteral("%1: %2").arg(getLocalizedText(10212, QStringLiteral("Text-Suche")), text));
    oldSearchText = text;
    idGesucht = false;
    fuelleListe();
}

void TfrmAdminTextID::sucheID(int id) {
    {
        TSanduhr sanduhr;
        TQuiranDatabaseAccess* db = datenbank();
        results = db ? db->searchPossibleTranslations(id) : t_ArrQuiranTranslation{};
    }
    // The number is turned back into text by the same function that fuelleListe uses for a hit's
    // id, so both sides of its comparison have the same form.
    oldSearchText = IntToText(id);
    setHeadline(
        QStringLiteral("%1: %2").arg(getLocalizedText(10213, QStringLiteral("ID-Suche")), oldSearchText));
    idGesucht = true;
    fuelleListe();
}

// Rebuilds both groups from results. Hits with the ids 7, 3, 7 are listed as 3, 7, 7, or as 3, 7
// with the check box set; the sorting works on a copy, so results keeps the query's order.
void TfrmAdminTextID::fuelleListe() {
    lviResults->setUpdatesEnabled(false);
    for (int g = 0; g < 2; ++g)
        qDeleteAll(gruppe(g)->takeChildren());
    // Hits in order of their ids, the query's order kept within one id; with the check box an id that
    // is listed already is not listed again.
    t_ArrQuiranTranslation sortiert = results;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const t_QuiranTranslation& a, const t_QuiranTranslation& b) { return a.ID < b.ID; });
    QList<int> gezeigt;
    for (const t_QuiranTranslation& t : sortiert) {
        // The first entry of an id stands for it, and so decides which language, text and group
        // are shown.
        if (chkDifferentIds->isChecked() && gezeigt.contains(t.ID))
            continue;
        gezeigt.append(t.ID);
        const QString id = IntToText(t.ID);
        // Direct means equal as a whole, letter case aside: a search for "pumpe" has "Pumpe" as a
        // direct hit and "Pumpengruppe" as an indirect one.
        const bool direkt =
            idGesucht ? id.compare(oldSearchText, Qt::CaseInsensitive) == 0
                      : t.uebersetzung.Uebersetzung.compare(oldSearchText, Qt::CaseInsensitive) == 0;
        auto* item = new QTreeWidgetItem(gruppe(direkt ? 0 : 1),
                                         {id, t.uebersetzung.Sprache, t.uebersetzung.Uebersetzung});
        item->setTextAlignment(1, Qt::AlignCenter);
        for (int c = 0; c < 3; ++c)
            item->setToolTip(c, t.uebersetzung.Uebersetzung);
    }
    for (int g = 0; g < 2; ++g) {
        gruppe(g)->setHidden(gruppe(g)->childCount() == 0);
        gruppe(g)->setExpanded(true);
    }
    lviResults->setUpdatesEnabled(true);
}

// Takes the current item, or the first selected one if the current item is a group, and gives up
// if neither is a hit. A hit is recognised by having a parent.
void TfrmAdminTextID::lviResultsDblClick() {
    const QList<QTreeWidgetItem*> gewaehlt = lviResults->selectedItems();
    QTreeWidgetItem* item = lviResults->currentItem();
    if (!item || !item->parent())
        item = gewaehlt.isEmpty() ? nullptr : gewaehlt.first();
    if (!item || !item->parent())
        return;
    if (idGesucht) {
        edtText->setText(item->text(2));
        sucheText(item->text(2));
    } else {
        edtText->setText(item->text(0));
        sucheID(StrToIntTolerant(item->text(0)));
    }
}

// The lines follow the list from top to bottom, group 0 first, and not the order in which they
// were selected.
QString TfrmAdminTextID::markierteZeilen() const {
    QString s;
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < gruppe(g)->childCount(); ++i) {
            const QTreeWidgetItem* item = gruppe(g)->child(i);
            if (item->isSelected())
                s += item->text(0) + QLatin1Char('\t') + item->text(2) + QLatin1String("\r\n");
        }
    return s;
}

bool TfrmAdminTextID::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier; with it removed, both Return keys
        // compare alike.
        const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
        if (watched == edtText && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (mod == Qt::NoModifier) {
                oldSearch = edtText->text();
                btnSucheTextClick();
            } else if (mod == Qt::ControlModifier) {
                btnSucheIDClick();
            }
            return true;
        }
        // With nothing selected the key is still consumed, but the clipboard keeps its content.
        if (watched == lviResults && k->key() == Qt::Key_C && mod == Qt::ControlModifier) {
            const QString zeilen = markierteZeilen();
            if (!zeilen.isEmpty())
                QApplication::clipboard()->setText(zeilen);
            return true;
        }
    }
    return TQuiranModalForm::eventFilter(watched, event);
}

void TfrmAdminTextID::resizeEvent(QResizeEvent* event) {
    TQuiranModalForm::resizeEvent(event);
    FormResize();
}

void TfrmAdminTextID::FormResize() {
    if (!btnSucheText)
        return;
    const int breite = pnlContent ? pnlContent->width() : width();
    const int links = 8;
    // Two equal halves between margins of 8: a width of 638 gives 311 each, the buttons reaching
    // from 8 to 319 and from 319 to 630.
    const int halb = breite / 2 - links;
    btnSucheText->setGeometry(links, 38, halb, 26);
    btnSucheID->setGeometry(links + halb, 38, halb, 26);
}
