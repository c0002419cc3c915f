#include "DatenbankTestSupport.h"

#include "common/LocaleWahl.h"
#include "foundation/QuiranTools.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(IsNumeric, FollowsTheDecimalSeparatorOfTheUserLocale) {
    struct Fall {
        QLocale::Language sprache;
        const char* text;
        bool erwartet;
    };
    const Fall faelle[] = {
        {QLocale::German, "", true},         {QLocale::German, "7858300", true},
        {QLocale::German, "6,5", true},      {QLocale::German, "6.5", false},
        {QLocale::German, "A_HEIZ", false},  {QLocale::German, "-1", false},
        {QLocale::German, "12 34", false},   {QLocale::German, "\xd9\xa3", false}, // Arabic-Indic digit
        {QLocale::English, "6.5", true},     {QLocale::English, "6,5", false},
        {QLocale::English, "7858300", true},
    };
    for (const Fall& f : faelle) {
        const TLocaleWahl guard{QLocale(f.sprache)};
        EXPECT_EQ(TQuiranDatabaseAccess::IsNumeric(QString::fromUtf8(f.text)), f.erwartet)
            << f.text << " in " << QLocale::languageToString(f.sprache).toStdString();
    }
}

// A value of a tender text is a number by its own grammar, whatever the desktop's number settings: the
// catalogue and the presets write "."; a comma is read as well.
TEST(IsZahlwert, DigitsWithOneSeparatorWhateverTheDesktop) {
    const std::pair<const char*, bool> faelle[] = {
        {"", true},
        {"77", true},
        {"77.3", true},
        {"6.000000000", true},
        {"6,5", true},
        {".5", true},
        {"1.234.5", false},
        {"1,2.3", false},
        {"1e3", false},
        {"DN 25", false},
        {"12 34", false},
        {"nan", false},
        {"R 1", false},
        {"\xd9\xa3", false}, // Arabic-Indic digit
        // A side below 0 °C: a leading minus, and only that one.
        {"-1", true},
        {"-4.000000000", true},
        {"-67,309136105", true},
        {"-", false},
        {"--1", false},
        {"1-", false},
        {"-DN 25", false},
        {"- 1", false},
    };
    for (const QLocale::Language sprache : {QLocale::German, QLocale::English, QLocale::C}) {
        const TLocaleWahl guard{QLocale(sprache)};
        for (const auto& [text, zahl] : faelle)
            EXPECT_EQ(TQuiranDatabaseAccess::IsZahlwert(QString::fromUtf8(text)), zahl)
                << text << " in " << QLocale::languageToString(sprache).toStdString();
    }
}

