#pragma once

// A small retained drawing model for printout pages: a page is a tree of print items whose root, a
// TPrintSheet, is drawn onto a painter in one pass. Items are positioned relative to their parent in
// page units (2100 x 2970 on A4, one unit 0.1 mm); the painter maps those units onto its device, so
// the same tree draws the preview, the printer page, the PDF page and the page picture.

#include "foundation/QuiranBilder.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

// A colour as $BBGGRR; clNone paints nothing.
using TColor = quint32;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
// The red that marks a unit that does not meet its duty, as the result pages show it.
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clNone = 0x1FFFFFFF;

enum TAlignment : int { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// A rectangle as left, top, right and bottom, right and bottom outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int width() const { return Right - Left; }
    int height() const { return Bottom - Top; }
    bool isEmpty() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    QRect toQRect() const { return QRect(QPoint(Left, Top), QSize(width(), height())); }
    bool operator==(const TRect&) const = default;
};

// Size of a printout page in page units.
inline constexpr int SEITE_BREITE = 2100;
inline constexpr int SEITE_HOEHE = 2970;

// The font of a printout text: "Arial" is drawn in Liberation Sans and "Courier New" in Liberation
// Mono, which have the same widths. zellhoehe is the height of the text cell (ascent and descent) in
// page units; the font's pixel size is chosen so that its cell comes closest to it. Measuring widths
// with this font gives page units.
QFont druckSchrift(const QString& fontName, int zellhoehe, TFontStyles fontStyle);
// The width of text in that font, in page units.
int druckTextbreite(const QString& text, const QString& fontName, int zellhoehe, TFontStyles fontStyle);

class TPrintItem;
class TPrintBox;
class TPrintBoxBorder;
class TPrintRArrow;
class TPrintFilledBox;
class TPrintCircle;
class TPrintCircleBorder;
class TPrintArc;
class TPrintLine;
class TPrintText;
class TPrintTextRTF;
class TPrintImage;
class TPrintFullCross;
class TPrintBild;

// The children of an item; the list owns them.
using TPrintItemList = std::vector<std::unique_ptr<TPrintItem>>;

class TPrintItem {
public:
    // Does not insert the item into the parent: the AddPrint methods do.
    explicit TPrintItem(TPrintItem* Parent);
    virtual ~TPrintItem();

    TPrintItem(const TPrintItem&) = delete;
    TPrintItem& operator=(const TPrintItem&) = delete;

    // The rectangle on the painter: the parent's absolute top-left added to FRect.
    virtual void CalcAbsRect(TRect& rect) const;
    // The painter of the sheet the item belongs to; nullptr while the sheet has none.
    virtual QPainter* ReadCanvas() const;
    virtual int ReadHeight() const;
    virtual int ReadWidth() const;
    virtual void WriteCanvas(QPainter* canvas);
    // Draws the children in list order; every subclass draws itself first.
    virtual void Draw();

    TPrintItem* AddItem(std::unique_ptr<TPrintItem> Item);
    TPrintItem* GetItems(int index) const;
    // Replaces the child at index, freeing the one before.
    void SetItems(int index, std::unique_ptr<TPrintItem> Item);
    int Count() const { return int(FItems.size()); }
    const TPrintItemList& Items() const { return FItems; }
    // Takes the item out of its parent's list, which frees it: the item must not be used afterwards.
    void Remove();

    TRect AbsRect() const;

