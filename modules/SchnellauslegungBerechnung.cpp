/*
 * Turns three figures, a set point, an output and a water content, into the values from which the
 * pressure maintenance of a heating plant is sized. The input class keeps the figures consistent:
 * a new output resets the content, and the content setter enforces a minimum that depends on the
 * output. The manager loads its inputs and stored results in the constructor; berechneLoesung then
 * gathers them through auslegungsWerte and hands them to pflegeAuslegung. Return temperature and
 * limiter are derived from the set point on each read, so they cannot fall out of step with it.
 */
#include "modules/SchnellauslegungBerechnung.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/KaltwassernetzBerechnung.h"

#include <algorithm>
#include <cmath>

namespace {

namespace X = XmlSchnellauslegung;
using T = TAusdehnungTemperaturen;

} // namespace

// ---- The three figures -------------------------------------------------------------------------------

const TSchnellauslegungSonstigerInput::Eingabewerte& TSchnellauslegungSonstigerInput::eingabewerte() {
    using S = TSchnellauslegungSonstigerInput;
    // Built once, on the first call, and then shared. The output stands before the content because
    // setErzeugerleistung overwrites the content: set in the other order, the template's content
    // would be lost.
    static const Eingabewerte tabelle{
        zahl(&S::regler,
             t_Eingabewert(X::regler, {3044, QStringLiteral("max. Sollwert Regler")}, EINHEIT_GRAD, {},
                           {30.0, 105.0})
                 .beschriftet({9470, QStringLiteral("max. Sollwert Temperaturregler")}),
             &S::setRegler),
        // Output and content are clamped without a message.
        ganzzahl(&S::erzeugerleistung,
                 t_Eingabewert(X::erzeugerleistung, {1020, QStringLiteral("Wärmeerzeugerleistung")},
                               EINHEIT_KW, {}, {0.0, double(MAX_ERZEUGERLEISTUNG)})
                     .angezeigt(0),
                 [](S& s, double v) {
                     s.setErzeugerleistung(doubleToIntSafe(v));
                     return keinDialog;
                 }),
        zahl(&S::anlageninhalt,
             t_Eingabewert(X::anlageninhalt, {1342, QStringLiteral("Anlageninhalt")}, EINHEIT_L, {},
                           {0.0, MAX_ANLAGENINHALT})
                 .angezeigt(0),
             [](S& s, double v) {
                 s.setAnlageninhalt(v);
                 return keinDialog;
             }),
    };
    return tabelle;
}

TSchnellauslegungSonstigerInput::TSchnellauslegungSonstigerInput(TQuiranTools* toolsObject, double regler,
                                                                 int erzeugerleistung, double anlageninhalt,
                                                                 bool ersterAufruf) {
    addObj(toolsObject);
    // With ersterAufruf, a template content of 500 litres at 100 kW is raised to the minimum,
    // which lies above 1150 litres. From a stored project the 500 litres stay as they are, because
    // the setters are not used.
    uebernimm({.regler = regler, .erzeugerleistung = erzeugerleistung, .anlageninhalt = anlageninhalt},
              ersterAufruf);
}

TSchnellauslegungSonstigerInput::~TSchnellauslegungSonstigerInput() = default;

// The programme part handed in is ignored; the values are read for SCHNELLAUSLEGUNG.
// starteAnwendung becomes the constructor's ersterAufruf and so decides whether the values pass
// through the setters.
std::unique_ptr<TSchnellauslegungSonstigerInput>
TSchnellauslegungSonstigerInput::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                         bool starteAnwendung, t_enumProgrammteil einsatzbereich) {
    Q_UNUSED(einsatzbereich);
    const t_SchnellauslegungWerte w = ladeWerte(toolsObject, SCHNELLAUSLEGUNG, xmlContent);
    return std::make_unique<TSchnellauslegungSonstigerInput>(toolsObject, w.regler, w.erzeugerleistung,
                                                             w.anlageninhalt, starteAnwendung);
}

double TSchnellauslegungSonstigerInput::getRuecklauf() const {
    // The heating plant's rules: the return as far below the flow as the kinds of calculation derive it,
    // the limiter at its least distance above the set point.
    const double r = regler - T::ABSTAND_VORLAUF_RUECKLAUF;
    // A set point of 70 °C gives 50 °C. Set points from the setter, 30 to 105 °C, give at least 10
    // °C, so the floor of 0 matters only for stored set points below 20 °C, which are loaded as
    // they stand.
    return istKleiner(r, 0.0) ? 0.0 : r;
}

