#include "heating_pages/wndQuiranHeizungsanlageErgebnisEA.h"

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating_pages/HeizungsErgebnisBasis.h"
#include "heating_pages/QuiranMainMagAlternativen.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainProduktinfos.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>
#include <QResizeEvent>

namespace {

const t_LocalizedString TEXT_NENNVOLUMEN{2073, QStringLiteral("Nennvolumen")};
const t_LocalizedString TEXT_EMPFEHLUNG{2774, QStringLiteral("Empfehlung")};

} // namespace

TAusdehnungAuslegung* TEaElementObj::auslegung() const {
    const TErgebnisTeil* teil = ergebnisTeil(programmteil);
    return teil ? teil->getErzeugerAuslegung(erzeugerNr) : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Row

TfrmHeizungsanlageErgebnisEAElement::TfrmHeizungsanlageErgebnisEAElement(QWidget* AOwner)
    : TQuiranZeile(AOwner, 420, 152) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageErgebnisEAElement"));
    lblNrVal = kopfLabel("lblNrVal", 25, 30, {2884, QStringLiteral("Nr")});
    lblNrVal->setAlignment(Qt::AlignCenter);
    lblNennvolumenVal = kopfLabel("lblNennvolumenVal", 62, 138, TEXT_NENNVOLUMEN);
    lblNennvolumenVal->setAlignment(Qt::AlignCenter);
    lblEmpfehlungVal = kopfLabel("lblEmpfehlungVal", 209, 200, TEXT_EMPFEHLUNG);
    const auto detail = [this](const char* name, int y) {
        QLabel* l = neuesLabel(pnlDetails, name, 5, y, 100, 32);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    lblDetTyp = detail("lblDetTyp", 22);
    lblDetNennvolumen = detail("lblDetNennvolumen", 56);
    lblDetEmpfehlung = detail("lblDetEmpfehlung", 90);
    lblDetTypVal = detail("lblDetTypVal", 22);
    lblDetNennvolumenVal = detail("lblDetNennvolumenVal", 56);
    lblDetEmpfehlungVal = detail("lblDetEmpfehlungVal", 90);
    imgAnderesMag = new TBildKnopf(pnlDetails, "imgAnderesMag");
    imgProduktinfo = new TBildKnopf(pnlDetails, "imgProduktinfo");
    connect(imgAnderesMag, &TBildKnopf::geklickt, this, [this] { btnMagAlternativeClick(); });
    connect(imgProduktinfo, &TBildKnopf::geklickt, this, [this] { btnProduktinfoClick(); });
    initLayout();
}

void TfrmHeizungsanlageErgebnisEAElement::fillFields(TEaElementObj* elem, int nummer,
                                                     t_MChangedPnlHeight hoehe,
                                                     t_MRefreshGesamtansicht refresh,
                                                     TQuiranStandardForm* parentForm) {
    binde(elem, nummer, false, false, parentForm, false, std::move(refresh), {}, std::move(hoehe));
    const TAusdehnungAuslegung* a = elem ? elem->auslegung() : nullptr;
    const bool knoepfe = a && a->magErgebnisRecord().Anzahl != 0;
    imgAnderesMag->setVisible(knoepfe);
    imgProduktinfo->setVisible(knoepfe);
}

void TfrmHeizungsanlageErgebnisEAElement::setElements(QWidget* pnlElementList, const QList<void*>& elements,
                                                      int& startWithPage, int elementsPerPage,
                                                      TQuiranGarbageCollector* garbageCollector,
                                                      t_MChangedPnlHeight MChangePnlHeight,
                                                      t_MRefreshGesamtansicht MRefreshGesamtansicht) {
    TQuiranStandardForm* parentForm = getParentStandardForm(pnlElementList);
    setElementsVon<TfrmHeizungsanlageErgebnisEAElement>(
        pnlElementList, elements, startWithPage, elementsPerPage, garbageCollector,
        [&](TfrmHeizungsanlageErgebnisEAElement* z, void* e, int nr) {
            z->fillFields(static_cast<TEaElementObj*>(e), nr, MChangePnlHeight, MRefreshGesamtansicht,
                          parentForm);
        });
}

void TfrmHeizungsanlageErgebnisEAElement::aktualisiere() {
    setzeKopfZeiger();
    if (zeigeKopfTitel())
        return;
    const TEaElementObj* e = getEa();
    if (!e)
        return;
    nichtsVeraendern = true;
    lblDetTyp->setText(getLocalizedText(1302, QStringLiteral("Typ")));
    lblDetNennvolumen->setText(getLocalizedTextRec(TEXT_NENNVOLUMEN));
    lblDetEmpfehlung->setText(getLocalizedTextRec(TEXT_EMPFEHLUNG));
    lblNrVal->setText(QString::number(nr + 1));
    lblDetTypVal->setText(e->typ);
    TAusdehnungAuslegung* a = e->auslegung();
    const QString volumen =
        a ? zahlMitEinheit(a->magVnSoll(), 1, getLocalizedText(615, QStringLiteral("Liter"))) : QString();
    const QString empfehlung = a ? a->magErgebnis(0) : QString();
    lblNennvolumenVal->setText(volumen);
    lblDetNennvolumenVal->setText(volumen);
    setzeGekuerzt(lblEmpfehlungVal, empfehlung);
    lblDetEmpfehlungVal->setText(empfehlung);
    nichtsVeraendern = false;
}

void TfrmHeizungsanlageErgebnisEAElement::changedColor() {
    TQuiranZeile::changedColor();
}

void TfrmHeizungsanlageErgebnisEAElement::refreshLayout() {
    zeichneButtons();
    ordneDetails();
}

void TfrmHeizungsanlageErgebnisEAElement::zeichneButtons() {
    const int b = (pnlDetails->width() - 20) / 2 - 2;
    imgAnderesMag->setFont(font());
    imgProduktinfo->setFont(font());
    imgAnderesMag->zeichne(KNOPF_KLEIN, QString(), getLocalizedText(219, QStringLiteral("andere Gefäße")), b,
                           false);
    imgProduktinfo->zeichne(KNOPF_KLEIN, ICON_INFO, getLocalizedText(537, QStringLiteral("Info")), b, false);
}

void TfrmHeizungsanlageErgebnisEAElement::ordneDetails() {
    const int w = pnlDetails->width();
    const int caption = int(std::lround((w - 5) * 4.0 / 10.0)) - 5;
    const int wert = w - 5 - caption - 5 - 10;
    for (QLabel* l : {lblDetTyp, lblDetNennvolumen, lblDetEmpfehlung})
        l->setGeometry(5 + 5, l->y(), caption, l->height());
    for (QLabel* l : {lblDetTypVal, lblDetNennvolumenVal, lblDetEmpfehlungVal}) {
        l->setGeometry(5 + 5 + caption + 5, l->y(), wert, l->height());
        l->setWordWrap(true);
    }
    imgAnderesMag->move(10, 120);
    imgProduktinfo->move(w / 2 + 1, 120);
    lblEmpfehlungVal->resize(width() - lblEmpfehlungVal->x() - 8, lblEmpfehlungVal->height());
}

void TfrmHeizungsanlageErgebnisEAElement::resizeEvent(QResizeEvent* event) {
    TQuiranZeile::resizeEvent(event);
    if (!isFirstShow())
        zeichneButtons();
    ordneDetails();
    if (const TEaElementObj* e = getEa(); e && !isElementAHeader())
        if (const TAusdehnungAuslegung* a = e->auslegung())
            setzeGekuerzt(lblEmpfehlungVal, a->magErgebnis(0));
}

void TfrmHeizungsanlageErgebnisEAElement::btnMagAlternativeClick() {
    TEaElementObj* e = getEa();
    TAusdehnungAuslegung* a = e ? e->auslegung() : nullptr;
    if (nichtsVeraendern || !a)
        return;
    // The predecessor's result belongs to the whole plant, never to one generator.
    TfrmMainMAGAlternative::openMagAlternativen(a, t_quiran4Ergebnis{}, window());
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisEAElement::btnProduktinfoClick() {
    TEaElementObj* e = getEa();
    TAusdehnungAuslegung* a = e ? e->auslegung() : nullptr;
    if (nichtsVeraendern || !a)
        return;
    TfrmMainProduktinfos::openProduktinfos(a->magArtikelliste(true, -1), window());
}

// ---------------------------------------------------------------------------------------------------
// Tab

TfrmHeizungsanlageErgebnisEA::TfrmHeizungsanlageErgebnisEA(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageErgebnisEA"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, bgrFarbe(FARBE_SEITE));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setFont(standardSchriftPixel(15));
    resize(440, 400);
    pnlRadGrid = neuesPanel(this, "pnlRadGrid", QRect(0, 0, width(), 100));
    frmRadGridTable = new TfrmMainRadGridTable(pnlRadGrid);
    frmRadGridTable->fillFields(
        pnlRadGrid, {408, QStringLiteral("Einzelabsicherung")}, {-999, QString()}, ZEILEN_JE_SEITE,
        [this] { aktualisiere(); }, [this] { zeigeListe(); }, {}, false, true);
    initTranslation();
}

TfrmHeizungsanlageErgebnisEA::~TfrmHeizungsanlageErgebnisEA() = default;

void TfrmHeizungsanlageErgebnisEA::initTranslation() {
    frmRadGridTable->initTranslation();
    // The rows hold the generators' kinds as texts: a language switch builds them again.
    if (!firstShow)
        baueListe();
}

const TEaElementObj* TfrmHeizungsanlageErgebnisEA::getZeile(int i) const {
    return i >= 0 && i < int(contentListe.size()) ? contentListe.at(size_t(i)).get() : nullptr;
}

void TfrmHeizungsanlageErgebnisEA::fillInhalt(t_enumProgrammteil teil) {
    programmteil = teil;
    baueListe();
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisEA::baueListe() {
    std::vector<std::unique_ptr<TEaElementObj>> neu;
    const TErgebnisTeil* quelle = ergebnisTeil(programmteil);
    if (quelle && (programmteil == HEIZUNGSANLAGE || programmteil == KALTWASSERNETZ)) {
        for (int nr = 0; nr < quelle->anzahlErzeuger(); ++nr) {
            if (!quelle->getErzeugerAuslegung(nr))
                continue;
            // The part names the kind of each generator (boiler types, chillers, cooling towers).
            const QString typ = getLocalizedTextRec(quelle->getErzeugerTyp(nr));
            neu.push_back(std::make_unique<TEaElementObj>(TEaElementObj{typ, nr, programmteil}));
        }
    }
    contentListe.swap(neu);
    // The rows still point at the former elements: they are bound to the new ones at once.
    zeigeListe();
}

void TfrmHeizungsanlageErgebnisEA::aktualisiere() {
    zeigeListe();
}

void TfrmHeizungsanlageErgebnisEA::zeigeListe() {
    QList<void*> liste;
    for (const auto& e : contentListe)
        liste.append(e.get());
    TfrmHeizungsanlageErgebnisEAElement::setElements(
        frmRadGridTable->getPnlElementlist(), liste, frmRadGridTable->aktElemPage(), ZEILEN_JE_SEITE,
        frmRadGridTable->getGarbageCollector(), [this] { aenderePanelHoehe(); }, [this] { zeigeListe(); });
    frmRadGridTable->refreshList(int(liste.size()));
    aenderePanelHoehe();
}

void TfrmHeizungsanlageErgebnisEA::aenderePanelHoehe() {
    folgeTabellenhoehe(frmRadGridTable, pnlRadGrid);
    endeSeiteUnter(this, pnlRadGrid);
}

void TfrmHeizungsanlageErgebnisEA::FormShow() {
    if (firstShow) {
        TQuiranStandardForm::setzeStandardeigenschaften(this);
        frmRadGridTable->move(0, 0);
        firstShow = false;
    }
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisEA::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->oldSize().width() == width())
        return;
    pnlRadGrid->resize(width(), pnlRadGrid->height());
    frmRadGridTable->resize(width(), frmRadGridTable->height());
}
