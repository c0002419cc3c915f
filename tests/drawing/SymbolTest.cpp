/*
 * Checks how symbol files are read into a TElement, how they are found by name, and how elements
 * are copied, moved and drawn. EmsBytes builds the bytes of a file record by record, lies() passes
 * them to TElement::leseEms, and erwartePunkte() compares the resulting points. The files on disk
 * go through findeSymbolDatei and CreateFromEMS instead, which report trouble on the console. The
 * last test leaves files aside and works on elements built in code.
 */
#include "common/TestSupport.h"
#include "drawing/quiranDraw.h"
#include "drawing/u_multicanvas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

// A symbol file written record by record, as the format has it.
class EmsBytes {
public:
    // Copies exactly six bytes, so the literal must have that length. Short names are padded
    // inside the brackets, as in "[TRI ]".
    EmsBytes& tag(const char* t) {
        daten.append(t, 6);
        return *this;
    }
    EmsBytes& single(float f) {
        // The bits of the float are moved into an integer first, so that the byte order in the
        // file is little-endian whatever the machine uses.
        quint32 roh = 0;
        std::memcpy(&roh, &f, 4);
        char b[4];
        qToLittleEndian(roh, b);
        daten.append(b, 4);
        return *this;
    }
    EmsBytes& int32(qint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        daten.append(b, 4);
        return *this;
    }
    EmsBytes& byte(quint8 v) {
        daten.append(char(v));
        return *this;
    }
    // Filler for blocks the reader skips. The bytes are not zero, so reading them as data would
    // show.
    EmsBytes& bytes(int n) {
        daten.append(QByteArray(n, '\x55'));
        return *this;
    }
    EmsBytes& ende() { return tag("[ENDE]"); }
    QByteArray daten;
};

// Returns the element even when reading failed, so a test can see what a failed read leaves
// behind.
TElement lies(const QByteArray& daten, bool* ok = nullptr, QString* fehler = nullptr) {
    TElement e;
    const bool gelesen = TElement::leseEms(daten, e, fehler);
    if (ok)
        *ok = gelesen;
    return e;
}

void erwartePunkte(const TFigur& f, const TVecArray& soll) {
    // On a wrong size only this helper returns and the calling test goes on, so the indexing below
    // stays in range.
    ASSERT_EQ(f.p.size(), soll.size());
    for (qsizetype i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(f.p[i].x, soll[i].x, 1e-6) << i;
        EXPECT_NEAR(f.p[i].y, soll[i].y, 1e-6) << i;
        EXPECT_EQ(f.p[i].z, 0.0f) << i;
    }
}

