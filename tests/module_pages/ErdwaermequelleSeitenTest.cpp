// The input pages of the geothermal source: the shared temperatures page, the heat pumps, the extraction
// fields with their row editor and the probe-length form, shown on their own over a source of the program's
// services.

#include "../heating_pages/SeitenTestSupport.h"

#include "foundation/whandle.h"
#include "heating_pages/wndQuiranSolaranlageSystemFernleitungen.h"
#include "module_pages/wndQuiranErdwaermequelleSystem.h"
#include "module_pages/wndQuiranErdwaermequelleSystemSondenlaenge.h"
#include "module_pages/wndQuiranErdwaermequelleWaermepumpen.h"
#include "module_pages/wndQuiranKaltwassernetzTemperaturen.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

// One heat pump of 10 kW with COP 4 (7.5 kW evaporator power) and one probe field of known dimensions.
const QString QUELLE = QStringLiteral(
    "<temperaturen><frostschutz>25</frostschutz><vorlauf>8</vorlauf><ruecklauf>4</ruecklauf>"
    "<systemMin>-5</systemMin><systemMax>20</systemMax></temperaturen>"
    "<waermepumpen><erzeugerListe><erzeuger><heizleistung>10</heizleistung>"
    "<leistungskennzahl>4</leistungskennzahl><kennzahlBekannt>1</kennzahlBekannt>"
    "<verdampferleistung>0</verdampferleistung><inhalt>0</inhalt><inhaltBekannt>0</inhaltBekannt>"
    "</erzeuger></erzeugerListe></waermepumpen>"
    "<system><verbraucherListe><verbraucher><kategorie>0</kategorie><naeherungsweise>0</naeherungsweise>"
    "<sondenzahl>2</sondenzahl><sondentyp>0</sondentyp><dimension>0</dimension><sondentiefe>90</sondentiefe>"
    "<rohrlaenge>0</rohrlaenge><inhalt>0</inhalt><inhaltBekannt>0</inhaltBekannt><bodenart>1</bodenart>"
    "<betriebsstd>0</betriebsstd><verlegeabstand>750</verlegeabstand></verbraucher></verbraucherListe>"
    "<sonstigerInhalt>0</sonstigerInhalt><wasservorlage>0</wasservorlage>"
    "<wasservorlageBekannt>0</wasservorlageBekannt></system>");

// Puts a manager read from QUELLE into the tools' slot for the source. Tests then either open a
// whole page over it or take a single row from editorZeile(), act on the controls as a user would,
// and compare the shown texts with the model reached through quelle(), pumpen(), system() and
// feld().
class ErdwaermequelleSeiten : public SeitenTest {
protected:
    // The base's set-up comes first, because the slot is reached through tools. Assigning to the
    // slot hands it the ownership, so the accessors below return plain pointers that a test must
    // not delete.
    void SetUp() override {
        SeitenTest::SetUp();
        *tools->managerFeld(ERDWAERMEQUELLE) =
            std::make_unique<TErdwaermequelleBerechnung>(tools, false, QUELLE);
    }
    // The accessors look the manager up at each call instead of keeping a pointer. pumpen(),
    // system() and feld() dereference the result unchecked, so a test that takes the manager away
    // must not call them.
    TErdwaermequelleBerechnung* quelle() const { return tools->getErdwaermequelle(); }
    TErdwaermequelleWaermepumpen* pumpen() const { return quelle()->getWaermepumpen(); }
    TErdwaermequelleSystem* system() const { return quelle()->getSystem(); }
    TErdwaermequelleSystemElement* feld(int i = 0) const { return system()->getElement(i); }

