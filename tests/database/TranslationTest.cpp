/*
 * Checks how translations are loaded by language and searched by content or by id. The fixture
 * creates database files and fills the two text tables with twelve German originals and a few
 * English and Czech rows. The tests then call the database access and compare mostly pairs of text
 * id and language number, where 0 stands for the German source, 11 for English and 18 for Czech.
 * Several tests also check that no error message was raised along the way.
 */
#include "DatenbankTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The alphabet repeats every 26 letters, and 255 is no multiple of 26, so neighbouring stretches
// of 255 letters differ and pieces joined in the wrong order are noticed. A shorter result is a
// prefix of a longer one, which lets laenge(1275) stand for the cut text of 1300.
QString laenge(int n) {
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'a' + i % 26);
    return s;
}

// A small text table in place of the shipped one.
class Uebersetzungen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(u.erzeugeDateien());
        // Both tables are emptied first, so the exact counts and id lists in the tests depend on
        // nothing but the rows inserted here.
        QStringList sql = {"DELETE FROM dbo_tbl_Uebersetzungen_Sprachen",
                           "DELETE FROM dbo_tbl_Uebersetzungen_Original"};
        // The lengths lie on and between multiples of 255 up to 1275, with 1300 beyond the limit.
        // Ids 106 to 108 carry the LIKE wildcards and quotes that a search must take literally.
        const std::pair<int, QString> original[] = {
            {100, "Ein Fehler"},  {101, "Prüfung der Größe"}, {102, laenge(600)},
            {103, laenge(255)},   {104, laenge(1275)},        {105, laenge(1300)},
            {106, "100% sicher"}, {107, "Maße_Teil"},         {108, "O'Brien sagt \"Hallo\""},
            {109, "Nur deutsch"}, {110, laenge(510)},         {111, "ÜBERDRUCK"},
        };
        // Doubling the single quote keeps O'Brien inside its SQL literal. The text goes in with
        // the last arg call, so a percent sign in it is not scanned for place markers.
        for (const auto& [id, text] : original)
            sql.append(QStringLiteral("INSERT INTO dbo_tbl_Uebersetzungen_Original VALUES (%1, '%2')")
                           .arg(id)
                           .arg(QString(text).replace("'", "''")));
        // For id 100 the Czech row is inserted before the English one, so a result in insertion
        // order would fail the test of the search by id.
        sql += {
            "INSERT INTO dbo_tbl_Uebersetzungen_Sprachen VALUES (100, 18, 'CZ', 'Chyba')",
            "INSERT INTO dbo_tbl_Uebersetzungen_Sprachen VALUES (100, 11, 'EN', 'An error')",
            "INSERT INTO dbo_tbl_Uebersetzungen_Sprachen VALUES (101, 11, 'EN', 'Check of size')",
            "INSERT INTO dbo_tbl_Uebersetzungen_Sprachen VALUES (101, 18, 'CZ', '')",
            "INSERT INTO dbo_tbl_Uebersetzungen_Sprachen VALUES (111, 11, 'EN', 'Overpressure')",
        };
        u.aendere(t_Produktdatei::ARTIKEL_NEU, sql);
    }

    // Keeps the order of the list, so comparing the pairs checks the sorting as well as the
    // content.
    static QList<std::pair<int, int>> schluessel(const t_ArrQuiranTranslation& t) {
        QList<std::pair<int, int>> res;
        for (const auto& z : t)
            res.append({z.ID, z.uebersetzung.Sprach_KZ});
        return res;
    }

    TProduktdatenbankUmgebung u;
};

std::tuple<QString, int, QString> text(const t_QuiranTranslation& t) {
    return {t.uebersetzung.Uebersetzung, t.uebersetzung.Sprach_KZ, t.uebersetzung.Sprache};
}

TEST_F(Uebersetzungen, LoadsTheTextsOfOneLanguageInIdOrder) {
    const t_ArrQuiranTranslation de = u.db().initTranslation(0);
    ASSERT_EQ(de.size(), 12);
    EXPECT_EQ(de.first().ID, 100);
    EXPECT_EQ(text(de.first()), std::make_tuple(QStringLiteral("Ein Fehler"), 0, QStringLiteral("DE")));
    EXPECT_EQ(de.at(1).uebersetzung.Uebersetzung, QStringLiteral("Prüfung der Größe"));

    const t_ArrQuiranTranslation en = u.db().initTranslation(11);
    EXPECT_EQ(schluessel(en), (QList<std::pair<int, int>>{{100, 11}, {101, 11}, {111, 11}}));
    EXPECT_EQ(en.first().uebersetzung.Sprache, QStringLiteral("EN"));

    // Czech has one text; its empty row is no text. The id display language has none at all.
    EXPECT_EQ(schluessel(u.db().initTranslation(18)), (QList<std::pair<int, int>>{{100, 18}}));
    EXPECT_TRUE(u.db().initTranslation(999).isEmpty());
    EXPECT_TRUE(u.fehlermeldungen().isEmpty());
}

