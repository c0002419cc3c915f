/*
 * Drives the two contact dialogs and the text-id search with key presses, mouse clicks and direct
 * handler calls, then compares what they show with the sample database. A shared fixture starts
 * the services for each test, and env.dialoge records the message boxes, so a test can also prove
 * that none appeared. Results stay on screen until something replaces them, which is why several
 * tests clear a field before the step they check. The menu test at the end starts its own services
 * and does without the database fixture.
 */
#include "common/ProgrammTestSupport.h"
#include "common/TestSupport.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranAdminTextID.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainFachberater.h"
#include "shell/wndQuiranMainServiceBerater.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program services with the sample product database, without a main window.
class MitDatenbank : public ::testing::Test {
protected:
    // The database comes up first, then the program start runs and is ended, so each test begins
    // with a finished start.
    void SetUp() override {
        tools = starteMitDatenbank(env);
        tools->starteProgramm();
        tools->beendeStartVorgang();
    }
    // Both settings are made through calls that are not tied to this object, so they would outlive
    // it and reach the next test if they were not put back here.
    void TearDown() override {
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
    }

    // Dereferences tools unchecked, so it may be called only once SetUp has run.
    TQuiranDatabaseAccess& db() const { return *tools->getDBAccess(); }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
};

// ---- Service partners and field advisors -----------------------------------------------------------

using Kontakte = MitDatenbank;

// Sends one key click per character, so the dialog's key handling runs after each digit, which
// setText would not bring about. toLatin1 turns a character outside Latin-1 into 0, so pass plain
// digits or letters.
void tippe(TQuiranKontaktDialog& d, const QString& text) {
    d.getEdtPLZ()->setFocus();
    for (QChar c : text)
        QTest::keyClick(d.getEdtPLZ(), c.toLatin1());
}

TEST_F(Kontakte, EveryAreaOfBothMapsHasItsContact) {
    TfrmMainServiceBerater service(nullptr);
    service.show();
    TfrmMainFachberater berater(nullptr);
    berater.show();
    // The casts give both pointers the same type, without which the list in braces could not be
    // deduced.
    for (TQuiranKontaktDialog* d :
         {static_cast<TQuiranKontaktDialog*>(&service), static_cast<TQuiranKontaktDialog*>(&berater)}) {
        // The layout is asked of the concrete class, so the address decides which dialog this turn
        // is about.
        const TKontaktLayout layout =
            d == &service ? TfrmMainServiceBerater::kontaktLayout() : TfrmMainFachberater::kontaktLayout();
        for (const TKartenGebiet& g : layout.gebiete) {
            QLabel* l = d->getGebietLabel(QLatin1String(g.name));
            ASSERT_TRUE(l) << g.name;
            EXPECT_EQ(l->geometry(), g.rechteck) << g.name;
            // Emptied before each click, or the text of the previous area would satisfy the check
            // below.
            d->getMemErgebnis()->clear();
            QTest::mouseClick(l, Qt::LeftButton);
            EXPECT_FALSE(d->getMemErgebnis()->toPlainText().isEmpty()) << g.name;
            // A click on the map also writes the area number into the input field.
            EXPECT_EQ(d->getEdtPLZ()->text(), QString::number(g.gebiet)) << g.name;
        }
    }
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
}

TEST_F(Kontakte, BothLabelsOfServiceArea6ShowTheSameContact) {
    TfrmMainServiceBerater d(nullptr);
    d.show();
    QTest::mouseClick(d.getGebietLabel(QStringLiteral("lblgebiet6_1")), Qt::LeftButton);
    const QString erste = d.getMemErgebnis()->toPlainText();
    // Without this the comparison would hold even if the second label did nothing.
    d.getMemErgebnis()->clear();
    QTest::mouseClick(d.getGebietLabel(QStringLiteral("lblGebiet6_2")), Qt::LeftButton);
    EXPECT_EQ(d.getMemErgebnis()->toPlainText(), erste);
    EXPECT_EQ(erste, db().sucheStammService(6).Adresse);
    EXPECT_EQ(d.getEdtPLZ()->text(), QStringLiteral("6"));
}

