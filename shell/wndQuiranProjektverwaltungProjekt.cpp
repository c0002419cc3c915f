/*
 * Edits the header of the open project, from its number to its address, and saves it, as a page of
 * its own or inside a modal dialog. The inputs are bound through projekt(), which asks the tools
 * for the project they hold now; aktualisiere brings its values and folder into view. On the page
 * the save button leads to saveProject in actionHandling. The dialog hosts the same page without
 * that button, takes over all inputs first and saves in darfSchliessen, which decides whether it
 * may close.
 */
#include "shell/wndQuiranProjektverwaltungProjekt.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/gui/whandleForms.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranKnopf.h"
#include "shell/QuiranModellBindung.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/wndQuiranGUI.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace {
// Asked for anew at each call and not to be kept, because loading or creating a project can
// replace it. Null without tools, so callers test it before use.
TQuiranProjekt* projekt() {
    TQuiranTools* tools = getToolsInstance();
    return tools ? tools->getProjektverwaltung() : nullptr;
}

// Left and right edge of the input column in pixels, which makes the inputs 390 - 120 = 270 wide
// before a translation shifts them.
constexpr int EINGABE_LINKS = 120;
constexpr int EINGABE_RECHTS = 390;

// Heading and body of one help text, kept together so that a caption and its input can share them.
struct THilfe {
    t_LocalizedString topic;
    t_LocalizedString text;
};
} // namespace

TfrmProjektverwaltungProjekt::TfrmProjektverwaltungProjekt(const TSeitenRahmen& rahmen)
    : TQuiranStandardForm(rahmen) {
    setObjectName(QStringLiteral("TfrmProjektverwaltungProjekt"));
    resize(400, 346);
    auto label = [this](const char* name, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        // Three pixels lower than the input, so that the caption lines up with the text in a field
        // 21 high.
        l->move(13, y + 3);
        // Captions are watched as well, so that pointing at one shows the help of its input.
        l->installEventFilter(this);
        return l;
    };
    auto edit = [this](const char* name, int y) {
        auto* e = new TAlignEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(EINGABE_LINKS, y, EINGABE_RECHTS - EINGABE_LINKS, 21);
        e->SetEditType(TEditType::etString);
        e->installEventFilter(this);
        return e;
    };
    auto memo = [this](const char* name, int y) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QLatin1String(name));
        // A memo takes 74 pixels: the one at 97 ends at 171, leaving 8 before the date at 179. A
        // new field has to move all that follows, down to the button.
        m->setGeometry(EINGABE_LINKS, y, EINGABE_RECHTS - EINGABE_LINKS, 74);
        m->installEventFilter(this);
        return m;
    };
    lblProjektnummer = label("lblProjektnummer", 13);
    edtProjektnummer = edit("edtProjektnummer", 13);
    lblProjektname = label("lblProjektname", 41);
    edtProjektname = edit("edtProjektname", 41);
    lblBearbeiter = label("lblBearbeiter", 69);
    edtBearbeiter = edit("edtBearbeiter", 69);
    lblBeschreibung = label("lblBeschreibung", 97);
    memBeschreibung = memo("memBeschreibung", 97);
    lblDatum = label("lblDatum", 179);
    edtDatum = edit("edtDatum", 179);
    lblAdresse = label("lblAdresse", 207);
    memAdresse = memo("memAdresse", 207);
    lblOrdner = NeuesSteuerelement<QLabel>(this, "lblOrdner", {13, 290, EINGABE_LINKS - 13, 18});
    lblOrdnerWert = NeuesSteuerelement<QLabel>(this, "lblOrdnerWert",
                                               {EINGABE_LINKS, 290, EINGABE_RECHTS - EINGABE_LINKS, 18});
    // Lets the user mark the path with the mouse and copy it.
    lblOrdnerWert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnSpeichern = NeuesSteuerelement<TQuiranKnopf>(this, "btnSpeichern", {128, 315, 145, 25});
    connect(btnSpeichern, &QPushButton::clicked, this, [this] { actionProjekt(btnSpeichern); });
    // Every field is written to the project header when it is left.
    const TModellBindung<TQuiranProjekt> feld(bindungen(), projekt);
    // Binding needs all the widgets above and has to come before aktualisiere, which shows the
    // bound values.
    kopffelder().binde(feld);
    setzeStandardeigenschaften(this);
    initTranslation();
    aktualisiere();
}

