/*
 * Pins down the geometry that drawing rests on: matrices, angles, vector and plane helpers, and
 * the oblique projection of world points to pixels. The first half calls free functions and small
 * types with values that can be worked out by hand. The second half builds a TMultiCanvas without
 * a painter, because projection and zoom need just the target rectangle and DrawInfo; Zoom and
 * Flip set there act on the next V2P call.
 */
#include "drawing/u_GraphicHelpers.h"
#include "drawing/u_multicanvas.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Compares with a tolerance because the cosine of pi / 2 is not exactly zero in floating point,
// which leaves tiny remainders after a rotation.
void erwarteNahe(const TVec3& ist, const TVec3& soll) {
    EXPECT_NEAR(ist.x, soll.x, 1e-6);
    EXPECT_NEAR(ist.y, soll.y, 1e-6);
    EXPECT_NEAR(ist.z, soll.z, 1e-6);
}

TEST(Geometrie, MatricesTransformRowVectorsAndApplyTheSecondFactorFirst) {
    erwarteNahe(TransformVec3(MakeVec3(1, 0, 0), RotationMatrixZ(std::numbers::pi / 2)), MakeVec3(0, 1, 0));
    erwarteNahe(TransformVec3(MakeVec3(1, 2, 3), TranslationMatrix(1, -1, 0.5)), MakeVec3(2, 1, 3.5));
    erwarteNahe(TransformVec3(MakeVec3(1, 2, 3), ScalingMatrix(2, 3, -1)), MakeVec3(2, 6, -3));

    // Translate, then rotate by 90 degrees: (1, 0, 0) -> (2, 0, 0) -> (0, 2, 0).
    const T3DMatrix A = RotationMatrixZ(std::numbers::pi / 2);
    const T3DMatrix B = TranslationMatrix(1, 0, 0);
    const TVec3 p = MakeVec3(1, 0, 0);
    erwarteNahe(TransformVec3(p, MatrixMultiply(A, B)), TransformVec3(TransformVec3(p, B), A));
    erwarteNahe(TransformVec3(p, MatrixMultiply(A, B)), MakeVec3(0, 2, 0));
    // "M followed by" the new transformation.
    erwarteNahe(TransformVec3(p, MatrixTranslate(A, 1, 0, 0)), MakeVec3(1, 1, 0));
    erwarteNahe(TransformVec3(MakeVec3(0, 1, 0), RotationMatrixX(std::numbers::pi / 2)), MakeVec3(0, 0, 1));
    erwarteNahe(TransformVec3(MakeVec3(0, 0, 1), RotationMatrixY(std::numbers::pi / 2)), MakeVec3(1, 0, 0));
}

TEST(Geometrie, AnglesConvertBetweenTheirUnits) {
    const TWinkel w(180, deg);
    EXPECT_DOUBLE_EQ(w.getRad(), std::numbers::pi);
    EXPECT_DOUBLE_EQ(w.getGrad(), 200);
    TWinkel v(100, grad);
    v.SetTyp(deg);
    EXPECT_DOUBLE_EQ(v.wert, 90);
    EXPECT_NEAR(TWinkel(90, deg).getY(2), -2, 1e-12); // screen y grows downwards
    // The sum takes the unit of the left operand: 90 degrees plus pi / 2 radians is 180 in deg,
    // not pi in rad.
    const TWinkel s = TWinkel(90, deg).addNew(TWinkel(std::numbers::pi / 2, rad));
    EXPECT_EQ(s.winkelTyp, deg);
    EXPECT_DOUBLE_EQ(s.wert, 180);
    // Here too y grows downwards, so y = -1 points up and gives 90 degrees. The null vector has no
    // direction and gets 0.
    EXPECT_DOUBLE_EQ(TWinkel::CreateAngXY(TVektor(0, -1, 0)).getDeg(), 90);
    EXPECT_DOUBLE_EQ(TWinkel::CreateAngXY(TVektor()).getDeg(), 0);
}

