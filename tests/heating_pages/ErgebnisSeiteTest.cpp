// The result page of the parts with vessel or station results, its tabs and tab pictures, over the fake
// sizing and over the heating plant of the sample catalogue.

#include "ErgebnisTestSupport.h"

#include "../heating/AuslegungTestSupport.h"

#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "heating_pages/HeizungsErgebnisBasis.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisDS.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisEA.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMAG.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>

namespace {

using P = TAuslegungPruefer;

class ErgebnisSeite : public ErgebnisTest {
protected:
    std::unique_ptr<TfrmHeizungsanlageErgebnisMain> seite(t_enumProgrammteil teil, int breite = 450) {
        auto s = std::make_unique<TfrmHeizungsanlageErgebnisMain>(TSeitenRahmen{
            .schrittNr = 6, .gesamtAnzahl = 7, .programmteil = teil, .formularIsErgebnis = true});
        s->resize(breite, s->height());
        s->show();
        QCoreApplication::processEvents();
        return s;
    }
    static void rechne(TfrmHeizungsanlageErgebnisMain& s) {
        s.berechneErgebnis();
        s.FormShow();
        QCoreApplication::processEvents();
    }
    static bool sichtbar(const TfrmHeizungsanlageErgebnisMain& s, const QWidget* w) {
        return w && w->isVisibleTo(&s);
    }
};

TEST_F(ErgebnisSeite, EachPartShowsItsTabsAndCaptions) {
    const struct {
        t_enumProgrammteil teil;
        const char* capMAG;
        const char* capDS;
        bool stationsTab; // else the suction-side vessel tab
        bool dsEnabled;
        bool stationZuerst;
        // What the whole part's vessels protect: the water heater's and the booster's no network, and
        // degassing alone brings no vessel.
        const char* absicherung = "Absicherung Netz";
    } faelle[] = {
        {WASSERERWAERMER, "Membranausdehnungsgefäß", "Druckhaltestation", true, true, false,
         "Absicherung des Wassererwärmers"},
        {SYSTEMKREIS, "Membranausdehnungsgefäß", "Druckhaltestation", true, true, false},
        {KALTWASSERNETZ, "Membranausdehnungsgefäß", "Druckhaltestation", true, true, false},
        {SOLARANLAGE, "Membranausdehnungsgefäß", "Druckhaltestation", true, true, false},
        {ERDWAERMEQUELLE, "Membranausdehnungsgefäß", "Druckhaltestation", true, true, false},
        {NUR_ENTGASUNG, "Entgasung", "Druckhaltestation", true, false, false, "Entgasung und Nachspeisung"},
        {DRUCKERHOEHUNG, "Gefäß druckseitig", "Gefäß saugseitig", false, true, false, "Druckerhöhungsanlage"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.teil));
        TFakeErgebnisTeil* teil = fakeTeil(f.teil);
        auto s = seite(f.teil);
        rechne(*s);
        EXPECT_EQ(teil->berechnungen, 1);
        EXPECT_EQ(s->getCapMAG(), QString::fromUtf8(f.capMAG));
        EXPECT_EQ(s->getCapDS(), QString::fromUtf8(f.capDS));
        EXPECT_EQ(s->getTabDS() != nullptr, f.stationsTab);
        EXPECT_EQ(s->getTabMAGSaugseitig() != nullptr, !f.stationsTab);
        // Both "chosen" boxes read alike, without the colon of a label.
        if (f.stationsTab) {
            EXPECT_EQ(s->getTabDS()->chkGewaehlt->text(), s->getTabMAG()->chkMagGewaehlt->text());
            EXPECT_FALSE(s->getTabDS()->chkGewaehlt->text().contains(QLatin1Char(':')));
        }
        EXPECT_TRUE(s->isMagEnabled());
        EXPECT_EQ(s->isDsEnabled(), f.dsEnabled);
        EXPECT_FALSE(sichtbar(*s, s->lblKeineLoesung));
        EXPECT_TRUE(sichtbar(*s, s->pnlContent));
        EXPECT_EQ(s->lblTsBig->text(), QString::fromUtf8(f.absicherung));
        // The tab in place: the station's or the vessel's (pressure boosting: the first, its pressure side).
        EXPECT_EQ(s->getAktSite(), f.stationZuerst ? siteDS : siteMAG);
        EXPECT_EQ(sichtbar(*s, s->imgTsDsActive), f.stationZuerst);
        EXPECT_EQ(sichtbar(*s, s->imgTsMagActive), !f.stationZuerst);
        EXPECT_EQ(sichtbar(*s, s->imgTsDsInactive), f.dsEnabled && !f.stationZuerst);
        EXPECT_EQ(sichtbar(*s, s->imgTsMagInactive), f.stationZuerst);
        // Only the parts that choose between vessel and station show the choice and the accessories.
        const bool auswahl = f.teil == KALTWASSERNETZ || f.teil == ERDWAERMEQUELLE;
        EXPECT_EQ(s->getTabMAG()->findChild<QWidget*>(QStringLiteral("pnlAuswahl"))->isVisibleTo(s.get()),
                  auswahl && !f.stationZuerst);
        // The suction side shows its own sizing.
        if (f.teil == DRUCKERHOEHUNG) {
            EXPECT_EQ(s->getTabMAGSaugseitig()->getAuslegung(), teil->saugseitig.get());
            EXPECT_EQ(s->getTabMAG()->getAuslegung(), teil->auslegung.get());
        }
        EXPECT_FALSE(sichtbar(*s, s->imgTsAlternativ));
    }
}

