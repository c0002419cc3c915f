/*
 * Sizes the expansion vessel and picks the safety valve for a drinking-water heater. Four input
 * parts hold the heater data, the store temperatures, the pressures and the size limits; each
 * reads itself from the project XML and describes its fields in a static table. The setters keep
 * coupled values consistent and return a dialogue saying what they moved. The manager loads the
 * four parts, then the stored results, and gathers the inputs into one set of design values from
 * which the vessel is kept up to date. The article list, output record and offer columns are drawn
 * from the same inputs and that vessel.
 */
#include "modules/WassererwaermerBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"
#include "heating/AuslegungsWerte.h"
#include "modules/Wertregel.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

namespace {

namespace X = XmlWassererwaermer;

// The store's cold water must stay this far below its hottest.
constexpr double TEMPERATURABSTAND = 5.0;
// The vessel is filled this far below the supply's static pressure.
constexpr double VORDRUCK_ABSTAND = 0.2;
// The valve must open at least this factor above the static pressure, on one of its standard steps.
constexpr double ANSPRECHFAKTOR = 1.25;
// Must stay in ascending order, because ansprechStufe returns the first step that fits. The first
// and last entries also serve as the valve's input limits, and the last one gives the highest
// static pressure, 10 / 1.25 = 8. A further step therefore also needs the index 2 changed wherever
// it stands for the highest, and a further place in the text of ansprechRegel.
constexpr double ANSPRECHSTUFEN[] = {6.0, 8.0, 10.0};
// The highest static pressure for which a step exists.
constexpr double HOECHSTER_RUHEDRUCK = ANSPRECHSTUFEN[2] / ANSPRECHFAKTOR;
// Where the safety valve stands among the part's articles.
constexpr int POSITION_SICHERHEITSVENTIL = 80;

// A water temperature of the store: typed with a decimal, but its limits are told in whole degrees.
t_Eingabewert temperatur(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe,
                         t_Wertgrenzen grenzen) {
    return t_Eingabewert(tag, std::move(name), EINHEIT_GRAD, std::move(hilfe), grenzen)
        .angezeigt(0)
        .eingegeben(1);
}

} // namespace

// ---- Heater ------------------------------------------------------------------------------------------

const TWassererwaermerErwaermer::Eingabewerte& TWassererwaermerErwaermer::eingabewerte() {
    using T = TWassererwaermerErwaermer;
    // Built once on the first call and shared by all heaters: it holds member pointers and
    // setters, not the values of an object. Each entry ties a field to its tag, texts, limits and
    // setter, so a new field belongs here as well as in the constructor and loadXML.
    static const Eingabewerte tabelle{
        ganzzahl(&T::leistung,
                 leistungswert(X::leistung, {607, QStringLiteral("Leistung")},
                               {1854, QStringLiteral("Geben Sie die Wärmeleistung des Wassererwärmers in kW "
                                                     "ein. Mögliche Werte zwischen 0  und 30.000 kW.")})
                     .beschriftet({1306, QStringLiteral("Leistung")}),
                 &T::setLeistung),
        zahl(&T::inhalt,
             t_Eingabewert(
                 X::inhalt, {540, QStringLiteral("Inhalt")}, EINHEIT_L,
                 {1844, QStringLiteral("Geben Sie den Wasserinhalt des Speichersystems in Litern ein.")},
                 {0.0, 1000000.0})
                 .beschriftet({1449, QStringLiteral("Inhalt")})
                 .angezeigt(0),
             &T::setInhalt),
        zahl(&T::volumenstrom,
             t_Eingabewert(X::volumenstrom, {1421, QStringLiteral("Spitzenvolumenstrom")},
                           {2307, QStringLiteral("m³/h")},
                           {1856, QStringLiteral("Geben Sie den Spitzenvolumenstrom [m³/h] in der "
                                                 "Kaltwasserzuleitung zum Wassererwärmersystem an.")},
                           {0.0, 200.0})
                 .beschriftet({942, QStringLiteral("Spitzenvolumenstrom")}),
             &T::setVolumenstrom),
    };
    return tabelle;
}

