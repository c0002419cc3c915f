#include "modules/WaermeuebertragerEingabe.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/Wertregel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>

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

// The four temperatures in the order they follow each other: the primary inlet leads, the primary outlet
// stays on its side of it, the secondary inlet beyond the primary outlet, the secondary outlet between
// the secondary inlet and the primary inlet.
struct t_Temperatur {
    bool s34;
    bool ein;
};
constexpr t_Temperatur TEMPERATUREN[] = {{false, true}, {false, false}, {true, true}, {true, false}};

constexpr int temperaturIndex(bool s34, bool ein) {
    return (s34 ? 2 : 0) + (ein ? 0 : 1);
}

// A rule that keeps one temperature on its side of another one: in heating below it where unterhalb
// (above it in cooling), one on the wrong side or on it moved abstand beyond it.
struct t_Temperaturregel {
    t_Temperatur wert;
    t_Temperatur andere;
    bool unterhalb;
    double abstand;
};
// In the order they are kept: each binds a temperature that follows those the rules before bound.
constexpr t_Temperaturregel TEMPERATURREGELN[] = {
    {{false, false}, {false, true}, true, ABSTAND_AUSTRITT},
    {{true, true}, {false, false}, true, ABSTAND_SEITEN},
    {{true, false}, {true, true}, false, ABSTAND_AUSTRITT},
    {{true, false}, {false, true}, true, ABSTAND_SEITEN},
};

// The rows of the rules that bind each temperature, as bits, and the temperature each row binds and keeps
// it away from: asked by every setter of a temperature.
constexpr std::array<unsigned, std::size(TEMPERATUREN)> REGELN_VON = [] {
    std::array<unsigned, std::size(TEMPERATUREN)> regeln{};
    for (std::size_t i = 0; i < std::size(TEMPERATURREGELN); ++i)
        regeln[std::size_t(temperaturIndex(TEMPERATURREGELN[i].wert.s34, TEMPERATURREGELN[i].wert.ein))] |=
            1u << i;
    return regeln;
}();
constexpr int regelWert(std::size_t i) {
    return temperaturIndex(TEMPERATURREGELN[i].wert.s34, TEMPERATURREGELN[i].wert.ein);
}
constexpr int regelAndere(std::size_t i) {
    return temperaturIndex(TEMPERATURREGELN[i].andere.s34, TEMPERATURREGELN[i].andere.ein);
}

// Whether wert, bound by r, stands on the wrong side of grenze (the temperature r keeps it away from) or
// on it, in heating or cooling.
bool regelGebrochen(const t_Temperaturregel& r, double wert, double grenze, bool heizung) {
    return r.unterhalb == heizung ? !unterGrenze(wert, grenze) : !ueberGrenze(wert, grenze);
}