// The booster's tabs in the order of its documents: the pressure side's first and in place while it has a
// vessel; each tab gives its vessel's required nominal volume and pre-pressure to set, as the documents do.
TEST_F(ErgebnisSeite, TheBoostersPressureSideTabComesFirstAndEachSideGivesItsVolumeAndPrePressure) {
    // The values are written as a German desktop writes numbers, until the test ends.
    struct TDeutscheZahlen {
        const QLocale vorher;
        TDeutscheZahlen() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~TDeutscheZahlen() { QLocale::setDefault(vorher); }
    } zahlen;
    const struct {
        bool druckseite;
        bool saugseite;
        TEnumErgSite inPlatz;
    } faelle[] = {{true, true, siteMAG}, {false, true, siteDS}, {true, false, siteMAG}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.druckseite << f.saugseite);
        TFakeErgebnisTeil* teil = fakeTeil(DRUCKERHOEHUNG);
        if (!f.druckseite)
            teil->auslegung.reset();
        if (!f.saugseite)
            teil->saugseitig.reset();
        teil->vorgabeDruckseitig = t_Gefaessvorgabe{384.6, 3.5};
        teil->vorgabeSaugseitig = t_Gefaessvorgabe{500.0, 2.0};
        auto s = seite(DRUCKERHOEHUNG);
        rechne(*s);
        EXPECT_EQ(s->getAktSite(), f.inPlatz);
        EXPECT_EQ(sichtbar(*s, s->imgTsMagActive), f.inPlatz == siteMAG);
        EXPECT_EQ(sichtbar(*s, s->imgTsDsActive), f.inPlatz == siteDS);
        // The tab picture of the first tab stands left of the second's.
        if (f.druckseite && f.saugseite) {
            EXPECT_LT(s->imgTsMagActive->x(), s->imgTsDsInactive->x());
        }
        const struct {
            TfrmHeizungsanlageErgebnisMAG* tab;
            bool sichtbar;
            const char* volumen;
            const char* vordruck;
        } tabs[] = {{s->getTabMAG(), f.druckseite, "Erforderliches Nennvolumen: 385 Liter",
                     "Einzustellender Vordruck: 3,5 bar(ü)"},
                    {s->getTabMAGSaugseitig(), f.saugseite, "Erforderliches Nennvolumen: 500 Liter",
                     "Einzustellender Vordruck: 2,0 bar(ü)"}};
        for (const auto& t : tabs) {
            if (!t.sichtbar)
                continue;
            EXPECT_EQ(t.tab->lblNennvolumen->text(), QString::fromUtf8(t.volumen));
            EXPECT_EQ(t.tab->lblVordruck->text(), QString::fromUtf8(t.vordruck));
            EXPECT_FALSE(t.tab->lblNennvolumen->isHidden());
            EXPECT_FALSE(t.tab->lblVordruck->isHidden());
            // Between the price index and the buttons, which move below them.
            EXPECT_GT(t.tab->lblNennvolumen->y(), t.tab->lblMagPreisindex->y());
            EXPECT_GE(t.tab->imgMagAlternative->y(), t.tab->lblVordruck->geometry().bottom());
        }
    }
    // A part whose documents give no such values shows none.
    fakeTeil(SOLARANLAGE);
    auto s = seite(SOLARANLAGE);
    rechne(*s);
    EXPECT_TRUE(s->getTabMAG()->lblNennvolumen->isHidden());
    EXPECT_TRUE(s->getTabMAG()->lblVordruck->isHidden());
    EXPECT_EQ(s->getTabMAG()->imgMagAlternative->y(), 124);
}

