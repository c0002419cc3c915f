#include "modules/SolaranlageDruecke.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageTemperaturen.h"

#include <QColor>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

namespace X = XmlSolaranlage;

// Setters of the solar temperatures and pressures under way on this thread: only the outermost one tells.
thread_local int laufendeSetter = 0;
// The temperatures of the plant the outermost setter watches: the calls within it ask them many times,
// and the project's plant does not change within a setter.
thread_local TSolaranlageTemperaturen* temperaturenImSetter = nullptr;

// The text of the least valve's rule, read from the pressures it bounds.
QString schreibeAnsprechRegel(const t_Regelbezug& bezug) {
    return static_cast<const TSolaranlageDruecke*>(bezug.objekt)->ansprechRegel();
}

// Static pressure and pump differential together at most.
constexpr double MAX_STATISCH_MIT_PUMPE = 6.8;
// The lowest evaporation temperature: the lowering ends there.
constexpr double TIEFSTE_VERDAMPFUNG = TSolaranlageTemperaturen::GRENZEN_VERDAMPFUNG.Min;
// The least pressure ratio (pe + 1) / (p0 + 1) of a vessel.
constexpr double DRUCKVERHAELTNIS = 1.25;

// The least response pressure of a solar plant's valve.
constexpr double KLEINSTER_ANSPRECH = 6.0;
// The final pressure a vessel needs above p0: pe ≥ 1.25 × p0 + 0.25.
constexpr double DRUCKZUSCHLAG = 0.25;

// The share of its response pressure that a final pressure may reach with a valve of at least the solar
// valves' floor: the final pressure's rule of every part above 5 bar.
const double ANTEIL_VENTIL = TAusdehnungDruecke::hoechsterAnlagenend(KLEINSTER_ANSPRECH) / KLEINSTER_ANSPRECH;

// The refusal of a typed value that names the rule and its limit.
t_DialogueForPermission ungueltig(const TQuiranTools* tools, const t_Regel& regel) {
    return regelDialog(tools, regel.text(), regel.grenze, 1, EINHEIT_BAR);
}

// The least final pressure for p0 by the vessel's pressure ratio.
double kleinsterAnlagenend(double p0) {
    return DRUCKVERHAELTNIS * p0 + DRUCKZUSCHLAG;
}

// A typed response pressure on the step of the valves at or below it: half bars, from 6 bar whole bars.
// The typed figure is the highest pressure the user lets the plant see; a valve above it would let the
// plant see more.
double aufVentilraster(double psv) {
    const double ganz = std::floor(psv + 1e-9);
    return istGroesserGleich(ganz, KLEINSTER_ANSPRECH) ? ganz : std::floor(psv * 2.0 + 1e-9) / 2.0;
}

// Whether two figures are one as the page shows them with stellen decimals.
bool gleicheFigur(double a, double b, int stellen) {
    const double f = std::pow(10.0, stellen);
    return a == b || std::llround(a * f) == std::llround(b * f);
}

// The steps of the valves a typed response pressure is put on, as written with the symbol: the solar
// valves start at their floor, where the steps are whole bars.
QString ventilstufenRegel(double hoechster) {
    QStringList stufen;
    for (double p = KLEINSTER_ANSPRECH; istKleinerGleich(p, hoechster); p += 1.0)
        stufen.append(zahlText(p, 0));
    return QStringLiteral("psv ∈ {%1}").arg(stufen.join(QStringLiteral("; ")));
}

// The evaporation temperature that the lowering reaches from t: down to whole tens of °C until the vapour
// pressure of the fluid (antifreeze share antiF) is at most ziel, never below TIEFSTE_VERDAMPFUNG. At its
// lowest the vapour pressure may still be above the target (plain water at 100 °C keeps about 0.013 bar).
double gesenkteVerdampfung(double t, double antiF, double ziel) {
    while (TAusdehnungDruecke::verdampfungsdruck(t, antiF) > ziel && istGroesser(t, TIEFSTE_VERDAMPFUNG))
        t = std::max(std::trunc((t - 1.0) / 10.0) * 10.0, TIEFSTE_VERDAMPFUNG);
    return t;
}

} // namespace