TEST(Symboldatei, EachRecordKindGivesItsFigure) {
    EmsBytes b;
    // The coordinates count 0, 1, 2, 3 here and in the pipe record, so the different order of the
    // fields shows in the points.
    b.tag("[LINE]").single(0).single(1).single(2).single(3).int32(0x0000FF00).byte(2);
    b.tag("[PIPE]").single(0).single(1).single(2).single(3).byte(0);
    // The two colours after the points are pen and brush. Red is in the lowest byte, so 0xFF0000
    // is blue and 0x00FFFF is yellow.
    b.tag("[TRI ]")
        .single(0)
        .single(0)
        .single(1)
        .single(0)
        .single(0)
        .single(1)
        .int32(0xFF0000)
        .int32(0x00FFFF)
        .byte(4);
    b.tag("[QUAD]").single(0).single(0).single(1).single(0).single(1).single(1).single(0).single(1);
    b.int32(0).int32(0xFFFFFF).byte(0);
    b.tag("[POLY]").int32(2).single(5).single(6).single(7).single(8).int32(0x123456).int32(0).byte(6);
    // These three tags carry blocks of 8, 8 and 16 bytes that make no figure. A wrong length would
    // put the reader out of step for the line that follows.
    b.tag("[ E1 ]").bytes(8).tag("[ E2 ]").bytes(8).tag("[TTRR]").bytes(16);
    b.tag("[LINE]").single(0).single(1).single(2).single(3).int32(0x00FF00).byte(32);
    b.ende();
    bool ok = false;
    const TElement e = lies(b.daten, &ok);
    ASSERT_TRUE(ok);
    // Nine records before the end tag, three of them without a figure, leave six. Later checks
    // index the figures up to 5.
    ASSERT_EQ(e.FFigurenCount(), 6);

    // "[LINE]" holds both x values before both y values.
    const TFigur& linie = e.FFiguren[0];
    EXPECT_EQ(linie.figurtyp, ft_polyline);
    // The fields 0, 1, 2, 3 are x1, x2, y1, y2, which gives (0, 2) and (1, 3).
    erwartePunkte(linie, {MakeVec3(0, 2, 0), MakeVec3(1, 3, 0)});
    EXPECT_EQ(linie.getPenColor(), QColor(0, 255, 0));
    EXPECT_EQ(linie.dt, 2);
    // "[PIPE]" holds start and end; a return pipe is moved down and left, blue, twice as wide.
    const TFigur& rohr = e.FFiguren[1];
    // The same fields are now x1, y1, x2, y2, so the pipe runs from (0, 1) to (2, 3), and 0.052 is
    // taken from each coordinate.
    erwartePunkte(rohr, {MakeVec3(-0.052, 0.948, 0), MakeVec3(1.948, 2.948, 0)});
    EXPECT_EQ(rohr.getPenColor(), QColor(0, 0, 255));
    EXPECT_EQ(rohr.getPenWidth(), 2);
    const TFigur& dreieck = e.FFiguren[2];
    EXPECT_EQ(dreieck.figurtyp, ft_polygon);
    erwartePunkte(dreieck, {MakeVec3(0, 0, 0), MakeVec3(1, 0, 0), MakeVec3(0, 1, 0)});
    EXPECT_EQ(dreieck.getPenColor(), QColor(0, 0, 255));
    EXPECT_EQ(dreieck.this_brush.color(), QColor(255, 255, 0));
    EXPECT_EQ(dreieck.dt, 4);
    erwartePunkte(e.FFiguren[3],
                  {MakeVec3(0, 0, 0), MakeVec3(1, 0, 0), MakeVec3(1, 1, 0), MakeVec3(0, 1, 0)});
    const TFigur& vieleck = e.FFiguren[4];
    erwartePunkte(vieleck, {MakeVec3(5, 6, 0), MakeVec3(7, 8, 0)});
    // Three different bytes prove the order: 0x123456 has red 0x56, green 0x34 and blue 0x12.
    EXPECT_EQ(vieleck.getPenColor(), QColor(0x56, 0x34, 0x12));
    // Halfway between (5, 6) and (7, 8).
    EXPECT_EQ(vieleck.center, MakeVec3(6, 7, 0));
    // The pipe bit makes a supply pipe whatever the colour field says.
    const TFigur& versorgung = e.FFiguren[5];
    // The line (0, 2) to (1, 3) with 0.052 added to each coordinate, the opposite direction to the
    // return pipe.
    erwartePunkte(versorgung, {MakeVec3(0.052, 2.052, 0), MakeVec3(1.052, 3.052, 0)});
    EXPECT_EQ(versorgung.getPenColor(), QColor(255, 0, 0));
    EXPECT_EQ(versorgung.getPenWidth(), 2);
    // The shift is already in the points, so no further offset is set for drawing.
    EXPECT_EQ(versorgung.drawVersatz, vt_none);
}

