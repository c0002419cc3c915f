// What the load tells of a stored value that it read but moved: one line with the part, where the value
// stands, its stored and its new figure in the interface's number format and the rule or the limit it
// broke; the collector keeps each move once and apart from the losses, and a value that did not move is
// no move.

#include "foundation/QuiranLadeverluste.h"

#include "common/LocaleWahl.h"
#include "common/TestSupport.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranTools.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A t_Ladewert holds a value's name, its unit and the decimals its figures normally show: pe has
// one, so 7.5 prints as 7,5. PARALLEL's empty unit leaves no unit and no trailing space in the
// line.
const t_LocalizedString HEIZUNG{1, QStringLiteral("Heizungsanlage")};
const t_Ladewert PE{{793, QStringLiteral("pe")}, EINHEIT_BAR, 1};
const t_Ladewert ROHRLEITUNGEN{{1550, QStringLiteral("Rohrleitungen")}, EINHEIT_LITER, 0};
const t_Ladewert PARALLEL{{736, QStringLiteral("Parallel")}, {}, 0};

TEST(Ladeanpassung, TheLineNamesThePartThePlaceBothFiguresAndTheRule) {
    // The expected texts carry German decimal commas and grouping points, so the locale has to be
    // chosen before anpassungText formats a figure.
    const TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    const t_LocalizedString druecke{2, QStringLiteral("Drücke")};
    const t_LocalizedString system{3, QStringLiteral("System/Netz")};
    const struct {
        const char* fall;
        // A row gives either a rule, which is printed as it stands, or a limit. For a limit the
        // stored figure picks the wording: 2e6 lies above 999999 and gives "höchstens", -5 lies
        // below 0 and gives "mindestens 0 Liter" although the new figure is 20. A limit of 0.0 is
        // therefore a real limit and differs from one left unset.
        t_Ladeanpassung a;
        const char* erwartet;
    } faelle[] = {
        {"a rule between values",
         {.teil = HEIZUNG,
          .bereich = druecke,
          .wert = PE,
          .gespeichert = 7.5,
          .neu = 7.2,
          .regel = QStringLiteral("pe ≤ 0,9 × psv")},
         "Heizungsanlage, Drücke: pe 7,5 → 7,2 bar(ü), pe ≤ 0,9 × psv"},
        {"above its limit",
         {.teil = HEIZUNG,
          .bereich = system,
          .wert = ROHRLEITUNGEN,
          .gespeichert = 2e6,
          .neu = 999999.0,
          .grenze = 999999.0},
         "Heizungsanlage, System/Netz: Rohrleitungen 2.000.000 → 999.999 Liter, höchstens 999.999 Liter"},
        {"below its limit, the setter keeping more",
         {.teil = HEIZUNG,
          .bereich = system,
          .wert = ROHRLEITUNGEN,
          .gespeichert = -5.0,
          .neu = 20.0,
          .grenze = 0.0},
         "Heizungsanlage, System/Netz: Rohrleitungen -5 → 20 Liter, mindestens 0 Liter"},
        {"a figure finer than the value's decimals",
         {.teil = HEIZUNG,
          .bereich = druecke,
          .wert = PE,
          .gespeichert = 4.95,
          .neu = 5.4,
          .regel = QStringLiteral("folgt psv")},
         "Heizungsanlage, Drücke: pe 4,95 → 5,4 bar(ü), folgt psv"},
        {"a figure far beyond every limit",
         {.teil = HEIZUNG,
          .bereich = system,
          .wert = ROHRLEITUNGEN,
          .gespeichert = 1e308,
          .neu = 999999.0,
          .grenze = 999999.0},
         "Heizungsanlage, System/Netz: Rohrleitungen 1E+308 → 999.999 Liter, höchstens 999.999 Liter"},
        {"a figure finer than three decimals, which round it to -0",
         {.teil = HEIZUNG, .bereich = druecke, .wert = PE, .gespeichert = -0.0001, .neu = 0.2, .grenze = 0.2},
         "Heizungsanlage, Drücke: pe 0,000 → 0,2 bar(ü), mindestens 0,2 bar(ü)"},
        {"without a place and without a unit",
         {.teil = HEIZUNG, .wert = PARALLEL, .gespeichert = 100.0, .neu = 10.0, .grenze = 10.0},
         "Heizungsanlage: Parallel 100 → 10, höchstens 10"},
    };
    // The expected texts are typed with plain spaces, so the no-break spaces in the result are
    // turned into plain ones before comparing; where they stand is checked separately below.
    for (const auto& f : faelle)
        EXPECT_EQ(anpassungText(nullptr, f.a).replace(QChar(0x00A0), u' '), QString::fromUtf8(f.erwartet))
            << f.fall;
    // A message that breaks the line breaks it between the move and the rule, never within either.
    const QString text = anpassungText(nullptr, faelle[0].a);
    // This compares the untouched text, no-break spaces included. Testing only the end leaves the
    // spaces in part and place out of the check.
    EXPECT_TRUE(text.endsWith(
        QStringLiteral(": pe 7,5\u00A0→\u00A07,2\u00A0bar(ü), pe\u00A0≤\u00A00,9\u00A0×\u00A0psv")))
        << text.toStdString();
}

