/*
 * Drives the input page of the degassing-only part through its widgets and checks that page, input
 * data, messages and help agree. The fixture puts a part built from a fixed input into its manager
 * slot; each test that opens the page types or clicks there and reads the result back through
 * eingabe(). The slot owns the part, so the input can be read only while the slot is filled.
 */
#include "../heating_pages/SeitenTestSupport.h"
#include "SchrittSeitenSupport.h"

#include "foundation/whandle.h"
#include "heating_pages/HeizungsSeiten.h"
#include "module_pages/ModulSeiten.h"
#include "module_pages/wndQuiranNurEntgasungEingabe.h"
#include "modules/NurEntgasungBerechnung.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranSeitenRegister.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Both Manuell flags are 0, so the tests start with proposed pressures, not typed ones. The 1.5,
// 70 and 5000 reappear as the field texts expected below.
const QString EINGABE = QStringLiteral("<nurEntgasung><eingabe><inhalt>5000</inhalt>"
                                       "<drucksystemGewaehlt>0</drucksystemGewaehlt><ruecklauf>70</ruecklauf>"
                                       "<frostschutz>0</frostschutz><mindestbetrieb>1.5</mindestbetrieb>"
                                       "<ansprech>0</ansprech><anlagenend>0</anlagenend>"
                                       "<trinkwasser>0</trinkwasser><ansprechManuell>0</ansprechManuell>"
                                       "<anlagenendManuell>0</anlagenendManuell></eingabe></nurEntgasung>");

class NurEntgasungSeite : public SeitenTest {
protected:
    void SetUp() override {
        // Runs after the base SetUp because it uses tools. The slot's unique_ptr takes ownership,
        // so every test gets a fresh part and no change carries over.
        SeitenTest::SetUp();
        *tools->managerFeld(NUR_ENTGASUNG) = std::make_unique<TNurEntgasungBerechnung>(tools, true, EINGABE);
    }
    // Fetched anew on each call and not owned; it must not be used once the slot has been reset.
    TNurEntgasungEingabe* eingabe() const { return tools->getNurEntgasung()->getEingabe(); }
    std::unique_ptr<TfrmNurEntgasungEingabe> seite() {
        return SeitenTest::seite<TfrmNurEntgasungEingabe>(NUR_ENTGASUNG);
    }
};

TEST_F(NurEntgasungSeite, EveryStepOfThePartHasItsPage) {
    const TRegistrierteSeiten seiten;
    // A fatal failure inside the helper ends only the helper; the macro makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(pruefeJedenSchritt(NUR_ENTGASUNG, 3));
    EXPECT_TRUE(istSeite<TfrmNurEntgasungEingabe>(NUR_ENTGASUNG, 0));
}

TEST_F(NurEntgasungSeite, ShowsTheInputAndTakesEveryControl) {
    auto s = seite();
    EXPECT_EQ(s->inhalt.edt->text(), QStringLiteral("5000"));
    EXPECT_EQ(s->ruecklauf.edt->text(), QStringLiteral("70"));
    EXPECT_EQ(s->mindestbetrieb.edt->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(s->rboMAG->isChecked());
    EXPECT_FALSE(s->rboDS->isChecked());
    EXPECT_FALSE(s->chkTrinkwasser->isChecked());

    tippe(s->inhalt.edt, QStringLiteral("12000"));
    EXPECT_DOUBLE_EQ(eingabe()->getInhalt(), 12000.0);
    tippe(s->ruecklauf.edt, QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(eingabe()->getRuecklauf(), 60.0);
    // The two radio buttons map to one number: 0 in the input checks rboMAG, and this click makes
    // it 1.
    klicke(s->rboDS);
    EXPECT_EQ(eingabe()->getDruckhaltungGewaehlt(), 1);
    EXPECT_TRUE(s->rboDS->isChecked());
    EXPECT_FALSE(s->rboMAG->isChecked());
    klicke(s->chkTrinkwasser);
    EXPECT_TRUE(eingabe()->getTrinkwassernetz());
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(NurEntgasungSeite, AGlycolShareBelow25PercentBecomes25WithAMessage) {
    auto s = seite();
    tippe(s->frostschutz.edt, QStringLiteral("10"));
    // Must be an ASSERT, since first() on an empty list is not allowed.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains(QStringLiteral("25")));
    EXPECT_DOUBLE_EQ(eingabe()->getFrostschutz(), 25.0);
    EXPECT_EQ(s->frostschutz.edt->text(), QStringLiteral("25"));
}

TEST_F(NurEntgasungSeite, AChangedMinimumPressureMovesTheProposedPressuresWithoutAMessage) {
    auto s = seite();
    ASSERT_FALSE(eingabe()->isManualAnsprech());
    // Kept before the edit: the new text must differ from it and also match the part's own value
    // at one decimal.
    const QString psv = s->ansprech.edt->text();
    tippe(s->mindestbetrieb.edt, QStringLiteral("4"));
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_DOUBLE_EQ(eingabe()->getMindestbetrieb(), 4.0);
    EXPECT_NE(s->ansprech.edt->text(), psv);
    EXPECT_EQ(s->ansprech.edt->text(), zahlAnzeige(eingabe()->getAnsprech(), 1));
    EXPECT_EQ(s->anlagenend.edt->text(), zahlAnzeige(eingabe()->getAnlagenend(), 1));
    EXPECT_FALSE(eingabe()->isManualAnsprech());
}

TEST_F(NurEntgasungSeite, ATypedResponsePressureIsManualAndItsHelpWarns) {
    auto s = seite();
    zeige(s->ansprech.einheit);
    EXPECT_FALSE(hilfe.isWarnungSichtbar());
    EXPECT_TRUE(hilfe.getAngezeigterText().startsWith(QStringLiteral("Ansprechdruck Sicherheitsventil")));
    const double psv = eingabe()->getAnsprech();
    // Adding 2.0 keeps the typed text different from the proposal even after rounding to one
    // decimal.
    tippe(s->ansprech.edt, zahlAnzeige(psv + 2.0, 1));
    EXPECT_TRUE(eingabe()->isManualAnsprech());
    zeige(s->ansprech.einheit);
    EXPECT_TRUE(hilfe.isWarnungSichtbar());
    // The final pressure's unit label shows the final pressure's help.
    zeige(s->anlagenend.einheit);
    EXPECT_TRUE(hilfe.getAngezeigterText().startsWith(QStringLiteral("Installation end pressure")));
}

TEST_F(NurEntgasungSeite, LeavingAFieldUnchangedCallsNoSetter) {
    auto s = seite();
    // At one decimal 1.54 is still the 1.5 of the input, while 1.56 becomes 1.6. The list of
    // setters must then hold exactly one entry, which shows the first edit added none.
    tippe(s->mindestbetrieb.edt, QStringLiteral("1.54"));
    EXPECT_TRUE(setter.isEmpty());
    tippe(s->mindestbetrieb.edt, QStringLiteral("1.56"));
    EXPECT_EQ(setter, QStringList{QStringLiteral("edtMindestbetriebVal")});
}

TEST_F(NurEntgasungSeite, WithoutThePartThePageTakesNothing) {
    auto s = seite();
    // Destroys the part while its page stays open, so the typed 7000 has no input to go to.
    tools->managerFeld(NUR_ENTGASUNG)->reset();
    tippe(s->inhalt.edt, QStringLiteral("7000"));
    EXPECT_TRUE(setter.isEmpty());
}

} // namespace
