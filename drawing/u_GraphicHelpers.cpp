/*
 * Does the vector, matrix, angle and plane geometry on which drawing code builds. Points are row
 * vectors: transforms are chained by the Matrix functions, each appending one step to the matrix
 * it receives, and the result is applied with TransformVec3 or, in double precision,
 * TransformCoord. TWinkel keeps a number together with its unit and converts by way of radians.
 * Angles between axes and pixels count y as pointing down, hence the negated sines. Nothing is
 * shared between calls; the order in which transforms are chained decides the result.
 */
#include "drawing/u_GraphicHelpers.h"

#include "foundation/whandle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Values pass through float here, so about seven significant digits survive; ScaleVec3 and
// TransformVec3 still calculate in double and narrow once at the end.
TVec3 MakeVec3(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

TVec3 ZeroVec3() {
    return {};
}

TVec3 AddVec3(const TVec3& a, const TVec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

TVec3 SubVec3(const TVec3& a, const TVec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

TVec3 ScaleVec3(const TVec3& v, double f) {
    return MakeVec3(v.x * f, v.y * f, v.z * f);
}

// Only widens the box, so min and max must be seeded first, for instance with the first point. A
// box started at zero would always include the origin.
void Vec3CheckExt(const TVec3& v, TVec3& min, TVec3& max) {
    min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
    max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
}

// The translation sits in row 3 of the matrix. Column 3 is not read and there is no division by a
// fourth coordinate, so only affine transforms come out right.
TVec3 TransformVec3(const TVec3& v, const T3DMatrix& M) {
    const auto& m = M.m;
    return MakeVec3(v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0] + m[3][0],
                    v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1] + m[3][1],
                    v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2] + m[3][2]);
}

