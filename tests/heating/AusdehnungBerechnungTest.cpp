/*
 * Pins the results of TAusdehnungBerechnung with figures worked out by hand: vessel volumes, water
 * reserve, expansion lines and filling temperatures. Most checks call the class functions directly
 * with plain numbers, so that a formula can be followed without a plant. The others build a sample
 * plant through anlage() and ask its generator, system and pressures, or the manager itself. The
 * region is state behind tools that the calculations read, so it has to be set before the call it
 * is meant for.
 */
#include "AuslegungTestSupport.h"
#include "HeizungTestSupport.h"

#include <cmath>
#include <limits>

namespace {

using Volumenregeln = HeizungTest;

// The factor 3.5 in the expected volumes is (pe + 1) / (pe - p0) = (2.5 + 1) / (2.5 - 1.5). It
// multiplies the expansion, 1000 l * 2.24 % = 22.4 l, plus the water reserve, 0.5 % of 1000 l = 5
// l. The index -1 with a null generator asks for the whole plant instead of one generator.
TEST_F(Volumenregeln, NominalVolumeByCountry) {
    const double n = 2.24; // water from 10 to 70 °C, in percent
    const struct {
        t_enumRegionen region;
        int swkiLeistung;
        double vn;
    } faelle[] = {
        {GERMANY, 100, 95.9},      // (5 + 22.4) * 3.5
        {AUSTRIA, 100, 95.9},      // the Austrian flag plays no part
        {SWITZERLAND, 151, 117.6}, // 1500 * 2.24 % * 3.5, no water reserve
        {SWITZERLAND, 0, 0.0},     // no power: no surcharge factor
    };
    for (const auto& f : faelle) {
        region(f.region);
        const double vn =
            TAusdehnungBerechnung::berEMagNennVolumen(tools, -1, 1000, 1000, false, 2.5, 1.5, 0, 70, nullptr,
                                                      EN12828, n, true, f.swkiLeistung, false, 0);
        EXPECT_NEAR(vn, f.vn, 1e-9) << f.region;
    }
    // The loop ends in Switzerland, whose rule has no water reserve and depends on the power; the
    // checks below are meant for the German one.
    region(GERMANY);
    // The 70 % option halves nothing for the plant: it gives no volume at all.
    EXPECT_DOUBLE_EQ(TAusdehnungBerechnung::berEMagNennVolumen(tools, -1, 1000, 1000, true, 2.5, 1.5, 0, 70,
                                                               nullptr, EN12828, n, false, 100, false, 0),
                     0.0);
    // A final pressure not above p0 gives no volume instead of a division by zero or a negative one.
    for (const double pe : {1.5, 1.0}) {
        // With p0 1.5 the divisor pe - p0 would be 0 for the first pressure and -0.5 for the
        // second, which would turn the factor into 2 / -0.5 = -4.
        const double vn = TAusdehnungBerechnung::berEMagNennVolumen(
            tools, -1, 1000, 1000, false, pe, 1.5, 0, 70, nullptr, EN12828, n, false, 100, false, 0);
        EXPECT_DOUBLE_EQ(vn, 0.0) << pe;
    }
    // The calculation also writes its steps to the console, and after the zero results above the
    // last entry is still the line with the final volume.
    EXPECT_FALSE(umgebung.konsole.isEmpty());
    EXPECT_TRUE(umgebung.konsole.last().first.startsWith(QStringLiteral("Endgültiges Nennvolumen: Vn: ")));
}

// Index 0 together with E sizes the vessel of that one generator, so its own 270 l count and not
// the 1270 l of the whole plant.
TEST_F(Volumenregeln, NominalVolumeOfAGenerator) {
    auto* heizung = anlage();
    auto* E = heizung->getErzeuger();
    E->setEinzelabsicherung(true);
    const double vErz = E->getErzeugerElement(0)->getInhalt(); // 270 l
    const double n = 2.0;
    const double vn = TAusdehnungBerechnung::berEMagNennVolumen(tools, 0, 1000, 1270, false, 2.5, 1.5, 0, 70,
                                                                E, EN12828, n, false, 100, false, 0);
    // The percentage of the reserve comes from the 1000 l of the system, the litres from the
    // generator. 1000 * 0.005 = 5 l is not below the minimum of 3 l, so 0.5 % stands and vv = 270
    // * 0.5 / 100 = 1.35 l. The volume is then (5.4 + 1.35) * 3.5 = 23.625 l.
    const double vv = vErz * ((1000 * 0.005 < 3) ? 300.0 / 1000 : 0.5) / 100.0;
    EXPECT_NEAR(vn, (vErz * 0.02 + vv) * 3.5, 1e-9);
    // With circuit temperatures a generator expands from 10 °C to the flow.
    const double vnKreise =
        TAusdehnungBerechnung::berEMagNennVolumen(tools, 0, 1000, 1270, false, 2.5, 1.5, 0, 70, E,
                                                  TEMPERATUREN_IN_DEN_HEIZKREISEN, n, false, 100, false, 0);
    // The n passed in is ignored in this mode; the factor is worked out from the temperatures.
    EXPECT_NEAR(vnKreise, (vErz * TAusdehnungTemperaturen::ausdehnungsfaktor(70, 10, 0) + vv) * 3.5, 1e-9);
    // Under a pump station the generator's vessel is not smaller than its share.
    const double vnPumpe = TAusdehnungBerechnung::berEMagNennVolumen(
        tools, 0, 1000, 1270, false, 2.5, 1.5, 0, 70, E, EN12828, n, false, 100, true, 270);
    // The lower bound is (1.5 + 1.7) / 0.4 * 4.5 = 36 l for all generators, times this one's share
    // 270 / 270. It replaces the smaller 23.625 l found above.
    EXPECT_NEAR(vnPumpe, (1.5 + 1.7) / 0.4 * 4.5 * 270 / 270, 1e-9);
}

TEST(VolumenKlassenfunktionen, WaterReserve) {
    const struct {
        double vorlauf, gesamt, prozent, liter;
    } faelle[] = {
        {70, 400, 0.75, 3.0}, {70, 0, 0.5, 0.0},    {101, 1000, 1.0, 10.0},
        {101, 200, 1.5, 3.0}, {70, 1000, 0.5, 5.0},
    };
    for (const auto& f : faelle) {
        const t_VolumenvorlageAusgabe w =
            TAusdehnungBerechnung::ermittleVolumenvorlage(nullptr, f.vorlauf, f.gesamt, 0);
        EXPECT_DOUBLE_EQ(w.Prozent, f.prozent) << f.gesamt;
        EXPECT_DOUBLE_EQ(w.Tatsaechlich, f.liter) << f.gesamt;
    }
}

TEST_F(Volumenregeln, WaterReserveLitresOfTheSizedVolume) {
    auto* E = anlage()->getErzeuger();
    E->setEinzelabsicherung(true);
    // Individual protection sizes on the system content: 3 % of 100 l, reported as 3 l (not 3 % of 5000 l).
    const t_VolumenvorlageAusgabe w = TAusdehnungBerechnung::ermittleVolumenvorlage(E, 70, 5000, 100);
    // 0.5 % of 100 l would be 0.5 l, so the minimum of 3 l applies and makes up 3 % of that
    // content. Sizing on the 5000 l would give 0.5 % and 25 l.
    EXPECT_DOUBLE_EQ(w.Prozent, 3.0);
    EXPECT_DOUBLE_EQ(w.Tatsaechlich, 3.0);
}

TEST(VolumenKlassenfunktionen, UhlmannPumpLimitAndFlow) {
    EXPECT_NEAR(TAusdehnungBerechnung::berVNUhlmann(1000, 2.0, 1.5, 2.5), 102.7, 0.05);
    // The volume is already 0 at 1.75, which is 0.25 above the 1.5 before it; the cut-off does not
    // wait for the two pressures to meet.
    EXPECT_DOUBLE_EQ(TAusdehnungBerechnung::berVNUhlmann(1000, 2.0, 1.5, 1.75), 0.0);
    EXPECT_DOUBLE_EQ(TAusdehnungBerechnung::berVNUhlmann(1000, 2.0, 1.5, 1.0), 0.0);
    // The result is the mean expansion of flow and return from 10 °C, in percent: the factors are
    // fractions, so half their sum times 100 is the 50 here.
    EXPECT_NEAR(TAusdehnungBerechnung::berNUhlmannNICHTHeizkreise(70, 50, 0),
                (TAusdehnungTemperaturen::ausdehnungsfaktor(70, 10, 0) +
                 TAusdehnungTemperaturen::ausdehnungsfaktor(50, 10, 0)) *
                    50.0,
                1e-12);

    // The bound is the 36 l that p0 1.5 gives, times the share 100 / 200, so 18 l. A vessel of 50
    // l is above it and stays, one of 10 l is raised to 18. With a total of 0 there is no share to
    // divide by, and the 10 l stay.
    EXPECT_DOUBLE_EQ(TAusdehnungBerechnung::begrenzeDimensionBeiPumpeNachUnten(1.5, 200, 100, 50), 50.0);
    EXPECT_DOUBLE_EQ(TAusdehnungBerechnung::begrenzeDimensionBeiPumpeNachUnten(1.5, 200, 100, 10), 18.0);
    EXPECT_DOUBLE_EQ(TAusdehnungBerechnung::begrenzeDimensionBeiPumpeNachUnten(1.5, 0, 100, 10), 10.0);

    // 100 kW over 20 K give 100 * 3.6 / (4.18 * 20) = 4.30622 m³/h. Only the size of the spread
    // counts, so swapped temperatures give the same flow, and a spread of 0 gives no flow instead
    // of a division by zero.
    const struct {
        double leistung, tv, tr, m3h;
    } stroeme[] = {{100, 70, 50, 4.30622}, {100, 60, 60, 0.0}, {100, 50, 70, 4.30622}, {0, 70, 50, 0.0}};
    for (const auto& s : stroeme)
        EXPECT_NEAR(TAusdehnungBerechnung::volumenstrom(s.leistung, s.tv, s.tr), s.m3h, 1e-5);
}

TEST_F(Volumenregeln, ExpansionLines) {
    // The cases sit on the edges of the power steps: a limit belongs to the smaller size, so 350
    // is still DN 20 and 351 is DN 25. The flag gross selects limits of its own; there DN 25 ends
    // at 1400.
    const struct {
        int leistung;
        bool gross;
        const char* dn;
    } faelle[] = {{350, false, "DN 20"},    {351, false, "DN 25"}, {19000, false, "DN 80"},
                  {19001, false, "DN 100"}, {1401, true, "DN 32"}, {1400, true, "DN 25"},
                  {7500, false, "DN 50"},   {9501, true, "DN 80"}, {0, false, "DN 20"}};
    for (const auto& f : faelle) {
        EXPECT_EQ(TAusdehnungBerechnung::ausdehnungsleitungen(tools, f.leistung, f.gross),
                  QString::fromLatin1(f.dn))
            << f.leistung;
    }
    // Without the services the answer is an empty text, not the smallest size that power 0 gets.
    EXPECT_TRUE(TAusdehnungBerechnung::ausdehnungsleitungen(nullptr, 100, false).isEmpty());
}

// The heating plant and the chilled-water network share the rule; each knows its own station names, found
// as a part of the station's name.
TEST_F(Volumenregeln, ExpansionLinesOfAWholePlantByItsStationOrPower) {
    // A station that the plant part does not know gets empty texts, with no fallback to the power:
    // 2-1/80 is known only to the chilled water, 2-2/75 and 2-2/95 only to the heating, and a name
    // without "VS" does not match. For 2-2/60 the pressure decides as well: up to p0 3.5 the lines
    // are DN 50 and DN 65, above it one size smaller.
    const struct {
        const char* name;
        double p0;
        t_enumProgrammteil teil;
        const char* klein;
        const char* gross;
    } faelle[] = {
        {"Dorviken VS 1", 1.0, HEIZUNGSANLAGE, "DN 25", "DN 32"},
        {"Dorviken VS 1", 1.0, KALTWASSERNETZ, "DN 25", "DN 32"},
        {"Dorviken VS 1-2", 1.0, HEIZUNGSANLAGE, "DN 25", "DN 32"},
        {"Dorviken VS 1-2", 1.0, KALTWASSERNETZ, "DN 25", "DN 32"},
        {"Dorviken VS 2-1/60", 1.0, HEIZUNGSANLAGE, "DN 32", "DN 40"},
        {"Dorviken VS 2-1/60", 1.0, KALTWASSERNETZ, "DN 32", "DN 40"},
        {"Dorviken VS 2-1/80", 1.0, HEIZUNGSANLAGE, "", ""},
        {"Dorviken VS 2-1/80", 1.0, KALTWASSERNETZ, "DN 32", "DN 40"},
        {"Dorviken VS 2-2/35", 1.0, HEIZUNGSANLAGE, "DN 32", "DN 40"},
        {"Dorviken VS 2-2/35", 1.0, KALTWASSERNETZ, "DN 32", "DN 40"},
        {"Dorviken 2-2/35", 1.0, KALTWASSERNETZ, "", ""},
        {"Dorviken VS 2-2/60", 3.5, HEIZUNGSANLAGE, "DN 50", "DN 65"},
        {"Dorviken VS 2-2/60", 3.5, KALTWASSERNETZ, "DN 50", "DN 65"},
        {"Dorviken VS 2-2/60", 3.6, HEIZUNGSANLAGE, "DN 40", "DN 50"},
        {"Dorviken VS 2-2/60", 3.6, KALTWASSERNETZ, "DN 40", "DN 50"},
        {"Dorviken VS 2-2/75", 4.5, HEIZUNGSANLAGE, "DN 50", "DN 65"},
        {"Dorviken VS 2-2/75", 4.5, KALTWASSERNETZ, "", ""},
        {"Dorviken VS 2-2/95", 6.1, HEIZUNGSANLAGE, "DN 40", "DN 50"},
        {"Dorviken VS 2-2/95", 6.1, KALTWASSERNETZ, "", ""},
    };
    const std::unique_ptr<TAusdehnungAuslegung> W = TAuslegungPruefer::leer(tools);
    t_DS station;
    station.MAG_Art_ID = MAG_ART_DORVIKEN;
    station.isPumpe = true;
    for (const auto& f : faelle) {
        station.Bezeichnung = QString::fromLatin1(f.name);
        TAuslegungPruefer::waehleStation(*W, station);
        // The outputs start with texts that no row expects, so an empty result proves that the
        // function cleared them.
        QString klein = QStringLiteral("x"), gross = QStringLiteral("y");
        TAusdehnungBerechnung::ausdehnungsleitungenAnlage(tools, f.teil, W.get(), f.p0, 9000, klein, gross);
        EXPECT_EQ(klein, QString::fromLatin1(f.klein)) << f.name << " " << f.p0 << " " << f.teil;
        EXPECT_EQ(gross, QString::fromLatin1(f.gross)) << f.name << " " << f.p0 << " " << f.teil;
    }

    // Another kind of station and a vessel solution follow the power.
    station.MAG_Art_ID = 10;
    station.Bezeichnung = QStringLiteral("Dorviken VS 1");
    TAuslegungPruefer::waehleStation(*W, station);
    QString klein, gross;
    for (const t_enumProgrammteil teil : {HEIZUNGSANLAGE, KALTWASSERNETZ}) {
        // The power 9000 of the loop had no influence; here 1500 decides, and it lies above the
        // 1400 where DN 25 ends for the gross line.
        TAusdehnungBerechnung::ausdehnungsleitungenAnlage(tools, teil, W.get(), 1.0, 1500, klein, gross);
        EXPECT_EQ(klein, QStringLiteral("DN 25"));
        EXPECT_EQ(gross, QStringLiteral("DN 32"));
    }
    // The station stays in W and only the choice is taken back. Its name would give DN 25 and DN
    // 32, the power 300 gives DN 20 for both.
    TAuslegungPruefer::dsAusgewaehlt(*W) = false;
    TAusdehnungBerechnung::ausdehnungsleitungenAnlage(tools, KALTWASSERNETZ, W.get(), 1.0, 300, klein, gross);
    EXPECT_EQ(klein, QStringLiteral("DN 20"));
    EXPECT_EQ(gross, QStringLiteral("DN 20"));
    // Both texts still hold DN 20 from the call before, so this shows that a missing sizing
    // empties them and does not fall back on the power.
    TAusdehnungBerechnung::ausdehnungsleitungenAnlage(tools, KALTWASSERNETZ, nullptr, 1.0, 300, klein, gross);
    EXPECT_TRUE(klein.isEmpty());
    EXPECT_TRUE(gross.isEmpty());
}

// The list runs in steps of 10 from 10 up to and including the given temperature, ends at 100 at
// the latest and holds at least the 10, even for 9.
TEST(VolumenKlassenfunktionen, FillingTemperaturesAreBounded) {
    EXPECT_EQ(TAusdehnungBerechnung::fuelltemperaturen(75), (QList<double>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(TAusdehnungBerechnung::fuelltemperaturen(9), QList<double>{10});
    EXPECT_EQ(TAusdehnungBerechnung::fuelltemperaturen(20), (QList<double>{10, 20}));
    const QList<double> bisGrenze{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    EXPECT_EQ(TAusdehnungBerechnung::fuelltemperaturen(1e300), bisGrenze);
    EXPECT_EQ(TAusdehnungBerechnung::fuelltemperaturen(std::numeric_limits<double>::infinity()), bisGrenze);
    // NaN fails every ordered comparison, so it must end in the shortest list and not in an
    // endless or an empty one.
    EXPECT_EQ(TAusdehnungBerechnung::fuelltemperaturen(std::numeric_limits<double>::quiet_NaN()),
              QList<double>{10});
}

using Manager = HeizungTest;

TEST_F(Manager, OwnsItsInputsAndAnswersTheirRules) {
    auto* heizung = anlage();
    ASSERT_NE(heizung->getTemperaturen(), nullptr);
    ASSERT_NE(heizung->getDruecke(), nullptr);
    ASSERT_NE(heizung->getErzeuger(), nullptr);
    ASSERT_NE(heizung->getSystem(), nullptr);
    ASSERT_NE(heizung->getAnforderungen(), nullptr);
    EXPECT_EQ(tools->getProgrammteil(HEIZUNGSANLAGE), heizung);
    EXPECT_FALSE(heizung->getQuiran4Ergebnis().Vorhanden);

    // The index -1 sums over all elements; ausdehnung() is a percentage, hence the division by
    // 100.
    const double V =
        heizung->getSystem()->gesamtInhalt(-1, false) + heizung->getErzeuger()->gesamtInhalt(-1, false);
    EXPECT_NEAR(heizung->ausdehnungsvolumen(), V * heizung->getTemperaturen()->ausdehnung() / 100.0, 1e-9);
    EXPECT_NEAR(heizung->ausdehnungNachUhlmann(0),
                TAusdehnungBerechnung::berNUhlmannNICHTHeizkreise(70, 50, 0), 1e-12);
    EXPECT_FALSE(heizung->berAnpassen70P());
    EXPECT_FALSE(heizung->istEinzelabsicherungOhneAnlageninhalt());
    EXPECT_DOUBLE_EQ(heizung->einstelldruckMinimaldruckbegrenzer(), 0.0);

    // Limiter setting: a boiler above 300 kW needs it.
    EXPECT_DOUBLE_EQ(heizung->einstelldruckSicherheitsdruckbegrenzer(), 0.0);
    heizung->getErzeuger()->getErzeugerElement(0)->setLeistung(301, true);
    // The setting lies below the valve by the region's standard margin: 2.5 - 0.2 = 2.3 here, 2.5
    // - 0.3 = 2.2 in Switzerland. Changing the region leaves the valve of the existing plant at
    // 2.5; a new Swiss plant would be proposed 3.0.
    EXPECT_DOUBLE_EQ(heizung->einstelldruckSicherheitsdruckbegrenzer(), 2.3);
    region(SWITZERLAND);
    EXPECT_DOUBLE_EQ(heizung->einstelldruckSicherheitsdruckbegrenzer(), 2.2);

    auto neu = TAusdehnungAnforderungen::Copy(*heizung->getAnforderungen());
    // The address has to be taken before the move, which leaves neu empty. The manager must then
    // hold this very object, not a copy of it.
    auto* roh = neu.get();
    heizung->setNeueAnforderungen(std::move(neu));
    EXPECT_EQ(heizung->getAnforderungen(), roh);
}

TEST_F(Manager, SeventyPercentOptionNeverAdaptsTheVolume) {
    auto* E = anlage()->getErzeuger();
    E->addErzeugerElement();
    E->setEinzelabsicherung(true);
    E->setP70Loesung(true);
    EXPECT_TRUE(E->getP70Loesung());
    EXPECT_FALSE(tools->getHeizungsanlage()->berAnpassen70P());
    // One more generator makes the plant unfit for the option, and adding it clears the flag
    // without a call to setP70Loesung. The volume is not adapted in either state.
    E->addErzeugerElement();
    EXPECT_FALSE(E->getP70Loesung());
    EXPECT_FALSE(tools->getHeizungsanlage()->berAnpassen70P());
}

TEST_F(Manager, IndividualProtectionWithoutSystemContent) {
    auto* heizung = anlage();
    heizung->getErzeuger()->setEinzelabsicherung(true);
    auto* kreis = heizung->getSystem()->getSystemElement(0);
    // Individual protection alone is not enough for the answer; the system must also hold no
    // water, which emptying this circuit brings about in the sample plant.
    kreis->setInhalt(0);
    EXPECT_TRUE(heizung->istEinzelabsicherungOhneAnlageninhalt());
}

} // namespace
