/*
 * Exercises small helpers for text, numbers, code pages, versions, folders, opening targets and
 * deleting trees. Many tests walk a local table of inputs and expected results and stream the
 * input into the failure message, so a broken row can be told from the others. The shell tests
 * install a scripted dialog service and a recording opener in SetUp and take both out again in
 * TearDown, because these hooks outlive a single test. The desktop tests build on that fixture,
 * but let ExecuteShell start a generated script whose exit code arrives later through the event
 * loop. The deletion tests build a fresh tree with links leading out of it and check both what
 * goes and what must survive.
 */
#include "foundation/whandle.h"
#include "common/LocaleWahl.h"
#include "common/TestSupport.h"
#include "foundation/Codepages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// The width given to IntToTextZeroPadded is a minimum that counts the sign: -42 at width 5 becomes
// "-0042", while at width 2 it is already long enough. A number is never cut, so 123456 at width 3
// keeps its six digits, and a negative width pads nothing. INT_MIN is in the table because its
// positive counterpart does not fit an int.
TEST(IntToText, Family) {
    const struct {
        int wert;
        int breite;
        const char* text;
        const char* oderLeer;
        const char* aufgefuellt;
    } faelle[] = {
        {7, 6, "7", "7", "000007"},
        {0, 3, "0", "", "000"},
        {-42, 2, "-42", "-42", "-42"},
        {-42, 5, "-42", "-42", "-0042"},
        {123456, 3, "123456", "123456", "123456"},
        {INT_MIN, 0, "-2147483648", "-2147483648", "-2147483648"},
        {12, -4, "12", "12", "12"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(IntToText(f.wert), QLatin1String(f.text)) << f.wert;
        EXPECT_EQ(IntToTextOrEmpty(f.wert), QLatin1String(f.oderLeer)) << f.wert;
        EXPECT_EQ(IntToTextZeroPadded(f.wert, f.breite), QLatin1String(f.aufgefuellt)) << f.wert;
    }
    EXPECT_TRUE(IntToTextOrEmpty(0).isEmpty());
}

// The sign of the width chooses where blanks are added: 5 puts them behind the text, -5 before it.
// Cutting ignores the sign and keeps the beginning, so "abc" gives "ab" for 2 as well as for -2.
// Width 0 leaves nothing.
TEST(FixedWidth, CutsOrPadsOnTheSideOfTheSign) {
    const struct {
        const char* text;
        int breite;
        const char* erwartet;
    } faelle[] = {
        {"abc", 5, "abc  "}, {"abc", -5, "  abc"}, {"abc", 2, "ab"}, {"abc", -2, "ab"},
        {"abc", 3, "abc"},   {"abc", 0, ""},       {"", 2, "  "},
    };
    for (const auto& f : faelle) {
        // FixedWidth changes its argument in place, so each row works on a fresh string.
        QString s = QLatin1String(f.text);
        FixedWidth(s, f.breite);
        EXPECT_EQ(s, QLatin1String(f.erwartet)) << f.text << " " << f.breite;
    }
}

// The expected bytes are split into two literals because a hex escape takes in every hex digit
// that follows it: the "e" of "Größe" would otherwise become part of \xE1.
TEST(StrToOem, GoesThroughTheAnsiCodePage) {
    // "ö" and "ß" exist in both code pages; "€" only in the ANSI one, "Ω" in neither.
    EXPECT_EQ(StrToOem(QStringLiteral("Größe €Ω")), QByteArray("Gr\x94\xE1"
                                                               "e ??"));
    EXPECT_TRUE(StrToOem(QString()).isEmpty());
}

// A Czech file goes through Windows-1250 into code page 852. A superscript that a page lacks is written
// as its digit, one character for one; an accented letter it lacks stays "?".
TEST(StrToOem, EachFamilyThroughItsOwnPages) {
    const QString text = QStringLiteral("Výměník m³/h m² ½ € ő");
    // In the Central European family "³" and "²" turn into plain digits, but "½" has no single
    // character to stand for it and becomes "?". "ő" exists here as the byte 8B.
    EXPECT_EQ(StrToOem(text, t_Codepage::MITTELEUROPAEISCH),
              QByteArray("V\xEC\x6D\xD8n\xA1k m3/h m2 ? ? \x8B"));
    // Without a page argument the Western family applies. It has bytes of its own for "³", "²" and
    // "½", but none for "ě" and "ő", so these two are marked with "?".
    EXPECT_EQ(StrToOem(text), QByteArray("V\xECm?n\xA1k m\xFC/h m\xFD \xAB ? ?"));
    // One byte per character is the rule that fixed-width output can rely on. Longer replacements
    // such as "1/2" for "½" are therefore left to schreibbarInCodepage.
    EXPECT_EQ(StrToOem(text, t_Codepage::MITTELEUROPAEISCH).size(), text.size());
}

// A character a code page lacks is written in a form it holds, as long as it needs, in both families;
// what the page holds stays as it is, and a character without such a form stays for StrToOem to mark.
TEST(SchreibbarInCodepage, PutsWhatAPageLacksInAFormItHolds) {
    using enum t_Codepage;
    // Rows with the same text and different pages show that the replacement depends on the page
    // alone: "½" stays for the Western one and becomes "1/2" for the Central European one, which
    // makes the text two characters longer.
    const struct {
        const char* text;
        t_Codepage codepage;
        const char* erwartet;
    } faelle[] = {
        {"PmaxV ≤ 6,6 bar(ü) oder H ≥ 23 mWS", WESTEUROPAEISCH, "PmaxV <= 6,6 bar(ü) oder H >= 23 mWS"},
        {"nehmen Sie „Schalthäufigkeit“ zurück…", WESTEUROPAEISCH,
         "nehmen Sie \"Schalthäufigkeit\" zurück..."},
        {"clear “Softening” – 2 × 500 l", WESTEUROPAEISCH, "clear \"Softening\" - 2 × 500 l"},
        {"zrušte volbu „Změkčení“ – 2 × 500 l", MITTELEUROPAEISCH, "zrušte volbu \"Změkčení\" - 2 × 500 l"},
        // Both pages hold "×"; the Western one holds "½" and "Ø", the Central European one does not.
        {"2 × ½\" Ø 600 mm", WESTEUROPAEISCH, "2 × ½\" Ø 600 mm"},
        {"2 × ½\" Ø 600 mm", MITTELEUROPAEISCH, "2 × 1/2\" D 600 mm"},
        // A letter of the other family loses only the accent its page lacks.
        {"Výměník ő", WESTEUROPAEISCH, "Výmeník o"},
        {"Výměník ő", MITTELEUROPAEISCH, "Výměník ő"},
        {"m³ 70 °C ± 5 % € 10", WESTEUROPAEISCH, "m³ 70 °C ± 5 % EUR 10"},
        {"m³ 70 °C ± 5 % € 10", MITTELEUROPAEISCH, "m³ 70 °C +/- 5 % EUR 10"},
        {"Ω", WESTEUROPAEISCH, "Ohm"},
        {"is it?", WESTEUROPAEISCH, "is it?"},
    };
    for (const auto& f : faelle) {
        // The table holds UTF-8 with characters beyond Latin-1, so QLatin1String as used in the
        // number tests would garble it.
        const QString text = QString::fromUtf8(f.text);
        SCOPED_TRACE(f.text);
        const QString form = schreibbarInCodepage(text, f.codepage);
        EXPECT_EQ(form, QString::fromUtf8(f.erwartet));
        // After the replacement StrToOem must find nothing left to mark. The question marks are
        // compared with those of the input, not with 0, since "is it?" brings one of its own that
        // has to stay.
        EXPECT_EQ(StrToOem(form, f.codepage).count('?'), text.count(QLatin1Char('?')));
    }
}

// Halves move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. Values outside the int
// range stop at its ends, so infinity gives INT_MAX and -1e15 gives INT_MIN, and NaN becomes 0.
// 2147483647.4 lies just above INT_MAX and still has to come out as INT_MAX.
TEST(RoundCurrency, HalfAwayFromZero) {
    const struct {
        double wert;
        int erwartet;
    } faelle[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.4999, 2},
        {-2.4999, -2},
        {0.0, 0},
        {0.5, 1},
        {-0.5, -1},
        {1234.56785, 1235},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-1e15, INT_MIN},
        {2147483647.4, INT_MAX},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RoundCurrency(f.wert), f.erwartet) << f.wert;
}

