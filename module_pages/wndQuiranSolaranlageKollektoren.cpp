#include "module_pages/wndQuiranSolaranlageKollektoren.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "modules/SolaranlageBerechnung.h"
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
const t_LocalizedString EINHEIT_M2{777, QStringLiteral("m²")};
const t_LocalizedString EINHEIT_LITER{615, QStringLiteral("Liter")};
const t_LocalizedString EINHEIT_L{2305, QStringLiteral("l")};

constexpr int DETAIL_X = 150;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmSolaranlageKollektorenElement::TfrmSolaranlageKollektorenElement(QWidget* AOwner)
    : TModellZeile(AOwner, 435, 100, {2884, QStringLiteral("Nr")}) {
    setObjectName(QStringLiteral("TfrmSolaranlageKollektorenElement"));
    lblTypVal = kopfLabel("lblTypVal", 50, 185, TEXT_TYP);
    lblKollektorflaecheVal = kopfLabel("lblKollektorflaecheVal", 240, 95, TEXT_FLAECHE);
    lblInhaltVal = kopfLabel("lblInhaltVal", 340, 70, TEXT_INHALT);
    for (QLabel* l : {lblKollektorflaecheVal, lblInhaltVal})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblTyp = neuesLabel(pnlDetails, "lblTyp", 10, 18, DETAIL_X - 15, 22);
    cboTyp = new QComboBox(pnlDetails);
    cboTyp->setObjectName(QStringLiteral("cboTyp"));
    cboTyp->setGeometry(DETAIL_X, 18, 250, 22);
    lblKollektorflaeche = neuesLabel(pnlDetails, "lblKollektorflaeche", 10, 46, DETAIL_X - 15, 21);
    edtKollektorflaecheVal =
        neueZahl(pnlDetails, "edtKollektorflaecheVal", QRect(DETAIL_X, 46, 70, 21), etFloat, 1);
    lblEinhKollektorflaeche = neuesLabel(pnlDetails, "lblEinhKollektorflaeche", DETAIL_X + 75, 49);
    lblInhalt = neuesLabel(pnlDetails, "lblInhalt", 10, 72, DETAIL_X - 15, 21);
    edtInhaltVal = neueZahl(pnlDetails, "edtInhaltVal", QRect(DETAIL_X, 72, 70, 21), etFloat, 0);
    lblEinhInhalt = neuesLabel(pnlDetails, "lblEinhInhalt", DETAIL_X + 75, 75);
    chkInhaltBekannt = new QCheckBox(pnlDetails);
    chkInhaltBekannt->setObjectName(QStringLiteral("chkInhaltBekannt"));
    chkInhaltBekannt->setGeometry(DETAIL_X + 130, 72, 120, 21);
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
    : TModellListenSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis,
                         withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmSolaranlageKollektoren"));
    resize(400, 342);
    pnlRadGrid = neuesPanel(this, "pnlRadGrid", QRect(10, 10, 380, 100));
    pnlBottom = neuesPanel(this, "pnlBottom", QRect(10, 115, 380, 101));

    pnlErgebnis = neuesPanel(pnlBottom, "pnlErgebnis", QRect(0, 0, 380, 50));
    hintergrundBild(pnlErgebnis, QStringLiteral("ergebnisStreifen.jpg"));
    lblErzGesamtFlaeche = neuesLabel(pnlErgebnis, "lblErzGesamtFlaeche", 10, 4, 200, 20);
    lblErzGesamtFlaecheVal = neuesLabel(pnlErgebnis, "lblErzGesamtFlaecheVal", 215, 4, 90, 20);
    lblErzEinhGesamtFlaeche = neuesLabel(pnlErgebnis, "lblErzEinhGesamtFlaeche", 310, 4, 60, 20);
    lblErzGesamtInhalt = neuesLabel(pnlErgebnis, "lblErzGesamtInhalt", 10, 25, 200, 20);
    lblErzGesamtInhaltVal = neuesLabel(pnlErgebnis, "lblErzGesamtInhaltVal", 215, 25, 90, 20);
    lblErzEinhGesamtInhalt = neuesLabel(pnlErgebnis, "lblErzEinhGesamtInhalt", 310, 25, 60, 20);
    for (QLabel* l : {lblErzGesamtFlaecheVal, lblErzGesamtInhaltVal})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    pnlPufferspeicher = neuesPanel(pnlBottom, "pnlPufferspeicher", QRect(0, 58, 380, 35));
    lblPufferspeicher = neuesLabel(pnlPufferspeicher, "lblPufferspeicher", 10, 7, 200, 21);
    edtPufferspeicherVal =
        neueZahl(pnlPufferspeicher, "edtPufferspeicherVal", QRect(215, 7, 90, 21), etFloat, 0);
    lblEinhPufferspeicher = neuesLabel(pnlPufferspeicher, "lblEinhPufferspeicher", 310, 7, 60, 21);

    elementeJeSeite = ELEMENTE_JE_SEITE;
    // The page deletes a field only while another one stays.
    loeschSchutz = TLoeschSchutz::LetztesBleibt;
    frmRadGridTable = new TfrmMainRadGridTable(pnlRadGrid);
    frmRadGridTable->fillFields(
        pnlRadGrid, TEXT_KOLLEKTOREN, {3209, QStringLiteral("Kollektor hinzufügen")}, ELEMENTE_JE_SEITE,
        [this] { aktualisiereSeite(true); }, [this] { zeigeElemente(); }, [this] { neuesElement(false); },
        true, true);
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

bool TfrmSolaranlageKollektoren::hatModell() const {
    return system() != nullptr;
}

QList<void*> TfrmSolaranlageKollektoren::listenElemente() const {
    QList<void*> liste;
    const TSolaranlageSystem* s = system();
    for (int i = 0; s && i < s->anzahlKollektorElemente(); ++i)
        liste.append(s->getKollektorElement(i));
    return liste;
}

int TfrmSolaranlageKollektoren::fuegeElementHinzu() {
    TSolaranlageSystem* s = system();
    s->addKollektorElement();
    return s->anzahlKollektorElemente();
}

void TfrmSolaranlageKollektoren::entferneElement(int nr) {
    system()->deleteKollektorElement(nr);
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

bool TfrmSolaranlageKollektoren::darfSeiteVerlassen() {
    // The collector fields put no question before the page is left: only a value typed and not yet taken
    // is taken.
    return darfVerlassenNachFrage(nullptr);
}
