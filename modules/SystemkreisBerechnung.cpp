/*
 * Sizes the pressure-holding vessel of a system circuit and everything that follows from the
 * choice. Two input classes, temperatures and water contents, keep their own values consistent in
 * their setters; the pressures come from TAusdehnungDruecke. The manager loads all three from the
 * project's XML, gathers them in auslegungsWerte and passes them to pflegeAuslegung. Filling
 * pressures, article list, result record and offer columns then read the shared auslegung beside
 * the inputs, so they depend on a selection being present. One path runs backwards: the estimate
 * of the water content fetches the circuit's temperatures through tools.
 */
#include "modules/SystemkreisBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungTemperaturen.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

namespace X = XmlSystemkreis;

// Serves both the input check of the flow and the last row of fuelltemperaturen. A higher maximum
// would give rows above 70 °C, for which the seven measuring points of the offer have no place.
constexpr t_Wertgrenzen GRENZEN_VORLAUF{30.0, 70.0};
// Upper bound for a pipe's diameter in mm and its length in m alike; setAnbindeleitung applies it
// to both.
constexpr double ANBINDELEITUNG_MAX = 1000000.0;

// The limiter stands this far above the flow.
constexpr double STB_ABSTAND = 10.0;
// A return must stay this far below the flow, a primary side at least this far above it when corrected.
constexpr double RUECKLAUF_ABSTAND = TAusdehnungTemperaturen::ABSTAND_RUECKLAUF;
// Counts for the correction, not for the check: a primary temperature equal to the flow is
// accepted, but a lower one jumps to flow + 10.
constexpr double PRIMAER_ABSTAND = 10.0;
// The estimate adds this much water per kW for the heat exchanger and the pipes of the station.
constexpr double ZUSCHLAG_JE_KW = 2.0;

// The water reserve: its share of the content, and the least it may hold in litres.
constexpr double VORLAGE_PROZENT = 0.5;
// The minimum governs small circuits: 0.5 % reaches 3 litres at a content of 600 litres, and below
// that the share is raised instead.
constexpr double VORLAGE_MINDESTENS = 3.0;
// The make-up network stands this far above p0.
constexpr double NACHSPEISE_ABSTAND = 1.5;
// Diaphragm safety valves exist for these response pressures up to this output.
constexpr double MEMBRAN_SV_DRUECKE[] = {2.5, 3.0};
// The limit itself still belongs to the diaphragm valves: 900 kW gets one, 901 kW a spring-loaded
// valve.
constexpr int MEMBRAN_SV_BIS_KW = 900;
// Where the valves and their relief tanks stand among the part's articles.
constexpr int POSITION_SICHERHEITSVENTIL = 80;
constexpr int POSITION_ENTSPANNUNGSTOPF = 90;
// The offer database keeps the filling pressures of these filling temperatures.
constexpr int PELM_MESSPUNKTE = 7;

// The heating plant's surface types that the underfloor types estimate their content by.
int heizflaechentyp(t_enumAusdehnungFBHTypen typ) {
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // type added later. Until it is handled here, such a type would be estimated as
    // KUNSTSTOFF_FBH.
    switch (typ) {
    case KUNSTSTOFF_KLIMABODEN:
        return 6;
    case KUPFER_FBH:
        return 7;
    case KUNSTSTOFF_FBH:
        break;
    }
    return 5;
}

// Turns any number into one of the three known types; an unknown one becomes KUNSTSTOFF_FBH.
// Stored numbers and values given to setFBHTyp both pass through here, so the field cannot hold a
// value outside the enum.
t_enumAusdehnungFBHTypen fbhTypAus(int wert) {
    return wert == KUNSTSTOFF_KLIMABODEN ? KUNSTSTOFF_KLIMABODEN
           : wert == KUPFER_FBH          ? KUPFER_FBH
                                         : KUNSTSTOFF_FBH;
}

} // namespace

// ---- Temperatures -----------------------------------------------------------------------------------

const TSystemkreisTemperaturen::Eingabewerte& TSystemkreisTemperaturen::eingabewerte() {
    using T = TSystemkreisTemperaturen;
    // Built once, on the first call, and shared by all objects. Each input is tied to its tag,
    // texts, limits and setter, while stb and ausdehnung are entered as functions of the object:
    // both follow from the other values and have neither field nor setter.
    static const Eingabewerte tabelle{
        zahl(&T::vorlauf,
             t_Eingabewert(X::vorlauf, {1314, QStringLiteral("Vorlauftemperatur")}, EINHEIT_GRAD,
                           {1831, QStringLiteral("Geben Sie die Vorlauftemperatur des Systemkreises ein "
                                                 "(mögliche Werte 30 bis 70 °C)")},
                           GRENZEN_VORLAUF)
                 .beschriftet({1450, QStringLiteral("Vorlauftemperatur")})
                 .angezeigt(0),
             &T::setVorlauf),
        zahl(&T::ruecklauf,
             t_Eingabewert(X::ruecklauf, {1318, QStringLiteral("Rücklauftemperatur")}, EINHEIT_GRAD,
                           {1832, QStringLiteral("Geben Sie die Rücklauftemperatur des Systemkreises ein. "
                                                 "(mögliche Werte 10 bis 65 °C)")},
                           {10.0, 65.0})
                 .beschriftet({1451, QStringLiteral("Rücklauftemperatur")})
                 .angezeigt(0),
             &T::setRuecklauf),
        zahl(&T::primaer,
             t_Eingabewert(X::primaer, {630, QStringLiteral("max. primary temperature")}, EINHEIT_GRAD,
                           {1780, QStringLiteral("Is important when choosing the necessary safety technique "
                                                 "for indirectly heated heat generators. Please enter the "
                                                 "max. temperature of the primary medium.")},
                           {30.0, 135.0})
                 .angezeigt(0),
             &T::setPrimaer),
        zahl(&T::frostschutz,
             frostschutzwert(X::frostschutz,
                             {1829, QStringLiteral("Mixing ratio in percent for systems filled "
                                                   "with glycol/water mixtures. Admissible "
                                                   "values between 0 and 50 %.")}),
             &T::setFrostschutz),
        abgeleitet(X::stb, [](const T& t) { return t.getSTB(); }),
        abgeleitet(X::ausdehnung, [](const T& t) { return t.getAusdehnung(); }),
    };
    return tabelle;
}

