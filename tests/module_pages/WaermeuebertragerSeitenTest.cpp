// The pages of the heat exchanger: the input page over an input of the program's services with media
// as the engine names them, the result page and the complete list over a stand-in engine that counts its
// calculations, and the part's preparation as the navigation meets it.

#include "../modules/HalvixErsatzSteuerung.h"
#include "ModulSeitenTestSupport.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranMotorordner.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/whandle.h"
#include "heating_pages/HeizungsSeiten.h"
#include "module_pages/ModulSeiten.h"
#include "module_pages/wndQuiranNurEntgasungEingabe.h"
#include "module_pages/wndQuiranWaermeuebertragerEingabe.h"
#include "module_pages/wndQuiranWaermeuebertragerErgebnis.h"
#include "module_pages/wndQuiranWaermeuebertragerErgebnisProdukt.h"
#include "module_pages/wndQuiranWaermeuebertragerGesamtliste.h"
#include "modules/ModulFabriken.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WaermeuebertragerGesamtliste.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainWelcome.h"
#include "shell/wndQuiranPlatzhalter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <array>
#include <map>

namespace {

// °C in kelvin, m³/h in m³/s, as the part stores them.
QString kelvin(double c) {
    // Nine fixed decimals keep the conversion exact far below the one decimal the temperature
    // fields show; 90 °C is written as 363.150000000.
    return QString::number(c + 273.15, 'f', 9);
}

// One side of the exchanger in the units a user reads: concentration in percent, temperatures in
// °C, flow in m³/h. seiteXml converts the temperatures and the flow on the way into the XML.
struct TSeite {
    int medium;
    double konzentration;
    double ein;
    double aus;
    double durchfluss;
};

// Writes one side under the element name given, which stands at both %1 places. The class is 1 for
// water and 2 for another medium and has to agree with the class numbers in engineMedien. The flow
// is divided by 3600, so 36 m³/h would become 0.010000000 m³/s. The permitted pressure drop is
// fixed at 20, the limit the test of the unit that misses the input counts on.
QString seiteXml(const char* name, const TSeite& s) {
    return QStringLiteral("<%1><mediumWert>%2</mediumWert><subMediumWert>%3</subMediumWert>"
                          "<konzentration>%4</konzentration><eintrittstemperatur>%5</eintrittstemperatur>"
                          "<austrittstemperatur>%6</austrittstemperatur><durchfluss>%7</durchfluss>"
                          "<druckverlust>20</druckverlust></%1>")
        .arg(QLatin1String(name))
        .arg(s.medium == MEDIUM_WASSER ? 1 : 2)
        .arg(s.medium)
        .arg(s.konzentration)
        .arg(kelvin(s.ein), kelvin(s.aus))
        .arg(s.durchfluss / 3600.0, 0, 'f', 9);
}

// Builds the whole input of the part. The two sides go in through one two-argument arg call, which
// replaces %3 and %4 in a single pass, so text of the first side cannot be taken for a place
// marker. Expert mode is on by default, because the tests type into the flow and arrangement
// fields that are hidden without it.
QString teilXml(double leistung, const TSeite& s1, const TSeite& s3, bool kuehlung = false,
                bool experte = true) {
    return QStringLiteral("<waermeuebertrager><eingabe><leistung>%1</leistung><parallel>1</parallel>"
                          "<inReihe>1</inReihe><berechnungsart>0</berechnungsart>"
                          "<temperaturSystem>%2</temperaturSystem>%3%4<expertenmodus>%5</expertenmodus>"
                          "</eingabe></waermeuebertrager>")
        .arg(leistung)
        .arg(kuehlung ? 1 : 0)
        .arg(seiteXml("s1s2", s1), seiteXml("s3s4", s3))
        .arg(experte ? 1 : 0);
}

// The sides are chosen to be easy to reckon with: the warm one falls from 90 to 70 °C and the cold
// ones rise from 50 to 70 °C, so each side has a spread of 20 K.
const TSeite WASSER_WARM{MEDIUM_WASSER, 100, 90, 70, 0};
const TSeite WASSER_KALT{MEDIUM_WASSER, 100, 50, 70, 0};
// 34.4 % lies between the concentrations of the fluid table on purpose: the concentration test
// needs a stored value that matches no item of the list.
const TSeite GLYKOL_KALT{MEDIUM_ETHYLENGLYKOL, 34.4, 50, 70, 0};

// The media as the engine delivers them: water in a class of its own, the glycols in another.
t_ArrLocalizedMedium engineMedien() {
    // The name goes in twice, once as delivered and once through mediumText, which pairs it with
    // its code for translation. Water is given with a leading blank, yet the pages are expected to
    // show "Wasser" without it.
    const auto medium = [](int code, const char* name, int klasse) {
        return t_SubLocalizedMedium{code, QString::fromUtf8(name), mediumText(code, QString::fromUtf8(name)),
                                    klasse};
    };
    // The order matters to the tests: water comes first and so becomes item 0 of the media lists,
    // which a test picks by that index.
    return {
        {1,
         QStringLiteral("Wasser"),
         {-999, QStringLiteral("Wasser")},
         {medium(MEDIUM_WASSER, " Wasser", 1)}},
        {2,
         QStringLiteral("Glykole"),
         {-999, QStringLiteral("Glykole")},
         {medium(MEDIUM_ETHYLENGLYKOL, "Ethylenglykol", 2),
          medium(MEDIUM_PROPYLENGLYKOL, "Propylenglykol", 2)}},
    };
}

// The part reads its fluid table and its products from the program's database; German settings.
class WaermeuebertragerSeiten : public ModulSeitenTest {
protected:
    // The base class has to run first, since neuerTeil works through the tools it sets up. Each
    // test then starts with 500 kW, water on the warm side and glycol on the cold side, unless it
    // calls neuerTeil again.
    void SetUp() override {
        ModulSeitenTest::SetUp();
        neuerTeil(teilXml(500, WASSER_WARM, GLYKOL_KALT));
    }
    // Puts a new part in the place of the present one, which is destroyed by the assignment.
    // Pointers taken earlier from manager() or eingabe() dangle afterwards, so fetch them again
    // and build the pages after this call. With mitMedien false the part gets no media from the
    // test.
    void neuerTeil(const QString& xml, bool mitMedien = true) {
        *tools->managerFeld(WAERMEUEBERTRAGER) =
            std::make_unique<TWaermeuebertragerBerechnung>(tools, false, xml);
        // This has to follow the assignment above, because eingabe() looks the part up anew and
        // would otherwise fill the media of the old one.
        if (mitMedien)
            eingabe()->medien().setArrMedium(engineMedien());
    }
    // Looks the part up at each call instead of keeping it, so it follows neuerTeil. The pointer
    // is not owned by the caller.
    TWaermeuebertragerBerechnung* manager() const { return tools->getWaermeuebertrager(); }
    TWaermeuebertragerEingabe_halvix* eingabe() const { return manager()->getEingabe(); }
    // The page as the part's expert mode shows it.
    std::unique_ptr<TfrmWaermeuebertragerEingabe_Halvix> eingabeseite() {
        return seite<TfrmWaermeuebertragerEingabe_Halvix>(WAERMEUEBERTRAGER);
    }
    // Chooses an item as the user does.
    static void waehle(QComboBox* cbo, int index) {
        // Qt emits activated only when the user picks an item, not for setCurrentIndex, so the
        // signal is sent by hand. The index is set first, so that a slot reading the current item
        // already finds the new one.
        cbo->setCurrentIndex(index);
        emit cbo->activated(index);
    }
};

TEST_F(WaermeuebertragerSeiten, BothStepsOfThePartHaveTheirPages) {
    // Empties the register first, so that the pages found below come from the two registrations
    // that follow and not from an earlier test.
    entferneSeitenFabriken();
    registriereHeizungsanlageSeiten();
    registriereModulSeiten();
    std::unique_ptr<TQuiranStandardForm> eingabeSeite(erzeugeSeite(WAERMEUEBERTRAGER, 0, nullptr));
    std::unique_ptr<TQuiranStandardForm> ergebnisSeite(erzeugeSeite(WAERMEUEBERTRAGER, 1, nullptr));
    // The cast yields null for a page of another class as well as for no page, so both cases fail
    // here.
    EXPECT_TRUE(dynamic_cast<TfrmWaermeuebertragerEingabe_Halvix*>(eingabeSeite.get()));
    EXPECT_TRUE(dynamic_cast<TfrmWaermeuebertragerErgebnis*>(ergebnisSeite.get()));
    EXPECT_TRUE(ergebnisSeite->isErgebnis());
    // The register outlives the test, so it is emptied again for the tests that follow.
    entferneSeitenFabriken();
}

TEST_F(WaermeuebertragerSeiten, TheInputPageShowsTheInputInTwoColumnsAndTakesEachControl) {
    auto s = eingabeseite();
    EXPECT_EQ(s->edtEingLeistungVal->text(), QStringLiteral("500"));
    EXPECT_EQ(s->edtEintrittEingS1->text(), zahlAnzeige(90, 1));
    EXPECT_EQ(s->edtAustrittEingS1->text(), zahlAnzeige(70, 1));
    EXPECT_EQ(s->edtEintrittEingS3->text(), zahlAnzeige(50, 1));
    EXPECT_EQ(s->edtAustrittEingS3->text(), zahlAnzeige(70, 1));
    EXPECT_EQ(s->cboEingMediumS1Val->currentText(), QStringLiteral("Wasser"));
    EXPECT_EQ(s->cboEingmediumS3Val->currentText(), QStringLiteral("Ethylenglykol"));
    EXPECT_EQ(s->cboSystem->currentIndex(), 0);

    // The getter is held as a function and not as a value, because it has to be read after the
    // typing.
    struct Fall {
        TAlignEdit* edt;
        const char* text;
        std::function<double()> wert;
    };
    // The bool of the getters names the side: false is S1, true is S3. The values stay within the
    // rules, so no message may come: 95 is still above the outlet of 70, 60 is still above the
    // inlet of 50, and 2 and 3 lie below the limit that the 5 further down exceeds.
    const Fall faelle[] = {
        {s->edtDruckEingS1, "30", [this] { return eingabe()->getDruckverlust(false); }},
        {s->edtDruckEingS3, "40", [this] { return eingabe()->getDruckverlust(true); }},
        {s->edtEintrittEingS1, "95", [this] { return eingabe()->getEintrittstemperatur(false); }},
        {s->edtAustrittEingS3, "60", [this] { return eingabe()->getAustrittstemperatur(true); }},
        {s->edtEingParallelVal, "2", [this] { return double(eingabe()->getParallel()); }},
        {s->edtEingReiheVal, "3", [this] { return double(eingabe()->getInReihe()); }},
    };
    for (const Fall& f : faelle) {
        tippe(f.edt, QString::fromLatin1(f.text));
        // The expected number is read from the typed text itself, and the field's object name
        // tells which row failed.
        EXPECT_DOUBLE_EQ(f.wert(), QString::fromLatin1(f.text).toDouble())
            << f.edt->objectName().toStdString();
    }
    // This also gives the clamping check below its starting point: the single message counted
    // there can come from the 5 alone.
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();

    // A value beyond its limits comes back clamped with the model's message.
    tippe(s->edtEingParallelVal, QStringLiteral("5"));
    // 5 is cut to 4 in the model, and the field has to be written back as well; otherwise the page
    // would go on showing a number the input does not hold.
    EXPECT_EQ(eingabe()->getParallel(), 4);
    EXPECT_EQ(s->edtEingParallelVal->text(), QStringLiteral("4"));
    EXPECT_EQ(meldungen().size(), 1);
}

TEST_F(WaermeuebertragerSeiten, TheDutyDecidesUntilAFlowIsTypedAndADutyOf0LeavesItsFieldEmpty) {
    // Duty and flows are all 0 here, and water on both sides with equal spreads makes the two
    // flows comparable later on.
    neuerTeil(teilXml(0, WASSER_WARM, WASSER_KALT));
    auto s = eingabeseite();
    EXPECT_TRUE(s->edtEingLeistungVal->text().isEmpty());
    EXPECT_TRUE(s->edtDurchEingS1->text().isEmpty());

    // 500 kW at 20 K on water: about 500 * 860 / 20 / 1000 m³/h on each side.
    tippe(s->edtEingLeistungVal, QStringLiteral("500"));
    EXPECT_EQ(eingabe()->getBerechnungsart(), wtbLeistung);
    for (const bool s3 : {false, true}) {
        // The rule of thumb gives 500 * 860 / 20 / 1000 = 21.5 m³/h for water of 1 kg per litre.
        // Warm water is lighter and needs a little more volume, hence 22.0 with a margin of 0.6.
        EXPECT_NEAR(eingabe()->getDurchfluss(s3), 22.0, 0.6) << s3;
        // The field shows the flow with three decimals, so it may differ from the unrounded value
        // of the input by that last decimal.
        EXPECT_NEAR((s3 ? s->edtDurchEingS3 : s->edtDurchEingS1)->GetFloat(), eingabe()->getDurchfluss(s3),
                    0.001);
    }
    tippe(s->edtDurchEingS1, QStringLiteral("10"));
    // Typing a flow turns the calculation round: the flow on the primary side now leads, and the
    // duty becomes a derived value.
    EXPECT_EQ(eingabe()->getBerechnungsart(), wtbDurchflussPrimaer);
    // 10 m³/h at 20 K give 10 * 20 / 0.86, about 232.6 kW. The margin of 12 kW covers the real
    // density and heat capacity of water.
    EXPECT_NEAR(eingabe()->getLeistung(), 10 * 20 / 0.86, 12.0);
    // The other side follows from the derived duty. It has the same spread of 20 K and the same
    // medium, so its flow comes out near 10 m³/h too.
    EXPECT_NEAR(eingabe()->getDurchfluss(true), 10.0, 0.3);
}

TEST_F(WaermeuebertragerSeiten, WaterOnBothSidesHidesTheConcentrations) {
    struct Fall {
        TSeite s1, s3;
        bool s1Sichtbar, s3Sichtbar;
    };
    const Fall faelle[] = {
        {WASSER_WARM, WASSER_KALT, false, false},
        {WASSER_WARM, GLYKOL_KALT, false, true},
        {{MEDIUM_PROPYLENGLYKOL, 38, 90, 70, 0}, WASSER_KALT, true, false},
    };
    for (const Fall& f : faelle) {
        // The part is replaced before the page is built, so that the page takes its first state
        // from the media of this case.
        neuerTeil(teilXml(500, f.s1, f.s3));
        auto s = eingabeseite();
        // isHidden asks for the widget's own state. isVisible would also depend on whether the
        // parents are shown.
        EXPECT_EQ(!s->cboKonzentrationS1->isHidden(), f.s1Sichtbar);
        EXPECT_EQ(!s->cboKonzentrationS3->isHidden(), f.s3Sichtbar);
        // Caption and unit are shared by both sides, so they stay as long as one of the two
        // concentrations is shown.
        const bool beschriftet = f.s1Sichtbar || f.s3Sichtbar;
        EXPECT_EQ(!s->lblEingKonzentration->isHidden(), beschriftet);
        EXPECT_EQ(!s->lblEinhKonzentration->isHidden(), beschriftet);
    }

    // Choosing water on the glycol side hides the last concentration and its caption.
    neuerTeil(teilXml(500, WASSER_WARM, GLYKOL_KALT));
    auto s = eingabeseite();
    // Item 0 is water, the first medium of engineMedien. Side S1 holds water already, so after
    // this choice no concentration is left.
    waehle(s->cboEingmediumS3Val, 0);
    EXPECT_EQ(eingabe()->medien().getMedium(true), MEDIUM_WASSER);
    EXPECT_TRUE(s->cboKonzentrationS3->isHidden());
    EXPECT_TRUE(s->lblEingKonzentration->isHidden());
    EXPECT_TRUE(s->lblEinhKonzentration->isHidden());
}

TEST_F(WaermeuebertragerSeiten, TheConcentrationsAreTheMediumsAndOnlyAnotherWholePercentIsTaken) {
    auto s = eingabeseite();
    // The items are collected as text, because the order and the rounding to one decimal are part
    // of what is checked.
    QStringList items;
    for (int i = 0; i < s->cboKonzentrationS3->count(); ++i)
        items << s->cboKonzentrationS3->itemText(i);
    // The fluid table's ethylene glycol rows (20, 25, 30, 34, 50 % by mass) shown by volume.
    EXPECT_EQ(items, (QStringList{"18.3", "23.0", "27.8", "31.6", "47.3"}));
    EXPECT_TRUE(s->cboKonzentrationS3->isEnabled());
    // 34.4 % is no item: the first is shown, and 34, which 34.4 rounds to, changes nothing.
    EXPECT_EQ(s->cboKonzentrationS3->currentIndex(), 0);
    // Item 3 is the row of 34 % by mass. The stored 34.4 rounds to the same whole percent, so the
    // choice leaves it alone instead of cutting it to 34.
    waehle(s->cboKonzentrationS3, 3);
    EXPECT_DOUBLE_EQ(eingabe()->getKonzentration(true), 34.4);
    waehle(s->cboKonzentrationS3, 4);
    // The input keeps the percentage by mass, here 50, while the list goes on showing the same
    // mixture by volume as 47.3.
    EXPECT_DOUBLE_EQ(eingabe()->getKonzentration(true), 50.0);
    EXPECT_EQ(s->cboKonzentrationS3->currentText(), QStringLiteral("47.3"));
}

TEST_F(WaermeuebertragerSeiten, HeatingAndCoolingSwapTheTemperaturesOfTheSides) {
    auto s = eingabeseite();
    // Choosing item 1 makes the input a cooling system. The pairs 90/70 and 50/70 change sides as
    // a whole; since both outlets are 70, it is the inlets that show the swap.
    waehle(s->cboSystem, 1);
    EXPECT_EQ(eingabe()->getTemperaturSystem(), tsKuehlung);
    EXPECT_EQ(s->edtEintrittEingS1->text(), zahlAnzeige(50, 1));
    EXPECT_EQ(s->edtAustrittEingS1->text(), zahlAnzeige(70, 1));
    EXPECT_EQ(s->edtEintrittEingS3->text(), zahlAnzeige(90, 1));
    EXPECT_EQ(s->edtAustrittEingS3->text(), zahlAnzeige(70, 1));
    // The media stay on their side.
    EXPECT_EQ(s->cboEingMediumS1Val->currentText(), QStringLiteral("Wasser"));
    // The way back has to restore the first state, so switching to and fro does not lose a
    // temperature.
    waehle(s->cboSystem, 0);
    EXPECT_EQ(eingabe()->getTemperaturSystem(), tsHeizung);
    EXPECT_EQ(s->edtEintrittEingS1->text(), zahlAnzeige(90, 1));
    EXPECT_EQ(s->edtEintrittEingS3->text(), zahlAnzeige(50, 1));
}

TEST_F(WaermeuebertragerSeiten, ATemperatureOnTheWrongSideComesBackMovedWithItsMessage) {
    auto s = eingabeseite();
    // The inlet on this side is 90, so an outlet of 95 would mean that the warm side gets warmer.
    // The model answers with 70 and the field has to follow it.
    tippe(s->edtAustrittEingS1, QStringLiteral("95"));
    EXPECT_DOUBLE_EQ(eingabe()->getAustrittstemperatur(false), 70.0);
    EXPECT_EQ(s->edtAustrittEingS1->text(), zahlAnzeige(70, 1));
    // ASSERT and not EXPECT, because first() on an empty list is not allowed.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first(),
              QStringLiteral(
                  "Der Wert Austrittstemperatur (primäre Seite) wurde nach der Regel Austrittstemperatur "
                  "(primäre Seite) < Eintrittstemperatur (primäre Seite) auf 70.0 °C gesetzt."));
}

