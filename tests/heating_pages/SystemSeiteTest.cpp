/*
 * Checks the page that lists the plant's consumers, mostly by changing the model directly and then
 * reading the widgets after a refresh. The tests start from a plant with a single consumer whose
 * share leaves no power over, and the expected counts and remainders build on that. Since the page
 * does not watch the model, a direct change needs aktualisiere before the widgets are read. Tests
 * that open a dialog arm its answer first and then compare both the model and the page.
 */
#include "SeitenTestSupport.h"

#include "heating/AusdehnungSystem.h"
#include "heating_pages/wndQuiranHeizungsanlageSystem.h"
#include "heating_pages/wndQuiranSolaranlageSystemFernleitungen.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>
#include <QPushButton>

namespace {

class SystemSeite : public SeitenTest {
protected:
    TAusdehnungSystem* system() const { return tools->getHeizungsanlage()->getSystem(); }
    static QList<TfrmHeizungsanlageSystemElement*> zeilen(const TfrmHeizungsanlageSystem& s) {
        return zeilenAls<TfrmHeizungsanlageSystemElement>(s);
    }
};

TEST_F(SystemSeite, TheRemainingPowerFieldIsGreyAtZeroGreenWhenTheGeneratorsSufficeAndRedOtherwise) {
    EXPECT_EQ(TfrmHeizungsanlageSystem::restwaermeFarbe(0, true), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(TfrmHeizungsanlageSystem::restwaermeFarbe(20, true), QColor(0x88, 0xBA, 0x14));
    EXPECT_EQ(TfrmHeizungsanlageSystem::restwaermeFarbe(-20, false), QColor(0xC8, 0x03, 0x00));

    auto s = seite<TfrmHeizungsanlageSystem>();
    EXPECT_EQ(s->lblRestwaermeVal->text(), QStringLiteral("0"));
    EXPECT_EQ(s->imgRestwaerme->pixmap().toImage().pixelColor(5, 5), QColor(0xF0, 0xF0, 0xF0));
    // The lone consumer starts with a remainder of 0, which means a share of 100. A share of 120
    // therefore gives 100 - 120 = -20 and turns the field red.
    system()->getSystemElement(0)->setAnteil(120.0);
    s->aktualisiere();
    EXPECT_EQ(s->lblRestwaermeVal->text(), QStringLiteral("-20"));
    EXPECT_EQ(s->imgRestwaerme->pixmap().toImage().pixelColor(5, 5), QColor(0xC8, 0x03, 0x00));
}

TEST_F(SystemSeite, TwelveConsumersTakeTwoPages) {
    // Eleven more beside the one already there make twelve: ten rows fill the first page, two are
    // left for the second, and that one starts with number 11.
    for (int i = 0; i < 11; ++i)
        system()->addSystemElement();
    auto s = seite<TfrmHeizungsanlageSystem>();
    EXPECT_EQ(zeilen(*s).size(), 10);
    s->getTable()->pnlPagesChange(true);
    EXPECT_EQ(zeilen(*s).size(), 2);
    EXPECT_EQ(zeilen(*s).first()->lblNrVal->text(), QStringLiteral("11"));
}

TEST_F(SystemSeite, TheLastConsumerCanBeDeleted) {
    auto s = seite<TfrmHeizungsanlageSystem>();
    ASSERT_EQ(zeilen(*s).size(), 1);
    // Good only up to the delete click. After it the rows are read afresh, and the list is
    // expected to be empty.
    TfrmHeizungsanlageSystemElement* z = zeilen(*s).first();
    EXPECT_TRUE(z->getPnlDelete()->isVisibleTo(z));
    z->imgDeleteClick();
    EXPECT_EQ(system()->anzahlElemente(), 0);
    EXPECT_TRUE(zeilen(*s).isEmpty());
    EXPECT_EQ(s->lblAnlageninhaltVal->text(), QStringLiteral("0"));
}

TEST_F(SystemSeite, OnlyAnUnderfloorConsumerOffersItsCircuits) {
    auto s = seite<TfrmHeizungsanlageSystem>();
    TfrmHeizungsanlageSystemElement* z = zeilen(*s).first();
    const struct {
        int typ;
        bool kreise;
    } faelle[] = {{0, false}, {2, false}, {4, false}, {5, true}, {6, true}, {7, true}};
    // One row serves all cases. The type is set in the model behind the row's back, so the button
    // changes only with the row's own refresh; types 5 to 7 show it.
    for (const auto& f : faelle) {
        system()->getSystemElement(0)->setNameID(f.typ);
        z->aktualisiere();
        EXPECT_EQ(z->btnHeizflaechen->isVisibleTo(z->getPnlDetails()), f.kreise) << f.typ;
    }
}

TEST_F(SystemSeite, LeavingWithPowerLeftOverAsksAndYesLeaves) {
    auto s = seite<TfrmHeizungsanlageSystem>();
    EXPECT_TRUE(s->darfSeiteVerlassen());
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
    // A share of 80 leaves 20 over, so the page now has something to ask about. Before this the
    // remainder was 0 and leaving raised no dialog.
    system()->getSystemElement(0)->setAnteil(80.0);
    umgebung.dialoge->antworten({mrNo});
    EXPECT_FALSE(s->darfSeiteVerlassen());
    umgebung.dialoge->antworten({mrYes});
    EXPECT_TRUE(s->darfSeiteVerlassen());
    // The log is not cleared in between, so 2 means one question for the refused attempt and one
    // for the agreed one, and none for the first silent call.
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 2);
}

TEST_F(SystemSeite, ANewConsumerOpensInTheRowEditor) {
    auto s = seite<TfrmHeizungsanlageSystem>();
    // The helper confirms the editor as soon as it opens, so the new consumer stays and joins the
    // first one.
    EXPECT_EQ(fuegeZeileHinzu(*s), QStringLiteral("TfrmMainRadGridElementModal"));
    EXPECT_EQ(system()->anzahlElemente(), 2);
}

TEST_F(SystemSeite, ThePipesDialogHandsItsLengthsToThePlantOnOkAndChangesNothingOnCancel) {
    auto s = seite<TfrmHeizungsanlageSystem>();
    beimDialog([](QWidget* d) {
        auto* f = static_cast<TfrmSolaranlageSystemFernleitungen*>(d);
        // Index 4 is the same position that is read from getArrLaengenBeiDNs below. A length is
        // entered before cancelling so that the test would notice if it were kept.
        f->setzeFernleitung(4, 100); // DN 32
        f->btnAbbrechenClick();
    });
    s->btnFernleitungenClick();
    EXPECT_DOUBLE_EQ(system()->getFernleitungen(), 0.0);
    EXPECT_EQ(system()->getArrLaengenBeiDNs().at(4), 0);

    // The first answer was used up by the cancelled dialog, so a new one is needed for the second
    // opening.
    beimDialog([](QWidget* d) {
        auto* f = static_cast<TfrmSolaranlageSystemFernleitungen*>(d);
        f->setzeFernleitung(4, 100);
        f->btnOKClick();
    });
    s->btnFernleitungenClick();
    EXPECT_EQ(system()->getArrLaengenBeiDNs().at(4), 100);
    // The length list keeps the 100 as entered, while getFernleitungen gives a figure derived from
    // it, here 101, which is also what the field shows.
    EXPECT_NEAR(system()->getFernleitungen(), 101.0, 1e-9);
    EXPECT_EQ(s->edtFernleitungenVal->text(), QStringLiteral("101"));
}

TEST_F(SystemSeite, OtherContentAndPipesTakeEveryChangeAndShowTheTotals) {
    auto s = seite<TfrmHeizungsanlageSystem>();
    // Kept for comparison because the test only asks that the total moves, not what it becomes.
    const QString vorher = s->lblGesamtinhaltVal->text();
    tippe(s->edtSystSonstInhalt, QStringLiteral("0"));
    // Exactly one entry without "!" means that typing 0 reached the setter once and needed no
    // permission.
    EXPECT_EQ(setter, QStringList{QStringLiteral("edtSystSonstInhalt")});
    tippe(s->edtSystSonstInhalt, QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(system()->getSonstigerInhalt(), 100.0);
    EXPECT_NE(s->lblGesamtinhaltVal->text(), vorher);
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

} // namespace
