// The heating plant stored into an offer of the offer database, end to end: a plant calculated on the
// sample product database, the store as the output page runs it, and the rows that land in the offer.

#include "AusdehnungBerechnungTestSupport.h"

#include "common/PelmTestSupport.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/StringEncode.h"
#include "foundation/whandle.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantMap>

#include <memory>

namespace {

QString text(const char* s) {
    return QString::fromUtf8(s);
}

// The outputs of one store: the settings' part (position block and header row) and whether the
// manager wrote its part record.
struct t_Store : t_PelmKopfdatenErgebnis {
    bool teilsatz = false;
};

class HeizungPelm : public BerechnungDbTest, public ::testing::WithParamInterface<t_PelmTreiber> {
protected:
    void SetUp() override {
        BerechnungDbTest::SetUp();
        if (GetParam() == t_PelmTreiber::POSTGRESQL) {
            TPostgresTestServer& server = TPostgresTestServer::instanz();
            if (!server.laeuft())
                GTEST_SKIP() << "PostgreSQL cannot be started here: " << server.fehler().toStdString();
            // The shared server is chosen by the stored connection data, as at the user's desk.
            const t_PelmVerbindung v = server.neueDatenbank();
            QFile cfg(QDir(tools->userDir).filePath(PELM_VERBINDUNGSDATEI));
            ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
            cfg.write(
                StringEncode(QStringLiteral("standard.treiber=QPSQL\nstandard.host=%1\nstandard.port=%2\n"
                                            "standard.benutzer=%3\nstandard.datenbank=%4\n")
                                 .arg(v.host)
                                 .arg(v.port)
                                 .arg(v.benutzer, v.datenbank)));
        }
        // Without stored connection data the offer database is the SQLite file in the user data folder.
        db = tools->getDBAccess();
        ASSERT_TRUE(db);
        // Offers exist before anything is stored into them.
        const auto angebot = zeilen(text("INSERT INTO \"AG_Angebote\" (\"ANG_AngebotsNr\") VALUES (?) "
                                         "RETURNING \"Angebots_ID\""),
                                    {QStringLiteral("4711")});
        ASSERT_EQ(angebot.size(), 1);
        angebotID = angebot[0].value(QStringLiteral("Angebots_ID")).toInt();
        einstellungen = tools->getSpracheinstellungen();
        einstellungen->setStandardFirmenkopf(QStringLiteral("Wärme Nord GmbH"));
        einstellungen->setStandardFax(true);
        projekt = std::make_unique<TQuiranProjekt>(
            tools, QStringLiteral("Schule Nord"), QStringLiteral("12.12.2026"),
            QStringLiteral("Neubau Turnhalle"), QStringLiteral("Meier"), QString(), QStringLiteral("A_B_C_1"),
            true, false);
        tools->pelmVersion = true;
    }

    void TearDown() override {
        projekt.reset();
        BerechnungDbTest::TearDown();
    }

    QList<QVariantMap> zeilen(const QString& sql, const QVariantList& werte = {}) {
        return pelmZeilen(db->pelm().verbindung(), sql, werte);
    }
    QList<QVariantMap> positionen() {
        return zeilen(text("SELECT * FROM \"AG_Angebotspositionen\" WHERE \"ANG_POS_Angebots_ID\" = ? "
                           "ORDER BY \"ANG_POS_Reihenfolge\""),
                      {angebotID});
    }
    QStringList werte(const QVariant& positionID) {
        QStringList res;
        for (const auto& w :
             zeilen(text("SELECT * FROM \"AG_Positionswerte\" WHERE \"AG_Wert_Ang_Position_ID\" = ? "
                         "ORDER BY \"AG_Wert_Reihenfolge\""),
                    {positionID}))
            res << w.value(QStringLiteral("AG_Wert_Inhalt")).toString();
        return res;
    }
    QList<QVariantMap> heizungssaetze() { return zeilen(text("SELECT * FROM \"Quiran_Heizungsanlage\"")); }

