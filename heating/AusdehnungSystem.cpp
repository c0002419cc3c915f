/*
 * Works out power, share, temperatures and water content for the heating circuits of a plant and
 * for its system as a whole, and reads and writes both as XML. A TAusdehnungSystem owns its
 * circuits and hands them the same pointers to the plant's generators and temperatures, which must
 * stay alive while the circuits are asked for values. A circuit keeps typed values beside flags
 * that say which were typed; its getters return the typed value or compute one afresh, so a change
 * in the plant shows at the next call. Setters check a value, store it and adjust the flags.
 * Loading goes through the same factories and setters.
 */
#include "heating/AusdehnungSystem.h"

#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungTemperaturen.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Figures for one type of heating surface. berechneInhalt uses the first three numbers for rows 0
// to 4 and only flaechenfaktor for rows 5 to 7, which is why the unused ones are 0.
struct Heizflaechentyp {
    t_LocalizedString name;
    // Power to which 60 K over the actual mean excess temperature is raised. With 1.33 and a mean
    // excess of 30 K the content grows by 2^1.33, about 2.51.
    double exponent;
    // Litres per kW when the mean of flow and return lies 60 K above 20 degrees, where the power
    // term becomes 1.
    double inhalt60K;
    // Litres per kW for the piping at a spread of 20 K between flow and return; a spread of 10 K
    // doubles it.
    double rohrleitung;
    // Litres per kW before faktorFlaechenheizung is applied and 2 litres per kW are taken off.
    double flaechenfaktor;
};

// The position in this table is the nameID of a circuit, which is also what gets saved, so rows
// must keep their order. isFBH and berechneInhalt both rely on the surface heatings standing at 5
// to 7, and addSystemElement on row 2 as its default.
const std::array<Heizflaechentyp, 8>& heizflaechentypen() {
    static const std::array<Heizflaechentyp, 8> typen = {{
        {{944, QStringLiteral("Stahl-/Röhrenradiatoren")}, 1.33, 12.7, 2.3, 0.0},
        {{490, QStringLiteral("Gussradiatoren")}, 1.33, 9.2, 2.3, 0.0},
        {{772, QStringLiteral("Plattenheizkörper")}, 1.29, 4.2, 2.3, 0.0},
        {{587, QStringLiteral("Konvektoren")}, 1.5, 1.7, 2.3, 0.0},
        {{621, QStringLiteral("Lüftung")}, 1.0, 1.0, 5.0, 0.0},
        {{3047, QStringLiteral("Flächenheizung/Kunststoffrohr")}, 0.0, 0.0, 0.0, 5.73},
        {{3049, QStringLiteral("Flächenheiz./Mikrorohr-Kunstst.")}, 0.0, 0.0, 0.0, 3.82},
        {{3048, QStringLiteral("Flächenheizung/Kupferrohr")}, 0.0, 0.0, 0.0, 5.348},
    }};
    return typen;
}

// Surface heatings without own temperatures run at these.
constexpr double FBH_VORLAUF = 50.0;
constexpr double FBH_RUECKLAUF = 40.0;

// What the plant's own contents are called in their limit messages.
const t_LocalizedString TEXT_SONSTIGER_INHALT{1549, QStringLiteral("sonstiger Inhalt")};
const t_LocalizedString TEXT_PUFFERSPEICHER{1520, QStringLiteral("Pufferspeicher")};
const t_LocalizedString TEXT_FERNLEITUNGEN{1550, QStringLiteral("Pipelines")};

double begrenzeFBH(double x) {
    const t_Wertgrenzen& g = TAusdehnungSystemElement::GRENZEN_FBH;
    // NaN needs its own test because each comparison with it is false; without it NaN would fall
    // through both limits and be returned.
    if (std::isnan(x) || x < g.Min)
        return g.Min;
    return x > g.Max ? g.Max : x;
}

} // namespace

// --- TAusdehnungSystemElement -----------------------------------------------------------------

