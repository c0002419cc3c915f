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
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

namespace X = XmlSolaranlage;

constexpr double MAX_STATISCH_MIT_PUMPE = 6.8;
// The lowest evaporation temperature: the lowering ends there.
constexpr double TIEFSTE_VERDAMPFUNG = 100.0;
// The least pressure ratio (pe + 1) / (p0 + 1) of a vessel.
constexpr double DRUCKVERHAELTNIS = 1.25;

// The least response pressure of a solar plant's valve.
constexpr double KLEINSTER_ANSPRECH = 6.0;
// The final pressure a vessel needs above p0: pe ≥ 1.25 × p0 + 0.25.
constexpr double DRUCKZUSCHLAG = 0.25;

// The refusal of a typed value that names the rule and its limit.
t_DialogueForPermission ungueltig(const TQuiranTools* tools, const QString& regel, double grenze) {
    return regelDialog(tools, regel, grenze, 1, EINHEIT_BAR);
}

// The least final pressure for p0 by the vessel's pressure ratio.
double kleinsterAnlagenend(double p0) {
    return DRUCKVERHAELTNIS * p0 + DRUCKZUSCHLAG;
}

// A typed response pressure on the grid of the valves: half bars, from 6 bar whole bars.
double aufVentilraster(double psv) {
    psv = std::round(psv * 2.0) / 2.0;
    if (istGroesserGleich(psv, KLEINSTER_ANSPRECH))
        psv = std::floor(psv + 0.5);
    return psv;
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
    const double z = ignoreZuschlag ? 0.0 : mindestbetriebZuschlag;
    double pv = verdampfungsdruck();
    const double summe = statisch + druckDiffUmwaelz + pv + z;
    if (summe > MAX_MINDESTBETRIEB + 0.00001) {
        senkeVerdampfungstemperatur(summe - MAX_MINDESTBETRIEB);
        pv = verdampfungsdruck();
    }
    return statisch + druckDiffUmwaelz + pv + z;
}

void TSolaranlageDruecke::senkeVerdampfungstemperatur(double um) {
    TSolaranlageTemperaturen* t = temperaturen();
    // The p0 that the lower temperature makes the temperatures apply asks for a lowering again: the
    // running one alone decides how far it goes.
    if (!t || senktVerdampfung)
        return;
    const QScopedValueRollback<bool> laeuft(senktVerdampfung, true);
    const double ziel = std::max(verdampfungsdruck() - um + 0.00001, 0.0);
    const double tiefer =
        gesenkteVerdampfung(t->getVerdampfungstemperatur(), t->getFrostschutz() / 100.0, ziel);
    if (istKleiner(tiefer, t->getVerdampfungstemperatur()))
        t->setVerdampfungstemperatur(tiefer);
}

bool TSolaranlageDruecke::senkeFuerAnsprechdruck(double psv) {
    // Only a p0 that follows the vapour pressure comes down with the evaporation temperature.
    const TSolaranlageTemperaturen* t = temperaturen();
    if (!t || senktVerdampfung || mindestbetrieb.manuell || istKleiner(psv, KLEINSTER_ANSPRECH))
        return false;
    const double grundlast = statisch + druckDiffUmwaelz + mindestbetriebZuschlag;
    // The highest p0 whose final pressure the valve still allows.
    const double p0max = (TAusdehnungDruecke::hoechsterAnlagenend(psv) - DRUCKZUSCHLAG) / DRUCKVERHAELTNIS;
    if (!istGroesser(p0max, grundlast - 0.0001))
        return false;
    const double antiF = t->getFrostschutz() / 100.0;
    const double tiefer =
        gesenkteVerdampfung(t->getVerdampfungstemperatur(), antiF, p0max - grundlast + 0.00001);
    const double p0 = grundlast + TAusdehnungDruecke::verdampfungsdruck(tiefer, antiF);
    if (!istKleiner(tiefer, t->getVerdampfungstemperatur()) ||
        istGroesser(vorschlagAnsprechdruck(false, 0.0, p0), psv))
        return false;
    senkeVerdampfungstemperatur(grundlast + verdampfungsdruck() - p0max);
    return !istGroesser(vorschlagAnsprechdruck(false, 0.0, mindestbetrieb), psv);
}