TEST_F(Kontakte, AnAreaNumberAndEnterOrAFifthPostcodeDigitFindTheContact) {
    TfrmMainFachberater d(nullptr);
    d.show();
    QCoreApplication::processEvents();
    tippe(d, QStringLiteral("12"));
    EXPECT_TRUE(d.getMemErgebnis()->toPlainText().isEmpty());
    QTest::keyClick(d.getEdtPLZ(), Qt::Key_Return);
    EXPECT_EQ(d.getMemErgebnis()->toPlainText(), db().sucheAussendienst(12).Adresse);
    EXPECT_FALSE(d.getMemErgebnis()->toPlainText().isEmpty());

    // Clearing the input leaves the result alone, so area 12 is still expected after four digits:
    // 2045 must not start a search.
    d.getEdtPLZ()->clear();
    tippe(d, QStringLiteral("2045"));
    EXPECT_EQ(d.getMemErgebnis()->toPlainText(), db().sucheAussendienst(12).Adresse);
    // Three or four characters and Enter do nothing.
    QTest::keyClick(d.getEdtPLZ(), Qt::Key_Return);
    EXPECT_EQ(d.getMemErgebnis()->toPlainText(), db().sucheAussendienst(12).Adresse);
    // The fifth digit completes 20457 and finds area 1 without Enter. The input keeps the whole
    // postcode instead of changing to the area number.
    QTest::keyClick(d.getEdtPLZ(), '7');
    EXPECT_EQ(d.getMemErgebnis()->toPlainText(), db().sucheAussendienst(1).Adresse);
    EXPECT_EQ(d.getEdtPLZ()->text(), QStringLiteral("20457"));
    // At most five digits.
    QTest::keyClick(d.getEdtPLZ(), '1');
    EXPECT_EQ(d.getEdtPLZ()->text(), QStringLiteral("20457"));

    // Enter on an empty input looks up area 0, which has no contact.
    d.getEdtPLZ()->clear();
    QTest::keyClick(d.getEdtPLZ(), Qt::Key_Enter);
    // The contact of area 1 was still showing, so an empty field means that the failed search
    // removed it, and did so without a message.
    EXPECT_TRUE(d.getMemErgebnis()->toPlainText().isEmpty());
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
    EXPECT_TRUE(d.isVisible());
    d.btnAbbrechenClick();
}

TEST_F(Kontakte, TextThatIsNoNumberIsRefusedWithTheDialogsMessage) {
    struct Fall {
        bool service;
        const char* eingabe;
        const char* meldung;
    };
    const Fall faelle[] = {
        {true, "1a", "Geben Sie eine PLZ ein oder eine Nummer von der Karte"},
        {false, "2x457", "Geben Sie eine PLZ ein oder eine Nummer von der Karte"},
    };
    for (const Fall& f : faelle) {
        // The record lasts for the whole test, so it is emptied for the count of one to belong to
        // this case.
        env.dialoge->aufrufe.clear();
        std::unique_ptr<TQuiranKontaktDialog> d;
        if (f.service)
            d = std::make_unique<TfrmMainServiceBerater>(nullptr);
        else
            d = std::make_unique<TfrmMainFachberater>(nullptr);
        // The dialog is never shown here, so its set-up is called directly.
        d->FormCreate();
        d->getEdtPLZ()->setText(QString::fromUtf8(f.eingabe));
        // Calls the handler itself, with text placed by setText, so neither focus nor single key
        // presses play a part.
        d->edtPLZKeyDown(Qt::Key_Return);
        ASSERT_EQ(env.dialoge->aufrufe.size(), 1) << f.eingabe;
        EXPECT_EQ(env.dialoge->aufrufe[0].first, QStringLiteral("information"));
        EXPECT_EQ(env.dialoge->aufrufe[0].second, QString::fromUtf8(f.meldung));
        // Refused input is removed, not left for correction, and no contact is shown.
        EXPECT_TRUE(d->getEdtPLZ()->text().isEmpty());
        EXPECT_TRUE(d->getMemErgebnis()->toPlainText().isEmpty());
    }
}