TEST(CompareVersions, WeightedDifference) {
    const TVersion v2100{2, 1, 0, 0};
    const TVersion v1999{1, 9, 9, 9};
    const TVersion v1234{1, 2, 3, 4};
    const TVersion v1235{1, 2, 3, 5};
    // Counts above 4 are included because they must act like 4. The int cast in the message is
    // needed since a quint8 would be streamed as a character.
    for (quint8 teile = 1; teile <= 6; ++teile)
        EXPECT_GT(CompareVersions(v2100, v1999, teile), 0) << int(teile);
    EXPECT_EQ(CompareVersions(v2100, v1999, 0), 0);
    EXPECT_EQ(CompareVersions(v1234, v1235, 3), 0);
    EXPECT_EQ(CompareVersions(v1234, v1235, 4), -1);
    EXPECT_EQ(CompareVersions(v1234, v1235, 200), -1);
    // Worked through: the first parts differ by 1 and weigh 2^48, the second by -3 at 2^32, the
    // third by 2 at 2^16, and the fourth adds nothing.
    EXPECT_EQ(CompareVersions(TVersion{1, 0, 2, 0}, TVersion{0, 3, 0, 0}, 4),
              (qint64(1) << 48) - (qint64(3) << 32) + (qint64(2) << 16));
    // A major step beyond the signed range keeps its sign.
    EXPECT_GT(CompareVersions(TVersion{65535, 0, 0, 0}, TVersion{0, 9, 9, 9}, 4), 0);
    // 65535 times 2^48 is about 1.8e19, while a qint64 ends near 9.2e18, so the plain weighted sum
    // would wrap and turn its sign. Swapping the arguments checks the negative end as well.
    EXPECT_LT(CompareVersions(TVersion{0, 9, 9, 9}, TVersion{65535, 0, 0, 0}, 4), 0);
}

