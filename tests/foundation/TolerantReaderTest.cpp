#include "foundation/Codepages.h"
#include "foundation/whandle.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(StrToFloatTolerant, TableOfCases) {
    const struct {
        const char* text;
        double erwartet;
    } faelle[] = {
        {"2,75", 2.75},   {"1.5e3", 1500.0},  {"7,5 kW", 7.5}, {" 12", 12.0},      {"", 0.0},
        {"-", 0.0},       {"1,234.5", 1.234}, {"3,5", 3.5},    {"12 m", 12.0},     {"abc", 0.0},
        {"-4.25", -4.25}, {"+3", 3.0},        {".5", 0.5},     {"1e", 1.0},        {"nan", 0.0},
        {"inf", 0.0},     {"0x10", 0.0},      {"1e999", 0.0},  {"-2,5e1x", -25.0},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(StrToFloatTolerant(QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

TEST(StrToIntTolerant, TableOfCases) {
    const struct {
        const char* text;
        int erwartet;
    } faelle[] = {
        {"42", 42},
        {"$1F", 31},
        {"0x1f", 31},
        {"X1f", 31},
        {"12,5", 12},
        {"-3", -3},
        // A leading minus keeps its sign even when a rest follows.
        {"-3a", -3},
        {"", 0},
        {"  7", 7},
        {"+8", 8},
        {"abc", 0},
        {"12 m", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"99999999999", 999999999},
        {"$FFFFFFFF", -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(StrToIntTolerant(QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

TEST(CodePages, AnsiAndOemRoundTrips) {
    const QString text = QStringLiteral("Größe 5 € – Ä");
    EXPECT_EQ(fromAnsi(toAnsi(text)), text);
    EXPECT_EQ(toAnsi(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(toAnsi(QStringLiteral("Ω")), QByteArray("?"));
    EXPECT_EQ(toOem850(QStringLiteral("Ä ü ß")), QByteArray("\x8E \x81 \xE1"));
    EXPECT_EQ(fromOem850(toOem850(QStringLiteral("Öl über Maß"))), QStringLiteral("Öl über Maß"));
    EXPECT_EQ(toOem850(QStringLiteral("€")), QByteArray("?"));
}

// The Czech letters in the Central European pages, byte by byte as a Czech system writes them; the
// Western European family keeps its own pages.
TEST(CodePages, TheCentralEuropeanFamilyHoldsTheCzechLetters) {
    const QString cesky = QStringLiteral("čďěňřšťůžý ČĎĚŇŘŠŤŮŽÝ");
    const struct {
        t_Codepage codepage;
        int ansi;
        int oem;
        const char* ansiBytes;
        const char* oemBytes;
    } faelle[] = {
        {t_Codepage::MITTELEUROPAEISCH, 1250, 852,
         "\xE8\xEF\xEC\xF2\xF8\x9A\x9D\xF9\x9E\xFD \xC8\xCF\xCC\xD2\xD8\x8A\x8D\xD9\x8E\xDD",
         "\x9F\xD4\xD8\xE5\xFD\xE7\x9C\x85\xA7\xEC \xAC\xD2\xB7\xD5\xFC\xE6\x9B\xDE\xA6\xED"},
        {t_Codepage::WESTEUROPAEISCH, 1252, 850, "?????\x9A??\x9E\xFD ?????\x8A??\x8E\xDD",
         "?????????\xEC ?????????\xED"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ansi);
        EXPECT_EQ(ansiCodepage(f.codepage), f.ansi);
        EXPECT_EQ(oemCodepage(f.codepage), f.oem);
        EXPECT_EQ(toAnsi(cesky, f.codepage), QByteArray(f.ansiBytes));
        EXPECT_EQ(toOem(cesky, f.codepage), QByteArray(f.oemBytes));
    }
    // Czech systems use the Central European character set (238); every other set the Western one.
    for (const int charset : {238})
        EXPECT_EQ(codepageZumZeichensatz(charset), t_Codepage::MITTELEUROPAEISCH) << charset;
    for (const int charset : {0, 1, 161, 162, 186, 204})
        EXPECT_EQ(codepageZumZeichensatz(charset), t_Codepage::WESTEUROPAEISCH) << charset;
}

// Every byte of the upper halves stands for a character of its own, so that a text read back through
// its page is the text written; the lower halves are ASCII.
TEST(CodePages, EveryByteOfTheCentralEuropeanPagesReadsBackAsItself) {
    const t_Codepage mittel = t_Codepage::MITTELEUROPAEISCH;
    QByteArray alle;
    for (int b = 1; b < 256; ++b)
        alle.append(char(b));
    const QString ansi = fromAnsi(alle, mittel);
    const QString oem = fromOem(alle, mittel);
    EXPECT_EQ(toAnsi(ansi, mittel), alle);
    EXPECT_EQ(toOem(oem, mittel), alle);
    EXPECT_EQ(ansi.left(127), QString::fromLatin1(alle.left(127)));
    EXPECT_EQ(oem.left(127), QString::fromLatin1(alle.left(127)));
    EXPECT_EQ(QSet<QChar>(oem.begin(), oem.end()).size(), 255);
    // Signs both pages hold, and those only one of them holds.
    EXPECT_EQ(toAnsi(QStringLiteral("€ § ° ß"), mittel), QByteArray("\x80 \xA7 \xB0 \xDF"));
    EXPECT_EQ(toOem(QStringLiteral("€ § ° ß ─"), mittel), QByteArray("? \xF5 \xF8 \xE1 \xC4"));
    EXPECT_EQ(toAnsi(QStringLiteral("─Ω"), mittel), QByteArray("??"));
}

} // namespace
