/*
 * Sizes the expansion vessel of a solar plant and prepares what is shown and offered of it.
 * doAfterCreation must load the four inputs first, since the calculations dereference them
 * unchecked. auslegungsWerte then combines nominal volume, steam volume, pressures and pre-vessel,
 * and berechneLoesung hands the result to pflegeAuslegung, which looks after the shared sizing in
 * auslegung. Filling pressures, article list and output data read that sizing back together with
 * the current inputs, so they belong after berechneLoesung. The offer columns are drawn from the
 * output data.
 */
#include "modules/SolaranlageBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungTemperaturen.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the part's own articles stand in its list.
constexpr int POSITION_MEMBRANSCHUTZ = 60;
constexpr int POSITION_SICHERHEITSVENTIL = 80;
constexpr int POSITION_ANSCHLUSS = 100;
// The placeholder of a membrane protected by other measures, and the solar connection set.
const QString ARTIKEL_ANDERE_MASSNAHMEN = QStringLiteral("TSBALT");
const QString ARTIKEL_ANSCHLUSS = QStringLiteral("9250600");
// The standard solar safety valves stand fluid temperatures up to this.
constexpr double SICHERHEITSVENTIL_BIS_TEMPERATUR = 160.0;
// The steam in the collectors takes this much more room than their content.
constexpr double DAMPFFAKTOR = 1.1;
// The temperature down to which the pre-vessel cools the fluid before it reaches the membrane.
constexpr double VORSCHALTGEFAESS_TEMPERATUR = 70.0;

} // namespace

// Only binds the input references to their places; the values arrive with doAfterCreation.
TSolaranlageBerechnung::TSolaranlageBerechnung(TQuiranTools* toolsObject)
    : TEinzelauslegungBerechnung(toolsObject,
                                 {.teil = SOLARANLAGE, .bereich = XmlBereich::solaranlage, .feste = 1}),
      inputTemperaturen(eingabe<TSolaranlageTemperaturen>()), inputDruecke(eingabe<TSolaranlageDruecke>()),
      inputSystem(eingabe<TSolaranlageSystem>()), inputAnforderungen(eingabe<TSolaranlageAnforderungen>()) {}

void TSolaranlageBerechnung::doAfterCreation(bool starteAnwendung, const QString& xmlString) {
    inputTemperaturen = TSolaranlageTemperaturen::loadXML(tools, xmlString, starteAnwendung, SOLARANLAGE);
    inputDruecke = TSolaranlageDruecke::loadXML(tools, xmlString, starteAnwendung, SOLARANLAGE);
    inputSystem = TSolaranlageSystem::loadXML(tools, xmlString, starteAnwendung, SOLARANLAGE);
    inputAnforderungen = TSolaranlageAnforderungen::loadXML(tools, xmlString, starteAnwendung, SOLARANLAGE);
    ladeErgebnisse(xmlString);
}

void TSolaranlageBerechnung::nachErstellung(bool starteAnwendung, const QString& xmlString) {
    doAfterCreation(starteAnwendung, xmlString);
}

// Values of a stored project are taken over without clamping, so this pass looks at them
// afterwards. Each input is checked under the area of the page that shows it, and each collector
// separately under the collectors' area. The inputs must have been loaded before.
void TSolaranlageBerechnung::pruefeGeladeneWerte() {
    namespace X = XmlSolaranlage;
    inputTemperaturen->pruefeGeladeneWerte(bereich(X::temperaturen));
    inputDruecke->pruefeGeladeneWerte(bereich(X::druecke));
    // The evaporation temperature is shown and told with the pressures that hold it.
    inputTemperaturen->pruefeGeladeneVerdampfung(bereich(X::druecke));
    TSolaranlageSystem* s = inputSystem.get();
    s->pruefeGeladeneWerte(bereich(X::system));
    for (int i = 0; i < s->anzahlKollektorElemente(); ++i)
        s->getKollektorElement(i)->pruefeGeladeneWerte(bereich(X::kollektoren));
    inputAnforderungen->pruefeGeladeneWerte(bereich(X::anforderungen));
}

void TSolaranlageBerechnung::setNeuesSystem(std::unique_ptr<TSolaranlageSystem> systemNeu) {
    // The previous system is destroyed here, so pointers to it or its collectors must not be used
    // afterwards. The new one must not be null, because the calculations dereference it unchecked.
    inputSystem = std::move(systemNeu);
}

