/*
 * Keeps five linked figures of a cooling or geothermal circuit, the glycol share and four
 * temperatures, consistent whichever one is changed. A setter limits the new figure with the
 * part's table, corrects it by the rules on which it depends and stores it. The setters for
 * glycol, flow and return then run one shared rule table over the remaining temperatures and
 * append a sentence for each reported move to the returned dialogue. Figures loaded as stored
 * bypass this path, so pruefeGeladeneWerte has to bring them within the limits and rules
 * afterwards. Freezing point, expansion and page picture are computed from the current fields on
 * demand.
 */
#include "modules/KaltwassernetzTemperaturen.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/Wertregel.h"

#include <QColor>

namespace {

namespace X = XmlTemperaturen;
namespace K = XmlKaltwassernetz;

using T = TKaltwassernetzTemperaturen;
using E = T::Eingabewerte;

// A temperature row: the freezing point and the 2 K above the flow give temperatures in tenths, which
// the page shows as they are stored, so that a value typed as shown is the stored one.
t_Eingabewert temperatur(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe,
                         t_Wertgrenzen grenzen, t_LocalizedString beschriftung) {
    return t_Eingabewert(tag, std::move(name), EINHEIT_GRAD, std::move(hilfe), grenzen)
        .beschriftet(std::move(beschriftung));
}

// What differs between the parts: the limits of flow and return, and the help texts that name them.
struct t_Kreis {
    // Flow and return limits belong together: the return's are the flow's shifted by
    // MIN_SPREIZUNG. A flow at its upper limit can therefore still push the return up without
    // leaving the return's range, e.g. 68 gives 70 and 35 gives 37. Change one pair and the other
    // must follow, because halteRegeln does not check limits again.
    t_Wertgrenzen vorlauf;
    t_Wertgrenzen ruecklauf;
    t_LocalizedString hilfeVorlauf;
    t_LocalizedString hilfeRuecklauf;
};

// Ties each stored field to its XML tag, limits, texts and setter. Both parts get the same rows
// from here, so only what t_Kreis carries can differ between them. The expansion row has no
// setter, as its figure is calculated from the others.
E tabelle(const t_Kreis& kreis) {
    using W = t_KaltwassernetzTemperaturWerte;
    return E{
        E::zahl(&W::frostschutz,
                frostschutzwert(X::frostschutz,
                                {2083, QStringLiteral("Mixing ratio in percent for systems filled "
                                                      "with glycol/water mixtures. Admissible "
                                                      "values between 0 and 50 %.")}),
                &T::setFrostschutz),
        E::zahl(&W::vorlauf,
                temperatur(X::vorlauf, {1314, QStringLiteral("Vorlauftemperatur")}, kreis.hilfeVorlauf,
                           kreis.vorlauf, {1535, QStringLiteral("Vorlauftemperatur")})
                    .hilfeUnter({1009, QStringLiteral("Vorlauf")}),
                &T::setVorlauf),
        E::zahl(&W::ruecklauf,
                temperatur(X::ruecklauf, {1318, QStringLiteral("Rücklauftemperatur")}, kreis.hilfeRuecklauf,
                           kreis.ruecklauf, {1531, QStringLiteral("Rücklauftemperatur")})
                    .hilfeUnter({896, QStringLiteral("Rücklauf")}),
                &T::setRuecklauf),
        E::zahl(&W::systemMin,
                temperatur(K::systemMin, {842, QStringLiteral("Minimale Systemtemperatur")},
                           {1932, QStringLiteral("Geben Sie die niedrigste mögliche Temperatur des "
                                                 "Systemmediums ein (zulässige Werte zwischen -30 und 68 "
                                                 "°C)")},
                           T::GRENZEN_SYSTEM_MIN, {656, QStringLiteral("minimal")}),
                &T::setSystemMin),
        E::zahl(&W::systemMax,
                temperatur(K::systemMax, {841, QStringLiteral("Maximale Systemtemperatur")},
                           {1931, QStringLiteral("Geben Sie die höchste mögliche Temperatur des Mediums "
                                                 "ein, z. B. die Stillstandstemperatur des Netzes im "
                                                 "Sommer oder die Umgebungstemperatur (zulässige Werte "
                                                 "zwischen 10 und 70 °C)")},
                           {10.0, 70.0}, {634, QStringLiteral("maximal")}),
                &T::setSystemMax),
        // For other readers only.
        E::abgeleitet(X::ausdehnung, [](const T& t) { return t.ausdehnung(); }),
    };
}

} // namespace

