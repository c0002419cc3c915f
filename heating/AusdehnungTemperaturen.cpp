/*
 * Keeps the flow, return, controller set point, limiter and glycol content of an expansion
 * calculation consistent, and derives from them how much the plant's content expands. A setter
 * whose change can move other figures first records the stand, lets an internal setter check the
 * value and adjust its dependants, then reports the typed figures that moved. The chain runs from
 * the flow to the return and set point, and from the set point to the limiter, so a new part is
 * filled in that order. A changed limiter or glycol content also passes its vapour pressure on to
 * the plant's pressures.
 */
#include "heating/AusdehnungTemperaturen.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungFolgenstand.h"
#include "heating/AusdehnungSystem.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

namespace X = XmlTemperaturen;

// What the page shows, in the expert mode or for a kind of calculation as the region has it.
bool vorlaufSichtbar(bool expertenmodus, t_enumBerechnungsart art) {
    // Under EN12828 the expansion is reckoned from the set point, and outside the expert mode the
    // flow is pulled along by it, so the flow is no input there.
    return expertenmodus || art != EN12828;
}
// The kinds listed reckon with a return of their own, for instance as half of the mean (tv + tr) /
// 2. VORLAUFTEMPERATUR derives the return from the flow instead, and EN12828 derives it from the
// set point.
bool ruecklaufSichtbar(bool expertenmodus, t_enumBerechnungsart art) {
    return expertenmodus || art == MITTLERE_ANLAGENTEMPERATUR || art == TEMPERATUREN_IN_DEN_HEIZKREISEN ||
           art == SWKI_93_1;
}
bool reglerSichtbar(bool expertenmodus, t_enumBerechnungsart art) {
    return expertenmodus || art == EN12828;
}

// The temperatures and the plant's pressures as they stood before a setter: taking it costs a few copies.
struct t_Temperaturstand {
    double tv = 0.0;
    double tr = 0.0;
    double regler = 0.0;
    // Value and typed flag are kept together, because a limiter that moved is reported when it was
    // typed before the setter ran, while a proposed one follows silently.
    TVorschlagswert stb;
    // The kind as stored; the region that may override it does not change within a setter.
    t_enumBerechnungsart berechnungsart = EN12828;
    // The plant's pressures, which the limiter's vapour pressure may move.
    const TAusdehnungDruecke* druecke = nullptr;
    // Belongs to druecke and stays default-constructed while that pointer is null, so test the
    // pointer before reading it.
    t_Druckstand druck;
};

// The pressures of the heating plant anlage that the limiter's vapour pressure may move; none in the
// parts that size with these temperatures without a limiter's vapour pressure.
const TAusdehnungDruecke* druckeDerAnlage(const TAusdehnungBerechnung* anlage, t_enumProgrammteil teil) {
    // Null means that there are no pressures to watch; the callers test for it before they take or
    // compare a pressure stand.
    return anlage && teil == HEIZUNGSANLAGE ? anlage->getDruecke() : nullptr;
}

// The stand of t before a setter: its stored kind and the pressures of the plant anlage that owns it.
t_Temperaturstand temperaturstand(const TAusdehnungTemperaturen& t, t_enumBerechnungsart berechnungsart,
                                  const TAusdehnungBerechnung* anlage, t_enumProgrammteil teil) {
    const TAusdehnungDruecke* druecke = druckeDerAnlage(anlage, teil);
    // The values are matched to the fields of t_Temperaturstand by position. Flow, return and set
    // point are all doubles, so a swapped pair would still compile and report the wrong figure as
    // moved.
    return {t.getVorlauf(),
            t.getRuecklauf(),
            t.getRegler(),
            {t.getSTB(), t.isManualSTB()},
            berechnungsart,
            druecke,
            druecke ? druckstand(*druecke) : t_Druckstand{}};
}