t_DialogueForPermission TSolaranlageDruecke::ansprechUnterMinimum() const {
    // The rule that gives the least valve: the floor of the solar valves, or, where it asks for more, the
    // vessel's pressure ratio above p0, read backwards through the final pressure's rule; above the floor
    // that final pressure is beyond 5 bar, where the rule is pe ≤ 0.9 × psv.
    if (!istGroesser(vorschlagAnsprechdruck(true, 0.0, mindestbetrieb), KLEINSTER_ANSPRECH))
        return grenzDialog(tools, QStringLiteral("psv ≥"), KLEINSTER_ANSPRECH, 1, EINHEIT_BAR);
    return ungueltig(tools,
                     QStringLiteral("psv ≥ (%1 × po + %2) / %3")
                         .arg(zahlText(DRUCKVERHAELTNIS, 2), zahlText(DRUCKZUSCHLAG, 2), zahlText(0.9, 1)),
                     TAusdehnungDruecke::kleinsterAnsprech(kleinsterAnlagenend(mindestbetrieb)));
}

QString TSolaranlageDruecke::ansprechRegel() const {
    // As ansprechUnterMinimum names it, the floor with its figure.
    if (!istGroesser(vorschlagAnsprechdruck(true, 0.0, mindestbetrieb), KLEINSTER_ANSPRECH))
        return QStringLiteral("psv ≥ %1").arg(zahlText(KLEINSTER_ANSPRECH, 1));
    return QStringLiteral("psv ≥ (%1 × po + %2) / %3")
        .arg(zahlText(DRUCKVERHAELTNIS, 2), zahlText(DRUCKZUSCHLAG, 2), zahlText(0.9, 1));
}

void TSolaranlageDruecke::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    using D = TAusdehnungDruecke;
    TEingabeklasse::pruefeGeladeneWerte(bereich);
    // The rules between the values, once each is within its own limits, as a typed value meets them: a
    // valve below the least one for p0 is raised to it, and its final pressure follows.
    const double mindestens = vorschlagAnsprechdruck(false, 0.0, mindestbetrieb);
    if (istKleiner(ansprech, mindestens)) {
        const double psv = ansprech;
        const double pe = anlagenend;
        setAnsprech(mindestens, false);
        meldeVerschobenenWert(tools, X::ansprech,
                              {.bereich = bereich,
                               .wert = D::LADEWERT_PSV,
                               .gespeichert = psv,
                               .neu = ansprech,
                               .regel = ansprechRegel()});
        meldeVerschobenenWert(tools, X::anlagenend,
                              {.bereich = bereich,
                               .wert = D::LADEWERT_PE,
                               .gespeichert = pe,
                               .neu = anlagenend,
                               .regel = D::folgtAnsprech(tools)});
    }
    // Between the highest final pressure the valve allows and psv − 0.5 stands only one the user consented
    // to; above psv − 0.5 none, nor a proposal above the highest one.
    const bool zugestimmt = anlagenend.manuell && istKleinerGleich(anlagenend, ansprech - 0.5);
    if (!zugestimmt)
        D::begrenzeGeladenenAnlagenend(tools, bereich, X::anlagenend, ansprech, anlagenend,
                                       [this](double pe) {
                                           setAnlagenend(pe, true, false);
                                           return anlagenend.wert;
                                       });
}

void TSolaranlageDruecke::wendeMindestbetriebAn() {
    setMindestbetrieb(mindestbetrieb.manuell ? mindestbetrieb : eSolarMindestbetriebsdruck(false), false, 1);
}

void TSolaranlageDruecke::wendeAnsprechAn() {
    if (ansprech.manuell)
        setAnsprech(ansprech, false);
    else
        setAnsprech(vorschlagAnsprechdruck(false, 0.0, mindestbetrieb), true);
}

void TSolaranlageDruecke::wendeAnlagenendAn() {
    setAnlagenend(anlagenend.manuell ? anlagenend
                                     : TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer),
                  true, true);
}

