// The files of a printout: the PDF checked from outside with poppler's tools, the page pictures and the
// two print XML files, each written whole or not at all and every failure reported.

#include "AusdruckTestSupport.h"

#include "foundation/QuiranProjekt.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

// The output of one of poppler's tools, which script/setup installs: a failure of the test where the
// tool is missing or fails, so that no check of the file passes unread.
QString poppler(const QString& programm, const QStringList& argumente) {
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty()) {
        ADD_FAILURE() << programm.toStdString() << " is missing (poppler-utils, installed by script/setup)";
        return QString();
    }
    QProcess p;
    p.start(pfad, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programm.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray lies(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString utf16Text(const QByteArray& bytes) {
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    return utf16(bytes.mid(2));
}

class AusdruckDateien : public AusdruckTest {
protected:
    void SetUp() override {
        AusdruckTest::SetUp();
        tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("A_B_C_1"));
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = 500;
        auto* m = anlage(vorlage);
        m->berechneLoesung(true, false);
        druck = std::make_unique<TQuiranAusdruckDaten>(tools);
        t_AusdruckOptionen o = optionen();
        o.ausdruckAlt = true;
        druck->erstelleAusdruck(HEIZUNGSANLAGE, m->druckFuerDS(), o);
        ASSERT_GE(druck->seiten().size(), 2u);
    }
    QStringList fehler() const {
        QStringList res;
        for (const auto& [art, text] : umgebung.dialoge->aufrufe)
            if (art == QStringLiteral("fehler"))
                res << text;
        return res;
    }

    std::unique_ptr<TQuiranAusdruckDaten> druck;
    QTemporaryDir dir;
};

TEST_F(AusdruckDateien, ThePdfHasTheTextsTheFontsAndOneA4PagePerPage) {
    const QString datei = dir.filePath(QStringLiteral("heizung.pdf"));
    ASSERT_TRUE(druck->speicherePDF(datei));
    EXPECT_TRUE(fehler().isEmpty());
    const QString info = poppler(QStringLiteral("pdfinfo"), {datei});
    ASSERT_FALSE(info.isEmpty());
    const int seiten = int(druck->seiten().size());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(seiten))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Ausdruck Quiran A_B_C_1"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Tervane GmbH"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Producer:\\s+Tervane GmbH"))));

    // Text, not pictures of text: the project number, every article number and every page number are
    // found in the text layer, each page number on its page.
    const QString text =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("A_B_C_1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Daten der Heizungsanlage")));
    int artikel = 0;
    for (const TRecDatanormElement& g : druck->inhalt()->Content().datanorm.elements)
        for (const TRecDatanormProduct& p : g.products)
            if (!p.head[1].isEmpty()) {
                ++artikel;
                EXPECT_TRUE(text.contains(p.head[1])) << p.head[1].toStdString();
            }
    EXPECT_GT(artikel, 3);
    for (int s = 1; s <= seiten; ++s) {
        const QString seite =
            poppler(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(s), QStringLiteral("-l"), QString::number(s),
                     QStringLiteral("-layout"), datei, QStringLiteral("-")});
        EXPECT_TRUE(seite.contains(QRegularExpression(QStringLiteral("Seite:\\s+%1\\s").arg(s)))) << s;
    }

    // Every font is embedded, and they are the Liberation faces in place of Arial and Courier New.
    const QString fonts = poppler(QStringLiteral("pdffonts"), {datei});
    const QStringList zeilen = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(zeilen.isEmpty()) << fonts.toStdString();
    for (const QString& z : zeilen)
        EXPECT_TRUE(z.contains(
            QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"))))
            << z.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans")));
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono")));
}

TEST_F(AusdruckDateien, AFailedPdfWriteIsReportedAndLeavesTheEarlierFileWhole) {
    const QString datei = dir.filePath(QStringLiteral("alt.pdf"));
    for (const t_Schreibhindernis art : alleSchreibhindernisse) {
        SCOPED_TRACE(hindernisName(art));
        umgebung.dialoge->aufrufe.clear();
        TSchreibhindernis hindernis(art, datei, "%PDF- the earlier file");
        EXPECT_FALSE(druck->speicherePDF(datei));
        hindernis.aufheben();
        EXPECT_TRUE(hindernis.unveraendert());
        ASSERT_EQ(fehler().size(), 1);
        EXPECT_TRUE(fehler().at(0).startsWith(QStringLiteral("Datei konnte nicht gespeichert werden.")));
        EXPECT_TRUE(fehler().at(0).contains(QStringLiteral("alt.pdf")));
    }
}

TEST_F(AusdruckDateien, EveryPageBecomesAJpegInTheProjectFolderAndAFailureIsReported) {
    const QString ordner = tools->getPathToProjectFolder();
    ASSERT_TRUE(druck->speichereJPGs());
    const int seiten = int(druck->seiten().size());
    for (int s = 1; s <= seiten; ++s) {
        QImageReader bild(QDir(ordner).filePath(QStringLiteral("A_B_C_1 Heizungsanlage_%1.jpg").arg(s)));
        EXPECT_EQ(bild.format(), QByteArray("jpeg")) << s;
        EXPECT_EQ(bild.size(), QSize(2100, 2970)) << s;
    }
    EXPECT_FALSE(QFileInfo::exists(
        QDir(ordner).filePath(QStringLiteral("A_B_C_1 Heizungsanlage_%1.jpg").arg(seiten + 1))));

    const QString erste = QDir(ordner).filePath(QStringLiteral("A_B_C_1 Heizungsanlage_1.jpg"));
    QFile::remove(erste);
    TSchreibhindernis hindernis(t_Schreibhindernis::ORDNER, erste, "vorher");
    EXPECT_FALSE(druck->speichereJPGs());
    EXPECT_TRUE(hindernis.unveraendert());
    ASSERT_EQ(fehler().size(), 1);
    EXPECT_TRUE(fehler().at(0).contains(QStringLiteral("A_B_C_1 Heizungsanlage_1.jpg")));
}

TEST_F(AusdruckDateien, BothPrintXmlFilesAreUtf16AndEitherFailedWriteIsReported) {
    const QString print = dir.filePath(QStringLiteral("print.xml"));
    const QString printAlt = dir.filePath(QStringLiteral("printAlt.xml"));
    const std::size_t seiten = druck->seiten().size();
    ASSERT_TRUE(druck->speichereXML(print, printAlt));
    // The second layout run for the report leaves the preview's pages as they were.
    EXPECT_EQ(druck->seiten().size(), seiten);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(utf16Text(lies(print))));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("Report"));
    EXPECT_TRUE(utf16Text(lies(print)).contains(QStringLiteral("Value=\"Daten der Heizungsanlage\"")));
    EXPECT_TRUE(utf16Text(lies(printAlt)).startsWith(QStringLiteral("<xml>")));
    EXPECT_TRUE(fehler().isEmpty());

    // A failed first file is reported although the second is written, and the other way round.
    for (const bool ersteBlockiert : {true, false}) {
        SCOPED_TRACE(ersteBlockiert ? "print.xml blocked" : "printAlt.xml blocked");
        ASSERT_TRUE(druck->speichereXML(print, printAlt));
        umgebung.dialoge->aufrufe.clear();
        const QString blockiert = ersteBlockiert ? print : printAlt;
        const QByteArray vorher = lies(blockiert);
        QFile::remove(blockiert);
        TSchreibhindernis hindernis(t_Schreibhindernis::ORDNER, blockiert, vorher);
        EXPECT_FALSE(druck->speichereXML(print, printAlt));
        EXPECT_TRUE(hindernis.unveraendert());
        ASSERT_EQ(fehler().size(), 1);
        EXPECT_TRUE(fehler().at(0).contains(QFileInfo(blockiert).fileName()));
        EXPECT_FALSE(fehler().at(0).contains(QFileInfo(ersteBlockiert ? printAlt : print).fileName()));
        QDir(blockiert).removeRecursively();
    }
}

} // namespace
