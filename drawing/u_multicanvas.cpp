/*
 * Projects world points to pixels and fits the view to a rectangle. V2P is the centre: lines,
 * polygons and hit tests go through it, and the canvas made here calls back into it. The view
 * lives in DrawInfo, where Zoom 1 means 20 pixels per unit and CenterPos is the pixel of the
 * projected origin. The fitting methods set Zoom first and then shift CenterPos, because the shift
 * depends on pixel positions at the new zoom. Methods that turn pixels back into world points
 * solve the plain projection for a given plane.
 */
#include "drawing/u_multicanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Pixels far outside any picture are clamped, so that no value overflows the conversion.
int runde(double x) {
    // NaN and infinity must be caught here: clamp lets NaN through, and converting it to int is
    // undefined.
    if (!std::isfinite(x))
        return 0;
    // The limits fit a 32-bit int. In the default rounding mode halves go to the even neighbour:
    // 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(std::clamp(x, -1e9, 1e9)));
}

// The edges just past the rectangle (left + width, top + height): the placement rules measure and centre
// with these, while QRect::right() and bottom() name the last pixel inside.
int rechts(const QRect& r) {
    return r.left() + r.width();
}

int unten(const QRect& r) {
    return r.top() + r.height();
}

// Integer division that truncates toward zero, as the placement rules count.
int halb(int x) {
    return x / 2;
}

} // namespace

TMultiCanvas::TMultiCanvas(QPainter* CanvasHandle, const QRect& R) {
    // The canvas has to exist before AssignCanvasRect, which hands it the painter.
    DrawInfo.Canvas = std::make_unique<TTVCanvas>(projektion());
    AssignCanvasRect(CanvasHandle, R);
}

TMultiCanvas::~TMultiCanvas() = default;

// The callback holds this and reads DrawInfo at each call, so a changed zoom applies at once. The
// multi-canvas must stay at its address as long as a canvas uses the callback.
TV2PCallBack TMultiCanvas::projektion() const {
    return [this](const TVec3& v, bool overrideMat) { return V2P(v, overrideMat); };
}

// Puts the origin back in the middle of R, so an earlier shift of the view is lost; Zoom is kept.
void TMultiCanvas::AssignCanvasRect(QPainter* CanvasHandle, const QRect& R) {
    if (DrawInfo.Canvas)
        DrawInfo.Canvas->ChangeHandle(CanvasHandle);
    DrawInfo.CenterPos = QPoint(R.left() + halb(R.width()), R.top() + halb(R.height()));
    Rect = R;
}

// Takes ownership and destroys the previous canvas. The new one brings its own projection and
// painter; neither is set here.
void TMultiCanvas::setCanvas(std::unique_ptr<TTVCanvas> canvas) {
    DrawInfo.Canvas = std::move(canvas);
}

// At Zoom 1 with CenterPos (100, 100), the point (2, 3, 0) lands at (140, 40) in the plain
// projection, since pixel y grows downwards; with Flip it lands at (140, 160). A z other than 0
// shifts the pixel along DepthAngle, shortened by DepthFactor.
QPoint TMultiCanvas::V2P(const TVec3& v1, bool OverrideMat) const {
    TVec3 v = v1;
    if (DrawInfo.UseMatrix && !OverrideMat)
        v = TransformVec3(v, DrawInfo.WorldMatrix);
    // Swapped after the world matrix, so the matrix still works on the original axes.
    if (DrawInfo.ZtoY)
        std::swap(v.y, v.z);
    const double s = 20.0 * DrawInfo.Zoom;
    const float a = static_cast<float>(DrawInfo.DepthAngle * std::numbers::pi / 180.0);
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    const double tiefe = s * DrawInfo.DepthFactor;
    const QPoint c = DrawInfo.CenterPos;
    int Y = runde(c.y() - v.y * s);
    int X = 0;
    if (!DrawInfo.Isometric) {
        X = runde(v.x * s + c.x());
        X = runde(X + cosA * v.z * tiefe);
        Y = runde(Y - sinA * v.z * tiefe);
    } else {
        // Here x and z both run along slanted axes: for an angle between 0 and 90 degrees z goes
        // up to the right and x down to the right, while y stays vertical.
        X = c.x();
        if (v.z != 0.0f) {
            X = runde(X + cosA * v.z * tiefe);
            Y = runde(Y - sinA * v.z * tiefe);
        }
        if (v.x != 0.0f) {
            X = runde(X + cosA * v.x * tiefe);
            Y = runde(Y + sinA * v.x * tiefe);
        }
    }
    // Mirrors the finished pixel about the horizontal line through CenterPos, so the depth shift
    // is mirrored too.
    if (DrawInfo.Flip)
        Y = 2 * c.y() - Y;
    return {X, Y};
}