    // The dimension rows of an article in the sample catalogue: each becomes one value row.
    int massZeilen(const QString& artikelNr) {
        const QString name = QStringLiteral("pelm-test-artikel");
        int anzahl = -1;
        {
            QSqlDatabase artikel = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            artikel.setDatabaseName(db->DB_CONNECTIONSTRING());
            artikel.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (artikel.open()) {
                QSqlQuery q(artikel);
                q.prepare(QStringLiteral("SELECT COUNT(*) FROM tblArt_Mass WHERE Artikel_Nr = ?"));
                q.addBindValue(artikelNr);
                if (q.exec() && q.next())
                    anzahl = q.value(0).toInt();
            }
            artikel.close();
        }
        QSqlDatabase::removeDatabase(name);
        return anzahl;
    }

    // The store as the output page runs it: the settings write the part's position block and the
    // header row; with the ids they return, the manager writes the part record. inEinemSchritt hands the
    // manager's store to the settings' store instead, so that all of it is one transaction.
    t_Store speichere(TAusdehnungBerechnung* m, bool ueberschreiben, bool inEinemSchritt = false) {
        t_Store s;
        t_PelmKopfdatenAuftrag auftrag;
        auftrag.projektbezeichnung = projekt->getBezeichnung();
        auftrag.sachbearbeiter = projekt->getBearbeiter();
        auftrag.datum = projekt->getDatum();
        auftrag.bemerkung = projekt->getBeschreibung();
        auftrag.adresse = projekt->getAdresse();
        auftrag.projektnummer = projekt->getProjektnummer();
        auftrag.strProjectID = QStringLiteral("4711");
        auftrag.ueberschreiben = ueberschreiben;
        auftrag.datanorm = m->aktuelleArtikelliste(false);
        auftrag.einsatz = QStringLiteral("A_HEIZ");
        auftrag.programmteil = HEIZUNGSANLAGE;
        if (inEinemSchritt)
            auftrag.teilsatz = [&](int a, int p) {
                s.teilsatz = m->saveInPelm(a, p, projekt->getBezeichnung(), false, ueberschreiben);
                return s.teilsatz;
            };
        static_cast<t_PelmKopfdatenErgebnis&>(s) = einstellungen->saveInPelm(auftrag, true, 1);
        if (s.gespeichert && s.angebotID >= 0 && !inEinemSchritt)
            s.teilsatz =
                m->saveInPelm(s.angebotID, s.positionsID, projekt->getBezeichnung(), false, ueberschreiben);
        return s;
    }