TSystemkreisTemperaturen::TSystemkreisTemperaturen(TQuiranTools* toolsObject, double vorlauf,
                                                   double ruecklauf, double primaer, double frostschutz,
                                                   bool ersterAufruf) {
    addObj(toolsObject);
    uebernimm({.vorlauf = vorlauf, .ruecklauf = ruecklauf, .primaer = primaer, .frostschutz = frostschutz},
              ersterAufruf);
}

// The stored figures are read into a plain record first, and the object is then built from all
// four at once. starteAnwendung arrives in the constructor as ersterAufruf.
std::unique_ptr<TSystemkreisTemperaturen> TSystemkreisTemperaturen::loadXML(TQuiranTools* toolsObject,
                                                                            const QString& xmlContent,
                                                                            bool starteAnwendung) {
    const t_SystemkreisTemperaturWerte w = ladeWerte(toolsObject, SYSTEMKREIS, xmlContent);
    return std::make_unique<TSystemkreisTemperaturen>(toolsObject, w.vorlauf, w.ruecklauf, w.primaer,
                                                      w.frostschutz, starteAnwendung);
}

// Shares the rule of the heating plant's temperatures, so the limit that setRuecklauf tests and
// the text the user reads come from one source.
t_Regel TSystemkreisTemperaturen::regelRuecklauf(double vorlauf) {
    return TAusdehnungTemperaturen::regelRuecklauf(vorlauf);
}

// The limit is the flow itself. Limit and wording travel in one object, so a change to the rule
// must alter both here; setPrimaer tests the one and the message quotes the other.
t_Regel TSystemkreisTemperaturen::regelPrimaer(double vorlauf) {
    return {vorlauf, [](const t_Regelbezug&) { return QStringLiteral("tpr ≥ tv"); }};
}

// Follows the flow directly and is not stored as a field: a flow of 60 °C gives a limiter of 70
// °C.
double TSystemkreisTemperaturen::getSTB() const {
    return vorlauf + STB_ABSTAND;
}

double TSystemkreisTemperaturen::getAusdehnung() const {
    return TAusdehnungTemperaturen::ausdehnungsfaktor(vorlauf, TAusdehnungTemperaturen::FUELLTEMPERATUR,
                                                      frostschutz / 100.0) *
           100.0;
}

namespace {

// eigene, followed by the message of the return and the primary flow (the user's) where one holds another
// figure than before the setter (ruecklaufVorher, primaerVorher: for the value being set, the figure typed),
// told by the rule that moved it. The setters ask it only where one moved: otherwise no watcher is built.
t_DialogueForPermission meldeSystemkreisfolgen(const TSystemkreisTemperaturen& t, const TQuiranTools* tools,
                                               double ruecklaufVorher, double primaerVorher,
                                               t_DialogueForPermission eigene) {
    using S = TSystemkreisTemperaturen;
    // The getters and rules below hold this pointer and read the object when they are called, so
    // they see the values after the correction, not those at the time they are registered.
    const S* p = &t;
    TWertwaechter w(tools);
    w.beobachte(
        true, S::eingabewerte().wert(X::ruecklauf), [p] { return p->getRuecklauf(); },
        TWertwaechter::Regel([p](double, double) { return S::regelRuecklauf(p->getVorlauf()).text(); }));
    // Gives the starting figure for the return registered just above. Each beobachte and its
    // abEingabe form a pair that must stay together, or a figure would be compared with the wrong
    // value.
    w.abEingabe(ruecklaufVorher);
    w.beobachte(
        true, S::eingabewerte().wert(X::primaer), [p] { return p->getPrimaer(); },
        TWertwaechter::Regel([p](double, double) { return S::regelPrimaer(p->getVorlauf()).text(); }));
    w.abEingabe(primaerVorher);
    return w.melde(eigene);
}

} // namespace

// The old return and primary temperatures are kept before anything changes, because moving the
// flow can push both. Lowering the flow from 60 to 40 °C with a return of 50 °C pulls the return
// down; raising it from 50 to 65 °C with a primary of 60 °C lifts the primary to 75 °C.
t_DialogueForPermission TSystemkreisTemperaturen::setVorlauf(double value) {
    const double ruecklaufVorher = ruecklauf;
    const double primaerVorher = primaer;
    t_DialogueForPermission D = pruefeWert(X::vorlauf, value);
    // The flow has to be stored first, since the rules of both setters read it. Passing each value
    // to its own setter applies the rule against the new flow. The dialogs they return are
    // dropped; what moved is found by the comparison below and told in one message.
    if (aendereWert(vorlauf, value)) {
        setRuecklauf(ruecklauf);
        setPrimaer(primaer);
    }
    // Exact comparison is enough: a temperature that no rule moved still holds the same double.
    if (ruecklauf == ruecklaufVorher && primaer == primaerVorher)
        return D;
    return meldeSystemkreisfolgen(*this, tools, ruecklaufVorher, primaerVorher, std::move(D));
}

