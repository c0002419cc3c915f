/*
 * Checks the sketch that TQuiranDrawings puts together from symbol files, once as a list of
 * elements, once painted into an image and once as DXF text. Each test builds a drawing object on
 * a symbol folder, sets fields of its DrawingInfo and then asks for skizze(), Draw() or
 * dxfInhalt(). The extent in Vmin and Vmax is read only after one of the drawing calls has run for
 * the current settings. Two helpers turn results into points that can be compared: ecken() finds
 * the copies of a symbol in the list, and linienPunkte() reads line ends back from DXF text.
 */
#include "common/TestSupport.h"
#include "drawing/quiranDraw.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QTemporaryDir>

namespace {

QString emsOrdner() {
    return QStringLiteral(QUIRAN_DATEN_AUSGABE "/images/EMSDATA");
}

// The elements of a sketch that are copies of a base symbol moved somewhere: their lower-left
// corners, in list order.
QList<TVec3> ecken(const QList<TElement>& liste, const TElement& basis) {
    // Coordinates are left out of the comparison because a moved copy differs in them. Figure
    // count, points per figure and brush stay the same under a move, so they identify the symbol.
    // An empty base symbol would match each empty element.
    const auto gleich = [&basis](const TElement& e) {
        if (e.FFigurenCount() != basis.FFigurenCount())
            return false;
        for (int i = 0; i < e.FFigurenCount(); ++i)
            if (e.FFiguren[i].p.size() != basis.FFiguren[i].p.size() ||
                e.FFiguren[i].this_brush != basis.FFiguren[i].this_brush)
                return false;
        return true;
    };
    QList<TVec3> res;
    // The element is taken by value: ProcessExt() updates the extent stored in it, and the list is
    // const.
    for (TElement e : liste)
        if (gleich(e)) {
            // FMin is valid for the moved points only after the extent has been computed again.
            e.ProcessExt();
            res << e.FMin;
        }
    return res;
}

class SkizzeTest : public ::testing::Test {
protected:
    // Built anew for each test, so the console lines and dialog calls it collects belong to that
    // test alone.
    TQuiranTestUmgebung umgebung;
};

TEST_F(SkizzeTest, EverySymbolOfTheSketchIsShipped) {
    TQuiranDrawings skizze(emsOrdner());
    EXPECT_EQ(skizze.getEMSFolder(), emsOrdner() + QLatin1Char('/'));
    // A symbol that can't be found is noted on the console, so any line collected so far is turned
    // into a failure that carries its text.
    for (const auto& zeile : umgebung.konsole)
        ADD_FAILURE() << zeile.first.toStdString();
    for (const char* name : {"kopf.ems", "hk.ems", "Radiator.ems", "konvektor.ems", "kessel.ems",
                             "FbSicherheitsventil.ems", "topf.ems", "Ausdehnungsgefaess.ems", "Luefter.ems",
                             "fb.ems", "Waermeverbraucher_allg.ems", "TWE.ems"}) {
        const TElement e = TElement::CreateFromEMS(emsOrdner() + QLatin1Char('/') + QLatin1String(name));
        // CreateFromEMS gives an element without figures when a file is absent or damaged, so the
        // figure count tells whether loading worked.
        EXPECT_GT(e.FFigurenCount(), 0) << name;
    }
}

TEST_F(SkizzeTest, ElementsOfTheSketchByCount) {
    TQuiranDrawings skizze(emsOrdner());
    // The infos are filled by position, so a new field in the middle of TQuiranDrawinInformation
    // would shift the meaning of the cases. Five radiator groups give 24 elements, 15 more than
    // the empty sketch's 9, which is three per group. The last case expects 9 + 3 + 10 = 22.
    const struct {
        const char* fall;
        TQuiranDrawinInformation info;
        qsizetype elemente;
    } faelle[] = {
        // Two pipe pairs, the vessel, one boiler with two pipe pairs and its valve, the consumer side's
        // pipe pair and the general consumer.
        {"all zero", {}, 9},
        {"three boilers, each protected", {3, true}, 20},
        {"three boilers with relief tanks", {3, false, true}, 20},
        {"five radiator groups", {0, false, false, 5}, 24},
        {"one of each consumer", {1, false, false, 1, 1, 1, 1, 1, 1}, 9 + 3 + 2 * 5},
    };
    for (const auto& f : faelle) {
        // The whole info is replaced, so no setting of one case reaches the next.
        skizze.DrawingInfo = f.info;
        EXPECT_EQ(skizze.skizze().size(), f.elemente) << f.fall;
    }
}

TEST_F(SkizzeTest, BoilersOneUnitApartAndRadiatorsOnePointSix) {
    TQuiranDrawings skizze(emsOrdner());
    const TElement kesselSymbol = TElement::CreateFromEMS(emsOrdner() + QStringLiteral("/kessel.ems"));
    const TElement radiatorSymbol = TElement::CreateFromEMS(emsOrdner() + QStringLiteral("/Radiator.ems"));
    // Without figures the pattern would match nothing but empty elements, and the distances below
    // would mean nothing.
    ASSERT_GT(kesselSymbol.FFigurenCount(), 0);
    skizze.DrawingInfo.iKesselAnzahl = 3;
    skizze.DrawingInfo.bEinzelAbsicherung = true;
    skizze.DrawingInfo.iRaditoren = 5;
    const QList<TElement> liste = skizze.skizze();
    const QList<TVec3> kessel = ecken(liste, kesselSymbol);
    // Must stop the test on a wrong count, because the loop indexes the corners without a further
    // check.
    ASSERT_EQ(kessel.size(), 3);
    // Starts at 1 since each boiler is measured against the one before it. This also fixes that
    // the list holds them from left to right.
    for (int i = 1; i < 3; ++i)
        EXPECT_NEAR(kessel[i].x - kessel[i - 1].x, 1.0, 1e-5);
    const QList<TVec3> radiatoren = ecken(liste, radiatorSymbol);
    ASSERT_EQ(radiatoren.size(), 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_NEAR(radiatoren[i].x - radiatoren[i - 1].x, 1.6, 1e-5);
    // The relief tank and the valve come first, so that the pipes are drawn over them.
    skizze.DrawingInfo.bEntspannungstopf = true;
    const TElement topf = TElement::CreateFromEMS(emsOrdner() + QStringLiteral("/topf.ems"));
    // The first element is recognised by its number of figures alone, not by its shape or place.
    EXPECT_EQ(skizze.skizze().first().FFigurenCount(), topf.FFigurenCount());
}

TEST_F(SkizzeTest, DrawingFitsTheRectangleAndLeavesThePainterAsItCame) {
    TQuiranDrawings skizze(emsOrdner());
    skizze.DrawingInfo.iKesselAnzahl = 2;
    skizze.DrawingInfo.iRaditoren = 3;
    skizze.DrawingInfo.iLueftung = 1;
    // The image is larger than the target on all sides: columns 50 to 349 and rows 40 to 239 may
    // be painted, and the white border shows anything that strays.
    QImage bild(400, 300, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QRect rect(50, 40, 300, 200);
    {
        QPainter p(&bild);
        // A pen unlike the default one, so that a painter reset to its defaults is noticed as well
        // as one left with the drawing's pen.
        p.setPen(QPen(Qt::green, 7));
        const QTransform t = p.transform();
        skizze.Draw(&p, rect);
        EXPECT_EQ(p.transform(), t);
        EXPECT_EQ(p.pen(), QPen(Qt::green, 7));
    }
    int innen = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != QColor(Qt::white)) {
                EXPECT_TRUE(rect.contains(x, y)) << x << "," << y;
                ++innen;
            }
    // An empty drawing would pass the loop above, so a minimum of painted pixels is required.
    EXPECT_GT(innen, 1000);
    EXPECT_GT(skizze.Vmax.x - skizze.Vmin.x, 4.0);
}

TEST_F(SkizzeTest, NoPictureOrOneTooSmallForTheMarginDrawsNothing) {
    TQuiranDrawings skizze(QStringLiteral("/gibt/es/nicht"));
    skizze.DrawingInfo.iKesselAnzahl = 3;
    // A null painter has to be accepted and ignored.
    skizze.Draw(nullptr, QRect(0, 0, 100, 100));
    QImage bild(120, 80, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    // The copy shares its pixels with the image until the painter writes, and Qt then separates
    // them, so it keeps the white state.
    const QImage vorher = bild;
    {
        QPainter p(&bild);
        // Each rectangle has at least one side of 10 pixels or less, which leaves no room inside
        // the margin. The last two are long in the other direction, so both sides have to be
        // tested.
        for (const QRect& r : {QRect(), QRect(10, 10, 8, 8), QRect(10, 10, 10, 60), QRect(10, 10, 100, 9)})
            skizze.Draw(&p, r);
    }
    EXPECT_EQ(bild, vorher);
    // Symbols that are missing are noted, not shown in a box.
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

} // namespace

namespace {

// The end points of the LINE entities of a DXF file, x and y.
QList<QPointF> linienPunkte(const QByteArray& datei, int* texte) {
    // DXF text is a sequence of line pairs, a group code followed by its value. Trimming removes
    // the carriage return and the padding of the codes, so "  0" can be compared as "0".
    QList<QByteArray> z = datei.split('\n');
    for (QByteArray& zeile : z)
        zeile = zeile.trimmed();
    QList<QPointF> punkte;
    *texte = 0;
    // Steps by two to stay on code lines. A value that happens to read "0" or "LINE" is therefore
    // not taken for a code.
    for (qsizetype i = 0; i + 1 < z.size(); i += 2) {
        if (z[i] == "0" && z[i + 1] == "TEXT")
            ++*texte;
        if (z[i] != "0" || z[i + 1] != "LINE")
            continue;
        // Codes 10 and 20 are the start point, 11 and 21 the end point, so code 11 lands in x[1].
        // A coordinate that is absent stays 0.
        double x[2] = {}, y[2] = {};
        // The next code 0 begins another entity and ends this one.
        for (qsizetype k = i + 2; k + 1 < z.size() && z[k] != "0"; k += 2) {
            const int code = z[k].toInt();
            if (code == 10 || code == 11)
                x[code - 10] = z[k + 1].toDouble();
            if (code == 20 || code == 21)
                y[code - 20] = z[k + 1].toDouble();
        }
        punkte << QPointF(x[0], y[0]) << QPointF(x[1], y[1]);
    }
    return punkte;
}

} // namespace

TEST_F(SkizzeTest, TheSketchAsDxfIsItsLinesInDrawingUnits) {
    TQuiranDrawings skizze(emsOrdner());
    skizze.DrawingInfo.iKesselAnzahl = 2;
    skizze.DrawingInfo.iRaditoren = 3;
    // Starts at a value no count can have, so the 0 expected below must come from the reader.
    int texte = -1;
    const QList<QPointF> punkte = linienPunkte(skizze.dxfInhalt(), &texte);
    EXPECT_EQ(texte, 0);
    ASSERT_GT(punkte.size(), 100);
    // The lines reach from the sketch's left edge to its right edge: the drawing units are written
    // unscaled. (The pipes of a symbol may reach below the symbol's own extent.)
    QRectF umriss(punkte.first(), QSizeF());
    // Uniting with a rectangle of no size would be ignored by QRectF, so each point gets a tiny
    // one, far below the tolerance of 1e-6.
    for (const QPointF& p : punkte)
        umriss |= QRectF(p, QSizeF(1e-9, 1e-9));
    EXPECT_NEAR(umriss.left(), skizze.Vmin.x, 1e-6);
    EXPECT_NEAR(umriss.right(), skizze.Vmax.x, 1e-6);
    // In QRectF the top is the smallest y, which is the lower edge of the drawing.
    EXPECT_LE(umriss.top(), skizze.Vmin.y + 1e-6);
    EXPECT_GE(umriss.bottom(), skizze.Vmax.y - 1e-6);
    // A radiator group more is 1.6 units wider, whatever the zoom of a picture would be.
    const double breite = skizze.Vmax.x - skizze.Vmin.x;
    skizze.DrawingInfo.iRaditoren = 4;
    // Called for its effect on Vmin and Vmax, the points are not needed.
    linienPunkte(skizze.dxfInhalt(), &texte);
    EXPECT_NEAR(skizze.Vmax.x - skizze.Vmin.x - breite, 1.6, 1e-6);
}

TEST_F(SkizzeTest, TheDxfFileIsWrittenWholeOrNotAtAll) {
    TQuiranDrawings skizze(emsOrdner());
    skizze.DrawingInfo.iKonvektoren = 2;
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("skizze.dxf"));
    ASSERT_TRUE(skizze.DrawToDXF(datei));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Also requires that two calls for the same settings give the same bytes.
    EXPECT_EQ(f.readAll(), skizze.dxfInhalt());
    f.close();

    // A file in a folder that does not exist, and no name at all.
    EXPECT_FALSE(skizze.DrawToDXF(tmp.filePath(QStringLiteral("fehlt/skizze.dxf"))));
    // The missing folder must not be created along the way.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("fehlt"))));
    EXPECT_FALSE(skizze.DrawToDXF(QString()));
}