TEST_F(ErgebnisSeite, WithoutAnySolutionOnlyNoSolutionIsShown) {
    for (const int fall : {0, 1, 2}) {
        SCOPED_TRACE(fall);
        if (fall == 0) {
            // A part without a manager that offers a result.
            teilOhneManager(SYSTEMKREIS);
        } else {
            TFakeErgebnisTeil* t = fakeTeil(SYSTEMKREIS);
            if (fall == 1) {
                t->auslegung.reset();
            } else {
                P::MAGs(*t->auslegung).clear();
                P::DSs_Pumpen(*t->auslegung).clear();
                P::DSs_Kompressoren(*t->auslegung).clear();
            }
            // Individual protection asked for changes nothing without a solution.
            t->einzelabsicherung = true;
        }
        auto s = seite(SYSTEMKREIS);
        rechne(*s);
        EXPECT_TRUE(sichtbar(*s, s->lblKeineLoesung));
        EXPECT_EQ(s->lblKeineLoesung->text(), QStringLiteral("Keine Lösung gefunden"));
        EXPECT_FALSE(sichtbar(*s, s->pnlContent));
        EXPECT_FALSE(s->isMagEnabled());
        EXPECT_FALSE(s->isDsEnabled());
        EXPECT_FALSE(s->isEaEnabled());
        EXPECT_EQ(s->getTabMAG()->anzahlZubehoer(), 0);
    }
}

// A vessel asked for that no product fits is named above the results, with why, so that the view shows it
// without scrolling; where nothing at all was found, below the no-solution label. The results keep the
// view's height.
TEST_F(ErgebnisSeite, AVesselAskedForThatNoProductFitsIsNamedAboveTheResults) {
    const t_Fehlteil druckseite{
        .bereich = ABSICHERUNG_SYSTEM_NETZ,
        .was = QStringLiteral("Gefäß druckseitig"),
        .grund = QStringLiteral("Das Sicherheitsventil 0,9 × PmaxV + H / 10 = 11,65 bar(ü) "
                                "liegt über den 10,0 bar(ü) jedes Gefäßes."),
        .rat = {},
        .eigeneGruppe = false};
    const QString text = QStringLiteral("Gefäß druckseitig: Keine Lösung gefunden. Das Sicherheitsventil "
                                        "0,9 × PmaxV + H / 10 = 11,65 bar(ü) liegt über den 10,0 bar(ü) "
                                        "jedes Gefäßes.");
    const struct {
        bool saugseite;
        bool fehlt;
    } faelle[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.saugseite << f.fehlt);
        TFakeErgebnisTeil* teil = fakeTeil(DRUCKERHOEHUNG);
        teil->auslegung.reset();
        if (!f.saugseite)
            teil->saugseitig.reset();
        if (f.fehlt)
            teil->fehlteile = {druckseite};
        auto s = seite(DRUCKERHOEHUNG);
        rechne(*s);
        EXPECT_EQ(sichtbar(*s, s->lblFehlteile), f.fehlt);
        EXPECT_EQ(sichtbar(*s, s->lblKeineLoesung), !f.saugseite);
        if (!f.fehlt) {
            EXPECT_EQ(s->findChild<QWidget*>(QStringLiteral("pnlErgebnis"))->y(), 69);
            continue;
        }
        EXPECT_EQ(s->lblFehlteile->text(), text);
        EXPECT_TRUE(zeigtRot(*s->lblFehlteile));
        const QRect fehlt = s->lblFehlteile->geometry();
        // The whole text in its place, within the page's width.
        EXPECT_GE(fehlt.height(), s->lblFehlteile->heightForWidth(fehlt.width()));
        EXPECT_LE(fehlt.right(), s->width());
        if (f.saugseite) {
            const QWidget* ergebnis = s->findChild<QWidget*>(QStringLiteral("pnlErgebnis"));
            EXPECT_LT(fehlt.bottom(), ergebnis->y());
            // The suction side's tab still ends within the view.
            EXPECT_LE(ergebnis->geometry().bottom(), EXPERTE_MIN_HOEHE);
            EXPECT_EQ(s->height(), EXPERTE_MIN_HOEHE);
        } else {
            EXPECT_GT(fehlt.top(), s->lblKeineLoesung->geometry().bottom());
        }
        // A language switch builds the text anew from the part.
        teil->fehlteile = {{.bereich = ABSICHERUNG_SYSTEM_NETZ,
                            .was = QStringLiteral("Pressure-side vessel"),
                            .grund = QStringLiteral("Why."),
                            .rat = {},
                            .eigeneGruppe = false}};
        s->initTranslation();
        EXPECT_TRUE(s->lblFehlteile->text().startsWith(QStringLiteral("Pressure-side vessel: ")))
            << s->lblFehlteile->text().toStdString();
    }
}

