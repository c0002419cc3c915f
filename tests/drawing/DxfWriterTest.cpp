/*
 * Checks the DXF files that the writer produces, directly and through the canvas that draws into
 * it. Structure is tested on pairs of group code and value, which gruppen cuts out of the bytes
 * and entitaeten reduces to the drawn entities. Encoding, header and saving are tested on the raw
 * bytes instead. In the canvas tests the drawing calls go to a TDXFCanvas owned by a TMultiCanvas,
 * and its writer is read afterwards.
 */
#include "common/LocaleWahl.h"
#include "common/TestSupport.h"
#include "drawing/u_dxfcanvas.h"
#include "drawing/u_multicanvas.h"
#include "foundation/Codepages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// The groups of a file: pairs of code and value, the CR LF of every line checked on the way.
QList<QPair<QByteArray, QByteArray>> gruppen(const QByteArray& datei) {
    // The file ends with a line feed, so the split leaves one empty piece at the end. It has to
    // go, or it would count as a line. The checks are EXPECT because ASSERT needs a function that
    // returns void.
    QList<QByteArray> z = datei.split('\n');
    EXPECT_TRUE(z.last().isEmpty());
    z.removeLast();
    QList<QPair<QByteArray, QByteArray>> res;
    for (QByteArray& zeile : z) {
        EXPECT_TRUE(zeile.endsWith('\r'));
        zeile.chop(1);
    }
    // Code and value stand on alternate lines, so the loop takes two at a time.
    for (qsizetype i = 0; i + 1 < z.size(); i += 2)
        res.append({z[i], z[i + 1]});
    return res;
}

// The groups from the first entity on, without the closing ENDSEC and EOF.
QList<QPair<QByteArray, QByteArray>> entitaeten(const TDXFWriter& w) {
    auto g = gruppen(w.Inhalt());
    qsizetype start = 0;
    while (start < g.size() && g[start].second != "ENTITIES")
        ++start;
    // The 3 stands for the group with the value ENTITIES itself and the two closing groups. In an
    // empty drawing exactly these three are left, so the length is 0.
    return g.mid(start + 1, g.size() - start - 3);
}

