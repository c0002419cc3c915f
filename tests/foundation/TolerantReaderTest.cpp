#include "foundation/whandle.h"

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

} // namespace