const TSolaranlageDruecke::Eingabewerte& TSolaranlageDruecke::eingabewerte() {
    using D = TSolaranlageDruecke;
    static const Eingabewerte tabelle{
        zahl(&D::statisch,
             t_Eingabewert(X::statisch, {948, QStringLiteral("statischer Druck")}, EINHEIT_BAR,
                           {2850, QStringLiteral("Hilfetext Ruhedruck")}, {0.2, 6.0}),
             &D::setStatisch),
        zahl(&D::druckDiffUmwaelz,
             t_Eingabewert(X::druckdiffUmwaelz,
                           {364, QStringLiteral("Pressure differential of the circulation pump")},
                           EINHEIT_BAR, {2042, QStringLiteral("Hilfetext Differenzdruck")}, {0.0, 10.0})
                 .beschriftet({1637, QStringLiteral("Differenzdruck der Umwälzpumpe")}),
             &D::setDruckDiffUmwaelz),
        vorschlag(&D::mindestbetrieb,
                  t_Eingabewert(X::mindestbetrieb, {1355, QStringLiteral("Mindestbetriebsdruck")},
                                EINHEIT_BAR, {1797, QStringLiteral("Hilfetext Mindestbetriebsdruck")},
                                {0.2, MAX_MINDESTBETRIEB})
                      .beschriftet({1707, QStringLiteral("Mindestbetriebsdruck")}),
                  [](D& d, double v) { return d.setMindestbetrieb(v, false, 1); }),
        vorschlag(&D::ansprech,
                  t_Eingabewert(X::ansprech, {243, QStringLiteral("Ansprechdruck Sicherheitsventil")},
                                EINHEIT_BAR, {3227, QStringLiteral("Hilfetext Ansprechdruck")}, {0.0, 10.0})
                      .beschriftet({1709, QStringLiteral("Ansprechdruck SV")}),
                  [](D& d, double v) { return d.setAnsprech(v, false); }),
        // The page asks the user's consent for pe; after a load it is taken as it stands.
        vorschlag(&D::anlagenend,
                  t_Eingabewert(X::anlagenend, {231, QStringLiteral("Installation end pressure")},
                                EINHEIT_BAR, {1838, QStringLiteral("Hilfetext Anlagenenddruck")}, {0.5, 9.0}),
                  [](D& d, double v) { return d.setAnlagenend(v, true, false); }),
        schalter(&D::expertenmodus, X::expertenmodus, &D::setExpertenmodus),
        vonHand(&D::mindestbetrieb, X::mindestbetriebManuell),
        vonHand(&D::ansprech, X::ansprechManuell),
        vonHand(&D::anlagenend, X::anlagenendManuell),
    };
    return tabelle;
}

bool istStatischMitPumpeErlaubt(double statisch, double pumpe) {
    return statisch + pumpe - 0.0001 <= MAX_STATISCH_MIT_PUMPE;
}

double vorschlagAnsprechdruck(bool auchUnter6, double untergrenze, double p0) {
    const double c = TAusdehnungDruecke::kleinsterAnsprech(kleinsterAnlagenend(p0));
    double q = istKleiner(untergrenze, c) ? c : untergrenze;
    q = std::floor(2.0 * q + 0.999999) / 2.0;
    if (istGroesserGleich(q, KLEINSTER_ANSPRECH))
        q = std::floor(q + 0.5);
    else if (!auchUnter6)
        q = KLEINSTER_ANSPRECH;
    return q;
}

TSolaranlageDruecke::TSolaranlageDruecke(TQuiranTools* toolsObject, const t_Werte& werte,
                                         t_enumProgrammteil auslegenFuer, bool ersterAufruf)
    : auslegenFuer(auslegenFuer) {
    mindestbetrieb.manuell = werte.mindestbetrieb.manuell;
    ansprech.manuell = werte.ansprech.manuell;
    anlagenend.manuell = werte.anlagenend.manuell;
    expertenmodus = werte.expertenmodus;
    addObj(toolsObject);
    if (ersterAufruf) {
        setStatisch(werte.statisch);
        setDruckDiffUmwaelz(werte.druckDiffUmwaelz);
        // A template without p0 (or one that asks for too little) gets the one the vapour pressure of the
        // temperatures built before asks for.
        setMindestbetrieb(
            werte.mindestbetrieb > 0.0 ? werte.mindestbetrieb : eSolarMindestbetriebsdruck(false), true, 1);
        setAnsprech(werte.ansprech, false);
        setAnlagenend(TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer), true, true);
        mindestbetrieb.manuell = false;
        ansprech.manuell = false;
        anlagenend.manuell = false;
        return;
    }
    const auto null = [](double v) { return istGleich(v, 0.0, QUIRAN_EPS); };
    if (null(werte.statisch))
        setStatisch(werte.statisch);
    else
        statisch = werte.statisch;
    if (null(werte.druckDiffUmwaelz))
        setDruckDiffUmwaelz(werte.druckDiffUmwaelz);
    else
        druckDiffUmwaelz = werte.druckDiffUmwaelz;
    if (null(werte.mindestbetrieb))
        setMindestbetrieb(0.0, false, 1);
    else
        mindestbetrieb = werte.mindestbetrieb;
    if (null(werte.ansprech))
        setAnsprech(0.0, false);
    else
        ansprech = werte.ansprech;
    if (null(werte.anlagenend))
        setAnlagenend(TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer), true, true);
    else
        anlagenend = werte.anlagenend;
    mindestbetrieb.manuell = werte.mindestbetrieb.manuell;
    ansprech.manuell = werte.ansprech.manuell;
    anlagenend.manuell = werte.anlagenend.manuell;
}

