// Reference plants of the parts with a vessel sizing, each a template, a small and a large plant: what
// an engineer signs must hold for every offered vessel, and the printed filling pressure must keep the
// plant below its final pressure when it is at its hottest.

#include "ModulTestSupport.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageDruecke.h"
#include "modules/SolaranlageSystem.h"
#include "modules/SolaranlageTemperaturen.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// The pressure in a vessel of g litres with the gas pre-charged to p0, filled at pf, after dV more
// litres of water came into it (Boyle's law on the gas cushion).
double enddruck(double g, double p0, double pf, double dV) {
    const double gas = g * (p0 + 1.0) / (pf + 1.0) - dV;
    return gas > 0.0 ? g * (p0 + 1.0) / gas - 1.0 : std::numeric_limits<double>::infinity();
}

// What the plant asks of its vessel: the smallest water reserve of the part's own rule, the printed
// filling pressure and the water that comes into the vessel from that filling up to the plant's
// highest temperature.
struct t_Anspruch {
    double minReserve = 0.0;
    double fuelldruck = 0.0;
    double zuwachs = 0.0;
};

class Referenzanlagen : public ModulTest {
protected:
    // Every offered vessel holds the required volume and the minimum reserve; the chosen one, filled at
    // the printed pressure, ends at or below pe; the safety valve stands at least half a bar above pe.
    static void pruefe(TAusdehnungAuslegung& W, const t_Anspruch& a) {
        ASSERT_GT(W.magAnzahl(), 0);
        const int wahl = W.getMagWahl();
        for (int i = 0; i < W.magAnzahl(); ++i) {
            W.setMagWahl(i);
            SCOPED_TRACE(W.magArtikelNr(0).toStdString());
            EXPECT_GE(W.magGVolumen(), W.magVnSoll() - 1e-9);
            EXPECT_GE(W.magWasservorlageInh(), a.minReserve - 1e-9);
        }
        W.setMagWahl(wahl);
        EXPECT_LE(enddruck(W.magGVolumen(), W.getMindestbetrieb(), a.fuelldruck, a.zuwachs),
                  W.getAnlagenend() + 1e-6);
        EXPECT_GE(W.getAnsprechdruck() - W.getAnlagenend(), 0.5 - 1e-9);
    }
};

// ---- Heating ------------------------------------------------------------------------------------------

