#include "module_pages/wndQuiranSolaranlageKollektoren.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "modules/SolaranlageBerechnung.h"
#include "shell/QuiranEinheiten.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

const t_LocalizedString TEXT_KOLLEKTOREN{3000, QStringLiteral("Kollektoren")};
const t_LocalizedString TEXT_TYP{1302, QStringLiteral("Typ")};
const t_LocalizedString TEXT_FLAECHE{580, QStringLiteral("Collector surface")};
const t_LocalizedString TEXT_INHALT{1449, QStringLiteral("Inhalt")};

constexpr int DETAIL_X = 150;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmSolaranlageKollektorenElement::TfrmSolaranlageKollektorenElement(QWidget* AOwner)
    : TInhaltsZeile(AOwner, 435, 100, {2884, QStringLiteral("Nr")}) {
    setObjectName(QStringLiteral("TfrmSolaranlageKollektorenElement"));
    lblTypVal = kopfLabel("lblTypVal", 50, 185, TEXT_TYP);
    lblKollektorflaecheVal = kopfLabel("lblKollektorflaecheVal", 240, 95, TEXT_FLAECHE);
    lblInhaltVal = kopfLabel("lblInhaltVal", 340, 70, TEXT_INHALT);
    for (QLabel* l : {lblKollektorflaecheVal, lblInhaltVal})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    baueTyp(DETAIL_X, 18, 250);
    lblKollektorflaeche = neuesLabel(pnlDetails, "lblKollektorflaeche", 10, 46, DETAIL_X - 15, 21);
    edtKollektorflaecheVal =
        neueZahl(pnlDetails, "edtKollektorflaecheVal", QRect(DETAIL_X, 46, 70, 21), etFloat, 1);
    lblEinhKollektorflaeche = neuesLabel(pnlDetails, "lblEinhKollektorflaeche", DETAIL_X + 75, 49);
    baueInhalt(DETAIL_X, 72);
    baueInhaltBekannt(QRect(DETAIL_X + 130, 72, 120, 21));
    fokusBeiKlick({{lblTypVal, cboTyp},
                   {lblKollektorflaecheVal, edtKollektorflaecheVal},
                   {lblInhaltVal, edtInhaltVal}});

    using K = TSolaranlageKollektorElement;
    bindeAuswahl(cboTyp, &K::getTyp, [](K& k, int typ) { return k.setTyp(K::typAus(typ)); });
    bindeZahl(edtKollektorflaecheVal, &K::getFlaeche, &K::setFlaeche, TUebernahme::WennGeaendert);
    bindeSchalter(chkInhaltBekannt, &K::getInhaltManuell, &K::setInhaltManuell);
    // A content typed over the shown one is the user's: the field then keeps it.
    bindeZahl(edtInhaltVal, &K::getInhalt, &K::setInhalt, TUebernahme::WennGeaendert);

    hilfe->setze(
        {lblKollektorflaeche, edtKollektorflaecheVal, lblEinhKollektorflaeche},
        {TEXT_FLAECHE, {2049, QStringLiteral("Enter the value for the total collector area in m².")}, {}});
    hilfe->setze({lblInhaltVal, lblInhalt, edtInhaltVal, lblEinhInhalt},
                 {{540, QStringLiteral("Content")},
                  {2035, QStringLiteral("Enter the volume of the pipelines in the solar circuit litres or "
                                        "determine it with the enclosed pipe table")},
                  {}});
    initLayout();
}

void TfrmSolaranlageKollektorenElement::initTranslation() {
    const QSignalBlocker sperre(cboTyp);
    cboTyp->clear();
    // The header row has no field to choose a kind for.
    if (!isElementAHeader())
        for (const t_LocalizedString& typ : kollektorTypen())
            cboTyp->addItem(getLocalizedTextRec(typ));
    lblTyp->setText(getLocalizedTextRec(TEXT_TYP));
    lblKollektorflaeche->setText(getLocalizedTextRec(TEXT_FLAECHE));
    lblEinhKollektorflaeche->setText(getLocalizedTextRec(EINHEIT_M2));
    lblInhalt->setText(getLocalizedTextRec(TEXT_INHALT));
    lblEinhInhalt->setText(getLocalizedTextRec(EINHEIT_LITER));
    chkInhaltBekannt->setText(getLocalizedText(2925, QStringLiteral("bekannt")));
    for (QLabel* l : {lblEinhKollektorflaeche, lblEinhInhalt})
        l->adjustSize();
    bindungen().zeigeWert(cboTyp);
}

void TfrmSolaranlageKollektorenElement::zeigeElement(const TSolaranlageKollektorElement& k) {
    if (cboTyp->count() == 0)
        initTranslation();
    setzeGekuerzt(lblTypVal, getLocalizedTextRec(kollektorTypen().at(size_t(k.getTyp()))));
    lblKollektorflaecheVal->setText(zahlMitEinheit(k.getFlaeche(), 1, EINHEIT_M2));
    lblInhaltVal->setText(zahlMitEinheit(k.getInhalt(), 0, EINHEIT_L));
    bindungen().zeigeWerte();
}

