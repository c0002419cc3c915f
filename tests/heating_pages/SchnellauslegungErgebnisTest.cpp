// The quick-sizing result page over the fake sizing of the quick sizing, and in its heating-plant mode over
// the heating plant of the sample catalogue; and the questions of a choice on both result pages.

#include "ErgebnisTestSupport.h"

#include "../heating/AuslegungTestSupport.h"

#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnis.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisDS.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMAG.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using P = TAuslegungPruefer;

// Matched as the beginning of a recorded message by fragen, so further text after it would not
// disturb the count.
const QString FRAGE_3000 = QStringLiteral(
    "Diese Lösung überschreitet das Druckinhaltsprodukt 3000. Möchten Sie wirklich fortfahren?");

// Builds result pages over a replaceable part whose sizing the tests set through P. The part has
// to be prepared before seite is called, because the page calculates as it opens.
class Schnellauslegung : public ErgebnisTest {
protected:
    // Shows the page, lets it calculate and runs pending events, so the caller gets it with its
    // tabs settled. The caller owns the page.
    std::unique_ptr<TfrmHeizungsanlageErgebnis> seite(t_enumProgrammteil teil) {
        auto s = std::make_unique<TfrmHeizungsanlageErgebnis>(TSeitenRahmen{
            .schrittNr = 3, .gesamtAnzahl = 4, .programmteil = teil, .formularIsErgebnis = true});
        zeigeUndRechne(*s);
        QCoreApplication::processEvents();
        return s;
    }
    // indexOf gives -1 for a widget that is not a tab here, and isTabEnabled answers false for
    // that, so a missing tab counts as switched off.
    static bool tabAn(const TfrmHeizungsanlageErgebnis& s, QWidget* tab) {
        return s.ExtPageControl1->isTabEnabled(s.ExtPageControl1->indexOf(tab));
    }
    // Counts recorded dialogues of any kind by the start of their text; a.second holds the
    // message.
    int fragen(const QString& anfang) const {
        int n = 0;
        for (const auto& a : umgebung.dialoge->aufrufe)
            n += a.second.startsWith(anfang) ? 1 : 0;
        return n;
    }
    // A compressor station too large for the Swiss pressure-volume limit.
    static void grosseKompressorstation(TAusdehnungAuslegung& a) {
        // The compressor station must be the one in use, otherwise the volume set below would not
        // count. The plain product 5000 × 3.0 = 15000 lies far above 3000.
        P::dsTypPumpeAlsStandard(a) = false;
        P::DSs_Kompressoren(a)[0].bsv.Volumen = 5000.0;
        P::pSoll(a) = 3.0;
    }
};

// A unit asked for that no product fits is named above the tabs, red, with why; the tabs move down by as
// much, and a language switch names it anew.
TEST_F(Schnellauslegung, AUnitAskedForThatNoProductFitsIsNamedAboveTheTabs) {
    // The run without a missing unit comes first and fixes the undisturbed tab position, 5, from
    // which the label pushes the tabs down in the second run.
    for (const bool fehlt : {false, true}) {
        SCOPED_TRACE(fehlt);
        TFakeErgebnisTeil* t = fakeTeil(SCHNELLAUSLEGUNG);
        if (fehlt)
            t->fehlteile = {
                {.bereich = ABSICHERUNG_SYSTEM_NETZ,
                 .was = QStringLiteral("Enthärtung"),
                 .grund = QStringLiteral("Die Preisliste führt für Jorvasen 1 (6811600) keinen Preis."),
                 .rat = {},
                 .eigeneGruppe = false}};
        auto s = seite(SCHNELLAUSLEGUNG);
        // isHidden tells whether the label itself was hidden, whatever the state of the windows
        // around it.
        EXPECT_EQ(!s->lblFehlteile->isHidden(), fehlt);
        if (!fehlt) {
            EXPECT_EQ(s->ExtPageControl1->y(), 5);
            continue;
        }
        EXPECT_EQ(s->lblFehlteile->text(), QStringLiteral("Enthärtung: Keine Lösung gefunden. Die Preisliste "
                                                          "führt für Jorvasen 1 (6811600) keinen Preis."));
        EXPECT_TRUE(zeigtRot(*s->lblFehlteile));
        // heightForWidth is the height the wrapped text needs at this width, so a label at least
        // that high cuts off no line.
        EXPECT_GE(s->lblFehlteile->height(), s->lblFehlteile->heightForWidth(s->lblFehlteile->width()));
        EXPECT_LT(s->lblFehlteile->geometry().bottom(), s->ExtPageControl1->y());
        // Only the part's list changes here, with no new calculation, so the new text can appear
        // only if initTranslation reads the list again.
        t->fehlteile = {{.bereich = ABSICHERUNG_SYSTEM_NETZ,
                         .was = QStringLiteral("Water softening"),
                         .grund = QStringLiteral("Why."),
                         .rat = {},
                         .eigeneGruppe = false}};
        s->initTranslation();
        EXPECT_TRUE(s->lblFehlteile->text().startsWith(QStringLiteral("Water softening: ")));
    }
}