QByteArray golden(const char* name) {
    QFile f(QStringLiteral(QUIRAN_TESTDATEN "/%1").arg(QLatin1String(name)));
    // A missing file is reported here and then compares as empty content.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

TEST(DxfWriter, EmptyDrawingIsByteForByteTheRelease12Frame) {
    EXPECT_EQ(TDXFWriter().Inhalt(), golden("leer.dxf"));
}

TEST(DxfWriter, RealsInTheFileFormat) {
    // The user's decimal separator must not leak into the file.
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    // Numbers carry at most 15 significant digits and keep a decimal place even when whole. The
    // exponent form starts below 0.00001 and from 1e15 on. 0.6f shows the rounding error of single
    // precision once it is widened to double, and NaN and infinity become 0.0.
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {1, "1.0"},
        {0, "0.0"},
        {30, "30.0"},
        {-3, "-3.0"},
        {0.5, "0.5"},
        {0.000001, "1.0E-6"},
        {0.0000015, "1.5E-6"},
        {0.00001, "0.00001"},
        {double(0.6f), "0.600000023841858"},
        {-0.8612929, "-0.8612929"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1.0E15"},
        {2.5e20, "2.5E20"},
        {1.0 / 3.0, "0.333333333333333"},
        {qQNaN(), "0.0"},
        {qInf(), "0.0"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TDXFWriter::FloatText(f.wert), QString::fromLatin1(f.text)) << f.text;
}

TEST(DxfWriter, GroupCodesAreRightAlignedInThreeCharacters) {
    // A code of four digits fills the field without padding; one of five digits is refused with an
    // exception.
    EXPECT_EQ(TDXFWriter::GroupCodeText(0), QStringLiteral("  0"));
    EXPECT_EQ(TDXFWriter::GroupCodeText(62), QStringLiteral(" 62"));
    EXPECT_EQ(TDXFWriter::GroupCodeText(999), QStringLiteral("999"));
    EXPECT_EQ(TDXFWriter::GroupCodeText(1071), QStringLiteral("1071"));
    EXPECT_THROW(TDXFWriter::GroupCodeText(10000), EZeichnungFehler);
}

TEST(DxfWriter, ColoursMapToTheNearestIndex) {
    // Black becomes 7 and white 255, and the entity test below relies on the 7 for its black line.
    const struct {
        QColor farbe;
        int index;
    } faelle[] = {
        {QColor(0, 0, 0), 7},     {QColor(255, 255, 255), 255}, {QColor(255, 0, 0), 1},
        {QColor(0, 0, 255), 5},   {QColor(0, 255, 255), 4},     {QColor(38, 10, 0), 28},
        {QColor(166, 0, 0), 12},  {QColor(84, 84, 84), 250},    {QColor(0, 160, 0), 92},
        {QColor(255, 64, 0), 20},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TDXFWriter::ColorIndex(f.farbe), f.index) << f.farbe.name().toStdString();
}

TEST(DxfWriter, EntitiesWithLayerColourAndPoints) {
    TDXFWriter w;
    // The empty layer name is written as "0", and z changes its sign: 3 becomes -3.0, while 0
    // stays 0.0 without a minus.
    w.AddLine(QString(), QColor(Qt::black), MakeVec3(1, 2, 3), MakeVec3(4, 5, 6));
    // An angle of 45 is written as 0.0 in group 50, whereas the 44 of the next text is kept. The
    // raised 3 becomes a plain digit.
    w.AddText(QStringLiteral("TEXTE"), QColor(Qt::red), MakeVec3(0.5, -1, 0), 0.08, 45, QStringLiteral("m³"));
    w.AddText(QStringLiteral("TEXTE"), QColor(Qt::black), MakeVec3(0, 0, 0), 0.04, 44, QStringLiteral("a"));
    const QList<QPair<QByteArray, QByteArray>> soll = {
        {"  0", "LINE"},  {"  8", "0"},    {" 62", "7"},   {" 10", "1.0"},  {" 20", "2.0"},
        {" 30", "-3.0"},  {" 11", "4.0"},  {" 21", "5.0"}, {" 31", "-6.0"}, {"  0", "TEXT"},
        {"  8", "TEXTE"}, {" 62", "1"},    {" 10", "0.5"}, {" 20", "-1.0"}, {" 30", "0.0"},
        {" 40", "0.08"},  {"  1", "m3"},   {" 50", "0.0"}, {"  0", "TEXT"}, {"  8", "TEXTE"},
        {" 62", "7"},     {" 10", "0.0"},  {" 20", "0.0"}, {" 30", "0.0"},  {" 40", "0.04"},
        {"  1", "a"},     {" 50", "44.0"},
    };
    EXPECT_EQ(entitaeten(w), soll);
}

TEST(DxfWriter, TextsAreWindows1252AndOneLineEach) {
    TDXFWriter w;
    w.AddText(QStringLiteral("TEXTE"), QColor(Qt::black), {}, 0.08, 0,
              QStringLiteral("Wärmeerzeuger Größe € č") + QChar(0x2192) + QStringLiteral("\r\nzweite"));
    const QByteArray datei = w.Inhalt();
    // CR and LF each turn into a space, hence the two before "zweite"; the arrow becomes a
    // question mark and the Czech letter a bare c. The literal is split because the hex escape
    // would otherwise take the following "e" as another digit.
    EXPECT_TRUE(datei.contains("\r\n  1\r\nW\xE4rmeerzeuger Gr\xF6\xDF"
                               "e \x80 c?  zweite\r\n"));
    EXPECT_TRUE(datei.contains("$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n"));
}

// A Czech drawing is written in the Central European page and says so; a letter that neither page
// holds loses its accent where the page holds the bare letter.
TEST(DxfWriter, EachCodePageFamilyDeclaresThePageItsTextsAreWrittenIn) {
    const QString text = QStringLiteral("Identifikační písmena měření Größe ő m³");
    // The same text is written in both pages. The Central European one keeps each accented letter,
    // the Western one has í, ö and ß but reduces č, ě, ř and ő to their base letters. \x65 is an
    // "e" that the preceding escape cannot swallow.
    const struct {
        t_Codepage codepage;
        QByteArray kennung;
        QByteArray zeile;
    } faelle[] = {
        {t_Codepage::MITTELEUROPAEISCH, "ANSI_1250",
         "Identifika\xE8n\xED p\xEDsmena m\xEC\xF8\x65n\xED Gr\xF6\xDF\x65 \xF5 m3"},
        {t_Codepage::WESTEUROPAEISCH, "ANSI_1252",
         "Identifikacn\xED p\xEDsmena meren\xED Gr\xF6\xDF\x65 o m3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kennung.toStdString());
        TDXFWriter w(f.codepage);
        w.AddText(QStringLiteral("TEXTE"), QColor(Qt::black), {}, 0.08, 0, text);
        const QByteArray datei = w.Inhalt();
        EXPECT_TRUE(datei.contains("$DWGCODEPAGE\r\n  3\r\n" + f.kennung + "\r\n"));
        // The code line before and the line end after the text make sure that the whole value
        // matches, not just a part of it.
        EXPECT_TRUE(datei.contains("\r\n  1\r\n" + f.zeile + "\r\n")) << datei.toStdString();
    }
}

// The canvas of the schematic writes world points unchanged; the screen canvas beneath it has no
// painter.
class DxfCanvasTest : public ::testing::Test {
protected:
    // The canvas shares the projection of the multi canvas, which then takes ownership. The raw
    // pointer is taken before the move, since the unique_ptr is empty afterwards.
    DxfCanvasTest() {
        auto c = std::make_unique<TDXFCanvas>(mc.projektion());
        canvas = c.get();
        mc.setCanvas(std::move(c));
        canvas->Force2D = false;
    }
    TMultiCanvas mc{nullptr, QRect()};
    TDXFCanvas* canvas = nullptr;
};

TEST_F(DxfCanvasTest, LinesAndPolygonsBecomeLinesOfTheirPen) {
    canvas->Pen().setColor(Qt::blue);
    canvas->LineTo(MakeVec3(1, 2, 3), MakeVec3(0, 0, 0));
    // Three corners give three lines, because a polygon is closed; the polyline after it stays
    // open and gives one line for its two points.
    canvas->Polygon({MakeVec3(0, 0, 0), MakeVec3(1, 0, 0), MakeVec3(1, 1, 0)}, tt_vektor);
    canvas->Polyline({MakeVec3(0, 0, 0), MakeVec3(2, 0, 0)}, tt_vektor);
    // A single point still gives a line, from the point to itself.
    canvas->Polygon({MakeVec3(5, 5, 0)}, tt_vektor);
    const auto g = entitaeten(canvas->Writer());
    QList<QList<QByteArray>> linien;
    // In a LINE the layer follows at offset 1, the colour at 2 and the six coordinates at 3 to 8,
    // so a change in the order of the groups breaks these offsets.
    for (qsizetype i = 0; i < g.size(); ++i)
        if (g[i].second == "LINE") {
            EXPECT_EQ(g[i + 1], (QPair<QByteArray, QByteArray>{"  8", "ZEICHNUNG"}));
            EXPECT_EQ(g[i + 2], (QPair<QByteArray, QByteArray>{" 62", "5"}));
            linien.append({g[i + 3].second, g[i + 4].second, g[i + 5].second, g[i + 6].second,
                           g[i + 7].second, g[i + 8].second});
        }
    const QList<QList<QByteArray>> soll = {
        {"1.0", "2.0", "-3.0", "0.0", "0.0", "0.0"},
        {"0.0", "0.0", "0.0", "1.0", "0.0", "0.0"},
        {"1.0", "0.0", "0.0", "1.0", "1.0", "0.0"},
        // The closing side runs from the first point to the last.
        {"0.0", "0.0", "0.0", "1.0", "1.0", "0.0"},
        {"0.0", "0.0", "0.0", "2.0", "0.0", "0.0"},
        {"5.0", "5.0", "0.0", "5.0", "5.0", "0.0"},
    };
    EXPECT_EQ(linien, soll);
}

TEST_F(DxfCanvasTest, TextsOnlyWhenEnabledWithHeightByLength) {
    // The two lengths lie on either side of the limit: up to 30 characters the height is 0.08,
    // from 31 on it is 0.04.
    const QStringList kurz{QString(30, QLatin1Char('a'))};
    const QStringList lang{QString(31, QLatin1Char('a'))};
    // Texts are off until EnableText is set, so this call must leave no entity.
    canvas->PolyTextOut(MakeVec3(1, 1, 0), kurz, 10, 0, tva_top, false, 0);
    EXPECT_TRUE(entitaeten(canvas->Writer()).isEmpty());

    canvas->EnableText = true;
    canvas->Text_FreeText(10, 0, 400, Qt::black);
    canvas->PolyTextOut(MakeVec3(1, 1, 0), kurz, 10, 0, tva_top, false, 0);
    canvas->PolyTextOut(MakeVec3(1, 1, 0), {QStringLiteral("x"), QStringLiteral("y")}, 10, 0, tva_top, false,
                        0);
    canvas->PolyTextOut(MakeVec3(1, 1, 0), lang, 10, 0, tva_top, false, 0);
    const auto g = entitaeten(canvas->Writer());
    QList<QList<QByteArray>> texte;
    // Picks layer, x, y, height and text; the colour at offset 2 and z at offset 5 are passed
    // over.
    for (qsizetype i = 0; i < g.size(); ++i)
        if (g[i].second == "TEXT")
            texte.append(
                {g[i + 1].second, g[i + 3].second, g[i + 4].second, g[i + 6].second, g[i + 7].second});
    // Line i stands (i + 1) times the height plus 0.01 below the anchor (single precision).
    const QList<QList<QByteArray>> soll = {
        {"TEXTE", "1.0", "0.910000026226044", "0.08", kurz[0].toLatin1()},
        {"TEXTE", "1.0", "0.910000026226044", "0.08", "x"},
        {"TEXTE", "1.0", "0.819999992847443", "0.08", "y"},
        {"TEXTE", "1.0", "0.949999988079071", "0.04", lang[0].toLatin1()},
    };
    // With the anchor at y = 1, the first line stands at 1 - (0.08 + 0.01) = 0.91 and the second
    // at 1 - 2 * 0.09 = 0.82. The long text has 1 - (0.04 + 0.01) = 0.95.
    EXPECT_EQ(texte, soll);
}

TEST(DxfWriter, WriteReplacesTheFileOnlyWhenComplete) {
    QTemporaryDir dir;
    const QString alt = dir.filePath(QStringLiteral("alt.dxf"));
    ASSERT_TRUE(schreibeDatei(alt, "alt"));
    TDXFWriter w;
    // Three targets that cannot be written: a path that treats a file as a folder, a folder itself
    // and an empty name. Each returns false and throws nothing.
    EXPECT_FALSE(w.SaveToFile(alt + QStringLiteral("/neu.dxf")));
    EXPECT_FALSE(w.SaveToFile(dir.path()));
    EXPECT_FALSE(w.SaveToFile(QString()));
    // Read after the failures and before the successful save, which replaces the content.
    EXPECT_EQ(liesDatei(alt), "alt");
    EXPECT_TRUE(w.SaveToFile(alt));
    EXPECT_EQ(liesDatei(alt), w.Inhalt());
}

} // namespace