TEST_F(WaermeuebertragerSeiten, OutsideExpertModeTheFlowsAndTheArrangementAreHiddenAndTheGroupsMoveUp) {
    // sichtbar gives back the names that are visible out of those passed in. Comparing with the
    // full list therefore demands that each one is shown, and an empty answer that none is.
    const QStringList nurExperte{"lblEingDurchfluss", "edtDurchEingS1",          "edtDurchEingS3",
                                 "lblEinhDurchS3",    "lblBerechnungsgrundlage", "pnlSchaltung"};
    auto s = eingabeseite();
    EXPECT_EQ(sichtbar(s.get(), nurExperte), nurExperte);
    EXPECT_EQ(s->pnlEingangsdaten->height(), 110);
    // Remembered while the flow rows are shown. The input group shrinks from 110 to 50 pixels
    // without them, so the groups below have to rise by exactly 60.
    const int obenMitFluss = s->pnlTemperaturen->y();

    s->setExpertenmodus(false);
    EXPECT_FALSE(eingabe()->getExpertenmodus());
    EXPECT_TRUE(sichtbar(s.get(), nurExperte).isEmpty());
    EXPECT_EQ(s->pnlEingangsdaten->height(), 50);
    EXPECT_EQ(s->pnlTemperaturen->y(), obenMitFluss - 60);
    // The groups stand one below the other, 10 pixels apart.
    const QList<QWidget*> folge{s->pnlEingangsdaten, s->pnlTemperaturen, s->pnlMedium, s->pnlDruckverlust,
                                s->pnlSchaltung};
    for (int i = 1; i < folge.size(); ++i)
        EXPECT_EQ(folge[i]->y(), folge[i - 1]->y() + folge[i - 1]->height() + 10) << i;

    // Going back into expert mode has to undo both the hiding and the move, so the positions must
    // not be shifted step by step by repeated switching.
    s->setExpertenmodus(true);
    EXPECT_TRUE(eingabe()->getExpertenmodus());
    EXPECT_EQ(sichtbar(s.get(), nurExperte), nurExperte);
    EXPECT_EQ(s->pnlTemperaturen->y(), obenMitFluss);
}

