// The vessel and station alternatives, the measuring and control options and the vessel usage, opened from
// the result tabs over the fake sizing.

#include "ErgebnisTestSupport.h"

#include "../heating/AuslegungTestSupport.h"

#include "heating/HeizungsanlageMsrOptionen.h"
#include "heating_pages/QuiranMainDsAlternativen.h"
#include "heating_pages/QuiranMainMagAlternativen.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisDS.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMAG.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "heating_pages/wndQuiranHeizungsanlageMsrOptionen.h"

#include "foundation/whandle.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

using P = TAuslegungPruefer;

// A part whose predecessor generation had stored a result.
class TTeilMitVorgaenger : public TFakeErgebnisTeil {
public:
    using TFakeErgebnisTeil::TFakeErgebnisTeil;
    // Returns the field below as it stands at the time of the call, so a test can give the part
    // another predecessor's result between two openings of the dialog without building the page
    // anew.
    t_quiran4Ergebnis getQuiran4Ergebnis() const override { return vorgaenger; }
    // Left as it is by SetUp, it counts as no result: the first test expects the button for the
    // predecessor's result to stay hidden then.
    t_quiran4Ergebnis vorgaenger;
};

// Puts a cold water part with a ready sizing into the tools and shows the result page over it. The
// tests open the dialogs through the tabs' click handlers, and what they check through a() is the
// very sizing the page works on.
class Alternativen : public ErgebnisTest {
protected:
    void SetUp() override {
        ErgebnisTest::SetUp();
        auto m = std::make_unique<TTeilMitVorgaenger>(tools, KALTWASSERNETZ);
        // The raw pointer is taken before the move, since the manager field owns the part from
        // then on. It stays valid only as long as nothing else is put into that field.
        teil = m.get();
        teil->auslegung = beispielAuslegung(KALTWASSERNETZ);
        *tools->managerFeld(KALTWASSERNETZ) = std::move(m);
        seite = std::make_unique<TfrmHeizungsanlageErgebnisMain>(TSeitenRahmen{
            .schrittNr = 6, .gesamtAnzahl = 7, .programmteil = KALTWASSERNETZ, .formularIsErgebnis = true});
        zeigeUndRechne(*seite);
        // Runs the events still queued after showing and calculating, so that each test starts
        // from a settled page.
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The page goes before the base's tear-down. Left to the fixture's destructor, it would
        // outlive whatever the base clears away here.
        seite.reset();
        ErgebnisTest::TearDown();
    }
    // Follows the part's pointer anew at each call and does not check it, so a sizing must be set,
    // as SetUp does.
    TAusdehnungAuslegung& a() const { return *teil->auslegung; }

    TTeilMitVorgaenger* teil = nullptr;
    std::unique_ptr<TfrmHeizungsanlageErgebnisMain> seite;
};

// The handler given to beimDialog has to be in place before the button's click handler is called,
// because that call comes back only when the dialog is closed. What is checked after it is
// therefore the state that cancel or OK left behind.
TEST_F(Alternativen, CancelUndoesTheVesselChangesAndOkChoosesTheCheckedLine) {
    // A copy, not a reference: the dialog changes the sizing's own array while it is open, and a
    // reference would change along with it.
    const t_MAGArray vorher = a().magArrayErgebnis();
    QString waehrend;
    beimDialog([&](QWidget* d) {
        auto* dlg = static_cast<TfrmMainMAGAlternative*>(d);
        ASSERT_EQ(dlg->lviMAGs->topLevelItemCount(), 2);
        EXPECT_FALSE(dlg->btnQuiran4Ergebnis->isVisibleTo(dlg));
        dlg->btnMagGroesser->click();
        // Noted while the dialog is still open. Without proof that the larger vessel really
        // reached the sizing, the later comparison with the old array would also hold if the
        // button did nothing.
        waehrend = a().magArrayErgebnis().at(0).Artikel_Nr;
        dlg->btnAbbrechenClick();
    });
    seite->getTabMAG()->btnMagAlternativeClick();
    EXPECT_NE(waehrend, vorher.at(0).Artikel_Nr);
    EXPECT_EQ(a().magArrayErgebnis(), vorher);
    EXPECT_EQ(a().getMagWahl(), 0);

    // Kept for comparing addresses only. OK builds the rows anew, so the pointer must not be
    // followed afterwards. It may be null if there is no accessory row, and the comparison is then
    // left out.
    const TInfoElementObj* zubehoerVorher = seite->getTabMAG()->getZubehoer(0);
    beimDialog([&](QWidget* d) {
        auto* dlg = static_cast<TfrmMainMAGAlternative*>(d);
        dlg->lviMAGs->topLevelItem(1)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(dlg->lviMAGs->topLevelItem(0)->checkState(0), Qt::Unchecked);
        // The chosen solution changes only on OK.
        EXPECT_EQ(a().getMagWahl(), 0);
        dlg->btnOKClick();
    });
    seite->getTabMAG()->btnMagAlternativeClick();
    EXPECT_EQ(a().getMagWahl(), 1);
    EXPECT_EQ(seite->getTabMAG()->lblMagErgebnis->text(), a().magErgebnis(0));
    // The accessory rows are those of the new solution, built anew.
    if (zubehoerVorher) {
        EXPECT_NE(seite->getTabMAG()->getZubehoer(0), zubehoerVorher);
    }
}