// Bit 1 is the lowest, so bit 6 has the value 0x20 and bit 16 of a word 0x8000. A bit number
// outside the value changes nothing in ChangeBit (0 and 17 leave 0x0040 as it is) and reads as not
// set in IsBitSet, even for 0xFF.
TEST(Bits, CountedFromOne) {
    const struct {
        quint16 wort;
        quint8 bit;
        bool wert;
        quint16 erwartet;
    } aenderungen[] = {
        {0x0041, 1, false, 0x0040}, {0x0040, 6, true, 0x0060},  {0x0040, 0, true, 0x0040},
        {0x0040, 17, true, 0x0040}, {0x0000, 16, true, 0x8000}, {0xFFFF, 16, false, 0x7FFF},
        {0x0060, 6, true, 0x0060},
    };
    for (const auto& f : aenderungen)
        EXPECT_EQ(ChangeBit(f.wort, f.bit, f.wert), f.erwartet) << f.wort << " bit " << int(f.bit);

    // 0x20 has only bit 6 set and 0xDF has all but bit 6, so together they catch a count that
    // starts at 0. Bits 8 and 9 mark the upper edge of a byte.
    const struct {
        quint8 byte;
        quint8 bit;
        bool gesetzt;
    } tests[] = {
        {0x20, 6, true}, {0xFF, 9, false}, {0xFF, 0, false}, {0x01, 1, true},
        {0x80, 8, true}, {0x7F, 8, false}, {0xDF, 6, false},
    };
    for (const auto& f : tests)
        EXPECT_EQ(IsBitSet(f.byte, f.bit), f.gesetzt) << int(f.byte) << " bit " << int(f.bit);
}

TEST(Folders, TrailingSlashAndExistence) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The environment belongs to the whole test process, so the old value is kept and put back. A
    // null array means the variable was not set, which is different from set but empty, and
    // decides between unsetting and restoring it below.
    const QByteArray vorher = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", tmp.path().toLocal8Bit());
    // The folder is the data folder itself with a closing "/", without a subfolder for the
    // application.
    EXPECT_EQ(GetCommonAppDataDir(), tmp.path() + u'/');
    if (vorher.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", vorher);

    EXPECT_TRUE(GetTempDir().endsWith(u'/'));
    EXPECT_TRUE(DirExists(GetTempDir()));

    QDir(tmp.path()).mkdir(QStringLiteral("ordner"));
    QFile datei(tmp.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    // A link to a folder counts as a folder, whereas an ordinary file does not, although it
    // exists.
    QFile::link(tmp.filePath(QStringLiteral("ordner")), tmp.filePath(QStringLiteral("verweis")));
    EXPECT_TRUE(DirExists(tmp.filePath(QStringLiteral("ordner"))));
    EXPECT_TRUE(DirExists(tmp.filePath(QStringLiteral("verweis"))));
    EXPECT_FALSE(DirExists(tmp.filePath(QStringLiteral("datei"))));
    EXPECT_FALSE(DirExists(tmp.filePath(QStringLiteral("fehlt"))));
    // QDir takes an empty path for the current folder, so this case needs an answer of its own.
    EXPECT_FALSE(DirExists(QString()));
}

// SettingsDir returns a reference to a stored string, so assigning to the call changes what later
// calls return.
TEST(SettingsDir, StartsEmptyAndKeepsWhatIsSet) {
    EXPECT_TRUE(SettingsDir().isEmpty());
    SettingsDir() = QStringLiteral("/tmp/x/");
    EXPECT_EQ(SettingsDir(), QStringLiteral("/tmp/x/"));
    // The stored string outlives the test. Left filled, it would break the first expectation when
    // the tests are repeated in the same process, and reach other tests.
    SettingsDir().clear();
}

// ---- ExecuteShell

struct Aufruf {
    // One recorded call of the opener. The member order matters, since the recording function
    // fills it from a brace list in the order of its parameters.
    QUrl ziel;
    QString parameters;
    QString directory;
};

// Fixture that puts recorders in the place of the user's dialogs and of the system's opener, so
// that a test can see what ExecuteShell passed on and what it told the user without anything
// really opening.
class ExecuteShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        auto dienst = std::make_unique<TScriptedDialogService>();
        // The pointer has to be taken before the move, because ownership goes to setDialogService
        // and "dienst" is null afterwards.
        dialoge = dienst.get();
        setDialogService(std::move(dienst));
        // The function captures the fixture and reads "ergebnis" at the time of the call, so a
        // test can change the answer between two calls. As it holds "this", it must be removed
        // before the fixture is destroyed.
        setShellOeffner([this](const QUrl& ziel, const QString& parameters, const QString& directory) {
            aufrufe.append({ziel, parameters, directory});
            return ergebnis;
        });
        // These two are what exists for the tests: one file and one folder. Any other name stands
        // for a missing target.
        QFile datei(tmp.filePath(QStringLiteral("bericht.txt")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.close();
        ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("ordner")));
    }
    void TearDown() override {
        setShellOeffner(nullptr);
        setDialogService(nullptr);
    }

    QTemporaryDir tmp;
    TScriptedDialogService* dialoge = nullptr;
    QList<Aufruf> aufrufe;
    // Counts as success: the table of failures below ends with 32, and 33 is the first value that
    // brings no message.
    int ergebnis = 42;
};

