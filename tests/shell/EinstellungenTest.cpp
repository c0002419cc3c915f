/*
 * Drives the settings dialog and the imprint through their real widgets and checks what reaches
 * the settings in memory, the settings file, the project folders and the main window. A typical
 * test opens the dialog, changes widgets, calls the OK or Cancel handler and then asks tools or a
 * freshly built settings object for the outcome. Message boxes are recorded in env.dialoge, which
 * also hands out answers queued beforehand; folder choices and opened addresses go to callbacks
 * the tests install and must take back. Where a dialog is opened modally, a zero timer has to be
 * armed first, because the opening call returns only once the dialog is closed.
 */
#include "common/ProgrammTestSupport.h"
#include "common/TestSupport.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainEinstellungen.h"
#include "shell/wndQuiranMainGUIRahmen.h"
#include "shell/wndQuiranMainImpressum.h"
#include "shell/wndQuiranProjektverwaltungOrdner.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture for the tests that need the running main window. It puts a scripted answer in place of
// the folder picker and keeps what the dialog asked for, so that a test can steer and inspect a
// folder choice without a real picker.
class Einstellungen : public HauptfensterTest<> {
protected:
    void SetUp() override {
        starte({}, registriereProjektverwaltung);
        // The callback reads ordnerAntwort when the picker is asked for, not when it is installed.
        // A test can therefore change the answer between two clicks of the folder button.
        setOrdnerAuswahl([this](QWidget*, const QString& titel, const QString& start) {
            ordnerTitel = titel;
            ordnerStart = start;
            return ordnerAntwort;
        });
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture, and each test gets a fixture of its own.
        // It has to go before the fixture does, or a later folder choice would write into a
        // destroyed object.
        setOrdnerAuswahl({});
        HauptfensterTest::TearDown();
    }

    TQuiranSpracheinstellungen* s() const { return tools->getSpracheinstellungen(); }
    // Builds the dialog and runs FormCreate by hand, without showing it or entering a modal loop.
    // Tests can thus set widgets and call the click handlers directly, one after the other. The
    // caller owns the dialog; resetting the pointer destroys it before the stored values are
    // checked.
    std::unique_ptr<TfrmMainEinstellungen> oeffne() {
        auto d = std::make_unique<TfrmMainEinstellungen>(nav.get());
        d->FormCreate();
        return d;
    }
    // Leaves one saved project on disk for the tests that change the save folder. The number names
    // both folder and file: "P1" ends up as P1/P1.proj below the save folder. The ASSERT inside
    // ends only this helper, so after a failed save the calling test still runs on.
    void speichereProjekt(const QString& nummer) {
        tools->neuesProjekt();
        tools->getProjektverwaltung()->setProjektnummer(nummer);
        bool erlaubnis = false;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    }
    // The raw bytes of the settings file, so that a comparison notices any write that changes the
    // content, not just changes to the fields a test asks about.
    QByteArray einstellungsDatei() const { return liesDatei(tools->userDir + SETTINGS_DATEI); }
    QStringList sprachenImDialog(const TfrmMainEinstellungen& d) const {
        QStringList r;
        for (int i = 0; i < d.cboSprache->count(); ++i)
            r << d.cboSprache->itemText(i);
        return r;
    }

    // What the replaced folder picker returns. Empty stands for a picker closed without a choice.
    QString ordnerAntwort;
    // Title and start folder of the latest request to the picker, kept for checking.
    QString ordnerTitel;
    QString ordnerStart;
};

