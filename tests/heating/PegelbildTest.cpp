#include "HeizungTestSupport.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>
#include <utility>

namespace {

using Pegelbild = HeizungTest;
using Balken = TAusdehnungDruecke::t_Pegelbalken;

const QColor BLAU(17, 91, 176);
const QColor GRUEN(136, 186, 20);
const QColor ROT(200, 3, 0);

// The bars alone on a white picture 300 x 405: the scale's bottom at y = 400, 50 px per division.
QImage balkenBild(const QList<Balken>& balken, double schritt = 1.0) {
    QImage bild(300, 405, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    p.setPen(QColor(128, 128, 128));
    TAusdehnungDruecke::zeichnePegelbalken(p, bild.rect(), 50, schritt, balken);
    p.end();
    return bild;
}

// Whether anything but white lies in the rectangle (a label's glyphs).
bool beschriftet(const QImage& bild, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (bild.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

TEST_F(Pegelbild, NegativeBarReachesDownFromTheBarBelowAndTheNextStacksFromItsEnd) {
    // 2 up: 300..400; -1 down from 300: 300..350; 0.5 up from 350: 325..350.
    const QImage bild = balkenBild({{2.0, BLAU, QStringLiteral("po"), 0},
                                    {-1.0, GRUEN, QStringLiteral("pe"), 0},
                                    {0.5, ROT, QStringLiteral("psv"), 0}});
    EXPECT_EQ(bild.pixelColor(177, 390), BLAU);
    EXPECT_EQ(bild.pixelColor(177, 310), GRUEN);
    EXPECT_EQ(bild.pixelColor(177, 340), ROT);
    EXPECT_EQ(bild.pixelColor(177, 290), QColor(Qt::white)) << "no bar reaches above the highest top";
    EXPECT_EQ(bild.pixelColor(170, 390), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(184, 390), QColor(Qt::white));
    // The negative bar's label stands at its lower end.
    EXPECT_TRUE(beschriftet(bild, QRect(184, 345, 40, 10)));
}

TEST_F(Pegelbild, ZeroBarDrawsNoLabelAndNoNumberNothing) {
    const QList<Balken> basis{{1.0, BLAU, QStringLiteral("po"), 0}};
    const QImage ohne = balkenBild(basis);
    const struct {
        double wert;
        bool gleich;
    } faelle[] = {
        {0.0, true},
        {1e-10, true}, // below a pixel and below the label's threshold
        {-0.0, true},
        {std::numeric_limits<double>::quiet_NaN(), true},
        {std::numeric_limits<double>::infinity(), true},
        {1e-3, false}, // no height, but a label
        {-1e-3, false},
    };
    for (const auto& f : faelle) {
        QList<Balken> balken = basis;
        balken.append({f.wert, GRUEN, QStringLiteral("pe"), 0});
        EXPECT_EQ(balkenBild(balken) == ohne, f.gleich) << f.wert;
    }
}

TEST_F(Pegelbild, StepScalesTheBarsAndOffsetMovesTheLabel) {
    // 20 °C at 10 °C per division of 50 px: 100 px.
    const QImage bild = balkenBild({{20.0, BLAU, QStringLiteral("tr"), 0}}, 10.0);
    EXPECT_EQ(bild.pixelColor(177, 301), BLAU);
    EXPECT_EQ(bild.pixelColor(177, 299), QColor(Qt::white));
    const QImage versetzt = balkenBild({{20.0, BLAU, QStringLiteral("tr"), 40}}, 10.0);
    EXPECT_TRUE(beschriftet(bild, QRect(184, 295, 40, 10)));
    EXPECT_FALSE(beschriftet(versetzt, QRect(184, 295, 40, 10)));
    EXPECT_TRUE(beschriftet(versetzt, QRect(184, 335, 40, 10)));
}

TEST_F(Pegelbild, ALabelWiderThanTheRoomRightOfTheBarsStaysInsideThePicture) {
    // The picture ends at x = 212: the 28 px right of the labels' start at 184 are too little for "tsmax" at
    // 8 pt.
    QImage bild(300, 405, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    p.setPen(QColor(128, 128, 128));
    TAusdehnungDruecke::zeichnePegelbalken(p, QRect(0, 0, 212, 405), 50, 1.0,
                                           {{2.0, ROT, QStringLiteral("tsmax"), 0}});
    p.end();
    EXPECT_TRUE(beschriftet(bild, QRect(184, 280, 28, 40)));
    EXPECT_FALSE(beschriftet(bild, QRect(212, 0, 88, 405)));
}

TEST_F(Pegelbild, DivisionsOfTheScale) {
    const struct {
        double oben, schritt, d;
        int n;
    } faelle[] = {
        {2.5, 1.0, 0.1, 3}, {3.0, 1.0, 0.1, 3},     {3.05, 1.0, 0.1, 3},
        {3.1, 1.0, 0.1, 4}, {110.0, 10.0, 1.0, 11}, {111.0, 10.0, 1.0, 12},
        {0.0, 1.0, 0.1, 1}, {1.0, 0.0, 0.1, 0},     {std::numeric_limits<double>::quiet_NaN(), 1.0, 0.1, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TAusdehnungDruecke::anzahlStufen(f.oben, f.schritt, f.d), f.n)
            << f.oben << " " << f.schritt;
}

TEST_F(Pegelbild, TheScaleSpansEveryLevelInStepsThePictureHolds) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    const struct {
        double unten, oben, schritt, d;
        int max;
        double ergUnten, ergSchritt;
        int n;
    } faelle[] = {
        // Values that fit keep the step of the picture.
        {0.0, 110.0, 10.0, 1.0, 20, 0.0, 10.0, 11},
        {0.0, 3.0, 1.0, 0.1, 20, 0.0, 1.0, 3},
        // Below 0 the scale reaches down in whole steps, none more for a value just on one.
        {-20.0, 12.0, 10.0, 1.0, 20, -20.0, 10.0, 4},
        {-20.5, 12.0, 10.0, 1.0, 20, -30.0, 10.0, 5},
        {-0.5, 2.5, 1.0, 0.1, 20, -1.0, 1.0, 4},
        {NaN, 110.0, 10.0, 1.0, 20, 0.0, 10.0, 11},
        // Too many divisions: the step grows to 2, 5, 10 … times its value.
        {0.0, 250.0, 10.0, 1.0, 20, 0.0, 20.0, 13},
        {-30.0, 220.0, 10.0, 1.0, 20, -40.0, 20.0, 13},
        {0.0, 1e8, 10.0, 1.0, 20, 0.0, 5e6, 20},
        {0.0, 1e8, 1.0, 0.1, 20, 0.0, 5e6, 20},
        {-1e8, 0.0, 10.0, 1.0, 20, -1e8, 1e7, 11},
        // No scale for a top or step that is no number.
        {0.0, NaN, 10.0, 1.0, 20, 0.0, 1.0, 0},
        {0.0, INF, 10.0, 1.0, 20, 0.0, 1.0, 0},
        {0.0, 10.0, 0.0, 1.0, 20, 0.0, 1.0, 0},
    };
    for (const auto& f : faelle) {
        const auto t = TAusdehnungDruecke::skalenteilung(f.unten, f.oben, f.schritt, f.d, f.max);
        SCOPED_TRACE(testing::Message() << f.unten << " .. " << f.oben << " step " << f.schritt);
        EXPECT_EQ(t.n, f.n);
        EXPECT_DOUBLE_EQ(t.unten, f.ergUnten);
        EXPECT_NEAR(t.schritt, f.ergSchritt, f.ergSchritt * 1e-12);
        EXPECT_LE(t.n, f.max);
        if (t.n > 0 && std::isfinite(f.unten)) {
            EXPECT_LE(t.unten, std::min(f.unten, 0.0));
        }
    }
}

// Whether the rectangle holds ink darker than the scale's stripes (a label's glyphs).
bool tinte(const QImage& bild, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 200)
                return true;
    return false;
}

// Rows of the picture's bar column in a colour.
int zeilenIn(const QImage& bild, const QColor& farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        n += bild.pixelColor(177, y) == farbe;
    return n;
}

// Rows with a tick of the scale: the gray mark at the column's left edge.
int striche(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        n += bild.pixelColor(160, y) == QColor(128, 128, 128);
    return n;
}

QImage pegelbild(const TAusdehnungDruecke::t_Pegelskala& skala, const QList<Balken>& balken) {
    QImage bild(211, 213, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    TAusdehnungDruecke::zeichnePegelbild(p, nullptr, 8, QStringLiteral("DejaVu Sans"), bild.rect(), skala,
                                         balken);
    p.end();
    return bild;
}

TEST_F(Pegelbild, LevelsBelowZeroStayInsideTheFrame) {
    // -20 … 12 °C: lowest, flow, return and highest temperature of a brine circuit.
    const QColor GELB(230, 200, 0);
    const QImage bild = pegelbild({{QString(), QStringLiteral("°C"), 125}, 12.0, 10.0},
                                  {{-20.0, ROT, QStringLiteral("tsmin"), 0},
                                   {2.0, GRUEN, QStringLiteral("tvk"), 0},
                                   {3.0, BLAU, QStringLiteral("trk"), 0},
                                   {27.0, GELB, QStringLiteral("tsmax"), 0}});
    // Four divisions from -20 to 20 °C of (213 - 10) / 4 = 50 px: the bars from the scale's bottom at y =
    // 208.
    EXPECT_EQ(striche(bild), 5);
    EXPECT_EQ(zeilenIn(bild, GRUEN), 10);
    EXPECT_EQ(zeilenIn(bild, BLAU), 15);
    EXPECT_EQ(zeilenIn(bild, GELB), 136);
    EXPECT_EQ(bild.pixelColor(177, 207), GRUEN) << "the flow bar starts at the lowest temperature";
    EXPECT_EQ(bild.pixelColor(177, 209), QColor(240, 240, 240)) << "nothing below the scale";
    // The lowest label inside the picture, the highest at its level.
    EXPECT_TRUE(tinte(bild, QRect(184, 196, 27, 17)));
    EXPECT_TRUE(tinte(bild, QRect(184, 40, 27, 16)));
}

TEST_F(Pegelbild, LabelsOfNearLevelsMoveApart) {
    // Four pressures 0.1 bar apart on a scale of 3 bar: their labels would lie on each other.
    const QImage bild = pegelbild({{QString(), QStringLiteral("bar"), 115}, 3.0, 1.0},
                                  {{2.6, ROT, QStringLiteral("pst"), 0},
                                   {0.1, BLAU, QStringLiteral("po"), 0},
                                   {0.1, GRUEN, QStringLiteral("pe"), 0},
                                   {0.2, ROT, QStringLiteral("psv"), 0}});
    // Rows with ink right of the bars, in runs: one run per label, none touching the next.
    QList<std::pair<int, int>> laeufe;
    for (int y = 0; y < bild.height(); ++y) {
        if (!tinte(bild, QRect(184, y, 27, 1)))
            continue;
        if (!laeufe.isEmpty() && laeufe.last().second == y - 1)
            laeufe.last().second = y;
        else
            laeufe.append({y, y});
    }
    EXPECT_EQ(laeufe.size(), 4);
    for (const auto& l : laeufe) {
        EXPECT_GE(l.first, 0);
        EXPECT_LT(l.second, bild.height());
    }
}

TEST_F(Pegelbild, HostileLevelsDrawABoundedScale) {
    const double werte[] = {1e8, -1e8, 1e300, -1e300, std::numeric_limits<double>::max()};
    for (const double w : werte) {
        const QImage bild =
            pegelbild({{QString(), QStringLiteral("°C"), 125}, w, 10.0},
                      {{5.0, BLAU, QStringLiteral("tsmin"), 0}, {w - 5.0, ROT, QStringLiteral("tst"), 0}});
        SCOPED_TRACE(w);
        EXPECT_GT(striche(bild), 1);
        EXPECT_LE(striche(bild), (213 - 10) / TAusdehnungDruecke::MIN_STUFENHOEHE + 1);
    }
}

} // namespace