TEST(Symboldatei, TagsWithoutFiguresAndDamagedFiles) {
    // 27 bytes: 6 for the tag, 16 for the coordinates, 4 for the colour and 1 for the last byte.
    // Cut to 20 bytes below, it ends inside the fourth coordinate.
    const QByteArray eineLinie =
        EmsBytes().tag("[LINE]").single(0).single(1).single(0).single(0).int32(0).byte(0).daten;
    // A file is accepted only if an end tag is reached. The largest point count would overflow 32
    // bits when multiplied by the eight bytes of a point. The count of 3 needs 33 bytes with
    // colours and last byte, but only 25 follow.
    const struct {
        const char* fall;
        QByteArray daten;
        bool ok;
        int figuren;
    } faelle[] = {
        {"end tag only", EmsBytes().ende().daten, true, 0},
        {"unknown tag consumes nothing", EmsBytes().tag("[XYZ ]").daten + eineLinie + EmsBytes().ende().daten,
         true, 1},
        {"bytes after the end tag", eineLinie + EmsBytes().ende().bytes(5).daten, true, 1},
        {"empty file", QByteArray(), false, 0},
        {"no end tag", eineLinie, false, 0},
        {"end inside a tag", eineLinie + "[EN", false, 0},
        {"end inside a line", eineLinie.left(20), false, 0},
        {"end inside a skipped block", EmsBytes().tag("[TTRR]").bytes(15).daten, false, 0},
        {"point count far beyond the file", EmsBytes().tag("[POLY]").int32(0x7FFFFFFF).bytes(40).ende().daten,
         false, 0},
        {"point count one beyond the file",
         EmsBytes()
             .tag("[POLY]")
             .int32(3)
             .single(0)
             .single(0)
             .single(1)
             .single(1)
             .int32(0)
             .int32(0)
             .byte(0)
             .daten,
         false, 0},
        {"negative point count", EmsBytes().tag("[POLY]").int32(-5).ende().daten, false, 0},
        {"polygon without points", EmsBytes().tag("[POLY]").int32(0).int32(0).int32(0).byte(0).ende().daten,
         false, 0},
        {"coordinate that is no number",
         EmsBytes()
             .tag("[LINE]")
             .single(std::numeric_limits<float>::quiet_NaN())
             .single(0)
             .single(0)
             .single(0)
             .int32(0)
             .byte(0)
             .ende()
             .daten,
         false, 0},
    };
    for (const auto& f : faelle) {
        // Starts as true, so a failure has to be reported actively.
        bool ok = true;
        QString fehler;
        const TElement e = lies(f.daten, &ok, &fehler);
        EXPECT_EQ(ok, f.ok) << f.fall;
        // A failed read leaves no figures, even where a complete line came before the damage.
        EXPECT_EQ(e.FFigurenCount(), f.figuren) << f.fall;
        // The error text is filled exactly when reading fails.
        EXPECT_EQ(fehler.isEmpty(), f.ok) << f.fall;
    }
}

// A symbol the installation lacks or holds damaged is reported once on the console, never in a box,
// and the drawing goes on without it.
TEST(Symboldatei, MissingOrDamagedFileIsLoggedOnceAndNamesMatchWhateverTheirCase) {
    TQuiranTestUmgebung umgebung;
    QTemporaryDir dir;
    {
        // Both files are closed at the end of this block, which writes them out before they are
        // read.
        QFile f(dir.filePath(QStringLiteral("KESSEL.EMS")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            EmsBytes().tag("[LINE]").single(0).single(1).single(0).single(0).int32(0).byte(0).ende().daten);
        QFile kaputt(dir.filePath(QStringLiteral("kaputt.ems")));
        ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
        // Claims 1 << 30 points and then ends, so the count alone must be enough to refuse the
        // file.
        kaputt.write(EmsBytes().tag("[POLY]").int32(1 << 30).daten);
    }
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(findeSymbolDatei(dir.path(), QStringLiteral("kessel.ems")),
              dir.filePath(QStringLiteral("KESSEL.EMS")));
    EXPECT_EQ(findeSymbolDatei(dir.path(), QStringLiteral("Kessel.EMS")),
              dir.filePath(QStringLiteral("KESSEL.EMS")));
    EXPECT_TRUE(findeSymbolDatei(dir.path(), QStringLiteral("topf.ems")).isEmpty());
    EXPECT_EQ(
        TElement::CreateFromEMS(findeSymbolDatei(dir.path(), QStringLiteral("kessel.ems"))).FFigurenCount(),
        1);

    const QString fehlt = dir.filePath(QStringLiteral("fehlt.ems"));
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.ems"));
    // Repeated loading must give the same empty element each time but add no further console line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TElement::CreateFromEMS(fehlt).FFigurenCount(), 0);
        EXPECT_EQ(TElement::CreateFromEMS(kaputt).FFigurenCount(), 0);
    }
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
    int fehltZeilen = 0;
    int kaputtZeilen = 0;
    for (const auto& zeile : umgebung.konsole) {
        // Adds 1 for each line that names the file, so the totals below count reports per path.
        fehltZeilen += zeile.first.contains(fehlt);
        kaputtZeilen += zeile.first.contains(kaputt);
    }
    EXPECT_EQ(fehltZeilen, 1);
    EXPECT_EQ(kaputtZeilen, 1);
}