TEST(BenannteParameter, OnlyParametersOutsideTextsAndNamesBecomeDriverPlaceholders) {
    const std::pair<const char*, const char*> faelle[] = {
        {"SELECT * FROM t WHERE a = @a AND b=@b_2", "SELECT * FROM t WHERE a = :a AND b=:b_2"},
        {"WHERE x = 'mail@firma.de' AND y = @y", "WHERE x = 'mail@firma.de' AND y = :y"},
        {"WHERE x = 'it''s @no' AND y = @y", "WHERE x = 'it''s @no' AND y = :y"},
        {"SELECT \"@spalte\", [@feld] FROM t WHERE z=@z", "SELECT \"@spalte\", [@feld] FROM t WHERE z=:z"},
        {"-- @kommentar\nSELECT @a /* @b */", "-- @kommentar\nSELECT :a /* @b */"},
        {"SELECT @1, @", "SELECT @1, @"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(TQuiranDatabaseAccess::benannteParameterFuerTreiber(QString::fromUtf8(ein)),
                  QString::fromUtf8(aus))
            << ein;
}

// Readers ask for the same columns in the same order row after row; a reader whose order changes, a
// name in another case, a missing column and a name over borrowed characters that change must still
// find the right column.
TEST(Spalten, FindTheColumnOfTheNameAskedForWhateverWasAskedBefore) {
    const TQuiranSpalten spalten(QStringList{"Artikel_Nr", "Vorgabe", "Preis", "artikel_nr"});
    QChar geliehen[] = {u'P', u'r', u'e', u'i', u's'};
    const QString preisGeliehen = QString::fromRawData(geliehen, 5);
    struct Frage {
        QString spalte;
        int n;
        int erwartet;
    };
    const Frage fragen[] = {
        {QStringLiteral("Artikel_Nr"), 0, 0}, {QStringLiteral("Vorgabe"), 1, 1},
        {QStringLiteral("Artikel_Nr"), 0, 0}, {QStringLiteral("Preis"), 1, 2},
        {QStringLiteral("artikel_nr"), 0, 0}, {QStringLiteral("VORGABE"), 2, 1},
        {QStringLiteral("Fehlt"), 0, -1},     {QStringLiteral("Vorgabe"), 0, 1},
        {QStringLiteral("Vorgabe"), 7, 1},    {preisGeliehen, 3, 2},
    };
    for (const Frage& f : fragen)
        EXPECT_EQ(spalten.index(f.spalte, f.n), f.erwartet) << f.spalte.toStdString() << " at " << f.n;
    // The borrowed characters now spell another column.
    for (QChar& c : geliehen)
        c = u'x';
    geliehen[0] = u'V';
    EXPECT_EQ(spalten.index(QString::fromRawData(geliehen, 5), 3), -1);
    EXPECT_EQ(spalten.index(QStringLiteral("Preis"), 3), 2);
}

// Files opened anew after a table changed are read as they now are, though the statements were
// prepared before: a renamed column is missed, not read where it stood before.
TEST(Datenbankzugriff, ColumnsFollowATableChangedWhenTheFilesAreOpenedAnew) {
    TProduktdatenbankUmgebung u;
    ASSERT_TRUE(u.erzeugeDateien());
    const QString artikel = QStringLiteral("8323025");
    ASSERT_EQ(u.db().getArtikelDaten(artikel).hoehe, 2000);
    u.aendere(t_Produktdatei::ARTIKEL, {"ALTER TABLE tblArt_Mass RENAME COLUMN Vorgabe TO Sollwert"});
    u.db().schliesseProduktdateien();
    EXPECT_TRUE(u.db().zeichnungLaden(artikel).isEmpty());
    const QStringList meldungen = u.fehlermeldungen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().contains(QLatin1String("\"Vorgabe\""))) << meldungen.first().toStdString();
    u.aendere(t_Produktdatei::ARTIKEL, {"ALTER TABLE tblArt_Mass RENAME COLUMN Sollwert TO Vorgabe"});
    u.db().schliesseProduktdateien();
    EXPECT_EQ(u.db().getArtikelDaten(artikel).hoehe, 2000);
    EXPECT_EQ(u.fehlermeldungen().size(), 1);
}

TEST(Datenbankzugriff, FilesAreTheTwoProductFilesOfTheDataFolder) {
    TProduktdatenbankUmgebung u;
    EXPECT_EQ(u.db().DB_CONNECTIONSTRING(), u.pfad(t_Produktdatei::ARTIKEL));
    EXPECT_EQ(u.db().DB_NEU_CONNECTIONSTRING(), u.pfad(t_Produktdatei::ARTIKEL_NEU));
    EXPECT_TRUE(u.db().DB_NEU_CONNECTIONSTRING().startsWith(u.tools->getPathToDataFolder()));
}

// Each broken database makes every operation return nothing and shows the three-line report once per
// kind of failure and run, however many operations fail alike; the program goes on and the files stay
// as they were.
TEST(Datenbankzugriff, BrokenDatabaseReportsOncePerKindOfFailureAndReturnsNothing) {
    struct Fall {
        const char* name;
        std::function<void(TProduktdatenbankUmgebung&)> brich;
        const char* dritteZeileEnthaelt;
    };
    const Fall faelle[] = {
        {"file missing",
         [](TProduktdatenbankUmgebung& u) { QFile::remove(u.pfad(t_Produktdatei::ARTIKEL_NEU)); },
         "ARTIKEL_NEU.sqlite"},
        {"file corrupt",
         [](TProduktdatenbankUmgebung& u) {
             QFile f(u.pfad(t_Produktdatei::ARTIKEL_NEU));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(4096, 'x'));
         },
         "not a database"},
        {"stored query missing",
         [](TProduktdatenbankUmgebung& u) {
             u.aendere(t_Produktdatei::ARTIKEL_NEU, {"DELETE FROM gespeicherte_abfragen"});
         },
         "abf_Sprachtexte"},
        {"column missing",
         [](TProduktdatenbankUmgebung& u) {
             u.aendere(t_Produktdatei::ARTIKEL_NEU,
                       {"UPDATE gespeicherte_abfragen SET sql_text = 'SELECT ID, Originaltext AS "
                        "Uebersetzung_1, '''' AS Uebersetzung_2, 0 AS Sprach_KZ FROM "
                        "dbo_tbl_Uebersetzungen_Original WHERE @sprachkuerzel IS NOT NULL'"});
         },
         "Sprache"},
        {"table missing",
         [](TProduktdatenbankUmgebung& u) {
             u.aendere(t_Produktdatei::ARTIKEL_NEU, {"DROP TABLE dbo_tbl_Uebersetzungen_Sprachen"});
         },
         "dbo_tbl_Uebersetzungen_Sprachen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TProduktdatenbankUmgebung u;
        ASSERT_TRUE(u.erzeugeDateien());
        f.brich(u);
        const QString pfad = u.pfad(t_Produktdatei::ARTIKEL_NEU);
        const bool vorhanden = QFileInfo::exists(pfad);
        const qint64 groesse = QFileInfo(pfad).size();

        EXPECT_TRUE(u.db().initTranslation(0).isEmpty());
        EXPECT_TRUE(u.db().initTranslation(11).isEmpty());
        EXPECT_TRUE(u.db().initTranslation(18).isEmpty());

        const QStringList meldungen = u.fehlermeldungen();
        ASSERT_EQ(meldungen.size(), 1);
        const QStringList zeilen = meldungen.first().split(QStringLiteral("\r\n"));
        ASSERT_EQ(zeilen.size(), 3);
        EXPECT_EQ(zeilen.at(0), QStringLiteral("Ein Fehler ist aufgetreten!"));
        EXPECT_TRUE(zeilen.at(1).startsWith(QStringLiteral("Sollte der Fehler dauerhaft auftreten")));
        EXPECT_TRUE(zeilen.at(2).contains(QLatin1String(f.dritteZeileEnthaelt)))
            << zeilen.at(2).toStdString();
        EXPECT_EQ(QFileInfo::exists(pfad), vorhanden);
        EXPECT_EQ(QFileInfo(pfad).size(), groesse);
    }
}

// A pass over a damaged database runs many queries; each kind of failure is told once per run.
TEST(Datenbankzugriff, EachKindOfFailureIsReportedOncePerRun) {
    TProduktdatenbankUmgebung u;
    ASSERT_TRUE(u.erzeugeDateien());
    u.aendere(t_Produktdatei::ARTIKEL_NEU, {"DELETE FROM gespeicherte_abfragen"});
    {
        QFile f(u.pfad(t_Produktdatei::ARTIKEL));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(u.db().initTranslation(i % 2 == 0 ? 0 : 11).isEmpty());
        EXPECT_EQ(u.db().getArtikelDaten(QStringLiteral("8323025")).hoehe, 0);
        EXPECT_TRUE(u.db().zeichnungLaden(QStringLiteral("8323025")).isEmpty());
    }
    const QStringList meldungen = u.fehlermeldungen();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1String("\n")).toStdString();
    EXPECT_TRUE(meldungen.at(0).contains(QLatin1String("abf_Sprachtexte")));
    EXPECT_TRUE(meldungen.at(1).contains(QLatin1String("not a database")));
}

