#include "modules/DruckerhoehungDruecke.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungDruecke.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

namespace X = XmlDruckerhoehung;

// The pumps must start at least this far above the mains' minimum.
constexpr double EINSCHALT_UEBER_VERSORGUNG = 1.0;
// The pressure-side safety valve responds at this share of the mains' maximum plus the pumps' head.
constexpr double ANSPRECH_ANTEIL_VERSORGUNG = 0.9;
// The pump head is limited so that the station never pushes the house above this pressure.
constexpr double MAX_ANLAGENDRUCK = 17.6;
// 10 m of water column make 1 bar.
constexpr double MWS_JE_BAR = 10.0;
// What a cut-out and a head may be at all.
constexpr t_Wertgrenzen GRENZEN_AUSSCHALT{1.1, 16.0};
constexpr t_Wertgrenzen GRENZEN_FOERDERHOEHE{0.0, 160.0};
constexpr t_Wertgrenzen GRENZEN_MAX_VERSORGUNG{0.5, 16.0};
// The highest mains minimum that leaves a station at all: its cut-in 1 bar above it and a cascade's
// cut-out another 0.5 bar above must stay within the final pressure the weakest pressure-side valve allows
// (0.9 × psv above 5 bar). The weakest valve is the one of the highest mains maximum with the most head
// the house allows, less the half metre that rounding the head to whole metres may take:
// 12.8 + 1 + 0.5 ≤ 0.9 × (0.9 × 16 + 17.6 − 16 − 0.05) = 14.355, which 12.9 would not keep.
constexpr double MAX_MIN_VERSORGUNG = 12.8;
// A side without a bound of its own.
constexpr double OHNE_GRENZE = std::numeric_limits<double>::infinity();

// Where the cut-out sits above the cut-in under a control: its default, and the band a typed one must
// keep. A cascade's cut-out has no upper bound of its own, only the pumps' one.
struct t_Ausschaltband {
    double standard;
    double mindestens;
    double hoechstens;
};
constexpr t_Ausschaltband AUSSCHALT_KASKADE{2.0, 0.5, OHNE_GRENZE};
constexpr t_Ausschaltband AUSSCHALT_DREHZAHL{0.5, 0.2, 0.8};

// The final pressure's margin below its valve that every vessel keeps (TAusdehnungDruecke::
// hoechsterAnlagenend): psv − VENTIL_ABSTAND up to 5 bar, VENTIL_ANTEIL × psv above; for the rules' texts.
const double VENTIL_ABSTAND = 1.0 - TAusdehnungDruecke::hoechsterAnlagenend(1.0);
const double VENTIL_ANTEIL = TAusdehnungDruecke::hoechsterAnlagenend(10.0) / 10.0;

const t_Ausschaltband& ausschaltband(t_enumDruckerhoehungPumpenregelung regelung) {
    return regelung == DREHZAHLGEREGELT ? AUSSCHALT_DREHZAHL : AUSSCHALT_KASKADE;
}

// The highest cut-out either bound gives, as a rule's right side: what the pumps reach from the mains'
// minimum at zero flow, and the final pressure the pressure-side valve (0.9 × PmaxV + H / 10) allows, below
// and above 5 bar.
enum t_Ausschaltgrenze : int { REICHWEITE, VENTIL_ABSTAND_VON, VENTIL_ANTEIL_VON };

QString ausschaltGrenzeText(int grenze) {
    const QString ventil = TDruckerhoehungDruecke::ansprechdruckText();
    switch (grenze) {
    case VENTIL_ABSTAND_VON:
        return QStringLiteral("%1 − %2").arg(ventil, zahlText(VENTIL_ABSTAND, 1));
    case VENTIL_ANTEIL_VON:
        return QStringLiteral("%1 × (%2)").arg(zahlText(VENTIL_ANTEIL, 1), ventil);
    default:
        return QStringLiteral("PminV + H / %1").arg(zahlText(MWS_JE_BAR, 0));
    }
}

// The highest head in bar as a rule writes it: the house's limit less the mains' maximum, or the head's
// own limit where that is lower.
QString hoechsteHoeheText(bool eigeneGrenze) {
    return eigeneGrenze ? zahlText(GRENZEN_FOERDERHOEHE.Max / MWS_JE_BAR, 1)
                        : QStringLiteral("%1 − PmaxV").arg(zahlText(MAX_ANLAGENDRUCK, 1));
}

