/*
 * Checks how offers are stored in the Pelm tables and how the connection for them is chosen. The
 * PelmTest cases run once per database driver: the fixture opens a new database, a test inserts an
 * offer row, stores through the writer and then reads the raw rows back with SQL. The offer row
 * has to come first, since a store looks the offer up by its number and writes nothing without it.
 * Article prices and value slots come from a fake that a test may fill at any time before the
 * store. The remaining tests cover value conversion and connection text without a database, and
 * the whole path from connection file and product database to stored rows.
 */
#include "DatenbankTestSupport.h"
#include "common/PelmTestSupport.h"
#include "common/TestSupport.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranTools.h"
#include "foundation/StringEncode.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Stands in for the product database with two tables the test fills by article number. An article
// that was not entered has the price 0.0 and no value slots.
class TFakeProdukt : public TPelmProduktdaten {
public:
    double artikelPreis(const QString& artikelNr) override { return preise.value(artikelNr, 0.0); }
    // A group counts as an alternative as soon as its NrIfNeeded is above 0; the part of the
    // program plays no role here. Passing 1 to liste is therefore enough to get lines marked
    // "ALTERNATIV".
    bool istAlternative(const t_InnerArrQuiranInputDatanorm& gruppe, t_enumProgrammteil) override {
        return gruppe.NrIfNeeded > 0;
    }
    // Returns true even for an unknown article, so an empty slot list means "no value rows" and
    // not a failed query.
    bool werteEinheiten(const QString& artikelNr, QList<t_PelmWertEinheit>& zeilen) override {
        zeilen = wertSlots.value(artikelNr);
        return true;
    }
    QHash<QString, double> preise;
    QHash<QString, QList<t_PelmWertEinheit>> wertSlots;
};

t_QuiranInputDatanormArtikel artikel(const QString& nr, int menge, const QStringList& vorgaben = {}) {
    t_QuiranInputDatanormArtikel a;
    a.Artikelnummer = nr;
    a.Menge = menge;
    a.Vorgaben = vorgaben;
    return a;
}

// Wraps the articles in one single group. A test that needs several groups appends the results of
// several calls, because nrIfNeeded applies to the whole group.
t_ArrQuiranInputDatanormArtikel liste(const QList<t_QuiranInputDatanormArtikel>& artikelListe,
                                      int nrIfNeeded = 0) {
    t_InnerArrQuiranInputDatanorm gruppe;
    gruppe.DatanormBereich = artikelListe;
    gruppe.NrIfNeeded = nrIfNeeded;
    return {gruppe};
}

class PelmTest : public ::testing::TestWithParam<t_PelmTreiber> {
protected:
    // A skip returns before erzeuge, so pelm stays null, and the test body does not run. For
    // SQLite the file lies in the fixture's own temporary folder, so each test begins with an
    // empty database.
    void SetUp() override {
        if (GetParam() == t_PelmTreiber::POSTGRESQL) {
            TPostgresTestServer& server = TPostgresTestServer::instanz();
            if (!server.laeuft())
                GTEST_SKIP() << "PostgreSQL cannot be started here: " << server.fehler().toStdString();
            verbindung = server.neueDatenbank();
        } else {
            verbindung.datenbank = dir.filePath(QStringLiteral("angebote.sqlite"));
        }
        erzeuge();
    }

    // Builds the writer from the current content of verbindung. A test that changes the connection
    // has to call this again, or it goes on using the earlier writer. Console lines of the writer
    // are collected in konsole.
    void erzeuge() {
        pelm = std::make_unique<TQuiranPelm>(verbindung, produkt, [this](const QString& z) { konsole << z; });
    }

    // Once this returns, the tables exist even in a new database, which is why the helpers below
    // can insert rows without creating anything.
    QSqlDatabase db() { return pelm->verbindung(); }

    // An ASSERT that fails in here leaves only this helper: the failure is recorded, but the
    // calling test carries on with its next line.
    void sql(const QString& text, const QVariantList& werte = {}) {
        QSqlQuery q(db());
        // PostgreSQL prepares no DDL.
        if (werte.isEmpty()) {
            ASSERT_TRUE(q.exec(text)) << q.lastError().text().toStdString();
            return;
        }
        ASSERT_TRUE(q.prepare(text)) << q.lastError().text().toStdString();
        for (const QVariant& w : werte)
            q.addBindValue(w);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString() << " in " << text.toStdString();
    }

    QList<QVariantMap> zeilen(const QString& text, const QVariantList& werte = {}) {
        return pelmZeilen(db(), text, werte);
    }

    // The database assigns the id, and RETURNING hands it back in the same statement. The result
    // is 0 when the insert gave no row. The same number may be inserted repeatedly, each time with
    // a new id.
    int angebot(const QString& nummer) {
        const auto r = zeilen(QStringLiteral("INSERT INTO \"AG_Angebote\" (\"ANG_AngebotsNr\") VALUES (?) "
                                             "RETURNING \"Angebots_ID\""),
                              {nummer});
        return r.isEmpty() ? 0 : r.first().value(QStringLiteral("Angebots_ID")).toInt();
    }

    // Sorted by sequence number, so with a single block index 0 is the main line ("1.") and the
    // article lines follow from index 1 ("1.1", "1.2").
    QList<QVariantMap> positionen(int angebotID) {
        return zeilen(
            QStringLiteral("SELECT * FROM \"AG_Angebotspositionen\" WHERE \"ANG_POS_Angebots_ID\" = ? "
                           "ORDER BY \"ANG_POS_Reihenfolge\""),
            {angebotID});
    }

    // Stores one block with fixed header data, so a test names only what it varies. Without a
    // teilsatz the store succeeds and writes no part record.
    t_PelmKopfdatenErgebnis speichere(const QString& angebotsNr, const QString& einsatz,
                                      const t_ArrQuiranInputDatanormArtikel& d, bool ueberschreiben,
                                      t_enumProgrammteil teil = HEIZUNGSANLAGE,
                                      const t_PelmTeilsatzSchreiber& teilsatz = {},
                                      const QString& projektbezeichnung = "Schule",
                                      const QString& adresse = "", const QString& bemerkung = "",
                                      const QString& firmenkopf = "Kopf") {
        t_PelmKopfdatenAuftrag auftrag;
        auftrag.projektnummer = QStringLiteral("A_B_C_1");
        auftrag.projektbezeichnung = projektbezeichnung;
        auftrag.sachbearbeiter = QStringLiteral("Meier");
        auftrag.bemerkung = bemerkung;
        auftrag.adresse = adresse;
        auftrag.datum = QStringLiteral("12.12.2026");
        auftrag.berechnungsart = 129;
        auftrag.firmenkopf = firmenkopf;
        auftrag.waehrungssymbol = QStringLiteral("€");
        auftrag.flags = 1;
        // The offer is found through strProjectID. The project number above is only header text
        // and has no influence on the lookup.
        auftrag.strProjectID = angebotsNr;
        auftrag.ueberschreiben = ueberschreiben;
        auftrag.datanorm = d;
        auftrag.einsatz = einsatz;
        auftrag.programmteil = teil;
        auftrag.teilsatz = teilsatz;
        return pelm->pelmKopfdaten(auftrag);
    }

