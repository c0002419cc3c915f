/*
 * Draws figures and text with a QPainter and, in the DXF canvas, also records lines and texts as
 * entities of a DXF file. Points in drawing units pass through projiziere and the callback to
 * become pixels, while the integer overloads take pixels directly. Pen, brush, font and alignment
 * are canvas state that reaches the painter at drawing time, so a font method has to run before
 * the text it should affect. The writer appends bytes strictly in call order: its constructor
 * writes header and tables and leaves the ENTITIES section open, entities follow, and Inhalt
 * supplies the ending that SaveToFile needs.
 */
#include "drawing/u_dxfcanvas.h"

#include "foundation/Codepages.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/Vizuruz_Converter.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

const QString UNIT_FACE = QStringLiteral("Arial");
const QString HK_FACE = QStringLiteral("Verdana");

} // namespace

// ---- TTVCanvas ---------------------------------------------------------------------------------

TTVCanvas::TTVCanvas(TV2PCallBack V2PBack)
    : callback(std::move(V2PBack)), pen(Qt::black), brush(Qt::white), fontColor(Qt::black) {
    font.setFamily(UNIT_FACE);
}

TTVCanvas::~TTVCanvas() = default;

// With a null painter the drawing methods return without painting, but TextOut and LineTo(int,
// int) still move penPos.
void TTVCanvas::ChangeHandle(QPainter* newHandle) {
    painter = newHandle;
}

void TTVCanvas::ChangeHandle(const TTVCanvas& newHandle) {
    ChangeHandle(newHandle.GetHandle());
}

// Pixel points are only rounded; points in drawing units go through the callback, and without a
// callback they land on (0, 0).
QPoint TTVCanvas::projiziere(const TVec3& v, TTransformType transType) const {
    if (transType == tt_pixel) {
        const auto pixel = [](float w) {
            // The clamp comes before the cast because converting a float outside the range of int
            // is undefined. NaN and infinity give 0. With the default rounding mode halves go to
            // the even neighbour: 2.5 gives 2, 3.5 gives 4.
            return std::isfinite(w) ? static_cast<int>(std::nearbyint(std::clamp(w, -1e9f, 1e9f))) : 0;
        };
        return {pixel(v.x), pixel(v.y)};
    }
    return callback ? callback(v, false) : QPoint();
}

// The height depends on the font alone, so the text passed in makes no difference.
int TTVCanvas::TextHeight(const QString& Text) const {
    Q_UNUSED(Text);
    return QFontMetrics(font).height();
}

// The end point is painted too, unlike in LineTo(int, int), which stops one pixel short. Neither
// reads nor moves penPos.
void TTVCanvas::LineTo(const TVec3& S, const TVec3& P) {
    if (!painter)
        return;
    const QPoint s = projiziere(S, tt_vektor);
    const QPoint p = projiziere(P, tt_vektor);
    painter->setPen(pen);
    painter->drawLine(s, p);
    painter->drawPoint(p);
}

QPolygon TTVCanvas::projiziere(const TVecArray& Points, TTransformType transType) const {
    QPolygon poly;
    poly.reserve(Points.size());
    for (const TVec3& v : Points)
        poly << projiziere(v, transType);
    return poly;
}

// Pen and brush stay set on the painter afterwards, since there is no save and restore here; the
// QPolygon overload puts the old ones back.
void TTVCanvas::Polygon(const TVecArray& Points, TTransformType transType) {
    if (!painter || Points.isEmpty())
        return;
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawPolygon(projiziere(Points, transType));
}

void TTVCanvas::Polyline(const TVecArray& Points, TTransformType transType) {
    if (!painter || Points.isEmpty())
        return;
    painter->setPen(pen);
    painter->drawPolyline(projiziere(Points, transType));
}