// A whole head in mWS from a figure that rounding may have put a hair beyond a whole number: the least
// one that reaches it, or the nearest one (half away from zero, as a typed head is rounded).
int kleinsteGanzeHoehe(double mws) {
    return int(std::ceil(mws - 1e-6));
}
int naechsteGanzeHoehe(double mws) {
    return doubleToIntSafe(std::round(mws));
}

// An upper limit of a pressure on the 0.1 bar its field shows, below it: the field never shows a figure
// beyond the limit its message names. The valve's share (0.9) puts these limits between the steps.
double aufSeite(double hoechstens) {
    return rundeAbAufStellen(hoechstens, 1);
}

// The text of a cut-out's least figure above the cut-in, whose margin it names.
QString ausschaltMindestensText(const t_Regelbezug& b) {
    return QStringLiteral("pA ≥ pE + %1").arg(zahlText(b.zahl, 1));
}

} // namespace

const TDruckerhoehungDruecke::Eingabewerte& TDruckerhoehungDruecke::eingabewerte() {
    using D = TDruckerhoehungDruecke;
    static const Eingabewerte tabelle{
        zahl(&D::minVersorgungsdruck,
             druckwert(X::minVersorgung, {650, QStringLiteral("Min. Druck des Wassernetzes")},
                       {2018, QStringLiteral("Geben Sie den minimalen Versorgungsdruck (Fließdruck) auf der "
                                             "Saugseite der Druckerhöhungsanlage in bar an.")},
                       t_Wertgrenzen{0.5, MAX_MIN_VERSORGUNG}),
             &D::setMinVersorgungsdruck),
        zahl(&D::maxVersorgungsdruck,
             druckwert(X::maxVersorgung, {633, QStringLiteral("Max. Druck des Wassernetzes")},
                       {2019, QStringLiteral("Geben Sie den maximalen Versorgungsdruck (Ruhedruck) auf der "
                                             "Saugseite der Druckerhöhungsanlage in bar an.")},
                       GRENZEN_MAX_VERSORGUNG),
             &D::setMaxVersorgungsdruck),
        ganzzahl(&D::maxFoerderhoehe,
                 t_Eingabewert(X::maxFoerderhoehe,
                               {628, QStringLiteral("Max. Förderhöhe der Druckerhöhungsanlage")}, EINHEIT_MWS,
                               {2020, QStringLiteral("Geben Sie die maximale Förderhöhe (Nullförderhöhe) der "
                                                     "Druckerhöhungsanlage in mWS an.")},
                               GRENZEN_FOERDERHOEHE)
                     .beschriftet({628, QStringLiteral("Max. Förderhöhe der Pumpen")})
                     .angezeigt(0),
                 &D::setMaxFoerderhoehe),
        zahl(&D::einschaltdruck,
             druckwert(X::einschalt, {404, QStringLiteral("Einschaltdruck")},
                       {2021, QStringLiteral("Geben Sie den Einschaltdruck in bar bei kaskadengeregelten "
                                             "Druckerhöhungsanlagen an. Bei drehzahlgeregelten Anlagen "
                                             "entspricht er dem Solldruck.")},
                       t_Wertgrenzen{1.0, 15.5}),
             &D::setEinschaltdruck),
        // A typed cut-out is checked against the control's band, never only raised to the default.
        vorschlag(
            &D::ausschaltdruck,
            druckwert(X::ausschalt, {282, QStringLiteral("Ausschaltdruck der Pumpen")},
                      {2022, QStringLiteral("Geben Sie den Ausschaltdruck in bar bei kaskadengeregelten "
                                            "Druckerhöhungsanlagen an. Bei drehzahlgeregelten Anlagen "
                                            "ergibt er sich aus dem Solldruck und liegt 0,2 bis 0,8 bar "
                                            "darüber.")},
                      GRENZEN_AUSSCHALT),
            [](D& d, double v) { return d.setAusschaltdruck(v, false); }),
        vonHand(&D::ausschaltdruck, X::ausschaltManuell),
    };
    return tabelle;
}

