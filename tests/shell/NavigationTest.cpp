/*
 * Drives the main window with synthetic clicks and keys and checks which page, entries and project
 * state result. The first fixture registers page factories for three rows of one program part;
 * their pages write the navigation's calls into a shared log. Questions are answered from a queue
 * filled before the click, and the asked texts are recorded; two tests use real message boxes
 * instead and press their keys from a timer. The second fixture builds the outer frame window and
 * checks its size, the save question on closing and its menu.
 */
#include "common/ProgrammTestSupport.h"
#include "common/TestSupport.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainGUIRahmen.h"
#include "shell/wndQuiranMainWait.h"
#include "shell/wndQuiranMainWelcome.h"
#include "shell/wndQuiranPlatzhalter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page that writes what the navigation does with it into a shared log.
class TProtokollSeite : public TQuiranStandardForm {
public:
    // The log is kept by reference, so the list passed in must outlive the page.
    TProtokollSeite(const TSeitenRahmen& rahmen, QString name, QStringList& log)
        : TQuiranStandardForm(rahmen), name(std::move(name)), log(log) {
        edt = new QLineEdit(this);
        // Sets the window title from name, which the initialiser list has filled by now. During
        // construction the call reaches this class's own override.
        initTranslation();
    }
    void actionHandling(QObject*, bool) override {}
    void aktualisiere() override { log.append(name + QStringLiteral(":aktualisiere")); }
    void initTranslation() override { setWindowTitle(name); }
    // The entry is written before the hook runs, so whatever the hook triggers is logged after it.
    // The check is needed because calling an empty std::function throws.
    void berechneErgebnis() override {
        log.append(name + QStringLiteral(":berechne"));
        if (beimRechnen)
            beimRechnen();
    }
    bool darfSeiteVerlassen() override { return darf; }
    // The base class does its work first; the entry therefore marks a finished FormShow.
    void FormShow() override {
        TQuiranStandardForm::FormShow();
        log.append(name + QStringLiteral(":zeige"));
    }

    QString name;
    QStringList& log;
    QLineEdit* edt;
    // Set to false, it makes the page refuse to be left, in both directions.
    bool darf = true;
    // Lets a test look at the navigation, or call into it, in the middle of a calculation.
    std::function<void()> beimRechnen;
};

class Navigation : public ::testing::Test {
protected:
    // The order counts: services first, then the factories, and the window last, so that it finds
    // both in place.
    void SetUp() override {
        tools = env.starteDienste();
        // Only these rows of the seven get a logging page. The index starts at 0 and the name at
        // 1, so row 5 is Seite6.
        for (int zeile : {0, 1, 5}) {
            // zeile is captured by value because the factory runs after its loop pass has ended.
            // The captured this ties the factory to the fixture, which is why TearDown removes it.
            registriereSeite(HEIZUNGSANLAGE, zeile, [this, zeile](const TSeitenRahmen& rahmen) {
                auto* p = new TProtokollSeite(rahmen, QStringLiteral("Seite%1").arg(zeile + 1), log);
                seiten[zeile] = p;
                ++erzeugt;
                return p;
            });
        }
        nav = zeigeHauptfenster();
    }
    void TearDown() override {
        // The window goes before the factories and the save dialog it may use. Those two are
        // registered outside the fixture and would otherwise keep lambdas pointing to a dead test.
        nav.reset();
        entferneSeitenFabriken();
        setProjektSichernDialog({});
    }

    // Collects the panels in list order and skips entries without one. isHidden looks at the
    // panel's own state and does not depend on whether its parents are shown.
    QList<QWidget*> sichtbareAuswahl() {
        QList<QWidget*> r;
        for (auto& e : nav->getArrNavProgrammteile())
            if (e.pnlGesamt && !e.pnlGesamt->isHidden())
                r.append(e.pnlGesamt);
        return r;
    }
    // The point is relative to the widget, so the target must be larger than 20 pixels each way;
    // the entries are 50 high. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void klicke(QWidget* w) {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
        QCoreApplication::processEvents();
    }
    void betreteHeizungsanlage() {
        klicke(nav->getArrNavProgrammteile()[auswahlIndex(HEIZUNGSANLAGE)].pnlGesamt);
    }
    TQuiranStandardForm* sichtbar() { return nav->aktuelleSeite(); }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
    QStringList log;
    // Borrowed pointers, null until the factory of that row has run; rows without a factory stay
    // null.
    std::array<TProtokollSeite*, 7> seiten{};
    int erzeugt = 0;
    // Declared after env, so it is also destroyed before the services it works with.
    std::unique_ptr<TfrmQuiran> nav;
};

