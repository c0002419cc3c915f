// The line breaking the documents share: the pieces a break may not divide, and lines set anew to a
// width, with Czech one-letter prepositions kept with their words.

#include "output/QuiranSilbentrennung.h"
#include "output/QuiranZeilenumbruch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Zeilenumbruch, APieceKeepsALabelWithItsValueAValueWithItsUnitAndAPrepositionWithItsWord) {
    const struct {
        const char* text;
        QStringList teile;
    } faelle[] = {
        {"", {}},
        {"   ", {}},
        {"Länge:    111 mm", {"Länge: 111 mm"}},
        // A slash between two values keeps the pair whole; between words it stays with the first.
        {"Volumenstrom: 4,37 m³/h / 4,10 m³/h", {"Volumenstrom: 4,37 m³/h / 4,10 m³/h"}},
        {"vstup/výstup:    -4,0 °C /    2,0 °C", {"vstup/výstup: -4,0 °C / 2,0 °C"}},
        {"Druck halten / automatisch Nachspeisen", {"Druck", "halten /", "automatisch", "Nachspeisen"}},
        // The dash of a missing value takes its unit along like a number.
        {"Ansprechdruck:      - bar", {"Ansprechdruck: - bar"}},
        {"Anschlüsse:    20/10 DN/PN", {"Anschlüsse: 20/10 DN/PN"}},
        // A number that ends a clause binds nothing; a designation keeps its number.
        {"DN 15, temperaturbeständig", {"DN 15,", "temperaturbeständig"}},
        // A thread size stays whole, the word before it free; a model name with its series and number
        // stays whole too, and in capitals a single letter is a model's letter, not a preposition.
        {"Membran-Sicherheitsventil R 1/2 für Heizungsanlagen.",
         {"Membran-Sicherheitsventil", "R 1/2 für", "Heizungsanlagen."}},
        {"Federbelastetes Sicherheitsventil R 1/2 für Kaltwasser",
         {"Federbelastetes", "Sicherheitsventil", "R 1/2 für", "Kaltwasser"}},
        {"Ventil Rp 3/4, vernickelt", {"Ventil", "Rp 3/4,", "vernickelt"}},
        {"přípojky G 2, pro topné", {"přípojky", "G 2,", "pro", "topné"}},
        {"Grundgefäß Dorviken G 200 Liter.", {"Grundgefäß", "Dorviken G 200 Liter."}},
        {"se sprchovou trubkou Undrolis 6 M.", {"se", "sprchovou", "trubkou", "Undrolis 6 M."}},
        {"provozní přetlak do 30 bar(p)", {"provozní", "přetlak", "do", "30 bar(p)"}},
        {"Stanice pro udržování tlaku Dorviken VS 1 s řídicí jednotkou.",
         {"Stanice", "pro", "udržování", "tlaku", "Dorviken VS 1 s řídicí", "jednotkou."}},
        {"Membránová expanzní nádoba Nivro N 18 litrů,",
         {"Membránová", "expanzní", "nádoba", "Nivro N 18 litrů,"}},
        {"desek 1.4401 (BX 2) s rybinovým", {"desek", "1.4401 (BX 2)", "s rybinovým"}},
        {"Morvenkast G 800 S Grundgefäß schlank", {"Morvenkast G 800 S", "Grundgefäß", "schlank"}},
        // Capitals alone are words of their own where no number follows.
        {"TÜV geprüft", {"TÜV", "geprüft"}},
        // A blank that is not to break joins like a letter.
        {"Druck\u00a0halten / Entgasen", {"Druck\u00a0halten /", "Entgasen"}},
        // A unit in brackets stays with the word it follows.
        {"Spezifische Wärmekapazität (J/kg*K)", {"Spezifische", "Wärmekapazität (J/kg*K)"}},
        // Czech one-letter prepositions and conjunctions, also in a row and at a sentence's start.
        {"voda z kotle a v potrubí", {"voda", "z kotle", "a v potrubí"}},
        {"V případě k nádobě s membránou", {"V případě", "k nádobě", "s membránou"}},
        {"Voda kotle. A potom", {"Voda", "kotle.", "A potom"}},
        {"o u i", {"o u i"}},
        // Line ends are blanks like any other.
        {"Zeile\neins\r\nzwei", {"Zeile", "eins", "zwei"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(umbruchBausteine(QString::fromUtf8(f.text)), f.teile) << f.text;
}

const QLocale DEUTSCH(QLocale::German, QLocale::Germany);
const QLocale ENGLISCH(QLocale::English, QLocale::UnitedKingdom);
const QLocale TSCHECHISCH(QLocale::Czech, QLocale::CzechRepublic);

// A text set at a width, and the lines it must take.
struct t_Umbruchfall {
    const char* text;
    int breite;
    QStringList zeilen;
    QLocale sprache = DEUTSCH;
};

// Checks every case of a table against a way of setting a text (setzeZeilen or setzeZelle).
template <std::size_t N, class Setzer> void pruefeUmbrueche(const t_Umbruchfall (&faelle)[N], Setzer setze) {
    for (const t_Umbruchfall& f : faelle) {
        const QStringList zeilen = setze(QString::fromUtf8(f.text), f.breite, f.sprache);
        EXPECT_EQ(zeilen, f.zeilen) << f.text << " / " << f.breite << ": " << zeilen.join(u'|').toStdString();
    }
}

TEST(Zeilenumbruch, LinesAreSetAnewOnlyWhereTheTextDoesNotFitAndOnlyAnOverlongWordIsCut) {
    const t_Umbruchfall faelle[] = {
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
        {"Jde o vodu v kotli", 9, {"Jde", "o vodu", "v kotli"}, TSCHECHISCH},
        {"Pájený výměník z 60 desek s prolisem",
         20,
         {"Pájený výměník", "z 60 desek", "s prolisem"},
         TSCHECHISCH},
        // A piece wider than the line breaks between its words, a name before its number first, so that
        // a value still keeps its unit.
        {"Länge: 1400 mm", 8, {"Länge:", "1400 mm"}},
        {"Undrolis 6 M mit Steuereinheit", 10, {"Undrolis", "6 M mit", "Steuer-", "einheit"}},
        {"Leistung 100 kW Breite 300 mm", 13, {"Leistung", "100 kW", "Breite 300 mm"}},
        // A word wider than the line is cut after a hyphen or slash where it has one, else at the last
        // joint of a compound that fits, else at the last place the hyphenation patterns of the language
        // allow, with a hyphen that marks the cut, never inside a syllable.
        {"Donaudampfschifffahrt", 10, {"Donau-", "dampf-", "schiff-", "fahrt"}},
        {"Wärmepumpe", 8, {"Wärme-", "pumpe"}},
        {"Niedertemperaturkessel", 15, {"Nieder-", "temperatur-", "kessel"}},
        {"Entgasungsanlage", 12, {"Entgasungs-", "anlage"}},
        {"Wärmeübertrager", 8, {"Wärme-", "übertra-", "ger"}},
        // The patterns alone would part "Schnel-lentlüfter"; the list of exceptions mends it.
        {"Schnellentlüfter", 8, {"Schnell-", "entlüf-", "ter"}},
        {"Druckhaltestation", 12, {"Druckhalte-", "station"}},
        {"Bücher", 5, {"Bü-", "cher"}},
        {"Anforderung:", 7, {"Anfor-", "derung:"}},
        {"Požadavek:", 6, {"Poža-", "davek:"}, TSCHECHISCH},
        {"Requirement:", 9, {"Require-", "ment:"}, ENGLISCH},
        {"Solar-Sicherheitsventil", 12, {"Solar-", "Sicherheits-", "ventil"}},
        {"Kältemaschine/Kühlturm Nr.", 19, {"Kältemaschine/", "Kühlturm Nr."}},
        {"Sole/Wasser", 5, {"Sole/", "Was-", "ser"}},
        // Where no place the patterns allow fits, the word is cut where the line is full: a syllable
        // wider than the line, a word of another language's letters.
        {"abc", 2, {"a-", "bc"}},
        {"Požadavek", 6, {"Požad-", "avek"}},
        // No room for a mark, or none at all, still sets every character once.
        {"ab", 1, {"a", "b"}},
        {"ab", 0, {"a", "b"}},
        {"ab", -1, {"a", "b"}},
    };
    pruefeUmbrueche(faelle, [](const QString& text, int breite, const QLocale& sprache) { return setzeZeilen(text, breite, sprache); });
}

// Breaks that a rule of thumb for syllables once made: at no width that leaves room for the word's
// syllables does any of them return.
TEST(Zeilenumbruch, NoWordIsPartedInsideASyllableOrAcrossTheJoinOfACompound) {
    const struct {
        const char* text;
        const char* falsch;
        QLocale sprache = DEUTSCH;
    } faelle[] = {
        {"Entgasungsanlage", "Entgasung-"},
        {"Entgasungsanlage", "sanlage"},
        {"Wärmeübertrager", "Wärmeü-"},
        {"Wärmeübertrager", "bertra-"},
        {"Schnellentlüfter", "Sch-"},
        {"Bücher", "Büch-"},
        {"Donaudampfschifffahrt", "dampfschi-"},
        {"Donaudampfschifffahrt", "fffahrt"},
        {"Anforderung:", "derun-"},
        {"Anforderung:", "g:"},
        {"Požadavek:", "Po-", TSCHECHISCH},
        {"Požadavek:", "k:", TSCHECHISCH},
    };
    for (const auto& f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        for (int breite = 6; breite < text.size(); ++breite)
            EXPECT_FALSE(setzeZeilen(text, breite, f.sprache).contains(QString::fromUtf8(f.falsch)))
                << f.text << " / " << breite << ": "
                << setzeZeilen(text, breite, f.sprache).join(u'|').toStdString();
    }
}

// A compound wider than its line ends the line at the last of its joints that fits, not at a later
// syllable; a listed word counts only as a whole member, so that "Reinhaltung" and "Kleinhaltung" part as
// their syllables do; and Czech compounds part at their joints too.
TEST(Zeilenumbruch, ACompoundEndsALineAtTheLastJointThatFits) {
    const t_Umbruchfall faelle[] = {
        {"Druckhaltestation", 16, {"Druckhalte-", "station"}},
        {"Druckhaltestation", 9, {"Druck-", "halte-", "station"}},
        {"Gesamtanlageninhalt", 16, {"Gesamtanlagen-", "inhalt"}},
        {"Gesamtanlageninhalt", 12, {"Gesamt-", "anlagen-", "inhalt"}},
        {"Brennwertkessel", 14, {"Brennwert-", "kessel"}},
        {"Wärmepumpe", 9, {"Wärme-", "pumpe"}},
        {"Verdampferleistung", 16, {"Verdampfer-", "leistung"}},
        {"Verdampferleistung", 5, {"Ver-", "damp-", "fer-", "leis-", "tung"}},
        {"Stillstandstemperatur", 16, {"Stillstands-", "temperatur"}},
        {"Anlagenwasserinhalt", 16, {"Anlagenwasser-", "inhalt"}},
        {"Anschraubende", 12, {"Anschraub-", "ende"}},
        {"Reinhaltung", 6, {"Rein-", "hal-", "tung"}},
        {"Kleinhaltung", 6, {"Klein-", "hal-", "tung"}},
        // A syllable break stays where no joint fits.
        {"Druckhaltestation", 8, {"Druck-", "halte-", "station"}},
        {"Entgasungsanlage", 9, {"Entga-", "sungs-", "anlage"}},
        {"etylenglykol", 11, {"etylen-", "glykol"}, TSCHECHISCH},
        {"Propylenglykol", 12, {"Propylen-", "glykol"}, TSCHECHISCH},
        {"(etylenglykol)", 11, {"(etylen-", "glykol)"}, TSCHECHISCH},
    };
    pruefeUmbrueche(faelle, [](const QString& text, int breite, const QLocale& sprache) { return setzeZeilen(text, breite, sprache); });
}

// A table cell takes a line fewer where one of its lines ends behind the slash or hyphen that joins two
// words, although the word would fit a line of its own: the Czech heating plant's generator type in its
// column at the narrowest report ("Ocelový kotel/přetlakový hořák" took three lines). Where the cell takes
// two lines anyway, or only a slash with a single letter beside it would save one, it is set as any text.
TEST(Zeilenumbruch, ACellEndsALineBehindTheJoinOfTwoWordsWhereThatSavesALine) {
    const t_Umbruchfall faelle[] = {
        {"Ocelový kotel/přetlakový hořák", 21, {"Ocelový kotel/", "přetlakový hořák"}, TSCHECHISCH},
        {"Druck Vakuum-Sprührohrentgasung", 20, {"Druck Vakuum-", "Sprührohrentgasung"}},
        {"Min. Mindestbetriebs-/Vordruck", 22, {"Min. Mindestbetriebs-/", "Vordruck"}},
        {"Steel boiler/fan burner", 16, {"Steel boiler/fan", "burner"}, ENGLISCH},
        {"Stahlkessel/Gebläsebrenner", 21, {"Stahlkessel/", "Gebläsebrenner"}},
        {"Strom in l/s gemessen", 11, {"Strom in", "l/s", "gemessen"}},
        {"Brennwertkessel mit sehr langem Typnamen",
         12,
         {"Brennwert-", "kessel mit", "sehr langem", "Typnamen"}},
        {"Wärmepumpe", 10, {"Wärmepumpe"}},
    };
    pruefeUmbrueche(faelle, [](const QString& text, int breite, const QLocale& sprache) {
        return setzeZelle(text, breite, sprache);
    });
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
    const QString text = QStringLiteral("WWW Breite: 300 mm und Höhe: 700 mm. V Praze");
    const QStringList zeilen = setzeZeilen(text, passt, DEUTSCH);
    // A label too wide with its value goes alone on its line; the value keeps its unit.
    EXPECT_EQ(zeilen, (QStringList{"WWW", "Breite:", "300 mm und", "Höhe:", "700 mm.", "V Praze"}));
    // A cut's mark is measured with the line it ends.
    EXPECT_EQ(setzeZeilen(QStringLiteral("WWWWWWWW"), passt, DEUTSCH), (QStringList{"WWWWW-", "WWW"}));
}

// A catalogue's own line breaks stay where its lines fit, but no line ends with a one-letter preposition
// or conjunction: it goes on with its word, and where that line no longer fits the paragraph is set anew
// from there. Lines of fields and the short texts' lines are never joined.
TEST(Zeilenumbruch, ACatalogueLineNeverEndsWithAOneLetterPreposition) {
    const struct {
        QStringList text;
        int breite;
        QStringList zeilen;
    } faelle[] = {
        {{"Pájený výměník z 40 desek (BX 2) s", "rybinovým prolisem, pájený mědí"},
         40,
         {"Pájený výměník z 40 desek (BX 2)", "s rybinovým prolisem, pájený mědí"}},
        {{"okruhy DN 80, pro topné, chladicí a", "glykolové okruhy"},
         40,
         {"okruhy DN 80, pro topné, chladicí", "a glykolové okruhy"}},
        // Two in a row go on together.
        {{"voda a v", "potrubí"}, 20, {"voda", "a v potrubí"}},
        {{"voda z kotle a", "potrubí je plné vody"}, 20, {"voda z kotle", "a potrubí je plné", "vody"}},
        // A model's letter in capitals stays where the catalogue set it.
        {{"Morvenkast G 800 S", "Grundgefäß schlank"}, 40, {"Morvenkast G 800 S", "Grundgefäß schlank"}},
        {{"Länge: 300 mm a", "Breite: 200 mm"}, 40, {"Länge: 300 mm a", "Breite: 200 mm"}},
        // A line of fields wider than the column parts between its fields, a label with all its words
        // keeping its value, and a field wider than the column behind its label, so that a pair of values
        // stays whole where it fits; a pair wider than the column parts after its slash.
        {{"Sekundární vstup/výstup:    -4,0 °C /    2,0 °C"},
         34,
         {"Sekundární vstup/výstup:", "-4,0 °C / 2,0 °C"}},
        {{"Breite:   119 mm Höhe:   320 mm Länge:    35 mm"},
         30,
         {"Breite: 119 mm Höhe: 320 mm", "Länge: 35 mm"}},
        {{"Max. Temperatur: 110 °C Anschluss: R 1"}, 25, {"Max. Temperatur: 110 °C", "Anschluss: R 1"}},
        {{"Druckverlust:  105,2 kPa /  160,4 kPa"}, 13, {"Druckverlust:", "105,2 kPa /", "160,4 kPa"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(setzeArtikeltext(
                      f.text, [&](const QString& z) { return z.size() <= f.breite; }, DEUTSCH),
                  f.zeilen)
            << f.text.join(u'|').toStdString();
}

} // namespace

// Where the patterns of each language part a word: only inside its runs of letters, looked up in small
// letters; none in a run of letters the patterns' character set cannot write or one too short to part.
TEST(Silbentrennung, ThePatternsOfTheLanguagePartEachRunOfLettersOnItsOwn) {
    const struct {
        QLocale sprache;
        const char* wort;
        QList<qsizetype> stellen;
    } faelle[] = {
        {DEUTSCH, "Entgasungsanlage", {3, 5, 10, 12, 14}},
        {DEUTSCH, "ENTGASUNGSANLAGE", {3, 5, 10, 12, 14}},
        {DEUTSCH, "Anforderung:", {2, 5, 7}},
        {DEUTSCH, "Sole/Wasser", {2, 8}},
        {DEUTSCH, "(Wärmepumpe)", {4, 6, 9}},
        {DEUTSCH, "Bad", {}},
        {DEUTSCH, "DN65", {}},
        {DEUTSCH, "Požadavek", {}},
        {TSCHECHISCH, "Požadavek", {4}},
        {ENGLISCH, "requirement", {2, 7}},
    };
    for (const auto& f : faelle) {
        const TSilbentrennung& trennung = TSilbentrennung::fuer(f.sprache);
        ASSERT_TRUE(trennung.vorhanden()) << trennung.datei().toStdString();
        EXPECT_EQ(trennung.trennstellen(QString::fromUtf8(f.wort)), f.stellen) << f.wort;
    }
}

// The patterns are looked for in the hyphen folder, by the locale's language and territory and else by its
// language alone; where there are none, the program says which file it missed and which package brings
// it, and a word wider than its place is cut where its line is full.
TEST(Silbentrennung, PatternsAreFoundByLanguageAndTheirAbsenceIsToldOnce) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath(QStringLiteral("hyph_de.dic")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("ISO8859-1\n1b\n");
    datei.close();
    const QString vorher = TSilbentrennung::ordner();
    TSilbentrennung::setOrdner(ordner.path());
    static QStringList meldungen;
    meldungen.clear();
    const QtMessageHandler alt = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { meldungen << text; });

    // Austrian German reads the language's own file: a break before every "b".
    const TSilbentrennung& oesterreich = TSilbentrennung::fuer(QLocale(QLocale::German, QLocale::Austria));
    EXPECT_EQ(oesterreich.datei(), datei.fileName());
    EXPECT_EQ(oesterreich.trennstellen(u"abababab"), (QList<qsizetype>{3, 5}));
    EXPECT_TRUE(meldungen.isEmpty());

    const TSilbentrennung& tschechisch = TSilbentrennung::fuer(TSCHECHISCH);
    EXPECT_FALSE(tschechisch.vorhanden());
    EXPECT_TRUE(tschechisch.trennstellen(u"požadavek").isEmpty());
    EXPECT_EQ(setzeZeilen(QStringLiteral("Požadavek:"), 6, TSCHECHISCH), (QStringList{"Požad-", "avek:"}));
    TSilbentrennung::fuer(TSCHECHISCH);
    qInstallMessageHandler(alt);
    TSilbentrennung::setOrdner(vorher);

    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.at(0).contains(QStringLiteral("hyph_cs_CZ.dic"))) << meldungen.at(0).toStdString();
    EXPECT_TRUE(meldungen.at(0).contains(QStringLiteral("hyphen-cs"))) << meldungen.at(0).toStdString();
    // The system's patterns are still those of the system's folder.
    EXPECT_TRUE(TSilbentrennung::fuer(TSCHECHISCH).vorhanden());
}

// Patterns read on a thread of the reader while a document on a thread of its own asks for them:
// whichever comes first, the document waits for one reading and finds the patterns, start after start.
// Each start reads the patterns from a folder of its own, so that each reads them anew: a made-up file
// read at once, and a copy of the system's Czech patterns, whose reading lasts long enough for the
// document to ask in the middle of it, asked of the reader twice (two documents) while the document sets
// its lines. The reader goes at the end of each start and waits for its threads.
TEST(Silbentrennung, PatternsReadByTheReaderAreFoundWhicheverThreadComesFirst) {
    const QString vorher = TSilbentrennung::ordner();
    const QString system = QDir(vorher).filePath(QStringLiteral("hyph_cs_CZ.dic"));
    ASSERT_TRUE(TSilbentrennung::fuer(TSCHECHISCH).vorhanden()) << system.toStdString();
    for (int start = 0; start < 40; ++start) {
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        TSilbentrennung::setOrdner(ordner.path());
        const TSilbentrennung* gelesen = nullptr;
        QLocale sprache = TSCHECHISCH;
        // The lines of a document set on a thread of its own, as the benchmark sets them.
        const auto dokument = [&](const QString& text, int breite) {
            QStringList zeilen;
            std::thread([&] {
                zeilen = setzeZeilen(text, breite, sprache);
                gelesen = &TSilbentrennung::fuer(sprache);
            }).join();
            return zeilen;
        };
        {
            TTrennmusterLeser leser;
            if (start % 2) {
                ASSERT_TRUE(QFile::copy(system, ordner.filePath(QStringLiteral("hyph_cs_CZ.dic"))));
                leser.lies(sprache);
                leser.lies(sprache);
                EXPECT_EQ(dokument(QStringLiteral("Požadavek:"), 6), (QStringList{"Poža-", "davek:"}))
                    << start;
                EXPECT_EQ(gelesen->datei(), ordner.filePath(QStringLiteral("hyph_cs_CZ.dic")));
            } else {
                QFile datei(ordner.filePath(QStringLiteral("hyph_de.dic")));
                ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
                datei.write("ISO8859-1\n1b\n");
                datei.close();
                sprache = QLocale(QLocale::German, start % 4 ? QLocale::Austria : QLocale::Switzerland);
                leser.lies(sprache);
                EXPECT_EQ(dokument(QStringLiteral("abababab"), 5), (QStringList{"aba-", "babab"})) << start;
            }
        }
        // One reading, however many asked.
        EXPECT_EQ(TSilbentrennung::gelesen(sprache), gelesen) << start;
    }
    TSilbentrennung::setOrdner(vorher);
}
