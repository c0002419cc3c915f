/*
 * Walks the heating plant's input pages from the first to the last, enters one value on each and
 * follows those values through the model, the way back, and a save with reload. A typed value
 * stays pending in its field until the page is left, so each one is checked in the model only
 * after the next page has opened. The controls belong to the pages while the values belong to the
 * plant, which is replaced when the project is reloaded. The order of the steps therefore matters:
 * a page can be checked only while the navigation stands on it.
 */
#include "RundgangTestSupport.h"

#include "common/ProgrammTestSupport.h"
#include "common/TestSupport.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "heating_pages/HeizungsSeiten.h"
#include "heating_pages/wndQuiranHeizungsanlageAnforderungen.h"
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"
#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"
#include "heating_pages/wndQuiranHeizungsanlageSystem.h"
#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"
#include "modules/ModulFabriken.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program with its heating pages: the user enters the heating plant from the selection list and
// walks its input pages with the navigation's buttons.
class Rundgang : public HeizungsseitenTest<> {
protected:
    // Clicks the entry as a user would, then lets pending events run so that the first page is in
    // place before a test asks for it.
    void betreteHeizungsanlage() {
        QTest::mouseClick(nav->getArrNavProgrammteile()[auswahlIndex(HEIZUNGSANLAGE)].pnlGesamt,
                          Qt::LeftButton, {}, QPoint(20, 20));
        QCoreApplication::processEvents();
    }
    void zurueck() {
        nav->btnVorherigeSeiteClick();
        QCoreApplication::processEvents();
    }
    // Sends no Enter and does not move the focus away, so the text is still unconfirmed when this
    // returns.
    static void tippe(TAlignEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Asks the tools anew on each call, because the plant is null before it is entered and after a
    // new project, and a different object after loading.
    TAusdehnungBerechnung* heizung() const { return tools->getHeizungsanlage(); }
};

TEST_F(Rundgang, EveryInputPageIsWalkedAndItsValuesSurviveASaveAndAReload) {
    betreteHeizungsanlage();
    ASSERT_TRUE(heizung());

    auto* temperaturen = aktuelle<TfrmHeizungsanlageTemperaturen>();
    ASSERT_TRUE(temperaturen);
    temperaturen->imgExpertModeClick(true);
    // Typed and left by the page change: the navigation asks the page first, which takes the value.
    tippe(temperaturen->edtTempeVorlauf, QStringLiteral("80"));
    weiter();

    auto* druecke = aktuelle<TfrmHeizungsanlageDruecke>();
    ASSERT_TRUE(druecke);
    EXPECT_DOUBLE_EQ(heizung()->getTemperaturen()->getVorlauf(), 80.0);
    tippe(druecke->edtDruckStatisch, QStringLiteral("2"));
    weiter();

    auto* erzeuger = aktuelle<TfrmHeizungsanlageErzeuger>();
    ASSERT_TRUE(erzeuger);
    EXPECT_DOUBLE_EQ(heizung()->getDruecke()->getStatisch(), 2.0);
    auto zeilen = TfrmQuiranRadGridElement::elementZeilen(erzeuger->getTable()->getPnlElementlist());
    ASSERT_EQ(zeilen.size(), 1);
    // The cast is unchecked and relies on the generator page filling its table with this row type
    // only.
    tippe(static_cast<TfrmHeizungsanlageErzeugerElement*>(zeilen.first())->edtLeistungVal,
          QStringLiteral("150"));
    weiter();

    auto* system = aktuelle<TfrmHeizungsanlageSystem>();
    ASSERT_TRUE(system);
    EXPECT_EQ(heizung()->getErzeuger()->getErzeugerElement(0)->getLeistung(), 150);
    tippe(system->edtSystSonstInhalt, QStringLiteral("50"));
    weiter();

    auto* anforderungen = aktuelle<TfrmHeizungsanlageAnforderungen>();
    ASSERT_TRUE(anforderungen);
    EXPECT_DOUBLE_EQ(heizung()->getSystem()->getSonstigerInhalt(), 50.0);
    anforderungen->imgExpertModeClick(true);
    // Remembered so that the test checks a flip and does not depend on which setting the plant
    // starts with.
    const bool trinkwasser = heizung()->getAnforderungen()->getTrinkwassernetz();
    // The click goes near the left edge, where the tick box sits; without a position QTest would
    // click the centre of the widget.
    QTest::mouseClick(anforderungen->chkAnfTrinkwasser, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(heizung()->getAnforderungen()->getTrinkwassernetz(), !trinkwasser);

    // Back and forth, every page shows what was entered.
    zurueck();
    // Comparing pointers shows that going back returns to the same page object, not to a newly
    // built one.
    ASSERT_EQ(aktuelle<TfrmHeizungsanlageSystem>(), system);
    EXPECT_EQ(system->edtSystSonstInhalt->text(), QStringLiteral("50"));
    zurueck();
    // Two steps back from the system page: over the generators to the pressures.
    zurueck();
    ASSERT_EQ(aktuelle<TfrmHeizungsanlageDruecke>(), druecke);
    // The typed "2" comes back with one decimal place and the German comma.
    EXPECT_EQ(druecke->edtDruckStatisch->text(), QStringLiteral("2,0"));
    weiter();
    weiter();
    // Three steps forward from the pressures: generators, system, requirements.
    weiter();
    ASSERT_EQ(aktuelle<TfrmHeizungsanlageAnforderungen>(), anforderungen);
    // The flow of 80 °C raised the controller setting the expert page shows: that alone was told.
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(
        env.dialoge->aufrufe.first().second,
        QStringLiteral("Der Wert max. Sollwert Regler wurde nach der Regel tmax ≥ tv auf 80 °C gesetzt."));

    // The project is saved under this number and loaded by it again below.
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Rundgang"));
    bool erlaubnis = false;
    ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    // Drops the plant from memory, so the values checked after loading can only come from the
    // saved project.
    tools->neuesProjekt();
    ASSERT_FALSE(heizung());
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Rundgang"), QString()));
    ASSERT_TRUE(heizung());
    EXPECT_DOUBLE_EQ(heizung()->getTemperaturen()->getVorlauf(), 80.0);
    EXPECT_DOUBLE_EQ(heizung()->getDruecke()->getStatisch(), 2.0);
    EXPECT_EQ(heizung()->getErzeuger()->getErzeugerElement(0)->getLeistung(), 150);
    EXPECT_DOUBLE_EQ(heizung()->getSystem()->getSonstigerInhalt(), 50.0);
    // The inverted setting must survive too; a plant created with its initial settings would fail
    // here.
    EXPECT_EQ(heizung()->getAnforderungen()->getTrinkwassernetz(), !trinkwasser);

    // The pages show the reloaded plant: they look their objects up anew.
    temperaturen->aktualisiere();
    // The page object is older than the reloaded plant, so a pointer kept from before the save
    // would not lead to this value.
    EXPECT_EQ(temperaturen->edtTempeVorlauf->text(), QStringLiteral("80"));

    // Every picture the pages named was there.
    for (const auto& zeile : env.konsole)
        EXPECT_FALSE(zeile.first.startsWith(QStringLiteral("Bild nicht gefunden")))
            << zeile.first.toStdString();
}

} // namespace