    // The order of these members matters: pelm is declared last and so destroyed first, while the
    // folder, the fake product data and the console list it works with still exist.
    QTemporaryDir dir;
    t_PelmVerbindung verbindung;
    TFakeProdukt produkt;
    QStringList konsole;
    std::unique_ptr<TQuiranPelm> pelm;
};

// The database answers but has no such offer, so connectionSuccess is true while idVorhanden is
// false. That pair lets a caller tell an unknown number from a lost connection. Nothing may be
// left behind, neither positions nor a header row.
TEST_P(PelmTest, UnknownOfferNumberWritesNothing) {
    angebot(QStringLiteral("4711"));
    const auto s = speichere(QStringLiteral("9999"), QStringLiteral("A_HEIZ"),
                             liste({artikel(QStringLiteral("7858300"), 1)}), false);
    EXPECT_FALSE(s.gespeichert);
    EXPECT_TRUE(s.connectionSuccess);
    EXPECT_FALSE(s.idVorhanden);
    EXPECT_EQ(s.positionsID, 0);
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT * FROM \"AG_Angebotspositionen\"")).isEmpty());
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\"")).isEmpty());
}

TEST_P(PelmTest, DuplicateOfferNumberUsesTheHighestId) {
    // Both rows carry the same number, and the later one has the higher id. Storing an empty
    // article list still writes the main line, hence exactly one position.
    angebot(QStringLiteral("4711"));
    const int zweites = angebot(QStringLiteral("4711"));
    const auto s = speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"), {}, false);
    ASSERT_TRUE(s.gespeichert) << s.errorInQuery.toStdString();
    EXPECT_EQ(s.angebotID, zweites);
    EXPECT_EQ(positionen(zweites).size(), 1);
}

// A value row writes its figure in the form the tender text gives the same slot: a whole value of the
// catalogue and a whole preset pressure in bar without decimals ("10", where the tender writes "10 bar"),
// any other figure with its slot's decimals, or more where the sizing hands them along.
TEST_P(PelmTest, ValueRowsWriteEachFigureInTheFormOfTheTenderText) {
    // A slot holds its position, whether a preset fills it, the catalogue text, the decimals as
    // text and the unit. Slots 4, 6 and 8 all get the preset 10 with one decimal: in bar it
    // becomes "10", in kW "10.0", and in bar with at least one decimal demanded "10.0" again.
    const struct {
        t_PelmWertEinheit slot;
        const char* vorgabe;
        quint8 mindestens;
        const char* inhalt;
    } faelle[] = {
        {{1, false, QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("bar")}, "", 0, "10"},
        {{2, false, QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("Liter")}, "", 0, "500"},
        {{3, false, QStringLiteral("2.5"), QStringLiteral("1"), QStringLiteral("bar")}, "", 0, "2.5"},
        {{4, true, QString(), QStringLiteral("1"), QStringLiteral("bar")}, "10", 0, "10"},
        {{5, true, QString(), QStringLiteral("1"), QStringLiteral("bar")}, "2.5", 0, "2.5"},
        {{6, true, QString(), QStringLiteral("1"), QStringLiteral("kW")}, "10", 0, "10.0"},
        {{7, true, QString(), QStringLiteral("1"), QStringLiteral("kPa")}, "1.71", 2, "1.71"},
        {{8, true, QString(), QStringLiteral("1"), QStringLiteral("bar")}, "10", 1, "10.0"},
    };
    const int id = angebot(QStringLiteral("4711"));
    QList<t_PelmWertEinheit> plaetze;
    QStringList vorgaben;
    QList<quint8> stellen;
    for (const auto& f : faelle) {
        plaetze << f.slot;
        // Presets are handed out to the characteristic slots in order, so the fixed slots must not
        // add an entry. Slot 4 takes the first preset and slot 8 the fifth; an entry for slots 1
        // to 3 would shift all of them.
        if (f.slot.Charakteristisch) {
            vorgaben << QString::fromLatin1(f.vorgabe);
            stellen << f.mindestens;
        }
    }
    produkt.wertSlots.insert(QStringLiteral("7858300"), plaetze);
    t_QuiranInputDatanormArtikel a = artikel(QStringLiteral("7858300"), 1, vorgaben);
    a.VorgabeStellen = stellen;
    const auto s = speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"), liste({a}), false);
    ASSERT_TRUE(s.gespeichert) << s.errorInQuery.toStdString();
    const auto p = positionen(id);
    // One main line and one article line; the value rows hang on the article line, p[1].
    ASSERT_EQ(p.size(), 2);
    const auto w =
        zeilen(QStringLiteral("SELECT * FROM \"AG_Positionswerte\" WHERE \"AG_Wert_Ang_Position_ID\" = ? "
                              "ORDER BY \"AG_Wert_Reihenfolge\""),
               {p[1]["ANG_POS_ID"]});
    ASSERT_EQ(w.size(), std::size(faelle));
    for (qsizetype i = 0; i < w.size(); ++i)
        EXPECT_EQ(w[i]["AG_Wert_Inhalt"].toString(), QString::fromLatin1(faelle[i].inhalt))
            << "slot " << faelle[i].slot.Position;
}