t_DialogueForPermission TSystemkreisTemperaturen::setRuecklauf(double value) {
    t_DialogueForPermission D = pruefeWert(X::ruecklauf, value);
    // The return's own rule is told as the others' are: against the figure typed.
    const double eingabe = value;
    const double primaerVorher = primaer;
    // A return equal to the limit already counts as too high. The correction is measured from the
    // stored flow, and the lower bound of 0 keeps a very low stored flow from producing a negative
    // return.
    if (istGroesserGleich(value, regelRuecklauf(vorlauf).grenze))
        value = std::max(vorlauf - RUECKLAUF_ABSTAND, 0.0);
    aendereWert(ruecklauf, value);
    if (ruecklauf == eingabe && primaer == primaerVorher)
        return D;
    return meldeSystemkreisfolgen(*this, tools, eingabe, primaerVorher, std::move(D));
}

t_DialogueForPermission TSystemkreisTemperaturen::setPrimaer(double value) {
    t_DialogueForPermission D = pruefeWert(X::primaer, value);
    const double ruecklaufVorher = ruecklauf;
    // Taken after pruefeWert and before the rule, so the comparison further down shows what the
    // rule changed.
    const double eingabe = value;
    // With a flow of 60 °C, an entry of 55 becomes 70, while 60 stays as it is.
    if (istKleiner(value, regelPrimaer(vorlauf).grenze))
        value = vorlauf + PRIMAER_ABSTAND;
    aendereWert(primaer, value);
    if (ruecklauf == ruecklaufVorher && primaer == eingabe)
        return D;
    return meldeSystemkreisfolgen(*this, tools, ruecklaufVorher, eingabe, std::move(D));
}

// The general check of the base class comes first. The glycol share then gets a check of its own,
// as it is also subject to the minimum rule that setFrostschutz applies to an entry.
void TSystemkreisTemperaturen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    TEingabeklasse::pruefeGeladeneWerte(bereich);
    TAusdehnungTemperaturen::pruefeGeladenenGlykol(tools, bereich, X::frostschutz,
                                                   eingabewerte().wert(X::frostschutz), frostschutz);
}

t_DialogueForPermission TSystemkreisTemperaturen::setFrostschutz(double value) {
    t_DialogueForPermission D = pruefeWert(X::frostschutz, value);
    // Receives both the value and the dialog to adjust them, so it must stand before aendereWert;
    // otherwise the share would be stored without the minimum applied.
    TAusdehnungTemperaturen::hebeGlykolAufMindestmass(
        tools, value, D, TAusdehnungTemperaturen::t_Glykolvergleich::MIT_TOLERANZ);
    aendereWert(frostschutz, value);
    return D;
}

void TSystemkreisTemperaturen::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                         QRect& clientRect) const {
    using D = TAusdehnungDruecke;
    // The segments are stacked, so each one after the return is given as the difference to the
    // level below it. A return of 40, flow of 60 and primary of 90 °C give 40, 20, 10 and 20,
    // which add up to the primary temperature the scale is made for.
    TAusdehnungDruecke::zeichnePegelbild(
        canvas, tools, fontSize, fontName, clientRect, D::temperaturskala(tools, primaer),
        {{ruecklauf, D::PEGEL_BLAU, getLocalizedString(844, QStringLiteral("tr")), 0},
         {vorlauf - ruecklauf, D::PEGEL_GRUEN, getLocalizedString(847, QStringLiteral("tv")), 0},
         {getSTB() - vorlauf, D::PEGEL_ROT, getLocalizedString(1398, QStringLiteral("STW")), 0},
         {primaer - getSTB(), D::PEGEL_ROT, getLocalizedString(3182, QStringLiteral("tpr")), 0}});
}

// ---- Water contents ---------------------------------------------------------------------------------

const TSystemkreisWasserinhalte::Eingabewerte& TSystemkreisWasserinhalte::eingabewerte() {
    using I = TSystemkreisWasserinhalte;
    // The total is a value of its own beside its three parts, because it is their sum only while
    // volumenbestimmungBekannt is set. Without the switch it comes from the estimate, and the
    // parts are kept for the time it is turned on.
    static const Eingabewerte tabelle{
        ganzzahl(&I::erzeugerleistung,
                 leistungswert(X::erzeugerleistung, {1021, QStringLiteral("Heat capacity")}),
                 &I::setErzeugerleistung),
        zahl(&I::gesamtinhalt,
             inhaltswert(X::gesamtinhalt, {1034, QStringLiteral("Water content of the system circuit")}),
             &I::setGesamtinhalt),
        schalter(&I::volumenbestimmungBekannt, X::volumenbestimmungBekannt, &I::setVolumenbestimmungBekannt),
        // Any other stored number would estimate by one type and show another.
        auswahl(&I::fbhTyp, X::fbhTypGewaehlt, fbhTypAus,
                [](I& i, double v) { return i.setFBHTyp(fbhTypAus(doubleToIntSafe(v))); }),
        zahl(&I::gesamtHeizkreisFBH,
             inhaltswert(X::gesamtHkFBH, {495, QStringLiteral("Heating circuit for underfloor heating")}),
             &I::setGesamtHeizkreisFBH),
        zahl(&I::gesamtAnbindeleitung,
             inhaltswert(X::gesamtAnbindeleitung, {216, QStringLiteral("Connector pipe")}, {},
                         GRENZEN_ANBINDELEITUNG)
                 .beschriftet({1498, QStringLiteral("Anbindeleitung")}),
             &I::setGesamtAnbindeleitung),
        zahl(&I::sonstigerInhalt,
             inhaltswert(X::sonstigerInhalt, {1549, QStringLiteral("sonstiger Inhalt")})
                 .beschriftet({937, QStringLiteral("Sonstiges")}),
             &I::setSonstigerInhalt),
        // The underfloor circuits and the connecting pipes are lists of their own, loaded by the class.
        eingebettet(XmlHeizflaechen::heizkreise,
                    [](const I& i) {
                        return TAusdehnungSystemElement::createArrHeizflaechenFBHXML(i.arrHeizflaechenFBH);
                    }),
        eingebettet(X::anbindeleitungen,
                    [](const I& i) {
                        QString leitungen;
                        // Each pipe of the array is written, empty ones included. loadXML assigns
                        // entries by position, so leaving one out would shift all pipes behind it.
                        for (const t_systemkreisAnbindeleitungen& l : i.arrAnbindeleitungen) {
                            QString zeile;
                            TVizuruz::addXML(zeile, X::durchmesser, l.durchmesser, 9);
                            TVizuruz::addXML(zeile, X::laenge, l.laenge, 9);
                            // Derived from the two values above. loadXML reads back diameter and
                            // length and leaves this figure alone, so it cannot contradict them
                            // after loading.
                            TVizuruz::addXML(zeile, X::inhalt, eVerlegeartAnbTeil(l.durchmesser, l.laenge),
                                             9);
                            leitungen += TVizuruz::xmlTag(X::leitung, zeile, false);
                        }
                        return TVizuruz::xmlTag(X::anbindeleitungen, leitungen, false);
                    }),
        abgeleitet(X::anbindGesamtInhalt,
                   [](const I& i) { return berechneInhaltDurchAnbindeleitungen(i.arrAnbindeleitungen); }),
    };
    return tabelle;
}