TEST_F(Navigation, StartsOnTheSelectionListWithNineEntriesWithoutGaps) {
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
    const QList<QWidget*> panels = sichtbareAuswahl();
    ASSERT_EQ(panels.size(), 9);
    // Entry i starts at 50 * i, so the ninth starts at 400. A gap left by a hidden entry would
    // shift the ones below it.
    for (int i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(panels.at(i)->y(), 50 * i);
        EXPECT_EQ(panels.at(i)->height(), 50);
    }
    EXPECT_TRUE(nav->getPnlDwnZurueck()->isHidden());
    EXPECT_TRUE(nav->getPnlDwnWeiter()->isHidden());
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
}

TEST_F(Navigation, EntersTheHeatingPlantAndStepsForwardAndBack) {
    betreteHeizungsanlage();
    EXPECT_EQ(nav->getProgrammteilIndex(), HEIZUNGSANLAGE);
    EXPECT_TRUE(tools->getProgrammteil(HEIZUNGSANLAGE));
    ASSERT_EQ(sichtbar(), seiten[0]);
    EXPECT_EQ(nav->getLblSchritte()->text(), QStringLiteral("Schritt 1 von 7"));
    EXPECT_TRUE(sichtbareAuswahl().isEmpty());
    // A reference, so the status checks further down read the live list and not a copy.
    auto& liste = nav->getArrNavHeizungsanlage();
    // Guards the index accesses below, which go up to row 6.
    ASSERT_EQ(liste.size(), 7);
    // Rows without a registered page show a placeholder carrying the row's flags.
    auto* platz = dynamic_cast<TfrmPlatzhalterSeite*>(liste[2].frmAnzeige);
    ASSERT_TRUE(platz);
    EXPECT_EQ(platz->getKlasse(), QStringLiteral("TfrmHeizungsanlageErzeuger"));
    EXPECT_EQ(platz->getSchrittNr(), 3);
    EXPECT_TRUE(liste[6].frmAnzeige->isErgebnis());

    nav->btnNaechsteSeiteClick();
    EXPECT_EQ(sichtbar(), seiten[1]);
    // One step on, the row left behind is done, the current one is active and the one after it
    // still waits.
    EXPECT_EQ(liste[0].status, ERLEDIGT);
    EXPECT_EQ(liste[1].status, AKTIV);
    EXPECT_EQ(liste[2].status, SPAETER);
    EXPECT_TRUE(seiten[0]->isHidden());

    // A page that refuses to be left keeps the navigation as it is.
    seiten[1]->darf = false;
    nav->btnNaechsteSeiteClick();
    EXPECT_EQ(sichtbar(), seiten[1]);
    nav->btnVorherigeSeiteClick();
    EXPECT_EQ(sichtbar(), seiten[1]);
    seiten[1]->darf = true;

    nav->btnVorherigeSeiteClick();
    EXPECT_EQ(sichtbar(), seiten[0]);
    // Back on the first page gives the selection list.
    nav->btnVorherigeSeiteClick();
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
    EXPECT_EQ(sichtbareAuswahl().size(), 9);
    // The part is present now: its entry shows the check mark.
    EXPECT_EQ(nav->getArrNavProgrammteile()[auswahlIndex(HEIZUNGSANLAGE)].status, ERLEDIGT);
    // In the selection list AKTIV marks a part that can be chosen but is not in the project yet.
    EXPECT_EQ(nav->getArrNavProgrammteile()[auswahlIndex(KALTWASSERNETZ)].status, AKTIV);
}