// Neither target exists on disk, so an opener call without a dialog proves that links skip the
// check for a file. The records add up over both calls, hence index 1 for the second.
TEST_F(ExecuteShellTest, LinkGoesToTheOpenerWithoutAnyFile) {
    ExecuteShell(QStringLiteral("https://www.example.org/hilfe"));
    ASSERT_EQ(aufrufe.size(), 1);
    EXPECT_EQ(aufrufe[0].ziel, QUrl(QStringLiteral("https://www.example.org/hilfe")));
    ExecuteShell(QStringLiteral("mailto:info@example.org"));
    ASSERT_EQ(aufrufe.size(), 2);
    EXPECT_EQ(aufrufe[1].ziel, QUrl(QStringLiteral("mailto:info@example.org")));
    EXPECT_TRUE(dialoge->aufrufe.isEmpty());
}

// The target is put together from folder and name and reaches the opener as a file URL, while
// parameters and folder are passed on unchanged.
TEST_F(ExecuteShellTest, ExistingFileIsOpenedWithParametersAndFolder) {
    const QString ordner = tmp.path() + u'/';
    ExecuteShell(QStringLiteral("bericht.txt"), QStringLiteral("-x"), ordner);
    ASSERT_EQ(aufrufe.size(), 1);
    EXPECT_EQ(aufrufe[0].ziel, QUrl::fromLocalFile(tmp.filePath(QStringLiteral("bericht.txt"))));
    EXPECT_EQ(aufrufe[0].parameters, QStringLiteral("-x"));
    EXPECT_EQ(aufrufe[0].directory, ordner);
    EXPECT_TRUE(dialoge->aufrufe.isEmpty());

    // A folder given without its closing "/" still names the same file.
    ExecuteShell(QStringLiteral("bericht.txt"), QString(), tmp.path());
    EXPECT_EQ(aufrufe.size(), 2);
    EXPECT_TRUE(dialoge->aufrufe.isEmpty());
}

TEST_F(ExecuteShellTest, MissingFileOrFolderIsReportedAndNothingOpened) {
    const QString ordner = tmp.path() + u'/';
    // The second name does exist, but as a folder. Given by its bare name it is treated like a
    // missing file, so both rounds expect the same message.
    for (const QString& name : {QStringLiteral("fehlt.pdf"), QStringLiteral("ordner")}) {
        dialoge->aufrufe.clear();
        ExecuteShell(name, QString(), ordner);
        ASSERT_EQ(dialoge->aufrufe.size(), 1) << name.toStdString();
        EXPECT_EQ(dialoge->aufrufe[0].first, QStringLiteral("fehler"));
        // "ordner" already ends in "/", so joining it with the name gives the full path shown to
        // the user.
        EXPECT_EQ(dialoge->aufrufe[0].second, QStringLiteral("Datei wurde nicht gefunden\r") + ordner + name);
    }
    EXPECT_TRUE(aufrufe.isEmpty());
}

