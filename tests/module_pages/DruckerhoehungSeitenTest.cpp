// The three input pages of the pressure-boosting part shown offscreen: every control reaches its setter,
// the coupled rules show at once, unchanged values call no setter, and the pressures picture is drawn.

#include "../heating_pages/SeitenTestSupport.h"
#include "SchrittSeitenSupport.h"

#include "heating_pages/HeizungsSeiten.h"
#include "module_pages/ModulSeiten.h"
#include "module_pages/wndQuiranDruckerhoehungAnforderungen.h"
#include "module_pages/wndQuiranDruckerhoehungDruecke.h"
#include "module_pages/wndQuiranDruckerhoehungEingabe.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranSeitenRegister.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// The expected figures in the tests derive from this data: the cut-in of 4 lies above its rule of
// minimum supply + 1.0 = 3.5 until a test raises the minimum, and pipe index 3 shows as DN 50.
const QString TEIL = QStringLiteral(
    "<eingabe><pumpenanzahl>3</pumpenanzahl><volumenstrom>10</volumenstrom><pumpenleistung>1</pumpenleistung>"
    "<pumpenregelung>0</pumpenregelung><anschlussleitungGewaehlt>3</anschlussleitungGewaehlt>"
    "<zuleitungUnmittelbar>1</zuleitungUnmittelbar><berechnungsart>0</berechnungsart>"
    "<bevorratungsmenge>300</bevorratungsmenge></eingabe><druecke><minVersorgung>2.5</minVersorgung>"
    "<maxVersorgung>4</maxVersorgung><maxFoerderhoehe>50</maxFoerderhoehe><einschalt>4</einschalt>"
    "<ausschalt>6</ausschalt></druecke><anforderungen><wasserspeicherDruckseite>1</wasserspeicherDruckseite>"
    "<wasserspeicherSaugseite>1</wasserspeicherSaugseite><anlageNachDin1988>1</anlageNachDin1988>"
    "<hoehe>10000</hoehe><durchmesser>10000</durchmesser></anforderungen>");

// Puts a manager read from TEIL into the tools' slot for the part before a test makes its page, so
// that page and test work on the same data.
class DruckerhoehungSeiten : public SeitenTest {
protected:
    void SetUp() override {
        // The base goes first, because the next line already reaches the slot through tools. The
        // slot then owns the manager, and m() hands out a plain pointer.
        SeitenTest::SetUp();
        *tools->managerFeld(DRUCKERHOEHUNG) = std::make_unique<TDruckerhoehungBerechnung>(tools, true, TEIL);
    }
    TDruckerhoehungBerechnung* m() const { return tools->getDruckerhoehung(); }
};

TEST_F(DruckerhoehungSeiten, EveryInputStepOfThePartHasItsPage) {
    // A named object, so that it lives until the test ends; a temporary would be gone before the
    // first page is made.
    const TRegistrierteSeiten seiten;
    ASSERT_NO_FATAL_FAILURE(pruefeJedenSchritt(DRUCKERHOEHUNG, 5));
    // The page gets no parent, so the unique_ptr deletes it. The meta object names the class of
    // the object itself, not that of the base pointer.
    const auto klasse = [](int zeile) {
        std::unique_ptr<TQuiranStandardForm> s(erzeugeSeite(DRUCKERHOEHUNG, zeile, nullptr));
        return QString::fromLatin1(s->metaObject()->className());
    };
    EXPECT_EQ(klasse(0), QStringLiteral("TfrmDruckerhoehungEingabe"));
    EXPECT_EQ(klasse(1), QStringLiteral("TfrmDruckerhoehungDruecke"));
    EXPECT_EQ(klasse(2), QStringLiteral("TfrmDruckerhoehungAnforderungen"));
}