TEST_F(Schnellauslegung, TheCheapestSolutionsTabIsInPlaceAndThePlantsExtrasStayAway) {
    for (const t_enumLoesungstyp beste : {MAG, DS_KOMPRESSOR, DS_PUMPE}) {
        SCOPED_TRACE(int(beste));
        TFakeErgebnisTeil* t = fakeTeil(SCHNELLAUSLEGUNG);
        // Set before the page is built, because the tab to open is picked when the page first
        // calculates.
        P::besteLoesung(*t->auslegung) = beste;
        auto s = seite(SCHNELLAUSLEGUNG);
        // Opening the page calculates once, not once per tab.
        EXPECT_EQ(t->berechnungen, 1);
        // Both kinds of station share one tab, so DS_KOMPRESSOR and DS_PUMPE lead to the same
        // place.
        EXPECT_EQ(s->ExtPageControl1->currentWidget(), beste == MAG ? s->tsMAG : s->tsDS);
        EXPECT_TRUE(tabAn(*s, s->tsMAG));
        EXPECT_TRUE(tabAn(*s, s->tsDS));
        // Individual protection and the pressures panel belong to the heating plant mode and stay
        // off in the quick sizing.
        EXPECT_FALSE(tabAn(*s, s->tsEinzelabsicherung));
        EXPECT_TRUE(s->pnlDruecke->isHidden());
        // Compared with what the sizing itself returns, so the test holds the page to its source
        // and not to a fixed wording.
        EXPECT_EQ(s->lblMagErgebnis->text(), t->auslegung->magErgebnis(0));
        EXPECT_EQ(s->lblDsErgebnis->text(), t->auslegung->dsErgebnis(false));
        EXPECT_EQ(s->lblDsArtikelnrVal->text(), t->auslegung->dsArtikelNr());
        EXPECT_FALSE(s->imgMagBehaelter->pixmap().isNull());
        // Both "chosen" boxes read alike, without the colon of a label.
        EXPECT_EQ(s->chkDSGewaehlt->text(), s->chkMagGewaehlt->text());
        EXPECT_FALSE(s->chkDSGewaehlt->text().contains(QLatin1Char(':')));
    }
}

TEST_F(Schnellauslegung, WithoutASizingBothTabsAreOff) {
    // The part stays registered but its sizing is null, which the page has to bear while it opens.
    fakeTeil(SCHNELLAUSLEGUNG)->auslegung.reset();
    auto s = seite(SCHNELLAUSLEGUNG);
    EXPECT_FALSE(tabAn(*s, s->tsMAG));
    EXPECT_FALSE(tabAn(*s, s->tsDS));
    EXPECT_FALSE(s->btnMagAlternative->isVisibleTo(s.get()));

    // Nor does a part without a manager that offers a result hurt.
    teilOhneManager(SCHNELLAUSLEGUNG);
    auto ohne = seite(SCHNELLAUSLEGUNG);
    EXPECT_FALSE(tabAn(*ohne, ohne->tsMAG));
}