    TPrintBox* AddPrintBox(int Left, int Top, int Right, int Bottom, TColor Color, int Rounding);
    TPrintBoxBorder* AddPrintBoxBorder(int Left, int Top, int Right, int Bottom, TColor Color,
                                       TColor BorderColor, int BorderWidth, int Rounding, bool RepaintBorder);
    TPrintRArrow* AddPrintRArrow(int Left, int Top, int Right, int Bottom, TColor Color, int ArrowLength,
                                 int Rounding);
    TPrintFilledBox* AddPrintFilledBox(int Left, int Top, int Right, int Bottom, TColor Color,
                                       TColor ColorToRepaint, bool SafePaint);
    TPrintCircle* AddPrintCircle(QPoint Center, int Radius, TColor Color);
    TPrintCircleBorder* AddPrintCircleBorder(QPoint Center, int Radius, TColor Color, TColor BorderColor,
                                             int BorderWidth);
    TPrintArc* AddPrintArc(QPoint Center, int Radius, QPoint Point1, QPoint Point2, TColor Color, int Width);
    TPrintLine* AddPrintLine(QPoint PointA, QPoint PointB, TColor Color, int Width);
    // A text at (Left, Top) of its rectangle; an empty rectangle covers the whole parent.
    TPrintText* AddPrintText(const QString& Text, TRect Rect, int Left, int Top, int FontSize, TColor Color,
                             const QString& FontName, TFontStyles FontStyle, TColor BgColor, bool WordWrap,
                             int Escapement);
    // A text aligned in its rectangle, without wrap or rotation.
    TPrintText* AddPrintText(const QString& Text, TRect Rect, int Top, TAlignment Alignment, int FontSize,
                             TColor Color, const QString& FontName, TFontStyles FontStyle, TColor BgColor);
    TPrintTextRTF* AddPrintTextRTF(const QString& FileName, TRect Rect, int Left, int Top);
    TPrintImage* AddPrintImage(const QString& ImageFile, TRect Rect);
    TPrintFullCross* AddPrintFullCross(TColor Color);
    // A picture held in memory, stretched into Rect: the printout's logo and usage pictures.
    TPrintBild* AddPrintBild(const QImage& Bild, TRect Rect);

    TPrintItem* Parent = nullptr;
    TRect FRect;

protected:
    TPrintItemList FItems;

private:
    template <class T> T* anhaengen(std::unique_ptr<T> item) {
        T* p = item.get();
        AddItem(std::move(item));
        return p;
    }
};

// The root of a page: the painter it draws on and the page's extent.
class TPrintSheet : public TPrintItem {
public:
    explicit TPrintSheet(QPainter* Canvas = nullptr, QSize extent = QSize(SEITE_BREITE, SEITE_HOEHE));

    void CalcAbsRect(TRect& rect) const override;
    QPainter* ReadCanvas() const override { return FCanvas; }
    int ReadHeight() const override { return FExtent.height(); }
    int ReadWidth() const override { return FExtent.width(); }
    void WriteCanvas(QPainter* canvas) override { FCanvas = canvas; }

    // Fills the whole extent with white.
    void Clear();
    // Draws the page onto canvas, whose coordinates must be page units; the sheet keeps no painter.
    void DrawOn(QPainter* canvas);

    QPainter* FCanvas = nullptr;

private:
    QSize FExtent;
};

class TPrintBox : public TPrintItem {
public:
    TPrintBox(TPrintItem* Parent, TRect Rect, TColor Color, int Rounding);
    void Draw() override;
    // The corner radius: Rounding, or for -1 the width / 30 rounded half to even.
    int Radius() const;

    TColor Color = clWhite;
    int Rounding = 0;

protected:
    void zeichneKasten(bool eigenerStift);
};

class TPrintBoxBorder : public TPrintBox {
public:
    TPrintBoxBorder(TPrintItem* Parent, TRect Rect, TColor Color, TColor BorderColor, int BorderWidth,
                    int Rounding, bool RepaintBorder);
    void Draw() override;

    TColor BorderColor = clBlack;
    int BorderWidth = 1;
    bool RepaintBorder = false;
};

class TPrintRArrow : public TPrintBox {
public:
    TPrintRArrow(TPrintItem* Parent, TRect Rect, TColor Color, int ArrowLength, int Rounding);
    void Draw() override;

    int ArrowLength = 0;
};

// Recolours the pixels of one colour in its rectangle, whatever drew them. A page drawn into a picture
// is recoloured in place; on the preview, the PDF and the printer what lies below the item is drawn again
// into a picture of the rectangle and its recoloured pixels are drawn over the page.
class TPrintFilledBox : public TPrintItem {
public:
    TPrintFilledBox(TPrintItem* Parent, TRect Rect, TColor Color, TColor RepaintColor, bool SafePaint);
    void Draw() override;

