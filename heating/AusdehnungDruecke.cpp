#include "heating/AusdehnungDruecke.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungFolgenstand.h"
#include "heating/AusdehnungTemperaturen.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

namespace X = XmlDruecke;

// Moves the centres of labels one line high apart so that none runs into another and none leaves the
// picture at its bottom: from the lowest one up, each stays a line above the one below it; where that pushes
// the highest one out at the top, from the top down, each stays a line below the one above it (when the
// picture has room for all). Labels of one height keep their order.
void legeBeschriftungenAus(QList<int>& mitten, int zeile, int hoehe) {
    QList<qsizetype> ordnung(mitten.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&mitten](qsizetype a, qsizetype b) { return mitten.at(a) > mitten.at(b); });
    const int halb = zeile / 2;
    int grenze = hoehe - (zeile - halb);
    for (const qsizetype k : std::as_const(ordnung)) {
        int& y = mitten[k];
        y = std::min(y, grenze);
        grenze = y - zeile;
    }
    if (ordnung.isEmpty() || mitten.at(ordnung.constLast()) >= halb || hoehe < zeile * ordnung.size())
        return;
    grenze = halb;
    for (qsizetype k = ordnung.size() - 1; k >= 0; --k) {
        int& y = mitten[ordnung.at(k)];
        y = std::max(y, grenze);
        grenze = y + zeile;
    }
}
// The refusal of a typed pressure that names the rule ("pe ≤ psv − 0,5") and its limit in bar.
t_DialogueForPermission ungueltig(const TQuiranTools* tools, const t_Regel& regel) {
    return regelDialog(tools, regel, 1, EINHEIT_BAR);
}

// The final pressure stays at least ABSTAND_ANSPRECH below the safety valve's response pressure up to a
// response pressure of GRENZE_ABSTAND, and at most at ANTEIL_ANSPRECH of it above, so that the valve does
// not respond in operation.
constexpr double ABSTAND_ANSPRECH = 0.5;
constexpr double GRENZE_ABSTAND = 5.0;
constexpr double ANTEIL_ANSPRECH = 0.9;
// The final pressure stays this far above p0 (the volume formulas divide by pe - p0), and a little
// further above a p0 over GRENZE_ABSTAND.
constexpr double ABSTAND_MINDESTBETRIEB = 0.5;
constexpr double ABSTAND_MINDESTBETRIEB_HOCH = 0.6;

// The proposed valve outside Switzerland: KLEINSTER_VORSCHLAG below a p0 of GRENZE_KLEINSTER_VORSCHLAG,
// else p0 + ZUSCHLAG_VORSCHLAG with the valve's margin above the final pressure, over a p0 of
// GRENZE_ABSTAND the final pressure's share of the valve instead.
constexpr double KLEINSTER_VORSCHLAG = 2.5;
constexpr double GRENZE_KLEINSTER_VORSCHLAG = 1.3;
constexpr double ZUSCHLAG_VORSCHLAG = 0.7;

// The Swiss heating plant: its final pressure is psv / SCHWEIZ_FAKTOR, at least ABSTAND_MINDESTBETRIEB
// above p0. Up to a static pressure of SCHWEIZ_NIEDRIG its lowest valve serves a p0 no higher than such a
// plant's own; above it, and for a p0 lifted higher, p0 stays at most SCHWEIZ_ANTEIL_VORDRUCK of the final
// pressure, and the final pressure at least SCHWEIZ_ZUSCHLAG_NIEDRIG (up to a static pressure of
// SCHWEIZ_MITTEL, SCHWEIZ_ZUSCHLAG_HOCH above) over the static pressure's p0.
constexpr double SCHWEIZ_FAKTOR = 1.3;
constexpr double SCHWEIZ_NIEDRIG = 1.6;
constexpr double SCHWEIZ_MITTEL = 3.7;
constexpr double SCHWEIZ_ANTEIL_VORDRUCK = 0.6;
constexpr double SCHWEIZ_ZUSCHLAG_NIEDRIG = 0.5;
constexpr double SCHWEIZ_ZUSCHLAG_HOCH = 0.7;
// The valves come in steps of STUFE_VENTIL, outside Switzerland in whole bars from GRENZE_GANZE_BAR.
constexpr double STUFE_VENTIL = 0.5;
constexpr double GRENZE_GANZE_BAR = 6.0;

} // namespace

const TAusdehnungDruecke::Eingabewerte& TAusdehnungDruecke::eingabewerte() {
    using D = TAusdehnungDruecke;
    const auto druck = [](QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe,
                          t_Wertgrenzen grenzen) {
        return t_Eingabewert(tag, std::move(name), EINHEIT_BAR, std::move(hilfe), grenzen);
    };
    // The bool of the setters is internCalculate: what the page and a load hand them is the user's.
    static const Eingabewerte tabelle{
        zahl(&D::statisch,
             druck(X::statisch, {948, QStringLiteral("statischer Druck")},
                   {2040, QStringLiteral("Hilfetext Statischer Druck")}, {0.2, 8.3}),
             &D::setStatisch),
        zahl(&D::zulauf,
             druck(X::zulauf, {2578, QStringLiteral("min. Zulaufdruck für Umwälzpumpe")},
                   {1937, QStringLiteral("Hilfetext Umwälzpumpe")}, {0.0, 8.5}),
             &D::setZulauf),
        vorschlag(&D::mindestbetrieb,
                  druck(X::mindestbetrieb, {1355, QStringLiteral("Mindestbetriebsdruck")},
                        {1934, QStringLiteral("Hilfetext Mindestbetriebsdruck")}, {0.2, 8.5}),
                  [](D& d, double v) { return d.setMindestbetrieb(v, false); }),
        // The Swiss safety valves start higher; any stored pressure beyond the wider range is damage.
        vorschlag(&D::ansprech,
                  druck(X::ansprech, {243, QStringLiteral("Ansprechdruck Sicherheitsventil")},
                        {1935, QStringLiteral("Hilfetext für den Ansprechdruck")}, GRENZEN_ANSPRECH),
                  [](D& d, double v) { return d.setAnsprech(v, false); }),
        vorschlag(&D::anlagenend,
                  druck(X::anlagenend, {231, QStringLiteral("Installation end pressure")},
                        {1936, QStringLiteral("Hilfetext Anlagenenddruck")}, {0.2, 10.0})
                      .beschriftet({231, QStringLiteral("Anlagenenddruck")}),
                  [](D& d, double v) { return d.setAnlagenend(v, false); }),
        vorschlag(&D::nachspeise,
                  druck(X::nachspeise, {1446, QStringLiteral("Nachspeisenetz")},
                        {1940, QStringLiteral("Hilfetext Nachspeisenetz")}, {1.3, 10.0}),
                  [](D& d, double v) { return d.setNachspeise(v, false); }),
        schalter(&D::expertenmodus, XmlHeizung::expertenmodus, &D::setExpertenmodus),
        abgeleitet(X::verdampfung, [](const D& d) { return d.verdampfungsdruck(); }),
        vonHand(&D::mindestbetrieb, X::mindestbetriebManuell),
        vonHand(&D::ansprech, X::ansprechManuell),
        vonHand(&D::anlagenend, X::anlagenendManuell),
        vonHand(&D::nachspeise, X::nachspeiseManuell),
    };
    return tabelle;
}