// The numbers follow the Windows ShellExecute convention, in which values above 32 mean success.
// Known codes have a text of their own, while others, such as 32 and -1, are shown as a number. A
// null text in the table stands for no message at all.
TEST_F(ExecuteShellTest, FailureOfTheOpenerIsReportedInGerman) {
    const struct {
        int ergebnis;
        const char* text;
    } faelle[] = {
        {0, "Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig"},
        {2, "Datei wurde nicht gefunden"},
        {3, "Verzeichnis wurde nicht gefunden"},
        {5, "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler \r beim Zugriff auf eine "
            "gesperrte Datei im Netz."},
        {8, "Zuwenig Speicher, um die Anwendung zu starten"},
        {11, "Ungültige ausführbare Datei oder Fehler in der EXE-Datei"},
        {31, "Der Link \"mailto://info@example.org\" konnte nicht geöffnet werden: Auf diesem Rechner ist "
             "kein Programm dafür eingerichtet."},
        {32, "Fehlernummer 32 (execute shell)"},
        {-1, "Fehlernummer -1 (execute shell)"},
        {33, nullptr},
    };
    for (const auto& f : faelle) {
        // The recording opener returns this value on the next call.
        ergebnis = f.ergebnis;
        // Cleared for each row, so that the size of 1 below counts this row's message alone.
        dialoge->aufrufe.clear();
        ExecuteShell(QStringLiteral("mailto://info@example.org"));
        if (!f.text) {
            EXPECT_TRUE(dialoge->aufrufe.isEmpty()) << f.ergebnis;
            continue;
        }
        ASSERT_EQ(dialoge->aufrufe.size(), 1) << f.ergebnis;
        EXPECT_EQ(dialoge->aufrufe[0].first, QStringLiteral("fehler"));
        EXPECT_EQ(dialoge->aufrufe[0].second, QString::fromUtf8(f.text)) << f.ergebnis;
    }
}

// The desktop's opener: its exit, which comes after ExecuteShell has returned, decides whether the user
// is told that nothing could open the target, and where the target is.
class DesktopOeffnerTest : public ExecuteShellTest {
protected:
    // The base has to run first: it installs the dialog recorder that is needed here, but also the
    // recording opener, which is then taken out so that ExecuteShell goes through the desktop's
    // program.
    void SetUp() override {
        ExecuteShellTest::SetUp();
        setShellOeffner(nullptr);
    }
    // Undone in the reverse order of SetUp, with the program name going back to empty before the
    // base removes the dialog service.
    void TearDown() override {
        setDesktopOeffnerProgramm(QString());
        ExecuteShellTest::TearDown();
    }
    // An opener that leaves with the exit code.
    void oeffnerMitEnde(int code) {
        // The exit code is part of the name, so each code gets a script and a marker file of its
        // own.
        const QString skript = tmp.filePath(QStringLiteral("oeffner-%1").arg(code));
        QFile f(skript);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script first creates an empty file named after itself with ".lief" added, then
        // exits. The marker lets a test see that the script really ran.
        f.write(QStringLiteral("#!/bin/sh\n: > \"%1.lief\"\nexit %2\n").arg(skript).arg(code).toUtf8());
        // Closing writes out the buffered text. It must also come before the start, because Linux
        // refuses to execute a file that is still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setDesktopOeffnerProgramm(skript);
    }
    // Runs the event loop until the dialog service was called or a few seconds have passed.
    void warteAufMeldung() {
        // The end of the started program is delivered as an event, so merely sleeping would never
        // bring the message. If none comes, the loop gives up after 5 seconds and leaves it to the
        // caller's check of the count to fail.
        QElapsedTimer uhr;
        uhr.start();
        while (dialoge->aufrufe.isEmpty() && uhr.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // processEvents may return at once when nothing is pending; the short sleep keeps the
            // loop from using a whole processor core.
            QThread::msleep(5);
        }
    }
};

