#include "shell/wndQuiranProjektverwaltungElement.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/gui/whandleForms.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranKnopf.h"
#include "shell/QuiranModellBindung.h"
#include "shell/QuiranProjektkopfFelder.h"
#include "shell/QuiranStandardForm.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int EINGABE_LINKS = 110;
constexpr int EINGABE_RECHTS = 354;
} // namespace

TfrmProjektverwaltungElement::TfrmProjektverwaltungElement(QWidget* AOwner) : TQuiranZeile(AOwner, 380, 222) {
    setObjectName(QStringLiteral("TfrmProjektverwaltungElement"));
    // The column of the project number carries the caption of that field on the data page; the clerk's
    // column takes the room of its title in every language ("Person in charge").
    lblNrVal = kopfLabel("lblNrVal", 22, 30, {2884, QStringLiteral("No")});
    lblProjektVal = kopfLabel("lblProjektVal", 55, 120, {829, QStringLiteral("Projektnummer")});
    lblBearbeiterVal = kopfLabel("lblBearbeiterVal", 180, 100, {2868, QStringLiteral("Sachbearbeiter")});
    lblDatumVal = kopfLabel("lblDatumVal", 285, 72, {2867, QStringLiteral("Date")});

    auto label = [this](const char* name, int y) {
        auto* l = new QLabel(pnlDetails);
        l->setObjectName(QLatin1String(name));
        l->move(10, y + 3);
        return l;
    };
    auto edit = [this](const char* name, int y) {
        auto* e = new TAlignEdit(pnlDetails);
        e->setObjectName(QLatin1String(name));
        e->SetEditType(etString);
        e->setGeometry(EINGABE_LINKS, y, EINGABE_RECHTS - EINGABE_LINKS, 21);
        return e;
    };
    lblProjektnummer = label("lblProjektnummer", 20);
    edtProjektnummer = edit("edtProjektnummer", 20);
    lblProjektname = label("lblProjektname", 46);
    edtProjektname = edit("edtProjektname", 46);
    lblBearbeiter = label("lblBearbeiter", 72);
    edtBearbeiter = edit("edtBearbeiter", 72);
    lblBeschreibung = label("lblBeschreibung", 98);
    memBeschreibung = NeuesSteuerelement<QPlainTextEdit>(
        pnlDetails, "memBeschreibung", {EINGABE_LINKS, 98, EINGABE_RECHTS - EINGABE_LINKS, 50});
    memBeschreibung->installEventFilter(this);
    lblDatum = label("lblDatum", 154);
    edtDatum = edit("edtDatum", 154);
    btnLaden = NeuesSteuerelement<TQuiranKnopf>(pnlDetails, "btnLaden", {110, 186, 118, 25});
    btnUmbenennen = NeuesSteuerelement<TQuiranKnopf>(pnlDetails, "btnUmbenennen", {236, 186, 118, 25});
    // Paths make the cause long: it scrolls within the room of the fields.
    scrAblehnung =
        NeuesSteuerelement<QScrollArea>(pnlDetails, "scrAblehnung", {10, 18, EINGABE_RECHTS - 6, 162});
    scrAblehnung->setFrameShape(QFrame::NoFrame);
    scrAblehnung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrAblehnung->setWidgetResizable(true);
    scrAblehnung->viewport()->setAutoFillBackground(false);
    lblAblehnung = new QLabel(scrAblehnung);
    lblAblehnung->setObjectName(QStringLiteral("lblAblehnung"));
    lblAblehnung->setWordWrap(true);
    // The cause names folders and files, which may be named like markup.
    lblAblehnung->setTextFormat(Qt::PlainText);
    lblAblehnung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAblehnung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblAblehnung->setAutoFillBackground(false);
    scrAblehnung->setWidget(lblAblehnung);
    scrAblehnung->hide();
    connect(btnLaden, &QPushButton::clicked, this, [this] { actionElements(btnLaden); });
    connect(btnUmbenennen, &QPushButton::clicked, this, [this] { actionElements(btnUmbenennen); });
    const TModellBindung<TQuiranProjekt> feld(bindungen(), [this] { return getProjekt(); });
    kopffelder().binde(feld);
    knopfAktionen.insert(btnLaden, {[this](bool) { return MLoad ? MLoad(nr) : keinDialog; }, {}});
    knopfAktionen.insert(
        btnUmbenennen,
        {[this](bool permissionIfNecessary) {
             TQuiranTools* tools = getToolsInstance();
             TQuiranProjekt* p = getProjekt();
             if (!p || !tools)
                 return keinDialog;
             kopffelder().uebernimmAlle(bindungen());
             bool erlaubnis = permissionIfNecessary;
             bool umbenannt = false;
             return tools->renameProject(p, erlaubnis, umbenannt);
         },
         // Also a refused or failed rename lists again: the row's project object now carries the typed
         // number, and a later Delete or Load must act on the project folder the row shows.
         [this] {
             if (MRename)
                 MRename(nr);
         }});
    initLayout();
}

void TfrmProjektverwaltungElement::fillFields(TQuiranProjekt* elem, int nummer, t_MChangedPnlHeight hoehe,
                                              t_MDeleteElement del, t_MRefreshGesamtansicht refresh,
                                              bool withDeleteImg, TQuiranStandardForm* parentForm,
                                              t_MResultDialogue laden, t_MResultDialogue umbenennen) {
    MLoad = std::move(laden);
    MRename = std::move(umbenennen);
    binde(elem, nummer, false, false, parentForm, withDeleteImg, std::move(refresh), std::move(del),
          std::move(hoehe));
}

