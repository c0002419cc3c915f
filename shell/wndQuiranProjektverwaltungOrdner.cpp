/*
 * Lists the projects of the save folder six to a page, narrowed by a search text, and opens,
 * deletes or creates projects from there. projektListe owns the projects; the rows hold bare
 * pointers into it and answer with an index, so a new list has to reach the rows through
 * zeigeZeilen before the old one is freed. Search, rename and deletion read the list again through
 * refreshProjectList; showForm does so too and then turns to the row of the open project.
 */
#include "shell/wndQuiranProjektverwaltungOrdner.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/gui/whandleForms.h"
#include "shell/QuiranKnopf.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainRadGridTable.h"
#include "shell/wndQuiranProjektverwaltungElement.h"
#include "shell/wndQuiranProjektverwaltungProjekt.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TfrmProjektverwaltungOrdner::TfrmProjektverwaltungOrdner(const TSeitenRahmen& rahmen)
    : TQuiranStandardForm(rahmen) {
    setObjectName(QStringLiteral("TfrmProjektverwaltungOrdner"));
    resize(400, 345);
    edtSuche = new TAlignEdit(this);
    edtSuche->setObjectName(QStringLiteral("edtSuche"));
    edtSuche->SetEditType(etString);
    // Return starts the search through eventFilter, so the field must not use the key to jump on.
    edtSuche->SetJumpOnReturn(false);
    edtSuche->setGeometry(10, 12, 170, 21);
    edtSuche->installEventFilter(this);
    btnSuche = NeuesSteuerelement<TQuiranKnopf>(this, "btnSuche", {188, 10, 100, 25});
    btnZuruecksetzen = NeuesSteuerelement<TQuiranKnopf>(this, "btnZuruecksetzen", {294, 10, 100, 25});
    connect(btnSuche, &QPushButton::clicked, this, [this] { btnSucheClick(); });
    connect(btnZuruecksetzen, &QPushButton::clicked, this, [this] { btnZuruecksetzenClick(); });
    lblGeoeffnet = NeuesSteuerelement<QLabel>(this, "lblGeoeffnet", {10, 42, 100, 18});
    lblGeoeffnetWert = NeuesSteuerelement<QLabel>(this, "lblGeoeffnetWert", {114, 42, 280, 18});
    lblGeoeffnetWert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pnlRadGrid = NeuesSteuerelement<QWidget>(this, "pnlRadGrid", {10, 64, 384, 270});

    nichtsVeraendern = false;
    suchString.clear();
    if (TQuiranTools* tools = getToolsInstance())
        projektListe = tools->listProjekte(QString());
    btnZuruecksetzen->setEnabled(!suchString.isEmpty());
    // The table has to exist before initTranslation below, which passes the language on to it and
    // fills its rows.
    frmRadGridTable = new TfrmMainRadGridTable(pnlRadGrid);
    frmRadGridTable->fillFields(
        pnlRadGrid, {3201, QStringLiteral("Projekte")}, {3154, QStringLiteral("neues Projekt")},
        ZEILEN_PRO_SEITE, [this] { refresh(); }, [this] { zeigeZeilen(); }, [this] { neuesProjekt(); }, true,
        true);
    setzeStandardeigenschaften(this);
    initTranslation();
}

// Members die before the QWidget base deletes its children, so without the explicit delete the
// table would outlive projektListe and keep rows with dangling pointers.
TfrmProjektverwaltungOrdner::~TfrmProjektverwaltungOrdner() {
    // The rows point into the list: they go first.
    delete frmRadGridTable;
    frmRadGridTable = nullptr;
}

void TfrmProjektverwaltungOrdner::actionHandling(QObject*, bool) {}

void TfrmProjektverwaltungOrdner::aktualisiere() {}

// Also the last step of the constructor. The rows are rebuilt at the end so that they take on the
// language too.
void TfrmProjektverwaltungOrdner::initTranslation() {
    const QString titel = getLocalizedText(3169, QStringLiteral("Projektordner"));
    setWindowTitle(titel);
    setHeadline(titel);
    btnSuche->setText(getLocalizedText(952, QStringLiteral("Suchen")));
    btnZuruecksetzen->setText(getLocalizedText(3202, QStringLiteral("Zurücksetzen")));
    frmRadGridTable->initTranslation();
    zeigeGeoeffnetenOrdner();
    zeigeZeilen();
}