// Both tables are built once, on the first call, and handed out by reference, so callers share
// them and must copy a row before altering it. Any part other than ERDWAERMEQUELLE gets the
// chilled-water table.
const TKaltwassernetzTemperaturen::Eingabewerte&
TKaltwassernetzTemperaturen::eingabewerte(t_enumProgrammteil programmteil) {
    static const Eingabewerte kaltwasser = tabelle(
        {{-30.0, 68.0},
         {-28.0, 70.0},
         {1929, QStringLiteral("Geben Sie die Vorlauftemperatur des Kalt-/Kühlwasserkreises ein. (Mögliche "
                               "Werte zwischen -30 und 68 °C)")},
         {1930, QStringLiteral("Geben Sie die Rücklauftemperatur des Kalt-/Kühlwasserkreises ein (zulässige "
                               "Werte zwischen -28 und 70 °C).")}});
    static const Eingabewerte erdwaerme = tabelle(
        {{-10.0, 35.0},
         {-8.0, 37.0},
         {3399, QStringLiteral("Geben Sie die Vorlauftemperatur der Erdwärmequelle ein (zulässige Werte "
                               "zwischen -10 und 35 °C).")},
         {3400, QStringLiteral("Geben Sie die Rücklauftemperatur der Erdwärmequelle ein (zulässige Werte "
                               "zwischen -8 und 37 °C).")}});
    return programmteil == ERDWAERMEQUELLE ? erdwaerme : kaltwasser;
}

// FProgrammteil is set in the initialiser list because the setters that uebernimm may run choose
// their limits by it. On that path the fields start at 0 and a setter may move values not yet
// given: a flow of 6 first lifts return and highest temperature to 8, and their own setters then
// replace these with the template's figures.
TKaltwassernetzTemperaturen::TKaltwassernetzTemperaturen(TQuiranTools* toolsObject,
                                                         t_enumProgrammteil programmteil,
                                                         double frostschutzWert, double vorlaufWert,
                                                         double ruecklaufWert, double systemMinWert,
                                                         double systemMaxWert, bool ersterAufruf)
    : FProgrammteil(programmteil) {
    addObj(toolsObject);
    // The values are listed in the field order of t_KaltwassernetzTemperaturWerte. All are
    // doubles, so a swapped pair would compile unnoticed.
    uebernimm({frostschutzWert, vorlaufWert, ruecklaufWert, systemMinWert, systemMaxWert}, ersterAufruf);
}

TKaltwassernetzTemperaturen::~TKaltwassernetzTemperaturen() = default;

// starteAnwendung is passed on as ersterAufruf. When it is false the object may hold figures that
// break limits or rules until pruefeGeladeneWerte has run.
std::unique_ptr<TKaltwassernetzTemperaturen>
TKaltwassernetzTemperaturen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                     bool starteAnwendung, t_enumProgrammteil einsatzbereich) {
    const auto w = ladeWerte(toolsObject, einsatzbereich, xmlContent);
    return std::make_unique<TKaltwassernetzTemperaturen>(toolsObject, einsatzbereich, w.frostschutz,
                                                         w.vorlauf, w.ruecklauf, w.systemMin, w.systemMax,
                                                         starteAnwendung);
}

// Corrects value in place and returns the message for it. Only the fixed limits count here; the
// rules between the temperatures are applied by the callers afterwards, on the figure already
// limited.
t_DialogueForPermission TKaltwassernetzTemperaturen::pruefe(QLatin1String tag, double& value) const {
    const t_Eingabewert& w = eingabewerte(FProgrammteil).wert(tag);
    // Within them (a NaN is not), nothing to say: asked by every setter.
    if (value >= w.grenzen.Min && value <= w.grenzen.Max)
        return keinDialog;
    // The limits are whole degrees and percent: the message names them without the tenths the page shows.
    t_Eingabewert wert = w;
    // Set on a copy, since the table row is static and shared by all objects of the class.
    wert.anzeige = 0;
    return pruefeGrenzen(tools, wert, value);
}

