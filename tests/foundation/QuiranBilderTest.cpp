#include "foundation/QuiranBilder.h"
#include "common/TestSupport.h"
#include "foundation/QuiranScaleHelper.h"
#include "foundation/QuiranTools.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

class Bilder : public ::testing::Test {
protected:
    void SetUp() override {
        tools = umgebung.starteDienste();
        QImage bild(400, 200, QImage::Format_RGB32);
        bild.fill(Qt::red);
        ASSERT_TRUE(bild.save(dir.filePath(QStringLiteral("breit.png"))));
        ASSERT_TRUE(schreibeDatei(dir.filePath(QStringLiteral("Pumpen.svg")),
                                  "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='30'>"
                                  "<rect width='60' height='30' fill='blue'/></svg>"));
    }

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = nullptr;
    QTemporaryDir dir;
};

TEST_F(Bilder, PicturesAreFittedIntoTheirLimits) {
    const struct {
        int maxW, maxH;
        int w, h;
    } faelle[] = {{100, 100, 100, 50}, {0, 100, 200, 100}, {0, 0, 400, 200}, {500, 0, 400, 200}};
    QImage leinwand(600, 400, QImage::Format_RGB32);
    QPainter p(&leinwand);
    for (const auto& f : faelle) {
        int w = -1, h = -1;
        EXPECT_TRUE(tools->drawImageInCanvas(&p, dir.path(), QStringLiteral("breit.png"), 0, 0, w, h, false,
                                             0, 0, f.maxW, f.maxH));
        EXPECT_EQ(w, f.w) << f.maxW << "x" << f.maxH;
        EXPECT_EQ(h, f.h) << f.maxW << "x" << f.maxH;
    }
    int w = -1, h = -1;
    // Stretched pictures report their own size.
    EXPECT_TRUE(tools->drawImageInCanvas(&p, dir.filePath(QStringLiteral("breit.png")), 0, 0, w, h, true, 50,
                                         50, 0, 0));
    EXPECT_EQ(w, 400);
    EXPECT_FALSE(tools->drawImageInCanvas(&p, dir.filePath(QStringLiteral("fehlt.png")), 0, 0, w, h, false, 0,
                                          0, 0, 0));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_FALSE(tools->drawImageInCanvas(&p, QString(), 0, 0, w, h, false, 0, 0, 0, 0));
}