TDruckerhoehungDruecke::TDruckerhoehungDruecke(TQuiranTools* toolsObject, double minVersorgungsdruck,
                                               double maxVersorgungsdruck, int maxFoerderhoehe,
                                               double einschaltdruck, double ausschaltdruck,
                                               bool manualAusschaltdruck, bool ersterAufruf,
                                               TDruckerhoehungEingabe* objEingabe)
    : objEingabe(objEingabe) {
    addObj(toolsObject);
    if (!ersterAufruf) {
        const TVorschlagswert aus{ausschaltdruck, manualAusschaltdruck};
        uebernimm({minVersorgungsdruck, maxVersorgungsdruck, maxFoerderhoehe, einschaltdruck, aus}, false);
        return;
    }
    this->ausschaltdruck.manuell = manualAusschaltdruck;
    setMaxFoerderhoehe(maxFoerderhoehe);
    setMinVersorgungsdruck(minVersorgungsdruck);
    if (maxVersorgungsdruck > 0.0)
        setMaxVersorgungsdruck(maxVersorgungsdruck);
    if (einschaltdruck > 0.0)
        setEinschaltdruck(einschaltdruck);
    if (ausschaltdruck > 0.0)
        setAusschaltdruck(ausschaltdruck, false);
}

std::unique_ptr<TDruckerhoehungDruecke>
TDruckerhoehungDruecke::loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
                                TDruckerhoehungEingabe* objEingabe, t_enumProgrammteil einsatzbereich) {
    Q_UNUSED(einsatzbereich);
    const auto w = ladeWerte(toolsObject, DRUCKERHOEHUNG, xmlContent);
    return std::make_unique<TDruckerhoehungDruecke>(toolsObject, w.minVersorgungsdruck, w.maxVersorgungsdruck,
                                                    w.maxFoerderhoehe, w.einschaltdruck, w.ausschaltdruck,
                                                    w.ausschaltdruck.manuell, starteAnwendung, objEingabe);
}

inline t_enumDruckerhoehungPumpenregelung TDruckerhoehungDruecke::regelung() const {
    return objEingabe ? objEingabe->getPumpenregelung() : KASKADE;
}

double TDruckerhoehungDruecke::standardAusschaltdruck(t_enumDruckerhoehungPumpenregelung r) const {
    return einschaltdruck + ausschaltband(r).standard;
}

double TDruckerhoehungDruecke::ansprechdruckDruckseite() const {
    return ansprechdruckBei(maxFoerderhoehe);
}

double TDruckerhoehungDruecke::ansprechdruckBei(double hoehe) const {
    return ANSPRECH_ANTEIL_VERSORGUNG * maxVersorgungsdruck + hoehe / MWS_JE_BAR;
}

double TDruckerhoehungDruecke::maxAusschaltdruck() const {
    return ausschaltHoechstRegel().grenze;
}

QString TDruckerhoehungDruecke::ansprechdruckText() {
    return QStringLiteral("%1 × PmaxV + H / %2")
        .arg(zahlText(ANSPRECH_ANTEIL_VERSORGUNG, 1), zahlText(MWS_JE_BAR, 0));
}

double TDruckerhoehungDruecke::maxVersorgungsdruckBisAnsprech(double psv) const {
    return rundeAbAufStellen((psv - maxFoerderhoehe / MWS_JE_BAR) / ANSPRECH_ANTEIL_VERSORGUNG, 1);
}

int TDruckerhoehungDruecke::foerderhoeheBisAnsprech(double psv) const {
    return doubleToIntSafe(
        rundeAbAufStellen((psv - ANSPRECH_ANTEIL_VERSORGUNG * maxVersorgungsdruck) * MWS_JE_BAR, 0));
}

double TDruckerhoehungDruecke::hoechsteFoerderhoehe() const {
    return std::min(foerderhoeheObenRegel().grenze, GRENZEN_FOERDERHOEHE.Max);
}

t_Wertregel TDruckerhoehungDruecke::maxVersorgungRegel() const {
    return {minVersorgungsdruck, [](const t_Regelbezug&) { return QStringLiteral("PmaxV ≥ PminV"); }};
}

t_Wertregel TDruckerhoehungDruecke::einschaltRegel() const {
    return {minVersorgungsdruck + EINSCHALT_UEBER_VERSORGUNG, [](const t_Regelbezug&) {
                return QStringLiteral("pE ≥ PminV + %1").arg(zahlText(EINSCHALT_UEBER_VERSORGUNG, 1));
            }};
}