TEST_F(ErgebnisSeite, TheBufferStorageJoinsTheCaptionOnlyWhenThereIsOne) {
    for (const auto& [puffer, caption] :
         {std::pair{0.0000000005, "Absicherung Netz"}, std::pair{1.0, "Absicherung Netz + Pufferspeicher"}}) {
        heizung(100)->getSystem()->setPufferspeicher(puffer);
        auto s = seite(HEIZUNGSANLAGE);
        rechne(*s);
        EXPECT_EQ(s->lblTsBig->text(), QString::fromUtf8(caption));
    }
}

TEST_F(ErgebnisSeite, IndividualProtectionGetsItsViewOnlyWithASolution) {
    TFakeErgebnisTeil* t = fakeTeil(KALTWASSERNETZ);
    t->einzelabsicherung = true;
    t->erzeuger.push_back(beispielAuslegung(KALTWASSERNETZ));
    t->erzeuger.push_back(nullptr);
    t->erzeuger.push_back(beispielAuslegung(KALTWASSERNETZ));
    auto s = seite(KALTWASSERNETZ);
    rechne(*s);
    EXPECT_TRUE(s->isEaEnabled());
    EXPECT_EQ(s->lblTsBig->text(), QStringLiteral("Absicherung System"));
    EXPECT_TRUE(sichtbar(*s, s->imgTsAlternativ));
    // Generators without a sizing get no row; the rows are numbered by position.
    ASSERT_EQ(s->getTabEA()->anzahlZeilen(), 2);
    EXPECT_EQ(s->getTabEA()->getZeile(1)->erzeugerNr, 2);
    s->imgTsAlternativClick();
    EXPECT_EQ(s->getAktSite(), siteEA);
    EXPECT_TRUE(sichtbar(*s, s->pnlEinzelabsicherung));
    EXPECT_FALSE(sichtbar(*s, s->pnlErgebnis));
    EXPECT_EQ(s->lblTsBig->text(), QStringLiteral("Einzelabsicherung"));
    EXPECT_EQ(s->lblTsAlternativ->text(), QStringLiteral("Absicherung System"));
    const auto zeilen =
        TfrmQuiranRadGridElement::elementZeilen(s->getTabEA()->getTable()->getPnlElementlist());
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(static_cast<TfrmHeizungsanlageErgebnisEAElement*>(zeilen.at(1))->lblNrVal->text(),
              QStringLiteral("2"));
    s->imgTsAlternativClick();
    EXPECT_EQ(s->getAktSite(), siteMAG);
    EXPECT_TRUE(sichtbar(*s, s->pnlErgebnis));
}

