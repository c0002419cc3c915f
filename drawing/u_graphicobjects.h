#pragma once

// The drawable objects of the library: a figure (polygon or polyline of world points with its own pen
// and brush) and a block of text lines anchored at a world point.

#include "drawing/u_GraphicHelpers.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QStringList>

class TTVCanvas;
class TMultiCanvas;

enum TFigurtyp { ft_polygon = 0, ft_polyline = 1 };
// The offset kind of a pipe line.
enum TVersatztyp { vt_none = 0, vt_vorlauf = 1, vt_ruecklauf = 2, vt_zirkulation = 3 };

// Drawing flags of a symbol file's figure.
inline constexpr quint16 DT_LINIENFARBE_FEST = 2;
inline constexpr quint16 DT_FUELLFARBE_FEST = 4;
inline constexpr quint16 DT_ROHR = 32;

class TFigur {
public:
    explicit TFigur(TFigurtyp neuerFigurTyp = ft_polygon);

    // Solid black pen of width 1, solid white brush, visible, world coordinates, no points.
    void InitFigur();
    void setFigurePointsCounter(int cn);
    // Throws EZeichnungFehler for a position beyond the last point.
    void setFigurePoint(int pos, const TVec3& np);
    // False when sp holds fewer points than the figure; otherwise takes the first n().
    bool setFigureData(const TVecArray& sp);
    void InitLine(const TVec3& v1, const TVec3& v2);
    void InitTriangle(const TVec3& v1, const TVec3& v2, const TVec3& v3);
    void InitQuad(const TVec3& v1, const TVec3& v2, const TVec3& v3, const TVec3& v4);
    void InitPolyLine(const TVecArray& Points);
    void InitPolygon(const TVecArray& Points);
    void InitCircle(quint16 Segments);

    int n() const { return int(p.size()); }
    // min, max and center from the points; nothing without points.
    void CalcCenter();
    TVec3 getLeftBottomPoint() const;
    TVec3 getRightTopPoint() const;
    // The corner of the points' bounding box; the origin without points.
    TVec3 ecke(bool rechtsOben) const;

    // All transformations about the pivot pa; angles from w.getRad().
    void rotateX(const TVec3& pa, const TWinkel& w);
    void rotateY(const TVec3& pa, const TWinkel& w);
    void rotateZ(const TVec3& pa, const TWinkel& w);
    void scale(const TVec3& pa, double z);
    void scale(const TVec3& pa, const TVec3& v);
    void scaleX(const TVec3& pa, double z);
    void scaleY(const TVec3& pa, double z);
    void scaleZ(const TVec3& pa, double z);
    void translate(const TVec3& v);

    void setPenColor(const QColor& c) { this_pen.setColor(c); }
    void setPenWidth(int w) { this_pen.setWidth(w); }
    void setPenStyle(Qt::PenStyle s) { this_pen.setStyle(s); }
    void setBrushColor(const QColor& c) { this_brush.setColor(c); }
    void setBrushStyle(Qt::BrushStyle s) { this_brush.setStyle(s); }
    QColor getPenColor() const { return this_pen.color(); }
    Qt::PenStyle getPenStyle() const { return this_pen.style(); }
    int getPenWidth() const { return this_pen.width(); }
    void setPen(const QPen& pen) { this_pen = pen; }
    void setBrush(const QBrush& brush) { this_brush = brush; }

    // Draws with the figure's pen and brush and leaves the canvas's own as they were.
    void Draw(TTVCanvas& c) const;
    bool IsPointOn(const TMultiCanvas& C, const QPoint& Pos) const;

    TVecArray p;
    TFigurtyp figurtyp = ft_polygon;
    TVec3 center;
    // Moves along with every transformation of the points.
    TVec3 vr;
    TVec3 min;
    TVec3 max;
    quint16 dt = 0;
    TTransformType TransformType = tt_vektor;
    int INDEX = 0;
    int tag = 0;
    TVersatztyp drawVersatz = vt_none;
    bool visible = true;
    bool oversee = false;
    bool dont_save = false;
    QBrush this_brush;
    QPen this_pen;
    bool overrideColor = false;
    QColor OColor;

private:
    void transformiere(const T3DMatrix& M);
    void umPivot(const TVec3& pa, const T3DMatrix& kern);
};

// Lines of text anchored at a world point; the size follows the zoom of the multi-canvas.
class TText {
public:
    TText() = default;
    TText(const TVec3& anch, double height, int maxHeight = 25);

    void Add(const QString& Str) { Lines << Str; }
    // Each string that is not empty.
    void Add(const QStringList& Str);
    // Below MinSizePX pixels a text is left out on screen; a DXF canvas always receives it. empty draws
    // one blank instead of the lines; abstand is the extra line spacing in units of the height.
    void Draw(TMultiCanvas& C, double abstand, bool empty);
    // Draws the lines at anch with height fHeight, then forgets them.
    void DrawEx(TMultiCanvas& C, const TVec3& anch, double fHeight);
    // The canvas font for the text's pixel size, upright, normal weight, black.
    void SetAll(TMultiCanvas& C) const;

    TVec3 Anchor;
    int MinSizePX = 6;
    // 0 or less: no upper limit.
    int MaxSizePX = 25;
    TTransformType TransformType = tt_vektor;
    QString FontName = QStringLiteral("Arial");
    // In drawing units.
    double FontHeight = 0.1;
    QColor FontColor = Qt::black;
    int Rot = 0;
    QStringList Lines;
    TTextVAlign VAlign = tva_top;
    TTextHAlign HAlign = tha_left;
};