// eigene, followed by the message of every temperature the user typed before (vorher) other than eigener
// (the element of the value being set), and of every typed pressure, that moved since. A temperature the
// page showed is the user's; one it hid follows the kind of calculation. Each is told by the rule that
// moved it, as the kind of calculation stands afterwards. Where no figure moved no watcher is built.
t_DialogueForPermission meldeTemperaturfolgen(const TAusdehnungTemperaturen& t, const TQuiranTools* tools,
                                              const t_Temperaturstand& vorher, QLatin1String eigener,
                                              t_DialogueForPermission eigene) {
    using T = TAusdehnungTemperaturen;
    const bool druckBewegt = vorher.druecke && getippteBewegt(*vorher.druecke, vorher.druck);
    // The value being set is the setter's own message, not a follow.
    const auto gleich = [eigener](QLatin1String wert, double jetzt, double dann) {
        // An exact comparison suffices: a figure that no setter touched is still the same double
        // as its copy in the stand.
        return jetzt == dann || wert == eigener;
    };
    // Hidden temperatures count here too. Whether one that moved is reported is decided further
    // down by its visibility.
    if (!druckBewegt && gleich(X::vorlauf, t.getVorlauf(), vorher.tv) &&
        gleich(X::ruecklauf, t.getRuecklauf(), vorher.tr) &&
        gleich(X::regler, t.getRegler(), vorher.regler) && gleich(X::stb, t.getSTB(), vorher.stb))
        return eigene;
    TWertwaechter w(tools);
    const auto& werte = T::eingabewerte();
    // The rules and getters below capture this pointer and read the object after the change. The
    // watcher ends with this function, so the pointer outlives it.
    const T* p = &t;
    const bool expertenmodus = t.getExpertenmodus();
    // The kind from before the setter, with the region's override applied again;
    // getBerechnungsart() would already give the new one. On a switch from EN12828 to
    // VORLAUFTEMPERATUR outside the expert mode, the set point was on the page and is watched,
    // although the new kind hides it.
    const t_enumBerechnungsart art = heizungRegion(tools) == SWITZERLAND ? SWKI_93_1 : vorher.berechnungsart;
    if (eigener != X::vorlauf && vorlaufSichtbar(expertenmodus, art)) {
        w.beobachte(
            true, werte.wert(X::vorlauf), [p] { return p->getVorlauf(); },
            TWertwaechter::Regel([](double, double) { return QStringLiteral("tv = tmax"); }));
        // The setter has already run when the watcher is built, so the earlier value has to be
        // supplied from the stand.
        w.abEingabe(vorher.tv);
    }
    // A typed return moves only by its rule below the flow: it is derived from the flow only where the
    // page hides it.
    if (eigener != X::ruecklauf && ruecklaufSichtbar(expertenmodus, art)) {
        w.beobachte(
            true, werte.wert(X::ruecklauf), [p] { return p->getRuecklauf(); },
            TWertwaechter::Regel([p](double, double nachher) {
                // The text for a derived return needs both: the page hides the return now, and it
                // lies at the derived distance below the flow, within QUIRAN_EPS. Otherwise the
                // limit against the flow as it now stands is named.
                return !p->isRuecklaufVisible() &&
                               istGleich(nachher, p->getVorlauf() - T::ABSTAND_VORLAUF_RUECKLAUF, QUIRAN_EPS)
                           ? T::ruecklaufFolgtVorlauf()
                           : T::regelRuecklauf(p->getVorlauf()).text();
            }));
        w.abEingabe(vorher.tr);
    }
    // The set point is raised to the flow by its rule, or follows the flow in the kinds that derive it.
    if (eigener != X::regler && reglerSichtbar(expertenmodus, art)) {
        w.beobachte(
            true, werte.wert(X::regler), [p] { return p->getRegler(); },
            TWertwaechter::Regel([p](double vorher, double nachher) {
                const t_enumBerechnungsart a = p->getBerechnungsart();
                // In these two kinds setVorlaufIntern leaves the set point its own value and lifts
                // it where the flow passes it. With EN12828 in the expert mode, a set point of 80
                // and a flow raised to 90 give 90, told as the limit; a set point that fell is
                // told as following the flow.
                return nachher > vorher && (a == EN12828 || a == TEMPERATUREN_IN_DEN_HEIZKREISEN)
                           ? T::regelRegler(p->getVorlauf()).text()
                           : T::reglerFolgtVorlauf();
            }));
        w.abEingabe(vorher.regler);
    }
    // Here the typed flag decides instead of the page's visibility, and it is the flag from before
    // the setter.
    if (eigener != X::stb && vorher.stb.manuell) {
        w.beobachte(
            true, werte.wert(X::stb), [p] { return p->getSTB(); },
            TWertwaechter::Regel([p](double, double) { return T::regelSTB(p->getRegler()).text(); }));
        w.abEingabe(vorher.stb);
    }
    // The limiter's vapour pressure sets the least p0 of the plant's pressures.
    if (vorher.druecke)
        beobachteDruckfolgen(*vorher.druecke, w, QLatin1String(), vorher.druck);
    return w.melde(eigene);
}

} // namespace

// Ties the stored values to their XML tag, field, limits, texts and setter, so that loading,
// saving and messages work from one description. The table is built on the first call and shared
// by all objects; entries therefore reach an object through member pointers or the argument t,
// never through this.
const TAusdehnungTemperaturen::Eingabewerte& TAusdehnungTemperaturen::eingabewerte() {
    using T = TAusdehnungTemperaturen;
    // The page shows whole degrees; a limit message one decimal.
    const auto temperatur = [](QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe,
                               t_Wertgrenzen grenzen) {
        return t_Eingabewert(tag, std::move(name), EINHEIT_GRAD, std::move(hilfe), grenzen).eingegeben(0);
    };
    static const Eingabewerte tabelle{
        // The stored choice; the region may override it, and the file holds what applies.
        auswahl(
            &T::berechnungsart, X::berechnungsart,
            [](int ordinal) { return static_cast<t_enumBerechnungsart>(ordinal); },
            [](T& t, double v) { return t.setBerechnungsart(static_cast<t_enumBerechnungsart>(int(v))); })
            .gespeichert([](const T& t) { return double(t.getBerechnungsart()); })
            .gelesen([](const TQuiranXmlLeser& c) {
                return double(c.ganzzahl(X::berechnungsart, EN12828, SWKI_93_1, EN12828));
            }),
        // After a load each temperature goes through its setter as a new part sets them: each may move the
        // ones after it.
        zahl(&T::tv,
             temperatur(X::vorlauf, {1314, QStringLiteral("Vorlauftemperatur")},
                        {1783, QStringLiteral("Auslegungsvorlauftemperatur des Heizsystems. Z.B bei 90/70°C, "
                                              "tv= 90°C. Eingabewerte können 30°C <=tv<=105 °C sein.")},
                        GRENZEN_VORLAUF),
             [](T& t, double v) { return t.setVorlaufIntern(v, true, true); }),
        zahl(&T::tr,
             temperatur(X::ruecklauf, {1318, QStringLiteral("Rücklauftemperatur")},
                        {1879, QStringLiteral("Hilfetext Rücklauftemperatur")}, GRENZEN_RUECKLAUF),
             [](T& t, double v) { return t.setRuecklaufIntern(v, true, true, true); }),
        zahl(&T::regler,
             temperatur(X::regler, {3044, QStringLiteral("max. Sollwert Regler")},
                        {1785, QStringLiteral("Hilfetext Sollwert-Regler")}, {30.0, 105.0})
                 .beschriftet({936, QStringLiteral("max. Sollwert Regler")}),
             [](T& t, double v) { return t.setReglerIntern(v, true); }),
        vorschlag(&T::stb,
                  temperatur(X::stb, {3045, QStringLiteral("Wächter (STB)")},
                             {1787, QStringLiteral("Einstellwert des/der an dem/den Wärmeerzeuger/n "
                                                   "installierten Sicherheitstemperaturbegrenzern oder "
                                                   "-wächtern. Mögliche Werte zwischen 40 und 120 °C.")},
                             {40.0, 120.0})
                      .beschriftet({924, QStringLiteral("Wächter (STB)")}),
                  &T::setSTB)
            // A plant without a safety temperature limiter stores none: its limiter is proposed.
            .gelesen([](const TQuiranXmlLeser& c) { return c.roh(X::stb).isEmpty() ? 0.0 : c.zahl(X::stb); }),
        zahl(&T::frostschutz,
             frostschutzwert(X::frostschutz, {2032, QStringLiteral("Hilfetext Frostschutz")}),
             &T::setFrostschutz),
        auswahl(
            &T::membranschutzGewaehlt, X::membranschutzGewaehlt,
            [](int ordinal) { return static_cast<t_enumMembranschutz>(ordinal); },
            [](T& t, double v) {
                return t.setMembranschutzGewaehlt(static_cast<t_enumMembranschutz>(int(v)));
            })
            .gespeichert([](const T& t) { return double(t.getMembranschutzGewaehlt()); })
            .gelesen([](const TQuiranXmlLeser& c) {
                return double(c.ganzzahl(X::membranschutzGewaehlt, VORSCHALTGEFAESS, ANDERE_MASSNAHMEN,
                                         VORSCHALTGEFAESS));
            }),
        vonHand(&T::stb, X::stbManuell),
        schalter(&T::expertenmodus, XmlHeizung::expertenmodus, &T::setExpertenmodus),
        abgeleitet(X::ausdehnung, [](const T& t) { return t.ausdehnung(); }),
        abgeleiteterSchalter(X::isMembranschutzNotwendig,
                             [](const T& t) { return t.isMembranschutzNotwendig(); }),
    };
    return tabelle;
}