TSystemkreisWasserinhalte::TSystemkreisWasserinhalte(TQuiranTools* toolsObject,
                                                     const t_SystemkreisWasserinhalteWerte& werte) {
    addObj(toolsObject);
    // The flag is fixed to false here, which is why loadXML has no use for its starteAnwendung.
    uebernimm(werte, false);
}

std::unique_ptr<TSystemkreisWasserinhalte> TSystemkreisWasserinhalte::loadXML(TQuiranTools* toolsObject,
                                                                              const QString& xmlContent,
                                                                              bool starteAnwendung) {
    Q_UNUSED(starteAnwendung);
    const TQuiranXmlLeser c = TQuiranXmlLeser::teilbereich(toolsObject, SYSTEMKREIS, xmlContent, ELEMENT);
    t_SystemkreisWasserinhalteWerte w = eingabewerte().lade(c);
    w.arrHeizflaechenFBH = TAusdehnungSystemElement::loadArrHeizflaechenFBH(c);
    // An unreadable list loads as empty pipes; the load tells the user before the loss can be saved.
    const t_LocalizedString anbindeleitungen{217, QStringLiteral("Anbindeleitungen")};
    const QList<TQuiranXmlLeser> leitungen = c.eintraege(X::anbindeleitungen, X::leitung, anbindeleitungen);
    // Stops at the shorter of the two lists: entries beyond the array are ignored, and pipes
    // without an entry keep their initial values.
    for (int i = 0; i < leitungen.size() && i < int(w.arrAnbindeleitungen.size()); ++i) {
        auto& l = w.arrAnbindeleitungen.at(size_t(i));
        l.durchmesser = leitungen.at(i).zahl(X::durchmesser);
        l.laenge = leitungen.at(i).zahl(X::laenge);
        // A pipe no input could give is brought within the limits as a typed one, and told.
        const t_systemkreisAnbindeleitungen gelesen = l;
        setAnbindeleitung(l);
        // Runs once for the diameter and once for the length. The loop itself compares nothing; it
        // hands over the figure before and after the limits even when both are equal.
        for (const auto& [tag, wert, vorher, nachher] :
             {std::tuple{X::durchmesser, t_Ladewert{{391, QStringLiteral("Durchmesser")}, EINHEIT_MM, 1},
                         gelesen.durchmesser, l.durchmesser},
              std::tuple{X::laenge, t_Ladewert{{605, QStringLiteral("Länge")}, EINHEIT_M, 1}, gelesen.laenge,
                         l.laenge}})
            meldeVerschobenenWert(toolsObject, tag,
                                  {.bereich = anbindeleitungen,
                                   .wert = wert,
                                   .gespeichert = vorher,
                                   .neu = nachher,
                                   .regel = {},
                                   .grenze = nachher});
    }
    return std::make_unique<TSystemkreisWasserinhalte>(toolsObject, w);
}

// Two shares added together: the content that the surface type needs for this output and these
// temperatures, and the station's own water. For 50 kW the second share is 100 litres.
double TSystemkreisWasserinhalte::schaetzeInhalt(int erzeugerleistung, t_enumAusdehnungFBHTypen fbhTyp,
                                                 double vorlauf, double ruecklauf) {
    return TAusdehnungSystemElement::berechneInhalt(heizflaechentyp(fbhTyp), erzeugerleistung, vorlauf,
                                                    ruecklauf) +
           ZUSCHLAG_JE_KW * erzeugerleistung;
}

// Besides storing the type, this is the way to renew the estimate: setErzeugerleistung and
// setVolumenbestimmungBekannt call it with the type unchanged. While the content is known from its
// parts, the type is stored and the total left alone.
t_DialogueForPermission TSystemkreisWasserinhalte::setFBHTyp(t_enumAusdehnungFBHTypen value) {
    fbhTyp = fbhTypAus(value);
    if (volumenbestimmungBekannt)
        return keinDialog;
    // The estimate reads the temperatures of the project's circuit; without it there is nothing to
    // estimate from, and the content stays.
    const TSystemkreisBerechnung* kreis = tools ? tools->getSystemkreis() : nullptr;
    const TSystemkreisTemperaturen* T = kreis ? kreis->getTemperaturen() : nullptr;
    // Goes through the setter, so an estimate is treated like an entered total.
    if (T)
        setGesamtinhalt(schaetzeInhalt(erzeugerleistung, fbhTyp, T->getVorlauf(), T->getRuecklauf()));
    return keinDialog;
}

