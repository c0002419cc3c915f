// The separate system circuit from end to end on the sample database: the output page offers its outputs,
// the offer store writes the part's record with its measuring points on SQLite, and saving and reopening
// the project keeps the inputs and the chosen vessel.

#include "ModulAusgabeSupport.h"
#include "ModulTestSupport.h"

#include "common/PelmTestSupport.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranProjekt.h"
#include "heating/AusdehnungAuslegung.h"
#include "modules/SystemkreisBerechnung.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/wndQuiranMainAusgabe.h"

#include <QComboBox>
#include <QSqlDatabase>
#include <QToolButton>

namespace {

class SystemkreisAusgabe : public TeilAusgabeTest<TSystemkreisBerechnung> {
protected:
    SystemkreisAusgabe()
        : TeilAusgabeTest(SYSTEMKREIS, QStringLiteral("Kreis-1"), QStringLiteral("Halle Ost")) {}
};

TEST_F(SystemkreisAusgabe, TheOfferStoreWritesThePartsRecordOnSqlite) {
    m->getTemperaturen()->setVorlauf(45.0);
    const TPelmAbfrage zeilen = mitAngebot(tools, QStringLiteral("4711"));
    ASSERT_TRUE(zeilen.angelegt);
    TfrmMainAusgabe* s = ausgabeseite();
    EXPECT_EQ(s->cboAusgabe->count(), 6);
    ASSERT_FALSE(s->bbnPelm->isHidden());
    ASSERT_NO_FATAL_FAILURE(trageInsAngebotEin(s, umgebung.dialoge));

    const t_Ausgabe_Systemkreis r = m->berechneAusgabedaten(true);
    const auto satz = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Systemkreis\""));
    ASSERT_EQ(satz.size(), 1);
    EXPECT_DOUBLE_EQ(satz[0]["Leistung"].toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(satz[0]["Vorlauftemperatur"].toDouble(), 45.0);
    EXPECT_DOUBLE_EQ(satz[0]["STW"].toDouble(), 55.0);
    EXPECT_DOUBLE_EQ(satz[0]["DurchmesserMax"].toDouble(), 2000.0);
    EXPECT_DOUBLE_EQ(satz[0]["WasservorlageP"].toDouble(), 0.5);
    // The offer database keeps two decimals.
    EXPECT_NEAR(satz[0]["Fülldruck"].toDouble(), r.fuelldruck, 0.005 + 1e-9);
    EXPECT_GT(satz[0]["Messpunkt40"].toDouble(), 0.0);
    EXPECT_NEAR(satz[0]["Messpunkt40"].toDouble(), r.messpunkte.at(3), 0.005 + 1e-9);
    EXPECT_DOUBLE_EQ(satz[0]["Messpunkt50"].toDouble(), 0.0);
    EXPECT_FALSE(zeilen(QStringLiteral("SELECT * FROM \"AG_Angebotspositionen\"")).isEmpty());
    pruefeKopfdaten(zeilen, EINSATZBEREICH_SYSTEMKREIS);
}

TEST_F(SystemkreisAusgabe, SavingAndReopeningKeepTheInputsAndTheChosenVessel) {
    TSystemkreisWasserinhalte& w = *m->getWasserinhalte();
    w.setArrAnbindeleitungen({{{20.0, 10.0}}});
    w.setGesamtAnbindeleitung(3.0);
    w.setSonstigerInhalt(900.0);
    w.setVolumenbestimmungBekannt(true);
    m->getTemperaturen()->setPrimaer(120.0);
    m->berechneLoesung();
    TBehaelterWahl wahl;
    ASSERT_NO_FATAL_FAILURE(waehleLetztenBehaelter(wahl));
    ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu());
    TSystemkreisBerechnung* n = tools->getSystemkreis();
    EXPECT_TRUE(n->getWasserinhalte()->getVolumenbestimmungBekannt());
    EXPECT_DOUBLE_EQ(n->getWasserinhalte()->getGesamtinhalt(), 903.0);
    EXPECT_EQ(n->getWasserinhalte()->getArrAnbindeleitungen().at(0),
              (t_systemkreisAnbindeleitungen{20.0, 10.0}));
    EXPECT_DOUBLE_EQ(n->getTemperaturen()->getPrimaer(), 120.0);
    pruefeGeladeneWahl(n, wahl);
}

} // namespace