// Gives NONE while the tools or their language settings are absent. The comparisons with
// SWITZERLAND then fail and the stored kind of calculation applies.
t_enumRegionen heizungRegion(const TQuiranTools* tools) {
    if (!tools || !tools->getSpracheinstellungen())
        return NONE;
    return tools->getSpracheinstellungen()->getRegion().id;
}

// With ersterAufruf the values pass one by one through the setters, which adjust them to each
// other. Otherwise they are handed over as one set, the limiter together with its typed flag.
TAusdehnungTemperaturen::TAusdehnungTemperaturen(TQuiranTools* toolsObject, double vorlauf, double ruecklauf,
                                                 double reglerSoll, double stbWert, double frostschutzWert,
                                                 TAusdehnungBerechnung* berechnungsObject, bool manualSTBWert,
                                                 t_enumMembranschutz membranschutz,
                                                 t_enumBerechnungsart berechnungsartWert,
                                                 bool expertenmodusWert, bool ersterAufruf,
                                                 t_enumProgrammteil programmteil) {
    // Programme part, tools, plant, typed flag and expert mode come before the values, since the
    // setters below read them: for the region, for the pressures to watch, and to decide whether
    // the limiter follows the set point.
    auslegenFuer = programmteil;
    addObj(toolsObject);
    objGesamteBerechnung = berechnungsObject;
    stb.manuell = manualSTBWert;
    expertenmodus = expertenmodusWert;
    if (ersterAufruf) {
        // The kind goes first because setVorlaufIntern chooses by it how the set point follows.
        // The flow precedes the return, which must lie below it, and the set point, which must
        // reach it.
        setBerechnungsart(berechnungsartWert);
        setVorlaufIntern(vorlauf, true, true);
        setRuecklaufIntern(ruecklauf, true, true, true);
        setReglerIntern(reglerSoll, true);
        // Needs the final set point, from which the limiter's minimum is reckoned. VORLAGE writes
        // no message and decides the typed flag anew by comparing the value with that minimum, so
        // the flag passed in serves the steps before this one.
        setzeSTB(stbWert, t_STBHerkunft::VORLAGE);
        setFrostschutz(frostschutzWert);
        setMembranschutzGewaehlt(membranschutz);
    } else {
        uebernimm({.berechnungsart = berechnungsartWert,
                   .tv = vorlauf,
                   .tr = ruecklauf,
                   .regler = reglerSoll,
                   .stb = {stbWert, manualSTBWert},
                   .frostschutz = frostschutzWert,
                   .membranschutzGewaehlt = membranschutz,
                   .expertenmodus = expertenmodusWert},
                  false);
    }
}

TAusdehnungTemperaturen::~TAusdehnungTemperaturen() = default;

t_enumBerechnungsart TAusdehnungTemperaturen::getBerechnungsart() const {
    // Read the kind through here unless the stored choice itself is meant: in Switzerland the
    // result is SWKI_93_1, whatever is stored.
    return heizungRegion(tools) == SWITZERLAND ? SWKI_93_1 : berechnungsart;
}

bool TAusdehnungTemperaturen::isMembranschutzNotwendig() const {
    // Strictly above the limit: a return that lies exactly on it needs no protection, as the
    // message in pruefeMembranschutz also says.
    return tr > MEMBRANSCHUTZ_GRENZE;
}

t_enumMembranschutz TAusdehnungTemperaturen::getMembranschutzGewaehlt() const {
    // At or below the limit the stored choice is masked, not overwritten, and shows again once the
    // return rises above it. The table saves this masked value.
    return isMembranschutzNotwendig() ? membranschutzGewaehlt : ANDERE_MASSNAHMEN;
}

t_Regel TAusdehnungTemperaturen::regelRuecklauf(double tv) {
    // The limit is the flow itself. That the return must lie strictly below it is enforced by
    // begrenzeRuecklauf, not by this number.
    return {tv, [](const t_Regelbezug&) { return QStringLiteral("tr < tv"); }};
}