// pruefeWert works on a double, so the output is widened for the check and rounded back to whole
// kW afterwards.
t_DialogueForPermission TSystemkreisWasserinhalte::setErzeugerleistung(int value) {
    double v = value;
    const t_DialogueForPermission D = pruefeWert(X::erzeugerleistung, v);
    // aendereWert must stay the first operand, because it does the storing and reports whether
    // anything changed. With the operands swapped, a new output would be lost whenever the content
    // is known from its parts.
    if (aendereWert(erzeugerleistung, rundeZuInteger(v)) && !volumenbestimmungBekannt)
        setFBHTyp(fbhTyp);
    return D;
}

// Does not look at the switch itself; callers make sure that the parts are what counts. Circuits
// of 120, pipes of 30 and other content of 50 litres give a total of 200.
void TSystemkreisWasserinhalte::summiereTeile() {
    setGesamtinhalt(gesamtHeizkreisFBH + gesamtAnbindeleitung + sonstigerInhalt);
}

// Shared body of the three setters below. The member pointer and the tag must name the same part,
// or a value would be checked against the limits of another.
t_DialogueForPermission TSystemkreisWasserinhalte::setzeTeil(double t_SystemkreisWasserinhalteWerte::*teil,
                                                             QLatin1String tag, double value) {
    const t_DialogueForPermission D = pruefeWert(tag, value);
    // Stores first, then decides about the sum, so the order of the operands matters. While the
    // total is estimated, a changed part is kept but does not touch it.
    if (aendereWert(this->*teil, value) && volumenbestimmungBekannt)
        summiereTeile();
    return D;
}

t_DialogueForPermission TSystemkreisWasserinhalte::setGesamtHeizkreisFBH(double value) {
    return setzeTeil(&t_SystemkreisWasserinhalteWerte::gesamtHeizkreisFBH, X::gesamtHkFBH, value);
}

t_DialogueForPermission TSystemkreisWasserinhalte::setGesamtAnbindeleitung(double value) {
    return setzeTeil(&t_SystemkreisWasserinhalteWerte::gesamtAnbindeleitung, X::gesamtAnbindeleitung, value);
}

t_DialogueForPermission TSystemkreisWasserinhalte::setSonstigerInhalt(double value) {
    return setzeTeil(&t_SystemkreisWasserinhalteWerte::sonstigerInhalt, X::sonstigerInhalt, value);
}

t_DialogueForPermission TSystemkreisWasserinhalte::setVolumenbestimmungBekannt(bool value) {
    // Without this exit, setting the switch to the value it already has would overwrite the
    // current total with the sum or a fresh estimate.
    if (value == volumenbestimmungBekannt)
        return keinDialog;
    // Must be stored before the branch: setFBHTyp leaves early as long as the switch is still on,
    // and the estimate would not be made.
    volumenbestimmungBekannt = value;
    if (value)
        summiereTeile();
    else
        setFBHTyp(fbhTyp);
    return keinDialog;
}

t_DialogueForPermission TSystemkreisWasserinhalte::setHeizflaecheFBH(int id, double durchmesser,
                                                                     double abstand, double flaeche) {
    // An index outside the list is ignored without a message, and nothing is changed.
    if (id < 0 || id >= int(arrHeizflaechenFBH.size()))
        return keinDialog;
    t_AusdehnungHeizflaechenFBH h{durchmesser, abstand, flaeche};
    // The entry passes through the shared rule for underfloor circuits before it replaces the old
    // one. The total gesamtHeizkreisFBH is not recalculated here.
    TAusdehnungSystemElement::setHeizkreisFBH(h);
    arrHeizflaechenFBH.at(size_t(id)) = h;
    return keinDialog;
}

// Works on the caller's pipe and touches no object, so loadXML can use it on values that are not
// yet part of one.
void TSystemkreisWasserinhalte::setAnbindeleitung(t_systemkreisAnbindeleitungen& anbindeleitung) {
    // A value that is no number is no length either.
    const auto begrenze = [](double x) {
        // NaN needs its own test because std::clamp compares, and each comparison with NaN is
        // false, so it would pass through unchanged. Otherwise -5 becomes 0 and infinity becomes
        // the maximum.
        return std::isnan(x) ? 0.0 : std::clamp(x, 0.0, ANBINDELEITUNG_MAX);
    };
    anbindeleitung.durchmesser = begrenze(anbindeleitung.durchmesser);
    anbindeleitung.laenge = begrenze(anbindeleitung.laenge);
}

double TSystemkreisWasserinhalte::eVerlegeartAnbTeil(double durchmesserInMM, double laengeInM) {
    // A pipe without length, or with a negative one, holds nothing; unused entries of the list
    // therefore add 0 to the sum.
    if (!istGroesser(laengeInM, 0.0))
        return 0.0;
    const double d = durchmesserInMM / 1000.0;
    // Cross-section in m² times length gives m³, and the last factor turns that into litres. A
    // pipe of 20 mm and 10 m holds about 3.14 litres.
    return laengeInM * std::numbers::pi / 4.0 * d * d * 1000.0;
}