TAusdehnungSystemElement::TAusdehnungSystemElement(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

TAusdehnungSystemElement::~TAusdehnungSystemElement() = default;

// Describes once, for reading, writing and limit checks, how a circuit's values map to XML. The
// table is built at the first call and shared by all circuits. Where a getter is given to
// gespeichert, the value in use is written, so a computed content or a followed temperature also
// lands in the file, while its switch tells the reader whether to take it back as typed.
const TAusdehnungSystemElement::Eingabewerte& TAusdehnungSystemElement::eingabewerte() {
    namespace S = XmlSystem;
    using El = TAusdehnungSystemElement;
    using W = t_AusdehnungVerbraucherWerte;
    using E = Eingabewerte;
    // A value the circuit takes from elsewhere until it is typed is read only where the entry says it
    // was typed; -1 stands for "not typed".
    const auto getippt = [](QLatin1String schalter, QLatin1String tag) {
        return [schalter, tag](const TQuiranXmlLeser& c) { return c.wahr(schalter) ? c.zahl(tag) : -1.0; };
    };
    // Written as in use.
    static const E tabelle{
        E::ganzzahl(&W::nameID, t_Eingabewert(S::typ)),
        E::schalter(&W::berechnungUeberAnteil, S::berechnungUeberAnteil),
        E::zahl(&W::anteil,
                t_Eingabewert(S::anteil, {246, QStringLiteral("Anteil")}, EINHEIT_PROZENT, {}, {0.0, 1000.0})
                    .angezeigt(0),
                &El::setAnteil)
            .gespeichert(&El::getAnteil)
            .gelesen(getippt(S::berechnungUeberAnteil, S::anteil)),
        E::ganzzahl(
            &W::leistung,
            t_Eingabewert(S::leistung, {607, QStringLiteral("Leistung")}, EINHEIT_KW, {}, {0.0, 30000.0})
                .angezeigt(0),
            [](El& e, double v) { return e.setLeistung(doubleToIntSafe(v)); })
            .gespeichert(&El::getLeistung),
        E::schalter(&W::inhaltManuell, S::inhaltManuell),
        E::zahl(&W::inhalt,
                t_Eingabewert(S::inhalt, {1449, QStringLiteral("Inhalt")}, EINHEIT_LITER, {}, GRENZEN_INHALT)
                    .angezeigt(0),
                &El::setInhalt)
            .gespeichert(&El::getInhalt)
            .gelesen(getippt(S::inhaltManuell, S::inhalt)),
        // The underfloor rows are a list of their own, read by ausEintrag.
        E::eingebettet(XmlHeizflaechen::heizkreise,
                       [](const El& e) { return createArrHeizflaechenFBHXML(e.arrHeizflaechenFBH); }),
        E::schalter(&W::temperaturenManuell, S::temperaturenManuell),
        E::zahl(&W::vorlauf,
                t_Eingabewert(S::vorlauf, {1314, QStringLiteral("Vorlauftemperatur")}, EINHEIT_GRAD, {},
                              TAusdehnungTemperaturen::GRENZEN_VORLAUF),
                &El::setVorlauf)
            .gespeichert(&El::getVorlauf)
            .gelesen(getippt(S::temperaturenManuell, S::vorlauf)),
        E::zahl(&W::ruecklauf,
                t_Eingabewert(S::ruecklauf, {1318, QStringLiteral("Rücklauftemperatur")}, EINHEIT_GRAD, {},
                              TAusdehnungTemperaturen::GRENZEN_RUECKLAUF),
                &El::setRuecklauf)
            .gespeichert(&El::getRuecklauf)
            .gelesen(getippt(S::temperaturenManuell, S::ruecklauf)),
    };
    return tabelle;
}

// Builds a circuit from the values the table read and the underfloor rows, which are read here
// separately. Temperatures are left out of the factory call and set afterwards.
std::unique_ptr<TAusdehnungSystemElement>
TAusdehnungSystemElement::ausEintrag(TQuiranTools* toolsObject, TAusdehnungErzeuger* erzeuger,
                                     TAusdehnungTemperaturen* temperaturen,
                                     const t_AusdehnungVerbraucherWerte& w, const TQuiranXmlLeser& eintrag) {
    const t_arrAusdehnungHeizflaechenFBH rows = loadArrHeizflaechenFBH(eintrag);
    // The share is -1 unless the entry says it was typed, so a typed 0 % still selects CreateAnt.
    // A content of -1 likewise leaves the content computed.
    std::unique_ptr<TAusdehnungSystemElement> e =
        w.anteil >= 0.0
            ? CreateAnt(toolsObject, erzeuger, temperaturen, w.nameID, rows, w.anteil, w.inhalt, -1.0, -1.0)
            : CreateLeist(toolsObject, erzeuger, temperaturen, w.nameID, rows, w.leistung, w.inhalt, -1.0,
                          -1.0);
    // Only a pair of positive temperatures counts as typed; with one of them missing the circuit
    // keeps following the plant or the surface-heating defaults.
    if (w.vorlauf > 0.0 && w.ruecklauf > 0.0) {
        // The flow goes first because setRuecklauf limits the return by the flow in use at that
        // moment.
        e->setVorlauf(w.vorlauf);
        e->setRuecklauf(w.ruecklauf);
    }
    return e;
}

void TAusdehnungSystemElement::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    namespace S = XmlSystem;
    // leistung has to stay first in this list: the raised maximum below is applied to
    // werte.first().
    QList<t_GrenzWert> werte =
        eingabewerte().grenzWerte(*this, {S::leistung, S::anteil, S::inhalt, S::vorlauf, S::ruecklauf});
    // A consumer given by its share takes its power from the plant's, which may pass the limit of a
    // typed power.
    if (berechnungUeberAnteil)
        werte.first().grenzen.Max = std::numeric_limits<double>::max();
    bringeInGrenzen(bereich, werte);
}

std::unique_ptr<TAusdehnungSystemElement>
TAusdehnungSystemElement::CreateLeist(TQuiranTools* toolsObject, TAusdehnungErzeuger* erzeuger,
                                      TAusdehnungTemperaturen* temperaturen, int nameID,
                                      const t_arrAusdehnungHeizflaechenFBH& arrHei, int leistung,
                                      double inhalt, double vorlauf, double ruecklauf) {
    // Plain new is needed here since the constructor is private and std::make_unique could not
    // reach it.
    std::unique_ptr<TAusdehnungSystemElement> e(new TAusdehnungSystemElement(toolsObject));
    // Typed before the generators are attached, which is fine because a power does not depend on
    // them.
    e->setLeistung(leistung);
    e->createGemeinsam(erzeuger, temperaturen, nameID, arrHei, inhalt, vorlauf, ruecklauf);
    return e;
}

