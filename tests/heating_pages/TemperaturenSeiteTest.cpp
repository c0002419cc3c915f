/*
 * Checks the temperatures page: which rows it shows, how its list of bases follows the region, and
 * how typed values travel to the model and back. Input goes through the edits as a user's would,
 * and the setter log records the calls the page makes, with "!" marking a repeat with permission.
 * The tests then compare that log, the recorded dialogs, the model's value and the text shown. A
 * plant with other temperatures has to be in place before the page is created.
 */
#include "SeitenTestSupport.h"

#include "foundation/whandle.h"
#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using TemperaturenSeite = SeitenTest;

// The order matters: sichtbar returns the names in this order, and the expected lists below are
// compared with it element by element.
const QStringList ZEILEN = {QStringLiteral("pnlVorlauf"),       QStringLiteral("pnlRuecklauf"),
                            QStringLiteral("pnlSollwert"),      QStringLiteral("pnlWaechter"),
                            QStringLiteral("pnlFrostschutz"),   QStringLiteral("pnlMembranschutz"),
                            QStringLiteral("cboBerechnungsart")};

// Without expert mode the basis alone picks the rows in Germany, even at a return temperature of
// 80. With expert mode the basis list and nearly all rows show, but pnlMembranschutz appears only
// in the case with 80 and not at 50 or 70. Switzerland shows flow and return although its basis is
// also EN12828.
TEST_F(TemperaturenSeite, TheRowsFollowRegionBasisExpertModeAndReturnTemperature) {
    const struct {
        t_enumRegionen region;
        t_enumBerechnungsart basis;
        bool experte;
        double ruecklauf;
        QStringList zeilen;
    } faelle[] = {
        {GERMANY, EN12828, false, 50, {"pnlSollwert"}},
        {GERMANY, VORLAUFTEMPERATUR, false, 50, {"pnlVorlauf"}},
        {GERMANY, MITTLERE_ANLAGENTEMPERATUR, false, 50, {"pnlVorlauf", "pnlRuecklauf"}},
        {GERMANY, EN12828, false, 80, {"pnlSollwert"}},
        {GERMANY,
         EN12828,
         true,
         50,
         {"pnlVorlauf", "pnlRuecklauf", "pnlSollwert", "pnlWaechter", "pnlFrostschutz", "cboBerechnungsart"}},
        {GERMANY,
         EN12828,
         true,
         70,
         {"pnlVorlauf", "pnlRuecklauf", "pnlSollwert", "pnlWaechter", "pnlFrostschutz", "cboBerechnungsart"}},
        {GERMANY,
         EN12828,
         true,
         80,
         {"pnlVorlauf", "pnlRuecklauf", "pnlSollwert", "pnlWaechter", "pnlFrostschutz", "pnlMembranschutz",
          "cboBerechnungsart"}},
        {SWITZERLAND, EN12828, false, 50, {"pnlVorlauf", "pnlRuecklauf"}},
    };
    for (const auto& f : faelle) {
        region(f.region);
        TAnlagenVorlage v;
        // A flow of 90 leaves room for the highest return temperature in the table, 80, and the
        // limiter at 100 stays above the controller at 90.
        v.vorlauf = 90.0;
        v.regler = 90.0;
        v.stb = 100.0;
        v.ruecklauf = f.ruecklauf;
        v.berechnungsart = f.basis;
        anlage(v);
        auto s = seite<TfrmHeizungsanlageTemperaturen>(HEIZUNGSANLAGE, true);
        // The page is created with expert mode available in every case; this call sets whether it
        // is on, and the refresh then applies it to the rows.
        s->imgExpertModeClick(f.experte);
        s->aktualisiere();
        EXPECT_EQ(sichtbar(s.get(), ZEILEN), f.zeilen)
            << f.region << " " << f.basis << " " << f.experte << " " << f.ruecklauf;
        // The label stands in for the combo box: one of the two shows the basis, depending on
        // expert mode.
        EXPECT_EQ(s->lblBerechnungsartAnz->isVisibleTo(s.get()), !f.experte);
    }
}

TEST_F(TemperaturenSeite, TheBasisListIsTheRegionsAndTheLabelShowsTheChosenOne) {
    region(SWITZERLAND);
    auto s = seite<TfrmHeizungsanlageTemperaturen>(HEIZUNGSANLAGE, true);
    ASSERT_EQ(s->cboBerechnungsart->count(), 1);
    EXPECT_EQ(s->cboBerechnungsart->itemText(0), QStringLiteral("SWKI 93-1"));
    EXPECT_EQ(s->lblBerechnungsartAnz->text(), QStringLiteral("SWKI 93-1"));

    region(GERMANY);
    // The page stays open across the change of region, so it has to be told to rebuild its texts
    // and refresh. The list then grows from one entry to four, with the first one chosen.
    s->initTranslation();
    s->aktualisiere();
    EXPECT_EQ(s->cboBerechnungsart->count(), 4);
    EXPECT_EQ(s->cboBerechnungsart->currentIndex(), 0);
    EXPECT_EQ(s->lblBerechnungsartAnz->text(), s->cboBerechnungsart->itemText(0));
}