TEST_F(DruckerhoehungSeiten, TheStationPageTakesEveryControl) {
    auto s = seite<TfrmDruckerhoehungEingabe>(DRUCKERHOEHUNG);
    TDruckerhoehungEingabe& e = *m()->getEingabe();
    EXPECT_EQ(s->pumpenanzahl.edt->text(), QStringLiteral("3"));
    EXPECT_EQ(s->volumenstrom.edt->text(), QStringLiteral("10.0"));
    EXPECT_TRUE(s->rboPumpleistungAb4Val->isChecked());
    EXPECT_TRUE(s->rboPumpregelungKaskade->isChecked());
    EXPECT_EQ(s->cboAnschlussleitung->count(), ANZAHL_ROHR_DNS);
    EXPECT_EQ(s->cboAnschlussleitung->currentText(), QStringLiteral("DN 50"));
    EXPECT_TRUE(s->chkZuleitung->isChecked());
    EXPECT_TRUE(s->rboBerechnungsart1988->isChecked());
    // isHidden() reads the panel's own hide flag and does not depend on its parents being shown.
    // The amount stays hidden under DIN 1988 although TEIL stores 300.
    EXPECT_TRUE(s->pnlBevorratungsmenge->isHidden());

    tippe(s->pumpenanzahl.edt, QStringLiteral("4"));
    EXPECT_EQ(e.getPumpenanzahl(), 4);
    tippe(s->volumenstrom.edt, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(e.getVolumenstrom(), 12.5);
    klicke(s->rboPumpleistungAb15Val);
    EXPECT_EQ(e.getPumpenleistung(), AB15KW);
    EXPECT_FALSE(s->rboPumpleistungAb4Val->isChecked());
    // Qt emits activated for a user's pick, not for setCurrentIndex(), so the test emits it to let
    // the page react.
    s->cboAnschlussleitung->setCurrentIndex(6);
    emit s->cboAnschlussleitung->activated(6);
    EXPECT_EQ(e.getAnschlussleitungGewaehlt(), 6);
    klicke(s->chkZuleitung);
    EXPECT_FALSE(e.getZuleitungUnmittelbar());
    klicke(s->rboBerechnungsartSpeichervolumen);
    EXPECT_EQ(e.getBerechnungsart(), SPEICHERVOLUMENVORGABE);
    EXPECT_FALSE(s->pnlBevorratungsmenge->isHidden());
    EXPECT_EQ(s->bevorratungsmenge.edt->text(), QStringLiteral("300"));
    tippe(s->bevorratungsmenge.edt, QStringLiteral("450"));
    EXPECT_DOUBLE_EQ(e.getBevorratungsmenge(false), 450.0);
    EXPECT_TRUE(meldungen().isEmpty());

    // No message has come up so far, so the one counted next belongs to this entry. One pump is
    // too few: the model takes 2, and the edit shows that instead of the typed 1.
    tippe(s->pumpenanzahl.edt, QStringLiteral("1"));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(e.getPumpenanzahl(), 2);
    EXPECT_EQ(s->pumpenanzahl.edt->text(), QStringLiteral("2"));
}

TEST_F(DruckerhoehungSeiten, SpeedControlDisablesDin1988AndShowsTheStorageVolume) {
    auto s = seite<TfrmDruckerhoehungEingabe>(DRUCKERHOEHUNG);
    ASSERT_TRUE(s->rboBerechnungsart1988->isEnabled());
    // Speed control rules out DIN 1988, so one click also moves the calculation to the given
    // storage volume, locks the one button, checks the other and shows the amount.
    klicke(s->rboPumpregelungDrehzahl);
    EXPECT_EQ(m()->getEingabe()->getPumpenregelung(), DREHZAHLGEREGELT);
    EXPECT_EQ(m()->getEingabe()->getBerechnungsart(), SPEICHERVOLUMENVORGABE);
    EXPECT_FALSE(s->rboBerechnungsart1988->isEnabled());
    EXPECT_TRUE(s->rboBerechnungsartSpeichervolumen->isChecked());
    EXPECT_FALSE(s->pnlBevorratungsmenge->isHidden());
    // The cut-out at its default followed the control at once.
    EXPECT_DOUBLE_EQ(m()->getDruecke()->getAusschaltdruck(), 4.5);

    // Going back unlocks DIN 1988 but does not select it: the calculation that speed control set
    // stays.
    klicke(s->rboPumpregelungKaskade);
    EXPECT_TRUE(s->rboBerechnungsart1988->isEnabled());
    EXPECT_TRUE(s->rboBerechnungsartSpeichervolumen->isChecked());
}

TEST_F(DruckerhoehungSeiten, ALanguageSwitchKeepsTheChosenConnection) {
    auto s = seite<TfrmDruckerhoehungEingabe>(DRUCKERHOEHUNG);
    s->cboAnschlussleitung->setCurrentIndex(8);
    emit s->cboAnschlussleitung->activated(8);
    // The count would double if the entries were appended to the old ones, and the index would be
    // lost if the list were cleared without restoring it.
    s->initTranslation();
    EXPECT_EQ(s->cboAnschlussleitung->count(), ANZAHL_ROHR_DNS);
    EXPECT_EQ(s->cboAnschlussleitung->currentIndex(), 8);
    EXPECT_EQ(m()->getEingabe()->getAnschlussleitungGewaehlt(), 8);
}

TEST_F(DruckerhoehungSeiten, ThePressuresPageShowsCorrectionsAndColoursATypedCutOut) {
    auto s = seite<TfrmDruckerhoehungDruecke>(DRUCKERHOEHUNG);
    TDruckerhoehungDruecke& d = *m()->getDruecke();
    EXPECT_EQ(s->minVersorgung.edt->text(), QStringLiteral("2.5"));
    EXPECT_EQ(s->maxFoerderhoehe.edt->text(), QStringLiteral("50"));
    EXPECT_EQ(s->ausschaltdruck.edt->text(), QStringLiteral("6.0"));

    // Re-entering what is shown calls no setter.
    tippe(s->einschaltdruck.edt, QStringLiteral("4.04"));
    // With one decimal 4.04 reads 4.0, as the stored 4 does, so the entry counts as unchanged.
    EXPECT_TRUE(setter.isEmpty()) << setter.join(' ').toStdString();

    // From here the cut-out counts as the user's own figure and stays at 7 when the cut-in moves
    // below.
    tippe(s->ausschaltdruck.edt, QStringLiteral("7"));
    EXPECT_TRUE(d.isManualAusschaltdruck());
    EXPECT_TRUE(meldungen().isEmpty());

    // The minimum raised above the cut-in's rule: the typed cut-in follows and is told, the typed cut-out
    // stays.
    tippe(s->minVersorgung.edt, QStringLiteral("3.5"));
    // 3.5 + 1.0 = 4.5 exceeds the cut-in of 4, which is raised. The maximum of 4 still lies above
    // the new minimum and stays.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains(QStringLiteral("pE ≥ PminV + 1.0 auf 4.5")))
        << meldungen().first().toStdString();
    EXPECT_EQ(s->einschaltdruck.edt->text(), QStringLiteral("4.5"));
    EXPECT_EQ(s->maxVersorgung.edt->text(), QStringLiteral("4.0"));
    EXPECT_EQ(s->ausschaltdruck.edt->text(), QStringLiteral("7.0"));

    // The cut-out stops below the pressure-side valve of 0.9 x 4 bar + 50 m head = 8.6 bar, at the final
    // pressure every vessel keeps below its valve: 0.9 x 8.6 = 7.74 bar, which the pumps reach from the
    // mains' minimum (3.5 bar + 50 m), on the field's step below it as the field shows it.
    tippe(s->ausschaltdruck.edt, QStringLiteral("15"));
    // Messages add up over the test, so this is the second. The pumps reach 3.5 + 50 / 10 = 8.5
    // bar, more than 7.74, so the vessel's limit decides.
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_TRUE(meldungen().last().contains(QStringLiteral("pA ≤ 0.9 × (0.9 × PmaxV + H / 10) = 7.7 ")))
        << meldungen().last().toStdString();
    EXPECT_EQ(s->ausschaltdruck.edt->text(), QStringLiteral("7.7"));
}

TEST_F(DruckerhoehungSeiten, AStationNotFedDirectlyUnticksAndLocksTheSuctionSide) {
    auto s = seite<TfrmDruckerhoehungAnforderungen>(DRUCKERHOEHUNG);
    EXPECT_TRUE(s->chkWasserspeicherSaugseite->isChecked());
    EXPECT_TRUE(s->chkWasserspeicherSaugseite->isEnabled());
    EXPECT_TRUE(s->chkWasserspeicherDruckseite->isChecked());
    EXPECT_TRUE(s->chkAnlageNachDin1988->isChecked());

    m()->getEingabe()->setZuleitungUnmittelbar(false);
    s->aktualisiere();
    EXPECT_FALSE(s->chkWasserspeicherSaugseite->isChecked());
    EXPECT_FALSE(s->chkWasserspeicherSaugseite->isEnabled());

    // The tick comes back without a click: locking the box shows it unticked, but the stored
    // choice survives.
    m()->getEingabe()->setZuleitungUnmittelbar(true);
    s->aktualisiere();
    EXPECT_TRUE(s->chkWasserspeicherSaugseite->isChecked());
    klicke(s->chkWasserspeicherSaugseite);
    EXPECT_FALSE(m()->getAnforderungen()->getWasserspeicherSaugseite(true));
    klicke(s->chkAnlageNachDin1988);
    EXPECT_FALSE(m()->getAnforderungen()->getAnlageNachDin1988());
    tippe(s->hoehe.edt, QStringLiteral("1800"));
    EXPECT_EQ(m()->getAnforderungen()->getHoehe(), 1800);
    // The height of 1800 passed without a message, so the single one belongs to the diameter: 100
    // is too small and becomes 350.
    tippe(s->durchmesser.edt, QStringLiteral("100"));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(s->durchmesser.edt->text(), QStringLiteral("350"));
}

} // namespace