t_Wertregel TDruckerhoehungDruecke::einschaltObenRegel() const {
    // The least cut-out of the cut-in within both bounds of the highest head: what the pumps reach from the
    // mains' minimum, and what the valve allows, which lies above 5 bar at the highest head.
    const double mindestens = ausschaltband(regelung()).mindestens;
    const double hoehe = hoechsteFoerderhoehe();
    const bool eigeneGrenze = hoehe < foerderhoeheObenRegel().grenze;
    const t_Regelbezug bezug{.zahl = mindestens, .variante = eigeneGrenze};
    const t_Wertregel reichweite{minVersorgungsdruck + hoehe / MWS_JE_BAR - mindestens,
                                 [](const t_Regelbezug& b) {
                                     return QStringLiteral("pE ≤ PminV + %1 − %2")
                                         .arg(hoechsteHoeheText(b.variante), zahlText(b.zahl, 1));
                                 },
                                 bezug};
    const t_Wertregel ventil{TAusdehnungDruecke::hoechsterAnlagenend(ansprechdruckBei(hoehe)) - mindestens,
                             [](const t_Regelbezug& b) {
                                 return QStringLiteral("pE ≤ %1 × (%2 × PmaxV + %3) − %4")
                                     .arg(zahlText(VENTIL_ANTEIL, 1), zahlText(ANSPRECH_ANTEIL_VERSORGUNG, 1),
                                          hoechsteHoeheText(b.variante), zahlText(b.zahl, 1));
                             },
                             bezug};
    t_Wertregel regel = ventil.grenze < reichweite.grenze ? ventil : reichweite;
    regel.grenze = aufSeite(regel.grenze);
    return regel;
}

inline t_Wertregel TDruckerhoehungDruecke::foerderhoeheObenRegel() const {
    return {double(naechsteGanzeHoehe((MAX_ANLAGENDRUCK - maxVersorgungsdruck) * MWS_JE_BAR)),
            [](const t_Regelbezug&) {
                return QStringLiteral("H ≤ (%1 − PmaxV) × %2")
                    .arg(zahlText(MAX_ANLAGENDRUCK, 1), zahlText(MWS_JE_BAR, 0));
            }};
}

t_Wertregel TDruckerhoehungDruecke::foerderhoeheUntenRegel() const {
    const double mindestens = ausschaltband(regelung()).mindestens;
    return foerderhoeheBis(einschaltdruck + mindestens, mindestens, false);
}

t_Wertregel TDruckerhoehungDruecke::foerderhoeheAusschaltRegel() const {
    return foerderhoeheBis(ausschaltdruck.wert, 0.0, true);
}

t_Wertregel TDruckerhoehungDruecke::foerderhoeheBis(double ausschalt, double band, bool getippt) const {
    // The head must lift both bounds of the cut-out to ausschalt: what the pumps reach from the mains'
    // minimum at zero flow, and the pressure-side valve, which responds at 0.9 × PmaxV + H / 10, high
    // enough for that final pressure (kleinsterAnsprech: + 0.5 up to 4.5 bar, / 0.9 above). The rules name
    // the cut-out as the cut-in and its band, or as the cut-out typed.
    const auto ganz = [](double mws) { return double(std::max(0, kleinsteGanzeHoehe(mws))); };
    const t_Wertregel reichweite{ganz((ausschalt - minVersorgungsdruck) * MWS_JE_BAR),
                                 [](const t_Regelbezug& b) {
                                     return QStringLiteral("H ≥ (%1 − PminV) × %2")
                                         .arg(b.index ? QStringLiteral("pA")
                                                      : QStringLiteral("pE + %1").arg(zahlText(b.zahl, 1)),
                                              zahlText(MWS_JE_BAR, 0));
                                 },
                                 {.zahl = band, .index = getippt}};
    const double ansprech = TAusdehnungDruecke::kleinsterAnsprech(ausschalt);
    const t_Wertregel ventil{
        ganz((ansprech - ANSPRECH_ANTEIL_VERSORGUNG * maxVersorgungsdruck) * MWS_JE_BAR),
        [](const t_Regelbezug& b) {
            const QString versorgung =
                QStringLiteral("%1 × PmaxV").arg(zahlText(ANSPRECH_ANTEIL_VERSORGUNG, 1));
            const QString mws = zahlText(MWS_JE_BAR, 0);
            const QString pA =
                b.index ? QStringLiteral("pA") : QStringLiteral("(pE + %1)").arg(zahlText(b.zahl, 1));
            if (b.variante)
                return QStringLiteral("H ≥ (%1 / %2 − %3) × %4")
                    .arg(pA, zahlText(VENTIL_ANTEIL, 1), versorgung, mws);
            const QString plus = b.index
                                     ? QStringLiteral("pA + %1").arg(zahlText(VENTIL_ABSTAND, 1))
                                     : QStringLiteral("pE + %1").arg(zahlText(b.zahl + VENTIL_ABSTAND, 1));
            return QStringLiteral("H ≥ (%1 − %2) × %3").arg(plus, versorgung, mws);
        },
        {.zahl = band, .index = getippt, .variante = istGroesser(ansprech, ausschalt + VENTIL_ABSTAND)}};
    return ventil.grenze > reichweite.grenze ? ventil : reichweite;
}

