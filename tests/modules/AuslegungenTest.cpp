// What the vessel-sizing managers share about their sizings, on the heating plant and the chilled-water
// network: the switch to a sizing's alternative solution, which must be undone also when building the
// article list fails; the cap valves of plants with several generators; and the offer record written
// from the columns a part gives.

#include "ModulAusgabeSupport.h"

#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAuslegungen.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

class Auslegungen : public ModulTest {
protected:
    // A calculated heating plant of two generators, not individually protected.
    TAusdehnungBerechnung* heizung(int leistung1, int leistung2) {
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = leistung1;
        TAusdehnungBerechnung* m = anlage(vorlage);
        m->getErzeuger()->addErzeugerElement(2, leistung2, -1, 0);
        m->berechneLoesung(false, false);
        return m;
    }
    // The template's chilled-water network with two chillers of the given power and content; rohrnetz
    // litres of piping.
    TKaltwassernetzBerechnung* kaltwasser(int leistung, double inhalt, double rohrnetz) {
        ausVorlage(KALTWASSERNETZ);
        TKaltwassernetzBerechnung* m = tools->getKaltwassernetz();
        TKaltwassernetzErzeuger* E = m->getErzeuger();
        E->getErzeugerElement(0)->setLeistung(leistung);
        E->getErzeugerElement(0)->setInhalt(inhalt);
        E->addErzeugerElement(KUEHLMASCHINE, leistung, inhalt);
        E->setEinzelabsicherung(false);
        m->getSystem()->setRohrnetz(rohrnetz);
        m->berechneLoesung(false);
        return m;
    }
};

TEST_F(Auslegungen, AFailedArticleListLeavesTheUsersChoiceAndTheDatabaseAsTheyWere) {
    // Both parts list the alternative under the same switch: a list that fails half-way must neither
    // leave the alternative chosen on the result page nor file the next list as an alternative.
    const struct {
        const char* teil;
        t_enumProgrammteil programmteil;
        // The whole plant's sizing of a calculated part that offers an alternative solution.
        std::function<TAusdehnungAuslegung*()> W;
    } teile[] = {
        {"heating plant", HEIZUNGSANLAGE, [this] { return heizung(100, 60)->getHeizungAuslegung(-1); }},
        {"chilled-water network", KALTWASSERNETZ,
         [this] { return kaltwasser(29000, 3000.0, 200000.0)->getAuslegung(-1); }},
    };
    for (const auto& teil : teile) {
        TAusdehnungAuslegung* W = teil.W();
        ASSERT_TRUE(W) << teil.teil;
        W->setErgebnisAlternative(true);
        ASSERT_TRUE(W->isErgebnisAlternative()) << teil.teil << ": both kinds of solution are needed";
        TQuiranDatabaseAccess* db = tools->getDBAccess();
        const bool station = W->getDSAusgewaehlt();
        for (const bool fuerAlternative : {false, true}) {
            bool gescheitert = false;
            try {
                const TAlternativeUmschaltung umschaltung(*db, *W, fuerAlternative);
                EXPECT_EQ(W->getDSAusgewaehlt(), fuerAlternative ? !station : station) << teil.teil;
                EXPECT_EQ(db->iAusdruckAlternative, fuerAlternative ? 1 : 0) << teil.teil;
                throw std::runtime_error("the list failed");
            } catch (const std::runtime_error&) {
                gescheitert = true;
            }
            ASSERT_TRUE(gescheitert);
            EXPECT_EQ(W->getDSAusgewaehlt(), station) << teil.teil << " " << fuerAlternative;
            EXPECT_EQ(db->iAusdruckAlternative, 0) << teil.teil << " " << fuerAlternative;
        }
        // The real list switches and switches back the same way.
        const t_ArrQuiranInputDatanormArtikel liste =
            tools->getProgrammteil(teil.programmteil)->aktuelleArtikelliste(false);
        EXPECT_FALSE(artikelDerGruppe(liste, ABSICHERUNG_SYSTEM_NETZ, 1).isEmpty()) << teil.teil;
        EXPECT_EQ(W->getDSAusgewaehlt(), station) << teil.teil;
        EXPECT_EQ(db->iAusdruckAlternative, 0) << teil.teil;
    }
}