TEST_F(Navigation, EnteringAPartTwiceCreatesItsPagesOnce) {
    betreteHeizungsanlage();
    // A null widget stands for the way back to the selection list.
    nav->navHandleOnClick(nullptr);
    // The project has a part by now, so entering one raises the new-project question; No keeps the
    // project. The answer must be queued before the click.
    env.dialoge->antworten({mrNo});
    betreteHeizungsanlage();
    // One page for each registered row; a second creation would give 6.
    EXPECT_EQ(erzeugt, 3);
    EXPECT_EQ(sichtbar(), seiten[0]);
    // The first entry, into an empty project, asked nothing, so the only question comes from the
    // second.
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().second, QStringLiteral("Möchten Sie ein neues Projekt anlegen?"));
}

// Another part is no wish for a new project: the question has the answer that keeps the open project
// preselected, so that a Return keeps it, for a part already in the project and for a new one alike.
TEST_F(Navigation, TheNewProjectQuestionOfAnotherPartKeepsTheProjectOnReturn) {
    betreteHeizungsanlage();
    nav->navHandleOnClick(nullptr);
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Offen-1"));
    // Replaces the recording service with the standard one, so that focus and default button are
    // those of a real message box. Queued answers play no part from here on.
    setDialogService(std::make_unique<TQuiranStandardDialogService>());
    const struct {
        t_enumProgrammteil teil;
        int teileDanach;
    } faelle[] = {{KALTWASSERNETZ, 2}, {HEIZUNGSANLAGE, 2}, {SOLARANLAGE, 3}};
    // The counts build on one another: the heating plant is present at the start, the cold water
    // network makes 2, entering the plant again leaves 2, and the solar plant makes 3.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.teil));
        QString vorbelegt;
        // Has to be armed before the click: the modal dialog blocks inside it, and the timer fires
        // in the dialog's own event loop.
        QTimer::singleShot(0, [&vorbelegt] {
            QWidget* d = QApplication::activeModalWidget();
            // Without a dialog vorbelegt stays empty, and the comparison below fails instead of
            // the test hanging.
            if (!d)
                return;
            auto* knopf = qobject_cast<QPushButton*>(d->focusWidget());
            // The button must be both focused and default, otherwise its text is not taken over.
            if (knopf && knopf->isDefault())
                vorbelegt = knopf->text();
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
        });
        klicke(nav->getArrNavProgrammteile()[auswahlIndex(fall.teil)].pnlGesamt);
        EXPECT_EQ(vorbelegt, QStringLiteral("No"));
        EXPECT_EQ(nav->getProgrammteilIndex(), fall.teil);
        EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Offen-1"));
        EXPECT_EQ(tools->countAktiveProgrammteile(), fall.teileDanach);
        // Back to the selection list, where the next pass needs an entry to click.
        nav->navHandleOnClick(nullptr);
    }
}

// Esc closes the new-project question without an answer: a part not yet in the project is not added, the
// project stays as it was, and the selection list stays shown; No adds it to the open project.
TEST_F(Navigation, EscOnTheNewProjectQuestionLeavesEverythingAsItWas) {
    betreteHeizungsanlage();
    nav->navHandleOnClick(nullptr);
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Offen-1"));
    setDialogService(std::make_unique<TQuiranStandardDialogService>());
    // Esc has to come first: it leaves the solar plant out of the project, so Return meets the
    // same question with the part still new.
    for (const Qt::Key taste : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(taste == Qt::Key_Escape ? "Esc" : "Return on No");
        // Counted anew in each pass, so the expectation is relative to the state just before the
        // click.
        const int teile = tools->countAktiveProgrammteile();
        // Shows that the question really appeared; after Esc an unchanged project alone would look
        // the same as a click without effect.
        bool gefragt = false;
        QTimer::singleShot(0, [&gefragt, taste] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d)
                return;
            gefragt = true;
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, taste);
        });
        klicke(nav->getArrNavProgrammteile()[auswahlIndex(SOLARANLAGE)].pnlGesamt);
        EXPECT_TRUE(gefragt);
        EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Offen-1"));
        if (taste == Qt::Key_Escape) {
            EXPECT_EQ(tools->countAktiveProgrammteile(), teile);
            EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
        } else {
            EXPECT_EQ(tools->countAktiveProgrammteile(), teile + 1);
            EXPECT_EQ(nav->getProgrammteilIndex(), SOLARANLAGE);
        }
    }
}