TWassererwaermerErwaermer::TWassererwaermerErwaermer(TQuiranTools* toolsObject, int leistung, double inhalt,
                                                     double volumenstrom, bool starteAnwendung) {
    // The tools object is handed over before the values are taken, since taking them may already
    // need it for messages. The other input parts keep the same order.
    addObj(toolsObject);
    uebernimm({.leistung = leistung, .inhalt = inhalt, .volumenstrom = volumenstrom}, starteAnwendung);
}

std::unique_ptr<TWassererwaermerErwaermer>
TWassererwaermerErwaermer::loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
                                   t_enumProgrammteil einsatzbereich) {
    Q_UNUSED(einsatzbereich);
    const auto w = ladeWerte(toolsObject, WASSERERWAERMER, xmlContent);
    return std::make_unique<TWassererwaermerErwaermer>(toolsObject, w.leistung, w.inhalt, w.volumenstrom,
                                                       starteAnwendung);
}

// ---- Temperatures ------------------------------------------------------------------------------------

const TWassererwaermerTemperaturen::Eingabewerte& TWassererwaermerTemperaturen::eingabewerte() {
    using T = TWassererwaermerTemperaturen;
    // The two ranges fit the 5 K rule: at the lowest maximum, 15, the minimum may be at most 10,
    // which is exactly its own lower limit, so a permitted maximum always leaves a permitted
    // minimum. At a maximum of 90 the rule would allow 85, but the field's own limit of 75 binds
    // first. The expansion is derived from both temperatures and so has no setter.
    static const Eingabewerte tabelle{
        zahl(&T::wasserMaxTemperatur,
             temperatur(X::wasserMaxTemperatur, {632, QStringLiteral("Max. Wassertemperatur im Speicher")},
                        {1845, QStringLiteral("Geben Sie die maximale Wassertemperatur an, die im gesamten "
                                              "Speichersystem bei voller Aufladung herrscht.")},
                        {15.0, 90.0}),
             &T::setWasserMaxTemperatur),
        zahl(&T::wasserMinTemperatur,
             temperatur(X::wasserMinTemperatur, {647, QStringLiteral("Min. Wassertemperatur im Speicher")},
                        {1846, QStringLiteral("Geben Sie die minimale Wassertemperatur an die im gesamten "
                                              "Speichersystem nach vollständiger Entladung herrscht.")},
                        {10.0, 75.0}),
             &T::setWasserMinTemperatur),
        abgeleitet(X::ausdehnung, [](const T& t) { return t.ausdehnung(); }),
    };
    return tabelle;
}

// Example for the order of the two values: with 60 and 10, the maximum is set while the minimum is
// still 0, which is below 55, so nothing is pushed. Were the minimum set first, the limit would be
// 0 − 5 = −5 and the 10 would be cut down to it.
TWassererwaermerTemperaturen::TWassererwaermerTemperaturen(TQuiranTools* toolsObject,
                                                           double wasserMaxTemperatur,
                                                           double wasserMinTemperatur, bool starteAnwendung) {
    addObj(toolsObject);
    // The fields start at 0, so that the 5-K rule sees the template's maximum before its minimum.
    uebernimm({.wasserMaxTemperatur = wasserMaxTemperatur, .wasserMinTemperatur = wasserMinTemperatur},
              starteAnwendung);
}

std::unique_ptr<TWassererwaermerTemperaturen>
TWassererwaermerTemperaturen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                      bool starteAnwendung, t_enumProgrammteil einsatzbereich) {
    Q_UNUSED(einsatzbereich);
    const auto w = ladeWerte(toolsObject, WASSERERWAERMER, xmlContent);
    return std::make_unique<TWassererwaermerTemperaturen>(toolsObject, w.wasserMaxTemperatur,
                                                          w.wasserMinTemperatur, starteAnwendung);
}

// In percent, hence the factor 100; nennvolumen and auslegungsWerte divide by 100 again. It is
// worked out anew on each call, so it follows a change of either temperature without being
// refreshed.
double TWassererwaermerTemperaturen::ausdehnung() const {
    return TAusdehnungTemperaturen::ausdehnungsfaktor(wasserMaxTemperatur, wasserMinTemperatur, 0.0) * 100.0;
}