TEST_F(Schnellauslegung, TheVesselsChosenBoxKeepsTheVesselChosen) {
    TFakeErgebnisTeil* t = fakeTeil(SCHNELLAUSLEGUNG);
    auto s = seite(SCHNELLAUSLEGUNG);
    // The second round surely clicks a box that is already ticked. Qt would untick it, so the page
    // has to set the tick again from the sizing.
    for (int i = 0; i < 2; ++i) {
        klicke(s->chkMagGewaehlt);
        EXPECT_FALSE(t->auslegung->getDSAusgewaehlt());
        EXPECT_TRUE(s->chkMagGewaehlt->isChecked());
        EXPECT_FALSE(s->chkDSGewaehlt->isChecked());
    }
    // Giving up the vessel works only by choosing the station; the two boxes exclude each other.
    klicke(s->chkDSGewaehlt);
    EXPECT_TRUE(t->auslegung->getDSAusgewaehlt());
    EXPECT_FALSE(s->chkMagGewaehlt->isChecked());
}

TEST_F(Schnellauslegung, AChoiceThatAsksIsMadeWithTheAnswerAndBothTabsFollow) {
    // The question about the product 3000 belongs to the Swiss rules, so the region is set before
    // any page calculates.
    region(SWITZERLAND);
    // 7 declines and 6 agrees. Each answer gets a fresh part and page, so no choice carries over.
    for (const int antwort : {7, 6}) {
        SCOPED_TRACE(antwort);
        TFakeErgebnisTeil* t = fakeTeil(SCHNELLAUSLEGUNG);
        grosseKompressorstation(*t->auslegung);
        auto s = seite(SCHNELLAUSLEGUNG);
        // Forgets what opening the page may have asked, so the count below covers the click alone.
        umgebung.dialoge->aufrufe.clear();
        umgebung.dialoge->antworten({antwort});
        klicke(s->chkDSGewaehlt);
        EXPECT_EQ(fragen(FRAGE_3000), 1);
        // The sizing changes over only on agreement; after a refusal both boxes must fall back to
        // the vessel, although the click had already ticked the other one.
        EXPECT_EQ(t->auslegung->getDSAusgewaehlt(), antwort == 6);
        EXPECT_EQ(s->chkDSGewaehlt->isChecked(), antwort == 6);
        EXPECT_EQ(s->chkMagGewaehlt->isChecked(), antwort != 6);
    }
}

TEST_F(Schnellauslegung, OnTheResultPageTheVesselTabAsksBeforeItGivesUpTheVessel) {
    region(SWITZERLAND);
    for (const int antwort : {7, 6}) {
        SCOPED_TRACE(antwort);
        TFakeErgebnisTeil* t = fakeTeil(KALTWASSERNETZ);
        grosseKompressorstation(*t->auslegung);
        auto s = std::make_unique<TfrmHeizungsanlageErgebnisMain>(TSeitenRahmen{
            .schrittNr = 6, .gesamtAnzahl = 7, .programmteil = KALTWASSERNETZ, .formularIsErgebnis = true});
        zeigeUndRechne(*s);
        umgebung.dialoge->aufrufe.clear();
        umgebung.dialoge->antworten({antwort});
        // Unticking the vessel's box means choosing the station, so it raises the same question as
        // ticking the station's box does.
        klicke(s->getTabMAG()->chkMagGewaehlt);
        EXPECT_EQ(fragen(FRAGE_3000), 1);
        EXPECT_EQ(t->auslegung->getDSAusgewaehlt(), antwort == 6);
        // The box shows the sizing's choice, not the click.
        EXPECT_EQ(s->getTabMAG()->chkMagGewaehlt->isChecked(), antwort != 6);
        // The station's side is asked as well, since the two tabs must not both claim the choice.
        EXPECT_EQ(s->getDsChecked(), antwort == 6);
    }
}