// Every head of the vessel list shows whole in each language, and the columns still fit the list's width.
TEST_F(Alternativen, EveryColumnHeadOfTheVesselListShowsWholeInEachLanguage) {
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    // The languages after the text-id view.
    for (int sprache = 1; sprache < int(quiranSprachen().size()); ++sprache) {
        SCOPED_TRACE(sprache);
        // Index 3 is paired with the Czech region, the other languages with the German one.
        sp->aendereRegionUndSprache(TQuiranSpracheinstellungen::sucheRegion(sprache == 3 ? CZECHIA : GERMANY),
                                    quiranSprachen().at(sprache));
        // The expectations on the columns stand inside the handler. If the dialog did not open,
        // none of them would run and the test would pass unnoticed, so the flag is checked after
        // each opening.
        bool geprueft = false;
        beimDialog([&](QWidget* d) {
            auto* dlg = static_cast<TfrmMainMAGAlternative*>(d);
            const QHeaderView* kopf = dlg->lviMAGs->header();
            int summe = 0;
            for (int i = 0; i < kopf->count(); ++i) {
                // The product column may give up width: its names are short.
                if (i != 2) {
                    // The size hint is the width the head needs for its text in the current
                    // language; a narrower section would cut the text off.
                    EXPECT_GE(kopf->sectionSize(i), kopf->sectionSizeHint(i))
                        << kopf->model()->headerData(i, Qt::Horizontal).toString().toStdString();
                }
                // The product column is left out of the check above but counts here, so the other
                // columns cannot gain their width by pushing the list beyond its edge.
                summe += kopf->sectionSize(i);
            }
            // Measured against the viewport, which leaves out the frame and a vertical scroll bar,
            // so the sum has to fit the space really free for columns.
            EXPECT_LE(summe, dlg->lviMAGs->viewport()->width());
            geprueft = true;
            dlg->btnAbbrechenClick();
        });
        seite->getTabMAG()->btnMagAlternativeClick();
        EXPECT_TRUE(geprueft);
    }
}

