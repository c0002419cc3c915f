#include "modules/SchnellauslegungBerechnung.h"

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

#include <algorithm>
#include <cmath>

namespace {

// The quick sizing's own input element and what it holds; no other reader or writer knows them.
namespace X {
QUIRAN_XML(sonstigerInput, "sonstigerInput");
QUIRAN_XML(regler, "regler");
QUIRAN_XML(erzeugerleistung, "erzeugerleistung");
QUIRAN_XML(anlageninhalt, "anlageninhalt");
} // namespace X

// The return temperature and the safety temperature limiter the quick sizing derives from the set point.
constexpr double RUECKLAUF_ABSTAND = 20.0;
constexpr double STB_ABSTAND = 5.0;

} // namespace

// ---- The three figures -------------------------------------------------------------------------------

TSchnellauslegungSonstigerInput::TSchnellauslegungSonstigerInput(TQuiranTools* toolsObject, double regler,
                                                                 int erzeugerleistung, double anlageninhalt,
                                                                 bool ersterAufruf) {
    addObj(toolsObject);
    if (ersterAufruf) {
        setRegler(regler);
        setErzeugerleistung(erzeugerleistung);
        setAnlageninhalt(anlageninhalt);
        return;
    }
    this->regler = regler;
    this->erzeugerleistung = erzeugerleistung;
    this->anlageninhalt = anlageninhalt;
}

TSchnellauslegungSonstigerInput::~TSchnellauslegungSonstigerInput() = default;

std::unique_ptr<TSchnellauslegungSonstigerInput>
TSchnellauslegungSonstigerInput::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                         bool starteAnwendung, t_enumProgrammteil einsatzbereich) {
    Q_UNUSED(einsatzbereich);
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, SCHNELLAUSLEGUNG, xmlContent, X::sonstigerInput);
    return std::make_unique<TSchnellauslegungSonstigerInput>(toolsObject, c.zahl(X::regler),
                                                             c.ganzzahl(X::erzeugerleistung),
                                                             c.zahl(X::anlageninhalt), starteAnwendung);
}

QString TSchnellauslegungSonstigerInput::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::regler, regler, 9);
    TVizuruz::addXML(xml, X::erzeugerleistung, erzeugerleistung);
    TVizuruz::addXML(xml, X::anlageninhalt, anlageninhalt, 9);
    return TVizuruz::xmlTag(X::sonstigerInput, xml, false);
}

double TSchnellauslegungSonstigerInput::getRuecklauf() const {
    const double r = regler - RUECKLAUF_ABSTAND;
    return istKleiner(r, 0.0) ? 0.0 : r;
}

double TSchnellauslegungSonstigerInput::getSTB() const {
    return regler + STB_ABSTAND;
}

double TSchnellauslegungSonstigerInput::mindestinhalt(int erzeugerleistung) {
    if (erzeugerleistung <= 0)
        return 0.0;
    return TAusdehnungErzeugerElement::berechneVolumen(ERZEUGERTYP, erzeugerleistung) + ANLAGE_OHNE_ERZEUGER;
}

t_DialogueForPermission TSchnellauslegungSonstigerInput::setRegler(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_REGLER, value, 1, {3044, QStringLiteral("max. Sollwert Regler")},
                     {743, QStringLiteral("°C")});
    if (!istGleich(value, regler, QUIRAN_EPS))
        regler = value;
    return D;
}

void TSchnellauslegungSonstigerInput::setErzeugerleistung(int value) {
    erzeugerleistung = std::clamp(value, 0, MAX_ERZEUGERLEISTUNG);
    setAnlageninhalt(TAusdehnungErzeugerElement::berechneVolumen(ERZEUGERTYP, erzeugerleistung));
}

void TSchnellauslegungSonstigerInput::setAnlageninhalt(double value) {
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
    : TErgebnisteilBerechnung(toolsObject, {.teil = SCHNELLAUSLEGUNG,
                                            .bereich = XmlBereich::schnellauslegung,
                                            .feste = 1,
                                            .angebotssatz = false}),
      inputSonstiges(eingabe<TSchnellauslegungSonstigerInput>()), inputDruecke(eingabe<TAusdehnungDruecke>()),
      inputAnforderungen(eingabe<TAusdehnungAnforderungen>()), auslegung(auslegungsplatz(0)) {
    inputSonstiges = TSchnellauslegungSonstigerInput::loadXML(toolsObject, xmlString, starteAnwendung);
    inputDruecke = TAusdehnungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, SCHNELLAUSLEGUNG);
    inputAnforderungen =
        TAusdehnungAnforderungen::loadXML(toolsObject, xmlString, starteAnwendung, SCHNELLAUSLEGUNG);
    ladeErgebnisse(xmlString);
}

