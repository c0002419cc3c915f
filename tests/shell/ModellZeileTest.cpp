/*
 * Checks how list rows and page fields pass typed values to a model and show what the model kept.
 * A small model, row and page are defined here for the purpose. Text typed into an edit is handed
 * to the bound setter when the edit loses focus; the setter may answer with a question, and
 * agreeing calls it again with permission. The refreshed row then shows the element's value, not
 * the typed one. Setter calls go to a log shared by the elements, so the tests can tell a skipped
 * call from a refused one.
 */
#include "common/TestSupport.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "shell/QuiranModellBindung.h"
#include "shell/QuiranModellZeile.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An element of the list: its power clamps to 0..500 and above 300 asks unless it has permission; its
// content takes whatever it gets (a setter that answers nothing). Every setter call is logged, "!" for
// one with permission.
struct TGeraet {
    int leistung = 100;
    double inhalt = 20.0;
    // Points to the fixture's list. The setters append without a check, so it must be set before
    // the first value is handed in.
    QStringList* log = nullptr;

    int getLeistung() const { return leistung; }
    // Logs before deciding, so a refused call is visible too. 400 without permission returns the
    // question and leaves leistung alone; with permission it is stored. 700 with permission would
    // be cut to 500, and -40 becomes 0 without a question.
    t_DialogueForPermission setLeistung(int kw, bool erlaubnis) {
        log->append(erlaubnis ? QStringLiteral("leistung!") : QStringLiteral("leistung"));
        if (kw > 300 && !erlaubnis)
            return {true, QStringLiteral("Mehr als 300 kW?"), false};
        leistung = qBound(0, kw, 500);
        return keinDialog;
    }
    double getInhalt() const { return inhalt; }
    // Negative values become 0; there is no upper limit.
    void setInhalt(double l) {
        log->append(QStringLiteral("inhalt"));
        inhalt = qMax(0.0, l);
    }
};

class TGeraetZeile : public TModellZeile<TGeraetZeile, TGeraet> {
public:
    // The edits are created before they are bound, since the bindings take their pointers, and
    // initLayout comes last. The last argument of neueZahl is the number of decimals shown, so
    // 12.34 in edtInhalt appears as 12.3.
    explicit TGeraetZeile(QWidget* o) : TModellZeile(o, 435, 60, {2884, QStringLiteral("Nr")}) {
        lblLeistungVal = kopfLabel("lblLeistungVal", 240, 85, {607, QStringLiteral("Leistung")});
        edtLeistung = neueZahl(pnlDetails, "edtLeistung", QRect(DETAIL_EDIT_X, 12, 70, 21), etInteger, 0);
        edtInhalt = neueZahl(pnlDetails, "edtInhalt", QRect(DETAIL_EDIT_X, 36, 70, 21), etFloat, 1);
        fokusBeiKlick({{lblLeistungVal, edtLeistung}});
        // WennGeaendert leaves the setter out when the value is the same: typing 100 over 100 logs
        // nothing.
        bindeGanzzahl(edtLeistung, &TGeraet::getLeistung, &TGeraet::setLeistung, TUebernahme::WennGeaendert);
        bindeZahl(edtInhalt, &TGeraet::getInhalt, &TGeraet::setInhalt, TUebernahme::Immer);
        initLayout();
    }
    void initTranslation() override {}

    QLabel* lblLeistungVal;
    TAlignEdit* edtLeistung;
    TAlignEdit* edtInhalt;

protected:
    // The label in the head bar has no binding and is set by hand; the edits get their values from
    // the bindings. Without the first line the bar would keep the old number after an edit.
    void zeigeElement(const TGeraet& g) override {
        lblLeistungVal->setText(QString::number(g.leistung));
        bindungen().zeigeWerte();
    }
};

// What owns the list and is asked before the page is left: it refuses without permission, then lets go.
struct TGeraete {
    // Held by pointer so that an element keeps its address when the vector grows; the page hands
    // these addresses on as raw pointers.
    std::vector<std::unique_ptr<TGeraet>> liste;
    // Mutable because the const query below records each call, with the permission it was given.
    mutable std::vector<bool> fragen;
    t_DialogueForPermission darfBereichVerlassen(bool& darfVerlassen, bool& erlaubnis) const {
        fragen.push_back(erlaubnis);
        darfVerlassen = erlaubnis;
        return erlaubnis ? keinDialog
                         : t_DialogueForPermission{true, QStringLiteral("Trotzdem weiter?"), false};
    }
};