TEST_F(DesktopOeffnerTest, ATargetNothingOpensIsReportedWithWhereItIs) {
    const QString datei = tmp.filePath(QStringLiteral("bericht.txt"));
    const QString ordner = tmp.filePath(QStringLiteral("ordner"));
    // A file is opened after it was written: the write is reported as done, as an information.
    const struct {
        // "art" is the kind of dialog expected. The folder is given as a file URL, since its bare
        // name would be refused before any opener is started.
        QString ziel;
        const char* art;
        QString text;
    } faelle[] = {
        {datei, "information",
         QStringLiteral("Die Datei \"bericht.txt\" wurde im Ordner \"") +
             QDir::toNativeSeparators(tmp.path()) +
             QStringLiteral("\" gespeichert.\r\nAuf diesem Rechner ist kein Programm eingerichtet, das sie "
                            "anzeigt.")},
        {QUrl::fromLocalFile(ordner).toString(), "fehler",
         QStringLiteral("Der Ordner \"") + QDir::toNativeSeparators(ordner) +
             QStringLiteral("\" konnte nicht geöffnet werden.")},
        {QStringLiteral("https://www.example.org/z.pdf"), "fehler",
         QStringLiteral("Der Link \"https://www.example.org/z.pdf\" konnte nicht geöffnet werden: Auf diesem "
                        "Rechner ist kein Programm dafür eingerichtet.")},
    };
    // xdg-open's answers: no such file, no handler, the handler failed.
    for (const int code : {2, 3, 4}) {
        oeffnerMitEnde(code);
        // The message depends on the target and not on the exit code, so the same three rows are
        // expected for each code.
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.ziel.toStdString() + " " + std::to_string(code));
            // Without this the wait would end at once on the message of the previous round.
            dialoge->aufrufe.clear();
            ExecuteShell(f.ziel);
            warteAufMeldung();
            ASSERT_EQ(dialoge->aufrufe.size(), 1);
            EXPECT_EQ(dialoge->aufrufe[0].first, QString::fromLatin1(f.art));
            EXPECT_EQ(dialoge->aufrufe[0].second, f.text);
        }
    }
}

TEST_F(DesktopOeffnerTest, AnOpenedTargetSaysNothing) {
    oeffnerMitEnde(0);
    ExecuteShell(tmp.filePath(QStringLiteral("bericht.txt")));
    QElapsedTimer uhr;
    uhr.start();
    const QString lief = tmp.filePath(QStringLiteral("oeffner-0.lief"));
    // Silence alone would also result from an opener that never started, so the marker file is
    // awaited first. This needs no event loop, as the script runs in its own process.
    while (!QFileInfo::exists(lief) && uhr.elapsed() < 5000)
        QThread::msleep(5);
    ASSERT_TRUE(QFileInfo::exists(lief));
    // The opener's end reaches the program a moment after its last line ran.
    uhr.restart();
    // Runs its full time on purpose: when nothing is to be reported there is no event to wait for,
    // and a wrong message needs the chance to arrive.
    while (uhr.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(dialoge->aufrufe.isEmpty());
}

// ---- DeleteDirectoryTree

void schreibe(const QString& pfad) {
    // Creates or overwrites a file with one byte. An ASSERT in a helper like this ends only the
    // helper; the calling test goes on and is marked as failed.
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write("x");
}

// Each test gets a temporary folder with two neighbours: "baum", which is to be deleted, and
// "draussen", which links inside "baum" point to and which has to survive.
class DeleteDirectoryTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        baueBaum();
    }
    // The tree holds a nested file, a hidden one and three kinds of links: to a folder, to a file
    // and to nothing. It can be called again only after "baum" is gone, because QFile::link fails
    // when the link's name is taken, while the folders and files of "draussen" may already be
    // there.
    void baueBaum() {
        QDir basis(tmp.path());
        ASSERT_TRUE(basis.mkpath(QStringLiteral("baum/a/b")));
        ASSERT_TRUE(basis.mkpath(QStringLiteral("draussen/inhalt")));
        schreibe(tmp.filePath(QStringLiteral("draussen/wichtig.txt")));
        schreibe(tmp.filePath(QStringLiteral("draussen/inhalt/auch.txt")));
        schreibe(tmp.filePath(QStringLiteral("baum/eins.txt")));
        schreibe(tmp.filePath(QStringLiteral("baum/.versteckt")));
        schreibe(tmp.filePath(QStringLiteral("baum/a/b/tief.txt")));
        ASSERT_TRUE(
            QFile::link(tmp.filePath(QStringLiteral("draussen")), baum(QStringLiteral("a/zum_ordner"))));
        ASSERT_TRUE(QFile::link(tmp.filePath(QStringLiteral("draussen/wichtig.txt")),
                                baum(QStringLiteral("zur_datei"))));
        ASSERT_TRUE(
            QFile::link(tmp.filePath(QStringLiteral("gibtsnicht")), baum(QStringLiteral("ins_leere"))));
    }
    QString baum(const QString& rest = {}) const {
        // An empty rest gives the folder without a closing "/", so that a test can add one
        // deliberately.
        return rest.isEmpty() ? tmp.filePath(QStringLiteral("baum"))
                              : tmp.filePath(QStringLiteral("baum/") + rest);
    }
    // The second file lies one level deeper, so following the folder link even partly would be
    // noticed.
    void erwarteDraussenUnversehrt() const {
        EXPECT_TRUE(QFileInfo::exists(tmp.filePath(QStringLiteral("draussen/wichtig.txt"))));
        EXPECT_TRUE(QFileInfo::exists(tmp.filePath(QStringLiteral("draussen/inhalt/auch.txt"))));
    }
    QTemporaryDir tmp;
};