    // Checks the heating block at the start of the offer's lines: its main line, then one line per
    // article of the list with its price and the value rows of its dimension rows. Returns the number
    // of lines of the block; counts the lines of an alternative solution into alternativen.
    qsizetype pruefeBlock(const QList<QVariantMap>& p, const t_Store& s,
                          const t_ArrQuiranInputDatanormArtikel& liste, int& alternativen) {
        EXPECT_FALSE(p.isEmpty());
        if (p.isEmpty())
            return 0;
        EXPECT_EQ(p[0]["ANG_POS_ID"].toInt(), s.positionsID);
        EXPECT_EQ(p[0]["ANG_POS_LV_Position"].toString(), "1.");
        EXPECT_EQ(p[0]["ANG_POS_Artikel_Nr"].toString(), "A_HEIZ");
        EXPECT_EQ(p[0]["ANG_POS_Kurztext"].toString(), projekt->getBezeichnung());
        EXPECT_DOUBLE_EQ(p[0]["ANG_POS_Menge"].toDouble(), 1.0);
        EXPECT_TRUE(p[0]["ANG_POS_Preis"].isNull());
        qsizetype k = 0;
        int wertzeilen = 0;
        for (const auto& gruppe : liste)
            for (const auto& a : gruppe.DatanormBereich) {
                ++k;
                SCOPED_TRACE(a.Artikelnummer.toStdString());
                if (k >= p.size()) {
                    ADD_FAILURE() << "no line for the article";
                    continue;
                }
                const QVariantMap& z = p[k];
                EXPECT_EQ(z["ANG_POS_LV_Position"].toString(), QStringLiteral("1.%1").arg(k));
                EXPECT_EQ(z["ANG_POS_Reihenfolge"].toInt(), p[0]["ANG_POS_Reihenfolge"].toInt() + k);
                EXPECT_EQ(z["ANG_POS_Artikel_Nr"].toString(), a.Artikelnummer);
                EXPECT_DOUBLE_EQ(z["ANG_POS_Menge"].toDouble(), a.Menge);
                // Every article the sizing offers has a price in the sample catalogue.
                const double preis = db->getArtikelPreis(a.Artikelnummer);
                EXPECT_GT(preis, 0.0);
                EXPECT_DOUBLE_EQ(z["ANG_POS_Preis"].toDouble(), rundeAufStellen(preis, 2));
                // The whole-plant sizing's alternative solution is listed in the plant's area under
                // number 1.
                const bool alternative = gruppe.Bereich == ABSICHERUNG_SYSTEM_NETZ && gruppe.NrIfNeeded > 0;
                EXPECT_EQ(z["ANG_POS_Alternativkennzeichen"].isNull(), !alternative);
                EXPECT_EQ(z["ANG_POS_Alternativkennzeichen"].toString(), alternative ? "ALTERNATIV" : "");
                alternativen += alternative ? 1 : 0;
                const int anzahl = werte(z["ANG_POS_ID"]).size();
                EXPECT_EQ(anzahl, massZeilen(a.Artikelnummer));
                wertzeilen += anzahl;
            }
        EXPECT_GT(wertzeilen, 0);
        return k + 1;
    }

