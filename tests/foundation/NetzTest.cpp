/*
 * Fetches pages through the network module, using local file addresses so that no server or
 * connection is needed. The fixture writes a small page into a temporary folder and points the
 * request at it. The tests then either wait for the answer in one blocking call or start an
 * operation that hands its answer to a callback. A callback comes from the Qt event loop, so those
 * tests pump events themselves until a condition holds or a time limit is reached.
 */
#include "foundation/QuiranNetz.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Runs the event loop until fertig holds or the time is up.
template <typename F> bool warteBis(F fertig, int ms = 5000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig() && uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so that a condition met by the last round of events still
    // counts although the time is up.
    return fertig();
}

class Netz : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath(QStringLiteral("seite.html")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<p>Vordruck</p>");
        f.close();
        anfrage.adresse = QUrl::fromLocalFile(f.fileName());
    }
    QTemporaryDir dir;
    TNetzAnfrage anfrage;
};

} // namespace

TEST_F(Netz, TheModuleIsLoadedWithTheFirstRequestAndAnswers) {
    QString fehler;
    ASSERT_NE(netzModul(&fehler), nullptr) << fehler.toStdString();
    const TNetzAntwort gut = netzAbruf(anfrage);
    EXPECT_FALSE(gut.fehler) << gut.fehlerText.toStdString();
    EXPECT_EQ(gut.daten, QByteArray("<p>Vordruck</p>"));

    anfrage.adresse = QUrl::fromLocalFile(dir.filePath(QStringLiteral("fehlt.html")));
    const TNetzAntwort schlecht = netzAbruf(anfrage, true);
    EXPECT_TRUE(schlecht.fehler);
    EXPECT_FALSE(schlecht.fehlerText.isEmpty());
}

TEST_F(Netz, AModuleThatCannotBeLoadedIsToldWithItsFile) {
    QString fehler;
    const QString datei = dir.filePath(QStringLiteral("libkeinnetz.so"));
    EXPECT_EQ(ladeNetzModul(datei, &fehler), nullptr);
    EXPECT_TRUE(fehler.contains(datei)) << fehler.toStdString();
    // The running program's module lies where the program looks for it.
    EXPECT_NE(ladeNetzModul(netzModulDatei(QCoreApplication::applicationDirPath()), &fehler), nullptr)
        << fehler.toStdString();
}

// A started request answers once from the event loop; ended early it answers never; its receiver may end
// it while reading the answer.
TEST_F(Netz, AStartedRequestAnswersOnceUnlessItWasEnded) {
    int antworten = 0;
    QByteArray daten;
    auto vorgang = netzStarten(anfrage, [&](const TNetzAntwort& a) {
        ++antworten;
        daten = a.daten;
    });
    ASSERT_TRUE(warteBis([&] { return antworten > 0; }));
    EXPECT_FALSE(vorgang->laeuft());
    EXPECT_EQ(daten, QByteArray("<p>Vordruck</p>"));
    // Another round of events would bring a second answer to light.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(antworten, 1);

    int spaet = 0;
    auto beendet = netzStarten(anfrage, [&](const TNetzAntwort&) { ++spaet; });
    EXPECT_TRUE(beendet->laeuft());
    beendet.reset();
    // The condition never holds, so events are pumped for the whole 100 ms, which gives an ended
    // request time to answer.
    warteBis([] { return false; }, 100);
    EXPECT_EQ(spaet, 0);

    std::unique_ptr<TNetzVorgang> selbst;
    bool gelesen = false;
    selbst = netzStarten(anfrage, [&](const TNetzAntwort& a) {
        // Destroys the operation from within its own callback. The answer is read afterwards, so
        // it must outlive the operation that delivers it.
        selbst.reset();
        gelesen = a.daten == QByteArray("<p>Vordruck</p>");
    });
    ASSERT_TRUE(warteBis([&] { return !selbst; }));
    EXPECT_TRUE(gelesen);
}