std::unique_ptr<TSolaranlageDruecke> TSolaranlageDruecke::loadXML(TQuiranTools* toolsObject,
                                                                  const QString& xmlContent,
                                                                  bool starteAnwendung,
                                                                  t_enumProgrammteil einsatzbereich) {
    return std::make_unique<TSolaranlageDruecke>(
        toolsObject, ladeWerte(toolsObject, einsatzbereich, xmlContent), einsatzbereich, starteAnwendung);
}

TSolaranlageTemperaturen* TSolaranlageDruecke::temperaturen() const {
    if (temperaturenImSetter)
        return temperaturenImSetter;
    const TSolaranlageBerechnung* m = tools ? tools->getSolaranlage() : nullptr;
    return m ? m->getTemperaturen() : nullptr;
}

double TSolaranlageDruecke::verdampfungsdruck() const {
    const TSolaranlageTemperaturen* t = temperaturen();
    if (!t)
        return 0.0;
    return TAusdehnungDruecke::verdampfungsdruck(t->getVerdampfungstemperatur(), t->getFrostschutz() / 100.0);
}

double TSolaranlageDruecke::eSolarMindestbetriebsdruck(bool ignoreZuschlag) {
    wendeVerdampfungAn();
    return mindestbetriebBei(verdampfungsdruck(), !ignoreZuschlag);
}

double TSolaranlageDruecke::mindestbetriebBei(double pv, bool mitZuschlag) const {
    const double ohne = statisch + druckDiffUmwaelz + pv;
    return mitZuschlag ? std::max(std::min(ohne + mindestbetriebZuschlag, MAX_MINDESTBETRIEB), ohne) : ohne;
}

double TSolaranlageDruecke::verdampfungFuer(double psv, bool ventilGetippt) const {
    return verdampfungBei(psv, ventilGetippt,
                          mindestbetrieb.manuell ? std::optional<double>(mindestbetrieb.wert) : std::nullopt);
}

double TSolaranlageDruecke::abgeleiteterMindestbetrieb() const {
    const TSolaranlageTemperaturen* t = temperaturen();
    if (!t)
        return mindestbetriebBei(0.0, true);
    const double td = verdampfungBei(ansprech, ansprech.manuell, std::nullopt);
    return mindestbetriebBei(TAusdehnungDruecke::verdampfungsdruck(td, t->getFrostschutz() / 100.0), true);
}

double TSolaranlageDruecke::verdampfungBei(double psv, bool ventilGetippt,
                                           std::optional<double> getipptesP0) const {
    const TSolaranlageTemperaturen* t = temperaturen();
    if (!t)
        return 0.0;
    const double antiF = t->getFrostschutz() / 100.0;
    const double grundlast = statisch + druckDiffUmwaelz + mindestbetriebZuschlag;
    const double start =
        t->isManualVerdampfungstemperatur() ? t->getVerdampfungstemperatur() : t->getStillstand();
    // Only a p0 that follows the vapour pressure comes down with the evaporation temperature.
    const bool ventil = ventilGetippt && !getipptesP0 && !istKleiner(psv, KLEINSTER_ANSPRECH);
    const double p0 = getipptesP0.value_or(0.0);
    const t_Verdampfungsfrage frage{start, antiF, grundlast, ventil ? psv : 0.0, p0};
    if (letzteVerdampfungGilt && frage == letzteVerdampfungsfrage)
        return letzteVerdampfung;
    const auto antwort = [&](double td) {
        letzteVerdampfungsfrage = frage;
        letzteVerdampfung = td;
        letzteVerdampfungGilt = true;
        return td;
    };
    // A typed p0 holds: the fluid evaporates where its vapour pressure passes what p0 leaves above the
    // static pressure and the pump's differential.
    double td = gesenkteVerdampfung(start, antiF, std::max(MAX_MINDESTBETRIEB - grundlast + 0.00001, 0.0));
    if (getipptesP0)
        return antwort(
            gesenkteVerdampfung(td, antiF, std::max(p0 - statisch - druckDiffUmwaelz + 0.00001, 0.0)));
    if (!ventil)
        return antwort(td);
    // The highest p0 whose final pressure the valve still allows.
    const double p0max = (TAusdehnungDruecke::hoechsterAnlagenend(psv) - DRUCKZUSCHLAG) / DRUCKVERHAELTNIS;
    if (!istGroesser(p0max, grundlast - 0.0001))
        return antwort(td);
    const double tiefer = gesenkteVerdampfung(td, antiF, p0max - grundlast + 0.00001);
    if (!istGroesser(
            vorschlagAnsprechdruck(
                false, 0.0, mindestbetriebBei(TAusdehnungDruecke::verdampfungsdruck(tiefer, antiF), true)),
            psv))
        td = tiefer;
    return antwort(td);
}