TEST(Geometrie, BoxesVectorsAndPlaneTests) {
    TVec3 lo = MakeVec3(0, 0, 0);
    TVec3 hi = MakeVec3(2, 2, 2);
    Vec3CheckExt(MakeVec3(1, 1, 1), lo, hi);
    EXPECT_EQ(lo, MakeVec3(0, 0, 0));
    EXPECT_EQ(hi, MakeVec3(2, 2, 2));
    // Each component widens the box on its own: x = -1 lowers lo.x, y = 3 raises hi.y, and z = 1
    // lies inside and changes nothing.
    Vec3CheckExt(MakeVec3(-1, 3, 1), lo, hi);
    EXPECT_EQ(lo, MakeVec3(-1, 0, 0));
    EXPECT_EQ(hi, MakeVec3(2, 3, 2));

    // A null vector stays null instead of being divided by its length of zero.
    EXPECT_TRUE(TVektor().normed().Equal(TVektor()));
    EXPECT_NEAR(TVektor(3, 4, 0).normed().abs(), 1.0, 1e-12);
    EXPECT_TRUE(TVektor(1, 0, 0).vect(TVektor(0, 1, 0)).Equal(TVektor(0, 0, 1)));
    // The second argument names an axis by number, and its sign turns the direction: 2 takes 1
    // from y, -3 adds 1 to z. A number that names no axis, such as 7, leaves the vector as it is.
    EXPECT_TRUE(TVektor(1, 1, 1).AddDir(1, 2).Equal(TVektor(1, 0, 1)));
    EXPECT_TRUE(TVektor(1, 1, 1).AddDir(1, -3).Equal(TVektor(1, 1, 2)));
    EXPECT_TRUE(TVektor(1, 1, 1).AddDir(1, 7).Equal(TVektor(1, 1, 1)));
    EXPECT_EQ(SignValue(-0.5), -1);
    EXPECT_EQ(SignValue(0), 0);

    EXPECT_EQ(PolarPoint(90, 10), QPoint(0, -10));
    const TPointArray quadrat{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(PointInPolygon(quadrat, {5, 5}));
    EXPECT_FALSE(PointInPolygon(quadrat, {15, 5}));
    QPointF x;
    EXPECT_TRUE(LinesIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}, &x));
    EXPECT_EQ(x, QPointF(1, 1));
    EXPECT_FALSE(LinesIntersect({0, 0}, {1, 0}, {0, 1}, {1, 1}));
}

// The oblique projection: 20 pixels per unit at zoom 1, y up, depth 0.6 along 30 degrees.
TEST(Geometrie, ProjectionOfWorldPointsToPixels) {
    TMultiCanvas mc(nullptr, QRect(0, 0, 200, 100));
    const struct {
        TVec3 welt;
        QPoint pixel;
    } faelle[] = {
        {MakeVec3(0, 0, 0), {100, 50}},
        {MakeVec3(1, 0, 0), {120, 50}},
        {MakeVec3(0, 1, 0), {100, 30}},
        {MakeVec3(0, 0, 1), {110, 44}}, // 12 pixels at 30 degrees, each coordinate rounded on its own
    };
    for (const auto& f : faelle)
        EXPECT_EQ(mc.V2P(f.welt), f.pixel) << f.welt.x << " " << f.welt.y << " " << f.welt.z;
    EXPECT_EQ(mc.LengthInPX(0.5f), 10);
    // Half a pixel per unit: halves are rounded to the even pixel.
    mc.DrawInfo.Zoom = 0.025;
    // The exact values 100.5, 101.5 and 99.5 go to 100, 102 and 100; rounding halves up would give
    // 101 for the first.
    EXPECT_EQ(mc.V2P(MakeVec3(1, 0, 0)), QPoint(100, 50));
    EXPECT_EQ(mc.V2P(MakeVec3(3, 0, 0)), QPoint(102, 50));
    EXPECT_EQ(mc.V2P(MakeVec3(-1, 0, 0)), QPoint(100, 50));
    mc.DrawInfo.Zoom = 1.0;
    mc.DrawInfo.Flip = true;
    EXPECT_EQ(mc.V2P(MakeVec3(0, 1, 0)), QPoint(100, 70));
    EXPECT_EQ(mc.FlipFactor(), -1);
}