TEST_F(Navigation, AResultPageIsComputedUnderTheWaitPage) {
    betreteHeizungsanlage();
    auto& liste = nav->getArrNavHeizungsanlage();
    bool wartenSichtbar = false;
    t_enumNaviStatus status = NOTHING_ACTIVATED;
    // The hook captures locals of this test by reference, so it may run only while the body is
    // active. It stores what it sees, and the checks follow after the calculation.
    seiten[5]->beimRechnen = [&] {
        wartenSichtbar = nav->aktuelleSeite() == nav->getWaitPage();
        status = liste[5].status;
        // Changes asked for while the result computes are ignored.
        nav->btnVorherigeSeiteClick();
        nav->navHandleOnClick(liste[5].pnlGesamt);
        nav->navHandleOnClick(nullptr);
    };
    // Entering the part has already logged calls of its first page; only those of the result page
    // are to be compared.
    log.clear();
    nav->navHandleOnClick(liste[5].pnlGesamt);
    // The page is refreshed, computed and only then shown. The exact list also proves that the
    // requests made inside the hook reached no logging page.
    EXPECT_EQ(log, (QStringList{QStringLiteral("Seite6:aktualisiere"), QStringLiteral("Seite6:berechne"),
                                QStringLiteral("Seite6:zeige")}));
    EXPECT_TRUE(wartenSichtbar);
    EXPECT_EQ(status, AKTIV);
    EXPECT_EQ(sichtbar(), seiten[5]);
    EXPECT_TRUE(nav->getWaitPage()->isHidden());
    EXPECT_FALSE(nav->isBerechnungAktiv());
    // On the output page (the last entry) only back is offered.
    nav->btnNaechsteSeiteClick();
    EXPECT_FALSE(nav->getPnlDwnZurueck()->isHidden());
    EXPECT_TRUE(nav->getPnlDwnWeiter()->isHidden());
    // A further step on the last entry changes nothing.
    nav->btnNaechsteSeiteClick();
    EXPECT_EQ(nav->aktuelleSeite(), liste[6].frmAnzeige);
}

TEST_F(Navigation, YesSaveThenCancelKeepsTheCurrentProject) {
    betreteHeizungsanlage();
    // The pointer is kept to prove later that the same object is still in the project and was not
    // replaced by a new one.
    auto* manager = tools->getProgrammteil(HEIZUNGSANLAGE);
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Alt"));
    nav->navHandleOnClick(nullptr);
    int geoeffnet = 0;
    // Stands in for the save dialog, counts its openings and reports a cancel.
    setProjektSichernDialog([&](QWidget*) {
        ++geoeffnet;
        return mrCancel;
    });
    // The first Yes agrees to a new project, the second to saving the old one. The cancel then
    // comes from the save dialog and stops the whole sequence.
    env.dialoge->antworten({mrYes, mrYes});
    betreteHeizungsanlage();
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(tools->getProgrammteil(HEIZUNGSANLAGE), manager);
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Alt"));
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbareAuswahl().size(), 9);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
}

TEST_F(Navigation, YesSaveThenOkStartsANewProjectWithThePart) {
    betreteHeizungsanlage();
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Alt"));
    nav->navHandleOnClick(nullptr);
    // With OK the sequence goes on: the project number is emptied and the part is added to the new
    // project.
    setProjektSichernDialog([](QWidget*) { return mrOk; });
    env.dialoge->antworten({mrYes, mrYes});
    betreteHeizungsanlage();
    // Compared with null only, because a new object may happen to lie at the address of the old
    // one.
    EXPECT_NE(tools->getProgrammteil(HEIZUNGSANLAGE), nullptr);
    EXPECT_TRUE(tools->getProjektverwaltung()->getProjektnummer().isEmpty());
    EXPECT_EQ(sichtbar(), seiten[0]);
}

