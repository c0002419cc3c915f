/*
 * Checks how the language settings pass a project's header data to the offer database. A recording
 * database replaces the one of the started services; saveInPelm completes the order and hands it
 * over, and the recorder notes the fields and returns fixed numbers. The mode flag of the services
 * object decides whether anything is handed over at all.
 */
#include "common/TestSupport.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

#include <gtest/gtest.h>

namespace {

// Records what the settings hand to the offer database.
class TPelmProtokoll : public TQuiranDAL, public TPelmKopfdatenSchreiber {
public:
    // The database object is its own writer, so the pointer is valid only as long as the database
    // and must not be deleted.
    TPelmKopfdatenSchreiber* pelmKopfdatenSchreiber() override { return this; }
    t_PelmKopfdatenErgebnis pelmKopfdaten(const t_PelmKopfdatenAuftrag& a) override {
        aufrufe << QStringList{a.projektnummer,
                               a.projektbezeichnung,
                               QString::number(a.berechnungsart),
                               a.firmenkopf,
                               a.waehrungssymbol,
                               QString::number(a.flags),
                               a.strProjectID,
                               a.ueberschreiben ? "1" : "0",
                               a.einsatz};
        t_PelmKopfdatenErgebnis e;
        e.angebotID = 5;
        e.positionsID = 50;
        e.connectionSuccess = true;
        // The callback gets the new numbers and its answer decides whether the order counts as
        // saved; without a callback it does.
        e.gespeichert = a.teilsatz ? a.teilsatz(e.angebotID, e.positionsID) : true;
        return e;
    }
    QList<QStringList> aufrufe;
};

TEST(SaveInPelm, HandsTheStoreToTheOfferDatabaseOnlyInItsMode) {
    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = umgebung.starteDienste();
    tools->setKommandozeile({QStringLiteral("quiran")});
    tools->starteProgramm();
    auto* protokoll = new TPelmProtokoll;
    // The services object now owns the recorder; the raw pointer stays usable until the database
    // is replaced again.
    tools->database.reset(protokoll);
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    ASSERT_TRUE(s);
    s->setStandardFirmenkopf(QStringLiteral("Firma"));
    s->setStandardFax(true);

    t_PelmKopfdatenErgebnis ergebnis;
    // Each call overwrites ergebnis. Company header and currency are left unset, as saveInPelm has
    // to supply them.
    auto speichere = [&](bool mitPreisen, const t_PelmTeilsatzSchreiber& teilsatz) {
        t_PelmKopfdatenAuftrag auftrag;
        auftrag.projektbezeichnung = "Schule";
        auftrag.sachbearbeiter = "Meier";
        auftrag.datum = "12.12.2026";
        auftrag.projektnummer = "A_B_C_1";
        auftrag.strProjectID = "4711";
        auftrag.ueberschreiben = true;
        auftrag.einsatz = "A_HEIZ";
        auftrag.programmteil = HEIZUNGSANLAGE;
        auftrag.teilsatz = teilsatz;
        ergebnis = s->saveInPelm(auftrag, mitPreisen, 1);
        return ergebnis.gespeichert;
    };

    tools->pelmVersion = false;
    EXPECT_FALSE(speichere(true, {}));
    EXPECT_TRUE(protokoll->aufrufe.isEmpty());

    tools->pelmVersion = true;
    int teilsatzPosition = 0;
    EXPECT_TRUE(speichere(true, [&](int, int p) {
        teilsatzPosition = p;
        return true;
    }));
    // The refused part record makes the save fail, but the order is recorded before the callback
    // runs, so two calls are counted.
    EXPECT_FALSE(speichere(false, [](int, int) { return false; }));
    ASSERT_EQ(protokoll->aufrufe.size(), 2);
    EXPECT_EQ(protokoll->aufrufe[0],
              QStringList({"A_B_C_1", "Schule", "129", "Firma", "€", "1", "4711", "1", "A_HEIZ"}));
    // Without prices the calculation type is 1, with them 129: prices add 128.
    EXPECT_EQ(protokoll->aufrufe[1][2], "1");
    EXPECT_EQ(teilsatzPosition, 50);
    EXPECT_EQ(ergebnis.positionsID, 50);
    EXPECT_TRUE(ergebnis.connectionSuccess);
}

} // namespace