double TKaltwassernetzTemperaturen::frostgrenze() const {
    // The share is stored in percent while the mixture functions take a fraction: 30 % is passed
    // as 0.3.
    return gefrierpunkt(frostschutz / 100.0);
}

double TKaltwassernetzTemperaturen::ausdehnung() const {
    // The factor comes back as a fraction and is scaled to percent, so 0.012 would read 1.2 %.
    return TAusdehnungTemperaturen::ausdehnungsfaktor(systemMax, systemMin, frostschutz / 100.0) * 100.0;
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setFrostschutz(double value) {
    t_DialogueForPermission D = pruefe(X::frostschutz, value);
    // The minimum share is applied after the limit check and before storing, so that the freezing
    // point is never derived from a share between 0 and 25 %.
    TAusdehnungTemperaturen::hebeGlykolAufMindestmass(
        tools, value, D, TAusdehnungTemperaturen::t_Glykolvergleich::MIT_TOLERANZ);
    aendereWert(frostschutz, value);
    // Must follow the store, because frostgrenze reads the field. The glycol has no row of its own
    // in FOLGEREGELN, so none is skipped and a higher freezing point can lift the flow and,
    // through it, the return and the highest temperature.
    meldeFolgen(D, X::frostschutz);
    return D;
}

// Leaves value and D alone when the rule already holds. Otherwise D is replaced, not extended:
// with a flow of 6, a typed return of -40 is first limited to -28 and then raised to 8, and only
// the message of the rule remains.
void TKaltwassernetzTemperaturen::hebeAn(double& value, const t_Wertregel& regel, bool angepasst,
                                         t_DialogueForPermission& D) const {
    if (!istKleiner(value, regel.grenze))
        return;
    value = regel.grenze;
    D = regelDialog(tools, regel.text(), regel.grenze, 1, EINHEIT_GRAD, angepasst);
}

// The order is fixed: limit, raise, store, then move the others, whose rules read the stored
// field. The rule may be worked out by the caller beforehand because it depends on a temperature
// earlier in the chain, not on the one being set.
t_DialogueForPermission TKaltwassernetzTemperaturen::setzeLauf(double& feld, QLatin1String tag, double value,
                                                               const t_Wertregel& regel, bool angepasst) {
    t_DialogueForPermission D = pruefe(tag, value);
    hebeAn(value, regel, angepasst, D);
    aendereWert(feld, value);
    meldeFolgen(D, tag);
    return D;
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setVorlauf(double value) {
    return setzeLauf(vorlauf, X::vorlauf, value, vorlaufRegel(), true);
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setRuecklauf(double value) {
    return setzeLauf(ruecklauf, X::ruecklauf, value, ruecklaufRegel(), false);
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setSystemMin(double value) {
    t_DialogueForPermission D = pruefe(K::systemMin, value);
    const t_Wertregel unterVorlauf = systemMinRegel();
    // The upper bound comes first and the freezing point second, so the freezing point has the
    // last word. With a flow of 6, a typed 80 is limited to 68 and then lowered to 6. As the flow
    // itself is held at or above the freezing point, the second step does not lift the figure past
    // the flow again.
    if (istGroesser(value, unterVorlauf.grenze)) {
        value = unterVorlauf.grenze;
        D = regelDialog(tools, unterVorlauf.text(), value, 1, EINHEIT_GRAD);
    }
    hebeAn(value, systemMinFrostRegel(), true, D);
    // No meldeFolgen here or in setSystemMax: no rule takes its limit from the lowest or highest
    // temperature, so nothing can follow them.
    aendereWert(systemMin, value);
    return D;
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setSystemMax(double value) {
    t_DialogueForPermission D = pruefe(K::systemMax, value);
    // With a return of 12, a typed 5 is lifted to 10 by the limits and then to 12 by the rule.
    hebeAn(value, systemMaxRegel(), false, D);
    aendereWert(systemMax, value);
    return D;
}

namespace {

// The symbols of the temperatures that stay on or above the freezing point, by their rule's index.
const char* const FROST_SYMBOLE[] = {"tvk", "tsmin"};

} // namespace

// symbol selects both the field and the entry in FROST_SYMBOLE, so only 0 and 1 are valid.
t_Wertregel TKaltwassernetzTemperaturen::frostRegel(int symbol) const {
    // On the field's step above the freezing point, so that the field never shows a figure below it.
    const quint8 stellen = eingabewerte(FProgrammteil)
                               .wert(symbol == 0 ? QLatin1String(X::vorlauf) : K::systemMin)
                               .eingabeStellen();
    // Rounded towards the warmer side: at one decimal a freezing point of -7.36 gives a limit of
    // -7.3, whereas ordinary rounding would give -7.4, which lies below it.
    return {rundeHochAufStellen(frostgrenze(), stellen),
            [](const t_Regelbezug& b) {
                return gefrierpunktRegel(QString::fromUtf8(FROST_SYMBOLE[b.index]), b.tools);
            },
            {.tools = tools, .index = symbol}};
}

t_Wertregel TKaltwassernetzTemperaturen::vorlaufRegel() const {
    return frostRegel(0);
}

t_Wertregel TKaltwassernetzTemperaturen::ruecklaufRegel() const {
    // Limit and text both use MIN_SPREIZUNG, so the message cannot name another spread than the
    // one enforced. The limit reads the stored flow at the time of the call; a rule kept across a
    // change of the flow would be out of date.
    return {vorlauf + MIN_SPREIZUNG, [](const t_Regelbezug&) {
                return QStringLiteral("trk ≥ tvk + %1").arg(zahlText(MIN_SPREIZUNG, 0));
            }};
}

t_Wertregel TKaltwassernetzTemperaturen::systemMinRegel() const {
    // An upper bound, unlike the other rules. t_Wertregel does not show the direction here, so
    // each user must know it: setSystemMin compares with istGroesser, FOLGEREGELN says false.
    return {vorlauf, [](const t_Regelbezug&) { return QStringLiteral("tsmin ≤ tvk"); }};
}

t_Wertregel TKaltwassernetzTemperaturen::systemMinFrostRegel() const {
    return frostRegel(1);
}

t_Wertregel TKaltwassernetzTemperaturen::systemMaxRegel() const {
    return {ruecklauf, [](const t_Regelbezug&) { return QStringLiteral("tsmax ≥ trk"); }};
}

namespace {

// A rule that one temperature follows: the value it binds, whether it gives its lowest (else its
// highest) figure, and the rule.
struct t_Folgeregel {
    QLatin1String tag;
    double t_KaltwassernetzTemperaturWerte::*wert;
    bool mindestens;
    // Held as a member function and not as a finished rule, so that the limit is computed only
    // when its row is reached.
    t_Wertregel (TKaltwassernetzTemperaturen::*regel)() const;
};

// In the order the temperatures follow each other, so that one pass keeps them all: the flow above the
// freezing point, the return above the flow, the lowest under the flow and above the freezing point
// (the flow is above it, so the two never pull against each other), the highest above the return.
const t_Folgeregel FOLGEREGELN[] = {
    {X::vorlauf, &t_KaltwassernetzTemperaturWerte::vorlauf, true, &T::vorlaufRegel},
    {X::ruecklauf, &t_KaltwassernetzTemperaturWerte::ruecklauf, true, &T::ruecklaufRegel},
    {K::systemMin, &t_KaltwassernetzTemperaturWerte::systemMin, false, &T::systemMinRegel},
    {K::systemMin, &t_KaltwassernetzTemperaturWerte::systemMin, true, &T::systemMinFrostRegel},
    {K::systemMax, &t_KaltwassernetzTemperaturWerte::systemMax, true, &T::systemMaxRegel},
};

} // namespace

// One pass is enough because a row's limit depends only on values settled by earlier rows. Moving
// a row before the one it depends on would leave rules broken.
template <class Melde>
void TKaltwassernetzTemperaturen::halteRegeln(QLatin1String eigener, const Melde& melde) {
    t_KaltwassernetzTemperaturWerte& werte = *this;
    for (const t_Folgeregel& f : FOLGEREGELN) {
        // The value just set was already corrected by its setter; skipping it keeps a typed figure
        // from being moved again and told twice.
        if (f.tag == eigener)
            continue;
        // Computed inside the loop so that it sees the moves made before it. With flow 15, return
        // 12 and highest 16, the return goes to 17, and the last row then compares 16 with 17 and
        // raises it too.
        const t_Wertregel regel = (this->*f.regel)();
        double& wert = werte.*f.wert;
        // A value exactly on its limit counts as keeping the rule, so it is neither written nor
        // reported.
        if (f.mindestens ? !istKleiner(wert, regel.grenze) : !istGroesser(wert, regel.grenze))
            continue;
        // Saved before the overwrite, as the messages name the former figure.
        const double vorher = wert;
        wert = regel.grenze;
        melde(f.tag, regel, vorher);
    }
}

void TKaltwassernetzTemperaturen::meldeFolgen(t_DialogueForPermission& D, QLatin1String eigener) {
    // Every temperature of the page is the user's: one that another one's rule moves is told.
    QString saetze;
    halteRegeln(eigener, [&](QLatin1String tag, const t_Wertregel& regel, double vorher) {
        const QString satz =
            verschobenHinweis(tools, eingabewerte(FProgrammteil).wert(tag), regel, vorher, regel.grenze);
        // A move may yield no sentence; skipping it avoids blank lines in the message.
        if (!satz.isEmpty())
            saetze += (saetze.isEmpty() ? QString() : QStringLiteral("\n")) + satz;
    });
    // Without any sentence D stays exactly as the setter made it, including the case of no
    // dialogue.
    if (!saetze.isEmpty())
        D = mitHinweis(D, saetze);
}

void TKaltwassernetzTemperaturen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    // Each stored value within its limits as it stands, then the rules between them, each move told: the
    // setters would move the others along without a word.
    QList<t_GrenzWert> grenzen = eingabewerte(FProgrammteil).grenzWerte(*this);
    // Writes straight to the field instead of through the setter, which would already shift other
    // temperatures while they are still being limited. The tag is captured by copy, so the
    // function does not depend on the loop variable.
    for (t_GrenzWert& g : grenzen)
        g.setzen = [this, tag = g.tag](double v) {
            eingabewerte(FProgrammteil)
                .feld(tag)
                .schreiben(static_cast<t_KaltwassernetzTemperaturWerte&>(*this), v);
        };
    bringeInGrenzen(bereich, grenzen);
    // A share the setter would raise is raised as it would be, before the freezing point it gives binds
    // the temperatures.
    TAusdehnungTemperaturen::pruefeGeladenenGlykol(
        tools, bereich, X::frostschutz, eingabewerte(FProgrammteil).wert(X::frostschutz), frostschutz);
    // Runs last, once limits and glycol are final. Stored figures of flow 6, return 6 and highest
    // 7 become return 8 and then highest 8, each reported with its stored and its new figure.
    halteRegeln(QLatin1String(), [&](QLatin1String tag, const t_Wertregel& regel, double vorher) {
        const t_Eingabewert& w = eingabewerte(FProgrammteil).wert(tag);
        meldeVerschobenenWert(tools, tag,
                              {.bereich = bereich,
                               .wert = {w.name, w.einheit, w.anzeige},
                               .gespeichert = vorher,
                               .neu = regel.grenze,
                               .regel = regel.text()});
    });
}

void TKaltwassernetzTemperaturen::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                            QRect& clientRect) const {
    // Each level is given as the distance from the one below, so the stack ends at the highest
    // temperature: 4, 6, 12 and 30 are passed as 4, 2, 6 and 18. The rules between the
    // temperatures keep these distances from turning negative.
    TAusdehnungDruecke::zeichnePegelbild(
        canvas, tools, fontSize, fontName, clientRect, TAusdehnungDruecke::temperaturskala(tools, systemMax),
        {{systemMin, TAusdehnungDruecke::PEGEL_ROT, getLocalizedString(846, QStringLiteral("tsmin")), 0},
         {vorlauf - systemMin, TAusdehnungDruecke::PEGEL_GRUEN,
          getLocalizedString(2864, QStringLiteral("tvk")), 0},
         {ruecklauf - vorlauf, TAusdehnungDruecke::PEGEL_GRUEN,
          getLocalizedString(2865, QStringLiteral("trk")), 0},
         {systemMax - ruecklauf, TAusdehnungDruecke::PEGEL_ROT,
          getLocalizedString(845, QStringLiteral("tsmax")), 0}});
}