TEST_F(Einstellungen, ShowsTheSettingsInForce) {
    // The letterhead is held with CRLF line ends, while the edit field gives its text with a bare
    // LF. The expected text below differs from this one for that reason.
    s()->setStandardFirmenkopf(QStringLiteral("Planungsbüro\r\nWeg 1"));
    s()->setStandardSachbearbeiter(QStringLiteral("Eva"));
    t_QuiranTextformat f{66, 4};
    s()->checkTextformat(f, true);
    // The two options get opposite values, so a dialog that mixed up the two check boxes would
    // fail both checks below.
    s()->setProgrammOptionen({false, true});
    auto d = oeffne();
    EXPECT_EQ(d->getHeadline(), QStringLiteral("Optionen"));
    EXPECT_EQ(d->memFirmenkopf->toPlainText(), QStringLiteral("Planungsbüro\nWeg 1"));
    EXPECT_EQ(d->edtSachbearbeiter->text(), QStringLiteral("Eva"));
    EXPECT_EQ(d->edtTxtSeitenlaenge->text(), QStringLiteral("66"));
    EXPECT_EQ(d->edtTxtLinkerRand->text(), QStringLiteral("4"));
    EXPECT_FALSE(d->chkStayOnTop->isChecked());
    EXPECT_TRUE(d->chkDetailsImmerAktiviert->isChecked());
    EXPECT_TRUE(d->rboWinKompatibel->isChecked());
    EXPECT_FALSE(d->edtDirPfad->isEnabled());
    EXPECT_EQ(d->cboRegion->count(), 5);
    EXPECT_EQ(d->cboRegion->currentText(), QStringLiteral("Deutschland"));
    EXPECT_EQ(sprachenImDialog(*d), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("Englisch")}));
    EXPECT_EQ(d->cboSprache->currentText(), QStringLiteral("Deutsch"));
    // No label of the dialog is left without its text.
    for (QLabel* l : d->findChildren<QLabel*>()) {
        // The dialog was never shown, so isVisible would be false for every label. isVisibleTo
        // tells whether a label would appear along with the dialog. Labels carrying a picture, and
        // those whose name starts with "pnl", may be without text.
        if (l->isVisibleTo(d.get()) && l->pixmap().isNull() &&
            !l->objectName().startsWith(QLatin1String("pnl"))) {
            EXPECT_FALSE(l->text().trimmed().isEmpty()) << l->objectName().toStdString();
        }
    }
}

