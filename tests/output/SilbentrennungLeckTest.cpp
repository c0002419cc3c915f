// The leak check of the sanitizer runs passes over what libhyphen loses itself while it reads patterns,
// and over nothing of ours: a program that reads patterns and frees them ends clean under the suite's
// suppressions, though the library's loss is there without them, and one that drops them is reported.
// The program is built with LeakSanitizer in either build.

#include "common/TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The frames of an allocation in the library are found only by the slow unwinder, which script/test
// asks for: the library keeps no frame pointers for the fast one to follow.
const QString UNWINDER = QStringLiteral("fast_unwind_on_malloc=0");

TEST(Leckpruefung, OnlyTheLossOfTheHyphenationLibraryItselfIsPassedOver) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // A pattern written twice, as the German patterns have many: libhyphen loses the copies it reads of
    // it, wherever they are freed.
    const QString muster = ordner.filePath(QStringLiteral("hyph_xx.dic"));
    ASSERT_TRUE(schreibeDatei(muster, "ISO8859-1\n.ab3a4s\nab1c\nab1c\nab1c\n"));
    const QString optionen = QStringLiteral("suppressions=" QUIRAN_LSAN_UNTERDRUECKUNG ":") + UNWINDER;
    const struct {
        const char* fall;
        const char* art;
        QString lsan;
        const char* gemeldet; // the frame a reported leak was made in; nullptr: nothing reported
    } faelle[] = {
        {"patterns freed, under the suppressions", "freigeben", optionen, nullptr},
        {"patterns freed, without suppressions", "freigeben", UNWINDER, "hnj_hyphen_load_line"},
        {"patterns dropped, under the suppressions", "fallenlassen", optionen, "hnj_hyphen_load_file"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LSAN_OPTIONS"), f.lsan);
        QProcess lauf;
        lauf.setProcessEnvironment(umgebung);
        lauf.start(QStringLiteral(QUIRAN_SILBENVERLUST), {QString::fromLatin1(f.art), muster});
        ASSERT_TRUE(lauf.waitForFinished(120000));
        const QString bericht = QString::fromLocal8Bit(lauf.readAllStandardError());
        ASSERT_EQ(lauf.exitStatus(), QProcess::NormalExit) << bericht.toStdString();
        if (!f.gemeldet) {
            EXPECT_EQ(lauf.exitCode(), 0) << bericht.toStdString();
            EXPECT_FALSE(bericht.contains(QLatin1String("LeakSanitizer"))) << bericht.toStdString();
            continue;
        }
        EXPECT_NE(lauf.exitCode(), 0) << bericht.toStdString();
        EXPECT_TRUE(bericht.contains(QLatin1String("LeakSanitizer: detected memory leaks")))
            << bericht.toStdString();
        EXPECT_TRUE(bericht.contains(QLatin1String(f.gemeldet))) << bericht.toStdString();
    }
}

} // namespace