TEST_P(PelmTest, FirstStoreWritesBlockValuesAndHeader) {
    const int id = angebot(QStringLiteral("4711"));
    // The master row supplies the price mark, the short text and the delivery time of an article
    // line. The single quotes in the text are there to show that they are stored as double quotes.
    sql(QStringLiteral("INSERT INTO \"AG_Artikelstamm\" VALUES (?, ?, ?, ?)"),
        {QStringLiteral("7858300"), QStringLiteral("B"), QStringLiteral("Gefäß 'N 200'"), 14});
    produkt.preise.insert(QStringLiteral("7858300"), 1234.567);
    // Each slot shows one rule: preset "200" without decimals stays "200", preset "4.5" with two
    // becomes "4.50", a catalogue text of 50 characters is cut to 40, a third characteristic slot
    // finds no preset left, and a fixed slot without text becomes one blank.
    produkt.wertSlots.insert(QStringLiteral("7858300"),
                             {{1, true, QString(), QStringLiteral("0"), QString()},
                              {2, true, QString(), QStringLiteral("2"), QString()},
                              {3, false, QString(50, QLatin1Char('x')), QString(), QString()},
                              {4, true, QString(), QStringLiteral("1"), QString()},
                              {5, false, QString(), QString(), QString()}});
    t_ArrQuiranInputDatanormArtikel d = liste(
        {artikel(QStringLiteral("7858300"), 2, {"200", "4.5"}), artikel(QStringLiteral("FREMD1234567"), 1)});
    // A second group holding the same article, this time as an alternative. Its line continues the
    // numbering of the first group (1.3) instead of starting a new main line.
    d += liste({artikel(QStringLiteral("7858300"), 1)}, 1);

    // The project name has 60 letters and a quote, which is longer than the header column takes.
    // The empty address and the empty company head show their replacements, "N/A" and one blank.
    const auto s = speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZUNG"), d, false, HEIZUNGSANLAGE,
                             {}, QString(60, QLatin1Char('n')) + QLatin1Char('\''), QString(),
                             QStringLiteral("Zeile 1\r\nZeile 2"), QString());
    ASSERT_TRUE(s.gespeichert) << s.errorInQuery.toStdString();
    EXPECT_TRUE(s.connectionSuccess);
    EXPECT_FALSE(s.eintragVorhandenIfNeeded);

    const auto p = positionen(id);
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0]["ANG_POS_ID"].toInt(), s.positionsID);
    EXPECT_EQ(p[0]["ANG_POS_LV_Position"].toString(), "1.");
    EXPECT_EQ(p[0]["ANG_POS_Reihenfolge"].toInt(), 1);
    // The code of a main line is cut to seven characters, while article numbers further down keep
    // ten: "A_HEIZUNG" becomes "A_HEIZU", "FREMD1234567" becomes "FREMD12345".
    EXPECT_EQ(p[0]["ANG_POS_Artikel_Nr"].toString(), "A_HEIZU");
    // The main line's short text is the project name at its full 61 characters; only the header
    // row below cuts it to 50.
    EXPECT_EQ(p[0]["ANG_POS_Kurztext"].toString(), QString(60, QLatin1Char('n')).left(60) + "\"");
    EXPECT_DOUBLE_EQ(p[0]["ANG_POS_Menge"].toDouble(), 1.0);
    // A main line has no price at all (NULL), unlike an article without a known price, which is
    // stored as 0.0.
    EXPECT_TRUE(p[0]["ANG_POS_Preis"].isNull());

    EXPECT_EQ(p[1]["ANG_POS_LV_Position"].toString(), "1.1");
    EXPECT_EQ(p[1]["ANG_POS_Reihenfolge"].toInt(), 2);
    EXPECT_DOUBLE_EQ(p[1]["ANG_POS_Preis"].toDouble(), 1234.57);
    EXPECT_EQ(p[1]["ANG_Pos_Preiskennzeichen"].toString(), "B");
    EXPECT_EQ(p[1]["ANG_POS_Kurztext"].toString(), "Gefäß \"N 200\"");
    EXPECT_EQ(p[1]["ANG_POS_Lieferzeit_in_Tagen"].toInt(), 14);
    EXPECT_DOUBLE_EQ(p[1]["ANG_POS_Menge"].toDouble(), 2.0);
    EXPECT_TRUE(p[1]["ANG_POS_Alternativkennzeichen"].isNull());

    // Missing from the article master and without a price.
    EXPECT_EQ(p[2]["ANG_POS_LV_Position"].toString(), "1.2");
    EXPECT_EQ(p[2]["ANG_POS_Artikel_Nr"].toString(), "FREMD12345");
    EXPECT_EQ(p[2]["ANG_Pos_Preiskennzeichen"].toString(), "");
    EXPECT_EQ(p[2]["ANG_POS_Kurztext"].toString(), "");
    EXPECT_EQ(p[2]["ANG_POS_Lieferzeit_in_Tagen"].toInt(), 0);
    EXPECT_DOUBLE_EQ(p[2]["ANG_POS_Preis"].toDouble(), 0.0);

    EXPECT_EQ(p[3]["ANG_POS_LV_Position"].toString(), "1.3");
    EXPECT_EQ(p[3]["ANG_POS_Alternativkennzeichen"].toString(), "ALTERNATIV");

    const auto w =
        zeilen(QStringLiteral("SELECT * FROM \"AG_Positionswerte\" WHERE \"AG_Wert_Ang_Position_ID\" = ? "
                              "ORDER BY \"AG_Wert_Reihenfolge\""),
               {p[1]["ANG_POS_ID"]});
    ASSERT_EQ(w.size(), 5);
    EXPECT_EQ(w[0]["AG_Wert_Inhalt"].toString(), "200");
    EXPECT_EQ(w[1]["AG_Wert_Inhalt"].toString(), "4.50");
    EXPECT_EQ(w[2]["AG_Wert_Inhalt"].toString(), QString(40, QLatin1Char('x')));
    // A characteristic slot beyond the presets is empty, and empty counts as the number 0.
    EXPECT_EQ(w[3]["AG_Wert_Inhalt"].toString(), "0.0");
    EXPECT_EQ(w[4]["AG_Wert_Inhalt"].toString(), " ");
    // The article with five slots occurs in two lines, and the foreign article has no slots: 5 + 0
    // + 5 = 10.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM \"AG_Positionswerte\"")).size(), 10);

    const auto k = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\""));
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0]["Angebot_ID"].toInt(), id);
    EXPECT_EQ(k[0]["Positions_ID"].toInt(), s.positionsID);
    EXPECT_EQ(k[0]["Projektnummer"].toString(), "A_B_C_1");
    EXPECT_EQ(k[0]["Projektbezeichnung"].toString(), QString(50, QLatin1Char('n')));
    EXPECT_EQ(k[0]["Sachbearbeiter"].toString(), "Meier");
    EXPECT_EQ(k[0]["Bemerkung"].toString(), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(k[0]["Adresse"].toString(), "N/A");
    EXPECT_EQ(k[0]["Datum"].toString(), "12.12.2026");
    EXPECT_EQ(k[0]["Berechnungsart"].toInt(), 129);
    EXPECT_EQ(k[0]["FirmenKopf"].toString(), " ");
    EXPECT_EQ(k[0]["Währungssymbol"].toString(), "€");
    EXPECT_EQ(k[0]["Flags"].toInt(), 1);
}