void TfrmProjektverwaltungProjekt::initTranslation() {
    const QString titel = getLocalizedText(2229, QStringLiteral("Project"));
    setWindowTitle(titel);
    setHeadline(titel);
    btnSpeichern->setText(getLocalizedText(938, QStringLiteral("Speichern")));
    const TProjektkopfFelder kopf = kopffelder();
    // The captions get their texts before the inputs are aligned, since their width depends on the
    // language. zeigeOrdner comes last because it takes its position from the aligned number
    // field.
    kopf.uebersetze();
    kopf.richteEingabenAus(EINGABE_LINKS, EINGABE_RECHTS);
    lblOrdner->setText(QStringLiteral("%1:").arg(getLocalizedText(10847, QStringLiteral("Projektordner"))));
    zeigeOrdner();
}

void TfrmProjektverwaltungProjekt::zeigeOrdner() {
    const TQuiranTools* tools = getToolsInstance();
    if (!tools || !projekt())
        return;
    // Beside the inputs, however far a long caption of the language pushed them.
    lblOrdnerWert->setGeometry(edtProjektnummer->x(), lblOrdnerWert->y(), edtProjektnummer->width(),
                               lblOrdnerWert->height());
    // The caption fills the gap up to 4 pixels before the value, but is never narrower than its
    // text. With the value at 120 that is 120 - 13 - 4 = 103 for a shorter text.
    lblOrdner->resize(qMax(lblOrdner->sizeHint().width(), lblOrdnerWert->x() - lblOrdner->x() - 4),
                      lblOrdner->height());
    zeigePfad(lblOrdnerWert, tools->getPathToProjectFolder());
}

// The order counts: each caption is followed by its input. Several neighbours have the same type,
// so two swapped fields would compile and bind to the wrong part of the header. The pointers must
// be set before the first call.
TProjektkopfFelder TfrmProjektverwaltungProjekt::kopffelder() const {
    return {lblProjektnummer, edtProjektnummer, lblProjektname, edtProjektname, lblBearbeiter, edtBearbeiter,
            lblBeschreibung,  memBeschreibung,  lblDatum,       edtDatum,       lblAdresse,    memAdresse};
}

// Centres the button on the first showing only. In a parent 400 wide it moves to (400 - 145) / 2 =
// 127.
void TfrmProjektverwaltungProjekt::showForm() {
    if (isFirstShow() && btnSpeichern->parentWidget())
        btnSpeichern->move((btnSpeichern->parentWidget()->width() - btnSpeichern->width()) / 2,
                           btnSpeichern->y());
}

// Without a project the fields keep what they show.
void TfrmProjektverwaltungProjekt::aktualisiere() {
    if (projekt())
        zeigeGebundeneWerte();
    zeigeOrdner();
}

void TfrmProjektverwaltungProjekt::actionProjekt(QObject* Sender) {
    behandleEingabe(Sender);
    setHilfetext();
}

void TfrmProjektverwaltungProjekt::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    // Cleared first, so that the answer of an earlier action is not taken for that of this one.
    dlg = keinDialog;
    TQuiranTools* tools = getToolsInstance();
    if (!projekt() || !tools)
        return;
    if (Sender == btnSpeichern) {
        // The permission comes from the caller, so the same action run again with true saves with
        // it. The answer is handled together with its Sender, which names the action it belongs
        // to.
        bool erlaubnis = permissionIfNecessary;
        dlg = tools->saveProject(erlaubnis, false);
        handleDialogueForPermission(Sender);
    } else {
        TQuiranStandardForm::actionHandling(Sender, permissionIfNecessary);
    }
    // Either branch can have changed the number or, by saving, the folder, so both displays
    // follow.
    if (TfrmQuiran* nav = getNavigationsForm())
        nav->aendereProjektnummer();
    zeigeOrdner();
}

// A field is otherwise written only when it is left; the one that still has the focus would be
// missing from a save without this.
void TfrmProjektverwaltungProjekt::uebernehmeAlleEingaben() {
    if (!projekt())
        return;
    kopffelder().uebernimmAlle(bindungen());
}

void TfrmProjektverwaltungProjekt::zeigeHilfe(QObject* ctrl) {
    static const THilfe titel{{2866, QStringLiteral("Project title")},
                              {1916, QStringLiteral("Hilfetext Projektbezeichnung")}};
    static const THilfe bearbeiter{{2868, QStringLiteral("Sachbearbeiter")},
                                   {1917, QStringLiteral("Hilfetext Sachbearbeiter")}};
    static const THilfe beschreibung{{2870, QStringLiteral("Remarks")},
                                     {1918, QStringLiteral("Hilfetext zur Beschreibung")}};
    const THilfe* h = nullptr;
    if (ctrl == lblProjektname || ctrl == edtProjektname)
        h = &titel;
    else if (ctrl == lblBearbeiter || ctrl == edtBearbeiter)
        h = &bearbeiter;
    else if (ctrl == lblBeschreibung || ctrl == memBeschreibung)
        h = &beschreibung;
    // Number, date, address and folder have no help here and leave the text shown as it is.
    if (h)
        setHilfetext(h->topic, h->text, false);
}