double
TSystemkreisWasserinhalte::berechneInhaltDurchAnbindeleitungen(const t_arrSystemkreisAnbindeleitungen& arr) {
    double summe = 0.0;
    for (const t_systemkreisAnbindeleitungen& l : arr)
        summe += eVerlegeartAnbTeil(l.durchmesser, l.laenge);
    return summe;
}

// ---- Manager ----------------------------------------------------------------------------------------

TSystemkreisBerechnung::TSystemkreisBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                               const QString& xmlString)
    : TEinzelauslegungBerechnung(toolsObject,
                                 {.teil = SYSTEMKREIS, .bereich = XmlBereich::systemkreis, .feste = 1}),
      inputWasserinhalte(eingabe<TSystemkreisWasserinhalte>()),
      inputTemperaturen(eingabe<TSystemkreisTemperaturen>()), inputDruecke(eingabe<TAusdehnungDruecke>()) {
    // All three inputs must exist before any calculation, as the methods below use them without
    // testing for null. The stored results are read after them.
    inputWasserinhalte = TSystemkreisWasserinhalte::loadXML(toolsObject, xmlString, starteAnwendung);
    inputTemperaturen = TSystemkreisTemperaturen::loadXML(toolsObject, xmlString, starteAnwendung);
    inputDruecke = TAusdehnungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, SYSTEMKREIS);
    ladeErgebnisse(xmlString);
}

void TSystemkreisBerechnung::pruefeGeladeneWerte() {
    // The temperatures are told before the contents that precede them in the element.
    inputTemperaturen->pruefeGeladeneWerte(bereich(X::temperaturen));
    inputWasserinhalte->pruefeGeladeneWerte(bereich(X::wasserinhalte));
    inputDruecke->pruefeGeladeneWerte(bereich(XmlHeizung::druecke));
}

// A content of 1000 litres keeps 0.5 % and gets 5 litres. At 400 litres that share would be 2
// litres, so it is raised to 0.75 %, which gives 3. The test for a positive content also prevents
// a division by zero; an empty circuit keeps 0.5 % and 0 litres.
t_VolumenvorlageAusgabe TSystemkreisBerechnung::berVolumenvorlage() const {
    const double V = inputWasserinhalte->getGesamtinhalt();
    t_VolumenvorlageAusgabe r;
    r.Prozent = VORLAGE_PROZENT;
    // A circuit without content (or a stored negative one) needs no reserve to be raised to 3 litres.
    if (istKleiner(V * VORLAGE_PROZENT / 100.0, VORLAGE_MINDESTENS) && istGroesser(V, 0.0))
        r.Prozent = VORLAGE_MINDESTENS * 100.0 / V;
    // Calculated from the final share in both cases, so percentage and litres agree.
    r.Tatsaechlich = r.Prozent / 100.0 * V;
    return r;
}

// Expansion water plus reserve, enlarged by the pressure factor. The pressures are gauge values,
// hence the 1 bar added in the numerator; in the difference it cancels out. With 1000 litres, 2 %
// expansion, 0.5 % reserve, p0 = 1 and pe = 3 bar, 25 litres times 4 / 2 make 50.
double TSystemkreisBerechnung::nennvolumen(double V, double e, double vorlageProzent, double p0, double pe) {
    // Without a final pressure above p0 the vessel has no working range, and the division would
    // give an infinite or negative volume; 0 stands for no result.
    if (!istGroesser(pe, p0))
        return 0.0;
    return (V * e / 100.0 + V * vorlageProzent / 100.0) * (pe + 1.0) / (pe - p0);
}

TAuslegungsWerte TSystemkreisBerechnung::auslegungsWerte() const {
    const TAusdehnungDruecke& D = *inputDruecke;
    const double V = inputWasserinhalte->getGesamtinhalt();
    const double e = inputTemperaturen->getAusdehnung();
    const double p0 = D.getMindestbetrieb();
    const double pe = D.getAnlagenend();
    TAuslegungsWerte w;
    w.auslegenFuer = SYSTEMKREIS;
    w.einsatz = EINSATZBEREICH_SYSTEMKREIS;
    // Takes the reserve as a percentage, possibly raised to the minimum, so small circuits are
    // sized with their 3 litres as well.
    w.eMagNennVolumen_Vol = nennvolumen(V, e, berVolumenvorlage().Prozent, p0, pe);
    w.ausdehnungsvolumen_cVe = V * e / 100.0;
    w.vorlage_cVv = V * berVolumenvorlage().Prozent / 100.0;
    w.ansprechdruckSV_cP = D.getAnsprech();
    // The size limits come from static functions and do not depend on the inputs of this circuit.
    // They are rounded because the record takes whole numbers.
    w.hoehe_h = rundeZuInteger(TSystemkreisWasserinhalte::maxHoehe());
    w.durchmesser_dm = rundeZuInteger(TSystemkreisWasserinhalte::maxDurchmesser());
    w.mindestBetrieb_cP0 = p0;
    w.nachspeise_cPnsp = p0 + NACHSPEISE_ABSTAND;
    w.anlagenEnd_cPe = pe;
    w.ausdehnung_cN = e;
    w.berechnungsvolumen_cV = V;
    // The circuit has a single content, so the volume calculated with and the total volume are the
    // same figure.
    w.gesamtVolumen_cVges = V;
    w.statischerDruck_pst = D.getStatisch();
    return w;
}

void TSystemkreisBerechnung::berechneLoesung() {
    const TAuslegungsWerte w = auslegungsWerte();
    // Hands over the current selection together with the fresh values. Until there is one,
    // auslegung is null; fuelldruck then returns 0 and fuelldrucktabelle no rows.
    pflegeAuslegung(tools, auslegung, w);
}

