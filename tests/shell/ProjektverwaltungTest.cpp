/*
 * Drives the project management pages of the main window through their own widgets and checks the
 * outcome on screen, in the open project held by tools, and on disk. The fixture starts the
 * window, saves projects through tools, and reaches the folder page and the data page by way of
 * the navigation. Message boxes are mostly answered by env.dialoge, which takes its answers before
 * the click that raises the question and records what was asked. A click may list the projects
 * anew, so tests look a row up again by its number instead of keeping the old pointer. Two tests
 * near the end replace the window after switching a flag in tools.
 */
#include "common/ProgrammTestSupport.h"
#include "common/TestSupport.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainHilfetext.h"
#include "shell/wndQuiranMainRadGridTable.h"
#include "shell/wndQuiranMainWait.h"
#include "shell/wndQuiranMainWelcome.h"
#include "shell/wndQuiranProjektverwaltungElement.h"
#include "shell/wndQuiranProjektverwaltungOrdner.h"
#include "shell/wndQuiranProjektverwaltungProjekt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Projektseiten : public HauptfensterTest<> {
protected:
    void SetUp() override { starte({}, registriereProjektverwaltung); }

    // Creates one project on disk and leaves it open in tools, so a second call starts with
    // neuesProjekt() to get an empty one. The number must be set before saving because the folder
    // is named after it. The assertions are fatal for this helper alone: on a failure it returns
    // early, and the calling test still goes on.
    void lege(const QString& nummer, const QString& bearbeiter) {
        tools->neuesProjekt();
        TQuiranProjekt* k = tools->getProjektverwaltung();
        k->setProjektnummer(nummer);
        k->setBearbeiter(bearbeiter);
        k->setBezeichnung(QStringLiteral("Haus ") + nummer);
        bool erlaubnis = false;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
        ASSERT_TRUE(QFileInfo(ordnerVon(nummer)).isDir());
    }
    // The set is chosen so that searches and lists can tell the projects apart: Hans has two of
    // them, Eva one, and the numbers are already in the order in which the page lists them.
    void legeDrei() {
        lege(QStringLiteral("Alpha-1"), QStringLiteral("Hans"));
        lege(QStringLiteral("Beta-2"), QStringLiteral("Eva"));
        lege(QStringLiteral("Gamma-3"), QStringLiteral("Hans"));
        // Gamma-3 is still open after the last lege(). Starting a new project closes it, so that
        // the tests begin with an empty number and with none of the three rows standing for the
        // open project. The window is then told, since tools was changed behind its back.
        tools->neuesProjekt();
        nav->aendereProjektnummer();
    }
    // Builds the path without looking at the disk, so it also serves for folders that must not
    // exist. filePath() does not tidy its result, which is why tests that compare it with a shown
    // path put it through QDir::cleanPath first.
    QString ordnerVon(const QString& nummer) const {
        return QDir(tools->getPathToSaveFolder()).filePath(nummer);
    }

    // Goes to the project management and turns to its second page. The menu click must come first,
    // because it provides the page list that is read next. Returns null when the list is too short
    // or the page has another type, so callers assert the result before they use it.
    TfrmProjektverwaltungOrdner* ordner() {
        nav->menItemProjektverwaltungClick();
        t_arrNaviPanel& l = nav->liste(PROJEKTVERWALTUNG);
        // A fatal assertion cannot stand in a function that returns a value, so the size is
        // reported here and the early return below keeps l[1] within the list.
        EXPECT_EQ(l.size(), 2);
        if (l.size() < 2)
            return nullptr;
        nav->wechsleZuSeite(l[1].pnlGesamt, false, false);
        // Handles the events that the page change has posted, so that callers meet the page in its
        // settled state.
        QCoreApplication::processEvents();
        return dynamic_cast<TfrmProjektverwaltungOrdner*>(l[1].frmAnzeige);
    }
    // Finds the data page by its type and not by its position, and does not turn to it. It gives
    // null while the project management has no such page, so the menu click or ordner() has to run
    // before it.
    TfrmProjektverwaltungProjekt* datenseite() {
        for (const t_NaviPanel& e : nav->liste(PROJEKTVERWALTUNG))
            if (auto* p = dynamic_cast<TfrmProjektverwaltungProjekt*>(e.frmAnzeige))
                return p;
        return nullptr;
    }
    // The table hands out its rows as the general row type. The static_cast holds because the
    // folder page fills its table with rows of this one type; it is not checked at run time.
    QList<TfrmProjektverwaltungElement*> zeilen(TfrmProjektverwaltungOrdner* o) {
        QList<TfrmProjektverwaltungElement*> r;
        for (auto* z : TfrmQuiranRadGridElement::elementZeilen(o->getTable()->getPnlElementlist()))
            r.append(static_cast<TfrmProjektverwaltungElement*>(z));
        return r;
    }
    // Keeps the order of the rows, so that comparing the result with a list checks the sorting as
    // well as the contents.
    QStringList gezeigt(TfrmProjektverwaltungOrdner* o) {
        QStringList r;
        for (auto* z : zeilen(o))
            r << z->lblProjektVal->text();
        return r;
    }
    // Compares the number shown in the row's label and not the one in its edit field, so a row is
    // still found under its old number while a new one has been typed but not applied. Gives null
    // if no row matches.
    TfrmProjektverwaltungElement* zeileMit(TfrmProjektverwaltungOrdner* o, const QString& nummer) {
        for (auto* z : zeilen(o))
            if (z->lblProjektVal->text() == nummer)
                return z;
        return nullptr;
    }
    // An empty result is how the tests recognise a new project that has not been given a number.
    QString aktuelleNummer() const { return tools->getProjektverwaltung()->getProjektnummer(); }
};

// Alpha-1 and Gamma-3 both belong to Hans, but just one of them contains "gamma". A search that
// was content with one matching word would therefore leave two rows. The words are typed in
// another case than the stored text, so the test also fixes that case does not matter.
TEST_F(Projektseiten, SearchNeedsEveryWordAndResetListsAll) {
    legeDrei();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    EXPECT_EQ(gezeigt(o),
              (QStringList{QStringLiteral("Alpha-1"), QStringLiteral("Beta-2"), QStringLiteral("Gamma-3")}));
    // The button follows the filter: disabled with the full list, enabled while a search is in
    // force, disabled again after the reset.
    EXPECT_FALSE(o->getBtnZuruecksetzen()->isEnabled());
    // Words that no date or time can hold: the search also looks at the projects' dates.
    o->getEdtSuche()->setText(QStringLiteral("HANS gamma"));
    // Return in the search field starts the search, with no click on the search button.
    QTest::keyClick(o->getEdtSuche(), Qt::Key_Return);
    EXPECT_EQ(gezeigt(o), QStringList{QStringLiteral("Gamma-3")});
    EXPECT_TRUE(o->getBtnZuruecksetzen()->isEnabled());
    o->btnZuruecksetzenClick();
    EXPECT_EQ(gezeigt(o).size(), 3);
    EXPECT_TRUE(o->getEdtSuche()->text().isEmpty());
    EXPECT_FALSE(o->getBtnZuruecksetzen()->isEnabled());
}

