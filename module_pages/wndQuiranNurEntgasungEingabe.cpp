#include "module_pages/wndQuiranNurEntgasungEingabe.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

const t_LocalizedString TEXT_VORH_DRUCKSYS{1008, QStringLiteral("Vorhandenes Druckhaltesystem")};
const t_LocalizedString TEXT_MAG{2769, QStringLiteral("Membranausdehnungsgefäß (MAG)")};
const t_LocalizedString TEXT_DS{376, QStringLiteral("Druckhaltestation (Pumpen- /Kompressordruckhaltung)")};
const t_LocalizedString TEXT_DRUCKVERHAELTNISSE{382, QStringLiteral("Druckverhältnisse System/Druckhaltung")};
const t_LocalizedString TEXT_TRINKWASSER{
    324, QStringLiteral("Nachspeisung soll direkt aus Trinkwassernetz erfolgen")};

} // namespace

TfrmNurEntgasungEingabe::TfrmNurEntgasungEingabe(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getNurEntgasung<>, &TNurEntgasungBerechnung::getEingabe) {
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlInhalt = neuesPanel(this, "pnlInhalt", QRect(10, 11, PANEL_BREITE, 41));
    inhalt = neueEingabeZeile(
        pnlInhalt, {"pnlInhaltZeile", "lblInhalt", "lblEinhSysNetz", "edtInhaltVal", "lblEinhInhalt"},
        zeilenGeometrie(8), etFloat, 0);

    pnlVorhDruckSys = neuesPanel(this, "pnlVorhDruckSys", QRect(10, 62, PANEL_BREITE, 68));
    rboMAG = new QRadioButton(pnlVorhDruckSys);
    rboMAG->setObjectName(QStringLiteral("rboMAG"));
    rboMAG->setGeometry(15, 18, 370, 20);
    rboDS = new QRadioButton(pnlVorhDruckSys);
    rboDS->setObjectName(QStringLiteral("rboDS"));
    rboDS->setGeometry(15, 42, 370, 20);

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 140, PANEL_BREITE, 76));
    ruecklauf = neueEingabeZeile(
        pnlTemperaturen, {"pnlRuecklauf", "lblRuecklauf", nullptr, "edtRuecklaufVal", "lblEinhRuecklauf"},
        zeilenGeometrie(8), etFloat, 0);
    frostschutz = neueEingabeZeile(
        pnlTemperaturen,
        {"pnlFrostschutz", "lblFrostschutz", nullptr, "edtFrostschutzVal", "lblEinhFrostschutz"},
        zeilenGeometrie(43), etFloat, 0);

    pnlDruckverhaeltnisse = neuesPanel(this, "pnlDruckverhaeltnisse", QRect(10, 226, PANEL_BREITE, 120));
    const auto druck = [this](const TEingabeZeilenNamen& namen, int y) {
        return neueEingabeZeile(pnlDruckverhaeltnisse, namen, zeilenGeometrie(y), etFloat, 1);
    };
    mindestbetrieb = druck({"pnlMindestbetrieb", "lblMindestbetrieb", "lblEinhMindest",
                            "edtMindestbetriebVal", "lblEinhMindestbetrieb"},
                           20);
    ansprech = druck(
        {"pnlAnsprech", "lblAnsprech", "lblEinhAnsprechSicherheit", "edtAnsprechVal", "lblEinhAnsprech"}, 53);
    anlagenend = druck(
        {"pnlAnlagenend", "lblAnlagenend", "lblEinhEnlEnd", "edtAnlagenendVal", "lblEinhAnlagenend"}, 86);

    pnlNachspeisung = neuesPanel(this, "pnlNachspeisung", QRect(10, 356, PANEL_BREITE, 41));
    chkTrinkwasser = new QCheckBox(pnlNachspeisung);
    chkTrinkwasser->setObjectName(QStringLiteral("chkTrinkwasser"));
    chkTrinkwasser->setGeometry(15, 10, 370, 20);

    gruppe(pnlVorhDruckSys, TEXT_VORH_DRUCKSYS);
    gruppe(pnlDruckverhaeltnisse, TEXT_DRUCKVERHAELTNISSE);
    richteEin({401, QStringLiteral("Eingabe")}, {pnlInhalt, pnlTemperaturen, pnlNachspeisung});
}

void TfrmNurEntgasungEingabe::bindeEingaben() {
    using E = TNurEntgasungEingabe;
    namespace X = XmlNurEntgasung;
    // A value left as it stands calls no setter, so that leaving a field keeps a proposed pressure proposed.
    bindeZeilen({{inhalt, X::inhalt},
                 {ruecklauf, X::ruecklauf},
                 {frostschutz, X::frostschutz},
                 {mindestbetrieb, X::mindestbetrieb},
                 {ansprech, X::ansprech},
                 {anlagenend, X::anlagenend}});
    bindeWahl(rboMAG, &E::getDruckhaltungGewaehlt, &E::setDruckhaltungGewaehlt, DRUCKHALTUNG_MAG);
    bindeWahl(rboDS, &E::getDruckhaltungGewaehlt, &E::setDruckhaltungGewaehlt, DRUCKHALTUNG_STATION);
    bindeSchalter(chkTrinkwasser, &E::getTrinkwassernetz, &E::setTrinkwassernetz);
    const t_LocalizedString welcheDruckhaltung{
        2077, QStringLiteral("What pressurization equipment is installed in the net/system to be degassed?")};
    hilfe->setze({rboMAG}, {TEXT_MAG, welcheDruckhaltung, {}});
    hilfe->setze({rboDS}, {TEXT_DS, welcheDruckhaltung, {}});
    hilfe->setze(
        {chkTrinkwasser},
        {TEXT_TRINKWASSER,
         {2082, QStringLiteral("The automatic water make-up system of the deaeration unit must get its "
                               "water directly from the potable water net.")},
         {}});
}

void TfrmNurEntgasungEingabe::zeige(const TNurEntgasungEingabe& e) {
    setColorForManualEditField(ansprech.edt, e.isManualAnsprech());
    setColorForManualEditField(anlagenend.edt, e.isManualAnlagenend());
}

void TfrmNurEntgasungEingabe::uebersetze() {
    inhalt.symbol->setText(getLocalizedText(860, QStringLiteral("Va")));
    rboMAG->setText(getLocalizedTextRec(TEXT_MAG));
    rboDS->setText(getLocalizedTextRec(TEXT_DS));
    mindestbetrieb.symbol->setText(getLocalizedText(798, QStringLiteral("po")));
    ansprech.symbol->setText(getLocalizedText(802, QStringLiteral("psv")));
    anlagenend.symbol->setText(getLocalizedText(793, QStringLiteral("pe")));
    chkTrinkwasser->setText(getLocalizedTextRec(TEXT_TRINKWASSER));
}