TEST_F(WaermeuebertragerSeiten, WithoutMediaThePageSaysThePartCouldNotBeLoaded) {
    // With mitMedien false the part keeps an empty list of media, as if the engine had not
    // delivered any.
    neuerTeil(teilXml(500, WASSER_WARM, WASSER_KALT), false);
    auto s = eingabeseite();
    EXPECT_EQ(s->cboEingMediumS1Val->count(), 0);
    // One message for the page, not one for each side that lacks its media.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().startsWith(QStringLiteral("Der Wärmeübertrager-Programmteil")));
}

TEST_F(WaermeuebertragerSeiten, ALanguageSwitchTranslatesTheCaptionsAndTheMedia) {
    auto s = eingabeseite();
    EXPECT_EQ(s->lblPrimaer->text(), QStringLiteral("primäre Seite"));
    EXPECT_EQ(s->cboEingMediumS1Val->currentText(), QStringLiteral("Wasser"));
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    // The region stays as it is and only the language changes. Entry 2 of the languages is
    // English, as the texts expected below show.
    sp->aendereRegionUndSprache(sp->getRegion(), quiranSprachen().at(2));
    // The page is told to translate itself, and the texts are read after that. The items of the
    // lists get new words, but the item chosen must not change.
    s->initTranslation();
    EXPECT_EQ(s->lblPrimaer->text(), QStringLiteral("primary side"));
    EXPECT_EQ(s->cboEingMediumS1Val->currentText(), QStringLiteral("Water"));
    EXPECT_EQ(s->cboSystem->itemText(0), QStringLiteral("Heating system"));
    EXPECT_EQ(s->cboSystem->currentIndex(), 0);
}

// The pages over a stand-in engine in the engine folder of a program folder of their own, which shares
// the data of the built program. Its calculation yields two units, matching the sample's exchangers with
// 10 and with 20 plates.
class WaermeuebertragerErsatz : public WaermeuebertragerSeiten {
protected:
    // The order counts. The program folder comes first, then the test takes hold of the library in
    // it, then the answers are laid down, and the part loads the library last, when the engine can
    // already reply. ASSERT_NO_FATAL_FAILURE is needed because a fatal failure inside a helper
    // ends the helper but not this method.
    void SetUp() override {
        WaermeuebertragerSeiten::SetUp();
        ASSERT_NO_FATAL_FAILURE(eigenerProgrammordner(programm, QStringLiteral(HALVIX_ERSATZ_DATEI)));
        ASSERT_NO_FATAL_FAILURE(steuerung.lade(motorPfade(tools->appPath).ordner + HALVIX_BIBLIOTHEK));
        // An empty answer means that the call succeeded and has nothing to tell. A null answer,
        // which one of the tests sets, means that the call failed.
        for (const char* leer : {"DisonnectToPheUnit", "CloseSession", "SetValuesToPheUnitMemberRef",
                                 "CalculatePheUnit", "GetMessageList", "GetDataTypeInfoPheUnitMemberRef"})
            antwort(leer, "");
        antwort("ConnectToPheUnit", "ERSATZ;1");
        // The result list names its units separated by "||". Their places in it are the numbers
        // behind the colon in the answers for single units below.
        antwort("GetResultUnitListMemberRef", "BX1-10/A1||BX1-20/B2");
        // Each pair is a field number and its value as text. The duty under 1804 is in W, so
        // 500000 appears on the page as 500 kW, and the second unit differs in it so that the two
        // can be told apart.
        const QByteArray erste =
            einheitAntwort({{103, "BX1-10/A1"}, {1804, "500000"}, {1801, "2"}, {1802, "1"}});
        const QByteArray zweite =
            einheitAntwort({{103, "BX1-20/B2"}, {1804, "480000"}, {1801, "1"}, {1802, "1"}});
        // The first unit's figures are given for the general query as well as for place 0 of the
        // list, so the two queries do not contradict each other. A test that changes one of them
        // changes both.
        antwort("GetValuesPheUnitMemberRef", erste.constData());
        antwort("GetResultUnitDataMemberRef:0", erste.constData());
        antwort("GetResultUnitDataMemberRef:1", zweite.constData());
        // If the library does not load, the tests would measure nothing, so the set-up ends here.
        ASSERT_TRUE(manager()->loadHalvixLibrary());
    }
    // Taken down from the user to the used: first the part, which calls the library, then the
    // part's connection to it, then the test's own hold on it, and last the base class with the
    // tools.
    void TearDown() override {
        tools->managerFeld(WAERMEUEBERTRAGER)->reset();
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        steuerung.entlade();
        WaermeuebertragerSeiten::TearDown();
    }
    // A later answer for the same function replaces the earlier one, which is how a test departs
    // from the answers of SetUp.
    void antwort(const char* funktion, const char* text) const { steuerung.antwort(funktion, text); }
    // Counts the calculations the engine was really asked for. The tests compare it with fixed
    // numbers, so it starts from 0 in each of them.
    int berechnungen() const { return steuerung.aufrufe("CalculatePheUnit"); }
    // Building the page does not calculate; berechneErgebnis does, as when the navigation enters
    // the page. Each call gives a new page over the same part.
    std::unique_ptr<TfrmWaermeuebertragerErgebnis> ergebnisseite() {
        auto s = seite<TfrmWaermeuebertragerErgebnis>(WAERMEUEBERTRAGER);
        s->berechneErgebnis();
        return s;
    }
    static QStringList eintraege(const QComboBox* cbo) {
        QStringList r;
        for (int i = 0; i < cbo->count(); ++i)
            r << cbo->itemText(i);
        return r;
    }