// After a refused rename the typed number could linger in the row. If deleting then went by that
// text, a delete on the row of Alpha-1 would hit Beta-2. The test therefore deletes right after
// the refusal and checks which folder is gone.
TEST_F(Projektseiten, ARefusedRenameListsAgainSoThatDeleteHitsTheShownProject) {
    legeDrei();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    // One refused rename: the row to work on, the number typed into it, and the answers in the
    // order in which the boxes come.
    struct Fall {
        const char* zeile;
        const char* neu;
        QList<int> antworten; // rename question(s), then the delete question
    };
    // Onto an existing project answered No, and onto a name that cannot name a folder.
    const Fall faelle[] = {
        {"Alpha-1", "Beta-2", {mrNo, mrYes}},
        {"Gamma-3", "..", {mrOk, mrYes}},
    };
    // The cases build on one another: the first removes Alpha-1 and the second Gamma-3. Beta-2,
    // the target of the first rename, must be the one left at the end, neither overwritten nor
    // deleted.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.neu);
        const QString zeile = QString::fromUtf8(f.zeile);
        TfrmProjektverwaltungElement* z = zeileMit(o, zeile);
        ASSERT_TRUE(z);
        z->edtProjektnummer->setText(QString::fromUtf8(f.neu));
        // Both answers are queued at once, before the click. For Alpha-1, mrNo declines the rename
        // onto Beta-2 and mrYes confirms the later delete; for Gamma-3, mrOk closes the message
        // about the unusable name.
        env.dialoge->antworten(f.antworten);
        z->btnUmbenennen->click();
        // The refusal lists the projects again, so z may belong to the former list. The row is
        // fetched anew under its old number, which also proves that the number did not change.
        TfrmProjektverwaltungElement* danach = zeileMit(o, zeile);
        ASSERT_TRUE(danach);
        EXPECT_EQ(danach->getProjekt()->getProjektnummer(), zeile);
        // The edit field has to be back at the old number too, not just the project behind the
        // row.
        EXPECT_EQ(danach->edtProjektnummer->text(), zeile);
        danach->imgDeleteClick();
        EXPECT_FALSE(QFileInfo::exists(ordnerVon(zeile)));
        EXPECT_FALSE(gezeigt(o).contains(zeile));
    }
    EXPECT_EQ(gezeigt(o), QStringList{QStringLiteral("Beta-2")});

    // A path in the number stays one folder name below the save folder.
    TfrmProjektverwaltungElement* z = zeileMit(o, QStringLiteral("Beta-2"));
    // The three slashes become underscores while the dots stay, so x/../../ausserhalb turns into
    // x_.._.._ausserhalb. Without separators the dots are ordinary characters of a single folder
    // name.
    z->edtProjektnummer->setText(QStringLiteral("x/../../ausserhalb"));
    env.dialoge->antworten({mrOk});
    z->btnUmbenennen->click();
    EXPECT_EQ(gezeigt(o), QStringList{QStringLiteral("x_.._.._ausserhalb")});
    EXPECT_TRUE(QFileInfo(ordnerVon(QStringLiteral("x_.._.._ausserhalb"))).isDir());
    EXPECT_FALSE(
        QFileInfo::exists(QDir(tools->getPathToSaveFolder()).filePath(QStringLiteral("../../ausserhalb"))));
}

// Rename with the number left as it is saves what else the row holds, into the open project too.
TEST_F(Projektseiten, RenameWithTheNumberUnchangedSavesTitleAndDetails) {
    legeDrei();
    // Beta-2 is opened first so that the row and the open project are the same one. The rename
    // then has to reach the row, the stored project and the header in tools.
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Beta-2"), QString()));
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    TfrmProjektverwaltungElement* z = zeileMit(o, QStringLiteral("Beta-2"));
    ASSERT_TRUE(z);
    z->edtProjektname->setText(QStringLiteral("Schule Nord"));
    z->edtBearbeiter->setText(QStringLiteral("Jana"));
    z->memBeschreibung->setPlainText(QStringLiteral("zweiter Bauabschnitt"));
    // Drops what was recorded earlier, so that the loop after the click judges the messages of
    // this rename alone.
    env.dialoge->aufrufe.clear();
    env.dialoge->antworten({mrOk});
    z->btnUmbenennen->click();

    // Each record is a pair of the kind of box and its text. The title was typed just before, so a
    // complaint that the project has no name would mean that the typed title was not taken over.
    for (const auto& a : env.dialoge->aufrufe)
        EXPECT_NE(a.second, QStringLiteral("Projektname nicht gesetzt.")) << a.first.toStdString();
    TfrmProjektverwaltungElement* danach = zeileMit(o, QStringLiteral("Beta-2"));
    ASSERT_TRUE(danach);
    EXPECT_EQ(danach->edtProjektname->text(), QStringLiteral("Schule Nord"));
    EXPECT_EQ(danach->lblBearbeiterVal->text(), QStringLiteral("Jana"));
    // Asks tools for the project instead of reading widgets, which shows that the new values were
    // stored and not merely left standing in the row.
    const auto liste = tools->listProjekte(QStringLiteral("Beta-2"));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0]->getBezeichnung(), QStringLiteral("Schule Nord"));
    EXPECT_EQ(liste[0]->getBearbeiter(), QStringLiteral("Jana"));
    EXPECT_EQ(liste[0]->getBeschreibung(), QStringLiteral("zweiter Bauabschnitt"));
    // The open project is that project: its header follows, so that its next save keeps the title.
    EXPECT_EQ(tools->getProjektverwaltung()->getBezeichnung(), QStringLiteral("Schule Nord"));
    EXPECT_EQ(tools->getProjektverwaltung()->getBearbeiter(), QStringLiteral("Jana"));
}