TAusdehnungDruecke::TAusdehnungDruecke(TQuiranTools* toolsObject, t_enumProgrammteil programmteil,
                                       double statischWert, double zulaufWert, double mindestbetriebWert,
                                       double ansprechWert, double anlagenendWert, double nachspeiseWert,
                                       bool manualMindestbetriebWert, bool manualAnsprechWert,
                                       bool manualAnlagenendWert, bool manualNachspeiseWert,
                                       bool expertenmodusWert, bool ersterAufruf, double geodHoehe,
                                       const TAusdehnungTemperaturen* temperaturen) {
    Q_UNUSED(geodHoehe);
    auslegenFuer = programmteil;
    addObj(toolsObject);
    temperaturenDerAnlage = temperaturen;
    mindestbetrieb.manuell = manualMindestbetriebWert;
    ansprech.manuell = manualAnsprechWert;
    anlagenend.manuell = manualAnlagenendWert;
    nachspeise.manuell = manualNachspeiseWert;
    expertenmodus = expertenmodusWert;
    if (ersterAufruf) {
        setStatisch(statischWert);
        setZulauf(zulaufWert);
        setMindestbetrieb(mindestbetriebWert, false);
        if (ansprechWert > 0.0)
            setAnsprech(ansprechWert, false);
        if (anlagenendWert > 0.0)
            setAnlagenend(anlagenendWert, false);
        setNachspeise(nachspeiseWert > 0.0 ? nachspeiseWert : standardNachspeisedruck(), false);
        return;
    }
    // Stored values are taken as they are; a missing one (0) is proposed from the values before it.
    // An inflow pressure of 0 is a value of its own: passing it through its setter would re-propose a
    // stored p0 while the plant's temperatures, and with them the vapour pressure, cannot be reached
    // yet, and so change the project on loading.
    statisch = statischWert;
    zulauf = zulaufWert;
    mindestbetrieb = mindestbetriebWert;
    ansprech = ansprechWert;
    anlagenend = anlagenendWert;
    nachspeise = nachspeiseWert;
    if (statischWert == 0.0)
        setStatisch(0.0);
    if (mindestbetriebWert == 0.0)
        setMindestbetrieb(0.0, true);
    if (ansprechWert == 0.0)
        setAnsprech(0.0, false);
    // A missing final pressure is the proposal of its valve.
    if (anlagenendWert == 0.0)
        setAnlagenend(0.0, true);
    if (nachspeiseWert == 0.0)
        setNachspeise(standardNachspeisedruck(), false);
}

TAusdehnungDruecke::~TAusdehnungDruecke() = default;

void TAusdehnungDruecke::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    pruefeGeladeneVentildrueckeVon(*this, auslegenFuer, bereich, X::anlagenend);
}

void TAusdehnungDruecke::pruefeGeladeneWerte(const t_LocalizedString& bereich, QLatin1String tag,
                                             bool nurDieser) {
    // A derived p0 that the static and vapour pressures lift above the field's top is the chain's own
    // figure, as a new plant has it: brought onto the top, it would break the vapour pressure's rule.
    const double p0 = mindestbetrieb;
    // Only where the static and pump pressures lie within their own fields: a damaged one is brought
    // back first, and the p0 it lifted with it.
    const bool eigener = !nurDieser && !mindestbetrieb.manuell &&
                         !istGroesser(statisch, eingabewerte().wert(X::statisch).grenzen.Max) &&
                         !istGroesser(zulauf, eingabewerte().wert(X::zulauf).grenzen.Max) &&
                         istGroesser(p0, eingabewerte().wert(X::mindestbetrieb).grenzen.Max) &&
                         istGleich(p0, regelMindestbetriebDampf(true).grenze, QUIRAN_EPS);
    if (eigener)
        mindestbetrieb.wert = eingabewerte().wert(X::mindestbetrieb).grenzen.Max;
    TEingabeklasse::pruefeGeladeneWerte(bereich, tag, nurDieser);
    if (eigener)
        mindestbetrieb.wert = p0;
}

t_Regel TAusdehnungDruecke::kleinsterGeladenerAnsprech(const TQuiranTools* tools,
                                                       t_enumProgrammteil auslegenFuer,
                                                       double ansprechdruckSV, double mindestbetrieb) {
    t_DialogueForPermission dlg = keinDialog;
    t_Regel r = regelAnsprech(tools, auslegenFuer, mindestbetrieb);
    r.grenze = std::min(anpassenAnsprechdruck(tools, auslegenFuer, ansprechdruckSV, mindestbetrieb, dlg),
                        ansprechGrenzen(tools, auslegenFuer).Max);
    return r;
}

void TAusdehnungDruecke::pruefeGeladeneVentildruecke(const TQuiranTools* tools,
                                                     const t_LocalizedString& bereich,
                                                     const t_GeladeneVentildruecke& teil) {
    // The figure the file held: a final pressure beyond its own limits is told by the rule that moves it.
    const double peGespeichert = teil.anlagenend();
    teil.grenzen(false);
    if (teil.keinVentil && teil.keinVentil()) {
        teil.grenzen(true);
        return;
    }
    const t_Regel kleinster = teil.kleinsterAnsprech();
    const std::optional<t_Regel> vorschlag = teil.vorschlag ? teil.vorschlag() : std::nullopt;
    if (vorschlag && !istGleich(vorschlag->grenze, teil.ansprech(), QUIRAN_EPS)) {
        // A derived valve is today's proposal, above the stored one or below it.
        const double psv = teil.ansprech();
        teil.hebeAnsprech(vorschlag->grenze);
        meldeGehobenesVentil(tools, bereich,
                             {.psvGespeichert = psv,
                              .peGespeichert = peGespeichert,
                              .psv = teil.ansprech(),
                              .pe = teil.anlagenend(),
                              .regel = vorschlag->text()});
    } else if (istGroesser(kleinster.grenze, teil.ansprech())) {
        const double psv = teil.ansprech();
        teil.hebeAnsprech(kleinster.grenze);
        meldeGehobenesVentil(tools, bereich,
                             {.psvGespeichert = psv,
                              .peGespeichert = peGespeichert,
                              .psv = teil.ansprech(),
                              .pe = teil.anlagenend(),
                              .regel = kleinster.text()});
    } else if (!teil.zugestimmt || !teil.zugestimmt()) {
        const t_Regel hoechstens = regelAnlagenendVentil(teil.ansprech());
        if (istGroesser(teil.anlagenend(), hoechstens.grenze)) {
            const double neu = teil.setzeAnlagenend(hoechstens.grenze);
            meldeVerschobenenWert(tools, X::anlagenend,
                                  {.bereich = bereich,
                                   .wert = LADEWERT_PE,
                                   .gespeichert = peGespeichert,
                                   .neu = neu,
                                   .regel = hoechstens.text()});
        }
    }
    teil.grenzen(true);
}

void TAusdehnungDruecke::meldeGehobenesVentil(const TQuiranTools* tools, const t_LocalizedString& bereich,
                                              const t_GehobenesVentil& v) {
    meldeVerschobenenWert(tools, X::ansprech,
                          {.bereich = bereich,
                           .wert = LADEWERT_PSV,
                           .gespeichert = v.psvGespeichert,
                           .neu = v.psv,
                           .regel = v.regel});
    // The final pressures as the field shows them: the proposal psv / 1.3 has more decimals than it.
    meldeVerschobenenWert(tools, X::anlagenend,
                          {.bereich = bereich,
                           .wert = LADEWERT_PE,
                           .gespeichert = rundeAufStellen(v.peGespeichert, LADEWERT_PE.stellen),
                           .neu = rundeAufStellen(v.pe, LADEWERT_PE.stellen),
                           .regel = folgtAnsprech(tools)});
}