void TSchnellauslegungBerechnung::pruefeGeladeneWerte() {
    using S = TSchnellauslegungSonstigerInput;
    S* s = inputSonstiges.get();
    bringeInGrenzen(
        bereichDesElements(SCHNELLAUSLEGUNG, QString(X::sonstigerInput)),
        {{X::regler, [s] { return s->getRegler(); }, S::GRENZEN_REGLER, [s](double v) { s->setRegler(v); }},
         {X::erzeugerleistung,
          [s] { return double(s->getErzeugerleistung()); },
          {0.0, double(S::MAX_ERZEUGERLEISTUNG)},
          [s](double v) { s->setErzeugerleistung(doubleToIntSafe(v)); }},
         {X::anlageninhalt,
          [s] { return s->getAnlageninhalt(); },
          {0.0, S::MAX_ANLAGENINHALT},
          [s](double v) { s->setAnlageninhalt(v); }}});
    inputDruecke->pruefeGeladeneWerte(bereichDesElements(SCHNELLAUSLEGUNG, QString(XmlHeizung::druecke)));
    inputAnforderungen->pruefeGeladeneWerte(
        bereichDesElements(SCHNELLAUSLEGUNG, QString(XmlHeizung::anforderungen)));
}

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
    leistungen = {leistung, leistung};
    return true;
}

void TSchnellauslegungBerechnung::setNeueAnforderungen(
    std::unique_ptr<TAusdehnungAnforderungen> anforderungen) {
    ersetzeEingabe(inputAnforderungen, std::move(anforderungen));
}

int TSchnellauslegungBerechnung::anforderungenLeistung() const {
    return inputSonstiges->getErzeugerleistung();
}

double TSchnellauslegungBerechnung::anforderungenVorlauf() const {
    return inputSonstiges->getRegler();
}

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

    const double e =
        TAusdehnungTemperaturen::ausdehnungsfaktor(tMax, TAusdehnungTemperaturen::FUELLTEMPERATUR, 0.0) *
        100.0;
    const double n = TAusdehnungBerechnung::berNUhlmannNICHTHeizkreise(tMax, tr, 0.0);

    TAuslegungsWerte w;
    w.auslegenFuer = SCHNELLAUSLEGUNG;
    w.einsatz = EINSATZBEREICH_HEIZUNGSANLAGE;
    w.eMagNennVolumen_Vol = TAusdehnungBerechnung::berEMagNennVolumen(
        tools, -1, V, V, false, pe, p0, 0.0, tMax, nullptr, EN12828, e, false, P, false, 0.0);
    w.vnUhlmann_cVnpa = TAusdehnungBerechnung::berVNUhlmann(V, n, p0, pe);
    w.ansprechdruckSV_cP = d.getAnsprech();
    w.hoehe_h = a.getHoehe();
    w.durchmesser_dm = a.getDurchmesser();
    w.mindestBetrieb_cP0 = p0;
    w.nachspeise_cPnsp = d.getNachspeise();
    w.anlagenEnd_cPe = pe;
    w.ausdehnung_cN = n;
    w.berechnungsvolumen_cV = V;
    w.gesamtVolumen_cVges = V;
    w.volumenstrom_cQvskw = P;
    w.cSTB = s.getSTB();
    w.temperatur_cTemp = tr;
    w.frostschutz_cGlycol = false;
    w.wz_cWz = 0.0;
    w.wasserhaerte_dH = a.getWasserhaerte(false);
    w.statischerDruck_pst = d.getStatisch();
    w.mehrPumpen = a.getMehrpumpenanlage();
    if (w.mehrPumpen == KEINE && a.eDoppelaggregat(false))
        w.mehrPumpen = DOPPELAGGREGAT;
    w.laermschutz = false;
    w.enthaertung = a.getEnthaertung();
    w.cTrinkwassernetz = a.getTrinkwassernetz();
    w.mindestLeistung = P;
    w.erzeugerLeistung = P;
    w.entgasung = qint8(a.getEntgasungGewaehlt());
    w.autoBetriebNachspStoer = a.getAutoBetriebNachspeisungStoermeldung();
    w.entschlammung = a.getEntschlammung();
    w.entschlSchutzAnlage = a.getEntschlSchutzAnlage();
    w.entschlSchutzErzeuger = a.getEntschlSchutzErzeuger();
    w.entschlSchutzDurchGewaehlt = qint8(a.getEntschlSchutzDurchGewaehlt());
    w.withMSR = true;
    w.elektroKapazitaetsermittlung = a.getMsrOptElektroKapErmittlungGewaehlt();
    w.swkiFaktor = 0.0;
    w.dsWithDorvikenSteuergefaess = false;
    return w;
}

void TSchnellauslegungBerechnung::berechneLoesung() {
    if (inputAnforderungen->getAnforderungenDasErsteMalGeoeffnet())
        inputAnforderungen->firstAnforderungenSetting();
    const TAuslegungsWerte w = auslegungsWerte();
    // Unchanged inputs keep the sizing, and with it the product the user chose on the result page or
    // the one restored from the project.
    pflegeAuslegung(tools, auslegung, w);
}

void TSchnellauslegungBerechnung::berechneErgebnis(bool nurEinzelabsicherung) {
    Q_UNUSED(nurEinzelabsicherung);
    berechneLoesung();
}