// Six rows are enough to make the list longer than the visible area. The test then compares
// heights: the content must reach at least to the lower edge of the table, or the last rows could
// not be scrolled to.
TEST_F(Projektseiten, ALongListMakesTheContentAreaScrollToItsEnd) {
    for (int i = 1; i <= 6; ++i)
        lege(QStringLiteral("P-%1").arg(i), QStringLiteral("X"));
    tools->neuesProjekt();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    QCoreApplication::processEvents();
    QWidget* inhalt = nav->getInhaltsBereich();
    const QWidget* tabelle = o->getTable();
    // The lower edge of the table in the coordinates of the content area, so that it can be
    // compared with heights there, however deeply the table is nested. mapTo() requires that the
    // content area is an ancestor of the table.
    const int unten = tabelle->mapTo(inhalt, QPoint(0, tabelle->height())).y();
    // Guards the premise: if the list fitted into the area, the checks that follow would pass
    // without showing anything about scrolling.
    ASSERT_GT(unten, inhalt->parentWidget()->height()) << "the list must be longer than the area";
    EXPECT_GE(inhalt->height(), unten);
    EXPECT_GE(o->height(), unten);
    // A short page shown next needs no scrolling.
    nav->wechsleZuSeite(nav->liste(PROJEKTVERWALTUNG)[0].pnlGesamt, false, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(nav->aktuelleSeite(), datenseite());
    // The content shrinks back to the height of its parent. If it kept the height of the long
    // list, the short page would scroll into empty space.
    EXPECT_EQ(inhalt->height(), inhalt->parentWidget()->height());
}

// With No as the answer, the folder on disk and the row on the page both have to survive, and the
// recorded box has to be a confirmation and not a mere message.
TEST_F(Projektseiten, DeleteAsksAndNoKeepsTheProject) {
    legeDrei();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    env.dialoge->antworten({mrNo});
    zeileMit(o, QStringLiteral("Beta-2"))->imgDeleteClick();
    EXPECT_TRUE(QFileInfo(ordnerVon(QStringLiteral("Beta-2"))).isDir());
    EXPECT_EQ(gezeigt(o).size(), 3);
    ASSERT_FALSE(env.dialoge->aufrufe.isEmpty());
    EXPECT_EQ(env.dialoge->aufrufe.first().first, QStringLiteral("bestaetigung"));
    // An index outside the list does nothing.
    o->loescheProjekt(-1);
    // Three rows have the indexes 0 to 2, so -1 and 3 are the nearest values outside on either
    // side.
    o->loescheProjekt(3);
    EXPECT_EQ(gezeigt(o).size(), 3);
}

// Clicks Open on the same row three times with unsaved changes and takes a different way out each
// time: Yes followed by Cancel in the save dialog, Cancel at the question itself, and No. The
// first two must leave the open project as it is; the third discards the changes and opens Beta-2.
TEST_F(Projektseiten, OpeningAsksToSaveFirstAndCancelKeepsTheOpenProject) {
    legeDrei();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    int dialoge = 0;
    // Stands in for the modal save dialog, counting its calls and answering as if the user had
    // cancelled it. The counter is captured by reference, so it has to outlive the clicks.
    setProjektSichernDialog([&](QWidget*) {
        ++dialoge;
        return mrCancel;
    });
    // A change that has not been saved is what makes opening another project ask first.
    tools->getProjektverwaltung()->setBeschreibung(QStringLiteral("ungesichert"));
    env.dialoge->antworten({mrYes});
    zeileMit(o, QStringLiteral("Beta-2"))->btnLaden->click();
    // One call shows that Yes really led into the save dialog; without it, the unchanged project
    // could have had another cause.
    EXPECT_EQ(dialoge, 1);
    EXPECT_TRUE(aktuelleNummer().isEmpty());
    EXPECT_EQ(nav->getProgrammteilIndex(), PROJEKTVERWALTUNG);

    env.dialoge->antworten({mrCancel});
    zeileMit(o, QStringLiteral("Beta-2"))->btnLaden->click();
    EXPECT_TRUE(aktuelleNummer().isEmpty());

    env.dialoge->antworten({mrNo});
    zeileMit(o, QStringLiteral("Beta-2"))->btnLaden->click();
    EXPECT_EQ(aktuelleNummer(), QStringLiteral("Beta-2"));
    // The project has no program part, so opening it leads to the selection list.
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_TRUE(nav->getLblProjektname()->text().endsWith(QStringLiteral("Beta-2")));
    // Indexes outside the list yield a result that asks for nothing to be shown, and the open
    // project stays what it was.
    EXPECT_EQ(o->loadElement(-1).haveToShow, false);
    EXPECT_EQ(o->loadElement(99).haveToShow, false);
    EXPECT_EQ(aktuelleNummer(), QStringLiteral("Beta-2"));

    // Shown again, the folder page turns to the open project's page and expands its row.
    TfrmProjektverwaltungOrdner* wieder = ordner();
    // The page object is reused when the project management is entered again, so pointers to the
    // page itself stay usable, unlike those to its rows.
    ASSERT_EQ(wieder, o);
    TfrmProjektverwaltungElement* z = zeileMit(o, QStringLiteral("Beta-2"));
    ASSERT_TRUE(z);
    // Beta-2 is the second of three rows, so it is expanded for being the open project and not for
    // being the last in the list.
    EXPECT_TRUE(z->isActivated());
}

TEST_F(Projektseiten, ANewProjectFromTheFolderPageOffersToSaveAndStopsOnCancel) {
    legeDrei();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Beta-2"), QString()));
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    setProjektSichernDialog([](QWidget*) { return mrCancel; });
    tools->getProjektverwaltung()->setBeschreibung(QStringLiteral("ungesichert"));
    // The first answer agrees to a new project, the second to saving the open one. The replaced
    // save dialog then cancels, and that cancel has to stop the whole action, leaving Beta-2 open.
    env.dialoge->antworten({mrYes, mrYes});
    o->getTable()->imgAddElementClick();
    EXPECT_EQ(aktuelleNummer(), QStringLiteral("Beta-2"));

    // Again Yes to the new project, but No to saving: the change is discarded, the number becomes
    // empty and the data page is shown for the new entries.
    env.dialoge->antworten({mrYes, mrNo});
    o->getTable()->imgAddElementClick();
    EXPECT_TRUE(aktuelleNummer().isEmpty());
    EXPECT_EQ(nav->aktuelleSeite(), datenseite());
}

// "Neues Projekt" puts its question as the part list does, from the top bar and from the folder page alike:
// with No preselected, so that a Return keeps the open project.
TEST_F(Projektseiten, TheNewProjectQuestionKeepsTheProjectOnReturnFromTheTopBarAndTheFolderPage) {
    legeDrei();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Beta-2"), QString()));
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    setDialogService(std::make_unique<TQuiranStandardDialogService>());
    // The two ways to the same question. Both clicks are kept as functions so that the loop can
    // put them through identical checks.
    const struct {
        const char* wo;
        std::function<void()> klick;
    } faelle[] = {
        {"top bar", [this] { nav->imgNeuesProjektClick(); }},
        {"folder page", [o] { o->getTable()->imgAddElementClick(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wo);
        QStringList texte;
        QString vorbelegt;
        // Has to be set up before the click: the box runs its own event loop inside f.klick(), and
        // code after the call runs once the box is closed. The timer fires within that loop, reads
        // the box and then closes it.
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d)
                return;
            for (const QLabel* l : d->findChildren<QLabel*>())
                texte << l->text();
            // The text is noted just for a button that has the focus and is the default as well.
            // Otherwise vorbelegt stays empty and the comparison after the click fails.
            auto* knopf = qobject_cast<QPushButton*>(d->focusWidget());
            if (knopf && knopf->isDefault())
                vorbelegt = knopf->text();
            // Sends Return to where the keyboard would send it. This also ends the box; without it
            // f.klick() would not come back.
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
        });
        f.klick();
        // Shows that the expected box was the one that came up. If there was no box, texte is
        // empty and the test fails here, instead of passing because the project had not changed
        // anyway.
        EXPECT_TRUE(texte.contains(QStringLiteral("Möchten Sie ein neues Projekt anlegen?")))
            << texte.join(u'|').toStdString();
        EXPECT_EQ(vorbelegt, getLocalizedText(2126, QStringLiteral("No")));
        EXPECT_EQ(aktuelleNummer(), QStringLiteral("Beta-2"));
    }
}