std::unique_ptr<TAusdehnungSystemElement>
TAusdehnungSystemElement::CreateAnt(TQuiranTools* toolsObject, TAusdehnungErzeuger* erzeuger,
                                    TAusdehnungTemperaturen* temperaturen, int nameID,
                                    const t_arrAusdehnungHeizflaechenFBH& arrHei, double anteil,
                                    double inhalt, double vorlauf, double ruecklauf) {
    std::unique_ptr<TAusdehnungSystemElement> e(new TAusdehnungSystemElement(toolsObject));
    e->setAnteil(anteil);
    // A share of 0 % leaves the field unchanged; the circuit is still one entered by share.
    e->berechnungUeberAnteil = true;
    e->createGemeinsam(erzeuger, temperaturen, nameID, arrHei, inhalt, vorlauf, ruecklauf);
    return e;
}

// Shared second half of both factories. A negative content means computed, and one negative
// temperature is enough to make the circuit follow the plant, even if the other is given.
void TAusdehnungSystemElement::createGemeinsam(TAusdehnungErzeuger* erzeugerObjekt,
                                               TAusdehnungTemperaturen* temperaturenObjekt, int nameIDWert,
                                               const t_arrAusdehnungHeizflaechenFBH& arrHei,
                                               double inhaltWert, double vorlaufWert, double ruecklaufWert) {
    // Generators, temperatures and type must be in place before setInhalt, which compares the
    // typed content with the one computed from them.
    erzeuger = erzeugerObjekt;
    temperaturen = temperaturenObjekt;
    arrHeizflaechenFBH = arrHei;
    setNameID(nameIDWert);
    if (inhaltWert >= 0.0) {
        setInhalt(inhaltWert);
    } else {
        inhaltManuell = false;
        inhalt = 0.0;
    }
    // Set before the two setters so that they work on the circuit's own pair instead of first
    // taking over the temperatures it would otherwise follow. They may clear it again if the pair
    // equals the plant's.
    temperaturenManuell = vorlaufWert >= 0.0 && ruecklaufWert >= 0.0;
    if (temperaturenManuell) {
        setVorlauf(vorlaufWert);
        setRuecklauf(ruecklaufWert);
    } else {
        vorlauf = 0.0;
        ruecklauf = 0.0;
    }
}

// Counts a circuit without generators as one with 0 kW available, which makes a power given by
// share 0 as well.
int TAusdehnungSystemElement::gesamtLeistungDerErzeuger() const {
    return erzeuger ? erzeuger->gesamtLeistung() : 0;
}

// getLeistung and getAnteil call each other, but the flag ends it after one step: in either mode
// one of them returns its stored field at once. With 50 kW of generators a share of 40 % gives 20
// kW, and a typed 20 kW gives 40 %.
int TAusdehnungSystemElement::getLeistung() const {
    if (!berechnungUeberAnteil)
        return leistung;
    return rundeZuInteger(getAnteil() / 100.0 * gesamtLeistungDerErzeuger());
}

double TAusdehnungSystemElement::getAnteil() const {
    if (berechnungUeberAnteil)
        return anteil;
    const int gesamt = gesamtLeistungDerErzeuger();
    // The guard avoids dividing by zero without generator power, and the cast keeps 20 / 50 from
    // becoming 0 in integer division.
    return gesamt == 0 ? 0.0 : static_cast<double>(getLeistung()) / gesamt * 100.0;
}

// An untyped content is recomputed on each call from type, power and temperatures in use. The
// underfloor rows do not enter here; berechneInhaltDurchHeizflaechen sums those on its own.
double TAusdehnungSystemElement::getInhalt() const {
    if (inhaltManuell)
        return inhalt;
    return berechneInhalt(nameID, getLeistung(), getVorlauf(), getRuecklauf());
}

// The own value is tested first, so a surface heating with typed temperatures leaves its 50/40
// defaults. The plant's getter comes in as a member pointer so that flow and return share the same
// order of choice; without a plant object the result is 0.
double TAusdehnungSystemElement::temperatur(double eigene, double flaechenheizung,
                                            double (TAusdehnungTemperaturen::*anlage)() const) const {
    if (temperaturenManuell)
        return eigene;
    if (isFBH())
        return flaechenheizung;
    return temperaturen ? (temperaturen->*anlage)() : 0.0;
}

double TAusdehnungSystemElement::getVorlauf() const {
    return temperatur(vorlauf, FBH_VORLAUF, &TAusdehnungTemperaturen::getVorlauf);
}

double TAusdehnungSystemElement::getRuecklauf() const {
    return temperatur(ruecklauf, FBH_RUECKLAUF, &TAusdehnungTemperaturen::getRuecklauf);
}

// The range test is needed because setNameID lets types above 7 through, and at() would throw for
// them.
t_LocalizedString TAusdehnungSystemElement::getTypDescription() const {
    if (nameID < 0 || nameID > 7)
        return keinText;
    return heizflaechentypen().at(static_cast<size_t>(nameID)).name;
}

// Negative types become 0, but there is no upper limit; a type above 7 has no description and a
// computed content of 0.
t_DialogueForPermission TAusdehnungSystemElement::setNameID(int value) {
    nameID = value < 0 ? 0 : value;
    return keinDialog;
}

t_DialogueForPermission TAusdehnungSystemElement::setLeistung(int value) {
    double wert = value;
    const t_DialogueForPermission D = pruefeWert(XmlSystem::leistung, wert);
    const int neu = rundeZuInteger(wert);
    // Only a power that differs from the stored one is taken as typed and ends the calculation by
    // share.
    if (neu != leistung) {
        leistung = neu;
        berechnungUeberAnteil = false;
    }
    return D;
}