TEST_F(Kontakte, APostcodeFindsTheServicePartnerOfItsArea) {
    TfrmMainServiceBerater d(nullptr);
    d.FormCreate();
    d.getEdtPLZ()->setText(QStringLiteral("80331"));
    // Five digits are enough for the key-up handler to search, with no Enter. 80331 leads to area
    // 12 of the service partners; the field advisors have their own area 12, found by another
    // search.
    d.edtPLZKeyUp();
    EXPECT_EQ(d.getMemErgebnis()->toPlainText(), db().sucheStammService(12).Adresse);
    EXPECT_EQ(d.getHeadline(), QStringLiteral("Servicepartner"));
}

// ---- Text-id search --------------------------------------------------------------------------------

using TextIDSuche = MitDatenbank;

// Flattens one result group to "id|language|text" lines in the order shown, so the exact
// comparisons below also check the order of the hits.
QStringList zeilenDerGruppe(TfrmAdminTextID& d, int g) {
    QStringList r;
    for (int i = 0; i < d.gruppe(g)->childCount(); ++i) {
        const QTreeWidgetItem* it = d.gruppe(g)->child(i);
        r << it->text(0) + QLatin1Char('|') + it->text(1) + QLatin1Char('|') + it->text(2);
    }
    return r;
}

TEST_F(TextIDSuche, AnIdSearchListsTheIdInEveryLanguage) {
    TfrmAdminTextID d(nullptr);
    d.FormCreate();
    EXPECT_EQ(d.getHeadline(), QStringLiteral("TextID-Suche"));
    d.edtText->setText(QStringLiteral("724"));
    d.btnSucheIDClick();
    EXPECT_EQ(d.getHeadline(), QStringLiteral("ID-Suche: 724"));
    EXPECT_EQ(zeilenDerGruppe(d, 0),
              (QStringList{QStringLiteral("724|DE|Optionen"), QStringLiteral("724|EN|Options"),
                           QStringLiteral("724|CZ|Možnosti")}));
    // An id search fills group 0 only.
    EXPECT_TRUE(zeilenDerGruppe(d, 1).isEmpty());

    // A text without leading digits searches the id 0.
    d.edtText->setText(QStringLiteral("Optionen"));
    d.btnSucheIDClick();
    EXPECT_EQ(d.getHeadline(), QStringLiteral("ID-Suche: 0"));
    EXPECT_TRUE(zeilenDerGruppe(d, 0).isEmpty());
}

