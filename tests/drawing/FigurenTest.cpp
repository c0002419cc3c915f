/*
 * Draws figures, text and plain pixel shapes into small QImages and reads single pixels back. The
 * first tests work on world units, partly through TMultiCanvas, which projects them about the
 * middle of the picture. The later ones use PixelLeinwand, which bundles picture, painter and
 * canvas with a known red pen and blue brush, so that a pixel's colour tells which of the two
 * touched it. A canvas draws through the painter it was given, so that painter has to be active
 * while drawing.
 */
#include "drawing/u_graphicobjects.h"
#include "drawing/u_multicanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <functional>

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
    // setFigureData reports by its result instead of an exception: fewer points than the figure
    // has are refused, more are cut to its count, so (7, 0, 0) is dropped below.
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
    // A quarter turn swaps the sides of the box, 4 by 2 becoming 2 by 4, so min and max must
    // follow the turned points.
    EXPECT_NEAR(f.max.x - f.min.x, 2, 1e-6);
    EXPECT_NEAR(f.max.y - f.min.y, 4, 1e-6);

    TFigur g(ft_polyline);
    g.InitLine(MakeVec3(2, 3, 0), MakeVec3(1, 0, 0));
    // Distances from the pivot x = 1 are doubled: 2 becomes 1 + (2 - 1) * 2 = 3, while the point
    // on the pivot stays.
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
    // The origin lies at (30, 30) and a unit is 20 pixels with y up, so the square covers about x
    // 30 to 50 and y 10 to 30, with (40, 20) in its middle.
    EXPECT_EQ(bild.pixelColor(40, 20), QColor(Qt::red));
}