// Returns true when the return was refused and value replaced. Pass null for dlg to correct it
// without a message.
bool TAusdehnungTemperaturen::begrenzeRuecklauf(const TQuiranTools* tools, const t_Eingabewert& wert,
                                                double tv, double& value, t_DialogueForPermission* dlg) {
    const t_Regel unterVorlauf = regelRuecklauf(tv);
    if (!istGroesserGleich(value, unterVorlauf.grenze))
        return false;
    // Equality counts as too high, so the result must lie below the limit and not on it. With a
    // flow of 70, both 70 and 75 become 70 less ABSTAND_RUECKLAUF, while 60 passes unchanged.
    value = unterVorlauf.grenze - ABSTAND_RUECKLAUF;
    if (dlg)
        *dlg = abgewiesenDialog(tools, wert, unterVorlauf, value, 1);
    return true;
}

t_Regel TAusdehnungTemperaturen::regelRegler(double tv) {
    return {tv, [](const t_Regelbezug&) { return QStringLiteral("tmax ≥ tv"); }};
}

t_Regel TAusdehnungTemperaturen::regelSTB(double regler) {
    // This limit is at once the least permitted limiter and its proposal. With the distance of 5
    // K, a set point of 90 gives 95.
    return {regler + ABSTAND_STB, [](const t_Regelbezug&) {
                return QStringLiteral("tSTB ≥ tmax + %1").arg(zahlText(ABSTAND_STB, 0));
            }};
}

QString TAusdehnungTemperaturen::reglerFolgtVorlauf() {
    return QStringLiteral("tmax = tv");
}

QString TAusdehnungTemperaturen::ruecklaufFolgtVorlauf() {
    return QStringLiteral("tr = tv − %1").arg(zahlText(ABSTAND_VORLAUF_RUECKLAUF, 0));
}

t_DialogueForPermission TAusdehnungTemperaturen::setVorlauf(double value, bool permissionIfNecessary) {
    const t_Temperaturstand vorher =
        temperaturstand(*this, berechnungsart, objGesamteBerechnung, auslegenFuer);
    // The internal setter runs while the arguments are evaluated, so it has finished before the
    // body compares the object with vorher. The expert mode is passed as ohneNachfuehrung: there
    // the user sets the dependent temperatures himself and they are merely held to their limits.
    return meldeTemperaturfolgen(*this, tools, vorher, X::vorlauf,
                                 setVorlaufIntern(value, permissionIfNecessary, expertenmodus));
}

// Outside the expert mode the protection of the membranes is chosen without a question. In the
// expert mode without permission the question comes back as the dialogue, and the return is stored
// all the same.
t_DialogueForPermission TAusdehnungTemperaturen::setRuecklauf(double value, bool permissionIfNecessary) {
    // The return moves nothing but itself (and the membranes' protection it asks about): no other typed
    // value can follow it.
    return setRuecklaufIntern(value, permissionIfNecessary, false, expertenmodus);
}

t_DialogueForPermission TAusdehnungTemperaturen::setRegler(double value) {
    // The limiter stays 5 K above the controller: a proposed limiter simply follows, one typed by hand
    // that has to rise with it is told, beside what the controller's own value brought.
    const t_Temperaturstand vorher =
        temperaturstand(*this, berechnungsart, objGesamteBerechnung, auslegenFuer);
    return meldeTemperaturfolgen(*this, tools, vorher, X::regler, setReglerIntern(value, expertenmodus));
}

t_DialogueForPermission TAusdehnungTemperaturen::setBerechnungsart(t_enumBerechnungsart value) {
    // A kind that derives the set point from the flow moves a typed one: that is told.
    const t_Temperaturstand vorher =
        temperaturstand(*this, berechnungsart, objGesamteBerechnung, auslegenFuer);
    // In Switzerland the stored kind is replaced as well, so a different choice passed in is not
    // kept for later.
    berechnungsart = heizungRegion(tools) == SWITZERLAND ? SWKI_93_1 : value;
    // The flow keeps its value; the call is made for its last step, which fits the set point to
    // the new kind. With a flow of 70 and a set point of 80, changing from EN12828 to
    // VORLAUFTEMPERATUR lowers the set point to 70, and a proposed limiter goes down with it.
    setVorlaufIntern(getVorlauf(), true, true);
    return meldeTemperaturfolgen(*this, tools, vorher, X::berechnungsart, keinDialog);
}

// Checks and stores the flow, then brings the return and the set point into line. With
// ohneNachfuehrung the return keeps its value unless it no longer lies below the flow; without it
// the kind of calculation decides what is derived.
t_DialogueForPermission TAusdehnungTemperaturen::setVorlaufIntern(double value, bool permissionIfNecessary,
                                                                  bool ohneNachfuehrung) {
    t_DialogueForPermission D1 = pruefeWert(X::vorlauf, value);
    if (aendereWert(tv, value)) {
        t_DialogueForPermission D2 = keinDialog;
        if (ohneNachfuehrung) {
            // The return is set to its own value again so that its limit is tested against the new
            // flow. It moves if the flow has fallen to it or below.
            D2 = setRuecklaufIntern(tr, permissionIfNecessary, true, true);
        } else {
            const t_enumBerechnungsart art = getBerechnungsart();
            if (art == VORLAUFTEMPERATUR || art == MITTLERE_ANLAGENTEMPERATUR ||
                art == TEMPERATUREN_IN_DEN_HEIZKREISEN)
                setReglerIntern(value, true, false);
            // This kind alone derives the return from the flow. The call after it tests the stored
            // return once more, for the kinds that keep their own.
            if (art == VORLAUFTEMPERATUR)
                setRuecklaufIntern(value - ABSTAND_VORLAUF_RUECKLAUF, true, false, true);
            D2 = setRuecklaufIntern(tr, true, true, true);
        }
        // One dialogue is returned, and the message about the flow itself takes precedence over
        // one about the return.
        if (!D1.haveToShow && D2.haveToShow)
            D1 = D2;
    }
    // Runs even if the flow did not change, which setBerechnungsart relies on. With a flow of 60
    // and a set point of 70, EN12828 keeps 70 and VORLAUFTEMPERATUR sets 60; with a flow of 75
    // both end at 75. Passing ohneNachfuehrung as true keeps setReglerIntern from calling back
    // into this method.
    if (berechnungsart != EN12828 && berechnungsart != TEMPERATUREN_IN_DEN_HEIZKREISEN)
        setReglerIntern(value, true, false);
    else
        setReglerIntern(regler, true, false);
    return D1;
}