TEST_F(Uebersetzungen, LongTextsComeBackWholeUpTo1275Characters) {
    const t_ArrQuiranTranslation de = u.db().initTranslation(0);
    // Pairs of text id and expected length: 105 holds 1300 characters and comes back with its
    // first 1275, the others come back whole.
    const std::pair<int, int> faelle[] = {{102, 600}, {103, 255}, {104, 1275}, {105, 1275}, {110, 510}};
    for (const auto& [id, erwartet] : faelle) {
        // The init capture copies the id because a structured binding cannot be captured by its
        // plain name before C++20.
        const auto it = std::find_if(de.begin(), de.end(), [id = id](const auto& t) { return t.ID == id; });
        ASSERT_NE(it, de.end()) << id;
        EXPECT_EQ(it->uebersetzung.Uebersetzung, laenge(erwartet)) << id;
    }
    // The search reads the same slices.
    const t_ArrQuiranTranslation gefunden = u.db().searchPossibleTranslations(105);
    ASSERT_EQ(gefunden.size(), 1);
    EXPECT_EQ(gefunden.first().uebersetzung.Uebersetzung, laenge(1275));
}

TEST_F(Uebersetzungen, SearchByContentMatchesTheTypedTextLiterallyAndIgnoresCase) {
    struct Fall {
        const char* suche;
        QList<std::pair<int, int>> erwartet;
    };
    // SQLite's built-in LIKE ignores case for ASCII letters alone, so the cases with umlauts need
    // more than that. The single letter "e" also finds the generated long texts, but neither
    // "Chyba" nor the empty Czech row of 101.
    const Fall faelle[] = {
        {"fehler", {{100, 0}}},
        {"AN ERROR", {{100, 11}}},
        {"chyba", {{100, 18}}},
        {"PRÜFUNG", {{101, 0}}},
        {"grÖße", {{101, 0}}},
        {"überdruck", {{111, 0}}},
        {"%", {{106, 0}}},
        {"_", {{107, 0}}},
        {"0% s", {{106, 0}}},
        {"O'Brien", {{108, 0}}},
        {"'", {{108, 0}}},
        {"\"Hallo\"", {{108, 0}}},
        {"\\", {}},
        {"e",
         {{100, 0},
          {100, 11},
          {101, 0},
          {101, 11},
          {102, 0},
          {103, 0},
          {104, 0},
          {105, 0},
          {106, 0},
          {107, 0},
          {108, 0},
          {109, 0},
          {110, 0},
          {111, 0},
          {111, 11}}},
    };
    for (const Fall& f : faelle) {
        const t_ArrQuiranTranslation res = u.db().searchPossibleTranslations(QString::fromUtf8(f.suche));
        EXPECT_EQ(schluessel(res), f.erwartet) << f.suche;
    }
    EXPECT_TRUE(u.fehlermeldungen().isEmpty());
}

TEST_F(Uebersetzungen, AnEmptySearchTextSendsNoStatement) {
    // Drops what was logged before, so that the console shows just what the search does.
    u.umgebung.konsole.clear();
    EXPECT_TRUE(u.db().searchPossibleTranslations(QString()).isEmpty());
    EXPECT_TRUE(u.umgebung.konsole.isEmpty());
    // The counterpart with a real search logs one entry, which proves that the empty console above
    // means that no statement was sent.
    EXPECT_FALSE(u.db().searchPossibleTranslations(QStringLiteral("Fehler")).isEmpty());
    EXPECT_EQ(u.umgebung.konsole.size(), 1);
}

TEST_F(Uebersetzungen, SearchByIdGivesTheGermanSourceFirst) {
    // An int selects the overload that searches by id; a QString would search the content.
    const t_ArrQuiranTranslation alle = u.db().searchPossibleTranslations(100);
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(text(alle.at(0)), std::make_tuple(QStringLiteral("Ein Fehler"), 0, QStringLiteral("DE")));
    EXPECT_EQ(text(alle.at(1)), std::make_tuple(QStringLiteral("An error"), 11, QStringLiteral("EN")));
    EXPECT_EQ(text(alle.at(2)), std::make_tuple(QStringLiteral("Chyba"), 18, QStringLiteral("CZ")));

    EXPECT_EQ(schluessel(u.db().searchPossibleTranslations(109)), (QList<std::pair<int, int>>{{109, 0}}));
    // The empty Czech row of 101 is left out here too, as it is when a language is loaded.
    EXPECT_EQ(schluessel(u.db().searchPossibleTranslations(101)),
              (QList<std::pair<int, int>>{{101, 0}, {101, 11}}));
    EXPECT_TRUE(u.db().searchPossibleTranslations(4711).isEmpty());
}

TEST_F(Uebersetzungen, DestroyEmptiesTheList) {
    t_ArrQuiranTranslation t = u.db().initTranslation(0);
    u.db().destroyTranslations(t);
    EXPECT_TRUE(t.isEmpty());
    // Emptying a list that is already empty must work as well.
    u.db().destroyTranslations(t);
    EXPECT_TRUE(t.isEmpty());
}

} // namespace