t_DialogueForPermission TAusdehnungSystemElement::setInhalt(double value) {
    const t_DialogueForPermission D = pruefeWert(XmlSystem::inhalt, value);
    // The value must match both the stored field and the content in use to count as unchanged.
    // Typing 0 while 76 litres are computed matches the stored 0 but not getInhalt, so it becomes
    // a typed content of 0.
    if (!(istGleich(value, inhalt, QUIRAN_EPS) && istGleich(value, getInhalt(), QUIRAN_EPS))) {
        inhalt = value;
        inhaltManuell = true;
    }
    return D;
}

// Switching to typed starts from the content computed so far, so the value does not jump.
// Switching back leaves the field stored but unused.
t_DialogueForPermission TAusdehnungSystemElement::setInhaltManuell(bool value) {
    if (value && !inhaltManuell)
        inhalt = getInhalt();
    inhaltManuell = value;
    return keinDialog;
}

// Compares the stored fields rather than the getters, which would return the plant's own values
// for a circuit that follows it. The match is exact, and without a plant object it is false.
bool TAusdehnungSystemElement::wieAnlagentemperaturen() const {
    return temperaturen && temperaturen->getVorlauf() == vorlauf && temperaturen->getRuecklauf() == ruecklauf;
}

// Stores a new flow and keeps the return below it. A circuit that followed other temperatures gets
// its own pair here, since flow and return share one flag.
t_DialogueForPermission TAusdehnungSystemElement::setVorlauf(double value) {
    // A return typed for this circuit that the new flow pushes down is told; one that follows the
    // plant's is not the user's.
    TWertwaechter folgen(tools);
    if (temperaturenManuell)
        folgen.beobachte(
            true, eingabewerte().wert(XmlSystem::ruecklauf), [this] { return getRuecklauf(); },
            TWertwaechter::Regel([this](double, double) {
                return TAusdehnungTemperaturen::regelRuecklauf(getVorlauf()).text();
            }));
    const t_DialogueForPermission D = pruefeWert(XmlSystem::vorlauf, value);
    // Read before the flow changes: for a circuit without own temperatures this is the return it
    // has been following, and it becomes its own. A surface heating at 50/40 given a flow of 60
    // thus takes 40 along as its return.
    double r = getRuecklauf();
    if (aendereWert(vorlauf, value)) {
        if (!temperaturenManuell) {
            // The flag must be set before setRuecklauf. Otherwise that method would see a circuit
            // without own temperatures and call setVorlauf back with the flow followed until now,
            // overwriting the new one.
            temperaturenManuell = true;
            setRuecklauf(r);
            // Read again because setRuecklauf may have limited the return.
            r = getRuecklauf();
        } else if (wieAnlagentemperaturen()) {
            // Typed values equal to the plant's no longer count as the circuit's own.
            temperaturenManuell = false;
        }
    }
    // Runs even when the flow is unchanged, so a return at or above the limit for this flow is
    // moved down by the fixed distance.
    if (r >= TAusdehnungTemperaturen::regelRuecklauf(value).grenze)
        setRuecklauf(value - TAusdehnungTemperaturen::ABSTAND_RUECKLAUF);
    return folgen.melde(D);
}

// Counterpart of setVorlauf. Here the return gives way: it is limited by the flow in use, and the
// flow is not pushed up.
t_DialogueForPermission TAusdehnungSystemElement::setRuecklauf(double value) {
    t_DialogueForPermission D = pruefeWert(XmlSystem::ruecklauf, value);
    // Taken before the flag can change, since afterwards getVorlauf would return the circuit's
    // own, possibly outdated field.
    const double v = getVorlauf();
    TAusdehnungTemperaturen::begrenzeRuecklauf(tools, eingabewerte().wert(XmlSystem::ruecklauf), v, value,
                                               &D);
    if (!istGleich(value, ruecklauf, QUIRAN_EPS)) {
        if (!temperaturenManuell) {
            // Set first so that the nested setVorlauf treats the circuit as having its own pair
            // and does not start another takeover.
            temperaturenManuell = true;
            setVorlauf(v);
            // Stored after setVorlauf, which can itself move the return when the old one lies too
            // close to the flow.
            ruecklauf = value;
        } else {
            ruecklauf = value;
            if (wieAnlagentemperaturen())
                temperaturenManuell = false;
        }
    }
    return D;
}

t_DialogueForPermission TAusdehnungSystemElement::setTemperaturenManuell(bool value) {
    if (value && !temperaturenManuell) {
        // Both values in use are copied while the flag is still off; once it is on, the getters
        // would only return the old fields.
        vorlauf = getVorlauf();
        ruecklauf = getRuecklauf();
    }
    temperaturenManuell = value;
    return keinDialog;
}

// Limits a copy of the row and then stores it whole. An id outside 0 to 3 is ignored without a
// message.
t_DialogueForPermission TAusdehnungSystemElement::setHeizflaecheFBH(int id, double durchmesser,
                                                                    double abstand, double flaeche) {
    if (id >= 0 && id <= 3) {
        t_AusdehnungHeizflaechenFBH zeile{durchmesser, abstand, flaeche};
        setHeizkreisFBH(zeile);
        arrHeizflaechenFBH.at(static_cast<size_t>(id)) = zeile;
    }
    return keinDialog;
}