    TQuiranDatabaseAccess* db = nullptr;
    TQuiranSpracheinstellungen* einstellungen = nullptr;
    std::unique_ptr<TQuiranProjekt> projekt;
    int angebotID = 0;
};

TEST_P(HeizungPelm, StoresTheBlockTheHeaderAndTheTechnicalRecord) {
    // Two generators, so that the record has more than one generator row and empty slots after them;
    // the sizing's alternative solution goes into the offer as well.
    auto* m = anlage();
    m->getErzeuger()->addErzeugerElement(2, 60, -1, 0);
    m->berechneLoesung(false, false);
    m->getHeizungAuslegung(-1)->setErgebnisAlternative(true);
    ASSERT_TRUE(m->getHeizungAuslegung(-1)->isErgebnisAlternative());
    const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
    ASSERT_FALSE(liste.isEmpty());
    ASSERT_FALSE(liste[0].DatanormBereich.isEmpty());
    const QString erster = liste[0].DatanormBereich[0].Artikelnummer;
    zeilen(text("INSERT INTO \"AG_Artikelstamm\" VALUES (?, ?, ?, ?)"),
           {erster, QStringLiteral("B"), text("Gefäß 'Nord'"), 14});

    const t_Store s = speichere(m, false);
    ASSERT_TRUE(s.gespeichert) << s.errorInQuery.toStdString();
    EXPECT_TRUE(s.teilsatz);
    EXPECT_TRUE(s.connectionSuccess);
    EXPECT_TRUE(s.idVorhanden);
    EXPECT_EQ(s.angebotID, angebotID);

    const auto p = positionen();
    int alternativen = 0;
    EXPECT_EQ(pruefeBlock(p, s, liste, alternativen), p.size());
    EXPECT_GT(alternativen, 0);
    ASSERT_GE(p.size(), 2);
    // The offer database's own article master gives the short text, price code and delivery time.
    EXPECT_EQ(p[1]["ANG_POS_Kurztext"].toString(), text("Gefäß \"Nord\""));
    EXPECT_EQ(p[1]["ANG_Pos_Preiskennzeichen"].toString(), "B");
    EXPECT_EQ(p[1]["ANG_POS_Lieferzeit_in_Tagen"].toInt(), 14);
    // The safety valve of the first generator: its power and response pressure fill its tender text.
    bool ventil = false;
    for (const auto& z : p)
        if (z["ANG_POS_Artikel_Nr"].toString().startsWith(QLatin1String("SV"))) {
            EXPECT_EQ(werte(z["ANG_POS_ID"]), QStringList({"100", "2.5"}));
            ventil = true;
            break;
        }
    EXPECT_TRUE(ventil);

    const auto k = zeilen(text("SELECT * FROM \"Quiran_Kopfdaten\""));
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0]["Angebot_ID"].toInt(), angebotID);
    EXPECT_EQ(k[0]["Positions_ID"].toInt(), s.positionsID);
    EXPECT_EQ(k[0]["Projektnummer"].toString(), "A_B_C_1");
    EXPECT_EQ(k[0]["Projektbezeichnung"].toString(), "Schule Nord");
    EXPECT_EQ(k[0]["Sachbearbeiter"].toString(), "Meier");
    EXPECT_EQ(k[0]["Bemerkung"].toString(), "Neubau Turnhalle");
    EXPECT_EQ(k[0]["Adresse"].toString(), "N/A");
    EXPECT_EQ(k[0]["Datum"].toString(), "12.12.2026");
    EXPECT_EQ(k[0]["Berechnungsart"].toInt(), 129);
    EXPECT_EQ(k[0]["FirmenKopf"].toString(), text("Wärme Nord GmbH"));
    EXPECT_EQ(k[0]["Währungssymbol"].toString(), text("€"));
    EXPECT_EQ(k[0]["Flags"].toInt(), 1);

    const t_Ausgabe_Heizungsanlage R = m->berechneAusgabedaten(true);
    const auto h = heizungssaetze();
    ASSERT_EQ(h.size(), 1);
    const QVariantMap& r = h[0];
    EXPECT_EQ(r["Angebot_ID"].toInt(), angebotID);
    EXPECT_EQ(r["Positions_ID"].toInt(), s.positionsID);
    ASSERT_EQ(R.erzeugerDaten.size(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i + 1);
        const t_AusgabeErzeugerdaten& e = R.erzeugerDaten[i];
        const QString n = QString::number(i + 1);
        EXPECT_EQ(r["TypWE" + n].toString(), e.typ);
        EXPECT_EQ(e.typ.isEmpty(), i >= 2);
        EXPECT_NEAR(r["LeistungWE" + n].toDouble(), e.leistung, 0.005);
        EXPECT_NEAR(r["InhaltWE" + n].toDouble(), e.inhalt, 0.005);
        EXPECT_EQ(r["ADLklein" + n].toString(), e.adlKlein.isEmpty() ? " " : e.adlKlein.left(6));
        EXPECT_EQ(r[text("ADLgroß") + n].toString(), e.adlGross.isEmpty() ? " " : e.adlGross.left(6));
    }
    EXPECT_DOUBLE_EQ(r["LeistungWE2"].toDouble(), 60.0);
    const struct {
        const char* spalte;
        double wert;
    } zahlen[] = {
        {"Vorlauftemperatur", R.vorlauftemperatur},
        {"Rücklauftemperatur", R.ruecklauftemperatur},
        {"STB", R.stb},
        {"Mindestbetriebsdruck", R.mindestbetriebsdruck},
        {"Anlagenenddruck", R.anlagenenddruck},
        {"Statischer Druck", R.statischerDruck},
        {"AnsprechdruckSV", R.ansprechdruckSV},
        {"Anlageninhalt_GS", R.gesamterInhalt},
        {"Ausdehnungsvolumen", R.ausdehnungsvolumen},
        {"Waremeerzeugerinhalt", R.erzeugerGesamt.inhalt},
    };
    for (const auto& z : zahlen)
        EXPECT_NEAR(r[text(z.spalte)].toDouble(), z.wert, 0.005) << z.spalte;
    EXPECT_DOUBLE_EQ(r["Vorlauftemperatur"].toDouble(), 70.0);
    EXPECT_GT(R.mindestbetriebsdruck, 0.0);
    ASSERT_EQ(R.messpunkte.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(r[QStringLiteral("Messpunkt%1").arg((i + 1) * 10)].toDouble(), R.messpunkte[i], 0.005)
            << (i + 1) * 10;
    EXPECT_GT(r["Messpunkt10"].toDouble(), 0.0);
    EXPECT_EQ(r["DS"].toInt(), R.ds ? 1 : 0);
    EXPECT_EQ(r["Anforderungen"].toInt(), R.anforderungen);
    EXPECT_EQ(r["Funktionsanforderungen"].toString(), R.anforderungenStr);
    EXPECT_FALSE(R.anforderungenStr.isEmpty());
}