// Expansion plus reserve, with e in percent. The reserve is a fixed 3 below a content of 300 and 1
// % of the content from there on; both give 3 at 300, so there is no jump. With e = 8, a content
// of 200 gives 16 + 3 = 19 and one of 500 gives 40 + 5 = 45.
double TSolaranlageBerechnung::ausdehnungsvolumen(double V, double e) {
    return istKleiner(V, 300.0) ? V * e / 100.0 + 3.0 : V * (e + 1.0) / 100.0;
}

double TSolaranlageBerechnung::dampfvolumen() const {
    const TSolaranlageTemperaturen& t = *inputTemperaturen;
    // If the fluid evaporates only at the standstill temperature, it never gets hotter than that
    // and no steam forms. Otherwise the whole collector content counts as steam: 20 gives 22. The
    // argument -1 asks for the unrounded content.
    if (istGleich(t.getVerdampfungstemperatur(), t.getStillstand(), QUIRAN_EPS))
        return 0.0;
    return DAMPFFAKTOR * inputSystem->getKollektorinhalt(-1);
}

// The 1 turns the gauge end pressure into an absolute one. A content of 200 with 8 % expansion and
// 20 in the collectors needs 19 + 22 = 41; between 2 and 5 bar that makes 6 * 41 / 3 = 82.
double TSolaranlageBerechnung::nennvolumen() const {
    const double V = inputSystem->gesamtinhalt(-1);
    // Without this exit an empty plant would still get a vessel, because ausdehnungsvolumen adds
    // its reserve of 3 even to a content of 0.
    if (istGleich(V, 0.0, QUIRAN_EPS))
        return 0.0;
    const double ve = ausdehnungsvolumen(V, inputTemperaturen->ausdehnung()) + dampfvolumen();
    const double pe = inputDruecke->getAnlagenend();
    const double p0 = inputDruecke->getMindestbetrieb();
    // Equal pressures leave the vessel no usable range and would divide by zero; 0 stands for no
    // result, and auslegungsWerte then leaves expansion and reserve unset.
    if (istGleich(pe - p0, 0.0, QUIRAN_EPS))
        return 0.0;
    return (pe + 1.0) * ve / (pe - p0);
}

t_TSB TSolaranlageBerechnung::vorschaltgefaess() const {
    // With other measures there is no pre-vessel, and the empty structure says so.
    if (inputAnforderungen->getMembranschutzGewaehlt() == ANDERE_MASSNAHMEN)
        return {};
    const TSolaranlageTemperaturen& t = *inputTemperaturen;
    // The factor is a fraction here, not a percentage, and covers only the stretch from 70 °C up
    // to the evaporation temperature. With a factor of 0.05, a content of 200 gives 10.
    double vn =
        inputSystem->gesamtinhalt(-1) * TAusdehnungTemperaturen::ausdehnungsfaktor(
                                            t.getVerdampfungstemperatur(), VORSCHALTGEFAESS_TEMPERATUR,
                                            t.getFrostschutz() / 100.0, TSolaranlageTemperaturen::SOLARFLUID);
    // Once steam can form, it pushes the collector content out towards the vessel, so the
    // pre-vessel must take that too: 10 becomes 30 with 20 in the collectors. The steam factor of
    // 1.1 is not applied here.
    if (istKleiner(t.getVerdampfungstemperatur(), t.getStillstand()))
        vn += inputSystem->getKollektorinhalt(-1);
    t_TSB r;
    int anzahl = 0;
    double groesse = 0.0;
    // Chooses by volume and by the safety valve's response pressure; number and size come back
    // through the last two arguments, so they are copied into the result only after the call.
    r.ArtikelNr =
        TAusdehnungErzeugerElement::getTSBArtikelnr(vn, inputDruecke->getAnsprech(), anzahl, groesse);
    r.Groesse = groesse;
    r.Anzahl = anzahl;
    r.Bezeichnung = QStringLiteral("%1 %2").arg(getLocalizedString(967, QStringLiteral("Vorschaltgefäß")),
                                                QStringLiteral("V"));
    return r;
}