// Correction for surface heatings from two parts: f depends on how the return's excess over 20
// degrees relates to the flow's, h on the mean excess. For 50/40, q is 20/30 = 0.667 and f 1.007,
// x is 50/120 = 0.417 and h 2.62, which gives about 2.64. From q = 0.7 upwards f stays 1.
double TAusdehnungSystemElement::faktorFlaechenheizung(double tv, double tr) {
    // A flow of exactly 20 degrees would divide by zero.
    const double q = tv == 20.0 ? 0.0 : (tr - 20.0) / (tv - 20.0);
    double f = 1.0;
    if (q < 0.2)
        f = 2.7 * q + 1.81;
    else if (q < 0.3)
        f = -1.3 * q + 1.53;
    else if (q < 0.4)
        f = -0.6 * q + 1.32;
    else if (q < 0.5)
        f = -0.4 * q + 1.24;
    else if (q < 0.7)
        f = -0.2 * q + 1.14;
    // Mean excess temperature over 60 K, the same relation berechneInhalt uses for radiators,
    // turned upside down; hence the negative exponent below.
    const double x = (tv + tr - 40.0) / 120.0;
    // Zero raised to a negative power would be infinite, so it is replaced by 0.
    const double h = x == 0.0 ? 0.0 : std::pow(x, -1.1);
    return f * h;
}

double TAusdehnungSystemElement::berechneInhalt(int nameID, double leistung, double tv, double tr) {
    if (nameID < 0 || nameID > 7)
        return 0.0;
    const Heizflaechentyp& typ = heizflaechentypen().at(static_cast<size_t>(nameID));
    if (nameID >= 5)
        return leistung * typ.flaechenfaktor * faktorFlaechenheizung(tv, tr) - 2.0 * leistung;
    const double delta = tv - tr;
    const double theta = (tv + tr) / 2.0 - 20.0;
    // Both values are divisors below; without spread or without excess over 20 degrees the content
    // is given as 0.
    if (delta == 0.0 || theta == 0.0)
        return 0.0;
    return leistung * (std::pow(60.0 / theta, typ.exponent) * typ.inhalt60K + typ.rohrleitung * 20.0 / delta);
}

// The upper bound of each power band belongs to it, and so do 110 degrees to the lower temperature
// range. 30 kW at 110 degrees gives 3.0, 31 kW gives 2.0, and 31 kW at 120 degrees 1.5. Up to 30
// kW above 110 degrees there is no factor and the result is 0.
double TAusdehnungSystemElement::getSWKIZuschlagsfaktor(double vorlauf, int leistung) {
    const bool bis110 = istKleinerGleich(vorlauf, 110.0);
    if (leistung <= 0)
        return 0.0;
    if (leistung <= 30)
        return bis110 ? 3.0 : 0.0;
    if (leistung <= 150)
        return bis110 ? 2.0 : 1.5;
    return bis110 ? 1.5 : 1.2;
}

// Area over laying distance is the pipe length, times the pipe's cross-section its volume. The
// distance is in metres, so dividing it by 1000 turns cubic metres into litres. Pipe of 16 mm at
// 0.2 m on 20 m² is 100 m long and holds about 20.1 litres.
double TAusdehnungSystemElement::eVerlegeartHeizteil(double d, double s, double F) {
    // Keeps empty rows from dividing by zero; they add nothing to a sum.
    if (s / 1000.0 > 0.0 && F > 0.0)
        return F * (std::numbers::pi / 4.0 * (d / 1000.0) * (d / 1000.0)) / (s / 1000.0);
    return 0.0;
}

double TAusdehnungSystemElement::berechneInhaltDurchHeizflaechen(const t_arrAusdehnungHeizflaechenFBH& rows) {
    double summe = 0.0;
    for (const auto& r : rows)
        summe += eVerlegeartHeizteil(r.durchmesser, r.abstand, r.flaeche);
    return summe;
}

void TAusdehnungSystemElement::setHeizkreisFBH(t_AusdehnungHeizflaechenFBH& heizflaeche) {
    heizflaeche.durchmesser = begrenzeFBH(heizflaeche.durchmesser);
    heizflaeche.abstand = begrenzeFBH(heizflaeche.abstand);
    heizflaeche.flaeche = begrenzeFBH(heizflaeche.flaeche);
}

// --- TAusdehnungSystem ------------------------------------------------------------------------

TAusdehnungSystem::TAusdehnungSystem(TQuiranTools* toolsObject, TAusdehnungErzeuger* erzeugerObjekt,
                                     TAusdehnungTemperaturen* temperaturenObjekt,
                                     const t_arrDNLaengen& arrLaengen, double sonstigerInhaltWert,
                                     double pufferspeicherWert, double fernleitungenWert, bool ersterAufruf) {
    addObj(toolsObject);
    erzeuger = erzeugerObjekt;
    temperaturen = temperaturenObjekt;
    // Has to be stored before setFernleitungen, which compares its value with the content of these
    // pipes.
    arrLaengenBeiDNs = arrLaengen;
    // The first call passes the values through their setters and drops the returned dialogs.
    // Otherwise they are stored unchecked, so that pruefeGeladeneWerte can still find and report
    // one outside its limits.
    if (ersterAufruf) {
        setSonstigerInhalt(sonstigerInhaltWert);
        setPufferspeicher(pufferspeicherWert);
        setFernleitungen(fernleitungenWert);
    } else {
        sonstigerInhalt = sonstigerInhaltWert;
        pufferspeicher = pufferspeicherWert;
        fernleitungen = fernleitungenWert;
    }
}

// The circuits go with systemListe; the generators and temperatures are left alone.
TAusdehnungSystem::~TAusdehnungSystem() = default;