// The new maximum is stored before the minimum is checked, because minimumGrenze reads the field.
// Example: with a minimum of 48, lowering the maximum from 70 to 50 gives a limit of 45, so the
// minimum becomes 45. The hint is added to the dialogue of the limit check, so neither message is
// lost.
t_DialogueForPermission TWassererwaermerTemperaturen::setWasserMaxTemperatur(double value) {
    t_DialogueForPermission D = pruefeWert(X::wasserMaxTemperatur, value);
    wasserMaxTemperatur = value;
    // The coldest water is the user's: one the lower maximum pushes down is told.
    if (ueberGrenze(wasserMinTemperatur, minimumGrenze())) {
        // Kept before the field is overwritten, because the hint names both the old and the new
        // minimum.
        const double vorher = wasserMinTemperatur;
        const t_Wertregel regel = minimumRegel();
        wasserMinTemperatur = regel.grenze;
        D = mitHinweis(D, verschobenHinweis(tools, eingabewerte().wert(X::wasserMinTemperatur), regel, vorher,
                                            wasserMinTemperatur));
    }
    return D;
}

double TWassererwaermerTemperaturen::minimumGrenze() const {
    return wasserMaxTemperatur - TEMPERATURABSTAND;
}

// The limit is a snapshot of the current maximum, so the rule has to be fetched after the maximum
// has its final value. The text is only built when asked for; it names the distance and no
// temperature of this store.
t_Wertregel TWassererwaermerTemperaturen::minimumRegel() const {
    return {minimumGrenze(), [](const t_Regelbezug&) {
                return QStringLiteral("tkw ≤ tww − %1").arg(zahlText(TEMPERATURABSTAND, 0));
            }};
}

// A minimum too close to the maximum is lowered, and the maximum stays untouched: with a maximum
// of 60, an entry of 58 is stored as 55. Here the rule's dialogue replaces that of the limit
// check, since it names the value that is finally stored.
t_DialogueForPermission TWassererwaermerTemperaturen::setWasserMinTemperatur(double value) {
    t_DialogueForPermission D = pruefeWert(X::wasserMinTemperatur, value);
    if (ueberGrenze(value, minimumGrenze())) {
        const t_Wertregel regel = minimumRegel();
        value = regel.grenze;
        D = regelDialog(tools, regel.text(), value, 1, EINHEIT_GRAD);
    }
    wasserMinTemperatur = value;
    return D;
}

// Separates two reasons for a changed minimum: its own limits and the 5 K rule. Example: a stored
// pair of 60 and 80 has its minimum counted as 75 after the limits, and the rule then moves it to
// 55, so the message tells 75 to 55. A stored pair of 60 and 50 satisfies both and gives no
// message here.
void TWassererwaermerTemperaturen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    // The limits first; a maximum they lower takes the minimum along, which is then told by its rule.
    const double gespeichert = wasserMinTemperatur;
    TEingabeklasse::pruefeGeladeneWerte(bereich);
    // Fetched only after the base check, which may have lowered the maximum and with it the limit
    // of the minimum.
    const t_Wertregel regel = minimumRegel();
    if (istGroesser(wasserMinTemperatur, regel.grenze))
        wasserMinTemperatur = regel.grenze;
    const t_Wertgrenzen& g = eingabewerte().wert(X::wasserMinTemperatur).grenzen;
    // The stored minimum as its limits alone would leave it. Comparing this with the final value,
    // not the raw stored one, keeps a pure limit correction from being told a second time as a
    // breach of the rule.
    const double inGrenzen = std::clamp(gespeichert, g.Min, g.Max);
    if (istGroesser(inGrenzen, wasserMinTemperatur))
        meldeVerschobenenWert(tools, X::wasserMinTemperatur,
                              {.bereich = bereich,
                               .wert = {eingabewerte().wert(X::wasserMinTemperatur).name, EINHEIT_GRAD, 1},
                               .gespeichert = inGrenzen,
                               .neu = wasserMinTemperatur,
                               .regel = regel.text()});
}