bool TSolaranlageDruecke::wendeVerdampfungAn() {
    TSolaranlageTemperaturen* t = temperaturen();
    if (!t)
        return false;
    const double td = verdampfungFuer(ansprech, ansprech.manuell);
    if (istGleich(td, t->getVerdampfungstemperatur(), QUIRAN_EPS))
        return false;
    t->setzeVerdampfungDerDruecke(td);
    return true;
}

double TSolaranlageDruecke::kleinsterAnsprechFuer(double psv, bool ventilGetippt) const {
    const TSolaranlageTemperaturen* t = temperaturen();
    if (!t || mindestbetrieb.manuell)
        return vorschlagAnsprechdruck(false, 0.0, mindestbetrieb);
    const double pv = TAusdehnungDruecke::verdampfungsdruck(verdampfungFuer(psv, ventilGetippt),
                                                            t->getFrostschutz() / 100.0);
    return vorschlagAnsprechdruck(false, 0.0, mindestbetriebBei(pv, true));
}

double TSolaranlageDruecke::ansprechVorschlag() const {
    return kleinsterAnsprechFuer(0.0, false);
}

t_Regel TSolaranlageDruecke::regelStatisch() const {
    return {std::max(MAX_STATISCH_MIT_PUMPE - druckDiffUmwaelz, 0.0), [](const t_Regelbezug&) {
                return QStringLiteral("pst ≤ %1 − dpp").arg(zahlText(MAX_STATISCH_MIT_PUMPE, 1));
            }};
}

t_Regel TSolaranlageDruecke::regelDruckdifferenz() const {
    return {std::max(MAX_STATISCH_MIT_PUMPE - statisch, 0.0), [](const t_Regelbezug&) {
                return QStringLiteral("dpp ≤ %1 − pst").arg(zahlText(MAX_STATISCH_MIT_PUMPE, 1));
            }};
}

t_Regel TSolaranlageDruecke::regelMindestbetrieb(bool mitZuschlag) const {
    const double pv = verdampfungsdruck();
    const double grenze = mindestbetriebBei(pv, mitZuschlag);
    // Where the surcharge would take p0 above its highest, it shrinks: the rule says so.
    const bool gekappt =
        istKleiner(grenze, mindestbetriebBei(pv, false) + (mitZuschlag ? mindestbetriebZuschlag : 0.0));
    return {grenze,
            [](const t_Regelbezug& r) {
                const bool mitZuschlag = r.index != 0;
                const bool gekappt = r.variante;
                if (!mitZuschlag)
                    return QStringLiteral("po ≥ pst + dpp + pd");
                const QString regel =
                    QStringLiteral("pst + dpp + pd + %1").arg(zahlText(mindestbetriebZuschlag, 1));
                return gekappt
                           ? QStringLiteral("po ≥ min(%1; %2)").arg(regel, zahlText(MAX_MINDESTBETRIEB, 1))
                           : QStringLiteral("po ≥ ") + regel;
            },
            {.index = mitZuschlag ? 1 : 0, .variante = gekappt}};
}

t_Regel TSolaranlageDruecke::regelAnsprech() const {
    return {std::max(TAusdehnungDruecke::kleinsterAnsprech(kleinsterAnlagenend(mindestbetrieb)),
                     KLEINSTER_ANSPRECH),
            &schreibeAnsprechRegel,
            {.objekt = this}};
}

QString TSolaranlageDruecke::ansprechRegel() const {
    // The floor of the solar valves, or, where it asks for more, the vessel's pressure ratio above p0,
    // read backwards through the final pressure's rule; above the floor that final pressure is beyond
    // 5 bar, where the rule is pe ≤ 0.9 × psv.
    if (!istGroesser(vorschlagAnsprechdruck(true, 0.0, mindestbetrieb), KLEINSTER_ANSPRECH))
        return QStringLiteral("psv ≥ %1").arg(zahlText(KLEINSTER_ANSPRECH, 1));
    return QStringLiteral("psv ≥ (%1 × po + %2) / %3")
        .arg(zahlText(DRUCKVERHAELTNIS, 2), zahlText(DRUCKZUSCHLAG, 2), zahlText(ANTEIL_VENTIL, 1));
}

t_Regel TSolaranlageDruecke::regelAnlagenendUnten() const {
    return TAusdehnungDruecke::regelAnlagenendUeberMindestbetrieb(mindestbetrieb);
}

t_Regel TSolaranlageDruecke::regelAnlagenendOben() const {
    return TAusdehnungDruecke::regelAnlagenendUnterAnsprech(ansprech);
}