TEST(Text, SizeFollowsTheZoomWithinItsLimits) {
    TText t(MakeVec3(0, 0, 0), 0.1);
    t.Add(QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")});
    EXPECT_EQ(t.Lines, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    QImage bild(200, 200, QImage::Format_RGB32);
    bild.fill(Qt::white);
    // QImage shares its pixels until one copy is written to; painting on bild detaches it, so leer
    // stays white.
    const QImage leer = bild;
    {
        // p is destroyed at the end of this block, which finishes painting before the last
        // comparison reads bild. mc is declared after p and so goes first, while its painter still
        // exists.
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
        // 0.1 units * 20 pixels * zoom 20 give the 40 pixels; the limit is read from the font that
        // Draw leaves on the canvas.
        EXPECT_EQ(mc.Canvas()->Font().pixelSize(), 25);
    }
    EXPECT_NE(bild, leer);
}

} // namespace

namespace {

// A canvas on a white picture of 40 by 40 pixels, red pen, blue brush.
struct PixelLeinwand {
    // The projection maps everything to (0, 0), since these tests pass pixel coordinates and do
    // not need it.
    PixelLeinwand()
        : bild(40, 40, QImage::Format_RGB32), canvas([](const TVec3&, bool) { return QPoint(); }) {
        bild.fill(Qt::white);
        maler.begin(&bild);
        canvas.ChangeHandle(&maler);
        canvas.Pen() = QPen(Qt::red, 0);
        canvas.Brush() = QBrush(Qt::blue);
    }
    QColor farbe(int x, int y) { return canvas.GetPixel(x, y); }

    // The order matters: members are destroyed in reverse, so the canvas goes before the painter,
    // and the painter ends before its picture is gone.
    QImage bild;
    QPainter maler;
    TTVCanvas canvas;
};

} // namespace

TEST(Leinwand, PixelOperationsPassToThePainterWithPenAndBrush) {
    struct Fall {
        const char* name;
        std::function<void(TTVCanvas&)> zeichne;
        QList<std::pair<QPoint, QColor>> pixel;
    };
    QImage quadrat(4, 4, QImage::Format_RGB32);
    quadrat.fill(Qt::green);
    const QList<Fall> faelle = {
        {"FillRect fills with the brush, no outline, right and bottom edges outside",
         [](TTVCanvas& c) { c.FillRect(QRect(QPoint(10, 10), QPoint(19, 19))); },
         {{{10, 10}, Qt::blue}, {{19, 19}, Qt::blue}, {{20, 20}, Qt::white}}},
        {"Rectangle: pen outline round the brush",
         [](TTVCanvas& c) { c.Rectangle(QRect(10, 10, 10, 10)); },
         {{{10, 10}, Qt::red}, {{19, 15}, Qt::red}, {{15, 15}, Qt::blue}, {{20, 15}, Qt::white}}},
        {"FrameRect: a border in the brush's colour, the inside untouched",
         [](TTVCanvas& c) { c.FrameRect(QRect(10, 10, 10, 10)); },
         {{{10, 15}, Qt::blue}, {{19, 15}, Qt::blue}, {{15, 15}, Qt::white}}},
        {"Ellipse from two corners: filled in the middle, corners left",
         [](TTVCanvas& c) { c.Ellipse(5, 5, 35, 35); },
         {{{20, 20}, Qt::blue}, {{5, 5}, Qt::white}, {{34, 34}, Qt::white}}},
        {"RoundRect: rounded corners left, sides drawn",
         [](TTVCanvas& c) { c.RoundRect(5, 5, 35, 35, 16, 16); },
         {{{5, 5}, Qt::white}, {{5, 20}, Qt::red}, {{20, 20}, Qt::blue}}},
        {"Draw unscaled at its corner",
         [&quadrat](TTVCanvas& c) { c.Draw(30, 30, quadrat); },
         {{{30, 30}, Qt::green}, {{33, 33}, Qt::green}, {{34, 34}, Qt::white}}},
        {"StretchDraw scaled into the rectangle",
         [&quadrat](TTVCanvas& c) { c.StretchDraw(QRect(0, 0, 20, 20), quadrat); },
         {{{0, 0}, Qt::green}, {{19, 19}, Qt::green}, {{20, 20}, Qt::white}}},
        {"Polygon of pixel points with pen and brush",
         [](TTVCanvas& c) {
             // The edge from (0, 30) back to (0, 0) is not in the list; red at (0, 15) shows that
             // Polygon closes the outline itself.
             c.Polygon(QPolygon({QPoint(0, 0), QPoint(30, 0), QPoint(30, 30), QPoint(0, 30)}));
         },
         {{{15, 15}, Qt::blue}, {{0, 15}, Qt::red}}},
        {"Polyline of pixel points is not filled",
         [](TTVCanvas& c) {
             // (15, 15) lies on the straight way from the last point back to the first, so white
             // there rules out both a fill and a closing line.
             c.Polyline(QPolygon({QPoint(0, 0), QPoint(30, 0), QPoint(30, 30)}));
         },
         {{{15, 0}, Qt::red}, {{30, 15}, Qt::red}, {{15, 15}, Qt::white}}},
        {"MoveTo and LineTo leave out the end pixel",
         [](TTVCanvas& c) {
             c.MoveTo(2, 20);
             c.LineTo(12, 20);
         },
         {{{2, 20}, Qt::red}, {{11, 20}, Qt::red}, {{12, 20}, Qt::white}}},
        {"SetPixel sets one pixel",
         [](TTVCanvas& c) { c.SetPixel(7, 8, Qt::green); },
         {{{7, 8}, Qt::green}, {{8, 8}, Qt::white}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PixelLeinwand l;
        f.zeichne(l.canvas);
        for (const auto& [punkt, farbe] : f.pixel)
            EXPECT_EQ(l.farbe(punkt.x(), punkt.y()), farbe) << punkt.x() << "," << punkt.y();
        // The pen and brush stay the canvas's own.
        EXPECT_EQ(l.canvas.Pen().color(), QColor(Qt::red));
        EXPECT_EQ(l.canvas.Brush().color(), QColor(Qt::blue));
    }
}

TEST(Leinwand, AnArcRunsCounterClockwiseFromItsStartRayToItsEndRay) {
    // Pixels of the pen in each quarter about the centre, a margin of two pixels off the axes.
    const auto viertel = [](int x1, int y1, int x2, int y2) {
        PixelLeinwand l;
        l.canvas.Arc(0, 0, 40, 40, x1, y1, x2, y2);
        // Index 0 is upper right, 1 upper left, 2 lower right, 3 lower left: the left half adds 1
        // and the lower half 2, so pixel (10, 30) counts in n[3].
        std::array<int, 4> n{};
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                if (std::abs(x - 20) > 2 && std::abs(y - 20) > 2 && l.farbe(x, y) == QColor(Qt::red))
                    ++n[(x < 20 ? 1 : 0) + (y < 20 ? 0 : 2)];
        return n;
    };
    // From three o'clock to twelve: the upper right quarter; the other way round: the other three.
    const std::array<int, 4> oben = viertel(39, 20, 20, 0);
    EXPECT_GT(oben[0], 0);
    EXPECT_EQ(oben[1] + oben[2] + oben[3], 0);
    const std::array<int, 4> rest = viertel(20, 0, 39, 20);
    EXPECT_EQ(rest[0], 0);
    EXPECT_GT(rest[1], 0);
    EXPECT_GT(rest[2], 0);
    EXPECT_GT(rest[3], 0);
}

TEST(Leinwand, TextsMoveThePenPositionAndACanvasWithoutPainterDrawsNothing) {
    PixelLeinwand l;
    l.canvas.Font().setPixelSize(12);
    const int breite = l.canvas.TextWidth(QStringLiteral("HH"));
    EXPECT_GT(breite, 0);
    l.canvas.TextOut(2, 3, QStringLiteral("HH"));
    EXPECT_EQ(l.canvas.PenPos(), QPoint(2 + breite, 3));
    // Counts pixels that differ from white, not red ones, because smoothed glyph edges can have
    // mixed colours.
    int dunkel = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            dunkel += l.farbe(x, y) != QColor(Qt::white);
    EXPECT_GT(dunkel, 0);
    // TextRect cuts the text at its rectangle.
    PixelLeinwand r;
    r.canvas.Font().setPixelSize(12);
    r.canvas.TextRect(QRect(0, 0, 3, 40), 0, 0, QStringLiteral("HHHH"));
    for (int x = 3; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            ASSERT_EQ(r.farbe(x, y), QColor(Qt::white)) << x << "," << y;

    // ChangeHandle is not called, so there is no painter. The drawing calls must return without
    // one, yet MoveTo and LineTo still keep the pen position, and GetPixel answers with an invalid
    // colour.
    TTVCanvas ohne([](const TVec3&, bool) { return QPoint(); });
    ohne.FillRect(QRect(0, 0, 5, 5));
    ohne.Ellipse(0, 0, 5, 5);
    ohne.Arc(0, 0, 5, 5, 5, 2, 2, 0);
    ohne.MoveTo(1, 1);
    ohne.LineTo(4, 4);
    EXPECT_EQ(ohne.PenPos(), QPoint(4, 4));
    EXPECT_FALSE(ohne.GetPixel(1, 1).isValid());
}
