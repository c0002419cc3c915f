#include "HeizungTestSupport.h"

#include <QImage>
#include <QPainter>

#include <limits>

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
    // The picture ends at x = 212: the 28 px right of the labels' start at 184 are too little for "tsmax" at 8 pt.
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

} // namespace