// Uses the same scale as drawImage, so the number of steps matches the picture drawn. The scale
// depends on the maximum because that is the top of the stacked bars.
int TWassererwaermerTemperaturen::bildSchritte() const {
    return TAusdehnungDruecke::temperaturskala(tools, wasserMaxTemperatur).stufen();
}

void TWassererwaermerTemperaturen::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                             QRect& clientRect) const {
    // The bars are stacked, so the second one is given as the difference: 10 and 60 become a bar
    // of 10 with one of 50 on it. The 5 K rule keeps that difference positive.
    TAusdehnungDruecke::zeichnePegelbild(
        canvas, tools, fontSize, fontName, clientRect,
        TAusdehnungDruecke::temperaturskala(tools, wasserMaxTemperatur),
        {{wasserMinTemperatur, TAusdehnungDruecke::PEGEL_GRUEN,
          getLocalizedString(843, QStringLiteral("tkw")), 0},
         {wasserMaxTemperatur - wasserMinTemperatur, TAusdehnungDruecke::PEGEL_ROT,
          getLocalizedString(848, QStringLiteral("tww")), 0}});
}

// ---- Pressures ---------------------------------------------------------------------------------------

const TWassererwaermerDruecke::Eingabewerte& TWassererwaermerDruecke::eingabewerte() {
    using T = TWassererwaermerDruecke;
    // The upper limit of the static pressure is 8, the highest for which 1.25 times the pressure
    // still reaches a valve step. The valve's limits only give the span from 6 to 10; that it also
    // stands on a step is seen to by its setter. The pre-pressure follows from the static pressure
    // and cannot be entered.
    static const Eingabewerte tabelle{
        zahl(&T::ruhedruck,
             druckwert(X::ruhedruck, {1613, QStringLiteral("Ruhedruck")},
                       {1849, QStringLiteral("Geben Sie den Ruhedruck bzw. max. Druck in der Zuleitung zum "
                                             "Speichersystem ein.")},
                       {1.5, HOECHSTER_RUHEDRUCK}),
             &T::setRuhedruck),
        zahl(&T::ansprechdruck,
             druckwert(X::ansprechdruck, {1583, QStringLiteral("Ansprechdruck")},
                       {1851, QStringLiteral("Geben Sie den Ansprechdruck des Sicherheitsventils am "
                                             "Speichersystem an.")},
                       {ANSPRECHSTUFEN[0], ANSPRECHSTUFEN[2]})
                 .beschriftet({1709, QStringLiteral("Ansprechdruck")}),
             &T::setAnsprechdruck),
        abgeleitet(X::vordruck, [](const T& t) { return t.vordruck(); }),
    };
    return tabelle;
}

TWassererwaermerDruecke::TWassererwaermerDruecke(TQuiranTools* toolsObject, double ruhedruck,
                                                 double ansprechdruck) {
    addObj(toolsObject);
    uebernimm({.ruhedruck = ruhedruck, .ansprechdruck = ansprechdruck}, true);
}

// Used by loadXML. The values go in without the corrections of the setters, so until
// pruefeGeladeneWerte has run the object may hold a valve pressure between the steps or too low
// for its static pressure.
TWassererwaermerDruecke::TWassererwaermerDruecke(TQuiranTools* toolsObject,
                                                 const t_WassererwaermerDruckWerte& werte) {
    addObj(toolsObject);
    uebernimm(werte, false);
}

// Unlike the other parts, this one ignores starteAnwendung: the values of a fresh start and of a
// saved project are both first stored and then checked.
std::unique_ptr<TWassererwaermerDruecke> TWassererwaermerDruecke::loadXML(TQuiranTools* toolsObject,
                                                                          const QString& xmlContent,
                                                                          bool starteAnwendung,
                                                                          t_enumProgrammteil einsatzbereich) {
    Q_UNUSED(starteAnwendung);
    Q_UNUSED(einsatzbereich);
    // Stored as read, so that a pressure beyond its limits is told before the setters bring it within.
    std::unique_ptr<TWassererwaermerDruecke> d(
        new TWassererwaermerDruecke(toolsObject, ladeWerte(toolsObject, WASSERERWAERMER, xmlContent)));
    // Has to run before the object is handed out, since nothing else here brings the values taken
    // as read into their limits and onto a valve step.
    d->pruefeGeladeneWerte(bereichDesElements(WASSERERWAERMER, QString(X::druecke)));
    return d;
}