QString TAusdehnungDruecke::folgtAnsprech(const TQuiranTools* tools) {
    return getLocalizedString(10806, QStringLiteral("folgt <X>"), tools)
        .replace(QLatin1String("<X>"), getLocalizedString(LADEWERT_PSV.name, tools));
}

bool TAusdehnungDruecke::istSchweizerHeizungsanlage(const TQuiranTools* tools,
                                                    t_enumProgrammteil auslegenFuer) {
    return auslegenFuer == HEIZUNGSANLAGE && heizungRegion(tools) == SWITZERLAND;
}

double TAusdehnungDruecke::cStandardDifferenz(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer) {
    return istSchweizerHeizungsanlage(tools, auslegenFuer) ? 0.3 : 0.2;
}

const t_Wertgrenzen& TAusdehnungDruecke::ansprechGrenzen(const TQuiranTools* tools,
                                                         t_enumProgrammteil auslegenFuer) {
    return istSchweizerHeizungsanlage(tools, auslegenFuer) ? GRENZEN_ANSPRECH_SCHWEIZ : GRENZEN_ANSPRECH;
}

double TAusdehnungDruecke::aufVentilstufe(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                          double ansprechdruckSV) {
    double stufe = std::trunc(ansprechdruckSV / STUFE_VENTIL + 0.999999) * STUFE_VENTIL;
    if (!istSchweizerHeizungsanlage(tools, auslegenFuer) && istGroesserGleich(stufe, GRENZE_GANZE_BAR))
        stufe = std::trunc(stufe + 0.5);
    return stufe;
}

double TAusdehnungDruecke::checkAnsprechdruck(const TQuiranTools* tools, t_enumProgrammteil programmteil,
                                              double mindestbetrieb, double statisch, double dampf) {
    return regelVorschlagAnsprech(tools, programmteil, mindestbetrieb, statisch, dampf).grenze;
}

namespace {

// The terms of the proposed valve, each a rule as written with the symbols.
enum t_Vorschlagsterm : int {
    KLEINSTES_SCHWEIZ,
    STATISCH_SCHWEIZ,
    ANTEIL_SCHWEIZ,
    KLEINSTER,
    ZUSCHLAG,
    ZUSCHLAG_ANTEIL,
    KLEINSTER_FUER_MINDESTBETRIEB,
};

QString vorschlagsregel(const t_Regelbezug& r) {
    switch (t_Vorschlagsterm(r.index)) {
    case KLEINSTES_SCHWEIZ:
        return QStringLiteral("psv ≥ %1").arg(zahlText(GRENZEN_ANSPRECH_SCHWEIZ.Min, 1));
    case STATISCH_SCHWEIZ:
        return QStringLiteral("psv ≥ %1 × (pst + %2)").arg(zahlText(SCHWEIZ_FAKTOR, 1), zahlText(r.zahl, 1));
    case ANTEIL_SCHWEIZ:
        return QStringLiteral("psv ≥ %1 × po / %2")
            .arg(zahlText(SCHWEIZ_FAKTOR, 1), zahlText(SCHWEIZ_ANTEIL_VORDRUCK, 1));
    case KLEINSTER:
        return QStringLiteral("psv ≥ %1").arg(zahlText(KLEINSTER_VORSCHLAG, 1));
    case ZUSCHLAG:
        return QStringLiteral("psv ≥ po + %1").arg(zahlText(ZUSCHLAG_VORSCHLAG + ABSTAND_ANSPRECH, 1));
    case ZUSCHLAG_ANTEIL:
        return QStringLiteral("psv ≥ (po + %1) / %2")
            .arg(zahlText(ZUSCHLAG_VORSCHLAG, 1), zahlText(ANTEIL_ANSPRECH, 1));
    case KLEINSTER_FUER_MINDESTBETRIEB:
        break;
    }
    return QString();
}

} // namespace

t_Regel TAusdehnungDruecke::regelVorschlagAnsprech(const TQuiranTools* tools, t_enumProgrammteil programmteil,
                                                   double mindestbetrieb, double statisch, double dampf) {
    // The largest term gives the figure, and its rule is the one a message names.
    t_Regel result;
    const auto term = [&result](double wert, t_Vorschlagsterm art, double zahl = 0.0) {
        if (!result.schreiber || wert > result.grenze)
            result = {wert, vorschlagsregel, {.zahl = zahl, .index = art}};
    };
    if (istSchweizerHeizungsanlage(tools, programmteil)) {
        term(GRENZEN_ANSPRECH_SCHWEIZ.Min, KLEINSTES_SCHWEIZ);
        const double differenz = cStandardDifferenz(tools, programmteil);
        const bool niedrig = istKleinerGleich(statisch, SCHWEIZ_NIEDRIG);
        if (!niedrig) {
            const double zuschlag =
                istKleinerGleich(statisch, SCHWEIZ_MITTEL) ? SCHWEIZ_ZUSCHLAG_NIEDRIG : SCHWEIZ_ZUSCHLAG_HOCH;
            term((statisch + differenz + zuschlag) * SCHWEIZ_FAKTOR, STATISCH_SCHWEIZ, differenz + zuschlag);
        }
        // The share of p0 is measured against the highest p0 of any low plant, not against this plant's
        // static pressure: a p0 just above its own would lift the valve by a bar, and a plant of higher
        // static pressure with the same p0 would get the lower valve.
        if (!niedrig || istGroesser(mindestbetrieb, SCHWEIZ_NIEDRIG + dampf + differenz))
            term(mindestbetrieb / SCHWEIZ_ANTEIL_VORDRUCK * SCHWEIZ_FAKTOR, ANTEIL_SCHWEIZ);
    } else if (mindestbetrieb < GRENZE_KLEINSTER_VORSCHLAG) {
        term(KLEINSTER_VORSCHLAG, KLEINSTER);
    } else if (mindestbetrieb <= GRENZE_ABSTAND) {
        term(mindestbetrieb + ZUSCHLAG_VORSCHLAG + ABSTAND_ANSPRECH, ZUSCHLAG);
    } else {
        term((mindestbetrieb + ZUSCHLAG_VORSCHLAG) / ANTEIL_ANSPRECH, ZUSCHLAG_ANTEIL);
    }
    // Never below the least valve for p0, on the region's valve steps within the valves' range; where
    // its term and another give the same figure, the least valve is the rule named.
    const t_Regel kleinster = regelAnsprech(tools, programmteil, mindestbetrieb);
    const double hoechster = ansprechGrenzen(tools, programmteil).Max;
    if (!istKleiner(kleinsterAnsprechFuer(tools, programmteil, mindestbetrieb), result.grenze))
        result = {kleinsterAnsprechFuer(tools, programmteil, mindestbetrieb), kleinster.schreiber,
                  kleinster.bezug};
    if (istGroesserGleich(result.grenze, hoechster))
        return hoechstensHoechstesVentil({hoechster + 1.0, nullptr, {}}, tools);
    result.grenze = std::min(aufVentilstufe(tools, programmteil, result.grenze), hoechster);
    return result;
}