TEST_P(PelmTest, AppendingContinuesNumbersAndAlwaysAddsAHeaderRow) {
    const int id = angebot(QStringLiteral("4711"));
    // Lines of earlier stores: the last main line is "2." and the highest sequence number 14; a main
    // line without a point or with a word before it does not count.
    sql(QStringLiteral(
            "INSERT INTO \"AG_Angebotspositionen\" (\"ANG_POS_Angebots_ID\", \"ANG_POS_Reihenfolge\", "
            "\"ANG_POS_LV_Position\", \"ANG_POS_Artikel_Nr\") VALUES (?, 1, '1.', 'A_TWW'), "
            "(?, 2, '2.', 'a_solar'), (?, 3, '7', 'A_X'), (?, 4, 'x.', 'A_Y'), (?, 14, '2.9', '1234567')"),
        {id, id, id, id, id});
    // The new block becomes "3." because "2." is the highest main line that counts, its code
    // "a_solar" in lower case included. The sequence number goes on from 14 whatever line holds
    // it, so the main line gets 15 and its article 16.
    const auto s = speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"),
                             liste({artikel(QStringLiteral("7858300"), 1)}), false);
    ASSERT_TRUE(s.gespeichert) << s.errorInQuery.toStdString();
    const auto p = positionen(id);
    // Five rows inserted by hand and two from the store, so the new block begins at index 5.
    ASSERT_EQ(p.size(), 7);
    EXPECT_EQ(p[5]["ANG_POS_LV_Position"].toString(), "3.");
    EXPECT_EQ(p[5]["ANG_POS_Reihenfolge"].toInt(), 15);
    EXPECT_EQ(p[6]["ANG_POS_LV_Position"].toString(), "3.1");
    EXPECT_EQ(p[6]["ANG_POS_Reihenfolge"].toInt(), 16);

    const auto zweiter = speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"), {}, false);
    ASSERT_TRUE(zweiter.gespeichert);
    // The header row of the first store is noticed and reported, but without overwriting a second
    // one is still added.
    EXPECT_TRUE(zweiter.eintragVorhandenIfNeeded);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\"")).size(), 2);
}

TEST_P(PelmTest, OverwriteReplacesOnlyThePartsOwnBlock) {
    const int id = angebot(QStringLiteral("4711"));
    // Only the article of the first heating block has a value slot. Since the overwriting store
    // uses other articles, a value row left at the end could only be an orphan of the old block.
    produkt.wertSlots.insert(QStringLiteral("1111111"),
                             {{1, false, QStringLiteral("alt"), QString(), QString()}});
    t_PelmHeizungsanlage heizung;
    heizung.vorlauftemperatur = 70;
    // Holds heizung by reference, so the change to 80 degrees below reaches the second store. The
    // writer is told to overwrite even on the first store, where no record exists yet and it has
    // to insert one.
    auto schreibeHeizung = [&](int a, int p) { return pelm->pelmHeizungsanlage(a, p, heizung, true); };

    const auto erster =
        speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"),
                  liste({artikel(QStringLiteral("1111111"), 1)}), false, HEIZUNGSANLAGE, schreibeHeizung);
    ASSERT_TRUE(erster.gespeichert) << erster.errorInQuery.toStdString();
    const auto solar =
        speichere(QStringLiteral("4711"), QStringLiteral("A_SOLAR"),
                  liste({artikel(QStringLiteral("3333333"), 1), artikel(QStringLiteral("4444444"), 1)}),
                  false, SOLARANLAGE);
    ASSERT_TRUE(solar.gespeichert);

    heizung.vorlauftemperatur = 80;
    // The old heating block took sequence 1 to 2 and solar 3 to 5. With three articles the new
    // heating block needs 1 to 4, so solar has to move to 5 to 7 while keeping its number "2." and
    // its own ids.
    const auto neu =
        speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"),
                  liste({artikel(QStringLiteral("2222222"), 1), artikel(QStringLiteral("2222223"), 1),
                         artikel(QStringLiteral("2222224"), 1)}),
                  true, HEIZUNGSANLAGE, schreibeHeizung, QStringLiteral("Schule neu"));
    ASSERT_TRUE(neu.gespeichert) << neu.errorInQuery.toStdString();
    // The main line is a new row with a new id, so whatever refers to the block by Positions_ID
    // has to be moved to that id. The header row and the heating record are checked for this
    // below.
    EXPECT_NE(neu.positionsID, erster.positionsID);

    const auto p = positionen(id);
    QStringList bild;
    for (const auto& z : p)
        bild << QStringLiteral("%1 %2 %3")
                    .arg(z["ANG_POS_Reihenfolge"].toInt())
                    .arg(z["ANG_POS_LV_Position"].toString(), z["ANG_POS_Artikel_Nr"].toString());
    EXPECT_EQ(bild, QStringList({"1 1. A_HEIZ", "2 1.1 2222222", "3 1.2 2222223", "4 1.3 2222224",
                                 "5 2. A_SOLAR", "6 2.1 3333333", "7 2.2 4444444"}))
        << bild.join(" | ").toStdString();
    // The old block's value rows went with it.
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT * FROM \"AG_Positionswerte\"")).isEmpty());

    // One header row per block; the heating one now belongs to the new main line and was updated.
    EXPECT_TRUE(neu.eintragVorhandenIfNeeded);
    // Sorted by Positions_ID, solar comes first here: the replaced heating main line was inserted
    // later and has the higher id, although it stands first in the offer.
    const auto k = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\" ORDER BY \"Positions_ID\""));
    ASSERT_EQ(k.size(), 2);
    QStringList kopf;
    for (const auto& z : k)
        kopf
            << QStringLiteral("%1 %2").arg(z["Positions_ID"].toInt()).arg(z["Projektbezeichnung"].toString());
    EXPECT_EQ(kopf, QStringList({QStringLiteral("%1 Schule").arg(solar.positionsID),
                                 QStringLiteral("%1 Schule neu").arg(neu.positionsID)}));
    const auto h = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Heizungsanlage\""));
    // Still one record: the one of the old block was taken over and updated, not joined by a
    // second.
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0]["Positions_ID"].toInt(), neu.positionsID);
    EXPECT_DOUBLE_EQ(h[0]["Vorlauftemperatur"].toDouble(), 80.0);
}