// Example: a stored static pressure of 5 with a valve of 6 lies within both limits, but 1.25 × 5 =
// 6.25 needs more than 6, so the valve becomes 8 and the message tells 6 to 8.
void TWassererwaermerDruecke::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    // The limits first: a rest pressure they lower keeps its valve, one whose valve they raise is told by
    // the valve's rule below, as is a valve off its step.
    const double gespeichert = ansprechdruck;
    // May already raise the valve through the static pressure, which is why the stored valve
    // pressure was kept beforehand.
    TEingabeklasse::pruefeGeladeneWerte(bereich);
    const t_Wertgrenzen& g = eingabewerte().wert(X::ansprechdruck).grenzen;
    const double inGrenzen = std::clamp(gespeichert, g.Min, g.Max);
    // Setting the valve to its own value looks idle but moves it onto a valid step. The returned
    // dialogue is dropped because the message below tells the change.
    setAnsprechdruck(ansprechdruck);
    // The rule is asked for the stored pressure, not the corrected one. With a static pressure of
    // 5 and a valve raised from 6 to 8, the rule for 6 names the static pressure as the cause,
    // while the rule for 8 would leave it out, as 6.25 is not above 8.
    meldeVerschobenenWert(tools, X::ansprechdruck,
                          {.bereich = bereich,
                           .wert = TAusdehnungDruecke::LADEWERT_PSV,
                           .gespeichert = inGrenzen,
                           .neu = ansprechdruck,
                           .regel = ansprechRegel(inGrenzen).text()});
}

// A static pressure of 5 gives 4.8. It is never stored, so it cannot drift from the static
// pressure; at the lowest permitted one, 1.5, it is still 1.3.
double TWassererwaermerDruecke::vordruck() const {
    return ruhedruck - VORDRUCK_ABSTAND;
}

// The valve is looked at only when the static pressure really changed. It can only go up: from 4
// to 5 a valve of 6 becomes 8, but going back to 4 leaves it at 8, because the present valve
// pressure is passed on as the wanted one.
t_DialogueForPermission TWassererwaermerDruecke::setRuhedruck(double value) {
    t_DialogueForPermission D = pruefeWert(X::ruhedruck, value);
    // The valve is the user's: one the static pressure raises to another step is told.
    if (aendereWert(ruhedruck, value))
        halteAnsprechdruck(ansprechdruck, D);
    return D;
}

// Examples: a value of 7 at a static pressure of 4 compares 7 with 5 and gives 8; a value of 6 at
// a static pressure of 7 compares 6 with 8.75 and gives 10.
double TWassererwaermerDruecke::ansprechStufe(double value) const {
    // The least step at or above the value and 1.25 × pa; the highest where none is.
    const double gesucht = std::max(value, ANSPRECHFAKTOR * ruhedruck);
    for (const double s : ANSPRECHSTUFEN)
        if (!ueberGrenze(gesucht, s))
            return s;
    // Reached when more than 10 is sought, so the result can be lower than the value passed in.
    // halteAnsprechdruck allows for this by taking the larger of the two.
    return ANSPRECHSTUFEN[2];
}

t_Wertregel TWassererwaermerDruecke::ansprechRegel(double value) const {
    // The static pressure's part is named where it is what binds.
    return {ansprechStufe(value),
            [](const t_Regelbezug& b) {
                const QString stufen =
                    QStringLiteral("psv ∈ {%1; %2; %3}")
                        .arg(zahlText(ANSPRECHSTUFEN[0], 0), zahlText(ANSPRECHSTUFEN[1], 0),
                             zahlText(ANSPRECHSTUFEN[2], 0));
                return b.variante
                           ? stufen + QStringLiteral(", psv ≥ %1 × pa").arg(zahlText(ANSPRECHFAKTOR, 2))
                           : stufen;
            },
            {.variante = ueberGrenze(ANSPRECHFAKTOR * ruhedruck, value)}};
}

