#include "modules/WaermeuebertragerEingabe.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <algorithm>
#include <cmath>

namespace {

namespace X = XmlWaermeuebertrager;

constexpr t_Wertgrenzen GRENZEN_WT_LEISTUNG{1.0, 99999.0};
constexpr t_Wertgrenzen GRENZEN_WT_PARALLEL{1.0, 4.0};
constexpr t_Wertgrenzen GRENZEN_WT_IN_REIHE{1.0, 4.0};
constexpr t_Wertgrenzen GRENZEN_WT_TEMPERATUR{-195.0, 225.0};
// Just below 0, so that a flow of 0 passes without a message.
constexpr t_Wertgrenzen GRENZEN_WT_DURCHFLUSS{-0.000001, 5000000.0};
constexpr t_Wertgrenzen GRENZEN_WT_DRUCKVERLUST{1.0, 500.0};
// kPa; 0 leaves it to the engine. Plate heat exchangers of this kind are built for up to 25 bar.
constexpr t_Wertgrenzen GRENZEN_WT_EINTRITTSDRUCK{0.0, 2500.0};

const t_LocalizedString TEXT_LEISTUNG{607, QStringLiteral("Leistung")};
const t_LocalizedString TEXT_PARALLEL{736, QStringLiteral("Parallel")};
const t_LocalizedString TEXT_IN_REIHE{1724, QStringLiteral("in Reihe")};
const t_LocalizedString TEXT_EINTRITT{407, QStringLiteral("Eintrittstemperatur")};
const t_LocalizedString TEXT_AUSTRITT{286, QStringLiteral("Austrittstemperatur")};
const t_LocalizedString TEXT_DURCHFLUSS{388, QStringLiteral("Durchfluss")};
const t_LocalizedString TEXT_DRUCKVERLUST{383, QStringLiteral("Druckverlust")};
const t_LocalizedString TEXT_EINTRITTSDRUCK{10646, QStringLiteral("Eintrittsdruck")};
const t_LocalizedString EINHEIT_M3H{2307, QStringLiteral("m³/h")};
const t_LocalizedString EINHEIT_KPA{769, QStringLiteral("kPa")};

constexpr double EPS = 1e-9;
// Rule distances of the temperatures: an outlet on the wrong side of its inlet is moved by this much,
// a secondary temperature on the wrong side of the primary one by one kelvin.
constexpr double ABSTAND_AUSTRITT = 20.0;
constexpr double ABSTAND_SEITEN = 1.0;

bool geaendert(double alt, double neu) {
    return !istGleich(alt, neu, EPS);
}

// Keeps value on its side of grenze, below it when unterhalb, else above it: a value on the wrong side, or
// on the limit, is moved abstand beyond it, but never beyond the temperatures' limits (a grenze on a limit
// leaves no room beyond it: value stays on that limit).
void halteAufSeite(double& value, double grenze, bool unterhalb, double abstand) {
    if (unterhalb && istGroesserGleich(value, grenze))
        value = std::max(grenze - abstand, GRENZEN_WT_TEMPERATUR.Min);
    else if (!unterhalb && istKleinerGleich(value, grenze))
        value = std::min(grenze + abstand, GRENZEN_WT_TEMPERATUR.Max);
}

// A temperature as the page's table names it: its row and its side's column.
QString temperaturName(const TQuiranTools* tools, bool forS3S4, bool eintritt) {
    return QStringLiteral("%1 (%2)").arg(
        TQuiranBLL::getLocalizedString(eintritt ? TEXT_EINTRITT : TEXT_AUSTRITT, tools),
        forS3S4 ? TQuiranBLL::getLocalizedString(919, QStringLiteral("sekundäre Seite"), tools)
                : TQuiranBLL::getLocalizedString(813, QStringLiteral("primäre Seite"), tools));
}

QString seitenXml(const t_WaermeuebertragerSxSx& s) {
    using E = TWaermeuebertragerEingabe_halvix;
    QString xml;
    TVizuruz::addXML(xml, X::mediumWert, s.mediumWert);
    TVizuruz::addXML(xml, X::subMediumWert, s.subMediumWert);
    TVizuruz::addXML(xml, X::konzentration, s.konzentration, 9);
    TVizuruz::addXML(xml, X::eintrittstemperatur, E::celsiusToKelvin(s.eintrittstemperatur), 9);
    TVizuruz::addXML(xml, X::austrittstemperatur, E::celsiusToKelvin(s.austrittstemperatur), 9);
    TVizuruz::addXML(xml, X::durchfluss, E::m3hToM3s(s.durchfluss), 9);
    TVizuruz::addXML(xml, X::druckverlust, s.druckverlust, 9);
    TVizuruz::addXML(xml, X::pressureIn, s.pressureIn, 9);
    TVizuruz::addXML(xml, X::massflow, s.massflow, 9);
    TVizuruz::addXML(xml, X::optMassflow, s.optMassflow);
    return xml;
}

void leseSeite(const TQuiranXmlLeser& xml, t_WaermeuebertragerSxSx& s) {
    using E = TWaermeuebertragerEingabe_halvix;
    s.mediumWert = xml.ganzzahl(X::mediumWert);
    s.subMediumWert = xml.ganzzahl(X::subMediumWert);
    s.konzentration = xml.zahl(X::konzentration);
    s.eintrittstemperatur = E::kelvinToCelsius(xml.zahl(X::eintrittstemperatur));
    s.austrittstemperatur = E::kelvinToCelsius(xml.zahl(X::austrittstemperatur));
    s.durchfluss = E::m3sToM3h(xml.zahl(X::durchfluss));
    s.druckverlust = xml.zahl(X::druckverlust);
    s.pressureIn = xml.zahl(X::pressureIn);
    s.massflow = xml.zahl(X::massflow);
    s.optMassflow = xml.wahr(X::optMassflow);
}

} // namespace