double TAusdehnungDruecke::anpassenAnsprechdruck(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                                 double value, double mindestbetrieb,
                                                 t_DialogueForPermission& dlg) {
    const t_Regel regel = regelAnsprech(tools, auslegenFuer, mindestbetrieb);
    if (istKleiner(value, regel.grenze)) {
        value = aufVentilstufe(tools, auslegenFuer, regel.grenze);
        dlg = abgewiesenDialog(tools, eingabewerte().wert(X::ansprech), regel, value, 1);
    }
    return value;
}

t_Regel TAusdehnungDruecke::regelMindestbetriebZulauf(double zulauf) {
    return {zulauf, [](const t_Regelbezug&) { return QStringLiteral("po ≥ pz"); }};
}

t_Regel TAusdehnungDruecke::regelMindestbetriebDampf(bool mitZuschlag) const {
    const double b = statisch + verdampfungsdruck();
    if (!mitZuschlag)
        return {b, [](const t_Regelbezug&) { return QStringLiteral("po ≥ pst + pd"); }};
    const double zuschlag = cStandardDifferenz(tools, auslegenFuer);
    return {
        b + zuschlag,
        [](const t_Regelbezug& r) { return QStringLiteral("po ≥ pst + pd + %1").arg(zahlText(r.zahl, 1)); },
        {.zahl = zuschlag}};
}

double TAusdehnungDruecke::kleinsterAnsprechFuer(double mindestbetrieb) {
    // The least final pressure above p0, and the least valve that allows it: the rule of the final
    // pressure read backwards.
    const double abstand = istKleinerGleich(mindestbetrieb, GRENZE_ABSTAND) ? ABSTAND_MINDESTBETRIEB
                                                                            : ABSTAND_MINDESTBETRIEB_HOCH;
    return kleinsterAnsprech(mindestbetrieb + abstand);
}

t_Regel TAusdehnungDruecke::regelAnsprech(double mindestbetrieb) {
    return hoechstensHoechstesVentil({kleinsterAnsprechFuer(mindestbetrieb),
                                      [](const t_Regelbezug& r) { return ansprechRegel(r.zahl); },
                                      {.zahl = mindestbetrieb}},
                                     nullptr);
}

t_Regel TAusdehnungDruecke::hoechstensHoechstesVentil(const t_Regel& regel, const TQuiranTools* tools) {
    // Both regions' valves end at the same top.
    const double hoechstes = GRENZEN_ANSPRECH.Max;
    if (!istGroesser(regel.grenze, hoechstes))
        return regel;
    // A message quoting the rule would name a figure that the valve set breaks.
    return {hoechstes,
            [](const t_Regelbezug& r) {
                return getLocalizedString(11680, QStringLiteral("psv = höchstes Sicherheitsventil"), r.tools);
            },
            {.tools = tools}};
}

double TAusdehnungDruecke::hoechsterAnlagenendDerRegion(const TQuiranTools* tools,
                                                        t_enumProgrammteil auslegenFuer) {
    return eEnddruck(tools, ansprechGrenzen(tools, auslegenFuer).Max, auslegenFuer);
}

bool TAusdehnungDruecke::keinVentilFuer(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                        double mindestbetrieb) {
    return istGroesser(regelAnlagenendUeberMindestbetrieb(mindestbetrieb).grenze,
                       hoechsterAnlagenendDerRegion(tools, auslegenFuer));
}

QStringList TAusdehnungDruecke::keinVentilGrund(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                                double mindestbetrieb) {
    const double psv = ansprechGrenzen(tools, auslegenFuer).Max;
    const double peMin = regelAnlagenendUeberMindestbetrieb(mindestbetrieb).grenze;
    const double peMax = hoechsterAnlagenendDerRegion(tools, auslegenFuer);
    const auto bar = [tools](double x) {
        return grenzeMitEinheit(tools, x, genaueStellen(x, 1), EINHEIT_BAR);
    };
    const QString regel = istSchweizerHeizungsanlage(tools, auslegenFuer)
                              ? QStringLiteral("pe ≤ psv / %1").arg(zahlText(SCHWEIZ_FAKTOR, 1))
                              : anlagenendRegel(psv, QStringLiteral("≤"));
    const auto text = [tools](int id, const QString& vorgabe) {
        return getLocalizedString(id, vorgabe, tools);
    };
    QStringList saetze{
        text(11681,
             QStringLiteral("Kein Sicherheitsventil dient der Anlage: po = <P> verlangt pe ≥ po + <A> = "
                            "<E>; das höchste Sicherheitsventil psv = <S> lässt <R> = <M> zu."))
            .replace(QLatin1String("<P>"), bar(mindestbetrieb))
            .replace(QLatin1String("<A>"), zahlText(ABSTAND_MINDESTBETRIEB, 1))
            .replace(QLatin1String("<E>"), bar(peMin))
            .replace(QLatin1String("<S>"), bar(psv))
            .replace(QLatin1String("<R>"), regel)
            .replace(QLatin1String("<M>"), bar(rundeAbAufStellen(peMax, 2)))};
    // Only the heating plant's p0 rises above the static pressure by the vapour pressure.
    saetze << (auslegenFuer == HEIZUNGSANLAGE
                   ? text(11682, QStringLiteral("Senken Sie den statischen Druck, die Sicherheitstemperatur "
                                                "oder den Zulaufdruck der Umwälzpumpe, bis po höchstens "
                                                "<H> beträgt."))
                   : text(11683, QStringLiteral("Senken Sie den statischen Druck oder den Zulaufdruck der "
                                                "Umwälzpumpe, bis po höchstens <H> beträgt.")))
                  .replace(QLatin1String("<H>"), bar(rundeAbAufStellen(peMax - ABSTAND_MINDESTBETRIEB, 2)));
    return saetze;
}

double TAusdehnungDruecke::kleinsterAnsprechFuer(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                                 double mindestbetrieb) {
    if (istSchweizerHeizungsanlage(tools, auslegenFuer))
        return kleinsterAnsprech(tools, auslegenFuer,
                                 regelAnlagenendUeberMindestbetrieb(mindestbetrieb).grenze);
    return kleinsterAnsprechFuer(mindestbetrieb);
}

t_Regel TAusdehnungDruecke::regelAnsprech(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                          double mindestbetrieb) {
    if (!istSchweizerHeizungsanlage(tools, auslegenFuer)) {
        t_Regel r = regelAnsprech(mindestbetrieb);
        r.bezug.tools = tools;
        return r;
    }
    // The Swiss rule in its own words: the valves and final pressures the EN margins give are not the
    // region's, and a message quoting them would name a rule the plant does not follow.
    return hoechstensHoechstesVentil(
        {kleinsterAnsprechFuer(tools, auslegenFuer, mindestbetrieb),
         [](const t_Regelbezug& r) {
             return getLocalizedString(11600,
                                       QStringLiteral("psv ≥ <F> × (po + <A>) (Schweizer Regel: Enddruck "
                                                      "psv / <F> mindestens <A> bar über po)"),
                                       r.tools)
                 .replace(QLatin1String("<F>"), zahlText(SCHWEIZ_FAKTOR, 1))
                 .replace(QLatin1String("<A>"), zahlText(ABSTAND_MINDESTBETRIEB, 1));
         },
         {.tools = tools}},
        tools);
}