// Shared by both pressure setters, so either way in leaves the valve on a step that suits the
// static pressure. It only raises: a value above the highest step, such as 12, is kept as it is
// and gets no hint. D is extended, not replaced, so a message already in it survives.
void TWassererwaermerDruecke::halteAnsprechdruck(double value, t_DialogueForPermission& D) {
    // A valve between the steps, or below the one the static pressure needs, is the next step: said so.
    ansprechdruck = std::max(value, ansprechStufe(value));
    if (ansprechdruck > value)
        D = mitHinweis(D, verschobenHinweis(tools, eingabewerte().wert(X::ansprechdruck),
                                            ansprechRegel(value), value, ansprechdruck));
}

t_DialogueForPermission TWassererwaermerDruecke::setAnsprechdruck(double value) {
    t_DialogueForPermission D = pruefeWert(X::ansprechdruck, value);
    halteAnsprechdruck(value, D);
    return D;
}

// The valve pressure sets the scale because it is the highest of the three pressures shown.
int TWassererwaermerDruecke::bildSchritte() const {
    return TAusdehnungDruecke::druckskala(tools, ansprechdruck).stufen();
}

void TWassererwaermerDruecke::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                        QRect& clientRect) const {
    // Three stacked bars, each given as its distance from the one below: a static pressure of 5
    // with a valve of 8 gives 4.8, 0.2 and 3, together 8. The middle bar is always just 0.2 high.
    const double po = vordruck();
    // The pre-pressure's bar is the lowest, so its label sits a little below its top, clear of pa's.
    TAusdehnungDruecke::zeichnePegelbild(
        canvas, tools, fontSize, fontName, clientRect, TAusdehnungDruecke::druckskala(tools, ansprechdruck),
        {{po, TAusdehnungDruecke::PEGEL_BLAU, getLocalizedString(2968, QStringLiteral("po")), 5},
         {ruhedruck - po, TAusdehnungDruecke::PEGEL_GRUEN, getLocalizedString(790, QStringLiteral("pa")), 0},
         {ansprechdruck - ruhedruck, TAusdehnungDruecke::PEGEL_ROT,
          getLocalizedString(802, QStringLiteral("psv")), 0}});
}

// ---- Size limits -------------------------------------------------------------------------------------

const TWassererwaermerAnforderungen::Eingabewerte& TWassererwaermerAnforderungen::eingabewerte() {
    using A = TWassererwaermerAnforderungen;
    // Both limits are whole numbers and independent of each other, so their setters need no rule
    // between them. They do not enter the volume formula but go to the vessel's design with the
    // other values.
    static const Eingabewerte tabelle{
        ganzzahl(
            &A::hoehe,
            abmessungswert(X::hoehe, {521, QStringLiteral("Höhe")}, {1852, QStringLiteral("Hilfetext Höhe")}),
            &A::setHoehe),
        ganzzahl(&A::durchmesser,
                 abmessungswert(X::durchmesser, {391, QStringLiteral("Durchmesser")},
                                {1852, QStringLiteral("Hilfetext Durchmesser")}),
                 &A::setDurchmesser),
    };
    return tabelle;
}

TWassererwaermerAnforderungen::TWassererwaermerAnforderungen(TQuiranTools* toolsObject, int hoehe,
                                                             int durchmesser, bool starteAnwendung) {
    addObj(toolsObject);
    uebernimm({.hoehe = hoehe, .durchmesser = durchmesser}, starteAnwendung);
}

std::unique_ptr<TWassererwaermerAnforderungen>
TWassererwaermerAnforderungen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                       bool starteAnwendung, t_enumProgrammteil einsatzbereich) {
    Q_UNUSED(einsatzbereich);
    const auto w = ladeWerte(toolsObject, WASSERERWAERMER, xmlContent);
    return std::make_unique<TWassererwaermerAnforderungen>(toolsObject, w.hoehe, w.durchmesser,
                                                           starteAnwendung);
}

// ---- Manager -----------------------------------------------------------------------------------------