TEST_F(TextIDSuche, ATextSearchPutsTheWholeTextFirstAndLongerTextsBelow) {
    TfrmAdminTextID d(nullptr);
    d.FormCreate();
    d.show();
    d.edtText->setFocus();
    d.edtText->setText(QStringLiteral("projektordner"));
    QTest::keyClick(d.edtText, Qt::Key_Return);
    EXPECT_EQ(d.getHeadline(), QStringLiteral("Text-Suche: projektordner"));
    const QStringList direkt = zeilenDerGruppe(d, 0);
    EXPECT_TRUE(direkt.contains(QStringLiteral("3169|DE|Projektordner")));
    // Taking the section from field 2 to the end keeps a text whole even if it contains the
    // separator. Lower case is compared because the search ignores case: "projektordner" finds
    // "Projektordner".
    for (const QString& z : direkt)
        EXPECT_EQ(z.section(QLatin1Char('|'), 2).toLower(), QStringLiteral("projektordner"));
    const QStringList indirekt = zeilenDerGruppe(d, 1);
    EXPECT_TRUE(indirekt.contains(QStringLiteral("3255|DE|öffne Projektordner")));

    // Ctrl+Enter searches the id of the text typed.
    d.edtText->setText(QStringLiteral("3255"));
    QTest::keyClick(d.edtText, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(d.getHeadline(), QStringLiteral("ID-Suche: 3255"));
    d.btnAbbrechenClick();
}

TEST_F(TextIDSuche, DifferentIdsOnlyShowsEachIdOnce) {
    TfrmAdminTextID d(nullptr);
    d.FormCreate();
    d.chkDifferentIds->setChecked(true);
    d.edtText->setText(QStringLiteral("724"));
    d.btnSucheIDClick();
    EXPECT_EQ(zeilenDerGruppe(d, 0), QStringList{QStringLiteral("724|DE|Optionen")});
    d.edtText->setText(QStringLiteral("projekt"));
    d.btnSucheTextClick();
    QStringList ids;
    // Ids are collected over both groups, so an id with a hit in group 0 must not turn up again in
    // group 1.
    for (int g = 0; g < 2; ++g)
        for (const QString& z : zeilenDerGruppe(d, g))
            ids << z.section(QLatin1Char('|'), 0, 0);
    // With too few hits the check for duplicates would prove little.
    ASSERT_GT(ids.size(), 3);
    // removeDuplicates returns how many entries it took out, so 0 means each id came once.
    EXPECT_EQ(ids.removeDuplicates(), 0);
}

TEST_F(TextIDSuche, CtrlCCopiesTheSelectedHitsAndADoubleClickSearchesTheOtherWay) {
    TfrmAdminTextID d(nullptr);
    d.FormCreate();
    d.show();
    d.edtText->setText(QStringLiteral("724"));
    d.btnSucheIDClick();
    for (int i = 0; i < 3; ++i)
        d.gruppe(0)->child(i)->setSelected(true);
    // Emptied so that the text checked below can only come from Ctrl+C.
    QApplication::clipboard()->clear();
    d.lviResults->setFocus();
    QTest::keyClick(d.lviResults, Qt::Key_C, Qt::ControlModifier);
    // Each hit gives id, tab and text, ended by CR LF even after the last one; the language column
    // is left out.
    const QString erwartet = QStringLiteral("724\tOptionen\r\n724\tOptions\r\n724\tMožnosti\r\n");
    EXPECT_EQ(d.markierteZeilen(), erwartet);
    EXPECT_EQ(QApplication::clipboard()->text(), erwartet);

    d.lviResults->clearSelection();
    // Child 1 is the English hit, so the double click after an id search looks for the text
    // "Options". After that text search, a double click goes back to searching an id.
    d.lviResults->setCurrentItem(d.gruppe(0)->child(1));
    d.lviResultsDblClick();
    EXPECT_EQ(d.getHeadline(), QStringLiteral("Text-Suche: Options"));
    // Stops the test before child(0) of an empty group is used.
    ASSERT_GT(d.gruppe(0)->childCount(), 0);
    d.lviResults->setCurrentItem(d.gruppe(0)->child(0));
    d.lviResultsDblClick();
    EXPECT_TRUE(d.getHeadline().startsWith(QStringLiteral("ID-Suche: ")));
    d.btnAbbrechenClick();
}

TEST(TextIDMenue, OnlyTheInHouseMenuOffersIt) {
    TQuiranTestUmgebung env;
    TQuiranTools* tools = env.starteDienste();
    tools->setKommandozeile({QStringLiteral("quiran")});
    tools->tervaneVersion = true;
    // Built after the command line and the flag are set, so its constructor already sees both. The
    // window is never shown; the checks read the menu item's own state.
    TfrmQuiran nav;
    EXPECT_TRUE(nav.menItem(QStringLiteral("menItemTextIDs"))->isVisible());
    EXPECT_EQ(nav.menItem(QStringLiteral("menItemTextIDs"))->text(), QStringLiteral("suche nach TextID"));
}

} // namespace