// Takes the limit from the heating plant's own rule, so a change to that rule reaches the quick
// sizing as well. A set point of 70 °C gives 75 °C.
double TSchnellauslegungSonstigerInput::getSTB() const {
    return T::regelSTB(regler).grenze;
}

double TSchnellauslegungSonstigerInput::mindestinhalt(int erzeugerleistung) {
    // Without an output there is no minimum at all, not even the 1150 litres of plant, so a
    // content of 0 can stand beside an output of 0.
    if (erzeugerleistung <= 0)
        return 0.0;
    return TAusdehnungErzeugerElement::berechneVolumen(ERZEUGERTYP, erzeugerleistung) + ANLAGE_OHNE_ERZEUGER;
}

void TSchnellauslegungSonstigerInput::setErzeugerleistung(int value) {
    erzeugerleistung = std::clamp(value, 0, MAX_ERZEUGERLEISTUNG);
    // The output must be stored first, because setAnlageninhalt reads it for the minimum. For a
    // positive output the volume passed is that of the generator alone, 1150 litres short of the
    // minimum, and the content setter raises it to exactly that minimum.
    setAnlageninhalt(TAusdehnungErzeugerElement::berechneVolumen(ERZEUGERTYP, erzeugerleistung));
}

void TSchnellauslegungSonstigerInput::setAnlageninhalt(double value) {
    // Comparisons with NaN are false, so std::clamp below would hand it through into the content.
    // As 0 it is raised to the minimum like any other value that is too small.
    if (std::isnan(value))
        value = 0.0;
    const double mindestens = mindestinhalt(erzeugerleistung);
    if (istKleiner(value, mindestens))
        value = mindestens;
    // The largest outputs would ask for more than the largest content: the limit holds.
    anlageninhalt = std::clamp(value, 0.0, MAX_ANLAGENINHALT);
}

// ---- Manager -----------------------------------------------------------------------------------------

TSchnellauslegungBerechnung::TSchnellauslegungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                         const QString& xmlString)
    : TEinzelauslegungBerechnung(toolsObject, {.teil = SCHNELLAUSLEGUNG,
                                               .bereich = XmlBereich::schnellauslegung,
                                               .feste = 1,
                                               .angebotssatz = false}),
      inputSonstiges(eingabe<TSchnellauslegungSonstigerInput>(X::sonstigerInput)),
      inputDruecke(eingabe<TAusdehnungDruecke>(XmlHeizung::druecke)),
      inputAnforderungen(eingabe<TAusdehnungAnforderungen>(XmlHeizung::anforderungen)) {
    // The three members are references to the unique_ptr places bound in the initialiser list, so
    // these assignments fill those places and do not rebind the members.
    inputSonstiges = TSchnellauslegungSonstigerInput::loadXML(toolsObject, xmlString, starteAnwendung);
    inputDruecke = TAusdehnungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, SCHNELLAUSLEGUNG);
    inputAnforderungen =
        TAusdehnungAnforderungen::loadXML(toolsObject, xmlString, starteAnwendung, SCHNELLAUSLEGUNG);
    ladeErgebnisse(xmlString);
}

// False as long as there is no sizing, so it can be asked before the first berechneLoesung.
bool TSchnellauslegungBerechnung::druckFuerDS() const {
    return auslegung && auslegung->getDSAusgewaehlt();
}

bool TSchnellauslegungBerechnung::absicherungFuerZubehoer(bool fuerEntschlammung, double& tv, double& tr,
                                                          QList<double>& leistungen) const {
    Q_UNUSED(fuerEntschlammung);
    tv = inputSonstiges->getRegler();
    tr = inputSonstiges->getRuecklauf();
    // The quick sizing knows no single generators: the plant is protected as a whole.
    const double leistung = inputSonstiges->getErzeugerleistung();
    // The list gets the total output twice, as 500 kW gives {500, 500}. The same figures hold with
    // or without desludging, and the answer is always true.
    leistungen = {leistung, leistung};
    return true;
}

void TSchnellauslegungBerechnung::setNeueAnforderungen(
    std::unique_ptr<TAusdehnungAnforderungen> anforderungen) {
    // The manager takes over ownership. auslegungsWerte reads the requirements afresh at each
    // call, so the next berechneLoesung works with the new ones.
    ersetzeEingabe(inputAnforderungen, std::move(anforderungen));
}