// Adds a panel radiator circuit that takes the share still free: after 60 % and 25 % it gets 15 %.
// If 100 % is reached or passed it gets 0 %, yet still counts as given by share.
void TAusdehnungSystem::addSystemElement() {
    const double rest = std::max(0.0, 100.0 - gesamtAnteil(-1));
    addSystemElementAnt(2, rest, t_arrAusdehnungHeizflaechenFBH{}, -1.0);
}

// A negative inhalt leaves the content computed; the two -1.0 make the new circuit follow the
// plant's temperatures. The same holds for addSystemElementLeist.
void TAusdehnungSystem::addSystemElementAnt(int nameID, double anteil,
                                            const t_arrAusdehnungHeizflaechenFBH& arrHei, double inhalt) {
    systemListe.push_back(TAusdehnungSystemElement::CreateAnt(tools, erzeuger, temperaturen, nameID, arrHei,
                                                              anteil, inhalt, -1.0, -1.0));
}

void TAusdehnungSystem::addSystemElementLeist(int nameID, int leistung,
                                              const t_arrAusdehnungHeizflaechenFBH& arrHei, double inhalt) {
    systemListe.push_back(TAusdehnungSystemElement::CreateLeist(tools, erzeuger, temperaturen, nameID, arrHei,
                                                                leistung, inhalt, -1.0, -1.0));
}

// A number outside the list deletes the last circuit: with three circuits both -1 and 5 remove the
// one at index 2.
void TAusdehnungSystem::deleteSystemElement(int nr) {
    // Without this return an empty list would give the index -1 below and an erase outside the
    // vector.
    if (systemListe.empty())
        return;
    if (nr < 0 || nr >= anzahlElemente())
        nr = anzahlElemente() - 1;
    // Destroys the circuit, so pointers to it become invalid, and the circuits behind it move down
    // by one number.
    systemListe.erase(systemListe.begin() + nr);
}

TAusdehnungSystemElement* TAusdehnungSystem::getSystemElement(int nr) const {
    return TAusdehnungSystemElement::element(systemListe, nr);
}

void TAusdehnungSystem::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    namespace S = XmlSystem;
    // The content computed from the pipe lengths is taken even above the limit of a typed one.
    const t_Wertgrenzen grenzenFernleitungen{
        GRENZEN_INHALT.Min,
        std::max(GRENZEN_INHALT.Max, TSolaranlageRohrleitungen::dnGesamtInhalt(arrLaengenBeiDNs))};
    // The getters read the stored fields and the corrections go through the public setters, so the
    // same limits and texts apply as for typed values.
    bringeInGrenzen(bereich, {{S::sonstigerInhalt,
                               [this] { return sonstigerInhalt; },
                               GRENZEN_INHALT,
                               [this](double v) { setSonstigerInhalt(v); },
                               {TEXT_SONSTIGER_INHALT, EINHEIT_LITER, 0}},
                              {S::pufferspeicher,
                               [this] { return pufferspeicher; },
                               GRENZEN_INHALT,
                               [this](double v) { setPufferspeicher(v); },
                               {TEXT_PUFFERSPEICHER, EINHEIT_LITER, 0}},
                              {S::fernleitungen,
                               [this] { return fernleitungen; },
                               grenzenFernleitungen,
                               [this](double v) { setFernleitungen(v); },
                               {TEXT_FERNLEITUNGEN, EINHEIT_LITER, 0}}});
    // The circuits are reported under the consumer list's own area, not under bereich.
    TAusdehnungSystemElement::pruefeListe(systemListe,
                                          bereichDesElements(HEIZUNGSANLAGE, QString(S::verbraucherListe)));
}

t_DialogueForPermission TAusdehnungSystem::setSonstigerInhalt(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_INHALT, value, 0, TEXT_SONSTIGER_INHALT, EINHEIT_LITER);
    aendereWert(sonstigerInhalt, value);
    return D;
}

// The value passes the limit check before it is stored, as in setSonstigerInhalt.
t_DialogueForPermission TAusdehnungSystem::setPufferspeicher(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_INHALT, value, 0, TEXT_PUFFERSPEICHER, EINHEIT_LITER);
    aendereWert(pufferspeicher, value);
    return D;
}

// An unchanged value returns before the check. The exemption from the limit holds only for a value
// that matches the pipes' content and is not 0; a 0 is checked even when there are no pipes.
t_DialogueForPermission TAusdehnungSystem::setFernleitungen(double value) {
    t_DialogueForPermission D = keinDialog;
    if (istGleich(value, fernleitungen, QUIRAN_EPS))
        return D;
    // The content computed from the pipe lengths is taken as it is, even above the limit.
    if (!istGleich(value, TSolaranlageRohrleitungen::dnGesamtInhalt(arrLaengenBeiDNs), QUIRAN_EPS) ||
        istGleich(value, 0.0, QUIRAN_EPS))
        D = checkGrenzen(GRENZEN_INHALT, value, 0, TEXT_FERNLEITUNGEN, EINHEIT_LITER);
    fernleitungen = value;
    return D;
}

// Takes lengths and content together so that they stay in step. The content is stored without a
// limit check and also replaces one typed by hand.
void TAusdehnungSystem::setArrLaengenBeiDNs(const t_arrDNLaengen& value, double rohrleitungsinhalt) {
    arrLaengenBeiDNs = value;
    if (!istGleich(rohrleitungsinhalt, fernleitungen, QUIRAN_EPS))
        fernleitungen = rohrleitungsinhalt;
}