// Puts the return below the flow, settles the protection of the membranes and stores it. While the
// flow is still 0 the limit is skipped, since it would push a return of 0 or more below zero.
t_DialogueForPermission TAusdehnungTemperaturen::setRuecklaufIntern(double value, bool permissionIfNecessary,
                                                                    bool ohneMeldung,
                                                                    bool expertenmodusAktiv) {
    // A follow (ohneMeldung) shows no refusal: none is written.
    t_DialogueForPermission D = pruefeWert(X::ruecklauf, value, !ohneMeldung);
    // A refused return stands where its rule puts it, as a return the program sets: the protection of the
    // membranes is asked for a figure the user typed and keeps, not for one refused.
    const bool abgewiesen =
        !istGleich(tv, 0.0, QUIRAN_EPS) &&
        begrenzeRuecklauf(tools, eingabewerte().wert(X::ruecklauf), tv, value, ohneMeldung ? nullptr : &D);
    bool erlaubt = permissionIfNecessary || !expertenmodusAktiv || abgewiesen;
    // Has to come before the assignment: pruefeMembranschutz reads tr as the old return to see
    // whether the limit is being crossed. The new value is stored afterwards whether or not a
    // question was raised.
    pruefeMembranschutz(erlaubt, D, value);
    aendereWert(tr, value);
    return D;
}

// Fits the chosen protection to a new return x while tr still holds the old one. With permission
// the choice is switched silently; without it, crossing the limit brings a question or a notice in
// D.
void TAusdehnungTemperaturen::pruefeMembranschutz(bool& erlaubt, t_DialogueForPermission& D, double x) {
    const double alt = tr;
    if (erlaubt) {
        // Looks at x alone and not at a crossing. A repeated call with permission and the same
        // return, after the question was raised, therefore still switches the choice.
        if (x > MEMBRANSCHUTZ_GRENZE && membranschutzGewaehlt == ANDERE_MASSNAHMEN) {
            membranschutzGewaehlt = VORSCHALTGEFAESS;
            erlaubt = false;
        }
        // A return that falls below the limit with permission leaves the stored choice alone;
        // getMembranschutzGewaehlt masks it.
        return;
    }
    if (istGleich(x, alt, QUIRAN_EPS))
        return;
    // Upwards the choice stays as it is and the user is asked. With the 70 °C named in the
    // message, going from 65 to 75 asks, while going from 75 to 80 does not, because the old value
    // was already above.
    if (alt <= MEMBRANSCHUTZ_GRENZE && x > MEMBRANSCHUTZ_GRENZE &&
        membranschutzGewaehlt == ANDERE_MASSNAHMEN) {
        D = setzeDialog(
            getLocalizedString(1278, QStringLiteral("Bei Rücklauftemperaturen über 70 °C werden zum "
                                                    "Schutz der Membranen in Ausdehnungsgefäßen "
                                                    "Vorschaltgefäße empfohlen. Wollen Sie diese "
                                                    "Einsetzen?")),
            false);
    } else if (x <= MEMBRANSCHUTZ_GRENZE && alt > MEMBRANSCHUTZ_GRENZE &&
               membranschutzGewaehlt == VORSCHALTGEFAESS) {
        // Downwards the change is made at once and then reported: from 75 to 70 the choice returns
        // to ANDERE_MASSNAHMEN, since 70 itself needs no protection.
        membranschutzGewaehlt = ANDERE_MASSNAHMEN;
        D = setzeDialog(
            getLocalizedString(1204, QStringLiteral("Bei Rücklauftemperaturen kleiner oder gleich "
                                                    "70° C werden zum Schutz der Membranen in "
                                                    "Ausdehnungsgefäßen keine Vorschaltgefäße "
                                                    "benötigt")),
            true);
    }
}

t_DialogueForPermission TAusdehnungTemperaturen::setReglerIntern(double value, bool ohneNachfuehrung,
                                                                 bool melden) {
    // Outside the expert mode the set point is the leading input of EN12828. The flow has to
    // follow before the limit below is applied: with both at 80 and a new set point of 60, the old
    // flow would lift the value back to 80. The nested call passes ohneNachfuehrung as true, so
    // the two setters do not call each other endlessly.
    if (!ohneNachfuehrung && getBerechnungsart() == EN12828) {
        setVorlaufIntern(value, true, true);
        setRuecklaufIntern(value - ABSTAND_VORLAUF_RUECKLAUF, true, false, true);
    }
    t_DialogueForPermission D = pruefeWert(X::regler, value, melden);
    hebeAufGrenze(tools, regelRegler(tv), value, melden ? &D : nullptr, 1, EINHEIT_GRAD);
    // The limiter follows: a typed one that has to rise is told by the watcher of the setter.
    if (aendereWert(regler, value)) {
        // Runs after regler is stored, because setzeSTB reckons its minimum from it. A proposed
        // limiter starts from the set point and is lifted to the minimum; a typed one starts from
        // its own value. For a set point of 85 and 5 K distance the proposal becomes 90, a typed
        // 88 rises to 90, and a typed 100 stays.
        setzeSTB(stb.manuell ? stb.wert : value, t_STBHerkunft::FOLGE);
    }
    return D;
}

