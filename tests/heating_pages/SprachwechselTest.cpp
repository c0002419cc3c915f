// A switch of language or region in the options, made while the heating plant's pages are open: the page
// stays, the project stays unchanged, and the screens take the formats of the language chosen.

#include "RundgangTestSupport.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"
#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"
#include "shell/wndQuiranMainEinstellungen.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QComboBox>
#include <QDate>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The rows of the options' lists: regions as the region list shows them, languages as the Czech region
// offers them (the other regions offer the first two).
enum { INTERNATIONAL_ZEILE = 0, DEUTSCHLAND_ZEILE = 1, TSCHECHIEN_ZEILE = 4 };
enum { DEUTSCH = 0, ENGLISCH = 1, TSCHECHISCH = 2, BLEIBT = -1 };

class Sprachwechsel : public HeizungsseitenTest<> {
protected:
    void SetUp() override {
        // As in the program: the screens follow the language.
        TQuiranSpracheinstellungen::setLocaleFolgtSprache(true);
        HeizungsseitenTest::SetUp();
    }
    void TearDown() override {
        HeizungsseitenTest::TearDown();
        TQuiranSpracheinstellungen::setLocaleFolgtSprache(false);
    }

    static void tippe(TAlignEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // From the selection list through the inputs of a 20 kW plant to its result.
    TfrmHeizungsanlageErgebnisMain* zumErgebnis() {
        QTest::mouseClick(nav->getArrNavProgrammteile()[auswahlIndex(HEIZUNGSANLAGE)].pnlGesamt,
                          Qt::LeftButton, {}, QPoint(20, 20));
        QCoreApplication::processEvents();
        weiter();
        weiter();
        auto* erzeuger = aktuelle<TfrmHeizungsanlageErzeuger>();
        if (!erzeuger)
            return nullptr;
        const auto zeilen =
            TfrmQuiranRadGridElement::elementZeilen(erzeuger->getTable()->getPnlElementlist());
        if (zeilen.isEmpty())
            return nullptr;
        tippe(static_cast<TfrmHeizungsanlageErzeugerElement*>(zeilen.first())->edtLeistungVal,
              QStringLiteral("20"));
        weiter();
        weiter();
        weiter();
        return aktuelle<TfrmHeizungsanlageErgebnisMain>();
    }
    // The options dialog with another region and/or language (BLEIBT: as shown), closed with OK.
    void optionen(int region, int sprache) {
        TfrmMainEinstellungen d(nav.get());
        d.FormCreate();
        if (region != BLEIBT)
            d.cboRegion->setCurrentIndex(region);
        if (sprache != BLEIBT)
            d.cboSprache->setCurrentIndex(sprache);
        d.btnOKClick();
        QCoreApplication::processEvents();
    }
    void speichere(const QString& nummer) {
        tools->getProjektverwaltung()->setProjektnummer(nummer);
        bool erlaubnis = false;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
        env.dialoge->aufrufe.clear();
    }
};

TEST_F(Sprachwechsel, ALanguageOrRegionSwitchOnASavedResultPageKeepsThePageAndAsksNothing) {
    TfrmHeizungsanlageErgebnisMain* seite = zumErgebnis();
    ASSERT_TRUE(seite);
    speichere(QStringLiteral("Wechsel-1"));
    const QString datei = tools->getProjektverwaltung()->createXML(true);
    const struct {
        int region;
        int sprache;
        int windowsID;
        t_enumRegionen regionDanach;
    } schritte[] = {
        {BLEIBT, ENGLISCH, 9, GERMANY},
        // International offers English too: the language stays.
        {INTERNATIONAL_ZEILE, BLEIBT, 9, INTERNATIONAL},
        {TSCHECHIEN_ZEILE, TSCHECHISCH, 5, CZECHIA},
        {TSCHECHIEN_ZEILE, DEUTSCH, 7, CZECHIA},
        {DEUTSCHLAND_ZEILE, BLEIBT, 7, GERMANY},
    };
    for (const auto& schritt : schritte) {
        SCOPED_TRACE(schritt.windowsID);
        optionen(schritt.region, schritt.sprache);
        EXPECT_EQ(tools->getSpracheinstellungen()->getSprache().windowsID, schritt.windowsID);
        EXPECT_EQ(tools->getSpracheinstellungen()->getRegion().id, schritt.regionDanach);
        EXPECT_EQ(nav->getProgrammteilIndex(), HEIZUNGSANLAGE);
        EXPECT_EQ(aktuelle<TfrmHeizungsanlageErgebnisMain>(), seite);
        EXPECT_EQ(nav->getContentHeader(), seite->getHeadline());
        // The project's date is shown in the new format and written as before.
        EXPECT_EQ(tools->getProjektverwaltung()->createXML(true), datei);
        EXPECT_FALSE(tools->hatUngesicherteAenderungen());
        EXPECT_EQ(nav->frageProjektSichern(), mrNo);
        EXPECT_TRUE(env.dialoge->aufrufe.isEmpty()) << env.dialoge->aufrufe.value(0).second.toStdString();
    }
}

// The screens write numbers, bounds and dates as the documents of the language do.
TEST_F(Sprachwechsel, FieldsMessagesAndDatesFollowTheLanguage) {
    ASSERT_TRUE(zumErgebnis());
    const struct {
        int region;
        int sprache;
        const char* druck;
        const char* grenze;
        const char* datum;
    } faelle[] = {
        {TSCHECHIEN_ZEILE, TSCHECHISCH, "1,5", "6,7 bar", "14.12.2026"},
        {INTERNATIONAL_ZEILE, ENGLISCH, "1.5", "6.7 bar", "14/12/2026"},
        {DEUTSCHLAND_ZEILE, DEUTSCH, "1,5", "6,7 bar", "14.12.2026"},
    };
    // A date of its own, not today's, which a run across midnight would see change.
    tools->getProjektverwaltung()->setDatum(TQuiranProjekt::datumAnzeige(QDate(2026, 12, 14)));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datum);
        optionen(fall.region, fall.sprache);
        nav->navHandleOnClick(nav->liste(HEIZUNGSANLAGE)[1].pnlGesamt);
        QCoreApplication::processEvents();
        auto* druecke = aktuelle<TfrmHeizungsanlageDruecke>();
        ASSERT_TRUE(druecke);
        EXPECT_EQ(druecke->edtDruckStatisch->text(), QString::fromLatin1(fall.druck));

        double wert = 9.0;
        const t_DialogueForPermission d = TQuiranBLL::checkGrenzen(
            tools, {0.5, 6.7}, wert, 1, {0, QStringLiteral("Druck")}, {0, QStringLiteral("bar")});
        EXPECT_TRUE(d.translation.contains(QString::fromUtf8(fall.grenze))) << d.translation.toStdString();

        EXPECT_EQ(TQuiranProjekt::datumAnzeige(QDate(2026, 12, 14)), QString::fromLatin1(fall.datum));
        EXPECT_EQ(tools->getProjektverwaltung()->getDatum(), QString::fromLatin1(fall.datum));
    }
}

} // namespace