// The text report's width is the width of its lines: the field's caption says so in each language and
// stands whole beside its field.
TEST_F(Einstellungen, TheTextFormatsWidthIsCaptionedAsTheLineWidth) {
    for (const auto& [sprache, caption] :
         {std::pair{1, "Zeilenbreite"}, std::pair{2, "Line width"}, std::pair{3, "Šířka řádku"}}) {
        // The language is changed before the dialog is built, so each round checks the captions of
        // a new dialog. The region stays as it is, which shows that a language can be set here
        // even if the dialog's list for that region lacks it.
        s()->aendereRegionUndSprache(s()->getRegion(), quiranSprachen().at(sprache));
        auto d = oeffne();
        const auto* label = d->findChild<QLabel*>(QStringLiteral("lblTxtSeitenlaenge"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
        // A label narrower than its size hint would cut the caption off; one whose right edge
        // passes the field's left edge would run into it. Both limits are needed for the caption
        // to be readable in full.
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_LE(label->geometry().right(), d->edtTxtSeitenlaenge->geometry().left()) << caption;
    }
}

TEST_F(Einstellungen, ChangingTheRegionRefillsTheLanguagesAndFallsBackToTheFirst) {
    // Starts in the region with three languages, on the last of them. Region row 1 has only two,
    // so language row 2 cannot survive the change and row 0 is shown. Going back to region row 4
    // must bring row 2 back, so the dialog has to remember the choice while it shows the fallback.
    s()->aendereRegionUndSprache(TQuiranSpracheinstellungen::sucheRegion(CZECHIA), quiranSprachen().at(3));
    auto d = oeffne();
    EXPECT_EQ(d->cboRegion->currentIndex(), 4);
    EXPECT_EQ(sprachenImDialog(*d).size(), 3);
    EXPECT_EQ(d->cboSprache->currentIndex(), 2);
    d->cboRegion->setCurrentIndex(1);
    EXPECT_EQ(sprachenImDialog(*d).size(), 2);
    EXPECT_EQ(d->cboSprache->currentIndex(), 0);
    d->cboRegion->setCurrentIndex(4);
    EXPECT_EQ(d->cboSprache->currentIndex(), 2);
}

// The language the user picked stays chosen through region changes wherever the region offers it; a
// region without it shows its first language until one that has it comes back.
TEST_F(Einstellungen, ARegionChangeKeepsThePickedLanguageWhereTheRegionOffersIt) {
    // The steps build on each other in one dialog. Englisch, picked in region 1, lasts through
    // regions 0 and 4. Tschechisch, picked in region 4, is missing in region 1, where Deutsch
    // appears; that fallback does not count as a pick, so region 4 shows Tschechisch again. The
    // last pick, Englisch, then holds in region 0. Texts are compared rather than rows, so a
    // language may stand at a different place in each region.
    const struct {
        int region;
        int gepickt; // the language row picked after the region change; -1: none
        const char* sprache;
    } schritte[] = {{1, 1, "Englisch"}, {0, -1, "Englisch"},    {4, -1, "Englisch"}, {4, 2, "Tschechisch"},
                    {1, -1, "Deutsch"}, {4, -1, "Tschechisch"}, {4, 1, "Englisch"},  {0, -1, "Englisch"}};
    auto d = oeffne();
    for (const auto& schritt : schritte) {
        // The region comes first because changing it refills the language list; the picked row
        // counts in the new list.
        d->cboRegion->setCurrentIndex(schritt.region);
        if (schritt.gepickt >= 0)
            d->cboSprache->setCurrentIndex(schritt.gepickt);
        EXPECT_EQ(d->cboSprache->currentText(), QString::fromUtf8(schritt.sprache))
            << d->cboRegion->currentText().toStdString();
    }
    d->btnOKClick();
    d.reset();
    // OK has to store the combination shown after the last step: region row 0 with Englisch.
    EXPECT_EQ(s()->getRegion().id, INTERNATIONAL);
    EXPECT_EQ(s()->getSprache().windowsID, 9);
}

TEST_F(Einstellungen, CancelChangesNothing) {
    // Taken before the dialog opens, so that a write during opening would be noticed as well as
    // one on Cancel.
    const QByteArray vorher = einstellungsDatei();
    const QString ordner = tools->getPathToSaveFolder();
    auto d = oeffne();
    d->cboRegion->setCurrentIndex(2);
    d->cboSprache->setCurrentIndex(1);
    d->memFirmenkopf->setPlainText(QStringLiteral("Neu"));
    d->edtSachbearbeiter->setText(QStringLiteral("Max"));
    // 61 lies within the allowed 60 to 80 and differs from the 72 in force. It would be stored as
    // it is if Cancel let it through, and the check for 72 below would fail.
    d->edtTxtSeitenlaenge->setText(QStringLiteral("61"));
    d->chkStayOnTop->setChecked(true);
    ordnerAntwort = env.home() + QStringLiteral("/anderswo");
    d->rboSelbstGew->click();
    d->btnSaveDirectoryClick();
    // The picker's answer has no final slash and the dialog adds it. This also proves that a
    // folder really was chosen before Cancel, without which the check of the unchanged save folder
    // would mean nothing.
    EXPECT_EQ(d->getGewaehlterOrdner(), ordnerAntwort + QLatin1Char('/'));
    d->btnAbbrechenClick();
    EXPECT_EQ(d->result(), mrCancel);
    d.reset();

    EXPECT_EQ(s()->getRegion().id, GERMANY);
    EXPECT_EQ(s()->getSprache().windowsID, 7);
    EXPECT_TRUE(s()->getStandardFirmenkopf().isEmpty());
    EXPECT_TRUE(s()->getStandardSachbearbeiter().isEmpty());
    EXPECT_EQ(s()->getTxtFormat().seitenlaenge, 72);
    EXPECT_FALSE(s()->getProgrammOptionen().alwaysStayOnTop);
    EXPECT_EQ(tools->getPathToSaveFolder(), ordner);
    EXPECT_EQ(einstellungsDatei(), vorher);
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
}

TEST_F(Einstellungen, OkStoresEveryEntryInTheSettingsFile) {
    auto d = oeffne();
    // One line more than the letterhead keeps: the fifth is dropped on storing, and the line ends
    // turn from LF into CRLF.
    d->memFirmenkopf->setPlainText(QStringLiteral("Zeile 1\nZeile 2\nZeile 3\nZeile 4\nZeile 5"));
    d->edtSachbearbeiter->setText(QStringLiteral("Max"));
    d->edtTxtSeitenlaenge->setText(QStringLiteral("64"));
    // 0 is the lowest left margin allowed and must be stored as a value, not taken for a missing
    // entry.
    d->edtTxtLinkerRand->setText(QStringLiteral("0"));
    d->chkStayOnTop->setChecked(true);
    d->btnOKClick();
    EXPECT_EQ(d->result(), mrOk);
    d.reset();

    // A second settings object, filled from the file, shows what was really written. Asking the
    // one in use would also succeed if the values had stayed in memory only.
    TQuiranSpracheinstellungen gelesen(tools, QString());
    EXPECT_EQ(gelesen.getStandardFirmenkopf(), QStringLiteral("Zeile 1\r\nZeile 2\r\nZeile 3\r\nZeile 4"));
    EXPECT_EQ(gelesen.getStandardSachbearbeiter(), QStringLiteral("Max"));
    EXPECT_EQ(gelesen.getTxtFormat().seitenlaenge, 64);
    EXPECT_EQ(gelesen.getTxtFormat().linkerRand, 0);
    EXPECT_TRUE(gelesen.getProgrammOptionen().alwaysStayOnTop);
    // This box was not touched, so storing its neighbour must not switch it on.
    EXPECT_FALSE(gelesen.getProgrammOptionen().detailsImmerAktiviert);
    // The clerk is also the open project's.
    EXPECT_EQ(tools->getProjektverwaltung()->getBearbeiter(), QStringLiteral("Max"));
}

TEST_F(Einstellungen, OnlyAChangedStandardClerkReplacesTheOpenProjectsClerk) {
    // The standard clerk and the project's clerk differ from the start. The first OK changes only
    // the language, so Müller must stay; overwriting the project's clerk with the unchanged
    // standard would turn him into Eva. The second OK changes the standard to Max, and now the
    // project follows.
    s()->setStandardSachbearbeiter(QStringLiteral("Eva"));
    tools->getProjektverwaltung()->setBearbeiter(QStringLiteral("Müller"));
    auto d = oeffne();
    d->cboSprache->setCurrentIndex(1);
    d->btnOKClick();
    d.reset();
    EXPECT_EQ(s()->getSprache().windowsID, 9);
    EXPECT_EQ(tools->getProjektverwaltung()->getBearbeiter(), QStringLiteral("Müller"));

    d = oeffne();
    d->edtSachbearbeiter->setText(QStringLiteral("Max"));
    d->btnOKClick();
    d.reset();
    EXPECT_EQ(s()->getStandardSachbearbeiter(), QStringLiteral("Max"));
    EXPECT_EQ(tools->getProjektverwaltung()->getBearbeiter(), QStringLiteral("Max"));
}

TEST_F(Einstellungen, TextReportValuesOutsideTheirLimitsTakeTheNearestBoundWithItsMessage) {
    struct Fall {
        const char* seite;
        const char* rand;
        const char* seiteDanach;
        const char* randDanach;
        const char* meldung;
    };
    // Each faulty row breaks one limit only, so exactly one message is due: a width of 100 becomes
    // 80, 59 becomes 60, a margin of 11 becomes 10. The last row sits on both upper bounds, which
    // still count as valid and give no message.
    const Fall faelle[] = {
        {"100", "8", "80", "8", "Die Zeilenbreite muss zwischen 60 und 80 Zeichen liegen!"},
        {"59", "8", "60", "8", "Die Zeilenbreite muss zwischen 60 und 80 Zeichen liegen!"},
        {"72", "11", "72", "10", "Der linke Rand muss zwischen 0 und 10 liegen!"},
        {"80", "10", "80", "10", nullptr},
    };
    auto d = oeffne();
    for (const Fall& f : faelle) {
        // The record of message boxes grows over the whole test. Without clearing it the count of
        // one would fail from the second row on.
        env.dialoge->aufrufe.clear();
        d->edtTxtSeitenlaenge->setText(QString::fromUtf8(f.seite));
        d->edtTxtLinkerRand->setText(QString::fromUtf8(f.rand));
        // The handler is given the width field in every row, yet the row with margin 11 expects
        // the margin to be corrected. One call therefore has to check both fields.
        d->txtFormatAction(d->edtTxtSeitenlaenge);
        EXPECT_EQ(d->edtTxtSeitenlaenge->text(), QString::fromUtf8(f.seiteDanach)) << f.seite;
        EXPECT_EQ(d->edtTxtLinkerRand->text(), QString::fromUtf8(f.randDanach)) << f.rand;
        if (f.meldung) {
            ASSERT_EQ(env.dialoge->aufrufe.size(), 1) << f.seite;
            EXPECT_EQ(env.dialoge->aufrufe[0].first, QStringLiteral("information"));
            EXPECT_EQ(env.dialoge->aufrufe[0].second, QString::fromUtf8(f.meldung));
        } else {
            EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
        }
    }
    // Leaving the field checks; nothing is stored before OK.
    EXPECT_EQ(s()->getTxtFormat().seitenlaenge, 72);
    env.dialoge->aufrufe.clear();
    d->show();
    // The field still holds the 80 of the last row. Selecting it makes the typed 100 replace that
    // text instead of being added to it.
    d->edtTxtSeitenlaenge->selectAll();
    QTest::keyClicks(d->edtTxtSeitenlaenge, QStringLiteral("100"));
    // The event is sent by hand, so the check on leaving does not depend on the test window really
    // having the keyboard focus. Only the last message is compared, as leaving may bring up more
    // than one.
    QFocusEvent verlassen(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(d->edtTxtSeitenlaenge, &verlassen);
    EXPECT_EQ(d->edtTxtSeitenlaenge->text(), QStringLiteral("80"));
    ASSERT_FALSE(env.dialoge->aufrufe.isEmpty());
    EXPECT_EQ(env.dialoge->aufrufe.last().second,
              QStringLiteral("Die Zeilenbreite muss zwischen 60 und 80 Zeichen liegen!"));
    d->btnAbbrechenClick();
}

TEST_F(Einstellungen, OkWithOrWithoutANewRegionKeepsThePage) {
    nav->menItemProjektverwaltungClick();
    ASSERT_EQ(nav->getProgrammteilIndex(), PROJEKTVERWALTUNG);
    // Kept as a pointer: comparing it later shows that the very same page widget is still in
    // place, not a new one of the same kind.
    QWidget* seite = nav->aktuelleSeite();
    auto d = oeffne();
    d->btnOKClick();
    d.reset();
    EXPECT_EQ(nav->getProgrammteilIndex(), PROJEKTVERWALTUNG);

    d = oeffne();
    // Row 2 is Austria. The language is left alone, so the menu must still read Optionen
    // afterwards.
    d->cboRegion->setCurrentIndex(2);
    d->btnOKClick();
    d.reset();
    EXPECT_EQ(s()->getRegion().id, AUSTRIA);
    EXPECT_EQ(nav->getProgrammteilIndex(), PROJEKTVERWALTUNG);
    EXPECT_EQ(nav->aktuelleSeite(), seite);
    EXPECT_EQ(nav->menItem(QStringLiteral("menItemEinstellungen"))->text(), QStringLiteral("Optionen"));
}

TEST_F(Einstellungen, ANewLanguageTranslatesTheProgramAndKeepsThePage) {
    nav->menItemProjektverwaltungClick();
    QWidget* seite = nav->aktuelleSeite();
    auto d = oeffne();
    // Row 1 is English in the region at start, known by the Windows language ID 9. The page must
    // stay the same object while the menu around it is translated.
    d->cboSprache->setCurrentIndex(1);
    d->btnOKClick();
    d.reset();
    EXPECT_EQ(s()->getSprache().windowsID, 9);
    EXPECT_EQ(nav->getProgrammteilIndex(), PROJEKTVERWALTUNG);
    EXPECT_EQ(nav->aktuelleSeite(), seite);
    EXPECT_EQ(nav->menItem(QStringLiteral("menItemEinstellungen"))->text(), QStringLiteral("Options"));
    EXPECT_EQ(nav->menItem(QStringLiteral("menItemServicedienst"))->text(),
              QStringLiteral("Service partner"));
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
    // Reading the settings afresh shows that the language also reached the file and will be there
    // at the next start.
    TQuiranSpracheinstellungen gelesen(tools, QString());
    EXPECT_EQ(gelesen.getSprache().windowsID, 9);
}

TEST_F(Einstellungen, TheSameFolderInAnotherLetterCaseAsksNothingAndMovesNothing) {
    speichereProjekt(QStringLiteral("P1"));
    const QString ordner = tools->getPathToSaveFolder();
    auto d = oeffne();
    d->rboSelbstGew->click();
    EXPECT_TRUE(d->edtDirPfad->isEnabled());
    // The upper-case spelling stands for the folder already in use. If the dialog compared letter
    // by letter it would see a new folder, ask about moving the projects and store the changed
    // spelling.
    ordnerAntwort = ordner.toUpper();
    d->btnSaveDirectoryClick();
    EXPECT_EQ(ordnerTitel, QStringLiteral("Bitte Ordner auswählen"));
    // The picker has to open at the present save folder, not at some default place.
    EXPECT_EQ(ordnerStart, ordner);
    d->btnOKClick();
    EXPECT_EQ(tools->getPathToSaveFolder(), ordner);
    EXPECT_TRUE(QFileInfo::exists(ordner + QStringLiteral("P1/P1.proj")));
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
}

TEST_F(Einstellungen, ANewFolderIsSetOnOkAndItsProjectsMoveOnYes) {
    speichereProjekt(QStringLiteral("P1"));
    const QString alt = tools->getPathToSaveFolder();
    const QString neu = env.home() + QStringLiteral("/Projekte/");
    nav->menItemProjektverwaltungClick();
    auto d = oeffne();
    d->rboSelbstGew->click();
    // The answer comes with the platform's own separators and no final slash. The dialog has to
    // bring it into the form of neu, forward slashes with one at the end, since project paths are
    // made by appending to it.
    ordnerAntwort = QDir::toNativeSeparators(env.home() + QStringLiteral("/Projekte"));
    d->btnSaveDirectoryClick();
    // A closed folder dialog changes nothing.
    ordnerAntwort.clear();
    d->btnSaveDirectoryClick();
    EXPECT_EQ(d->getGewaehlterOrdner(), neu);
    EXPECT_EQ(tools->getPathToSaveFolder(), alt);
    // Queued beforehand because the question comes up inside btnOKClick, which does not return
    // until it has its answer.
    env.dialoge->antworten({mrYes});
    d->btnOKClick();
    d.reset();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe[0].second, QStringLiteral("Projekte in neuen Ordner verschieben?"));
    EXPECT_EQ(tools->getPathToSaveFolder(), neu);
    EXPECT_FALSE(tools->isSaveDirWinKompatible());
    EXPECT_TRUE(QFileInfo::exists(neu + QStringLiteral("P1/P1.proj")));
    EXPECT_FALSE(QFileInfo::exists(alt + QStringLiteral("P1")));
    // The object is not asked for anything itself. It reads the settings again, and the save
    // folder that tools reports must still be the new one afterwards.
    TQuiranSpracheinstellungen gelesen(tools, QString());
    EXPECT_EQ(tools->getPathToSaveFolder(), neu);

    // Back to the standard folder; No leaves the projects where they are.
    d = oeffne();
    EXPECT_TRUE(d->rboSelbstGew->isChecked());
    d->rboWinKompatibel->click();
    EXPECT_FALSE(d->edtDirPfad->isEnabled());
    // Drops the question from the first move, so that the count of one below stands for the new
    // question alone.
    env.dialoge->aufrufe.clear();
    env.dialoge->antworten({mrNo});
    d->btnOKClick();
    EXPECT_EQ(env.dialoge->aufrufe.size(), 1);
    // The standard folder is in force again even though the answer was No: the answer decides
    // about moving the projects, not about the change of folder.
    EXPECT_TRUE(tools->isSaveDirWinKompatible());
    EXPECT_TRUE(QFileInfo::exists(neu + QStringLiteral("P1/P1.proj")));
}

TEST_F(Einstellungen, AMoveThatLeavesProjectsBehindSaysSo) {
    speichereProjekt(QStringLiteral("P1"));
    const QString neu = env.home() + QStringLiteral("/Projekte/");
    // The folder in the way is called p1, the project P1. They count as the same name, so the
    // project must stay behind even on a file system that would allow both side by side.
    ASSERT_TRUE(QDir().mkpath(neu + QStringLiteral("p1")));
    auto d = oeffne();
    d->rboSelbstGew->click();
    ordnerAntwort = neu;
    d->btnSaveDirectoryClick();
    env.dialoge->antworten({mrYes});
    d->btnOKClick();
    // First the question whether to move, then the report about what stayed; the checks below
    // therefore look at entry 1.
    ASSERT_EQ(env.dialoge->aufrufe.size(), 2);
    EXPECT_EQ(env.dialoge->aufrufe[1].first, QStringLiteral("fehler"));
    const QString text = env.dialoge->aufrufe[1].second;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Einige Projekte konnten nicht in den neuen Ordner verschoben "
                                               "werden.")));
    // Which project stayed, where, why, and what to do.
    for (const QString& teil :
         {QStringLiteral("Im neuen Speicherordner ") + neu + QStringLiteral(" steht schon ein Ordner"),
          QStringLiteral(": P1."), QStringLiteral("verschieben Sie es dann von Hand")})
        EXPECT_TRUE(text.contains(teil)) << text.toStdString() << "\n  lacks: " << teil.toStdString();
}

