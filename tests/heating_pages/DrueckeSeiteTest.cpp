/*
 * Checks the pressures page: which rows it shows for a part, where they sit, and how typed values
 * travel to the pressure model and back. A typed figure is compared with the stored one at the
 * field's precision, and only a real change reaches a setter. The model may then correct it or
 * move coupled pressures, and the fields show what the model holds afterwards. Which model is
 * written depends on the part the page was opened for, and a part without its manager has none to
 * write to.
 */
#include "SeitenTestSupport.h"

#include "heating/AusdehnungDruecke.h"
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"

namespace {

using DrueckeSeite = SeitenTest;

// Names have to match the widgets' object names. pnlNachspeise and edtDruckNachspeise are listed
// apart because a part can show the row without its input field, as SYSTEMKREIS does below.
const QStringList ZEILEN = {QStringLiteral("pnlDruck"),         QStringLiteral("pnlVerdampfung"),
                            QStringLiteral("pnlZulaufdruck"),   QStringLiteral("pnlMindestbetriebsdruck"),
                            QStringLiteral("pnlAnsprechdruck"), QStringLiteral("pnlAnlagenenddruck"),
                            QStringLiteral("pnlNachspeise"),    QStringLiteral("edtDruckNachspeise"),
                            QStringLiteral("pnlStrangschema")};

TEST_F(DrueckeSeite, TheRowsFollowThePartItsManagerAndTheExpertMode) {
    // The expert rows shared by the parts other than the heating plant. pnlVerdampfung and
    // pnlStrangschema are left out, since only the heating plant's cases expect them.
    const QStringList alle = {"pnlDruck",         "pnlZulaufdruck",     "pnlMindestbetriebsdruck",
                              "pnlAnsprechdruck", "pnlAnlagenenddruck", "pnlNachspeise"};
    // Each case gives the part, its manager, the expert mode and the names expected to be visible.
    // Without a manager the list is empty in both modes.
    const QList<TSichtbarkeit> faelle = {
        {HEIZUNGSANLAGE, Manager::Heizung, false, {"pnlDruck", "pnlAnsprechdruck", "pnlStrangschema"}},
        {HEIZUNGSANLAGE,
         Manager::Heizung,
         true,
         {"pnlDruck", "pnlVerdampfung", "pnlZulaufdruck", "pnlMindestbetriebsdruck", "pnlAnsprechdruck",
          "pnlAnlagenenddruck", "pnlNachspeise", "edtDruckNachspeise", "pnlStrangschema"}},
        {KALTWASSERNETZ, Manager::Partner, true, alle + QStringList{"edtDruckNachspeise"}},
        {SYSTEMKREIS, Manager::Partner, true, alle},
        {ERDWAERMEQUELLE, Manager::Partner, false, {"pnlDruck", "pnlAnsprechdruck"}},
        {KALTWASSERNETZ, Manager::Keiner, true, {}},
        {SYSTEMKREIS, Manager::Keiner, false, {}},
    };
    pruefeSichtbarkeit<TfrmHeizungsanlageDruecke>(faelle, ZEILEN);
}

TEST_F(DrueckeSeite, OutsideTheExpertModeTheSafetyValveSitsBelowTheStaticPressure) {
    auto s = seite<TfrmHeizungsanlageDruecke>(HEIZUNGSANLAGE, true);
    s->imgExpertModeClick(false);
    EXPECT_EQ(s->pnlAnsprechdruck->y(), s->pnlDruck->y() + s->pnlDruck->height());
    s->imgExpertModeClick(true);
    // One row height stays free between the two rows; the heating plant is the part that also
    // shows pnlVerdampfung in expert mode.
    EXPECT_EQ(s->pnlZulaufdruck->y(), s->pnlDruck->y() + 2 * s->pnlDruck->height());
}

TEST_F(DrueckeSeite, AValueThatRoundsToTheStoredOneCallsNoSetter) {
    auto s = seite<TfrmHeizungsanlageDruecke>(HEIZUNGSANLAGE, true);
    s->imgExpertModeClick(true);
    TAusdehnungDruecke* d = tools->getHeizungsanlage()->getDruecke();
    // The rounding below relies on this start value: 1.04 reads as 1.0 at one decimal, so it
    // counts as unchanged.
    ASSERT_DOUBLE_EQ(d->getStatisch(), 1.0);

    tippe(s->edtDruckStatisch, QStringLiteral("1.04"));
    EXPECT_TRUE(setter.isEmpty());
    EXPECT_DOUBLE_EQ(d->getStatisch(), 1.0);
    // The field drops the typed 1.04 and shows the stored figure again.
    EXPECT_EQ(s->edtDruckStatisch->text(), QStringLiteral("1.0"));

    // A changed value reaches its setter, and the pressures it couples show at once.
    tippe(s->edtDruckStatisch, QStringLiteral("2"));
    // The whole list is compared, so the setter ran exactly once and the coupled pressure did not
    // go through a field setter of its own.
    EXPECT_EQ(setter, QStringList{QStringLiteral("edtDruckStatisch")});
    EXPECT_DOUBLE_EQ(d->getStatisch(), 2.0);
    // The minimum follows pst + pd + 0.2, here 2.0 + 0 + 0.2 = 2.2.
    EXPECT_EQ(s->edtDruckMindestbetrieb->text(), QStringLiteral("2.2"));

    // A refused value is corrected by the model, with its message naming the figure that stands, and the
    // correction is shown.
    tippe(s->edtDruckMindestbetrieb, QStringLiteral("1"));
    // 1 lies below that 2.2 and is raised to it. Comparing all messages also proves that the two
    // edits before raised none.
    EXPECT_EQ(meldungen(),
              QStringList{QStringLiteral("Der Wert Mindestbetriebsdruck wurde nach der Regel po ≥ "
                                         "pst + pd + 0.2 auf 2.2 bar(ü) gesetzt.")});
    EXPECT_EQ(s->edtDruckMindestbetrieb->text(), QStringLiteral("2.2"));
    // The evaporation pressure is shown, never typed.
    EXPECT_FALSE(s->edtVerdampfungVal->isEnabled());
}

TEST_F(DrueckeSeite, APartWithoutItsManagerShowsNothingAndTakesNothing) {
    // The manager is taken away before the page is built, so the page never sees one. Typing must
    // then be ignored without a message, and leaving must stay allowed.
    teilOhneManager(KALTWASSERNETZ);
    auto s = seite<TfrmHeizungsanlageDruecke>(KALTWASSERNETZ, true);
    s->imgExpertModeClick(true);
    tippe(s->edtDruckStatisch, QStringLiteral("3"));
    EXPECT_TRUE(setter.isEmpty());
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
    EXPECT_TRUE(s->darfSeiteVerlassen());
    // No expectation follows: the call only has to get through without a manager.
    s->drawPageImage();
}

TEST_F(DrueckeSeite, ThePartsOwnPressuresAreEdited) {
    TFremderTeil* teil = fremderTeil(KALTWASSERNETZ);
    auto s = seite<TfrmHeizungsanlageDruecke>(KALTWASSERNETZ, true);
    tippe(s->edtDruckStatisch, QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(teil->druecke->getStatisch(), 2.5);
    // The heating plant keeps its 1.0, which would change if the page wrote to the plant instead
    // of the part it was opened for.
    EXPECT_DOUBLE_EQ(tools->getHeizungsanlage()->getDruecke()->getStatisch(), 1.0);
}

} // namespace
