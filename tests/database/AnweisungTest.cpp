// A statement on SQLite's own interface gives and takes values as Qt's driver did, binds its
// parameters by any of their spellings, refuses what that driver refused, and follows a table that
// changed between two runs.

#include "database/quiranAnweisung.h"
#include "database/quiranDatabase.h"

#include <QByteArray>
#include <QDate>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

class AnweisungTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK); }
    void TearDown() override { sqlite3_close(db); }

    void fuehreAus(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    // Every row of one run, one value list per row.
    QList<QVariantList> lies(TQuiranAnweisung& a, const QList<t_AbfrageParameter>& parameter = {}) {
        a.starte(parameter);
        QList<QVariantList> zeilen;
        QVariantList werte;
        while (a.naechsteZeile(werte)) {
            zeilen.append(werte);
            werte.clear();
        }
        a.beende();
        return zeilen;
    }

    sqlite3* db = nullptr;
};

TEST_F(AnweisungTest, ValuesComeOfTheTypesReadersKnow) {
    struct Fall {
        const char* ausdruck;
        int typ;
        QVariant wert;
        bool istNull = false;
    };
    const Fall faelle[] = {
        {"42", QMetaType::LongLong, qlonglong(42)},
        {"-9007199254740993", QMetaType::LongLong, qlonglong(-9007199254740993LL)},
        {"2.5", QMetaType::Double, 2.5},
        {"'Ausdehnungsgefäß'", QMetaType::QString, QStringLiteral("Ausdehnungsgefäß")},
        {"''", QMetaType::QString, QString()},
        {"x'00ff'", QMetaType::QByteArray, QByteArray("\x00\xff", 2)},
        {"NULL", QMetaType::QString, QVariant(), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ausdruck);
        TQuiranAnweisung a(db, QStringLiteral("SELECT %1 AS w").arg(QString::fromUtf8(f.ausdruck)), false);
        const QList<QVariantList> zeilen = lies(a);
        ASSERT_EQ(zeilen.size(), 1);
        ASSERT_EQ(zeilen.first().size(), 1);
        const QVariant& v = zeilen.first().first();
        EXPECT_EQ(v.typeId(), f.typ);
        EXPECT_EQ(v.isNull(), f.istNull);
        if (!f.istNull) {
            if (f.typ == QMetaType::QString)
                EXPECT_EQ(v.toString(), f.wert.toString());
            else
                EXPECT_EQ(v, f.wert);
        }
    }
}

TEST_F(AnweisungTest, BoundValuesGoInAsTheirTypeAndANullTextAsNull) {
    struct Fall {
        const char* name;
        QVariant wert;
        const char* typ;
        const char* zitiert;
    };
    const Fall faelle[] = {
        {"invalid", QVariant(), "null", "NULL"},
        {"null text", QString(), "null", "NULL"},
        {"empty text", QStringLiteral(""), "text", "''"},
        {"text", QStringLiteral("ä'b"), "text", "'ä''b'"},
        {"bool", true, "integer", "1"},
        {"int", -7, "integer", "-7"},
        {"uint", 4000000000u, "integer", "4000000000"},
        {"qlonglong", qlonglong(1) << 40, "integer", "1099511627776"},
        {"double", 2.5, "real", "2.5"},
        {"bytes", QByteArray("\x00\xff", 2), "blob", "X'00FF'"},
        {"null bytes", QByteArray(), "null", "NULL"},
        {"date", QDate(2024, 1, 2), "text", "'2024-01-02'"},
    };
    TQuiranAnweisung a(db, QStringLiteral("SELECT typeof(:v), quote(:v)"), true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QList<QVariantList> zeilen = lies(a, {{QStringLiteral("@v"), f.wert}});
        ASSERT_EQ(zeilen.size(), 1);
        EXPECT_EQ(zeilen.first().at(0).toString(), QString::fromUtf8(f.typ));
        EXPECT_EQ(zeilen.first().at(1).toString(), QString::fromUtf8(f.zitiert));
    }
}

TEST_F(AnweisungTest, ParametersBindByEverySpellingAndNoneMayBeLeftOut) {
    TQuiranAnweisung a(db, QStringLiteral("SELECT :a + :b + :a"), true);
    // "@name", ":name" and the bare name; a name the statement does not use is ignored.
    EXPECT_EQ(lies(a, {{QStringLiteral("@a"), 1}, {QStringLiteral(":b"), 10}, {QStringLiteral("@c"), 100}})
                  .first()
                  .first(),
              qlonglong(12));
    EXPECT_EQ(lies(a, {{QStringLiteral("b"), 20}, {QStringLiteral("a"), 2}}).first().first(), qlonglong(24));
    // The same statement with other names in another order, and back.
    EXPECT_EQ(lies(a, {{QStringLiteral("@a"), 3}, {QStringLiteral("@b"), 30}}).first().first(),
              qlonglong(36));
    try {
        a.starte({{QStringLiteral("@a"), 1}});
        FAIL() << "a parameter without a value was run";
    } catch (const TQuiranDatenbankFehler& e) {
        EXPECT_TRUE(e.meldung().contains(QLatin1String(":b"))) << e.meldung().toStdString();
    }
}

TEST_F(AnweisungTest, TextsThatAreNotOneStatementAreRefused) {
    struct Fall {
        const char* sql;
        bool angenommen;
    };
    const Fall faelle[] = {
        {"SELECT 1;", true}, {"SELECT 1;  \n", true},        {"SELECT 1; SELECT 2", false},
        {"SELEC 1", false},  {"SELECT * FROM fehlt", false}, {"", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sql);
        std::unique_ptr<TQuiranAnweisung> a;
        try {
            a = std::make_unique<TQuiranAnweisung>(db, QString::fromUtf8(f.sql), true);
        } catch (const TQuiranDatenbankFehler& e) {
            EXPECT_FALSE(e.meldung().isEmpty());
        }
        EXPECT_EQ(a != nullptr, f.angenommen);
        if (a) {
            EXPECT_EQ(lies(*a).size(), 1);
        }
    }
}

// A kept statement gives the rows of each run once, from the first, whatever the run before read;
// the columns follow the table when it changed between two runs.
TEST_F(AnweisungTest, RunsStartAtTheFirstRowAndColumnsFollowTheTable) {
    fuehreAus("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1), (2), (3)");
    TQuiranAnweisung a(db, QStringLiteral("SELECT * FROM t WHERE a >= :ab ORDER BY a"), true);
    EXPECT_EQ(a.spalten(), QStringList{QStringLiteral("a")});
    EXPECT_EQ(lies(a, {{QStringLiteral("@ab"), 2}}).size(), 2);
    // A run ended after its first row.
    a.starte({{QStringLiteral("@ab"), 1}});
    QVariantList werte;
    ASSERT_TRUE(a.naechsteZeile(werte));
    a.beende();
    const QList<QVariantList> alle = lies(a, {{QStringLiteral("@ab"), 1}});
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(alle.first().first(), qlonglong(1));

    const int stand = a.spaltenstand();
    fuehreAus("ALTER TABLE t ADD COLUMN \"b\"\"c\" TEXT DEFAULT 'x'");
    const QList<QVariantList> danach = lies(a, {{QStringLiteral("@ab"), 3}});
    EXPECT_NE(a.spaltenstand(), stand);
    EXPECT_EQ(a.spalten(), (QStringList{QStringLiteral("a"), QStringLiteral("bc")}));
    ASSERT_EQ(danach.size(), 1);
    EXPECT_EQ(danach.first(), (QVariantList{qlonglong(3), QStringLiteral("x")}));
}

} // namespace
