/*
 * Checks how heating circuits turn type, power and temperatures into water content, shares and
 * messages. The first tests call class functions on plain numbers, with no plant behind them. The
 * later ones take a plant from the fixture and drive its system, where a circuit draws its power
 * from the generators and its temperatures from the plant until it is given its own. State builds
 * up within a test, so an expectation often rests on the setters called before it.
 */
#include "HeizungTestSupport.h"

namespace {

// The content depends on the spread and on how far the mean temperature lies above 20 °C: 70/50
// has a mean of 60, so 40 K, while 30/10 has a mean of 20, so 0 K. That case and a spread of 0
// (60/60) must give 0 litres, where a plain division would fail.
TEST(SystemKlassenfunktionen, CircuitContent) {
    const struct {
        int typ;
        double leistung, tv, tr, liter, toleranz;
    } faelle[] = {
        {2, 100, 70, 50, 938.6, 0.05}, {5, 10, 50, 40, 131.1, 0.05},
        {2, 100, 60, 60, 0.0, 0.0},    {0, 100, 30, 10, 0.0, 0.0}, // mean excess temperature 0
        {4, 10, 70, 50, 65.0, 1e-9}, // ventilation: 10 * (1.5 * 1.0 + 5.0 * 20 / 20)
        {9, 100, 70, 50, 0.0, 0.0},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(TAusdehnungSystemElement::berechneInhalt(f.typ, f.leistung, f.tv, f.tr), f.liter,
                    f.toleranz)
            << f.typ;
    }
    EXPECT_NEAR(TAusdehnungSystemElement::faktorFlaechenheizung(50, 40), 1.00667 * 2.61958, 1e-4);
    EXPECT_DOUBLE_EQ(TAusdehnungSystemElement::faktorFlaechenheizung(20, 20), 0.0);
}

TEST(SystemKlassenfunktionen, SWKISurcharge) {
    // Both arguments select the step. Up to 110 °C, 30 gives 3.0, 31 gives 2.0 and 151 gives 1.5;
    // above it, 30 gives 0, 150 gives 1.5 and 200 gives 1.2. A flow of 110 + 1e-10 still counts as
    // 110, so rounding noise does not change the step.
    const struct {
        double vorlauf;
        int leistung;
        double faktor;
    } faelle[] = {{110, 30, 3.0}, {110.5, 30, 0.0}, {90, 151, 1.5},  {120, 200, 1.2},
                  {90, 0, 0.0},   {90, 31, 2.0},    {111, 150, 1.5}, {110 + 1e-10, 1, 3.0}};
    for (const auto& f : faelle) {
        EXPECT_DOUBLE_EQ(TAusdehnungSystemElement::getSWKIZuschlagsfaktor(f.vorlauf, f.leistung), f.faktor)
            << f.vorlauf << " " << f.leistung;
    }
}

TEST(SystemKlassenfunktionen, UnderfloorRowsAndPipeTable) {
    // The pipe length is area over spacing, 100 / 0.15 = 666.7 m, and 14 mm holds 0.1539 litres
    // per metre, which makes 102.6 litres. A spacing of 0 gives 0 instead of a division by zero.
    EXPECT_NEAR(TAusdehnungSystemElement::eVerlegeartHeizteil(14, 0.15, 100), 102.6, 0.05);
    EXPECT_DOUBLE_EQ(TAusdehnungSystemElement::eVerlegeartHeizteil(14, 0, 100), 0.0);
    t_arrAusdehnungHeizflaechenFBH rows{};
    rows[0] = {14, 0.15, 100};
    rows[3] = {14, 0.15, 100};
    EXPECT_NEAR(TAusdehnungSystemElement::berechneInhaltDurchHeizflaechen(rows), 205.25, 0.05);
    // The row is corrected in place: the negative value becomes 0, 2e6 is cut to 1000000, and NaN,
    // which fails any range comparison, becomes 0.
    t_AusdehnungHeizflaechenFBH zeile{-5, 2e6, std::numeric_limits<double>::quiet_NaN()};
    TAusdehnungSystemElement::setHeizkreisFBH(zeile);
    EXPECT_DOUBLE_EQ(zeile.durchmesser, 0.0);
    EXPECT_DOUBLE_EQ(zeile.abstand, 1000000.0);
    EXPECT_DOUBLE_EQ(zeile.flaeche, 0.0);

    // The array is indexed by the position of the pipe size, not by its DN number: 100 m at 0.13
    // litres per metre make 13, 10 m at 77.9 make 779. Index 16 gives 0.
    t_arrDNLaengen laengen{};
    laengen[0] = 100; // DN 10
    laengen[15] = 10; // DN 300
    EXPECT_NEAR(TSolaranlageRohrleitungen::dnInhalt(0, laengen), 13.0, 1e-9);
    EXPECT_NEAR(TSolaranlageRohrleitungen::dnInhalt(15, laengen), 779.0, 1e-9);
    EXPECT_DOUBLE_EQ(TSolaranlageRohrleitungen::dnInhalt(16, laengen), 0.0);
    EXPECT_NEAR(TSolaranlageRohrleitungen::dnGesamtInhalt(laengen), 792.0, 1e-9);
    EXPECT_EQ(solaranlageRohrDNs().at(9).typ, QStringLiteral("DN 80"));
}

using System = HeizungTest;

// A new circuit takes what the others leave of 100 %: 100 - 30 - 50 = 20. Once they claim 60 + 70
// = 130, it starts at 0 rather than at -30.
TEST_F(System, NewCircuitTakesTheRemainingShare) {
    auto* system = anlage()->getSystem();
    system->getSystemElement(0)->setAnteil(30);
    system->addSystemElementAnt(2, 50, {}, -1);
    system->addSystemElement();
    EXPECT_DOUBLE_EQ(system->getSystemElement(2)->getAnteil(), 20.0);
    system->getSystemElement(0)->setAnteil(60);
    system->getSystemElement(1)->setAnteil(70);
    system->deleteSystemElement(2);
    system->addSystemElement();
    EXPECT_DOUBLE_EQ(system->getSystemElement(2)->getAnteil(), 0.0);
    // A circuit of 0 % is still entered by share, also after a save and a load.
    EXPECT_TRUE(system->getSystemElement(2)->getBerechnungUeberAnteil());
    const auto geladen = TAusdehnungSystem::loadXML(tools, system->createXML(), false,
                                                    tools->getHeizungsanlage()->getErzeuger(),
                                                    tools->getHeizungsanlage()->getTemperaturen());
    EXPECT_TRUE(geladen->getSystemElement(2)->getBerechnungUeberAnteil());
    EXPECT_EQ(system->getSystemElement(3), nullptr);
    // An index outside the list still removes a circuit: the count drops from three to two.
    system->deleteSystemElement(-4);
    EXPECT_EQ(system->anzahlElemente(), 2);
}

TEST_F(System, ShareAndPowerFollowTheGenerators) {
    auto* heizung = anlage();
    auto* system = heizung->getSystem();
    auto* kreis = system->getSystemElement(0);
    heizung->getErzeuger()->getErzeugerElement(0)->setLeistung(200, true);
    kreis->setAnteil(25);
    EXPECT_EQ(kreis->getLeistung(), 50);
    EXPECT_EQ(system->getRestwaerme(), 150);
    // Entering a power switches the circuit away from its share, which is then derived: 30 / 200 =
    // 15 %. With the generators at 0 the share reads 0 instead of being divided by zero.
    kreis->setLeistung(30);
    EXPECT_FALSE(kreis->getBerechnungUeberAnteil());
    EXPECT_DOUBLE_EQ(kreis->getAnteil(), 15.0);
    heizung->getErzeuger()->getErzeugerElement(0)->setLeistung(0, true);
    EXPECT_DOUBLE_EQ(kreis->getAnteil(), 0.0);
    EXPECT_TRUE(kreis->setLeistung(40000).haveToShow);
    EXPECT_EQ(kreis->getLeistung(), 30000);
}

TEST_F(System, CircuitTemperatures) {
    auto* kreis = anlage()->getSystem()->getSystemElement(0);
    ASSERT_FALSE(kreis->getTemperaturenManuell());
    EXPECT_DOUBLE_EQ(kreis->getVorlauf(), 70.0);
    // Changing one temperature makes both the circuit's own; the flow keeps the 70 it had from the
    // plant.
    kreis->setRuecklauf(45);
    EXPECT_TRUE(kreis->getTemperaturenManuell());
    EXPECT_DOUBLE_EQ(kreis->getVorlauf(), 70.0);
    EXPECT_DOUBLE_EQ(kreis->getRuecklauf(), 45.0);
    // Back on the plant's temperatures.
    kreis->setRuecklauf(50);
    EXPECT_FALSE(kreis->getTemperaturenManuell());

    TAnlagenVorlage v;
    v.berechnungsart = MITTLERE_ANLAGENTEMPERATUR;
    v.vorlauf = 80;
    v.ruecklauf = 65;
    auto* k2 = anlage(v)->getSystem()->getSystemElement(0);
    // The new flow lies below the return of 65 and pulls it down to 60 - 5 = 55 without a message.
    // It does not work the other way round: a return of 60 is refused and leaves the flow alone.
    EXPECT_FALSE(k2->setVorlauf(60).haveToShow);
    EXPECT_DOUBLE_EQ(k2->getVorlauf(), 60.0);
    EXPECT_DOUBLE_EQ(k2->getRuecklauf(), 55.0);
    EXPECT_TRUE(nenntRegel(k2->setRuecklauf(60)));
    EXPECT_DOUBLE_EQ(k2->getRuecklauf(), 55.0);

    // Surface heatings run at 50/40 without own temperatures.
    k2->setTemperaturenManuell(false);
    k2->setNameID(6);
    EXPECT_DOUBLE_EQ(k2->getVorlauf(), 50.0);
    EXPECT_DOUBLE_EQ(k2->getRuecklauf(), 40.0);
    EXPECT_EQ(k2->getTypDescription().translationID, 3049);
    k2->setNameID(-3);
    EXPECT_EQ(k2->getNameID(), 0);
}

TEST_F(System, ManualContent) {
    auto* kreis = anlage()->getSystem()->getSystemElement(0);
    const double berechnet = kreis->getInhalt();
    EXPECT_NEAR(berechnet, 938.6, 0.05);
    // Manual content starts from the calculated figure, so switching over does not make it jump.
    // Switching back drops the typed 500.
    kreis->setInhaltManuell(true);
    EXPECT_DOUBLE_EQ(kreis->getInhalt(), berechnet);
    kreis->setInhalt(500);
    EXPECT_DOUBLE_EQ(kreis->getInhalt(), 500.0);
    kreis->setInhaltManuell(false);
    EXPECT_DOUBLE_EQ(kreis->getInhalt(), berechnet);
    // Typing a content is enough to make it manual, and 0 counts as a typed value, not as "nothing
    // entered".
    kreis->setInhalt(0);
    EXPECT_TRUE(kreis->getInhaltManuell());
    EXPECT_DOUBLE_EQ(kreis->getInhalt(), 0.0);
}

TEST_F(System, LongDistancePipes) {
    auto* system = anlage()->getSystem();
    t_arrDNLaengen laengen{};
    laengen[15] = 20000; // 1 558 000 litres of DN 300
    const double inhalt = TSolaranlageRohrleitungen::dnGesamtInhalt(laengen);
    system->setArrLaengenBeiDNs(laengen, inhalt);
    EXPECT_DOUBLE_EQ(system->getFernleitungen(), inhalt);
    system->setFernleitungen(0);
    // This figure is accepted above the limit of 999999 because it is the volume of the stored
    // pipe lengths; the smaller 1000000 below matches no lengths and is cut.
    EXPECT_FALSE(system->setFernleitungen(inhalt).haveToShow);
    EXPECT_DOUBLE_EQ(system->getFernleitungen(), inhalt);
    const t_DialogueForPermission d = system->setFernleitungen(1000000);
    EXPECT_TRUE(d.haveToShow);
    EXPECT_DOUBLE_EQ(system->getFernleitungen(), 999999.0);
}

TEST_F(System, TotalsAndLeavingThePage) {
    auto* heizung = anlage();
    auto* system = heizung->getSystem();
    system->setSonstigerInhalt(100.4);
    system->setPufferspeicher(200.4);
    const double kreise = system->inhaltDerHeizkreise(-1);
    EXPECT_NEAR(system->gesamtInhalt(-1, false), 300.8 + kreise, 1e-9);
    EXPECT_NEAR(system->gesamtInhalt(-1, true), 100.4 + kreise, 1e-9);
    // With 0 decimals each part is rounded before it is added: 100 + 200 + 939 = 1239.
    EXPECT_NEAR(system->gesamtInhalt(0, false), 100 + 200 + rundeAufStellen(kreise, 0), 1e-9);

    bool darf = false, erlaubt = false;
    EXPECT_FALSE(system->darfBereichVerlassen(darf, erlaubt).haveToShow);
    EXPECT_TRUE(darf);
    system->addSystemElementLeist(3, 10, {}, -1);
    t_DialogueForPermission d = system->darfBereichVerlassen(darf, erlaubt);
    EXPECT_FALSE(darf);
    EXPECT_TRUE(d.translation.startsWith(QStringLiteral("Sie haben mehr Leistung verbraucht")));
    // The permission is good for one call: it is reset to false on the way out, so the same excess
    // of 10 kW is asked about again.
    erlaubt = true;
    EXPECT_FALSE(system->darfBereichVerlassen(darf, erlaubt).haveToShow);
    EXPECT_TRUE(darf);
    EXPECT_FALSE(erlaubt);
    d = system->darfBereichVerlassen(darf, erlaubt);
    EXPECT_FALSE(darf);

    system->deleteSystemElement(1);
    system->getSystemElement(0)->setAnteil(50);
    d = system->darfBereichVerlassen(darf, erlaubt);
    EXPECT_TRUE(d.translation.startsWith(QStringLiteral("Sie haben nicht die gesamte Leistung")));

    // The outputs start at -1 so that one left unwritten would show.
    double prozent = -1, kw = -1, liter = -1;
    system->getGesamtValuesOfSystemTyp(2, prozent, kw, liter);
    EXPECT_DOUBLE_EQ(prozent, 50.0);
    EXPECT_DOUBLE_EQ(kw, 50.0);
    EXPECT_EQ(system->getAnzahlOfSystemTyp(2), 1);
    EXPECT_EQ(system->getAnzahlOfSystemTyp(3), 0);
}

} // namespace