TEST(Datenbankzugriff, AFileThatAppearsLaterIsOpenedByTheNextOperation) {
    TProduktdatenbankUmgebung u;
    EXPECT_TRUE(u.db().initTranslation(0).isEmpty());
    EXPECT_EQ(u.fehlermeldungen().size(), 1);
    ASSERT_TRUE(u.erzeugeDateien());
    EXPECT_FALSE(u.db().initTranslation(0).isEmpty());
    EXPECT_EQ(u.fehlermeldungen().size(), 1);
}

TEST(Datenbankzugriff, ConnectionsLiveWithTheObjectAndDoNotMixBetweenObjects) {
    TProduktdatenbankUmgebung u;
    ASSERT_TRUE(u.erzeugeDateien());
    const int vorher = int(QSqlDatabase::connectionNames().size());
    {
        std::vector<std::unique_ptr<TQuiranDatabaseAccess>> objekte;
        for (int i = 0; i < 20; ++i) {
            objekte.push_back(std::make_unique<TQuiranDatabaseAccess>(u.tools));
            EXPECT_FALSE(objekte.back()->initTranslation(11).isEmpty());
        }
        // One connection per object and file in use, reused by later operations.
        EXPECT_EQ(int(QSqlDatabase::connectionNames().size()), vorher + 20);
        EXPECT_FALSE(objekte.front()->initTranslation(0).isEmpty());
        EXPECT_EQ(int(QSqlDatabase::connectionNames().size()), vorher + 20);
    }
    EXPECT_EQ(int(QSqlDatabase::connectionNames().size()), vorher);
    EXPECT_TRUE(u.fehlermeldungen().isEmpty());
}