    // Declared before steuerung and so destroyed after it, which means that the folder is removed
    // when the test no longer holds the library inside it.
    QTemporaryDir programm;
    THalvixErsatzSteuerung steuerung;
};

TEST_F(WaermeuebertragerErsatz, TheResultPageListsTheMatchedProductsAndCalculatesOnlyForChangedInputs) {
    auto s = ergebnisseite();
    EXPECT_EQ(berechnungen(), 1);
    ASSERT_FALSE(s->pnlResult->isHidden());
    EXPECT_FALSE(s->cboResults->isHidden());
    EXPECT_TRUE(s->lblNoResult->isHidden());
    // The engine's names BX1-10/A1 and BX1-20/B2 have been matched to products of the database,
    // and the list shows the product names in the engine's order.
    EXPECT_EQ(eintraege(s->cboResults), (QStringList{"brendalux WT 10", "brendalux WT 20"}));
    // Without an earlier choice the first product is shown and counts as the chosen one.
    EXPECT_EQ(s->cboResults->currentIndex(), 0);
    EXPECT_TRUE(s->chkGewaehlt->isChecked());
    EXPECT_EQ(s->frmProdukt->lblTypVal->text(), QStringLiteral("brendalux WT 10"));
    EXPECT_EQ(s->frmProdukt->lblLeistungS1Val->text(), zahlAnzeige(500, 0));
    EXPECT_EQ(s->frmProdukt->lblAAustrittVal->text(), zahlAnzeige(70, 1));

    // Entering again without a change, or after a change of the expert mode only: no calculation.
    s->berechneErgebnis();
    EXPECT_EQ(berechnungen(), 1);
    // A second page over the same part: the result page has to notice a change made elsewhere and
    // not just one of its own.
    auto e = eingabeseite();
    e->setExpertenmodus(false);
    s->berechneErgebnis();
    EXPECT_EQ(berechnungen(), 1);
    EXPECT_EQ(eintraege(s->cboResults), (QStringList{"brendalux WT 10", "brendalux WT 20"}));

    // The permitted pressure drop is part of what the engine is given, so changing it from 20 to
    // 25 has to cost exactly one more calculation.
    tippe(e->edtDruckEingS1, QStringLiteral("25"));
    s->berechneErgebnis();
    EXPECT_EQ(berechnungen(), 2);
}