double TAusdehnungSystem::gesamtAnteil(int rundeAufDecimals) const {
    return TAusdehnungSystemElement::summe(systemListe, &TAusdehnungSystemElement::getAnteil,
                                           rundeAufDecimals);
}

// Adds whole kW, as getLeistung has already rounded each circuit given by share. Three circuits at
// 33.3 % of 50 kW count 17 kW each, 51 in total.
int TAusdehnungSystem::gesamtLeistung() const {
    return TAusdehnungSystemElement::summe(systemListe, &TAusdehnungSystemElement::getLeistung);
}

double TAusdehnungSystem::inhaltDerHeizkreise(int rundeAufDecimals) const {
    return TAusdehnungSystemElement::summe(systemListe, &TAusdehnungSystemElement::getInhalt,
                                           rundeAufDecimals);
}

// Parts are rounded one by one before they are added, so the total agrees with the rounded parts:
// at 0 decimals three contents of 10.4 litres give 30, not 31. fakeInhalt leaves the buffer
// storage out.
double TAusdehnungSystem::gesamtInhalt(int rundeAufDecimals, bool fakeInhalt) const {
    return rundeAufStellen(fernleitungen, rundeAufDecimals) +
           (fakeInhalt ? 0.0 : rundeAufStellen(pufferspeicher, rundeAufDecimals)) +
           rundeAufStellen(sonstigerInhalt, rundeAufDecimals) +
           rundeAufStellen(inhaltDerHeizkreise(rundeAufDecimals), rundeAufDecimals);
}

// Weighted circuit by circuit, since circuits may run at different temperatures and a factor for
// the total content would not fit them. The factor counts from the filling temperature to the
// circuit's flow, or to its return with ueberRuecklauf.
double TAusdehnungSystem::ausdehnungDerHeizkreise(double antiF, bool ueberRuecklauf) const {
    double summe = 0.0;
    for (const auto& e : systemListe) {
        const double t = ueberRuecklauf ? e->getRuecklauf() : e->getVorlauf();
        summe +=
            TAusdehnungTemperaturen::ausdehnungsfaktor(t, TAusdehnungTemperaturen::FUELLTEMPERATUR, antiF) *
            e->getInhalt();
    }
    return summe;
}

// Negative when the circuits take more than the generators give. Without generators it is 0, which
// darfBereichVerlassen reads as balanced.
int TAusdehnungSystem::getRestwaerme() const {
    if (!erzeuger)
        return 0;
    return erzeuger->gesamtLeistung() - gesamtLeistung();
}

int TAusdehnungSystem::getAnzahlOfSystemTyp(int SystemTyp) const {
    int anzahl = 0;
    for (const auto& e : systemListe) {
        if (e->getNameID() == SystemTyp)
            ++anzahl;
    }
    return anzahl;
}

void TAusdehnungSystem::getGesamtValuesOfSystemTyp(int SystemTyp, double& resultProcent, double& resultKW,
                                                   double& resultLitre) const {
    // Whatever the caller passed in is overwritten, so a type without circuits yields zeros.
    resultProcent = 0.0;
    resultKW = 0.0;
    resultLitre = 0.0;
    for (const auto& e : systemListe) {
        if (e->getNameID() != SystemTyp)
            continue;
        resultProcent += e->getAnteil();
        resultKW += e->getLeistung();
        resultLitre += e->getInhalt();
    }
}

// Checks in order for too much power, unused power and an empty plant, and asks only about the
// first that applies. The water content is thus looked at only when the power is balanced.
t_DialogueForPermission TAusdehnungSystem::darfBereichVerlassen(bool& darfVerlassen,
                                                                bool& permissionIfNecessary) const {
    darfVerlassen = true;
    t_DialogueForPermission frage = keinDialog;
    const int rest = getRestwaerme();
    if (rest < 0) {
        frage = setzeDialog(getLocalizedString(1288, QStringLiteral("Sie haben mehr Leistung verbraucht als "
                                                                    "erzeugt wird! Wollen Sie trotzdem "
                                                                    "weitermachen?")),
                            false);
    } else if (rest > 0) {
        frage = setzeDialog(getLocalizedString(1277, QStringLiteral("Sie haben nicht die gesamte Leistung "
                                                                    "ausgeschöpft! Wollen Sie trotzdem "
                                                                    "weitermachen?")),
                            false);
    } else if (istGleich(gesamtInhalt(-1, false), 0.0, QUIRAN_EPS)) {
        frage =
            setzeDialog(getLocalizedString(1280, QStringLiteral("Die Anlage hat keinen Wasserinhalt! Wollen "
                                                                "Sie trotzdem weitermachen?")),
                        false);
    } else {
        return keinDialog;
    }
    // A permission given in advance answers the question and is used up by it, so the next call
    // asks again. It stays untouched when there was nothing to ask.
    if (permissionIfNecessary) {
        permissionIfNecessary = false;
        return keinDialog;
    }
    darfVerlassen = false;
    return frage;
}

// --- XML --------------------------------------------------------------------------------------

namespace {

const t_LocalizedString VERBRAUCHER{3085, QStringLiteral("Verbraucher")};

} // namespace