TEST_F(Projektseiten, TheSaveDialogSavesOnOkAndStaysOpenWhenTheWriteFails) {
    tools->neuesProjekt();
    // No project has been saved in this test yet, so the save folder may not exist, and the file
    // that is to block the project folder needs it.
    QDir().mkpath(tools->getPathToSaveFolder());
    // A file where the project folder must go makes the write fail.
    QFile sperre(ordnerVon(QStringLiteral("Delta-4")));
    // Opening for writing creates the file; its contents do not matter, since its name alone keeps
    // a folder of that name from being created.
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();

    TfrmProjektverwaltungProjektModal dlg(nav.get());
    dlg.FormCreate();
    dlg.show();
    QCoreApplication::processEvents();
    TfrmProjektverwaltungProjekt* seite = dlg.getProjektSeite();
    ASSERT_TRUE(seite);
    // In the dialog, OK does the saving, so the page's own save button is hidden. isVisibleTo()
    // asks about the button within its page, whatever the state of the window around it.
    EXPECT_FALSE(seite->btnSpeichern->isVisibleTo(seite));
    // Typed but not yet left: OK takes the text all the same.
    seite->edtProjektnummer->setText(QStringLiteral("Delta-4"));
    // The write fails, and the dialog must neither close nor report mrOk. Otherwise the caller
    // would take the project for saved and could go on to discard it.
    dlg.getBtnOK()->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), mrOk);
    ASSERT_FALSE(env.dialoge->aufrufe.isEmpty());
    EXPECT_EQ(env.dialoge->aufrufe.last().first, QStringLiteral("fehler"));

    // With the obstacle gone, the same dialog succeeds on the next OK without the number being
    // typed again, so the failed attempt has kept the input.
    ASSERT_TRUE(QFile::remove(ordnerVon(QStringLiteral("Delta-4"))));
    dlg.getBtnOK()->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), mrOk);
    EXPECT_TRUE(QFileInfo(ordnerVon(QStringLiteral("Delta-4"))).isDir());
    EXPECT_EQ(env.dialoge->aufrufe.last().first, QStringLiteral("information"));
}

// Saving is agreed to but cannot be done, and the user then gives up. The question must return
// mrCancel in that case, since Yes or No would let the caller go on and lose the project.
TEST_F(Projektseiten, ClosingIsRefusedWhileTheProjectCannotBeWritten) {
    tools->neuesProjekt();
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Delta-4"));
    QDir().mkpath(tools->getPathToSaveFolder());
    QFile sperre(ordnerVon(QStringLiteral("Delta-4")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    bool gesehen = false;
    // Set up before the question, because the save dialog blocks in its own event loop inside
    // frageProjektSichern(). The dialog belongs to that call, so it is searched for among the
    // top-level windows.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TfrmProjektverwaltungProjektModal*>(w); d && d->isVisible()) {
                gesehen = true;
                d->getBtnOK()->click();
                EXPECT_TRUE(d->isVisible());
                // Ends the dialog after the failed OK; as long as it stays open,
                // frageProjektSichern() does not return.
                d->btnAbbrechenClick();
            }
    });
    env.dialoge->antworten({mrYes});
    EXPECT_EQ(nav->frageProjektSichern(), mrCancel);
    // The expectations inside the timer run just if the dialog was found. The flag turns a dialog
    // that did not appear into a failure.
    EXPECT_TRUE(gesehen);
}

// Follows the values in both directions: from a field to the header when the focus leaves the
// field, and from the header to the fields in aktualisiere().
TEST_F(Projektseiten, TheDataPageWritesAFieldToTheHeaderWhenItIsLeft) {
    nav->menItemProjektverwaltungClick();
    TfrmProjektverwaltungProjekt* daten = datenseite();
    ASSERT_TRUE(daten);
    ASSERT_EQ(nav->aktuelleSeite(), daten);
    TQuiranProjekt* kopf = tools->getProjektverwaltung();
    daten->edtProjektname->setFocus();
    daten->edtProjektname->selectAll();
    QTest::keyClicks(daten->edtProjektname, QStringLiteral("Schule Nord"));
    // While the field still has the focus, the typed text is in the field alone. The header
    // receives it with the change of focus that comes next.
    EXPECT_TRUE(kopf->getBezeichnung().isEmpty());
    daten->memBeschreibung->setFocus();
    EXPECT_EQ(kopf->getBezeichnung(), QStringLiteral("Schule Nord"));
    QTest::keyClicks(daten->memBeschreibung, QStringLiteral("Anbau"));
    daten->edtDatum->setFocus();
    EXPECT_EQ(kopf->getBeschreibung(), QStringLiteral("Anbau"));

    // Showing the header's values writes nothing back.
    kopf->setBearbeiter(QStringLiteral("Eva"));
    daten->aktualisiere();
    EXPECT_EQ(daten->edtBearbeiter->text(), QStringLiteral("Eva"));
    // Filling a field from the header must not count as typing. Otherwise leaving the field later
    // would write the shown value back as if the user had entered it.
    EXPECT_FALSE(daten->bindungen().hatOffeneEingabe(daten->edtBearbeiter));
    // A typed number is cleaned by the header and shown cleaned.
    daten->edtProjektnummer->setFocus();
    daten->edtProjektnummer->selectAll();
    QTest::keyClicks(daten->edtProjektnummer, QStringLiteral("Haus 7"));
    daten->edtDatum->setFocus();
    // The space in "Haus 7" becomes an underscore. The field has to show the result, so that the
    // user sees the number under which the project will be saved.
    EXPECT_EQ(kopf->getProjektnummer(), QStringLiteral("Haus_7"));
    EXPECT_EQ(daten->edtProjektnummer->text(), QStringLiteral("Haus_7"));
}

// Opening needs no box to close: a project of one part opens on that part, one of several or of none
// on the selection list, which marks its parts.
TEST_F(Projektseiten, OpeningLandsOnTheProjectsPartWithoutABox) {
    // The table covers one part, another single part, two parts and none. Just the cases with a
    // single part expect to land in that part; two parts and none both lead to the selection list.
    const struct {
        const char* nummer;
        QList<t_enumProgrammteil> teile;
        t_enumProgrammteil landetIn;
    } faelle[] = {
        {"Kalt-1", {KALTWASSERNETZ}, KALTWASSERNETZ},
        {"Solar-2", {SOLARANLAGE}, SOLARANLAGE},
        {"Beide-3", {KALTWASSERNETZ, SOLARANLAGE}, AUSWAHL},
        {"Leer-4", {}, AUSWAHL},
    };
    // Builds and saves the four projects first, so that the second loop opens them all from one
    // finished list.
    for (const auto& fall : faelle) {
        tools->neuesProjekt();
        for (const t_enumProgrammteil teil : fall.teile) {
            bool regionGleich = true;
            // Adds one program part to the new project by its key. It is fatal because a project
            // with a missing part would be expected to land elsewhere.
            ASSERT_TRUE(tools->integriereDaten(programmteilInfo(teil)->key, regionGleich, false, false));
        }
        tools->getProjektverwaltung()->setProjektnummer(QString::fromLatin1(fall.nummer));
        bool erlaubnis = false;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    }
    // Leaves a fresh project open, so that the first opening in the next loop has nothing to save
    // and raises no question.
    tools->neuesProjekt();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.nummer);
        TfrmProjektverwaltungOrdner* o = ordner();
        ASSERT_TRUE(o);
        // Cleared for each project, so that the empty record after the click speaks for this
        // opening alone.
        env.dialoge->aufrufe.clear();
        zeileMit(o, QString::fromLatin1(fall.nummer))->btnLaden->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(aktuelleNummer(), QString::fromLatin1(fall.nummer));
        EXPECT_TRUE(env.dialoge->aufrufe.isEmpty()) << env.dialoge->aufrufe.value(0).second.toStdString();
        EXPECT_EQ(nav->getProgrammteilIndex(), fall.landetIn);
        // The selection list has no entry of its own in this check and shows the welcome page; a
        // program part shows the first page of its list.
        if (fall.landetIn == AUSWAHL) {
            EXPECT_EQ(nav->aktuelleSeite(), nav->getWelcomePage());
        } else {
            ASSERT_FALSE(nav->liste(fall.landetIn).isEmpty());
            EXPECT_EQ(nav->aktuelleSeite(), nav->liste(fall.landetIn).first().frmAnzeige);
        }
        EXPECT_TRUE(nav->getLblProjektname()->text().endsWith(QString::fromLatin1(fall.nummer)));
        // The number of marked parts has to match the project just opened: 1, 1, 2 and 0 in turn.
        // Marks left over from the project before would show here.
        EXPECT_EQ(tools->countAktiveProgrammteile(), fall.teile.size());
    }
}