TEST_F(ErgebnisSeite, TabPicturesShareTheWidthAndMarkTheChosenSolution) {
    TFakeErgebnisTeil* t = fakeTeil(WASSERERWAERMER);
    auto s = seite(WASSERERWAERMER, 1000);
    rechne(*s);
    ASSERT_EQ(s->pnlErgebnis->width(), 1000);
    EXPECT_EQ(s->imgTsMagActive->width(), 493);
    EXPECT_EQ(s->imgTsDsActive->width(), 493);
    EXPECT_EQ(s->imgTsDsActive->x(), 501);
    EXPECT_EQ(s->imgBorderMarginTop->x(), 499);
    EXPECT_TRUE(sichtbar(*s, s->imgBorderMarginTop));

    // Only a vessel result: one tab over the width, no separator.
    P::DSs_Pumpen(*t->auslegung).clear();
    P::DSs_Kompressoren(*t->auslegung).clear();
    rechne(*s);
    EXPECT_EQ(s->imgTsMagActive->width(), 988);
    EXPECT_FALSE(sichtbar(*s, s->imgBorderMarginTop));
    EXPECT_FALSE(sichtbar(*s, s->imgTsDsInactive));
}

TEST_F(ErgebnisSeite, SwitchingTabsPutsTheOtherSolutionInPlace) {
    fakeTeil(KALTWASSERNETZ);
    auto s = seite(KALTWASSERNETZ);
    rechne(*s);
    ASSERT_EQ(s->getAktSite(), siteMAG);
    s->imgTsDsInactiveHoverClick();
    EXPECT_EQ(s->getAktSite(), siteDS);
    EXPECT_TRUE(sichtbar(*s, s->pnlDs));
    EXPECT_FALSE(sichtbar(*s, s->pnlMag));
    EXPECT_TRUE(sichtbar(*s, s->imgTsMagInactive));
    EXPECT_FALSE(sichtbar(*s, s->imgTsDsInactive));
    s->imgTsMagInactiveHoverClick();
    EXPECT_EQ(s->getAktSite(), siteMAG);
    EXPECT_TRUE(sichtbar(*s, s->pnlMag));
}

TEST_F(ErgebnisSeite, ChoosingTheStationOnTheVesselTabMarksItInTheTabs) {
    TFakeErgebnisTeil* t = fakeTeil(KALTWASSERNETZ);
    auto s = seite(KALTWASSERNETZ);
    rechne(*s);
    ASSERT_FALSE(s->getDsChecked());
    TfrmHeizungsanlageErgebnisMAG* mag = s->getTabMAG();
    klicke(mag->chkMagGewaehlt);
    EXPECT_TRUE(t->auslegung->getDSAusgewaehlt());
    EXPECT_TRUE(s->getDsChecked());
    EXPECT_FALSE(mag->chkMagGewaehlt->isChecked());
    // The next calculation puts the chosen station in place.
    rechne(*s);
    EXPECT_EQ(s->getAktSite(), siteDS);
    EXPECT_TRUE(s->getTabDS()->chkGewaehlt->isChecked());
}

// Dropping the vessel on its tab sets the station choice of the page as each part has it: the station
// in its place, the booster's station kept, the degassing and geothermal choice left as it was.
TEST_F(ErgebnisSeite, DroppingTheVesselSetsTheStationChoiceAsThePartHasIt) {
    const struct {
        t_enumProgrammteil teil;
        bool stationDanach; // else unchanged
    } faelle[] = {
        {KALTWASSERNETZ, true}, {WASSERERWAERMER, true}, {SOLARANLAGE, true},      {SYSTEMKREIS, true},
        {DRUCKERHOEHUNG, true}, {NUR_ENTGASUNG, false},  {ERDWAERMEQUELLE, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.teil));
        fakeTeil(f.teil);
        auto s = seite(f.teil);
        rechne(*s);
        TfrmHeizungsanlageErgebnisMAG* mag = s->getTabMAG();
        if (!mag->chkMagGewaehlt->isChecked())
            klicke(mag->chkMagGewaehlt);
        ASSERT_TRUE(mag->chkMagGewaehlt->isChecked());
        const bool vorher = s->getDsChecked();
        klicke(mag->chkMagGewaehlt);
        ASSERT_FALSE(mag->chkMagGewaehlt->isChecked());
        EXPECT_EQ(s->getDsChecked(), f.stationDanach || vorher);
        if (!f.stationDanach) {
            EXPECT_EQ(s->getDsChecked(), vorher);
        }
    }
}