// Without tools or an open folder both labels are hidden; the layout below is still worked out.
void TfrmProjektverwaltungOrdner::zeigeGeoeffnetenOrdner() {
    const TQuiranTools* tools = getToolsInstance();
    const QString ordner = tools ? tools->offenerProjektordner() : QString();
    lblGeoeffnet->setVisible(!ordner.isEmpty());
    lblGeoeffnetWert->setVisible(!ordner.isEmpty());
    lblGeoeffnet->setText(
        QStringLiteral("%1:").arg(getLocalizedText(10848, QStringLiteral("Zurzeit geöffnet"))));
    // The value follows its caption by 4 pixels and ends with the table's right edge. A caption
    // 110 wide gives links = 10 + 110 + 4 = 124 and a value 394 - 124 = 270 wide.
    lblGeoeffnet->resize(lblGeoeffnet->sizeHint().width(), lblGeoeffnet->height());
    const int links = lblGeoeffnet->x() + lblGeoeffnet->width() + 4;
    lblGeoeffnetWert->setGeometry(links, lblGeoeffnetWert->y(), pnlRadGrid->geometry().right() + 1 - links,
                                  lblGeoeffnetWert->height());
    zeigePfad(lblGeoeffnetWert, ordner);
}

// Binds the rows to the current projektListe. The order of elemente is that of the list, because
// loadElement and loescheProjekt use the nr they get back as an index into the whole list, not
// into the page. The page number goes in by reference, so setElements can change it.
void TfrmProjektverwaltungOrdner::zeigeZeilen() {
    QList<void*> elemente;
    for (const auto& p : projektListe)
        elemente.append(p.get());
    TfrmProjektverwaltungElement::setElements(
        frmRadGridTable->getPnlElementlist(), elemente, [this] { passeHoeheAn(); },
        [this](int nr) { loescheProjekt(nr); }, [] {}, frmRadGridTable->aktElemPage(), ZEILEN_PRO_SEITE,
        [this](int nr) { return loadElement(nr); },
        [this](int) {
            // A rename can change both the order and the content of the list, so it is read again
            // instead of patching the one row.
            refreshProjectList();
            refresh();
            // A renamed open project has a new number and folder: the top bar and the line of the open
            // folder show them at once.
            if (TfrmQuiran* nav = getNavigationsForm())
                nav->aendereProjektnummer();
            zeigeGeoeffnetenOrdner();
            return t_DialogueForPermission{};
        },
        frmRadGridTable->getGarbageCollector());
    frmRadGridTable->refreshList(int(projektListe.size()));
}

// Rebuilds the rows from the list in memory, without reading the folder. The flag ends as false
// whatever it was before, so calls must not be nested.
void TfrmProjektverwaltungOrdner::refresh() {
    nichtsVeraendern = true;
    zeigeZeilen();
    nichtsVeraendern = false;
}

// The heights are passed from the inside out: table, panel, form. A table 200 high makes the form
// 64 + 200 + 5 = 269 high; another order would measure with the old height.
void TfrmProjektverwaltungOrdner::passeHoeheAn() {
    frmRadGridTable->changedPnlHeight();
    pnlRadGrid->resize(pnlRadGrid->width(), frmRadGridTable->height());
    resize(width(), pnlRadGrid->y() + pnlRadGrid->height() + 5);
}

void TfrmProjektverwaltungOrdner::refreshProjectList() {
    TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return;
    // The rows still point into the old list until the next rebuild binds them anew.
    auto neu = tools->listProjekte(suchString);
    // After the swap neu owns the old projects and frees them on return, when zeigeZeilen has
    // already moved the rows to the new ones. Assigning straight to projektListe would free them
    // while rows still point there.
    projektListe.swap(neu);
    zeigeZeilen();
}

void TfrmProjektverwaltungOrdner::showForm() {
    refreshProjectList();
    zeigeGeoeffnetenOrdner();
    int gefunden = -1;
    // The open project's own folder, not another of its number: a copy opened from elsewhere is none of
    // these rows.
    const TQuiranTools* tools = getToolsInstance();
    for (size_t k = 0; tools && k < projektListe.size(); ++k)
        if (tools->istOffenesProjekt(*projektListe[k])) {
            gefunden = int(k);
            break;
        }
    // The page is set before refresh builds it, the row is activated after it exists. Index 8
    // gives page 8 / 6 = 1 and row 8 % 6 = 2. If the open project is not listed, the page stays
    // and no row is activated.
    if (gefunden >= 0)
        frmRadGridTable->aktElemPage() = gefunden / ZEILEN_PRO_SEITE;
    refresh();
    if (gefunden >= 0)
        frmRadGridTable->activateObjectNr(gefunden % ZEILEN_PRO_SEITE);
}

// The text becomes the filter only here, so later rereads after a rename or deletion keep the last
// search and ignore what was typed since.
void TfrmProjektverwaltungOrdner::btnSucheClick() {
    TSanduhr sanduhr;
    suchString = edtSuche->text();
    refreshProjectList();
    btnZuruecksetzen->setEnabled(!suchString.isEmpty());
}

// An emptied search field takes the normal road, which keeps filter, list and the state of this
// button in step.
void TfrmProjektverwaltungOrdner::btnZuruecksetzenClick() {
    edtSuche->clear();
    btnSucheClick();
}

bool TfrmProjektverwaltungOrdner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtSuche && event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Only Shift, Ctrl and Alt count. The Enter key of the number pad carries the keypad
        // modifier, which would otherwise fail the comparison with NoModifier.
        const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            btnSucheClick();
            return true;
        }
    }
    return TQuiranStandardForm::eventFilter(watched, event);
}