TEST_F(Bilder, MetafileNamesDrawOurOwnSvg) {
    QImage leinwand(100, 100, QImage::Format_RGB32);
    leinwand.fill(Qt::white);
    QPainter p(&leinwand);
    int w = 0, h = 0;
    EXPECT_TRUE(tools->drawImageInCanvas(&p, dir.filePath(QStringLiteral("Pumpen.wmf")), 0, 0, w, h, false, 0,
                                         0, 0, 0));
    p.end();
    EXPECT_EQ(w, 60);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(leinwand.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(leinwand.pixelColor(10, 50), QColor(Qt::white));
}

// An SVG is drawn at its own size on transparent ground, at 100 x 100 when it has none at all, and a
// damaged one gives no picture.
TEST_F(Bilder, SvgPicturesAreDrawnAtTheirOwnSize) {
    const struct {
        const char* name;
        const char* inhalt;
        QSize groesse;
    } faelle[] = {
        {"sized.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect x='20' width='20' height='20' "
         "fill='red'/></svg>",
         {40, 20}},
        {"viewbox.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 8'><rect x='8' width='8' height='8' "
         "fill='red'/></svg>",
         {16, 8}},
        {"unsized.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>", {100, 100}},
        {"damaged.svg", "kein Bild", {}},
    };
    for (const auto& f : faelle) {
        const QString pfad = dir.filePath(QLatin1String(f.name));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(f.inhalt);
        datei.close();
        const QImage bild = ladeBild(pfad);
        EXPECT_EQ(bild.isNull(), f.groesse.isEmpty()) << f.name;
        if (bild.isNull())
            continue;
        EXPECT_EQ(bild.size(), f.groesse) << f.name;
        EXPECT_EQ(bild.pixelColor(0, 0).alpha(), 0) << f.name;
        if (bild.size() != QSize(100, 100)) {
            EXPECT_EQ(bild.pixelColor(bild.width() - 1, 0), QColor(Qt::red)) << f.name;
        }
    }
}

// Pictures come in the formats the screen draws from, whatever their files hold, with their colours.
TEST_F(Bilder, DecodedPicturesComeReadyToDraw) {
    QImage grau(4, 2, QImage::Format_Grayscale8);
    grau.fill(128);
    QImage halb(4, 2, QImage::Format_ARGB32);
    halb.fill(QColor(255, 0, 0, 128));
    QImage voll(4, 2, QImage::Format_RGB888);
    voll.fill(QColor(0, 0, 255));
    const struct {
        const char* name;
        QImage bild;
        QImage::Format format;
    } faelle[] = {
        {"grau.png", grau, QImage::Format_RGB32},
        {"halb.png", halb, QImage::Format_ARGB32_Premultiplied},
        {"voll.jpg", voll, QImage::Format_RGB32},
    };
    for (const auto& f : faelle) {
        const QString pfad = dir.filePath(QLatin1String(f.name));
        ASSERT_TRUE(f.bild.save(pfad)) << f.name;
        const QImage gelesen = ladeBild(pfad);
        EXPECT_EQ(gelesen.format(), f.format) << f.name;
        const QColor soll = f.bild.pixelColor(1, 1), ist = gelesen.pixelColor(1, 1);
        EXPECT_LE(std::abs(ist.red() - soll.red()) + std::abs(ist.blue() - soll.blue()) +
                      std::abs(ist.alpha() - soll.alpha()),
                  6)
            << f.name;
    }
}

int dekodiert = 0;
QImage zaehlend(const QString& datei) {
    ++dekodiert;
    return QImage(datei);
}

// A picture is decoded once and kept; a file changed on disk is decoded anew, and every way of
// decoding keeps its own.
TEST_F(Bilder, PicturesAreDecodedOnceUntilTheirFileChanges) {
    const QString pfad = dir.filePath(QStringLiteral("breit.png"));
    dekodiert = 0;
    const QImage a = gemerktesBild(pfad, zaehlend);
    const QImage b = gemerktesBild(pfad, zaehlend);
    EXPECT_EQ(dekodiert, 1);
    EXPECT_EQ(a.size(), QSize(400, 200));
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(ladeBild(pfad).cacheKey(), ladeBild(pfad).cacheKey());
    EXPECT_NE(ladeBild(pfad).cacheKey(), a.cacheKey());

    QImage neu(10, 20, QImage::Format_RGB32);
    neu.fill(Qt::green);
    ASSERT_TRUE(neu.save(pfad));
    const QImage c = gemerktesBild(pfad, zaehlend);
    EXPECT_EQ(dekodiert, 2);
    EXPECT_EQ(c.size(), QSize(10, 20));
    EXPECT_EQ(ladeBild(pfad).size(), QSize(10, 20));

    // A missing file gives a null picture, and one that appears later is read.
    const QString spaeter = dir.filePath(QStringLiteral("spaeter.png"));
    EXPECT_TRUE(gemerktesBild(spaeter, zaehlend).isNull());
    ASSERT_TRUE(neu.save(spaeter));
    EXPECT_EQ(gemerktesBild(spaeter, zaehlend).size(), QSize(10, 20));
}

std::atomic<int> dekodiertNebenher{0};
QImage zaehlendNebenher(const QString& datei) {
    ++dekodiertNebenher;
    return QImage(datei);
}

// Threads asking at once each get the right picture; what one of them decoded is kept for all.
TEST_F(Bilder, PicturesAreKeptForEveryThread) {
    QStringList pfade;
    for (int i = 1; i <= 3; ++i) {
        QImage bild(10 * i, 5, QImage::Format_RGB32);
        bild.fill(Qt::yellow);
        pfade.append(dir.filePath(QStringLiteral("nebenher%1.png").arg(i)));
        ASSERT_TRUE(bild.save(pfade.last()));
    }
    std::atomic<int> falsch{0};
    {
        std::vector<std::jthread> faeden;
        for (int t = 0; t < 4; ++t)
            faeden.emplace_back([&] {
                for (int runde = 0; runde < 20; ++runde)
                    for (int i = 0; i < 3; ++i)
                        if (gemerktesBild(pfade.at(i), zaehlendNebenher).width() != 10 * (i + 1))
                            ++falsch;
            });
    }
    EXPECT_EQ(falsch, 0);
    const int nachFaeden = dekodiertNebenher;
    EXPECT_GE(nachFaeden, 3);
    EXPECT_LE(nachFaeden, 12);
    for (const QString& pfad : pfade)
        gemerktesBild(pfad, zaehlendNebenher);
    EXPECT_EQ(dekodiertNebenher, nachFaeden);
}

// Decodes the pictures ahead once the application stands, and waits at most five seconds for the work
// given for after them; whether it was done.
bool vorausBisZumEnde(const QStringList& pfade) {
    std::atomic<bool> fertig = false;
    {
        TStartImVoraus voraus(pfade, [&fertig] { fertig = true; });
        voraus.anwendungSteht();
        for (int i = 0; i < 500 && !fertig; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fertig;
}

// Pictures decoded ahead on a thread of their own: a missing one is told once, by the thread that draws
// it, never by the thread that decodes ahead.
TEST_F(Bilder, PicturesDecodedAheadTellNothingOfMissingFiles) {
    const QString da = dir.filePath(QStringLiteral("breit.png"));
    const QString fehlt = dir.filePath(QStringLiteral("voraus_fehlt.png"));
    const int vorher = int(umgebung.konsole.size());
    EXPECT_TRUE(vorausBisZumEnde({da, fehlt}));
    EXPECT_EQ(int(umgebung.konsole.size()), vorher);
    EXPECT_EQ(ladeBild(da).size(), QSize(400, 200));
    EXPECT_TRUE(ladeBild(fehlt).isNull());
    EXPECT_EQ(int(umgebung.konsole.size()), vorher + 1);
}

// Whether one of Qt's picture plugins is loaded into this process.
bool bildPluginGeladen() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// While the main thread builds the application object, which sets up Qt's plugin paths and plugins,
// the thread ahead only reads the picture files; it decodes them, through Qt's picture plugins, once
// the application object stands, into the same pictures as a file decoded on the spot.
TEST(StartImVoraus, DecodesNothingBeforeTheApplicationStands) {
    // A JPEG and an SVG are decoded by plugins, which are loaded only for the first such picture (or the
    // first picture written).
    const QString jpeg = QDir(TQuiranTools::bilderOrdnerFuer(QCoreApplication::arguments().value(0)))
                             .filePath(QStringLiteral("gui/topbar.jpg"));
    ASSERT_TRUE(QFileInfo(jpeg).isFile()) << jpeg.toStdString();
    const QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("Pumpen.svg"));
    ASSERT_TRUE(schreibeDatei(svg, "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='30'/>"));
    if (bildPluginGeladen())
        GTEST_SKIP() << "a picture plugin is loaded already; this test runs in a process of its own";
    {
        const TStartImVoraus voraus({jpeg, svg});
        // Time to read both files; ending it then skips all that waits for the application object.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_FALSE(bildPluginGeladen());

    ASSERT_TRUE(vorausBisZumEnde({jpeg, svg}));
    EXPECT_TRUE(bildPluginGeladen());
    const QImage jpegVoraus = ladeBild(jpeg);
    EXPECT_EQ(jpegVoraus, QImage(jpeg).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(jpegVoraus.format(), QImage::Format_RGB32);
    EXPECT_EQ(ladeBild(svg).size(), QSize(60, 30));
}

// Once the application object stands, the thread ahead reads the font list after its pictures and then
// does the work given for after; ended before or after that, it neither hangs nor leaves the pictures
// undecoded for the main thread.
TEST_F(Bilder, TheStartAheadEndsAtEveryStepAndReadsTheFontsOnceTheApplicationStands) {
    const QString da = dir.filePath(QStringLiteral("breit.png"));
    std::atomic<int> danach = 0;
    const auto zaehle = [&danach] { ++danach; };
    { TStartImVoraus ohneAnwendung({da}, zaehle); }
    EXPECT_EQ(danach, 0);
    {
        TStartImVoraus voraus({da}, zaehle);
        voraus.anwendungSteht();
        // Ending it would skip what is not done yet.
        for (int i = 0; i < 500 && danach == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(danach, 1);
    EXPECT_EQ(ladeBild(da).size(), QSize(400, 200));
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    {
        TStartImVoraus sofort({});
        sofort.anwendungSteht();
        sofort.anwendungSteht();
    }
}

// Before the application object exists, the start finds the same picture folder as the running program.
TEST_F(Bilder, ThePictureFolderIsKnownBeforeTheProgramRuns) {
    const QStringList args = QCoreApplication::arguments();
    ASSERT_FALSE(args.isEmpty());
    EXPECT_EQ(TQuiranTools::bilderOrdnerFuer(args.first()), tools->getPathToImageFolder());
}

TEST_F(Bilder, AMissingPictureIsReportedOnceOnTheConsole) {
    const QString fehlt = dir.filePath(QStringLiteral("temperaturen.bmp"));
    const auto meldungen = [&] {
        int n = 0;
        for (const auto& zeile : umgebung.konsole)
            n += zeile.first.contains(fehlt) ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(ladeBild(fehlt).isNull());
    EXPECT_TRUE(ladeBild(fehlt).isNull());
    int w = 0, h = 0;
    EXPECT_FALSE(tools->drawImageInCanvas(nullptr, fehlt, 0, 0, w, h, false, 0, 0, 0, 0));
    EXPECT_EQ(meldungen(), 1);
    // A picture that is there, and a picture without a name, are nothing to report.
    const int vorher = int(umgebung.konsole.size());
    EXPECT_FALSE(ladeBild(dir.filePath(QStringLiteral("breit.png"))).isNull());
    EXPECT_TRUE(ladeBild(QString()).isNull());
    EXPECT_EQ(int(umgebung.konsole.size()), vorher);
}

TEST_F(Bilder, Base64LinesAndJpegRoundTrip) {
    const QString text = base64MitZeilen(QByteArray(200, 'x'));
    const QStringList zeilen = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen.first().size(), 76);
    EXPECT_EQ(base64Lesen(text + QStringLiteral(" *\n")), QByteArray(200, 'x'));

    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(QColor(0, 128, 0));
    const QImage zurueck = TQuiranTools::convertBase64ToJpeg(TQuiranTools::convertGraphicToBase64(bild));
    ASSERT_FALSE(zurueck.isNull());
    EXPECT_EQ(zurueck.size(), bild.size());
    EXPECT_NEAR(zurueck.pixelColor(5, 5).green(), 128, 6);
    EXPECT_TRUE(TQuiranTools::convertBase64ToJpeg(QStringLiteral("kein bild")).isNull());
}

TEST_F(Bilder, TransparentTextLeavesTheBackground) {
    QImage leinwand(200, 60, QImage::Format_RGB32);
    leinwand.fill(Qt::yellow);
    QPainter p(&leinwand);
    p.setBrush(Qt::green);
    TQuiranTools::drawText(&p, {0, 0}, {200, 60}, QStringLiteral("ii"), false, 8, Qt::black,
                           QStringLiteral("Sans"), 0, true, false);
    EXPECT_EQ(p.brush().color(), QColor(Qt::green));
    TQuiranTools::drawText(&p, {0, 0}, {100, 60}, QStringLiteral("x"), false, 8, Qt::black,
                           QStringLiteral("Sans"), fsBold, false, false);
    p.end();
    EXPECT_EQ(leinwand.pixelColor(150, 2), QColor(Qt::yellow));
    EXPECT_EQ(leinwand.pixelColor(2, 2), QColor(Qt::green));
    int w = 0, h = 0;
    TQuiranTools::getTextSizeInCanvas(nullptr, QStringLiteral("Wasser"), 10, QStringLiteral("Sans"), 0, w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

// The box around every pixel that is not the background colour.
QRect gemalt(const QImage& bild, const QColor& hintergrund) {
    QRect box;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != hintergrund)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

TEST_F(Bilder, VerticalTextStandsCentredInItsRectangle) {
    for (const bool andereRichtung : {false, true}) {
        QImage bild(100, 300, QImage::Format_RGB32);
        bild.fill(Qt::white);
        auto p = getImageCanvas(bild);
        ASSERT_NE(p, nullptr);
        TQuiranTools::drawText(p.get(), {30, 20}, {70, 280}, QStringLiteral("Wasserinhalt"), true, 10,
                               Qt::black, QStringLiteral("Sans"), 0, true, andereRichtung);
        p.reset();
        const QRect box = gemalt(bild, Qt::white);
        ASSERT_FALSE(box.isEmpty()) << andereRichtung;
        // Turned text is taller than wide and lies inside the rectangle, about its middle.
        EXPECT_GT(box.height(), 2 * box.width()) << andereRichtung;
        EXPECT_TRUE(QRect(QPoint(30, 20), QPoint(69, 279)).contains(box)) << andereRichtung;
        EXPECT_NEAR(box.center().x(), 50, 6) << andereRichtung;
        EXPECT_NEAR(box.center().y(), 150, 6) << andereRichtung;
    }
    QImage leer;
    EXPECT_EQ(getImageCanvas(leer), nullptr);
}

TEST(ScaleHelper, AnInjectedResolutionChangesNoSize) {
    TQuiranScaleHelper helfer(120.0);
    EXPECT_EQ(helfer.scale(10), 10);
    EXPECT_EQ(helfer.scale(3), 3);
    QObject keinFormular;
    helfer.checkControl(&keinFormular);
    EXPECT_FALSE(helfer.istSkaliert(&keinFormular));
    // A form is remembered once and keeps its size and limits: Qt has scaled it already.
    QWidget formular;
    formular.resize(300, 200);
    formular.setMinimumSize(100, 80);
    helfer.checkControl(&formular);
    helfer.checkControl(&formular);
    EXPECT_TRUE(helfer.istSkaliert(&formular));
    EXPECT_EQ(formular.size(), QSize(300, 200));
    EXPECT_EQ(formular.minimumSize(), QSize(100, 80));
    EXPECT_EQ(tColorZuQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(tColorZuQColor(0xB05B11), QColor(17, 91, 176));
}

} // namespace