// A value of the page itself, in an object the project may not hold.
struct TPuffer {
    double liter = 0.0;
    double getLiter() const { return liter; }
    // Limits only upwards: 5000 becomes 1000.
    t_DialogueForPermission setLiter(double l) {
        liter = qMin(l, 1000.0);
        return keinDialog;
    }
};

// A page with one list and one field of its own. It keeps references to the list's owner and to
// the puffer pointer, so both must outlive it. Because the pointer itself is referenced, a test
// can supply or remove the object after the page is built.
class TGeraeteSeite : public TModellListenSeite<TGeraetZeile> {
public:
    TGeraeteSeite(TGeraete& g, TPuffer*& p)
        : TModellListenSeite({.schrittNr = 1, .gesamtAnzahl = 1, .programmteil = HEIZUNGSANLAGE}), geraete(g),
          puffer(p) {
        resize(480, 420);
        pnlRadGrid = neuesPanel(this, "pnlRadGrid", QRect(10, 10, 460, 100));
        pnlBottom = neuesPanel(this, "pnlBottom", QRect(10, 115, 460, 40));
        edtPuffer = neueZahl(pnlBottom, "edtPuffer", QRect(215, 7, 90, 21), etFloat, 0);
        frmRadGridTable = new TfrmMainRadGridTable(pnlRadGrid);
        // The callbacks capture this, so they must not run once the page is gone.
        frmRadGridTable->fillFields(
            pnlRadGrid, {3083, QStringLiteral("Geräte")}, {3083, QStringLiteral("Gerät hinzufügen")}, 4,
            [this] { aktualisiereSeite(true); }, [this] { zeigeElemente(); }, [this] { neuesElement(false); },
            true, true);
        // The lambda reads puffer at each use instead of keeping an address. Null means there is
        // no object: the edit then shows 0 and typed values go nowhere.
        TModellBindung<TPuffer>(bindungen(), [this] {
            return puffer;
        }).bindeZahl(edtPuffer, &TPuffer::getLiter, &TPuffer::setLiter, TUebernahme::WennGeaendert);
        setzeStandardeigenschaften(this);
        frmRadGridTable->initTranslation();
    }
    void initTranslation() override {}
    void zeigeListe() { zeigeElemente(); }
    // Null stands for a list without an owner, in which case leaving is allowed without a
    // question.
    bool darfSeiteVerlassen() override { return darfVerlassenNach(mitBesitzer ? &geraete : nullptr); }
    // Returns the element rows without the header, in list order. The static_cast relies on this
    // page creating no other kind of row.
    QList<TGeraetZeile*> zeilen() const {
        QList<TGeraetZeile*> r;
        for (TfrmQuiranRadGridElement* z :
             TfrmQuiranRadGridElement::elementZeilen(getTable()->getPnlElementlist()))
            r.append(static_cast<TGeraetZeile*>(z));
        return r;
    }
    // The header is not among zeilen(), so the children of the list panel are searched. They may
    // be other objects, hence the dynamic_cast; the result is null if there is no header.
    TGeraetZeile* kopfZeile() const {
        for (QObject* o : getTable()->getPnlElementlist()->children())
            if (auto* z = dynamic_cast<TGeraetZeile*>(o); z && z->isElementAHeader())
                return z;
        return nullptr;
    }

    TAlignEdit* edtPuffer;
    bool mitBesitzer = true;

private:
    bool hatModell() const override { return true; }
    // The rows are rebuilt before the values are shown and the height is adjusted, so both work on
    // the current list. With mitListe false the existing rows stay.
    void aktualisiereSeite(bool mitListe) override {
        if (mitListe)
            zeigeElemente();
        zeigeGebundeneWerte();
        aenderePanelHoehe();
    }
    // The type is lost in void*, so only TGeraet pointers may go in, the element type of
    // TGeraetZeile. Their order sets the order of the rows.
    QList<void*> listenElemente() const override {
        QList<void*> r;
        for (const auto& g : geraete.liste)
            r.append(g.get());
        return r;
    }
    // Adds nothing and returns the present size; the tests work with the two elements made in
    // SetUp.
    int fuegeElementHinzu() override { return int(geraete.liste.size()); }
    void entferneElement(int) override {}

    TGeraete& geraete;
    TPuffer*& puffer;
};

