// A close of the program answers once: whatever finishes in the background while the user is asked
// whether to save (a document's viewer that found nothing to show the file, a document whose hyphenation
// patterns were read) shows nothing on top of the question, "Nein" ends the program, and nothing of an
// abandoned document appears after it. Each case runs many times in a row, with the background's end
// falling before, during and after the question.

#include "common/TestSupport.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "output/QuiranDokumentVorbereitung.h"
#include "output/QuiranSilbentrennung.h"
#include "output/QuiranZeilenumbruch.h"
#include "shell/wndQuiranMainGUIRahmen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace {

const QLocale DEUTSCH(QLocale::German, QLocale::Germany);

// Answers as scripted; while a question stands, the user takes the time that warten spends.
class TZoegernderDienst : public TScriptedDialogService {
public:
    std::function<void()> warten;
    int zeigeBestaetigung(const QString& text, bool neinZuerst) override {
        if (warten)
            warten();
        return TScriptedDialogService::zeigeBestaetigung(text, neinZuerst);
    }
};

// Lets the event loop run for ms milliseconds, or until bis holds.
void laufe(int ms, const std::function<bool()>& bis = {}) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms && !(bis && bis()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class Schliessen : public ::testing::Test {
protected:
    void SetUp() override {
        env.starteDienste();
        auto d = std::make_unique<TZoegernderDienst>();
        dienst = d.get();
        setDialogService(std::move(d));
    }
    void TearDown() override {
        setDesktopOeffnerProgramm(QString());
        setShellOeffner(nullptr);
    }

    // A main window over a project with a change not saved yet.
    std::unique_ptr<TfrmMainGUIRahmen> fensterMitAenderung() {
        auto rahmen = std::make_unique<TfrmMainGUIRahmen>();
        rahmen->show();
        env.tools()->getProjektverwaltung()->setBearbeiter(QStringLiteral("Jana"));
        return rahmen;
    }

    QStringList aufrufe() const {
        QStringList r;
        for (const auto& a : dienst->aufrufe)
            r << a.first;
        return r;
    }

    TQuiranTestUmgebung env;
    TZoegernderDienst* dienst = nullptr;
};

// A document is written and handed to the desktop's viewer, whose opener finds no program for it and
// says so when it ends; the user closes the program at once and answers "Nein". Start after start the
// opener ends before the question, while it stands, or after the answer: the program ends on the one
// answer, and no word of the opener stacks on the question or follows it, nor does a second close (the
// application's end closes its windows once more) ask again.
TEST_F(Schliessen, ACloseAtTheMomentADocumentIsWrittenAsksOnceAndEndsOnNo) {
    QTemporaryDir ordner;
    const QString oeffner = ordner.filePath(QStringLiteral("oeffner"));
    {
        QFile f(oeffner);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Ends as xdg-open does where no program shows the file, after some hundredths of a second.
        f.write("#!/bin/sh\nsleep 0.$QUIRAN_OEFFNER_CS\nexit 3\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (QProcess::execute(oeffner, {}) != 3)
        GTEST_SKIP() << "this machine does not run a program from the temporary folder "
                     << ordner.path().toStdString();
    const QString datei = ordner.filePath(QStringLiteral("bericht.txt"));
    ASSERT_TRUE(schreibeDatei(datei, "Bericht"));
    setDesktopOeffnerProgramm(oeffner);

    for (int start = 0; start < 12; ++start) {
        SCOPED_TRACE(start);
        // The opener's end falls before the close (start 0), while the question stands or after it.
        qputenv("QUIRAN_OEFFNER_CS", QByteArray::number(10 + (start * 7) % 30).rightJustified(2, '0'));
        auto rahmen = fensterMitAenderung();
        dienst->aufrufe.clear();
        dienst->antworten({mrNo});
        dienst->warten = [start] { laufe(start % 3 == 0 ? 0 : 40 * (start % 4 + 1)); };
        ExecuteShell(datei);
        if (start == 0) {
            laufe(600);
            dienst->antworten({mrNo});
        }
        EXPECT_TRUE(rahmen->close());
        EXPECT_FALSE(rahmen->isVisible());
        // The opener ends after the answer at the latest now.
        laufe(600);
        EXPECT_TRUE(rahmen->close());
        // Ended before the close, the opener's word stands before the question, alone.
        const QStringList erwartet =
            start == 0 ? QStringList{QStringLiteral("information"), QStringLiteral("bestaetigung")}
                       : QStringList{QStringLiteral("bestaetigung")};
        EXPECT_EQ(aufrufe(), erwartet);
        rahmen.reset();
    }
}

// A folder of made-up German patterns (a break before every "b"), whose reading a test holds.
class THaltbareMuster {
public:
    THaltbareMuster() : vorher(TSilbentrennung::ordner()) {
        QFile datei(ordner.filePath(QStringLiteral("hyph_de.dic")));
        if (datei.open(QIODevice::WriteOnly))
            datei.write("ISO8859-1\n1b\n");
        TSilbentrennung::setOrdner(ordner.path());
    }
    ~THaltbareMuster() {
        lassLos();
        TSilbentrennung::setOrdner(vorher);
    }
    void halte(const QString&) {
        std::unique_lock<std::mutex> sperre(mutex);
        frei.wait(sperre, [this] { return losgelassen; });
    }
    void lassLos() {
        {
            const std::lock_guard<std::mutex> sperre(mutex);
            losgelassen = true;
        }
        frei.notify_all();
    }

private:
    QTemporaryDir ordner;
    QString vorher;
    std::mutex mutex;
    std::condition_variable frei;
    bool losgelassen = false;
};

// The user asks for a German document while its patterns are read and closes the program with a change
// not saved. The reading ends while the save question stands: the document waits for the answer. On
// "Nein" the program ends and the document, which the close abandoned, is neither made nor shown; on
// "Abbrechen" the program goes on and the document is made once, after the question. Start after start,
// the reading ends at moments spread over the question.
TEST_F(Schliessen, ACloseDuringAReadingShowsNothingOfTheAbandonedDocument) {
    for (int start = 0; start < 12; ++start) {
        SCOPED_TRACE(start);
        const bool nein = start % 3 != 2;
        THaltbareMuster muster;
        TTrennmusterLeser leser([&](const QString& datei) { muster.halte(datei); });
        auto rahmen = fensterMitAenderung();
        dienst->aufrufe.clear();
        dienst->antworten({nein ? mrNo : mrCancel});
        int gemacht = 0;
        EXPECT_FALSE(bereiteDokumentVor(rahmen.get(), [&] {
            setzeZeilen(QStringLiteral("abababab"), 5, DEUTSCH);
            ++gemacht;
            zeigeInformation(QStringLiteral("Die Datei wurde gespeichert."));
        }));
        dienst->warten = [&] {
            laufe(10 * (start % 4));
            muster.lassLos();
            laufe(2000, [] { return TSilbentrennung::gelesen(DEUTSCH) != nullptr; });
            laufe(10 * (start % 5));
        };
        EXPECT_EQ(rahmen->close(), nein);
        laufe(300);
        if (nein) {
            EXPECT_EQ(gemacht, 0);
            EXPECT_EQ(aufrufe(), QStringList{QStringLiteral("bestaetigung")});
        } else {
            EXPECT_EQ(gemacht, 1);
            EXPECT_EQ(aufrufe(),
                      (QStringList{QStringLiteral("bestaetigung"), QStringLiteral("information")}));
        }
        rahmen.reset();
    }
}

} // namespace