t_DialogueForPermission TSolaranlageDruecke::setStatisch(double value) {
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
        const auto refusal = [&] {
            return ungueltig(tools, QStringLiteral("pst ≤ %1 − dpp").arg(zahlText(MAX_STATISCH_MIT_PUMPE, 1)),
                             std::max(MAX_STATISCH_MIT_PUMPE - druckDiffUmwaelz, 0.0));
        };
        if (istStatischMitPumpeErlaubt(statisch, druckDiffUmwaelz) && innen(statisch, grenzen))
            return refusal();
        if (innen(druckDiffUmwaelz, eingabewerte().wert(X::druckdiffUmwaelz).grenzen))
            value = std::max(std::min(value, MAX_STATISCH_MIT_PUMPE - druckDiffUmwaelz), grenzen.Min);
        D = refusal();
    }
    if (aendereWert(statisch, value))
        setMindestbetrieb(mindestbetrieb.manuell ? mindestbetrieb : eSolarMindestbetriebsdruck(false), true,
                          1);
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setDruckDiffUmwaelz(double value) {
    const t_DialogueForPermission D = pruefeWert(X::druckdiffUmwaelz, value);
    if (istStatischMitPumpeErlaubt(statisch, value))
        druckDiffUmwaelz = value;
    else if (!istStatischMitPumpeErlaubt(statisch, druckDiffUmwaelz))
        // A stored differential the static pressure never allowed (a damaged file) would stay beyond every
        // limit: it becomes the largest the static pressure allows.
        druckDiffUmwaelz = std::max(MAX_STATISCH_MIT_PUMPE - statisch, 0.0);
    setMindestbetrieb(mindestbetrieb.manuell ? mindestbetrieb : eSolarMindestbetriebsdruck(false), true, 1);
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setMindestbetrieb(double value, bool intern, int decimals) {
    t_DialogueForPermission D = pruefeWert(X::mindestbetrieb, value);
    const double m = eSolarMindestbetriebsdruck(!intern);
    if (istKleiner(value, m)) {
        const bool gesehen = decimals >= 0 && std::abs(value - m) < std::pow(10.0, -decimals) / 2.0;
        value = m;
        if (!gesehen)
            D = ungueltig(
                tools,
                intern ? QStringLiteral("po ≥ pst + dpp + pd + %1").arg(zahlText(mindestbetriebZuschlag, 1))
                       : QStringLiteral("po ≥ pst + dpp + pd"),
                m);
    }
    bool gespeichert = false;
    if (!istGleich(value, mindestbetrieb, QUIRAN_EPS)) {
        mindestbetrieb = value;
        mindestbetrieb.manuell = !istGleich(value, eSolarMindestbetriebsdruck(false), QUIRAN_EPS);
        gespeichert = true;
    }
    if (gespeichert || intern)
        wendeAnsprechAn();
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setAnsprech(double value, bool internCalculate) {
    t_DialogueForPermission D = pruefeWert(X::ansprech, value);
    if (internCalculate) {
        value = vorschlagAnsprechdruck(false, value, mindestbetrieb);
    } else {
        // A valve below the least one for p0 is refused and changes nothing else, unless a lower
        // evaporation temperature brings the derived p0 down far enough for it.
        value = aufVentilraster(value);
        if (istKleiner(value, vorschlagAnsprechdruck(false, 0.0, mindestbetrieb)) &&
            !senkeFuerAnsprechdruck(value)) {
            D = ansprechUnterMinimum();
            value = vorschlagAnsprechdruck(false, 0.0, mindestbetrieb);
        }
    }
    ansprech.aendere(value, vorschlagAnsprechdruck(false, 0.0, mindestbetrieb));
    wendeAnlagenendAn();
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setAnlagenend(double value, bool permissionIfNecessary,
                                                           bool internCalculate) {
    t_DialogueForPermission D = pruefeWert(X::anlagenend, value);
    const double e = TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer);
    if (internCalculate && istGroesser(value, e))
        value = e;
    if (istKleiner(value, mindestbetrieb + 0.5)) {
        value = mindestbetrieb + 0.5;
        D = ungueltig(tools, QStringLiteral("pe ≥ po + %1").arg(zahlText(0.5, 1)), value);
    }
    if (!internCalculate) {
        if (istGroesser(value, ansprech - 0.5)) {
            value = ansprech - 0.5;
            D = ungueltig(tools, QStringLiteral("pe ≤ psv − %1").arg(zahlText(0.5, 1)), value);
        }
        // Above the highest final pressure that the valve allows by the rule of every part, the user may
        // still consent up to psv - 0.5.
        if (istGroesser(value, TAusdehnungDruecke::hoechsterAnlagenend(ansprech)) &&
            istKleinerGleich(value, ansprech - 0.5) && !permissionIfNecessary) {
            value = e;
            D = setzeDialog(
                getLocalizedString(
                    1273, QStringLiteral("Sie haben den vorgeschlagenen Anlagenenddruck Pe so geändert, "
                                         "daß die Forderungen der DIN 4807 T3 (Enddruck) in Verbindung "
                                         "mit der TRD 721 (Sicherheitsventile) nicht mehr exakt "
                                         "eingehalten werden können! Wollen Sie trotzdem weiter "
                                         "rechnen?")),
                false);
        }
    }
    anlagenend.aendere(value, e);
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
