/*
 * Runs the CSV reader and the reader of stored queries on text in memory, then the whole generator
 * on a source folder. The fixture writes a small valid folder "q" into a temporary directory
 * before each test. The generator returns an empty string on success and a message otherwise, and
 * the tests compare the bytes of the database files it leaves.
 */
#include "ProduktdbGenerator.h"

#include "common/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The second member marks NULL, so t("") and null are different fields in a comparison.
TCsvFeld t(const char* text) {
    return {QString::fromUtf8(text), false};
}
const TCsvFeld null{QString(), true};

TEST(ProduktdbGenerator, CsvFieldsQuotesLineBreaksAndNull) {
    // A field with nothing between its commas is NULL, a quoted empty one is an empty text. The
    // blank line in the last case yields no row.
    const std::pair<const char*, QList<TCsvZeile>> faelle[] = {
        {"a,b\n1,zwei\n", {{t("a"), t("b")}, {t("1"), t("zwei")}}},
        {"a,b\r\n1,\"x, \"\"y\"\"\"\r\n", {{t("a"), t("b")}, {t("1"), t("x, \"y\"")}}},
        {"1,\"Zeile 1\nZeile 2\"", {{t("1"), t("Zeile 1\nZeile 2")}}},
        {"1,,\"\"\n", {{t("1"), null, t("")}}},
        {"1,\n\n2,x", {{t("1"), null}, {t("2"), t("x")}}},
    };
    for (const auto& [csv, erwartet] : faelle)
        EXPECT_EQ(leseCsv(QString::fromUtf8(csv)), erwartet) << csv;
    EXPECT_THROW(leseCsv(QStringLiteral("1,\"offen\n")), std::runtime_error);
}

TEST(ProduktdbGenerator, StoredQueriesAreBlocksUnderTheirName) {
    // Text before the first marker belongs to no query. The closing semicolon is dropped, while a
    // comment below the marker stays part of the SQL.
    const auto abfragen =
        leseAbfragen(QStringLiteral("-- Kopf\n\n-- abfrage: eins\nSELECT 1;\n"
                                    "-- abfrage: zwei\n-- Erklaerung\nSELECT @a\nFROM t;\n"));
    ASSERT_EQ(abfragen.size(), 2);
    EXPECT_EQ(abfragen.at(0).name, QStringLiteral("eins"));
    EXPECT_EQ(abfragen.at(0).sql, QStringLiteral("SELECT 1"));
    EXPECT_EQ(abfragen.at(1).sql, QStringLiteral("-- Erklaerung\nSELECT @a\nFROM t"));
}

class GeneratorDateien : public ::testing::Test {
protected:
    void schreibe(const QString& name, const QByteArray& inhalt) {
        ASSERT_TRUE(schreibeDatei(dir.filePath(name), inhalt));
    }
    QByteArray lese(const QString& name) { return liesDatei(dir.filePath(name)); }
    void SetUp() override {
        schreibe("q/schema.sql",
                 "CREATE TABLE gespeicherte_abfragen (name TEXT PRIMARY KEY, sql_text TEXT);\n"
                 "CREATE TABLE t (id INTEGER PRIMARY KEY, text TEXT);\n");
        schreibe("q/tabellen/t.csv", "id,text\n1,eins\n2,\"zwei\"\n");
        schreibe("q/abfragen.sql", "-- abfrage: abf_t\nSELECT text FROM t WHERE id = @id\n");
    }
    QTemporaryDir dir;
};

TEST_F(GeneratorDateien, SameSourcesGiveTheSameFile) {
    ASSERT_EQ(erzeugeProduktdatenbank(dir.filePath("q"), dir.filePath("a.sqlite")), QString());
    ASSERT_EQ(erzeugeProduktdatenbank(dir.filePath("q"), dir.filePath("b.sqlite")), QString());
    EXPECT_FALSE(lese("a.sqlite").isEmpty());
    EXPECT_EQ(lese("a.sqlite"), lese("b.sqlite"));
}

TEST_F(GeneratorDateien, FaultySourcesFailAndLeaveTheOldFile) {
    ASSERT_EQ(erzeugeProduktdatenbank(dir.filePath("q"), dir.filePath("a.sqlite")), QString());
    const QByteArray vorher = lese("a.sqlite");
    const std::pair<const char*, QByteArray> fehler[] = {
        {"q/tabellen/t.csv", "id,text\n1,eins,zuviel\n"},
        {"q/tabellen/t.csv", "id,text\n1,eins\n1,doppelt\n"},
        {"q/abfragen.sql", "-- abfrage: kaputt\nSELECT * FROM fehlt\n"},
        {"q/schema.sql", "CREATE TABLE ohne_ende (a TEXT)\n"},
    };
    for (const auto& [datei, inhalt] : fehler) {
        // Restores the good sources first, so that each round has just one fault: a surplus field,
        // a repeated primary key, an unknown table, a missing semicolon.
        SetUp();
        schreibe(datei, inhalt);
        EXPECT_NE(erzeugeProduktdatenbank(dir.filePath("q"), dir.filePath("a.sqlite")), QString())
            << inhalt.data();
        EXPECT_EQ(lese("a.sqlite"), vorher);
        EXPECT_FALSE(QFile::exists(dir.filePath("a.sqlite.tmp")));
    }
}

} // namespace