// The pages are built in German first and then switched, so the test shows that existing widgets
// are given new texts and not just that new ones start in English.
TEST_F(Projektseiten, TheLanguageSwitchShowsEnglishOnEveryBuiltPage) {
    legeDrei();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    TfrmProjektverwaltungProjekt* daten = datenseite();
    ASSERT_TRUE(daten);
    // These widgets are looked up by object name before the switch and read again afterwards
    // through the same pointers, so the switch has to relabel them in place.
    auto* suche = o->findChild<QPushButton*>(QStringLiteral("btnSuche"));
    auto* titel = daten->findChild<QLabel*>(QStringLiteral("lblProjektname"));
    ASSERT_TRUE(suche && titel);
    EXPECT_EQ(suche->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(titel->text(), QStringLiteral("Projektbezeichnung"));
    EXPECT_EQ(nav->menItem(QStringLiteral("menItemMinimize"))->text(), QStringLiteral("Minimieren"));
    // Kept for a comparison afterwards that asks just for a different text and does not fix the
    // English wording.
    const QString heizungDe = nav->menItem(QStringLiteral("menItemHeizungsanlage"))->text();

    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    // Stays at its default value if the loop finds no match; the assertion after the loop catches
    // that before the language is set.
    t_SpracheZuID englisch;
    for (const t_SpracheZuID& sp : quiranSprachen())
        if (sp.windowsID == 9)
            englisch = sp;
    ASSERT_EQ(englisch.windowsID, 9);
    // This sets the language in tools; the widgets follow with aendereSprache() on the window, so
    // the two calls belong together in this order.
    s->aendereRegionUndSprache(TQuiranSpracheinstellungen::sucheRegion(INTERNATIONAL), englisch);
    env.dialoge->aufrufe.clear();
    nav->aendereSprache(AUSWAHL, false);

    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
    // The switch must leave the user where he was: still in the project management and on the same
    // folder page, without a box.
    EXPECT_EQ(nav->getProgrammteilIndex(), PROJEKTVERWALTUNG);
    EXPECT_EQ(nav->aktuelleSeite(), o);
    EXPECT_EQ(suche->text(), QStringLiteral("Search"));
    EXPECT_EQ(o->findChild<QPushButton*>(QStringLiteral("btnZuruecksetzen"))->text(),
              QStringLiteral("Reset"));
    EXPECT_EQ(o->getTable()->getLblElemHeadline()->text(), QStringLiteral("Projects"));
    EXPECT_EQ(o->getHeadline(), QStringLiteral("Project folder"));
    EXPECT_EQ(titel->text(), QStringLiteral("Project title"));
    EXPECT_EQ(daten->btnSpeichern->text(), QStringLiteral("Save"));
    // Rows are fetched after the switch, because it lists the projects anew and earlier row
    // pointers would belong to the old list.
    const auto z = zeilen(o);
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(z.first()->btnLaden->text(), QStringLiteral("Open project"));
    EXPECT_EQ(nav->menItem(QStringLiteral("menItemMinimize"))->text(), QStringLiteral("Minimize"));
    EXPECT_EQ(nav->menItem(QStringLiteral("menItemProjektverwaltung"))->text(),
              tools->getLocalizedString(3090, QStringLiteral("?")));
    EXPECT_NE(nav->menItem(QStringLiteral("menItemHeizungsanlage"))->text(), heizungDe);
    // The shell's own pages and panels follow as well.
    EXPECT_EQ(nav->getWaitPage()->getHeadline(), QStringLiteral("Please wait..."));
    auto* willkommen = nav->getWelcomePage()->findChild<QLabel*>(QStringLiteral("lblContent"));
    ASSERT_TRUE(willkommen);
    EXPECT_TRUE(willkommen->text().startsWith(QStringLiteral("Design software")))
        << willkommen->text().toStdString();
    EXPECT_EQ(nav->findChild<QLabel*>(QStringLiteral("lblHaupt"))->text(), QStringLiteral("Program parts"));
    EXPECT_EQ(nav->getHilfe()->findChild<QLabel*>(QStringLiteral("lblHeader"))->text(),
              QStringLiteral("Help"));
}

// The folder page's header row names its columns whole in every language: the person in charge is the
// longest title in English.
TEST_F(Projektseiten, TheFolderHeaderRowShowsEveryColumnTitleWholeInEveryLanguage) {
    legeDrei();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    // Remembered so that the language in tools can be set back once the loop is through.
    const t_SpracheZuID vorher = s->getSprache();
    for (const t_SpracheZuID& sp : quiranSprachen()) {
        if (sp.windowsID < 0)
            continue;
        s->aendereRegionUndSprache(TQuiranSpracheinstellungen::sucheRegion(CZECHIA), sp);
        nav->aendereSprache(AUSWAHL, false);
        QCoreApplication::processEvents();
        // The switch lists the projects anew, with a header row of its own.
        TfrmProjektverwaltungElement* kopf = nullptr;
        // The panel's children include project rows and may include a hidden header from an
        // earlier listing. The type, the header flag and isHidden() together single out the header
        // in use.
        for (QObject* c : o->getTable()->getPnlElementlist()->children())
            if (auto* z = qobject_cast<TfrmProjektverwaltungElement*>(c);
                z && z->isElementAHeader() && !z->isHidden())
                kopf = z;
        ASSERT_TRUE(kopf);
        for (const QLabel* l :
             {kopf->lblNrVal, kopf->lblProjektVal, kopf->lblBearbeiterVal, kopf->lblDatumVal}) {
            // An empty title has no width and would pass the comparison below, so it is ruled out
            // first.
            ASSERT_FALSE(l->text().isEmpty()) << l->objectName().toStdString();
            // Measures the text in the label's own font; a title wider than its label would be cut
            // off.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
                << sp.sprachbezeichnung.toStdString() << ": " << l->text().toStdString();
        }
    }
    s->aendereRegionUndSprache(TQuiranSpracheinstellungen::sucheRegion(GERMANY), vorher);
}

// A folder of the save folder that does not open is listed under its name as it stands, says why in its
// row, and its Open tells that cause at once: nothing is asked, opened or renamed.
TEST_F(Projektseiten, AFolderThatDoesNotOpenIsListedWithItsCauseAndOpensNothing) {
    legeDrei();
    // A copy of Beta-2 under another name, as a file manager makes it.
    const QString kopie = ordnerVon(QStringLiteral("Beta-2 Kopie"));
    ASSERT_TRUE(QDir().mkpath(kopie));
    // The files keep the name Beta-2 inside the folder "Beta-2 Kopie". This mismatch between
    // folder and project is what makes the copy refuse to open.
    for (const char* endung : {".proj", ".adg", ".quiran"})
        ASSERT_TRUE(QFile::copy(ordnerVon(QStringLiteral("Beta-2")) + QStringLiteral("/Beta-2") +
                                    QLatin1String(endung),
                                kopie + QStringLiteral("/Beta-2") + QLatin1String(endung)));
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Alpha-1"), QString()));
    // With an unsaved change, opening an ordinary project would ask about saving. That makes it
    // visible whether the refused row stops before that question.
    tools->getProjektverwaltung()->setBeschreibung(QStringLiteral("ungesichert"));
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    EXPECT_EQ(gezeigt(o), (QStringList{QStringLiteral("Alpha-1"), QStringLiteral("Beta-2"),
                                       QStringLiteral("Beta-2 Kopie"), QStringLiteral("Gamma-3")}));
    // The part of the cause that names the project found inside the folder. The checks look for
    // this piece, so the wording around it may change.
    const QString grund = QStringLiteral("hier „Beta-2“");
    const struct {
        const char* zeile;
        bool abgelehnt;
    } faelle[] = {{"Beta-2 Kopie", true}, {"Beta-2", false}};
    // Runs the same checks on the copy and on the intact Beta-2 with opposite expectations, so
    // that a row marked as refused by mistake is noticed as well.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        TfrmProjektverwaltungElement* z = zeileMit(o, QString::fromUtf8(f.zeile));
        ASSERT_TRUE(z);
        // isHidden() reports whether the widget itself was hidden, so the result does not depend
        // on whether the row around it is expanded.
        EXPECT_EQ(z->scrAblehnung->isHidden(), !f.abgelehnt);
        EXPECT_EQ(z->lblAblehnung->text().contains(grund), f.abgelehnt);
        EXPECT_EQ(z->lblProjektVal->toolTip().contains(grund), f.abgelehnt);
        EXPECT_EQ(z->edtProjektnummer->isHidden(), f.abgelehnt);
        EXPECT_EQ(z->btnUmbenennen->isEnabled(), !f.abgelehnt);
        EXPECT_EQ(z->lblBearbeiterVal->text(),
                  f.abgelehnt ? QStringLiteral("nicht zu öffnen") : QStringLiteral("Eva"));
    }
    env.dialoge->aufrufe.clear();
    zeileMit(o, QStringLiteral("Beta-2 Kopie"))->btnLaden->click();
    // Exactly one box may come, the error with its cause. A question about saving Alpha-1 would be
    // a second one.
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().first, QStringLiteral("fehler"));
    EXPECT_TRUE(env.dialoge->aufrufe.first().second.contains(grund));
    EXPECT_EQ(aktuelleNummer(), QStringLiteral("Alpha-1"));
    EXPECT_EQ(tools->getProjektverwaltung()->getBeschreibung(), QStringLiteral("ungesichert"));
    // The file still has its old name, so the attempt did not adapt the copy to its folder.
    EXPECT_TRUE(QFileInfo::exists(kopie + QStringLiteral("/Beta-2.adg")));
}