bool TfrmProjektverwaltungProjekt::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::FocusIn:
        zeigeHilfe(watched);
        break;
    case QEvent::Leave:
        // Only a caption clears the help when the mouse leaves. An input may still have the focus,
        // and its help should stay while the user types.
        if (qobject_cast<QLabel*>(watched))
            setHilfetext();
        break;
    case QEvent::FocusOut:
        // A line edit clears the help on the input road; a memo is left without it.
        if (qobject_cast<QPlainTextEdit*>(watched))
            setHilfetext();
        break;
    default:
        break;
    }
    // The filter only watches: each event goes on to the base class, which decides whether it is
    // consumed.
    return TQuiranStandardForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------------
// Save dialog

TfrmProjektverwaltungProjektModal::TfrmProjektverwaltungProjektModal(QWidget* AOwner)
    : TQuiranModalForm(AOwner, true) {}

TfrmProjektverwaltungProjektModal::~TfrmProjektverwaltungProjektModal() = default;

void TfrmProjektverwaltungProjektModal::initFormularGroesse() {
    frmProjekt = new TfrmProjektverwaltungProjekt(
        {.owner = this, .schrittNr = -1, .gesamtAnzahl = -1, .programmteil = PROJEKTVERWALTUNG});
    frmProjekt->move(0, 0);
    // A little wider than the page: 400 becomes 420. Rounding keeps a fraction of the product from
    // costing a pixel.
    frmProjekt->resize(int(std::lround(frmProjekt->width() * 1.05)), frmProjekt->height());
    frmProjekt->btnSpeichern->hide();
    // The page ends where the hidden button began, at 315 instead of 346, and the dialog then
    // takes the size of the page.
    frmProjekt->resize(frmProjekt->width(), frmProjekt->btnSpeichern->y());
    resize(frmProjekt->size());
    frmProjekt->aktualisiere();
    frmProjekt->show();
}

void TfrmProjektverwaltungProjektModal::initTranslation() {
    // The page exists only after initFormularGroesse, so a call before that sets just the titles
    // of the dialog.
    if (frmProjekt)
        frmProjekt->initTranslation();
    const QString titel = getLocalizedText(826, QStringLiteral("Projekt speichern"));
    setWindowTitle(titel);
    setHeadline(titel);
}

// True lets the dialog close. A refused permission returns false without an error message, as the
// user has just decided it; any other failure is told and leaves the dialog open with its inputs.
bool TfrmProjektverwaltungProjektModal::darfSchliessen() {
    TQuiranTools* tools = getToolsInstance();
    if (!tools || !frmProjekt)
        return false;
    // The dialog saves here, so that OK is answered only for a project that was written.
    frmProjekt->uebernehmeAlleEingaben();
    bool erlaubnis = false;
    t_DialogueForPermission d = tools->saveProject(erlaubnis, false);
    if (d.haveToShow && !d.isItJustAMessage) {
        if (!TQuiranStandardForm::attrRequiresAuthorization(d))
            return false;
        erlaubnis = true;
        d = tools->saveProject(erlaubnis, false);
    }
    // Done before the result is judged, so that fields and project number show the state of the
    // project after a failed save too.
    frmProjekt->aktualisiere();
    if (TfrmQuiran* nav = getNavigationsForm())
        nav->aendereProjektnummer();
    const QString erfolg = getLocalizedText(1155, QStringLiteral("The project was saved successfully."));
    // Success is recognised by its wording alone. saveProject has to answer with this same text in
    // the same language, or a written project would be reported as an error.
    if (d.haveToShow && d.isItJustAMessage && d.translation == erfolg) {
        zeigeInformation(d.translation);
        return true;
    }
    // Everything else ends here, even an answer with nothing to show, which gets the general text.
    zeigeFehler(d.haveToShow && !d.translation.isEmpty()
                    ? d.translation
                    : getLocalizedText(3165, QStringLiteral("Projekt konnte nicht gespeichert werden. Bitte "
                                                            "prüfen Sie, ob Sie erforderliche Rechte zum "
                                                            "Speichern haben")));
    return false;
}

// The dialog lives on the stack and is gone on return; only its modal result reaches the caller.
int TfrmProjektverwaltungProjektModal::openFormular(QWidget* AOwner) {
    TfrmProjektverwaltungProjektModal dlg(AOwner);
    return dlg.zeigeModal();
}
