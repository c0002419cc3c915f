/*
 * Checks the DXF file that TQuiranDXF writes and what happens when it can't be written, along with
 * some basic behaviour of TQuiranDrawings. The DXF tests write into a temporary folder, read the
 * file back as raw lines and look at the dialogs recorded by the test environment. In the failure
 * cases exactly one error dialog must appear and the old file must keep its content.
 */
#include "common/TestSupport.h"
#include "drawing/QuiranDXF.h"
#include "drawing/quiranDraw.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

QList<QByteArray> zeilen(const QByteArray& datei) {
    QList<QByteArray> z = datei.split('\n');
    // Splitting after a final line feed leaves one empty piece, which is checked and then dropped.
    EXPECT_TRUE(z.last().isEmpty()); // the last line is ended too
    z.removeLast();
    for (QByteArray& zeile : z) {
        // Each line must end in CR LF. The line feed went with the split, so only the carriage
        // return is left to cut.
        EXPECT_TRUE(zeile.endsWith('\r'));
        zeile.chop(1);
    }
    return z;
}

class DxfTest : public ::testing::Test {
protected:
    TQuiranTestUmgebung umgebung;
    QTemporaryDir dir;
};

TEST_F(DxfTest, EmptySchematicIsAValidRelease12File) {
    TQuiranDXF dxf(nullptr);
    dxf.dxfInfo.DS = true;
    // One default entry is present and still yields no entity, as the empty ENTITIES section at
    // the end shows.
    dxf.dxfInfo.Waermeerzeuger.append(t_QuiranDXFErzeuger{});
    const QString name = dir.filePath(QStringLiteral("anlage.dxf"));
    dxf.DrawToDXF(name);
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());

    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> z = zeilen(f.readAll());
    // Codes and values come in pairs. An odd count would make the loop read past the end.
    ASSERT_EQ(z.size() % 2, 0);
    // Code lines are right-aligned in three characters; every section that opens is closed.
    int offen = 0;
    QStringList layer;
    for (qsizetype i = 0; i < z.size(); i += 2) {
        ASSERT_EQ(z[i].size(), 3) << i;
        bool zahl = false;
        z[i].trimmed().toInt(&zahl);
        EXPECT_TRUE(zahl) << i;
        if (z[i] == "  0" && z[i + 1] == "SECTION")
            ++offen;
        if (z[i] == "  0" && z[i + 1] == "ENDSEC")
            --offen;
        // The name follows as the value of the next pair, three lines on: "0", "LAYER", "2", name.
        // The code is compared too, since "LAYER" may also occur as a value of another code.
        if (z[i] == "  0" && z[i + 1] == "LAYER")
            layer << QString::fromLatin1(z[i + 3]);
    }
    EXPECT_EQ(offen, 0);
    EXPECT_EQ(z.mid(0, 6), (QList<QByteArray>{"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER"}));
    EXPECT_EQ(z[7], "AC1009");
    EXPECT_EQ(z.mid(z.size() - 6), (QList<QByteArray>{"  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
    EXPECT_EQ(layer, (QStringList{"0", "ZEICHNUNG", "TEXTE"}));
}

TEST_F(DxfTest, FileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    const QString alt = dir.filePath(QStringLiteral("alt.dxf"));
    {
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    TQuiranDXF dxf(nullptr);
    // A folder that is a file: nothing can be created below it.
    for (const QString& name : {alt + QStringLiteral("/neu.dxf"), QString(), dir.path()}) {
        // Cleared in each round so that the count of one refers to this name only.
        umgebung.dialoge->aufrufe.clear();
        dxf.DrawToDXF(name);
        ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1) << name.toStdString();
        EXPECT_EQ(umgebung.dialoge->aufrufe[0].first, QStringLiteral("fehler"));
        EXPECT_TRUE(umgebung.dialoge->aufrufe[0].second.startsWith(
            QStringLiteral("DXF-Datei konnte nicht gespeichert werden.")));
    }
    QFile f(alt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "alt");
}

TEST_F(DxfTest, AWriteThatDoesNotReachTheDiskWholeIsReportedAndKeepsTheOldFile) {
    TQuiranDXF dxf(nullptr);
    for (t_Schreibhindernis art : alleSchreibhindernisse) {
        SCOPED_TRACE(hindernisName(art));
        umgebung.dialoge->aufrufe.clear();
        // Each kind of obstacle gets its own subfolder, named by its number, so the rounds don't
        // meet each other's files.
        const QString name = dir.filePath(QStringLiteral("%1/anlage.dxf").arg(int(art)));
        TSchreibhindernis hindernis(art, name, QByteArrayLiteral("vorher"));
        dxf.DrawToDXF(name);
        // The obstacle is lifted before the old content is compared.
        hindernis.aufheben();
        EXPECT_TRUE(hindernis.unveraendert());
        ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
        EXPECT_EQ(umgebung.dialoge->aufrufe[0].first, QStringLiteral("fehler"));
    }
}

TEST(SkizzeTest, SymbolFolderAndDrawingLeaveThePictureSound) {
    // A missing slash is added and an existing one is not doubled, so file names can be appended
    // directly.
    EXPECT_EQ(TQuiranDrawings(QStringLiteral("/bilder/EMSDATA")).getEMSFolder(),
              QStringLiteral("/bilder/EMSDATA/"));
    EXPECT_EQ(TQuiranDrawings(QStringLiteral("/bilder/EMSDATA/")).getEMSFolder(),
              QStringLiteral("/bilder/EMSDATA/"));

    TQuiranDrawings skizze(QStringLiteral("/gibt/es/nicht"));
    EXPECT_EQ(skizze.DrawingInfo, TQuiranDrawinInformation{});
    skizze.DrawingInfo.iKesselAnzahl = 3;
    skizze.DrawingInfo.iFBHeizung = 2;
    skizze.Draw(nullptr, QRect(0, 0, 100, 100));

    QImage bild(120, 80, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    const QImage vorher = bild;
    {
        QPainter p(&bild);
        const QTransform t = p.transform();
        // This rectangle has room for a drawing, yet nothing is painted because the symbol folder
        // doesn't exist.
        skizze.Draw(&p, QRect(10, 10, 100, 60));
        skizze.Draw(&p, QRect());
        // Compared after both calls, so neither may leave its own transform behind, including the
        // one that has no area to draw in.
        EXPECT_EQ(p.transform(), t);
    }
    EXPECT_EQ(bild, vorher);
}

} // namespace