inline t_Wertregel TDruckerhoehungDruecke::ausschaltUntenRegel() const {
    const double mindestens = ausschaltband(regelung()).mindestens;
    return {einschaltdruck + mindestens, &ausschaltMindestensText, {.zahl = mindestens}};
}

inline t_Wertregel TDruckerhoehungDruecke::ausschaltObenRegel() const {
    const double hoechstens = ausschaltband(regelung()).hoechstens;
    return {einschaltdruck + hoechstens,
            [](const t_Regelbezug& b) { return QStringLiteral("pA ≤ pE + %1").arg(zahlText(b.zahl, 1)); },
            {.zahl = hoechstens}};
}

t_Wertregel TDruckerhoehungDruecke::ausschaltStandardRegel() const {
    const double standard = ausschaltband(regelung()).standard;
    return {einschaltdruck + standard, &ausschaltMindestensText, {.zahl = standard}};
}

t_Wertregel TDruckerhoehungDruecke::angehobenBis(const t_Wertregel& hoechst) const {
    return {hoechst.grenze,
            [](const t_Regelbezug& b) {
                return QStringLiteral("pA = min(pE + %1; %2)")
                    .arg(zahlText(b.zahl, 1), ausschaltGrenzeText(b.index));
            },
            {.zahl = ausschaltband(regelung()).standard, .index = hoechst.bezug.index}};
}

t_Wertregel TDruckerhoehungDruecke::ausschaltHoechstRegel() const {
    // The pumps must reach the cut-out from the mains' minimum at zero flow, and the pressure-side vessel's
    // final pressure, the cut-out, must stay below its valve by the margin of every vessel: the lower
    // bound stands.
    const double reichweite = minVersorgungsdruck + maxFoerderhoehe / MWS_JE_BAR;
    const double psv = ansprechdruckDruckseite();
    const double ventil = TAusdehnungDruecke::hoechsterAnlagenend(psv);
    const int grenze = ventil >= reichweite                       ? REICHWEITE
                       : istKleiner(ventil, psv - VENTIL_ABSTAND) ? VENTIL_ANTEIL_VON
                                                                  : VENTIL_ABSTAND_VON;
    return {aufSeite(std::min(reichweite, ventil)),
            [](const t_Regelbezug& b) { return QStringLiteral("pA ≤ ") + ausschaltGrenzeText(b.index); },
            {.index = grenze}};
}

double TDruckerhoehungDruecke::ausschaltInRegeln(double value, std::optional<t_Wertregel>& gebrochen) const {
    // Within the control's band and below the highest cut-out; where both bind, the band's lower end, which
    // the head always leaves below the highest cut-out.
    gebrochen.reset();
    const t_Wertregel oben = ausschaltObenRegel();
    if (oben.gebrochen(value, false)) {
        value = oben.grenze;
        gebrochen = oben;
    }
    const t_Wertregel hoechst = ausschaltHoechstRegel();
    if (hoechst.gebrochen(value, false)) {
        value = hoechst.grenze;
        gebrochen = hoechst;
    }
    const t_Wertregel unten = ausschaltUntenRegel();
    if (unten.gebrochen(value, true)) {
        value = unten.grenze;
        gebrochen = unten;
    }
    return std::min(value, GRENZEN_AUSSCHALT.Max);
}

