#include "HeizungTestSupport.h"

namespace {

TEST(ErzeugerKlassenfunktionen, ContentByTypeAndPowerBand) {
    const struct {
        int typ;
        double leistung, liter;
    } faelle[] = {
        {2, 60, 198.0},    {2, 61, 164.7}, {4, 100, 15.0}, {0, 350, 385.0},
        {1, 1501, 3002.0}, {5, 100, 60.0}, {8, 100, 0.0},  {-1, 100, 0.0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(TAusdehnungErzeugerElement::berechneVolumen(f.typ, f.leistung), f.liter, 1e-9) << f.typ;
}

TEST(ErzeugerKlassenfunktionen, BoilingPointAtSetPressure) {
    EXPECT_FALSE(TAusdehnungErzeugerElement::isPrimaertemperaturZuHoch(142.7, 3.0));
    EXPECT_TRUE(TAusdehnungErzeugerElement::isPrimaertemperaturZuHoch(142.8, 3.0));
    EXPECT_FALSE(TAusdehnungErzeugerElement::isPrimaertemperaturZuHoch(120.0, 3.0));
}

TEST(ErzeugerKlassenfunktionen, SafetyValves) {
    const struct {
        double kw, psv;
        bool klein;
        const char* typ;
        int anzahl;
    } feder[] = {
        {1000, 3.0, false, "SV50", 1},                               // area 2.725 cm²
        {1000, 1.2, false, "SV65", 1},                               // first row (1.5 bar): 4.39 cm²
        {1000, 10.0, false, "SV32", 1},                              // last row: 1.09 cm²
        {25000, 3.0, false, "SV150", 3},                             // three valves take 40 % each
        {30000, 3.0, false, "", 4},                                  // 40 % needs more than the largest valve
        {5000, 3.0, true, "SV20", 1},    {1000, 10.5, false, "", 0}, // above the table
    };
    for (const auto& f : feder) {
        int anzahl = -1;
        QString typ;
        TAusdehnungErzeugerElement::berechneFederSV(f.kw, f.psv, f.klein, anzahl, typ, false);
        EXPECT_EQ(typ, QString::fromLatin1(f.typ)) << f.kw << " " << f.psv;
        EXPECT_EQ(anzahl, f.anzahl) << f.kw << " " << f.psv;
    }
    const struct {
        int kw;
        const char* typ;
        int anzahl;
    } membran[] = {
        {500, "SVH112", 1}, {50, "SVH12", 1}, {51, "SVH34", 1}, {900, "SVH2", 1}, {1800, "SVH2", 2}};
    for (const auto& m : membran) {
        int anzahl = 0;
        QString typ;
        TAusdehnungErzeugerElement::berechneMembranSV(m.kw, 3.0, anzahl, typ, false);
        EXPECT_EQ(typ, QString::fromLatin1(m.typ)) << m.kw;
        EXPECT_EQ(anzahl, m.anzahl) << m.kw;
    }
}

TEST(ErzeugerKlassenfunktionen, ReliefTankBehindTheValve) {
    const struct {
        const char* sv;
        double psv;
        const char* artikel;
    } faelle[] = {
        {"SV50", 3.0, "8682000"}, {"SV50", 6.0, "8683000"}, {"sv25", 8.0, "8680000"},
        {"SV100", 6.0, "ET"},     {"SVH12", 3.0, ""},       {"SVH2", 3.0, "8683000"},
        {"XYZ", 3.0, ""},         {"SV80", 5.0, "8683000"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TAusdehnungErzeugerElement::getETArtNr(false, f.psv, QString::fromLatin1(f.sv)),
                  QString::fromLatin1(f.artikel))
            << f.sv << " " << f.psv;
    }
}

TEST(ErzeugerKlassenfunktionen, IntermediateVessels) {
    const struct {
        double vn, psv;
        const char* artikel;
        int anzahl;
        double groesse;
    } faelle[] = {
        {250, 3, "8701900", 1, 300},
        {12000, 3, "8853405", 3, 4000},
        {12000, 8, "8400605", 3, 4000},
        {5000, 3, "8854805", 1, 5000},
        {400, 8, "8400205", 1, 1000},
        {0, 3, "8403100", 1, 6},
        // Just above 5000 l: two vessels, never none.
        {5000.1, 3, "8852505", 2, 3000},
        {10000.5, 3, "8853405", 3, 4000},
    };
    for (const auto& f : faelle) {
        int anzahl = -1;
        double groesse = -1;
        EXPECT_EQ(TAusdehnungErzeugerElement::getTSBArtikelnr(f.vn, f.psv, anzahl, groesse),
                  QString::fromLatin1(f.artikel))
            << f.vn;
        EXPECT_EQ(anzahl, f.anzahl) << f.vn;
        EXPECT_DOUBLE_EQ(groesse, f.groesse) << f.vn;
    }
}

using Erzeuger = HeizungTest;

TEST_F(Erzeuger, ReliefTankQuestionAbove300kW) {
    auto* heizung = anlage();
    auto* e = heizung->getErzeuger()->getErzeugerElement(0);
    EXPECT_FALSE(e->setLeistung(300, false).haveToShow);
    t_DialogueForPermission d = e->setLeistung(350, false);
    EXPECT_TRUE(d.haveToShow);
    EXPECT_FALSE(d.isItJustAMessage);
    EXPECT_TRUE(d.translation.startsWith(QStringLiteral("Nach DIN EN 12828")));
    EXPECT_EQ(e->getLeistung(), 350);
    EXPECT_TRUE(e->isEntspannungstopfNoetig());
    EXPECT_TRUE(heizung->getErzeuger()->isEntspannungstopfVisible());

    // Yes: the plant does without relief tanks and is not asked again.
    EXPECT_FALSE(e->setLeistung(350, true).haveToShow);
    EXPECT_TRUE(heizung->getErzeuger()->getVermeideEntspannungstopf());
    EXPECT_FALSE(e->setLeistung(400, false).haveToShow);
    EXPECT_FALSE(e->isEntspannungstopfNoetig());

    region(SWITZERLAND);
    heizung->getErzeuger()->setVermeideEntspannungstopf(false);
    EXPECT_FALSE(e->setLeistung(500, false).haveToShow);
    EXPECT_TRUE(heizung->getErzeuger()->getVermeideEntspannungstopf());
    EXPECT_FALSE(heizung->getErzeuger()->isEntspannungstopfVisible());
}

TEST_F(Erzeuger, HeatExchangerBelowBoilingNeedsNoReliefTank) {
    auto* heizung = anlage();
    heizung->getDruecke()->setAnsprech(3.0, false);
    ASSERT_DOUBLE_EQ(heizung->getDruecke()->getAnsprech(), 3.0);
    auto* e = heizung->getErzeuger()->getErzeugerElement(0);
    e->setNameID(5);
    EXPECT_DOUBLE_EQ(e->getPrimaertemperatur(), 180.0);
    e->setPrimaertemperatur(120.0);
    EXPECT_FALSE(e->setLeistung(500, false).haveToShow);
    bool grenzen = true;
    EXPECT_FALSE(e->isEntspannungstopfNoetig(grenzen));
    EXPECT_FALSE(grenzen);
    e->setPrimaertemperatur(180.0);
    EXPECT_TRUE(e->isEntspannungstopfNoetig(grenzen));
    EXPECT_TRUE(grenzen);

    // Below the boiling point the small valves serve.
    e->setPrimaertemperatur(120.0);
    int anzahl = 0;
    EXPECT_EQ(e->getESVArtNr(3.5, false, anzahl), QStringLiteral("SV20"));
    EXPECT_EQ(anzahl, 1);
}

TEST_F(Erzeuger, ValveOfAGenerator) {
    auto* e = anlage()->getErzeuger()->getErzeugerElement(0);
    const struct {
        int leistung;
        double psv;
        const char* typ;
        int anzahl;
    } faelle[] = {
        {500, 3.0, "SVH112", 1}, {1000, 3.0, "SV50", 1}, {500, 3.5, "SV32", 1}, {30000, 1.5, "", 0}};
    for (const auto& f : faelle) {
        e->setLeistung(f.leistung, true);
        int anzahl = -1;
        EXPECT_EQ(e->getESVArtNr(f.psv, false, anzahl), QString::fromLatin1(f.typ)) << f.leistung;
        EXPECT_EQ(anzahl, f.anzahl) << f.leistung;
    }
}

TEST_F(Erzeuger, ListRulesAndIndividualProtection) {
    auto* erzeuger = anlage()->getErzeuger();
    erzeuger->deleteErzeugerElement(0);
    EXPECT_EQ(erzeuger->anzahlElemente(), 1);
    erzeuger->addErzeugerElement();
    EXPECT_EQ(erzeuger->anzahlElemente(), 2);
    EXPECT_TRUE(erzeuger->getEinzelabsicherung());
    EXPECT_TRUE(erzeuger->isP70LoesungMoeglich());
    EXPECT_EQ(erzeuger->getErzeugerElement(1)->getNameID(), 2);
    EXPECT_EQ(erzeuger->getErzeugerElement(2), nullptr);
    EXPECT_EQ(erzeuger->mindestLeistung(), 0);
    erzeuger->deleteErzeugerElement(7); // the last one
    EXPECT_EQ(erzeuger->anzahlElemente(), 1);
    EXPECT_EQ(erzeuger->getErzeugerElement(0)->getLeistung(), 100);

    region(AUSTRIA);
    auto* oesterreich = anlage()->getErzeuger();
    oesterreich->addErzeugerElement();
    EXPECT_FALSE(oesterreich->getEinzelabsicherung());
    EXPECT_FALSE(oesterreich->getP70Loesung());
}

// Individual protection switched on by a second generator is told to the user; an addition that changes
// nothing tells nothing.
TEST_F(Erzeuger, TheSecondGeneratorsIndividualProtectionIsTold) {
    const struct {
        const char* name;
        t_enumRegionen region;
        int anzahlVorher;
        bool einzelnVorher;
        bool einzelnNachher;
    } faelle[] = {
        {"second generator in Germany", GERMANY, 1, false, true},
        {"protection already on", GERMANY, 1, true, true},
        {"third generator", GERMANY, 2, false, false},
        {"second generator in Austria", AUSTRIA, 1, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        region(f.region);
        auto* erzeuger = anlage()->getErzeuger();
        while (erzeuger->anzahlElemente() > f.anzahlVorher)
            erzeuger->deleteErzeugerElement(0);
        while (erzeuger->anzahlElemente() < f.anzahlVorher)
            erzeuger->addErzeugerElement(2, 100, -1.0, 0.0);
        erzeuger->setEinzelabsicherung(f.einzelnVorher);
        const t_DialogueForPermission d = erzeuger->addErzeugerElement();
        EXPECT_EQ(erzeuger->anzahlElemente(), f.anzahlVorher + 1);
        EXPECT_EQ(erzeuger->getEinzelabsicherung(), f.einzelnNachher);
        const bool gemeldet = f.einzelnNachher && !f.einzelnVorher;
        EXPECT_EQ(d.haveToShow, gemeldet);
        EXPECT_EQ(d.isItJustAMessage, gemeldet);
        EXPECT_EQ(d.translation.contains(QStringLiteral("Einzelabsicherung eingeschaltet")), gemeldet);
    }
}

TEST_F(Erzeuger, ContentPrimaryTemperatureAndLimiter) {
    auto* heizung = anlage();
    auto* e = heizung->getErzeuger()->getErzeugerElement(0);
    EXPECT_DOUBLE_EQ(e->getInhalt(), 270.0);
    e->setInhaltManuell(true);
    EXPECT_DOUBLE_EQ(e->getInhalt(), 270.0);
    e->setLeistung(200, true);
    EXPECT_DOUBLE_EQ(e->getInhalt(), 270.0);
    EXPECT_TRUE(e->setInhalt(100000.0).haveToShow);
    EXPECT_DOUBLE_EQ(e->getInhalt(), 99999.0);

    const t_DialogueForPermission d = e->setPrimaertemperatur(150.0);
    EXPECT_TRUE(d.translation.startsWith(QStringLiteral("Die Primärtemperatur wird nur")));
    EXPECT_DOUBLE_EQ(e->getPrimaertemperatur(), 0.0);

    EXPECT_DOUBLE_EQ(e->getMaxDruckbegrenzer(3.0), 0.0);
    e->setLeistung(301, true);
    EXPECT_DOUBLE_EQ(e->getMaxDruckbegrenzer(3.0), 2.8);
    EXPECT_EQ(e->getTypDescription().translationID, 2130);
}

TEST_F(Erzeuger, IntermediateVesselOfThePlant) {
    TAnlagenVorlage v;
    v.berechnungsart = MITTLERE_ANLAGENTEMPERATUR;
    v.vorlauf = 95.0;
    v.ruecklauf = 80.0;
    v.sonstigerInhalt = 1000.0;
    auto* heizung = anlage(v);
    auto* t = heizung->getTemperaturen();
    // The template's choice comes last; the page's return temperature chooses the vessel again.
    ASSERT_EQ(t->getMembranschutzGewaehlt(), ANDERE_MASSNAHMEN);
    t->setRuecklauf(80.0, false);
    ASSERT_EQ(t->getMembranschutzGewaehlt(), VORSCHALTGEFAESS);
    const double V =
        heizung->getSystem()->gesamtInhalt(-1, false) + heizung->getErzeuger()->gesamtInhalt(-1, false);
    const double vn = TAusdehnungTemperaturen::ausdehnungsfaktor(80.0, 70.0, 0.0) * V;
    EXPECT_NEAR(heizung->getErzeuger()->berechneVorschaltVolumen(), vn, 1e-9);
    const t_TSB tsb = heizung->getErzeuger()->eTSBArtikelnummer(2.5, t->isMembranschutzNotwendig(),
                                                                t->getMembranschutzGewaehlt());
    int anzahl = 0;
    double groesse = 0;
    EXPECT_EQ(tsb.ArtikelNr, TAusdehnungErzeugerElement::getTSBArtikelnr(vn, 2.5, anzahl, groesse));
    EXPECT_EQ(tsb.Anzahl, 1);
    EXPECT_DOUBLE_EQ(tsb.Groesse, groesse);
    EXPECT_EQ(tsb.Bezeichnung, QStringLiteral("Vorschaltgefäß V"));
    EXPECT_TRUE(heizung->getErzeuger()->eTSBArtikelnummer(2.5, false, VORSCHALTGEFAESS).ArtikelNr.isEmpty());
}

TEST_F(Erzeuger, LeavingThePageWithoutPower) {
    auto* erzeuger = anlage()->getErzeuger();
    bool darf = false, erlaubt = false;
    EXPECT_FALSE(erzeuger->darfBereichVerlassen(darf, erlaubt).haveToShow);
    EXPECT_TRUE(darf);
    erzeuger->addErzeugerElement();
    const t_DialogueForPermission d = erzeuger->darfBereichVerlassen(darf, erlaubt);
    EXPECT_FALSE(darf);
    EXPECT_TRUE(d.translation.startsWith(QStringLiteral("Mindestens ein Wärmeerzeuger")));
    erlaubt = true;
    EXPECT_FALSE(erzeuger->darfBereichVerlassen(darf, erlaubt).haveToShow);
    EXPECT_TRUE(darf);
}

} // namespace
