#pragma once

// The drawing surface of the library and its DXF output. TTVCanvas draws world points through a
// projection onto a QPainter; TDXFCanvas records the same calls as the LINE and TEXT entities of a
// DXF release 12 file built by TDXFWriter.

#include "drawing/u_GraphicHelpers.h"
#include "foundation/Codepages.h"

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QStringList>

#include <functional>

class QPainter;

// Projects a world point to a pixel point (the multi-canvas's V2P); the canvas passes OverrideMat false.
using TV2PCallBack = std::function<QPoint(const TVec3& v1, bool OverrideMat)>;

// Draws projected lines, polygons and placed texts. The canvas keeps its own pen, brush, font and
// text placement, so that a canvas without a painter (the DXF canvas) still answers for them.
class TTVCanvas {
public:
    explicit TTVCanvas(TV2PCallBack V2PBack);
    virtual ~TTVCanvas();

    TTVCanvas(const TTVCanvas&) = delete;
    TTVCanvas& operator=(const TTVCanvas&) = delete;

    // The height of a line of the current font, in pixels.
    virtual int TextHeight(const QString& Text) const;
    // The line from S to P, its end point included.
    virtual void LineTo(const TVec3& S, const TVec3& P);
    // Lines of text at the projected point P: h is the line height in pixels, rot the angle in
    // degrees, abstand the extra spacing between lines; flip stacks the lines upwards.
    virtual void PolyTextOut(const TVec3& P, const QStringList& Texts, int h, int rot, TTextVAlign VAlign,
                             bool flip, double abstand);
    // Filled with the brush, outlined with the pen.
    virtual void Polygon(const TVecArray& Points, TTransformType transType);
    virtual void Polyline(const TVecArray& Points, TTransformType transType);

    // Passed to the painter in pixels, with the canvas's pen, brush and font; a canvas without a
    // painter (the DXF canvas) draws nothing. Rectangles hold their right and bottom edges outside,
    // as the pixel rectangles of the window system do.
    // The arc of the ellipse in (X1, Y1)-(X2, Y2), counter-clockwise from the ray towards (X3, Y3) to
    // the ray towards (X4, Y4); the whole ellipse when both rays are the same.
    virtual void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    // The picture unscaled with its upper left corner at (X, Y).
    virtual void Draw(int X, int Y, const QImage& Graphic);
    virtual void Ellipse(int X1, int Y1, int X2, int Y2);
    virtual void Ellipse(const QRect& Rect);
    // Filled with the brush, without an outline.
    virtual void FillRect(const QRect& Rect);
    // Outlined with the pen, filled with the brush.
    virtual void Rectangle(const QRect& Rect);
    // The picture scaled into Rect.
    virtual void StretchDraw(const QRect& Rect, const QImage& Graphic);
    // The text with its upper left corner at (X, Y), cut off at Rect.
    virtual void TextRect(const QRect& Rect, int X, int Y, const QString& Text);
    // Corners rounded by ellipses X3 wide and Y3 high.
    virtual void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);
    // A border one pixel wide in the brush's colour.
    virtual void FrameRect(const QRect& Rect);

    // The text with its upper left corner at (X, Y); the pen position moves to the text's end.
    void TextOut(int X, int Y, const QString& Text);
    int TextWidth(const QString& Text) const;
    void Polygon(const QPolygon& Points);
    void Polyline(const QPolygon& Points);
    // From the pen position to (X, Y), the end pixel left out; the pen position moves there.
    void LineTo(int X, int Y);
    void MoveTo(int X, int Y) { penPos = QPoint(X, Y); }
    QPoint PenPos() const { return penPos; }
    // The colour of a pixel of a picture the canvas draws on; invalid for any other device.
    QColor GetPixel(int X, int Y) const;
    void SetPixel(int X, int Y, const QColor& color);

    // The text font: TTS pixels high, Winkel degrees counter-clockwise, weight fw (100 to 900). False
    // when no font fits (TTS not above 0): the canvas keeps the font it had, and says so on the console.
    virtual bool Text_FreeText(int TTS, int Winkel, int fw, const QColor& FCOLOR);
    // The fixed text fonts; each returns the height of "|H|" in the new font.
    int Text_RechtsHK(int TTS, int fw);
    int Text_NormalHK(int TTS, int fw);
    int Text_Senkrecht(int TTS, int fw);
    int Text_Senkrecht_oben(int TTS, int fw);
    int Text_Senkrecht_obenD(int TTS, int fw);
    int Text_Senkrecht_unten(int TTS, int fw);
    int Text_Senkrecht_untenD(int TTS, int fw);
    int Text_SenkrechtD(int TTS, int fw);
    int Text_Normal(int TTS, int fw);
    int Text_Normal_Center(int TTS, int fw);
    int Text_Normal_r(int TTS, int fw);
    int Text_Diagonal(int TTS, int Winkel, int fw);
    int Text_DiagonalD(int TTS, int Winkel, int fw);
    // Back to the default font.
    void ResetFont();

    void SetTextAlign(TTextHAlign fMode) { textAlign = fMode; }
    TTextHAlign GetTextAlign() const { return textAlign; }
    // Only transparent text is drawn; the mode is kept for the caller.
    void SetBkMode(bool transparent) { transparenterHintergrund = transparent; }
    // The text angle of the current font, in degrees.
    int TextWinkel() const { return textWinkel; }

    QPainter* GetHandle() const { return painter; }
    // The painter the canvas draws on from now on; nullptr draws nothing.
    virtual void ChangeHandle(QPainter* newHandle);
    virtual void ChangeHandle(const TTVCanvas& newHandle);
    // Only the DXF canvas receives texts below the screen's smallest size.
    virtual bool istDxf() const { return false; }

    QPen& Pen() { return pen; }
    QBrush& Brush() { return brush; }
    QFont& Font() { return font; }
    QColor& FontColor() { return fontColor; }
    const QPen& Pen() const { return pen; }
    const QBrush& Brush() const { return brush; }
    const QFont& Font() const { return font; }
    const QColor& FontColor() const { return fontColor; }

