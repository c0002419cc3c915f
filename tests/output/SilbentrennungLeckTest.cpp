// The leak check of the sanitizer runs passes over what libhyphen loses itself while it reads patterns,
// and over nothing of ours. A program that reads patterns as the test programs do and frees them ends
// clean under the suite's suppressions, though the library loses memory when it reads them alone, and
// one that drops them is reported with its own frames. The program is built with LeakSanitizer in either
// build.

#include "common/TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Leckpruefung, OnlyTheLossOfTheHyphenationLibraryItselfIsPassedOver) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // A pattern written twice, as the German patterns have many: libhyphen loses the copies it reads of
    // it, wherever they are freed.
    const QString muster = ordner.filePath(QStringLiteral("hyph_xx.dic"));
    ASSERT_TRUE(schreibeDatei(muster, "ISO8859-1\n.ab3a4s\nab1c\nab1c\nab1c\n"));
    const QString optionen = QStringLiteral("suppressions=" QUIRAN_LSAN_UNTERDRUECKUNG);
    // By the file's name, and from an open file as the program reads them. The library reads a named file
    // through hnj_hyphen_load_file, which the test programs' own stands before: its own loss unfiltered is
    // shown from an open file only.
    const QString strom = QStringLiteral("strom");
    const struct {
        const char* art;
        QStringList weg;
        const char* gemeldet; // what a leak report names; nullptr: nothing is reported
    } faelle[] = {
        {"freigeben", {}, nullptr},
        {"fallenlassen", {}, "SilbentrennungVerlust.cpp"},
        {"freigeben", {strom}, nullptr},
        {"fallenlassen", {strom}, "SilbentrennungVerlust.cpp"},
        // The library's own allocation function, the only frame of its own the report can name.
        {"unmittelbar", {strom}, "hnj_malloc"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        SCOPED_TRACE(f.weg.join(QString()).toStdString());
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LSAN_OPTIONS"), optionen);
        QProcess lauf;
        lauf.setProcessEnvironment(umgebung);
        lauf.start(QStringLiteral(QUIRAN_SILBENVERLUST),
                   QStringList{QString::fromLatin1(f.art), muster} + f.weg);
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
