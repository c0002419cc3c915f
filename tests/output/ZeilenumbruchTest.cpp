// The line breaking the documents share: the pieces a break may not divide, and lines set anew to a
// width, with Czech one-letter prepositions kept with their words.

#include "output/QuiranZeilenumbruch.h"

#include <gtest/gtest.h>

namespace {

TEST(Zeilenumbruch, APieceKeepsALabelWithItsValueAValueWithItsUnitAndAPrepositionWithItsWord) {
    const struct {
        const char* text;
        QStringList teile;
    } faelle[] = {
        {"", {}},
        {"   ", {}},
        {"Länge:    111 mm", {"Länge: 111 mm"}},
        // A slash between two values stays with the first.
        {"Volumenstrom: 4,37 m³/h / 4,10 m³/h", {"Volumenstrom: 4,37 m³/h /", "4,10 m³/h"}},
        // The dash of a missing value takes its unit along like a number.
        {"Ansprechdruck:      - bar", {"Ansprechdruck: - bar"}},
        {"Anschlüsse:    20/10 DN/PN", {"Anschlüsse: 20/10 DN/PN"}},
        // A number that ends a clause binds nothing.
        {"DN 15, temperaturbeständig", {"DN", "15,", "temperaturbeständig"}},
        // A unit in brackets stays with the word it follows.
        {"Spezifische Wärmekapazität (J/kg*K)", {"Spezifische", "Wärmekapazität (J/kg*K)"}},
        // Czech one-letter prepositions and conjunctions, also in a row and at a sentence's start.
        {"voda z kotle a v potrubí", {"voda", "z kotle", "a v potrubí"}},
        {"V případě k nádobě s membránou", {"V případě", "k nádobě", "s membránou"}},
        {"o u i", {"o u i"}},
        // Line ends are blanks like any other.
        {"Zeile\neins\r\nzwei", {"Zeile", "eins", "zwei"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(umbruchBausteine(QString::fromUtf8(f.text)), f.teile) << f.text;
}

TEST(Zeilenumbruch, LinesAreSetAnewOnlyWhereTheTextDoesNotFitAndOnlyAnOverlongWordIsCut) {
    const struct {
        const char* text;
        int breite;
        QStringList zeilen;
    } faelle[] = {
        // A text that fits stays as it is, its blanks too; an empty text is one empty line.
        {"  a   b", 10, {"  a   b"}},
        {"", 10, {""}},
        {"          ", 5, {""}},
        {"a\nb", 10, {"a b"}},
        {"eins zwei drei", 10, {"eins zwei", "drei"}},
        // The indent stays in front of the first line where its first piece fits beside it.
        {"    eins zwei drei", 12, {"    eins", "zwei drei"}},
        {"    Donaudampf", 10, {"Donaudampf"}},
        // Values keep their units, prepositions their words.
        {"Druck 2,5 bar(ü) Temperatur 70 °C", 16, {"Druck 2,5 bar(ü)", "Temperatur 70 °C"}},
        {"Jde o vodu v kotli", 9, {"Jde", "o vodu", "v kotli"}},
        {"Pájený výměník z 60 desek s prolisem", 20, {"Pájený výměník", "z 60 desek", "s prolisem"}},
        // A piece wider than the line breaks between its words.
        {"Länge: 1400 mm", 8, {"Länge:", "1400 mm"}},
        // A word wider than the line is cut where it fills one, after a hyphen or slash where it has one.
        {"Donaudampfschifffahrt", 10, {"Donaudampf", "schifffahr", "t"}},
        {"Solar-Sicherheitsventil", 12, {"Solar-", "Sicherheitsv", "entil"}},
        {"Kältemaschine/Kühlturm Nr.", 19, {"Kältemaschine/", "Kühlturm Nr."}},
        // No room at all still sets every character once.
        {"ab", 0, {"a", "b"}},
        {"ab", -1, {"a", "b"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(setzeZeilen(QString::fromUtf8(f.text), f.breite), f.zeilen) << f.text << " / " << f.breite;
}

// The same rules in any measure: here a capital is twice as wide as any other character.
TEST(Zeilenumbruch, LinesFitTheirPlaceInTheMeasureGiven) {
    const auto breite = [](const QString& zeile) {
        qsizetype b = 0;
        for (const QChar c : zeile)
            b += c.isUpper() ? 2 : 1;
        return b;
    };
    const auto passt = [&](const QString& zeile) { return breite(zeile) <= 12; };
    const QString text = QStringLiteral("WWW Breite: 300 mm und Höhe: 700 mm V Praze");
    const QStringList zeilen = setzeZeilen(text, passt);
    // A label too wide with its value goes alone on its line; the value keeps its unit.
    EXPECT_EQ(zeilen, (QStringList{"WWW", "Breite:", "300 mm und", "Höhe:", "700 mm", "V Praze"}));
}

} // namespace