TEST_F(Schnellauslegung, TheRedundancyIsKeptByThePartOnceTheSizingTookIt) {
    TFakeErgebnisTeil* t = fakeTeil(SCHNELLAUSLEGUNG);
    auto s = seite(SCHNELLAUSLEGUNG);
    klicke(s->rboRedMasterslave);
    EXPECT_EQ(t->auslegung->getMehrpumpen(), ZWEI_VERBUNDENE_STATIONEN);
    // The sizing holds the value for the current result, the part's requirements keep it beyond
    // that; both have to agree after one click.
    EXPECT_EQ(t->anforderungen->getMehrpumpenanlage(), ZWEI_VERBUNDENE_STATIONEN);
    EXPECT_TRUE(s->rboRedMasterslave->isChecked());

    // The station tab of the heating plant's result page stores it in the plant's requirements.
    TAusdehnungBerechnung* h = heizung(500);
    auto r = std::make_unique<TfrmHeizungsanlageErgebnisMain>(TSeitenRahmen{
        .schrittNr = 6, .gesamtAnzahl = 7, .programmteil = HEIZUNGSANLAGE, .formularIsErgebnis = true});
    zeigeUndRechne(*r);
    TfrmHeizungsanlageErgebnisDS* ds = r->getTabDS();
    // Setting the index from code does not emit activated, so the handler is called directly
    // afterwards. Index 2 stands for the two linked stations.
    ds->cboRedundanz->setCurrentIndex(2);
    ds->setzeRedundanz();
    EXPECT_EQ(h->getAnforderungen()->getMehrpumpenanlage(), ZWEI_VERBUNDENE_STATIONEN);
    // The index -1 asks for the sizing of the plant as a whole.
    EXPECT_EQ(h->getHeizungAuslegung(-1)->getMehrpumpen(), ZWEI_VERBUNDENE_STATIONEN);
}

TEST_F(Schnellauslegung, InTheHeatingPlantModeThePageShowsPressuresAndProtection) {
    // The plant gets two generators, which show up below as two entries in the protection list.
    heizung(250, true, 2);
    auto s = seite(HEIZUNGSANLAGE);
    EXPECT_FALSE(s->pnlDruecke->isHidden());
    EXPECT_FALSE(s->lblMagVordruckVal->text().isEmpty());
    EXPECT_TRUE(tabAn(*s, s->tsEinzelabsicherung));
    EXPECT_EQ(s->lviErgEAErzeuger->topLevelItemCount(), 2);
}

TEST_F(Schnellauslegung, AnAgreedProtectionQuestionCalculatesThePagesOwnPart) {
    // A quick sizing whose chosen pump station needs the heating plant's generators protected: the
    // agreed question protects them, and the page calculates the quick sizing again, not the plant.
    TAusdehnungBerechnung* h = heizung(500);
    TFakeErgebnisTeil* t = fakeTeil(SCHNELLAUSLEGUNG);
    TAusdehnungAuslegung& a = *t->auslegung;
    // Ties the quick sizing to the heating plant, so that its station concerns the plant's
    // generators.
    P::auslegenFuer(a) = HEIZUNGSANLAGE;
    P::DSs_Pumpen(a)[0].MAG_Art_ID = MAG_ART_DORVIKEN;
    P::DSs_Pumpen(a)[0].isPumpe = true;
    P::dsTypPumpeAlsStandard(a) = true;
    // The station is chosen from the start, so changing tabs is enough to bring up the question
    // and no click on a box is needed.
    P::dsAusgewaehlt(a) = true;
    auto s = seite(SCHNELLAUSLEGUNG);
    // Kept to compare addresses at the end: the plant must still hold this very sizing object.
    const TAusdehnungAuslegung* anlage = h->getHeizungAuslegung(-1);
    ASSERT_EQ(t->berechnungen, 1);
    // A single agreement is queued for the whole trip to the station tab and back.
    umgebung.dialoge->antworten({6});
    s->ExtPageControl1->setCurrentWidget(s->tsDS);
    s->ExtPageControl1->setCurrentWidget(s->tsMAG);
    EXPECT_TRUE(h->getErzeuger()->getEinzelabsicherung());
    // One calculation from opening the page and one after the agreement. The part's count and the
    // page's own count must match.
    EXPECT_EQ(t->berechnungen, 2);
    EXPECT_EQ(s->getAnzahlBerechnungen(), 2);
    // The plant itself was not calculated again.
    EXPECT_EQ(h->getHeizungAuslegung(-1), anlage);
    // No sizing has come into being under index 0 either, which would betray a calculation of the
    // plant.
    EXPECT_EQ(h->getHeizungAuslegung(0), nullptr);
}

} // namespace