TEST_F(Navigation, APartThatCannotBeIntegratedLeavesTheSelectionUsable) {
    // Points the program to another folder, which makes adding the part fail. That gives a single
    // error dialog, and the selection list stays in use.
    tools->appPath = env.home() + QStringLiteral("/leer/");
    betreteHeizungsanlage();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().first, QStringLiteral("fehler"));
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbareAuswahl().size(), 9);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
}

TEST_F(Navigation, CtrlDigitChoosesTheNthVisiblePart) {
    // Digits count the visible entries from 1, so 3 means the third.
    QTest::keyClick(nav.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(nav->getProgrammteilIndex(), WASSERERWAERMER);
    EXPECT_TRUE(tools->getProgrammteil(WASSERERWAERMER));
}

// The digit counts when it goes down with Ctrl held, wherever the focus is in the window; letting go
// of Ctrl first changes nothing.
// Every piece of the breadcrumb's first half leads back to the list of parts, its arrow included.
TEST_F(Navigation, TheBreadcrumbLeadsBackToTheListOfParts) {
    for (const char* name : {"imgPfeilRunter", "lblHaupt", "imgBcGruen"}) {
        SCOPED_TRACE(name);
        betreteHeizungsanlage();
        ASSERT_EQ(nav->getProgrammteilIndex(), HEIZUNGSANLAGE);
        // The pieces are found by object name, so renaming a label in the window breaks this
        // lookup.
        auto* stueck = nav->findChild<QLabel*>(QLatin1String(name));
        ASSERT_TRUE(stueck);
        ASSERT_TRUE(stueck->isVisible());
        // Used up by the next pass: entering the part again raises the new-project question, while
        // the way back asks nothing.
        env.dialoge->antworten({mrNo});
        // Clicks the centre, since the fixed point of klicke may lie outside a small label.
        QTest::mouseClick(stueck, Qt::LeftButton, {}, stueck->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
        EXPECT_EQ(sichtbar(), nav->getWelcomePage());
        EXPECT_EQ(sichtbareAuswahl().size(), 9);
    }
}

TEST_F(Navigation, CtrlDigitActsOnThePress) {
    // The keys go to a child of the window, so they must take effect from there too.
    QWidget* fokus = nav->getWelcomePage();
    ASSERT_TRUE(fokus);
    QTest::keyPress(fokus, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(fokus, Qt::Key_2, Qt::ControlModifier);
    // Checked before any key is released, which a keyClick with its press and release in one call
    // could not show.
    EXPECT_EQ(nav->getProgrammteilIndex(), KALTWASSERNETZ);
    QTest::keyRelease(fokus, Qt::Key_Control, Qt::NoModifier);
    QTest::keyRelease(fokus, Qt::Key_2, Qt::NoModifier);
    EXPECT_EQ(nav->getProgrammteilIndex(), KALTWASSERNETZ);
    EXPECT_TRUE(tools->getProgrammteil(KALTWASSERNETZ));
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
}

TEST_F(Navigation, OnlyExactlyCtrlWithADigitChoosesAndOnlyOnTheSelection) {
    struct Fall {
        const char* name;
        Qt::KeyboardModifiers mods;
        bool aufTeilseite;
        // AUSWAHL means that the key had no effect, as the selection list was showing before.
        t_enumProgrammteil erwartet;
    };
    // The keypad flag only tells where the digit was typed and must not matter, whereas Shift in
    // addition to Ctrl rules the key out.
    const Fall faelle[] = {
        {"Ctrl+3", Qt::ControlModifier, false, WASSERERWAERMER},
        {"Ctrl+keypad 3", Qt::ControlModifier | Qt::KeypadModifier, false, WASSERERWAERMER},
        {"Ctrl+Shift+3", Qt::ControlModifier | Qt::ShiftModifier, false, AUSWAHL},
        {"Alt+3", Qt::AltModifier, false, AUSWAHL},
        {"3", Qt::NoModifier, false, AUSWAHL},
        {"Ctrl+3 on a part's page", Qt::ControlModifier, true, HEIZUNGSANLAGE},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Undoes the previous case, which may have ended on a part's page.
        nav->navHandleOnClick(nullptr);
        // Another part is added to the open project: No to a new project.
        env.dialoge->antworten({mrNo});
        if (f.aufTeilseite)
            betreteHeizungsanlage();
        QTest::keyClick(nav.get(), Qt::Key_3, f.mods);
        EXPECT_EQ(nav->getProgrammteilIndex(), f.erwartet);
    }
}

TEST_F(Navigation, TabFromTheLastInputLeadsToTheNextPage) {
    betreteHeizungsanlage();
    ASSERT_EQ(sichtbar(), seiten[0]);
    // Giving focus with the Tab reason imitates leaving the last input by Tab; the focus is passed
    // on to the first helper field.
    seiten[0]->getEdtNextPage()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(nav->getEdtFakeWeiter()->hasFocus());
    // Focus on the second helper field triggers the step to the next page, which is checked once
    // pending events have run.
    nav->getEdtFakeWeiter2()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(sichtbar(), seiten[1]) << log.join(QLatin1Char(' ')).toStdString();
}

TEST_F(Navigation, ANewProjectFromTheTopBarOffersToSaveAndStopsOnCancel) {
    betreteHeizungsanlage();
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Alt"));
    auto* manager = tools->getProgrammteil(HEIZUNGSANLAGE);
    setProjektSichernDialog([](QWidget*) { return mrCancel; });
    // One Yes for the new project and one for saving; the cancelled save dialog then leaves part,
    // number and page untouched.
    env.dialoge->antworten({mrYes, mrYes});
    nav->imgNeuesProjektClick();
    EXPECT_EQ(tools->getProgrammteil(HEIZUNGSANLAGE), manager);
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Alt"));
    EXPECT_EQ(sichtbar(), seiten[0]);

    // No to saving: a new project, shown from the selection list with no part present.
    env.dialoge->antworten({mrYes, mrNo});
    nav->imgNeuesProjektClick();
    EXPECT_EQ(tools->countAktiveProgrammteile(), 0);
    EXPECT_TRUE(tools->getProjektverwaltung()->getProjektnummer().isEmpty());
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
    // The check mark is gone: the part can be chosen but no longer belongs to the project.
    EXPECT_EQ(nav->getArrNavProgrammteile()[auswahlIndex(HEIZUNGSANLAGE)].status, AKTIV);
}

// The save question comes only for changes since the last save, load or new project.
TEST_F(Navigation, TheSaveQuestionComesOnlyForChangesSinceTheLastSave) {
    const QString speichernFrage = QStringLiteral("Wollen Sie Ihre Eingaben als Projekt sichern?");
    int geoeffnet = 0;
    setProjektSichernDialog([&](QWidget*) {
        ++geoeffnet;
        return mrOk;
    });
    // Returns the texts asked since the last call and clears the record, so each check sees only
    // its own questions.
    auto fragen = [this] {
        QStringList r;
        for (const auto& a : env.dialoge->aufrufe)
            r << a.second;
        env.dialoge->aufrufe.clear();
        return r;
    };
    // A part added to the new project is a change.
    betreteHeizungsanlage();
    // The number under which the project is saved here and loaded again below.
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Gesichert-1"));
    // No answer is queued, and the question then counts as cancelled.
    EXPECT_EQ(nav->frageProjektSichern(), mrCancel);
    EXPECT_EQ(fragen(), QStringList{speichernFrage});

    bool erlaubnis = false;
    ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    // Drops what saving has recorded, so that the next check sees only the new-project question.
    fragen();
    // A single answer is enough, because after saving only the new-project question is left.
    env.dialoge->antworten({mrYes});
    nav->imgNeuesProjektClick();
    EXPECT_EQ(fragen(), QStringList{QStringLiteral("Möchten Sie ein neues Projekt anlegen?")});
    EXPECT_EQ(tools->countAktiveProgrammteile(), 0);
    // Without changes the result is the same as after a No, but nothing is asked.
    EXPECT_EQ(nav->frageProjektSichern(), mrNo);
    EXPECT_TRUE(fragen().isEmpty());

    // A loaded project asks again once one of its details changed.
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Gesichert-1"), QString()));
    fragen();
    EXPECT_EQ(nav->frageProjektSichern(), mrNo);
    EXPECT_TRUE(fragen().isEmpty());
    tools->getProjektverwaltung()->setBearbeiter(QStringLiteral("Jana"));
    env.dialoge->antworten({mrNo});
    EXPECT_EQ(nav->frageProjektSichern(), mrNo);
    EXPECT_EQ(fragen(), QStringList{speichernFrage});
    // The save question was not once answered with Yes, so the save dialog stayed closed
    // throughout.
    EXPECT_EQ(geoeffnet, 0);
}

TEST_F(Navigation, APartWhosePreparationFailsReportsItAndReturnsToTheSelection) {
    int aufrufe = 0;
    bool gelingt = false;
    // gelingt is captured by reference and read on each call, so the test can switch between
    // failure and success without registering anew.
    registriereSeitenVorbereitung(WAERMEUEBERTRAGER, [&] {
        ++aufrufe;
        return TVorbereitung{gelingt, gelingt ? QString() : QStringLiteral("Die Rechenbibliothek fehlt.")};
    });
    const int nr = auswahlIndex(WAERMEUEBERTRAGER);
    klicke(nav->getArrNavProgrammteile()[nr].pnlGesamt);
    EXPECT_EQ(aufrufe, 1);
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().first, QStringLiteral("fehler"));
    EXPECT_TRUE(
        env.dialoge->aufrufe.first().second.startsWith(QStringLiteral("Die Berechnung der Wärmeübertrager")));
    // The user learns why, not only the console.
    EXPECT_TRUE(
        env.dialoge->aufrufe.first().second.endsWith(QStringLiteral("\n\nDie Rechenbibliothek fehlt.")))
        << env.dialoge->aufrufe.first().second.toStdString();
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
    EXPECT_EQ(sichtbareAuswahl().size(), 9);

    // Once the preparation succeeds the part's pages are usable again, and a failure on a later step
    // is reported at once.
    gelingt = true;
    env.dialoge->antworten({mrNo});
    klicke(nav->getArrNavProgrammteile()[nr].pnlGesamt);
    // A reference to the part's live list; its three rows are asserted before any is indexed.
    t_arrNaviPanel& liste = nav->liste(WAERMEUEBERTRAGER);
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(sichtbar(), liste[0].frmAnzeige);
    EXPECT_TRUE(liste[0].frmAnzeige->isEnabled());
    EXPECT_FALSE(liste[1].pnlGesamt->isHidden());
    env.dialoge->aufrufe.clear();
    gelingt = false;
    // Stepping on runs the preparation again, so a failure after a good start also leads back to
    // the selection list.
    nav->btnNaechsteSeiteClick();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().first, QStringLiteral("fehler"));
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    // Nothing of that failure is left for the next part.
    env.dialoge->aufrufe.clear();
    env.dialoge->antworten({mrNo});
    betreteHeizungsanlage();
    EXPECT_EQ(sichtbar(), seiten[0]);
    // A new-project question may be among the records; only an error left over from the other part
    // would be wrong.
    for (const auto& a : env.dialoge->aufrufe)
        EXPECT_NE(a.first, QStringLiteral("fehler"));
}

class Rahmen : public ::testing::Test {
protected:
    void SetUp() override {
        env.starteDienste();
        rahmen = std::make_unique<TfrmMainGUIRahmen>();
        rahmen->show();
        QCoreApplication::processEvents();
        // dialogErgebnis is read when the dialog is called, so a test can still change it after
        // SetUp.
        setProjektSichernDialog([this](QWidget*) {
            ++geoeffnet;
            return dialogErgebnis;
        });
    }
    void TearDown() override {
        rahmen.reset();
        setProjektSichernDialog({});
    }

    // Changes one project detail, because an unchanged project closes without a question.
    void aendereProjekt() { env.tools()->getProjektverwaltung()->setBeschreibung(QStringLiteral("neu")); }

    TQuiranTestUmgebung env;
    std::unique_ptr<TfrmMainGUIRahmen> rahmen;
    int geoeffnet = 0;
    int dialogErgebnis = mrOk;
};

TEST_F(Rahmen, HasTheFixedDesignSize) {
    EXPECT_EQ(rahmen->size(), QSize(1024, 768));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(rahmen->minimumSize(), rahmen->maximumSize());
    ASSERT_TRUE(rahmen->getNavigation());
    EXPECT_EQ(rahmen->getNavigation()->geometry(), QRect(1, 31, 1022, 736));
}

TEST_F(Rahmen, YesAndOkCloses) {
    aendereProjekt();
    env.dialoge->antworten({mrYes});
    // close returns true only if the window accepted the close event.
    EXPECT_TRUE(rahmen->close());
    EXPECT_EQ(geoeffnet, 1);
}

TEST_F(Rahmen, YesAndCancelKeepsTheProgramRunning) {
    dialogErgebnis = mrCancel;
    aendereProjekt();
    env.dialoge->antworten({mrYes});
    // The cancelled save dialog makes the window refuse to close, so it stays visible with its
    // navigation in place.
    EXPECT_FALSE(rahmen->close());
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_TRUE(rahmen->isVisible());
    EXPECT_TRUE(rahmen->getNavigation());
}

TEST_F(Rahmen, NoClosesAtOnce) {
    aendereProjekt();
    env.dialoge->antworten({mrNo});
    EXPECT_TRUE(rahmen->close());
    // No skips the save dialog: one question is asked and none follows.
    EXPECT_EQ(geoeffnet, 0);
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().second,
              QStringLiteral("Wollen Sie Ihre Eingaben als Projekt sichern?"));
}