TWaermeuebertragerEingabe_halvix::TWaermeuebertragerEingabe_halvix(TQuiranTools* toolsObject) {
    addObj(toolsObject);
    if (TQuiranDatabaseAccess* db = toolsObject ? toolsObject->getDBAccess() : nullptr)
        arrStoffdaten = db->loadStoffdaten();
    medienObjekt = std::make_unique<TWaermeuebertragerMedien>(s1s2, s3s4,
                                                              [this] { berechneFolgewerte(berechnungsart); });
}

TWaermeuebertragerEingabe_halvix::~TWaermeuebertragerEingabe_halvix() = default;

std::unique_ptr<TWaermeuebertragerEingabe_halvix>
TWaermeuebertragerEingabe_halvix::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                          bool /*starteAnwendung*/, t_enumProgrammteil /*einsatzbereich*/) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, WAERMEUEBERTRAGER, xmlContent, X::eingabe);
    auto e = std::make_unique<TWaermeuebertragerEingabe_halvix>(toolsObject);
    e->leistung = c.zahl(X::leistung);
    e->parallel = c.ganzzahl(X::parallel);
    e->inReihe = c.ganzzahl(X::inReihe);
    e->optFoulingFactor = c.wahr(X::optFoulingFactor);
    e->surfaceMargin = c.zahl(X::surfaceMargin);
    e->foulingFactor = c.zahl(X::foulingFactor);
    // A stray number must not become a kind the code does not know.
    switch (c.ganzzahl(X::berechnungsart)) {
    case wtbDurchflussPrimaer:
        e->berechnungsart = wtbDurchflussPrimaer;
        break;
    case wtbDurchflussSekundaer:
        e->berechnungsart = wtbDurchflussSekundaer;
        break;
    default:
        e->berechnungsart = wtbLeistung;
    }
    e->temperaturSystem = c.ganzzahl(X::temperaturSystem) == tsKuehlung ? tsKuehlung : tsHeizung;
    leseSeite(c.element(X::s1s2), e->s1s2);
    leseSeite(c.element(X::s3s4), e->s3s4);
    e->expertenmodus = c.wahr(X::expertenmodus);
    return e;
}