TEST_F(Referenzanlagen, HeatingPlants) {
    struct {
        const char* fall;
        int leistung;
        double statisch;
        double sonstigerInhalt;
    } const faelle[] = {
        {"template values, 100 kW", 100, 1.0, 0.0},
        {"small house, 15 kW", 15, 0.8, 0.0},
        {"300 kW 70/50 °C, 25 m static height, about 5,800 l", 300, 2.5, 3600.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = f.leistung;
        vorlage.statisch = f.statisch;
        vorlage.sonstigerInhalt = f.sonstigerInhalt;
        TAusdehnungBerechnung* m = anlage(vorlage);
        m->berechneLoesung(false, false);
        TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
        ASSERT_TRUE(W);
        if (W->getDSAusgewaehlt())
            W->setErgebnisAlternative(true);
        t_VolumenvorlageAusgabe vorlageW;
        double eff = 0.0, inh = 0.0;
        m->getWasservorlage(vorlageW, eff, inh, false);
        pruefe(*W, {vorlageW.Tatsaechlich, m->fuelldruck(false),
                    W->getBerechnungsvolumen() * W->getAusdehnung() / 100.0});
    }
}

// ---- Chilled water ------------------------------------------------------------------------------------

class KaltwasserReferenz : public Referenzanlagen {
protected:
    TKaltwassernetzBerechnung* netz(double frostschutz, double vorlauf, double ruecklauf, double tMin,
                                    double tMax, int leistung, double erzeugerInhalt, double rohrnetz,
                                    double statisch) {
        ModulTest::ausVorlage(KALTWASSERNETZ);
        TKaltwassernetzBerechnung* m = tools->getKaltwassernetz();
        TKaltwassernetzTemperaturen* T = m->getTemperaturen();
        T->setFrostschutz(frostschutz);
        T->setSystemMax(tMax);
        T->setRuecklauf(ruecklauf);
        T->setVorlauf(vorlauf);
        T->setSystemMin(tMin);
        m->getErzeuger()->getErzeugerElement(0)->setLeistung(leistung);
        m->getErzeuger()->getErzeugerElement(0)->setInhalt(erzeugerInhalt);
        m->getSystem()->setVerbraucher(0.0);
        m->getSystem()->setPufferspeicher(0.0);
        m->getSystem()->setRohrnetz(rohrnetz);
        m->getDruecke()->setStatisch(statisch);
        return m;
    }
    static t_Anspruch anspruch(TKaltwassernetzBerechnung& m, const TAusdehnungAuslegung& W) {
        const TKaltwassernetzTemperaturen* T = m.getTemperaturen();
        const double V = W.getBerechnungsvolumen();
        return {V * m.getSystem()->getWasservorlage() / 100.0, m.fuelldruck(false),
                V * TAusdehnungTemperaturen::ausdehnungsfaktor(T->getSystemMax(), T->getSystemMin(),
                                                               T->getFrostschutz() / 100.0)};
    }
};

TEST_F(KaltwasserReferenz, NetworksOfTheTemplateASmallAndALargeOne) {
    const struct {
        const char* fall;
        std::function<TKaltwassernetzBerechnung*()> baue;
        // A chosen pressure station gives way to the vessel alternative.
        bool alternative;
    } faelle[] = {
        {"template",
         [this] {
             ModulTest::ausVorlage(KALTWASSERNETZ);
             return tools->getKaltwassernetz();
         },
         true},
        {"50 kW, 34 % glycol, 2/8 °C, -10..40 °C, 570 l, pst 1.0",
         [this] { return netz(34.0, 2.0, 8.0, -10.0, 40.0, 50, 20.0, 550.0, 1.0); }, false},
        {"400 kW, 30 % glycol, 6/12 °C, 8,000 l",
         [this] { return netz(30.0, 6.0, 12.0, -5.0, 35.0, 400, 150.0, 7850.0, 2.0); }, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TKaltwassernetzBerechnung* m = f.baue();
        m->berechneErgebnis(false);
        TAusdehnungAuslegung* W = m->getAuslegung(-1);
        ASSERT_TRUE(W);
        if (f.alternative && W->getDSAusgewaehlt())
            W->setErgebnisAlternative(true);
        pruefe(*W, anspruch(*m, *W));
    }
}

// A chiller with its own safety devices keeps its own vessel for its own content when its valves are
// shut, whatever keeps the network's pressure; the whole range of vessels that hold it is offered (with
// a valve of 3 bar: the catalogue's small vessels stand no more).
TEST_F(KaltwasserReferenz, ASeparatelyProtectedChillerGetsAVesselForItsOwnContent) {
    TKaltwassernetzBerechnung* m = netz(30.0, 6.0, 12.0, -5.0, 35.0, 400, 150.0, 7850.0, 1.0);
    m->getErzeuger()->setEinzelabsicherung(true);
    m->berechneErgebnis(false);
    ASSERT_TRUE(m->getAuslegung(-1));
    TAusdehnungAuslegung* Wi = m->getAuslegung(0);
    ASSERT_TRUE(Wi);
    const TKaltwassernetzTemperaturen* T = m->getTemperaturen();
    const double pe = Wi->getAnlagenend();
    const double p0 = Wi->getMindestbetrieb();
    const double ve =
        150.0 * TAusdehnungTemperaturen::ausdehnungsfaktor(T->getSystemMax(), T->getSystemMin(), 0.3);
    // The expansion of its 150 l and a reserve of 3 l under the pressure ratio: about 19 l here.
    EXPECT_NEAR(Wi->magVnSoll(), (ve + 3.0) * (pe + 1.0) / (pe - p0), 1e-9);
    EXPECT_LT(Wi->magVnSoll(), 30.0);
    EXPECT_LT(Wi->magGVolumen(), 100.0) << Wi->magArtikelNr(0).toStdString();
    pruefe(*Wi, {3.0, Wi->magFuelldruck(), ve});
}

// ---- Solar --------------------------------------------------------------------------------------------

class SolarReferenz : public Referenzanlagen {
protected:
    TSolaranlageBerechnung* solar(double flaeche, double rohrleitung, double uebertrager, double statisch,
                                  double stillstand) {
        ModulTest::ausVorlage(SOLARANLAGE);
        TSolaranlageBerechnung* m = tools->getSolaranlage();
        m->getSystem()->getKollektorElement(0)->setFlaeche(flaeche);
        m->getSystem()->setRohrleitungsinhalt(rohrleitung);
        m->getSystem()->setUebertragerinhalt(uebertrager);
        m->getDruecke()->setStatisch(statisch);
        if (stillstand > 0.0)
            m->getTemperaturen()->setStillstand(stillstand);
        return m;
    }
    // Printed for a filling at 10 °C: from there the fluid expands to the evaporation temperature and
    // the collectors' steam comes on top.
    static t_Anspruch anspruch(TSolaranlageBerechnung& m, const TAusdehnungAuslegung& W) {
        const TSolaranlageTemperaturen* T = m.getTemperaturen();
        const double V = m.getSystem()->gesamtinhalt(-1);
        const auto f = [T](double t) {
            return TAusdehnungTemperaturen::ausdehnungsfaktor(t, T->getMinSystemtemperatur(),
                                                              T->getFrostschutz() / 100.0,
                                                              TSolaranlageTemperaturen::SOLARFLUID);
        };
        const double minReserve = V < 300.0 ? 3.0 : V / 100.0;
        return {minReserve, m.berechneAusgabedaten(false).fuelldruck,
                V * (f(T->getVerdampfungstemperatur()) - f(TAusdehnungTemperaturen::FUELLTEMPERATUR)) +
                    W.getWz()};
    }
};

TEST_F(SolarReferenz, TheTemplatesPlant) {
    ModulTest::ausVorlage(SOLARANLAGE);
    TSolaranlageBerechnung* m = tools->getSolaranlage();
    m->berechneErgebnis(false);
    TAusdehnungAuslegung* W = m->getAuslegung();
    ASSERT_TRUE(W);
    pruefe(*W, anspruch(*m, *W));
    // The filling pressure printed "at 10 °C filling temperature" is the table's row at 10 °C, not the
    // one at the lowest system temperature.
    const t_Ausgabe_Solaranlage r = m->berechneAusgabedaten(false);
    ASSERT_LT(r.minTemp, TAusdehnungTemperaturen::FUELLTEMPERATUR);
    bool zeile10 = false;
    for (const t_Fuelldruckelement& z : r.fuelldrucktabelle) {
        if (z.fuelltemperatur == TAusdehnungTemperaturen::FUELLTEMPERATUR) {
            zeile10 = true;
            EXPECT_DOUBLE_EQ(r.fuelldruck, z.fuelldruck);
        }
    }
    EXPECT_TRUE(zeile10);
    EXPECT_GT(r.fuelldruck, r.fuelldrucktabelle.constFirst().fuelldruck);
}

TEST_F(SolarReferenz, SmallAndLargePlants) {
    struct {
        const char* fall;
        double flaeche;
        double rohrleitung;
        double uebertrager;
        double statisch;
        double stillstand;
    } const faelle[] = {
        {"5 m², pipes 10 l, exchanger 5 l, pst 1.0", 5.0, 10.0, 5.0, 1.0, 0.0},
        {"30 m², pipes DN 20 x 50 m, exchanger 8 l, pst 1.2", 30.0, 15.7, 8.0, 1.2, 0.0},
        {"60 m² with a 180 °C standstill", 60.0, 40.0, 12.0, 1.5, 180.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TSolaranlageBerechnung* m = solar(f.flaeche, f.rohrleitung, f.uebertrager, f.statisch, f.stillstand);
        m->berechneErgebnis(false);
        TAusdehnungAuslegung* W = m->getAuslegung();
        ASSERT_TRUE(W);
        pruefe(*W, anspruch(*m, *W));
    }
}

// ---- Geothermal source --------------------------------------------------------------------------------

TEST_F(Referenzanlagen, GeothermalSourceOfTheTemplate) {
    ModulTest::ausVorlage(ERDWAERMEQUELLE);
    TErdwaermequelleBerechnung* m = tools->getErdwaermequelle();
    ASSERT_TRUE(m);
    m->berechneErgebnis(false);
    TAusdehnungAuslegung* W = m->getAuslegung();
    ASSERT_TRUE(W);
    const TKaltwassernetzTemperaturen* T = m->getTemperaturen();
    const double V = W->getBerechnungsvolumen();
    pruefe(*W, {V * m->getSystem()->getWasservorlage() / 100.0, m->fuelldruck(false),
                V * TAusdehnungTemperaturen::ausdehnungsfaktor(T->getSystemMax(), T->getSystemMin(),
                                                               T->getFrostschutz() / 100.0)});
}

} // namespace