TEST_F(ErgebnisSeite, ARecalculationAskedForDuringTheCalculationFollowsItInsteadOfNesting) {
    TFakeErgebnisTeil* t = fakeTeil(SOLARANLAGE);
    auto s = seite(SOLARANLAGE);
    int anfragen = 0;
    t->waehrendBerechnung = [&] {
        // A tab asks for a recalculation while the page calculates, and the navigation calculates the page
        // again, in the first run only.
        if (anfragen++ == 0) {
            s->fordereNeuberechnung();
            s->berechneErgebnis();
        }
    };
    rechne(*s);
    EXPECT_EQ(t->groessteTiefe, 1);
    EXPECT_EQ(t->berechnungen, 2);
    EXPECT_EQ(s->getAnzahlBerechnungen(), 2);
    EXPECT_FALSE(s->isBerechnungAktiv());

    // Outside a calculation the request calculates at once (here without the navigation).
    s->fordereNeuberechnung();
    EXPECT_EQ(t->berechnungen, 3);
}

TEST_F(ErgebnisSeite, AChosenPumpStationAsksItsQuestionOnceACalculation) {
    // A German plant whose pump station is chosen though its generators are protected as a whole: the
    // station's checks after the calculation ask whether to keep it.
    TAusdehnungBerechnung* h = heizung(500);
    TAusdehnungAuslegung* a = h->getHeizungAuslegung(-1);
    ASSERT_TRUE(a);
    int dorviken = -1;
    for (int i = 0; i < a->dsArrayErgebnis(true).size(); ++i)
        if (a->dsArrayErgebnis(true).at(i).MAG_Art_ID == MAG_ART_DORVIKEN ||
            a->dsArrayErgebnis(true).at(i).MAG_Art_ID == MAG_ART_JURNESK)
            dorviken = i;
    ASSERT_GE(dorviken, 0) << "the sample catalogue offers the 500 kW plant no pump-controlled station";
    P::dsTypPumpeAlsStandard(*a) = true;
    P::dsWahlPumpe(*a) = dorviken;
    P::dsAusgewaehlt(*a) = true;
    auto s = seite(HEIZUNGSANLAGE);
    umgebung.dialoge->antworten({7});
    rechne(*s);
    int fragen = 0;
    for (const auto& aufruf : umgebung.dialoge->aufrufe)
        fragen += aufruf.second.contains(QStringLiteral("pumpengesteuerte Druckhaltestation")) ? 1 : 0;
    EXPECT_EQ(fragen, 1);
    // Refused: the station is no longer shown as the chosen pump station, and the boxes say so.
    const TAusdehnungAuslegung* jetzt = h->getHeizungAuslegung(-1);
    ASSERT_TRUE(jetzt);
    EXPECT_FALSE(jetzt->getDSAusgewaehlt() && jetzt->getDsTypPumpeAlsStandard());
    EXPECT_EQ(s->getTabMAG()->chkMagGewaehlt->isChecked(), !jetzt->getDSAusgewaehlt());
}

TEST_F(ErgebnisSeite, TheProtectionTabReadsTheGeneratorsSizingsAfterEveryRecalculation) {
    TFakeErgebnisTeil* t = fakeTeil(KALTWASSERNETZ);
    t->einzelabsicherung = true;
    t->erzeugerNeuBeiBerechnung = true;
    t->erzeuger.push_back(beispielAuslegung(KALTWASSERNETZ));
    t->erzeuger.push_back(beispielAuslegung(KALTWASSERNETZ));
    auto s = seite(KALTWASSERNETZ);
    rechne(*s);
    s->imgTsAlternativClick();
    // Each calculation frees the sizings the rows were shown with (the sanitizer build sees a read of them).
    for (int runde = 0; runde < 3; ++runde) {
        rechne(*s);
        s->getTabEA()->aktualisiere();
        const auto zeilen =
            TfrmQuiranRadGridElement::elementZeilen(s->getTabEA()->getTable()->getPnlElementlist());
        ASSERT_EQ(zeilen.size(), 2);
        for (int i = 0; i < 2; ++i) {
            auto* z = static_cast<TfrmHeizungsanlageErgebnisEAElement*>(zeilen.at(i));
            EXPECT_EQ(z->getEa()->auslegung(), t->erzeuger.at(size_t(i)).get());
            EXPECT_EQ(z->lblDetEmpfehlungVal->text(), t->erzeuger.at(size_t(i))->magErgebnis(0));
        }
    }
}