TEST_P(HeizungPelm, SwissArticleNumbersReachTheOfferWhole) {
    // Swiss article numbers have eight digits: the station's line keeps its last one and finds the
    // station's value slots.
    region(SWITZERLAND);
    auto* m = berechnet(100);
    const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
    ASSERT_TRUE(finde(liste, QStringLiteral("18810100")));
    const t_Store s = speichere(m, false);
    ASSERT_TRUE(s.gespeichert) << s.errorInQuery.toStdString();
    EXPECT_TRUE(s.teilsatz);
    const auto p = positionen();
    int alternativen = 0;
    EXPECT_EQ(pruefeBlock(p, s, liste, alternativen), p.size());
    ASSERT_GE(p.size(), 2);
    EXPECT_EQ(p[1]["ANG_POS_Artikel_Nr"].toString(), "18810100");
    EXPECT_EQ(werte(p[1]["ANG_POS_ID"]).size(), 5);
}

TEST_P(HeizungPelm, OutsideTheOfferDatabaseModeNothingIsWritten) {
    auto* m = berechnet(100);
    tools->pelmVersion = false;
    const t_Store s = speichere(m, false);
    EXPECT_FALSE(s.gespeichert);
    EXPECT_FALSE(s.connectionSuccess);
    for (const bool ueberschreiben : {false, true})
        EXPECT_FALSE(m->saveInPelm(angebotID, 1, projekt->getBezeichnung(), false, ueberschreiben));
    for (const char* tabelle :
         {"AG_Angebotspositionen", "AG_Positionswerte", "Quiran_Kopfdaten", "Quiran_Heizungsanlage"}) {
        EXPECT_TRUE(zeilen(QStringLiteral("SELECT * FROM \"%1\"").arg(QLatin1String(tabelle))).isEmpty())
            << tabelle;
    }
}

