// The heat-exchanger input: its limits, the temperature rules of the two sides, the recalculation from
// whichever of duty and flows was entered last (with the fluid table of the sample database), the mode
// switch and the stored form.

#include "ModulTestSupport.h"

#include "foundation/QuiranFluiddichte.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/WaermeuebertragerEingabe.h"
#include "modules/WaermeuebertragerMedien.h"

namespace {

struct t_Seite {
    double ein = 0.0;
    double aus = 0.0;
    int medium = MEDIUM_WASSER;
    double durchfluss = 0.0;
};

class WaermeuebertragerEingabe : public ModulTest {
protected:
    // An input as a stored project holds it: temperatures in kelvin, flows in m³/s.
    std::unique_ptr<TWaermeuebertragerEingabe_halvix> eingabe(TEnumTemperaturSystem system, t_Seite primaer,
                                                              t_Seite sekundaer, double leistung = 100.0,
                                                              int parallel = 1) {
        const auto seite = [](const t_Seite& s) {
            return QStringLiteral("<mediumWert>%1</mediumWert><subMediumWert>%1</subMediumWert>"
                                  "<konzentration>100</konzentration>"
                                  "<eintrittstemperatur>%2</eintrittstemperatur>"
                                  "<austrittstemperatur>%3</austrittstemperatur>"
                                  "<durchfluss>%4</durchfluss><druckverlust>20</druckverlust>")
                .arg(s.medium)
                .arg(s.ein + 273.15, 0, 'f', 9)
                .arg(s.aus + 273.15, 0, 'f', 9)
                .arg(s.durchfluss / 3600.0, 0, 'f', 12);
        };
        const QString xml = QStringLiteral("<eingabe><leistung>%1</leistung><parallel>%2</parallel>"
                                           "<inReihe>1</inReihe><temperaturSystem>%3</temperaturSystem>"
                                           "<s1s2>%4</s1s2><s3s4>%5</s3s4></eingabe>")
                                .arg(leistung)
                                .arg(parallel)
                                .arg(int(system))
                                .arg(seite(primaer), seite(sekundaer));
        return TWaermeuebertragerEingabe_halvix::loadXML(tools, xml, false, WAERMEUEBERTRAGER);
    }
    // Water 90 -> 70 on the warm side, water 50 -> 70 on the cold side.
    std::unique_ptr<TWaermeuebertragerEingabe_halvix> wasserWasser() {
        return eingabe(tsHeizung, {90.0, 70.0}, {50.0, 70.0});
    }
};

TEST_F(WaermeuebertragerEingabe, TheFluidTableOfTheSampleDatabaseIsRead) {
    EXPECT_FALSE(wasserWasser()->getArrStoffdaten().isEmpty());
}

// The fluid table keys its glycol rows by mass; the vessel parts take the share by volume. The share by
// volume the exchanger shows for a row is the fluid the vessel parts compute for that share: one typed
// concentration, one density. (Taken as it stands, ethylene glycol 34 % would be 5 kg/m³ denser in the
// vessel parts than in the exchanger.) The two sources' propylene glycol differ by a few kg/m³ whatever
// the basis, since its density lies close to water's.
TEST_F(WaermeuebertragerEingabe, TheShareShownForAFluidRowIsTheFluidTheVesselPartsCompute) {
    const t_ArrQuiranWTStoffdaten tabelle = wasserWasser()->getArrStoffdaten();
    const struct {
        int medium;
        t_enumGlykol glykol;
        double toleranz; // kg/m³
    } medien[] = {{MEDIUM_ETHYLENGLYKOL, t_enumGlykol::ETHYLENGLYKOL, 3.0},
                  {MEDIUM_PROPYLENGLYKOL, t_enumGlykol::PROPYLENGLYKOL, 4.5}};
    for (const auto& m : medien) {
        for (const int konz : konzentrationenDesMediums(m.medium)) {
            const double volumen = volumenanteilDerKonzentration(m.medium, konz / 100.0);
            for (const double t : {0.0, 20.0, 40.0, 60.0, 80.0}) {
                SCOPED_TRACE(testing::Message()
                             << m.medium << ": " << konz << " % by mass at " << t << " °C");
                const double tauscher = 1000.0 * interpoliereStoffdaten(tabelle, m.medium, konz, t).Dich;
                ASSERT_GT(tauscher, 900.0);
                EXPECT_NEAR(dichteWasserGlykol(m.glykol, t, volumen), tauscher, m.toleranz);
            }
        }
    }
    // The same 34 % read by volume would be another fluid.
    EXPECT_GT(dichteWasserGlykol(t_enumGlykol::ETHYLENGLYKOL, 20.0, 0.34) -
                  1000.0 * interpoliereStoffdaten(tabelle, MEDIUM_ETHYLENGLYKOL, 34, 20.0).Dich,
              4.0);
    // The handbook's pairs of mass and volume shares.
    EXPECT_NEAR(volumenanteilDerKonzentration(MEDIUM_ETHYLENGLYKOL, 0.30), 0.277, 0.001);
    EXPECT_NEAR(volumenanteilDerKonzentration(MEDIUM_ETHYLENGLYKOL, 0.34), 0.316, 0.001);
    EXPECT_NEAR(volumenanteilDerKonzentration(MEDIUM_PROPYLENGLYKOL, 0.30), 0.292, 0.002);
    EXPECT_DOUBLE_EQ(volumenanteilDerKonzentration(MEDIUM_WASSER, 1.0), 1.0);
    EXPECT_NEAR(massenanteilGlykol(t_enumGlykol::ETHYLENGLYKOL,
                                   volumenanteilGlykol(t_enumGlykol::ETHYLENGLYKOL, 0.34)),
                0.34, 1e-12);
}

// The temperatures as the page's table names them, and the sentence that tells one moved by its rule.
const char* const E1 = "Eintrittstemperatur (primäre Seite)";
const char* const A1 = "Austrittstemperatur (primäre Seite)";
const char* const E2 = "Eintrittstemperatur (sekundäre Seite)";
const char* const A2 = "Austrittstemperatur (sekundäre Seite)";
QString verschoben(const char* wert, const char* vergleich, const char* andere, const char* figur) {
    return QStringLiteral("Der Wert %1 wurde nach der Regel %1 %2 %3 auf %4 °C gesetzt.")
        .arg(QString::fromUtf8(wert), QString::fromUtf8(vergleich), QString::fromUtf8(andere),
             QString::fromUtf8(figur));
}

// A temperature typed on the wrong side of the one that bounds it is moved, and the message names it and
// every other temperature the rules moved with it, each with its new figure and its rule.
TEST_F(WaermeuebertragerEingabe, ATemperatureOnTheWrongSideIsMovedWithItsMessage) {
    enum Wert { EINTRITT, AUSTRITT };
    struct Fall {
        const char* name;
        TEnumTemperaturSystem system;
        t_Seite primaer;
        t_Seite sekundaer;
        Wert wert;
        bool forS3S4;
        double eingabe;
        double erwartet;
        QString meldung; // empty: none
    };
    const t_Seite heizPrimaer{80.0, 60.0}, heizSekundaer{40.0, 55.0};
    const t_Seite kuehlPrimaer{6.0, 12.0}, kuehlSekundaer{18.0, 14.0};
    const Fall faelle[] = {
        {"heating, primary outlet above its inlet", tsHeizung, heizPrimaer, heizSekundaer, AUSTRITT, false,
         90.0, 60.0, verschoben(A1, "<", E1, "60.0")},
        {"heating, primary outlet equal to its inlet", tsHeizung, heizPrimaer, heizSekundaer, AUSTRITT, false,
         80.0, 60.0, verschoben(A1, "<", E1, "60.0")},
        {"cooling, primary outlet below its inlet", tsKuehlung, kuehlPrimaer, kuehlSekundaer, AUSTRITT, false,
         4.0, 26.0, verschoben(A1, ">", E1, "26.0") + QLatin1Char('\n') + verschoben(E2, ">", A1, "27.0")},
        {"heating, secondary outlet below its inlet", tsHeizung, heizPrimaer, heizSekundaer, AUSTRITT, true,
         30.0, 60.0, verschoben(A2, ">", E2, "60.0")},
        {"heating, secondary outlet at the primary inlet", tsHeizung, heizPrimaer, heizSekundaer, AUSTRITT,
         true, 80.0, 79.0, verschoben(A2, "<", E1, "79.0")},
        {"cooling, secondary outlet at the primary inlet", tsKuehlung, kuehlPrimaer, kuehlSekundaer, AUSTRITT,
         true, 6.0, 7.0, verschoben(A2, ">", E1, "7.0")},
        {"cooling, secondary outlet above its inlet", tsKuehlung, kuehlPrimaer, kuehlSekundaer, AUSTRITT,
         true, 20.0, 7.0, verschoben(A2, "<", E2, "7.0")},
        {"heating, secondary inlet at the primary outlet", tsHeizung, heizPrimaer, heizSekundaer, EINTRITT,
         true, 60.0, 59.0,
         verschoben(E2, "<", A1, "59.0") + QLatin1Char('\n') + verschoben(A2, ">", E2, "79.0")},
        {"cooling, secondary inlet below the primary outlet", tsKuehlung, kuehlPrimaer, kuehlSekundaer,
         EINTRITT, true, 10.0, 13.0,
         verschoben(E2, ">", A1, "13.0") + QLatin1Char('\n') + verschoben(A2, "<", E2, "7.0")},
        {"heating, a fitting secondary outlet", tsHeizung, heizPrimaer, heizSekundaer, AUSTRITT, true, 58.0,
         58.0, QString()},
        {"the primary inlet has only its limits", tsHeizung, heizPrimaer, heizSekundaer, EINTRITT, false,
         300.0, 225.0, QStringLiteral("höchstens")},
    };
    for (const Fall& f : faelle) {
        auto e = eingabe(f.system, f.primaer, f.sekundaer);
        const t_DialogueForPermission d = f.wert == EINTRITT
                                              ? e->setEintrittstemperatur(f.eingabe, f.forS3S4, false)
                                              : e->setAustrittstemperatur(f.eingabe, f.forS3S4, false);
        const double ist =
            f.wert == EINTRITT ? e->getEintrittstemperatur(f.forS3S4) : e->getAustrittstemperatur(f.forS3S4);
        EXPECT_NEAR(ist, f.erwartet, 1e-9) << f.name;
        EXPECT_EQ(d.haveToShow, !f.meldung.isEmpty()) << f.name;
        if (f.meldung == QStringLiteral("höchstens")) {
            EXPECT_TRUE(d.translation.contains(f.meldung)) << f.name;
        } else {
            EXPECT_EQ(d.translation, f.meldung) << f.name;
        }
        EXPECT_TRUE(d.isItJustAMessage || !d.haveToShow) << f.name;
    }
}

// A primary inlet typed below the primary outlet moves three temperatures: the primary outlet 20 K below
// it, the secondary inlet below that, and the secondary outlet below the new primary inlet. The message
// names each of them with its new figure.
TEST_F(WaermeuebertragerEingabe, APrimaryInletThatMovesThreeTemperaturesNamesThemAll) {
    auto e = eingabe(tsHeizung, {80.0, 60.0}, {50.0, 70.0});
    const t_DialogueForPermission d = e->setEintrittstemperatur(55.0, false, false);
    EXPECT_DOUBLE_EQ(e->getEintrittstemperatur(false), 55.0);
    EXPECT_DOUBLE_EQ(e->getAustrittstemperatur(false), 35.0);
    EXPECT_DOUBLE_EQ(e->getEintrittstemperatur(true), 34.0);
    EXPECT_DOUBLE_EQ(e->getAustrittstemperatur(true), 54.0);
    EXPECT_EQ(d.translation, verschoben(A1, "<", E1, "35.0") + QLatin1Char('\n') +
                                 verschoben(E2, "<", A1, "34.0") + QLatin1Char('\n') +
                                 verschoben(A2, "<", E1, "54.0"));
}

TEST_F(WaermeuebertragerEingabe, ANewPrimaryOutletChecksTheSecondaryInletAgainstIt) {
    auto e = eingabe(tsHeizung, {90.0, 70.0}, {50.0, 65.0});
    const t_DialogueForPermission d = e->setAustrittstemperatur(45.0, false, false);
    EXPECT_EQ(d.translation, verschoben(E2, "<", A1, "44.0"));
    EXPECT_DOUBLE_EQ(e->getAustrittstemperatur(false), 45.0);
    EXPECT_DOUBLE_EQ(e->getEintrittstemperatur(true), 44.0);
    // The flows follow the new temperature differences from the duty.
    EXPECT_GT(e->getDurchfluss(false), 0.0);
    EXPECT_GT(e->getDurchfluss(true), 0.0);
}

TEST_F(WaermeuebertragerEingabe, UnitsInParallelAndInSeriesStayBetweenOneAndFour) {
    struct Fall {
        int eingabe;
        int erwartet;
        const char* meldung; // a word of the limit message, or none
    };
    const Fall faelle[] = {{5, 4, "höchstens"}, {0, 1, "mindestens"}, {3, 3, nullptr}, {-2, 1, "mindestens"}};
    auto e = wasserWasser();
    for (const Fall& f : faelle) {
        for (const bool reihe : {false, true}) {
            const t_DialogueForPermission d = reihe ? e->setInReihe(f.eingabe) : e->setParallel(f.eingabe);
            EXPECT_EQ(reihe ? e->getInReihe() : e->getParallel(), f.erwartet) << f.eingabe << reihe;
            EXPECT_EQ(d.haveToShow, f.meldung != nullptr) << f.eingabe;
            if (f.meldung) {
                EXPECT_TRUE(d.translation.contains(QString::fromUtf8(f.meldung)))
                    << d.translation.toStdString();
            }
        }
    }
}

TEST_F(WaermeuebertragerEingabe, TheValueEnteredLastDecidesAndTheOthersFollow) {
    auto e = wasserWasser();
    // Water has rho * c near 1 (kg/dm³, kcal/kg K): 500 kW over 20 K are about 21.5 m³/h per side.
    e->setLeistung(500.0, false);
    EXPECT_EQ(e->getBerechnungsart(), wtbLeistung);
    const double primaer = e->getDurchfluss(false);
    EXPECT_NEAR(primaer, 500.0 * 860.0 / 20.0 / 1000.0, 1.0);
    EXPECT_NEAR(e->getDurchfluss(true), 500.0 * 860.0 / 20.0 / 1000.0, 1.0);
    const t_WaermeuebertragerSxSx s = e->getSxSx(false);
    EXPECT_NEAR(primaer, 500.0 * 860.0 / (20.0 * s.eRho * s.eCp) / 1000.0, 1e-9);

    // The primary flow doubled: the duty doubles, the secondary flow follows from it.
    const double sekundaer = e->getDurchfluss(true);
    EXPECT_FALSE(e->setDurchfluss(2.0 * primaer, false, false).haveToShow);
    EXPECT_EQ(e->getBerechnungsart(), wtbDurchflussPrimaer);
    EXPECT_NEAR(e->getLeistung(), 1000.0, 1e-6);
    EXPECT_NEAR(e->getDurchfluss(true), 2.0 * sekundaer, 1e-6);
    EXPECT_DOUBLE_EQ(e->getAustrittstemperatur(true), 70.0);

    // The secondary flow entered: the duty and the primary flow follow.
    e->setDurchfluss(sekundaer, true, false);
    EXPECT_EQ(e->getBerechnungsart(), wtbDurchflussSekundaer);
    EXPECT_NEAR(e->getLeistung(), 500.0, 1e-6);
    EXPECT_NEAR(e->getDurchfluss(false), primaer, 1e-6);

    // A changed temperature recalculates with the kind entered last: the secondary flow stays.
    e->setAustrittstemperatur(60.0, false, false);
    EXPECT_NEAR(e->getDurchfluss(true), sekundaer, 1e-9);
    EXPECT_NEAR(e->getLeistung(), 500.0, 1e-6);
    // 30 K instead of 20 K on the primary side.
    EXPECT_NEAR(e->getDurchfluss(false), primaer * 20.0 / 30.0, 0.05 * primaer);
}

TEST_F(WaermeuebertragerEingabe, AFlowWithoutMediumLeavesTheDutyAndTheOtherSideFollowsTheOldDuty) {
    auto e = eingabe(tsHeizung, {90.0, 70.0, 0}, {50.0, 70.0});
    e->setLeistung(500.0, false);
    EXPECT_DOUBLE_EQ(e->getDurchfluss(false), 0.0); // no fluid data: no flow, and no division by 0
    const double sekundaer = e->getDurchfluss(true);
    ASSERT_GT(sekundaer, 0.0);
    e->setDurchfluss(40.0, false, false);
    EXPECT_EQ(e->getBerechnungsart(), wtbDurchflussPrimaer);
    EXPECT_DOUBLE_EQ(e->getLeistung(), 500.0);
    EXPECT_NEAR(e->getDurchfluss(true), sekundaer, 1e-9);
}

TEST_F(WaermeuebertragerEingabe, AChosenMediumRecalculatesTheDependentValues) {
    auto e = eingabe(tsHeizung, {90.0, 70.0}, {50.0, 70.0, 0});
    e->setLeistung(500.0, false);
    ASSERT_DOUBLE_EQ(e->getDurchfluss(true), 0.0);
    e->medien().setSubMediumWert(MEDIUM_WASSER, true);
    EXPECT_NEAR(e->getDurchfluss(true), e->getDurchfluss(false), 1.0);
    EXPECT_GT(e->getDurchfluss(true), 20.0);
    // A glycol on the cold side needs more flow for the same duty.
    const double wasser = e->getDurchfluss(true);
    e->medien().setSubMediumWert(MEDIUM_ETHYLENGLYKOL, true);
    EXPECT_LT(e->getKonzentration(true), 100.0);
    EXPECT_GT(e->getDurchfluss(true), wasser);
}

TEST_F(WaermeuebertragerEingabe, FlowAndDutyLimits) {
    auto e = wasserWasser();
    EXPECT_FALSE(e->setDurchfluss(0.0, false, false).haveToShow);
    EXPECT_DOUBLE_EQ(e->getDurchfluss(false), 0.0);
    EXPECT_TRUE(e->setDurchfluss(-1.0, true, false).haveToShow);
    EXPECT_NEAR(e->getDurchfluss(true), -0.000001, 1e-12);
    EXPECT_TRUE(e->setLeistung(0.0, false).haveToShow);
    EXPECT_DOUBLE_EQ(e->getLeistung(), 1.0);
    EXPECT_TRUE(e->setDruckverlust(600.0, false).haveToShow);
    EXPECT_DOUBLE_EQ(e->getDruckverlust(false), 500.0);
    // A computed value is taken as it is.
    EXPECT_FALSE(e->setLeistung(0.0, true).haveToShow);
    EXPECT_DOUBLE_EQ(e->getLeistung(), 0.0);
}

TEST_F(WaermeuebertragerEingabe, SwitchingHeatingAndCoolingSwapsTheTemperaturePairsOnly) {
    auto e = eingabe(tsHeizung, {90.0, 70.0, MEDIUM_WASSER, 21.0}, {50.0, 70.0, MEDIUM_ETHYLENGLYKOL, 23.0});
    e->setTemperaturSystem(tsKuehlung);
    EXPECT_EQ(e->getTemperaturSystem(), tsKuehlung);
    EXPECT_DOUBLE_EQ(e->getEintrittstemperatur(false), 50.0);
    EXPECT_DOUBLE_EQ(e->getAustrittstemperatur(false), 70.0);
    EXPECT_DOUBLE_EQ(e->getEintrittstemperatur(true), 90.0);
    EXPECT_DOUBLE_EQ(e->getAustrittstemperatur(true), 70.0);
    EXPECT_NEAR(e->getDurchfluss(false), 21.0, 1e-6);
    EXPECT_NEAR(e->getDurchfluss(true), 23.0, 1e-6);
    EXPECT_EQ(e->medien().getSubMediumWert(true), MEDIUM_ETHYLENGLYKOL);
    // The same mode again changes nothing.
    e->setTemperaturSystem(tsKuehlung);
    EXPECT_DOUBLE_EQ(e->getEintrittstemperatur(false), 50.0);
}

TEST_F(WaermeuebertragerEingabe, TheStoredFormKeepsEveryValueAlsoOutsideTheLimits) {
    auto e = eingabe(tsKuehlung, {6.0, 12.0, MEDIUM_WASSER, 4.5}, {18.0, 14.0, MEDIUM_PROPYLENGLYKOL, 7.25},
                     0.0, 7);
    e->setExpertenmodus(true);
    e->setOptFoulingFactor(true);
    e->setFoulingFactor(0.25);
    e->setSurfaceMargin(10.0);
    e->setMassflow(3.5, true);
    e->setOptMassflow(true, true);
    e->setPressureIn(2.0, false, true);
    e->berechneFolgewerte(wtbDurchflussSekundaer);
    const QString xml = e->createXML();
    // Temperatures in kelvin, flows in m³/s.
    const QString s1s2 = TVizuruz::contentOfXmlTag(QStringLiteral("s1s2"), xml, false);
    EXPECT_NEAR(TVizuruz::contentOfXmlTagDbl(QStringLiteral("eintrittstemperatur"), s1s2), 279.15, 1e-9);
    EXPECT_NEAR(TVizuruz::contentOfXmlTagDbl(QStringLiteral("durchfluss"), s1s2),
                e->getDurchfluss(false) / 3600.0, 1e-9);

    auto g = TWaermeuebertragerEingabe_halvix::loadXML(tools, QStringLiteral("<x>%1</x>").arg(xml), false,
                                                       WAERMEUEBERTRAGER);
    EXPECT_EQ(g->createXML(), xml);
    EXPECT_EQ(g->getParallel(), 7);
    EXPECT_EQ(g->getTemperaturSystem(), tsKuehlung);
    EXPECT_EQ(g->getBerechnungsart(), wtbDurchflussSekundaer);
    EXPECT_TRUE(g->getExpertenmodus());
    EXPECT_NEAR(g->getDurchfluss(true), 7.25, 1e-6);
    EXPECT_NEAR(g->getAustrittstemperatur(true), 14.0, 1e-6);
    EXPECT_EQ(g->medien().getSubMediumWert(true), MEDIUM_PROPYLENGLYKOL);
    EXPECT_DOUBLE_EQ(g->getMassflow(true), 3.5);
    EXPECT_TRUE(g->getOptMassflow(true));

    // Missing elements read as 0; an unknown kind or mode reads as the first.
    auto leer = TWaermeuebertragerEingabe_halvix::loadXML(
        tools,
        QStringLiteral("<eingabe><berechnungsart>9</berechnungsart><temperaturSystem>5</temperaturSystem>"
                       "</eingabe>"),
        false, WAERMEUEBERTRAGER);
    EXPECT_EQ(leer->getBerechnungsart(), wtbLeistung);
    EXPECT_EQ(leer->getTemperaturSystem(), tsHeizung);
    EXPECT_DOUBLE_EQ(leer->getLeistung(), 0.0);
    EXPECT_DOUBLE_EQ(leer->getEintrittstemperatur(false), -273.15);
}

} // namespace