bool geaendert(double alt, double neu) {
    return !istGleich(alt, neu, EPS);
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
    // Each side's values are told as the side's: both sides have the same ones.
    const auto seitenbereich = [](bool forS3S4) {
        return forS3S4 ? t_LocalizedString{919, QStringLiteral("sekundäre Seite")}
                       : t_LocalizedString{813, QStringLiteral("primäre Seite")};
    };
    // The temperatures first, within their limits and then in their rules, each move told under its side,
    // so that the flows are checked on the figures they are calculated with.
    const std::array<double, std::size(TEMPERATUREN)> gespeichert = {
        s1s2.eintrittstemperatur, s1s2.austrittstemperatur, s3s4.eintrittstemperatur,
        s3s4.austrittstemperatur};
    for (const bool forS3S4 : {false, true}) {
        const t_WaermeuebertragerSxSx& s = seite(forS3S4);
        bringeInGrenzen(seitenbereich(forS3S4),
                        {{X::eintrittstemperatur,
                          [&s] { return s.eintrittstemperatur; },
                          temperaturGrenzen(forS3S4, true),
                          [this, forS3S4](double v) { seite(forS3S4).eintrittstemperatur = v; },
                          {TEXT_EINTRITT, EINHEIT_GRAD, 0}},
                         {X::austrittstemperatur,
                          [&s] { return s.austrittstemperatur; },
                          temperaturGrenzen(forS3S4, false),
                          [this, forS3S4](double v) { seite(forS3S4).austrittstemperatur = v; },
                          {TEXT_AUSTRITT, EINHEIT_GRAD, 0}}});
    }
    halteTemperaturen(-1, [&](int regel, double vorher, double nachher) {
        const t_Temperatur& t = TEMPERATURREGELN[regel].wert;
        meldeVerschobenenWert(tools, t.ein ? X::eintrittstemperatur : X::austrittstemperatur,
                              {.bereich = seitenbereich(t.s34),
                               .wert = {t.ein ? TEXT_EINTRITT : TEXT_AUSTRITT, EINHEIT_GRAD, 0},
                               .gespeichert = vorher,
                               .neu = nachher,
                               .regel = temperaturRegel(regel).text()});
    });
    for (std::size_t i = 0; i < std::size(TEMPERATUREN); ++i)
        if (geaendert(gespeichert[i], temperatur(TEMPERATUREN[i].s34, TEMPERATUREN[i].ein))) {
            berechneFolgewerte(berechnungsart);
            break;
        }
    for (const bool forS3S4 : {false, true}) {
        const t_WaermeuebertragerSxSx& s = seite(forS3S4);
        bringeInGrenzen(seitenbereich(forS3S4),
                        {{X::durchfluss,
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

inline t_Wertgrenzen TWaermeuebertragerEingabe_halvix::temperaturGrenzen(bool forS3S4, bool eintritt) const {
    // The primary inlet leaves room for the primary outlet and the secondary inlet beyond it, the primary
    // outlet for the secondary inlet: in heating below them, in cooling above them.
    t_Wertgrenzen g = GRENZEN_WT_TEMPERATUR;
    if (forS3S4)
        return g;
    const double raum = eintritt ? 2.0 * ABSTAND_SEITEN : ABSTAND_SEITEN;
    if (temperaturSystem == tsHeizung)
        g.Min += raum;
    else
        g.Max -= raum;
    return g;
}

inline double TWaermeuebertragerEingabe_halvix::temperatur(bool s34, bool ein) const {
    return ein ? seite(s34).eintrittstemperatur : seite(s34).austrittstemperatur;
}

inline double& TWaermeuebertragerEingabe_halvix::temperatur(bool s34, bool ein) {
    return ein ? seite(s34).eintrittstemperatur : seite(s34).austrittstemperatur;
}

t_Wertregel TWaermeuebertragerEingabe_halvix::temperaturRegel(int regel) const {
    const t_Temperaturregel& r = TEMPERATURREGELN[regel];
    const bool unterhalb = r.unterhalb == (temperaturSystem == tsHeizung);
    return {temperatur(r.andere.s34, r.andere.ein),
            [](const t_Regelbezug& b) {
                const t_Temperaturregel& r = TEMPERATURREGELN[b.index];
                return QStringLiteral("%1 %2 %3")
                    .arg(temperaturName(b.tools, r.wert.s34, r.wert.ein),
                         b.variante ? QStringLiteral("<") : QStringLiteral(">"),
                         temperaturName(b.tools, r.andere.s34, r.andere.ein));
            },
            {.tools = tools, .index = regel, .variante = unterhalb}};
}

inline double TWaermeuebertragerEingabe_halvix::inRegeln(int temperatur, double value, int& gebrochen) const {
    gebrochen = -1;
    const bool heizung = temperaturSystem == tsHeizung;
    // The secondary outlet lies between two temperatures: where they stand closer than the distances, in
    // the middle between them.
    std::optional<double> unten;
    std::optional<double> oben;
    for (unsigned regeln = REGELN_VON[std::size_t(temperatur)]; regeln != 0; regeln &= regeln - 1) {
        const int i = std::countr_zero(regeln);
        const t_Temperaturregel& r = TEMPERATURREGELN[i];
        const bool unterhalb = r.unterhalb == heizung;
        // The rule's limit: the temperature its row keeps this one away from.
        const double grenze = this->temperatur(r.andere.s34, r.andere.ein);
        (unterhalb ? oben : unten) = grenze;
        if (regelGebrochen(r, value, grenze, heizung)) {
            value = unterhalb ? grenze - r.abstand : grenze + r.abstand;
            // The rule the value broke names the move, also where the next one then placed it.
            if (gebrochen < 0)
                gebrochen = i;
        }
    }
    // Never beyond what the temperature's own limits leave it, which stay clear of those it follows.
    const t_Wertgrenzen g = temperaturGrenzen(TEMPERATUREN[temperatur].s34, TEMPERATUREN[temperatur].ein);
    value = std::clamp(value, g.Min, g.Max);
    if (unten && oben && (!unterGrenze(value, *oben) || !ueberGrenze(value, *unten)))
        value = (*unten + *oben) / 2.0;
    return value;
}

template <class Melde>
void TWaermeuebertragerEingabe_halvix::halteTemperaturen(int eigene, const Melde& melde) {
    // Each temperature after the inlet, held to all of its rules in the order of the table.
    const auto halte = [&](int t) {
        double& wert = temperatur(TEMPERATUREN[t].s34, TEMPERATUREN[t].ein);
        int gebrochen = -1;
        const double neu = inRegeln(t, wert, gebrochen);
        if (gebrochen < 0 || !geaendert(wert, neu))
            return false;
        const double vorher = wert;
        wert = neu;
        melde(gebrochen, vorher, neu);
        return true;
    };
    if (eigene < 0) {
        for (int t = 1; t < int(std::size(TEMPERATUREN)); ++t)
            halte(t);
        return;
    }
    // After one temperature was set (eigene), only a rule against it, or against one moved here before,
    // can break: the others held before, and a temperature whose rules all hold stays where it is. The
    // rules bind the temperatures in the table's order, so one pass over them does.
    unsigned bewegt = 1u << eigene;
    unsigned gehalten = bewegt;
    const bool heizung = temperaturSystem == tsHeizung;
    for (std::size_t i = 0; i < std::size(TEMPERATURREGELN); ++i) {
        const t_Temperaturregel& r = TEMPERATURREGELN[i];
        const unsigned t = 1u << regelWert(i);
        if ((gehalten & t) != 0 || (bewegt & (1u << regelAndere(i))) == 0 ||
            !regelGebrochen(r, temperatur(r.wert.s34, r.wert.ein), temperatur(r.andere.s34, r.andere.ein),
                            heizung))
            continue;
        gehalten |= t;
        if (halte(regelWert(i)))
            bewegt |= t;
    }
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setzeTemperatur(bool forS3S4, bool eintritt,
                                                                          double value,
                                                                          bool innerCalculation) {
    const int eigene = temperaturIndex(forS3S4, eintritt);
    // Within its limits (as a setter's value mostly is) no check is passed the names of the message.
    const t_Wertgrenzen grenzen = temperaturGrenzen(forS3S4, eintritt);
    t_DialogueForPermission D =
        value >= grenzen.Min && value <= grenzen.Max
            ? t_DialogueForPermission{}
            : checkGrenzen(grenzen, value, 0, eintritt ? TEXT_EINTRITT : TEXT_AUSTRITT, EINHEIT_GRAD);
    // Every temperature the rules move, this one included (against the figure typed), is named with its
    // new figure and rule, in the order of the page's table; the texts are written only for those.
    struct t_Zug {
        int regel;
        double nachher;
    };
    // Only the moves the mask marks are written.
    std::array<t_Zug, std::size(TEMPERATUREN)> zuege;
    unsigned bewegt = 0;
    const auto satz = [&](int temperatur, int regel, double vorher, double nachher) {
        if (!sichtbarVerschoben(vorher, nachher, 1))
            return;
        zuege[std::size_t(temperatur)] = {regel, nachher};
        bewegt |= 1u << temperatur;
    };
    int gebrochen = -1;
    const double eingabe = value;
    // A temperature no rule binds (the primary inlet) keeps the figure its limits left it.
    if (REGELN_VON[std::size_t(eigene)] != 0)
        value = inRegeln(eigene, value, gebrochen);
    if (gebrochen >= 0)
        satz(eigene, gebrochen, eingabe, value);
    double& feld = temperatur(forS3S4, eintritt);
    if (geaendert(feld, value)) {
        feld = value;
        halteTemperaturen(eigene, [&](int regel, double vorher, double nachher) {
            const t_Temperatur& t = TEMPERATURREGELN[regel].wert;
            satz(temperaturIndex(t.s34, t.ein), regel, vorher, nachher);
        });
        if (!innerCalculation)
            berechneFolgewerte(berechnungsart);
    }
    if (bewegt == 0)
        return D;
    QString hinweis;
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        if ((bewegt & (1u << i)) == 0)
            continue;
        const t_Temperatur& t = TEMPERATUREN[i];
        hinweis += (hinweis.isEmpty() ? QString() : QStringLiteral("\n")) +
                   verschobenText(tools, temperaturName(tools, t.s34, t.ein),
                                  temperaturRegel(zuege[i].regel).text(), zuege[i].nachher, 1, EINHEIT_GRAD);
    }
    return mitHinweis(D, hinweis);
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setEintrittstemperatur(double value, bool forS3S4,
                                                                                 bool innerCalculation) {
    return setzeTemperatur(forS3S4, true, value, innerCalculation);
}

t_DialogueForPermission TWaermeuebertragerEingabe_halvix::setAustrittstemperatur(double value, bool forS3S4,
                                                                                 bool innerCalculation) {
    return setzeTemperatur(forS3S4, false, value, innerCalculation);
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