// A link to a project folder stays in the old save folder, and the user is told so.
TEST_F(Einstellungen, AMoveNamesTheLinksItLeavesBehind) {
    speichereProjekt(QStringLiteral("P1"));
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    const QString alt = tools->getPathToSaveFolder();
    ASSERT_TRUE(QDir().mkpath(fremd.path() + QStringLiteral("/P2")));
    // A real project file is placed outside the save folder, so that the link made next leads to a
    // genuine project folder and not just to an empty one.
    ASSERT_TRUE(
        QFile::copy(alt + QStringLiteral("P1/P1.proj"), fremd.path() + QStringLiteral("/P2/P2.proj")));
    // The link bears a name of its own, Verweis, while its target is P2. The message has to give
    // the link's name, since that is what the user finds in the old folder.
    ASSERT_TRUE(QFile::link(fremd.path() + QStringLiteral("/P2"), alt + QStringLiteral("Verweis")));
    const QString neu = env.home() + QStringLiteral("/Projekte/");
    auto d = oeffne();
    d->rboSelbstGew->click();
    ordnerAntwort = neu;
    d->btnSaveDirectoryClick();
    env.dialoge->antworten({mrYes});
    d->btnOKClick();
    // The ordinary project still moves: a link beside it must not stop the rest. That is also why
    // the report is an information here and not an error.
    EXPECT_TRUE(QFileInfo(neu + QStringLiteral("P1/P1.proj")).isFile());
    EXPECT_TRUE(QFileInfo(alt + QStringLiteral("Verweis")).isSymLink());
    ASSERT_EQ(env.dialoge->aufrufe.size(), 2);
    EXPECT_EQ(env.dialoge->aufrufe[1].first, QStringLiteral("information"));
    const QString text = env.dialoge->aufrufe[1].second;
    for (const QString& teil :
         {QStringLiteral("Diese Einträge des alten Speicherordners ") + alt, QStringLiteral(": Verweis."),
          QStringLiteral("verschieben Sie seinen Ordner selbst")})
        EXPECT_TRUE(text.contains(teil)) << text.toStdString() << "\n  lacks: " << teil.toStdString();
}