TEST_P(PelmTest, OverwriteWithoutEarlierBlockAppends) {
    const int id = angebot(QStringLiteral("4711"));
    ASSERT_TRUE(
        speichere(QStringLiteral("4711"), QStringLiteral("A_SOLAR"), {}, false, SOLARANLAGE).gespeichert);
    // Overwriting looks for a block of the same part. The offer holds only a solar block, so that
    // one stays untouched and the heating block is appended as "2." with its own header row.
    const auto s = speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"), {}, true);
    ASSERT_TRUE(s.gespeichert);
    const auto p = positionen(id);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1]["ANG_POS_LV_Position"].toString(), "2.");
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\"")).size(), 2);
}

TEST_P(PelmTest, AFailureInTheMiddleLeavesTheOfferUnchanged) {
    const int id = angebot(QStringLiteral("4711"));
    ASSERT_TRUE(speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"),
                          liste({artikel(QStringLiteral("1111111"), 1)}), false)
                    .gespeichert);
    // Whole rows are kept for comparison, ids included. A block that was deleted and written again
    // with the same content would therefore still be noticed.
    const auto vorher = positionen(id);
    const auto kopfVorher = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\""));

    // A null fehlerAbfrage means that the case makes no statement about the reported query name.
    struct t_Fall {
        const char* name;
        std::function<void()> vorbereiten;
        t_PelmTeilsatzSchreiber teilsatz;
        const char* fehlerAbfrage;
    };
    // The order counts: the last case renames a table and nothing renames it back, so a case
    // placed after it would fail for that reason instead of its own.
    const QList<t_Fall> faelle = {
        {"part record fails", [] {}, [](int, int) { return false; }, nullptr},
        {"part record throws", [] {}, [](int, int) -> bool { throw std::runtime_error("kaputt"); }, nullptr},
        {"value row fails",
         [this] {
             // Without a slot for this article the store would have no value row to write and
             // would not meet the missing table.
             produkt.wertSlots.insert(QStringLiteral("1111111"),
                                      {{1, false, QStringLiteral("x"), QString(), QString()}});
             sql(QStringLiteral("ALTER TABLE \"AG_Positionswerte\" RENAME TO \"weg\""));
         },
         {},
         "ADOQueryPelmAngebotePositionsWerte"},
    };
    for (const t_Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.vorbereiten();
        // Each failure is tried while appending and while overwriting. In the second mode the
        // existing block is the one being replaced, so it has to be back in full after the
        // failure.
        for (const bool ueberschreiben : {false, true}) {
            const auto s = speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"),
                                     liste({artikel(QStringLiteral("1111111"), 1)}), ueberschreiben,
                                     HEIZUNGSANLAGE, fall.teilsatz);
            EXPECT_FALSE(s.gespeichert);
            EXPECT_TRUE(s.connectionSuccess);
            EXPECT_TRUE(s.idVorhanden);
            EXPECT_EQ(s.positionsID, 0);
            // Overwriting also has to remove the value rows of the old block, so another query may
            // meet the missing table first. The name is compared only when appending.
            if (fall.fehlerAbfrage && !ueberschreiben) {
                EXPECT_EQ(s.errorInQuery, QLatin1String(fall.fehlerAbfrage));
            }
            EXPECT_EQ(positionen(id), vorher);
            EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\"")), kopfVorher);
        }
    }
}

TEST_P(PelmTest, LastOfferNumbers) {
    QString text = QStringLiteral("alt");
    // An offer table without rows is a success with an empty list; the earlier content of the text
    // must be gone.
    EXPECT_TRUE(pelm->pelm_CHECK_LastID(text));
    EXPECT_EQ(text, "");
    // The numbers are padded to two digits, A01 to A12. Only the ten latest are listed, newest
    // first and each closed by a line break, so A02 and A01 drop out.
    for (int i = 1; i <= 12; ++i)
        angebot(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')));
    EXPECT_TRUE(pelm->pelm_CHECK_LastID(text));
    EXPECT_EQ(text, "A12\r\nA11\r\nA10\r\nA09\r\nA08\r\nA07\r\nA06\r\nA05\r\nA04\r\nA03\r\n");
}

TEST_P(PelmTest, HeatingRecordInsertUpdateAndInsertForNewPosition) {
    db();
    t_PelmHeizungsanlage w;
    // The first generator covers several rules at once: the quotes in the type become double
    // quotes, 120.456 is rounded to 120.46, and the line size "DN 32XX" is cut to the six
    // characters "DN 32X". The other generators stay at their defaults.
    w.waermeerzeuger[0] = {QStringLiteral("Kessel 'A'"), 120.456, 35, QStringLiteral("DN 25"),
                           QStringLiteral("DN 32XX")};
    w.adlKleinGesamt = QStringLiteral("DN 25");
    w.vorlauftemperatur = -5.556;
    w.dorvikenKorrektur = 3;
    // Unlike the generator type, this text keeps its single quotes.
    w.funktionsanforderungen = QStringLiteral("Nachspeisung 'auto'");
    w.ds = true;
    // The column name follows from the index as (index + 1) * 10, so entry 11 is read back from
    // Messpunkt120.
    w.messpunkt[11] = 1.5;
    // The record writers take the offer id and the position id as given; no offer 7 has to exist.
    ASSERT_TRUE(pelm->pelmHeizungsanlage(7, 70, w, false));
    auto h = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Heizungsanlage\""));
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0]["TypWE1"].toString(), "Kessel \"A\"");
    EXPECT_DOUBLE_EQ(h[0]["LeistungWE1"].toDouble(), 120.46);
    EXPECT_EQ(h[0]["ADLgroß1"].toString(), "DN 32X");
    // A generator slot without a generator: the type stays empty, the line sizes get one blank.
    EXPECT_EQ(h[0]["TypWE2"].toString(), "");
    EXPECT_EQ(h[0]["ADLklein2"].toString(), " ");
    EXPECT_DOUBLE_EQ(h[0]["InhaltWE2"].toDouble(), 0.0);
    EXPECT_EQ(h[0]["ADLgroßGesamt"].toString(), " ");
    EXPECT_DOUBLE_EQ(h[0]["Vorlauftemperatur"].toDouble(), -5.56);
    EXPECT_EQ(h[0]["OrbiquenKorrektur"].toInt(), 3);
    EXPECT_EQ(h[0]["Funktionsanforderungen"].toString(), "Nachspeisung 'auto'");
    EXPECT_EQ(h[0]["DS"].toInt(), 1);
    EXPECT_DOUBLE_EQ(h[0]["Messpunkt120"].toDouble(), 1.5);
    const int id = h[0]["Heizungsanlage_ID"].toInt();

    w.vorlauftemperatur = 60;
    w.ds = false;
    ASSERT_TRUE(pelm->pelmHeizungsanlage(7, 70, w, true));
    h = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Heizungsanlage\""));
    ASSERT_EQ(h.size(), 1);
    // The unchanged record id shows that the row was updated in place and not deleted and inserted
    // again.
    EXPECT_EQ(h[0]["Heizungsanlage_ID"].toInt(), id);
    EXPECT_EQ(h[0]["Angebot_ID"].toInt(), 7);
    EXPECT_EQ(h[0]["Positions_ID"].toInt(), 70);
    EXPECT_DOUBLE_EQ(h[0]["Vorlauftemperatur"].toDouble(), 60.0);
    EXPECT_EQ(h[0]["DS"].toInt(), 0);

    // Overwriting, but this position has no record yet: insert.
    ASSERT_TRUE(pelm->pelmHeizungsanlage(7, 71, w, true));
    // Appending always inserts.
    ASSERT_TRUE(pelm->pelmHeizungsanlage(7, 70, w, false));
    // The first record, the one for position 71 and a second one for position 70: nothing keeps a
    // position from having several records when appending.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM \"Quiran_Heizungsanlage\"")).size(), 3);
}