class Modellzeile : public ::testing::Test {
protected:
    void SetUp() override {
        env.starteDienste();
        for (int i = 0; i < 2; ++i) {
            geraete.liste.push_back(std::make_unique<TGeraet>());
            // Set before the page exists, because the setters use the log unchecked.
            geraete.liste.back()->log = &log;
        }
        seite = std::make_unique<TGeraeteSeite>(geraete, puffer);
        seite->show();
        seite->zeigeListe();
        seite->aktualisiere();
        QCoreApplication::processEvents();
        // offeneZeile() takes the last row, so a missing row must stop the test here.
        ASSERT_EQ(seite->zeilen().size(), 2);
    }
    // Types into the edit as a user would and leaves it.
    static void tippe(TAlignEdit* e, const QString& text) {
        // Focus has to come first, as clearFocus causes a focus-out only on the widget that has
        // the focus. selectAll makes the typed text replace the old value instead of adding to it.
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        e->clearFocus();
    }
    // The last row belongs to liste.back(), the element whose values the tests compare.
    TGeraetZeile* offeneZeile() const { return seite->zeilen().last(); }

    TQuiranTestUmgebung env;
    QStringList log;
    TGeraete geraete;
    TPuffer* puffer = nullptr;
    // Declared last and so destroyed first, while the list, the puffer pointer and the log it
    // depends on still exist.
    std::unique_ptr<TGeraeteSeite> seite;
};

