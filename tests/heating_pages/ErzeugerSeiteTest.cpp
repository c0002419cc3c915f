/*
 * Drives the generator page of the heating plant through its own controls and checks both what it
 * shows and what reaches the model behind it. A test builds the page, acts on the table, on a row
 * or on a field, and then compares labels, visibility and recorded dialogues with the generators
 * of the plant. Where a test changes the model directly, it calls aktualisiere before it looks at
 * the page. Answers to questions are queued before the action that raises them, because the
 * question comes up while that action is still running.
 */
#include "SeitenTestSupport.h"

#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

class ErzeugerSeite : public SeitenTest {
protected:
    TAusdehnungErzeuger* erzeuger() const { return tools->getHeizungsanlage()->getErzeuger(); }
    static QList<TfrmHeizungsanlageErzeugerElement*> zeilen(const TfrmHeizungsanlageErzeuger& s) {
        return zeilenAls<TfrmHeizungsanlageErzeugerElement>(s);
    }
    // Reads the numbers off the rows now shown, not off the model, so the result tells which page
    // of the table is open.
    static QStringList nummern(const TfrmHeizungsanlageErzeuger& s) {
        QStringList r;
        for (const auto* z : zeilen(s))
            r.append(z->lblNrVal->text());
        return r;
    }
};