TEST(Symbolelement, CopiesTransformsAndDrawingOrder) {
    TElement e;
    e.AddQuad(MakeVec3(0, 0, 0), MakeVec3(1, 0, 0), MakeVec3(1, 1, 0), MakeVec3(0, 1, 0));
    e.AddLine(MakeVec3(0, 0, 0), MakeVec3(2, 1, 0));
    TElement kopie = e;
    kopie.Translate(1, 1, 0);
    EXPECT_EQ(e.FFiguren[1].p[1], MakeVec3(2, 1, 0)); // a deep copy
    kopie.ProcessExt();
    // The element spans (0, 0) to (2, 1) before the move by (1, 1).
    EXPECT_EQ(kopie.FMin, MakeVec3(1, 1, 0));
    EXPECT_EQ(kopie.FMax, MakeVec3(3, 2, 0));
    // The far end (3, 2) lies (2, 1) from the centre. A quarter turn counterclockwise makes that
    // (-1, 2), which is the point (0, 3) and gives both limits checked below.
    kopie.RotateZ(MakeVec3(1, 1, 0), 90);
    kopie.ProcessExt();
    EXPECT_NEAR(kopie.FMin.x, 0, 1e-6);
    EXPECT_NEAR(kopie.FMax.y, 3, 1e-6);
    e.AddFromElement(kopie);
    EXPECT_EQ(e.FFigurenCount(), 4);

    // The pair comes as return pipe first and supply pipe second, 0.052 below and above the given
    // line.
    const TElement paar = TElement::CreateZweiRohr(MakeVec3(0, 0, 0), MakeVec3(1, 0, 0));
    ASSERT_EQ(paar.FFigurenCount(), 2);
    EXPECT_EQ(paar.FFiguren[0].getPenColor(), QColor(0, 0, 255));
    EXPECT_NEAR(paar.FFiguren[0].p[0].y, -0.052, 1e-6);
    EXPECT_EQ(paar.FFiguren[1].getPenColor(), QColor(255, 0, 0));
    EXPECT_NEAR(paar.FFiguren[1].p[0].y, 0.052, 1e-6);

    // Drawn last to first: the first figure lies on top.
    TElement zwei;
    TFigur unten(ft_polygon);
    unten.p = {MakeVec3(0, 0, 0), MakeVec3(2, 0, 0), MakeVec3(2, 2, 0), MakeVec3(0, 2, 0)};
    unten.setBrushColor(Qt::red);
    // Same square in another colour, so only the order of drawing decides which one is seen.
    TFigur oben = unten;
    oben.setBrushColor(Qt::green);
    zwei.AddFigur(oben);
    zwei.AddFigur(unten);
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        TMultiCanvas mc(&p, bild.rect());
        // Puts the origin of the drawing near the lower-left corner. The pixel read below lies 20
        // to the right of it and 20 above.
        mc.DrawInfo.CenterPos = QPoint(10, 90);
        zwei.Draw(mc);
    }
    EXPECT_EQ(bild.pixelColor(30, 70), QColor(Qt::green));
}

} // namespace
