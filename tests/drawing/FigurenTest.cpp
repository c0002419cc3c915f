#include "drawing/u_graphicobjects.h"
#include "drawing/u_multicanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

TFigur quadrat(double breite, double hoehe) {
    TFigur f(ft_polygon);
    f.InitQuad(MakeVec3(0, 0, 0), MakeVec3(breite, 0, 0), MakeVec3(breite, hoehe, 0), MakeVec3(0, hoehe, 0));
    return f;
}

TEST(Figur, PointsThatDoNotExistAreRefused) {
    TFigur f(ft_polyline);
    f.InitLine(MakeVec3(0, 0, 0), MakeVec3(1, 0, 0));
    EXPECT_THROW(f.setFigurePoint(2, MakeVec3(0, 0, 0)), EZeichnungFehler);
    EXPECT_THROW(f.setFigurePoint(-1, MakeVec3(0, 0, 0)), EZeichnungFehler);
    EXPECT_NO_THROW(f.setFigurePoint(1, MakeVec3(2, 0, 0)));
    EXPECT_FALSE(f.setFigureData({MakeVec3(0, 0, 0)}));
    EXPECT_TRUE(f.setFigureData({MakeVec3(5, 0, 0), MakeVec3(6, 0, 0), MakeVec3(7, 0, 0)}));
    EXPECT_EQ(f.p, (TVecArray{MakeVec3(5, 0, 0), MakeVec3(6, 0, 0)}));
}

TEST(Figur, TransformationsAboutAPivot) {
    TFigur f = quadrat(4, 2);
    const TVec3 mitte = f.center;
    f.rotateZ(mitte, TWinkel(90, deg));
    EXPECT_NEAR(f.center.x, mitte.x, 1e-6);
    EXPECT_NEAR(f.center.y, mitte.y, 1e-6);
    EXPECT_NEAR(f.max.x - f.min.x, 2, 1e-6);
    EXPECT_NEAR(f.max.y - f.min.y, 4, 1e-6);

    TFigur g(ft_polyline);
    g.InitLine(MakeVec3(2, 3, 0), MakeVec3(1, 0, 0));
    g.scaleX(MakeVec3(1, 0, 0), 2);
    EXPECT_EQ(g.p[0], MakeVec3(3, 3, 0));
    EXPECT_EQ(g.p[1], MakeVec3(1, 0, 0));
    g.translate(MakeVec3(0, 1, 0));
    EXPECT_EQ(g.min, MakeVec3(1, 1, 0));
}

TEST(Figur, DrawingLeavesTheCanvasPenAndBrush) {
    QImage bild(60, 60, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    TMultiCanvas mc(&p, bild.rect());
    TTVCanvas* c = mc.Canvas();
    c->Pen() = QPen(Qt::green, 3);
    c->Brush() = QBrush(Qt::yellow);
    TFigur f = quadrat(1, 1);
    f.setBrushColor(Qt::red);
    f.Draw(*c);
    EXPECT_EQ(c->Pen(), QPen(Qt::green, 3));
    EXPECT_EQ(c->Brush(), QBrush(Qt::yellow));
    p.end();
    EXPECT_EQ(bild.pixelColor(40, 20), QColor(Qt::red));
}

TEST(Text, SizeFollowsTheZoomWithinItsLimits) {
    TText t(MakeVec3(0, 0, 0), 0.1);
    t.Add(QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")});
    EXPECT_EQ(t.Lines, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    QImage bild(200, 200, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QImage leer = bild;
    {
        QPainter p(&bild);
        TMultiCanvas mc(&p, bild.rect());
        // 0.1 units at zoom 2 are 4 pixels: too small for a screen.
        mc.DrawInfo.Zoom = 2;
        t.Draw(mc, 0, false);
        p.end();
        EXPECT_EQ(bild, leer);
        p.begin(&bild);
        // 40 pixels are drawn at 25.
        mc.DrawInfo.Zoom = 20;
        t.Draw(mc, 0, false);
        EXPECT_EQ(mc.Canvas()->Font().pixelSize(), 25);
    }
    EXPECT_NE(bild, leer);
}

} // namespace