t_DialogueForPermission TAusdehnungTemperaturen::setSTB(double value) {
    // The limiter moves no other temperature; its vapour pressure may move the plant's pressures.
    const TAusdehnungDruecke* druecke = druckeDerAnlage(objGesamteBerechnung, auslegenFuer);
    if (!druecke)
        return setzeSTB(value);
    const t_Druckstand vorher = druckstand(*druecke);
    // The pressures are recorded one line earlier because setzeSTB, run here as an argument, may
    // already move them.
    return meldeDruckfolgen(*druecke, tools, vorher, QLatin1String(), setzeSTB(value));
}

// The origin decides two things: GETIPPT writes messages while the others stay silent, and FOLGE
// leaves the typed flag untouched while the others set it anew.
t_DialogueForPermission TAusdehnungTemperaturen::setzeSTB(double value, t_STBHerkunft herkunft) {
    const bool melden = herkunft == t_STBHerkunft::GETIPPT;
    t_DialogueForPermission D = pruefeWert(X::stb, value, melden);
    const t_Regel ueberRegler = regelSTB(regler);
    // For a set point of 90 and 5 K distance this is 95. Typing 95 makes the limiter a proposal
    // again, typing 92 gives 95 that still counts as typed, and typing 100 keeps 100 as typed.
    const double minimum = ueberRegler.grenze;
    const bool bewegt = hebeAufGrenze(tools, ueberRegler, value, melden ? &D : nullptr, 1, EINHEIT_GRAD);
    // Compared after the limits were applied and before the assignment, so an entry that is
    // corrected back to the present value does not touch the pressures.
    const bool geaendert = !istGleich(value, stb.wert, QUIRAN_EPS);
    stb.wert = value;
    // A limiter typed on its proposal is the proposal; one a rule moved stays the user's, so that a later
    // move is told again. A follow leaves typed and derived as they were: a typed limiter that the set
    // point's proposal meets is still the user's, a derived one that its limits hold still derived.
    if (herkunft != t_STBHerkunft::FOLGE)
        stb.manuell = (melden && bewegt) || !istGleich(value, minimum, QUIRAN_EPS);
    // The limiter is already stored here, so whatever the pressures read back from this object is
    // the new value.
    if (geaendert)
        wendeDampfdruckAn();
    return D;
}

// Passes a changed vapour pressure on to the plant's pressures. Without tools, or in a programme
// part other than HEIZUNGSANLAGE, nothing happens.
void TAusdehnungTemperaturen::wendeDampfdruckAn() {
    if (auslegenFuer != HEIZUNGSANLAGE || !tools)
        return;
    // Only the plant these temperatures belong to: while a new plant is built, the project's is another.
    if (TAusdehnungBerechnung* heizung = tools->getHeizungsanlage();
        heizung && heizung->getTemperaturen() == this) {
        if (TAusdehnungDruecke* druecke = heizung->getDruecke()) {
            // Setting the least operating pressure again lets its own setter apply the new limit.
            // A typed pressure is offered unchanged; a derived one starts afresh from the static
            // pressure, so it can also come down again.
            druecke->setMindestbetrieb(druecke->isManualMindestbetrieb() ? druecke->getMindestbetrieb()
                                                                         : druecke->getStatisch(),
                                       true);
        }
    }
}

// Glycol is either absent or present in at least the minimum amount. With the 25 % named in the
// message, 0 and 30 pass and 10 becomes 25; the message then replaces whatever D held before.
void TAusdehnungTemperaturen::hebeGlykolAufMindestmass(const TQuiranTools* tools, double& value,
                                                       t_DialogueForPermission& D,
                                                       t_Glykolvergleich vergleich) {
    // With tolerance, a value that differs from 0 or from the minimum by no more than the
    // comparison allows counts as equal and is not moved. The other variant compares exactly.
    const bool zuWenig = vergleich == t_Glykolvergleich::MIT_TOLERANZ
                             ? istGroesser(value, 0.0) && istKleiner(value, MIN_FROSTSCHUTZ)
                             : value > 0.0 && value < MIN_FROSTSCHUTZ;
    if (!zuWenig)
        return;
    value = MIN_FROSTSCHUTZ;
    D = setzeDialog(getLocalizedString(1190,
                                       QStringLiteral("Sie haben eine zu geringe Konzentration gewählt. "
                                                      "Aus Korrosionsschutzgründen wird eine "
                                                      "Mindestdosierung von 25 % Glykol empfohlen. "
                                                      "Dies entspricht einer Frostsicherheit von ca. "
                                                      "-13 °C."),
                                       tools),
                    true);
}

t_Regel TAusdehnungTemperaturen::glykolRegel(const TQuiranTools* tools) {
    return {MIN_FROSTSCHUTZ,
            [](const t_Regelbezug& b) {
                // The number is filled in after the translation, so a translated text must keep
                // the placeholder %1.
                return getLocalizedString(11200, QStringLiteral("0 oder ≥ %1 % (Korrosionsschutz)"), b.tools)
                    .arg(zahlText(MIN_FROSTSCHUTZ, 0));
            },
            {.tools = tools}};
}

void TAusdehnungTemperaturen::pruefeGeladenenGlykol(const TQuiranTools* tools,
                                                    const t_LocalizedString& bereich, QLatin1String tag,
                                                    const t_Eingabewert& wert, double& frostschutz) {
    const double gespeichert = frostschutz;
    // The dialogue is discarded because a load reports differently: the stored and the corrected
    // value go to meldeVerschobenenWert together with the rule. A stored 10 is thus reported as
    // moved to 25.
    t_DialogueForPermission ungezeigt;
    hebeGlykolAufMindestmass(tools, frostschutz, ungezeigt, t_Glykolvergleich::MIT_TOLERANZ);
    // An exact comparison is right here, since the value is written only when it is lifted.
    if (frostschutz == gespeichert)
        return;
    meldeVerschobenenWert(tools, tag,
                          {.bereich = bereich,
                           .wert = {wert.name, wert.einheit, wert.anzeige},
                           .gespeichert = gespeichert,
                           .neu = frostschutz,
                           .regel = glykolRegel(tools).text()});
}