// Without full only two corners are projected, which can miss parts of a box that is turned or
// drawn with depth; full projects all eight.
QRect TMultiCanvas::GetRect(const TVec3& iMin, const TVec3& iMax, bool full) const {
    TVecArray ecken{iMin, iMax};
    if (full)
        ecken = {iMin,
                 {iMax.x, iMin.y, iMin.z},
                 {iMin.x, iMax.y, iMin.z},
                 {iMax.x, iMax.y, iMin.z},
                 {iMin.x, iMin.y, iMax.z},
                 {iMax.x, iMin.y, iMax.z},
                 {iMin.x, iMax.y, iMax.z},
                 iMax};
    QPoint lo = V2P(ecken.first());
    QPoint hi = lo;
    for (const TVec3& e : ecken) {
        const QPoint p = V2P(e);
        lo = QPoint(std::min(lo.x(), p.x()), std::min(lo.y(), p.y()));
        hi = QPoint(std::max(hi.x(), p.x()), std::max(hi.y(), p.y()));
    }
    // Width and height are pixel distances, not pixel counts: a single point gives 0 by 0, which
    // ZoomToRect tests for.
    return QRect(lo.x(), lo.y(), hi.x() - lo.x(), hi.y() - lo.y());
}

bool TMultiCanvas::ZoomToRect(const QRect& R, const TVec3& min, const TVec3& max, bool full) {
    DrawInfo.Zoom = 1.0;
    QRect B = GetRect(min, max, full);
    if (B.width() == 0 && B.height() == 0) {
        DrawInfo.Zoom = 10.0;
        B = GetRect(min, max, full);
    }
    const int w = std::abs(B.width());
    const int h = std::abs(B.height());
    const int breite = std::abs(R.width());
    const int hoehe = std::abs(R.height());
    // The width decides first, less 10 pixels for a margin. A box of 200 by 100 at Zoom 1 in a
    // rectangle of 410 by 110 gives 400 / 200 = 2; the height would then be 200, so f becomes 100
    // / 100 = 1. A box without height never reaches the second division.
    double f = w != 0 ? (breite - 10) / double(w) : 1.0;
    if (hoehe < runde(h * f))
        f = (hoehe - 10) / double(h);
    DrawInfo.FitToRect = false;
    if (!(f > 0.0) || breite <= 10 || hoehe <= 10) {
        // Zoom 0 sends finite points to CenterPos, and the pixel-to-world methods then return the
        // origin instead of dividing by zero.
        DrawInfo.Zoom = 0.0;
        return false;
    }
    DrawInfo.Zoom = f;
    // Projected only now, with the final Zoom in place. The old CenterPos does not matter, because
    // the shift is the difference between the wanted and the actual middle.
    const QPoint P1 = V2P(min);
    const QPoint P2 = V2P(max);
    const QPoint M(P1.x() + halb(P2.x() - P1.x()), P1.y() + halb(P2.y() - P1.y()));
    DrawInfo.CenterPos += QPoint(R.left() + halb(R.width()) - M.x(), R.top() + halb(R.height()) - M.y());
    return true;
}

// Takes no account of depth or the world matrix: 0.1 units at Zoom 3 are 6 pixels.
int TMultiCanvas::LengthInPX(float length) const {
    return runde(length * 20.0 * DrawInfo.Zoom);
}

void TMultiCanvas::DrawLine(const TVec3& v1, const TVec3& v2) {
    if (Canvas())
        Canvas()->LineTo(v1, v2);
}

void TMultiCanvas::DrawLine(double ax, double ay, double az, double bx, double by, double bz) {
    DrawLine(MakeVec3(ax, ay, az), MakeVec3(bx, by, bz));
}

// Sends one line per pair of neighbours; fewer than two points draw nothing.
void TMultiCanvas::DrawPolyLine(const TVecArray& Points) {
    for (qsizetype i = 0; i + 1 < Points.size(); ++i)
        DrawLine(Points[i], Points[i + 1]);
}

void TMultiCanvas::DrawPolygon(const TVecArray& Points) {
    if (Canvas())
        Canvas()->Polygon(Points, tt_vektor);
}

TPointArray TMultiCanvas::ProjectArray(const TVecArray& Points) const {
    TPointArray res;
    res.reserve(Points.size());
    for (const TVec3& v : Points)
        res << V2P(v);
    return res;
}

// Solves the plain projection for z = 0: with CenterPos (100, 100) and Zoom 1, pixel (140, 40)
// gives (2, 3, 0). The world matrix, ZtoY, Isometric and Flip do not enter.
TVec3 TMultiCanvas::GetVectorAtPixel(int x, int y) const {
    const double s = 20.0 * DrawInfo.Zoom;
    if (s == 0.0)
        return {};
    return MakeVec3((x - DrawInfo.CenterPos.x()) / s, (DrawInfo.CenterPos.y() - y) / s, 0.0);
}