// The gas fills the whole vessel at p0 and is compressed into what the reserve leaves free,
// calculated with absolute pressures. For 50 litres nominal volume, 5 litres reserve and p0 = 1
// bar this gives 2 · 50 / 45 - 1, about 1.22 bar.
double TSystemkreisBerechnung::fuelldruck() const {
    if (!auslegung)
        return 0.0;
    const double Vg = auslegung->magGVolumen();
    const double W = auslegung->magWasservorlageInh();
    const double p0 = inputDruecke->getMindestbetrieb();
    // If the reserve takes up the whole vessel, no gas space is left to divide by.
    if (istGleich(Vg - W, 0.0, QUIRAN_EPS))
        return 0.0;
    // Below 0 bar gauge no circuit is filled: the table says 0 for its rows, and so does the pressure.
    return std::max((p0 + 1.0) * Vg / (Vg - W) - 1.0, 0.0);
}

QList<double> TSystemkreisBerechnung::fuelltemperaturen(double vorlauf) {
    constexpr double t0 = TAusdehnungTemperaturen::FUELLTEMPERATUR;
    // A stored flow temperature is not clamped on loading: the rows stop at the flow's upper limit.
    const double bis = std::min(vorlauf, GRENZEN_VORLAUF.Max);
    // The first row is present even when the flow lies below the filling temperature, so the table
    // is not empty while there is a selection.
    QList<double> zeilen{t0};
    // Each row is calculated from the start rather than from the one before, so no rounding errors
    // add up. Rows beginning at 10 °C end at 60 for a flow of 65, because the next full step would
    // exceed it.
    for (int schritt = 1; istKleinerGleich(t0 + 10.0 * schritt, bis); ++schritt)
        zeilen.append(t0 + 10.0 * schritt);
    return zeilen;
}

t_arrFuelldruck TSystemkreisBerechnung::fuelldrucktabelle() const {
    t_arrFuelldruck tabelle;
    if (!auslegung)
        return tabelle;
    const double Vg = auslegung->magGVolumen();
    const double W = auslegung->magWasservorlageInh();
    const double V = inputWasserinhalte->getGesamtinhalt();
    const double p0 = inputDruecke->getMindestbetrieb();
    const double antiF = inputTemperaturen->getFrostschutz() / 100.0;
    constexpr double t0 = TAusdehnungTemperaturen::FUELLTEMPERATUR;
    for (const double t : fuelltemperaturen(inputTemperaturen->getVorlauf())) {
        // A fraction here, not the percentage of getAusdehnung, so it is multiplied by the content
        // directly.
        const double a = TAusdehnungTemperaturen::ausdehnungsfaktor(t, t0, antiF);
        // The gas space left when the circuit is filled at this temperature: the nominal volume
        // less the water already expanded and the reserve. With 50 litres nominal volume, 1000
        // litres content, a factor of 0.01 and 5 litres reserve, 35 litres remain.
        const double b = Vg - V * a - W;
        // Continuing with p0 = 1 bar, 2 · 50 / 35 - 1 gives about 1.86 bar. A space of zero is
        // caught before the division, and a negative one yields a negative figure that the lower
        // bound turns into 0.
        const double druck = istGleich(b, 0.0, QUIRAN_EPS) ? 0.0 : std::max((p0 + 1.0) * Vg / b - 1.0, 0.0);
        tabelle.append({t, druck});
    }
    return tabelle;
}

t_ArrQuiranInputDatanormArtikel TSystemkreisBerechnung::aktuelleArtikelliste(bool nurQuiranArtikel) {
    // The function uses auslegung without testing it, so it may run only while a selection exists.
    return artikelDerAuslegung(nurQuiranArtikel, [&](t_ArrQuiranInputDatanormArtikel& liste,
                                                     TQuiranDatabaseAccess& db) {
        const int P = inputWasserinhalte->getErzeugerleistung();
        const double psv = inputDruecke->getAnsprech();
        const double primaer = inputTemperaturen->getPrimaer();
        // Matters twice: it is passed, inverted, to the choice of the spring-loaded valve, and it
        // decides further down whether relief tanks are added.
        const bool zuHeiss = TAusdehnungErzeugerElement::isPrimaertemperaturZuHoch(primaer, psv);
        // Both conditions must hold: 3 bar at 500 kW gives a diaphragm valve, 4 bar at the same
        // output a spring-loaded one. The pressure is compared with a tolerance, as it is an
        // entered or calculated double.
        const bool membran = std::any_of(std::begin(MEMBRAN_SV_DRUECKE), std::end(MEMBRAN_SV_DRUECKE),
                                         [psv](double p) { return istGleich(psv, p, QUIRAN_EPS); }) &&
                             P <= MEMBRAN_SV_BIS_KW;
        // Number and article are filled in by whichever valve calculation runs; the starting
        // values mean that no valve was found.
        int anzahl = 0;
        QString ventil;
        if (membran)
            TAusdehnungErzeugerElement::berechneMembranSV(P, psv, anzahl, ventil, nurQuiranArtikel);
        else
            TAusdehnungErzeugerElement::berechneFederSV(P, psv, !zuHeiss, anzahl, ventil, nurQuiranArtikel);
        // No valve fits (a pressure beyond the valve table): there is no valve, and no tank for it, to offer.
        if (!ventil.isEmpty() && anzahl > 0) {
            db.addDatanormartikel(liste, ventil, anzahl,
                                  {TQuiranDatabaseAccess::vorgabe(P), TQuiranDatabaseAccess::vorgabe(psv)},
                                  ABSICHERUNG_SYSTEM_NETZ, 0, POSITION_SICHERHEITSVENTIL, nurQuiranArtikel,
                                  TReplaceArray());
            // The tank is looked up for the chosen valve and ordered in the same number, one for
            // each. If the lookup returns no article, the valve is offered alone.
            if (zuHeiss) {
                const QString topf = TAusdehnungErzeugerElement::getETArtNr(nurQuiranArtikel, psv, ventil);
                if (!topf.isEmpty())
                    db.addDatanormartikel(liste, topf, anzahl, {}, ABSICHERUNG_SYSTEM_NETZ, 0,
                                          POSITION_ENTSPANNUNGSTOPF, nurQuiranArtikel, TReplaceArray());
            }
        }
        // Depends on the selected vessel, not on the safety valve, so it is added even when no
        // valve was found.
        auslegung->anhaengenArtikellisteKappenventil(liste, nurQuiranArtikel, auslegung->getDSAusgewaehlt(),
                                                     ABSICHERUNG_SYSTEM_NETZ, 0, 0, 1);
    });
}