QLatin1String TDruckerhoehungDruecke::tagVon(t_Folgewert wert) {
    switch (wert) {
    case t_Folgewert::MAX_VERSORGUNG:
        return X::maxVersorgung;
    case t_Folgewert::EINSCHALT:
        return X::einschalt;
    case t_Folgewert::FOERDERHOEHE:
        return X::maxFoerderhoehe;
    case t_Folgewert::AUSSCHALT:
        return X::ausschalt;
    case t_Folgewert::MIN_VERSORGUNG:
    case t_Folgewert::KEINER:
        break;
    }
    return X::minVersorgung;
}

template <class Melde>
void TDruckerhoehungDruecke::halteRegeln(t_Folgewert eigener, bool einschaltGeaendert, const Melde& melde) {
    // In the order the values follow each other: the mains' maximum the minimum, the cut-in the minimum
    // (from below) and both mains pressures through the highest head (from above), the head the maximum
    // (from above) and the cut-in (from below), the cut-out all of them.
    const auto folge = [&](t_Folgewert w, double& wert, const t_Wertregel& regel, bool mindestens) {
        if (w == eigener || !regel.gebrochen(wert, mindestens))
            return;
        const double vorher = wert;
        wert = regel.grenze;
        melde(tagVon(w), regel, vorher, wert);
    };
    // Each setter holds its own value's rules: where the mains and the control stand, the values before
    // the head hold already.
    if (eigener == t_Folgewert::MIN_VERSORGUNG || eigener == t_Folgewert::KEINER)
        folge(t_Folgewert::MAX_VERSORGUNG, maxVersorgungsdruck, maxVersorgungRegel(), true);
    if (eigener == t_Folgewert::MIN_VERSORGUNG || eigener == t_Folgewert::MAX_VERSORGUNG ||
        eigener == t_Folgewert::KEINER) {
        const double einschaltVorher = einschaltdruck;
        folge(t_Folgewert::EINSCHALT, einschaltdruck, einschaltRegel(), true);
        folge(t_Folgewert::EINSCHALT, einschaltdruck, einschaltObenRegel(), false);
        einschaltGeaendert = einschaltGeaendert || einschaltdruck != einschaltVorher;
    }
    double hoehe = maxFoerderhoehe;
    folge(t_Folgewert::FOERDERHOEHE, hoehe, foerderhoeheObenRegel(), false);
    folge(t_Folgewert::FOERDERHOEHE, hoehe, foerderhoeheUntenRegel(), true);
    maxFoerderhoehe = int(hoehe);
    if (eigener == t_Folgewert::AUSSCHALT)
        return;
    // The cut-out: its proposal, or the figure typed, which a changed cut-in raises to its proposal. A
    // proposal that follows its inputs goes silently; one a rule holds off it is told, as a typed one is.
    // A typed one stays typed where it meets a proposal.
    std::optional<t_Wertregel> regel;
    double ziel = ausschaltdruck.wert;
    if (!ausschaltdruck.manuell) {
        ziel = standardAusschaltdruck(regelung());
    } else if (einschaltGeaendert) {
        const t_Wertregel standard = ausschaltStandardRegel();
        if (standard.gebrochen(ziel, true)) {
            ziel = standard.grenze;
            regel = standard;
        }
    }
    std::optional<t_Wertregel> gebrochen;
    const double neu = ausschaltInRegeln(ziel, gebrochen);
    const bool gehalten = gebrochen.has_value();
    // A typed cut-out raised towards the proposal and held below it by the highest cut-out went up, by
    // both rules.
    if (gehalten)
        regel = regel ? angehobenBis(*gebrochen) : gebrochen;
    const double vorher = ausschaltdruck.wert;
    ausschaltdruck.wert = neu;
    if (regel && (ausschaltdruck.manuell || gehalten))
        melde(X::ausschalt, *regel, vorher, neu);
}

