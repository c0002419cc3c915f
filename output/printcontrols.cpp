#include "output/printcontrols.h"

#include "foundation/Codepages.h"
#include "foundation/whandle.h"
#include "output/QuiranZeilenumbruch.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <cctype>
#include <cmath>
#include <numbers>

namespace {

// The item at which a redraw of the page stops: the recolouring item redraws what lies below it.
thread_local const TPrintItem* haltBei = nullptr;
thread_local bool angehalten = false;

QString familieFuer(const QString& fontName) {
    if (fontName.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (fontName.isEmpty() || fontName.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return fontName;
}

// The cell height of one pixel of font size, per family and weight; measured once on a large size.
double zellfaktor(const QString& familie, bool fett, bool kursiv) {
    static QHash<QString, double> faktoren;
    const QString schluessel =
        familie + QLatin1Char('|') + QLatin1Char(fett ? 'b' : '-') + QLatin1Char(kursiv ? 'i' : '-');
    const auto it = faktoren.constFind(schluessel);
    if (it != faktoren.constEnd())
        return it.value();
    QFont f(familie);
    f.setPixelSize(1000);
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF m(f);
    const double faktor = m.height() > 0.0 ? m.height() / 1000.0 : 1.15;
    faktoren.insert(schluessel, faktor);
    return faktor;
}

QColor farbe(TColor c) {
    return tColorZuQColor(c);
}

QPen stift(TColor c, int breite) {
    QPen pen(farbe(c));
    pen.setWidth(qMax(1, breite));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QRectF alsRectF(const TRect& r) {
    return QRectF(r.Left, r.Top, r.width(), r.height());
}

// Rounds half to even, as the corner radius of a box whose rounding follows its width.
int rundeGerade(double x) {
    return int(std::nearbyint(x));
}

} // namespace

QFont druckSchrift(const QString& fontName, int zellhoehe, TFontStyles fontStyle) {
    const QString familie = familieFuer(fontName);
    const bool fett = fontStyle & fsBold;
    const bool kursiv = fontStyle & fsItalic;
    QFont f(familie);
    f.setPixelSize(qMax(1, int(std::lround(zellhoehe / zellfaktor(familie, fett, kursiv)))));
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setUnderline(fontStyle & fsUnderline);
    f.setStrikeOut(fontStyle & fsStrikeOut);
    // Widths must not depend on the screen's hinting: the page is measured once and drawn anywhere.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

int druckTextbreite(const QString& text, const QString& fontName, int zellhoehe, TFontStyles fontStyle) {
    if (text.isEmpty())
        return 0;
    return int(
        std::ceil(QFontMetricsF(druckSchrift(fontName, zellhoehe, fontStyle)).horizontalAdvance(text)));
}

// ---- TPrintItem -----------------------------------------------------------------------------------

TPrintItem::TPrintItem(TPrintItem* Parent) : Parent(Parent) {}

TPrintItem::~TPrintItem() = default;

void TPrintItem::CalcAbsRect(TRect& rect) const {
    TRect eltern;
    if (Parent)
        Parent->CalcAbsRect(eltern);
    rect = TRect{FRect.Left + eltern.Left, FRect.Top + eltern.Top, FRect.Right + eltern.Left,
                 FRect.Bottom + eltern.Top};
}

TRect TPrintItem::AbsRect() const {
    TRect r;
    CalcAbsRect(r);
    return r;
}

QPainter* TPrintItem::ReadCanvas() const {
    return Parent ? Parent->ReadCanvas() : nullptr;
}

int TPrintItem::ReadHeight() const {
    return FRect.Bottom - FRect.Top;
}

int TPrintItem::ReadWidth() const {
    return FRect.Right - FRect.Left;
}

void TPrintItem::WriteCanvas(QPainter* canvas) {
    if (Parent)
        Parent->WriteCanvas(canvas);
}

void TPrintItem::Draw() {
    for (const auto& item : FItems) {
        // A redraw for a recolouring item ends where that item stands.
        if (angehalten)
            return;
        if (haltBei && item.get() == haltBei) {
            angehalten = true;
            return;
        }
        item->Draw();
    }
}

TPrintItem* TPrintItem::AddItem(std::unique_ptr<TPrintItem> Item) {
    TPrintItem* p = Item.get();
    FItems.push_back(std::move(Item));
    return p;
}

TPrintItem* TPrintItem::GetItems(int index) const {
    return index >= 0 && index < Count() ? FItems[std::size_t(index)].get() : nullptr;
}

void TPrintItem::SetItems(int index, std::unique_ptr<TPrintItem> Item) {
    if (index >= 0 && index < Count())
        FItems[std::size_t(index)] = std::move(Item);
}

void TPrintItem::Remove() {
    if (!Parent)
        return;
    TPrintItemList& liste = Parent->FItems;
    for (auto it = liste.begin(); it != liste.end(); ++it) {
        if (it->get() == this) {
            liste.erase(it);
            return;
        }
    }
}

TPrintBox* TPrintItem::AddPrintBox(int Left, int Top, int Right, int Bottom, TColor Color, int Rounding) {
    return anhaengen(std::make_unique<TPrintBox>(this, TRect{Left, Top, Right, Bottom}, Color, Rounding));
}

TPrintBoxBorder* TPrintItem::AddPrintBoxBorder(int Left, int Top, int Right, int Bottom, TColor Color,
                                               TColor BorderColor, int BorderWidth, int Rounding,
                                               bool RepaintBorder) {
    return anhaengen(std::make_unique<TPrintBoxBorder>(this, TRect{Left, Top, Right, Bottom}, Color,
                                                       BorderColor, BorderWidth, Rounding, RepaintBorder));
}

TPrintRArrow* TPrintItem::AddPrintRArrow(int Left, int Top, int Right, int Bottom, TColor Color,
                                         int ArrowLength, int Rounding) {
    return anhaengen(
        std::make_unique<TPrintRArrow>(this, TRect{Left, Top, Right, Bottom}, Color, ArrowLength, Rounding));
}

TPrintFilledBox* TPrintItem::AddPrintFilledBox(int Left, int Top, int Right, int Bottom, TColor Color,
                                               TColor ColorToRepaint, bool SafePaint) {
    return anhaengen(std::make_unique<TPrintFilledBox>(this, TRect{Left, Top, Right, Bottom}, Color,
                                                       ColorToRepaint, SafePaint));
}

TPrintCircle* TPrintItem::AddPrintCircle(QPoint Center, int Radius, TColor Color) {
    return anhaengen(std::make_unique<TPrintCircle>(this, Center, Radius, Color));
}

TPrintCircleBorder* TPrintItem::AddPrintCircleBorder(QPoint Center, int Radius, TColor Color,
                                                     TColor BorderColor, int BorderWidth) {
    return anhaengen(
        std::make_unique<TPrintCircleBorder>(this, Center, Radius, Color, BorderColor, BorderWidth));
}

TPrintArc* TPrintItem::AddPrintArc(QPoint Center, int Radius, QPoint Point1, QPoint Point2, TColor Color,
                                   int Width) {
    return anhaengen(std::make_unique<TPrintArc>(this, Center, Radius, Point1, Point2, Color, Width));
}

TPrintLine* TPrintItem::AddPrintLine(QPoint PointA, QPoint PointB, TColor Color, int Width) {
    return anhaengen(std::make_unique<TPrintLine>(this, PointA, PointB, Color, Width));
}

TPrintText* TPrintItem::AddPrintText(const QString& Text, TRect Rect, int Left, int Top, int FontSize,
                                     TColor Color, const QString& FontName, TFontStyles FontStyle,
                                     TColor BgColor, bool WordWrap, int Escapement) {
    return anhaengen(std::make_unique<TPrintText>(this, Text, Rect, Left, Top, FontSize, Color, FontName,
                                                  FontStyle, BgColor, WordWrap, Escapement));
}

TPrintText* TPrintItem::AddPrintText(const QString& Text, TRect Rect, int Top, TAlignment Alignment,
                                     int FontSize, TColor Color, const QString& FontName,
                                     TFontStyles FontStyle, TColor BgColor) {
    TPrintText* t = AddPrintText(Text, Rect, 0, Top, FontSize, Color, FontName, FontStyle, BgColor, false, 0);
    // The rectangle as the text took it: an empty one has become the parent's.
    const TRect& r = t->FRect;
    const int breite = t->TextWidth();
    if (Alignment == taRightJustify)
        t->Pos.setX(r.Right - breite);
    else if (Alignment == taCenter)
        t->Pos.setX(r.Left + (r.Right - r.Left) / 2 - breite / 2);
    return t;
}

TPrintTextRTF* TPrintItem::AddPrintTextRTF(const QString& FileName, TRect Rect, int Left, int Top) {
    return anhaengen(std::make_unique<TPrintTextRTF>(this, FileName, Rect, Left, Top));
}

TPrintImage* TPrintItem::AddPrintImage(const QString& ImageFile, TRect Rect) {
    return anhaengen(std::make_unique<TPrintImage>(this, ImageFile, Rect));
}

TPrintFullCross* TPrintItem::AddPrintFullCross(TColor Color) {
    return anhaengen(std::make_unique<TPrintFullCross>(this, Color));
}

TPrintBild* TPrintItem::AddPrintBild(const QImage& Bild, TRect Rect) {
    return anhaengen(std::make_unique<TPrintBild>(this, Bild, Rect));
}

// ---- TPrintSheet ----------------------------------------------------------------------------------

TPrintSheet::TPrintSheet(QPainter* Canvas, QSize extent)
    : TPrintItem(nullptr), FCanvas(Canvas), FExtent(extent) {
    FRect = TRect{0, 0, extent.width(), extent.height()};
}

void TPrintSheet::CalcAbsRect(TRect& rect) const {
    rect = TRect{};
}

void TPrintSheet::Clear() {
    if (FCanvas)
        FCanvas->fillRect(QRect(QPoint(0, 0), FExtent), Qt::white);
}

void TPrintSheet::DrawOn(QPainter* canvas) {
    QPainter* vorher = FCanvas;
    FCanvas = canvas;
    if (canvas)
        Draw();
    FCanvas = vorher;
}

// ---- Boxes ----------------------------------------------------------------------------------------

TPrintBox::TPrintBox(TPrintItem* Parent, TRect Rect, TColor Color, int Rounding)
    : TPrintItem(Parent), Color(Color), Rounding(Rounding) {
    FRect = Rect;
}

int TPrintBox::Radius() const {
    return Rounding == -1 ? rundeGerade(ReadWidth() / 30.0) : Rounding;
}

void TPrintBox::zeichneKasten(bool eigenerStift) {
    QPainter* p = ReadCanvas();
    if (!p)
        return;
    const QRectF r = alsRectF(AbsRect());
    const int radius = qMax(0, Radius());
    // A box outlined in its own colour is just its area: filled without a stroke it ends exactly at its
    // right and bottom edge.
    if (eigenerStift && radius == 0) {
        p->fillRect(r, farbe(Color));
        return;
    }
    p->setBrush(farbe(Color));
    if (eigenerStift)
        p->setPen(stift(Color, 1));
    const double halb = p->pen().style() == Qt::NoPen ? 0.0 : p->pen().widthF() / 2.0;
    const QRectF innen = r.adjusted(halb, halb, -halb, -halb);
    if (radius > 0)
        p->drawRoundedRect(innen, radius, radius);
    else
        p->drawRect(innen);
}

void TPrintBox::Draw() {
    if (QPainter* p = ReadCanvas()) {
        p->save();
        zeichneKasten(true);
        p->restore();
    }
    TPrintItem::Draw();
}

TPrintBoxBorder::TPrintBoxBorder(TPrintItem* Parent, TRect Rect, TColor Color, TColor BorderColor,
                                 int BorderWidth, int Rounding, bool RepaintBorder)
    : TPrintBox(Parent, Rect, Color, Rounding), BorderColor(BorderColor), BorderWidth(BorderWidth),
      RepaintBorder(RepaintBorder) {}

void TPrintBoxBorder::Draw() {
    if (QPainter* p = ReadCanvas()) {
        p->save();
        p->setPen(stift(BorderColor, BorderWidth));
        zeichneKasten(false);
        if (RepaintBorder) {
            const TRect r = AbsRect();
            const int k = Rounding / 2;
            p->setBrush(Qt::NoBrush);
            p->drawLine(r.Left + k, r.Top, r.Right - k, r.Top);
            p->drawLine(r.Left + k, r.Bottom, r.Right - k, r.Bottom);
            p->drawLine(r.Left, r.Top + k, r.Left, r.Bottom - k);
            p->drawLine(r.Right, r.Top + k, r.Right, r.Bottom - k);
            if (Rounding >= 1) {
                const int d = Rounding;
                p->drawArc(QRect(r.Left, r.Top, d, d), 90 * 16, 90 * 16);
                p->drawArc(QRect(r.Right - d, r.Top, d, d), 0, 90 * 16);
                p->drawArc(QRect(r.Left, r.Bottom - d, d, d), 180 * 16, 90 * 16);
                p->drawArc(QRect(r.Right - d, r.Bottom - d, d, d), 270 * 16, 90 * 16);
            }
        }
        p->restore();
    }
    TPrintItem::Draw();
}

TPrintRArrow::TPrintRArrow(TPrintItem* Parent, TRect Rect, TColor Color, int ArrowLength, int Rounding)
    : TPrintBox(Parent, Rect, Color, Rounding), ArrowLength(ArrowLength) {}

void TPrintRArrow::Draw() {
    if (QPainter* p = ReadCanvas()) {
        p->save();
        const TRect r = AbsRect();
        const int radius = qMax(0, Radius());
        p->setBrush(farbe(Color));
        p->setPen(stift(Color, 1));
        const QRectF kasten(r.Left, r.Top, qMax(0, r.width() - ArrowLength), r.height());
        if (radius > 0)
            p->drawRoundedRect(kasten, radius, radius);
        else
            p->drawRect(kasten);
        const int spitzeX = r.Right - ArrowLength - radius / 10;
        const QPoint dreieck[3] = {QPoint(spitzeX, r.Top + radius / 3),
                                   QPoint(r.Right, (r.Top + r.Bottom) / 2),
                                   QPoint(spitzeX, r.Bottom - radius / 3)};
        p->drawPolygon(dreieck, 3);
        p->restore();
    }
    TPrintItem::Draw();
}

TPrintFilledBox::TPrintFilledBox(TPrintItem* Parent, TRect Rect, TColor Color, TColor RepaintColor,
                                 bool SafePaint)
    : TPrintItem(Parent), Color(Color), RepaintColor(RepaintColor), SafePaint(SafePaint) {
    FRect = Rect;
}

namespace {

// Recolours the pixels of colour alt inside r: all of them, or the border pixels and the surface of the
// old colour around the centre.
void faerbeUm(QImage& bild, const QRect& bereich, QRgb alt, QRgb neu, bool alle) {
    const QRect r = bereich.intersected(bild.rect());
    if (r.isEmpty() || (alt & 0xFFFFFF) == (neu & 0xFFFFFF))
        return;
    const auto gleich = [&](int x, int y) { return (bild.pixel(x, y) & 0xFFFFFF) == (alt & 0xFFFFFF); };
    if (alle) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (gleich(x, y))
                    bild.setPixel(x, y, neu);
        return;
    }
    for (int x = r.left(); x <= r.right(); ++x)
        for (const int y : {r.top(), r.bottom()})
            if (gleich(x, y))
                bild.setPixel(x, y, neu);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (const int x : {r.left(), r.right()})
            if (gleich(x, y))
                bild.setPixel(x, y, neu);
    std::vector<QPoint> offen{r.center()};
    while (!offen.empty()) {
        const QPoint q = offen.back();
        offen.pop_back();
        if (!r.contains(q) || !gleich(q.x(), q.y()))
            continue;
        bild.setPixel(q, neu);
        offen.insert(offen.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
    }
}

// A picture of the largest side that the recolouring rasterises; a larger area is rasterised coarser.
constexpr int RASTER_MAX = 2400;

} // namespace

void TPrintFilledBox::Draw() {
    QPainter* p = ReadCanvas();
    QPaintDevice* geraet = p ? p->device() : nullptr;
    const QRgb alt = farbe(RepaintColor).rgb();
    const QRgb neu = farbe(Color).rgb();
    if (geraet && geraet->devType() == QInternal::Image) {
        auto* bild = static_cast<QImage*>(geraet);
        faerbeUm(*bild, p->transform().mapRect(AbsRect().toQRect()), alt, neu, SafePaint);
    } else if (p && !AbsRect().toQRect().isEmpty()) {
        // The preview, the PDF and the printer keep no pixels: what the page has drawn below the item
        // is drawn again into a picture of the rectangle, recoloured there, and the changed pixels are
        // drawn over the page.
        const TPrintItem* wurzel = this;
        while (wurzel->Parent)
            wurzel = wurzel->Parent;
        auto* blatt = const_cast<TPrintSheet*>(dynamic_cast<const TPrintSheet*>(wurzel));
        const QRectF ziel = p->transform().mapRect(QRectF(AbsRect().toQRect()));
        const double massstab = qMin(1.0, RASTER_MAX / qMax(ziel.width(), ziel.height()));
        const QSize groesse(qMax(1, int(std::ceil(ziel.width() * massstab))),
                            qMax(1, int(std::ceil(ziel.height() * massstab))));
        if (blatt && !angehalten) {
            QImage unten(groesse, QImage::Format_RGB32);
            unten.fill(Qt::white);
            {
                QPainter maler(&unten);
                maler.setRenderHints(p->renderHints());
                maler.setTransform(p->transform() * QTransform::fromTranslate(-ziel.left(), -ziel.top()) *
                                   QTransform::fromScale(massstab, massstab));
                const TPrintItem* vorherHalt = haltBei;
                haltBei = this;
                blatt->DrawOn(&maler);
                haltBei = vorherHalt;
                angehalten = false;
            }
            QImage neuBild = unten.copy();
            faerbeUm(neuBild, neuBild.rect(), alt, neu, SafePaint);
            QImage auflage(groesse, QImage::Format_ARGB32);
            auflage.fill(Qt::transparent);
            bool geaendert = false;
            for (int y = 0; y < groesse.height(); ++y)
                for (int x = 0; x < groesse.width(); ++x)
                    if (neuBild.pixel(x, y) != unten.pixel(x, y)) {
                        auflage.setPixel(x, y, neuBild.pixel(x, y) | 0xFF000000u);
                        geaendert = true;
                    }
            if (geaendert) {
                p->save();
                p->resetTransform();
                p->drawImage(ziel, auflage);
                p->restore();
            }
        }
    }
    TPrintItem::Draw();
}

// ---- Circles, arcs and lines ----------------------------------------------------------------------

TPrintCircle::TPrintCircle(TPrintItem* Parent, QPoint Center, int Radius, TColor Color)
    : TPrintItem(Parent), Color(Color), Radius(Radius), Center(Center) {
    FRect = TRect{Center.x() - Radius, Center.y() - Radius, Center.x() + Radius, Center.y() + Radius};
}

void TPrintCircle::zeichneKreis(bool eigenerStift) {
    QPainter* p = ReadCanvas();
    if (!p)
        return;
    p->setBrush(farbe(Color));
    if (eigenerStift)
        p->setPen(stift(Color, 1));
    p->drawEllipse(alsRectF(AbsRect()));
}

void TPrintCircle::Draw() {
    if (QPainter* p = ReadCanvas()) {
        p->save();
        zeichneKreis(true);
        p->restore();
    }
    TPrintItem::Draw();
}

TPrintCircleBorder::TPrintCircleBorder(TPrintItem* Parent, QPoint Center, int Radius, TColor Color,
                                       TColor BorderColor, int BorderWidth)
    : TPrintCircle(Parent, Center, Radius, Color), BorderColor(BorderColor), BorderWidth(BorderWidth) {}

void TPrintCircleBorder::Draw() {
    if (QPainter* p = ReadCanvas()) {
        p->save();
        p->setPen(stift(BorderColor, BorderWidth));
        zeichneKreis(false);
        p->restore();
    }
    TPrintItem::Draw();
}

TPrintArc::TPrintArc(TPrintItem* Parent, QPoint Center, int Radius, QPoint Point1, QPoint Point2,
                     TColor Color, int Width)
    : TPrintItem(Parent), Color(Color), Radius(Radius), Center(Center), Point1(Point1), Point2(Point2),
      Width(Width) {
    FRect = TRect{Center.x() - Radius, Center.y() - Radius, Center.x() + Radius, Center.y() + Radius};
}

void TPrintArc::Draw() {
    if (QPainter* p = ReadCanvas()) {
        p->save();
        p->setPen(stift(Color, Width));
        p->setBrush(Qt::NoBrush);
        // Angles counter-clockwise from three o'clock, on a page whose y runs downwards.
        const auto winkel = [this](QPoint q) {
            return std::atan2(double(Center.y() - q.y()), double(q.x() - Center.x())) * 180.0 /
                   std::numbers::pi;
        };
        const double start = winkel(Point1);
        double spanne = winkel(Point2) - start;
        if (spanne <= 0.0)
            spanne += 360.0;
        p->drawArc(alsRectF(AbsRect()), int(std::lround(start * 16)), int(std::lround(spanne * 16)));
        p->restore();
    }
    TPrintItem::Draw();
}

TPrintLine::TPrintLine(TPrintItem* Parent, QPoint PointA, QPoint PointB, TColor Color, int Width)
    : TPrintItem(Parent), FPointB(PointB), FPointA(PointA), FWidth(Width), Color(Color) {
    setPoints(PointA, PointB);
}

void TPrintLine::setPoints(QPoint PointA, QPoint PointB) {
    FPointA = PointA;
    FPointB = PointB;
    FRect = TRect{qMin(PointA.x(), PointB.x()), qMin(PointA.y(), PointB.y()), qMax(PointA.x(), PointB.x()),
                  qMax(PointA.y(), PointB.y())};
}

void TPrintLine::Draw() {
    if (QPainter* p = ReadCanvas()) {
        TRect eltern;
        if (Parent)
            Parent->CalcAbsRect(eltern);
        const QPoint versatz(eltern.Left, eltern.Top);
        p->save();
        p->setPen(stift(Color, FWidth));
        p->drawLine(FPointA + versatz, FPointB + versatz);
        p->restore();
    }
    TPrintItem::Draw();
}

// ---- Texts ----------------------------------------------------------------------------------------

TPrintText::TPrintText(TPrintItem* Parent, const QString& Text, TRect Rect, int Left, int Top, int FontSize,
                       TColor Color, const QString& FontName, TFontStyles FontStyle, TColor BgColor,
                       bool WordWrap, int Escapement)
    : TPrintItem(Parent), FColor(Color), Escapement(Escapement), BgColor(BgColor), FontName(FontName),
      FontSize(FontSize), FontStyle(FontStyle), Pos(Left, Top), Text(Text), WordWrap(WordWrap) {
    if (Rect.isEmpty() && Parent)
        Rect = TRect{0, 0, Parent->ReadWidth(), Parent->ReadHeight()};
    FRect = Rect;
}

int TPrintText::TextWidth() const {
    return druckTextbreite(Text, FontName, FontSize, FontStyle);
}

void TPrintText::zeichneText(const QString& text) {
    QPainter* p = ReadCanvas();
    if (!p)
        return;
    const TRect r = AbsRect();
    TRect eltern;
    if (Parent)
        Parent->CalcAbsRect(eltern);
    const QPointF start(eltern.Left + Pos.x(), eltern.Top + Pos.y());
    p->save();
    if (BgColor != clNone)
        p->fillRect(alsRectF(r), farbe(BgColor));
    p->setClipRect(alsRectF(r), Qt::IntersectClip);
    const QFont font = druckSchrift(FontName, FontSize, FontStyle);
    p->setFont(font);
    p->setPen(farbe(FColor));
    const QFontMetricsF m(font);
    if (Escapement != 0) {
        p->translate(start);
        p->rotate(-Escapement / 10.0);
        p->drawText(QPointF(0.0, m.ascent()), text);
    } else if (!WordWrap) {
        p->drawText(start + QPointF(0.0, m.ascent()), text);
    } else {
        // A print item knows no document: it parts words in the program's language.
        const QStringList zeilen = setzeZeilen(
            text, [&](const QString& zeile) { return m.horizontalAdvance(zeile) <= r.width(); }, QLocale());
        const double zeilenhoehe = qAbs(FontSize);
        for (int i = 0; i < zeilen.size(); ++i)
            p->drawText(start + QPointF(0.0, m.ascent() + i * zeilenhoehe), zeilen.at(i));
    }
    p->restore();
}

void TPrintText::Draw() {
    zeichneText(Text);
    TPrintItem::Draw();
}

TPrintText* TPrintText::AddSubscriptText(const QString& subscriptText) {
    const int hoehe = int(std::lround(FontSize * 0.7));
    const QPoint pos(Pos.x() - FRect.Left + TextWidth() + 5, Pos.y() - FRect.Top + FontSize / 2);
    TPrintText* t = AddPrintText(subscriptText, TRect{}, pos.x(), pos.y(), hoehe, FColor,
                                 QStringLiteral("Arial"), 0, clNone, false, 0);
    t->FSpecialText = true;
    return t;
}

TPrintText* TPrintText::AddText(const QString& moreText) {
    // A subscript continues in the size of the text it belongs to.
    const auto* basis = FSpecialText ? dynamic_cast<const TPrintText*>(Parent) : this;
    if (!basis)
        basis = this;
    const QPoint pos(Pos.x() - FRect.Left + TextWidth() + 5, basis == this ? Pos.y() - FRect.Top : 0);
    return AddPrintText(moreText, TRect{}, pos.x(), pos.y(), basis->FontSize, FColor, QStringLiteral("Arial"),
                        0, clNone, false, 0);
}

TPrintText* TPrintText::AppendText(const QString& Text, int FontSize, TColor Color, const QString& FontName,
                                   TFontStyles FontStyle) {
    if (!Parent)
        return nullptr;
    return Parent->AddPrintText(Text, FRect, Pos.x() + TextWidth(), Pos.y(), FontSize, Color, FontName,
                                FontStyle, clNone, false, 0);
}

QString rtfAlsText(const QByteArray& inhalt) {
    if (!inhalt.startsWith("{\\rtf"))
        return fromAnsi(inhalt);
    QString text;
    QByteArray roh;
    const auto ausgeben = [&] {
        text += fromAnsi(roh);
        roh.clear();
    };
    // Per group: whether its content is no text (font and colour tables, pictures, hidden parts).
    std::vector<bool> ueberspringen{false};
    int ucUeberspringen = 0;
    static const QList<QByteArray> ziele = {"fonttbl", "colortbl", "stylesheet", "info",      "pict",
                                            "header",  "footer",   "object",     "themedata", "listtable"};
    const qsizetype n = inhalt.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = inhalt.at(i);
        const bool still = ueberspringen.back();
        if (c == '{') {
            ueberspringen.push_back(still);
        } else if (c == '}') {
            if (ueberspringen.size() > 1)
                ueberspringen.pop_back();
        } else if (c == '\\' && i + 1 < n) {
            const char d = inhalt.at(++i);
            if (d == '\\' || d == '{' || d == '}') {
                if (!still)
                    roh += d;
            } else if (d == '*') {
                ueberspringen.back() = true;
            } else if (d == '\'' && i + 2 < n) {
                bool ok = false;
                const int byte = inhalt.mid(i + 1, 2).toInt(&ok, 16);
                i += 2;
                if (ok && !still && ucUeberspringen == 0)
                    roh += char(byte);
                else if (ucUeberspringen > 0)
                    --ucUeberspringen;
            } else if (std::isalpha(static_cast<unsigned char>(d))) {
                qsizetype e = i;
                while (e < n && std::isalpha(static_cast<unsigned char>(inhalt.at(e))))
                    ++e;
                const QByteArray wort = inhalt.mid(i, e - i);
                qsizetype z = e;
                if (z < n && inhalt.at(z) == '-')
                    ++z;
                while (z < n && std::isdigit(static_cast<unsigned char>(inhalt.at(z))))
                    ++z;
                const int zahl = inhalt.mid(e, z - e).toInt();
                i = (z < n && inhalt.at(z) == ' ') ? z : z - 1;
                if (ziele.contains(wort)) {
                    ueberspringen.back() = true;
                } else if (!still) {
                    if (wort == "par" || wort == "line") {
                        roh += '\n';
                    } else if (wort == "tab") {
                        roh += '\t';
                    } else if (wort == "u") {
                        ausgeben();
                        text += QChar(char16_t(zahl < 0 ? zahl + 65536 : zahl));
                        ucUeberspringen = 1;
                    }
                }
            }
        } else if (c != '\r' && c != '\n' && !still) {
            if (ucUeberspringen > 0)
                --ucUeberspringen;
            else
                roh += c;
        }
    }
    ausgeben();
    return text.trimmed();
}

void rtfInDokument(const QByteArray& inhalt, QTextDocument& dokument) {
    dokument.clear();
    dokument.setDocumentMargin(0);
    QTextCursor cursor(&dokument);
    // One point is 254 / 72 page units; a text without size is 12 points, as in any rich-text reader.
    const auto schrift = [](const QString& name, int halbePunkte) {
        QFont f(familieFuer(name.isEmpty() ? QStringLiteral("Arial") : name));
        f.setPixelSize(qMax(1, int(std::lround(halbePunkte / 2.0 * 254.0 / 72.0))));
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    };
    if (!inhalt.startsWith("{\\rtf")) {
        QTextCharFormat f;
        f.setFont(schrift(QString(), 24));
        cursor.insertText(fromAnsi(inhalt), f);
        return;
    }
    struct t_Zustand {
        bool still = false;
        int ziel = 0; // 0 text, 1 font table, 2 colour table
        bool fett = false, kursiv = false, unterstrichen = false, durchgestrichen = false;
        int groesse = 24;
        int schriftNr = 0;
        int farbNr = 0;
        int ucZahl = 1;
    };
    std::vector<t_Zustand> gruppen{t_Zustand{}};
    QHash<int, QString> schriften;
    QList<QColor> farben;
    int farbeRot = 0, farbeGruen = 0, farbeBlau = 0;
    bool farbeGesetzt = false;
    int tabellenSchrift = 0;
    QByteArray schriftName;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    int ucUeberspringen = 0;
    QByteArray roh;
    bool ersterAbsatz = true;

    const auto format = [&] {
        const t_Zustand& z = gruppen.back();
        QTextCharFormat f;
        f.setFont(schrift(schriften.value(z.schriftNr), z.groesse));
        f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
        f.setFontItalic(z.kursiv);
        f.setFontUnderline(z.unterstrichen);
        f.setFontStrikeOut(z.durchgestrichen);
        f.setForeground(z.farbNr > 0 && z.farbNr < farben.size() ? farben.at(z.farbNr) : QColor(Qt::black));
        return f;
    };
    const auto absatzformat = [&] {
        QTextBlockFormat b = cursor.blockFormat();
        b.setAlignment(ausrichtung);
        cursor.setBlockFormat(b);
    };
    const auto ausgeben = [&] {
        if (roh.isEmpty())
            return;
        if (ersterAbsatz) {
            absatzformat();
            ersterAbsatz = false;
        }
        cursor.insertText(fromAnsi(roh), format());
        roh.clear();
    };
    const auto zeichen = [&](char c) {
        t_Zustand& z = gruppen.back();
        if (z.still)
            return;
        if (z.ziel == 1) {
            if (c == ';') {
                schriften.insert(tabellenSchrift, QString::fromLatin1(schriftName).trimmed());
                schriftName.clear();
            } else {
                schriftName += c;
            }
        } else if (z.ziel == 2) {
            if (c == ';') {
                farben.append(farbeGesetzt ? QColor(farbeRot, farbeGruen, farbeBlau) : QColor(Qt::black));
                farbeRot = farbeGruen = farbeBlau = 0;
                farbeGesetzt = false;
            }
        } else if (ucUeberspringen > 0) {
            --ucUeberspringen;
        } else {
            roh += c;
        }
    };
    static const QList<QByteArray> ziele = {"stylesheet", "info",   "pict",      "header",
                                            "footer",     "object", "themedata", "listtable"};
    const qsizetype n = inhalt.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = inhalt.at(i);
        if (c == '{') {
            ausgeben();
            gruppen.push_back(gruppen.back());
        } else if (c == '}') {
            ausgeben();
            if (gruppen.size() > 1)
                gruppen.pop_back();
        } else if (c == '\\' && i + 1 < n) {
            const char d = inhalt.at(++i);
            t_Zustand& z = gruppen.back();
            if (d == '\\' || d == '{' || d == '}') {
                zeichen(d);
            } else if (d == '*') {
                z.still = true;
            } else if (d == '~') {
                zeichen(char(0xA0));
            } else if (d == '\'' && i + 2 < n) {
                bool ok = false;
                const int byte = inhalt.mid(i + 1, 2).toInt(&ok, 16);
                i += 2;
                if (ok)
                    zeichen(char(byte));
            } else if (std::isalpha(static_cast<unsigned char>(d))) {
                qsizetype e = i;
                while (e < n && std::isalpha(static_cast<unsigned char>(inhalt.at(e))))
                    ++e;
                const QByteArray wort = inhalt.mid(i, e - i);
                qsizetype ende = e;
                if (ende < n && inhalt.at(ende) == '-')
                    ++ende;
                while (ende < n && std::isdigit(static_cast<unsigned char>(inhalt.at(ende))))
                    ++ende;
                const bool mitZahl = ende > e;
                const int zahl = inhalt.mid(e, ende - e).toInt();
                i = (ende < n && inhalt.at(ende) == ' ') ? ende : ende - 1;
                if (z.still)
                    continue;
                const bool an = !mitZahl || zahl != 0;
                if (ziele.contains(wort)) {
                    z.still = true;
                } else if (wort == "fonttbl") {
                    z.ziel = 1;
                } else if (wort == "colortbl") {
                    z.ziel = 2;
                } else if (z.ziel == 1) {
                    if (wort == "f")
                        tabellenSchrift = zahl;
                } else if (z.ziel == 2) {
                    farbeGesetzt = true;
                    if (wort == "red")
                        farbeRot = zahl;
                    else if (wort == "green")
                        farbeGruen = zahl;
                    else if (wort == "blue")
                        farbeBlau = zahl;
                } else {
                    // A change of format ends the text written so far in the old one.
                    ausgeben();
                    if (wort == "par") {
                        if (ersterAbsatz)
                            absatzformat();
                        cursor.insertBlock();
                        absatzformat();
                        ersterAbsatz = false;
                    } else if (wort == "line") {
                        cursor.insertText(QString(QChar::LineSeparator), format());
                    } else if (wort == "tab") {
                        cursor.insertText(QStringLiteral("\t"), format());
                    } else if (wort == "u") {
                        cursor.insertText(QString(QChar(char16_t(zahl < 0 ? zahl + 65536 : zahl))), format());
                        ucUeberspringen = z.ucZahl;
                    } else if (wort == "uc") {
                        z.ucZahl = zahl;
                    } else if (wort == "b") {
                        z.fett = an;
                    } else if (wort == "i") {
                        z.kursiv = an;
                    } else if (wort == "ul") {
                        z.unterstrichen = an;
                    } else if (wort == "ulnone") {
                        z.unterstrichen = false;
                    } else if (wort == "strike") {
                        z.durchgestrichen = an;
                    } else if (wort == "fs") {
                        z.groesse = mitZahl && zahl > 0 ? zahl : 24;
                    } else if (wort == "f") {
                        z.schriftNr = zahl;
                    } else if (wort == "cf") {
                        z.farbNr = zahl;
                    } else if (wort == "plain") {
                        const int uc = z.ucZahl;
                        z = t_Zustand{};
                        z.ucZahl = uc;
                    } else if (wort == "pard") {
                        ausrichtung = Qt::AlignLeft;
                        absatzformat();
                    } else if (wort == "ql") {
                        ausrichtung = Qt::AlignLeft;
                        absatzformat();
                    } else if (wort == "qr") {
                        ausrichtung = Qt::AlignRight;
                        absatzformat();
                    } else if (wort == "qc") {
                        ausrichtung = Qt::AlignHCenter;
                        absatzformat();
                    } else if (wort == "qj") {
                        ausrichtung = Qt::AlignJustify;
                        absatzformat();
                    }
                }
            }
        } else if (c != '\r' && c != '\n') {
            zeichen(c);
        }
    }
    ausgeben();
    // The closing paragraph mark of a file adds no empty line at the end.
    if (dokument.blockCount() > 1 && dokument.lastBlock().text().isEmpty()) {
        QTextCursor letzter(dokument.lastBlock());
        letzter.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        letzter.removeSelectedText();
    }
}

TPrintTextRTF::TPrintTextRTF(TPrintItem* Parent, const QString& FileName, TRect Rect, int Left, int Top)
    : TPrintText(Parent, QString(), Rect, Left, Top, 0, clBlack, QStringLiteral("Arial"), 0, clNone, false,
                 0),
      Filename(FileName) {
    QFile f(FileName);
    if (f.open(QIODevice::ReadOnly)) {
        Inhalt = f.readAll();
        Text = rtfAlsText(Inhalt);
    }
}

void TPrintTextRTF::Draw() {
    if (QPainter* p = ReadCanvas(); p && !Inhalt.isEmpty()) {
        const TRect r = AbsRect();
        p->save();
        p->translate(r.Left, r.Top);
        QTextDocument dokument;
        rtfInDokument(Inhalt, dokument);
        dokument.setTextWidth(r.width());
        dokument.drawContents(p, QRectF(0, 0, r.width(), r.height()));
        p->restore();
    }
    TPrintItem::Draw();
}

// ---- Pictures and the cross -----------------------------------------------------------------------

TPrintImage::TPrintImage(TPrintItem* Parent, const QString& ImageFile, TRect Rect)
    : TPrintItem(Parent), ImageFile(ImageFile) {
    FRect = Rect;
}

void TPrintImage::Draw() {
    if (QPainter* p = ReadCanvas()) {
        const QString endung = QFileInfo(ImageFile).suffix().toLower();
        const char* format = nullptr;
        if (endung == QLatin1String("jpg") || endung == QLatin1String("jpeg"))
            format = "JPEG";
        else if (endung == QLatin1String("bmp"))
            format = "BMP";
        else if (endung == QLatin1String("gif"))
            format = "GIF";
        else if (endung == QLatin1String("png"))
            format = "PNG";
        const QImage bild = format ? QImage(ImageFile, format) : QImage();
        if (!bild.isNull())
            p->drawImage(alsRectF(AbsRect()), bild);
    }
    TPrintItem::Draw();
}

TPrintFullCross::TPrintFullCross(TPrintItem* Parent, TColor Color) : TPrintItem(Parent), Color(Color) {}

void TPrintFullCross::Draw() {
    if (QPainter* p = ReadCanvas(); p && Parent) {
        TRect r;
        Parent->CalcAbsRect(r);
        r.Right = r.Left + Parent->ReadWidth();
        r.Bottom = r.Top + Parent->ReadHeight();
        p->save();
        p->setPen(stift(Color, 1));
        p->drawLine(r.Left, r.Top, r.Right - 1, r.Bottom - 1);
        p->drawLine(r.Right - 1, r.Top, r.Left, r.Bottom - 1);
        p->restore();
    }
    TPrintItem::Draw();
}

TPrintBild::TPrintBild(TPrintItem* Parent, const QImage& Bild, TRect Rect) : TPrintItem(Parent), Bild(Bild) {
    FRect = Rect;
}

void TPrintBild::Draw() {
    if (QPainter* p = ReadCanvas(); p && !Bild.isNull())
        p->drawImage(alsRectF(AbsRect()), Bild);
    TPrintItem::Draw();
}