// forPelm changes nothing but the layout of messpunkte; the other figures are the same for the
// result display and the offer.
t_Ausgabe_Systemkreis TSystemkreisBerechnung::berechneAusgabedaten(bool forPelm) const {
    const TSystemkreisWasserinhalte& I = *inputWasserinhalte;
    const TSystemkreisTemperaturen& T = *inputTemperaturen;
    const TAusdehnungDruecke& D = *inputDruecke;
    t_Ausgabe_Systemkreis r;
    r.leistung = I.getErzeugerleistung();
    r.inhalt = I.getGesamtinhalt();
    r.vorlauftemperatur = T.getVorlauf();
    r.ruecklauftemperatur = T.getRuecklauf();
    r.ausdehnungskoeffizient = T.getAusdehnung();
    r.frostschutz = T.getFrostschutz();
    r.mindestbetriebsdruck = D.getMindestbetrieb();
    r.anlagenenddruck = D.getAnlagenend();
    r.fuelldruck = fuelldruck();
    r.stw = T.getSTB();
    r.statischerDruck = D.getStatisch();
    r.ansprechdruckSV = D.getAnsprech();
    r.durchmesserMax = TSystemkreisWasserinhalte::maxDurchmesser();
    r.aufstellhoeheMax = TSystemkreisWasserinhalte::maxHoehe();
    r.wasservorlageGew = berVolumenvorlage();
    r.fuelldrucktabelle = fuelldrucktabelle();
    if (forPelm) {
        // The offer has a fixed place for each filling temperature from 10 to 70 °C. The row for
        // 30 °C goes to index 2, and places without a row keep 0, as with a flow below 70 °C.
        r.messpunkte = QList<double>(PELM_MESSPUNKTE, 0.0);
        for (const t_Fuelldruckelement& z : r.fuelldrucktabelle)
            for (int k = 1; k <= PELM_MESSPUNKTE; ++k)
                if (istGleich(z.fuelltemperatur, 10.0 * k, QUIRAN_EPS))
                    r.messpunkte[k - 1] = z.fuelldruck;
    } else {
        // Here the list has one entry for each row of the table and in its order, so its length
        // varies with the flow.
        for (const t_Fuelldruckelement& z : r.fuelldrucktabelle)
            r.messpunkte.append(z.fuelldruck);
    }
    // Without a selection the two reserve figures keep their initial values; the minimum reserve
    // in wasservorlageGew is still given, as it needs only the content.
    if (auslegung) {
        r.wasservorlageEff = auslegung->magWasservorlageEff();
        r.wasservorlageInh = auslegung->magWasservorlageInh();
    }
    // The pointer passed here is null when there is no selection.
    uebernimmErgebnistexte(r, auslegung.get());
    return r;
}

t_PelmSpalten TSystemkreisBerechnung::angebotsspalten() {
    using P = t_PelmSystemkreis;
    using A = t_Ausgabe_Systemkreis;
    // Pairs each offer column with the result field that fills it. The share of the reserve sits
    // inside a nested record and the measuring points are a list, so both are carried over
    // separately below.
    static constexpr auto felder = std::tuple{feld(&P::leistung, &A::leistung),
                                              feld(&P::inhalt, &A::inhalt),
                                              feld(&P::vorlauftemperatur, &A::vorlauftemperatur),
                                              feld(&P::ruecklauftemperatur, &A::ruecklauftemperatur),
                                              feld(&P::ausdehnungskoeffizient, &A::ausdehnungskoeffizient),
                                              feld(&P::frostschutz, &A::frostschutz),
                                              feld(&P::mindestbetriebsdruck, &A::mindestbetriebsdruck),
                                              feld(&P::anlagenenddruck, &A::anlagenenddruck),
                                              feld(&P::fuelldruck, &A::fuelldruck),
                                              feld(&P::stw, &A::stw),
                                              feld(&P::statischerDruck, &A::statischerDruck),
                                              feld(&P::ansprechdruckSV, &A::ansprechdruckSV),
                                              feld(&P::durchmesserMax, &A::durchmesserMax),
                                              feld(&P::aufstellhoeheMax, &A::aufstellhoeheMax),
                                              feld(&P::wasservorlageEff, &A::wasservorlageEff),
                                              feld(&P::wasservorlageInh, &A::wasservorlageInh)};
    // Must ask for the offer layout: with the other one the measuring points would follow the rows
    // of the table instead of their fixed places.
    const A R = berechneAusgabedaten(true);
    P w = angebotssatzAus(R, felder);
    w.wasservorlageP = R.wasservorlageGew.Prozent;
    uebernimmZeilen(w.messpunkt, R.messpunkte);
    return TQuiranPelm::spalten(w);
}