void TfrmProjektverwaltungElement::setElements(QWidget* pnlElementList, const QList<void*>& elements,
                                               t_MChangedPnlHeight MChangePnlHeight,
                                               t_MDeleteElement MDeleteElement,
                                               t_MRefreshGesamtansicht MRefreshGesamtansicht,
                                               int& startWithPage, int elementsPerPage,
                                               t_MResultDialogue MLoad, t_MResultDialogue MRename,
                                               TQuiranGarbageCollector* garbageCollector) {
    setElementsFuer<TfrmProjektverwaltungElement, TQuiranProjekt>(
        pnlElementList, elements, MChangePnlHeight, MDeleteElement, MRefreshGesamtansicht, startWithPage,
        elementsPerPage, garbageCollector, true, MLoad, MRename);
}

void TfrmProjektverwaltungElement::initTranslation() {
    btnLaden->setText(getLocalizedText(825, QStringLiteral("Projekt öffnen")));
    btnUmbenennen->setText(getLocalizedText(3184, QStringLiteral("Umbenennen")));
    TQuiranStandardForm::changeGroupBoxText(pnlDetails, lblDetails,
                                            getLocalizedText(3347, QStringLiteral("Details")));
}

void TfrmProjektverwaltungElement::aktualisiere() {
    setzeKopfZeiger();
    if (zeigeKopfTitel())
        return;
    // Each field has the caption it has on the project data page.
    const TProjektkopfFelder kopf = kopffelder();
    kopf.uebersetze();
    kopf.richteEingabenAus(EINGABE_LINKS, EINGABE_RECHTS);
    const TQuiranProjekt* p = getProjekt();
    if (!p)
        return;
    lblNrVal->setText(QString::number(nr + 1));
    lblProjektVal->setText(p->getProjektnummer());
    lblBearbeiterVal->setText(p->getBearbeiter());
    lblDatumVal->setText(p->getDatum());
    bindungen().zeigeWerte();
    const TQuiranTools* tools = getToolsInstance();
    zeigeAblehnung(p->istAbgelehnt() && tools ? TQuiranTools::ordnerAblehnung(tools->getPathToSaveFolder() +
                                                                                  p->getOldProjektnummer(),
                                                                              p->getOldProjektnummer())
                                              : QString());
}

void TfrmProjektverwaltungElement::zeigeAblehnung(const QString& grund) {
    const bool abgelehnt = !grund.isEmpty();
    const TProjektkopfFelder kopf = kopffelder();
    for (QWidget* w : kopf.labels())
        w->setVisible(!abgelehnt);
    for (QWidget* w : kopf.eingaben())
        w->setVisible(!abgelehnt);
    scrAblehnung->setVisible(abgelehnt);
    lblAblehnung->setText(grund);
    btnUmbenennen->setEnabled(!abgelehnt);
    // The head says so at a glance; the cause is its tool tip.
    if (abgelehnt)
        lblBearbeiterVal->setText(getLocalizedText(10849, QStringLiteral("nicht zu öffnen")));
    lblBearbeiterVal->setStyleSheet(abgelehnt ? QStringLiteral("color: #a00000;") : QString());
    for (QLabel* l : {lblProjektVal, lblBearbeiterVal, lblDatumVal})
        l->setToolTip(klartextTipp(grund));
}

TProjektkopfFelder TfrmProjektverwaltungElement::kopffelder() const {
    return {lblProjektnummer, edtProjektnummer, lblProjektname,  edtProjektname, lblBearbeiter,
            edtBearbeiter,    lblBeschreibung,  memBeschreibung, lblDatum,       edtDatum};
}

void TfrmProjektverwaltungElement::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    const auto aktion = knopfAktionen.constFind(Sender);
    if (aktion == knopfAktionen.constEnd())
        return;
    t_DialogueForPermission dlg = aktion->ausfuehren(permissionIfNecessary);
    if (!suppressDialogues && TQuiranStandardForm::attrRequiresAuthorization(dlg) && !permissionIfNecessary) {
        actionHandling(Sender, true);
        return;
    }
    if (aktion->danach)
        aktion->danach();
}

void TfrmProjektverwaltungElement::actionElements(QObject* Sender) {
    // The fields are written by Rename, not when they are left.
    if (nichtsVeraendern || !knopfAktionen.contains(Sender))
        return;
    QPointer<TfrmProjektverwaltungElement> selbst(this);
    actionHandling(Sender, false);
    // A rebuild may have parked this row; its element is then gone with the old list.
    if (!selbst || !parentWidget())
        return;
    aktualisiere();
    if (MRefreshGesamtansicht)
        MRefreshGesamtansicht();
    if (frmParentStandardForm)
        frmParentStandardForm->setHilfetext();
}

void TfrmProjektverwaltungElement::kopfGeklickt(QObject* Sender) {
    imgEditClick();
    if (isElementAHeader() || !isActivated())
        return;
    if (Sender == lblProjektVal)
        edtProjektnummer->setFocus();
    else if (Sender == lblBearbeiterVal)
        edtBearbeiter->setFocus();
    else if (Sender == lblDatumVal)
        edtDatum->setFocus();
}

bool TfrmProjektverwaltungElement::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && watched == memBeschreibung) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        memBeschreibung->verticalScrollBar()->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub
                                                                      : QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
    return TQuiranZeile::eventFilter(watched, event);
}