TEST(Ladeanpassung, TheCollectorKeepsEachMoveOnceApartFromTheLosses) {
    TQuiranLadeverluste l;
    EXPECT_TRUE(l.leer());
    l.beginneTeil(HEIZUNG);
    // The move names no part of its own; the collector files it under the part begun last, so
    // beginneTeil has to come before melde.
    const t_Ladeanpassung a{
        .wert = PE, .gespeichert = 7.5, .neu = 7.2, .regel = QStringLiteral("pe ≤ 0,9 × psv")};
    l.melde(a);
    l.melde(a);
    // Moved, nothing is lost, and there is something to tell.
    EXPECT_FALSE(l.leer());
    EXPECT_TRUE(l.alle().isEmpty());
    // The check is fatal because first() on an empty list is invalid.
    ASSERT_EQ(l.anpassungen().size(), 1);
    EXPECT_EQ(l.anpassungen().first().teil.translationDescription, HEIZUNG.translationDescription);
    // The same move in another part is another's.
    l.beginneTeil({4, QStringLiteral("Solaranlage")});
    l.melde(a);
    EXPECT_EQ(l.anpassungen().size(), 2);
    // This overload, with a title and a text, reports a loss: it counts in alle() and not among
    // the moves.
    l.melde(t_LocalizedString{5, QStringLiteral("Wärmeerzeuger")}, QStringLiteral("XML-Fehler"));
    EXPECT_EQ(l.alle().size(), 1);
    // One call empties both lists, the two moves and the loss.
    l.leere();
    EXPECT_TRUE(l.leer());
    EXPECT_TRUE(l.anpassungen().isEmpty());
}

TEST(Ladeanpassung, OnlyAValueThatMovedIsToldAsMoved) {
    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = umgebung.starteDienste();
    // This is the collector that meldeVerschobenenWert reaches through tools, held by reference,
    // so the environment must outlive it. It is emptied first so that only this test's moves
    // count.
    TQuiranLadeverluste& l = tools->getLadeverluste();
    l.leere();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A difference of 1e-12 is no move. NaN is listed because its comparisons are false, so a
    // plain test for a difference above a tolerance would miss it.
    const struct {
        double gespeichert;
        double neu;
        bool erzaehlt;
    } faelle[] = {{7.2, 7.2, false}, {7.2, 7.2 + 1e-12, false}, {7.5, 7.2, true}, {nan, 0.2, true}};
    for (const auto& f : faelle) {
        // Without this the move from 7.5 would still be counted in the NaN row, giving 2 instead
        // of 1.
        l.leere();
        meldeVerschobenenWert(tools, QLatin1String("anlagenend"),
                              {.wert = PE, .gespeichert = f.gespeichert, .neu = f.neu, .grenze = f.neu});
        EXPECT_EQ(l.anpassungen().size(), f.erzaehlt ? 1 : 0) << f.gespeichert << " -> " << f.neu;
        EXPECT_TRUE(l.alle().isEmpty());
    }
    l.leere();
}

} // namespace