TEST_F(TemperaturenSeite, AComboIndexOutsideTheListIsClampedBeforeItChoosesABasis) {
    const t_arrBerechnungsarten arten =
        tools->getHeizungsanlage()->getTemperaturen()->getArrBerechnungsarten();
    // The list has four entries, 0 to 3. An index of -1, which a combo box reports when nothing is
    // selected, gives the first basis; 4 is just past the end and gives the last one, as does 99.
    const struct {
        int index;
        t_enumBerechnungsart basis;
    } faelle[] = {{-1, EN12828},
                  {0, EN12828},
                  {2, MITTLERE_ANLAGENTEMPERATUR},
                  {4, TEMPERATUREN_IN_DEN_HEIZKREISEN},
                  {99, TEMPERATUREN_IN_DEN_HEIZKREISEN}};
    for (const auto& f : faelle)
        EXPECT_EQ(TfrmHeizungsanlageTemperaturen::getBerechnungsartForItemIndex(arten, f.index), f.basis)
            << f.index;
    // An empty list has no entry to clamp to, so the result falls back to EN12828.
    EXPECT_EQ(TfrmHeizungsanlageTemperaturen::getBerechnungsartForItemIndex({}, 2), EN12828);
}

TEST_F(TemperaturenSeite, EveryTypedValueCallsItsSetterAndTheModelsValueIsShownAtOnce) {
    auto s = seite<TfrmHeizungsanlageTemperaturen>(HEIZUNGSANLAGE, true);
    s->imgExpertModeClick(true);
    TAusdehnungTemperaturen* t = tools->getHeizungsanlage()->getTemperaturen();

    // The stored value typed again still reaches the setter: the temperatures couple one another.
    tippe(s->edtTempeVorlauf, QStringLiteral("70"));
    EXPECT_EQ(setter, QStringList{QStringLiteral("edtTempeVorlauf")});
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());

    // Leaving a field untouched is no input.
    s->edtTempeRegler->setFocus();
    // Focus comes and goes without a key press. The log still holds the one entry from the flow
    // temperature, so a size of 1 proves that no setter was called.
    s->edtTempeRegler->clearFocus();
    EXPECT_EQ(setter.size(), 1);

    // A value beyond the limits is clamped with its message and shown clamped.
    tippe(s->edtTempeFrostschutz, QStringLiteral("60"));
    // 60 typed becomes 50 in the model, and the edit shows the model's value rather than the typed
    // one. This is the first message of the test, hence the count of 1.
    EXPECT_DOUBLE_EQ(t->getFrostschutz(), 50.0);
    EXPECT_EQ(s->edtTempeFrostschutz->text(), QStringLiteral("50"));
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 1);

    // Text that is no number changes nothing.
    setter.clear();
    // Set as a whole instead of typed, so the text reaches the page even if the edit would refuse
    // letters as keys.
    fuegeEin(s->edtTempeSTB, QStringLiteral("heiß"));
    EXPECT_TRUE(setter.isEmpty());
    EXPECT_DOUBLE_EQ(t->getSTB(), 75.0);
    EXPECT_EQ(s->edtTempeSTB->text(), QStringLiteral("75"));
    EXPECT_EQ(meldungen().last(), QStringLiteral("Bitte geben Sie eine Zahl ein."));
    // The expected text is computed from the model, so the label must match the temperatures as
    // they stand after all the inputs above.
    EXPECT_EQ(s->lblTempeAusdehnungVal->text(), zahlAnzeige(t->ausdehnung(), 1));
}

TEST_F(TemperaturenSeite, AnAgreedQuestionRepeatsTheSetterWithPermission) {
    TAnlagenVorlage v;
    v.vorlauf = 90.0;
    v.regler = 90.0;
    v.stb = 100.0;
    anlage(v);
    auto s = seite<TfrmHeizungsanlageTemperaturen>(HEIZUNGSANLAGE, true);
    s->imgExpertModeClick(true);
    // The answer has to be queued before typing, because the question comes up while tippe leaves
    // the field.
    umgebung.dialoge->antworten({mrYes});
    tippe(s->edtTempeRuecklauf, QStringLiteral("80"));
    ASSERT_FALSE(umgebung.dialoge->aufrufe.isEmpty());
    EXPECT_EQ(umgebung.dialoge->aufrufe.first().first, QStringLiteral("bestaetigung"));
    // The first call only raises the question. After the yes the page calls the same setter again
    // with permission, and only then is 80 expected in the model.
    EXPECT_EQ(setter,
              (QStringList{QStringLiteral("edtTempeRuecklauf"), QStringLiteral("edtTempeRuecklauf!")}));
    EXPECT_DOUBLE_EQ(tools->getHeizungsanlage()->getTemperaturen()->getRuecklauf(), 80.0);
    EXPECT_TRUE(s->pnlMembranschutz->isVisibleTo(s.get()));

    // Possible only because the return temperature of 80 has just brought up the row that holds
    // this button.
    klicke(s->rboMembrAnderes);
    EXPECT_EQ(tools->getHeizungsanlage()->getTemperaturen()->getMembranschutzGewaehlt(), ANDERE_MASSNAHMEN);
    EXPECT_TRUE(s->rboMembrAnderes->isChecked());
}

TEST_F(TemperaturenSeite, TheSafetyLimitersHelpWarnsWhileItsValueWasTypedOverTheProposal) {
    auto s = seite<TfrmHeizungsanlageTemperaturen>(HEIZUNGSANLAGE, true);
    s->imgExpertModeClick(true);
    zeige(s->edtTempeSTB);
    EXPECT_FALSE(hilfe.isWarnungSichtbar());
    tippe(s->edtTempeSTB, QStringLiteral("90"));
    // The help is renewed when the mouse enters the control, so it has to enter again after
    // typing. The first time the value was still the proposal, and no warning was shown.
    zeige(s->edtTempeSTB);
    EXPECT_TRUE(hilfe.isWarnungSichtbar());
    EXPECT_TRUE(hilfe.getAngezeigterText().startsWith(QStringLiteral("Wächter (STB): ")));
}

} // namespace