TAuslegungsWerte TSolaranlageBerechnung::auslegungsWerte() const {
    const TSolaranlageDruecke& d = *inputDruecke;
    const double V = inputSystem->gesamtinhalt(-1);
    TAuslegungsWerte w;
    w.auslegenFuer = SOLARANLAGE;
    w.einsatz = EINSATZBEREICH_SOLARANLAGE;
    w.eMagNennVolumen_Vol = nennvolumen();
    // The reserve is what the expansion volume holds beside the fluid's expansion; the steam volume
    // (wz) stands beside both.
    if (w.eMagNennVolumen_Vol > 0.0) {
        // A content of 200 at 8 % gives an expansion of 16, and the reserve is the rest of 19,
        // thus 3. Taking it as a difference keeps the 3 or 1 % rule in ausdehnungsvolumen alone.
        w.ausdehnungsvolumen_cVe = V * inputTemperaturen->ausdehnung() / 100.0;
        w.vorlage_cVv = ausdehnungsvolumen(V, inputTemperaturen->ausdehnung()) - w.ausdehnungsvolumen_cVe;
    }
    w.ansprechdruckSV_cP = d.getAnsprech();
    w.hoehe_h = inputAnforderungen->getHoehe();
    w.durchmesser_dm = inputAnforderungen->getDurchmesser();
    w.mindestBetrieb_cP0 = d.getMindestbetrieb();
    w.nachspeise_cPnsp = d.getMindestbetrieb() + 1.5;
    w.anlagenEnd_cPe = d.getAnlagenend();
    w.ausdehnung_cN = inputTemperaturen->ausdehnung();
    w.berechnungsvolumen_cV = V;
    w.gesamtVolumen_cVges = V;
    w.wz_cWz = dampfvolumen();
    w.statischerDruck_pst = d.getStatisch();
    w.membranschutz_TSB = vorschaltgefaess();
    return w;
}

void TSolaranlageBerechnung::berechneLoesung() {
    // Collected anew on each call, so changes to any of the four inputs reach pflegeAuslegung
    // without a separate notice.
    const TAuslegungsWerte w = auslegungsWerte();
    pflegeAuslegung(tools, auslegung, w);
}

// The limits are inclusive and must be tested in ascending order, as the first match decides. An
// area of 50 gives SVS15, one of 120 gives SVS25, and anything above 300 keeps the SVS40 set at
// the start. At 170 °C the 120 gives SVS25H, while exactly 160 °C still takes the standard model.
QString TSolaranlageBerechnung::sicherheitsventil(double kollektorflaeche, double temperatur) {
    QString ventil = QStringLiteral("SVS40");
    if (istKleinerGleich(kollektorflaeche, 50.0))
        ventil = QStringLiteral("SVS15");
    else if (istKleinerGleich(kollektorflaeche, 100.0))
        ventil = QStringLiteral("SVS20");
    else if (istKleinerGleich(kollektorflaeche, 200.0))
        ventil = QStringLiteral("SVS25");
    else if (istKleinerGleich(kollektorflaeche, 300.0))
        ventil = QStringLiteral("SVS32");
    // The standard valves stand 160 °C; a hotter fluid needs the high-temperature model of the size.
    if (istGroesser(temperatur, SICHERHEITSVENTIL_BIS_TEMPERATUR))
        ventil += QLatin1Char('H');
    return ventil;
}

t_ArrQuiranInputDatanormArtikel TSolaranlageBerechnung::aktuelleArtikelliste(bool nurQuiranArtikel) {
    // The function passed in adds the part's own articles and dereferences auslegung unchecked, so
    // it may run only while a sizing exists.
    return artikelDerAuslegung(nurQuiranArtikel, [&](t_ArrQuiranInputDatanormArtikel& liste,
                                                     TQuiranDatabaseAccess& db) {
        auslegung->anhaengenArtikellisteKappenventil(liste, nurQuiranArtikel, auslegung->getDSAusgewaehlt(),
                                                     ABSICHERUNG_SYSTEM_NETZ, 0, 0, 1);
        if (inputAnforderungen->getMembranschutzGewaehlt() == ANDERE_MASSNAHMEN) {
            db.addDatanormartikel(liste, ARTIKEL_ANDERE_MASSNAHMEN, 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0,
                                  POSITION_MEMBRANSCHUTZ, nurQuiranArtikel, TReplaceArray());
        } else {
            // The pre-vessel comes from the sizing and is not worked out again, so the list names
            // what was sized; only the choice between the two kinds is read from the current
            // input.
            const t_TSB tsb = auslegung->getTSB();
            db.addDatanormartikel(liste, tsb.ArtikelNr, tsb.Anzahl, {}, ABSICHERUNG_SYSTEM_NETZ, 0,
                                  POSITION_MEMBRANSCHUTZ, nurQuiranArtikel, TReplaceArray());
        }
        // Above the evaporation temperature the fluid turns to steam: the valve sees at most that.
        db.addDatanormartikel(liste,
                              sicherheitsventil(inputSystem->getKollektorflaeche(-1),
                                                inputTemperaturen->getVerdampfungstemperatur()),
                              1, {TQuiranDatabaseAccess::vorgabe(inputDruecke->getAnsprech())},
                              ABSICHERUNG_SYSTEM_NETZ, 0, POSITION_SICHERHEITSVENTIL, nurQuiranArtikel,
                              TReplaceArray());
        db.addDatanormartikel(liste, ARTIKEL_ANSCHLUSS, 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0, POSITION_ANSCHLUSS,
                              nurQuiranArtikel, TReplaceArray());
    });
}