// Finds the dialog that the menu opened, tells what it is and closes it.
QString schliesseOffenenDialog() {
    // Works only while the dialog is open, so it has to be called from a timer inside the dialog's
    // event loop. The first visible modal form is taken and closed with Cancel, so nothing gets
    // stored; with none open the result is empty. The class name comes from Qt's meta object,
    // which spares a cast to each dialog class.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TQuiranModalForm*>(w); d && d->isVisible()) {
            const QString name = QString::fromLatin1(d->metaObject()->className());
            d->btnAbbrechenClick();
            return name;
        }
    return QString();
}

TEST_F(Einstellungen, MenuAndTopBarOpenTheSettingsAndTheImprint) {
    struct Fall {
        const char* eintrag;
        const char* dialog;
    };
    const Fall faelle[] = {{"menItemEinstellungen", "TfrmMainEinstellungen"},
                           {"menItemUeberQuiran", "TfrmMainImpressum"},
                           {"menItemServicedienst", "TfrmMainServiceBerater"},
                           {"menItemFachberater", "TfrmMainFachberater"}};
    for (const Fall& f : faelle) {
        QString geoeffnet;
        // Armed before the trigger, which blocks as long as the dialog is open. The timer fires in
        // the dialog's own event loop, notes the class and closes it; armed afterwards it would
        // never get its turn. If no dialog comes up, the name stays empty and the comparison
        // fails.
        QTimer::singleShot(0, [&geoeffnet] { geoeffnet = schliesseOffenenDialog(); });
        nav->menItem(QLatin1String(f.eintrag))->trigger();
        EXPECT_EQ(geoeffnet, QLatin1String(f.dialog)) << f.eintrag;
    }
    // The pictures in the top bar are labels, not buttons, so they are found by object name and
    // get a real mouse click. The timer is needed here for the same reason as with the menu.
    for (const char* bild : {"imgOptionen", "imgHilfe"}) {
        QString geoeffnet;
        QTimer::singleShot(0, [&geoeffnet] { geoeffnet = schliesseOffenenDialog(); });
        auto* knopf = nav->findChild<QLabel*>(QLatin1String(bild));
        ASSERT_TRUE(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(geoeffnet, QLatin1String(bild) == QLatin1String("imgOptionen") ? "TfrmMainEinstellungen"
                                                                                 : "TfrmMainImpressum");
    }
}

// Does without the fixture because it needs the complete frame window, whose flags are under test.
// The services are started before the frame is built.
TEST(EinstellungenRahmen, AlwaysOnTopTakesEffectAtOnce) {
    TQuiranTestUmgebung env;
    env.starteDienste();
    TfrmMainGUIRahmen rahmen;
    rahmen.show();
    QCoreApplication::processEvents();
    // The flag must be off to begin with, or finding it set at the end would prove nothing.
    ASSERT_FALSE(rahmen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // openFormular blocks until the dialog closes, so the user's part, ticking the box and
    // pressing OK, has to run from a timer inside it.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TfrmMainEinstellungen*>(w); d && d->isVisible()) {
                d->chkStayOnTop->setChecked(true);
                d->btnOKClick();
            }
    });
    EXPECT_EQ(TfrmMainEinstellungen::openFormular(rahmen.getNavigation()), mrOk);
    EXPECT_TRUE(rahmen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags are changed. The frame has to be shown again after the
    // change, or the program would vanish from the screen on OK.
    EXPECT_TRUE(rahmen.isVisible());
    EXPECT_TRUE(env.tools()->getSpracheinstellungen()->getProgrammOptionen().alwaysStayOnTop);
}