// Both zeros and NaN give 0, since neither comparison holds for them.
int SignValue(double x) {
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

// The product is formed as B times A. With A a shift by 5 in x and B a doubling, x = 1 becomes 2
// and then 7, not 12.
T3DMatrix MatrixMultiply(const T3DMatrix& A, const T3DMatrix& B) {
    // Row vectors: v (B A) applies B first.
    T3DMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += B.m[i][k] * A.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

// Angle in radians. Only four cells are written, so T3DMatrix must start as the identity. A
// positive quarter turn takes the y axis to the z axis; RotationMatrixY takes z to x and
// RotationMatrixZ takes x to y.
T3DMatrix RotationMatrixX(double a) {
    T3DMatrix r;
    r.m[1][1] = std::cos(a);
    r.m[1][2] = std::sin(a);
    r.m[2][1] = -std::sin(a);
    r.m[2][2] = std::cos(a);
    return r;
}

T3DMatrix RotationMatrixY(double a) {
    T3DMatrix r;
    r.m[0][0] = std::cos(a);
    r.m[0][2] = -std::sin(a);
    r.m[2][0] = std::sin(a);
    r.m[2][2] = std::cos(a);
    return r;
}

T3DMatrix RotationMatrixZ(double a) {
    T3DMatrix r;
    r.m[0][0] = std::cos(a);
    r.m[0][1] = std::sin(a);
    r.m[1][0] = -std::sin(a);
    r.m[1][1] = std::cos(a);
    return r;
}

T3DMatrix ScalingMatrix(double sx, double sy, double sz) {
    T3DMatrix r;
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    return r;
}

T3DMatrix TranslationMatrix(double tx, double ty, double tz) {
    T3DMatrix r;
    r.m[3][0] = tx;
    r.m[3][1] = ty;
    r.m[3][2] = tz;
    return r;
}

// "M followed by" the new matrix: the new one is applied after M.
T3DMatrix MatrixRotateX(const T3DMatrix& M, double a) {
    return MatrixMultiply(RotationMatrixX(a), M);
}

T3DMatrix MatrixRotateY(const T3DMatrix& M, double a) {
    return MatrixMultiply(RotationMatrixY(a), M);
}

T3DMatrix MatrixRotateZ(const T3DMatrix& M, double a) {
    return MatrixMultiply(RotationMatrixZ(a), M);
}

T3DMatrix MatrixScale(const T3DMatrix& M, double sx, double sy, double sz) {
    return MatrixMultiply(ScalingMatrix(sx, sy, sz), M);
}

// Since the step comes last, an earlier scaling does not affect the shift: doubling and then
// moving by 1 takes 3 to 7, the other order gives 8. Turning about a pivot therefore means
// shifting by minus the pivot, rotating, and shifting back.
T3DMatrix MatrixTranslate(const T3DMatrix& M, double tx, double ty, double tz) {
    return MatrixMultiply(TranslationMatrix(tx, ty, tz), M);
}

// Whole degrees from the positive x axis, negated so that positive angles go up where y points
// down: 90 with length 10 gives (0, -10), 30 gives (9, -5).
QPoint PolarPoint(int angle, int length) {
    const float r = static_cast<float>(-angle * std::numbers::pi / 180.0);
    return {static_cast<int>(std::nearbyint(length * std::cos(r))),
            static_cast<int>(std::nearbyint(length * std::sin(r)))};
}

// Unlike PolarPoint this starts on the y axis and has radius 1: 0 gives (0, 1), 90 gives (-1, 0)
// up to rounding.
TVec3 CirclePoint(int angle) {
    const double r = -angle * std::numbers::pi / 180.0;
    return MakeVec3(std::sin(r), std::cos(r), 0.0);
}

// All four edges count as inside. The right limit is left + width, one more than QRect::right(): a
// rectangle from 0 with width 10 still accepts x = 10.
bool PointInRect(const QRect& R, const QPoint& P) {
    return R.left() <= P.x() && P.x() <= R.left() + R.width() && R.top() <= P.y() &&
           P.y() <= R.top() + R.height();
}

// Treats both pairs as endless lines, not segments. Parallel or identical lines, or a pair of
// equal points, give false and leave crossing untouched.
bool LinesIntersect(const QPointF& a1, const QPointF& a2, const QPointF& b1, const QPointF& b2,
                    QPointF* crossing) {
    const QPointF da = a2 - a1;
    const QPointF db = b2 - b1;
    const double det = da.x() * db.y() - da.y() * db.x();
    if (det == 0.0)
        return false;
    if (crossing) {
        // t is the position along a, 0 at a1 and 1 at a2. For (0,0)-(1,1) and (0,4)-(4,0) it is
        // -16 / -8 = 2, so the crossing (2,2) lies beyond a2.
        const double t = ((b1.x() - a1.x()) * db.y() - (b1.y() - a1.y()) * db.x()) / det;
        *crossing = a1 + t * da;
    }
    return true;
}

// Counts the edges crossed by the horizontal through P on either side; an odd count on both sides
// means inside.
bool PointInPolygon(const TPointArray& points, const QPoint& P) {
    const qsizetype n = points.size();
    if (n < 2)
        return false;
    // The outline may repeat its first point at the end or not; if it doesn't, the modulo below
    // supplies the closing edge.
    const bool geschlossen = points.first() == points.last();
    const qsizetype kanten = geschlossen ? n - 1 : n;
    int links = 0;
    int rechts = 0;
    for (qsizetype i = 0; i < kanten; ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % n];
        // Half-open in y so that a vertex on the ray's height counts once.
        if ((a.y() > P.y()) == (b.y() > P.y()))
            continue;
        // The test above guarantees different y values, so the divisor is never zero. A crossing
        // exactly at P counts as right: in a square from 0 to 10, (10,5) is inside and (0,5) is
        // outside.
        const double x = a.x() + double(P.y() - a.y()) * (b.x() - a.x()) / double(b.y() - a.y());
        if (x < P.x())
            ++links;
        else
            ++rechts;
    }
    return links % 2 == 1 && rechts % 2 == 1;
}

// ---- TWinkel -----------------------------------------------------------------------------------

double TWinkel::inRad(double w, TWinkeltyp t) {
    // A full circle is 360 deg or 400 grad, so 100 grad becomes pi / 2; rad passes through
    // unchanged.
    switch (t) {
    case deg:
        return w * std::numbers::pi / 180.0;
    case grad:
        return w * std::numbers::pi / 200.0;
    case rad:
        break;
    }
    return w;
}

double TWinkel::ausRad(double r, TWinkeltyp t) {
    switch (t) {
    case deg:
        return r * 180.0 / std::numbers::pi;
    case grad:
        return r * 200.0 / std::numbers::pi;
    case rad:
        break;
    }
    return r;
}

namespace {

// Direction of (a, b) in degrees, brought from atan2's signed range to a positive one. Because b
// is negated, (0, 1) gives -90 and so 270, while (0, -1) gives 90. A zero vector has no direction
// and gets 0.
TWinkel ebenenWinkel(double a, double b) {
    if (a == 0.0 && b == 0.0)
        return {0.0, deg};
    double w = std::atan2(-b, a) * 180.0 / std::numbers::pi;
    if (w < 0.0)
        w += 360.0;
    return {w, deg};
}

} // namespace

TWinkel TWinkel::CreateAngXY(const TVektor& v) {
    return ebenenWinkel(v.x, v.y);
}

TWinkel TWinkel::CreateAngYZ(const TVektor& v) {
    return ebenenWinkel(v.y, v.z);
}

TWinkel TWinkel::CreateAngZX(const TVektor& v) {
    return ebenenWinkel(v.z, v.x);
}

double TWinkel::getRad() const {
    return inRad(wert, winkelTyp);
}

double TWinkel::getDeg() const {
    return ausRad(getRad(), deg);
}

double TWinkel::getGrad() const {
    return ausRad(getRad(), grad);
}

double TWinkel::getSin(double r) const {
    return r * std::sin(getRad());
}

double TWinkel::getCos(double r) const {
    return r * std::cos(getRad());
}

double TWinkel::getTan(double r) const {
    return r * std::tan(getRad());
}

double TWinkel::getX(double r) const {
    return r * std::cos(getRad());
}

// Negated to match CreateAngXY: the angle 270 made from (0, 1) gives y = r again.
double TWinkel::getY(double r) const {
    return -r * std::sin(getRad());
}

// The operand is converted to this angle's unit, which stays: 90 deg plus 100 grad is 180 deg.
// Nothing wraps at a full circle, so 350 plus 20 is 370.
void TWinkel::add(const TWinkel& w) {
    wert += ausRad(w.getRad(), winkelTyp);
}

void TWinkel::sub(const TWinkel& w) {
    wert -= ausRad(w.getRad(), winkelTyp);
}

TWinkel TWinkel::addNew(const TWinkel& w) const {
    TWinkel r = *this;
    r.add(w);
    return r;
}

TWinkel TWinkel::subNew(const TWinkel& w) const {
    TWinkel r = *this;
    r.sub(w);
    return r;
}

void TWinkel::SetTyp(TWinkeltyp Value) {
    // Must come before the unit changes, because getRad reads the old value by the old unit.
    wert = ausRad(getRad(), Value);
    winkelTyp = Value;
}

// ---- TVektor -----------------------------------------------------------------------------------

void TVektor::SetVektor(double ax, double ay, double az) {
    x = ax;
    y = ay;
    z = az;
}

double TVektor::abs() const {
    return std::sqrt(scal(*this));
}

// The zero test avoids dividing by a zero length; Normalize has no such test and needs a vector
// with a length.
TVektor TVektor::normed() const {
    const double l = abs();
    return l == 0.0 ? TVektor() : mulNew(1.0 / l);
}

TVektor TVektor::Normalize() const {
    return mulNew(1.0 / abs());
}

TVektor& TVektor::add(const TVektor& v) {
    return add(v.x, v.y, v.z);
}

TVektor& TVektor::add(double ax, double ay, double az) {
    x += ax;
    y += ay;
    z += az;
    return *this;
}

TVektor& TVektor::sub(const TVektor& v) {
    return sub(v.x, v.y, v.z);
}

TVektor& TVektor::sub(double ax, double ay, double az) {
    x -= ax;
    y -= ay;
    z -= az;
    return *this;
}

TVektor& TVektor::mul(double f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
}

// Works on a copy, so this vector stays unchanged, whereas add alters it and returns it for
// chaining.
TVektor TVektor::addNew(const TVektor& v) const {
    return TVektor(*this).add(v);
}

TVektor TVektor::addNew(double ax, double ay, double az) const {
    return TVektor(*this).add(ax, ay, az);
}

TVektor TVektor::subNew(const TVektor& v) const {
    return TVektor(*this).sub(v);
}

TVektor TVektor::subNew(double ax, double ay, double az) const {
    return TVektor(*this).sub(ax, ay, az);
}

TVektor TVektor::mulNew(double f) const {
    return TVektor(*this).mul(f);
}

double TVektor::scal(const TVektor& v) const {
    return x * v.x + y * v.y + z * v.z;
}

// Order matters: x axis by y axis gives the z axis, swapped operands give its opposite.
TVektor TVektor::vect(const TVektor& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

TVektor TVektor::TransformCoord(const T3DMatrix& mat) const {
    const auto& m = mat.m;
    return {x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0],
            x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1],
            x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2]};
}