TEST_P(PelmTest, EveryPartWriterStoresItsRecord) {
    db();
    t_PelmKaltwassernetz kk;
    // Arrays count from 0 and columns from 1, so the machine at index 5 is found in ADLgroß6, and
    // measuring point 6 in Messpunkt70.
    kk.kaeltemaschine[5].adlGross = QStringLiteral("DN 50");
    kk.messpunkt[6] = 7;
    t_PelmWassererwaermer tw;
    tw.trinkwasser = true;
    tw.byPass = 2;
    t_PelmSolaranlage solar;
    solar.fuelldruck = 2.345;
    t_PelmSystemkreis zk;
    zk.messpunkt[6] = 3;
    t_PelmDruckerhoehung dea;
    // Eleven characters, one more than the column keeps.
    dea.anschluss = QStringLiteral("12345678901");
    t_PelmNurEntgasung entg;
    entg.druckhaltesystem = QStringLiteral("Kompressor");
    t_PelmWaermeuebertrager wt;
    wt.KonzP = 35;
    // Decimals differ by column: EtaP keeps four (0.0012), while Leistung keeps one, so that 99.96
    // becomes 100.0.
    wt.EtaP = 0.00123456;
    wt.Leistung = 99.96;
    TRecAusgabeErdwaermequelle ewq;
    // Only the first generator and the first consumer are given. The table has columns for more of
    // them, and the unused ones must be filled with a blank type and the length 0.
    ewq.erzeugerDaten = {
        {QStringLiteral("WP 1"), 10, 2, QStringLiteral("DN 20"), QStringLiteral("DN 25"), 8}};
    ewq.verbraucherDaten = {{QStringLiteral("Sonde"), 100, 50}};

    // The first case of a table writes its record, and the following cases of the same table only
    // return true and look at another column. They have to stay behind the writing case, which
    // must occur once per table because exactly one row is expected.
    struct t_Fall {
        const char* tabelle;
        std::function<bool()> schreibe;
        const char* spalte;
        QVariant erwartet;
    };
    const QList<t_Fall> faelle = {
        {"Quiran_Kaltwassernetz", [&] { return pelm->pelmKaltwassernetz(1, 2, kk, false); }, "ADLgroß6",
         "DN 50"},
        {"Quiran_Kaltwassernetz", [&] { return true; }, "Messpunkt70", 7.0},
        {"Quiran_Wassererwaermer", [&] { return pelm->pelmWassererwaermer(1, 2, tw, false); }, "Trinkwasser",
         1},
        {"Quiran_Wassererwaermer", [&] { return true; }, "ByPass", 2},
        {"Quiran_Solaranlage", [&] { return pelm->pelmSolaranlage(1, 2, solar, false); }, "Fülldruck", 2.35},
        {"Quiran_Systemkreis", [&] { return pelm->pelmSystemkreis(1, 2, zk, false); }, "Messpunkt70", 3.0},
        {"Quiran_Druckerhoehung", [&] { return pelm->pelmDruckerhoehung(1, 2, dea, false); }, "Anschluß",
         "1234567890"},
        {"Quiran_Druckerhoehung", [&] { return true; }, "Dreckwasser", " "},
        {"Quiran_NurEntgasung", [&] { return pelm->pelmNurEntgasung(1, 2, entg, false); }, "Druckhaltesystem",
         "Kompressor"},
        {"Quiran_Waermeuebertrager", [&] { return pelm->pelmWaermeuebertrager(1, 2, wt, false); }, "KonzP",
         35},
        {"Quiran_Waermeuebertrager", [&] { return true; }, "EtaP", 0.0012},
        {"Quiran_Waermeuebertrager", [&] { return true; }, "Leistung", 100.0},
        {"Quiran_Erdwaermequelle", [&] { return pelm->pelmErdwaermequelle(1, 2, ewq, false); },
         "VLeistungWE1", 8.0},
        {"Quiran_Erdwaermequelle", [&] { return true; }, "TypWE2", " "},
        {"Quiran_Erdwaermequelle", [&] { return true; }, "TypVB1", "Sonde"},
        {"Quiran_Erdwaermequelle", [&] { return true; }, "LaengeVB9", 0.0},
    };
    for (const t_Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.tabelle) + "." + fall.spalte);
        ASSERT_TRUE(fall.schreibe());
        const auto r = zeilen(QStringLiteral("SELECT * FROM \"%1\"").arg(QLatin1String(fall.tabelle)));
        ASSERT_EQ(r.size(), 1);
        const QVariant wert = r[0].value(QString::fromUtf8(fall.spalte));
        // Floating values are compared with a tolerance. Everything else is compared as text, so
        // it does not matter which integer type a driver returns for a column.
        if (fall.erwartet.typeId() == QMetaType::Double)
            EXPECT_NEAR(wert.toDouble(), fall.erwartet.toDouble(), 1e-9);
        else
            EXPECT_EQ(wert.toString(), fall.erwartet.toString());
    }
}

