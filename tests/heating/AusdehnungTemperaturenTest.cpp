/*
 * Checks the plant's temperatures: the expansion they cause, the limits they keep to each other
 * and the messages given when a value is refused or moved. The setters return a dialogue, and the
 * tests read it together with the figure that stands afterwards, because a refused input can still
 * change the stored value. Under EN 12828 the set point drives flow, return and limiter; on the
 * mean plant temperature, flow and return are entered themselves. The limiter in turn feeds the
 * vapour pressure, and through it the proposed minimum pressure.
 */
#include "HeizungTestSupport.h"

#include "foundation/whandle.h"

#include <QImage>
#include <QPainter>

namespace {

// The glycol share is a fraction here (0.3), while setFrostschutz takes percent (30). The factor
// is a pure ratio, and equal temperatures give 0.
TEST(TemperaturenKlassenfunktionen, ExpansionFactorAndMoleFraction) {
    const struct {
        double tMax, tMin, antiF, erwartet, toleranz;
    } faktoren[] = {
        {70.0, 10.0, 0.0, 0.02241, 5e-5},
        {10.0, 10.0, 0.0, 0.0, 1e-12},
        {90.0, 10.0, 0.0, 0.0355, 5e-4},
        // Glycol expands more than water over the same span.
        {70.0, 10.0, 0.3, 0.0295, 2e-3},
    };
    for (const auto& f : faktoren) {
        EXPECT_NEAR(TAusdehnungTemperaturen::ausdehnungsfaktor(f.tMax, f.tMin, f.antiF), f.erwartet,
                    f.toleranz)
            << f.tMax << " " << f.antiF;
    }
    // The mole fraction returned is that of the water: 1 without glycol, 0 for pure glycol. At a
    // share of 0.25 it is still 0.8946, since glycol molecules are much heavier and so fewer.
    EXPECT_DOUBLE_EQ(TAusdehnungTemperaturen::molenbruch(0.0), 1.0);
    EXPECT_DOUBLE_EQ(TAusdehnungTemperaturen::molenbruch(1.0), 0.0);
    EXPECT_NEAR(TAusdehnungTemperaturen::molenbruch(0.25), 0.8946, 1e-4);
}

using Temperaturen = HeizungTest;

// The template's figures are corrected against each other: the flow is cut from 200 to 105, the
// set point of 20 ends up at that flow, and the limiter stands 5 K above it at 110. A limiter of 0
// in the template means "propose one", so it does not count as manual.
TEST_F(Temperaturen, TemplateValuesPassTheirSetters) {
    TAnlagenVorlage v;
    v.vorlauf = 200.0; // beyond the flow limit
    v.regler = 20.0;
    v.stb = 0.0;
    auto* t = anlage(v)->getTemperaturen();
    EXPECT_DOUBLE_EQ(t->getVorlauf(), 105.0);
    EXPECT_DOUBLE_EQ(t->getRegler(), 105.0);
    EXPECT_DOUBLE_EQ(t->getSTB(), 110.0);
    EXPECT_FALSE(t->isManualSTB());
}

TEST_F(Temperaturen, ReturnBelowFlow) {
    TAnlagenVorlage v;
    v.berechnungsart = MITTLERE_ANLAGENTEMPERATUR;
    auto* t = anlage(v)->getTemperaturen();
    // The flow is 70 throughout. The return must only be below it, so 68 is accepted although it
    // is just 2 K lower; the 5 K apply to the figure that replaces a refused input, 70 - 5 = 65.
    // The rows share one plant: after 68 was stored, a refused 75 gives 65 and not the previous
    // value.
    const struct {
        double eingabe, erwartet;
        bool ungueltig;
    } faelle[] = {{70.0, 65.0, true}, {68.0, 68.0, false}, {75.0, 65.0, true}, {50.0, 50.0, false}};
    for (const auto& f : faelle) {
        const t_DialogueForPermission d = t->setRuecklauf(f.eingabe, false);
        EXPECT_DOUBLE_EQ(t->getRuecklauf(), f.erwartet) << f.eingabe;
        EXPECT_EQ(nenntRegel(d), f.ungueltig) << f.eingabe;
        EXPECT_EQ(d.haveToShow, f.ungueltig) << f.eingabe;
    }
}

// A refused temperature names the rule that refused it and the figure that stands: its limit, or where the
// rule sets another one (a return 5 K below the flow), that one.
TEST_F(Temperaturen, ARefusedTemperatureNamesItsRuleAndTheFigureThatStands) {
    // The messages print numbers through the default locale, and the expected text has a decimal
    // comma ("75,0"), so the German locale is set before any message is made.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TAnlagenVorlage v;
    v.berechnungsart = MITTLERE_ANLAGENTEMPERATUR;
    auto* t = anlage(v)->getTemperaturen();
    EXPECT_EQ(t->setRuecklauf(75.0, false).translation,
              QStringLiteral("Der Wert Rücklauftemperatur wurde nach der Regel tr < tv auf 65 °C gesetzt."));
    EXPECT_EQ(t->setSTB(72.0).translation,
              QStringLiteral("Ungültiger Wert. Zulässig ist tSTB ≥ tmax + 5 = 75,0 °C."));
}

TEST_F(Temperaturen, MembraneProtectionAbove70Degrees) {
    TAnlagenVorlage v;
    v.berechnungsart = MITTLERE_ANLAGENTEMPERATUR;
    v.vorlauf = 90.0;
    v.ruecklauf = 65.0;
    auto* t = anlage(v)->getTemperaturen();
    t->setExpertenmodus(true);
    // The template's return of 65 needs no protection yet, so the steps below start from the other
    // measures.
    ASSERT_EQ(t->getMembranschutzGewaehlt(), ANDERE_MASSNAHMEN);

    // Expert mode asks and keeps the other measures; the repeat with permission chooses the vessel.
    t_DialogueForPermission d = t->setRuecklauf(75.0, false);
    EXPECT_TRUE(d.haveToShow);
    EXPECT_FALSE(d.isItJustAMessage);
    EXPECT_TRUE(d.translation.startsWith(QStringLiteral("Bei Rücklauftemperaturen über 70 °C")));
    EXPECT_TRUE(t->isMembranschutzNotwendig());
    EXPECT_EQ(t->getMembranschutzGewaehlt(), ANDERE_MASSNAHMEN);
    // The second argument carries the user's answer to the question above; the same temperature is
    // sent again with it, and no further dialogue appears.
    d = t->setRuecklauf(75.0, true);
    EXPECT_FALSE(d.haveToShow);
    EXPECT_EQ(t->getMembranschutzGewaehlt(), VORSCHALTGEFAESS);

    // Lowering again drops the vessel with a message.
    d = t->setRuecklauf(65.0, false);
    EXPECT_TRUE(d.isItJustAMessage);
    EXPECT_TRUE(d.translation.startsWith(QStringLiteral("Bei Rücklauftemperaturen kleiner oder gleich")));
    EXPECT_EQ(t->getMembranschutzGewaehlt(), ANDERE_MASSNAHMEN);

    // Outside expert mode the vessel is chosen without a question.
    t->setExpertenmodus(false);
    d = t->setRuecklauf(75.0, false);
    EXPECT_FALSE(d.haveToShow);
    EXPECT_EQ(t->getMembranschutzGewaehlt(), VORSCHALTGEFAESS);
}

TEST_F(Temperaturen, AntifreezeShare) {
    auto* t = anlage()->getTemperaturen();
    // Between 0 and 25 % the share is raised to 25, above 50 it is cut to 50, and 0 itself stays
    // allowed as plain water. A null meldungBeginn means that no dialogue is expected.
    const struct {
        double eingabe, erwartet;
        const char* meldungBeginn;
    } faelle[] = {
        {10.0, 25.0, "Sie haben eine zu geringe Konzentration"},
        {0.0, 0.0, nullptr},
        // The message names the glycol the share is taken as.
        {60.0, 50.0, "Der Wert Frostschutz (Ethylenglykol) darf höchstens 50 Vol.-%"},
        {30.0, 30.0, nullptr},
    };
    for (const auto& f : faelle) {
        const t_DialogueForPermission d = t->setFrostschutz(f.eingabe);
        EXPECT_DOUBLE_EQ(t->getFrostschutz(), f.erwartet) << f.eingabe;
        EXPECT_EQ(d.haveToShow, f.meldungBeginn != nullptr) << f.eingabe;
        if (f.meldungBeginn) {
            EXPECT_TRUE(d.translation.startsWith(QString::fromUtf8(f.meldungBeginn)))
                << d.translation.toStdString();
        }
    }
    t->setFrostschutz(10.0);
    EXPECT_TRUE(t->setFrostschutz(10.0).translation.contains(QStringLiteral("Mindestdosierung von 25 %")));
}

// The circuits differ only in how a share just off 0 % or 25 % compares; the raise itself is the same.
TEST(Glykolmindestmass, EachComparisonRaisesOnlyWhatItSeesBelowTheLeast) {
    using V = TAusdehnungTemperaturen::t_Glykolvergleich;
    // The tolerant comparison takes 5e-10 for 0 and 25 - 5e-10 for 25, so it leaves both alone.
    // The exact one sees a share above 0 and below 25 in both cases and raises it to 25.
    const struct {
        V vergleich;
        double eingabe, erwartet;
    } faelle[] = {
        {V::MIT_TOLERANZ, 10.0, 25.0},
        {V::GENAU, 10.0, 25.0},
        {V::MIT_TOLERANZ, 0.0, 0.0},
        {V::GENAU, 0.0, 0.0},
        {V::MIT_TOLERANZ, 5e-10, 5e-10},
        {V::GENAU, 5e-10, 25.0},
        {V::MIT_TOLERANZ, 25.0 - 5e-10, 25.0 - 5e-10},
        {V::GENAU, 25.0 - 5e-10, 25.0},
        {V::MIT_TOLERANZ, 25.0, 25.0},
        {V::GENAU, 30.0, 30.0},
    };
    for (const auto& f : faelle) {
        double wert = f.eingabe;
        t_DialogueForPermission d;
        // The dialogue starts with a text of its own, so a raise has to replace it: a message
        // merely appended would fail the startsWith below.
        d.translation = QStringLiteral("vorher");
        TAusdehnungTemperaturen::hebeGlykolAufMindestmass(nullptr, wert, d, f.vergleich);
        // Compared exactly, because a share that is not raised must come back unchanged, down to
        // the 5e-10.
        EXPECT_EQ(wert, f.erwartet) << f.eingabe;
        const bool angehoben = f.erwartet != f.eingabe;
        EXPECT_EQ(d.haveToShow, angehoben) << f.eingabe;
        EXPECT_EQ(d.translation.startsWith(QStringLiteral("Sie haben eine zu geringe Konzentration")),
                  angehoben)
            << f.eingabe;
    }
}

TEST_F(Temperaturen, SetpointDrivesFlowReturnAndLimiterUnderEN12828) {
    auto* t = anlage()->getTemperaturen();
    ASSERT_EQ(t->getBerechnungsart(), EN12828);
    // One input moves three others: the flow takes the 80, the return follows 20 K below at 60,
    // and the limiter 5 K above at 85.
    EXPECT_FALSE(t->setRegler(80.0).haveToShow);
    EXPECT_DOUBLE_EQ(t->getVorlauf(), 80.0);
    EXPECT_DOUBLE_EQ(t->getRuecklauf(), 60.0);
    EXPECT_DOUBLE_EQ(t->getRegler(), 80.0);
    EXPECT_DOUBLE_EQ(t->getSTB(), 85.0);
    EXPECT_FALSE(t->isManualSTB());

    // A manual limiter setting is kept, but re-checked against a new setpoint.
    t->setSTB(100.0);
    EXPECT_TRUE(t->isManualSTB());
    // A set point of 90 needs a limiter of at least 95, so the typed 100 stands. The next one,
    // 100, needs 105 and pushes the limiter up.
    t->setRegler(90.0);
    EXPECT_DOUBLE_EQ(t->getSTB(), 100.0);
    t->setRegler(100.0);
    EXPECT_DOUBLE_EQ(t->getSTB(), 105.0);
}

TEST_F(Temperaturen, LimiterAtLeastFiveKelvinAboveSetpoint) {
    // A derived limiter follows the set point down to its own lower limit, and stays derived there.
    auto* t = anlage()->getTemperaturen();
    // 30 + 5 would be 35, but the limiter does not go below 40.
    t->setRegler(30.0);
    EXPECT_DOUBLE_EQ(t->getRegler(), 30.0);
    EXPECT_DOUBLE_EQ(t->getSTB(), 40.0);
    EXPECT_FALSE(t->isManualSTB());
    t->setRegler(70.0);
    EXPECT_DOUBLE_EQ(t->getSTB(), 75.0);

    // A typed limiter below the set point + 5 is refused onto it, and stays the user's: a lower set point
    // leaves it where it stands.
    t_DialogueForPermission d = t->setSTB(72.0);
    EXPECT_TRUE(nenntRegel(d));
    EXPECT_DOUBLE_EQ(t->getSTB(), 75.0);
    EXPECT_TRUE(t->isManualSTB());
    // The rule would now allow 40, yet the limiter stays at 75, because the refused input above
    // still counts as set by hand.
    t->setRegler(30.0);
    EXPECT_DOUBLE_EQ(t->getSTB(), 75.0);
    EXPECT_TRUE(t->isManualSTB());
}

// A limiter typed by hand that the controller setting pushes up is told, with both temperatures; a
// proposed limiter follows the controller without a word.
TEST_F(Temperaturen, ALimiterTypedByHandThatTheSetpointRaisesIsTold) {
    const QString begrenzer =
        QStringLiteral("Der Wert Wächter (STB) wurde nach der Regel tSTB ≥ tmax + 5 auf %1 °C gesetzt.");
    // The limiter must reach set point + 5. A typed 100 just suffices for 95 and is raised to 110
    // for 105. An input of 120 is first cut to 105, which raises the limiter too, so two messages
    // are due. The proposed limiter makes the same move to 110 silently.
    const struct {
        const char* name;
        double stbVonHand; // 0: proposed
        double regler;
        double reglerNachher;
        double stbNachher;
        bool gemeldet;
        bool grenzmeldung;
    } faelle[] = {
        {"limiter high enough", 100.0, 95.0, 95.0, 100.0, false, false},
        {"limiter raised", 100.0, 105.0, 105.0, 110.0, true, false},
        {"setpoint beyond its limit", 100.0, 120.0, 105.0, 110.0, true, true},
        {"proposed limiter", 0.0, 105.0, 105.0, 110.0, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each row gets a plant of its own, so that a limiter set by hand in one row does not
        // carry over into the next.
        auto* t = anlage()->getTemperaturen();
        t->setExpertenmodus(true);
        if (f.stbVonHand > 0.0)
            t->setSTB(f.stbVonHand);
        ASSERT_EQ(t->isManualSTB(), f.stbVonHand > 0.0);
        const double stbVorher = t->getSTB();
        const t_DialogueForPermission d = t->setRegler(f.regler);
        EXPECT_DOUBLE_EQ(t->getRegler(), f.reglerNachher);
        EXPECT_DOUBLE_EQ(t->getSTB(), f.stbNachher);
        EXPECT_EQ(d.haveToShow, f.gemeldet || f.grenzmeldung);
        EXPECT_TRUE(!d.haveToShow || d.isItJustAMessage);
        // Guards the table itself: these rows are about a limiter that stays or rises, and the
        // small tolerance lets the unchanged 100 pass.
        ASSERT_GT(f.stbNachher, stbVorher - 1e-9);
        const QString meldung = begrenzer.arg(zahlAnzeige(f.stbNachher, 0));
        // With two messages the limiter's comes last, so the end of the text is checked here and
        // the beginning below.
        EXPECT_EQ(d.translation.endsWith(meldung), f.gemeldet) << d.translation.toStdString();
        // The setpoint's own limit message comes first.
        EXPECT_EQ(d.translation.startsWith(meldung), f.gemeldet && !f.grenzmeldung);
    }
}

TEST_F(Temperaturen, LimiterReproposesMinimumPressureThroughVapourPressure) {
    auto* heizung = anlage();
    auto* d = heizung->getDruecke();
    ASSERT_DOUBLE_EQ(d->getMindestbetrieb(), 1.2);
    heizung->getTemperaturen()->setRegler(105.0); // STB follows to 110 °C
    EXPECT_DOUBLE_EQ(heizung->getTemperaturen()->getSTB(), 110.0);
    EXPECT_DOUBLE_EQ(d->verdampfungsdruck(), 0.43);
    EXPECT_NEAR(d->getMindestbetrieb(), 1.0 + 0.43 + 0.2, 1e-9);
    EXPECT_FALSE(d->isManualMindestbetrieb());
}

TEST_F(Temperaturen, SwitzerlandKnowsOnlySWKI) {
    region(SWITZERLAND);
    auto* t = anlage()->getTemperaturen();
    EXPECT_EQ(t->getBerechnungsart(), SWKI_93_1);
    const t_arrBerechnungsarten arten = t->getArrBerechnungsarten();
    ASSERT_EQ(arten.size(), 1);
    EXPECT_EQ(arten.at(0).berechnungsart, SWKI_93_1);
    EXPECT_EQ(t->getItemIndexForBerechnungsart(arten), 0);
    EXPECT_EQ(t->getLclBerechnungsart().translationDescription, QStringLiteral("SWKI 93-1"));

    // The list is made for the current region, so the same plant now offers four bases. The index
    // is the position in the list passed in, and an empty list falls back to 0.
    region(GERMANY);
    EXPECT_EQ(t->getArrBerechnungsarten().size(), 4);
    t->setBerechnungsart(TEMPERATUREN_IN_DEN_HEIZKREISEN);
    EXPECT_EQ(t->getItemIndexForBerechnungsart(t->getArrBerechnungsarten()), 3);
    EXPECT_EQ(t->getItemIndexForBerechnungsart({}), 0);
}

TEST_F(Temperaturen, ExpansionByCalculationBasis) {
    auto* heizung = anlage();
    auto* t = heizung->getTemperaturen();
    // The result is in percent, hence the factor 100 below. EN 12828 expands up to the set point
    // of 70, the mean plant temperature up to (70 + 50) / 2 = 60, both from 10 °C.
    const double en = t->ausdehnung(); // setpoint 70
    EXPECT_NEAR(en, TAusdehnungTemperaturen::ausdehnungsfaktor(70.0, 10.0, 0.0) * 100.0, 1e-12);
    t->setBerechnungsart(MITTLERE_ANLAGENTEMPERATUR);
    EXPECT_NEAR(t->ausdehnung(), TAusdehnungTemperaturen::ausdehnungsfaktor(60.0, 10.0, 0.0) * 100.0, 1e-12);

    // With circuit temperatures, water in the circuits expands at theirs, the rest at the plant's.
    t->setBerechnungsart(TEMPERATUREN_IN_DEN_HEIZKREISEN);
    auto* kreis = heizung->getSystem()->getSystemElement(0);
    kreis->setTemperaturenManuell(true);
    kreis->setVorlauf(50.0);
    kreis->setRuecklauf(40.0);
    heizung->getSystem()->setSonstigerInhalt(500.0);
    // Read after the temperatures are set, because the calculated content depends on them; an
    // earlier reading would weight the circuit wrongly.
    const double vKreis = kreis->getInhalt();
    const double vErz = heizung->getErzeuger()->gesamtInhalt(-1, false);
    const double V = vKreis + 500.0 + vErz;
    // The mean is weighted by volume: the circuit's water counts at its own flow of 50, the other
    // 500 litres and the generators' water at the plant's 70.
    const double erwartet = (TAusdehnungTemperaturen::ausdehnungsfaktor(70.0, 10.0, 0.0) * (500.0 + vErz) +
                             TAusdehnungTemperaturen::ausdehnungsfaktor(50.0, 10.0, 0.0) * vKreis) /
                            V * 100.0;
    EXPECT_NEAR(t->ausdehnung(), erwartet, 1e-9);
}

TEST_F(Temperaturen, VisibilityFollowsBasisAndExpertMode) {
    auto* t = anlage()->getTemperaturen();
    EXPECT_FALSE(t->isVorlaufVisible());
    EXPECT_TRUE(t->isReglerVisible());
    EXPECT_FALSE(t->isRuecklaufVisible());
    t->setBerechnungsart(MITTLERE_ANLAGENTEMPERATUR);
    EXPECT_TRUE(t->isVorlaufVisible());
    EXPECT_TRUE(t->isRuecklaufVisible());
    EXPECT_FALSE(t->isReglerVisible());
    EXPECT_FALSE(t->isSTBVisible());
    t->setExpertenmodus(true);
    EXPECT_TRUE(t->isSTBVisible());
    // Expert mode alone does not bring up the membrane protection; the return is still 50 here,
    // well below the 70 °C above which it is needed.
    EXPECT_FALSE(t->isMembranschutzVisible());
}

TEST_F(Temperaturen, DiagramStacksTheFourBars) {
    auto* t = anlage()->getTemperaturen();
    // QImage leaves its pixels uninitialised, so the white checked at the end has to come from
    // drawImage itself.
    QImage bild(300, 405, QImage::Format_ARGB32);
    QPainter p(&bild);
    QRect r(0, 0, 300, 405);
    t->drawImage(p, 8, QStringLiteral("DejaVu Sans"), r);
    // Painting must be finished before the pixels are read.
    p.end();
    // STB 75: 8 steps of (405-10)/8 = 49 px; the return bar (50 K) rises 245 px from y = 400.
    EXPECT_EQ(bild.pixelColor(177, 399), QColor(17, 91, 176));
    // The return bar ends 245 px above y = 400, so one pixel further up already shows the colour
    // of the next bar in the stack.
    EXPECT_EQ(bild.pixelColor(177, 400 - 246), QColor(136, 186, 20));
    EXPECT_EQ(bild.pixelColor(10, 10), QColor(Qt::white));
}

} // namespace

namespace {

TEST_F(Temperaturen, CircuitExpansionLeavesSeparatelyProtectedGeneratorsOut) {
    auto* heizung = anlage();
    auto* t = heizung->getTemperaturen();
    t->setBerechnungsart(TEMPERATUREN_IN_DEN_HEIZKREISEN);
    // Taken while the generators still count. Their water and the circuit's both expand at 70, so
    // leaving them out later must not change the factor.
    const double mitErzeugern = t->ausdehnungsfaktorBeiHeizkreisen(false);
    heizung->getErzeuger()->setEinzelabsicherung(true);
    // The circuit alone runs at the plant's temperatures: its water expands like the plant's.
    EXPECT_NEAR(t->ausdehnungsfaktorBeiHeizkreisen(false),
                TAusdehnungTemperaturen::ausdehnungsfaktor(70, 10, 0) * 100, 1e-12);
    EXPECT_NEAR(mitErzeugern, t->ausdehnungsfaktorBeiHeizkreisen(false), 1e-12);
    // With true the factor is taken at the return of 50 instead of the flow of 70.
    EXPECT_NEAR(t->ausdehnungsfaktorBeiHeizkreisen(true),
                TAusdehnungTemperaturen::ausdehnungsfaktor(50, 10, 0) * 100, 1e-12);
    // With the generators left out and the circuit empty there is no water to weight by, and the
    // factor is 0 instead of a division by zero.
    heizung->getSystem()->getSystemElement(0)->setInhalt(0);
    EXPECT_DOUBLE_EQ(t->ausdehnungsfaktorBeiHeizkreisen(false), 0.0);

    // Only the heating plant's pressures see its vapour pressure.
    t->setRegler(105);
    // Built while the heating plant's limiter is at 110, so a vapour pressure above 0 here would
    // have leaked in from the wrong plant.
    TAusdehnungDruecke kalt(tools, KALTWASSERNETZ, 1.0, 0, 0, 0, 0, 0, false, false, false, false, false,
                            true, 0);
    EXPECT_DOUBLE_EQ(kalt.verdampfungsdruck(), 0.0);
    EXPECT_DOUBLE_EQ(heizung->getDruecke()->verdampfungsdruck(), 0.43);
}

} // namespace
