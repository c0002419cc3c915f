#include "common/TestSupport.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

#include <gtest/gtest.h>

namespace {

// Records what the settings hand to the offer database.
class TPelmProtokoll : public TQuiranDAL {
public:
    bool pelmKopfdaten(const QString& projektnummer, const QString& projektbezeichnung, const QString&,
                       const QString&, const QString&, const QString&, int berechnungsart,
                       const QString& firmenkopf, const QString& waehrungssymbol, int flags, int& angebotID,
                       int& positionsID, const QString& strProjectID, bool ueberschreiben, bool&,
                       bool& connectionSuccess, bool&, QString&, const t_ArrQuiranInputDatanormArtikel&,
                       const QString& einsatz, t_enumProgrammteil,
                       const t_PelmTeilsatzSchreiber& teilsatz) override {
        aufrufe << QStringList{projektnummer,
                               projektbezeichnung,
                               QString::number(berechnungsart),
                               firmenkopf,
                               waehrungssymbol,
                               QString::number(flags),
                               strProjectID,
                               ueberschreiben ? "1" : "0",
                               einsatz};
        angebotID = 5;
        positionsID = 50;
        connectionSuccess = true;
        return teilsatz ? teilsatz(angebotID, positionsID) : true;
    }
    QList<QStringList> aufrufe;
};

TEST(SaveInPelm, HandsTheStoreToTheOfferDatabaseOnlyInItsMode) {
    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = umgebung.starteDienste();
    tools->setKommandozeile({QStringLiteral("quiran")});
    tools->starteProgramm();
    auto* protokoll = new TPelmProtokoll;
    tools->database.reset(protokoll);
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    ASSERT_TRUE(s);
    s->setStandardFirmenkopf(QStringLiteral("Firma"));
    s->setStandardFax(true);

    int angebotID = 0, positionsID = 0;
    bool eintrag = false, verbindung = false, vorhanden = false;
    QString fehler;
    auto speichere = [&](bool mitPreisen, const t_PelmTeilsatzSchreiber& teilsatz) {
        return s->saveInPelm("Schule", "Meier", "12.12.2026", "", "", "A_B_C_1", mitPreisen, 1, angebotID,
                             positionsID, "4711", true, eintrag, verbindung, vorhanden, fehler, {}, "A_HEIZ",
                             HEIZUNGSANLAGE, teilsatz);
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
    EXPECT_FALSE(speichere(false, [](int, int) { return false; }));
    ASSERT_EQ(protokoll->aufrufe.size(), 2);
    EXPECT_EQ(protokoll->aufrufe[0],
              QStringList({"A_B_C_1", "Schule", "129", "Firma", "€", "1", "4711", "1", "A_HEIZ"}));
    EXPECT_EQ(protokoll->aufrufe[1][2], "1");
    EXPECT_EQ(teilsatzPosition, 50);
    EXPECT_EQ(positionsID, 50);
    EXPECT_TRUE(verbindung);
}

} // namespace