TEST_P(PelmTest, UnreachableDatabaseReportsNoConnection) {
    // The writer made in SetUp has a working connection, so it is dropped and built anew once
    // verbindung points to nowhere.
    pelm.reset();
    // Nothing is expected to listen on port 1. SQLite would create a missing file but not a
    // missing folder, so a path below "fehlt" cannot be opened.
    if (GetParam() == t_PelmTreiber::POSTGRESQL)
        verbindung.port = 1;
    else
        verbindung.datenbank = dir.filePath(QStringLiteral("fehlt/angebote.sqlite"));
    erzeuge();
    const auto s = speichere(QStringLiteral("4711"), QStringLiteral("A_HEIZ"), {}, false);
    EXPECT_FALSE(s.gespeichert);
    EXPECT_FALSE(s.connectionSuccess);
    // The failed connection is reported under the name of the first query of a store, and the
    // console line carries the same name.
    EXPECT_EQ(s.errorInQuery, "ADOQueryPelmAbfrageAGAngebote");
    EXPECT_TRUE(konsole.contains("Fehler beim Schreiben in DB <ADOQueryPelmAbfrageAGAngebote>"));
    QString text;
    // The other entry points also answer with false when there is no connection, so a caller needs
    // no exception handling for it.
    EXPECT_FALSE(pelm->pelm_CHECK_LastID(text));
    EXPECT_FALSE(pelm->pelmNurEntgasung(1, 2, {}, false));
}

// Where PostgreSQL cannot be started, its half of the cases is reported as skipped and the SQLite
// half still runs.
INSTANTIATE_TEST_SUITE_P(Treiber, PelmTest,
                         ::testing::Values(t_PelmTreiber::SQLITE, t_PelmTreiber::POSTGRESQL),
                         pelmTreiberName);

TEST(PelmWerte, TextRulesForBoundValues) {
    // Single quotes are swapped one for one, so the text does not grow before it is cut: four
    // quotes with length 2 give two double quotes. An empty text becomes one blank unless
    // keepEmpty is set. Line breaks pass unchanged.
    struct t_Fall {
        QString text;
        bool keepEmpty;
        int laenge;
        QString erwartet;
    } const faelle[] = {
        {"O'Neil", false, 50, "O\"Neil"},
        {"", false, 10, " "},
        {"", true, 10, ""},
        {"abcdef", false, 3, "abc"},
        {"a\r\nb", false, 10, "a\r\nb"},
        {"''''", true, 2, "\"\""},
    };
    for (const t_Fall& f : faelle) {
        // textToSql changes its argument in place, so it works on a copy of the constant table
        // entry.
        QString t = f.text;
        textToSql(t, f.keepEmpty, f.laenge);
        EXPECT_EQ(t, f.erwartet) << f.text.toStdString();
    }
    EXPECT_DOUBLE_EQ(floatToSql(2, 12.5).toDouble(), 12.5);
    // -0.125 is exact in binary and thus a true tie; it is rounded away from zero to -0.13.
    EXPECT_DOUBLE_EQ(floatToSql(2, -0.125).toDouble(), -0.13);
    // Not-a-number yields an invalid QVariant, which Qt binds as NULL.
    EXPECT_FALSE(floatToSql(2, std::nan("")).isValid());
}

TEST(PelmWerte, ConnectionVariantsFromTheStoredText) {
    // The password contains an equals sign itself, so a line may be split only at its first one.
    // The text has no "lokal" lines, so asking for the local variant gives SQLite with the path
    // passed as the last argument.
    const QString text =
        QStringLiteral("standard.treiber=QPSQL\nstandard.host=db.example\nstandard.port=5433\n"
                       "standard.datenbank=angebote\nstandard.benutzer=q\nstandard.passwort=p=w\n");
    const t_PelmVerbindung pg = pelmVerbindungAusText(text, false, QStringLiteral("/u/angebote.sqlite"));
    EXPECT_EQ(pg.treiber, t_PelmTreiber::POSTGRESQL);
    EXPECT_EQ(pg.host, "db.example");
    EXPECT_EQ(pg.port, 5433);
    EXPECT_EQ(pg.passwort, "p=w");
    const t_PelmVerbindung lokal = pelmVerbindungAusText(text, true, QStringLiteral("/u/angebote.sqlite"));
    EXPECT_EQ(lokal.treiber, t_PelmTreiber::SQLITE);
    EXPECT_EQ(lokal.datenbank, "/u/angebote.sqlite");
}

} // namespace

