// Every rule of the chilled-water and geothermal temperatures, the water heater, the heat exchanger and
// the pressure boosting holds after any order of typing: sequences drawn at random with fixed seeds,
// inside and beyond the limits, every rule checked after each call, each value of the user's that a rule
// moved told, and without a word the design of the final values typed on a fresh part. The cases the
// faults were found with stand in one table, each typed in its order with its message and figures.

#include "ModulTestSupport.h"
#include "common/StehendeFigur.h"

#include "common/LocaleWahl.h"
#include "common/Zufallstippen.h"
#include "foundation/QuiranLadeverluste.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/DruckerhoehungDruecke.h"
#include "modules/DruckerhoehungEingabe.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SolaranlageTemperaturen.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WaermeuebertragerEingabe.h"
#include "modules/WassererwaermerBerechnung.h"

#include <cmath>
#include <functional>

namespace zt = zufallstippen;

namespace {

// One slack serves every comparison in pruefe. It forgives the binary noise of sums such as pE +
// 0.2, so a value standing on an inclusive limit passes, but it also makes the strict comparisons
// reject equality: 70 < 70 is tested as 70 < 70 − 1e-9 and is reported as broken.
constexpr double TOL = 1e-9;

// An empty string stands for a setter that had nothing to tell. The tables and the typing probe
// rely on this: a row whose expected message is empty demands silence, so text that is present but
// not meant to be shown must not come through here.
QString text(const t_DialogueForPermission& D) {
    return D.haveToShow ? D.translation : QString();
}

// Adds "what figure op limit" to gebrochen where the figure breaks the comparison.
void pruefe(QStringList& gebrochen, const char* was, double wert, const char* vergleich, double grenze) {
    // The operator arrives as text so that the same words can be printed in the failure line. Only
    // ">=", "<=" and ">" are recognised; whatever else is passed is compared as "<", so a misspelt
    // operator changes the rule without any error.
    const QString v = QString::fromLatin1(vergleich);
    const bool ok = v == QLatin1String(">=")   ? wert >= grenze - TOL
                    : v == QLatin1String("<=") ? wert <= grenze + TOL
                    : v == QLatin1String(">")  ? wert > grenze + TOL
                                               : wert < grenze - TOL;
    if (!ok)
        gebrochen.append(
            QStringLiteral("%1 %2 %3 %4").arg(QString::fromLatin1(was)).arg(wert).arg(v).arg(grenze));
}

// ---- Chilled-water and geothermal temperatures ---------------------------------------------------------

// Gives the inputs of teil named in namen the name the program's messages give them, as declared: a call
// that moves a typed one must name it.
template <class Anlage>
void nenne(zt::t_Tippteil<Anlage>& teil, const TQuiranTools* tools,
           const QList<std::pair<QString, t_Eingabewert>>& namen) {
    // Matches by the exact input name and fills nennt with the localized name, so it has to run
    // after eingaben is assigned. An input without an entry in namen keeps nennt as it was, and an
    // entry that matches no input is passed over in silence; renaming an input therefore means
    // renaming it in both lists.
    for (auto& w : teil.eingaben)
        for (const auto& [eingabe, wert] : namen)
            if (w.name == eingabe)
                w.nennt = TQuiranBLL::getLocalizedString(wert.name, tools);
}

// The starting figures are held by value, detached from the part they were read from, so that a
// fresh object can be built from them for as many sequences as the plan asks for.
struct t_Temperaturvorlage {
    t_enumProgrammteil teil;
    t_KaltwassernetzTemperaturWerte werte;
};

using T = TKaltwassernetzTemperaturen;

// Describes the temperatures for the typing probe: how to build a fresh object, what may be typed,
// which rules must hold and how the resulting design reads as text. Chilled water and geothermal
// share the class and the rules and differ in the program part handed over and in the ranges typed
// for flow and return.
zt::t_Tippteil<T> temperaturteil(TQuiranTools* tools, const t_Temperaturvorlage& v) {
    zt::t_Tippteil<T> t;
    t.name = v.teil == ERDWAERMEQUELLE ? QStringLiteral("geothermal") : QStringLiteral("chilled water");
    // Captures the template by value because the function object outlives this call. The figures
    // go to the constructor in the order antifreeze, flow, return, lowest, highest; they are five
    // doubles in a row, so a swapped pair would still compile.
    t.neu = [tools, v] {
        return std::make_unique<T>(tools, v.teil, v.werte.frostschutz, v.werte.vorlauf, v.werte.ruecklauf,
                                   v.werte.systemMin, v.werte.systemMax, true);
    };
    // The return ranges below lie 2 K above the flow ranges at both ends, such as -30 to 68
    // against -28 to 70, because the return has to keep 2 K above the flow.
    const bool erde = v.teil == ERDWAERMEQUELLE;
    // Takes the list by value and returns the extended copy, so the extra figures near the
    // freezing points are added for one input without touching another one's list.
    const auto werte = [](QList<double> w, std::initializer_list<double> mehr) {
        w.append(mehr);
        return w;
    };
    // Around the freezing points of water (2 °C as the program takes it) and of the mixtures.
    const std::initializer_list<double> frostnah{-15.0, -10.0, -5.0, 0.0, 1.0, 2.0, 3.0};
    // The entries are filled by position: name, figures to type, setter, getter and so on. The
    // antifreeze figures reach into the forbidden gap between 0 and 25 % (10 and 24.9), onto its
    // edge (25.0) and beyond both ends (-5 and 55), so that the setter's corrections are exercised
    // as well as its plain acceptance.
    t.eingaben = {
        {QStringLiteral("antifreeze"),
         {-5.0, 0.0, 10.0, 24.9, 25.0, 30.0, 40.0, 50.0, 55.0},
         [](T& k, double w) { return text(k.setFrostschutz(w)); },
         [](const T& k) { return k.getFrostschutz(); },
         1},
        {QStringLiteral("tvk"),
         werte(erde ? zt::werteUm(-10.0, 35.0, 1.0) : zt::werteUm(-30.0, 68.0, 1.0), frostnah),
         [](T& k, double w) { return text(k.setVorlauf(w)); }, [](const T& k) { return k.getVorlauf(); }, 1},
        {QStringLiteral("trk"),
         werte(erde ? zt::werteUm(-8.0, 37.0, 1.0) : zt::werteUm(-28.0, 70.0, 1.0), frostnah),
         [](T& k, double w) { return text(k.setRuecklauf(w)); }, [](const T& k) { return k.getRuecklauf(); },
         1},
        {QStringLiteral("tsmin"), werte(zt::werteUm(-30.0, 68.0, 1.0), frostnah),
         [](T& k, double w) { return text(k.setSystemMin(w)); }, [](const T& k) { return k.getSystemMin(); },
         1},
        {QStringLiteral("tsmax"), zt::werteUm(10.0, 70.0, 1.0),
         [](T& k, double w) { return text(k.setSystemMax(w)); }, [](const T& k) { return k.getSystemMax(); },
         1},
    };
    // The names the messages give the values, as the part declares them: a call that moves a typed one
    // names it.
    const auto& deklariert = T::eingabewerte(v.teil);
    // The names come from the part's own declaration for v.teil, not from literals here, so they
    // follow a change of the declared wording. The antifreeze is left out of this list and so gets
    // no name to look for.
    nenne(t, tools,
          {{QStringLiteral("tvk"), deklariert.wert(XmlTemperaturen::vorlauf)},
           {QStringLiteral("trk"), deklariert.wert(XmlTemperaturen::ruecklauf)},
           {QStringLiteral("tsmin"), deklariert.wert(XmlKaltwassernetz::systemMin)},
           {QStringLiteral("tsmax"), deklariert.wert(XmlKaltwassernetz::systemMax)}});
    // Returns the broken rules joined in one line, and an empty string when none is broken. It
    // reads the getters only, so it can be asked after each call without disturbing the sequence.
    t.regeln = [](const T& k) {
        QStringList g;
        const double fs = k.getFrostschutz();
        // Two separate permitted ranges cannot be put as one comparison, so this rule is written
        // out instead of going through pruefe: 0 passes, 25 and 50 pass, 10 or 24.9 is reported.
        if (!(fs == 0.0 || (fs >= 25.0 - TOL && fs <= 50.0 + TOL)))
            g.append(QStringLiteral("antifreeze %1 neither 0 nor 25 … 50").arg(fs));
        // The share is kept in percent while gefrierpunkt takes a fraction, hence 30 % becomes
        // 0.3. The limit is worked out from the share that stands now, so a change of antifreeze
        // alone can break the two rules that use it.
        const double frost = gefrierpunkt(fs / 100.0);
        pruefe(g, "tvk", k.getVorlauf(), ">=", frost);
        // Together with the lines below this forms a chain: freezing point ≤ tsmin ≤ tvk ≤ trk − 2
        // and trk ≤ tsmax. With a flow of 6 °C the return must be at least 8 °C and the highest
        // system temperature at least as high as that return, so moving one value can push several
        // others.
        pruefe(g, "trk", k.getRuecklauf(), ">=", k.getVorlauf() + 2.0);
        pruefe(g, "tsmin", k.getSystemMin(), "<=", k.getVorlauf());
        pruefe(g, "tsmin", k.getSystemMin(), ">=", frost);
        pruefe(g, "tsmax", k.getSystemMax(), ">=", k.getRuecklauf());
        // Adds the declared limits of the fields to the rules between the values. Fields without
        // limits and those without a write function are skipped; a new field with both is covered
        // without a change here.
        for (const auto& f : T::eingabewerte(k.getProgrammteil()).felder())
            if (f.wert.hatGrenzen() && f.schreiben) {
                pruefe(g, f.wert.tag.data(), f.lesen(k), ">=", f.wert.grenzen.Min);
                pruefe(g, f.wert.tag.data(), f.lesen(k), "<=", f.wert.grenzen.Max);
            }
        return g.join(QStringLiteral("; "));
    };
    // Writes the state as text so that two objects can be compared as one string. Six decimals
    // keep real differences visible and drop rounding noise. A value that is added to the class
    // and can be typed belongs in here too, or a sequence could leave it different unnoticed.
    t.entwurf = [](const T& k) {
        return QStringLiteral("%1 / %2 / %3 / %4 / %5")
            .arg(k.getFrostschutz(), 0, 'f', 6)
            .arg(k.getVorlauf(), 0, 'f', 6)
            .arg(k.getRuecklauf(), 0, 'f', 6)
            .arg(k.getSystemMin(), 0, 'f', 6)
            .arg(k.getSystemMax(), 0, 'f', 6);
    };
    return t;
}

// ---- Water heater -------------------------------------------------------------------------------------

struct TWassererwaermer {
    // Temperatures and pressures are two separate objects in the program; the pair is bundled
    // because the probe types on one object. The rules checked below never cross from one to the
    // other.
    std::unique_ptr<TWassererwaermerTemperaturen> t;
    std::unique_ptr<TWassererwaermerDruecke> d;
};

// Describes the water heater for the typing probe. Calls on the temperatures and on the pressures
// are mixed in one sequence, so a setter of one pair is also tried between two calls on the other.
zt::t_Tippteil<TWassererwaermer> wassererwaermerteil(TQuiranTools* tools) {
    using W = TWassererwaermer;
    zt::t_Tippteil<W> t;
    t.name = QStringLiteral("water heater");
    // The starting point keeps the rules itself: 10 °C is far below 60 − 5, and a valve of 6 bar
    // is above 1.25 × 4 = 5 bar. A start that broke a rule would be reported before typing had
    // shown anything.
    t.neu = [tools] {
        auto w = std::make_unique<W>();
        w->t = std::make_unique<TWassererwaermerTemperaturen>(tools, 60.0, 10.0, true);
        w->d = std::make_unique<TWassererwaermerDruecke>(tools, 4.0, 6.0);
        return w;
    };
    // The three figures appended next lie above the upper limit of 8 bar, so the refusal or
    // correction of a resting pressure that is too high is typed as well. For the valve below, 7
    // and 9 fall between its steps and 5 and 11 outside them.
    QList<double> pa = zt::werteUm(1.5, 8.0, 0.1);
    pa.append({8.1, 8.5, 9.0});
    t.eingaben = {
        {QStringLiteral("tww"), zt::werteUm(15.0, 90.0, 1.0),
         [](W& w, double v) { return text(w.t->setWasserMaxTemperatur(v)); },
         [](const W& w) { return w.t->getWasserMaxTemperatur(); }, 1},
        {QStringLiteral("tkw"), zt::werteUm(10.0, 75.0, 1.0),
         [](W& w, double v) { return text(w.t->setWasserMinTemperatur(v)); },
         [](const W& w) { return w.t->getWasserMinTemperatur(); }, 1},
        {QStringLiteral("pa"), pa, [](W& w, double v) { return text(w.d->setRuhedruck(v)); },
         [](const W& w) { return w.d->getRuhedruck(); }, 1},
        {QStringLiteral("psv"),
         {5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0},
         [](W& w, double v) { return text(w.d->setAnsprechdruck(v)); },
         [](const W& w) { return w.d->getAnsprechdruck(); },
         1},
    };
    // The four inputs are named from two declarations, the temperatures from one class and the
    // pressures from the other, as the messages of each class use its own names.
    nenne(
        t, tools,
        {{QStringLiteral("tww"),
          TWassererwaermerTemperaturen::eingabewerte().wert(XmlWassererwaermer::wasserMaxTemperatur)},
         {QStringLiteral("tkw"),
          TWassererwaermerTemperaturen::eingabewerte().wert(XmlWassererwaermer::wasserMinTemperatur)},
         {QStringLiteral("pa"), TWassererwaermerDruecke::eingabewerte().wert(XmlWassererwaermer::ruhedruck)},
         {QStringLiteral("psv"),
          TWassererwaermerDruecke::eingabewerte().wert(XmlWassererwaermer::ansprechdruck)}});
    t.regeln = [](const W& w) {
        QStringList g;
        const double tww = w.t->getWasserMaxTemperatur();
        const double tkw = w.t->getWasserMinTemperatur();
        const double pa = w.d->getRuhedruck();
        const double psv = w.d->getAnsprechdruck();
        // The 5 K distance is checked from the cold side only, which covers both setters: with tww
        // at 60 the cold water may stand at 55 at most, whether tkw was raised or tww lowered
        // last.
        pruefe(g, "tkw", tkw, "<=", tww - 5.0);
        pruefe(g, "tww", tww, ">=", 15.0);
        pruefe(g, "tww", tww, "<=", 90.0);
        pruefe(g, "tkw", tkw, ">=", 10.0);
        pruefe(g, "tkw", tkw, "<=", 75.0);
        pruefe(g, "pa", pa, ">=", 1.5);
        pruefe(g, "pa", pa, "<=", 8.0);
        // Ties the valve to the resting pressure. At 4.8 bar the limit is 6.0 and the smallest
        // step still fits; at 4.9 bar it is 6.125 and the 8 bar step is needed. The highest
        // resting pressure of 8 bar needs exactly 10, the highest step, so raising that maximum
        // would leave no valve.
        pruefe(g, "psv", psv, ">=", 1.25 * pa);
        // Compared without tolerance on purpose of the rule: the steps are whole numbers, which a
        // double holds exactly, so a valve that is even slightly off was not set to one of its
        // steps.
        if (psv != 6.0 && psv != 8.0 && psv != 10.0)
            g.append(QStringLiteral("psv %1 off its steps").arg(psv));
        return g.join(QStringLiteral("; "));
    };
    t.entwurf = [](const W& w) {
        return QStringLiteral("%1 / %2 / %3 / %4")
            .arg(w.t->getWasserMaxTemperatur(), 0, 'f', 6)
            .arg(w.t->getWasserMinTemperatur(), 0, 'f', 6)
            .arg(w.d->getRuhedruck(), 0, 'f', 6)
            .arg(w.d->getAnsprechdruck(), 0, 'f', 6);
    };
    return t;
}

// ---- Heat exchanger -----------------------------------------------------------------------------------

using E = TWaermeuebertragerEingabe_halvix;

// The input as a stored project holds it: water on both sides, primary and secondary inlet and outlet.
std::unique_ptr<E> waermeuebertrager(TQuiranTools* tools, TEnumTemperaturSystem system, double e1, double a1,
                                     double e2, double a2) {
    // The project text holds temperatures in kelvin while the tests speak of °C, so 80 °C is
    // written as 353.150000000. Apart from the two temperatures the sides are written alike, which
    // leaves the temperatures as the only thing that tells primary from secondary.
    const auto seite = [](double ein, double aus) {
        return QStringLiteral(
                   "<mediumWert>1</mediumWert><subMediumWert>1</subMediumWert>"
                   "<konzentration>100</konzentration><eintrittstemperatur>%1</eintrittstemperatur>"
                   "<austrittstemperatur>%2</austrittstemperatur><druckverlust>20</druckverlust>")
            .arg(ein + 273.15, 0, 'f', 9)
            .arg(aus + 273.15, 0, 'f', 9);
    };
    // Loading the figures as text puts them in place together, without a setter correcting one
    // after the other; that is what lets a test start from a set that breaks a rule. The two side
    // texts go in through one arg call with two arguments, which replaces %2 and %3 in a single
    // pass, so a percent sign inside them could not be taken for a placeholder.
    return E::loadXML(
        tools,
        QStringLiteral("<eingabe><leistung>100</leistung><parallel>1</parallel><inReihe>1</inReihe>"
                       "<temperaturSystem>%1</temperaturSystem><s1s2>%2</s1s2><s3s4>%3</s3s4>"
                       "</eingabe>")
            .arg(int(system))
            .arg(seite(e1, a1), seite(e2, a2)),
        false, WAERMEUEBERTRAGER);
}

// Describes the heat exchanger for the typing probe, once for heating and once for cooling. The
// inputs and figures are the same in both; the system decides the starting temperatures and the
// direction in which the rules compare.
zt::t_Tippteil<E> waermeuebertragerteil(TQuiranTools* tools, TEnumTemperaturSystem system) {
    zt::t_Tippteil<E> t;
    t.name = QStringLiteral("heat exchanger");
    // Each start satisfies the rules of its own system. Heating begins with 80/60 against 50/70,
    // cooling with 6/12 against 18/14, where the primary side is the cold one. Using one start for
    // the other system would break the order before anything was typed.
    t.neu = [tools, system] {
        return system == tsHeizung ? waermeuebertrager(tools, system, 80.0, 60.0, 50.0, 70.0)
                                   : waermeuebertrager(tools, system, 6.0, 12.0, 18.0, 14.0);
    };
    // The inlets and outlets draw from this one list, so equal figures on two sides come up and
    // test the strict comparisons. It steps across both limits (-195.5 excluded, -195 and -194.5,
    // then 224, 225 and 230) and lies close around 70, where half a kelvin decides.
    const QList<double> werte{-200.0, -195.0, -194.5, -194.0, -193.0, -192.0, 0.0,   6.0,  12.0, 14.0,
                              18.0,   30.0,   45.0,   50.0,   55.0,   60.0,   66.0,  69.0, 69.5, 70.0,
                              70.5,   75.0,   80.0,   90.0,   223.0,  224.0,  225.0, 230.0};
    // Builds one of the four inputs: s34 picks the secondary side, ein the inlet. The list is
    // captured by reference, which holds because this helper is used only inside the function; the
    // inner functions take s34 and ein by value since they live on in the returned description.
    const auto wert = [&werte](const char* name, bool s34, bool ein) {
        return zt::t_Tippteil<E>::t_Wert{QString::fromLatin1(name), werte,
                                         [s34, ein](E& e, double v) {
                                             return text(ein ? e.setEintrittstemperatur(v, s34, false)
                                                             : e.setAustrittstemperatur(v, s34, false));
                                         },
                                         [s34, ein](const E& e) {
                                             return ein ? e.getEintrittstemperatur(s34)
                                                        : e.getAustrittstemperatur(s34);
                                         },
                                         1};
    };
    t.eingaben = {wert("primary inlet", false, true), wert("primary outlet", false, false),
                  wert("secondary inlet", true, true), wert("secondary outlet", true, false)};
    // The system is captured by value because the object under test is asked only for its
    // temperatures here; the direction of the rules comes from the description that built it.
    t.regeln = [system](const E& e) {
        QStringList g;
        const double e1 = e.getEintrittstemperatur(false);
        const double a1 = e.getAustrittstemperatur(false);
        const double e2 = e.getEintrittstemperatur(true);
        const double a2 = e.getAustrittstemperatur(true);
        // In heating the primary side is the warm one; in cooling every order is the other way round.
        const char* unter = system == tsHeizung ? "<" : ">";
        // Swapping the two operators turns the heating rules into the cooling ones. In heating 60
        // < 80, 50 < 60, 70 > 50 and 70 < 80 hold; in cooling 12 > 6, 18 > 12, 14 < 18 and 14 > 6.
        // The two outlets are not compared with each other: in the heating start the secondary
        // outlet of 70 lies above the primary one of 60.
        const char* ueber = system == tsHeizung ? ">" : "<";
        pruefe(g, "primary outlet", a1, unter, e1);
        pruefe(g, "secondary inlet", e2, unter, a1);
        pruefe(g, "secondary outlet", a2, ueber, e2);
        pruefe(g, "secondary outlet", a2, unter, e1);
        for (const double w : {e1, a1, e2, a2}) {
            pruefe(g, "temperature", w, ">=", -195.0);
            pruefe(g, "temperature", w, "<=", 225.0);
        }
        return g.join(QStringLiteral("; "));
    };
    t.entwurf = [](const E& e) {
        return QStringLiteral("%1 / %2 – %3 / %4")
            .arg(e.getEintrittstemperatur(false), 0, 'f', 6)
            .arg(e.getAustrittstemperatur(false), 0, 'f', 6)
            .arg(e.getEintrittstemperatur(true), 0, 'f', 6)
            .arg(e.getAustrittstemperatur(true), 0, 'f', 6);
    };
    return t;
}

// ---- Pressure boosting --------------------------------------------------------------------------------

struct TDruckerhoehung {
    // The two objects know each other: d is built with a pointer to e, and e is told of d
    // afterwards. Neither may be exchanged alone. As members are destroyed in reverse order, d
    // goes first while the object it points to is still there.
    std::unique_ptr<TDruckerhoehungEingabe> e;
    std::unique_ptr<TDruckerhoehungDruecke> d;
};

// The template's station and pressures: cascade, PminV 2.5, PmaxV 4, head 50, cut-in 4, cut-out 6.
std::unique_ptr<TDruckerhoehung> druckerhoehung(TQuiranTools* tools, t_enumDruckerhoehungPumpenregelung r) {
    // The order is fixed by the links: the station must exist before the pressures can take its
    // pointer, and setDruecke can only follow once the pressures exist. Without that last call a
    // change of the pump control would have no pressures to carry along.
    auto a = std::make_unique<TDruckerhoehung>();
    a->e = std::make_unique<TDruckerhoehungEingabe>(tools, 2, 10.0, BIS4KW, r, 0, true, DIN1988, 100.0, true);
    // The cut-out starts inside the range of the chosen control. For the cascade 6 bar is cut-in
    // plus 2; for speed control that would exceed 4 + 0.8 = 4.8, so it starts at 4.5. Both stay
    // below the 2.5 + 50 / 10 = 7.5 bar that the pumps reach.
    a->d = std::make_unique<TDruckerhoehungDruecke>(tools, 2.5, 4.0, 50, 4.0, r == KASKADE ? 6.0 : 4.5, false,
                                                    true, a->e.get());
    a->e->setDruecke(a->d.get());
    return a;
}

// Describes the station for the typing probe. The control r is the starting one; with
// regelungGetippt it becomes an input as well, so that switches fall between the pressures and the
// band of the cut-out changes during a sequence.
zt::t_Tippteil<TDruckerhoehung> druckerhoehungteil(TQuiranTools* tools, t_enumDruckerhoehungPumpenregelung r,
                                                   bool regelungGetippt) {
    using D = TDruckerhoehung;
    zt::t_Tippteil<D> t;
    t.name = QStringLiteral("pressure boosting");
    t.neu = [tools, r] { return druckerhoehung(tools, r); };
    // The figures appended next gather around the starting cut-in of 4 bar: 4.2 is the least
    // cut-out of speed control, 4.5 that of the cascade and 6.0 the cascade's starting figure,
    // while 8.0 and 8.4 lie above the 7.5 bar the pumps reach at the starting head.
    QList<double> aus = zt::werteUm(1.1, 16.0, 0.1, 12);
    aus.append({4.2, 4.5, 4.6, 5.0, 6.0, 6.5, 8.0, 8.4});
    t.eingaben = {
        {QStringLiteral("PminV"), zt::werteUm(0.5, 14.5, 0.5),
         [](D& a, double v) { return text(a.d->setMinVersorgungsdruck(v)); },
         [](const D& a) { return a.d->getMinVersorgungsdruck(); }, 1},
        {QStringLiteral("PmaxV"), zt::werteUm(0.5, 16.0, 0.5),
         [](D& a, double v) { return text(a.d->setMaxVersorgungsdruck(v)); },
         [](const D& a) { return a.d->getMaxVersorgungsdruck(); }, 1},
        {QStringLiteral("H"), zt::werteUm(0.0, 160.0, 5.0, 10),
         [](D& a, double v) { return text(a.d->setMaxFoerderhoehe(int(v))); },
         [](const D& a) { return double(a.d->getMaxFoerderhoehe()); }, 0},
        {QStringLiteral("pE"), zt::werteUm(1.0, 15.5, 0.5),
         [](D& a, double v) { return text(a.d->setEinschaltdruck(v)); },
         [](const D& a) { return a.d->getEinschaltdruck(); }, 1},
        // A cut-out typed at the control's proposal is the proposal: a switch of the control moves it along.
        // One typed elsewhere stays typed, also where a later cut-in makes it meet a proposal.
        {QStringLiteral("pA"), aus, [](D& a, double v) { return text(a.d->setAusschaltdruck(v, false)); },
         [](const D& a) { return a.d->getAusschaltdruck(); }, 1,
         [](const D& a) { return a.d->isManualAusschaltdruck(); }},
    };
    // PminV has no entry in the list that follows and therefore gets no name here; the four values
    // listed are the ones whose names are looked for when a call moves them.
    const auto& dw = TDruckerhoehungDruecke::eingabewerte();
    nenne(t, tools,
          {{QStringLiteral("PmaxV"), dw.wert(XmlDruckerhoehung::maxVersorgung)},
           {QStringLiteral("H"), dw.wert(XmlDruckerhoehung::maxFoerderhoehe)},
           {QStringLiteral("pE"), dw.wert(XmlDruckerhoehung::einschalt)},
           {QStringLiteral("pA"), dw.wert(XmlDruckerhoehung::ausschalt)}});
    // Appended after the names are given, so the control carries none. The inputs are typed as
    // doubles, hence the two controls are coded as 0 for the cascade and anything else for speed
    // control. It has no getter in its entry.
    if (regelungGetippt)
        t.eingaben.append({QStringLiteral("control"), {0.0, 1.0}, [](D& a, double v) {
                               return text(a.e->setPumpenregelung(v != 0.0 ? DREHZAHLGEREGELT : KASKADE));
                           }});
    // The rules bind five pressures and the head to one another, and two of them depend on the
    // control, which is read from the station while the figures come from the pressures. That is
    // why the check takes the pair and not just one object.
    t.regeln = [](const D& a) {
        QStringList g;
        const TDruckerhoehungDruecke& d = *a.d;
        const bool drehzahl = a.e->getPumpenregelung() == DREHZAHLGEREGELT;
        const double pminv = d.getMinVersorgungsdruck();
        const double pmaxv = d.getMaxVersorgungsdruck();
        const double h = d.getMaxFoerderhoehe();
        const double pe = d.getEinschaltdruck();
        const double pa = d.getAusschaltdruck();
        pruefe(g, "PmaxV", pmaxv, ">=", pminv);
        pruefe(g, "pE", pe, ">=", pminv + 1.0);
        // Limits the head by the highest supply pressure: 4 bar leaves 136 m, 10 bar leaves 76 m.
        // The head is a whole number of metres, and rounding removes the binary noise of the
        // subtraction, which could otherwise put the limit just below the permitted head.
        pruefe(g, "H", h, "<=", std::round((17.6 - pmaxv) * 10.0));
        // The least distance depends on the control: with a cut-in of 4 bar the cut-out must be at
        // least 4.5 bar in a cascade and 4.2 bar under speed control. The upper end of the band,
        // 4.8 bar here, exists for speed control only.
        pruefe(g, "pA", pa, ">=", pe + (drehzahl ? 0.2 : 0.5));
        if (drehzahl)
            pruefe(g, "pA", pa, "<=", pe + 0.8);
        // The pumps reach the cut-out from the mains' minimum at zero flow, and the pressure-side vessel's
        // final pressure (the cut-out) stays below its valve by the margin of every vessel.
        pruefe(g, "pA", pa, "<=", pminv + h / 10.0);
        // The valve's pressure is not an input but follows from supply and head: 0.9 × 4 + 50 / 10
        // = 8.6 bar. The margin is the larger of half a bar and a tenth; both are 0.5 at 5 bar,
        // which is why the second check starts there. At 8.6 bar the first allows 8.1 and the
        // second only 7.74.
        const double psv = 0.9 * pmaxv + h / 10.0;
        pruefe(g, "pA", pa, "<=", psv - 0.5);
        if (psv > 5.0)
            pruefe(g, "pA", pa, "<=", 0.9 * psv);
        pruefe(g, "PminV", pminv, ">=", 0.5);
        pruefe(g, "PminV", pminv, "<=", 12.8);
        pruefe(g, "PmaxV", pmaxv, "<=", 16.0);
        pruefe(g, "H", h, ">=", 0.0);
        pruefe(g, "pE", pe, "<=", 15.5);
        pruefe(g, "pA", pa, "<=", 16.0);
        return g.join(QStringLiteral("; "));
    };
    // The control is part of the design because the same pressures mean something else under the
    // other control. The head is printed without decimals as it is a whole number.
    t.entwurf = [](const D& a) {
        const TDruckerhoehungDruecke& d = *a.d;
        return QStringLiteral("%1 / %2 / %3 / %4 / %5 / %6")
            .arg(d.getMinVersorgungsdruck(), 0, 'f', 6)
            .arg(d.getMaxVersorgungsdruck(), 0, 'f', 6)
            .arg(d.getMaxFoerderhoehe())
            .arg(d.getEinschaltdruck(), 0, 'f', 6)
            .arg(d.getAusschaltdruck(), 0, 'f', 6)
            .arg(int(a.e->getPumpenregelung()));
    };
    return t;
}

// ---- Water reserve -----------------------------------------------------------------------------------

// The contents the sequences type, and the reserves: none of the reserves is one the contents propose
// (0.5 %, or 3 l of a total below 600 l), as a reserve typed on its proposal follows the contents without
// a word and its final figure then depends on the order, as it should.
const QList<double> INHALTE{-1.0, 0.0, 10.0, 250.0, 400.0, 1000.0, 1000000.0, 1000001.0};
// 0.0 and 0.4 lie below the permitted 0.5 %, 101 above 100, so both corrections are typed. When
// adding a reserve or a content, check that they do not meet: 1.2 would be a poor choice, as 3 l
// of 250 l is exactly 1.2 %.
const QList<double> VORLAGEN{0.0, 0.4, 0.7, 1.3, 2.2, 5.5, 99.9, 100.0, 101.0};

// Reserve and contents in their limits (a pipe list's content is taken as the list computes it).
void pruefeVorlage(QStringList& g, double vorlage, std::initializer_list<double> inhalte) {
    // Shared by the chilled-water and the geothermal reserve so that both are held to the same
    // limits. The contents are passed as a list because the two parts have different numbers of
    // them; a broken one is reported as "content" with its figure, not with its own name.
    pruefe(g, "reserve", vorlage, ">=", 0.5);
    pruefe(g, "reserve", vorlage, "<=", 100.0);
    for (const double i : inhalte) {
        pruefe(g, "content", i, ">=", 0.0);
        pruefe(g, "content", i, "<=", 1000000.0);
    }
}

using KS = TKaltwassernetzSystem;

// Describes contents and reserve of the chilled-water system for the typing probe. The point of
// these sequences is the dependence between them: a changed content can replace a typed reserve,
// and that has to be told.
zt::t_Tippteil<KS> kaltwasservorlageteil(TQuiranTools* tools) {
    zt::t_Tippteil<KS> t;
    t.name = QStringLiteral("chilled water");
    // Builds the system directly from fixed figures, without loading the template, so the
    // sequences do not depend on what the template holds.
    t.neu = [tools] {
        return std::make_unique<KS>(tools, KALTWASSERNETZ, 1000.0, 0.0, 0.0, 0.0, 0.0, 0.5, t_arrDNLaengen{},
                                    true);
    };
    // The content setters share one signature, so a pointer to the member function is enough to
    // tell the inputs apart. The inner function copies that pointer, as it is called long after
    // this helper has returned. These inputs are given no getter.
    const auto inhalt = [](const char* name, t_DialogueForPermission (KS::*setze)(double)) {
        return zt::t_Tippteil<KS>::t_Wert{QString::fromLatin1(name), INHALTE,
                                          [setze](KS& s, double v) { return text((s.*setze)(v)); }};
    };
    // The order of this list counts: a further content belongs above the reserve. The pipe list is
    // typed with empty lengths and only its computed content, which is enough here because the
    // reserve depends on litres and not on the pipes.
    t.eingaben = {
        inhalt("consumers", &KS::setVerbraucher),
        inhalt("pipe net", &KS::setRohrnetz),
        inhalt("buffer", &KS::setPufferspeicher),
        inhalt("other content", &KS::setSonstigerInhalt),
        {QStringLiteral("pipe list"),
         {0.0, 10.0, 54.0, 400.0, 1000.0},
         [](KS& s, double v) { return text(s.setArrLaengenBeiDNs(t_arrDNLaengen{}, v)); }},
        // Typed last on the fresh plant, after the contents that would replace it.
        // A reserve at the figure the contents propose is the proposal: it follows them without a word.
        {QStringLiteral("reserve"), VORLAGEN, [](KS& s, double v) { return text(s.setWasservorlage(v)); },
         [](const KS& s) { return s.getWasservorlage(); }, 1,
         [tools](const KS& s) {
             // Works out the proposal anew from the total that stands now and keeps it within the
             // limits of the reserve. A total of 400 l gives 3 / 400 = 0.75 %, 1000 l gives 0.5 %,
             // and for 2 l the 150 % would be cut to 100.
             const double vorschlag =
                 std::clamp(KS::vorlageRegel(tools, s.gesamterInhalt(-1)).grenze, 0.5, 100.0);
             // Counts the reserve as typed only while it differs from the proposal. The threshold
             // matches the six decimals of the design text, so a difference too small to be
             // printed does not count as the user's figure.
             return std::abs(s.getWasservorlage() - vorschlag) > 1e-6;
         }},
    };
    t.regeln = [](const KS& s) {
        QStringList g;
        pruefeVorlage(g, s.getWasservorlage(),
                      {s.getVerbraucher(), s.getRohrnetz(), s.getPufferspeicher(), s.getSonstigerInhalt()});
        return g.join(QStringLiteral("; "));
    };
    // The long-distance pipes are printed although no input here types them: if a call changed
    // them on the side, two designs would differ and show it.
    t.entwurf = [](const KS& s) {
        return QStringLiteral("%1 / %2 / %3 / %4 / %5 / %6")
            .arg(s.getVerbraucher(), 0, 'f', 6)
            .arg(s.getRohrnetz(), 0, 'f', 6)
            .arg(s.getFernleitungen(), 0, 'f', 6)
            .arg(s.getPufferspeicher(), 0, 'f', 6)
            .arg(s.getSonstigerInhalt(), 0, 'f', 6)
            .arg(s.getWasservorlage(), 0, 'f', 6);
    };
    return t;
}

using ES = TErdwaermequelleSystem;

// The geothermal counterpart of the reserve check, with a single content to type. Whether the
// reserve is the user's is asked of the object itself here, where the chilled-water description
// compares it with the proposal.
zt::t_Tippteil<ES> erdwaermevorlageteil(TQuiranTools* tools) {
    zt::t_Tippteil<ES> t;
    t.name = QStringLiteral("geothermal");
    t.neu = [tools] { return ES::loadXML(tools, QString(), false, ERDWAERMEQUELLE); };
    t.eingaben = {
        {QStringLiteral("other content"), INHALTE,
         [](ES& s, double v) { return text(s.setSonstigerInhalt(v)); }},
        {QStringLiteral("reserve"), VORLAGEN, [](ES& s, double v) { return text(s.setWasservorlage(v)); },
         [](const ES& s) { return s.getWasservorlage(); }, 1,
         [](const ES& s) { return s.isWasservorlageBekannt(); }},
    };
    t.regeln = [](const ES& s) {
        QStringList g;
        pruefeVorlage(g, s.getWasservorlage(), {s.getSonstigerInhalt()});
        return g.join(QStringLiteral("; "));
    };
    // The flag is printed along with the figures because two systems with the same reserve are not
    // the same design if one holds it as typed and the other as proposed: the next content would
    // treat them differently.
    t.entwurf = [](const ES& s) {
        return QStringLiteral("%1 / %2 / %3")
            .arg(s.getSonstigerInhalt(), 0, 'f', 6)
            .arg(s.getWasservorlage(), 0, 'f', 6)
            .arg(s.isWasservorlageBekannt());
    };
    return t;
}

// ---- Heat pumps of the geothermal source --------------------------------------------------------------

using WP = TErdwaermequelleWaermepumpenElement;

// A heat pump of 10 kW whose COP (mitKennzahl) or evaporator output (8 kW) is the entered one: the two
// are typed in turn in the program, the last one typed counting, so each plan types one of them.
zt::t_Tippteil<WP> waermepumpenteil(TQuiranTools* tools, bool mitKennzahl) {
    // Describes one heat pump in one of its two ways of entry. Evaporator output and COP determine
    // each other through evaporator = (1 − 1 / COP) × heat output, so typing both in one sequence
    // would make the result depend on which came last.
    zt::t_Tippteil<WP> t;
    t.name = QStringLiteral("geothermal");
    t.neu = [tools, mitKennzahl] {
        auto p = WP::loadXML(tools, QString(), false, ERDWAERMEQUELLE);
        // The heat output has to be set before the evaporator output, which is judged against it:
        // 10 kW allows about 6.67 kW at a COP of 3 up to 9 kW at a COP of 10. The 8 kW set next
        // lie within that and give a COP of 10 / (10 − 8) = 5.
        p->setHeizleistung(10.0);
        if (!mitKennzahl)
            p->setVerdampferleistung(8.0, false);
        return p;
    };
    // The middle entry is chosen by the way of entry, and its last function reports whether that
    // value is still the entered one. The figures go past the limits on both sides, such as 2.9
    // and 10.1 for the COP and 0.3 and 90 for the evaporator, and heat outputs of 0 take away the
    // basis of both.
    t.eingaben = {
        {QStringLiteral("heat output"),
         {-1.0, 0.0, 0.5, 5.0, 7.0, 10.0, 12.5, 20.0, 100.0, 1000000.0, 1000001.0},
         [](WP& p, double v) { return text(p.setHeizleistung(v)); },
         [](const WP& p) { return p.getHeizleistung(); },
         1},
        mitKennzahl
            ? zt::t_Tippteil<WP>::t_Wert{QStringLiteral("COP"),
                                         {0.0, 2.9, 3.0, 3.5, 4.0, 5.0, 7.5, 10.0, 10.1, 12.0},
                                         [](WP& p, double v) { return text(p.setLeistungskennzahl(v)); },
                                         [](const WP& p) { return p.getLeistungskennzahl(); },
                                         1,
                                         [](const WP& p) { return p.isKennzahlBekannt(); }}
            : zt::t_Tippteil<WP>::t_Wert{
                  QStringLiteral("evaporator"),
                  {-1.0, 0.0, 0.3, 3.0, 4.5, 6.0, 6.7, 7.5, 9.0, 9.5, 15.0, 90.0},
                  [](WP& p, double v) { return text(p.setVerdampferleistung(v, false)); },
                  [](const WP& p) { return p.getVerdampferleistung(); },
                  1,
                  [](const WP& p) { return !p.isKennzahlBekannt(); }},
        {QStringLiteral("content"),
         {-1.0, 0.0, 6.0, 50.0, 1000000.0, 1000001.0},
         [](WP& p, double v) { return text(p.setInhalt(v)); },
         [](const WP& p) { return p.getInhalt(); },
         0,
         [](const WP& p) { return p.isInhaltBekannt(); }},
    };
    t.regeln = [](const WP& p) {
        QStringList g;
        const double h = p.getHeizleistung();
        pruefe(g, "heat output", h, ">=", 0.0);
        pruefe(g, "heat output", h, "<=", 1000000.0);
        pruefe(g, "content", p.getInhalt(), ">=", 0.0);
        pruefe(g, "content", p.getInhalt(), "<=", 1000000.0);
        // The COP within its range wherever there is an output, the evaporator output then below it.
        if (h > 0.0) {
            // With an output of 10 kW the permitted COP alone would keep the evaporator at 9 kW or
            // less; the separate strict comparison below also catches an evaporator figure that no
            // longer agrees with the COP beside it.
            pruefe(g, "COP", p.getLeistungskennzahl(), ">=", 3.0);
            pruefe(g, "COP", p.getLeistungskennzahl(), "<=", 10.0);
            pruefe(g, "evaporator", p.getVerdampferleistung(), "<", h);
        } else {
            // Together with the lower limit checked after the branch this pins the evaporator
            // output to 0 when there is no heat output. The COP is left unchecked in this branch,
            // since no quotient can be formed from two zeros.
            pruefe(g, "evaporator", p.getVerdampferleistung(), "<=", 0.0);
        }
        pruefe(g, "evaporator", p.getVerdampferleistung(), ">=", 0.0);
        return g.join(QStringLiteral("; "));
    };
    // Prints which of the two values counts as entered. COP 5 with 8 kW looks the same either way
    // at 10 kW, but a later heat output of 20 kW gives 16 kW if the COP was entered and does not
    // if the 8 kW were.
    t.entwurf = [](const WP& p) {
        return QStringLiteral("%1 / %2 / %3 / %4 / %5")
            .arg(p.getHeizleistung(), 0, 'f', 6)
            .arg(p.getLeistungskennzahl(), 0, 'f', 6)
            .arg(p.getVerdampferleistung(), 0, 'f', 6)
            .arg(p.getInhalt(), 0, 'f', 6)
            .arg(p.isKennzahlBekannt());
    };
    return t;
}

// The run of plan on teil, where a call that does not hold the value typed names the figure that stands.
template <class Anlage> QString tippeGeprueft(zt::t_Tippteil<Anlage> teil, const zt::t_Plan& plan) {
    // The description is taken by value and moved on, so a caller can pass a temporary. The result
    // is the text of what was found wrong and is empty when the whole plan ran without a finding.
    return zt::tippprobe(mitStehenderFigur(std::move(teil)), plan);
}

// Gives the rows of the tables what they need from the program. The rows are free functions that
// receive the fixture by reference, not members of it, hence the public sections around the
// protected SetUp.
class RegelnJederReihenfolge : public ModulTest {
public:
    // The rows of the tables reach the program through the fixture.
    using ModulTest::tools;

protected:
    // The default locale decides the decimal comma of the messages, such as "2,0 °C". The figures
    // the tests print themselves with arg or QString::number are not affected: these write a
    // decimal point, which is why the tables expect "6.5" beside "6,5 bar(ü)".
    void SetUp() override {
        ModulTest::SetUp();
        // The messages are compared as the German interface writes them.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

public:
    // Hands out the whole network instead of a single object, for the case where a call on the
    // generator has to move a value of the system. The pointer is a plain one and is not to be
    // deleted by the caller.
    TKaltwassernetzBerechnung* kaltwassernetz() {
        return teilAusVorlage<TKaltwassernetzBerechnung>(KALTWASSERNETZ);
    }
    // Reads the template's temperatures and returns copies, so nothing typed later can alter them.
    // ERDWAERMEQUELLE picks the geothermal part; any other value is sent to the chilled-water
    // network.
    t_Temperaturvorlage vorlage(t_enumProgrammteil teil) {
        const TKaltwassernetzTemperaturen* k =
            teil == ERDWAERMEQUELLE ? teilAusVorlage<TErdwaermequelleBerechnung>(teil)->getTemperaturen()
                                    : teilAusVorlage<TKaltwassernetzBerechnung>(teil)->getTemperaturen();
        // The order must match the one in which temperaturteil hands the figures to the
        // constructor by name: antifreeze, flow, return, lowest, highest.
        return {
            teil,
            {k->getFrostschutz(), k->getVorlauf(), k->getRuecklauf(), k->getSystemMin(), k->getSystemMax()}};
    }
};

// Runs the same plan over the descriptions above. The heat exchanger appears once for each system,
// the station with either control and with a switched one, and the heat pump once for each way of
// entry, since these variants follow different rules.
TEST_F(RegelnJederReihenfolge, EveryRuleOfEveryPartHoldsAfterAnyOrderOfTyping) {
    // The seed is fixed, so a failure comes back in the next run with the same calls. Changing
    // seed, number or length draws other sequences and may bring up findings that have nothing to
    // do with the change at hand.
    const zt::t_Plan plan{.seed = 8100, .folgen = 300, .laenge = 12};
    const struct {
        const char* teil;
        std::function<QString(RegelnJederReihenfolge&)> probe;
    } teile[] = {
        {"chilled water temperatures",
         [&](RegelnJederReihenfolge& t) {
             // The description is built when the row runs, not when the table is set up, because
             // it needs the fixture and the template's figures at that moment.
             return tippeGeprueft(temperaturteil(t.tools, t.vorlage(KALTWASSERNETZ)), plan);
         }},
        {"geothermal temperatures",
         [&](RegelnJederReihenfolge& t) {
             return tippeGeprueft(temperaturteil(t.tools, t.vorlage(ERDWAERMEQUELLE)), plan);
         }},
        {"water heater",
         [&](RegelnJederReihenfolge& t) { return tippeGeprueft(wassererwaermerteil(t.tools), plan); }},
        {"heat exchanger, heating",
         [&](RegelnJederReihenfolge& t) {
             return tippeGeprueft(waermeuebertragerteil(t.tools, tsHeizung), plan);
         }},
        {"heat exchanger, cooling",
         [&](RegelnJederReihenfolge& t) {
             return tippeGeprueft(waermeuebertragerteil(t.tools, tsKuehlung), plan);
         }},
        {"pressure boosting, cascade",
         [&](RegelnJederReihenfolge& t) {
             return tippeGeprueft(druckerhoehungteil(t.tools, KASKADE, false), plan);
         }},
        {"pressure boosting, speed-controlled",
         [&](RegelnJederReihenfolge& t) {
             return tippeGeprueft(druckerhoehungteil(t.tools, DREHZAHLGEREGELT, false), plan);
         }},
        {"pressure boosting, control switched",
         [&](RegelnJederReihenfolge& t) {
             // Starts as a cascade and lets the control be typed between the pressures. This is
             // the row that reaches the move of a cut-out into the speed control's band, for
             // instance from 6 down to 4.8 bar at a cut-in of 4 bar.
             return tippeGeprueft(druckerhoehungteil(t.tools, KASKADE, true), plan);
         }},
        {"chilled water reserve",
         [&](RegelnJederReihenfolge& t) { return tippeGeprueft(kaltwasservorlageteil(t.tools), plan); }},
        {"geothermal reserve",
         [&](RegelnJederReihenfolge& t) { return tippeGeprueft(erdwaermevorlageteil(t.tools), plan); }},
        {"heat pump, COP entered",
         [&](RegelnJederReihenfolge& t) { return tippeGeprueft(waermepumpenteil(t.tools, true), plan); }},
        {"heat pump, evaporator output entered",
         [&](RegelnJederReihenfolge& t) { return tippeGeprueft(waermepumpenteil(t.tools, false), plan); }},
    };
    // The check inside does not end the test, so a finding in one part still lets the following
    // parts run and report theirs.
    for (const auto& t : teile) {
        const QString fehler = t.probe(*this);
        EXPECT_TRUE(fehler.isEmpty()) << t.teil << ": " << fehler.toStdString();
    }
}

// The sentence that tells a value the rules moved.
QString satz(const char* wert, const char* regel, const char* figur) {
    // The three texts go in through one arg call and thus in a single pass, so a percent sign in a
    // rule cannot be mistaken for a placeholder. They are read as UTF-8 because of signs such as
    // ≥, which Latin-1 does not contain.
    return QStringLiteral("Der Wert %1 wurde nach der Regel %2 auf %3 gesetzt.")
        .arg(QString::fromUtf8(wert), QString::fromUtf8(regel), QString::fromUtf8(figur));
}

// The steps of a found case: the message of its last step; figuren takes the figures that stand.
using Schritte = std::function<QString(RegelnJederReihenfolge&, QString& figuren)>;

using D = TDruckerhoehung;

// A found case of the pressure boosting on the template (cascade): vorher typed, then zuletzt, whose
// message is the case's, then danach; the figures pE / H / pA / whether pA is typed.
Schritte druckerhoehungsfall(std::function<void(D&)> vorher,
                             std::function<t_DialogueForPermission(D&)> zuletzt,
                             std::function<void(D&)> danach = {}) {
    // Wraps the three steps into a row of the table. The functions are copied into the result,
    // since it runs only when the table is worked through.
    return [vorher, zuletzt, danach](RegelnJederReihenfolge& t, QString& f) {
        auto a = druckerhoehung(t.tools, KASKADE);
        // What these preparing calls have to say is dropped; only the message of zuletzt is
        // compared. A case that wants to check an earlier message must therefore make that call
        // its last.
        vorher(*a);
        // The message is taken before danach runs, the figures after it. That lets a case check
        // what a switch told and then what is left once it is switched back.
        const QString m = text(zuletzt(*a));
        // Most cases give no danach; calling an empty std::function would throw, hence the test.
        if (danach)
            danach(*a);
        const TDruckerhoehungDruecke& d = *a->d;
        // Filled in the order the table is written in: cut-in, head, cut-out and whether the
        // cut-out is typed, the last as 0 or 1. The pressures are printed without a fixed number
        // of decimals, so 6.0 appears as 6.
        f = QStringLiteral("%1 / %2 / %3 / %4")
                .arg(d.getEinschaltdruck())
                .arg(d.getMaxFoerderhoehe())
                .arg(d.getAusschaltdruck())
                .arg(d.isManualAusschaltdruck());
        return m;
    };
}

// The cases the faults were found with, each typed in its order on the template: the last message must
// hold the sentence or the refusal given, and the figures must stand so.
TEST_F(RegelnJederReihenfolge, TheFoundCasesKeepTheirRulesAndTellTheirMoves) {
    // Two rows end in the same move by different ways and share this sentence: both times plain
    // water raises the freezing point to 2 °C above a lowest system temperature that was fine with
    // glycol.
    const QString frostTsmin = satz("Minimale Systemtemperatur", "tsmin ≥ Gefrierpunkt", "2,0 °C");
    const struct {
        const char* fall;
        Schritte schritte;
        QString meldung;
        const char* figuren;
    } faelle[] = {
        {"geothermal: tvk 2, then antifreeze 0",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto k = temperaturteil(t.tools, t.vorlage(ERDWAERMEQUELLE)).neu();
             // The flow is put exactly on the freezing point of plain water. It may stay there
             // when the glycol goes, so only the lowest system temperature is moved and the
             // figures end as 2 / 2.
             k->setVorlauf(2.0);
             const QString m = text(k->setFrostschutz(0.0));
             f = QStringLiteral("%1 / %2").arg(k->getVorlauf()).arg(k->getSystemMin());
             return m;
         },
         frostTsmin, "2 / 2"},
        {"chilled water: 30 %, tvk 4, tsmin -10, then antifreeze 0",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto k = temperaturteil(t.tools, t.vorlage(KALTWASSERNETZ)).neu();
             // The glycol comes first to make room for the -10 typed last. Taking it away then
             // leaves the flow of 4 alone and lifts only the lowest temperature from -10 to 2.
             k->setFrostschutz(30.0);
             k->setVorlauf(4.0);
             k->setSystemMin(-10.0);
             const QString m = text(k->setFrostschutz(0.0));
             f = QStringLiteral("%1 / %2").arg(k->getVorlauf()).arg(k->getSystemMin());
             return m;
         },
         frostTsmin, "4 / 2"},
        {"heat pump: evaporator output typed, output 0, then output 100",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto p = waermepumpenteil(t.tools, false).neu();
             // Going through 0 takes the evaporator output's basis away. At 100 kW the least COP
             // of 3 asks for at least 66.67 kW; on the field's step that becomes 66.7 kW, and 100
             // / (100 − 66.7) gives the COP of 3.003 expected below.
             p->setHeizleistung(0.0);
             const QString m = text(p->setHeizleistung(100.0));
             f = QStringLiteral("%1 / %2")
                     .arg(p->getVerdampferleistung(), 0, 'f', 1)
                     .arg(p->getLeistungskennzahl());
             return m;
         },
         QStringLiteral("Verdampferleistung ≥ (1 − 1 / 3,0) × Wärmeleistung"), "66.7 / 3.003"},
        {"chilled water: a typed reserve that the pipe list's content replaces",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto s = kaltwasservorlageteil(t.tools).neu();
             // The typed 5.5 % gives way to the proposal for the new total. The expected 0.5 also
             // shows that the total is used and not the new content alone, as 400 l by themselves
             // would give 3 / 400 = 0.75 %.
             s->setWasservorlage(5.5);
             const QString m = text(s->setArrLaengenBeiDNs(t_arrDNLaengen{}, 400.0));
             f = QString::number(s->getWasservorlage());
             return m;
         },
         QStringLiteral("max(0,5 %; 3 l / "), "0.5"},
        {"chilled water: a typed reserve that a generator's content replaces",
         [](RegelnJederReihenfolge& t, QString& f) {
             // Generator and system are separate objects, so this case needs the network that
             // connects them: the content is set on one, the reserve replaced on the other, and
             // the message has to come back from the generator's setter.
             TKaltwassernetzBerechnung* netz = t.kaltwassernetz();
             netz->getSystem()->setWasservorlage(5.5);
             const QString m = text(netz->getErzeuger()->getErzeugerElement(0)->setInhalt(1000.0));
             f = QString::number(netz->getSystem()->getWasservorlage());
             return m;
         },
         QStringLiteral("max(0,5 %; 3 l / "), "0.5"},
        {"heat exchanger: primary inlet 70 under a secondary outlet of 70",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto e = waermeuebertrager(t.tools, tsHeizung, 80.0, 60.0, 50.0, 70.0);
             // The new inlet equals the secondary outlet, which the strict rule forbids. The inlet
             // typed last stands and the outlet gives way by 1 K to 69.
             const QString m = text(e->setEintrittstemperatur(70.0, false, false));
             f = QString::number(e->getAustrittstemperatur(true));
             return m;
         },
         satz("Austrittstemperatur (sekundäre Seite)",
              "Austrittstemperatur (sekundäre Seite) < Eintrittstemperatur (primäre Seite)", "69,0 °C"),
         "69"},
        {"heat exchanger: primary inlet 66",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto e = waermeuebertrager(t.tools, tsHeizung, 80.0, 60.0, 50.0, 70.0);
             const QString m = text(e->setEintrittstemperatur(66.0, false, false));
             f = QString::number(e->getAustrittstemperatur(true));
             return m;
         },
         satz("Austrittstemperatur (sekundäre Seite)",
              "Austrittstemperatur (sekundäre Seite) < Eintrittstemperatur (primäre Seite)", "65,0 °C"),
         "65"},
        {"heat exchanger: secondary outlet 75 after a primary inlet of 70",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto e = waermeuebertrager(t.tools, tsHeizung, 80.0, 60.0, 50.0, 70.0);
             // The first call already brings the outlet down to 69 and its message is not looked
             // at. The second types 75 into that same outlet, so here the value just typed is the
             // one corrected and told.
             e->setEintrittstemperatur(70.0, false, false);
             const QString m = text(e->setAustrittstemperatur(75.0, true, false));
             f = QString::number(e->getAustrittstemperatur(true));
             return m;
         },
         satz("Austrittstemperatur (sekundäre Seite)",
              "Austrittstemperatur (sekundäre Seite) < Eintrittstemperatur (primäre Seite)", "69,0 °C"),
         "69"},
        {"heat exchanger, cooling: primary inlet 14 over a secondary outlet of 14",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto e = waermeuebertrager(t.tools, tsKuehlung, 6.0, 12.0, 18.0, 14.0);
             // Raising the primary inlet from 6 to 14 leaves both outlets on the wrong side. The
             // primary outlet of 12 would lie below its inlet and ends at 34; the secondary one of
             // 14 would equal it and ends 1 K above, at 15.
             const QString m = text(e->setEintrittstemperatur(14.0, false, false));
             f = QStringLiteral("%1 / %2")
                     .arg(e->getAustrittstemperatur(false))
                     .arg(e->getAustrittstemperatur(true));
             return m;
         },
         satz("Austrittstemperatur (sekundäre Seite)",
              "Austrittstemperatur (sekundäre Seite) > Eintrittstemperatur (primäre Seite)", "15,0 °C"),
         "34 / 15"},
        // The pumps reach 2.5 + 4.0 bar at zero flow from the mains' minimum: the cut-in's least cut-out of
        // 6.5 bar needs 40 m, and the pressure-side valve 0.9 × 4 + 4 = 7.6 bar leaves 6.84 bar for it.
        {"pressure boosting: cut-in 6, then head 10",
         druckerhoehungsfall([](D& a) { a.d->setEinschaltdruck(6.0); },
                             [](D& a) { return a.d->setMaxFoerderhoehe(10); }),
         QStringLiteral("Zulässig ist H ≥ (pE + 0,5 − PminV) × 10 = 40 mWS."), "6 / 40 / 6.5 / 0"},
        {"pressure boosting: head 10, then cut-in 6",
         druckerhoehungsfall([](D& a) { a.d->setMaxFoerderhoehe(10); },
                             [](D& a) { return a.d->setEinschaltdruck(6.0); }),
         satz("Max. Förderhöhe der Pumpen", "H ≥ (pE + 0,5 − PminV) × 10", "40 mWS"), "6 / 40 / 6.5 / 0"},
        // With the mains' minimum at its maximum the valve binds: (8.5 / 0.9 − 0.9 × 4) × 10 = 58.4 m.
        {"pressure boosting: PminV 4, cut-in 8, then head 30",
         druckerhoehungsfall(
             [](D& a) {
                 // Supply minimum and maximum are both 4 bar now. The pumps alone would need only
                 // (8.5 − 4) × 10 = 45 m, so the valve decides, and its 58.4 m are raised to 59:
                 // at 58 m the valve would leave 0.9 × 9.4 = 8.46 bar, less than the 8.5 needed.
                 a.d->setMinVersorgungsdruck(4.0);
                 a.d->setEinschaltdruck(8.0);
             },
             [](D& a) { return a.d->setMaxFoerderhoehe(30); }),
         QStringLiteral("Zulässig ist H ≥ ((pE + 0,5) / 0,9 − 0,9 × PmaxV) × 10 = 59 mWS."),
         "8 / 59 / 8.5 / 0"},
        {"pressure boosting: the highest cut-in the highest head leaves",
         druckerhoehungsfall([](D& a) { a.d->setMaxVersorgungsdruck(10.0); },
                             [](D& a) { return a.d->setEinschaltdruck(15.5); }),
         QStringLiteral("Zulässig ist pE ≤ PminV + 17,6 − PmaxV − 0,5 = 9,6 bar(ü)."), "9.6 / 76 / 10.1 / 0"},
        {"pressure boosting: a derived cut-out the pumps hold below its proposal",
         druckerhoehungsfall([](D& a) { a.d->setMaxFoerderhoehe(20); },
                             [](D& a) { return a.d->setEinschaltdruck(4.0); }),
         QString(), "4 / 20 / 4.5 / 0"},
        // Raised towards the new cut-in's proposal of 8.8 bar, held by what the pumps reach: both named.
        {"pressure boosting: cut-out 7, then cut-in 6.8",
         druckerhoehungsfall([](D& a) { a.d->setAusschaltdruck(7.0, false); },
                             [](D& a) { return a.d->setEinschaltdruck(6.8); }),
         satz("Ausschaltdruck der Pumpen", "pA = min(pE + 2,0; PminV + H / 10)", "7,5 bar(ü)"),
         "6.8 / 50 / 7.5 / 1"},
        // The typed 8 bar meets the cascade's proposal after the cut-in; it stays typed through the switch
        // and back.
        {"pressure boosting: head 60, cut-out 8, cut-in 6, then speed control",
         druckerhoehungsfall(
             [](D& a) {
                 // The head must come first. At the template's 50 m the pumps reach 7.5 bar and
                 // the 8 bar typed next could not stand; at 60 m they reach 8.5 bar. On the way
                 // back to the cascade 6.8 bar is kept, as it is above the least 6.5.
                 a.d->setMaxFoerderhoehe(60);
                 a.d->setAusschaltdruck(8.0, false);
                 a.d->setEinschaltdruck(6.0);
             },
             [](D& a) { return a.e->setPumpenregelung(DREHZAHLGEREGELT); },
             [](D& a) { a.e->setPumpenregelung(KASKADE); }),
         satz("Ausschaltdruck der Pumpen", "pA ≤ pE + 0,8", "6,8 bar(ü)"), "6 / 60 / 6.8 / 1"},
        {"pressure boosting: a typed cut-out beyond the speed control's band",
         druckerhoehungsfall([](D& a) { a.d->setAusschaltdruck(5.0, false); },
                             [](D& a) { return a.e->setPumpenregelung(DREHZAHLGEREGELT); }),
         satz("Ausschaltdruck der Pumpen", "pA ≤ pE + 0,8", "4,8 bar(ü)"), "4 / 50 / 4.8 / 1"},
        // The COP typed last is forgotten, the evaporator output typed again is the entered one.
        {"heat pump: evaporator 9, COP 3, evaporator 9",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto p = waermepumpenteil(t.tools, false).neu();
             // 9 kW is the upper end at 10 kW and means a COP of 10. Typing COP 3 replaces it, and
             // typing 9 kW again must bring back the first state without a word, with the
             // evaporator output as the entered value.
             p->setVerdampferleistung(9.0, false);
             p->setLeistungskennzahl(3.0);
             const QString m = text(p->setVerdampferleistung(9.0, false));
             f = QStringLiteral("%1 / %2").arg(p->getVerdampferleistung()).arg(p->isKennzahlBekannt());
             return m;
         },
         QString(), "9 / 0"},
        {"heat pump: COP typed at the figure the evaporator output gives, then output 20",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto p = waermepumpenteil(t.tools, false).neu();
             // The 8 kW already give a COP of 5, so this call changes no figure but does change
             // which value counts as entered. Only the doubled output shows it: the COP stays 5
             // and the evaporator becomes (1 − 1 / 5) × 20 = 16 kW.
             p->setLeistungskennzahl(5.0);
             const QString m = text(p->setHeizleistung(20.0));
             f = QStringLiteral("%1 / %2").arg(p->getLeistungskennzahl()).arg(p->getVerdampferleistung());
             return m;
         },
         QString(), "5 / 16"},
        {"heat pump: content typed, its own figure chosen again, then typed as before",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto p = waermepumpenteil(t.tools, false).neu();
             p->setInhalt(8.0);
             // Giving up the typed content lets the pump's own figure take its place. Typing 8
             // again must count as typed anew, even though it repeats the earlier entry, hence the
             // flag of 1 in the expected figures.
             p->setInhaltBekannt(false);
             const QString m = text(p->setInhalt(8.0));
             f = QStringLiteral("%1 / %2").arg(p->getInhalt()).arg(p->isInhaltBekannt());
             return m;
         },
         QString(), "8 / 1"},
        // A refusal sets the limit its message names, as the COP's does: 6.667 kW on the field's step inside
        // the COP range, which the field shows as the message names it.
        {"heat pump: evaporator output 5 below the lowest COP's",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto p = waermepumpenteil(t.tools, false).neu();
             // 5 kW of 10 would be a COP of 2. The call is answered with the nearest permitted
             // figure, and the evaporator output remains the entered value, so the flag stays 0.
             const QString m = text(p->setVerdampferleistung(5.0, false));
             f = QStringLiteral("%1 / %2").arg(p->getVerdampferleistung()).arg(p->isKennzahlBekannt());
             return m;
         },
         QStringLiteral("Zulässig ist Verdampferleistung ≥ (1 − 1 / 3,0) × Wärmeleistung = 6,7 kW."),
         "6.7 / 0"},
        // Without an output no evaporator output gives a COP: the one refused leaves the typed COP alone,
        // and the next output takes its evaporator output from it.
        {"heat pump: heat output 0; evaporator 4; heat output 10",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto p = waermepumpenteil(t.tools, true).neu();
             p->setLeistungskennzahl(4.0);
             p->setHeizleistung(0.0);
             const QString m = text(p->setVerdampferleistung(4.0, false));
             // Read before the heat output returns, to show that the refused call left the typed
             // COP at 4 while there was no output. Afterwards the same COP gives (1 − 1 / 4) × 10
             // = 7.5 kW.
             const double kennzahl = p->getLeistungskennzahl();
             p->setHeizleistung(10.0);
             f = QStringLiteral("%1 / %2 / %3 / %4")
                     .arg(kennzahl)
                     .arg(p->getLeistungskennzahl())
                     .arg(p->getVerdampferleistung())
                     .arg(p->isKennzahlBekannt());
             return m;
         },
         QStringLiteral("Zulässig ist Verdampferleistung ≤ (1 − 1 / 10,0) × Wärmeleistung = 0,0 kW."),
         "4 / 4 / 7.5 / 1"},
        {"water heater: pa 8.5",
         [](RegelnJederReihenfolge& t, QString& f) {
             auto w = wassererwaermerteil(t.tools).neu();
             // The refused 8.5 bar becomes the limit of 8, and with it the valve has to go from 6
             // to 10 bar, since 1.25 × 8 = 10. The step of 8 bar would be too small.
             const QString m = text(w->d->setRuhedruck(8.5));
             f = QStringLiteral("%1 / %2").arg(w->d->getRuhedruck()).arg(w->d->getAnsprechdruck());
             return m;
         },
         QStringLiteral("8,0"), "8 / 10"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Filled by the row while it runs, so it can be compared only after the call below has
        // returned the message.
        QString figuren;
        const QString meldung = f.schritte(*this, figuren);
        EXPECT_EQ(figuren, QString::fromUtf8(f.figuren));
        // An empty expectation needs its own branch: each string contains the empty one, so the
        // second check would accept any message at all. Otherwise a part of the message is enough,
        // which leaves its remaining wording open.
        if (f.meldung.isEmpty())
            EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
        else
            EXPECT_TRUE(meldung.contains(f.meldung)) << meldung.toStdString();
    }
}