void TAusdehnungTemperaturen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    TEingabeklasse::pruefeGeladeneWerte(bereich);
    // Comes on top of the base class's check because the permitted glycol values have a gap
    // between 0 and the minimum, which a simple lower and upper limit cannot express.
    pruefeGeladenenGlykol(tools, bereich, X::frostschutz, eingabewerte().wert(X::frostschutz), frostschutz);
}

t_DialogueForPermission TAusdehnungTemperaturen::setFrostschutz(double value) {
    t_DialogueForPermission D = pruefeWert(X::frostschutz, value);
    hebeGlykolAufMindestmass(tools, value, D, t_Glykolvergleich::MIT_TOLERANZ);
    // Less glycol raises the vapour pressure, and with it the least p0; below the boiling point there is
    // none to follow. No temperature moves with it.
    const double glykolVorher = frostschutz;
    // The first operand already stores the new content, which is why the old one is copied
    // beforehand. Both vapour pressures are taken at the same limiter, so a difference comes from
    // the glycol alone; the division turns percent into a fraction.
    if (!aendereWert(frostschutz, value) ||
        TAusdehnungDruecke::verdampfungsdruck(stb, glykolVorher / 100.0) ==
            TAusdehnungDruecke::verdampfungsdruck(stb, frostschutz / 100.0))
        return D;
    const TAusdehnungDruecke* druecke = druckeDerAnlage(objGesamteBerechnung, auslegenFuer);
    const t_Druckstand vorher = druecke ? druckstand(*druecke) : t_Druckstand{};
    // The pressure stand must be taken before this call, which may move the pressures; otherwise
    // no follow could be detected.
    wendeDampfdruckAn();
    return druecke ? meldeDruckfolgen(*druecke, tools, vorher, QLatin1String(), std::move(D)) : D;
}

// This and the two queries below use the kind in force now, whereas meldeTemperaturfolgen gives
// the same conditions the kind from before a change.
bool TAusdehnungTemperaturen::isVorlaufVisible() const {
    return vorlaufSichtbar(expertenmodus, getBerechnungsart());
}

bool TAusdehnungTemperaturen::isRuecklaufVisible() const {
    return ruecklaufSichtbar(expertenmodus, getBerechnungsart());
}

bool TAusdehnungTemperaturen::isReglerVisible() const {
    return reglerSichtbar(expertenmodus, getBerechnungsart());
}

t_arrBerechnungsarten TAusdehnungTemperaturen::getArrBerechnungsarten() const {
    // The region forces this kind, so it is the sole choice offered. It stands at index 0 here,
    // which is why an index must be looked up and not taken from the enum's value.
    if (heizungRegion(tools) == SWITZERLAND)
        return {{{3181, QStringLiteral("SWKI 93-1")}, SWKI_93_1}};
    return {
        {{3042, QStringLiteral("DIN EN 12828")}, EN12828},
        {{3043, QStringLiteral("Auslegungstemp. Vorlauf")}, VORLAUFTEMPERATUR},
        {{661, QStringLiteral("mittlere Anlagentemperatur")}, MITTLERE_ANLAGENTEMPERATUR},
        {{2577, QStringLiteral("Temperaturen in den Heizkreisen")}, TEMPERATUREN_IN_DEN_HEIZKREISEN},
    };
}

int TAusdehnungTemperaturen::getItemIndexForBerechnungsart(const t_arrBerechnungsarten& arrayBer) const {
    const t_enumBerechnungsart art = getBerechnungsart();
    for (int i = 0; i < arrayBer.size(); ++i) {
        if (arrayBer.at(i).berechnungsart == art)
            return i;
    }
    // One past the end means not found; getLclBerechnungsart turns that into an empty text. Check
    // the range before using the result as an index.
    return static_cast<int>(arrayBer.size());
}

t_LocalizedString TAusdehnungTemperaturen::getLclBerechnungsart() const {
    const t_arrBerechnungsarten arten = getArrBerechnungsarten();
    const int i = getItemIndexForBerechnungsart(arten);
    if (i < 0 || i >= arten.size())
        return keinText;
    return arten.at(i).translation;
}

double TAusdehnungTemperaturen::dichteWasserGlykol(double t, double x, t_enumGlykol glykol) {
    // The leading :: is needed, since the method would otherwise hide the free function of the
    // same name. The free function also takes its arguments in another order, with the glycol
    // first.
    return ::dichteWasserGlykol(glykol, t, x);
}

double TAusdehnungTemperaturen::ausdehnungsfaktor(double tMax, double tMin, double antiF,
                                                  t_enumGlykol glykol) {
    // For a constant mass the volume grows as the density falls, so the ratio of cold to hot
    // density less 1 is the relative growth. Densities of 1000 and 960 give about 0.0417.
    const double rhoMax = dichteWasserGlykol(tMax, antiF, glykol);
    // Written as a negation so that a density that is not a number is caught along with zero and
    // negative ones; the factor is then 0.
    if (!(rhoMax > 0.0))
        return 0.0;
    return dichteWasserGlykol(tMin, antiF, glykol) / rhoMax - 1.0;
}