// Stacks the lines at the projected anchor, aligned by textAlign across and by VAlign along the
// block. The angle comes from rot, not from textWinkel. With h 12, rot 0, abstand 0 and two lines,
// the step is 12 and the block 24, so tva_center places the line tops at -12 and 0.
void TTVCanvas::PolyTextOut(const TVec3& P, const QStringList& Texts, int h, int rot, TTextVAlign VAlign,
                            bool flip, double abstand) {
    if (!painter || Texts.isEmpty())
        return;
    const QPoint anker = projiziere(P, tt_vektor);
    const int extra = static_cast<int>(std::nearbyint(abstand));
    // Rotated text gets two more pixels per line.
    const int schritt = (rot == 0 ? h : h + 2) + extra;
    const int block = schritt * int(Texts.size());
    // The block of lines hangs from, is centred on or stands on the anchor.
    const int blockOben = VAlign == tva_top ? 0 : VAlign == tva_center ? -block / 2 : -block;

    // The translation and rotation below alter the painter's coordinate system, so they must be
    // undone by the restore at the end.
    painter->save();
    painter->setFont(font);
    painter->setPen(fontColor);
    if (!transparenterHintergrund)
        painter->setBackgroundMode(Qt::OpaqueMode);
    // Translating first makes the anchor the origin, so the rotation turns the block about it.
    // QPainter rotates clockwise, hence the minus sign for a counter-clockwise rot.
    painter->translate(anker);
    if (rot != 0)
        painter->rotate(-rot);
    const QFontMetrics fm(font);
    for (qsizetype i = 0; i < Texts.size(); ++i) {
        const int zeile = blockOben + schritt * int(i);
        // Flipping mirrors the line positions about the anchor: with step 12 and tva_top, the tops
        // 0 and 12 become -12 and -24, so the block grows upwards and the first line stays next to
        // the anchor.
        const int oben = flip ? -zeile - schritt : zeile;
        const int breite = fm.horizontalAdvance(Texts[i]);
        const int x = textAlign == tha_left ? 0 : textAlign == tha_center ? -breite / 2 : -breite;
        // drawText expects the baseline, so the ascent is added to the top of the line.
        painter->drawText(QPoint(x, oben + fm.ascent()), Texts[i]);
    }
    painter->restore();
}

// The first two points span the box of the ellipse; the last two only give directions from its
// centre, where the arc starts and ends, running counter-clockwise. For the box (0, 0) to (100,
// 100), start (100, 50) is 0 degrees and end (50, 0) is 90 degrees.
void TTVCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    if (!painter)
        return;
    const QRectF rahmen = QRectF(QPointF(X1, Y1), QPointF(X2, Y2)).normalized();
    const QPointF mitte = rahmen.center();
    // Angles counter-clockwise from three o'clock, with y pointing down on the device.
    const auto winkel = [&mitte](int x, int y) {
        return std::atan2(mitte.y() - y, x - mitte.x()) * 180.0 / M_PI;
    };
    const double start = winkel(X3, Y3);
    double spanne = winkel(X4, Y4) - start;
    // The sweep must be positive to run counter-clockwise. Equal start and end directions give 0,
    // which becomes 360 and so a full ellipse.
    while (spanne <= 0.0)
        spanne += 360.0;
    painter->save();
    painter->setPen(pen);
    // Qt counts arc angles in sixteenths of a degree, so a sweep of 90 degrees is passed as 1440.
    // The box shrinks by one pixel because the outline reaches past its right and lower edge.
    painter->drawArc(rahmen.adjusted(0, 0, -1, -1), int(std::lround(start * 16.0)),
                     int(std::lround(spanne * 16.0)));
    painter->restore();
}

void TTVCanvas::Draw(int X, int Y, const QImage& Graphic) {
    if (painter && !Graphic.isNull())
        painter->drawImage(QPoint(X, Y), Graphic);
}

void TTVCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    // A QRect built from two points includes the second one, so subtracting 1 leaves X2 and Y2
    // outside: 0 to 10 gives a width of 10.
    Ellipse(QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)));
}

void TTVCanvas::Ellipse(const QRect& Rect) {
    if (!painter)
        return;
    painter->save();
    painter->setPen(pen);
    painter->setBrush(brush);
    // An outline of one pixel covers one pixel more than the size passed, so a Rect 10 wide is
    // drawn with 9 to stay inside it.
    painter->drawEllipse(Rect.normalized().adjusted(0, 0, -1, -1));
    painter->restore();
}

void TTVCanvas::FillRect(const QRect& Rect) {
    // No pixel is taken off here, unlike in Rectangle: a fill without outline covers exactly the
    // size of the rectangle.
    if (painter)
        painter->fillRect(Rect.normalized(), brush);
}

void TTVCanvas::Rectangle(const QRect& Rect) {
    if (!painter)
        return;
    painter->save();
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawRect(Rect.normalized().adjusted(0, 0, -1, -1));
    painter->restore();
}

void TTVCanvas::StretchDraw(const QRect& Rect, const QImage& Graphic) {
    if (painter && !Graphic.isNull())
        painter->drawImage(Rect.normalized(), Graphic);
}

void TTVCanvas::TextRect(const QRect& Rect, int X, int Y, const QString& Text) {
    if (!painter)
        return;
    painter->save();
    // The clip replaces one already set on the painter, and the restore brings that back. X and Y
    // name the upper left corner of the text and may lie outside Rect.
    painter->setClipRect(Rect.normalized());
    painter->setFont(font);
    painter->setPen(fontColor);
    painter->drawText(QPoint(X, Y + QFontMetrics(font).ascent()), Text);
    painter->restore();
}

void TTVCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
    if (!painter)
        return;
    painter->save();
    painter->setPen(pen);
    painter->setBrush(brush);
    // X3 and Y3 are the full width and height of the corner ellipse, while Qt wants radii: X3 = 10
    // gives a radius of 5.
    painter->drawRoundedRect(
        QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)).normalized().adjusted(0, 0, -1, -1), X3 / 2.0, Y3 / 2.0,
        Qt::AbsoluteSize);
    painter->restore();
}