protected:
    QPoint projiziere(const TVec3& v, TTransformType transType) const;
    QPolygon projiziere(const TVecArray& Points, TTransformType transType) const;

    TV2PCallBack callback;

private:
    int setzeTextFont(int TTS, int escapement, const QString& face, TTextHAlign align, int fw);

    QPainter* painter = nullptr;
    QPen pen;
    QBrush brush;
    QFont font;
    QColor fontColor;
    QPoint penPos;
    int textWinkel = 0;
    TTextHAlign textAlign = tha_left;
    bool transparenterHintergrund = false;
};

// A DXF release 12 file (text form) in memory, line by line: header and tables at creation, one entity
// per AddLine or AddText.
class TDXFWriter {
public:
    // The texts are written in the family's ANSI code page, which the header declares ($DWGCODEPAGE
    // "ANSI_1252" or "ANSI_1250").
    explicit TDXFWriter(t_Codepage codepage = t_Codepage::WESTEUROPAEISCH);

    void AddLine(const QString& layername, const QColor& color, const TVec3& v1, const TVec3& v2);
    // A rotation of exactly 45 degrees is written as 0.
    void AddText(const QString& layername, const QColor& color, const TVec3& v, double hoehe, double rotation,
                 const QString& text);

    // The whole file with its closing groups: text in the ANSI code page, lines ended by CR LF.
    // Characters the code page cannot hold become "?".
    QByteArray Inhalt() const;
    // Writes Inhalt() atomically; false when the file could not be written (the old one is kept).
    bool SaveToFile(const QString& filename) const;

    // The nearest AutoCAD colour index 1 to 255.
    static int ColorIndex(const QColor& color);
    // Reals as the file writes them: up to 15 significant digits, "." whatever the locale, always a
    // point or an exponent ("30.0", "0.5", "1.0E-6").
    static QString FloatText(double value);
    // The code line: right-aligned in three characters. Throws EDxfFehler for codes of 10000 or more.
    static QString GroupCodeText(int code);

private:
    void AddGroup(int code, const QString& value);
    void AddGroup(int code, int value);
    void AddGroup(int code, double value);
    void BeginSection(const QString& name);
    void EndSection();
    void BeginTable(const QString& name, int count);
    void EndTable();
    void AddTableEntry(const QString& kind, const QString& name, int flags);
    void AddLineType(const QString& name, const QString& description, int flags, int alignment,
                     const QList<double>& pattern);
    void AddLayer(const QString& name, const QString& lineType, int color, int flags);
    void AddStyle(const QString& name, int flags, const QString& fontFile, const QString& bigFontFile,
                  int generationFlags, double fixedHeight, double widthFactor, double lastHeight,
                  double obliqueAngle);
    void AddEntity(const QString& kind, const QString& layer, const QColor& color);
    void AddPoint(int code, const TVec3& point);

    t_Codepage codepage;
    // The lines so far, each ended by CR LF, in the ANSI code page.
    QByteArray zeilen;
};

// Records the canvas calls as DXF entities: lines, polygon sides and polyline segments on layer
// "ZEICHNUNG" in the pen's colour, texts on layer "TEXTE" in the font's colour.
class TDXFCanvas : public TTVCanvas {
public:
    explicit TDXFCanvas(TV2PCallBack V2PBack, t_Codepage codepage = t_Codepage::WESTEUROPAEISCH);
    ~TDXFCanvas() override;

    // The pixel operations of the canvas stay reachable beside the recorded ones.
    using TTVCanvas::LineTo;
    using TTVCanvas::Polygon;
    using TTVCanvas::Polyline;

    void LineTo(const TVec3& S, const TVec3& P) override;
    void PolyTextOut(const TVec3& P, const QStringList& Texts, int h, int rot, TTextVAlign VAlign, bool flip,
                     double abstand) override;
    void Polygon(const TVecArray& Points, TTransformType transType) override;
    void Polyline(const TVecArray& Points, TTransformType transType) override;
    bool Text_FreeText(int TTS, int Winkel, int fw, const QColor& FCOLOR) override;
    // The DXF canvas draws on no painter.
    void ChangeHandle(QPainter*) override {}
    void ChangeHandle(const TTVCanvas&) override {}
    bool istDxf() const override { return true; }

    // The height of the TEXT entities of a block of lines in drawing units: a long block is written
    // smaller. Each line stands one height plus 0.01 below the one before, the first below the anchor.
    static double TextHoehe(const QStringList& Texts);

    bool SaveToFile(const QString& filename) const { return dxf.SaveToFile(filename); }
    const TDXFWriter& Writer() const { return dxf; }

    int lastTextOrientation = 0;
    // True: points are projected to pixels first (y upwards); false: world points are written unchanged.
    bool Force2D = true;
    // Texts are written only when a client allows them.
    bool EnableText = false;

private:
    TVec3 ToDXFPoint(const TVec3& v) const;

    TDXFWriter dxf;
};