t_Regel TAusdehnungDruecke::regelAnlagenendUeberMindestbetrieb(double mindestbetrieb) {
    return {mindestbetrieb + ABSTAND_MINDESTBETRIEB, [](const t_Regelbezug&) {
                return QStringLiteral("pe ≥ po + %1").arg(zahlText(ABSTAND_MINDESTBETRIEB, 1));
            }};
}

t_Regel TAusdehnungDruecke::regelAnlagenendUnterAnsprech(double ansprechdruckSV) {
    return {ansprechdruckSV - ABSTAND_ANSPRECH,
            [](const t_Regelbezug&) { return anlagenendRegel(0.0, QStringLiteral("≤")); }};
}

t_Regel TAusdehnungDruecke::regelAnlagenendVentil(double ansprechdruckSV, bool gehalten) {
    return {hoechsterAnlagenend(ansprechdruckSV),
            [](const t_Regelbezug& r) {
                return anlagenendRegel(r.zahl, r.variante ? QStringLiteral("≥") : QStringLiteral("≤"));
            },
            {.zahl = ansprechdruckSV, .variante = gehalten}};
}

QString TAusdehnungDruecke::ansprechRegel(double mindestbetrieb) {
    const double abstand = istKleinerGleich(mindestbetrieb, GRENZE_ABSTAND) ? ABSTAND_MINDESTBETRIEB
                                                                            : ABSTAND_MINDESTBETRIEB_HOCH;
    if (istGroesser(mindestbetrieb + abstand, GRENZE_ABSTAND - ABSTAND_ANSPRECH))
        return QStringLiteral("psv ≥ (po + %1) / %2").arg(zahlText(abstand, 1), zahlText(ANTEIL_ANSPRECH, 1));
    return QStringLiteral("psv ≥ po + %1").arg(zahlText(abstand + ABSTAND_ANSPRECH, 1));
}

void beobachteDruckfolgen(const TAusdehnungDruecke& d, TWertwaechter& w, QLatin1String eigener,
                          const t_Druckstand& vorher) {
    using D = TAusdehnungDruecke;
    const auto& werte = D::eingabewerte();
    const D* p = &d;
    if (eigener != X::mindestbetrieb && vorher.mindestbetrieb.manuell) {
        w.beobachte(
            true, werte.wert(X::mindestbetrieb), [p] { return p->getMindestbetrieb(); },
            TWertwaechter::Regel([p](double, double nachher) {
                return istGleich(nachher, p->getZulauf(), QUIRAN_EPS)
                           ? D::regelMindestbetriebZulauf(p->getZulauf()).text()
                           : p->regelMindestbetriebDampf(true).text();
            }));
        w.abEingabe(vorher.mindestbetrieb);
    }
    if (eigener != X::ansprech && vorher.ansprech.manuell) {
        w.beobachte(
            true, werte.wert(X::ansprech), [p] { return p->getAnsprech(); },
            TWertwaechter::Regel([p](double, double) { return p->regelAnsprechDerAnlage().text(); }));
        w.abEingabe(vorher.ansprech);
    }
    if (eigener != X::anlagenend && vorher.anlagenend.manuell) {
        w.beobachte(
            true, werte.wert(X::anlagenend), [p] { return p->getAnlagenend(); },
            TWertwaechter::Regel([p](double vorher, double nachher) {
                return nachher > vorher ? D::regelAnlagenendUeberMindestbetrieb(p->getMindestbetrieb()).text()
                                        : D::regelAnlagenendVentil(p->getAnsprech()).text();
            }));
        w.abEingabe(vorher.anlagenend);
        w.genau();
    }
}

void TAusdehnungDruecke::beobachteFolgen(TWertwaechter& w, QLatin1String eigener) const {
    beobachteDruckfolgen(*this, w, eigener, druckstand(*this));
}

double TAusdehnungDruecke::eEnddruck(const TQuiranTools* tools, double ansprechdruckSV,
                                     t_enumProgrammteil auslegenFuer) {
    if (istSchweizerHeizungsanlage(tools, auslegenFuer))
        return ansprechdruckSV / SCHWEIZ_FAKTOR;
    return hoechsterAnlagenend(ansprechdruckSV);
}

double TAusdehnungDruecke::kleinsterAnsprech(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                             double anlagenend) {
    if (istSchweizerHeizungsanlage(tools, auslegenFuer))
        return anlagenend * SCHWEIZ_FAKTOR;
    return kleinsterAnsprech(anlagenend);
}

double TAusdehnungDruecke::hoechsterAnlagenend(double ansprechdruckSV) {
    return ansprechdruckSV <= GRENZE_ABSTAND ? ansprechdruckSV - ABSTAND_ANSPRECH
                                             : ANTEIL_ANSPRECH * ansprechdruckSV;
}

double TAusdehnungDruecke::kleinsterAnsprech(double anlagenend) {
    return istGroesser(anlagenend, GRENZE_ABSTAND - ABSTAND_ANSPRECH) ? anlagenend / ANTEIL_ANSPRECH
                                                                      : anlagenend + ABSTAND_ANSPRECH;
}

QString TAusdehnungDruecke::anlagenendRegel(double ansprechdruckSV, const QString& vergleich) {
    return ansprechdruckSV <= GRENZE_ABSTAND
               ? QStringLiteral("pe %1 psv − %2").arg(vergleich, zahlText(ABSTAND_ANSPRECH, 1))
               : QStringLiteral("pe %1 %2 × psv").arg(vergleich, zahlText(ANTEIL_ANSPRECH, 1));
}

bool TAusdehnungDruecke::begrenzeAnlagenend(const TQuiranTools* tools, double ansprechdruckSV, double& value,
                                            t_DialogueForPermission& dlg, bool angepasst,
                                            double untereGrenze) {
    // On the field's step below the valve's share (0.9 × 5.5 = 4.95 is set to 4.9), so that the field and
    // the message show the figure that stands and keeps the rule; where that step lies below the lower
    // bound, the share itself, which keeps both.
    t_Regel regel = regelAnlagenendVentil(ansprechdruckSV);
    const double aufStufe = rundeAbAufStellen(regel.grenze, 1);
    const bool stufeHaelt = !istKleiner(aufStufe, untereGrenze);
    if (stufeHaelt)
        regel.grenze = aufStufe;
    if (!istGroesser(value, regel.grenze))
        return false;
    value = regel.grenze;
    dlg = regelDialog(tools, regel, stufeHaelt ? 1 : genaueStellen(regel.grenze, 1), EINHEIT_BAR, angepasst);
    return true;
}

double TAusdehnungDruecke::verdampfungsdruck(double t, double antiF) {
    // Up to 99.6 °C neither water nor any mixture with glycol boils at atmospheric pressure: glycol only
    // lowers the vapour pressure, and water's reaches 1.013 bar at 99.64 °C. Every setter of a
    // temperature or the glycol asks, so that range costs no logarithm.
    if (!(t > 99.6 && t <= 230.0))
        return 0.0;
    // The setters of a part ask it several times over for the same figures: the last answer is kept.
    thread_local double letzteT = std::numeric_limits<double>::quiet_NaN();
    thread_local double letzterAnteil = 0.0;
    thread_local double letzterDruck = 0.0;
    if (t == letzteT && antiF == letzterAnteil)
        return letzterDruck;
    const double xw = TAusdehnungTemperaturen::molenbruch(antiF);
    const double xg = 1.0 - xw;
    const double T = t + 273.15;
    const double lnP = xw * (11.654 - 3796.2 / (t + 226.1)) + xg * (10.456 - 4185.8 / (t + 231.27)) +
                       xw * xg *
                           (4.91521 - 4.76247 * xg - 2402.24 / T + 0.702168 * xg * xg + 1788.75 * xg / T +
                            398890.0 / (T * T));
    const double p = std::exp(lnP) - 1.0;
    letzteT = t;
    letzterAnteil = antiF;
    letzterDruck = p < 0.0 ? 0.0 : p;
    return letzterDruck;
}