TEST_F(Auslegungen, SeveralGeneratorsServedByOneVesselGetACapValveOnEachLine) {
    // Small plants take a single vessel: each generator's line then carries the cap valve for its own
    // power, in the generator's group; the whole plant's group holds none of them.
    struct {
        const char* teil;
        std::function<TQuiranProgrammteilBerechnung*()> baue;
        std::function<TAusdehnungAuslegung*()> W;
        int leistung1;
        int leistung2;
    } faelle[] = {
        {"heating plant", [this] { return heizung(100, 60); },
         [this] { return tools->getHeizungsanlage()->getHeizungAuslegung(-1); }, 100, 60},
        {"chilled-water network", [this] { return kaltwasser(40, 20.0, 300.0); },
         [this] { return tools->getKaltwassernetz()->getAuslegung(-1); }, 40, 40},
    };
    for (const auto& f : faelle) {
        TQuiranProgrammteilBerechnung* m = f.baue();
        const TAusdehnungAuslegung* W = f.W();
        ASSERT_TRUE(W) << f.teil;
        ASSERT_FALSE(W->getDSAusgewaehlt()) << f.teil;
        ASSERT_EQ(W->magErgebnisRecord().Anzahl, 1) << f.teil;
        const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
        const int leistungen[] = {f.leistung1, f.leistung2};
        for (int nr = 1; nr <= 2; ++nr) {
            const QString ventil =
                TAusdehnungAuslegung::anhaengenGlobalKappenventil(tools, leistungen[nr - 1], false, false);
            ASSERT_FALSE(ventil.isEmpty()) << f.teil << " " << nr;
            EXPECT_TRUE(artikelDerGruppe(liste, ABSICHERUNG_WE_NR, nr).contains(ventil))
                << f.teil << " " << nr;
            EXPECT_FALSE(artikelDerGruppe(liste, ABSICHERUNG_SYSTEM_NETZ, 0).contains(ventil))
                << f.teil << " " << nr;
        }
    }
}

TEST_F(Auslegungen, TheOfferRecordIsWrittenFromThePartsColumnsOnlyInTheOfferDatabaseMode) {
    const TPelmAbfrage zeilen = mitAngebot(tools, QStringLiteral("4711"));
    ASSERT_TRUE(zeilen.angelegt);
    t_PelmKaltwassernetz werte;
    werte.kuehlregister = 1234.5;
    const struct {
        const char* fall;
        bool angebotsdatenbank;
        t_enumProgrammteil teil;
        bool geschrieben;
    } faelle[] = {
        {"outside the offer-database mode", false, KALTWASSERNETZ, false},
        {"a part without a record of its own", true, SCHNELLAUSLEGUNG, false},
        {"the chilled-water network", true, KALTWASSERNETZ, true},
    };
    for (const auto& f : faelle) {
        tools->pelmVersion = f.angebotsdatenbank;
        bool gefragt = false;
        const bool geschrieben = speichereAngebotssatz(tools, f.teil, 7, 70, false, [&] {
            gefragt = true;
            return TQuiranPelm::spalten(werte);
        });
        EXPECT_EQ(geschrieben, f.geschrieben) << f.fall;
        // Outside the mode the part's output record is not even computed.
        if (!f.angebotsdatenbank) {
            EXPECT_FALSE(gefragt) << f.fall;
        }
    }
    const auto saetze = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kaltwassernetz\""));
    ASSERT_EQ(saetze.size(), 1);
    EXPECT_EQ(saetze[0].value(QStringLiteral("Angebot_ID")).toInt(), 7);
    EXPECT_EQ(saetze[0].value(QStringLiteral("Positions_ID")).toInt(), 70);
    EXPECT_DOUBLE_EQ(saetze[0].value(QStringLiteral("Kühlregister")).toDouble(), 1234.5);
}

// Outside the offer-database mode no part writes its record, and none opens the offer database.
struct TTeilOhneAngebot {
    const char* name;
    t_enumProgrammteil teil;
    std::function<void(TQuiranProgrammteilBerechnung*)> rechne;
};

void PrintTo(const TTeilOhneAngebot& t, std::ostream* os) {
    *os << t.name;
}

class OhneAngebotsdatenbank : public ModulTest, public ::testing::WithParamInterface<TTeilOhneAngebot> {};

TEST_P(OhneAngebotsdatenbank, TheOfferDatabaseIsLeftAloneOutsideItsMode) {
    TQuiranProgrammteilBerechnung* m = ausVorlage(GetParam().teil);
    ASSERT_TRUE(m);
    GetParam().rechne(m);
    pruefeOhneAngebotsdatenbank(m);
}

template <class M> std::function<void(TQuiranProgrammteilBerechnung*)> rechneLoesung() {
    return [](TQuiranProgrammteilBerechnung* m) { static_cast<M*>(m)->berechneLoesung(); };
}

INSTANTIATE_TEST_SUITE_P(
    Teile, OhneAngebotsdatenbank,
    ::testing::Values(
        TTeilOhneAngebot{"NurEntgasung", NUR_ENTGASUNG, rechneLoesung<TNurEntgasungBerechnung>()},
        TTeilOhneAngebot{"Wassererwaermer", WASSERERWAERMER,
                         [](TQuiranProgrammteilBerechnung* m) {
                             static_cast<TWassererwaermerBerechnung*>(m)->berechneLoesung(true);
                         }},
        TTeilOhneAngebot{"Systemkreis", SYSTEMKREIS, rechneLoesung<TSystemkreisBerechnung>()},
        TTeilOhneAngebot{"Solaranlage", SOLARANLAGE, rechneLoesung<TSolaranlageBerechnung>()},
        TTeilOhneAngebot{"Druckerhoehung", DRUCKERHOEHUNG, rechneLoesung<TDruckerhoehungBerechnung>()}),
    [](const ::testing::TestParamInfo<TTeilOhneAngebot>& info) { return std::string(info.param.name); });

} // namespace