void TfrmSolaranlageKollektorenElement::refreshLayout() {
    if (QWidget* eltern = cboTyp->parentWidget())
        cboTyp->resize(qMax(100, eltern->width() - cboTyp->x() - 25), cboTyp->height());
    TQuiranStandardForm::ueberpruefeEinheitPos(edtKollektorflaecheVal, lblEinhKollektorflaeche);
    TQuiranStandardForm::ueberpruefeEinheitPos(edtInhaltVal, lblEinhInhalt);
}

// ---------------------------------------------------------------------------------------------------
// Page

TfrmSolaranlageKollektoren::TfrmSolaranlageKollektoren(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                                       t_enumProgrammteil programmteil,
                                                       bool formularIsErgebnis, bool withExpertenmodus)
    : THalterListenSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus,
                         {system,
                          [](const TSolaranlageSystem& s) {
                              QList<void*> liste;
                              for (int i = 0; i < s.anzahlKollektorElemente(); ++i)
                                  liste.append(s.getKollektorElement(i));
                              return liste;
                          },
                          [](TSolaranlageSystem& s) {
                              s.addKollektorElement();
                              return s.anzahlKollektorElemente();
                          },
                          &TSolaranlageSystem::deleteKollektorElement}) {
    setObjectName(QStringLiteral("TfrmSolaranlageKollektoren"));
    resize(400, 342);
    pnlRadGrid = neuesPanel(this, "pnlRadGrid", QRect(10, 10, 380, 100));
    pnlBottom = neuesPanel(this, "pnlBottom", QRect(10, 115, 380, 101));

    baueErgebnis(50);
    std::tie(lblErzGesamtFlaeche, lblErzGesamtFlaecheVal, lblErzEinhGesamtFlaeche) =
        neueSummenZeile(pnlErgebnis, "lblErzGesamtFlaeche", "lblErzGesamtFlaecheVal",
                        "lblErzEinhGesamtFlaeche", 4)
            .teile();
    std::tie(lblErzGesamtInhalt, lblErzGesamtInhaltVal, lblErzEinhGesamtInhalt) =
        neueSummenZeile(pnlErgebnis, "lblErzGesamtInhalt", "lblErzGesamtInhaltVal", "lblErzEinhGesamtInhalt",
                        25)
            .teile();
    bauePufferspeicher(58);

    // The page deletes a field only while another one stays.
    loeschSchutz = TLoeschSchutz::LetztesBleibt;
    baueListe(TEXT_KOLLEKTOREN, {3209, QStringLiteral("Kollektor hinzufügen")}, ELEMENTE_JE_SEITE);
    breitenTeile = {frmRadGridTable, pnlBottom, pnlErgebnis, pnlPufferspeicher};
    pnlLetztes = pnlPufferspeicher;

    TModellBindung<TSolaranlageSystem>(bindungen(), system)
        .bindeZahl(edtPufferspeicherVal, &TSolaranlageSystem::getPufferspeicher,
                   &TSolaranlageSystem::setPufferspeicher, TUebernahme::WennGeaendert);
    setzeStandardeigenschaften(this);
    initTranslation();
}

TSolaranlageSystem* TfrmSolaranlageKollektoren::system() {
    const TQuiranTools* tools = getToolsInstance();
    const auto* m = tools ? tools->getSolaranlage() : nullptr;
    return m ? m->getSystem() : nullptr;
}

void TfrmSolaranlageKollektoren::initTranslation() {
    const QString titel = getLocalizedTextRec(TEXT_KOLLEKTOREN);
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    lblPufferspeicher->setText(getLocalizedText(857, QStringLiteral("Buffer tank")));
    lblEinhPufferspeicher->setText(getLocalizedTextRec(EINHEIT_LITER));
    lblErzGesamtFlaeche->setText(getLocalizedText(3143, QStringLiteral("Gesamtfläche")));
    lblErzEinhGesamtFlaeche->setText(getLocalizedTextRec(EINHEIT_M2));
    lblErzGesamtInhalt->setText(getLocalizedText(1346, QStringLiteral("Gesamtinhalt")));
    lblErzEinhGesamtInhalt->setText(getLocalizedTextRec(EINHEIT_LITER));
    frmRadGridTable->initTranslation();
}

void TfrmSolaranlageKollektoren::aktualisiereSeite(bool mitListe) {
    const TSolaranlageSystem* s = system();
    if (!s)
        return;
    if (mitListe)
        zeigeElemente();
    zeigeGebundeneWerte();
    lblErzGesamtFlaecheVal->setText(zahlAnzeige(s->getKollektorflaeche(1), 1));
    lblErzGesamtInhaltVal->setText(zahlAnzeige(s->getKollektorinhalt(0), 0));
    aenderePanelHoehe();
    drawPageImage();
}

void TfrmSolaranlageKollektoren::showForm() {
    TQuiranStandardForm::showForm();
    if (isFirstShow())
        for (QWidget* p : {pnlErgebnis, pnlPufferspeicher})
            setPanelBackground(p, FARBE_RAHMEN, true, false, false);
    ueberpruefeEinheitPos(lblErzGesamtFlaecheVal, lblErzEinhGesamtFlaeche);
    ueberpruefeEinheitPos(lblErzGesamtInhaltVal, lblErzEinhGesamtInhalt);
    ueberpruefeEinheitPos(edtPufferspeicherVal, lblEinhPufferspeicher);
    zeigeElemente();
}