QString TWaermeuebertragerEingabe_halvix::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::leistung, leistung, 9);
    TVizuruz::addXML(xml, X::parallel, parallel);
    TVizuruz::addXML(xml, X::inReihe, inReihe);
    TVizuruz::addXML(xml, X::optFoulingFactor, optFoulingFactor);
    TVizuruz::addXML(xml, X::surfaceMargin, surfaceMargin, 9);
    TVizuruz::addXML(xml, X::foulingFactor, foulingFactor, 9);
    TVizuruz::addXML(xml, X::berechnungsart, int(berechnungsart));
    TVizuruz::addXML(xml, X::temperaturSystem, int(temperaturSystem));
    xml += TVizuruz::xmlTag(X::s1s2, seitenXml(s1s2), false);
    xml += TVizuruz::xmlTag(X::s3s4, seitenXml(s3s4), false);
    TVizuruz::addXML(xml, X::expertenmodus, expertenmodus);
    return TVizuruz::xmlTag(X::eingabe, xml, false);
}

void TWaermeuebertragerEingabe_halvix::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    bringeInGrenzen(bereich, {{X::leistung,
                               [this] { return leistung; },
                               GRENZEN_WT_LEISTUNG,
                               [this](double v) { setLeistung(v, false); },
                               {TEXT_LEISTUNG, EINHEIT_KW, 0}},
                              {X::parallel,
                               [this] { return double(parallel); },
                               GRENZEN_WT_PARALLEL,
                               [this](double v) { setParallel(doubleToIntSafe(v)); },
                               {TEXT_PARALLEL, {}, 0}},
                              {X::inReihe,
                               [this] { return double(inReihe); },
                               GRENZEN_WT_IN_REIHE,
                               [this](double v) { setInReihe(doubleToIntSafe(v)); },
                               {TEXT_IN_REIHE, {}, 0}}});
    for (const bool forS3S4 : {false, true}) {
        const t_WaermeuebertragerSxSx& s = seite(forS3S4);
        // Each side's values are told as the side's: both sides have the same ones.
        const t_LocalizedString seitenbereich =
            forS3S4 ? t_LocalizedString{919, QStringLiteral("sekundäre Seite")}
                    : t_LocalizedString{813, QStringLiteral("primäre Seite")};
        bringeInGrenzen(seitenbereich,
                        {{X::eintrittstemperatur,
                          [&s] { return s.eintrittstemperatur; },
                          GRENZEN_WT_TEMPERATUR,
                          [this, forS3S4](double v) { setEintrittstemperatur(v, forS3S4, false); },
                          {TEXT_EINTRITT, EINHEIT_GRAD, 0}},
                         {X::austrittstemperatur,
                          [&s] { return s.austrittstemperatur; },
                          GRENZEN_WT_TEMPERATUR,
                          [this, forS3S4](double v) { setAustrittstemperatur(v, forS3S4, false); },
                          {TEXT_AUSTRITT, EINHEIT_GRAD, 0}},
                         {X::durchfluss,
                          [&s] { return s.durchfluss; },
                          GRENZEN_WT_DURCHFLUSS,
                          [this, forS3S4](double v) { setDurchfluss(v, forS3S4, false); },
                          {TEXT_DURCHFLUSS, EINHEIT_M3H, 0}},
                         {X::druckverlust,
                          [&s] { return s.druckverlust; },
                          GRENZEN_WT_DRUCKVERLUST,
                          [this, forS3S4](double v) { setDruckverlust(v, forS3S4); },
                          {TEXT_DRUCKVERLUST, EINHEIT_KPA, 0}},
                         {X::pressureIn,
                          [&s] { return s.pressureIn; },
                          GRENZEN_WT_EINTRITTSDRUCK,
                          [this, forS3S4](double v) { setPressureIn(v, forS3S4, false); },
                          {TEXT_EINTRITTSDRUCK, EINHEIT_KPA, 0}}});
    }
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setLeistung(double value, bool innerCalculation) {
    t_DialogueForPermission D;
    if (!innerCalculation)
        D = checkGrenzen(GRENZEN_WT_LEISTUNG, value, 0, TEXT_LEISTUNG, EINHEIT_KW);
    if (geaendert(leistung, value)) {
        leistung = value;
        if (!innerCalculation)
            berechneFolgewerte(wtbLeistung);
    }
    return D;
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setParallel(int value) {
    double v = value;
    const t_DialogueForPermission D = checkGrenzen(GRENZEN_WT_PARALLEL, v, 0, TEXT_PARALLEL, keinText);
    parallel = rundeZuInteger(v);
    return D;
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setInReihe(int value) {
    double v = value;
    const t_DialogueForPermission D = checkGrenzen(GRENZEN_WT_IN_REIHE, v, 0, TEXT_IN_REIHE, keinText);
    inReihe = rundeZuInteger(v);
    return D;
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setDurchfluss(double value, bool forS3S4,
                                                                        bool innerCalculation) {
    t_DialogueForPermission D;
    if (!innerCalculation)
        D = checkGrenzen(GRENZEN_WT_DURCHFLUSS, value, 0, TEXT_DURCHFLUSS, EINHEIT_M3H);
    t_WaermeuebertragerSxSx& s = seite(forS3S4);
    if (geaendert(s.durchfluss, value)) {
        s.durchfluss = value;
        if (!innerCalculation)
            berechneFolgewerte(forS3S4 ? wtbDurchflussSekundaer : wtbDurchflussPrimaer);
    }
    return D;
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setDruckverlust(double value, bool forS3S4) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_WT_DRUCKVERLUST, value, 0, TEXT_DRUCKVERLUST, EINHEIT_KPA);
    seite(forS3S4).druckverlust = value;
    return D;
}

TWertwaechter TWaermeuebertragerEingabe_halvix::beobachteTemperaturen(bool forS3S4, bool eintritt,
                                                                      double eingabe) const {
    // Which temperature keeps which on its side: an outlet its inlet, the secondary inlet the primary
    // outlet, the secondary outlet also the primary inlet. A temperature moved down was above the one
    // named (in heating the secondary outlet above the primary inlet, in cooling above its inlet).
    const bool heizung = temperaturSystem == tsHeizung;
    TWertwaechter w(tools);
    for (const bool s34 : {false, true})
        for (const bool ein : {true, false}) {
            const auto regel = [this, s34, ein, heizung](double vorher, double nachher) {
                const bool gesunken = nachher < vorher;
                bool andereS34 = false;
                bool andereEin = true;
                if (s34 && ein) {
                    andereEin = false;
                } else if (s34) {
                    andereS34 = gesunken != heizung;
                }
                return QStringLiteral("%1 %2 %3")
                    .arg(temperaturName(tools, s34, ein),
                         gesunken ? QStringLiteral("<") : QStringLiteral(">"),
                         temperaturName(tools, andereS34, andereEin));
            };
            const t_WaermeuebertragerSxSx& seiteS = seite(s34);
            w.beobachte(
                true, temperaturName(tools, s34, ein),
                [&seiteS, ein] { return ein ? seiteS.eintrittstemperatur : seiteS.austrittstemperatur; }, 1,
                EINHEIT_GRAD, TWertwaechter::Regel(regel));
            if (s34 == forS3S4 && ein == eintritt)
                w.abEingabe(eingabe);
        }
    return w;
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setEintrittstemperatur(double value, bool forS3S4,
                                                                                 bool innerCalculation) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_WT_TEMPERATUR, value, 0, TEXT_EINTRITT, EINHEIT_GRAD);
    // Every temperature the rules move, this one included, is named with its new figure.
    const TWertwaechter folgen = beobachteTemperaturen(forS3S4, true, value);
    if (forS3S4)
        halteAufSeite(value, s1s2.austrittstemperatur, temperaturSystem == tsHeizung, ABSTAND_SEITEN);
    t_WaermeuebertragerSxSx& s = seite(forS3S4);
    if (geaendert(s.eintrittstemperatur, value)) {
        s.eintrittstemperatur = value;
        setAustrittstemperatur(s.austrittstemperatur, forS3S4, true);
        if (!innerCalculation)
            berechneFolgewerte(berechnungsart);
    }
    return folgen.melde(D);
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setAustrittstemperatur(double value, bool forS3S4,
                                                                                 bool innerCalculation) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_WT_TEMPERATUR, value, 0, TEXT_AUSTRITT, EINHEIT_GRAD);
    const TWertwaechter folgen = beobachteTemperaturen(forS3S4, false, value);
    const bool heizung = temperaturSystem == tsHeizung;
    const double primaerEintritt = s1s2.eintrittstemperatur;
    if (!forS3S4) {
        halteAufSeite(value, primaerEintritt, heizung, ABSTAND_AUSTRITT);
    } else {
        halteAufSeite(value, s3s4.eintrittstemperatur, !heizung, ABSTAND_AUSTRITT);
        halteAufSeite(value, primaerEintritt, heizung, ABSTAND_SEITEN);
    }
    t_WaermeuebertragerSxSx& s = seite(forS3S4);
    if (geaendert(s.austrittstemperatur, value)) {
        s.austrittstemperatur = value;
        // The secondary inlet is checked against the new primary outlet.
        if (!forS3S4)
            setEintrittstemperatur(s3s4.eintrittstemperatur, true, false);
        if (!innerCalculation)
            berechneFolgewerte(berechnungsart);
    }
    return folgen.melde(D);
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setKonzentration(double value, bool forS3S4) {
    seite(forS3S4).konzentration = value;
    berechneFolgewerte(berechnungsart);
    return keinDialog;
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setPressureIn(double value, bool forS3S4,
                                                                        bool innerCalculation) {
    // No calculation gives it: it is checked also where innerCalculation passes it on.
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_WT_EINTRITTSDRUCK, value, 0, TEXT_EINTRITTSDRUCK, EINHEIT_KPA);
    seite(forS3S4).pressureIn = value;
    if (!innerCalculation)
        berechneFolgewerte(berechnungsart);
    return D;
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setTemperaturSystem(TEnumTemperaturSystem value) {
    if (temperaturSystem == value)
        return keinDialog;
    temperaturSystem = value;
    std::swap(s1s2.eintrittstemperatur, s3s4.eintrittstemperatur);
    std::swap(s1s2.austrittstemperatur, s3s4.austrittstemperatur);
    return keinDialog;
}

void TWaermeuebertragerEingabe_halvix::stoffwerte(bool forS3S4) {
    berechneStoffwerte(arrStoffdaten, forS3S4, s1s2, s3s4);
}

double TWaermeuebertragerEingabe_halvix::volumenstromAusLeistung(bool forS3S4) {
    stoffwerte(forS3S4);
    const t_WaermeuebertragerSxSx& s = seite(forS3S4);
    if (!istGleich(s.eEpi, 0.0, EPS))
        return leistung * 860.0 / s.eEpi / 1000.0;
    const double x = std::abs(s.eintrittstemperatur - s.austrittstemperatur) * s.eRho * s.eCp;
    if (istGleich(x, 0.0, EPS))
        return 0.0;
    return leistung * 860.0 / x / 1000.0;
}

double TWaermeuebertragerEingabe_halvix::leistungAusVolumenstrom(bool forS3S4) const {
    const t_WaermeuebertragerSxSx& s = seite(forS3S4);
    if (!istGleich(s.eEpi, 0.0, EPS))
        return s.durchfluss * 1000.0 * s.eEpi / 860.0;
    return std::abs(s.eintrittstemperatur - s.austrittstemperatur) *
           (s.durchfluss * 1000.0 * s.eRho * s.eCp) / 860.0;
}

double TWaermeuebertragerEingabe_halvix::austrittstemperaturFolgewert(bool forS3S4) const {
    const t_WaermeuebertragerSxSx& s = seite(forS3S4);
    // A medium that changes phase leaves at its inlet temperature.
    return istGroesser(s.eEpi, 0.0) ? s.eintrittstemperatur : s.austrittstemperatur;
}

// The duty from the flow of one side, then the other side's flow and outlet from the duty.
void TWaermeuebertragerEingabe_halvix::folgeAusDurchfluss(bool vonS3S4) {
    if (seite(vonS3S4).subMediumWert != 0) {
        stoffwerte(vonS3S4);
        setLeistung(leistungAusVolumenstrom(vonS3S4), true);
    }
    const bool andere = !vonS3S4;
    if (seite(andere).subMediumWert != 0) {
        setDurchfluss(volumenstromAusLeistung(andere), andere, true);
        stoffwerte(andere);
        setAustrittstemperatur(austrittstemperaturFolgewert(andere), andere, true);
    }
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::berechneFolgewerte(TEnumWTBerechnungsart kind) {
    berechnungsart = kind;
    switch (kind) {
    case wtbLeistung:
        setDurchfluss(volumenstromAusLeistung(false), false, true);
        setDurchfluss(volumenstromAusLeistung(true), true, true);
        break;
    case wtbDurchflussPrimaer:
        folgeAusDurchfluss(false);
        break;
    case wtbDurchflussSekundaer:
        folgeAusDurchfluss(true);
        break;
    }
    return keinDialog;
}