TWassererwaermerBerechnung::TWassererwaermerBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                       const QString& xmlString)
    : TEinzelauslegungBerechnung(
          toolsObject, {.teil = WASSERERWAERMER, .bereich = XmlBereich::wassererwaermer, .feste = 1}),
      inputErwaermer(eingabe<TWassererwaermerErwaermer>(X::erwaermer)),
      inputTemperaturen(eingabe<TWassererwaermerTemperaturen>(X::temperaturen)),
      inputDruecke(eingabe<TWassererwaermerDruecke>(X::druecke)),
      inputAnforderungen(eingabe<TWassererwaermerAnforderungen>(X::anforderungen)) {
    // All four parts read the same XML text, each taking its own fields. The stored results are
    // loaded last, when every input already exists.
    inputErwaermer = TWassererwaermerErwaermer::loadXML(toolsObject, xmlString, starteAnwendung);
    inputTemperaturen = TWassererwaermerTemperaturen::loadXML(toolsObject, xmlString, starteAnwendung);
    inputDruecke = TWassererwaermerDruecke::loadXML(toolsObject, xmlString, starteAnwendung);
    inputAnforderungen = TWassererwaermerAnforderungen::loadXML(toolsObject, xmlString, starteAnwendung);
    ladeErgebnisse(xmlString);
}

double TWassererwaermerBerechnung::nennvolumen(double inhalt, double ausdehnung, double psv, double p0) {
    return inhalt * ausdehnung / 100.0 * (psv + 0.5) * (p0 + 1.2) / ((psv - p0 - 0.7) * (p0 + 1.0));
}

double TWassererwaermerBerechnung::nennvolumen() const {
    return nennvolumen(inputErwaermer->getInhalt(), inputTemperaturen->ausdehnung(),
                       inputDruecke->getAnsprechdruck(), inputDruecke->vordruck());
}

// The smallest size whose two limits both hold, each limit included. Content and output count
// separately: 150 l at 100 kW fits the first size by content but not by output, so it gives SVW34.
// Whatever exceeds 5000 l or 250 kW falls to the last size, which has no upper bound here. The
// tests must stay in rising order, or a larger size would catch the small heaters.
QString TWassererwaermerBerechnung::sicherheitsventil(double inhalt, int leistung) {
    if (istKleinerGleich(inhalt, 200.0) && leistung <= 75)
        return QStringLiteral("SVW12");
    if (istKleinerGleich(inhalt, 1000.0) && leistung <= 150)
        return QStringLiteral("SVW34");
    if (istKleinerGleich(inhalt, 5000.0) && leistung <= 250)
        return QStringLiteral("SVW1");
    return QStringLiteral("SVW114");
}

// Gathers the present inputs into the form the vessel's design takes. The values are copied out
// anew on each call, so a change to an input counts only once berechneLoesung has run again.
TAuslegungsWerte TWassererwaermerBerechnung::auslegungsWerte() const {
    const double psv = inputDruecke->getAnsprechdruck();
    TAuslegungsWerte w;
    w.auslegenFuer = WASSERERWAERMER;
    w.einsatz = EINSATZBEREICH_WASSERERWAERMER;
    w.eMagNennVolumen_Vol = nennvolumen();
    // The bare expansion of the water, without the pressure terms of nennvolumen: 500 l at 1.7 %
    // are 8.5 l.
    w.ausdehnungsvolumen_cVe = inputErwaermer->getInhalt() * inputTemperaturen->ausdehnung() / 100.0;
    w.ansprechdruckSV_cP = psv;
    w.hoehe_h = inputAnforderungen->getHoehe();
    w.durchmesser_dm = inputAnforderungen->getDurchmesser();
    w.mindestBetrieb_cP0 = inputDruecke->vordruck();
    // Make-up pressure lies 1.5 above the valve's opening pressure, so it moves with each valve
    // step: 7.5 for a valve of 6.
    w.nachspeise_cPnsp = psv + 1.5;
    w.volumenstrom_cQvskw = inputErwaermer->getVolumenstrom();
    w.statischerDruck_pst = inputDruecke->getRuhedruck();
    return w;
}

void TWassererwaermerBerechnung::berechneLoesung(bool withMAGBerechnung) {
    Q_UNUSED(withMAGBerechnung);
    const TAuslegungsWerte w = auslegungsWerte();
    // auslegung is handed over itself along with the new values, so it is the one vessel that the
    // article list and the output read afterwards.
    pflegeAuslegung(tools, auslegung, w);
}