t_Regel TSolaranlageDruecke::regelAnlagenendVentil() const {
    return TAusdehnungDruecke::regelAnlagenendVentil(ansprech);
}

t_DialogueForPermission TSolaranlageDruecke::ansprechUnterMinimum(double stehend) const {
    const t_Regel r = regelAnsprech();
    // The floor alone has no formula of values to name.
    if (!istGroesser(r.grenze, KLEINSTER_ANSPRECH) && istGleich(stehend, KLEINSTER_ANSPRECH, QUIRAN_EPS))
        return grenzDialog(tools, QStringLiteral("psv ≥"), KLEINSTER_ANSPRECH, 1, EINHEIT_BAR);
    return abgewiesenDialog(tools, eingabewerte().wert(X::ansprech), r, stehend, 1);
}

t_Regel TSolaranlageDruecke::regelVerdampfung(double vorher) const {
    const TSolaranlageTemperaturen* t = temperaturen();
    if (!t)
        return {};
    const double td = t->getVerdampfungstemperatur();
    if (istGleich(td, t->getStillstand(), QUIRAN_EPS))
        return t->regelVerdampfungStillstand();
    // Where p0 at most 7 bar alone brings the temperature from where it started to where it stands, that
    // is its rule; otherwise a typed p0 holds it where its vapour pressure passes what p0 leaves, or the
    // final pressure a typed valve allows took it further.
    const double start = t->isManualVerdampfungstemperatur() ? std::max(vorher, td) : t->getStillstand();
    const double grundlast = statisch + druckDiffUmwaelz + mindestbetriebZuschlag;
    const double nurDruck = gesenkteVerdampfung(start, t->getFrostschutz() / 100.0,
                                                std::max(MAX_MINDESTBETRIEB - grundlast + 0.00001, 0.0));
    if (!istGroesser(nurDruck, td))
        return {td,
                [](const t_Regelbezug& r) {
                    return QStringLiteral("pst + dpp + pd + %1 ≤ %2")
                        .arg(zahlText(mindestbetriebZuschlag, 1),
                             grenzeMitEinheit(r.tools, MAX_MINDESTBETRIEB, 1, EINHEIT_BAR));
                },
                {.tools = tools}};
    if (mindestbetrieb.manuell)
        return {td, [](const t_Regelbezug&) { return QStringLiteral("pst + dpp + pd ≤ po"); }};
    return {td, [](const t_Regelbezug&) {
                return QStringLiteral("%1 × po + %2 ≤ %3 × psv")
                    .arg(zahlText(DRUCKVERHAELTNIS, 2), zahlText(DRUCKZUSCHLAG, 2),
                         zahlText(ANTEIL_VENTIL, 1));
            }};
}

QString TSolaranlageDruecke::verdampfungSatz(double vorher) const {
    const TSolaranlageTemperaturen* t = temperaturen();
    if (!t)
        return QString();
    const t_Regel r = regelVerdampfung(vorher);
    return verschobenText(tools, TSolaranlageTemperaturen::eingabewerte().wert(X::verdampfung).name, r.text(),
                          r.grenze, 1, EINHEIT_GRAD) +
           QLatin1Char(' ') + t->verdampfungsartSatz();
}

void TSolaranlageDruecke::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    // The rules between the values, as a typed value meets them: a valve below the least one for p0 is
    // raised to it, and its final pressure follows. Between the highest final pressure the valve allows
    // and psv − 0.5 stands only one the user consented to (typed, and stored so); above psv − 0.5 none,
    // nor a proposal above the highest one.
    TAusdehnungDruecke::pruefeGeladeneVentildruecke(
        tools, bereich,
        {.grenzen =
             [this, &bereich](bool nurAnlagenend) {
                 TEingabeklasse::pruefeGeladeneWerte(bereich, X::anlagenend, nurAnlagenend);
             },
         .ansprech = [this] { return ansprech.wert; },
         .anlagenend = [this] { return anlagenend.wert; },
         .kleinsterAnsprech =
             [this] {
                 return t_Regel{vorschlagAnsprechdruck(false, 0.0, mindestbetrieb),
                                &schreibeAnsprechRegel,
                                {.objekt = this}};
             },
         .hebeAnsprech = [this](double psv) { setAnsprech(psv, false); },
         .setzeAnlagenend =
             [this](double pe) {
                 setAnlagenend(pe, true, false);
                 return anlagenend.wert;
             },
         .zugestimmt =
             [this] {
                 return anlagenend.manuell && istKleinerGleich(anlagenend, regelAnlagenendOben().grenze);
             }});
}

void TSolaranlageDruecke::wendeMindestbetriebAn() {
    setzeMindestbetrieb(mindestbetrieb.manuell ? mindestbetrieb : eSolarMindestbetriebsdruck(false), true, 1);
}