// Once the engine has calculated the input as it stands, the input page names the duty and the flows
// derived from the value entered as the result page and the documents do: the engine's figures, not the
// part's own estimate from its fluid table. The value entered stays as typed, leaving a field as it shows
// calls no setter, and a changed input shows the estimate again until the next calculation.
TEST_F(WaermeuebertragerErsatz, OnceCalculatedTheInputPageNamesTheEnginesDutyAndFlows) {
    // 510 kW, 21,96 and 24,12 m³/h (the engine gives them in W and m³/s).
    const QByteArray einheit = einheitAntwort(
        {{103, "BX1-10/A1"}, {1804, "510000"}, {1801, "1"}, {1802, "1"}, {2002, "0.0061"}, {2202, "0.0067"}});
    antwort("GetValuesPheUnitMemberRef", einheit.constData());
    antwort("GetResultUnitDataMemberRef:0", einheit.constData());
    using S = TfrmWaermeuebertragerEingabe_Halvix;
    // The flows come from the engine's values times 3600: 0.0061 gives 21.96 and 0.0067 gives
    // 24.12 m³/h. The duty of 510 kW is far from the values typed below, so a mix-up would show.
    const QString leistung = zahlAnzeige(510, 0), s1 = zahlAnzeige(21.96, 3), s3 = zahlAnzeige(24.12, 3);
    // The field to type into is a pointer to a member, because each case builds its pages anew and
    // has no object to point to yet. The three texts are what the input page should show
    // afterwards: the typed value in its own field, the engine's figures in the other two.
    const struct {
        TAlignEdit* S::*eingegeben;
        const char* text;
        QString leistung, s1, s3;
    } faelle[] = {
        {&S::edtEingLeistungVal, "400", QStringLiteral("400"), s1, s3},
        {&S::edtDurchEingS1, "20", leistung, zahlAnzeige(20, 3), s3},
        {&S::edtDurchEingS3, "30", leistung, s1, zahlAnzeige(30, 3)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // The page lives just for this statement. What was typed stays in the part, which the
        // pages built later read.
        tippe(eingabeseite().get()->*f.eingegeben, QString::fromLatin1(f.text));
        // Read after the typing, which sets the kind of calculation, so that the check at the end
        // of the case can tell whether leaving the fields has changed it.
        const TEnumWTBerechnungsart art = eingabe()->getBerechnungsart();
        ergebnisseite();
        // The input page shown again, as the navigation shows it.
        auto e = eingabeseite();
        EXPECT_EQ(e->edtEingLeistungVal->text(), f.leistung);
        EXPECT_EQ(e->edtDurchEingS1->text(), f.s1);
        EXPECT_EQ(e->edtDurchEingS3->text(), f.s3);

        // Cleared when the page already stands, so that the list holds only what going through the
        // fields sets off.
        setter.clear();
        for (TAlignEdit* edt : {e->edtEingLeistungVal, e->edtDurchEingS1, e->edtDurchEingS3}) {
            // Taking the focus and giving it up is what leaving a field without typing amounts to.
            edt->setFocus();
            edt->clearFocus();
        }
        // A field that wrote its shown figure back would turn an engine's figure into an entered
        // value, and a flow written back would even change which value leads the calculation.
        EXPECT_TRUE(setter.isEmpty()) << setter.join(u' ').toStdString();
        EXPECT_EQ(eingabe()->getBerechnungsart(), art);
    }

    auto e = eingabeseite();
    // The new inlet makes the engine's figures outdated, so the page falls back on the part's own
    // values without a new calculation.
    tippe(e->edtEintrittEingS1, QStringLiteral("95"));
    EXPECT_EQ(e->edtDurchEingS1->text(), zahlAnzeige(eingabe()->getDurchfluss(false), 3));
    // The estimate has to differ from the engine's 21.96, or the comparison above could not tell
    // which of the two is shown.
    EXPECT_NE(e->edtDurchEingS1->text(), s1);
    EXPECT_EQ(e->edtEingLeistungVal->text(), zahlAnzeige(eingabe()->getLeistung(), 0));
}

TEST_F(WaermeuebertragerErsatz, PickingAProductFromTheListChoosesItAndKeepsItsTick) {
    auto s = ergebnisseite();
    // One pick moves both indexes: the product shown and the product chosen for the project.
    waehle(s->cboResults, 1);
    EXPECT_EQ(manager()->getIndexAktuell(), 1);
    EXPECT_EQ(manager()->getIndexGewaehlt(false), 1);
    EXPECT_TRUE(s->chkGewaehlt->isChecked());
    EXPECT_EQ(s->frmProdukt->lblTypVal->text(), QStringLiteral("brendalux WT 20"));
    EXPECT_EQ(s->frmProdukt->lblLeistungS1Val->text(), zahlAnzeige(480, 0));

    // The chosen product cannot be unchosen: its box is ticked again.
    s->chkGewaehlt->click();
    EXPECT_EQ(manager()->getIndexGewaehlt(false), 1);
    EXPECT_TRUE(s->chkGewaehlt->isChecked());

    // The project keeps the picked product, and entering again shows it.
    EXPECT_TRUE(
        manager()->createXML().contains(QStringLiteral("<gewaehltArtNr>%1</gewaehltArtNr>")
                                            .arg(manager()->getErgebnisQuiranProdukt(1).produkt.ArtNr)));
    // Entering again must not fall back to the first product, although that is the one shown after
    // a fresh calculation.
    s->berechneErgebnis();
    EXPECT_EQ(s->cboResults->currentIndex(), 1);
    EXPECT_TRUE(s->chkGewaehlt->isChecked());
    EXPECT_EQ(s->frmProdukt->lblTypVal->text(), QStringLiteral("brendalux WT 20"));

    waehle(s->cboResults, 0);
    EXPECT_EQ(manager()->getIndexGewaehlt(false), 0);
    EXPECT_TRUE(s->chkGewaehlt->isChecked());
    EXPECT_EQ(s->frmProdukt->lblTypVal->text(), QStringLiteral("brendalux WT 10"));
    // All the picking above read results the engine already had; it was not asked to calculate
    // again.
    EXPECT_EQ(berechnungen(), 1);
}

// A chosen unit that does not meet the input stays chosen, and the result page says so below its figures
// with each figure that misses, those figures in red; a unit that meets it carries no mark. The input
// permits 20 kPa on each side.
TEST_F(WaermeuebertragerErsatz, AChosenUnitThatDoesNotMeetTheInputIsMarkedWithItsFigures) {
    // k needed against k clean over 10 m²: the surface margin; the pressure drops in Pa.
    const auto einheit = [](const char* name, const char* kNoetig, const char* kSauber, const char* dpPri,
                            const char* dpSek) {
        // The surface margin follows from the two k values as clean / needed - 1: 2500 / 2000
        // gives +25 %, 1150 / 5000 gives -77 %. The pressure drops are in Pa, so 288000 appears as
        // 288.0 kPa.
        return einheitAntwort({{103, name},
                               {1804, "500000"},
                               {1801, "1"},
                               {1802, "1"},
                               {1803, "10"},
                               {1810, kNoetig},
                               {1811, kSauber},
                               {2007, dpPri},
                               {2207, dpSek}});
    };
    // The list, the general query and the single units are replaced together and before the page
    // is entered, because the page reads them with its calculation.
    antwort("GetResultUnitListMemberRef", "BX1-10/A1||BX1-20/B2||BX1-30/C3");
    const QByteArray passt = einheit("BX1-10/A1", "2000", "2500", "15000", "20000");
    antwort("GetValuesPheUnitMemberRef", passt.constData());
    antwort("GetResultUnitDataMemberRef:0", passt.constData());
    antwort("GetResultUnitDataMemberRef:1",
            einheit("BX1-20/B2", "5000", "1150", "288000", "348000").constData());
    antwort("GetResultUnitDataMemberRef:2",
            einheit("BX1-30/C3", "2000", "2500", "15000", "20500").constData());
    const QString kopf = QStringLiteral("Der gewählte Wärmeübertrager erfüllt die Anforderungen nicht:");
    // Each case names the place of the product in the list, the lines of the note and which of the
    // three figures turn red. The order matters: from three red figures to one to none, so marks
    // that are not taken back would be found.
    const struct {
        const char* fall;
        int produkt;
        QStringList zeilen;
        bool flaeche, primaer, sekundaer;
    } faelle[] = {
        {"surface margin and both pressure drops",
         1,
         {kopf, QStringLiteral("Flächenüberschuss %1 % statt mindestens 0 %").arg(zahlAnzeige(-77.0, 2)),
          QStringLiteral("Druckverlust (primäre Seite) %1 kPa statt höchstens %2 kPa")
              .arg(zahlAnzeige(288.0, 1), zahlAnzeige(20.0, 1)),
          QStringLiteral("Druckverlust (sekundäre Seite) %1 kPa statt höchstens %2 kPa")
              .arg(zahlAnzeige(348.0, 1), zahlAnzeige(20.0, 1))},
         true,
         true,
         true},
        {"the secondary pressure drop alone",
         2,
         {kopf, QStringLiteral("Druckverlust (sekundäre Seite) %1 kPa statt höchstens %2 kPa")
                    .arg(zahlAnzeige(20.5, 1), zahlAnzeige(20.0, 1))},
         false,
         false,
         true},
        // Back on a unit that meets it, the mark and the red go.
        {"meets the input, a pressure drop just at its limit", 0, {}, false, false, false},
    };
    auto s = ergebnisseite();
    const TfrmWaermeuebertragerErgebnisProdukt* blatt = s->frmProdukt;
    // The colour is read from the palette of the label, so the sheet has to mark a figure there
    // and not through a style sheet.
    const auto rot = [](const QLabel* l) {
        return l->palette().color(QPalette::WindowText) == QColor(Qt::red);
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        waehle(s->cboResults, f.produkt);
        // The user's choice stays.
        EXPECT_EQ(manager()->getIndexGewaehlt(false), f.produkt);
        EXPECT_TRUE(s->chkGewaehlt->isChecked());
        EXPECT_EQ(blatt->lblMangel->isHidden(), f.zeilen.isEmpty());
        // Joining no lines gives an empty text, so a unit that meets the input must also clear the
        // note and not merely hide it.
        EXPECT_EQ(blatt->lblMangel->text(), f.zeilen.join(u'\n'));
        EXPECT_EQ(rot(blatt->lblUeberschussVal), f.flaeche);
        EXPECT_EQ(rot(blatt->lblADruckverlustIstVal), f.primaer);
        EXPECT_EQ(rot(blatt->lblBDruckverlustIstVal), f.sekundaer);
        // The panel holds the whole note, and the page the panel.
        EXPECT_GE(s->pnlProdukt->contentsRect().height(), blatt->lblMangel->isHidden()
                                                              ? blatt->Bevel16->geometry().bottom()
                                                              : blatt->lblMangel->geometry().bottom());
        // bottom() of a Qt rectangle is the last row inside it, y + height - 1, hence the 1 added
        // to get the height needed.
        EXPECT_EQ(s->pnlResult->height(), s->pnlProdukt->geometry().bottom() + 1);
    }
    // A language switch, which translates every page, words the note anew and writes the figures of the
    // sheet and of the note in the number format of the new language, as the program's screens follow it.
    waehle(s->cboResults, 1);
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    // A named object and not a temporary, since it has to last through the language switches
    // below.
    const TSprachformatDerBildschirme sprachformat(sp);
    // The last row leads back to German, so that the formats are also checked when returning. The
    // k value of 1150 is there for the thousands separator: a comma, a no-break space and a point.
    const struct {
        int sprache;
        const char* mangel;
        const char* flaeche;
        const char* druckverlust;
        const char* kWert;
    } sprachen[] = {
        {2, "The chosen heat exchanger does not meet the requirements:\nSurface surplus -77.00 %", "-77.00",
         "288.0", "1,150.0"},
        {3, "Zvolený výměník tepla nesplňuje požadavky:\nPřebytek plochy -77,00 %", "-77,00", "288,0",
         "1\u00a0150,0"},
        {1, "Der gewählte Wärmeübertrager erfüllt die Anforderungen nicht:\nFlächenüberschuss -77,00 %",
         "-77,00", "288,0", "1.150,0"},
    };
    for (const auto& f : sprachen) {
        SCOPED_TRACE(f.sprache);
        sp->aendereRegionUndSprache(sp->getRegion(), quiranSprachen().at(f.sprache));
        s->initTranslation();
        // startsWith is enough: the heading and the first line show the new words and the new
        // number format, and the lines on the pressure drops follow them.
        EXPECT_TRUE(blatt->lblMangel->text().startsWith(QString::fromUtf8(f.mangel)))
            << blatt->lblMangel->text().toStdString();
        EXPECT_EQ(blatt->lblUeberschussVal->text(), QString::fromUtf8(f.flaeche));
        EXPECT_EQ(blatt->lblADruckverlustIstVal->text(), QString::fromUtf8(f.druckverlust));
        EXPECT_EQ(blatt->lblKZahlIst->text(), QString::fromUtf8(f.kWert));
    }
    EXPECT_EQ(berechnungen(), 1);
}

TEST_F(WaermeuebertragerErsatz, WithoutASolutionOnlyTheNoteIsShown) {
    struct Fall {
        const char* name;
        // Held as a function, because the disturbance must come into force in the loop, after the
        // part has loaded the library.
        std::function<void()> stoere;
        QString text;
    };
    const QString keine = QStringLiteral("Für diese Parameter wurde keine Lösung gefunden.");
    // Three ways to end without a product: a null answer makes the calculation fail, an unknown
    // unit name is a proper answer that matches no product, and bare separators cannot be read.
    // The note gives a reason for the first and the third; the second is an ordinary empty result.
    const Fall faelle[] = {
        // A failing calculation tells why below the note.
        {"the engine finds no solution", [this] { antwort("CalculatePheUnit", nullptr); },
         keine + QStringLiteral("\n\nDie Rechenbibliothek antwortet nicht auf CalculatePheUnit.")},
        {"no unit matches a product", [this] { antwort("GetResultUnitListMemberRef", "XY9-99/Z"); }, keine},
        {"the unit list cannot be read", [this] { antwort("GetResultUnitListMemberRef", "||||"); },
         keine + QStringLiteral("\n\nDie Antwort der Rechenbibliothek auf GetResultUnitListMemberRef konnte "
                                "nicht gelesen werden. Sie beginnt mit „||||“.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case needs a new part, since one that has already dealt with this input would not
        // calculate again.
        neuerTeil(teilXml(400, WASSER_WARM, GLYKOL_KALT));
        ASSERT_TRUE(manager()->loadHalvixLibrary());
        // Disturbed only after loading, so that the failure falls into the calculation and not
        // into the connection to the engine.
        f.stoere();
        auto s = ergebnisseite();
        EXPECT_FALSE(s->lblNoResult->isHidden());
        EXPECT_EQ(s->lblNoResult->text(), f.text);
        EXPECT_TRUE(s->pnlResult->isHidden());
        EXPECT_TRUE(s->cboResults->isHidden());
        // The test engine keeps its answers from case to case, so the two that may have been
        // disturbed are set back here.
        antwort("CalculatePheUnit", "");
        antwort("GetResultUnitListMemberRef", "BX1-10/A1||BX1-20/B2");
    }
}

TEST_F(WaermeuebertragerErsatz, TheProductSheetShowsEmptyValuesWithTheirDecimalsAndTheArrangementInWords) {
    // The sheet stands alone, without a page or a result. Its figures then show zero with the
    // decimals of their kind: two for the margin, none for the duty, three for the flow, one for
    // the k value.
    TfrmWaermeuebertragerErgebnisProdukt blatt(nullptr);
    EXPECT_TRUE(blatt.lblTypVal->text().isEmpty());
    EXPECT_EQ(blatt.lblUeberschussVal->text(), zahlAnzeige(0, 2));
    EXPECT_EQ(blatt.lblLeistungS1Val->text(), zahlAnzeige(0, 0));
    EXPECT_EQ(blatt.lblADurchflussVal->text(), zahlAnzeige(0, 3));
    EXPECT_EQ(blatt.lblKZahlIst->text(), zahlAnzeige(0, 1));
    t_WaermeuebertragerResult r;
    r.FrameParCount = 2;
    r.FrameSerCount = 1;
    r.HeatTransferWholeArea = 12.345;
    t_QuiranWtProdukt p;
    p.BezeichnungQuiran = QStringLiteral("WT");
    // The counts 2 and 1 go into the sentence on the arrangement, and 12.345 m² is shown with two
    // decimals.
    blatt.updateFormular(p, r);
    EXPECT_EQ(blatt.lblSchaltungVal->text(), QStringLiteral("2 * Parallel, 1 * in Reihe"));
    EXPECT_EQ(blatt.lblFlaecheIst->text(), zahlAnzeige(12.345, 2));
    EXPECT_EQ(blatt.lblFlaeche->text(), QStringLiteral("Fläche IST"));
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    sp->aendereRegionUndSprache(sp->getRegion(), quiranSprachen().at(2));
    // The sheet is not given the result again. It has to keep what it last showed in order to put
    // the arrangement into the new language.
    blatt.initTranslation();
    EXPECT_EQ(blatt.lblFlaeche->text(), QStringLiteral("Area ACTUAL"));
    EXPECT_EQ(blatt.lblSchaltungVal->text(), QStringLiteral("2 * Parallel, 1 * in series"));
    EXPECT_EQ(blatt.lblFlaecheIst->text(), zahlAnzeige(12.345, 2));
}

TEST_F(WaermeuebertragerErsatz, TheCompleteListCancelledTakesNoTickOverAndCalculatesNothingMore) {
    auto s = ergebnisseite();
    // The point (3, 3) on the layer behind the dialog lies near its corner and so beside the
    // dialog itself.
    const auto schliesse = [](const char* wie, TfrmWaermeuebertragerGesamtliste* d) {
        if (std::string(wie) == "close button")
            QTest::mouseClick(d->findChild<QWidget*>(QStringLiteral("imgClose")), Qt::LeftButton);
        else if (std::string(wie) == "Escape")
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->getTransparency(), Qt::LeftButton, {}, QPoint(3, 3));
    };
    for (const char* wie : {"close button", "Escape", "beside the dialog"}) {
        SCOPED_TRACE(wie);
        // -1 can never equal a count, so the comparison after the click fails if the dialog was
        // not opened.
        int beimOeffnen = -1;
        bool gezeigt = false;
        // The action is laid down before the button is clicked, because the click does not return
        // until the dialog is closed.
        beimDialog([&](QWidget* w) {
            auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
            // Counted inside the dialog, because opening it shows the chosen plate and may need
            // the engine for that. What matters is that nothing is added afterwards.
            beimOeffnen = berechnungen();
            ASSERT_GE(d->lviList->topLevelItemCount(), 4);
            // The rows of the result are ticked, the chosen one is shown.
            EXPECT_EQ(d->lviList->topLevelItem(0)->checkState(0), Qt::Checked);
            EXPECT_EQ(d->lviList->topLevelItem(1)->checkState(0), Qt::Checked);
            EXPECT_EQ(d->lviList->topLevelItem(2)->checkState(0), Qt::Unchecked);
            gezeigt = d->frmProdukt->isVisibleTo(d);
            // One tick is removed and another set, so that a cancel that still took the ticks over
            // would change the list on the result page.
            d->lviList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
            d->lviList->topLevelItem(2)->setCheckState(0, Qt::Checked);
            schliesse(wie, d);
        });
        s->btnGesamtliste->click();
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(berechnungen(), beimOeffnen);
        EXPECT_EQ(eintraege(s->cboResults), (QStringList{"brendalux WT 10", "brendalux WT 20"}));
        EXPECT_EQ(s->cboResults->currentIndex(), 0);
    }
}

// The ticks mark the plates that fit, the result products; the chosen plate reads "chosen" in bold apart
// from them, and the mark follows the plate a click chooses.
TEST_F(WaermeuebertragerErsatz, TheCompleteListMarksTheChosenPlateApartFromThoseThatFit) {
    auto s = ergebnisseite();
    // Gives the rows whose first column carries a word beside the tick. On the way it checks that
    // the name in column 2 is bold in these rows and in no others, so both marks are tested
    // wherever the lambda is used.
    const auto gewaehlt = [](const QTreeWidget* liste) {
        QList<int> zeilen;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = liste->topLevelItem(i);
            const bool markiert = !item->text(0).isEmpty();
            EXPECT_EQ(item->font(2).bold(), markiert) << i;
            if (markiert)
                zeilen << i;
        }
        return zeilen;
    };
    bool geprueft = false;
    beimDialog([&](QWidget* w) {
        auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
        EXPECT_EQ(d->lviList->headerItem()->text(0), QStringLiteral("passend"));
        EXPECT_EQ(d->lviList->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(d->lviList->topLevelItem(1)->checkState(0), Qt::Checked);
        EXPECT_EQ(gewaehlt(d->lviList), QList<int>{0});
        EXPECT_EQ(d->lviList->topLevelItem(0)->text(0), QStringLiteral("gewählt"));
        // The word fits its column beside the tick.
        EXPECT_LE(
            QFontMetrics(d->lviList->topLevelItem(0)->font(0)).horizontalAdvance(QStringLiteral("gewählt")) +
                24,
            d->lviList->columnWidth(0));
        // Making a row current stands for the click on it, and the mark has to leave row 0 at the
        // same time.
        d->lviList->setCurrentItem(d->lviList->topLevelItem(1));
        EXPECT_EQ(gewaehlt(d->lviList), QList<int>{1});
        // A tick marks a plate to take over, not the chosen one.
        d->lviList->topLevelItem(2)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(gewaehlt(d->lviList), QList<int>{1});
        // Set near the end, so that the check after the click fails if the dialog did not appear.
        geprueft = true;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    s->btnGesamtliste->click();
    EXPECT_TRUE(geprueft);

    // In English.
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    sp->aendereRegionUndSprache(sp->getRegion(), quiranSprachen().at(2));
    geprueft = false;
    beimDialog([&](QWidget* w) {
        auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
        EXPECT_EQ(d->lviList->headerItem()->text(0), QStringLiteral("suitable"));
        // Row 0 again, although row 1 was marked before: the first dialog was left with Escape, so
        // its choice was dropped.
        EXPECT_EQ(d->lviList->topLevelItem(0)->text(0), QStringLiteral("selected"));
        geprueft = true;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    s->btnGesamtliste->click();
    EXPECT_TRUE(geprueft);
}

// Every caption and both column heads of the product sheet show whole in every language, on the result
// page and in the complete list; the heads take one font.
TEST_F(WaermeuebertragerErsatz, TheProductSheetShowsEveryCaptionWholeInEveryLanguage) {
    auto s = ergebnisseite();
    // Measures each caption in its own font against the room inside its label, so a translation
    // that is too long is found without looking at the screen.
    const auto pruefe = [](const TfrmWaermeuebertragerErgebnisProdukt* blatt) {
        for (const QLabel* l :
             {blatt->lblTyp, blatt->lblUeberschuss, blatt->lblFlaeche, blatt->lblPrimaer, blatt->lblSekundaer,
              blatt->lblLeistung, blatt->lblDurchfluss, blatt->lblEintritt, blatt->lblAustritt,
              blatt->lblTemperaturdiffer, blatt->lblKZahl, blatt->lblDruckverlustIst, blatt->lblSchaltung}) {
            // An empty text would fit any label, so it has to be ruled out first.
            EXPECT_FALSE(l->text().isEmpty()) << l->objectName().toStdString();
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
                << l->objectName().toStdString() << ": " << l->text().toStdString();
        }
        EXPECT_EQ(blatt->lblPrimaer->font(), blatt->lblSekundaer->font());
    };
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    const t_SpracheZuID vorher = sp->getSprache();
    for (const t_SpracheZuID& sprache : quiranSprachen()) {
        if (sprache.windowsID < 0)
            continue;
        SCOPED_TRACE(sprache.windowsID);
        sp->aendereRegionUndSprache(sp->getRegion(), sprache);
        s->initTranslation();
        pruefe(s->frmProdukt);
        // 5 is the Windows number of Czech; its long word for the secondary side is checked
        // literally, so that it is not fitted in by shortening it.
        if (sprache.windowsID == 5) {
            EXPECT_EQ(s->frmProdukt->lblSekundaer->text(), QStringLiteral("sekundární strana"));
        }
        bool geprueft = false;
        // The dialog is opened anew for each language, so this checks the texts it takes when it
        // is built, while the result page above is translated in place.
        beimDialog([&](QWidget* w) {
            auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
            pruefe(d->frmProdukt);
            geprueft = true;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        s->btnGesamtliste->click();
        EXPECT_TRUE(geprueft);
    }
    sp->aendereRegionUndSprache(sp->getRegion(), vorher);
}

TEST_F(WaermeuebertragerErsatz, WithoutAResultTheCompleteListOpensWithoutARowAndWithoutASheet) {
    bool geprueft = false;
    beimDialog([&](QWidget* w) {
        auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
        EXPECT_GE(d->lviList->topLevelItemCount(), 4);
        EXPECT_TRUE(d->lviList->selectedItems().isEmpty());
        for (int i = 0; i < d->lviList->topLevelItemCount(); ++i)
            EXPECT_EQ(d->lviList->topLevelItem(i)->checkState(0), Qt::Unchecked) << i;
        EXPECT_TRUE(d->lblNoInformation->isVisibleTo(d));
        EXPECT_EQ(d->lblNoInformation->text(),
                  QStringLiteral("Zu diesem Produkt sind keine Informationen verfügbar."));
        EXPECT_FALSE(d->frmProdukt->isVisibleTo(d));
        geprueft = true;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // The dialog is opened directly over a plain widget, because without a result there is no
    // result page to click on.
    QWidget besitzer;
    besitzer.show();
    // Escape counts as cancelling, and the caller is told so by false.
    EXPECT_FALSE(TfrmWaermeuebertragerGesamtliste::openFormular(&besitzer));
    EXPECT_TRUE(geprueft);
    // With no chosen plate there is no row to show, so opening the list does not need the engine
    // at all.
    EXPECT_EQ(berechnungen(), 0);
}

TEST_F(WaermeuebertragerErsatz, TheCompleteListTakesTheTickedRowsOverOnOk) {
    auto s = ergebnisseite();
    beimDialog([&](QWidget* w) {
        auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
        // A tick calculates nothing, a click on a row does.
        const int vorher = berechnungen();
        // Row 0 loses its tick and row 1 keeps the one it had, so row 1 alone is left to take
        // over.
        d->lviList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(berechnungen(), vorher);
        d->lviList->setCurrentItem(d->lviList->topLevelItem(1));
        EXPECT_EQ(berechnungen(), vorher + 1);
        EXPECT_EQ(d->frmProdukt->lblTypVal->text(), QStringLiteral("brendalux WT 20"));
        // Calls the handler of the OK button directly; it closes the dialog, which lets the click
        // below return.
        d->btnOKClick();
    });
    s->btnGesamtliste->click();
    EXPECT_EQ(eintraege(s->cboResults), QStringList{"brendalux WT 20"});
    EXPECT_EQ(s->cboResults->currentIndex(), 0);
    EXPECT_EQ(s->frmProdukt->lblTypVal->text(), QStringLiteral("brendalux WT 20"));
}

// OK chooses the plate selected in the list, whether its row was ticked or not; the other ticked rows stay
// result products beside it.
TEST_F(WaermeuebertragerErsatz, OkInTheCompleteListChoosesTheSelectedPlate) {
    // haken holds the ticks of rows 0 and 1. Row 1 is the selected one in each case, and gewaehlt
    // is its place in the resulting list, not in the complete list.
    struct Fall {
        const char* name;
        std::array<bool, 2> haken;
        QStringList ergebnis;
        int gewaehlt;
    };
    // In the second case row 1 joins the result without a tick because it is selected. In the
    // third it is the sole product, so its place is 0 and not 1.
    const Fall faelle[] = {
        {"selected row ticked", {true, true}, {"brendalux WT 10", "brendalux WT 20"}, 1},
        {"selected row not ticked", {true, false}, {"brendalux WT 10", "brendalux WT 20"}, 1},
        {"only the selected row", {false, false}, {"brendalux WT 20"}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new part for each case, so that the products taken over in the case before do not
        // count as ticked here.
        neuerTeil(teilXml(500, WASSER_WARM, GLYKOL_KALT));
        ASSERT_TRUE(manager()->loadHalvixLibrary());
        auto s = ergebnisseite();
        // The first product is chosen before the dialog opens, so a choice of the second can only
        // come from OK.
        ASSERT_EQ(s->cboResults->currentIndex(), 0);
        beimDialog([&](QWidget* w) {
            auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
            for (int i = 0; i < 2; ++i)
                d->lviList->topLevelItem(i)->setCheckState(0, f.haken[i] ? Qt::Checked : Qt::Unchecked);
            d->lviList->setCurrentItem(d->lviList->topLevelItem(1));
            d->btnOKClick();
        });
        s->btnGesamtliste->click();
        EXPECT_EQ(eintraege(s->cboResults), f.ergebnis);
        EXPECT_EQ(s->cboResults->currentIndex(), f.gewaehlt);
        EXPECT_EQ(manager()->getIndexGewaehlt(false), f.gewaehlt);
        EXPECT_TRUE(s->chkGewaehlt->isChecked());
        EXPECT_EQ(s->frmProdukt->lblTypVal->text(), QStringLiteral("brendalux WT 20"));
    }
}

// The navigation with the program's pages, on a program folder whose engine folder holds no library.
class WaermeuebertragerOhneMotor : public WaermeuebertragerSeiten {
protected:
    // The folder is set up without the name of a library file, which leaves the engine folder
    // without one. The part made by the base class is then thrown away, so that the navigation has
    // to prepare it itself. The pages are registered before the navigation is built, and the
    // events are processed so that its panels are laid out when they are clicked.
    void SetUp() override {
        WaermeuebertragerSeiten::SetUp();
        ASSERT_NO_FATAL_FAILURE(eigenerProgrammordner(programm));
        tools->managerFeld(WAERMEUEBERTRAGER)->reset();
        entferneSeitenFabriken();
        registriereHeizungsanlageSeiten();
        registriereModulSeiten();
        registriereAusgabe();
        nav = std::make_unique<TfrmQuiran>();
        nav->resize(1022, 736);
        nav->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The navigation goes first, since it holds pages and works with the parts that are taken
        // down after it.
        nav.reset();
        entferneSeitenFabriken();
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        WaermeuebertragerSeiten::TearDown();
    }
    // Enters a part as the user does, by a click on its panel, and lets the events that follow run
    // before the test goes on.
    void betrete(t_enumProgrammteil teil) {
        QTest::mouseClick(nav->getArrNavProgrammteile()[auswahlIndex(teil)].pnlGesamt, Qt::LeftButton, {},
                          QPoint(20, 20));
        QCoreApplication::processEvents();
    }
    // Picks the errors out of the recorded dialogs, so that questions and notes do not count.
    QStringList fehler() const { return umgebung.dialoge->texte("fehler"); }

    QTemporaryDir programm;
    std::unique_ptr<TfrmQuiran> nav;
};

TEST_F(WaermeuebertragerOhneMotor, AMissingLibraryEndsThePartWithItsMessageAndTheOtherPartsWork) {
    betrete(WAERMEUEBERTRAGER);
    // The messages are printed on failure, because the text of another dialog may tell why the
    // expected error did not come.
    ASSERT_EQ(fehler().size(), 1) << meldungen().join(u'|').toStdString();
    // The message says why: the library is missing from the engine folder.
    EXPECT_EQ(fehler().first(),
              QStringLiteral("Die Berechnung der Wärmeübertrager konnte nicht geladen werden. "
                             "Der Programmteil kann nicht fortgeführt werden.\n\nDie Rechenbibliothek ") +
                  motorPfade(programm.path() + QStringLiteral("/bin/")).ordner + HALVIX_BIBLIOTHEK +
                  QStringLiteral(" fehlt."));
    // The navigation is back at the selection with the welcome page, not left on a part that could
    // not be prepared.
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(nav->aktuelleSeite(), nav->getWelcomePage());
    EXPECT_FALSE(TWaermeuebertragerSchnittstelle::istBibliothekGeladen());

    // The record still holds the error from above, which would otherwise spoil the check that the
    // second part opens without one.
    umgebung.dialoge->aufrufe.clear();
    // Added to the open project, not to a new one.
    umgebung.dialoge->antworten({mrNo});
    betrete(NUR_ENTGASUNG);
    EXPECT_EQ(nav->getProgrammteilIndex(), NUR_ENTGASUNG);
    EXPECT_TRUE(dynamic_cast<TfrmNurEntgasungEingabe*>(nav->aktuelleSeite()));
    // The failed part must not affect its neighbour: this part opens although the library is still
    // missing.
    EXPECT_TRUE(fehler().isEmpty()) << fehler().join(u'|').toStdString();
}

// The pages on the engine the build made, in the engine folder of a program folder of their own.
class WaermeuebertragerMotor : public WaermeuebertragerSeiten {
protected:
    void SetUp() override {
        WaermeuebertragerSeiten::SetUp();
        // Unlike the fixture with the test engine, this one gets the library that really
        // calculates, so the tests expect relations between figures and few fixed numbers.
        ASSERT_NO_FATAL_FAILURE(eigenerProgrammordner(programm, QStringLiteral(HALVIX_MOTOR_DATEI)));
        // No media are given by hand here, because the preparation below has to fetch them from
        // the engine. It therefore comes after the new part is in place.
        neuerTeil(teilXml(100, {MEDIUM_WASSER, 100, 80, 60, 0}, {MEDIUM_ETHYLENGLYKOL, 20, 50, 70, 0}),
                  false);
        ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
    }
    void TearDown() override {
        tools->managerFeld(WAERMEUEBERTRAGER)->reset();
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        WaermeuebertragerSeiten::TearDown();
    }

    QTemporaryDir programm;
};

TEST_F(WaermeuebertragerMotor, AfterTheCompleteListEveryResultProductStillShowsItsOwnResult) {
    auto s = seite<TfrmWaermeuebertragerErgebnis>(WAERMEUEBERTRAGER);
    s->berechneErgebnis();
    // With a single product there would be no other result that the complete list could disturb.
    ASSERT_GE(s->cboResults->count(), 2);
    // No product but the first was shown yet: the others' results are still in the engine only.
    beimDialog([](QWidget* w) {
        auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
        // A row that is no result product: the engine calculates it with its plates.
        for (int i = 0; i < d->lviList->topLevelItemCount(); ++i)
            if (d->lviList->topLevelItem(i)->checkState(0) == Qt::Unchecked) {
                // One such row is enough: selecting it makes the engine work on another unit while
                // results of the page are still waiting in it.
                d->lviList->setCurrentItem(d->lviList->topLevelItem(i));
                break;
            }
        QTest::keyClick(d, Qt::Key_Escape);
    });
    s->btnGesamtliste->click();
    for (int i = 0; i < s->cboResults->count(); ++i) {
        s->cboResults->setCurrentIndex(i);
        EXPECT_EQ(s->frmProdukt->lblTypVal->text(), s->cboResults->itemText(i));
        // Every product was calculated for the 100 kW of the input, so that is the duty each sheet
        // must show.
        EXPECT_EQ(s->frmProdukt->lblLeistungS1Val->text(), zahlAnzeige(100, 0)) << i;
        // An area of 0.00 would mean that the sheet was filled from an empty result.
        EXPECT_NE(s->frmProdukt->lblFlaecheIst->text(), zahlAnzeige(0, 2)) << i;
    }
}

// On the built engine the input page names the duty and the flows as the result page does, where the
// part's own estimate differs from the engine's figure in the last decimal shown.
TEST_F(WaermeuebertragerMotor, TheInputPageNamesTheFlowsOfTheResultPage) {
    tippe(eingabeseite()->edtEingLeistungVal, QStringLiteral("101"));
    // Read before the calculation, so this is certainly the part's own figure and not the
    // engine's.
    const double geschaetzt = eingabe()->getDurchfluss(false);
    auto s = seite<TfrmWaermeuebertragerErgebnis>(WAERMEUEBERTRAGER);
    s->berechneErgebnis();
    ASSERT_FALSE(s->pnlResult->isHidden());
    // A duty whose flow the part's estimate and the engine write apart.
    ASSERT_NE(zahlAnzeige(geschaetzt, 3), s->frmProdukt->lblADurchflussVal->text());
    // Built after the calculation, because the page takes the engine's figures when it is shown.
    auto e = eingabeseite();
    EXPECT_EQ(e->edtEingLeistungVal->text(), s->frmProdukt->lblLeistungS1Val->text());
    EXPECT_EQ(e->edtDurchEingS1->text(), s->frmProdukt->lblADurchflussVal->text());
    EXPECT_EQ(e->edtDurchEingS3->text(), s->frmProdukt->lblBDurchflussVal->text());
}

// On the built engine a plate outside the result, selected and confirmed, becomes the chosen product of
// the result page.
TEST_F(WaermeuebertragerMotor, OkInTheCompleteListChoosesAPlateOutsideTheResult) {
    auto s = seite<TfrmWaermeuebertragerErgebnis>(WAERMEUEBERTRAGER);
    s->berechneErgebnis();
    ASSERT_GE(s->cboResults->count(), 1);
    // Stays empty until a plate with a sheet is found, which the check after the dialog uses.
    QString gezeigt;
    beimDialog([&](QWidget* w) {
        auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
        for (int i = 0; i < d->lviList->topLevelItemCount(); ++i)
            if (d->lviList->topLevelItem(i)->checkState(0) == Qt::Unchecked) {
                d->lviList->setCurrentItem(d->lviList->topLevelItem(i));
                // Not each plate can be calculated for this input. One without a sheet is passed
                // over and the search goes on with the next unticked row.
                if (d->frmProdukt->isVisibleTo(d)) {
                    gezeigt = d->lviList->topLevelItem(i)->text(2);
                    break;
                }
            }
        // The plate is confirmed without a tick, so it comes into the result through its selection
        // alone.
        d->btnOKClick();
    });
    s->btnGesamtliste->click();
    ASSERT_FALSE(gezeigt.isEmpty());
    EXPECT_EQ(s->cboResults->currentText(), gezeigt);
    EXPECT_TRUE(s->chkGewaehlt->isChecked());
    EXPECT_EQ(s->frmProdukt->lblTypVal->text(), gezeigt);
    // Asks the part as well as the page: the chosen index has to lead to the same product that the
    // page names.
    EXPECT_EQ(
        manager()->getErgebnisQuiranProdukt(manager()->getIndexGewaehlt(false)).produkt.BezeichnungQuiran,
        gezeigt);
}

} // namespace