    TColor Color = clWhite;
    TColor RepaintColor = clWhite;
    bool SafePaint = false;
};

class TPrintCircle : public TPrintItem {
public:
    TPrintCircle(TPrintItem* Parent, QPoint Center, int Radius, TColor Color);
    void Draw() override;

    TColor Color = clBlack;
    int Radius = 0;
    QPoint Center;

protected:
    void zeichneKreis(bool eigenerStift);
};

class TPrintCircleBorder : public TPrintCircle {
public:
    TPrintCircleBorder(TPrintItem* Parent, QPoint Center, int Radius, TColor Color, TColor BorderColor,
                       int BorderWidth);
    void Draw() override;

    TColor BorderColor = clBlack;
    int BorderWidth = 1;
};

class TPrintArc : public TPrintItem {
public:
    TPrintArc(TPrintItem* Parent, QPoint Center, int Radius, QPoint Point1, QPoint Point2, TColor Color,
              int Width);
    void Draw() override;

    TColor Color = clBlack;
    int Radius = 0;
    QPoint Center;
    QPoint Point1;
    QPoint Point2;
    int Width = 1;
};

class TPrintLine : public TPrintItem {
public:
    TPrintLine(TPrintItem* Parent, QPoint PointA, QPoint PointB, TColor Color, int Width);
    void Draw() override;
    void setPoints(QPoint PointA, QPoint PointB);

    QPoint FPointB;
    QPoint FPointA;
    int FWidth = 1;
    TColor Color = clBlack;
};

class TPrintText : public TPrintItem {
public:
    TPrintText(TPrintItem* Parent, const QString& Text, TRect Rect, int Left, int Top, int FontSize,
               TColor Color, const QString& FontName, TFontStyles FontStyle, TColor BgColor, bool WordWrap,
               int Escapement);
    void Draw() override;

    // A smaller text below and after this one.
    TPrintText* AddSubscriptText(const QString& subscriptText);
    // A text after this one, at its top and in its size.
    TPrintText* AddText(const QString& moreText);
    // A text in the parent that starts where this one ends.
    TPrintText* AppendText(const QString& Text, int FontSize, TColor Color, const QString& FontName,
                           TFontStyles FontStyle);
    // The width of the text in its own font, in page units.
    int TextWidth() const;

    bool FSpecialText = false;
    TColor FColor = clBlack;
    int Escapement = 0;
    TColor BgColor = clNone;
    QString FontName;
    int FontSize = 0;
    TFontStyles FontStyle = 0;
    QPoint Pos;
    QString Text;
    bool WordWrap = false;

protected:
    void zeichneText(const QString& text);
};

// Rich text from a file, read at creation: Text holds its plain text; drawing shows it as rich text
// (type, size, weight, slant, underline, colour, paragraphs and their alignment) in the rectangle.
class TPrintTextRTF : public TPrintText {
public:
    TPrintTextRTF(TPrintItem* Parent, const QString& FileName, TRect Rect, int Left, int Top);
    void Draw() override;

    QString Filename;
    QByteArray Inhalt;
};

// Fills the document with a rich-text file's content, its sizes in page units; a file that is no rich
// text becomes its plain text in 12 points.
void rtfInDokument(const QByteArray& inhalt, QTextDocument& dokument);

// The text of a rich-text file without its control words; the file's content unchanged when it is
// no rich text.
QString rtfAlsText(const QByteArray& inhalt);

class TPrintImage : public TPrintItem {
public:
    TPrintImage(TPrintItem* Parent, const QString& ImageFile, TRect Rect);
    void Draw() override;

    QString ImageFile;
};

class TPrintFullCross : public TPrintItem {
public:
    TPrintFullCross(TPrintItem* Parent, TColor Color);
    void Draw() override;

    TColor Color = clBlack;
};

class TPrintBild : public TPrintItem {
public:
    TPrintBild(TPrintItem* Parent, const QImage& Bild, TRect Rect);
    void Draw() override;

    QImage Bild;
};
