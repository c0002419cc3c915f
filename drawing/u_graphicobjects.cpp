/*
 * Turns figures and text blocks into calls on a canvas. The shape initialisers hand their points
 * to InitPolyLine or InitPolygon, and rotations, scalings and shifts all run through
 * transformiere. Both routes end in CalcCenter, so min, max and center follow the points; code
 * that writes into p by another way has to call CalcCenter afterwards. A text keeps its height in
 * drawing units and asks the multi-canvas for the pixel size at each draw, so the current zoom
 * decides how large it appears.
 */
#include "drawing/u_graphicobjects.h"

#include "drawing/u_dxfcanvas.h"
#include "drawing/u_multicanvas.h"

#include <cmath>

// ---- TFigur ------------------------------------------------------------------------------------

TFigur::TFigur(TFigurtyp neuerFigurTyp) : figurtyp(neuerFigurTyp) {
    InitFigur();
}

// Leaves figurtyp, center, min, max and vr as they are; only the look, the transform kind and the
// points are reset.
void TFigur::InitFigur() {
    this_pen = QPen(Qt::black, 1, Qt::SolidLine);
    this_brush = QBrush(Qt::white, Qt::SolidPattern);
    visible = true;
    TransformType = tt_vektor;
    p.clear();
}

void TFigur::setFigurePointsCounter(int cn) {
    p.resize(std::max(0, cn));
}

void TFigur::setFigurePoint(int pos, const TVec3& np) {
    if (pos < 0 || pos >= p.size())
        throw EZeichnungFehler(QStringLiteral("Es wurde ein Figurenpunkt gesetzt, der nicht existiert."));
    p[pos] = np;
}

// The number of points stays as it was: surplus points in sp are ignored. An empty sp is refused
// even for a figure without points. The box and center are not recalculated here.
bool TFigur::setFigureData(const TVecArray& sp) {
    if (sp.isEmpty() || sp.size() < p.size())
        return false;
    for (qsizetype i = 0; i < p.size(); ++i)
        p[i] = sp[i];
    return true;
}

void TFigur::InitLine(const TVec3& v1, const TVec3& v2) {
    InitPolyLine({v1, v2});
}

void TFigur::InitTriangle(const TVec3& v1, const TVec3& v2, const TVec3& v3) {
    InitPolygon({v1, v2, v3});
}

void TFigur::InitQuad(const TVec3& v1, const TVec3& v2, const TVec3& v3, const TVec3& v4) {
    InitPolygon({v1, v2, v3, v4});
}

void TFigur::InitPolyLine(const TVecArray& Points) {
    figurtyp = ft_polyline;
    p = Points;
    CalcCenter();
}

void TFigur::InitPolygon(const TVecArray& Points) {
    figurtyp = ft_polygon;
    p = Points;
    CalcCenter();
}

// Angles are rounded to whole degrees, so the sides can differ slightly: 7 segments give 0, 51,
// 103, 154 and so on. With 0 segments the loop never reaches the division and the polygon is
// empty.
void TFigur::InitCircle(quint16 Segments) {
    TVecArray punkte;
    for (int k = 0; k < Segments; ++k)
        punkte << CirclePoint(static_cast<int>(std::nearbyint(360.0 / Segments * k)));
    InitPolygon(punkte);
}

// Without points the old box and center stay. The box starts at the first point, not at zero, so a
// figure far from the origin does not include the origin.
void TFigur::CalcCenter() {
    if (p.isEmpty())
        return;
    min = max = p.first();
    for (const TVec3& v : p)
        Vec3CheckExt(v, min, max);
    center = MakeVec3((double(min.x) + max.x) / 2, (double(min.y) + max.y) / 2, (double(min.z) + max.z) / 2);
}

TVec3 TFigur::getLeftBottomPoint() const {
    return ecke(false);
}

TVec3 TFigur::getRightTopPoint() const {
    return ecke(true);
}

// Works on the points themselves, not on min and max, so the result is right even when CalcCenter
// has not run since p changed. The corner need not be a point of the figure: (0, 5) and (3, 1)
// give (0, 1) and (3, 5).
TVec3 TFigur::ecke(bool rechtsOben) const {
    if (p.isEmpty())
        return {};
    TVec3 lo = p.first();
    TVec3 hi = lo;
    for (const TVec3& v : p)
        Vec3CheckExt(v, lo, hi);
    return rechtsOben ? hi : lo;
}

// Changes the points for good, so repeated calls add up. vr is transformed like a point and
// therefore also takes part in shifts.
void TFigur::transformiere(const T3DMatrix& M) {
    for (TVec3& v : p)
        v = TransformVec3(v, M);
    CalcCenter();
    vr = TransformVec3(vr, M);
}

// Moves the pivot to the origin, applies kern there and moves back, so the pivot itself stays in
// place. Scaling by 2 about x = 3 takes x = 5 to 2, then 4, then 7. In another order the figure
// would drift away from pa.
void TFigur::umPivot(const TVec3& pa, const T3DMatrix& kern) {
    T3DMatrix m = MatrixTranslate(IdentityMatrix, -pa.x, -pa.y, -pa.z);
    m = MatrixMultiply(kern, m);
    m = MatrixTranslate(m, pa.x, pa.y, pa.z);
    transformiere(m);
}