void TfrmProjektverwaltungOrdner::neuesProjekt() {
    // As everywhere the question is put, a Return keeps the open project.
    if (zeigeBestaetigung(getLocalizedText(3152, QStringLiteral("Möchten Sie ein neues Projekt anlegen?")),
                          true) != mrYes)
        return;
    TfrmQuiran* nav = getNavigationsForm();
    // Without a navigation form there is no page to turn to, so the tools alone make the new
    // project.
    if (!nav) {
        if (TQuiranTools* tools = getToolsInstance())
            tools->neuesProjekt();
        return;
    }
    // Unsaved work is offered for saving first; Cancel keeps it open.
    if (nav->frageProjektSichern() == mrCancel)
        return;
    nav->neuesProjekt();
    t_arrNaviPanel& seiten = nav->liste(PROJEKTVERWALTUNG);
    if (!seiten.isEmpty() && seiten.first().pnlGesamt)
        nav->wechsleZuSeite(seiten.first().pnlGesamt, false, false);
}

// Messages are shown in here, so the dialogue returned is empty on every path. An index outside
// the list does nothing. After the question about saving only the copied number is used, not p, so
// the list may be rebuilt meanwhile.
t_DialogueForPermission TfrmProjektverwaltungOrdner::loadElement(int nr) {
    TQuiranTools* tools = getToolsInstance();
    if (!tools || nr < 0 || nr >= int(projektListe.size()))
        return {};
    const TQuiranProjekt* p = projektListe[size_t(nr)].get();
    const QString nummer = p->getProjektnummer();
    // A folder that does not open is told at once, before the open project is offered for saving; it
    // is looked at again, in case it was mended since it was listed.
    if (p->istAbgelehnt()) {
        // The folder is found under the old project number. An empty reason means that it opens
        // now, and loading goes on.
        const QString grund = TQuiranTools::ordnerAblehnung(
            tools->getPathToSaveFolder() + p->getOldProjektnummer(), p->getOldProjektnummer());
        if (!grund.isEmpty()) {
            zeigeFehler(grund + QStringLiteral("\r\n\r\n") + tools->offenBleibtText());
            return {};
        }
    }
    TfrmQuiran* nav = getNavigationsForm();
    if (nav && nav->frageProjektSichern() == mrCancel)
        return {};
    const bool geladen = tools->ladeProjekt(nummer, QString());
    if (nav) {
        if (geladen) {
            nav->zeigeGeoeffnetesProjekt();
        } else {
            nav->navHandleOnClick(nullptr);
            nav->aendereProjektnummer();
        }
    }
    return {};
}

void TfrmProjektverwaltungOrdner::loescheProjekt(int nr) {
    TQuiranTools* tools = getToolsInstance();
    if (!tools || nr < 0 || nr >= int(projektListe.size()))
        return;
    const TQuiranProjekt* p = projektListe[size_t(nr)].get();
    const QString nummer = p->getProjektnummer();
    const QString pfad = TQuiranProjekt::hasAlternativeSavePath(p->getAlternativeSavePath())
                             ? p->getAlternativeSavePath()
                             : QString();
    // State and folder are noted before the deletion, since afterwards the tools may no longer
    // name them.
    const bool offen = tools->istOffenesProjekt(*p);
    const QString offenerOrdner = tools->offenerProjektordner();
    // The first attempt goes without permission. Only if attrRequiresAuthorization returns true is
    // it repeated with it; the second answer is passed there too, but its result no longer
    // matters.
    bool erlaubnis = false;
    t_DialogueForPermission d = tools->deleteProject(nummer, erlaubnis, pfad);
    if (attrRequiresAuthorization(d)) {
        erlaubnis = true;
        d = tools->deleteProject(nummer, erlaubnis, pfad);
        attrRequiresAuthorization(d);
    }
    // The open project went with its folder, as the question said: a new one takes its place, and the
    // project label names no folder that is gone. One whose folder stays in part stays open, so that
    // it can be saved again.
    if (offen && !QFileInfo::exists(offenerOrdner)) {
        if (TfrmQuiran* nav = getNavigationsForm())
            nav->neuesProjekt();
        else
            tools->neuesProjekt();
        zeigeGeoeffnetenOrdner();
    }
    // Read again even after a refused or partial deletion, so that the rows show what is in the
    // folder.
    refreshProjectList();
    refresh();
}

// The save dialog is handed over as a function that returns its modal result, so its user needs no
// knowledge of the dialog class.
void registriereProjektverwaltung() {
    registriereSeitenKlasse<TfrmProjektverwaltungProjekt>("TfrmProjektverwaltungProjekt");
    registriereSeitenKlasse<TfrmProjektverwaltungOrdner>("TfrmProjektverwaltungOrdner");
    setProjektSichernDialog(
        [](QWidget* owner) { return TfrmProjektverwaltungProjektModal::openFormular(owner); });
}