TEST_F(Alternativen, TheOnlyCheckedLineCannotBeUnchecked) {
    beimDialog([&](QWidget* d) {
        auto* dlg = static_cast<TfrmMainMAGAlternative*>(d);
        // The check comes back within this call: both the line and the model's index are expected
        // to be right immediately, with no events run in between.
        dlg->lviMAGs->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(dlg->lviMAGs->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(dlg->getModell()->getCheckedIndex(), 0);
        dlg->btnOKClick();
    });
    seite->getTabMAG()->btnMagAlternativeClick();
    EXPECT_EQ(a().getMagWahl(), 0);
}

TEST_F(Alternativen, ThePredecessorsResultIsRestoredThroughOk) {
    const t_MAG zweite = a().magArrayErgebnis().at(1);
    for (const bool passt : {true, false}) {
        SCOPED_TRACE(passt);
        // The first pass leaves solution 1 chosen. Without going back to 0, the second pass could
        // not show that a failed search leaves the choice alone.
        P::magWahl(a()) = 0;
        // The result is described by type, volume and count. The first pass takes all three from
        // the second solution, so index 1 is found. The second pass adds 1 to the volume only, and
        // that alone must be enough to find nothing and keep index 0.
        teil->vorgaenger = {true, zweite.MAG_Art, int(zweite.Volumen) + (passt ? 0 : 1), zweite.Anzahl};
        // Empties the record of earlier dialogs, so that the message looked for below can only
        // come from this pass.
        umgebung.dialoge->aufrufe.clear();
        beimDialog([&](QWidget* d) {
            auto* dlg = static_cast<TfrmMainMAGAlternative*>(d);
            EXPECT_TRUE(dlg->btnQuiran4Ergebnis->isVisibleTo(dlg));
            // The handler presses neither OK nor cancel afterwards: the button alone has to carry
            // the solution found into the sizing.
            dlg->btnQuiran4Ergebnis->click();
        });
        seite->getTabMAG()->btnMagAlternativeClick();
        EXPECT_EQ(a().getMagWahl(), passt ? 1 : 0);
        EXPECT_EQ(meldungen().contains(QStringLiteral("Leider wurde kein passendes Ergebnis gefunden.")),
                  !passt);
    }
}

// Works on the model without a dialog, for two kinds of emptiness: a sizing whose list of
// solutions is empty, and no sizing at all. Both must answer with zero, empty texts and nothing to
// show.
TEST_F(Alternativen, AVesselModelWithoutSolutionsAnswersEmpty) {
    P::MAGs(a()).clear();
    TMainMagAlternativen m(tools, &a(), {});
    EXPECT_EQ(m.countMAGs(), 0);
    // An index beyond the list is not taken over; the chosen index stays 0.
    m.setGewaehltIndex(5, true);
    EXPECT_EQ(m.getGewaehltIndex(), 0);
    EXPECT_FALSE(m.setCheckedIndex(0, true).haveToShow);
    EXPECT_TRUE(m.getGewaehltArtikelnr().isEmpty());
    EXPECT_TRUE(m.getMagElement(0).ArtikelNr.isEmpty());
    EXPECT_TRUE(m.makeProduktinfoList().isEmpty());
    EXPECT_FALSE(m.setGefaessGroesser(false).haveToShow);
    EXPECT_FALSE(m.closeWithOK().haveToShow);
    TMainMagAlternativen ohne(tools, nullptr, {});
    EXPECT_EQ(ohne.countMAGs(), 0);
    EXPECT_FALSE(ohne.setGefaessMehr(false).haveToShow);
}

TEST_F(Alternativen, StationsAreListedByKindAndCancelRestoresTheChoice) {
    // Sets the starting point directly in the sizing: a station is chosen and the pump kind is the
    // standard. Cancel has to lead back to exactly this.
    P::dsAusgewaehlt(a()) = true;
    P::dsTypPumpeAlsStandard(a()) = true;
    const t_DSArray pumpenVorher = a().dsArrayErgebnis(true);
    beimDialog([&](QWidget* d) {
        auto* dlg = static_cast<TfrmMainDSAlternative*>(d);
        const QList<QLabel*> gruppen = dlg->findChildren<QLabel*>(QStringLiteral("lblDsGruppe"));
        ASSERT_EQ(gruppen.size(), 2);
        EXPECT_EQ(gruppen.at(0)->text(), QStringLiteral("Pumpendruckhaltung"));
        // The headings are checked by position as well, since finding both labels does not prove
        // that the pump group stands above the compressor group.
        EXPECT_LT(gruppen.at(0)->y(), gruppen.at(1)->y());
        ASSERT_EQ(dlg->getPumpen().size(), 1);
        ASSERT_EQ(dlg->getKompressoren().size(), 1);
        EXPECT_TRUE(dlg->getPumpen().first()->isChecked());
        EXPECT_GT(dlg->getKompressoren().first()->y(), gruppen.at(1)->y());
        // A click on the compressor station applies it at once.
        dlg->getKompressoren().first()->click();
        EXPECT_FALSE(a().getDsTypPumpeAlsStandard());
        // A further step on top of the changed kind, so that cancel has to restore the kind, the
        // chosen index and the pump stations together.
        dlg->btnMehr->click();
        dlg->btnAbbrechenClick();
    });
    seite->getTabDS()->btnAlternativeClick();
    EXPECT_TRUE(a().getDsTypPumpeAlsStandard());
    EXPECT_EQ(a().getDsWahl(true), 0);
    EXPECT_EQ(a().dsArrayErgebnis(true), pumpenVorher);

    beimDialog([&](QWidget* d) {
        auto* dlg = static_cast<TfrmMainDSAlternative*>(d);
        dlg->getKompressoren().first()->click();
        dlg->btnOKClick();
    });
    seite->getTabDS()->btnAlternativeClick();
    EXPECT_FALSE(a().getDsTypPumpeAlsStandard());
    // The position is asked from the tab instead of written as a number, because the test makes no
    // assumption about the order of the box's entries.
    EXPECT_EQ(seite->getTabDS()->cboDruckhaltung->currentIndex(), seite->getTabDS()->getDhKompressor());
}

TEST_F(Alternativen, TheAlternativeSizeButtonNamesTheSizeItLeadsTo) {
    P::dsAusgewaehlt(a()) = true;
    P::dsTypPumpeAlsStandard(a()) = true;
    // The model holds the sizing's address, so the values set below through the sizing show in it
    // without building it anew.
    TMainDsAlternativen m(KALTWASSERNETZ, &a(), {}, tools);
    P::DSs_Pumpen(a())[0].bsv.AlternativeIndex = 0;
    P::DSs_Pumpen(a())[0].bsv.AlternativenGesamt = 0;
    EXPECT_FALSE(m.isGefaessAlternative());
    EXPECT_TRUE(m.getGefaessAlternative().isEmpty());
    // The catalogue counts a volume's sizes from 1.
    for (const auto& [index, text] : {std::pair{1, "2 / 3"}, std::pair{2, "3 / 3"}, std::pair{3, "1 / 3"}}) {
        P::DSs_Pumpen(a())[0].bsv.AlternativeIndex = quint16(index);
        P::DSs_Pumpen(a())[0].bsv.AlternativenGesamt = 3;
        EXPECT_TRUE(m.isGefaessAlternative());
        // The text names the following size and wraps at the end: size 1 of 3 gives "2 / 3", while
        // size 3 of 3 gives "1 / 3".
        EXPECT_EQ(m.getGefaessAlternative(), QString::fromLatin1(text));
    }
}

TEST_F(Alternativen, CancelPutsTheMeasuringOptionsBackAndOkKeepsThem) {
    THeizungsanlageMsrOptionen* vorher = a().getMsrMAG();
    ASSERT_TRUE(vorher);
    const int zaehler = vorher->getWasserzaehler(false);
    // Picks whichever value is not set now, so the test holds for either starting value.
    const int anderer = zaehler == MSR_WASSERZAEHLER_OHNE ? MSR_WASSERZAEHLER_MIT : MSR_WASSERZAEHLER_OHNE;
    beimDialog([&](QWidget* d) {
        auto* dlg = static_cast<TfrmHeizungsanlageMsrOptionen*>(d);
        EXPECT_EQ(dlg->rboWassZaehlerOhne->isChecked(), zaehler == MSR_WASSERZAEHLER_OHNE);
        // Changes the sizing's own options while the dialog is open, not a radio button. Cancel
        // must therefore bring back the earlier state and cannot merely drop the dialog's input.
        a().getMsrMAG()->setWasserzaehler(anderer);
        dlg->btnAbbrechenClick();
    });
    EXPECT_FALSE(TfrmHeizungsanlageMsrOptionen::openMsrOptionen(&a(), false, seite.get()));
    ASSERT_TRUE(a().getMsrMAG());
    // Asked from the sizing again and not through the earlier pointer, since cancel may have put
    // another object in its place.
    EXPECT_EQ(a().getMsrMAG()->getWasserzaehler(false), zaehler);

    beimDialog([&](QWidget* d) {
        auto* dlg = static_cast<TfrmHeizungsanlageMsrOptionen*>(d);
        a().getMsrMAG()->setWasserzaehler(anderer);
        dlg->btnOKClick();
    });
    THeizungsanlageMsrOptionen* bearbeitet = a().getMsrMAG();
    EXPECT_TRUE(TfrmHeizungsanlageMsrOptionen::openMsrOptionen(&a(), false, seite.get()));
    // After OK the sizing still holds the same object, now with the edited value, so pointers to
    // it taken before the dialog remain good.
    EXPECT_EQ(a().getMsrMAG(), bearbeitet);
    EXPECT_EQ(a().getMsrMAG()->getWasserzaehler(false), anderer);

    // A sizing without options opens nothing.
    P::msrMAG(a()).reset();
    EXPECT_FALSE(TfrmHeizungsanlageMsrOptionen::openMsrOptionen(&a(), false, seite.get()));
}

TEST_F(Alternativen, TheVesselUsageShowsTheSizingsVolumes) {
    TfrmHeizungsanlageBehaelternutzung d(nullptr);
    // The flag selects the source of the figures: false reads the vessel's nominal volume, true
    // the station's.
    d.fuelle(false, a());
    EXPECT_EQ(d.lblNennvolumenVal->text(), zahlAnzeige(a().magVnSoll(), 0));
    EXPECT_EQ(d.lblVolumenVal->text(), zahlAnzeige(a().magGVolumen(), 0));
    EXPECT_FALSE(d.imgBehaelter->pixmap().isNull());
    d.fuelle(true, a());
    EXPECT_EQ(d.lblNennvolumenVal->text(), zahlAnzeige(a().dsVnSoll(), 0));
}

} // namespace