// Of two projects of one number, the one opened from another folder is shown with its folder on both
// pages, and the save folder's project of that number is not taken for it.
TEST_F(Projektseiten, AProjectOpenedFromAnotherFolderShowsItsFolderAndIsNotTheListedOne) {
    lege(QStringLiteral("Schule"), QStringLiteral("Eva"));
    // The last row of a list opens by itself: Schule is not the last one.
    lege(QStringLiteral("Turnhalle"), QStringLiteral("Eva"));
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    // The base folder handed to ladeProjekt() is the one that contains the project folder, here
    // Archiv, with Schule below it. An empty base stands for the save folder.
    const QString archiv = fremd.path() + QStringLiteral("/Archiv/");
    ASSERT_TRUE(QDir().mkpath(archiv + QStringLiteral("Schule")));
    for (const char* endung : {".proj", ".adg", ".quiran"})
        ASSERT_TRUE(QFile::copy(ordnerVon(QStringLiteral("Schule")) + QStringLiteral("/Schule") +
                                    QLatin1String(endung),
                                archiv + QStringLiteral("Schule/Schule") + QLatin1String(endung)));
    // The whole text of a label that may be cut to its width.
    const auto ganz = [](const QLabel* l) { return l->toolTip().isEmpty() ? l->text() : l->toolTip(); };
    // Both cases load the number Schule and differ in the folder alone. The row in the list may be
    // expanded just for the second, which shows that the comparison goes by folder and not by
    // number.
    const struct {
        const char* fall;
        QString basis;
        QString ordner;
        bool istGelistete;
    } faelle[] = {
        {"the copy in the archive", archiv, archiv + QStringLiteral("Schule"), false},
        {"the project of the save folder", QString(), ordnerVon(QStringLiteral("Schule")), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Schule"), f.basis));
        // Loading through tools bypasses the window, so it is told here to bring its top bar up to
        // date.
        nav->aendereProjektnummer();
        TfrmProjektverwaltungOrdner* o = ordner();
        ASSERT_TRUE(o);
        EXPECT_TRUE(o->getLblGeoeffnet()->isVisibleTo(o));
        EXPECT_EQ(o->getLblGeoeffnet()->text(), QStringLiteral("Zurzeit geöffnet:"));
        EXPECT_EQ(ganz(o->getLblGeoeffnetWert()), f.ordner);
        TfrmProjektverwaltungElement* z = zeileMit(o, QStringLiteral("Schule"));
        ASSERT_TRUE(z);
        EXPECT_EQ(z->isActivated(), f.istGelistete);
        TfrmProjektverwaltungProjekt* daten = datenseite();
        ASSERT_TRUE(daten);
        // The folder page is the one being shown, so the data page is refreshed by hand before its
        // labels are read.
        daten->aktualisiere();
        EXPECT_EQ(daten->lblOrdner->text(), QStringLiteral("Projektordner:"));
        EXPECT_EQ(ganz(daten->lblOrdnerWert), f.ordner);
        EXPECT_EQ(nav->getLblProjektname()->toolTip(), f.ordner);
    }
    // A new project names the folder it will be saved to, and the folder page no open one.
    tools->neuesProjekt();
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Delta-4"));
    datenseite()->aktualisiere();
    EXPECT_EQ(ganz(datenseite()->lblOrdnerWert), ordnerVon(QStringLiteral("Delta-4")));
    EXPECT_FALSE(ordner()->getLblGeoeffnet()->isVisibleTo(ordner()));
}

// Names and paths are the user's: one that looks like markup shows as it is called in every label and
// tool tip that names it, never rendered.
TEST_F(Projektseiten, NamesAndPathsThatLookLikeMarkupShowAsTheyAre) {
    const QString ablage = env.home() + QStringLiteral("/<b>Ablage</b>/");
    ASSERT_TRUE(QDir().mkpath(ablage));
    // Must come before lege() and ordnerVon(), since both take the save folder from tools at the
    // moment of the call.
    tools->setSaveDir(ablage, false);
    lege(QStringLiteral("P"), QStringLiteral("<i>Eva</i>"));
    // A folder whose name is no number is listed refused, its cause naming it.
    const QString roh = ordnerVon(QStringLiteral("<i>MOD"));
    ASSERT_TRUE(QDir().mkpath(roh));
    // Copies the files of P under the name of the folder. File and folder names agree here, but
    // the name is no valid number, so the refusal comes from the name itself, and its cause has to
    // repeat the markup characters.
    for (const char* endung : {".proj", ".adg"})
        ASSERT_TRUE(QFile::copy(ordnerVon(QStringLiteral("P")) + QStringLiteral("/P") + QLatin1String(endung),
                                roh + QStringLiteral("/<i>MOD") + QLatin1String(endung)));
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("P"), QString()));
    nav->aendereProjektnummer();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    TfrmProjektverwaltungElement* abgelehnt = zeileMit(o, QStringLiteral("<i>MOD"));
    TfrmProjektverwaltungElement* offen = zeileMit(o, QStringLiteral("P"));
    ASSERT_TRUE(abgelehnt);
    ASSERT_TRUE(offen);
    TfrmProjektverwaltungProjekt* daten = datenseite();
    ASSERT_TRUE(daten);
    daten->aktualisiere();
    // A premise for the checks below: if the cause did not contain the tag, a plain text format
    // would prove nothing about this label.
    ASSERT_TRUE(abgelehnt->lblAblehnung->text().contains(QStringLiteral("<i>MOD")));
    const struct {
        const char* label;
        const QLabel* l;
    } labels[] = {
        {"cause of the refused row", abgelehnt->lblAblehnung},
        {"number of the refused row", abgelehnt->lblProjektVal},
        {"clerk of a row", offen->lblBearbeiterVal},
        {"open folder above the list", o->getLblGeoeffnetWert()},
        {"folder of the data page", daten->lblOrdnerWert},
        {"number in the top bar", nav->getLblProjektname()},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label);
        // The two places need different care. A label can be told to treat its text as plain,
        // while Qt decides for a tool tip by looking at the string and renders what looks like
        // markup, so that string has to be escaped.
        EXPECT_EQ(l.l->textFormat(), Qt::PlainText);
        // A tool tip that looks like markup comes escaped, so that its characters show.
        EXPECT_FALSE(l.l->toolTip().contains(QStringLiteral("<b>")) ||
                     l.l->toolTip().contains(QStringLiteral("<i>")))
            << l.l->toolTip().toStdString();
    }
    EXPECT_EQ(offen->lblBearbeiterVal->text(), QStringLiteral("<i>Eva</i>"));
    // The escaped form of <b>Ablage</b>: the angle brackets are replaced and the name between them
    // stays readable.
    EXPECT_TRUE(nav->getLblProjektname()->toolTip().contains(QStringLiteral("&lt;b&gt;Ablage&lt;/b&gt;")));
    EXPECT_TRUE(abgelehnt->lblProjektVal->toolTip().contains(QStringLiteral("&lt;i&gt;MOD")));
}