// Writes all four rows, empty ones too, so that each keeps its position when read back. The
// content of a row is written along but not read again, as it follows from the other three values.
QString TAusdehnungSystemElement::createArrHeizflaechenFBHXML(const t_arrAusdehnungHeizflaechenFBH& rows) {
    QString heizkreise;
    for (const auto& r : rows) {
        QString zeile;
        TVizuruz::addXML(zeile, XmlHeizflaechen::durchmesser, r.durchmesser, 9);
        TVizuruz::addXML(zeile, XmlHeizflaechen::abstand, r.abstand, 9);
        TVizuruz::addXML(zeile, XmlHeizflaechen::flaeche, r.flaeche, 9);
        TVizuruz::addXML(zeile, XmlHeizflaechen::inhalt,
                         eVerlegeartHeizteil(r.durchmesser, r.abstand, r.flaeche), 9);
        heizkreise += TVizuruz::xmlTag(XmlHeizflaechen::heizflaeche, zeile, false);
    }
    return TVizuruz::xmlTag(XmlHeizflaechen::heizkreise, heizkreise, false);
}

t_arrAusdehnungHeizflaechenFBH TAusdehnungSystemElement::loadArrHeizflaechenFBH(const QString& xmlContent,
                                                                                const TQuiranTools* tools) {
    return loadArrHeizflaechenFBH(TQuiranXmlLeser(tools, VERBRAUCHER, xmlContent));
}

t_arrAusdehnungHeizflaechenFBH TAusdehnungSystemElement::loadArrHeizflaechenFBH(const TQuiranXmlLeser& xml) {
    t_arrAusdehnungHeizflaechenFBH rows{};
    const QList<TQuiranXmlLeser> eintraege =
        xml.eintraege(XmlHeizflaechen::heizkreise, XmlHeizflaechen::heizflaeche);
    // Rows beyond the fourth are ignored, since rows.at would throw for them; missing ones keep
    // their zeros.
    for (int i = 0; i < eintraege.size() && i < 4; ++i) {
        const TQuiranXmlLeser& e = eintraege.at(i);
        auto& r = rows.at(static_cast<size_t>(i));
        r.durchmesser = e.zahl(XmlHeizflaechen::durchmesser, GRENZEN_FBH,
                               {{391, QStringLiteral("Durchmesser")}, EINHEIT_MM, 2});
        r.abstand =
            e.zahl(XmlHeizflaechen::abstand, GRENZEN_FBH, {{205, QStringLiteral("Abstand")}, EINHEIT_M, 2});
        r.flaeche =
            e.zahl(XmlHeizflaechen::flaeche, GRENZEN_FBH, {{448, QStringLiteral("Fläche")}, EINHEIT_M2, 1});
    }
    return rows;
}

// Totals, remaining heat and power are written as results only. loadXML reads back the circuits,
// the pipe lengths and the three contents, and the rest is computed anew.
QString TAusdehnungSystem::createXML() const {
    QString xml;
    xml += TAusdehnungSystemElement::listenXML(systemListe);
    TVizuruz::addXML(xml, XmlSystem::sonstigerInhalt, sonstigerInhalt, 9);
    TVizuruz::addXML(xml, XmlSystem::heizflaechenleistung, gesamtLeistung());
    TVizuruz::addXML(xml, XmlSystem::pufferspeicher, pufferspeicher, 9);
    TVizuruz::addXML(xml, XmlSystem::restwaermeleistung, getRestwaerme());
    TVizuruz::addXML(xml, XmlSystem::fernleitungen, fernleitungen, 9);
    xml += TSolaranlageRohrleitungen::createDnListeXML(arrLaengenBeiDNs);
    TVizuruz::addXML(xml, XmlSystem::anlagenInhalt, gesamtInhalt(-1, false), 9);
    // Without generators the two elements that need their content are left out rather than written
    // as 0.
    if (erzeuger) {
        TVizuruz::addXML(xml, XmlSystem::waermeerzeugerInhalte, erzeuger->gesamtInhalt(-1, false), 9);
        TVizuruz::addXML(xml, XmlSystem::gesamtInhalt,
                         erzeuger->gesamtInhalt(-1, false) + gesamtInhalt(-1, false), 9);
    }
    return TVizuruz::xmlTag(XmlHeizung::system, xml, false);
}

std::unique_ptr<TAusdehnungSystem> TAusdehnungSystem::loadXML(TQuiranTools* toolsObject,
                                                              const QString& xmlContent, bool starteAnwendung,
                                                              TAusdehnungErzeuger* inputErzeuger,
                                                              TAusdehnungTemperaturen* inputTemperaturen) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, HEIZUNGSANLAGE, xmlContent, XmlHeizung::system);
    // Read first, because the constructor needs the lengths to judge the content of the
    // long-distance pipes.
    const t_arrDNLaengen laengen = TSolaranlageRohrleitungen::loadDnListe(c);
    auto system = std::make_unique<TAusdehnungSystem>(
        toolsObject, inputErzeuger, inputTemperaturen, laengen, c.zahl(XmlSystem::sonstigerInhalt),
        c.zahl(XmlSystem::pufferspeicher), c.zahl(XmlSystem::fernleitungen), starteAnwendung);
    // The circuits get the same generator and temperature pointers as the system, so that shares
    // and followed temperatures refer to one plant.
    system->systemListe = TAusdehnungSystemElement::loadXMLList(
        c, VERBRAUCHER, [&](const t_AusdehnungVerbraucherWerte& w, const TQuiranXmlLeser& e) {
            return TAusdehnungSystemElement::ausEintrag(toolsObject, inputErzeuger, inputTemperaturen, w, e);
        });
    return system;
}