t_ArrQuiranInputDatanormArtikel TWassererwaermerBerechnung::aktuelleArtikelliste(bool nurQuiranArtikel) {
    // Adds two things to the vessel's articles: the safety valve, whose size comes from content
    // and output and whose pressure is the chosen valve step, and then the cap valve matching the
    // selected vessel. The lambda refers to this object and its inputs by reference and is meant
    // for use during this call only.
    return artikelDerAuslegung(nurQuiranArtikel, [&](t_ArrQuiranInputDatanormArtikel& liste,
                                                     TQuiranDatabaseAccess& db) {
        db.addDatanormartikel(
            liste, sicherheitsventil(inputErwaermer->getInhalt(), inputErwaermer->getLeistung()), 1,
            {TQuiranDatabaseAccess::vorgabe(inputDruecke->getAnsprechdruck())}, ABSICHERUNG_SYSTEM_NETZ, 0,
            POSITION_SICHERHEITSVENTIL, nurQuiranArtikel, TReplaceArray());
        auslegung->anhaengenArtikellisteKappenventil(liste, nurQuiranArtikel, auslegung->getDSAusgewaehlt(),
                                                     ABSICHERUNG_SYSTEM_NETZ, 0, 0, 1);
    });
}

// Copies inputs and derived values without changing anything, so it can be called repeatedly. The
// result texts come from the vessel as last designed, while the figures come from the present
// inputs; berechneLoesung therefore has to run after an input changes for the two to match.
t_Ausgabe_Wassererwaermer TWassererwaermerBerechnung::berechneAusgabedaten(bool forPelm) const {
    Q_UNUSED(forPelm);
    t_Ausgabe_Wassererwaermer r;
    r.leistung = inputErwaermer->getLeistung();
    r.volumen = inputErwaermer->getInhalt();
    r.maxTemperatur = inputTemperaturen->getWasserMaxTemperatur();
    r.minTemperatur = inputTemperaturen->getWasserMinTemperatur();
    r.ausdehnungsfaktor = inputTemperaturen->ausdehnung();
    r.ruhedruck = inputDruecke->getRuhedruck();
    r.vordruck = inputDruecke->vordruck();
    r.ansprechdruckSV = inputDruecke->getAnsprechdruck();
    r.durchmesserMax = inputAnforderungen->getDurchmesser();
    r.aufstellhoeheMax = inputAnforderungen->getHoehe();
    r.spitzenvolumenstrom = inputErwaermer->getVolumenstrom();
    uebernimmErgebnistexte(r, auslegung.get());
    return r;
}

t_PelmSpalten TWassererwaermerBerechnung::angebotsspalten() {
    using P = t_PelmWassererwaermer;
    using A = t_Ausgabe_Wassererwaermer;
    // Pairs each offer column with the output field that fills it. It holds member pointers only,
    // so one constant table serves every call. A new figure needs a member in both records, its
    // assignment in berechneAusgabedaten and its pair here.
    static constexpr auto felder = std::tuple{feld(&P::leistung, &A::leistung),
                                              feld(&P::volumen, &A::volumen),
                                              feld(&P::temperatur, &A::maxTemperatur),
                                              feld(&P::minTemp, &A::minTemperatur),
                                              feld(&P::ausdehnungsfaktor, &A::ausdehnungsfaktor),
                                              feld(&P::ruhedruck, &A::ruhedruck),
                                              feld(&P::vordruck, &A::vordruck),
                                              feld(&P::ansprechdruckSV, &A::ansprechdruckSV),
                                              feld(&P::durchmesserMax, &A::durchmesserMax),
                                              feld(&P::aufstellhoeheMax, &A::aufstellhoeheMax),
                                              feld(&P::pumpenzulaufdruck, &A::pumpenzulaufdruck),
                                              feld(&P::byPass, &A::byPass),
                                              feld(&P::trinkwasser, &A::trinkwasser),
                                              feld(&P::spitzenvolumenstrom, &A::spitzenvolumenstrom)};
    return TQuiranPelm::spalten(angebotssatzAus(berechneAusgabedaten(true), felder));
}