// Renaming the open project from the list shows its new number and folder in the top bar and above the
// list at once, not only once the page is left.
TEST_F(Projektseiten, RenamingTheOpenProjectFromTheListShowsItsNewNumberAtOnce) {
    legeDrei();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Beta-2"), QString()));
    nav->aendereProjektnummer();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    TfrmProjektverwaltungElement* z = zeileMit(o, QStringLiteral("Beta-2"));
    ASSERT_TRUE(z);
    // Beta-2 is the open project here, so the rename moves the folder that the window is naming in
    // its top bar and above the list. Both have to follow in the same click, without a change of
    // page.
    z->edtProjektnummer->setText(QStringLiteral("Delta-4"));
    env.dialoge->antworten({mrOk});
    z->btnUmbenennen->click();
    // The window shows the path in its tidied form, so the expected one is put into the same form
    // before the comparison.
    const QString neu = QDir::cleanPath(ordnerVon(QStringLiteral("Delta-4")));
    EXPECT_TRUE(QFileInfo(neu).isDir());
    EXPECT_TRUE(nav->getLblProjektname()->text().endsWith(QStringLiteral(": Delta-4")))
        << nav->getLblProjektname()->text().toStdString();
    EXPECT_EQ(nav->getLblProjektname()->toolTip(), neu);
    const QLabel* geoeffnet = o->getLblGeoeffnetWert();
    // A path cut to the width of its label has its full text in the tool tip; without a tool tip
    // the label itself holds the whole path.
    EXPECT_EQ(geoeffnet->toolTip().isEmpty() ? geoeffnet->text() : geoeffnet->toolTip(), neu);
}

// A link row is refused at once, without asking whether to delete it; a project's question names the
// project and its folder.
TEST_F(Projektseiten, DeleteRefusesALinkRowWithoutAskingAndAsksNamingTheProjectAndFolder) {
    legeDrei();
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    const QString ziel = fremd.path() + QStringLiteral("/Beta-2");
    // A complete project outside the save folder serves as the target of the link, so the row is
    // refused for being a link and not for a faulty project behind it.
    ASSERT_TRUE(QDir().mkpath(ziel));
    for (const char* endung : {".proj", ".adg", ".quiran"})
        ASSERT_TRUE(QFile::copy(ordnerVon(QStringLiteral("Beta-2")) + QStringLiteral("/Beta-2") +
                                    QLatin1String(endung),
                                ziel + QStringLiteral("/Beta-2") + QLatin1String(endung)));
    ASSERT_TRUE(QFile::link(ziel, ordnerVon(QStringLiteral("Verweis"))));
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    env.dialoge->aufrufe.clear();
    env.dialoge->antworten({mrOk});
    zeileMit(o, QStringLiteral("Verweis"))->imgDeleteClick();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    // The single box is a message and not a confirmation: there is no question that a Yes could
    // turn into a deletion.
    EXPECT_NE(env.dialoge->aufrufe.first().first, QStringLiteral("bestaetigung"));
    EXPECT_TRUE(env.dialoge->aufrufe.first().second.contains(QStringLiteral("symbolische Verknüpfung")));
    EXPECT_TRUE(QFileInfo(ordnerVon(QStringLiteral("Verweis"))).isSymLink());
    // Both the link and the files behind it have to remain, since deleting through the link would
    // reach a folder outside the save folder.
    EXPECT_TRUE(QFileInfo(ziel + QStringLiteral("/Beta-2.adg")).isFile());

    env.dialoge->aufrufe.clear();
    env.dialoge->antworten({mrNo});
    zeileMit(o, QStringLiteral("Gamma-3"))->imgDeleteClick();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().first, QStringLiteral("bestaetigung"));
    // The whole wording is compared, because the user decides by the number and the folder named
    // in it.
    EXPECT_EQ(env.dialoge->aufrufe.first().second,
              QStringLiteral("Wollen Sie das Projekt Gamma-3 wirklich löschen? Der Projektordner %1 wird mit "
                             "allen Dateien darin gelöscht.")
                  .arg(QDir::cleanPath(ordnerVon(QStringLiteral("Gamma-3")))));
    EXPECT_TRUE(QFileInfo(ordnerVon(QStringLiteral("Gamma-3"))).isDir());
}

