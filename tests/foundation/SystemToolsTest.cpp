/*
 * Checks the static helpers of TSystemTools for strings, numbers, bits, files and URLs, mostly
 * with tables of input and expected result that also fix the odd edge cases callers may rely on.
 * The tests are independent of each other. Those on files work in a temporary directory of their
 * own, filled through a small writing helper. Number texts depend either on the format settings
 * passed in or on the locale chosen at that moment, so there the order of the steps matters.
 */
#include "TervaneTestPrint.h"
#include "common/LocaleWahl.h"
#include "foundation/TervaneClasses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Closes the file when f goes out of scope, so the bytes are on disk before the caller reads them.
// A failed ASSERT leaves only this helper; the calling test goes on.
void schreibe(const QString& datei, const QByteArray& bytes) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(SystemToolsSplit, OneCharacterAndLongerDelimiters) {
    // A delimiter ends an entry, it does not open a new one: ";" gives one empty entry and "a;;b;"
    // gives three, with nothing after the last delimiter. Empty text gives an empty list, and an
    // empty delimiter returns the text whole. Trimming comes after splitting, so the rest "\t" in
    // "a;\t" still counts as an entry and then becomes empty.
    const struct {
        QString text;
        QString trenner;
        bool trimmen;
        QStringList erwartet;
    } faelle[] = {
        {"a;;b;", ";", false, {"a", "", "b"}},
        {"a, b", ", ", false, {"a", "b"}},
        {"", ";", false, {}},
        {";", ";", false, {""}},
        {";;", ";", false, {"", ""}},
        {";a", ";", false, {"", "a"}},
        {"a", ";", false, {"a"}},
        {"a;b", "", false, {"a;b"}},
        {"1.2.3", ".", false, {"1", "2", "3"}},
        {" a ; b ", ";", false, {" a ", " b "}},
        {" a ; b ", ";", true, {"a", "b"}},
        {"a;\t", ";", true, {"a", ""}},
        {"a; ;", ";", true, {"a", ""}},
        {"abc", "abc", false, {""}},
        {"a||b|c", "||", false, {"a", "b|c"}},
        {"x\r\ny\r\n", "\n", false, {"x\r", "y\r"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TSystemTools::Split(f.text, f.trenner, f.trimmen), f.erwartet) << f.text.toStdString();
}

TEST(SystemToolsStrings, ReplaceAndPositions) {
    // Replacing repeats until the old text is gone: "aaaa" becomes "aa" and then "a". If the new
    // text contains the old one, as with "#" and "##", there is only a single pass, since
    // repeating would never end. The flag einmal replaces just the first hit, and an empty search
    // text changes nothing.
    const struct {
        QString text, alt, neu;
        bool einmal;
        QString erwartet;
    } faelle[] = {
        {"a  b    c", "  ", " ", false, "a b c"}, {"x#y#z", "#", "##", false, "x##y##z"},
        {"x#y#z", "#", "-", true, "x-y#z"},       {"abc", "", "x", false, "abc"},
        {"abcabc", "abc", "", false, ""},         {"aaaa", "aa", "a", false, "a"},
        {"abab", "ab", "aab", false, "aabaab"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TSystemTools::Replace(f.text, f.alt, f.neu, f.einmal), f.erwartet) << f.text.toStdString();

    // Positions count from 1 and 0 means not found. The start position is itself part of the
    // search, and a start behind the end or an empty search text gives 0.
    EXPECT_EQ(TSystemTools::PosExt(QStringLiteral("b"), QStringLiteral("abab"), 1), 2);
    EXPECT_EQ(TSystemTools::PosExt(QStringLiteral("b"), QStringLiteral("abab"), 3), 4);
    EXPECT_EQ(TSystemTools::PosExt(QStringLiteral("b"), QStringLiteral("abab"), 5), 0);
    EXPECT_EQ(TSystemTools::PosExt(QString(), QStringLiteral("abab"), 1), 0);
    EXPECT_EQ(TSystemTools::RightPos(QStringLiteral("\\"), QStringLiteral("C:\\x\\y")), 5);
    EXPECT_EQ(TSystemTools::RightPos(QStringLiteral("/"), QStringLiteral("abc")), 0);
    // Searches to the left from the given position, which is included: the backslashes stand at 3
    // and 5, and from 3 the first one is found. A start beyond the six characters gives 0 and is
    // not moved back to the end.
    EXPECT_EQ(TSystemTools::RightPosExt(QStringLiteral("\\"), QStringLiteral("C:\\x\\y"), 3), 3);
    EXPECT_EQ(TSystemTools::RightPosExt(QStringLiteral("\\"), QStringLiteral("C:\\x\\y"), 9), 0);
    EXPECT_EQ(TSystemTools::CharsInString(QStringLiteral("a;b;;"), u';'), 3);
    EXPECT_EQ(TSystemTools::StrToChar(QString(), u'x'), QChar(u'x'));
    EXPECT_EQ(TSystemTools::StrToChar(QStringLiteral("yz"), u'x'), QChar(u'y'));
}

TEST(SystemToolsStrings, TrimmingAndCharacterSigns) {
    EXPECT_EQ(TSystemTools::InnerTrim(QStringLiteral("  a\t b ")), QStringLiteral("a b"));
    EXPECT_EQ(TSystemTools::InnerTrim(QStringLiteral("\r\n")), QString());
    EXPECT_EQ(TSystemTools::RemoveSpecialCharacters(QStringLiteral(" a\tb\r\nc ")), QStringLiteral("abc"));
    // "##" and the three characters after it become one character. The code wraps at 256, so 321
    // gives 321 - 256 = 65, "A". A sign with too few characters behind it stays as text, while one
    // whose three characters are no number empties the whole result. Output is not scanned again:
    // "##035##035065" yields two "#" followed by 065, and that new "##065" is left alone.
    const struct {
        QString text, erwartet;
    } zeichen[] = {
        {"##065", "A"}, {"x##066y##067", "xByC"},
        {"##321", "A"}, {"ab##06", "ab##06"},
        {"##0a5", ""},  {"##", "##"},
        {"", ""},       {"##035##035065", "##065"},
        {"###065", ""},
    };
    for (const auto& f : zeichen)
        EXPECT_EQ(TSystemTools::ReplaceCharSign(f.text), f.erwartet) << f.text.toStdString();
}

TEST(SystemToolsNumbers, FloatToStrAsNeeded) {
    // At most six decimals, without trailing zeros or a bare separator; the zeros of 100 and 10
    // before the separator have to stay. 1e-7 vanishes in the rounding and gives "0".
    const struct {
        double wert;
        const char* erwartet;
    } faelle[] = {{100.0, "100"}, {0.5, "0.5"},          {1.5, "1.5"},     {2.0, "2"},
                  {10.0, "10"},   {1.0 / 3, "0.333333"}, {-0.25, "-0.25"}, {1e-7, "0"}};
    for (const auto& f : faelle)
        EXPECT_EQ(TSystemTools::FloatToStrAsNeeded(f.wert), QString::fromLatin1(f.erwartet)) << f.wert;
    // From here on the decimal separator is a comma. The table above expects a point and therefore
    // has to run first. No thousands separator is written.
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TSystemTools::FloatToStrAsNeeded(1234.5), QStringLiteral("1234,5"));
}

TEST(SystemToolsNumbers, ArrayTextRoundTripAndErrors) {
    const TFormatSettings de = TSystemTools::GetCustomFormatSettings(cfsGerman);
    const TFormatSettings en = TSystemTools::GetCustomFormatSettings(cfsInternational);
    // Unlike FloatToStrAsNeeded, very large and very small values switch to exponent form, so 1e-7
    // is not lost as "0".
    EXPECT_EQ(TSystemTools::ArrayToString({1.5, 2.0, 1e20}, QStringLiteral("["), QStringLiteral("]"), de),
              QStringLiteral("[1,5; 2; 1E20]"));
    EXPECT_EQ(TSystemTools::ArrayToString({0.1, 1e-7}, QString(), QString(), en),
              QStringLiteral("0.1; 1E-7"));
    EXPECT_EQ(TSystemTools::ArrayToString({}, QStringLiteral("("), QStringLiteral(")"), en),
              QStringLiteral("()"));
    EXPECT_EQ(TSystemTools::StringToDoubleArray(QStringLiteral("[1,5; 2; -3,25]"), QStringLiteral("["),
                                                QStringLiteral("]"), de),
              DoubleArray({1.5, 2.0, -3.25}));
    EXPECT_EQ(
        TSystemTools::StringToDoubleArray(QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"), en),
        DoubleArray());
    EXPECT_THROW(TSystemTools::StringToDoubleArray(QStringLiteral("1.5;x"), QString(), QString(), en),
                 ETervaneConvertError);
    // The point is the thousands separator in the German settings. The text is refused rather than
    // read as 15 or 1.5.
    EXPECT_THROW(TSystemTools::StringToDoubleArray(QStringLiteral("1.5"), QString(), QString(), de),
                 ETervaneConvertError);
}

TEST(SystemToolsNumbers, CustomFormatSettings) {
    const TFormatSettings de = TSystemTools::GetCustomFormatSettings(cfsGerman);
    EXPECT_EQ(de.CurrencyFormat, 3);
    EXPECT_EQ(de.NegCurrFormat, 8);
    EXPECT_EQ(de.ThousandSeparator, QChar(u'.'));
    EXPECT_EQ(de.ShortMonthNames[2], QStringLiteral("Mär"));
    EXPECT_EQ(de.ShortMonthNames[11], QStringLiteral("Dec"));
    // The day lists start with Monday at index 0 and end with Sunday at 6, whereas GetWeekDay
    // counts from 1 for Sunday.
    EXPECT_EQ(de.LongDayNames[0], QStringLiteral("Montag"));
    EXPECT_EQ(de.CurrencyString, QStringLiteral("€"));
    const TFormatSettings en = TSystemTools::GetCustomFormatSettings(cfsInternational);
    // A null separator means that no digits are grouped.
    EXPECT_TRUE(en.ThousandSeparator.isNull());
    EXPECT_EQ(en.ShortDateFormat, QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(en.ShortDayNames[6], QStringLiteral("Sun"));
    EXPECT_EQ(en.LongMonthNames[11], QStringLiteral("December"));
}

TEST(SystemToolsNumbers, BoundariesAndInterpolation) {
    // The values must be ascending. h is the index of the first value not below v and l the one
    // before it, but never less than 0: for 5 that is 1 and 2, for an exact 3 it is 0 and 1, and
    // for 0 both are 0. Above the last value both are -1.
    const QList<double> werte{1, 3, 7};
    const struct {
        double v;
        int l, h;
    } grenzen[] = {{5, 1, 2}, {0, 0, 0}, {9, -1, -1}, {3, 0, 1}, {1, 0, 0}, {7, 1, 2}};
    for (const auto& f : grenzen) {
        // Starts from a value that no case expects, so an output left unwritten shows up.
        int l = 99, h = 99;
        TSystemTools::GetBoundarys(f.v, werte, l, h);
        EXPECT_EQ(l, f.l) << f.v;
        EXPECT_EQ(h, f.h) << f.v;
    }
    int l = 0, h = 0;
    TSystemTools::GetBoundarys(1, {}, l, h);
    EXPECT_EQ(h, -1);

    // The arguments are the two x values, the x looked for, the two y values and whether to go
    // beyond the ends. For 25 the line gives 100 + 15 / 10 * 100 = 250, which only true returns;
    // false stays at 200.
    EXPECT_DOUBLE_EQ(TSystemTools::Interpolier(10, 20, 15, 100, 200, false), 150);
    EXPECT_DOUBLE_EQ(TSystemTools::Interpolier(10, 20, 25, 100, 200, false), 200);
    EXPECT_DOUBLE_EQ(TSystemTools::Interpolier(10, 20, 25, 100, 200, true), 250);
    EXPECT_DOUBLE_EQ(TSystemTools::Interpolier(10, 20, 5, 200, 100, false), 100);
    // Equal x values would mean a division by zero; the first y value is returned instead.
    EXPECT_DOUBLE_EQ(TSystemTools::Interpolier(10, 10, 10, 7, 9, true), 7);
}

TEST(SystemToolsBits, BitsCrcAndBytes) {
    // Bit 0 is the lowest: 0xA1 = 128 + 32 + 1 sets bits 7, 5 and 0. The list overload takes fewer
    // than eight bits, so false, true, true is 2 + 4 = 6.
    const TBits bits = TSystemTools::ByteToBits(0xA1);
    EXPECT_TRUE(bits[0]);
    EXPECT_FALSE(bits[1]);
    EXPECT_TRUE(bits[5]);
    EXPECT_TRUE(bits[7]);
    EXPECT_EQ(TSystemTools::BitsToInt(bits), 0xA1);
    EXPECT_EQ(TSystemTools::BitsToInt(QList<bool>{false, true, true}), 6);

    const QByteArray text("123456789");
    EXPECT_EQ(TSystemTools::GenerateCRC_CCITT(text.constData(), 9), 0x31C3);
    EXPECT_EQ(TSystemTools::GenerateCRC_CCITT(text.constData(), 0), 0);

    QByteArray daten("abcd");
    TSystemTools::TwistBytes(daten.data(), 4);
    EXPECT_EQ(daten, QByteArray("dcba"));
    // The bytes are reversed in place, and a length of 0 must leave them untouched.
    TSystemTools::TwistBytes(daten.data(), 0);
    EXPECT_EQ(daten, QByteArray("dcba"));
}

TEST(SystemToolsDays, WeekDays) {
    // Days run from 1 for Sunday to 7 for Saturday, and any other number gives an empty text. The
    // second argument cuts the name to that many characters, with 0 meaning the full name.
    EXPECT_EQ(TSystemTools::GetWeekDay(1), QStringLiteral("Sonntag"));
    EXPECT_EQ(TSystemTools::GetWeekDay(7), QStringLiteral("Samstag"));
    EXPECT_EQ(TSystemTools::GetWeekDay(0), QString());
    EXPECT_EQ(TSystemTools::GetWeekDay(8), QString());
    EXPECT_EQ(TSystemTools::GetWeekDay(1, 2), QStringLiteral("So"));
    EXPECT_EQ(TSystemTools::GetWeekDay(4, 0), QStringLiteral("Mittwoch"));
}

TEST(SystemToolsFiles, EncryptSizeDirListAndDates) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("b.bin"));
    schreibe(datei, QByteArray("\x00\x00\xFF", 3));
    // Each byte is shifted by its position counted from 1, modulo 256: false adds, so 0xFF + 3
    // wraps to 0x02, and true subtracts, so 0 - 1 wraps to 0xFF. The result is only returned; the
    // file keeps its bytes, which is why the second call starts from the same input.
    EXPECT_EQ(TSystemTools::EncryptFile(datei, false), QByteArray("\x01\x02\x02", 3));
    EXPECT_EQ(TSystemTools::EncryptFile(datei, true), QByteArray("\xFF\xFE\xFC", 3));
    EXPECT_EQ(TSystemTools::GetFileSize(datei), 3);
    EXPECT_THROW(TSystemTools::GetFileSize(dir.filePath(QStringLiteral("fehlt"))), ETervaneFileError);
    EXPECT_THROW(TSystemTools::EncryptFile(dir.filePath(QStringLiteral("fehlt")), false), ETervaneFileError);

    schreibe(dir.filePath(QStringLiteral("c.txt")), "x");
    QDir(dir.path()).mkdir(QStringLiteral("unter"));
    // The old entry shows that GetDirList empties the list before filling it.
    QStringList liste{QStringLiteral("alt")};
    EXPECT_EQ(TSystemTools::GetDirList(liste, dir.path(), 0, QStringLiteral("*.txt")), 0);
    EXPECT_EQ(liste, QStringList{QStringLiteral("c.txt")});
    // No match and a missing directory are told apart by their return codes; neither throws.
    EXPECT_EQ(TSystemTools::GetDirList(liste, dir.path(), 0, QStringLiteral("*.xyz")),
              TSystemTools::ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(liste.isEmpty());
    TSystemTools::GetDirList(liste, dir.path() + u'/', TSystemTools::faDirectory, QStringLiteral("*"));
    EXPECT_TRUE(liste.contains(QStringLiteral("unter")));
    EXPECT_TRUE(liste.contains(QStringLiteral("..")));
    EXPECT_EQ(TSystemTools::GetDirList(liste, dir.filePath(QStringLiteral("nix")), 0, QStringLiteral("*")),
              TSystemTools::ERROR_PATH_NOT_FOUND);

    // The odd second is deliberate: file times are kept in steps of two seconds, so 13 comes back
    // as 12.
    const QDateTime zeit(QDate(2020, 5, 17), QTime(10, 11, 13));
    TSystemTools::SetFileDate(datei, zeit, zeit, zeit);
    EXPECT_EQ(QFileInfo(datei).lastModified(), QDateTime(QDate(2020, 5, 17), QTime(10, 11, 12)));
    // A missing file is passed over silently here, unlike in GetFileSize; an exception would fail
    // the test.
    TSystemTools::SetFileDate(dir.filePath(QStringLiteral("fehlt")), zeit, zeit, zeit);
}

TEST(SystemToolsUrl, QueryStringAndDecode) {
    // Names are matched without regard to case, and the value comes back in lower case. Repeated
    // names are joined with a comma only while they follow each other directly: in "x?a=1&b=2&a=3"
    // the b ends the search and the result is "1".
    const struct {
        const char *uri, *query, *erwartet;
    } faelle[] = {
        {"page?A=1&b=2&a=3", "b", "2"},
        {"x?a=1&a=2", "a", "1,2"},
        {"x?a=1&b=2&a=3", "a", "1"},
        {"x", "a", ""},
        {"x?b=1", "a", ""},
        {"x?Name=Wert", "name", "wert"},
        {"x?ab=1&a=2", "a", "1,2"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TSystemTools::GetQueryString(QString::fromLatin1(f.uri), QString::fromLatin1(f.query)),
                  QString::fromLatin1(f.erwartet))
            << f.uri;

    EXPECT_EQ(TSystemTools::URLDecode(QStringLiteral("a+b%41"), TCharset::ANSI), QStringLiteral("a bA"));
    EXPECT_EQ(TSystemTools::URLDecode(QStringLiteral("%C3%9F"), TCharset::UTF8), QStringLiteral("ß"));
    // With ANSI each byte becomes the character of the same number, so 0x9F turns into U+009F and
    // not into the letter that fromAnsi would give.
    EXPECT_EQ(TSystemTools::URLDecode(QStringLiteral("%C3%9F"), TCharset::ANSI), QStringLiteral("Ã\u009F"));
    // Decoding is a single pass: "%25" yields a percent sign, which is not combined with the 41
    // behind it.
    EXPECT_EQ(TSystemTools::URLDecode(QStringLiteral("%2541"), TCharset::ANSI), QStringLiteral("%41"));
    // Two hex digits must follow each percent sign. The case "%+1" keeps a number parser that
    // accepts a sign from letting it through.
    for (const char* schlecht : {"%", "%4", "a%zz", "%+1"})
        EXPECT_THROW(TSystemTools::URLDecode(QString::fromLatin1(schlecht), TCharset::ANSI),
                     ETervaneConvertError)
            << schlecht;
}

TEST(SystemToolsLines, WrapStringList) {
    QStringList sl{QStringLiteral("aaa bbb ccc"), QStringLiteral("kurz"),
                   QStringLiteral("langeswortohneblank")};
    // Lines are broken at blanks in place, and the blank at the break is dropped. A word longer
    // than the width stays whole, because there is nowhere to break it.
    TSystemTools::WrapStringList(sl, 5);
    EXPECT_EQ(sl, QStringList({"aaa", "bbb", "ccc", "kurz", "langeswortohneblank"}));
    // "ab cd" is exactly five characters long, so the width itself still fits.
    QStringList zwei{QStringLiteral("ab cd ef gh")};
    TSystemTools::WrapStringList(zwei, 5);
    EXPECT_EQ(zwei, QStringList({"ab cd", "ef gh"}));
}

} // namespace
