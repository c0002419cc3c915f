#pragma once

// The base of the drawing library: points, 4 × 4 matrices, angles, vectors and the small plane
// routines that the canvases and figures share.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <stdexcept>

// What the drawing library raises: a figure point that does not exist, a group code too long for a
// DXF file.
class EZeichnungFehler : public std::runtime_error {
public:
    explicit EZeichnungFehler(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// A point or direction in drawing units. Single precision, as the symbol files store it.
struct TVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const TVec3&) const = default;
};

using TVecArray = QList<TVec3>;
using TPointArray = QList<QPoint>;

// A transformation of row vectors multiplied from the left: x' = x m[0][0] + y m[1][0] + z m[2][0] +
// m[3][0], and so on; the translation sits in the fourth row, the fourth column is not used. m[r][c]
// is the element _(r+1)(c+1).
struct T3DMatrix {
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    bool operator==(const T3DMatrix&) const = default;
};

inline constexpr T3DMatrix IdentityMatrix{};

enum TTextHAlign { tha_left = 0, tha_center = 1, tha_right = 2 };
enum TTextVAlign { tva_top = 0, tva_center = 1, tva_bottom = 2 };
// tt_vektor: the point is in drawing units and is projected; tt_pixel: x and y are pixels already.
enum TTransformType { tt_vektor = 0, tt_pixel = 1 };
enum TWinkeltyp { rad = 0, deg = 1, grad = 2 };

TVec3 MakeVec3(double x, double y, double z);
TVec3 ZeroVec3();
TVec3 AddVec3(const TVec3& a, const TVec3& b);
TVec3 SubVec3(const TVec3& a, const TVec3& b);
TVec3 ScaleVec3(const TVec3& v, double f);
// Widens the box min/max so that it holds v.
void Vec3CheckExt(const TVec3& v, TVec3& min, TVec3& max);
TVec3 TransformVec3(const TVec3& v, const T3DMatrix& M);
int SignValue(double x);

// The product that applies B first, then A.
T3DMatrix MatrixMultiply(const T3DMatrix& A, const T3DMatrix& B);
// Angles in radians.
T3DMatrix RotationMatrixX(double a);
T3DMatrix RotationMatrixY(double a);
T3DMatrix RotationMatrixZ(double a);
T3DMatrix ScalingMatrix(double sx, double sy, double sz);
T3DMatrix TranslationMatrix(double tx, double ty, double tz);
// M followed by the rotation, scaling or translation.
T3DMatrix MatrixRotateX(const T3DMatrix& M, double a);
T3DMatrix MatrixRotateY(const T3DMatrix& M, double a);
T3DMatrix MatrixRotateZ(const T3DMatrix& M, double a);
T3DMatrix MatrixScale(const T3DMatrix& M, double sx, double sy, double sz);
T3DMatrix MatrixTranslate(const T3DMatrix& M, double tx, double ty, double tz);

// The pixel offset of length pixels at angle degrees (counter-clockwise, screen y downwards).
QPoint PolarPoint(int angle, int length);
// The point of the unit circle at angle degrees, as the figures' circles use it.
TVec3 CirclePoint(int angle);
// Edges count as inside.
bool PointInRect(const QRect& R, const QPoint& P);
// Whether the lines through the segments a1-a2 and b1-b2 cross; the crossing point is set when they do.
bool LinesIntersect(const QPointF& a1, const QPointF& a2, const QPointF& b1, const QPointF& b2,
                    QPointF* crossing = nullptr);
// Even-odd test; the closing edge counts when the last point differs from the first.
bool PointInPolygon(const TPointArray& points, const QPoint& P);

class TVektor;

// An angle with its unit.
class TWinkel {
public:
    TWinkel(double w, TWinkeltyp t) : wert(w), winkelTyp(t) {}
    // The angle of v in the plane named: 0 for a zero vector, otherwise the arc tangent of minus the
    // second component over the first, in degrees from 0 to 360.
    static TWinkel CreateAngXY(const TVektor& v);
    static TWinkel CreateAngYZ(const TVektor& v);
    static TWinkel CreateAngZX(const TVektor& v);

    double getRad() const;
    double getDeg() const;
    double getGrad() const;
    double getSin(double r) const;
    double getCos(double r) const;
    double getTan(double r) const;
    // Screen coordinates: y grows downwards.
    double getX(double r) const;
    double getY(double r) const;

    void add(const TWinkel& w);
    void sub(const TWinkel& w);
    TWinkel addNew(const TWinkel& w) const;
    TWinkel subNew(const TWinkel& w) const;
    // Converts the value into the new unit.
    void SetTyp(TWinkeltyp Value);

    double wert = 0.0;
    TWinkeltyp winkelTyp = deg;

private:
    static double inRad(double w, TWinkeltyp t);
    static double ausRad(double r, TWinkeltyp t);
};

// A 3-D vector in double precision. Operations named ...New leave the vector as it is.
class TVektor {
public:
    TVektor() = default;
    TVektor(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    explicit TVektor(const TVec3& v) : x(v.x), y(v.y), z(v.z) {}

    void SetVektor(double ax, double ay, double az);
    void SetVektor(const TVektor& v1) { *this = v1; }
    double abs() const;
    // The zero vector stays zero.
    TVektor normed() const;
    // Undefined for the zero vector.
    TVektor Normalize() const;
    TVektor& add(const TVektor& v);
    TVektor& add(double ax, double ay, double az);
    TVektor& sub(const TVektor& v);
    TVektor& sub(double ax, double ay, double az);
    TVektor& mul(double f);
    TVektor addNew(const TVektor& v) const;
    TVektor addNew(double ax, double ay, double az) const;
    TVektor subNew(const TVektor& v) const;
    TVektor subNew(double ax, double ay, double az) const;
    TVektor mulNew(double f) const;
    double scal(const TVektor& v) const;
    TVektor vect(const TVektor& v) const;
    TVektor TransformCoord(const T3DMatrix& mat) const;
    // Dir 1, 2, 3 subtract l from x, y, z; -2 and -3 add it to y and z; -1 and 0 add it to x.
    TVektor& AddDir(double l, int Dir);
    TVektor& max(const TVektor& v);
    TVektor& min(const TVektor& v);
    void CheckExt(TVektor& minV, TVektor& maxV) const;
    bool Equal(const TVektor& v) const;
    TVec3 Vec3() const;
    // "%.2f" of x, y and z with the user's decimal separator, joined by divider.
    QString ToString(QChar divider) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