void TDruckerhoehungDruecke::meldeFolgen(t_DialogueForPermission& D, t_Folgewert eigener,
                                         bool einschaltGeaendert) {
    // The pressures are the user's, and so is the cut-out where typed by hand: each one moved is told.
    QString saetze;
    halteRegeln(eigener, einschaltGeaendert,
                [&](QLatin1String tag, const t_Wertregel& regel, double vorher, double nachher) {
                    const QString satz =
                        verschobenHinweis(tools, eingabewerte().wert(tag), regel, vorher, nachher);
                    if (!satz.isEmpty())
                        saetze += (saetze.isEmpty() ? QString() : QStringLiteral("\n")) + satz;
                });
    if (!saetze.isEmpty())
        D = mitHinweis(D, saetze);
}

void TDruckerhoehungDruecke::begrenzt(double& value, const t_Wertregel& regel, bool mindestens,
                                      t_DialogueForPermission& D, quint8 dezimalen,
                                      const t_LocalizedString& einheit) const {
    if (!regel.gebrochen(value, mindestens))
        return;
    value = regel.grenze;
    D = regelDialog(tools, regel.text(), value, dezimalen, einheit);
}

t_DialogueForPermission TDruckerhoehungDruecke::setMinVersorgungsdruck(double value) {
    t_DialogueForPermission D = pruefeWert(X::minVersorgung, value);
    if (aendereWert(minVersorgungsdruck, value))
        meldeFolgen(D, t_Folgewert::MIN_VERSORGUNG, false);
    return D;
}

t_DialogueForPermission TDruckerhoehungDruecke::setMaxVersorgungsdruck(double value) {
    t_DialogueForPermission D = pruefeWert(X::maxVersorgung, value);
    begrenzt(value, maxVersorgungRegel(), true, D, 1, EINHEIT_BAR);
    if (aendereWert(maxVersorgungsdruck, value))
        meldeFolgen(D, t_Folgewert::MAX_VERSORGUNG, false);
    return D;
}

t_DialogueForPermission TDruckerhoehungDruecke::setMaxFoerderhoehe(int value) {
    double hoehe = value;
    t_DialogueForPermission D = pruefeWert(X::maxFoerderhoehe, hoehe);
    hoehe = naechsteGanzeHoehe(hoehe);
    begrenzt(hoehe, foerderhoeheObenRegel(), false, D, 0, EINHEIT_MWS);
    const bool zuNiedrig = foerderhoeheUntenRegel().gebrochen(hoehe, true);
    begrenzt(hoehe, foerderhoeheUntenRegel(), true, D, 0, EINHEIT_MWS);
    // A head refused as too low goes up as far as keeps a typed cut-out, where the house allows that head:
    // the refusal of the one value leaves the other alone.
    if (zuNiedrig && ausschaltdruck.manuell) {
        const t_Wertregel halten = foerderhoeheAusschaltRegel();
        if (!istGroesser(halten.grenze, hoechsteFoerderhoehe()))
            begrenzt(hoehe, halten, true, D, 0, EINHEIT_MWS);
    }
    const int vorher = maxFoerderhoehe;
    maxFoerderhoehe = int(hoehe);
    if (maxFoerderhoehe != vorher)
        meldeFolgen(D, t_Folgewert::FOERDERHOEHE, false);
    return D;
}

t_DialogueForPermission TDruckerhoehungDruecke::setEinschaltdruck(double value) {
    t_DialogueForPermission D = pruefeWert(X::einschalt, value);
    begrenzt(value, einschaltRegel(), true, D, 1, EINHEIT_BAR);
    begrenzt(value, einschaltObenRegel(), false, D, 1, EINHEIT_BAR);
    if (aendereWert(einschaltdruck, value))
        meldeFolgen(D, t_Folgewert::EINSCHALT, true);
    return D;
}

t_DialogueForPermission TDruckerhoehungDruecke::setAusschaltdruck(double value, bool internCalculate) {
    t_DialogueForPermission D = pruefeWert(X::ausschalt, value);
    if (internCalculate && objEingabe)
        value = std::max(value, standardAusschaltdruck(regelung()));
    std::optional<t_Wertregel> gebrochen;
    value = ausschaltInRegeln(value, gebrochen);
    if (gebrochen && !internCalculate)
        D = regelDialog(tools, gebrochen->text(), gebrochen->grenze, 1, EINHEIT_BAR);
    aendereWert(ausschaltdruck.wert, value);
    // A figure typed at the proposal is the proposal; one the program set keeps what it was.
    if (objEingabe && !internCalculate)
        ausschaltdruck.manuell = !istGleich(ausschaltdruck, standardAusschaltdruck(regelung()), QUIRAN_EPS);
    return D;
}