TEST_F(ErgebnisSeite, OnTheHeatingPlantAPumpStationRecalculatesTheGeneratorsProtection) {
    // Two protected generators: choosing a pump station for the plant sizes their vessels again, and the
    // protection tab shows the sizings the plant holds afterwards.
    TAusdehnungBerechnung* h = heizung(250, true, 2);
    auto s = seite(HEIZUNGSANLAGE);
    rechne(*s);
    ASSERT_TRUE(s->isEaEnabled());
    ASSERT_TRUE(s->isDsEnabled());
    TfrmHeizungsanlageErgebnisMAG* mag = s->getTabMAG();
    TfrmHeizungsanlageErgebnisDS* ds = s->getTabDS();
    if (!mag->chkMagGewaehlt->isChecked())
        klicke(mag->chkMagGewaehlt);
    ASSERT_FALSE(h->getHeizungAuslegung(-1)->getDSAusgewaehlt());
    ASSERT_TRUE(h->getHeizungAuslegung(0));
    ASSERT_GE(ds->getDhPumpe(), 0);
    ds->cboDruckhaltung->setCurrentIndex(ds->getDhPumpe());
    ds->setzeDruckhaltung();
    klicke(ds->chkGewaehlt);
    const TAusdehnungAuslegung* a = h->getHeizungAuslegung(-1);
    ASSERT_TRUE(a && a->getDSAusgewaehlt() && a->dsErgebnisRecord().isPumpe);
    EXPECT_TRUE(ds->chkGewaehlt->isChecked());
    EXPECT_FALSE(mag->chkMagGewaehlt->isChecked());
    s->imgTsAlternativClick();
    const auto zeilen =
        TfrmQuiranRadGridElement::elementZeilen(s->getTabEA()->getTable()->getPnlElementlist());
    ASSERT_EQ(zeilen.size(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* z = static_cast<TfrmHeizungsanlageErgebnisEAElement*>(zeilen.at(i));
        EXPECT_EQ(z->getEa()->auslegung(), h->getHeizungAuslegung(i));
        EXPECT_EQ(z->lblDetEmpfehlungVal->text(), h->getHeizungAuslegung(i)->magErgebnis(0));
    }
}

TEST_F(ErgebnisSeite, ATabNeverReadsASizingTheProjectNoLongerHolds) {
    TFakeErgebnisTeil* t = fakeTeil(WASSERERWAERMER);
    auto s = seite(WASSERERWAERMER);
    rechne(*s);
    ASSERT_EQ(s->getTabMAG()->getAuslegung(), t->auslegung.get());
    // Another project is loaded: the part's sizing is gone before the page calculates again.
    t->auslegung = beispielAuslegung(WASSERERWAERMER);
    EXPECT_EQ(s->getTabMAG()->getAuslegung(), nullptr);
    s->initTranslation();
    s->getTabMAG()->aktualisiere();
    rechne(*s);
    EXPECT_EQ(s->getTabMAG()->getAuslegung(), t->auslegung.get());
}

TEST_F(ErgebnisSeite, TheAccessoryTablePagesItsRows) {
    TFakeErgebnisTeil* t = fakeTeil(KALTWASSERNETZ);
    auto s = seite(KALTWASSERNETZ);
    rechne(*s);
    TfrmHeizungsanlageErgebnisMAG* mag = s->getTabMAG();
    const int n = int(t->auslegung->getZubehoerListe(false).size());
    EXPECT_EQ(mag->anzahlZubehoer(), n);
    const auto zeilen = TfrmQuiranRadGridElement::elementZeilen(mag->getTable()->getPnlElementlist());
    EXPECT_EQ(zeilen.size(), std::min(n, 8));
    if (n > 0) {
        auto* z = static_cast<TfrmHeizungsanlageErgebnisInfoElement*>(zeilen.first());
        EXPECT_EQ(z->lblArtikelnummer->text(), mag->getZubehoer(0)->bezeichnung);
        EXPECT_TRUE(z->lblNrVal->text().startsWith(QString::number(mag->getZubehoer(0)->anzahl) +
                                                   QStringLiteral(" * ")));
    }
}

// However many accessories a solution brings, each tab at the size of the program's view pages them so that
// the page needs no scrolling and the table, its bottom line included, stays whole inside its panel; every
// accessory is on one of the pages.
TEST_F(ErgebnisSeite, EachTabPagesItsAccessoriesSoThatTheTableAndItsBottomLineStayInTheView) {
    const t_enumProgrammteil teile[] = {KALTWASSERNETZ, WASSERERWAERMER, SOLARANLAGE,  ERDWAERMEQUELLE,
                                        SYSTEMKREIS,    DRUCKERHOEHUNG,  NUR_ENTGASUNG};
    const QColor linie = bgrFarbe(FARBE_RAHMEN);
    for (const t_enumProgrammteil teil : teile)
        for (const int anzahl : {0, 1, 4, 12}) {
            const std::string wo = "part " + std::to_string(int(teil)) + ", " + std::to_string(anzahl);
            TFakeErgebnisTeil* t = fakeTeil(teil);
            for (TAusdehnungAuslegung* a : {t->auslegung.get(), t->saugseitig.get()}) {
                if (!a)
                    continue;
                t_Zubehoer z;
                for (int i = 0; i < anzahl; ++i)
                    z.Entlueftung.append(t_Ulmek{QStringLiteral("99%1").arg(i, 5, 10, QLatin1Char('0')),
                                                 QStringLiteral("Entlüfter %1").arg(i + 1), 1});
                P::magZubehoer(*a) = z;
                for (t_DS& st : P::DSs_Pumpen(*a))
                    st.zubehoer = z;
            }
            auto s = seite(teil, 466);
            rechne(*s);
            TErgebnisTabBasis* tabs[] = {s->getTabMAG(), s->getTabDS()
                                                             ? static_cast<TErgebnisTabBasis*>(s->getTabDS())
                                                             : s->getTabMAGSaugseitig()};
            for (int i = 0; i < 2; ++i) {
                TErgebnisTabBasis* tab = tabs[i];
                if (!(i == 0 ? s->isMagEnabled() : s->isDsEnabled()))
                    continue;
                if (i == 0)
                    s->imgTsMagInactiveHoverClick();
                else
                    s->imgTsDsInactiveHoverClick();
                QCoreApplication::processEvents();
                const std::string hier = wo + (i == 0 ? ", first tab" : ", second tab");
                EXPECT_LE(s->height(), EXPERTE_MIN_HOEHE) << hier;
                TfrmMainRadGridTable* tabelle = tab->getTable();
                QWidget* panel = tabelle->parentWidget();
                if (!panel->isVisibleTo(tab))
                    continue;
                ASSERT_GE(tab->zeilenProSeite(), 1) << hier;
                int gezeigt = 0;
                for (int seite = 0; seite < 20; ++seite) {
                    QCoreApplication::processEvents();
                    EXPECT_LE(s->height(), EXPERTE_MIN_HOEHE) << hier << ", page " << seite;
                    EXPECT_LE(tabelle->height(), panel->height()) << hier;
                    const QImage bild = panel->grab().toImage();
                    const QColor unten = bild.pixelColor(bild.width() / 2, tabelle->height() - 1);
                    EXPECT_LT(std::abs(unten.red() - linie.red()) + std::abs(unten.green() - linie.green()) +
                                  std::abs(unten.blue() - linie.blue()),
                              24)
                        << hier << ": the bottom line is " << unten.name().toStdString();
                    const int zeilen =
                        int(TfrmQuiranRadGridElement::elementZeilen(tabelle->getPnlElementlist()).size());
                    EXPECT_LE(zeilen, tab->zeilenProSeite()) << hier;
                    gezeigt += zeilen;
                    if (!tabelle->getPnlElemVor()->isVisibleTo(tabelle))
                        break;
                    tabelle->pnlPagesChange(true);
                }
                EXPECT_EQ(gezeigt, tab->anzahlZubehoer()) << hier;
                EXPECT_GE(tab->anzahlZubehoer(), anzahl) << hier;
            }
        }
}

} // namespace