void TSolaranlageDruecke::wendeAnsprechAn() {
    if (ansprech.manuell)
        setzeAnsprech(ansprech, false, true);
    else
        setzeAnsprech(vorschlagAnsprechdruck(false, 0.0, mindestbetrieb), true);
}

void TSolaranlageDruecke::wendeAnlagenendAn(bool ventilGeaendert) {
    // A typed final pressure under the same valve keeps the consent it was typed with; under another valve
    // it is held to the highest one that valve allows.
    if (anlagenend.manuell && !ventilGeaendert)
        setzeAnlagenend(anlagenend, true, false, true);
    else
        setzeAnlagenend(anlagenend.manuell ? anlagenend
                                           : TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer),
                        true, true, anlagenend.manuell);
}

t_DialogueForPermission TSolaranlageDruecke::setStatisch(double value) {
    const TSolarFolgen folgen(tools, X::statisch);
    t_DialogueForPermission D = pruefeWert(X::statisch, value);
    // A value the pump's differential does not allow is refused, unless the held one is not allowed
    // either (a damaged file): then the largest value the differential allows is taken, or, with a
    // differential beyond its own limits, the value as it is, and the differential's setter brings the
    // differential down to what the value allows.
    if (!istStatischMitPumpeErlaubt(value, druckDiffUmwaelz)) {
        const auto innen = [](double v, const t_Wertgrenzen& g) {
            return !istKleiner(v, g.Min) && !istGroesser(v, g.Max);
        };
        const t_Wertgrenzen& grenzen = eingabewerte().wert(X::statisch).grenzen;
        const t_Regel regel = regelStatisch();
        if (istStatischMitPumpeErlaubt(statisch, druckDiffUmwaelz) && innen(statisch, grenzen))
            return abgewiesenDialog(tools, eingabewerte().wert(X::statisch), regel, statisch, 1);
        if (innen(druckDiffUmwaelz, eingabewerte().wert(X::druckdiffUmwaelz).grenzen))
            value = std::max(std::min(value, regel.grenze), grenzen.Min);
        D = abgewiesenDialog(tools, eingabewerte().wert(X::statisch), regel, value, 1);
    }
    if (aendereWert(statisch, value))
        setzeMindestbetrieb(mindestbetrieb.manuell ? mindestbetrieb : eSolarMindestbetriebsdruck(false), true,
                            1);
    return folgen.melde(D);
}

t_DialogueForPermission TSolaranlageDruecke::setDruckDiffUmwaelz(double value) {
    const TSolarFolgen folgen(tools, X::druckdiffUmwaelz);
    t_DialogueForPermission D = pruefeWert(X::druckdiffUmwaelz, value);
    if (!istStatischMitPumpeErlaubt(statisch, value)) {
        // Refused as the static pressure's setter refuses a value; a stored differential the static
        // pressure never allowed (a damaged file) would stay beyond every limit: it becomes the largest
        // the static pressure allows.
        const t_Regel regel = regelDruckdifferenz();
        value = istStatischMitPumpeErlaubt(statisch, druckDiffUmwaelz) ? druckDiffUmwaelz : regel.grenze;
        D = abgewiesenDialog(tools, eingabewerte().wert(X::druckdiffUmwaelz), regel, value, 1);
    }
    if (aendereWert(druckDiffUmwaelz, value))
        setzeMindestbetrieb(mindestbetrieb.manuell ? mindestbetrieb : eSolarMindestbetriebsdruck(false), true,
                            1);
    return folgen.melde(D);
}

t_DialogueForPermission TSolaranlageDruecke::setMindestbetrieb(double value, bool intern, int decimals) {
    const TSolarFolgen folgen(tools, X::mindestbetrieb);
    return folgen.melde(setzeMindestbetrieb(value, intern, decimals));
}