double TAusdehnungDruecke::verdampfungsdruck() const {
    if (!istHeizungsanlage())
        return 0.0;
    const TAusdehnungTemperaturen* t = temperaturenDerAnlage;
    if (!t) {
        const TAusdehnungBerechnung* heizung = tools ? tools->getHeizungsanlage() : nullptr;
        t = heizung ? heizung->getTemperaturen() : nullptr;
    }
    if (!t)
        return 0.0;
    const double p = verdampfungsdruck(t->getSTB(), t->getFrostschutz() / 100.0);
    return std::trunc(p * 100.0) / 100.0;
}

double TAusdehnungDruecke::vorschlagAnsprech() const {
    return regelVorschlag().grenze;
}

t_Regel TAusdehnungDruecke::regelVorschlag() const {
    t_Regel r = regelVorschlagAnsprech(tools, auslegenFuer, mindestbetrieb, statisch, verdampfungsdruck());
    r.bezug.tools = tools;
    return r;
}

double TAusdehnungDruecke::vorschlagAnlagenend() const {
    return std::max(eEnddruck(tools, ansprech, auslegenFuer), mindestbetrieb + ABSTAND_MINDESTBETRIEB);
}

t_DialogueForPermission TAusdehnungDruecke::setStatisch(double value) {
    const t_Druckstand vorher = druckstand(*this);
    t_DialogueForPermission D = pruefeWert(X::statisch, value);
    if (aendereWert(statisch, value)) {
        setzeMindestbetrieb(mindestbetrieb.manuell ? mindestbetrieb.wert : value, true);
    }
    return meldeDruckfolgen(*this, tools, vorher, X::statisch, std::move(D));
}

t_DialogueForPermission TAusdehnungDruecke::setZulauf(double value) {
    const t_Druckstand vorher = druckstand(*this);
    t_DialogueForPermission D = pruefeWert(X::zulauf, value);
    zulauf = value;
    setzeMindestbetrieb(mindestbetrieb.manuell ? mindestbetrieb.wert : value, true);
    return meldeDruckfolgen(*this, tools, vorher, X::zulauf, std::move(D));
}

t_DialogueForPermission TAusdehnungDruecke::setMindestbetrieb(double value, bool internCalculate) {
    const t_Druckstand vorher = druckstand(*this);
    return meldeDruckfolgen(*this, tools, vorher, X::mindestbetrieb,
                            setzeMindestbetrieb(value, internCalculate));
}

t_DialogueForPermission TAusdehnungDruecke::setzeMindestbetrieb(double value, bool internCalculate) {
    // A p0 the program derives (internCalculate) was not typed: its callers show none of its refusals,
    // so none is written.
    const bool melden = !internCalculate;
    // A p0 typed before that a change of pst or pz moves by its rule stays the user's: a later move is
    // told again.
    const bool folgtGetipptem = internCalculate && mindestbetrieb.manuell;
    t_DialogueForPermission D = pruefeWert(X::mindestbetrieb, value, melden);
    hebeAufGrenze(tools, regelMindestbetriebZulauf(zulauf), value, melden ? &D : nullptr, 1, EINHEIT_BAR);
    const t_Regel ueberDampf = regelMindestbetriebDampf(false);
    const double b = ueberDampf.grenze;
    double c = 0.0;
    if (internCalculate ? istKleinerGleich(value, b) : istKleiner(value, b)) {
        // Raised with the standard margin on top, as the message names it.
        const t_Regel mitZuschlag = regelMindestbetriebDampf(true);
        value = mitZuschlag.grenze;
        c = value;
        if (melden)
            D = setzeDialog(verschobenText(tools, eingabewerte().wert(X::mindestbetrieb).name,
                                           mitZuschlag.text(), value, 1, EINHEIT_BAR),
                            true);
    } else {
        c = statisch + cStandardDifferenz(tools, auslegenFuer);
    }
    if (!istGleich(value, mindestbetrieb, QUIRAN_EPS)) {
        mindestbetrieb = value;
        mindestbetrieb.manuell =
            folgtGetipptem || !(istGleich(mindestbetrieb, c, QUIRAN_EPS) ||
                                (internCalculate && istGleich(mindestbetrieb, zulauf, QUIRAN_EPS)));
        // The derived valve is the proposal, which setzeAnsprech takes for any lower value.
        if (!ansprech.manuell)
            setzeAnsprech(0.0, true);
        else
            setzeAnsprech(ansprech, false, true);
    } else if (!ansprech.manuell && !istGleich(ansprech, vorschlagAnsprech(), QUIRAN_EPS)) {
        // The proposal also follows the static and the vapour pressure, which may have changed under a
        // p0 that stays.
        setzeAnsprech(0.0, true);
    }
    return D;
}

t_DialogueForPermission TAusdehnungDruecke::setAnsprech(double value, bool internCalculate) {
    const t_Druckstand vorher = druckstand(*this);
    return meldeDruckfolgen(*this, tools, vorher, X::ansprech, setzeAnsprech(value, internCalculate));
}

t_DialogueForPermission TAusdehnungDruecke::setzeAnsprech(double value, bool internCalculate, bool folge) {
    t_DialogueForPermission dA = keinDialog;
    const double vorschlag = vorschlagAnsprech();
    if (internCalculate)
        value = std::max(value, vorschlag);
    else
        value = anpassenAnsprechdruck(tools, auslegenFuer, value, mindestbetrieb, dA);
    const double angepasst = value;
    // The Swiss valves have their own range; the declaration is copied only for them.
    t_DialogueForPermission D;
    if (istSchweizerHeizungsanlage(tools, auslegenFuer)) {
        t_Eingabewert schweiz = eingabewerte().wert(X::ansprech);
        schweiz.grenzen = GRENZEN_ANSPRECH_SCHWEIZ;
        D = pruefeGrenzen(tools, schweiz, value, !internCalculate);
    } else {
        D = pruefeGrenzen(tools, eingabewerte().wert(X::ansprech), value, !internCalculate);
    }
    // The rule that moved the valve is told, unless the range moved it further: then the range's limit
    // is the figure that stands.
    if (dA.haveToShow && (!D.haveToShow || istGleich(value, angepasst, QUIRAN_EPS)))
        D = dA;
    if (internCalculate || !istGleich(value, ansprech, QUIRAN_EPS)) {
        ansprech = value;
        // A valve typed before and checked again stays the user's, also where the proposal meets it.
        if (!folge)
            ansprech.manuell = !istGleich(ansprech, vorschlag, QUIRAN_EPS);
        if (!anlagenend.manuell) {
            setAnlagenend(0.2, true);
        } else {
            // A final pressure typed before that the lowered valve no longer allows comes down with it,
            // and is told.
            setzeAnlagenend(anlagenend, false, true);
        }
    }
    pruefeAnlagenendUeberMindestbetrieb();
    return D;
}