void TFigur::rotateX(const TVec3& pa, const TWinkel& w) {
    umPivot(pa, RotationMatrixX(w.getRad()));
}

void TFigur::rotateY(const TVec3& pa, const TWinkel& w) {
    umPivot(pa, RotationMatrixY(w.getRad()));
}

void TFigur::rotateZ(const TVec3& pa, const TWinkel& w) {
    umPivot(pa, RotationMatrixZ(w.getRad()));
}

void TFigur::scale(const TVec3& pa, double z) {
    umPivot(pa, ScalingMatrix(z, z, z));
}

void TFigur::scale(const TVec3& pa, const TVec3& v) {
    umPivot(pa, ScalingMatrix(v.x, v.y, v.z));
}

void TFigur::scaleX(const TVec3& pa, double z) {
    umPivot(pa, ScalingMatrix(z, 1, 1));
}

void TFigur::scaleY(const TVec3& pa, double z) {
    umPivot(pa, ScalingMatrix(1, z, 1));
}

void TFigur::scaleZ(const TVec3& pa, double z) {
    umPivot(pa, ScalingMatrix(1, 1, z));
}

void TFigur::translate(const TVec3& v) {
    transformiere(TranslationMatrix(v.x, v.y, v.z));
}

void TFigur::Draw(TTVCanvas& c) const {
    if (p.isEmpty() || !visible)
        return;
    // Copies are needed because Pen() and Brush() return references into the canvas, which the
    // next lines overwrite.
    const QPen pen = c.Pen();
    const QBrush brush = c.Brush();
    c.Pen() = this_pen;
    c.Brush() = this_brush;
    if (figurtyp == ft_polygon)
        c.Polygon(p, TransformType);
    else
        c.Polyline(p, TransformType);
    c.Pen() = pen;
    c.Brush() = brush;
}

// The test runs in pixels of the current view, so the same Pos can hit or miss after a zoom. A
// polyline is tested like a polygon, and visible is not consulted.
bool TFigur::IsPointOn(const TMultiCanvas& C, const QPoint& Pos) const {
    return PointInPolygon(C.ProjectArray(p), Pos);
}

// ---- TText -------------------------------------------------------------------------------------

TText::TText(const TVec3& anch, double height, int maxHeight)
    : Anchor(anch), MaxSizePX(maxHeight), FontHeight(height) {}

void TText::Add(const QStringList& Str) {
    for (const QString& s : Str)
        if (!s.isEmpty())
            Lines << s;
}

// Unlike a figure, a text leaves its font, alignment and background mode set on the canvas after
// drawing.
void TText::Draw(TMultiCanvas& C, double abstand, bool empty) {
    TTVCanvas* canvas = C.Canvas();
    if (!canvas)
        return;
    // The angle takes the multi-canvas's flip factor into account before it reaches the canvas.
    const int winkel = Rot * C.FlipFactor();
    int groesse = C.LengthInPX(static_cast<float>(FontHeight));
    // With the default height 0.1, Zoom 1 gives 2 pixels and nothing is drawn on screen; Zoom 3
    // gives 6 pixels, which is just enough.
    if (groesse < MinSizePX && !canvas->istDxf())
        return;
    if (MaxSizePX > 0)
        groesse = std::min(groesse, MaxSizePX);
    canvas->Font().setFamily(FontName);
    canvas->Text_FreeText(groesse, winkel, 400, FontColor);
    // Set again after Text_FreeText, so the lines are drawn in FontName whatever family that call
    // leaves in the font.
    canvas->Font().setFamily(FontName);
    canvas->SetBkMode(true);
    canvas->SetTextAlign(HAlign);
    if (empty)
        canvas->PolyTextOut(Anchor, {QStringLiteral(" ")}, groesse, winkel, VAlign, C.DrawInfo.Flip, 0);
    else
        canvas->PolyTextOut(Anchor, Lines, groesse, winkel, VAlign, C.DrawInfo.Flip,
                            C.LengthInPX(static_cast<float>(FontHeight * abstand)));
}

// The new anchor and height stay in the object, while the lines and the angle are reset even if
// Draw left the text out as too small. Lines must be added again before the next call.
void TText::DrawEx(TMultiCanvas& C, const TVec3& anch, double fHeight) {
    Anchor = anch;
    FontHeight = fHeight;
    Draw(C, 0, false);
    Lines.clear();
    Rot = 0;
}

// Lets a caller measure with the font Draw would use. Below MinSizePX the canvas keeps its font,
// here for a DXF canvas as well.
void TText::SetAll(TMultiCanvas& C) const {
    TTVCanvas* canvas = C.Canvas();
    const int groesse = C.LengthInPX(static_cast<float>(FontHeight));
    if (!canvas || groesse < MinSizePX)
        return;
    canvas->Font().setFamily(FontName);
    canvas->Text_FreeText(MaxSizePX > 0 ? std::min(groesse, MaxSizePX) : groesse, 0, 400, Qt::black);
    canvas->Font().setFamily(FontName);
}
