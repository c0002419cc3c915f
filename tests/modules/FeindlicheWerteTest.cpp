// Values far beyond every limit, as a damaged or foreign project may hold them: the pictures of the plant
// modules draw a scale of no more divisions than the picture holds, and the filling tables stop after a few
// dozen rows.

#include "ModulTestSupport.h"

#include "modules/DruckerhoehungDruecke.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageTemperaturen.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace {

using FeindlicheWerte = ModulTest;

// The page picture's size.
constexpr int BREITE = 211;
constexpr int HOEHE = 213;

// Rows with a tick of the scale: the gray mark at the left edge of the scale's column.
int striche(const std::function<void(QPainter&, QRect&)>& zeichne) {
    // QImage leaves its pixels uninitialised, so without the white fill below leftover memory
    // could be counted as ticks.
    QImage bild(BREITE, HOEHE, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    QRect r = bild.rect();
    zeichne(p, r);
    // Painting ends before the pixels are read, so the picture is complete when the counting
    // starts.
    p.end();
    int n = 0;
    // Column 160 is tested for exactly this gray, so an antialiased or recoloured mark does not
    // count. Each row adds at most 1: a mark two pixels thick counts twice, and ticks falling on
    // the same row count once. If the scale's column moves, the count no longer reflects its
    // ticks.
    for (int y = 0; y < bild.height(); ++y)
        n += bild.pixelColor(160, y) == QColor(128, 128, 128);
    return n;
}

// Each entry builds a module with at least one absurd value and draws it into a fresh picture,
// where the ticks are then counted. The lambdas run only in the loop, so a failure can be reported
// under the entry's name.
TEST_F(FeindlicheWerte, EveryPictureDrawsABoundedScale) {
    // A local copy of the pointer lets the lambdas capture it by value without capturing the
    // fixture.
    TQuiranTools* t = tools;
    const struct {
        const char* name;
        std::function<void(QPainter&, QRect&)> zeichne;
    } bilder[] = {
        {"solar standstill 1e8",
         [t](QPainter& p, QRect& r) {
             TSolaranlageTemperaturen(t, 1e8, 0.0, 5.0, 1e8, false, false).drawImage(p, 8, "DejaVu Sans", r);
         }},
        {"solar lowest -1e8",
         [t](QPainter& p, QRect& r) {
             TSolaranlageTemperaturen(t, 130.0, 0.0, -1e8, 130.0, false, false)
                 .drawImage(p, 8, "DejaVu Sans", r);
         }},
        {"booster mains 1e8",
         [t](QPainter& p, QRect& r) {
             TDruckerhoehungDruecke(t, 2.5, 1e8, 50, 3.5, 5.0, false, false, nullptr)
                 .drawImage(p, 8, "DejaVu Sans", r);
         }},
        {"system circuit primary 1e7",
         [t](QPainter& p, QRect& r) {
             TSystemkreisTemperaturen(t, 1e7, 45.0, 1e7, 0.0, false).drawImage(p, 8, "DejaVu Sans", r);
         }},
        {"chilled water -1e8 .. 1e8",
         [t](QPainter& p, QRect& r) {
             TKaltwassernetzTemperaturen(t, KALTWASSERNETZ, 0.0, 6.0, 12.0, -1e8, 1e8, false)
                 .drawImage(p, 8, "DejaVu Sans", r);
         }},
        {"water heater 1e8",
         [t](QPainter& p, QRect& r) {
             TWassererwaermerTemperaturen(t, 1e8, 10.0, false).drawImage(p, 8, "DejaVu Sans", r);
         }},
        {"water heater valve 1e8",
         [t](QPainter& p, QRect& r) {
             TWassererwaermerDruecke(t, 4.0, 1e8).drawImage(p, 8, "DejaVu Sans", r);
         }},
    };
    // A scale has one tick more than it has divisions, hence the + 1. The usable height is 213 -
    // 10 = 203 pixels, so a minimum step of 20, for example, would allow 10 divisions and 11
    // ticks.
    const int hoechstens = (HOEHE - 10) / TAusdehnungDruecke::MIN_STUFENHOEHE + 1;
    for (const auto& b : bilder) {
        const int n = striche(b.zeichne);
        // The lower bound matters too, as an empty picture would pass the upper one.
        EXPECT_GT(n, 1) << b.name;
        EXPECT_LE(n, hoechstens) << b.name;
    }
}

// The tables are filled while the array is initialised, so a loop without an end would hang here,
// before any expectation runs.
TEST_F(FeindlicheWerte, FillingTablesStopAtTheirLimits) {
    const struct {
        const char* name;
        QList<double> temperaturen;
        // An upper bound for the last row, not its expected value.
        double hoechste;
    } tabellen[] = {
        {"heating flow 1e7", TAusdehnungBerechnung::fuelltemperaturen(1e7),
         TAusdehnungTemperaturen::GRENZEN_VORLAUF.Max},
        {"system circuit flow 1e7", TSystemkreisBerechnung::fuelltemperaturen(1e7), 70.0},
        {"system circuit flow NaN",
         TSystemkreisBerechnung::fuelltemperaturen(std::numeric_limits<double>::quiet_NaN()), 10.0},
        {"solar standstill 1e8", TSolaranlageBerechnung::fuelltemperaturen(5.0, 1e8),
         TSolaranlageTemperaturen::GRENZEN_STILLSTAND.Max},
        {"solar lowest -1e8", TSolaranlageBerechnung::fuelltemperaturen(-1e8, 130.0), 130.0},
        {"solar lowest 1e8", TSolaranlageBerechnung::fuelltemperaturen(1e8, 130.0),
         TSolaranlageTemperaturen::GRENZEN_STILLSTAND.Max},
    };
    for (const auto& t : tabellen) {
        SCOPED_TRACE(t.name);
        // constLast() needs a non-empty list, so this must be an ASSERT; it leaves the whole test,
        // skipping the remaining tables.
        ASSERT_FALSE(t.temperaturen.isEmpty());
        EXPECT_LE(t.temperaturen.size(), 30);
        // A NaN in the last row fails here as well, since comparisons with NaN are false.
        EXPECT_LE(t.temperaturen.constLast(), t.hoechste);
    }
    const t_arrFuelldruck kalt =
        TKaltwassernetzBerechnung::fuelldrucktabelleMag(-1e8, 1e8, 0.0, 1.5, 0.0, 500.0, 6000.0, 0.0);
    EXPECT_LE(kalt.size(), 30);
    ASSERT_FALSE(kalt.isEmpty());
    // The first row is checked because a table started at the unclamped -1e8 would show it there.
    EXPECT_GE(kalt.constFirst().fuelltemperatur, TKaltwassernetzTemperaturen::GRENZEN_SYSTEM_MIN.Min);
}

} // namespace