t_DialogueForPermission TSolaranlageDruecke::setzeMindestbetrieb(double value, bool intern, int decimals) {
    // A p0 typed before and applied again is held to the rule it was typed against, and stays the user's.
    const bool folge = intern && mindestbetrieb.manuell;
    t_DialogueForPermission D = pruefeWert(X::mindestbetrieb, value);
    // The rule asks for the vapour pressure at the evaporation temperature the pressures leave.
    wendeVerdampfungAn();
    const t_Regel regel = regelMindestbetrieb(intern && !folge);
    if (istKleiner(value, regel.grenze)) {
        const bool gesehen =
            decimals >= 0 && std::abs(value - regel.grenze) < std::pow(10.0, -decimals) / 2.0;
        value = regel.grenze;
        if (!gesehen)
            D = ungueltig(tools, regel);
    }
    bool gespeichert = false;
    if (!istGleich(value, mindestbetrieb, QUIRAN_EPS)) {
        // A typed p0 is the proposal where it is the one a derived p0 would have.
        const double vorschlag = intern ? regel.grenze : abgeleiteterMindestbetrieb();
        mindestbetrieb = value;
        mindestbetrieb.manuell = folge || !istGleich(value, vorschlag, QUIRAN_EPS);
        gespeichert = true;
    }
    if (gespeichert || intern)
        wendeAnsprechAn();
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setAnsprech(double value, bool internCalculate) {
    const TSolarFolgen folgen(tools, X::ansprech);
    return folgen.melde(setzeAnsprech(value, internCalculate));
}

t_DialogueForPermission TSolaranlageDruecke::setzeAnsprech(double value, bool internCalculate, bool folge) {
    t_DialogueForPermission D = pruefeWert(X::ansprech, value);
    if (internCalculate) {
        value = vorschlagAnsprechdruck(false, value, mindestbetrieb);
    } else {
        // A valve below the least one for p0 is refused and changes nothing else, unless a lower
        // evaporation temperature brings the derived p0 down far enough for it. One between the valves'
        // steps takes the nearest step, and says so.
        const double gestuft = aufVentilraster(value);
        if (istKleiner(gestuft, kleinsterAnsprechFuer(gestuft, true))) {
            value = vorschlagAnsprechdruck(false, 0.0, mindestbetrieb);
            D = ansprechUnterMinimum(value);
        } else {
            if (!D.haveToShow && !gleicheFigur(gestuft, value, 1)) {
                const t_Eingabewert& w = eingabewerte().wert(X::ansprech);
                D = setzeDialog(
                    verschobenText(tools, w.name, ventilstufenRegel(w.grenzen.Max), gestuft, 1, EINHEIT_BAR),
                    true);
            }
            value = gestuft;
        }
    }
    const double vorher = ansprech;
    ansprech.aendere(value, ansprechVorschlag());
    // A valve typed before and applied again stays the user's, also where the proposal meets it.
    if (folge)
        ansprech.manuell = true;
    // The evaporation temperature the valve leaves, and p0 with it.
    if (wendeVerdampfungAn())
        wendeMindestbetriebAn();
    wendeAnlagenendAn(!istGleich(vorher, ansprech, QUIRAN_EPS));
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setAnlagenend(double value, bool permissionIfNecessary,
                                                           bool internCalculate) {
    const TSolarFolgen folgen(tools, X::anlagenend);
    return folgen.melde(setzeAnlagenend(value, permissionIfNecessary, internCalculate));
}

t_DialogueForPermission TSolaranlageDruecke::setzeAnlagenend(double value, bool permissionIfNecessary,
                                                             bool internCalculate, bool folge) {
    t_DialogueForPermission D = pruefeWert(X::anlagenend, value);
    const double e = TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer);
    if (internCalculate && istGroesser(value, e))
        value = e;
    // A typed final pressure goes onto the field's step above p0 + 0.5 (3.927 onto 4.0); a derived one
    // stays on the limit.
    t_Regel unten = regelAnlagenendUnten();
    if (!internCalculate || folge)
        unten.grenze = rundeHochAufStellen(unten.grenze, 1);
    hebeAufGrenze(tools, unten, value, &D, 1, EINHEIT_BAR);
    if (!internCalculate) {
        const t_Regel oben = regelAnlagenendOben();
        if (istGroesser(value, oben.grenze)) {
            value = oben.grenze;
            D = ungueltig(tools, oben);
        }
        // Above the highest final pressure that the valve allows by the rule of every part, the user may
        // still consent up to psv - 0.5.
        if (istGroesser(value, regelAnlagenendVentil().grenze) && !permissionIfNecessary) {
            value = e;
            D = setzeDialog(
                getLocalizedString(
                    1273, QStringLiteral("Sie haben den vorgeschlagenen Anlagenenddruck Pe so geändert, "
                                         "dass die Forderungen der DIN 4807 T3 (Enddruck) in Verbindung "
                                         "mit der TRD 721 (Sicherheitsventile) nicht mehr exakt "
                                         "eingehalten werden können! Wollen Sie trotzdem "
                                         "weiterrechnen?")),
                false);
        }
    }
    anlagenend.aendere(value, e);
    if (folge)
        anlagenend.manuell = true;
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setExpertenmodus(bool value) {
    expertenmodus = value;
    return keinDialog;
}

void TSolaranlageDruecke::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                    QRect& clientRect) const {
    TAusdehnungDruecke::zeichneDruckdiagramm(
        canvas, tools, fontSize, fontName, clientRect, ansprech,
        {{statisch, TAusdehnungDruecke::PEGEL_ROT, {801, QStringLiteral("pst")}},
         {mindestbetrieb - statisch, TAusdehnungDruecke::PEGEL_BLAU, {798, QStringLiteral("po")}},
         {anlagenend - mindestbetrieb, TAusdehnungDruecke::PEGEL_GRUEN, {793, QStringLiteral("pe")}},
         {ansprech - anlagenend, TAusdehnungDruecke::PEGEL_ROT, {802, QStringLiteral("psv")}}});
}

TSolarFolgen::TSolarFolgen(const TQuiranTools* tools, QLatin1String eigener, double eingabe)
    : tools(tools), aussen(laufendeSetter++ == 0) {
    const TSolaranlageBerechnung* m = aussen && tools ? tools->getSolaranlage() : nullptr;
    druecke = m ? m->getDruecke() : nullptr;
    temperaturen = m ? m->getTemperaturen() : nullptr;
    if (!druecke || !temperaturen) {
        aussen = false;
        return;
    }
    temperaturenImSetter = temperaturen;
    const TSolaranlageDruecke* d = druecke;
    const TSolaranlageTemperaturen* t = temperaturen;
    mindestbetrieb = {d->getMindestbetrieb(), eigener != X::mindestbetrieb && d->isManualMindestbetrieb()};
    ansprech = {d->getAnsprech(), eigener != X::ansprech && d->isManualAnsprech()};
    anlagenend = {d->getAnlagenend(), eigener != X::anlagenend && d->isManualAnlagenend()};
    minSystemtemperatur = {t->getMinSystemtemperatur(), eigener != X::minSystemtemp};
    if (eigener == X::verdampfung) {
        verdampfungVorher = eingabe;
        verdampfungGetippt = true;
    } else {
        verdampfungVorher = t->getVerdampfungstemperatur();
        verdampfungGetippt = t->isManualVerdampfungstemperatur();
    }
    dampfVorher = verdampfungVorher < t->getStillstand();
}

TSolarFolgen::~TSolarFolgen() {
    if (aussen)
        temperaturenImSetter = nullptr;
    --laufendeSetter;
}

t_DialogueForPermission TSolarFolgen::melde(const t_DialogueForPermission& eigene) const {
    if (!aussen)
        return eigene;
    const TSolaranlageDruecke* d = druecke;
    const TSolaranlageTemperaturen* t = temperaturen;
    QString hinweis;
    if (mindestbetrieb.bewegt(d->getMindestbetrieb()) || ansprech.bewegt(d->getAnsprech()) ||
        anlagenend.bewegt(d->getAnlagenend()) || minSystemtemperatur.bewegt(t->getMinSystemtemperatur())) {
        TWertwaechter waechter(tools);
        const auto& dw = TSolaranlageDruecke::eingabewerte();
        if (mindestbetrieb.getippt) {
            waechter.beobachte(
                true, dw.wert(X::mindestbetrieb), [d] { return d->getMindestbetrieb(); },
                TWertwaechter::Regel([d](double, double) { return d->regelMindestbetrieb(true).text(); }));
            waechter.abEingabe(mindestbetrieb.wert);
        }
        if (ansprech.getippt) {
            waechter.beobachte(
                true, dw.wert(X::ansprech), [d] { return d->getAnsprech(); },
                TWertwaechter::Regel([d](double, double) { return d->regelAnsprech().text(); }));
            waechter.abEingabe(ansprech.wert);
        }
        if (anlagenend.getippt) {
            waechter.beobachte(
                true, dw.wert(X::anlagenend), [d] { return d->getAnlagenend(); },
                TWertwaechter::Regel([d](double vorher, double nachher) {
                    return (nachher > vorher ? d->regelAnlagenendUnten() : d->regelAnlagenendVentil()).text();
                }));
            waechter.abEingabe(anlagenend.wert);
        }
        if (minSystemtemperatur.getippt) {
            waechter.beobachte(
                true, TSolaranlageTemperaturen::eingabewerte().wert(X::minSystemtemp),
                [t] { return t->getMinSystemtemperatur(); },
                TWertwaechter::Regel([t](double vorher, double nachher) {
                    return (nachher > vorher ? t->regelSystemtemperaturUnten()
                                             : t->regelSystemtemperaturOben())
                        .text();
                }));
            waechter.abEingabe(minSystemtemperatur.wert);
        }
        hinweis = waechter.hinweis();
    }
    // A temperature that came back up to the standstill temperature is no news: the pressures no longer
    // need steam in the collectors.
    const double td = t->getVerdampfungstemperatur();
    const bool bewegt = !gleicheFigur(td, verdampfungVorher, 1);
    if ((bewegt && (t->hasVerdampfung() || verdampfungGetippt)) || (t->hasVerdampfung() && !dampfVorher)) {
        const QString satz = d->verdampfungSatz(verdampfungVorher);
        hinweis = hinweis.isEmpty() ? satz : satz + QLatin1Char('\n') + hinweis;
    }
    return hinweis.isEmpty() ? eigene : mitHinweis(eigene, hinweis);
}