TEST_F(Modellzeile, ATypedValueReachesTheElementOfItsRowAndTheRowShowsWhatTheElementKept) {
    // Each case gives the field, the typed text, the expected setter calls, both model values and
    // the text shown afterwards. Model and display are listed apart because they can differ: 12.34
    // is kept in full but shown as 12.3.
    const struct {
        const char* feld;
        const char* getippt;
        QStringList aufrufe;
        int leistung;
        double inhalt;
        const char* angezeigt;
    } faelle[] = {
        // Unchanged within the edit's decimals: no setter is called.
        {"edtLeistung", "100", {}, 100, 20.0, "100"},
        {"edtLeistung", "250", {"leistung"}, 250, 20.0, "250"},
        {"edtLeistung", "-40", {"leistung"}, 0, 20.0, "0"},
        // A setter that answers nothing is called all the same, and the model's clamp is shown.
        {"edtInhalt", "12.34", {"inhalt"}, 100, 12.34, "12.3"},
        {"edtInhalt", "-3", {"inhalt"}, 100, 0.0, "0.0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + f.getippt);
        TGeraet& g = *geraete.liste.back();
        // Replaces the whole element, log pointer included, so that no case starts from the values
        // of the one before.
        g = TGeraet{100, 20.0, &log};
        log.clear();
        TGeraetZeile* z = offeneZeile();
        // Brings the starting values into the edits; the case without a change depends on 100
        // being shown already.
        z->aktualisiere();
        auto* edt = z->findChild<TAlignEdit*>(QLatin1String(f.feld));
        ASSERT_NE(edt, nullptr);
        tippe(edt, QLatin1String(f.getippt));
        EXPECT_EQ(log, f.aufrufe);
        EXPECT_EQ(g.leistung, f.leistung);
        EXPECT_DOUBLE_EQ(g.inhalt, f.inhalt);
        EXPECT_EQ(edt->text(), QLatin1String(f.angezeigt));
        // The head bar follows the element at once, and the other row's element stays as it was.
        EXPECT_EQ(z->lblLeistungVal->text(), QString::number(f.leistung));
        EXPECT_EQ(geraete.liste.front()->leistung, 100);
    }
}

TEST_F(Modellzeile, ASetterThatTakesThePermissionGetsItWhenTheQuestionIsAgreed) {
    TGeraetZeile* z = offeneZeile();
    // With No, the setter is called once without permission, the element keeps 100 and the edit
    // drops the typed 400.
    env.dialoge->antworten({mrNo});
    tippe(z->edtLeistung, QStringLiteral("400"));
    EXPECT_EQ(log, QStringList{QStringLiteral("leistung")});
    EXPECT_EQ(geraete.liste.back()->leistung, 100);
    EXPECT_EQ(z->edtLeistung->text(), QStringLiteral("100"));

    log.clear();
    env.dialoge->antworten({mrYes});
    tippe(z->edtLeistung, QStringLiteral("400"));
    // Agreeing leads to a second call, marked "!", and only that one stores 400.
    EXPECT_EQ(log, (QStringList{QStringLiteral("leistung"), QStringLiteral("leistung!")}));
    EXPECT_EQ(geraete.liste.back()->leistung, 400);
    EXPECT_EQ(z->lblLeistungVal->text(), QStringLiteral("400"));
}

TEST_F(Modellzeile, TheHeaderRowShowsTitlesAndItsControlsHandNothingIn) {
    TGeraetZeile* kopf = seite->kopfZeile();
    ASSERT_NE(kopf, nullptr);
    ASSERT_TRUE(kopf->isElementAHeader());
    kopf->aktualisiere();
    EXPECT_EQ(kopf->lblNrVal->text(), getLocalizedText(2884, QStringLiteral("Nr")));
    EXPECT_EQ(kopf->lblLeistungVal->text(), getLocalizedText(607, QStringLiteral("Leistung")));
    for (TAlignEdit* e : {kopf->edtLeistung, kopf->edtInhalt}) {
        e->setText(QStringLiteral("77"));
        // Starts with haveToShow true, so the check below proves that uebernimm resets the answer
        // and does not merely leave it untouched.
        t_DialogueForPermission d{true, QStringLiteral("unberührt"), true};
        // True means that nothing stands in the way, although the header has no element to take
        // the 77.
        EXPECT_TRUE(kopf->bindungen().uebernimm(e, false, d));
        EXPECT_FALSE(d.haveToShow);
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Modellzeile, AClickOnAHeadingOpensTheRowAndFocusesItsFieldTheNumberOnlyOpensIt) {
    QList<TGeraetZeile*> z = seite->zeilen();
    ASSERT_EQ(z.size(), 2);
    // A click on the number also closes an open row, which gives the test a closed one to start
    // from.
    if (z.first()->isActivated())
        QTest::mouseClick(z.first()->lblNrVal, Qt::LeftButton);
    ASSERT_FALSE(z.first()->isActivated());
    QTest::mouseClick(z.first()->lblLeistungVal, Qt::LeftButton);
    EXPECT_TRUE(z.first()->isActivated());
    EXPECT_EQ(seite->focusWidget(), z.first()->edtLeistung);

    // Fetched again so that no row pointer from before the click is relied on.
    z = seite->zeilen();
    TGeraetZeile* zweite = z.last();
    if (zweite->isActivated())
        QTest::mouseClick(zweite->lblNrVal, Qt::LeftButton);
    ASSERT_FALSE(zweite->isActivated());
    QTest::mouseClick(zweite->lblNrVal, Qt::LeftButton);
    EXPECT_TRUE(zweite->isActivated());
    EXPECT_NE(seite->focusWidget(), zweite->edtLeistung);
}

TEST_F(Modellzeile, APageFieldOverAnObjectThatIsNotThereShowsNothingAndHandsNothingIn) {
    seite->aktualisiere();
    EXPECT_EQ(seite->edtPuffer->text(), QStringLiteral("0"));
    // With no object behind the field, the typed 300 must neither reach a setter nor crash.
    tippe(seite->edtPuffer, QStringLiteral("300"));

    TPuffer p;
    puffer = &p;
    seite->aktualisiere();
    tippe(seite->edtPuffer, QStringLiteral("5000"));
    EXPECT_DOUBLE_EQ(p.liter, 1000.0);
    EXPECT_EQ(seite->edtPuffer->text(), QStringLiteral("1000"));
    // p ends with this test body but the page lives on until the fixture is destroyed, so the
    // pointer is taken back first.
    puffer = nullptr;
}

TEST_F(Modellzeile, LeavingAsksTheListsOwnerAndAnAgreedQuestionOnceMoreWithPermission) {
    // Yes gives two queries, first without and then with permission; No ends after the first;
    // without an owner there is no query and the page may be left.
    const struct {
        bool mitBesitzer;
        QList<int> antworten;
        bool verlassen;
        std::vector<bool> fragen;
    } faelle[] = {
        {true, {mrYes}, true, {false, true}},
        {true, {mrNo}, false, {false}},
        {false, {}, true, {}},
    };
    for (const auto& f : faelle) {
        // The record would otherwise still hold the queries of the previous case.
        geraete.fragen.clear();
        seite->mitBesitzer = f.mitBesitzer;
        env.dialoge->antworten(f.antworten);
        EXPECT_EQ(seite->darfSeiteVerlassen(), f.verlassen);
        EXPECT_EQ(geraete.fragen, f.fragen);
    }
}

} // namespace