// A pixel fixes only two values, so the height must be given. The pixel's y then yields z, and z
// is needed to take the depth shift out of x. If depth has no vertical part, as at DepthAngle 0, z
// cannot be found and the origin is returned.
TVec3 TMultiCanvas::GetVecXZAtPixel(int x, int y, double yheight) const {
    const double s = 20.0 * DrawInfo.Zoom;
    const double a = DrawInfo.DepthAngle * std::numbers::pi / 180.0;
    const double tiefe = s * DrawInfo.DepthFactor;
    if (s == 0.0 || std::sin(a) * tiefe == 0.0)
        return {};
    const double z = (DrawInfo.CenterPos.y() - yheight * s - y) / (std::sin(a) * tiefe);
    const double xw = (x - DrawInfo.CenterPos.x() - std::cos(a) * z * tiefe) / s;
    return MakeVec3(xw, yheight, z);
}

// Measured in pixels of the current view, so the result changes with the zoom.
int TMultiCanvas::PointDist(const TVec3& v1, const TVec3& v2) const {
    const QPoint a = V2P(v1);
    const QPoint b = V2P(v2);
    const int dx = std::abs(a.x() - b.x());
    const int dy = std::abs(a.y() - b.y());
    if (dx != 0 && dy != 0 && (dx > 2000 || dy > 2000))
        return 2000;
    return runde(std::hypot(double(dx), double(dy)));
}

// Keeps Zoom and moves only the origin. R also becomes the rectangle that isVis tests against.
void TMultiCanvas::FocusPoint(const TVec3& V, const QRect& R) {
    const QPoint p = V2P(V);
    DrawInfo.CenterPos += QPoint(R.left() + halb(R.width()) - p.x(), R.top() + halb(R.height()) - p.y());
    Rect = R;
}

// An end inside Rect settles it. Otherwise the line can still pass through, and then it must cross
// one of the four edges.
bool TMultiCanvas::isVis(const TVec3& P1, const TVec3& P2) const {
    const QPoint a = V2P(P1);
    const QPoint b = V2P(P2);
    if (PointInRect(Rect, a) || PointInRect(Rect, b))
        return true;
    const QPointF ecken[4] = {QPointF(Rect.left(), Rect.top()), QPointF(rechts(Rect), Rect.top()),
                              QPointF(rechts(Rect), unten(Rect)), QPointF(Rect.left(), unten(Rect))};
    const QPointF fa(a);
    const QPointF fb(b);
    for (int i = 0; i < 4; ++i) {
        QPointF x;
        if (!LinesIntersect(fa, fb, ecken[i], ecken[(i + 1) % 4], &x))
            continue;
        // The crossing must lie on both segments.
        const auto auf = [&x](const QPointF& p, const QPointF& q) {
            // The small tolerance is needed because an upright or level segment has equal limits
            // in one direction, where a rounding error would reject a true crossing.
            return x.x() >= std::min(p.x(), q.x()) - 1e-9 && x.x() <= std::max(p.x(), q.x()) + 1e-9 &&
                   x.y() >= std::min(p.y(), q.y()) - 1e-9 && x.y() <= std::max(p.y(), q.y()) + 1e-9;
        };
        if (auf(fa, fb) && auf(ecken[i], ecken[(i + 1) % 4]))
            return true;
    }
    return false;
}

// Content is already in pixels of the current view, so f multiplies Zoom instead of replacing it:
// at Zoom 2, content 200 wide in Bounds 410 wide gives f = 2 and Zoom 4, if the height fits.
bool TMultiCanvas::ZoomToRealRect(const QRect& Bounds, const QRect& Content) {
    const int w = std::abs(Content.width());
    const int h = std::abs(Content.height());
    double f = w != 0 ? (std::abs(Bounds.width()) - 10) / double(w) : 1.0;
    if (std::abs(Bounds.height()) < runde(h * f))
        f = (std::abs(Bounds.height()) - 10) / double(h);
    DrawInfo.FitToRect = false;
    // On failure Zoom and CenterPos stay as they were, unlike in ZoomToRect.
    if (!(f > 0.0))
        return false;
    // Scale about the origin's pixel, then move the content's middle to the middle of Bounds.
    const QPoint c = DrawInfo.CenterPos;
    const QPointF mitte = QRectF(Content).center();
    // Pixel distances from CenterPos grow by f: with the origin at 100 and the middle at 150, f =
    // 2 moves the middle to 200.
    const QPointF neu = c + (mitte - c) * f;
    DrawInfo.Zoom *= f;
    DrawInfo.CenterPos += (QRectF(Bounds).center() - neu).toPoint();
    return true;
}