void TTVCanvas::FrameRect(const QRect& Rect) {
    if (!painter)
        return;
    painter->save();
    // The frame takes its colour from the brush, not from the pen. Width 0 is a cosmetic pen, one
    // pixel wide whatever the painter's scaling.
    painter->setPen(QPen(brush.color(), 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(Rect.normalized().adjusted(0, 0, -1, -1));
    painter->restore();
}

void TTVCanvas::TextOut(int X, int Y, const QString& Text) {
    if (painter) {
        painter->save();
        painter->setFont(font);
        painter->setPen(fontColor);
        painter->drawText(QPoint(X, Y + QFontMetrics(font).ascent()), Text);
        painter->restore();
    }
    // The pen position moves to the right end of the text even without a painter, so a following
    // LineTo(int, int) starts there.
    penPos = QPoint(X + TextWidth(Text), Y);
}

int TTVCanvas::TextWidth(const QString& Text) const {
    return QFontMetrics(font).horizontalAdvance(Text);
}

void TTVCanvas::Polygon(const QPolygon& Points) {
    if (!painter || Points.isEmpty())
        return;
    painter->save();
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawPolygon(Points);
    painter->restore();
}

void TTVCanvas::Polyline(const QPolygon& Points) {
    if (!painter || Points.isEmpty())
        return;
    painter->save();
    painter->setPen(pen);
    painter->drawPolyline(Points);
    painter->restore();
}

// Draws from penPos to the target and makes the target the new penPos, so successive calls form a
// connected line.
void TTVCanvas::LineTo(int X, int Y) {
    const QPoint ziel(X, Y);
    // Equal points are skipped; they would make schritte 0 and the division below invalid.
    if (painter && ziel != penPos) {
        painter->save();
        painter->setPen(pen);
        // The end pixel is left out: the line stops one pixel short along its longer direction.
        const QPoint d = ziel - penPos;
        const int schritte = std::max(std::abs(d.x()), std::abs(d.y()));
        // From (0, 0) to (10, 4) there are 10 steps, so the line ends at nine tenths of the way,
        // (9, 3.6). With a single step the end falls on the start, and just that point is painted.
        const QPointF ende = QPointF(penPos) + QPointF(d) * (double(schritte - 1) / schritte);
        if (schritte > 1)
            painter->drawLine(QPointF(penPos), ende);
        else
            painter->drawPoint(penPos);
        painter->restore();
    }
    penPos = ziel;
}

// Pixels can be read back only while painting on a QImage. For another device, no painter or a
// position outside the image the result is an invalid QColor.
QColor TTVCanvas::GetPixel(int X, int Y) const {
    const auto* bild = painter ? dynamic_cast<const QImage*>(painter->device()) : nullptr;
    if (!bild || !bild->rect().contains(X, Y))
        return QColor();
    return bild->pixelColor(X, Y);
}

void TTVCanvas::SetPixel(int X, int Y, const QColor& color) {
    if (!painter)
        return;
    painter->save();
    painter->setPen(QPen(color, 0));
    painter->drawPoint(X, Y);
    painter->restore();
}

// A size of 0 or less leaves the font, angle and colour untouched and returns false. Winkel is in
// whole degrees here, and textAlign keeps its earlier value.
bool TTVCanvas::Text_FreeText(int TTS, int Winkel, int fw, const QColor& FCOLOR) {
    if (TTS <= 0) {
        writelnKonsole(QStringLiteral("Keine Font für diese Parameter gefunden"), true);
        return false;
    }
    font.setFamily(UNIT_FACE);
    font.setPixelSize(TTS);
    // The clamp keeps the weight in Qt's usual range of 100 to 900; 0, for instance, becomes 100.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(fw, 100, 900)));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleStrategy(QFont::NoAntialias);
    textWinkel = Winkel;
    fontColor = FCOLOR;
    return true;
}

// Shared by the Text_ methods that return a height. With TTS of 0 or less the previous font stays,
// but angle, colour and alignment still change. The value returned is the height of the font then
// in force.
int TTVCanvas::setzeTextFont(int TTS, int escapement, const QString& face, TTextHAlign align, int fw) {
    if (TTS > 0) {
        font.setFamily(face);
        font.setPixelSize(TTS);
        font.setWeight(static_cast<QFont::Weight>(std::clamp(fw, 100, 900)));
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        font.setStyleStrategy(QFont::NoAntialias);
    }
    // The escapement comes in tenths of a degree, textWinkel holds whole degrees: 900 becomes 90,
    // -900 becomes -90.
    textWinkel = escapement / 10;
    fontColor = Qt::black;
    textAlign = align;
    return TextHeight(QStringLiteral("|H|"));
}

int TTVCanvas::Text_RechtsHK(int TTS, int fw) {
    return setzeTextFont(TTS, 0, HK_FACE, tha_right, fw);
}

int TTVCanvas::Text_NormalHK(int TTS, int fw) {
    return setzeTextFont(TTS, 0, HK_FACE, tha_left, fw);
}

int TTVCanvas::Text_Senkrecht(int TTS, int fw) {
    return setzeTextFont(TTS, 900, UNIT_FACE, tha_center, fw);
}

int TTVCanvas::Text_Senkrecht_oben(int TTS, int fw) {
    return setzeTextFont(TTS, 900, UNIT_FACE, tha_left, fw);
}

int TTVCanvas::Text_Senkrecht_obenD(int TTS, int fw) {
    return setzeTextFont(TTS, -900, UNIT_FACE, tha_left, fw);
}

int TTVCanvas::Text_Senkrecht_unten(int TTS, int fw) {
    return setzeTextFont(TTS, 900, UNIT_FACE, tha_right, fw);
}

int TTVCanvas::Text_Senkrecht_untenD(int TTS, int fw) {
    return setzeTextFont(TTS, -900, UNIT_FACE, tha_right, fw);
}

int TTVCanvas::Text_SenkrechtD(int TTS, int fw) {
    return setzeTextFont(TTS, -900, UNIT_FACE, tha_center, fw);
}

int TTVCanvas::Text_Normal(int TTS, int fw) {
    return setzeTextFont(TTS, 0, UNIT_FACE, tha_left, fw);
}

int TTVCanvas::Text_Normal_Center(int TTS, int fw) {
    return setzeTextFont(TTS, 0, UNIT_FACE, tha_center, fw);
}

int TTVCanvas::Text_Normal_r(int TTS, int fw) {
    return setzeTextFont(TTS, 0, UNIT_FACE, tha_right, fw);
}

int TTVCanvas::Text_Diagonal(int TTS, int Winkel, int fw) {
    // Winkel is in whole degrees and is multiplied by 10 because setzeTextFont divides by 10; the
    // D variant also reverses the sign, so 30 ends up as -30.
    return setzeTextFont(TTS, Winkel * 10, UNIT_FACE, tha_center, fw);
}

int TTVCanvas::Text_DiagonalD(int TTS, int Winkel, int fw) {
    return setzeTextFont(TTS, Winkel * -10, UNIT_FACE, tha_center, fw);
}

// Size, weight and style go back to Qt's defaults along with the face, but fontColor and textAlign
// keep their values.
void TTVCanvas::ResetFont() {
    font = QFont(UNIT_FACE);
    textWinkel = 0;
}

// ---- TDXFWriter --------------------------------------------------------------------------------

namespace {

const QString SCHICHT_NULL = QStringLiteral("0");

// Text values stand on a line of their own: a line break inside one would end the group early. A
// letter the code page cannot hold is written without its accent where that leaves one it can
// ("ő" as "o" in Windows-1252); toAnsi turns whatever remains into "?".
QString einzeilig(const QString& text, t_Codepage codepage) {
    QString res;
    res.reserve(text.size());
    for (const QChar c : text) {
        // Tabs and other control characters become spaces as well, one for one, so the length
        // stays the same.
        if (c.unicode() < 0x20) {
            res += QLatin1Char(' ');
            continue;
        }
        // ASCII is passed on without a test. For the rest, a "?" from toAnsi is taken as the sign
        // that the code page lacks the letter.
        if (c.unicode() < 0x80 || toAnsi(QString(c), codepage) != "?") {
            res += c;
            continue;
        }
        // Form D splits an accented letter into its base letter followed by the combining marks,
        // so the first element is the letter without its accent.
        const QString zerlegt = QString(c).normalized(QString::NormalizationForm_D);
        const QChar basis = zerlegt.isEmpty() ? c : zerlegt.at(0);
        res += basis != c && toAnsi(QString(basis), codepage) != "?" ? basis : c;
    }
    return res;
}

// The 255 colours of the AutoCAD colour index, row k for index k + 1.
using TFarbtabelle = std::array<std::array<double, 3>, 255>;

// Rounds to four decimals with halves going up: 0.65 * 0.625 = 0.40625 becomes 0.4063.
double halbAufVierStellen(double x) {
    return std::floor(x * 10000.0 + 0.5) / 10000.0;
}

// Fills rows 0 to 8 with fixed colours, rows 9 to 248 with 24 hues of ten shades each, and rows
// 249 to 254 with greys up to white. ColorIndex returns row + 1, so the order of the rows is part
// of the file format.
TFarbtabelle baueFarbtabelle() {
    TFarbtabelle t{};
    // The last three rows are all black. ColorIndex keeps the first of equal matches, so black is
    // written as 7.
    const std::array<std::array<double, 3>, 9> erste = {{{255, 0, 0},
                                                         {255, 255, 0},
                                                         {0, 255, 0},
                                                         {0, 255, 255},
                                                         {0, 0, 255},
                                                         {255, 0, 255},
                                                         {0, 0, 0},
                                                         {0, 0, 0},
                                                         {0, 0, 0}}};
    for (int i = 0; i < 9; ++i)
        t[i] = erste[i];
    // 24 hues, each as full and pale colour at five strengths.
    for (int farbton = 0; farbton < 24; ++farbton) {
        const double h = farbton * 15.0;
        // f is the position within a sector of 60 degrees, where one component rises or falls
        // while the others stay fixed. Hue 5 is 75 degrees: sector 1, f = 0.25, giving (0.75, 1,
        // 0).
        const double f = std::fmod(h, 60.0) / 60.0;
        std::array<double, 3> voll{};
        switch (static_cast<int>(h / 60.0)) {
        case 0:
            voll = {1, f, 0};
            break;
        case 1:
            voll = {1 - f, 1, 0};
            break;
        case 2:
            voll = {0, 1, f};
            break;
        case 3:
            voll = {0, 1 - f, 1};
            break;
        case 4:
            voll = {f, 0, 1};
            break;
        default:
            voll = {1, 0, 1 - f};
            break;
        }
        std::array<double, 3> blass{};
        // The pale variant lies halfway between the full colour and white: 0 becomes 0.5, and 1
        // stays 1.
        for (int k = 0; k < 3; ++k)
            blass[k] = 0.5 + 0.5 * voll[k];
        const double staerken[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
        for (int s = 0; s < 5; ++s)
            for (int art = 0; art < 2; ++art) {
                const auto& basis = art == 0 ? voll : blass;
                // Full and pale rows alternate within a strength. Hue 1, strength 1, pale is row 9
                // + 10 + 2 + 1 = 22, thus index 23.
                auto& zeile = t[9 + farbton * 10 + s * 2 + art];
                for (int k = 0; k < 3; ++k)
                    zeile[k] = 255.0 * halbAufVierStellen(staerken[s] * basis[k]);
            }
    }
    const double grau[6] = {0.33, 0.464, 0.598, 0.732, 0.866, 1.0};
    for (int i = 0; i < 6; ++i)
        t[249 + i] = {255.0 * grau[i], 255.0 * grau[i], 255.0 * grau[i]};
    return t;
}

} // namespace

// Writes everything that must stand before the first entity. The codepage member has to be set
// before the first group, because AddGroup encodes with it.
TDXFWriter::TDXFWriter(t_Codepage codepage) : codepage(codepage) {
    BeginSection(QStringLiteral("HEADER"));
    AddGroup(9, QStringLiteral("$ACADVER"));
    AddGroup(1, QStringLiteral("AC1009"));
    // The texts are written in the ANSI code page, and the header says which.
    AddGroup(9, QStringLiteral("$DWGCODEPAGE"));
    AddGroup(3, QStringLiteral("ANSI_%1").arg(ansiCodepage(codepage)));
    // Handles are switched off, in keeping with AddEntity, which writes none.
    AddGroup(9, QStringLiteral("$HANDLING"));
    AddGroup(70, 0);
    EndSection();

    BeginSection(QStringLiteral("TABLES"));
    // Readers expect the layers that entities name in the layer table.
    BeginTable(QStringLiteral("LAYER"), 32);
    // Layer 0 is the one AddEntity falls back on when it gets an empty layer name.
    AddLayer(SCHICHT_NULL, QStringLiteral("CONTINUOUS"), 255, 64);
    AddLayer(QStringLiteral("ZEICHNUNG"), QStringLiteral("CONTINUOUS"), 7, 64);
    AddLayer(QStringLiteral("TEXTE"), QStringLiteral("CONTINUOUS"), 7, 64);
    EndTable();
    BeginTable(QStringLiteral("LTYPE"), 32);
    // In a pattern a positive element is a dash, a negative one a gap and 0 a dot. DASH therefore
    // draws 20 and skips 10.
    AddLineType(QStringLiteral("CONTINUOUS"), QStringLiteral("durchgezogene_Linie"), 64, 65, {});
    AddLineType(QStringLiteral("DASH"), QStringLiteral("gestrichelte_Linie"), 64, 65, {20.0, -10.0});
    AddLineType(QStringLiteral("DOT"), QStringLiteral("gepunktete_Linie"), 64, 65, {0.0, -5.0});
    AddLineType(QStringLiteral("CLEAR"), QStringLiteral("unsichtbare_Linie"), 64, 65, {-1.0, -1.0});
    AddLineType(QStringLiteral("DASHDOT"), QStringLiteral("Strich-Punkt_Linie"), 64, 65,
                {20.0, -10.0, 0.0, -10.0});
    AddLineType(QStringLiteral("DASHDOTDOT"), QStringLiteral("Strich_Punkt_Punkt_Linie"), 64, 65,
                {20.0, -5.0, 0.0, -5.0, 0.0, -5.0});
    AddLineType(QStringLiteral("DASHDASHDOT"), QStringLiteral("Strich_Strich_Punkt_Linie"), 64, 65,
                {20.0, -5.0, 20.0, -5.0, 0.0, -5.0});
    AddLineType(QStringLiteral("DASHDASHDOTDOT"), QStringLiteral("Strich_Strich_Punkt_Punkt_Linie"), 64, 65,
                {20.0, -5.0, 0.0, -5.0, 0.0, -5.0, 20.0, -5.0});
    EndTable();
    BeginTable(QStringLiteral("STYLE"), 32);
    AddStyle(QStringLiteral("STANDARD"), 64, QString(), QString(), 0, 0.0, 1.0, 10.0, 0.0);
    EndTable();
    EndSection();

    // This section stays open so that entities can be appended at any time; Inhalt adds the
    // matching ENDSEC.
    BeginSection(QStringLiteral("ENTITIES"));
}

// Codes are right-aligned to three places: 0 gives two spaces and "0", and 100 fills the field.
// Inhalt spells its closing groups in the same form.
QString TDXFWriter::GroupCodeText(int code) {
    if (code >= 10000)
        throw EZeichnungFehler(QStringLiteral("Nur 4 stellige Gruppen möglich!"));
    return QStringLiteral("%1").arg(code, 3);
}

// Writes up to 15 significant digits without trailing zeros and always with a decimal point. 20
// becomes "20.0", 1234.5 stays "1234.5", and 1e15 becomes "1.0E15". Negative zero also ends as
// "0.0".
QString TDXFWriter::FloatText(double value) {
    // A number a reader cannot parse would spoil the whole file.
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0.0");
    // The exponent of the value rounded to 15 significant digits decides the form. std::to_chars
    // knows no locale.
    char puffer[64];
    auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, value, std::chars_format::scientific, 14);
    // std::to_chars adds no terminating zero, so the length has to come from the end pointer.
    const std::string_view wissenschaftlich(puffer, ende - puffer);
    const std::size_t e = wissenschaftlich.find('e');
    const int exponent = std::stoi(std::string(wissenschaftlich.substr(e + 1)));
    std::string text;
    if (std::fabs(value) >= 0.00001 && exponent < 15) {
        char fest[64];
        // The decimals are chosen so that 15 significant digits remain: 1234.5 has exponent 3 and
        // gets 11 decimals. From exponent 14 on there are none.
        auto [fEnde, fFehler] = std::to_chars(fest, fest + sizeof fest, value, std::chars_format::fixed,
                                              std::max(0, 14 - exponent));
        text.assign(fest, fEnde);
        // Zeros are trimmed only after a decimal point; otherwise 100000000000000 would lose
        // digits that carry its value.
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == '.')
                text.pop_back();
        }
    } else {
        std::string mantisse(wissenschaftlich.substr(0, e));
        while (mantisse.back() == '0')
            mantisse.pop_back();
        if (mantisse.back() == '.')
            mantisse.pop_back();
        text = mantisse + 'E' + std::to_string(exponent);
    }
    if (text.find('.') == std::string::npos) {
        // The point belongs to the mantissa, so ".0" goes in front of the E: "1E15" becomes
        // "1.0E15".
        const std::size_t ePos = text.find('E');
        text.insert(ePos == std::string::npos ? text.size() : ePos, ".0");
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Finds the table row with the smallest sum of the red, green and blue differences. (250, 10, 10)
// is 5 + 10 + 10 = 25 away from pure red and yields 1. Alpha plays no part.
int TDXFWriter::ColorIndex(const QColor& color) {
    static const TFarbtabelle tabelle = baueFarbtabelle();
    // A drawing uses a handful of colours, most of them in long runs.
    thread_local QRgb letzteFarbe = 0;
    // 0 marks an empty cache, as real indices start at 1. Being thread_local, the pair needs no
    // lock.
    thread_local int letzterIndex = 0;
    const QRgb schluessel = color.rgb();
    if (letzterIndex != 0 && schluessel == letzteFarbe)
        return letzterIndex;
    const QColor rgb = color.toRgb();
    const double farbe[3] = {double(rgb.red()), double(rgb.green()), double(rgb.blue())};
    int index = 1;
    // Larger than the greatest possible distance, 3 * 255 = 765, so some row is always chosen.
    double abstand = 5000.0;
    for (int i = 0; i < 255; ++i) {
        const double d =
            std::nearbyint(std::fabs(farbe[0] - tabelle[i][0]) + std::fabs(farbe[1] - tabelle[i][1]) +
                           std::fabs(farbe[2] - tabelle[i][2]));
        // The strict comparison keeps the lowest index among equal distances: pure red gives 1,
        // although row 9 holds the same colour.
        if (d < abstand) {
            abstand = d;
            index = i + 1;
        }
    }
    letzteFarbe = schluessel;
    letzterIndex = index;
    return index;
}

// A group is two lines ending in CR LF, the code and then the value; the other AddGroup overloads
// turn their number into text and end up here. einzeilig has to run before toAnsi, which would
// already have replaced missing letters with "?".
void TDXFWriter::AddGroup(int code, const QString& value) {
    zeilen += GroupCodeText(code).toLatin1();
    zeilen += "\r\n";
    zeilen += toAnsi(einzeilig(value, codepage), codepage);
    zeilen += "\r\n";
}

void TDXFWriter::AddGroup(int code, int value) {
    AddGroup(code, QString::number(value));
}

void TDXFWriter::AddGroup(int code, double value) {
    AddGroup(code, FloatText(value));
}

void TDXFWriter::BeginSection(const QString& name) {
    AddGroup(0, QStringLiteral("SECTION"));
    AddGroup(2, name);
}

void TDXFWriter::EndSection() {
    AddGroup(0, QStringLiteral("ENDSEC"));
}

void TDXFWriter::BeginTable(const QString& name, int count) {
    AddGroup(0, QStringLiteral("TABLE"));
    AddGroup(2, name);
    // The count is an upper limit for the table, not the exact number: the constructor passes 32
    // for tables that hold fewer entries.
    AddGroup(70, count);
}

void TDXFWriter::EndTable() {
    AddGroup(0, QStringLiteral("ENDTAB"));
}

void TDXFWriter::AddTableEntry(const QString& kind, const QString& name, int flags) {
    AddGroup(0, kind);
    AddGroup(2, name);
    AddGroup(70, flags);
}

// Writes the number of elements, the total length and then the elements. The length adds absolute
// values because gaps are negative: DASHDOT has 20 + 10 + 0 + 10 = 40.
void TDXFWriter::AddLineType(const QString& name, const QString& description, int flags, int alignment,
                             const QList<double>& pattern) {
    AddTableEntry(QStringLiteral("LTYPE"), name, flags);
    AddGroup(3, description);
    AddGroup(72, alignment);
    AddGroup(73, int(pattern.size()));
    if (pattern.isEmpty()) {
        AddGroup(40, QStringLiteral("0"));
        return;
    }
    double laenge = 0.0;
    for (double element : pattern)
        laenge += std::fabs(element);
    AddGroup(40, laenge);
    for (double element : pattern)
        AddGroup(49, element);
}

void TDXFWriter::AddLayer(const QString& name, const QString& lineType, int color, int flags) {
    AddTableEntry(QStringLiteral("LAYER"), name, flags);
    AddGroup(62, color);
    AddGroup(6, lineType);
}

void TDXFWriter::AddStyle(const QString& name, int flags, const QString& fontFile, const QString& bigFontFile,
                          int generationFlags, double fixedHeight, double widthFactor, double lastHeight,
                          double obliqueAngle) {
    AddTableEntry(QStringLiteral("STYLE"), name, flags);
    // A fixed height of 0 leaves the height to the individual text, which AddText writes in its
    // own group 40.
    AddGroup(40, fixedHeight);
    AddGroup(41, widthFactor);
    AddGroup(71, generationFlags);
    AddGroup(42, lastHeight);
    AddGroup(50, obliqueAngle);
    AddGroup(3, fontFile);
    AddGroup(4, bigFontFile);
}

// Opens an entity with its kind, layer and colour. The groups that follow belong to it until the
// next group 0, so its coordinates must be added before another entity begins.
void TDXFWriter::AddEntity(const QString& kind, const QString& layer, const QColor& color) {
    AddGroup(0, kind);
    AddGroup(8, layer.isEmpty() ? SCHICHT_NULL : layer);
    AddGroup(62, ColorIndex(color));
}

// The three coordinates use codes ten apart: code 10 writes 10, 20 and 30, code 11 writes 11, 21
// and 31. Only z changes its sign, so a z of 2 is written as -2.0.
void TDXFWriter::AddPoint(int code, const TVec3& point) {
    AddGroup(code, double(point.x));
    AddGroup(code + 10, double(point.y));
    AddGroup(code + 20, -double(point.z));
}

void TDXFWriter::AddLine(const QString& layername, const QColor& color, const TVec3& v1, const TVec3& v2) {
    AddEntity(QStringLiteral("LINE"), layername, color);
    AddPoint(10, v1);
    AddPoint(11, v2);
}

void TDXFWriter::AddText(const QString& layername, const QColor& color, const TVec3& v, double hoehe,
                         double rotation, const QString& text) {
    AddEntity(QStringLiteral("TEXT"), layername, color);
    AddPoint(10, v);
    AddGroup(40, hoehe);
    QString wert = text;
    // The superscript three, as in a cubic unit, is written as a plain 3.
    wert.replace(QChar(0x00B3), QLatin1Char('3'));
    AddGroup(1, wert);
    // An angle of exactly 45 degrees is written as 0; other angles pass unchanged.
    AddGroup(50, rotation == 45.0 ? 0.0 : rotation);
}

// Returns a copy with the endings of the section and the file, while zeilen itself stays open.
// More entities can therefore be added and the content fetched again.
QByteArray TDXFWriter::Inhalt() const {
    return zeilen + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

bool TDXFWriter::SaveToFile(const QString& filename) const {
    bool fehler = false;
    TVizuruz::saveAnsiFile(Inhalt(), fehler, filename, false);
    return !fehler;
}

// ---- TDXFCanvas --------------------------------------------------------------------------------

TDXFCanvas::TDXFCanvas(TV2PCallBack V2PBack, t_Codepage codepage)
    : TTVCanvas(std::move(V2PBack)), dxf(codepage) {}

TDXFCanvas::~TDXFCanvas() = default;

// Without Force2D the point stays in drawing units. With it the point is projected to pixels, z
// becomes 0, and y is negated because screen y grows downwards while DXF y grows upwards: pixel
// (30, 40) becomes (30, -40).
TVec3 TDXFCanvas::ToDXFPoint(const TVec3& v) const {
    if (!Force2D)
        return v;
    const QPoint p = callback ? callback(v, false) : QPoint();
    return MakeVec3(p.x(), -p.y(), 0.0);
}

// The line is recorded even when no painter is set, since the base method then merely returns.
// This lets a DXF file be produced without a drawing surface.
void TDXFCanvas::LineTo(const TVec3& S, const TVec3& P) {
    TTVCanvas::LineTo(S, P);
    dxf.AddLine(QStringLiteral("ZEICHNUNG"), Pen().color(), ToDXFPoint(S), ToDXFPoint(P));
}

// Records the outline as separate lines in the pen colour; the fill is not exported. Four points
// give three edges and the closing line between first and last.
void TDXFCanvas::Polygon(const TVecArray& Points, TTransformType transType) {
    const QString schicht = QStringLiteral("ZEICHNUNG");
    const QColor farbe = Pen().color();
    const qsizetype n = Points.size();
    for (qsizetype i = 0; i + 1 < n; ++i)
        dxf.AddLine(schicht, farbe, ToDXFPoint(Points[i]), ToDXFPoint(Points[i + 1]));
    if (n > 0)
        dxf.AddLine(schicht, farbe, ToDXFPoint(Points[0]), ToDXFPoint(Points[n - 1]));
    TTVCanvas::Polygon(Points, transType);
}

// The same as for the polygon, but without the closing line, so a single point records nothing.
void TDXFCanvas::Polyline(const TVecArray& Points, TTransformType transType) {
    const QString schicht = QStringLiteral("ZEICHNUNG");
    const QColor farbe = Pen().color();
    for (qsizetype i = 0; i + 1 < Points.size(); ++i)
        dxf.AddLine(schicht, farbe, ToDXFPoint(Points[i]), ToDXFPoint(Points[i + 1]));
    TTVCanvas::Polyline(Points, transType);
}

bool TDXFCanvas::Text_FreeText(int TTS, int Winkel, int fw, const QColor& FCOLOR) {
    // Stored before the size is checked, so the angle changes even when the base method returns
    // false. PolyTextOut writes this angle into the DXF texts; setzeTextFont does not alter it.
    lastTextOrientation = Winkel;
    return TTVCanvas::Text_FreeText(TTS, Winkel, fw, FCOLOR);
}

// Counts the characters of all lines together: up to 30 give 0.08, from 31 on 0.04.
double TDXFCanvas::TextHoehe(const QStringList& Texts) {
    return Texts.join(QString()).size() <= 30 ? 0.08 : 0.04;
}

void TDXFCanvas::PolyTextOut(const TVec3& P, const QStringList& Texts, int h, int rot, TTextVAlign VAlign,
                             bool flip, double abstand) {
    // Switching the text off suppresses it on the painter as well as in the DXF file.
    if (!EnableText)
        return;
    double hoehe = TextHoehe(Texts);
    // With Force2D the coordinates are pixels rather than drawing units, so the height grows to
    // match: 0.08 becomes 80.
    if (Force2D)
        hoehe *= 1000.0;
    const TVec3 Q = ToDXFPoint(P);
    for (qsizetype i = 0; i < Texts.size(); ++i) {
        // Each line lies one height plus 0.01 below the one before, and the first already lies one
        // step below the anchor. At height 0.08 the offsets are 0.09, 0.18 and so on.
        const TVec3 ort = MakeVec3(Q.x, Q.y - (hoehe + 0.01) * double(i + 1), Q.z);
        dxf.AddText(QStringLiteral("TEXTE"), FontColor(), ort, hoehe, lastTextOrientation, Texts[i]);
    }
    TTVCanvas::PolyTextOut(Q, Texts, h, rot, VAlign, flip, abstand);
}