// The sign runs against the axis: Dir 3 with l = 2 lowers z by 2, Dir -3 raises it. 0 acts like
// -1, and other values change nothing.
TVektor& TVektor::AddDir(double l, int Dir) {
    switch (Dir) {
    case 1:
        x -= l;
        break;
    case 2:
        y -= l;
        break;
    case 3:
        z -= l;
        break;
    case -2:
        y += l;
        break;
    case -3:
        z += l;
        break;
    case -1:
    case 0:
        x += l;
        break;
    default:
        break;
    }
    return *this;
}

// Works per component, so the result can be a corner that equals neither vector: (1, 5, 0) and (3,
// 2, 0) give (3, 5, 0).
TVektor& TVektor::max(const TVektor& v) {
    x = std::max(x, v.x);
    y = std::max(y, v.y);
    z = std::max(z, v.z);
    return *this;
}

TVektor& TVektor::min(const TVektor& v) {
    x = std::min(x, v.x);
    y = std::min(y, v.y);
    z = std::min(z, v.z);
    return *this;
}

void TVektor::CheckExt(TVektor& minV, TVektor& maxV) const {
    minV.min(*this);
    maxV.max(*this);
}

// Exact comparison without tolerance; results of different calculations may differ in the last
// digits and count as unequal.
bool TVektor::Equal(const TVektor& v) const {
    return x == v.x && y == v.y && z == v.z;
}

TVec3 TVektor::Vec3() const {
    return MakeVec3(x, y, z);
}

QString TVektor::ToString(QChar divider) const {
    return zahlGerundet(x, 2) + divider + zahlGerundet(y, 2) + divider + zahlGerundet(z, 2);
}