// A stored project that breaks a rule between the values opens with them moved by it, each move told with
// its figures and its rule, whatever the order the setters would have taken.
TEST_F(RegelnJederReihenfolge, AStoredValueThatBreaksARuleIsMovedByItAndTold) {
    // Writes the figures with a decimal point whatever the default locale is, as arg does without
    // an L in the placeholder. The German locale set by the fixture therefore does not reach the
    // stored text.
    const auto temperaturen = [](double fs, double tv, double tr, double tmin, double tmax) {
        return QStringLiteral("<temperaturen><frostschutz>%1</frostschutz><vorlauf>%2</vorlauf><ruecklauf>%3"
                              "</ruecklauf><systemMin>%4</systemMin><systemMax>%5</systemMax></temperaturen>")
            .arg(fs)
            .arg(tv)
            .arg(tr)
            .arg(tmin)
            .arg(tmax);
    };
    // The flag tells whether the stored cut-out was typed by the user. It is written as 1 or 0,
    // like the rest of the text, and not as a word.
    const auto druecke = [](double pminv, double pmaxv, int h, double pe, double pa, bool manuell) {
        return QStringLiteral("<druecke><minVersorgung>%1</minVersorgung><maxVersorgung>%2</maxVersorgung>"
                              "<maxFoerderhoehe>%3</maxFoerderhoehe><einschalt>%4</einschalt><ausschalt>%5"
                              "</ausschalt><ausschaltManuell>%6</ausschaltManuell></druecke>")
            .arg(pminv)
            .arg(pmaxv)
            .arg(h)
            .arg(pe)
            .arg(pa)
            .arg(manuell ? 1 : 0);
    };
    // Each row loads its object and has it checked; what was moved is not returned but read from
    // the load report of tools afterwards. That is why the objects may go out of scope at the end
    // of lade.
    const struct {
        const char* fall;
        std::function<void(RegelnJederReihenfolge&)> lade;
        QStringList zeilen;
    } faelle[] = {
        {"geothermal: plain water under a lowest temperature of -5",
         [&](RegelnJederReihenfolge& t) {
             auto k = TKaltwassernetzTemperaturen::loadXML(t.tools, temperaturen(0, 2, 4, -5, 20), false,
                                                           ERDWAERMEQUELLE);
             // Loading alone is not enough for a row: the moves expected below are those found
             // once the loaded values are checked against one another. A new row without this call
             // would have nothing to compare.
             k->pruefeGeladeneWerte({});
         },
         {QStringLiteral("-5,0 → 2,0 °C, tsmin ≥ Gefrierpunkt")}},
        {"chilled water: a return too close to its flow, and the highest temperature with it",
         [&](RegelnJederReihenfolge& t) {
             // The return must rise from 7 to 8 to keep 2 K above the flow of 6. The highest
             // temperature of 7.5 would then lie below the return; it ends at 10.0, which is more
             // than the return alone would ask for.
             auto k = TKaltwassernetzTemperaturen::loadXML(t.tools, temperaturen(30, 6, 7, -10, 7.5), false,
                                                           KALTWASSERNETZ);
             k->pruefeGeladeneWerte({});
         },
         {QStringLiteral("7,0 → 8,0 °C, trk ≥ tvk + 2"), QStringLiteral("7,5 → 10,0 °C")}},
        {"chilled water: too little glycol to keep the circuit from corroding",
         [&](RegelnJederReihenfolge& t) {
             auto k = TKaltwassernetzTemperaturen::loadXML(t.tools, temperaturen(10, 6, 12, -2, 20), false,
                                                           KALTWASSERNETZ);
             k->pruefeGeladeneWerte({});
             // The figure is compared on the object as well, so a move that is reported but not
             // carried out, or carried out differently, does not pass.
             EXPECT_EQ(k->getFrostschutz(), 25.0);
         },
         {QStringLiteral("10 → 25"), QStringLiteral("0 oder ≥ 25 % (Korrosionsschutz)")}},
        {"geothermal: too little glycol, the lowest temperature then within the new freezing point",
         [&](RegelnJederReihenfolge& t) {
             // The order of the corrections matters here. The glycol has to be raised to 25 %
             // before the lowest temperature is judged; judged against 0.5 % first, -8 would be
             // lifted although the final mixture allows it.
             auto k = TKaltwassernetzTemperaturen::loadXML(t.tools, temperaturen(0.5, 2, 4, -8, 20), false,
                                                           ERDWAERMEQUELLE);
             k->pruefeGeladeneWerte({});
             EXPECT_EQ(k->getFrostschutz(), 25.0);
             EXPECT_EQ(k->getSystemMin(), -8.0);
         },
         {QStringLiteral("0,5 → 25"), QStringLiteral("0 oder ≥ 25 % (Korrosionsschutz)")}},
        // The same share in every part that holds one: raised as its setter would raise it, and told.
        {"heating plant: too little glycol",
         [&](RegelnJederReihenfolge& t) {
             auto h = TAusdehnungTemperaturen::loadXML(
                 t.tools, nullptr,
                 QStringLiteral(
                     "<temperaturen><vorlauf>70</vorlauf><ruecklauf>50</ruecklauf><regler>70</regler>"
                     "<frostschutz>10</frostschutz></temperaturen>"),
                 false, HEIZUNGSANLAGE);
             h->pruefeGeladeneWerte({});
             EXPECT_EQ(h->getFrostschutz(), 25.0);
         },
         {QStringLiteral("10 → 25"), QStringLiteral("0 oder ≥ 25 % (Korrosionsschutz)")}},
        {"system circuit: too little glycol",
         [&](RegelnJederReihenfolge& t) {
             auto k = TSystemkreisTemperaturen::loadXML(
                 t.tools,
                 QStringLiteral(
                     "<temperaturen><vorlauf>70</vorlauf><ruecklauf>50</ruecklauf><primaer>80</primaer>"
                     "<frostschutz>20</frostschutz></temperaturen>"),
                 false);
             k->pruefeGeladeneWerte({});
             EXPECT_EQ(k->getFrostschutz(), 25.0);
         },
         {QStringLiteral("20 → 25"), QStringLiteral("0 oder ≥ 25 % (Korrosionsschutz)")}},
        {"degassing: too little glycol",
         [&](RegelnJederReihenfolge& t) {
             auto e = TNurEntgasungEingabe::loadXML(
                 t.tools,
                 QStringLiteral(
                     "<eingabe><inhalt>1000</inhalt><mindestbetrieb>1.5</mindestbetrieb><ansprech>3"
                     "</ansprech><anlagenend>2.5</anlagenend><frostschutz>5</frostschutz></eingabe>"),
                 false);
             e->pruefeGeladeneWerte({});
             EXPECT_EQ(e->getFrostschutz(), 25.0);
         },
         {QStringLiteral("5 → 25"), QStringLiteral("0 oder ≥ 25 % (Korrosionsschutz)")}},
        {"solar plant: too little glycol",
         [&](RegelnJederReihenfolge& t) {
             auto s = TSolaranlageTemperaturen::loadXML(
                 t.tools,
                 QStringLiteral(
                     "<temperaturen><stillstand>130</stillstand><verdampfung>130</verdampfung>"
                     "<frostschutz>15</frostschutz><minSystemtemp>-5</minSystemtemp></temperaturen>"),
                 false);
             // The solar part reports the share with one decimal, "15,0 → 25,0", where the other
             // parts of this table write "10 → 25". The expected line follows that form.
             s->pruefeGeladeneWerte({});
             EXPECT_EQ(s->getFrostschutz(), 25.0);
         },
         {QStringLiteral("15,0 → 25,0"), QStringLiteral("0 oder ≥ 25 % (Korrosionsschutz)")}},
        {"water heater: the coldest water closer than 5 K to the hottest",
         [&](RegelnJederReihenfolge& t) {
             auto w = TWassererwaermerTemperaturen::loadXML(
                 t.tools,
                 QStringLiteral("<temperaturen><wasserMaxTemperatur>60</wasserMaxTemperatur>"
                                "<wasserMinTemperatur>58</wasserMinTemperatur></temperaturen>"),
                 false);
             w->pruefeGeladeneWerte({});
         },
         {QStringLiteral("58,0 → 55,0 °C, tkw ≤ tww − 5")}},
        {"heat exchanger: a secondary outlet at the primary inlet",
         [&](RegelnJederReihenfolge& t) {
             // The helper writes the figures as a stored project would, so the equal 70 °C on both
             // sides survive until the check. The exchanger is a temporary and is gone after this
             // statement, while its report stays with tools.
             waermeuebertrager(t.tools, tsHeizung, 70.0, 60.0, 50.0, 70.0)->pruefeGeladeneWerte({});
         },
         {QStringLiteral("70 → 69 °C, Austrittstemperatur (sekundäre Seite) < Eintrittstemperatur (primäre "
                         "Seite)")}},
        {"pressure boosting: a head too low for the cut-in",
         [&](RegelnJederReihenfolge& t) {
             // The pressures take a pointer to this station, so it is created first and, as a
             // local variable, destroyed last.
             auto e = std::make_unique<TDruckerhoehungEingabe>(t.tools, 2, 10.0, BIS4KW, KASKADE, 0, true,
                                                               DIN1988, 100.0, false);
             // The head is corrected before the cut-out: at 10 m the pumps reach only 2.5 + 1 =
             // 3.5 bar, which leaves no room for a cut-out above 6. At (6 + 0.5 − 2.5) × 10 = 40 m
             // they reach 6.5 bar, exactly the least cut-out.
             auto d = TDruckerhoehungDruecke::loadXML(t.tools, druecke(2.5, 4.0, 10, 6.0, 4.6, true), false,
                                                      e.get());
             d->pruefeGeladeneWerte({});
         },
         {QStringLiteral("10 → 40 mWS, H ≥ (pE + 0,5 − PminV) × 10"),
          QStringLiteral("4,6 → 6,5 bar(ü), pA ≥ pE + 0,5")}},
        // Saved by a build that let the cut-out reach the pressure-side valve (pe = psv 8.6 bar).
        {"pressure boosting: a cut-out at the pressure-side valve",
         [&](RegelnJederReihenfolge& t) {
             auto e = std::make_unique<TDruckerhoehungEingabe>(t.tools, 2, 10.0, BIS4KW, KASKADE, 0, true,
                                                               DIN1988, 100.0, false);
             // Several limits lie below the stored 8.6 bar. The valve's margin would leave 0.9 ×
             // 8.6 = 7.74 bar, what the pumps reach is 2.5 + 5 = 7.5 bar; the lower one counts,
             // and its rule is the one to be named.
             auto d = TDruckerhoehungDruecke::loadXML(t.tools, druecke(2.5, 4.0, 50, 4.0, 8.6, true), false,
                                                      e.get());
             d->pruefeGeladeneWerte({});
         },
         {QStringLiteral("8,6 → 7,5 bar(ü), pA ≤ PminV + H / 10")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The report belongs to tools, which the rows share. Without emptying it a row could pass
        // on a move told by an earlier one, as several rows expect the same glycol rule.
        tools->getLadeverluste().leere();
        f.lade(*this);
        QStringList gemeldet;
        // The report sets figure and unit apart with a non-breaking space. It is turned into a
        // plain one so that the expected lines can be written with ordinary spaces.
        for (const t_Ladeanpassung& a : tools->getLadeverluste().anpassungen())
            gemeldet.append(anpassungText(tools, a).replace(QChar(0x00A0), QLatin1Char(' ')));
        const QString alle = gemeldet.join(QStringLiteral(" | "));
        // Searches for each expected piece on its own in the joined report, so the order of the
        // moves does not matter and further moves do not fail the row.
        for (const QString& z : f.zeilen)
            EXPECT_TRUE(alle.contains(z)) << alle.toStdString() << "\n  missing: " << z.toStdString();
    }
}

} // namespace