// Rows stand at every full ten degrees, with the two end temperatures added where they fall
// between. If both lie within the limits, -15 and 125 give -15, -10, 0 and so on up to 120, then
// 125.
QList<double> TSolaranlageBerechnung::fuelltemperaturen(double tmin, double tst) {
    // Stored temperatures are not clamped on loading: the rows stay between the lowest freezing point and
    // the highest standstill temperature, so that a table never grows beyond a few dozen rows.
    const double frostschutzMax =
        TSolaranlageTemperaturen::eingabewerte().wert(XmlSolaranlage::frostschutz).grenzen.Max;
    tmin = std::clamp(tmin, gefrierpunkt(frostschutzMax / 100.0),
                      TSolaranlageTemperaturen::GRENZEN_STILLSTAND.Max);
    tst = std::min(tst, TSolaranlageTemperaturen::GRENZEN_STILLSTAND.Max);
    QList<double> res;
    const double t0 = rundeZuInteger(std::ceil(tmin / 10.0) * 10.0);
    if (std::trunc(t0) > std::trunc(tmin))
        res.append(tmin);
    // The first ten is entered even if it lies above tst, so the list is never empty and constLast
    // below has an element to read.
    for (double t = t0;; t += 10.0) {
        if (t != t0 && !(tst >= t))
            break;
        res.append(t);
    }
    // Compared in whole degrees, so that 120.4 adds no second row beside 120.
    if (std::trunc(res.constLast()) < std::trunc(tst))
        res.append(tst);
    return res;
}

double TSolaranlageBerechnung::fuelldruckBei(double t) const {
    if (!auslegung)
        return 0.0;
    const TSolaranlageTemperaturen& T = *inputTemperaturen;
    const double Vg = auslegung->magGVolumen();
    const double W = auslegung->magWasservorlageInh();
    const double Vk = inputSystem->getKollektorinhalt(-1);
    const double V = inputSystem->gesamtinhalt(-1);
    const double tv = T.getVerdampfungstemperatur();
    const double p0 = inputDruecke->getMindestbetrieb();
    // The fluid expands as a liquid only up to its evaporation temperature, so the factor stops
    // growing there. It is counted from the lowest system temperature, the state in which the
    // vessel holds just its reserve.
    const double f = TAusdehnungTemperaturen::ausdehnungsfaktor(tv >= t ? t : tv, T.getMinSystemtemperatur(),
                                                                T.getFrostschutz() / 100.0,
                                                                TSolaranlageTemperaturen::SOLARFLUID);
    double ve = f * V;
    // Strictly above the evaporation temperature the collectors are full of steam, which takes its
    // volume in the vessel on top of the liquid's expansion.
    if (tv < t)
        ve += DAMPFFAKTOR * Vk;
    // The gas space left beside expansion and reserve. For a vessel of 100, an expansion of 15, a
    // reserve of 5 and p0 = 2 it is 80, so the pressure is 3 * 100 / 80 - 1 = 2.75. At 0 the
    // division is skipped, and a negative space ends at 0 through std::max.
    const double b = Vg - ve - W;
    // A vessel that cannot take the expansion at this temperature needs no filling pressure above 0.
    return b != 0.0 ? std::max((p0 + 1.0) * Vg / b - 1.0, 0.0) : 0.0;
}

t_arrFuelldruck TSolaranlageBerechnung::fuelldrucktabelle() {
    t_arrFuelldruck tabelle;
    // Without a sizing the table stays empty; fuelldruckBei would otherwise fill it with rows of
    // 0.
    if (!auslegung)
        return tabelle;
    const TSolaranlageTemperaturen& T = *inputTemperaturen;
    for (const double t : fuelltemperaturen(T.getMinSystemtemperatur(), T.getStillstand()))
        tabelle.append({t, fuelldruckBei(t)});
    return tabelle;
}