// The driver loaded ahead on another thread leaves no connection behind, however often, and the
// product database opens as before.
TEST(Datenbankzugriff, TheDriverLoadedAheadLeavesNoConnection) {
    const QStringList vorher = QSqlDatabase::connectionNames();
    std::thread([] {
        ladeSqlTreiberVoraus();
        ladeSqlTreiberVoraus();
    }).join();
    EXPECT_EQ(QSqlDatabase::connectionNames(), vorher);
    EXPECT_TRUE(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
    TProduktdatenbankUmgebung u;
    ASSERT_TRUE(u.erzeugeDateien());
    TQuiranDatabaseAccess zugriff(u.tools);
    EXPECT_FALSE(zugriff.initTranslation(11).isEmpty());
}

TEST(Datensaetze, EmptyVesselAndDeepCopies) {
    EXPECT_EQ(t_MAG{}.MAG_Art_ID, 255);

    t_DS ds;
    ds.bsv.Artikel_Nr = QStringLiteral("7100100");
    ds.arrSteuergefaess.append(t_MAG{});
    ds.zubehoer.Undrolis.append(t_Undrolis{});
    ds.zubehoer.Entschlammung.append(t_Entschlammung{});
    t_DS kopie = ds;
    kopie.bsv.Artikel_Nr = QStringLiteral("7100200");
    kopie.arrSteuergefaess[0].Volumen = 8.0;
    kopie.zubehoer.Undrolis[0].Typ = QStringLiteral("U");
    kopie.zubehoer.Entschlammung[0].Anzahl = 2;
    EXPECT_EQ(ds.bsv.Artikel_Nr, QStringLiteral("7100100"));
    EXPECT_EQ(ds.arrSteuergefaess[0].Volumen, 0.0);
    EXPECT_TRUE(ds.zubehoer.Undrolis[0].Typ.isEmpty());
    EXPECT_EQ(ds.zubehoer.Entschlammung[0].Anzahl, 0);
    EXPECT_NE(ds, kopie);
}

} // namespace