// The end of the chain: a changed p0 under an unchanged safety valve leaves the final pressure untouched,
// so a typed one is checked here once more against its lower bound p0 + 0.5, and a derived one is its
// proposal again (which p0 + 0.5 may have lifted above the valve's own).
void TAusdehnungDruecke::pruefeAnlagenendUeberMindestbetrieb() {
    if (anlagenend.manuell) {
        if (istKleiner(anlagenend, regelAnlagenendUeberMindestbetrieb(mindestbetrieb).grenze))
            setAnlagenend(anlagenend, false);
        // A typed final pressure kept above its valve's rule while no valve served p0 comes down to it
        // once one does again.
        else if (!keinVentil() && istGroesser(anlagenend, hoechsterAnlagenend(ansprech)))
            setzeAnlagenend(anlagenend, false, true);
    } else if (!istGleich(anlagenend, vorschlagAnlagenend(), QUIRAN_EPS)) {
        setAnlagenend(0.2, true);
    }
}

t_DialogueForPermission TAusdehnungDruecke::setAnlagenend(double value, bool internCalculate) {
    return setzeAnlagenend(value, internCalculate, false);
}

t_DialogueForPermission TAusdehnungDruecke::setzeAnlagenend(double value, bool internCalculate, bool folge) {
    t_DialogueForPermission D = pruefeWert(X::anlagenend, value);
    const double e = vorschlagAnlagenend();
    const t_Regel ueberMindestbetrieb = regelAnlagenendUeberMindestbetrieb(mindestbetrieb);
    // A typed value that a rule moves stays the user's.
    bool begrenzt = false;
    if (internCalculate) {
        value = std::max(value, e);
    } else if (istKleiner(value, ueberMindestbetrieb.grenze)) {
        // Refused onto the limit, as a value above the valve's rule is, on the field's step above it
        // (po + 0.5 = 3.927 is set to 4.0), which the message names; where that step breaks the valve's
        // rule, the limit itself, which keeps both.
        t_Regel aufStufe = ueberMindestbetrieb;
        aufStufe.grenze = rundeHochAufStellen(aufStufe.grenze, 1);
        if (!keinVentil() && istGroesser(aufStufe.grenze, hoechsterAnlagenend(ansprech)))
            aufStufe.grenze = ueberMindestbetrieb.grenze;
        value = aufStufe.grenze;
        D = ungueltig(tools, aufStufe);
        begrenzt = true;
    } else if (!keinVentil()) {
        // Where no valve of the range serves p0, no final pressure keeps both bounds: the plant is named
        // as having none, and the final pressure keeps its distance to p0.
        begrenzt = begrenzeAnlagenend(tools, ansprech, value, D, folge, ueberMindestbetrieb.grenze);
    }
    // The volume formulas divide by pe - p0: the final pressure never falls below p0 + 0.5.
    if (istKleiner(value, ueberMindestbetrieb.grenze))
        value = e;
    if (anlagenend.aendere(value, e) || begrenzt) {
        if (begrenzt)
            anlagenend.manuell = true;
        if (!nachspeise.manuell)
            setNachspeise(standardNachspeisedruck(), true);
        else
            setNachspeise(nachspeise, false);
    }
    return D;
}

// pe + 1.5 bar, within the make-up pressure's own limits: a final pressure near its top keeps a make-up
// pressure that the next load accepts.
double TAusdehnungDruecke::standardNachspeisedruck() const {
    const t_Wertgrenzen& g = eingabewerte().wert(X::nachspeise).grenzen;
    return std::clamp(anlagenend + 1.5, g.Min, g.Max);
}

t_DialogueForPermission TAusdehnungDruecke::setNachspeise(double value, bool internCalculate) {
    t_DialogueForPermission D = keinDialog;
    if (!internCalculate)
        D = pruefeWert(X::nachspeise, value);
    nachspeise.aendere(value, standardNachspeisedruck());
    return D;
}

std::unique_ptr<TAusdehnungDruecke>
TAusdehnungDruecke::loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
                            t_enumProgrammteil einsatzbereich, const TAusdehnungTemperaturen* temperaturen) {
    const auto w = ladeWerte(toolsObject, einsatzbereich, xmlContent);
    return std::make_unique<TAusdehnungDruecke>(
        toolsObject, einsatzbereich, w.statisch, w.zulauf, w.mindestbetrieb, w.ansprech, w.anlagenend,
        w.nachspeise, w.mindestbetrieb.manuell, w.ansprech.manuell, w.anlagenend.manuell,
        w.nachspeise.manuell, w.expertenmodus, starteAnwendung, 0.0, temperaturen);
}

void TAusdehnungDruecke::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                   QRect& clientRect) const {
    zeichneDruckdiagramm(canvas, tools, fontSize, fontName, clientRect, ansprech,
                         {{statisch, PEGEL_ROT, {801, QStringLiteral("pst")}},
                          {mindestbetrieb - statisch, PEGEL_BLAU, {798, QStringLiteral("po")}},
                          {anlagenend - mindestbetrieb, PEGEL_GRUEN, {793, QStringLiteral("pe")}},
                          {ansprech - anlagenend, PEGEL_ROT, {802, QStringLiteral("psv")}}});
}

std::optional<int> TAusdehnungDruecke::zeichneSkala(QPainter& canvas, const TQuiranTools* tools, int fontSize,
                                                    const QString& fontName, const QRect& clientRect,
                                                    const t_Pegelrahmen& rahmen,
                                                    const t_Skalenteilung& skala) {
    const QString& einheit = rahmen.einheit;
    const int einheitX = rahmen.einheitX;
    const int H = clientRect.height();
    const QColor grau(128, 128, 128);
    const QColor hellgrau(240, 240, 240);
    canvas.fillRect(clientRect, Qt::white);
    if (tools) {
        const QImage seite = ladeBild(tools->getPathToImageFolder() + QLatin1String("pages/") + rahmen.bild);
        if (!seite.isNull())
            canvas.drawImage(0, 0, seite);
    }
    canvas.setFont(QFont(fontName, fontSize));
    canvas.setPen(grau);
    canvas.setBackgroundMode(Qt::TransparentMode);
    const QRect einheitRaum =
        canvas.boundingRect(QRect(einheitX, 195, 200, 40), Qt::AlignLeft | Qt::AlignTop, einheit);
    canvas.drawText(QRect(einheitX, 195, 200, 40), Qt::AlignLeft | Qt::AlignTop, einheit);
    const int n = skala.n;
    if (n <= 0 || H <= 10)
        return std::nullopt;
    const int s = std::max(1, (H - 10) / n);
    // Divisions lower than a line of text are labelled every second one, the one of 0 among them.
    const bool jedeZweite = s < canvas.fontMetrics().height();
    const qint64 erste = std::llround(skala.unten / skala.schritt);
    canvas.fillRect(QRect(QPoint(157, 0), QPoint(197, H)), hellgrau);
    for (int i = 0; i <= n; ++i) {
        const int y = H - i * s - 5;
        canvas.fillRect(QRect(157, y, 41, s), i % 2 == 1 ? QColor(Qt::white) : hellgrau);
        canvas.fillRect(QRect(157, y, 11, 1), grau);
        const qint64 k = erste + i;
        if (jedeZweite && k % 2 != 0)
            continue;
        const QString wert = QString::number(double(k) * skala.schritt, 'f', 0);
        const QRect raum(0, y - 20, 155, 40);
        // A label that would lie on the unit text (a scale reaching below 0) is left out.
        const QRect ueber = canvas.boundingRect(raum, Qt::AlignRight | Qt::AlignVCenter, wert) & einheitRaum;
        if (ueber.width() > 2 && ueber.height() > 2)
            continue;
        canvas.drawText(raum, Qt::AlignRight | Qt::AlignVCenter, wert);
    }
    return s;
}