TEST_F(Rahmen, ClosingAnUntouchedProgramAsksNothing) {
    EXPECT_TRUE(rahmen->close());
    EXPECT_EQ(geoeffnet, 0);
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
}

TEST_F(Rahmen, OutsideTheInHouseModeTheMenuOffersOnlyWhatTheProgramHas) {
    TfrmQuiran* nav = rahmen->getNavigation();
    // The popup handler runs first, so the entries are read in the state in which the menu opens.
    nav->pumMenuBtnPopup();
    QStringList sichtbar;
    for (QAction* a : nav->getMenu()->actions())
        if (a->isVisible() && !a->isSeparator())
            sichtbar << a->objectName();
    // Compares names and order, so a new, missing or moved entry fails here.
    EXPECT_EQ(sichtbar,
              (QStringList{QStringLiteral("menItemUeberQuiran"), QStringLiteral("menItemProgrammteile"),
                           QStringLiteral("menItemProjektverwaltung"), QStringLiteral("menItemProjektordner"),
                           QStringLiteral("menItemProduktinfo"), QStringLiteral("menItemServicedienst"),
                           QStringLiteral("menItemFachberater"), QStringLiteral("menItemEinstellungen"),
                           QStringLiteral("menItemQuiran4Integration"), QStringLiteral("menItemMinimize"),
                           QStringLiteral("menItemBeenden")}));
    EXPECT_EQ(nav->menItem(QStringLiteral("menItemBeenden"))->text(), QStringLiteral("Beenden"));
    // No submenu: the entry is a plain command.
    EXPECT_EQ(nav->menItem(QStringLiteral("menItemProjektverwaltung"))->menu(), nullptr);
    // Found by name although not shown: entries outside this mode exist but are hidden.
    EXPECT_FALSE(nav->menItem(QStringLiteral("menItemSchnellauslegung"))->isVisible());
    EXPECT_FALSE(nav->menItem(QStringLiteral("menItemKonsole"))->isVisible());
    EXPECT_FALSE(nav->menItem(QStringLiteral("menItemTextIDs"))->isVisible());
    // The top bar offers no button whose dialog is not part of the program either.
    EXPECT_FALSE(nav->findChild<QLabel*>(QStringLiteral("imgOptionen"))->isHidden());
    EXPECT_FALSE(nav->findChild<QLabel*>(QStringLiteral("imgHilfe"))->isHidden());
    EXPECT_FALSE(nav->findChild<QLabel*>(QStringLiteral("imgProjekt"))->isHidden());
    EXPECT_FALSE(nav->findChild<QLabel*>(QStringLiteral("imgNeuesProjekt"))->isHidden());
}

} // namespace