// forPelm rounds the collector figures to two places and the plant volume to one; otherwise they
// stay unrounded. The total adds rounded parts: 10.04, 20.04 and 30.04 print as 10.0, 20.0 and
// 30.0 with a total of 60.0, where the plain sum would print 60.1.
t_Ausgabe_Solaranlage TSolaranlageBerechnung::berechneAusgabedaten(bool forPelm) {
    const TSolaranlageTemperaturen& T = *inputTemperaturen;
    const TSolaranlageDruecke& D = *inputDruecke;
    const TSolaranlageSystem& S = *inputSystem;
    t_Ausgabe_Solaranlage r;
    // The contents the sizing adds up, each rounded no further than the sum: the printouts show tenths.
    r.kollektorinhalt = S.getKollektorinhalt(forPelm ? 2 : -1);
    r.kollektorflaeche = S.getKollektorflaeche(forPelm ? 2 : -1);
    r.rohrleitung = S.getRohrleitungsinhalt();
    r.waermeuebertragerUndPuffer = S.getUebertragerinhalt() + S.getSonstigerinhalt();
    r.anlagevolumen = S.anlageninhalt(forPelm ? 1 : -1, true);
    r.pufferspeicher = S.getPufferspeicher();
    // The total as the sum of the three contents printed in tenths, so that a reader's sum is the total
    // printed; the sizing takes the content unrounded.
    r.gesamtinhalt = rundeAufStellen(r.kollektorinhalt, 1) + rundeAufStellen(r.anlagevolumen, 1) +
                     rundeAufStellen(r.pufferspeicher, 1);
    r.stillstand = T.getStillstand();
    r.minTemp = T.getMinSystemtemperatur();
    r.frostschutz = T.getFrostschutz();
    r.ausdehnungsfaktor = T.ausdehnung();
    r.statischerDruck = D.getStatisch();
    r.verdampfungsdruck = D.verdampfungsdruck();
    r.verdampfungstemp = T.getVerdampfungstemperatur();
    r.druckdifferenzPumpe = D.getDruckDiffUmwaelz();
    r.mindestbetriebsdruck = D.getMindestbetrieb();
    r.ansprechdruckSV = D.getAnsprech();
    r.enddruck = D.getAnlagenend();
    r.hoehe = inputAnforderungen->getHoehe();
    r.durchmesser = inputAnforderungen->getDurchmesser();
    r.fuelldrucktabelle = fuelldrucktabelle();
    // The filling pressure is printed for a filling at 10 °C, as its label says; the plant is filled
    // with the same mass whatever its temperature then, so that it keeps the reserve at its coldest.
    r.fuelldruck = fuelldruckBei(TAusdehnungTemperaturen::FUELLTEMPERATUR);
    r.verdampfungsart = T.getVerdampfungsart();
    // auslegung may still be empty here, in which case a null pointer is handed on; the filling
    // pressure is then 0 and its table empty.
    uebernimmErgebnistexte(r, auslegung.get());
    return r;
}

t_PelmSpalten TSolaranlageBerechnung::angebotsspalten() {
    using P = t_PelmSolaranlage;
    using A = t_Ausgabe_Solaranlage;
    // Each pair ties an offer column to the output field it is filled from, so a new column needs
    // its pair here. Buffer store, total content and filling pressure table have none and do not
    // reach the offer.
    static constexpr auto felder = std::tuple{feld(&P::kollektorinhalt, &A::kollektorinhalt),
                                              feld(&P::kollektorflaeche, &A::kollektorflaeche),
                                              feld(&P::rohrleitung, &A::rohrleitung),
                                              feld(&P::wt, &A::waermeuebertragerUndPuffer),
                                              feld(&P::anlagevolumen, &A::anlagevolumen),
                                              feld(&P::stillstand, &A::stillstand),
                                              feld(&P::minTemp, &A::minTemp),
                                              feld(&P::frostschutz, &A::frostschutz),
                                              feld(&P::ausdehnungsfaktor, &A::ausdehnungsfaktor),
                                              feld(&P::statischerDruck, &A::statischerDruck),
                                              feld(&P::verdampfungsdruck, &A::verdampfungsdruck),
                                              feld(&P::verdampfungstemp, &A::verdampfungstemp),
                                              feld(&P::druckdifferenzPumpe, &A::druckdifferenzPumpe),
                                              feld(&P::mindestbetriebsdruck, &A::mindestbetriebsdruck),
                                              feld(&P::ansprechdruckSV, &A::ansprechdruckSV),
                                              feld(&P::enddruck, &A::enddruck),
                                              feld(&P::hoehe, &A::hoehe),
                                              feld(&P::durchmesser, &A::durchmesser),
                                              feld(&P::fuelldruck, &A::fuelldruck)};
    // The output data are worked out afresh with the offer's rounding, so the columns follow the
    // current inputs and sizing.
    return TQuiranPelm::spalten(angebotssatzAus(berechneAusgabedaten(true), felder));
}