// A page holds four rows, so five generators fill page one with 1 to 4 and leave 5 alone on page
// two.
TEST_F(ErzeugerSeite, FiveGeneratorsTakeTwoPagesAndDeletingTheFifthReturnsToTheFirst) {
    auto s = seite<TfrmHeizungsanlageErzeuger>();
    // The plant starts with one generator, so four clicks make five.
    for (int i = 0; i < 4; ++i)
        s->getTable()->imgAddElementClick();
    ASSERT_EQ(erzeuger()->anzahlElemente(), 5);
    // Adding shows the page of the new generator.
    EXPECT_EQ(nummern(*s), QStringList{QStringLiteral("5")});
    EXPECT_EQ(s->getTable()->getLblElemNrn()->text(), QStringLiteral("%1 2 %2 2")
                                                          .arg(getLocalizedText(834, QStringLiteral("Page")),
                                                               getLocalizedText(1003, QStringLiteral("of"))));

    // The argument is the direction: false turns back a page, true turns forward.
    s->getTable()->pnlPagesChange(false);
    EXPECT_EQ(nummern(*s), (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(zeilen(*s).last()->isActivated());
    // isVisibleTo asks whether the panel would show if the table did, so the check does not depend
    // on a window being open.
    EXPECT_FALSE(s->getTable()->getPnlElemZurueck()->isVisibleTo(s->getTable()));
    EXPECT_TRUE(s->getTable()->getPnlElemVor()->isVisibleTo(s->getTable()));

    s->getTable()->pnlPagesChange(true);
    // Stops here if the row is absent, because first() on an empty list is undefined.
    ASSERT_EQ(zeilen(*s).size(), 1);
    zeilen(*s).first()->imgDeleteClick();
    EXPECT_EQ(erzeuger()->anzahlElemente(), 4);
    // Pages count from 0. With four generators left, page two has no row to show and the page
    // label goes away too.
    EXPECT_EQ(s->getTable()->aktElemPage(), 0);
    EXPECT_EQ(nummern(*s), (QStringList{"1", "2", "3", "4"}));
    EXPECT_FALSE(s->getTable()->getLblElemNrn()->isVisibleTo(s->getTable()));
}

TEST_F(ErzeugerSeite, TheLastGeneratorOffersNoDeleteImage) {
    auto s = seite<TfrmHeizungsanlageErzeuger>();
    ASSERT_EQ(zeilen(*s).size(), 1);
    EXPECT_FALSE(zeilen(*s).first()->getPnlDelete()->isVisibleTo(zeilen(*s).first()));
    s->getTable()->imgAddElementClick();
    for (auto* z : zeilen(*s))
        EXPECT_TRUE(z->getPnlDelete()->isVisibleTo(z));
}

TEST_F(ErzeugerSeite, TheRowCallsASetterOnlyForAChangedPowerAndRepeatsAnAgreedQuestion) {
    auto s = seite<TfrmHeizungsanlageErzeuger>();
    TfrmHeizungsanlageErzeugerElement* z = zeilen(*s).first();
    QStringList zeile;
    // Records each setter call by the name of its field, with "!" added when the flag p is set.
    // That makes a repeated call distinguishable from the first one.
    z->bindungen().beiSetter = [&](const QObject* c, bool p) {
        zeile.append(c->objectName() + (p ? QStringLiteral("!") : QString()));
    };
    // 100 is the power the generator already has, so leaving the field must not reach the setter.
    tippe(z->edtLeistungVal, QStringLiteral("100"));
    EXPECT_TRUE(zeile.isEmpty());
    tippe(z->edtLeistungVal, QStringLiteral("150"));
    EXPECT_EQ(zeile, QStringList{QStringLiteral("edtLeistungVal")});
    EXPECT_EQ(erzeuger()->getErzeugerElement(0)->getLeistung(), 150);
    // With a single generator the total equals its own power.
    EXPECT_EQ(s->lblErzGesamtLeistungVal->text(), QStringLiteral("150"));

    // Above the relief-tank limit the model asks whether to do without one.
    zeile.clear();
    umgebung.dialoge->antworten({mrYes});
    tippe(z->edtLeistungVal, QStringLiteral("1000"));
    // The first call goes without permission and brings up the question; after Yes the row calls
    // the same setter again with the flag set.
    EXPECT_EQ(zeile, (QStringList{QStringLiteral("edtLeistungVal"), QStringLiteral("edtLeistungVal!")}));
    EXPECT_TRUE(erzeuger()->getVermeideEntspannungstopf());

    // Choosing a type always reaches the setter.
    zeile.clear();
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the next line emits it by hand.
    z->cboTyp->setCurrentIndex(2);
    emit z->cboTyp->activated(2);
    EXPECT_EQ(zeile, QStringList{QStringLiteral("cboTyp")});
}

TEST_F(ErzeugerSeite, RetranslatingARowKeepsItsTypeAndCallsNoSetter) {
    auto s = seite<TfrmHeizungsanlageErzeuger>();
    TfrmHeizungsanlageErzeugerElement* z = zeilen(*s).first();
    erzeuger()->getErzeugerElement(0)->setNameID(5);
    // Brings type 5 into the row before the recorder is attached, so only calls made by the
    // retranslation can end up in zeile.
    z->aktualisiere();
    QStringList zeile;
    z->bindungen().beiSetter = [&](const QObject* c, bool) { zeile.append(c->objectName()); };
    z->initTranslation();
    EXPECT_EQ(z->cboTyp->currentIndex(), 5);
    EXPECT_EQ(erzeuger()->getErzeugerElement(0)->getNameID(), 5);
    EXPECT_TRUE(zeile.isEmpty());
    EXPECT_TRUE(z->edtPrimaertemperaturVal->isVisibleTo(z));
}

// Exactly two generators with protection on allow the solution: one is too few, three are too
// many, and two without protection do not qualify.
TEST_F(ErzeugerSeite, TheSeventyPercentSolutionNeedsIndividualProtectionAndTwoGenerators) {
    auto s = seite<TfrmHeizungsanlageErzeuger>();
    const struct {
        int anzahl;
        bool einzeln;
        bool moeglich;
    } faelle[] = {{1, true, false}, {2, false, false}, {2, true, true}, {3, true, false}};
    for (const auto& f : faelle) {
        while (erzeuger()->anzahlElemente() < f.anzahl)
            erzeuger()->addErzeugerElement();
        // Indices count from 0, so f.anzahl is the first surplus generator: with three present and
        // two wanted, index 2 goes.
        while (erzeuger()->anzahlElemente() > f.anzahl)
            erzeuger()->deleteErzeugerElement(f.anzahl);
        // Set after the count is right, because going from one generator to two can switch the
        // protection on by itself.
        erzeuger()->setEinzelabsicherung(f.einzeln);
        s->aktualisiere();
        EXPECT_EQ(s->chkP70Loesung->isEnabled(), f.moeglich) << f.anzahl << " " << f.einzeln;
    }
    // The last case left three generators with protection on, so this click switches it off.
    klicke(s->chkErzEinzelabsicherung);
    EXPECT_FALSE(erzeuger()->getEinzelabsicherung());
    EXPECT_FALSE(s->chkP70Loesung->isEnabled());
}

TEST_F(ErzeugerSeite, AddingTheSecondGeneratorTellsThatIndividualProtectionIsNowOn) {
    auto s = seite<TfrmHeizungsanlageErzeuger>();
    while (erzeuger()->anzahlElemente() > 1)
        erzeuger()->deleteErzeugerElement(0);
    erzeuger()->setEinzelabsicherung(false);
    s->aktualisiere();
    // The box has to start unticked, otherwise the tick found after the click would prove nothing.
    ASSERT_FALSE(s->chkErzEinzelabsicherung->isChecked());
    s->getTable()->imgAddElementClick();
    ASSERT_EQ(erzeuger()->anzahlElemente(), 2);
    EXPECT_TRUE(erzeuger()->getEinzelabsicherung());
    // The page shows the switched option by the time the message is read.
    EXPECT_TRUE(s->chkErzEinzelabsicherung->isChecked());
    EXPECT_TRUE(s->chkP70Loesung->isEnabled());
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().startsWith(
        QStringLiteral("Mit dem zweiten Wärmeerzeuger ist die Einzelabsicherung eingeschaltet worden")));
    // The third tells nothing.
    s->getTable()->imgAddElementClick();
    EXPECT_EQ(meldungen().size(), 1);
}

TEST_F(ErzeugerSeite, LeavingWithAGeneratorWithoutPowerAsksOnceAndOnceWithPermission) {
    auto s = seite<TfrmHeizungsanlageErzeuger>();
    // The added generator has no power yet, which is what the page asks about on leaving.
    erzeuger()->addErzeugerElement();
    umgebung.dialoge->antworten({mrNo});
    EXPECT_FALSE(s->darfSeiteVerlassen());
    umgebung.dialoge->antworten({mrYes});
    EXPECT_TRUE(s->darfSeiteVerlassen());
    // One question per attempt. Queuing new answers does not clear the recorded calls, so the
    // count covers both.
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 2);
    // With dialogues suppressed the page lets the user go without asking, and the count stays at
    // 2.
    suppressDialogues = true;
    EXPECT_TRUE(s->darfSeiteVerlassen());
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 2);
}

TEST_F(ErzeugerSeite, TheBufferTakesEveryChangeAndOnlyShowsItsClampMessage) {
    auto s = seite<TfrmHeizungsanlageErzeuger>();
    tippe(s->edtPufferspeicherVal, QStringLiteral("0"));
    EXPECT_EQ(setter, QStringList{QStringLiteral("edtPufferspeicherVal")});
    tippe(s->edtPufferspeicherVal, QStringLiteral("2000000"));
    EXPECT_DOUBLE_EQ(tools->getHeizungsanlage()->getSystem()->getPufferspeicher(), 999999.0);
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    // One call per typed value: the clamp from 2000000 to 999999 only shows a message and brings
    // no second call, unlike an agreed question.
    EXPECT_EQ(setter.size(), 2);
}

} // namespace