TEST(Geometrie, ZoomFitsTheBoxWithTenPixelsToSpare) {
    // The smaller ratio wins: for the flat target the width alone would allow (410 - 10) / 100 =
    // 4, but the height allows 1. A single point has no extent to divide by and keeps zoom 1; the
    // tiny target would come to (8 - 10) / 100.
    const struct {
        const char* fall;
        QRect ziel;
        TVec3 min, max;
        bool passt;
        double zoom;
    } faelle[] = {
        // 100 x 50 pixels at zoom 1: the width limits, (210 - 10) / 100.
        {"wide box", QRect(0, 0, 210, 210), MakeVec3(0, 0, 0), MakeVec3(5, 2.5, 0), true, 2.0},
        // The height limits: (60 - 10) / 50.
        {"flat target", QRect(0, 0, 410, 60), MakeVec3(0, 0, 0), MakeVec3(5, 2.5, 0), true, 1.0},
        {"single point", QRect(0, 0, 200, 100), MakeVec3(1, 1, 0), MakeVec3(1, 1, 0), true, 1.0},
        // A picture no larger than the margin would get a zoom of zero or below: it draws nothing.
        {"tiny target", QRect(0, 0, 8, 8), MakeVec3(0, 0, 0), MakeVec3(5, 2.5, 0), false, 0.0},
        {"narrow target", QRect(0, 0, 10, 200), MakeVec3(0, 0, 0), MakeVec3(5, 2.5, 0), false, 0.0},
    };
    for (const auto& f : faelle) {
        TMultiCanvas mc(nullptr, f.ziel);
        EXPECT_EQ(mc.ZoomToRect(f.ziel, f.min, f.max, false), f.passt) << f.fall;
        EXPECT_DOUBLE_EQ(mc.DrawInfo.Zoom, f.zoom) << f.fall;
        EXPECT_GE(mc.DrawInfo.Zoom, 0.0) << f.fall;
        if (!f.passt)
            continue;
        // The middle of the box's projected diagonal lands on the middle of the target.
        const QPoint a = mc.V2P(f.min);
        const QPoint b = mc.V2P(f.max);
        EXPECT_EQ(QPoint(a.x() + (b.x() - a.x()) / 2, a.y() + (b.y() - a.y()) / 2),
                  QPoint(f.ziel.left() + f.ziel.width() / 2, f.ziel.top() + f.ziel.height() / 2))
            << f.fall;
    }
}

TEST(Geometrie, BoxAroundAllEightCorners) {
    TMultiCanvas mc(nullptr, QRect(0, 0, 200, 100));
    const QRect zwei = mc.GetRect(MakeVec3(0, 0, 0), MakeVec3(1, 1, 1), false);
    const QRect acht = mc.GetRect(MakeVec3(0, 0, 0), MakeVec3(1, 1, 1), true);
    EXPECT_EQ(zwei, QRect(100, 24, 30, 26));
    // The corner (1, 0, 1) lies right of both diagonal corners, (0, 1, 0) above neither.
    EXPECT_EQ(acht, QRect(100, 24, 30, 26));
    // The same box given by another diagonal, so min.y is the larger one. Its ends land on (100,
    // 30) and (130, 44) and miss the rows 24 and 50, which (1, 1, 1) and (0, 0, 0) reach; with
    // eight corners the result is that of the first diagonal.
    EXPECT_EQ(mc.GetRect(MakeVec3(0, 1, 0), MakeVec3(1, 0, 1), false), QRect(100, 30, 30, 14));
    EXPECT_EQ(mc.GetRect(MakeVec3(0, 1, 0), MakeVec3(1, 0, 1), true), QRect(100, 24, 30, 26));
}

} // namespace
