/*
 * Checks the window-placement functions with plain rectangles and points, so no real screen takes
 * part. Two tables of named cases feed monitorPlatzierung and rahmenZiehen; gtest hands each case
 * to the test body through GetParam and appends its name to the test name. Two plain tests cover
 * minLeftMonitor and rahmenKante with literal values.
 */
#include "shell/QuiranMonitor.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PlatzFall {
    const char* name;
    QList<QRect> monitore;
    QPoint maus;
    QRect fenster;
    bool volleBreite;
    // No value means the window is not placed: there is no monitor, or the mouse lies outside both
    // of them.
    std::optional<QRect> erwartet;
    const char* konsole;
};

// gtest finds this overload through the namespace of its argument, so it must stay beside the
// struct; failures then show the case name instead of raw bytes.
void PrintTo(const PlatzFall& f, std::ostream* os) {
    *os << f.name;
}

class MonitorPlatzierung : public ::testing::TestWithParam<PlatzFall> {};

TEST_P(MonitorPlatzierung, CentresOnTheMonitorUnderTheMouse) {
    const PlatzFall& f = GetParam();
    QString zeile;
    const auto r = monitorPlatzierung(f.monitore, f.maus, f.fenster, f.volleBreite, &zeile);
    EXPECT_EQ(r, f.erwartet);
    EXPECT_EQ(zeile, QString::fromLatin1(f.konsole));
}

const QRect links(0, 0, 1920, 1080);
// QRect takes left, top, width and height: links covers x 0 to 1919, so this one starts at the
// next column.
const QRect rechts(1920, 0, 1280, 1024);
const QRect klein(1920, 0, 800, 600);

// Centring adds half the size difference to the monitor's corner: for ZweiterUnterMaus 1920 +
// (1280 - 1024) / 2 = 2048 and (1024 - 768) / 2 = 128. For KleinerMonitor the halves are -112 and
// -84, which count as 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MonitorPlatzierung,
    ::testing::Values(
        PlatzFall{
            "KeinMonitor", {}, {5, 5}, {10, 10, 1024, 768}, false, std::nullopt, "Kein Monitor vorhanden."},
        // One monitor: centred whatever the mouse, odd differences rounded toward zero.
        PlatzFall{"EinMonitor",
                  {links},
                  {5000, 5000},
                  {0, 0, 1025, 769},
                  false,
                  QRect(447, 155, 1025, 769),
                  "Nur ein Monitor."},
        PlatzFall{"EinMonitorVoll", {links}, {5, 5}, {0, 0, 1024, 768}, true, links, "Nur ein Monitor."},
        PlatzFall{"ZweiterUnterMaus",
                  {links, rechts},
                  {2000, 10},
                  {0, 0, 1024, 768},
                  false,
                  QRect(2048, 128, 1024, 768),
                  "Monitor 2"},
        PlatzFall{"ErsterUnterMaus",
                  {links, rechts},
                  {10, 10},
                  {0, 0, 1024, 768},
                  false,
                  QRect(448, 156, 1024, 768),
                  "Monitor 1"},
        // A monitor smaller than the window: the window starts at its top-left edge, never left of it.
        PlatzFall{"KleinerMonitor",
                  {links, klein},
                  {2000, 10},
                  {0, 0, 1024, 768},
                  false,
                  QRect(1920, 0, 1024, 768),
                  "Monitor 2"},
        PlatzFall{
            "VolleBreiteZweiter", {links, rechts}, {2000, 10}, {0, 0, 1024, 768}, true, rechts, "Monitor 2"},
        PlatzFall{"MausAusserhalb", {links, rechts}, {-50, -50}, {0, 0, 1024, 768}, false, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ZiehFall {
    const char* name;
    QPoint rahmen, merk, maus, erwartet;
};

void PrintTo(const ZiehFall& f, std::ostream* os) {
    *os << f.name;
}

class RahmenZiehen : public ::testing::TestWithParam<ZiehFall> {};

TEST_P(RahmenZiehen, SnapsIntoTheCornerOfTheLeftmostMonitor) {
    const ZiehFall& f = GetParam();
    // Without a snap the frame moves by maus minus merk: 100 + 60 - 50 = 110 and 100 + 15 - 10 =
    // 105.
    EXPECT_EQ(rahmenZiehen(f.rahmen, f.merk, f.maus, QRect(-1280, 0, 1280, 1024)), f.erwartet);
}

// The distance before the move decides: NaheEckeNachOben starts 15 from the corner and snaps,
// GrenzeZwanzig starts 20 away and does not, although it ends 15 away.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RahmenZiehen,
    ::testing::Values(ZiehFall{"FolgtDerMaus", {100, 100}, {50, 10}, {60, 15}, {110, 105}},
                      ZiehFall{"NaheEckeNachLinks", {-1270, 15}, {50, 10}, {45, 12}, {-1280, 0}},
                      ZiehFall{"NaheEckeNachOben", {-1265, 5}, {50, 10}, {55, 8}, {-1280, 0}},
                      // Moving right and down away from the corner is never caught.
                      ZiehFall{"NaheEckeNachRechtsUnten", {-1270, 15}, {50, 10}, {53, 12}, {-1267, 17}},
                      ZiehFall{"GrenzeZwanzig", {-1260, 5}, {50, 10}, {45, 12}, {-1265, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinLeftMonitor, SmallestLeftThenSmallestTop) {
    EXPECT_EQ(minLeftMonitor({}), -1);
    // The result is an index: two monitors share left -100, and top -20 beats 50.
    EXPECT_EQ(minLeftMonitor({QRect(0, 0, 10, 10), QRect(-100, 50, 10, 10), QRect(-100, -20, 10, 10)}), 2);
}

TEST(RahmenKante, MarginsAroundTheNavigation) {
    // The margins are 1 pixel left, right and below, and 31 above: 1 + 1022 = 1023 and 31 + 736 =
    // 767 are the first column and row past the navigation.
    const QRect nav(1, 31, 1022, 736);
    const QSize client(1024, 768);
    EXPECT_EQ(rahmenKante(nav, client, {0, 767}), Qt::BottomEdge | Qt::LeftEdge);
    EXPECT_EQ(rahmenKante(nav, client, {1023, 767}), Qt::BottomEdge | Qt::RightEdge);
    EXPECT_EQ(rahmenKante(nav, client, {0, 100}), Qt::LeftEdge);
    EXPECT_EQ(rahmenKante(nav, client, {500, 767}), Qt::BottomEdge);
    EXPECT_EQ(rahmenKante(nav, client, {1023, 100}), Qt::RightEdge);
    EXPECT_EQ(rahmenKante(nav, client, {0, 0}), Qt::TopEdge | Qt::LeftEdge);
    EXPECT_EQ(rahmenKante(nav, client, {500, 300}), Qt::Edges());
}

} // namespace
