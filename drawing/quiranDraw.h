#pragma once

// Plant symbols: a drawn symbol (TElement) is a list of figures read from a binary ".ems" symbol file or
// built from primitives; the plant sketch of the heating plant's input pages places them.

#include "drawing/u_graphicobjects.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class TMultiCanvas;

// The fixed offset that draws the supply line of a pipe pair above and to the right of the run, the
// return line below and to the left.
inline constexpr double ROHR_VERSATZ = 0.052;

class TElement {
public:
    TElement() = default;

    // The symbol of a file. A missing, truncated or damaged file gives an element without figures and
    // a line on the console (once per file and run); it never asks the user.
    static TElement CreateFromEMS(const QString& FileName);
    // Reads the records of a symbol file into element. False, with the reason in fehler, for a file
    // that ends inside a record or before its end tag, and for a polygon whose point count is below 1
    // or more than the bytes that remain can hold; element is then left without figures.
    static bool leseEms(const QByteArray& daten, TElement& element, QString* fehler = nullptr);
    // A two-pipe run: the return line moved down and left, the supply line up and right.
    static TElement CreateZweiRohr(const TVec3& StartPoint, const TVec3& EndPoint);
    // One red line without offset, marked as a pipe.
    static TElement CreateSimEinRohr(const TVec3& StartPoint, const TVec3& EndPoint, bool Vorlauf);

    void AddLine(const TVec3& v1, const TVec3& v2);
    void AddTriangle(const TVec3& v1, const TVec3& v2, const TVec3& v3);
    void AddQuad(const TVec3& v1, const TVec3& v2, const TVec3& v3, const TVec3& v4);
    void AddCircle(const TVec3& pos, double Radius, int PointCount);
    // A supply (red) or return (blue) line of width 2; with Versatz moved by the pipe offset.
    void AddEinRohr(const TVec3& StartPoint, const TVec3& EndPoint, bool Vorlauf, bool Versatz);
    void AddFromElement(const TElement& Element);
    void AddFigur(const TFigur& figur);

    // Angles in degrees, about the pivot (the origin when none is given).
    void RotateX(const TVec3& Pivot, double Value);
    void RotateY(const TVec3& Pivot, double Value);
    void RotateZ(const TVec3& Pivot, double Value);
    void RotateX(double Value) { RotateX({}, Value); }
    void RotateY(double Value) { RotateY({}, Value); }
    void RotateZ(double Value) { RotateZ({}, Value); }
    void ScaleX(const TVec3& Pivot, double Value);
    void ScaleY(const TVec3& Pivot, double Value);
    void ScaleZ(const TVec3& Pivot, double Value);
    void ScaleX(double Value) { ScaleX({}, Value); }
    void ScaleY(double Value) { ScaleY({}, Value); }
    void ScaleZ(double Value) { ScaleZ({}, Value); }
    void Translate(double x, double y, double z);
    void Translate(const TVec3& v) { Translate(v.x, v.y, v.z); }
    // FMin and FMax over the extents of all figures; transformations leave them as they were.
    void ProcessExt();

    // The line colour of every figure that does not keep its own; the fill colour likewise.
    void ColorizePen(const QColor& Color);
    void ColorizeBrush(const QColor& Color);
    void Colorize(const QColor& Color);

    // The figures in reverse order, so that earlier figures lie on top.
    virtual void Draw(TMultiCanvas& C) const;
    // The pixel rectangle around the projections of all figures' extents.
    QRect GetExtends(const TMultiCanvas& C) const;
    virtual ~TElement() = default;
    TElement(const TElement&) = default;
    TElement& operator=(const TElement&) = default;

    int FFigurenCount() const { return int(FFiguren.size()); }

    TVec3 FMin;
    TVec3 FMax;
    QList<TFigur> FFiguren;
};

// The counts that the plant sketch shows.
struct TQuiranDrawinInformation {
    int iKesselAnzahl = 0;
    bool bEinzelAbsicherung = false;
    bool bEntspannungstopf = false;
    int iRaditoren = 0;
    int iPlattenHKs = 0;
    int iKonvektoren = 0;
    int iLueftung = 0;
    int iFBHeizung = 0;
    int iTWE = 0;
    int iSystem = 0;

    bool operator==(const TQuiranDrawinInformation&) const = default;
};

// The schematic sketch of a heating plant on the generator and system pages: the caller fills
// DrawingInfo and draws it into a rectangle of a page picture.
class TQuiranDrawings {
public:
    // EMSFolder holds the sketch's symbol files; they are read once, here.
    explicit TQuiranDrawings(const QString& EMSFolder);
    ~TQuiranDrawings();

    TQuiranDrawings(const TQuiranDrawings&) = delete;
    TQuiranDrawings& operator=(const TQuiranDrawings&) = delete;

    // Draws the sketch of DrawingInfo fitted into Rect with a margin of 10 pixels. Nothing without an
    // active painter or in a rectangle too small to hold more than the margin; the painter leaves as it
    // came.
    void Draw(QPainter* Canvas, const QRect& Rect);
    // The same sketch as a DXF file (release 12, text form) in drawing units, without zoom: its lines
    // only. The file is replaced only by a complete one; false when it could not be written.
    bool DrawToDXF(const QString& FileName);
    // The bytes DrawToDXF writes; Vmin and Vmax become the sketch's extent.
    QByteArray dxfInhalt();
    // The elements of the sketch in drawing order, in drawing units.
    QList<TElement> skizze() const;
    // The symbol folder with its trailing "/".
    QString getEMSFolder() const { return emsFolder; }

    TQuiranDrawinInformation DrawingInfo;
    TVec3 Vmin;
    TVec3 Vmax;

private:
    TElement lade(const QString& name) const;

    QString emsFolder;
    TElement BaseHK;
    TElement BaseKessel;
    TElement BaseKonvektor;
    TElement BaseAusdehnung;
    TElement BaseRadiator;
    TElement BaseLueftung;
    TElement BaseFB;
    TElement BaseVerbraucher;
    TElement BaseVentil;
    TElement BaseTopf;
    TElement BaseTWE;
};

// The path of a symbol file in folder, matched whatever the case of its name on disk; empty when
// there is none.
QString findeSymbolDatei(const QString& ordner, const QString& dateiname);