TEST_F(DeleteDirectoryTreeTest, RemovesLinksButNeverWhatTheyPointTo) {
    // The folder is tried with and without a closing "/", and both must give the same result.
    for (const QString& pfad : {baum(), baum() + u'/'}) {
        // SetUp has built the tree for the first round; only after it was removed is it built
        // anew.
        if (!QFileInfo::exists(baum()))
            baueBaum();
        // The returned list names what could not be removed, so empty means success.
        EXPECT_TRUE(DeleteDirectoryTree(pfad).isEmpty()) << pfad.toStdString();
        EXPECT_FALSE(QFileInfo::exists(baum())) << pfad.toStdString();
        erwarteDraussenUnversehrt();
    }
}

TEST_F(DeleteDirectoryTreeTest, LinkGivenAsTheFolderIsRemovedItself) {
    const QString verweis = tmp.filePath(QStringLiteral("verweis"));
    ASSERT_TRUE(QFile::link(tmp.filePath(QStringLiteral("draussen")), verweis));
    // The closing "/" is the hard part: the system resolves a link written that way to its target,
    // and deleting that path as it stands would reach into "draussen".
    EXPECT_TRUE(DeleteDirectoryTree(verweis + u'/').isEmpty());
    // isSymLink asks about the link itself, whereas QFileInfo::exists looks at what it points to.
    EXPECT_FALSE(QFileInfo(verweis).isSymLink());
    erwarteDraussenUnversehrt();
}

TEST_F(DeleteDirectoryTreeTest, ReportsWhatStays) {
    const QString gesperrt = baum(QStringLiteral("a/b/tief.txt"));
    // Declared outside the block so that the result outlives the lock, which ends before the
    // checks.
    QStringList rest;
    {
        // The file cannot be deleted while its folder takes no changes.
        const TGesperrterOrdner sperre(QFileInfo(gesperrt).path());
        // Without an effective lock the whole tree would disappear and the test would show nothing
        // about leftovers.
        ASSERT_TRUE(sperre.gesperrt());
        rest = DeleteDirectoryTree(baum());
    }
    // Contents come before the folder that holds them: the locked file stays, so "a/b" is not
    // empty and stays, and the same goes on up to the root.
    EXPECT_EQ(rest, QStringList({gesperrt, baum(QStringLiteral("a/b")), baum(QStringLiteral("a")), baum()}));
    EXPECT_TRUE(QFileInfo::exists(gesperrt));
    // One failure does not stop the rest: siblings, the hidden file and the link next to the
    // locked folder are gone all the same.
    EXPECT_FALSE(QFileInfo::exists(baum(QStringLiteral("eins.txt"))));
    EXPECT_FALSE(QFileInfo::exists(baum(QStringLiteral(".versteckt"))));
    EXPECT_FALSE(QFileInfo(baum(QStringLiteral("a/zum_ordner"))).isSymLink());
    erwarteDraussenUnversehrt();
}

TEST_F(DeleteDirectoryTreeTest, NothingToDeleteOrNotAFolder) {
    EXPECT_TRUE(DeleteDirectoryTree(QString()).isEmpty());
    EXPECT_TRUE(DeleteDirectoryTree(tmp.filePath(QStringLiteral("fehlt"))).isEmpty());
    const QString datei = tmp.filePath(QStringLiteral("draussen/wichtig.txt"));
    // A file is not a folder to delete, so it stays and is returned as left over. An empty or
    // missing path, by contrast, returns an empty list because nothing remains there.
    EXPECT_EQ(DeleteDirectoryTree(datei), QStringList{datei});
    erwarteDraussenUnversehrt();
    EXPECT_TRUE(QFileInfo::exists(baum()));
}

// ---- versions of executables

