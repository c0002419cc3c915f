/*
 * Lists every row of the manager's complete list in a tree and shows the calculated row on a
 * product sheet below. The static entry point has the manager open the list, fills the dialog from
 * it, runs it modally and closes the list afterwards. Selecting a row sends its index to the
 * shared list object, whose product and result then go to the sheet. Ticks live only in the tree
 * until they are handed over together with the selection. Tree rows and list entries are matched
 * by position alone, so both must keep the same order.
 */
#include "module_pages/wndQuiranWaermeuebertragerGesamtliste.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "module_pages/wndQuiranWaermeuebertragerErgebnisProdukt.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WaermeuebertragerGesamtliste.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr int RAND = 10;
constexpr int LISTE_HOEHE = 200;
// The ticks, the word for the chosen row and the hit test for clicks all use this column.
constexpr int SPALTE_AUSWAHL = 0;
// The tick column holds the word that marks the chosen row beside its tick.
const int SPALTEN_BREITEN[] = {100, 80, 160, 120, 120};
const t_LocalizedString TEXT_GEWAEHLT{2724, QStringLiteral("gewählt")};

// Null as long as there is no tools instance, so callers have to check the result.
TWaermeuebertragerBerechnung* manager() {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? tools->getWaermeuebertrager() : nullptr;
}

} // namespace

TfrmWaermeuebertragerGesamtliste::TfrmWaermeuebertragerGesamtliste(QWidget* AOwner)
    : TQuiranModalForm(AOwner, true) {
    setObjectName(QStringLiteral("TfrmWaermeuebertragerGesamtliste"));
    int breite = 0;
    for (const int b : SPALTEN_BREITEN)
        breite += b;
    // The columns add up to 580 and the list becomes 604 wide; as the last section is not
    // stretched, the difference stays free beside them.
    breite += 24;

    lviList = new QTreeWidget(this);
    lviList->setObjectName(QStringLiteral("lviList"));
    lviList->setGeometry(RAND, RAND, breite, LISTE_HOEHE);
    lviList->setColumnCount(5);
    lviList->setRootIsDecorated(false);
    lviList->setUniformRowHeights(true);
    lviList->setItemsExpandable(false);
    lviList->setSelectionMode(QAbstractItemView::SingleSelection);
    lviList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lviList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lviList->setAlternatingRowColors(true);
    // Grid lines, and a selection that stays marked while another control has the focus.
    lviList->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d4d4d4; "
                                          "border-bottom: 1px solid #d4d4d4; } "
                                          "QTreeView::item:selected { background: #3a87c8; color: white; }"));
    for (int i = 0; i < 5; ++i)
        lviList->setColumnWidth(i, SPALTEN_BREITEN[i]);
    lviList->header()->setSectionResizeMode(SPALTE_AUSWAHL, QHeaderView::Fixed);
    lviList->header()->setStretchLastSection(false);
    // Connected for the dialog's whole life, so code that selects a row itself must block the
    // signal if it wants no calculation.
    connect(lviList, &QTreeWidget::itemSelectionChanged, this, [this] { lviListSelectItem(); });

    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("pnlProdukt"));
    rahmen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A child widget paints its own palette background only with this switched on; the sheet below
    // needs the same for its white.
    rahmen->setAutoFillBackground(true);
    QPalette weiss = rahmen->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    rahmen->setPalette(weiss);
    pnlProdukt = rahmen;
    lblNoInformation = new QLabel(pnlProdukt);
    lblNoInformation->setObjectName(QStringLiteral("lblNoInformation"));
    lblNoInformation->setAlignment(Qt::AlignCenter);
    lblNoInformation->setWordWrap(true);
    lblNoInformation->hide();
    frmProdukt = new TfrmWaermeuebertragerErgebnisProdukt(pnlProdukt);
    frmProdukt->setAutoFillBackground(true);
    frmProdukt->setPalette(weiss);
    frmProdukt->Bevel16->hide();
    // Sheet and note both start hidden, because an explicitly hidden child stays hidden when the
    // dialog appears; filling the list decides which one is shown.
    frmProdukt->hide();
    // Room for the note of a row that does not meet the input, so that the dialog keeps its size.
    pnlProdukt->setGeometry(RAND, RAND + LISTE_HOEHE + RAND, breite,
                            frmProdukt->hoechsteInhaltHoehe() + 2 * RAND);
    resize(breite + 2 * RAND, pnlProdukt->y() + pnlProdukt->height() + RAND);
}