void TDruckerhoehungDruecke::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    // Each stored value within its limits as it stands, then the rules between them, each move told: the
    // setters would move the others along without a word.
    QList<t_GrenzWert> grenzen = eingabewerte().grenzWerte(*this);
    for (t_GrenzWert& g : grenzen)
        g.setzen = [this, tag = g.tag](double v) {
            eingabewerte().feld(tag).schreiben(static_cast<t_DruckerhoehungDruckWerte&>(*this),
                                               tag == X::maxFoerderhoehe ? double(rundeZuInteger(v)) : v);
        };
    bringeInGrenzen(bereich, grenzen);
    halteRegeln(t_Folgewert::KEINER, false,
                [&](QLatin1String tag, const t_Wertregel& regel, double vorher, double nachher) {
                    const t_Eingabewert& w = eingabewerte().wert(tag);
                    meldeVerschobenenWert(tools, tag,
                                          {.bereich = bereich,
                                           .wert = {w.name, w.einheit, w.eingabeStellen()},
                                           .gespeichert = vorher,
                                           .neu = nachher,
                                           .regel = regel.text()});
                });
}

t_DialogueForPermission TDruckerhoehungDruecke::folgeRegelung() {
    // A proposed cut-out takes the new control's proposal; one typed by hand stays typed, also where it
    // meets a proposal, and moves only where the new band and the head ask it to, told.
    t_DialogueForPermission D = keinDialog;
    meldeFolgen(D, t_Folgewert::KEINER, false);
    return D;
}

QList<TDruckerhoehungDruecke::t_Druckwert> TDruckerhoehungDruecke::bildBalken() const {
    const QColor blau(0x11, 0x5B, 0xB0);
    const QColor rot(0xC8, 0x03, 0x00);
    const QColor gruen(0x88, 0xBA, 0x14);
    const std::array<t_Druckwert, 4> werte = {{
        {minVersorgungsdruck, blau, {783, QStringLiteral("PminV")}},
        {maxVersorgungsdruck, blau, {780, QStringLiteral("PmaxV")}},
        {einschaltdruck, rot, {793, QStringLiteral("pE")}},
        {getAusschaltdruck(), gruen, {790, QStringLiteral("pA")}},
    }};
    const auto erster = [&werte](double wert) {
        return std::size_t(
            std::find_if(werte.cbegin(), werte.cend(),
                         [wert](const t_Druckwert& w) { return istGleich(w.wert, wert, QUIRAN_EPS); }) -
            werte.cbegin());
    };
    const auto kleiner = [](const t_Druckwert& a, const t_Druckwert& b) { return a.wert < b.wert; };
    const std::size_t unten = erster(std::min_element(werte.cbegin(), werte.cend(), kleiner)->wert);
    std::size_t oben = erster(std::max_element(werte.cbegin(), werte.cend(), kleiner)->wert);
    // Four equal values: the top takes another label than the bottom, so that each value is shown once.
    if (oben == unten)
        oben = unten + 1;
    QList<t_Druckwert> sortiert{werte[unten]};
    QList<t_Druckwert> mitte;
    for (std::size_t i = 0; i < werte.size(); ++i)
        if (i != unten && i != oben)
            mitte.append(werte[i]);
    std::stable_sort(mitte.begin(), mitte.end(), kleiner);
    sortiert += mitte;
    sortiert.append(werte[oben]);

    QList<t_Druckwert> balken;
    double darunter = 0.0;
    for (const t_Druckwert& w : sortiert) {
        balken.append({w.wert - darunter, w.farbe, w.text});
        darunter = w.wert;
    }
    return balken;
}

void TDruckerhoehungDruecke::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                       QRect& clientRect) const {
    QList<TAusdehnungDruecke::t_Druckbalken> balken;
    double oben = 0.0;
    for (const t_Druckwert& b : bildBalken()) {
        balken.append({b.wert, b.farbe, b.text});
        oben += b.wert;
    }
    // Labels of up to five letters (PminV) beside the bars: one point smaller, so that they stay inside the
    // picture.
    TAusdehnungDruecke::zeichneDruckdiagramm(canvas, tools, std::max(1, fontSize - 1), fontName, clientRect,
                                             oben, balken);
}