TEST(ReadFileVersion, OnlyTheRunningProgramKnowsItsVersion) {
    // The version belongs to the one application object of the process, so it is kept here and put
    // back at the end.
    const QString vorher = QCoreApplication::applicationVersion();
    const QString selbst = QCoreApplication::applicationFilePath();
    // Three or four numeric parts are accepted, and a missing fourth counts as 0. Everything else
    // gives the zero version as a whole, not the parts read so far: too few or too many parts, an
    // empty part, a sign, a letter, or a value above 65535, such as 65536.
    const struct {
        const char* version;
        TVersion erwartet;
    } faelle[] = {
        {"2.5.1.7", {2, 5, 1, 7}},
        {"3.1.4", {3, 1, 4, 0}},
        {"65535.0.0.1", {65535, 0, 0, 1}},
        {"65536.0.0", {}},
        {"1.2", {}},
        {"1.x.3", {}},
        {"", {}},
        {"1.2.3.4.5", {}},
        {"1..3", {}},
        {"1.2.3.", {}},
        {"+1.2.3", {}},
        {"123456.0.0", {}},
    };
    for (const auto& f : faelle) {
        QCoreApplication::setApplicationVersion(QLatin1String(f.version));
        const TVersion v = ReadFileVersion(selbst);
        EXPECT_EQ(std::tie(v.Major, v.Minor, v.Release, v.Build),
                  std::tie(f.erwartet.Major, f.erwartet.Minor, f.erwartet.Release, f.erwartet.Build))
            << f.version;
    }
    // A valid version is set first, so that the zeros below result from the path and not from an
    // unreadable version.
    QCoreApplication::setApplicationVersion(QStringLiteral("4.3.2.1"));
    QTemporaryDir tmp;
    const QString fremd = tmp.filePath(QStringLiteral("anderes"));
    schreibe(fremd);
    for (const QString& datei : {fremd, tmp.filePath(QStringLiteral("fehlt")), QString()}) {
        const TVersion v = ReadFileVersion(datei);
        EXPECT_EQ(v.Major + v.Minor + v.Release + v.Build, 0) << datei.toStdString();
    }
    QCoreApplication::setApplicationVersion(vorher);
}

TEST(ConsoleWriteLn, SilentInTheWindowedProgram) {
    ::testing::internal::CaptureStdout();
    ConsoleWriteLn(QStringLiteral("keine Figuren im Element"));
    ConsoleWriteLn(42);
    // Fetching the output also ends the capture; until then the test's own output would be
    // swallowed.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

} // namespace

// The three ways numbers become text, under the two locales the program mostly runs in.
TEST(Zahlformate, JedeArtUnterBeidenGebietsschemata) {
    // One number in three forms: "technisch" has a point and no grouping whatever the locale,
    // "anzeige" uses the locale's decimal sign and grouping, and "gerundet" uses its decimal sign
    // without grouping. 1234.5 under de_DE thus gives "1234.50", "1.234,50" and "1234,50".
    struct Fall {
        const char* locale;
        double x;
        int stellen;
        const char* technisch;
        const char* anzeige;
        const char* gerundet;
    };
    // Halves go away from zero: 0.125 is exact in a double and becomes 0.13, and -1234.5 without
    // decimals becomes -1235. Rounding to even would give 0.12 and -1234.
    const Fall faelle[] = {
        {"de_DE", 1234.5, 2, "1234.50", "1.234,50", "1234,50"},
        {"en_US", 1234.5, 2, "1234.50", "1,234.50", "1234.50"},
        {"de_DE", 2.345, 2, "2.35", "2,35", "2,35"},
        {"de_DE", 0.125, 2, "0.13", "0,13", "0,13"},
        {"de_DE", -1234.5, 0, "-1235", "-1.235", "-1235"},
        {"en_US", 1e6, 1, "1000000.0", "1,000,000.0", "1000000.0"},
        // A negative figure that rounds to 0 is shown without its sign; a file keeps what C writes.
        {"de_DE", -0.04, 1, "-0.0", "0,0", "0,0"},
        {"cs_CZ", -0.4, 0, "-0", "0", "0"},
        {"de_DE", -0.06, 1, "-0.1", "-0,1", "-0,1"},
        {"de_DE", -4.0, 1, "-4.0", "-4,0", "-4,0"},
    };
    TLocaleWahl locale(QLocale::c());
    for (const Fall& f : faelle) {
        locale.setze(QLocale(QString::fromLatin1(f.locale)));
        // Runs while the row's locale is set, which is what shows that the technical form ignores
        // it.
        EXPECT_EQ(zahlTechnisch(f.x, f.stellen), QString::fromLatin1(f.technisch)) << f.locale << " " << f.x;
        EXPECT_EQ(zahlAnzeige(f.x, f.stellen), QString::fromLatin1(f.anzeige)) << f.locale << " " << f.x;
        EXPECT_EQ(zahlGerundet(f.x, f.stellen), QString::fromLatin1(f.gerundet)) << f.locale << " " << f.x;
        // A locale given by the caller wins over the user's, whichever that is.
        locale.setze(QLocale::c());
        const QLocale gegeben(QString::fromLatin1(f.locale));
        EXPECT_EQ(zahlAnzeige(f.x, f.stellen, gegeben), QString::fromLatin1(f.anzeige)) << f.locale;
        EXPECT_EQ(zahlGerundet(f.x, f.stellen, gegeben), QString::fromLatin1(f.gerundet)) << f.locale;
    }
}