TfrmWaermeuebertragerGesamtliste::~TfrmWaermeuebertragerGesamtliste() = default;

// Returns false without a dialog when there is no manager. The nested blocks fix the order: the
// list is opened before the dialog reads it, and the dialog, which holds a plain pointer to the
// list, is destroyed before the list is closed.
bool TfrmWaermeuebertragerGesamtliste::openFormular(QWidget* AOwner) {
    TWaermeuebertragerBerechnung* m = manager();
    if (!m)
        return false;
    int ergebnis = mrCancel;
    {
        std::unique_ptr<TfrmWaermeuebertragerGesamtliste> dlg;
        {
            // Opening calculates the preselected row.
            TSanduhr sanduhr;
            m->openGesamtliste();
            dlg = std::make_unique<TfrmWaermeuebertragerGesamtliste>(AOwner);
            dlg->fuelleListe();
        }
        // The hourglass object has already left its scope here, so it covers the opening and
        // filling but not the time the user spends in the dialog.
        ergebnis = dlg->zeigeModal();
    }
    m->closeGesamtliste();
    return ergebnis == mrOk;
}

void TfrmWaermeuebertragerGesamtliste::initFormularGroesse() {
    // The size the constructor gave.
}

void TfrmWaermeuebertragerGesamtliste::fuelleListe() {
    TWaermeuebertragerBerechnung* m = manager();
    // Borrowed from the manager, not owned; it is used only between opening and closing the list.
    gesamt = m ? m->getGesamtliste() : nullptr;
    addWheelControl(lviList);
    // Making the preselected row current would otherwise emit the selection signal and calculate
    // that row a second time.
    const QSignalBlocker sperre(lviList);
    lviList->clear();
    if (!gesamt)
        return;
    for (const TRecWtGesLine& zeile : gesamt->ProductList()) {
        auto* item = new QTreeWidgetItem(lviList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(SPALTE_AUSWAHL, zeile.Checked ? Qt::Checked : Qt::Unchecked);
        item->setText(1, zeile.ArtNr);
        item->setText(2, zeile.Bezeichnung);
        item->setText(3, zeile.PreisIndex);
        item->setText(4, zeile.Preis);
        for (const int spalte : {3, 4})
            item->setTextAlignment(spalte, Qt::AlignRight | Qt::AlignVCenter);
    }
    // A negative index means that nothing is preselected: no row becomes current and the note
    // takes the sheet's place. The upper bound guards the access to the tree item.
    const int gewaehlt = gesamt->SelectedIndex();
    if (gewaehlt >= 0 && gewaehlt < lviList->topLevelItemCount()) {
        lviList->setCurrentItem(lviList->topLevelItem(gewaehlt));
        lviList->scrollToItem(lviList->topLevelItem(gewaehlt));
    }
    markiereGewaehlt();
    // Opening calculated the preselected row already: it is only shown here.
    const bool ok = gewaehlt >= 0;
    if (ok)
        frmProdukt->updateFormular(gesamt->SelectedProduct(), gesamt->Erg());
    frmProdukt->setVisible(ok);
    lblNoInformation->setVisible(!ok);
    platziereBlatt();
}

// Has the list calculate the row and copies product and result to the sheet only on success. On
// failure the sheet is hidden and keeps its earlier content, while the note appears instead.
void TfrmWaermeuebertragerGesamtliste::zeigeZeile(int row) {
    if (!gesamt)
        return;
    bool ok = false;
    {
        TSanduhr sanduhr;
        ok = gesamt->showInformation(row);
        if (ok)
            frmProdukt->updateFormular(gesamt->SelectedProduct(), gesamt->Erg());
    }
    lblNoInformation->setVisible(!ok);
    frmProdukt->setVisible(ok);
    // Read again after the calculation, because the list's selected index may have moved with it.
    markiereGewaehlt();
    platziereBlatt();
}

// Rewrites every row rather than just the new one, so the former choice loses its word and bold
// type. With index 2 of four rows, row 2 is marked and rows 0, 1 and 3 are reset; with -1 no row
// matches and all are plain.
void TfrmWaermeuebertragerGesamtliste::markiereGewaehlt() {
    if (!lviList)
        return;
    const int gewaehlt = gesamt ? gesamt->SelectedIndex() : -1;
    for (int i = 0; i < lviList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lviList->topLevelItem(i);
        const bool ja = i == gewaehlt;
        item->setText(SPALTE_AUSWAHL, ja ? getLocalizedTextRec(TEXT_GEWAEHLT) : QString());
        for (int spalte = 0; spalte < lviList->columnCount(); ++spalte) {
            QFont f = item->font(spalte);
            f.setBold(ja);
            item->setFont(spalte, f);
        }
    }
}

void TfrmWaermeuebertragerGesamtliste::lviListSelectItem() {
    // An emptied selection leaves the last sheet standing instead of calculating anything.
    const QList<QTreeWidgetItem*> auswahl = lviList->selectedItems();
    if (auswahl.isEmpty())
        return;
    zeigeZeile(lviList->indexOfTopLevelItem(auswahl.first()));
}

// Sheet and note share the panel's inner area, since only one of them is visible at a time. The
// sheet keeps a margin of 10 on each side, the note fills the whole area and centres its text.
void TfrmWaermeuebertragerGesamtliste::platziereBlatt() {
    const QRect innen = pnlProdukt->contentsRect();
    frmProdukt->setGeometry(innen.x() + RAND, innen.y() + RAND, innen.width() - 2 * RAND,
                            innen.height() - 2 * RAND);
    lblNoInformation->setGeometry(innen);
}

void TfrmWaermeuebertragerGesamtliste::initTranslation() {
    const QString titel = getLocalizedText(3281, QStringLiteral("Gesamtliste"));
    setWindowTitle(titel);
    setHeadline(titel);
    // The ticks mark the products that fit; which of them is chosen the row's own word tells.
    lviList->setHeaderLabels({getLocalizedText(10683, QStringLiteral("passend")),
                              getLocalizedText(258, QStringLiteral("Artikel-Nr")),
                              getLocalizedText(1734, QStringLiteral("Bezeichnung")),
                              getLocalizedText(809, QStringLiteral("Preisindex")),
                              getLocalizedText(807, QStringLiteral("Preis"))});
    lblNoInformation->setText(
        getLocalizedText(3362, QStringLiteral("Zu diesem Produkt sind keine Informationen verfügbar.")));
    if (frmProdukt)
        frmProdukt->initTranslation();
    // The word beside the tick is translated text too, so the rows are marked anew after a change
    // of language.
    markiereGewaehlt();
}

// Collects one flag per row in tree order, so ticks on the first and third of three rows give
// true, false, true. The selected row goes along as an index, with -1 standing for no selection.
void TfrmWaermeuebertragerGesamtliste::uebernehmeEingaben() {
    if (!gesamt)
        return;
    TBoolArray haken;
    for (int i = 0; i < lviList->topLevelItemCount(); ++i)
        haken.append(lviList->topLevelItem(i)->checkState(SPALTE_AUSWAHL) == Qt::Checked);
    // The selected row is the plate the user chose: OK takes it over and chooses it, ticked or not.
    const QList<QTreeWidgetItem*> auswahl = lviList->selectedItems();
    gesamt->updateEnabledProducts(haken,
                                  auswahl.isEmpty() ? -1 : lviList->indexOfTopLevelItem(auswahl.first()));
}

void TfrmWaermeuebertragerGesamtliste::kindOnShow() {
    platziereBlatt();
}

// Mouse events of a scroll area arrive at its viewport, hence the comparison with that and not
// with the tree. The second press of a quick double click comes as its own event type and must
// toggle as well, or every other fast click would be lost.
bool TfrmWaermeuebertragerGesamtliste::eventFilter(QObject* watched, QEvent* event) {
    // A click in the tick column ticks or unticks the row without selecting it: ticking calculates
    // nothing, selecting does.
    if (lviList && watched == lviList->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto* maus = static_cast<QMouseEvent*>(event);
        const QPoint p = maus->position().toPoint();
        QTreeWidgetItem* item = lviList->itemAt(p);
        if (maus->button() == Qt::LeftButton && item && lviList->columnAt(p.x()) == SPALTE_AUSWAHL) {
            item->setCheckState(SPALTE_AUSWAHL, item->checkState(SPALTE_AUSWAHL) == Qt::Checked
                                                    ? Qt::Unchecked
                                                    : Qt::Checked);
            // Swallowing the press keeps the view from selecting the row; clicks in other columns,
            // with other buttons or below the last row go on to the base class.
            return true;
        }
    }
    return TQuiranModalForm::eventFilter(watched, event);
}