// ---- Imprint -------------------------------------------------------------------------------------

TEST(ImpressumDaten, ReadsBothBlocksAndKeepsCommasOfUnquotedValues) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString datei = dir.filePath(QStringLiteral("impressum.ini"));
    // The doubled backslash puts the two characters \n into the file, and reading must turn them
    // into a line break. The comma in Komplementaer stands without quotes, which an ini reader
    // such as QSettings takes for a list; the value must still come back whole. Telefon is left
    // out on purpose: a missing key gives an empty text.
    ASSERT_TRUE(schreibeDatei(
        datei, "[Hersteller]\nName=Firma & Co\nAdresse=Weg 1\\nOrt\nKomplementaer=Verwaltung, Ort\n"
               "[Technik]\nEMail=technik@example.org\n"));
    const TImpressumDaten d = leseImpressum(datei);
    EXPECT_EQ(d.hersteller.name, QStringLiteral("Firma & Co"));
    EXPECT_EQ(d.hersteller.adresse, QStringLiteral("Weg 1\nOrt"));
    EXPECT_EQ(d.hersteller.komplementaer, QStringLiteral("Verwaltung, Ort"));
    EXPECT_TRUE(d.hersteller.telefon.isEmpty());
    EXPECT_EQ(d.technik.email, QStringLiteral("technik@example.org"));
    // A missing file is no error either; it gives empty fields.
    EXPECT_TRUE(leseImpressum(dir.filePath(QStringLiteral("fehlt.ini"))).hersteller.name.isEmpty());
}