namespace {

// A connection file that cannot be read whole is told once, naming the file and the database the
// offers go to instead; a sound file and no file at all are used without a word.
TEST(PelmZugang, ADamagedConnectionFileIsToldOnceWithTheDatabaseUsedInstead) {
    const QByteArray gut = StringEncode(
        QStringLiteral("standard.treiber=QSQLITE\nstandard.datenbank=/anderswo/angebote.sqlite\n"));
    QByteArray gekippt = gut;
    // A single changed bit in the middle leaves the length as it was, so the damage has to be
    // found from the content.
    gekippt[gekippt.size() / 2] = char(gekippt[gekippt.size() / 2] ^ 0x04);
    QByteArray rauschen(64, '\0');
    // The bytes follow a fixed formula (13, 110, 207, 48 and so on), so every run tests the same
    // noise.
    for (qsizetype i = 0; i < rauschen.size(); ++i)
        rauschen[i] = char((i * 97 + 13) & 0xFF);
    const struct {
        const char* fall;
        // No value means that no file is written, which is a normal state. An empty array means a
        // file of 0 bytes, and that counts as damaged.
        std::optional<QByteArray> bytes;
        bool beschaedigt;
    } faelle[] = {
        {"no file", std::nullopt, false},
        {"sound", gut, false},
        {"0 bytes", QByteArray(), true},
        {"cut in half", gut.left(gut.size() / 2), true},
        {"a flipped bit", gekippt, true},
        {"random bytes", rauschen, true},
        {"unscrambled text", QByteArrayLiteral("standard.treiber=QPSQL\nstandard.host=db\n"), true},
        {"an unknown driver", StringEncode(QStringLiteral("standard.treiber=QMYSQL\n")), true},
        {"SQLite without its file", StringEncode(QStringLiteral("lokal.treiber=QSQLITE\n")), true},
        {"a port out of range", StringEncode(QStringLiteral("standard.treiber=QPSQL\nstandard.port=70000\n")),
         true},
        {"a line of another form", StringEncode(QStringLiteral("standard.treiber=QPSQL\nhallo\n")), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Each case needs its own environment: the message comes only once per access, and a
        // shared one would also carry over the dialogs of the case before. userDir is set before
        // the first u.db().
        TProduktdatenbankUmgebung u;
        QTemporaryDir benutzer;
        u.tools->userDir = benutzer.path() + QLatin1Char('/');
        const QString cfg = benutzer.filePath(PELM_VERBINDUNGSDATEI);
        // The inner scope closes the file, so its bytes are on disk before the access reads them.
        if (f.bytes) {
            QFile datei(cfg);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(*f.bytes);
        }
        TQuiranDatabaseAccess& db = u.db();
        // The connection is asked for three times, twice as text and once through pelm(). Together
        // the calls may produce one message at most.
        const QString text = db.DB_PELM_CONNECTIONSTRING();
        db.pelm();
        db.DB_PELM_CONNECTIONSTRING();
        const QStringList meldungen = u.fehlermeldungen();
        if (!f.beschaedigt) {
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
            // A sound file returns its text, a missing one an empty text; neither shows a message.
            EXPECT_EQ(text.isEmpty(), !f.bytes.has_value());
            continue;
        }
        // For a damaged file no part of its text is handed out, not even lines that could be read.
        EXPECT_TRUE(text.isEmpty());
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen.first().contains(cfg)) << meldungen.first().toStdString();
        EXPECT_TRUE(meldungen.first().contains(benutzer.filePath(PELM_SQLITE_DATEI)))
            << meldungen.first().toStdString();
        EXPECT_TRUE(meldungen.first().contains(QStringLiteral("beschädigt")));
    }
}

// The store through the database access: connection from the scrambled file, value slots from the
// product database.
TEST(PelmZugang, StoredConnectionAndValueSlotsOfTheProductDatabase) {
    TProduktdatenbankUmgebung u;
    ASSERT_TRUE(u.erzeugeDateien());
    // The rows are changed before the first u.db(), so the access meets the finished file.
    // Replacing the stored query qryBAS_WerteEinheiten sends the slot lookup to the small test
    // table, whose columns keep the order position, characteristic, preset, decimals.
    u.aendere(
        t_Produktdatei::ARTIKEL,
        {"CREATE TABLE test_Werte (Artikel_Nr TEXT, Position INTEGER, Charakteristisch INTEGER, "
         "Vorgabe TEXT, Stelligkeit TEXT)",
         "INSERT INTO test_Werte VALUES ('7858300', 1, 1, NULL, '0'), ('7858300', 2, 0, '10', '1'), "
         "('7858300', 5, 0, 'bar', '')",
         "INSERT OR REPLACE INTO gespeicherte_abfragen VALUES ('qryBAS_WerteEinheiten', 'SELECT Position, "
         "Charakteristisch, Vorgabe, Stelligkeit FROM test_Werte WHERE Artikel_Nr = @ArtNr ORDER BY "
         "Position')"});
    QTemporaryDir benutzer;
    u.tools->userDir = benutzer.path() + QLatin1Char('/');
    const QString datei = benutzer.filePath(QStringLiteral("lokal.sqlite"));
    QFile cfg(benutzer.filePath(PELM_VERBINDUNGSDATEI));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    // The standard lines name a server that must not be used here. With tvLocalVersion set below,
    // the "lokal" lines apply, and the check that the SQLite file exists confirms the choice.
    cfg.write(StringEncode(QStringLiteral("standard.treiber=QPSQL\nstandard.host=/nirgends\n"
                                          "lokal.treiber=QSQLITE\nlokal.datenbank=%1\n")
                               .arg(datei)));
    // Closed by hand because cfg stays in scope until the end of the test, and unwritten bytes
    // would be missing when the access reads the file.
    cfg.close();
    u.tools->tvLocalVersion = true;

    TQuiranDatabaseAccess& db = u.db();
    EXPECT_TRUE(db.DB_PELM_CONNECTIONSTRING().contains(QLatin1String("lokal.treiber=QSQLITE")));
    QSqlQuery angebot(db.pelm().verbindung());
    ASSERT_TRUE(
        angebot.exec(QStringLiteral("INSERT INTO \"AG_Angebote\" (\"ANG_AngebotsNr\") VALUES ('4711')")));
    // Ends the insert statement, which lives on as a local variable, before the store uses the
    // same connection.
    angebot.finish();
    EXPECT_TRUE(QFileInfo(datei).isFile());

    t_PelmKopfdatenAuftrag auftrag;
    auftrag.projektnummer = "A_B_C_1";
    auftrag.projektbezeichnung = "Schule";
    auftrag.sachbearbeiter = "Meier";
    auftrag.datum = "12.12.2026";
    auftrag.berechnungsart = 1;
    auftrag.firmenkopf = "Kopf";
    auftrag.waehrungssymbol = "€";
    auftrag.strProjectID = "4711";
    auftrag.datanorm = liste({artikel(QStringLiteral("7858300"), 1, {"200"})});
    auftrag.einsatz = "A_HEIZ";
    auftrag.programmteil = HEIZUNGSANLAGE;
    // The store calls this with the offer id and the id of the new main line. The last check
    // relies on it: the heating record must carry the same positionsID that the store returned.
    auftrag.teilsatz = [&db](int a, int p) {
        return db.pelmHeizungsanlage(a, p, t_PelmHeizungsanlage{}, false);
    };
    const t_PelmKopfdatenErgebnis e = db.pelmKopfdatenSchreiber()->pelmKopfdaten(auftrag);
    ASSERT_TRUE(e.gespeichert) << e.errorInQuery.toStdString();
    QSqlQuery werte(db.pelm().verbindung());
    ASSERT_TRUE(werte.exec(QStringLiteral("SELECT \"AG_Wert_Reihenfolge\", \"AG_Wert_Inhalt\" FROM "
                                          "\"AG_Positionswerte\" ORDER BY \"AG_Wert_Reihenfolge\"")));
    QStringList inhalte;
    while (werte.next())
        inhalte << werte.value(0).toString() + QLatin1Char(' ') + werte.value(1).toString();
    // The catalogue's whole 10 as its tender text writes it, not "10.0".
    EXPECT_EQ(inhalte, QStringList({"1 200", "2 10", "5 bar"}));
    QSqlQuery heizung(db.pelm().verbindung());
    ASSERT_TRUE(heizung.exec(QStringLiteral("SELECT \"Positions_ID\" FROM \"Quiran_Heizungsanlage\"")));
    ASSERT_TRUE(heizung.next());
    EXPECT_EQ(heizung.value(0).toInt(), e.positionsID);
}

} // namespace