int TAusdehnungDruecke::anzahlStufen(double oben, double schritt, double d) {
    if (!std::isfinite(oben) || !std::isfinite(schritt) || !std::isfinite(d) || schritt <= 0.0)
        return 0;
    return doubleToIntSafe(std::trunc((oben - d) / schritt) + 1.0);
}

TAusdehnungDruecke::t_Skalenteilung
TAusdehnungDruecke::skalenteilung(double unten, double oben, double schritt, double d, int maxStufen) {
    t_Skalenteilung t;
    if (!std::isfinite(oben) || !std::isfinite(schritt) || !std::isfinite(d) || schritt <= 0.0)
        return t;
    const double tiefste = std::isfinite(unten) ? std::min(unten, 0.0) : 0.0;
    maxStufen = std::max(1, maxStufen);
    // 1, 2, 5, 10, 20, 50, …: each factor at least doubles the step, so that the loop ends after a few
    // hundred rounds even for the largest double.
    constexpr double FAKTOREN[] = {1.0, 2.0, 5.0};
    for (double dekade = 1.0; std::isfinite(dekade * schritt); dekade *= 10.0) {
        for (const double f : FAKTOREN) {
            const double s = schritt * dekade * f;
            if (!std::isfinite(s))
                break;
            // Whole steps below 0 down to the lowest value, none for a value just on a step.
            const double darunter = tiefste < 0.0 ? std::ceil(-tiefste / s - 1e-9) : 0.0;
            const double darueber = std::max(0.0, std::trunc((oben - d) / s) + 1.0);
            if (darunter + darueber <= maxStufen) {
                t.unten = -darunter * s;
                t.schritt = s;
                t.n = int(darunter + darueber);
                return t;
            }
        }
    }
    return t;
}

void TAusdehnungDruecke::zeichnePegelbalken(QPainter& canvas, const QRect& clientRect, int stufenhoehe,
                                            double schritt, const QList<t_Pegelbalken>& balken,
                                            double unten) {
    if (schritt <= 0.0 || !std::isfinite(schritt))
        return;
    const int H = clientRect.height();
    // Bars far beyond the picture are drawn to its edge: the pixel sums stay far from the int range.
    const auto klemme = [H](int y) { return std::clamp(y, -2 * H - 10, 3 * H + 10); };
    QList<const t_Pegelbalken*> beschriftet;
    QList<int> mitten;
    int basis = H - 5;
    bool erster = true;
    for (const t_Pegelbalken& b : balken) {
        if (!std::isfinite(b.wert))
            continue;
        const double wert = erster && std::isfinite(unten) ? b.wert - unten : b.wert;
        erster = false;
        const int hoehe = klemme(rundeZuInteger(wert / schritt * stufenhoehe));
        const int oben = klemme(basis - hoehe);
        if (oben != basis)
            canvas.fillRect(QRect(QPoint(172, oben), QPoint(182, basis)).normalized(), b.farbe);
        basis = oben;
        if (std::abs(b.wert) >= 1e-9 && !b.text.isEmpty()) {
            beschriftet.append(&b);
            mitten.append(basis + b.versatz);
        }
    }
    legeBeschriftungenAus(mitten, canvas.fontMetrics().height(), H);
    for (qsizetype i = 0; i < beschriftet.size(); ++i) {
        const QString& text = beschriftet.at(i)->text;
        // A label wider than the room right of the bars is drawn smaller rather than cut at the edge.
        const int platz = clientRect.width() - 186;
        const int breite = canvas.fontMetrics().horizontalAdvance(text);
        canvas.save();
        if (platz > 0 && breite > platz) {
            QFont klein = canvas.font();
            const qreal groesse = klein.pointSizeF() > 0 ? klein.pointSizeF() : klein.pixelSize() * 0.75;
            qreal neu = std::max(5.0, groesse * platz / breite);
            klein.setPointSizeF(neu);
            // Hinting keeps small sizes from shrinking in proportion: step down until the label fits.
            while (neu > 5.0 && QFontMetrics(klein, canvas.device()).horizontalAdvance(text) > platz) {
                neu = std::max(5.0, neu - 0.5);
                klein.setPointSizeF(neu);
            }
            canvas.setFont(klein);
        }
        canvas.drawText(QRect(184, mitten.at(i) - 20, 200, 40), Qt::AlignLeft | Qt::AlignVCenter, text);
        canvas.restore();
    }
}

void TAusdehnungDruecke::zeichnePegelbild(QPainter& canvas, const TQuiranTools* tools, int fontSize,
                                          const QString& fontName, const QRect& clientRect,
                                          const t_Pegelskala& skala, const QList<t_Pegelbalken>& balken) {
    canvas.save();
    // The scale spans every level the bars reach.
    double tiefste = 0.0;
    double hoechste = skala.oben;
    double stand = 0.0;
    for (const t_Pegelbalken& b : balken) {
        if (!std::isfinite(b.wert))
            continue;
        stand += b.wert;
        tiefste = std::min(tiefste, stand);
        hoechste = std::max(hoechste, stand);
    }
    // Without room for a scale there is none to draw (nor to divide by).
    const int H = clientRect.height();
    const t_Skalenteilung teilung =
        H <= 10 ? t_Skalenteilung{}
                : skalenteilung(tiefste, hoechste, skala.schritt, skala.d(), (H - 10) / MIN_STUFENHOEHE);
    const std::optional<int> h =
        zeichneSkala(canvas, tools, fontSize, fontName, clientRect, skala.rahmen, teilung);
    if (h)
        zeichnePegelbalken(canvas, clientRect, *h, teilung.schritt, balken, teilung.unten);
    canvas.restore();
}

void TAusdehnungDruecke::zeichneDruckdiagramm(QPainter& canvas, const TQuiranTools* tools, int fontSize,
                                              const QString& fontName, const QRect& clientRect, double oben,
                                              const QList<t_Druckbalken>& balken) {
    QList<t_Pegelbalken> pegel;
    for (const t_Druckbalken& b : balken)
        pegel.append({b.dp, b.farbe, getLocalizedString(b.text, tools), 0});
    zeichnePegelbild(canvas, tools, fontSize, fontName, clientRect, druckskala(tools, oben), pegel);
}

int TAusdehnungDruecke::t_Pegelskala::stufen() const {
    return anzahlStufen(oben, schritt, d());
}

TAusdehnungDruecke::t_Pegelskala TAusdehnungDruecke::temperaturskala(const TQuiranTools* tools, double oben) {
    return {{QStringLiteral("temperaturen.bmp"), getLocalizedString(EINHEIT_GRAD, tools), 125}, oben, 10.0};
}

TAusdehnungDruecke::t_Pegelskala TAusdehnungDruecke::druckskala(const TQuiranTools* tools, double oben) {
    return {{QStringLiteral("druecke.bmp"), getLocalizedString(EINHEIT_BAR, tools), 115}, oben, 1.0};
}