    // Collects the rows that stand in the table's panel, which are those of the page being shown
    // and not the whole list. The cast is unchecked: the caller has to name the class the table
    // really holds. The rows still belong to the table.
    template <class Zeile> static QList<Zeile*> zeilenVon(const TfrmMainRadGridTable* tabelle) {
        QList<Zeile*> r;
        for (TfrmQuiranRadGridElement* z :
             TfrmQuiranRadGridElement::elementZeilen(tabelle->getPnlElementlist()))
            r.append(static_cast<Zeile*>(z));
        return r;
    }
    // The row of the first field, as the row editor shows it.
    std::unique_ptr<TfrmErdwaermequelleSystemElement> editorZeile(int i = 0) {
        // Without a parent the row is a window of its own, and the returned unique_ptr owns it.
        auto z = std::make_unique<TfrmErdwaermequelleSystemElement>(nullptr);
        // The empty arguments leave out the callbacks that a page would pass to be told of
        // changes, so the row works alone; a test that needs one calls fillFields() itself.
        z->fillFields(feld(i), i, {}, {}, {}, false, nullptr, true);
        z->resize(460, z->height());
        z->show();
        // Lets the pending show and layout events run, so that heights and visibility are settled
        // before a test reads them.
        QCoreApplication::processEvents();
        return z;
    }
    // Picks an entry as the user does.
    static void waehle(QComboBox* c, int i) {
        // setCurrentIndex() alone does not emit activated, which Qt keeps for a pick by the user.
        // Without the second line a control bound to that signal would show the new entry while
        // the model kept the old one.
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static QStringList eintraege(const QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r.append(c->itemText(i));
        return r;
    }
};

// ---- Temperatures

TEST_F(ErdwaermequelleSeiten, TheTemperaturesPageEditsTheSourcesTemperaturesAndShowsItsHelp) {
    // The page class is that of the cold-water network; the part given here decides which
    // temperatures it edits and which help it shows. The 8 and 4 expected next are flow and return
    // from QUELLE.
    auto s = seite<TfrmKaltwassernetzTemperaturen>(ERDWAERMEQUELLE);
    EXPECT_EQ(s->vorlauf.edt->text(), zahlAnzeige(8.0, 1));
    EXPECT_EQ(s->ruecklauf.edt->text(), zahlAnzeige(4.0, 1));
    tippe(s->vorlauf.edt, QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(quelle()->getTemperaturen()->getVorlauf(), 10.0);
    const struct {
        QWidget* control;
        const char* text;
    } hilfen[] = {{s->vorlauf.edt, "Geben Sie die Vorlauftemperatur der Erdwärmequelle ein"},
                  {s->ruecklauf.edt, "Geben Sie die Rücklauftemperatur der Erdwärmequelle ein"}};
    // Both help texts must name the geothermal source, which tells them from a text written for
    // another part that uses the same page.
    for (const auto& h : hilfen) {
        zeige(h.control);
        EXPECT_TRUE(hilfe.getAngezeigterText().contains(QString::fromUtf8(h.text)))
            << hilfe.getAngezeigterText().toStdString();
    }
}

TEST_F(ErdwaermequelleSeiten, WithoutTheSourcesManagerThePagesShowAndTakeNothing) {
    // Has to come before the pages are made, since each is to find no manager from the start.
    teilOhneManager(ERDWAERMEQUELLE);
    auto t = seite<TfrmKaltwassernetzTemperaturen>(ERDWAERMEQUELLE);
    EXPECT_EQ(t->modell(), nullptr);
    tippe(t->vorlauf.edt, QStringLiteral("10"));
    auto w = seite<TfrmErdwaermequelleWaermepumpen>(ERDWAERMEQUELLE);
    w->showForm();
    // Adding must end quietly: there is no list to take the pump, so no row may appear and leaving
    // must stay possible.
    w->getTable()->imgAddElementClick();
    EXPECT_TRUE(zeilenVon<TfrmErdwaermequelleWaermepumpenElement>(w->getTable()).isEmpty());
    EXPECT_TRUE(w->darfSeiteVerlassen());
    auto s = seite<TfrmErdwaermequelleSystem>(ERDWAERMEQUELLE);
    s->showForm();
    tippe(s->edtSystSonstInhalt, QStringLiteral("100"));
    EXPECT_TRUE(zeilenVon<TfrmErdwaermequelleSystemElement>(s->getTable()).isEmpty());
    EXPECT_TRUE(s->darfSeiteVerlassen());
    // Checked once at the end, so it covers the entries on all three pages: no setter was called
    // and no dialog came up.
    EXPECT_TRUE(setter.isEmpty());
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

// ---- Heat pumps

TEST_F(ErdwaermequelleSeiten, LeavingWithAHeatPumpWithoutOutputAsks3368) {
    auto s = seite<TfrmErdwaermequelleWaermepumpen>(ERDWAERMEQUELLE);
    // The pump from QUELLE has 10 kW, so the page may be left without a question. The one added
    // next has no output yet, and that alone brings the question up.
    EXPECT_TRUE(s->darfSeiteVerlassen());
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
    s->getTable()->imgAddElementClick();
    ASSERT_EQ(pumpen()->countPumpen(), 2);
    const QString frage =
        QStringLiteral("Mindestens eine Wärmepumpe hat keine Leistung. Wollen Sie trotzdem weitermachen?");
    const struct {
        int antwort;
        bool verlassen;
    } faelle[] = {{mrNo, false}, {mrYes, true}};
    for (const auto& f : faelle) {
        // Cleared in each round, so that the count of one and the first message belong to this
        // answer. The answer has to be laid ready before the call, which asks and evaluates it in
        // one go.
        umgebung.dialoge->aufrufe.clear();
        umgebung.dialoge->antworten({f.antwort});
        EXPECT_EQ(s->darfSeiteVerlassen(), f.verlassen) << f.antwort;
        ASSERT_EQ(meldungen().size(), 1);
        EXPECT_EQ(meldungen().first(), frage);
    }
}

TEST_F(ErdwaermequelleSeiten, TheHeatPumpListOffersDeletionFromTwoPumpsAndTurnsToPageTwoAtTheTenth) {
    auto s = seite<TfrmErdwaermequelleWaermepumpen>(ERDWAERMEQUELLE);
    using Zeile = TfrmErdwaermequelleWaermepumpenElement;
    ASSERT_EQ(zeilenVon<Zeile>(s->getTable()).size(), 1);
    Zeile* erste = zeilenVon<Zeile>(s->getTable()).first();
    // A single pump offers no deletion, so this list cannot be emptied through its rows.
    // isVisibleTo() tells whether the panel would show if its row did, whatever the state of the
    // windows above.
    EXPECT_FALSE(erste->getPnlDelete()->isVisibleTo(erste));
    s->getTable()->imgAddElementClick();
    for (Zeile* z : zeilenVon<Zeile>(s->getTable()))
        EXPECT_TRUE(z->getPnlDelete()->isVisibleTo(z)) << z->lblNrVal->text().toStdString();
    // Two pumps exist already, so the loop starts at 2 and adds eight to reach ten.
    for (int i = 2; i < 10; ++i)
        s->getTable()->imgAddElementClick();
    ASSERT_EQ(pumpen()->countPumpen(), 10);
    // Pages count from 0, so 1 is the second page. It holds the tenth pump alone, as nine rows
    // fill the first.
    EXPECT_EQ(s->getTable()->aktElemPage(), 1);
    ASSERT_EQ(zeilenVon<Zeile>(s->getTable()).size(), 1);
    EXPECT_EQ(zeilenVon<Zeile>(s->getTable()).first()->lblNrVal->text(), QStringLiteral("10"));
}

TEST_F(ErdwaermequelleSeiten, AHeatPumpsRowTakesChangedValuesOnlyAndRefusesAnEvaporatorPowerOutsideTheRange) {
    auto s = seite<TfrmErdwaermequelleWaermepumpen>(ERDWAERMEQUELLE);
    auto* z = zeilenVon<TfrmErdwaermequelleWaermepumpenElement>(s->getTable()).first();
    QStringList zeile;
    // Notes the name of a control each time its value is handed to a setter; an empty list
    // therefore proves that an entry was taken as unchanged.
    z->bindungen().beiSetter = [&](const QObject* c, bool) { zeile.append(c->objectName()); };
    tippe(z->edtHeizleistungVal, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(pumpen()->getPumpe(0)->getHeizleistung(), 12.5);
    // Drops the note of the 12.5 just entered, which would otherwise hide whether the next entry
    // calls a setter.
    zeile.clear();
    // 12.46 shows as 12.5 with one decimal: no change.
    tippe(z->edtHeizleistungVal, QStringLiteral("12.46"));
    EXPECT_TRUE(zeile.isEmpty());
    EXPECT_EQ(z->edtHeizleistungVal->text(), QStringLiteral("12.5"));

    s->activateWindow();
    // A widget has the focus only in an active window, so the focus check below would fail without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
    tippe(z->edtVerdampferleistung, QStringLiteral("12"));
    // After a refusal the cursor stays in the edit, so that the user can correct the value at
    // once.
    EXPECT_TRUE(z->edtVerdampferleistung->hasFocus());
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first(),
              QStringLiteral("Ungültiger Wert. Zulässig ist Verdampferleistung ≤ (1 − 1 / "
                             "10.0) × Wärmeleistung = 11.2 kW."));
    // The refusal sets the limit it names, as the COP's does: 0.9 × 12.5 = 11.25 on the field's step below
    // it, so that the field shows no figure above the limit.
    EXPECT_EQ(z->edtVerdampferleistung->text(), QStringLiteral("11.2"));
    EXPECT_NEAR(pumpen()->getPumpe(0)->getVerdampferleistung(), 11.2, 1e-9);
}

TEST_F(ErdwaermequelleSeiten, TheHeatPumpTotalsShowPowersWithOneDecimalAndTheContentWithout) {
    auto s = seite<TfrmErdwaermequelleWaermepumpen>(ERDWAERMEQUELLE);
    s->getTable()->imgAddElementClick();
    // Changes the model directly, past the page, so aktualisiere() is needed before the totals are
    // read.
    pumpen()->getPumpe(1)->setHeizleistung(12.5);
    s->aktualisiere();
    // 10 + 12.5 kW; evaporator 7.5 + 9.375 kW; contents 0.6 l per kW: 6 + 7.5 l.
    EXPECT_EQ(s->lblGesamtHeizKwVal->text(), zahlAnzeige(22.5, 1));
    EXPECT_EQ(s->lblGesamtVerdampferKwVal->text(), zahlAnzeige(16.875, 1));
    // 6 + 7.5 = 13.5 l has no decimal on the page and rounds up to 14, which the next line checks
    // as a literal as well.
    EXPECT_EQ(s->lblGesamtInhaltVal->text(), zahlAnzeige(pumpen()->gesamtInhalt(0), 0));
    EXPECT_EQ(s->lblGesamtInhaltVal->text(), QStringLiteral("14"));
}

// A heat pump's head row gives its outputs with the decimal of their edits: 12.5 kW at COP 4 is "12,5 kW"
// and an evaporator of 9.375 kW "9,4 kW", not "13 kW" and "9 kW" beside fields of 12,5 and 9,4.
TEST_F(ErdwaermequelleSeiten, AHeatPumpsHeadRowShowsItsOutputsAsItsEditsDo) {
    auto s = seite<TfrmErdwaermequelleWaermepumpen>(ERDWAERMEQUELLE);
    auto* z = zeilenVon<TfrmErdwaermequelleWaermepumpenElement>(s->getTable()).first();
    tippe(z->edtHeizleistungVal, zahlAnzeige(12.5, 1));
    ASSERT_DOUBLE_EQ(pumpen()->getPumpe(0)->getHeizleistung(), 12.5);
    // Takes everything after the first space, so \"12,5 kW\" yields the unit. The comparisons
    // below then test the figure and its decimals without fixing the unit's text.
    const QString kw = z->lblHeizleistungVal->text().section(u' ', 1);
    EXPECT_EQ(z->lblHeizleistungVal->text(), zahlAnzeige(12.5, 1) + u' ' + kw);
    EXPECT_EQ(z->lblVerdampferleistungVal->text(), zahlAnzeige(9.375, 1) + u' ' + kw);
    EXPECT_EQ(z->edtVerdampferleistung->text(), zahlAnzeige(9.375, 1));
}

TEST_F(ErdwaermequelleSeiten, AHeatPumpsRowShowsTheHelpOfItsCopAndContentOnly) {
    auto s = seite<TfrmErdwaermequelleWaermepumpen>(ERDWAERMEQUELLE);
    auto* z = zeilenVon<TfrmErdwaermequelleWaermepumpenElement>(s->getTable()).first();
    const struct {
        QWidget* control;
        const char* text; // nullptr: the help stays as it was
    } faelle[] = {{z->edtLeistungskennzahl, "Hilfetext Leistungskennzahl"},
                  {z->edtInhaltVal, "Geben Sie den Wasserinhalt"},
                  {z->lblInhaltVal, "Geben Sie den Wasserinhalt"},
                  {z->edtHeizleistungVal, nullptr}};
    for (const auto& f : faelle) {
        // Sets a known text before each control. Two neighbouring cases expect the same help, so
        // without the reset the second would pass on the text left by the first, and the last
        // could not show that nothing changed.
        hilfe.setHilfetext({-1, QStringLiteral("vorher")}, {-1, QStringLiteral("vorher")}, false);
        zeige(f.control);
        const QString erwartet = f.text ? QString::fromUtf8(f.text) : QStringLiteral("vorher");
        EXPECT_TRUE(hilfe.getAngezeigterText().contains(erwartet))
            << f.control->objectName().toStdString() << ": " << hilfe.getAngezeigterText().toStdString();
    }
}

// ---- Extraction fields

TEST_F(ErdwaermequelleSeiten, AClickOnAFieldsRowEditsItInTheRowEditorAndThePageFollows) {
    auto s = seite<TfrmErdwaermequelleSystem>(ERDWAERMEQUELLE);
    auto* z = zeilenVon<TfrmErdwaermequelleSystemElement>(s->getTable()).first();
    // Has to be set up before the click: the row editor opens inside the click, and the test goes
    // on after the editor has closed.
    beimDialog([](QWidget* d) {
        auto* editor =
            zeilenVon<TfrmErdwaermequelleSystemElement>(d->findChild<TfrmMainRadGridTable*>()).first();
        ASSERT_TRUE(editor->isModalRow());
        // Enter hands the value in (the editor is not the active window offscreen).
        editor->edtSondenzahlVal->clear();
        QTest::keyClicks(editor->edtSondenzahlVal, QStringLiteral("3"));
        QTest::keyClick(editor->edtSondenzahlVal, Qt::Key_Return);
        static_cast<TQuiranModalForm*>(d)->btnOKClick();
    });
    QTest::mouseClick(z->lblTypVal, Qt::LeftButton);
    // Three probes of 90 m instead of two: 108 litres.
    EXPECT_EQ(feld()->getSondenzahl(), 3);
    // Two probes of 90 m hold 72 l, which is 0.4 l per metre; 3 × 90 m × 0.4 gives the 108. Row
    // and page total must both follow the editor, although the value was typed into another row
    // object.
    EXPECT_EQ(z->lblInhaltVal->text(), QStringLiteral("108 l"));
    EXPECT_EQ(s->lblAnlageninhaltVal->text(), QStringLiteral("108"));
    EXPECT_FALSE(z->isActivated());
}

TEST_F(ErdwaermequelleSeiten, ThePipeListDialogSetsTheFieldsContentAsEntered) {
    auto z = editorZeile();
    // The content is still computed from the dimensions here; the dialog is what turns it into a
    // known one.
    ASSERT_FALSE(z->chkInhaltBekannt->isChecked());
    beimDialog([](QWidget* d) {
        auto* f = static_cast<TfrmSolaranlageSystemFernleitungen*>(d);
        ASSERT_EQ(f->getLaengen().size(), 4);
        // 100 m at index 2 give the 54 l expected below, or 0.54 l per metre. The lengths are
        // stored along with the result, under the same index.
        f->setzeFernleitung(2, 100); // DN 32
        f->btnOKClick();
    });
    z->btnFernleitungClick();
    EXPECT_NEAR(feld()->getInhalt(), 54.0, 1e-9);
    EXPECT_TRUE(feld()->isInhaltBekannt());
    EXPECT_EQ(feld()->getArrLaengenBeiDNs().at(2), 100);
    EXPECT_TRUE(z->chkInhaltBekannt->isChecked());
    EXPECT_EQ(z->edtInhaltVal->text(), QStringLiteral("54"));
}

TEST_F(ErdwaermequelleSeiten, ARowFreedWhileATypedValueWaitsInItsEditTakesNothing) {
    // The row stands in a shown window, as in the row editor, and goes while its edit has the focus.
    QWidget fenster;
    // The window is the parent and would delete the row itself. Deleting it earlier, as below, is
    // allowed: a QObject takes itself off its parent's list.
    auto* z = new TfrmErdwaermequelleSystemElement(&fenster);
    z->fillFields(feld(), 0, {}, {}, {}, false, nullptr, true);
    fenster.resize(470, 400);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    z->edtSondenzahlVal->setFocus();
    ASSERT_TRUE(z->edtSondenzahlVal->hasFocus());
    QTest::keyClicks(z->edtSondenzahlVal, QStringLiteral("7"));
    // Proves that the 7 is still waiting. Had it been handed over or lost already, the check after
    // the deletion would say nothing about it.
    ASSERT_TRUE(z->bindungen().hatOffeneEingabe(z->edtSondenzahlVal));
    // Deleting a widget that has the focus takes the focus away, the very moment at which an edit
    // usually hands its value in. The field must keep the 2 from QUELLE.
    delete z;
    EXPECT_EQ(feld()->getSondenzahl(), 2);
}

TEST_F(ErdwaermequelleSeiten, ANewFieldOpensInTheRowEditorAsAProbeOf750mm) {
    auto s = seite<TfrmErdwaermequelleSystem>(ERDWAERMEQUELLE);
    // The helper adds a row and returns the class of the dialog that came up, which shows that a
    // new field goes straight to the row editor. The field is already in the list when the count
    // is read.
    EXPECT_EQ(fuegeZeileHinzu(*s), QStringLiteral("TfrmMainRadGridElementModal"));
    ASSERT_EQ(system()->countGewinnungssysteme(), 2);
    EXPECT_EQ(feld(1)->getKategorie(), 0);
    EXPECT_EQ(feld(1)->getVerlegeabstand(), 750);
}

TEST_F(ErdwaermequelleSeiten, TheOnlyFieldCanBeDeletedAndTheEmptyListLeavesWithoutQuestion) {
    auto s = seite<TfrmErdwaermequelleSystem>(ERDWAERMEQUELLE);
    system()->setSonstigerInhalt(250.0);
    s->aktualisiere();
    using Zeile = TfrmErdwaermequelleSystemElement;
    ASSERT_EQ(zeilenVon<Zeile>(s->getTable()).size(), 1);
    Zeile* z = zeilenVon<Zeile>(s->getTable()).first();
    // Unlike the heat pumps, a single field does offer its deletion.
    ASSERT_TRUE(z->getPnlDelete()->isVisibleTo(z));
    // The field has content 72 l (2 probes of 90 m, U-pipe DN 20): its leave check asks nothing.
    z->imgDeleteClick();
    EXPECT_EQ(system()->countGewinnungssysteme(), 0);
    EXPECT_TRUE(zeilenVon<Zeile>(s->getTable()).isEmpty());
    // With the field gone its 72 l are gone too, and the 250 l of other content set above are all
    // that is left.
    EXPECT_EQ(s->lblAnlageninhaltVal->text(), QStringLiteral("250"));
    EXPECT_TRUE(s->darfSeiteVerlassen());
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

TEST_F(ErdwaermequelleSeiten, AFieldWithoutContentAsks3373BeforeThePageIsLeft) {
    auto s = seite<TfrmErdwaermequelleSystem>(ERDWAERMEQUELLE);
    // Content marked as known is taken as it stands. Without the mark the dimensions would give 72
    // l and there would be nothing to ask.
    feld()->setInhaltBekannt(true);
    feld()->setInhalt(0.0);
    umgebung.dialoge->antworten({mrNo});
    EXPECT_FALSE(s->darfSeiteVerlassen());
    umgebung.dialoge->antworten({mrYes});
    EXPECT_TRUE(s->darfSeiteVerlassen());
    // The messages are not cleared between the two calls, so both questions are counted: one
    // answered no, one yes.
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_EQ(meldungen().first(), QStringLiteral("Mindestens ein Gewinnungssystem hat keinen Inhalt. Wollen "
                                                  "Sie trotzdem weitermachen?"));
}

TEST_F(ErdwaermequelleSeiten, TheKindDecidesWhatTheLengthEditIsAndAPileShowsAsCollector) {
    auto z = editorZeile();
    EXPECT_EQ(eintraege(z->cboKategorie),
              (QStringList{QStringLiteral("Erdwärmesonde"), QStringLiteral("Erdwärmekollektor")}));
    // Three stored kinds share two entries: 0 is the probe, while 1 and 2 both show as the
    // collector. Each case gives the kind, the expected entry, the caption and whether the probe
    // panel shows.
    const struct {
        int kategorie;
        int eintrag;
        const char* beschriftung;
        bool sonde;
    } faelle[] = {{0, 0, "Sondentiefe", true}, {1, 1, "Rohrlänge", false}, {2, 1, "Rohrlänge", false}};
    for (const auto& f : faelle) {
        feld()->setKategorie(f.kategorie);
        z->aktualisiere();
        EXPECT_EQ(z->cboKategorie->currentIndex(), f.eintrag) << f.kategorie;
        EXPECT_EQ(z->pnlSonde->isVisibleTo(z->pnlBekannt), f.sonde) << f.kategorie;
        EXPECT_EQ(z->pnlKollektor->isVisibleTo(z->pnlBekannt), !f.sonde) << f.kategorie;
        EXPECT_EQ(z->lblRohrlaenge->text(), QString::fromUtf8(f.beschriftung) + QLatin1Char(':'))
            << z->lblRohrlaenge->text().toStdString();
        // The same edit serves two values. For a probe the 120 must land in the depth, for the
        // other kinds in the pipe length.
        tippe(z->edtRohrlaengeVal, QStringLiteral("120"));
        EXPECT_EQ(f.sonde ? feld()->getSondentiefe() : feld()->getRohrlaenge(), 120) << f.kategorie;
    }
    // The stored pile changes to a probe when the user picks the probe entry.
    waehle(z->cboKategorie, 0);
    EXPECT_EQ(feld()->getKategorie(), 0);
}

TEST_F(ErdwaermequelleSeiten, ACollectorAreaBecomesItsPipeLengthAtTheLayingDistance) {
    // Set before the row is built, so that it is filled as a collector and shows the area.
    feld()->setKategorie(1);
    auto z = editorZeile();
    tippe(z->edtKollektorflaecheVal, QStringLiteral("1500"));
    // Pipes laid 750 mm apart need 1500 m² / 0.75 m = 2000 m. Going back, 2000 × 0.75 gives the
    // 1500 that the area edit must still show.
    EXPECT_EQ(feld()->getRohrlaenge(), 2000);
    EXPECT_EQ(z->edtRohrlaengeVal->text(), zahlAnzeige(2000, 0));
    EXPECT_EQ(z->edtKollektorflaecheVal->text(), zahlAnzeige(1500, 0));
}

TEST_F(ErdwaermequelleSeiten, TheApproximationReplacesTheKnownDimensionsByTheProbeLengthForm) {
    auto z = editorZeile();
    // Taken before the switch, as the measure for the growth checked below.
    const int vorher = z->height();
    ASSERT_TRUE(z->pnlBekannt->isVisibleTo(z.get()));
    klicke(z->rboNaeherung);
    EXPECT_TRUE(feld()->isBerechnungNaeherungsweise());
    EXPECT_FALSE(z->pnlBekannt->isVisibleTo(z.get()));
    EXPECT_TRUE(z->pnlNaeherung->isVisibleTo(z.get()));
    // Stops the test if the form was not made, because the next line already calls it.
    ASSERT_TRUE(z->getSondenlaenge());
    EXPECT_EQ(z->getSondenlaenge()->getElement(), feld());
    // The row grows to hold the whole form.
    EXPECT_GT(z->height(), vorher);
    // The form begins at the y of its panel, so y plus the form's height is its lower edge; a
    // details panel that ended above it would cut rows off.
    EXPECT_GE(z->getPnlDetails()->height(), z->pnlNaeherung->y() + z->getSondenlaenge()->height());
    klicke(z->rboBekannt);
    EXPECT_FALSE(feld()->isBerechnungNaeherungsweise());
    EXPECT_TRUE(z->pnlBekannt->isVisibleTo(z.get()));
}

TEST_F(ErdwaermequelleSeiten, OtherContentUpdatesTheContentsBelowTheList) {
    auto s = seite<TfrmErdwaermequelleSystem>(ERDWAERMEQUELLE);
    // The probes hold 72 l, the heat pump 6 l.
    EXPECT_EQ(s->lblAnlageninhaltVal->text(), QStringLiteral("72"));
    EXPECT_EQ(s->lblErzeugerinhalteVal->text(), QStringLiteral("6"));
    tippe(s->edtSystSonstInhalt, QStringLiteral("1000"));
    EXPECT_DOUBLE_EQ(system()->getSonstigerInhalt(), 1000.0);
    // 72 + 1000 = 1072 l for the system, and with the heat pump's 6 l 1078 l in total.
    EXPECT_EQ(s->lblAnlageninhaltVal->text(), zahlAnzeige(1072, 0));
    EXPECT_EQ(s->lblGesamtinhaltVal->text(), zahlAnzeige(1078, 0));
}

// The head bar of a field sized approximately follows the content its probe-length form computes, and the
// page's totals follow with it.
TEST_F(ErdwaermequelleSeiten, TheRowsHeadBarFollowsTheContentTheProbeLengthFormComputes) {
    // 40 / 3 kW at COP 4 leave three quarters for the evaporator: 10 kW, the power the probe
    // length is sized by.
    pumpen()->getPumpe(0)->setHeizleistung(40.0 / 3.0);
    feld()->setBerechnungsNaeherungsweise(true);
    auto z = std::make_unique<TfrmErdwaermequelleSystemElement>(nullptr);
    // Counts the calls of the callback by which a row asks its page to renew the totals. It is
    // captured by reference and is passed in place of the empty argument that editorZeile() gives.
    int seitenSummen = 0;
    z->fillFields(
        feld(), 0, {}, {}, [&] { ++seitenSummen; }, false, nullptr, true);
    z->resize(460, z->height());
    z->show();
    QCoreApplication::processEvents();
    TfrmErdwaermequelleSystemSondenlaenge* form = z->getSondenlaenge();
    ASSERT_TRUE(form);
    // The cases run one after the other on the same field and do not reset it, so each starts from
    // the content the previous one left.
    const struct {
        const char* eingabe;
        std::function<void()> tue;
    } faelle[] = {
        {"another count", [&] { waehle(form->cboAnzahl, 3); }},
        {"another soil", [&] { waehle(form->cboBodenart, 0); }},
        {"other operating hours", [&] { waehle(form->cboBetriebsstunden, 1); }},
        {"another probe size", [&] { waehle(form->cboDimension, 1); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const double vorher = feld()->getInhalt();
        const int summenVorher = seitenSummen;
        f.tue();
        // Comes first for a reason: if the content had not changed, the texts compared below would
        // agree even if nothing had been updated.
        EXPECT_NE(feld()->getInhalt(), vorher);
        EXPECT_EQ(z->lblInhaltVal->text(), form->edtInhaltVal->text() + QStringLiteral(" l"));
        EXPECT_EQ(form->edtInhaltVal->text(), zahlAnzeige(feld()->getInhalt(), 0));
        // Asks for at least one more call, not for an exact number, since one pick may renew the
        // totals several times.
        EXPECT_GT(seitenSummen, summenVorher);
    }
}

// ---- Probe-length form

class Sondenlaenge : public ErdwaermequelleSeiten {
protected:
    void SetUp() override {
        ErdwaermequelleSeiten::SetUp();
        // 10 kW evaporator power: a heating output of 40 kW at COP 4.
        pumpen()->getPumpe(0)->setHeizleistung(40.0 / 3.0);
        feld()->setBerechnungsNaeherungsweise(true);
        form = std::make_unique<TfrmErdwaermequelleSystemSondenlaenge>(nullptr);
        // The form gets a function and not a pointer, so it can look the field up through the
        // tools when it needs it.
        form->setElement([this] { return feld(); });
        form->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The form must go while the tools and the manager still exist, because its function
        // reaches the field through them. Left to the fixture's destructor, it would outlive the
        // base's TearDown().
        form.reset();
        ErdwaermequelleSeiten::TearDown();
    }
    std::unique_ptr<TfrmErdwaermequelleSystemSondenlaenge> form;
};

TEST_F(Sondenlaenge, AProbeFieldOfTenKilowattsInMoistCohesiveSoilOffersItsCounts) {
    ASSERT_NEAR(feld()->gesamtVerdampferleistung(), 10.0, 1e-9);
    EXPECT_EQ(form->lblVerdampferleistungVal->text(), zahlAnzeige(10.0, 1));
    EXPECT_EQ(form->cboBodenart->currentIndex(), 1);
    EXPECT_EQ(form->lblEntzugsleistungVal->text(), QStringLiteral("60"));
    EXPECT_EQ(form->lblEntzugsleistungEinh->text(), QStringLiteral("W/m"));
    // 10000 W / 60 W/m = 166.7 m, shown as 167.
    EXPECT_EQ(form->lblLaengeErfordVal->text(), QStringLiteral("167"));
    // Taking 170 m and rounding each probe up to full tens, these counts give 90, 60, 50, 40, 30,
    // 20 and 10 m. The missing ones would gain nothing: 7 and 8 probes still need 30 m, as 6 do,
    // and 10 to 16 still need 20 m, as 9 do.
    EXPECT_EQ(eintraege(form->cboAnzahl), (QStringList{"2", "3", "4", "5", "6", "9", "17"}));
    EXPECT_EQ(form->cboAnzahl->currentIndex(), 0);
    EXPECT_EQ(form->lblEinzellaengeVal->text(), QStringLiteral("90"));
    // Three probes: 170 m over 3 is 57, so 60 m each.
    waehle(form->cboAnzahl, 1);
    EXPECT_EQ(feld()->getSondenzahl(), 3);
    EXPECT_EQ(form->lblEinzellaengeVal->text(), QStringLiteral("60"));
    // Another soil sizes anew and returns to the first count.
    waehle(form->cboBodenart, 2);
    EXPECT_EQ(form->lblEntzugsleistungVal->text(), QStringLiteral("84"));
    EXPECT_EQ(form->cboAnzahl->currentIndex(), 0);
    // The index has to return to 0 in the model too, because an old index could point to another
    // count in the new list.
    EXPECT_EQ(feld()->getNaeherungAnzahlIndex(), 0);
}

TEST_F(Sondenlaenge, TheKindDecidesWhichRowsTheFormShows) {
    const QStringList namen{"lblVerlegung", "edtVerlegungVal", "pnlSonde",        "lblKollektorflaeche",
                            "lblAnzahl",    "cboAnzahl",       "lblEinzellaenge", "lblEinzellaengeVal"};
    // The lists keep the order of namen, because comparing two QStringLists also compares their
    // order.
    const struct {
        int kategorie;
        QStringList sichtbar;
    } faelle[] = {
        {0, {"pnlSonde", "lblAnzahl", "cboAnzahl", "lblEinzellaenge", "lblEinzellaengeVal"}},
        {1, {"lblVerlegung", "edtVerlegungVal", "lblKollektorflaeche"}},
    };
    for (const auto& f : faelle) {
        feld()->setKategorie(f.kategorie);
        // Handing the field over again makes the form lay out its rows for the new kind. The loop
        // ends on the collector, which the checks after it rely on.
        form->setElement([this] { return feld(); });
        EXPECT_EQ(sichtbar(form.get(), namen), f.sichtbar) << f.kategorie;
    }
    // The collector: 10 kW in moist cohesive soil at 25 W/m², 400 m² at 750 mm.
    EXPECT_EQ(form->lblEntzugsleistungEinh->text(), QStringLiteral("W/m²"));
    EXPECT_EQ(form->lblKollektorflaecheVal->text(), QStringLiteral("400"));
    // 400 m² / 0.75 m = 533.3 m, shown as 533.
    EXPECT_EQ(form->lblLaengeErfordVal->text(), QStringLiteral("533"));
}

TEST_F(Sondenlaenge, WithoutEvaporatorPowerTheCountListIsEmptyAndDisabled) {
    pumpen()->getPumpe(0)->setHeizleistung(0.0);
    // The power was changed in the model, so the form has to be drawn anew. Without power the
    // required length is 0 and no count can be offered; the empty list is disabled as well.
    form->zeige();
    EXPECT_EQ(form->cboAnzahl->count(), 0);
    EXPECT_FALSE(form->cboAnzahl->isEnabled());
    EXPECT_EQ(form->lblLaengeErfordVal->text(), QStringLiteral("0"));
}

TEST_F(Sondenlaenge, ALayingDistanceBeyondItsLimitIsClampedWithTheMessage) {
    feld()->setKategorie(1);
    form->setElement([this] { return feld(); });
    form->activateWindow();
    // The focus check below needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    SeitenTest::tippe(form->edtVerlegungVal, QStringLiteral("5000"));
    // 5000 mm is cut to the limit of 2000 mm, and model, edit and the length computed from it must
    // all use the clamped figure.
    EXPECT_EQ(feld()->getVerlegeabstand(), 2000);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(form->edtVerlegungVal->hasFocus());
    EXPECT_EQ(form->edtVerlegungVal->text(), zahlAnzeige(2000, 0));
    // 400 m² at 2 m: 200 m of pipe.
    EXPECT_EQ(form->lblLaengeErfordVal->text(), QStringLiteral("200"));
}

} // namespace
