#include "shell/wndQuiranProjektverwaltungElement.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranKnopf.h"
#include "shell/QuiranStandardForm.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {
constexpr int EINGABE_LINKS = 110;
constexpr int EINGABE_RECHTS = 354;
} // namespace

TfrmProjektverwaltungElement::TfrmProjektverwaltungElement(QWidget* AOwner)
    : TfrmQuiranRadGridElement(AOwner) {
    setObjectName(QStringLiteral("TfrmProjektverwaltungElement"));
    resize(380, 252);
    pnlHead = new QWidget(this);
    pnlHead->setObjectName(QStringLiteral("pnlHead"));
    pnlHead->setGeometry(0, 0, 380, 20);
    pnlHead->setCursor(Qt::PointingHandCursor);
    imgHeaderBG = new QLabel(pnlHead);
    imgHeaderBG->setObjectName(QStringLiteral("imgHeaderBG"));
    imgHeaderBG->setScaledContents(true);
    imgHeaderBG->setPixmap(
        QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("tabelleKopf.jpg"))));
    imgHeaderBG->setGeometry(0, 0, 380, 20);
    pnlEditPlace = new QWidget(pnlHead);
    pnlEditPlace->setObjectName(QStringLiteral("pnlEdit"));
    pnlEditPlace->setGeometry(4, 4, 12, 12);
    imgEditPlace = new QLabel(pnlEditPlace);
    imgEditPlace->setObjectName(QStringLiteral("imgEditPlace"));
    imgEditPlace->setGeometry(0, 0, 12, 12);
    pnlDeletePlace = new QWidget(pnlHead);
    pnlDeletePlace->setObjectName(QStringLiteral("pnlDelete"));
    pnlDeletePlace->setGeometry(362, 4, 12, 12);
    imgDeletePlace = new QLabel(pnlDeletePlace);
    imgDeletePlace->setObjectName(QStringLiteral("imgDeletePlace"));
    imgDeletePlace->setGeometry(0, 0, 12, 12);
    imgDeletePlace->setCursor(Qt::PointingHandCursor);
    auto wert = [this](const char* name, int x, int w) {
        auto* l = new QLabel(pnlHead);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, 2, w, 16);
        l->installEventFilter(this);
        return l;
    };
    lblNrVal = wert("lblNrVal", 22, 30);
    lblProjektVal = wert("lblProjektVal", 55, 130);
    lblBearbeiterVal = wert("lblBearbeiterVal", 190, 90);
    lblDatumVal = wert("lblDatumVal", 285, 72);

    pnlDetails = new QWidget(this);
    pnlDetails->setObjectName(QStringLiteral("pnlDetails"));
    pnlDetails->setGeometry(8, 25, 364, 222);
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
    memBeschreibung = new QPlainTextEdit(pnlDetails);
    memBeschreibung->setObjectName(QStringLiteral("memBeschreibung"));
    memBeschreibung->setGeometry(EINGABE_LINKS, 98, EINGABE_RECHTS - EINGABE_LINKS, 50);
    memBeschreibung->installEventFilter(this);
    lblDatum = label("lblDatum", 154);
    edtDatum = edit("edtDatum", 154);
    btnLaden = new TQuiranKnopf(pnlDetails);
    btnLaden->setObjectName(QStringLiteral("btnLaden"));
    btnLaden->setGeometry(110, 186, 118, 25);
    btnUmbenennen = new TQuiranKnopf(pnlDetails);
    btnUmbenennen->setObjectName(QStringLiteral("btnUmbenennen"));
    btnUmbenennen->setGeometry(236, 186, 118, 25);
    connect(btnLaden, &QPushButton::clicked, this, [this] { actionElements(btnLaden); });
    connect(btnUmbenennen, &QPushButton::clicked, this, [this] { actionElements(btnUmbenennen); });
    eingaben = new TQuiranEingabeBindungen(this, [](QObject*) {});
    const auto feld = [this](QWidget* eingabe, QString (TQuiranProjekt::*getter)() const,
                             void (TQuiranProjekt::*setter)(const QString&)) {
        eingaben->bindeText(
            eingabe,
            [this, getter] {
                const TQuiranProjekt* p = getProjekt();
                return p ? (p->*getter)() : QString();
            },
            [this, setter](const QString& text, bool) {
                if (TQuiranProjekt* p = getProjekt())
                    (p->*setter)(text);
                return keinDialog;
            });
    };
    feld(edtProjektnummer, &TQuiranProjekt::getProjektnummer, &TQuiranProjekt::setProjektnummer);
    feld(edtProjektname, &TQuiranProjekt::getBezeichnung, &TQuiranProjekt::setBezeichnung);
    feld(edtBearbeiter, &TQuiranProjekt::getBearbeiter, &TQuiranProjekt::setBearbeiter);
    feld(memBeschreibung, &TQuiranProjekt::getBeschreibung, &TQuiranProjekt::setBeschreibung);
    feld(edtDatum, &TQuiranProjekt::getDatum, &TQuiranProjekt::setDatum);
    knopfAktionen.insert(btnLaden, {[this](bool) { return MLoad ? MLoad(nr) : keinDialog; }, {}});
    knopfAktionen.insert(
        btnUmbenennen,
        {[this](bool permissionIfNecessary) {
             TQuiranTools* tools = getToolsInstance();
             TQuiranProjekt* p = getProjekt();
             if (!p || !tools)
                 return keinDialog;
             for (QWidget* eingabe :
                  {static_cast<QWidget*>(edtProjektnummer), static_cast<QWidget*>(edtProjektname),
                   static_cast<QWidget*>(edtBearbeiter), static_cast<QWidget*>(memBeschreibung),
                   static_cast<QWidget*>(edtDatum)}) {
                 t_DialogueForPermission d;
                 eingaben->uebernimm(eingabe, false, d);
             }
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
    lblDetails = TQuiranStandardForm::makeGroupBoxWithPanel(
        pnlDetails, getLocalizedText(3347, QStringLiteral("Details")), FARBE_RAHMEN, true);
    initLayout();
}

void TfrmProjektverwaltungElement::fillFields(TQuiranProjekt* elem, int nummer, t_MChangedPnlHeight hoehe,
                                              t_MDeleteElement del, t_MRefreshGesamtansicht refresh,
                                              bool withDeleteImg, TQuiranStandardForm* parentForm,
                                              t_MResultDialogue laden, t_MResultDialogue umbenennen) {
    MLoad = std::move(laden);
    MRename = std::move(umbenennen);
    fillStandardFields(elem, nummer, false, false, pnlDetails, pnlHead, imgHeaderBG, imgDeletePlace,
                       imgEditPlace, pnlDeletePlace, pnlEditPlace, parentForm, withDeleteImg,
                       std::move(refresh), std::move(del), std::move(hoehe));
}

void TfrmProjektverwaltungElement::setElements(QWidget* pnlElementList, const QList<void*>& elements,
                                               t_MChangedPnlHeight MChangePnlHeight,
                                               t_MDeleteElement MDeleteElement,
                                               t_MRefreshGesamtansicht MRefreshGesamtansicht,
                                               int& startWithPage, int elementsPerPage,
                                               t_MResultDialogue MLoad, t_MResultDialogue MRename,
                                               TQuiranGarbageCollector* garbageCollector) {
    TQuiranStandardForm* parentForm = getParentStandardForm(pnlElementList);
    setElementsVon<TfrmProjektverwaltungElement>(
        pnlElementList, elements, startWithPage, elementsPerPage, garbageCollector,
        [&](TfrmProjektverwaltungElement* z, void* e, int nr) {
            z->fillFields(static_cast<TQuiranProjekt*>(e), nr, MChangePnlHeight, MDeleteElement,
                          MRefreshGesamtansicht, e != nullptr, parentForm, MLoad, MRename);
        });
}

void TfrmProjektverwaltungElement::initTranslation() {
    btnLaden->setText(getLocalizedText(825, QStringLiteral("Projekt öffnen")));
    btnUmbenennen->setText(getLocalizedText(3184, QStringLiteral("Umbenennen")));
    TQuiranStandardForm::changeGroupBoxText(pnlDetails, lblDetails,
                                            getLocalizedText(3347, QStringLiteral("Details")));
}

void TfrmProjektverwaltungElement::aktualisiere() {
    const Qt::CursorShape zeiger = isElementAHeader() ? Qt::ArrowCursor : Qt::PointingHandCursor;
    for (QWidget* w : {static_cast<QWidget*>(pnlHead), static_cast<QWidget*>(lblNrVal),
                       static_cast<QWidget*>(lblProjektVal), static_cast<QWidget*>(lblBearbeiterVal),
                       static_cast<QWidget*>(lblDatumVal)})
        w->setCursor(zeiger);
    if (isElementAHeader()) {
        // The column of the project number carries the caption of that field on the data page.
        lblNrVal->setText(getLocalizedText(2884, QStringLiteral("No")));
        lblProjektVal->setText(getLocalizedText(829, QStringLiteral("Projektnummer")));
        lblBearbeiterVal->setText(getLocalizedText(2868, QStringLiteral("Sachbearbeiter")));
        lblDatumVal->setText(getLocalizedText(2867, QStringLiteral("Date")));
        return;
    }
    // Each field has the caption it has on the project data page.
    lblProjektnummer->setText(
        QStringLiteral("%1:").arg(getLocalizedText(829, QStringLiteral("Projektnummer"))));
    lblProjektname->setText(getLocalizedText(2866, QStringLiteral("Project title")));
    lblBearbeiter->setText(getLocalizedText(2868, QStringLiteral("Sachbearbeiter")));
    lblBeschreibung->setText(getLocalizedText(2870, QStringLiteral("Remarks")));
    lblDatum->setText(getLocalizedText(2867, QStringLiteral("Date")));
    // A long caption of some language pushes the inputs to the right; their right edge stays.
    int rechts = 0;
    for (QLabel* l : {lblProjektnummer, lblProjektname, lblBearbeiter, lblBeschreibung, lblDatum}) {
        l->adjustSize();
        rechts = qMax(rechts, l->x() + l->width());
    }
    const int links = qMax(EINGABE_LINKS, rechts + 6);
    for (QWidget* e : {static_cast<QWidget*>(edtProjektnummer), static_cast<QWidget*>(edtProjektname),
                       static_cast<QWidget*>(edtBearbeiter), static_cast<QWidget*>(memBeschreibung),
                       static_cast<QWidget*>(edtDatum)})
        e->setGeometry(links, e->y(), EINGABE_RECHTS - links, e->height());
    const TQuiranProjekt* p = getProjekt();
    if (!p)
        return;
    lblNrVal->setText(QString::number(nr + 1));
    lblProjektVal->setText(p->getProjektnummer());
    lblBearbeiterVal->setText(p->getBearbeiter());
    lblDatumVal->setText(p->getDatum());
    eingaben->zeigeWerte();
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
    if (nichtsVeraendern)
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

void TfrmProjektverwaltungElement::lblHeadElementsClick(QObject* Sender) {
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

void TfrmProjektverwaltungElement::changedColor() {
    QPalette p = pnlDetails->palette();
    p.setColor(QPalette::Window, getFarbe());
    pnlDetails->setPalette(p);
    pnlDetails->setAutoFillBackground(true);
    for (QWidget* k : pnlDetails->findChildren<QWidget*>(QStringLiteral("pnlGruppenKopf")))
        k->setPalette(p);
}

bool TfrmProjektverwaltungElement::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblNrVal) {
            imgEditClick();
            return true;
        }
        if (!isElementAHeader() &&
            (watched == lblProjektVal || watched == lblBearbeiterVal || watched == lblDatumVal)) {
            lblHeadElementsClick(watched);
            return true;
        }
    }
    if (event->type() == QEvent::Wheel && watched == memBeschreibung) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        memBeschreibung->verticalScrollBar()->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub
                                                                      : QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
    return TfrmQuiranRadGridElement::eventFilter(watched, event);
}