// Gives the mole fraction of the water, not of the glycol, and expects antiF as a fraction and not
// in percent. An antiF of 0 gives 1, an antiF of 1 gives 0, and 0.25 gives about 0.895.
double TAusdehnungTemperaturen::molenbruch(double antiF) {
    const double a = 0.998 * (1.0 - antiF);
    const double b = 1.142 * antiF;
    const double mw = a / (a + b);
    const double mg = b / (a + b);
    return (mw / 18.0) / (mw / 18.0 + mg / 58.3);
}

QString gefrierpunktRegel(const QString& symbol, const TQuiranTools* tools) {
    return symbol + QStringLiteral(" ≥ ") +
           TQuiranBLL::getLocalizedString(10432, QStringLiteral("Gefrierpunkt"), tools);
}

double gefrierpunkt(double antiF) {
    const double g = 1.0 - TAusdehnungTemperaturen::molenbruch(antiF);
    // Almost pure water gets a fixed 2.0, whereas the polynomial would tend to 0. For an antiF of
    // 0.25, g is about 0.105 and the result about -13.6, close to the figure named in the glycol
    // message.
    if (g < 0.001)
        return 2.0;
    return g * (g * (g * -319.054 + 46.9244) - 130.319);
}

// Gives the expansion in percent from the filling temperature up to the one that governs the kind
// of calculation. With a flow of 90 and a return of 70, the mean kinds reckon with 80.
double TAusdehnungTemperaturen::ausdehnung() const {
    double tMax = 0.0;
    switch (getBerechnungsart()) {
    case EN12828:
        tMax = regler;
        break;
    case VORLAUFTEMPERATUR:
        tMax = tv;
        break;
    case MITTLERE_ANLAGENTEMPERATUR:
    case SWKI_93_1:
        tMax = (tv + tr) / 2.0;
        break;
    case TEMPERATUREN_IN_DEN_HEIZKREISEN:
        // Returns directly because this result is already in percent and must not be multiplied by
        // 100 again.
        return ausdehnungsfaktorBeiHeizkreisen(false);
    }
    return ausdehnungsfaktor(tMax, FUELLTEMPERATUR, frostschutz / 100.0) * 100.0;
}

// Averages the expansion over the whole content, because the circuits have temperatures of their
// own. Without a plant, a system or a positive volume the result is 0.
double TAusdehnungTemperaturen::ausdehnungsfaktorBeiHeizkreisen(bool ueberRuecklauftemperatur) const {
    if (!objGesamteBerechnung || !objGesamteBerechnung->getSystem())
        return 0.0;
    const TAusdehnungSystem* system = objGesamteBerechnung->getSystem();
    const TAusdehnungErzeuger* erzeuger = objGesamteBerechnung->getErzeuger();
    double V = system->gesamtInhalt(-1, false);
    // The heat generators' content counts unless they are protected individually and
    // berAnpassen70P() is false.
    if (erzeuger && !(erzeuger->getEinzelabsicherung() && !objGesamteBerechnung->berAnpassen70P()))
        V += erzeuger->gesamtInhalt(-1, false);
    if (!(V > 0.0))
        return 0.0;
    const double antiF = frostschutz / 100.0;
    const double t = ueberRuecklauftemperatur ? tr : tv;
    // The content outside the circuits expands at the flow or return temperature, and the circuits
    // add their own growth. If 600 of 1000 litres expand by 0.03 and the circuits add 8 litres,
    // that makes 26 litres or 2.6 percent.
    return (ausdehnungsfaktor(t, FUELLTEMPERATUR, antiF) * (V - system->inhaltDerHeizkreise(-1)) +
            system->ausdehnungDerHeizkreise(antiF, ueberRuecklauftemperatur)) /
           V * 100.0;
}

std::unique_ptr<TAusdehnungTemperaturen>
TAusdehnungTemperaturen::loadXML(TQuiranTools* toolsObject, TAusdehnungBerechnung* berechnungsObject,
                                 const QString& xmlContent, bool starteAnwendung,
                                 t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, XmlHeizung::temperaturen);
    // Has to be asked of the raw text: once loaded, a limiter that is absent and one stored as 0
    // look the same.
    const bool ohneSTB = c.roh(X::stb).isEmpty();
    const t_AusdehnungTemperaturWerte w = eingabewerte().lade(c);
    auto t = std::make_unique<TAusdehnungTemperaturen>(
        toolsObject, w.tv, w.tr, w.regler, w.stb, w.frostschutz, berechnungsObject, w.stb.manuell,
        w.membranschutzGewaehlt, w.berechnungsart, w.expertenmodus, starteAnwendung, einsatzbereich);
    // Needs the finished object, as the proposal depends on its set point. The 0 is lifted to the
    // minimum: a set point of 70 gives 75 with 5 K distance, and it counts as proposed, not typed.
    if (ohneSTB)
        t->setzeSTB(0.0, t_STBHerkunft::VORLAGE);
    return t;
}

void TAusdehnungTemperaturen::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                        QRect& clientRect) const {
    // The levels are stacked, so each entry after the first is the difference to the one below.
    // Values of 70, 90, 90 and 95 give 70, 20, 0 and 5, which add up to the limiter; this relies
    // on the order tr < tv ≤ tmax ≤ tSTB that the setters keep.
    TAusdehnungDruecke::zeichnePegelbild(
        canvas, tools, fontSize, fontName, clientRect, TAusdehnungDruecke::temperaturskala(tools, stb),
        {{tr, TAusdehnungDruecke::PEGEL_BLAU, getLocalizedString(844, QStringLiteral("tr")), 0},
         {tv - tr, TAusdehnungDruecke::PEGEL_GRUEN, getLocalizedString(847, QStringLiteral("tv")), 0},
         {regler - tv, TAusdehnungDruecke::PEGEL_ROT, getLocalizedString(2852, QStringLiteral("tmax")), 0},
         {stb - regler, TAusdehnungDruecke::PEGEL_ROT, getLocalizedString(2883, QStringLiteral("tSTB")), 0}});
}