int TSchnellauslegungBerechnung::anforderungenLeistung() const {
    return inputSonstiges->getErzeugerleistung();
}

double TSchnellauslegungBerechnung::anforderungenVorlauf() const {
    return inputSonstiges->getRegler();
}

// Derived from the current set point, not stored, so the requirements see a changed set point at
// once.
double TSchnellauslegungBerechnung::anforderungenRuecklauf() const {
    return inputSonstiges->getRuecklauf();
}

TAuslegungsWerte TSchnellauslegungBerechnung::auslegungsWerte() const {
    const TSchnellauslegungSonstigerInput& s = *inputSonstiges;
    const TAusdehnungDruecke& d = *inputDruecke;
    const TAusdehnungAnforderungen& a = *inputAnforderungen;
    const double V = s.getAnlageninhalt();
    const int P = s.getErzeugerleistung();
    const double tMax = s.getRegler();
    const double tr = s.getRuecklauf();
    const double pe = d.getAnlagenend();
    const double p0 = d.getMindestbetrieb();

    // Expansion in percent from the filling temperature to the set point, without antifreeze; the
    // factor itself is a fraction, hence the 100. The return temperature plays no part here,
    // unlike in n below.
    const double e =
        TAusdehnungTemperaturen::ausdehnungsfaktor(tMax, TAusdehnungTemperaturen::FUELLTEMPERATUR, 0.0) *
        100.0;
    const double n = TAusdehnungBerechnung::berNUhlmannNICHTHeizkreise(tMax, tr, 0.0);

    TAuslegungsWerte w;
    w.auslegenFuer = SCHNELLAUSLEGUNG;
    w.einsatz = EINSATZBEREICH_HEIZUNGSANLAGE;
    TAusdehnungBerechnung::t_Wasseranteile anteile;
    // Fills anteile as well as returning the nominal volume, so the two shares below may only be
    // read after this call.
    w.eMagNennVolumen_Vol = TAusdehnungBerechnung::berEMagNennVolumen(
        tools, -1, V, V, false, pe, p0, 0.0, tMax, nullptr, EN12828, e, false, P, false, 0.0, &anteile);
    w.ausdehnungsvolumen_cVe = anteile.ausdehnung;
    w.vorlage_cVv = anteile.vorlage;
    w.vnUhlmann_cVnpa = TAusdehnungBerechnung::berVNUhlmann(V, n, p0, pe);
    uebernimmDruecke(w, d, a);
    w.ausdehnung_cN = n;
    w.berechnungsvolumen_cV = V;
    w.gesamtVolumen_cVges = V;
    w.volumenstrom_cQvskw = P;
    w.cSTB = s.getSTB();
    // This field carries the return temperature, not the set point.
    w.temperatur_cTemp = tr;
    w.frostschutz_cGlycol = false;
    w.wz_cWz = 0.0;
    w.wasserhaerte_dH = a.getWasserhaerte(false);
    w.mehrPumpen = a.getMehrpumpenanlage();
    // A multi-pump choice made by the user wins; the double unit is entered only where that choice
    // is KEINE.
    if (w.mehrPumpen == KEINE && a.eDoppelaggregat(false))
        w.mehrPumpen = DOPPELAGGREGAT;
    w.laermschutz = false;
    w.enthaertung = a.getEnthaertung();
    w.cTrinkwassernetz = a.getTrinkwassernetz();
    // With a single output for the whole plant, the least output and the generator output are the
    // same figure.
    w.mindestLeistung = P;
    w.erzeugerLeistung = P;
    uebernimmStationsoptionen(w, a);
    w.swkiFaktor = 0.0;
    w.dsWithDorvikenSteuergefaess = false;
    return w;
}

void TSchnellauslegungBerechnung::berechneLoesung() {
    // Must run before auslegungsWerte, which reads the requirements: anything it sets later would
    // be missing from this sizing.
    if (inputAnforderungen->getAnforderungenDasErsteMalGeoeffnet())
        inputAnforderungen->firstAnforderungenSetting();
    const TAuslegungsWerte w = auslegungsWerte();
    // Unchanged inputs keep the sizing, and with it the product the user chose on the result page or
    // the one restored from the project.
    pflegeAuslegung(tools, auslegung, w);
}
