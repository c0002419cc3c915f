#pragma once

// Maps the world (drawing units) onto a pixel rectangle by an oblique parallel projection: x to the
// right, y up, z along a shortened depth direction. Owns the canvas through which figures draw.

#include "drawing/u_GraphicHelpers.h"
#include "drawing/u_dxfcanvas.h"

#include <memory>

class QPainter;

struct TDrawInfo {
    std::unique_ptr<TTVCanvas> Canvas;
    // The pixel at which the world origin is drawn.
    QPoint CenterPos;
    // Pixels per drawing unit are 20 times Zoom.
    double Zoom = 1.0;
    float DepthFactor = 0.6f;
    // Degrees, counter-clockwise from the x axis.
    float DepthAngle = 30.0f;
    bool Isometric = false;
    // Mirrors the drawing about the horizontal through CenterPos (y grows downwards in the result).
    bool Flip = false;
    bool FitToRect = false;
    bool ZtoY = false;
    bool UseMatrix = false;
    T3DMatrix WorldMatrix;
    bool IsPrinting = false;
    QRect ClipRect;
};

class TMultiCanvas {
public:
    // CanvasHandle may be nullptr: the canvas then draws nothing (a DXF canvas replaces it).
    TMultiCanvas(QPainter* CanvasHandle, const QRect& R);
    virtual ~TMultiCanvas();

    TMultiCanvas(const TMultiCanvas&) = delete;
    TMultiCanvas& operator=(const TMultiCanvas&) = delete;

    // The canvas draws on CanvasHandle; the world origin goes to the middle of R.
    virtual void AssignCanvasRect(QPainter* CanvasHandle, const QRect& R);
    // Rounds half to even, each coordinate after its own step.
    virtual QPoint V2P(const TVec3& v1, bool OverrideMat = false) const;

    // Zoom and centre so that the box fills R with 10 pixels to spare in the limiting direction. False
    // (and nothing changed but the zoom, which is 0) when R is too small to hold anything beside that
    // margin: a negative zoom would draw the picture mirrored.
    bool ZoomToRect(const QRect& R, const TVec3& min, const TVec3& max, bool full);
    // The pixel box around the projected corners (two of them, or all eight when full); its width and
    // height are the differences of the extreme pixels.
    QRect GetRect(const TVec3& iMin, const TVec3& iMax, bool full) const;
    int LengthInPX(float length) const;
    int FlipFactor() const { return DrawInfo.Flip ? -1 : 1; }

    TTVCanvas* Canvas() const { return DrawInfo.Canvas.get(); }
    // Replaces the drawing canvas; the previous one is freed.
    void setCanvas(std::unique_ptr<TTVCanvas> canvas);
    // The projection that canvases of this multi-canvas use.
    TV2PCallBack projektion() const;

    void DrawLine(const TVec3& v1, const TVec3& v2);
    void DrawLine(double ax, double ay, double az, double bx, double by, double bz);
    void DrawPolyLine(const TVecArray& Points);
    void DrawPolygon(const TVecArray& Points);
    TPointArray ProjectArray(const TVecArray& Points) const;
    // The world point on the plane z = 0 under a pixel.
    TVec3 GetVectorAtPixel(int x, int y) const;
    // The world point on the plane y = yheight under a pixel.
    TVec3 GetVecXZAtPixel(int x, int y, double yheight) const;
    // 2000 when both differences are non-zero and one exceeds 2000.
    int PointDist(const TVec3& v1, const TVec3& v2) const;
    // V is drawn at the middle of R.
    void FocusPoint(const TVec3& V, const QRect& R);
    // Whether the segment can be seen in Rect.
    bool isVis(const TVec3& P1, const TVec3& P2) const;
    // Fits the pixel rectangle Content into Bounds with the same margin as ZoomToRect.
    bool ZoomToRealRect(const QRect& Bounds, const QRect& Content);

    QRect Rect;
    TDrawInfo DrawInfo;
    QRect SRect;
};