// Deleting the open project asks saying that it is the open one, with No first, so that Return keeps it.
// Once it is deleted a new project is open: the top bar names no project and no folder that is gone, and
// nothing asks to be saved. Another project's question puts No first as well.
TEST_F(Projektseiten, DeletingTheOpenProjectSaysSoPutsNoFirstAndLeavesANewProjectOpen) {
    legeDrei();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Beta-2"), QString()));
    nav->aendereProjektnummer();
    TfrmProjektverwaltungOrdner* o = ordner();
    ASSERT_TRUE(o);
    const QString beta = QDir::cleanPath(ordnerVon(QStringLiteral("Beta-2")));
    const QString frage =
        QStringLiteral("Das Projekt Beta-2 ist das geöffnete Projekt. Wollen Sie es wirklich "
                       "löschen? Der Projektordner %1 wird mit allen Dateien darin gelöscht, das "
                       "Projekt wird geschlossen, und ein neues, leeres Projekt wird geöffnet.")
            .arg(beta);
    // No and Cancel have to act alike: the folder, the open project and the top bar all stay as
    // they were.
    for (const int antwort : {mrNo, mrCancel}) {
        env.dialoge->fragen.clear();
        env.dialoge->antworten({antwort});
        zeileMit(o, QStringLiteral("Beta-2"))->imgDeleteClick();
        ASSERT_EQ(env.dialoge->fragen.size(), 1);
        // Each recorded question pairs its text with a flag that is true when No is preselected.
        // Comparing the pair checks the special wording for the open project and the preselection
        // at once.
        EXPECT_EQ(env.dialoge->fragen.first(), qMakePair(frage, true));
        EXPECT_TRUE(QFileInfo(beta).isDir());
        EXPECT_EQ(aktuelleNummer(), QStringLiteral("Beta-2"));
        EXPECT_EQ(nav->getLblProjektname()->toolTip(), beta);
    }

    env.dialoge->fragen.clear();
    env.dialoge->antworten({mrYes});
    zeileMit(o, QStringLiteral("Beta-2"))->imgDeleteClick();
    EXPECT_FALSE(QFileInfo::exists(beta));
    // From here on the checks follow the trail of the deleted project: number, top bar, tool tip,
    // folder in tools and the line above the list. A leftover in one of them would point to a
    // folder that is gone.
    EXPECT_EQ(aktuelleNummer(), QString());
    EXPECT_TRUE(nav->getLblProjektname()->isHidden());
    EXPECT_EQ(nav->getLblProjektname()->toolTip(), QString());
    EXPECT_EQ(tools->offenerProjektordner(), QString());
    // Nor does the line above the list.
    EXPECT_TRUE(o->getLblGeoeffnetWert()->isHidden());
    // The new project must count as unchanged, or the next opening would ask to save an empty
    // project.
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
    EXPECT_EQ(gezeigt(o), (QStringList{QStringLiteral("Alpha-1"), QStringLiteral("Gamma-3")}));

    env.dialoge->fragen.clear();
    env.dialoge->antworten({mrNo});
    zeileMit(o, QStringLiteral("Gamma-3"))->imgDeleteClick();
    ASSERT_EQ(env.dialoge->fragen.size(), 1);
    // The project is not the open one, so the ordinary wording comes back, still with No
    // preselected.
    EXPECT_TRUE(env.dialoge->fragen.first().second);
    EXPECT_TRUE(env.dialoge->fragen.first().first.startsWith(
        QStringLiteral("Wollen Sie das Projekt Gamma-3 wirklich löschen?")));
    EXPECT_TRUE(QFileInfo(ordnerVon(QStringLiteral("Gamma-3"))).isDir());
}

TEST_F(Projektseiten, InTheInHouseModeTheProjectItemListsTheProjectsInSubMenusOf40) {
    tools->tervaneVersion = true;
    // The window is built anew after the flag has been set. The old one is destroyed first;
    // assigning the new window directly would construct it while the old one still existed.
    nav.reset();
    nav = std::make_unique<TfrmQuiran>();
    nav->show();
    // 85 projects fill two sub menus of 40 and leave 5 for a third. The numbers are padded to
    // three digits, P000 to P084, so that sorting them as text gives their numerical order.
    for (int i = 0; i < 85; ++i)
        lege(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("X"));
    // Brings the menu up to date as opening it would, since the projects were created after the
    // window.
    nav->pumMenuBtnPopup();
    QMenu* projekte = nav->menItem(QStringLiteral("menItemProjektverwaltung"))->menu();
    ASSERT_TRUE(projekte);
    const QList<QAction*> spalten = projekte->actions();
    ASSERT_EQ(spalten.size(), 3);
    QList<int> groessen;
    for (QAction* a : spalten) {
        ASSERT_TRUE(a->menu());
        groessen << int(a->menu()->actions().size());
    }
    EXPECT_EQ(groessen, (QList<int>{40, 40, 5}));
    QAction* letzte = spalten.last()->menu()->actions().last();
    EXPECT_EQ(letzte->text(), QStringLiteral("P084"));
    // P084 was saved last and is still the open project, so its entry carries the tick.
    EXPECT_TRUE(letzte->isChecked());
    EXPECT_TRUE(nav->menItem(QStringLiteral("menItemKonsole"))->isVisible());
    EXPECT_FALSE(nav->menItem(QStringLiteral("menItemRegister"))->isVisible());
    EXPECT_TRUE(nav->menItem(QStringLiteral("menItemUnregister"))
                    ->text()
                    .contains(QStringLiteral("quiran-unregister")));

    env.dialoge->antworten({mrNo});
    // The first sub menu begins with P000, so the entry at index 7 is P007.
    spalten.first()->menu()->actions().at(7)->trigger();
    EXPECT_EQ(aktuelleNummer(), QStringLiteral("P007"));
    tools->tervaneVersion = false;
}

// The in-house project menu offers what opens, and ticks the open project only in its own folder.
TEST_F(Projektseiten, TheInHouseProjectMenuOffersWhatOpensAndTicksOnlyTheOpenFolder) {
    tools->tervaneVersion = true;
    nav.reset();
    nav = std::make_unique<TfrmQuiran>();
    nav->show();
    lege(QStringLiteral("Schule"), QStringLiteral("Eva"));
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    const QString archiv = fremd.path() + QStringLiteral("/");
    // Makes two copies of Schule: one of the same name in the archive, and one in the save folder
    // under "schule", where folder and files differ in case. The second needs a file system that
    // tells upper and lower case apart, since QFile::copy does not overwrite an existing file.
    for (const QString& ziel : {archiv + QStringLiteral("Schule"), ordnerVon(QStringLiteral("schule"))}) {
        ASSERT_TRUE(QDir().mkpath(ziel));
        for (const char* endung : {".proj", ".adg", ".quiran"})
            ASSERT_TRUE(QFile::copy(ordnerVon(QStringLiteral("Schule")) + QStringLiteral("/Schule") +
                                        QLatin1String(endung),
                                    ziel + QStringLiteral("/Schule") + QLatin1String(endung)));
    }
    // Lets the menu be brought up to date before each reading, because the tick depends on the
    // project open at that moment. With a single project to offer, the entries stand directly in
    // the menu and not in sub menus.
    const auto eintraege = [this] {
        nav->pumMenuBtnPopup();
        QStringList r;
        for (QAction* a : nav->menItem(QStringLiteral("menItemProjektverwaltung"))->menu()->actions())
            r << a->text() + (a->isChecked() ? QStringLiteral(" ✓") : QString());
        return r;
    };
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Schule"), archiv));
    // The open project comes from the archive, so the entry of the same name in the save folder
    // has no tick. The folder "schule" is missing from the menu because it does not open.
    EXPECT_EQ(eintraege(), QStringList{QStringLiteral("Schule")});
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Schule"), QString()));
    EXPECT_EQ(eintraege(), QStringList{QStringLiteral("Schule ✓")});
    tools->tervaneVersion = false;
}

} // namespace