TEST_P(HeizungPelm, OverwriteReplacesTheHeatingBlockAndKeepsTheOtherParts) {
    auto* m = berechnet(100);
    const t_Store erster = speichere(m, false);
    ASSERT_TRUE(erster.gespeichert && erster.teilsatz) << erster.errorInQuery.toStdString();

    // Another part's block after the heating block, with value rows of its own.
    const t_ArrQuiranInputDatanormArtikel solarListe = {m->aktuelleArtikelliste(false).value(0)};
    t_PelmKopfdatenAuftrag solarAuftrag;
    solarAuftrag.projektbezeichnung = QStringLiteral("Schule Nord");
    solarAuftrag.sachbearbeiter = QStringLiteral("Meier");
    solarAuftrag.datum = QStringLiteral("12.12.2026");
    solarAuftrag.projektnummer = QStringLiteral("A_B_C_1");
    solarAuftrag.strProjectID = QStringLiteral("4711");
    solarAuftrag.datanorm = solarListe;
    solarAuftrag.einsatz = QStringLiteral("A_SOLAR");
    solarAuftrag.programmteil = SOLARANLAGE;
    const t_PelmKopfdatenErgebnis solarKopf = einstellungen->saveInPelm(solarAuftrag, true, 26);
    ASSERT_TRUE(solarKopf.gespeichert) << solarKopf.errorInQuery.toStdString();
    const int solarPosition = solarKopf.positionsID;
    const auto vorher = positionen();
    QList<QVariantMap> solar;
    QList<QStringList> solarWerte;
    for (const auto& z : vorher)
        if (z["ANG_POS_LV_Position"].toString().startsWith(QLatin1String("2."))) {
            solar << z;
            solarWerte << werte(z["ANG_POS_ID"]);
        }
    ASSERT_EQ(solar.size(), 1 + solarListe[0].DatanormBereich.size());
    EXPECT_EQ(solar[0]["ANG_POS_ID"].toInt(), solarPosition);

    // A plant with a station, stored by the output page's two steps; then the vessel plant again, in
    // one transaction.
    // The project got a new name meanwhile: the heating block's main line and header row take it.
    const struct {
        const char* name;
        int leistung;
        bool inEinemSchritt;
        const char* projektname;
    } faelle[] = {{"station, two steps", 500, false, "Schule Nord, 2. BA"},
                  {"vessel, one transaction", 100, true, "Schule Nord, 3. BA"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        projekt->setBezeichnung(QString::fromUtf8(fall.projektname));
        m = berechnet(fall.leistung);
        const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
        const t_Store s = speichere(m, true, fall.inEinemSchritt);
        ASSERT_TRUE(s.gespeichert) << s.errorInQuery.toStdString();
        EXPECT_TRUE(s.teilsatz);

        const auto p = positionen();
        int alternativen = 0;
        const qsizetype block = pruefeBlock(p, s, liste, alternativen);
        EXPECT_EQ(alternativen, 0);
        ASSERT_EQ(p.size(), block + solar.size());
        // The other part's lines follow unchanged, moved up or down only in their sequence numbers.
        for (qsizetype i = 0; i < solar.size(); ++i) {
            const QVariantMap& z = p[block + i];
            for (const char* spalte : {"ANG_POS_ID", "ANG_POS_LV_Position", "ANG_POS_Artikel_Nr",
                                       "ANG_POS_Kurztext", "ANG_POS_Preis", "ANG_POS_Menge"})
                EXPECT_EQ(z[spalte], solar[i][spalte]) << spalte;
            EXPECT_EQ(z["ANG_POS_Reihenfolge"].toInt(), int(block + i + 1));
            EXPECT_EQ(werte(z["ANG_POS_ID"]), solarWerte[i]);
        }
        // The old block's value rows went with its lines.
        EXPECT_TRUE(
            zeilen(
                text("SELECT * FROM \"AG_Positionswerte\" w WHERE NOT EXISTS (SELECT 1 FROM "
                     "\"AG_Angebotspositionen\" p WHERE p.\"ANG_POS_ID\" = w.\"AG_Wert_Ang_Position_ID\")"))
                .isEmpty());

        const auto k = zeilen(text("SELECT * FROM \"Quiran_Kopfdaten\" ORDER BY \"Positions_ID\""));
        ASSERT_EQ(k.size(), 2);
        QStringList kopf;
        for (const auto& z : k)
            kopf << QStringLiteral("%1 %2")
                        .arg(z["Positions_ID"].toInt())
                        .arg(z["Projektbezeichnung"].toString());
        // The new main line is the offer's newest line.
        EXPECT_EQ(kopf,
                  QStringList({QStringLiteral("%1 Schule Nord").arg(solarPosition),
                               QStringLiteral("%1 %2").arg(s.positionsID).arg(projekt->getBezeichnung())}));

        const t_Ausgabe_Heizungsanlage R = m->berechneAusgabedaten(true);
        const auto h = heizungssaetze();
        ASSERT_EQ(h.size(), 1);
        EXPECT_EQ(h[0]["Positions_ID"].toInt(), s.positionsID);
        EXPECT_DOUBLE_EQ(h[0]["LeistungWE1"].toDouble(), fall.leistung);
        EXPECT_EQ(h[0]["DS"].toInt(), R.ds ? 1 : 0);
        EXPECT_NEAR(h[0]["Messpunkt10"].toDouble(), R.messpunkte.value(0), 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(Treiber, HeizungPelm,
                         ::testing::Values(t_PelmTreiber::SQLITE, t_PelmTreiber::POSTGRESQL),
                         pelmTreiberName);

} // namespace