TEST(ImpressumDaten, OnlyWebAddressesAreOpened) {
    struct Fall {
        const char* eingabe;
        const char* adresse;
    };
    const Fall faelle[] = {
        {"https://www.example.org/a", "https://www.example.org/a"},
        {"www.example.org", "https://www.example.org"},
        {"http://example.org", "http://example.org"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(impressumWebadresse(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.adresse))
            << f.eingabe;
}

TEST_F(Einstellungen, TheImprintShowsTheConfiguredContactsAndOpensTheirAddresses) {
    QList<QUrl> geoeffnet;
    // Catches the addresses instead of starting a browser or mail program. The callback writes
    // into the local list, so it has to be taken back before that list goes out of scope.
    setShellOeffner([&geoeffnet](const QUrl& ziel, const QString&, const QString&) {
        geoeffnet.append(ziel);
        return 42;
    });
    TfrmMainImpressum d(nav.get());
    d.show();
    EXPECT_EQ(d.getHeadline(), QStringLiteral("Impressum"));
    const TImpressumDaten daten =
        leseImpressum(tools->getPathToDataFolder() + QStringLiteral("impressum.ini"));
    // Empty values would make the search below worthless, as any label without text would match
    // them.
    ASSERT_FALSE(daten.hersteller.name.isEmpty());
    ASSERT_FALSE(daten.technik.email.isEmpty());
    QStringList texte;
    for (QLabel* l : d.findChildren<QLabel*>())
        texte << l->text();
    for (const QString& soll : {daten.hersteller.name, daten.hersteller.telefon, daten.technik.email,
                                QStringLiteral("Technischer Ansprechpartner"), QStringLiteral("Telefon:")})
        EXPECT_TRUE(texte.contains(soll)) << soll.toStdString();

    for (QLabel* l : d.findChildren<QLabel*>()) {
        // Label texts are compared with the configured values, so the clicks hit the labels
        // whatever their object names are.
        if (l->text() == daten.technik.email || l->text() == daten.hersteller.web)
            QTest::mouseClick(l, Qt::LeftButton);
    }
    QTest::mouseClick(d.findChild<QLabel*>(QStringLiteral("imgLogo")), Qt::LeftButton);
    // Taken back before the ASSERT that follows, since a failing ASSERT leaves the test at once
    // and would skip it.
    setShellOeffner(nullptr);
    // Three clicks, three addresses: the mail label opens a mailto address, while the web label
    // and the logo both open the maker's site, which is why that one is counted twice.
    ASSERT_EQ(geoeffnet.size(), 3);
    EXPECT_TRUE(geoeffnet.contains(QUrl(QStringLiteral("mailto:") + daten.technik.email)));
    EXPECT_EQ(geoeffnet.count(QUrl(daten.hersteller.web)), 2);
}

} // namespace
