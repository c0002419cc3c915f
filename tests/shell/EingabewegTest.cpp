/*
 * Follows a typed or chosen value from its control through the setter and back to the display, on
 * small pages derived from TQuiranStandardForm. A setter is first called without permission; if it
 * answers with a question and the user agrees, the same change is repeated with permission, and
 * afterwards the control shows what the model holds. The first page does this in its own
 * actionHandling, the later ones through controls bound with bindungen(). The models log their
 * setter calls and env records the dialogs, so the tests can compare exact sequences of both.
 */
#include "common/FensterWechsel.h"
#include "common/TestSupport.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/gui/Taschenrechner.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainHilfetext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <string>

#include <gtest/gtest.h>

namespace {

// A domain value whose setter answers with scripted dialogues.
struct TFakeWert {
    int wert = 10;
    QList<t_DialogueForPermission> antworten;
    QList<bool> aufrufe; // the permission of each call
    t_DialogueForPermission setWert(int neu, bool permission) {
        aufrufe.append(permission);
        // Scripted answers are used up in order, one per call; once they run out the setter has
        // nothing to say.
        t_DialogueForPermission d = antworten.isEmpty() ? keinDialog : antworten.takeFirst();
        // The value is stored when there is nothing to show, or when a question comes back
        // although permission was given. A message refuses it: 999 answered with a message leaves
        // wert at 10.
        if (!d.haveToShow || (permission && !d.isItJustAMessage))
            wert = neu;
        return d;
    }
};

// A page that handles its input itself: actionHandling passes the edit's text to the setter, and
// aktualisiere brings the stored value back into the edit.
class TFakeSeite : public TQuiranStandardForm {
public:
    explicit TFakeSeite(TFakeWert& w)
        : TQuiranStandardForm({.schrittNr = 1, .gesamtAnzahl = 3, .programmteil = HEIZUNGSANLAGE}), w(w) {
        edt = new QLineEdit(this);
        edt->setObjectName(QStringLiteral("edtWert"));
        cbo = new QComboBox(this);
        cbo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        chk = new QCheckBox(this);
        // The call is given only the page, so the controls are made its children beforehand.
        setzeStandardeigenschaften(this);
        aktualisiere();
    }
    // Leaves the setter's answer in dlg, where handleDialogueForPermission of the base picks it
    // up. The text is read anew on each call, so a repeat with permission passes on what the edit
    // still shows.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override {
        dlg = keinDialog;
        dlg = w.setWert(edt->text().toInt(), permissionIfNecessary);
        handleDialogueForPermission(Sender);
    }
    void aktualisiere() override {
        // The flag brackets the write, marking the text change as the page's own and not the
        // user's.
        nichtsVeraendern = true;
        edt->setText(QString::number(w.wert));
        nichtsVeraendern = false;
    }
    void initTranslation() override {}

    TFakeWert& w;
    QLineEdit* edt;
    QComboBox* cbo;
    QCheckBox* chk;
};

// The false at the end makes this a question that waits for an answer; meldung sets true there and
// is only shown.
t_DialogueForPermission frage(const char* text) {
    return {true, QString::fromUtf8(text), false};
}
t_DialogueForPermission meldung(const char* text) {
    return {true, QString::fromUtf8(text), true};
}

class Eingabeweg : public ::testing::Test {
protected:
    void SetUp() override {
        env.starteDienste();
        seite.resize(300, 200);
        // The page has to be visible and its pending events handled before a test can rely on the
        // focus.
        seite.show();
        seite.edt->setFocus();
        QCoreApplication::processEvents();
    }
    // The switch is global and would otherwise silence the dialogs of the tests that follow.
    void TearDown() override { suppressDialogues = false; }
    // Moves the focus to the combo box before the input is handled, so a test can see whether the
    // handling brings it back to the edit.
    void tippe(const QString& text) {
        seite.edt->setText(text);
        seite.cbo->setFocus();
        seite.behandleEingabe(seite.edt);
    }

    TQuiranTestUmgebung env;
    TFakeWert wert;
    // Declared after wert because the page holds a reference to it and reads it while being built;
    // it is also destroyed first.
    TFakeSeite seite{wert};
};

TEST_F(Eingabeweg, AnEmptyAnswerShowsNothingAndIsNotRepeated) {
    tippe(QStringLiteral("20"));
    EXPECT_EQ(wert.aufrufe, QList<bool>{false});
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
    EXPECT_EQ(seite.edt->text(), QStringLiteral("20"));
}

// The message refuses 999, so the fake keeps 10 and the edit has to fall back to that.
TEST_F(Eingabeweg, AMessageIsShownAndTheFocusGoesBack) {
    wert.antworten = {meldung("Wert zu groß")};
    tippe(QStringLiteral("999"));
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().first, QStringLiteral("information"));
    EXPECT_EQ(wert.aufrufe, QList<bool>{false});
    EXPECT_EQ(seite.edt->text(), QStringLiteral("10"));
    EXPECT_TRUE(seite.edt->hasFocus());
}

// The first call stores nothing because of the question. The second finds no scripted answer left,
// gets keinDialog and stores 30.
TEST_F(Eingabeweg, AnAgreedQuestionRepeatsTheChangeWithPermission) {
    wert.antworten = {frage("Wirklich?")};
    env.dialoge->antworten({mrYes});
    tippe(QStringLiteral("30"));
    EXPECT_EQ(wert.aufrufe, (QList<bool>{false, true}));
    EXPECT_EQ(wert.wert, 30);
    EXPECT_EQ(seite.edt->text(), QStringLiteral("30"));
}

// Without agreement there is no second call; the typed 30 gives way to the stored 10.
TEST_F(Eingabeweg, ADeclinedQuestionBringsTheStoredValueBack) {
    wert.antworten = {frage("Wirklich?")};
    env.dialoge->antworten({mrNo});
    tippe(QStringLiteral("30"));
    EXPECT_EQ(wert.aufrufe, QList<bool>{false});
    EXPECT_EQ(seite.edt->text(), QStringLiteral("10"));
}

// More questions and answers are scripted than may be used: a page that kept repeating would show
// up as a third call or a second dialog. The question that comes despite the permission goes to
// the console log instead.
TEST_F(Eingabeweg, ASetterThatAsksAgainWithPermissionIsLoggedNotRepeated) {
    wert.antworten = {frage("Wirklich?"), frage("Wirklich?"), frage("Wirklich?")};
    env.dialoge->antworten({mrYes, mrYes, mrYes});
    tippe(QStringLiteral("30"));
    EXPECT_EQ(wert.aufrufe, (QList<bool>{false, true}));
    EXPECT_EQ(env.dialoge->aufrufe.size(), 1);
    ASSERT_FALSE(env.konsole.isEmpty());
    EXPECT_TRUE(env.konsole.last().first.contains(QStringLiteral("Wirklich?")));
}

TEST_F(Eingabeweg, AMessageAfterPermissionIsStillShown) {
    wert.antworten = {frage("Wirklich?"), meldung("Begrenzt")};
    env.dialoge->antworten({mrYes});
    tippe(QStringLiteral("30"));
    EXPECT_EQ(wert.aufrufe, (QList<bool>{false, true}));
    // The question comes first, the message of the permitted second call after it.
    ASSERT_EQ(env.dialoge->aufrufe.size(), 2);
    EXPECT_EQ(env.dialoge->aufrufe.at(1).first, QStringLiteral("information"));
}

// A suppressed question counts as not agreed: the setter is not called a second time with
// permission.
TEST_F(Eingabeweg, SuppressedDialoguesShowNothing) {
    suppressDialogues = true;
    wert.antworten = {frage("Wirklich?")};
    tippe(QStringLiteral("30"));
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
    EXPECT_EQ(wert.aufrufe, QList<bool>{false});
}

// The run of six blanks becomes the line break, while the run of three stays as it is.
TEST_F(Eingabeweg, TheQuestionBreaksLinesAtItsLongestBlankRun) {
    wert.antworten = {frage("Erste Zeile      zweite   Teil")};
    env.dialoge->antworten({mrNo});
    tippe(QStringLiteral("30"));
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().second, QStringLiteral("Erste Zeile\r\nzweite   Teil"));
}

// Runs shorter than four never break, and equally long longest runs all do: two runs of four give
// two breaks. With runs of six, three and five only the six breaks, although five would be long
// enough by itself.
TEST(FrageText, OnlyTheLongestRunOfFourOrMoreBreaks) {
    struct Fall {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"a   b", "a   b"},
        {"a    b    c", "a\r\nb\r\nc"},
        {"a      b   c     d", "a\r\nb   c     d"},
        {"", ""},
        {"ohne", "ohne"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(bereiteFrageTextVor(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
}

// The controls were created in the order edit, combo box, check box, and the focus chain follows
// it: Return goes forward, Shift+Return back.
TEST_F(Eingabeweg, EnterMovesOverTheFocusChainFromComboAndCheckBox) {
    seite.cbo->setFocus();
    QTest::keyClick(seite.cbo, Qt::Key_Return);
    EXPECT_TRUE(seite.chk->hasFocus());
    QTest::keyClick(seite.chk, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(seite.cbo->hasFocus());
}

// The flag is raised by hand here; otherwise it is an answered message box that leaves it set.
TEST_F(Eingabeweg, AnyKeyClearsTheDialogFlag) {
    // The Enter that closed a box releases on the first input: swallowed, flag cleared.
    dialogButtonClicked = true;
    QTest::keyRelease(seite.edt, Qt::Key_Return);
    EXPECT_FALSE(dialogButtonClicked);
    // Any other key on any control clears it as well, so Enter works again on the combo box.
    dialogButtonClicked = true;
    seite.cbo->setFocus();
    QTest::keyClick(seite.cbo, Qt::Key_A);
    EXPECT_FALSE(dialogButtonClicked);
    QTest::keyClick(seite.cbo, Qt::Key_Return);
    EXPECT_TRUE(seite.chk->hasFocus());
}

// A plain QLineEdit counts as a value field, a TAlignEdit of type etString as text entry.
// Selecting all of a text on a click would keep the user from placing the cursor in it.
TEST(KlickInsFeld, SelectsTheWholeValueButNotInATextEntry) {
    TQuiranTestUmgebung env;
    QWidget seite;
    auto* zahl = new QLineEdit(QStringLiteral("123,5"), &seite);
    auto* text = new TAlignEdit(&seite);
    text->SetEditType(etString);
    text->setText(QStringLiteral("Haus Nord"));
    // Both fields start at the same place, so the second one moves below the first.
    text->move(0, 40);
    TQuiranStandardForm::setzeStandardeigenschaften(&seite);
    seite.show();
    QTest::mouseClick(zahl, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(zahl->selectedText(), QStringLiteral("123,5"));
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(text->hasSelectedText());
}

TEST_F(Eingabeweg, StepTextAndExpertStrip) {
    // Both numbers come from the step data TFakeSeite hands to the base constructor.
    EXPECT_EQ(seite.getSchritteStr(), QStringLiteral("Schritt 1 von 3"));
    EXPECT_TRUE(seite.isExpertenmodus());
    EXPECT_EQ(seite.getExpertImageWidth(), 0);
}

// The ids 10 and 20 stay the same while the text changes, so a panel that compared only ids would
// go on showing the old text.
TEST(HilfePanel, ShowsANewTextWithTheSameId) {
    TQuiranTestUmgebung env;
    TfrmMainHilfetext h;
    h.setHilfetext({10, QStringLiteral("Thema")}, {20, QStringLiteral("Alter Text")}, false);
    EXPECT_EQ(h.getAngezeigterText(), QStringLiteral("Thema: Alter Text"));
    h.setHilfetext({10, QStringLiteral("Thema")}, {20, QStringLiteral("Neuer Text")}, true);
    EXPECT_EQ(h.getAngezeigterText(), QStringLiteral("Thema: Neuer Text"));
    EXPECT_TRUE(h.isWarnungSichtbar());
    // The id -999 stands for no entry: without a topic the prefix and its colon disappear, and
    // without a text as well the panel falls back to its general hint.
    h.setHilfetext({-999, QString()}, {20, QStringLiteral("Ohne Thema")}, false);
    EXPECT_EQ(h.getAngezeigterText(), QStringLiteral("Ohne Thema"));
    h.setHilfetext({-999, QString()}, {-999, QString()}, false);
    EXPECT_TRUE(h.getAngezeigterText().startsWith(QStringLiteral("Fahren Sie mit dem Mauszeiger")));
}

// ---------------------------------------------------------------------------------------------------
// Controls bound to the model through the page base

// The model of the bound page: every setter call is logged with its permission.
struct TGebundenesModell {
    double druck = 2.0;
    double temperatur = 70.0;
    int art = 1;
    bool an = false;
    QStringList log;
    QList<t_DialogueForPermission> antworten;

    // Logs the call, with an exclamation mark when permission was given, and returns the next
    // scripted answer. Storing the value is left to the setter lambdas of the page.
    t_DialogueForPermission antwort(const QString& was, bool permission) {
        log.append(was + (permission ? QStringLiteral("!") : QString()));
        return antworten.isEmpty() ? keinDialog : antworten.takeFirst();
    }
};

class TGebundeneSeite : public TQuiranStandardForm {
public:
    explicit TGebundeneSeite(TGebundenesModell& m)
        : TQuiranStandardForm({.schrittNr = 1, .gesamtAnzahl = 1, .programmteil = HEIZUNGSANLAGE}), m(m) {
        // Builds a decimal field at height y; the second argument sets the decimals shown, so 2.0
        // reads as "2.0" with one and 70.0 as "70" with none.
        const auto zahl = [this](int y, int stellen) {
            auto* e = new TAlignEdit(this);
            e->SetEditType(etFloat);
            e->SetDecimals(quint16(stellen));
            e->move(0, y);
            return e;
        };
        edtDruck = zahl(0, 1);
        edtTemperatur = zahl(30, 0);
        cbo = new QComboBox(this);
        cbo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        cbo->move(0, 60);
        chk = new QCheckBox(this);
        chk->move(0, 90);
        // The pressure compares within its decimal and clamps to 5; the temperature takes every change and
        // may ask.
        bindungen().bindeZahl(
            edtDruck, [this] { return this->m.druck; },
            [this](double v, bool p) {
                // Written as this->m because a plain m would name the constructor's parameter,
                // which the lambda does not capture.
                const t_DialogueForPermission d = this->m.antwort(QStringLiteral("druck"), p);
                // Stores at most 5 whatever the answer is; a typed 9 becomes 5.
                this->m.druck = qMin(v, 5.0);
                return d;
            },
            TUebernahme::WennGeaendert);
        bindungen().bindeZahl(
            edtTemperatur, [this] { return this->m.temperatur; },
            [this](double v, bool p) {
                const t_DialogueForPermission d = this->m.antwort(QStringLiteral("temperatur"), p);
                // Only a question without permission holds the value back; with a message it is
                // stored, unlike in TFakeWert.
                if (!d.haveToShow || d.isItJustAMessage || p)
                    this->m.temperatur = v;
                return d;
            },
            TUebernahme::Immer);
        bindungen().bindeAuswahl(
            cbo, [this] { return this->m.art; },
            [this](int i, bool p) {
                this->m.art = i;
                return this->m.antwort(QStringLiteral("art"), p);
            });
        bindungen().bindeSchalter(
            chk, [this] { return this->m.an; },
            [this](bool an, bool p) {
                this->m.an = an;
                return this->m.antwort(QStringLiteral("an"), p);
            });
        setzeStandardeigenschaften(this);
        aktualisiere();
    }
    // Writing back runs through the getters given to the bindings, so a control shows the model's
    // value and not the typed one.
    void aktualisiere() override { zeigeGebundeneWerte(); }
    void initTranslation() override {}

    TGebundenesModell& m;
    TAlignEdit* edtDruck;
    TAlignEdit* edtTemperatur;
    QComboBox* cbo;
    QCheckBox* chk;
};

class Bindung : public ::testing::Test {
protected:
    void SetUp() override {
        env.starteDienste();
        seite.resize(300, 200);
        seite.show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { suppressDialogues = false; }
    // Types text into the edit as a user would and leaves it for the combo box.
    void tippe(TAlignEdit* e, const QString& text) {
        // Selecting everything makes the keys replace the shown value; moving the focus to the
        // combo box is what hands the text in.
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        seite.cbo->setFocus();
    }

    TQuiranTestUmgebung env;
    TGebundenesModell m;
    TGebundeneSeite seite{m};
};

// Even the temperature field, bound with TUebernahme::Immer, calls no setter unless something was
// typed.
TEST_F(Bindung, LeavingAFieldUntouchedCallsNoSetter) {
    seite.edtDruck->setFocus();
    seite.cbo->setFocus();
    seite.edtTemperatur->setFocus();
    seite.cbo->setFocus();
    EXPECT_TRUE(m.log.isEmpty());
    EXPECT_EQ(seite.edtDruck->text(), QStringLiteral("2.0"));
}

// With one decimal 2.04 rounds to 2.0 and equals the stored value, so no setter runs and the field
// shows 2.0 again. 2.06 rounds to 2.1 and differs; the setter then gets the unrounded 2.06.
TEST_F(Bindung, AComparingFieldIgnoresTheStoredValueWithinItsDecimals) {
    tippe(seite.edtDruck, QStringLiteral("2.04"));
    EXPECT_TRUE(m.log.isEmpty());
    EXPECT_EQ(seite.edtDruck->text(), QStringLiteral("2.0"));
    tippe(seite.edtDruck, QStringLiteral("2.06"));
    EXPECT_EQ(m.log, QStringList{QStringLiteral("druck")});
    EXPECT_DOUBLE_EQ(m.druck, 2.06);
}

TEST_F(Bindung, AFieldThatTakesEveryChangeCallsItsSetterForTheStoredValueToo) {
    tippe(seite.edtTemperatur, QStringLiteral("70"));
    EXPECT_EQ(m.log, QStringList{QStringLiteral("temperatur")});
}

TEST_F(Bindung, TheFieldShowsTheClampedValueOfTheModelAtOnce) {
    tippe(seite.edtDruck, QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(m.druck, 5.0);
    EXPECT_EQ(seite.edtDruck->text(), QStringLiteral("5.0"));
}

// No setter ran, as the empty log shows, so the message comes from the binding itself, which could
// not turn the text into a number.
TEST_F(Bindung, TextThatIsNoNumberIsRefusedWithAMessageAtTheControl) {
    seite.edtDruck->setFocus();
    seite.edtDruck->setText(QStringLiteral("zwei"));
    seite.cbo->setFocus();
    EXPECT_TRUE(m.log.isEmpty());
    EXPECT_DOUBLE_EQ(m.druck, 2.0);
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().first, QStringLiteral("information"));
    EXPECT_EQ(seite.edtDruck->text(), QStringLiteral("2.0"));
    EXPECT_TRUE(seite.edtDruck->hasFocus());
}

TEST_F(Bindung, AnAgreedQuestionRepeatsTheSameSetterWithPermission) {
    m.antworten = {frage("Wirklich?")};
    env.dialoge->antworten({mrYes});
    tippe(seite.edtTemperatur, QStringLiteral("95"));
    EXPECT_EQ(m.log, (QStringList{QStringLiteral("temperatur"), QStringLiteral("temperatur!")}));
    EXPECT_DOUBLE_EQ(m.temperatur, 95.0);

    // Second round, declined: the model keeps the 95 of the first round, and the field returns to
    // it from the typed 40.
    m.log.clear();
    m.antworten = {frage("Wirklich?")};
    env.dialoge->antworten({mrNo});
    tippe(seite.edtTemperatur, QStringLiteral("40"));
    EXPECT_EQ(m.log, QStringList{QStringLiteral("temperatur")});
    EXPECT_DOUBLE_EQ(m.temperatur, 95.0);
    EXPECT_EQ(seite.edtTemperatur->text(), QStringLiteral("95"));
}

TEST_F(Bindung, EnterInTheLastFieldHandsTheValueIn) {
    // Nothing follows the field: Enter cannot move the focus on, and the value is taken all the same.
    seite.cbo->hide();
    seite.chk->hide();
    seite.edtDruck->hide();
    seite.edtTemperatur->setFocus();
    seite.edtTemperatur->selectAll();
    QTest::keyClicks(seite.edtTemperatur, QStringLiteral("60"));
    QTest::keyClick(seite.edtTemperatur, Qt::Key_Return);
    // A single entry shows that Enter hands the value in once and not a second time.
    EXPECT_EQ(m.log, QStringList{QStringLiteral("temperatur")});
    EXPECT_DOUBLE_EQ(m.temperatur, 60.0);
}

// Setting a control from code emits neither activated nor clicked, so the model must not hear of
// it, and the write-back restores index 1 and the unchecked box.
TEST_F(Bindung, ChoicesAndClicksAreTakenAtOnceWritingBackIsNot) {
    seite.cbo->setCurrentIndex(2);
    seite.chk->setChecked(true);
    EXPECT_TRUE(m.log.isEmpty());
    seite.aktualisiere();
    EXPECT_EQ(seite.cbo->currentIndex(), 1);
    EXPECT_FALSE(seite.chk->isChecked());

    seite.cbo->setCurrentIndex(2);
    // Emitted by hand, since setCurrentIndex does not send the signal that stands for a user's
    // choice.
    emit seite.cbo->activated(2);
    QTest::mouseClick(seite.chk, Qt::LeftButton);
    EXPECT_EQ(m.log, (QStringList{QStringLiteral("art"), QStringLiteral("an")}));
    EXPECT_EQ(m.art, 2);
    EXPECT_TRUE(m.an);
    // A getter outside the list leaves the choice as it is rather than emptying it.
    m.art = 7;
    seite.aktualisiere();
    EXPECT_EQ(seite.cbo->currentIndex(), 2);
}

// The focus stays in the field, so only darfSeiteVerlassen can have handed the 55 in; after that
// the input no longer counts as open.
TEST_F(Bindung, LeavingThePageHandsInWhatIsStillTyped) {
    seite.edtTemperatur->setFocus();
    seite.edtTemperatur->selectAll();
    QTest::keyClicks(seite.edtTemperatur, QStringLiteral("55"));
    EXPECT_TRUE(seite.bindungen().hatOffeneEingabe(seite.edtTemperatur));
    EXPECT_TRUE(seite.darfSeiteVerlassen());
    EXPECT_DOUBLE_EQ(m.temperatur, 55.0);
    EXPECT_FALSE(seite.bindungen().hatOffeneEingabe(seite.edtTemperatur));
}

TEST_F(Bindung, EverySetterCallIsReportedWithItsPermission) {
    QList<QPair<const QObject*, bool>> gesehen;
    // The hook is told the control and the permission of each setter call, so an agreed question
    // yields two reports for the same field.
    seite.bindungen().beiSetter = [&](const QObject* c, bool p) { gesehen.append({c, p}); };
    m.antworten = {frage("Wirklich?")};
    env.dialoge->antworten({mrYes});
    tippe(seite.edtTemperatur, QStringLiteral("80"));
    EXPECT_EQ(gesehen, (QList<QPair<const QObject*, bool>>{{seite.edtTemperatur, false},
                                                           {seite.edtTemperatur, true}}));
}

// ---------------------------------------------------------------------------------------------------
// Every kind of bound field, left in every way

// A decimal and a whole-number field, a line of text and a memo, each logging what its setter got.
class TArtenSeite : public TQuiranStandardForm {
public:
    TArtenSeite() : TQuiranStandardForm({.schrittNr = 1, .gesamtAnzahl = 1, .programmteil = HEIZUNGSANLAGE}) {
        const auto zahl = [this](TEditType typ) {
            auto* e = new TAlignEdit(this);
            e->SetEditType(typ);
            e->SetDecimals(1);
            return e;
        };
        edtZahl = zahl(etFloat);
        edtGanz = zahl(etInteger);
        edtZeile = new QLineEdit(this);
        memo = new QPlainTextEdit(this);
        andere = new QCheckBox(this);
        int y = 0;
        for (QWidget* w :
             {static_cast<QWidget*>(edtZahl), static_cast<QWidget*>(edtGanz), static_cast<QWidget*>(edtZeile),
              static_cast<QWidget*>(memo), static_cast<QWidget*>(andere)}) {
            w->setGeometry(0, y, 200, 24);
            y += 30;
        }
        // Copied into each setter below, because this local ends with the constructor while the
        // setters live as long as the page.
        const auto merke = [this](const QString& was) {
            log.append(was);
            return keinDialog;
        };
        // The getters return constants, so every write-back puts the fields into the same starting
        // state, and only the log shows what a setter received.
        bindungen().bindeZahl(
            edtZahl, [] { return 1.0; }, [merke](double v, bool) { return merke(QString::number(v)); },
            TUebernahme::WennGeaendert);
        bindungen().bindeGanzzahl(
            edtGanz, [] { return 1; }, [merke](int v, bool) { return merke(QString::number(v)); },
            TUebernahme::WennGeaendert);
        bindungen().bindeText(
            edtZeile, [] { return QString(); }, [merke](const QString& t, bool) { return merke(t); });
        bindungen().bindeText(
            memo, [] { return QString(); }, [merke](const QString& t, bool) { return merke(t); });
        setzeStandardeigenschaften(this);
        zeigeGebundeneWerte();
    }
    // Does nothing on purpose of the tests, which call zeigeGebundeneWerte() themselves when they
    // want the fields reset.
    void aktualisiere() override {}
    void initTranslation() override {}

    TAlignEdit* edtZahl;
    TAlignEdit* edtGanz;
    QLineEdit* edtZeile;
    QPlainTextEdit* memo;
    QCheckBox* andere;
    QStringList log;
};

class Feldarten : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests type and expect a decimal point, as in 2.5 and 8.0, which is what the C locale
        // uses.
        QLocale::setDefault(QLocale::c());
        env.starteDienste();
        seite.resize(300, 200);
        seite.show();
        seite.activateWindow();
        // Losing the focus to another window can only be observed if this window was the active
        // one before.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&seite));
    }
    void TearDown() override { suppressDialogues = false; }

    TQuiranTestUmgebung env;
    TArtenSeite seite;
};

// Typed and left without Enter, a value reaches its setter once, whatever takes the focus away: another
// control, another window (a question, a dialog, another program) or the page being left. The field's own
// menu takes the focus only for a moment: nothing is taken while it is open.
TEST_F(Feldarten, ATypedValueIsTakenWhateverTakesTheFocusAway) {
    struct Feld {
        const char* name;
        QWidget* feld;
        const char* getippt;
        QString genommen;
    };
    // Each typed text differs from what the getters return; a typed 1 would equal the stored value
    // and, under WennGeaendert, reach no setter.
    const Feld felder[] = {
        {"decimal", seite.edtZahl, "2.5", QStringLiteral("2.5")},
        {"whole number", seite.edtGanz, "7", QStringLiteral("7")},
        {"line", seite.edtZeile, "Halle", QStringLiteral("Halle")},
        {"memo", seite.memo, "Dach", QStringLiteral("Dach")},
    };
    enum class Weg { ANDERES_FELD, ANDERES_FENSTER, SEITE_VERLASSEN };
    for (const Feld& f : felder) {
        for (const Weg weg : {Weg::ANDERES_FELD, Weg::ANDERES_FENSTER, Weg::SEITE_VERLASSEN}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(int(weg)));
            // Puts the starting values back and empties the log, so that each round is judged by
            // its own input alone.
            seite.zeigeGebundeneWerte();
            seite.log.clear();
            f.feld->setFocus(Qt::MouseFocusReason);
            // In the line edits the typed text has to replace the shown value, or 2.5 would be
            // added to the 1.0 already there. The memo is empty after the reset and needs no
            // selection.
            if (auto* e = qobject_cast<QLineEdit*>(f.feld))
                e->selectAll();
            QTest::keyClicks(f.feld, QLatin1String(f.getippt));
            // The field's own menu comes and goes: nothing is taken yet.
            {
                QMenu menue;
                menue.addAction(QStringLiteral("Einfügen"));
                // popup() returns at once, where exec() would wait until the menu closes and hold
                // up the test.
                menue.popup(f.feld->mapToGlobal(QPoint(5, 5)));
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&menue));
                QCoreApplication::processEvents();
                menue.close();
                QCoreApplication::processEvents();
            }
            EXPECT_TRUE(seite.log.isEmpty()) << seite.log.join(u'|').toStdString();
            switch (weg) {
            case Weg::ANDERES_FELD:
                seite.andere->setFocus(Qt::TabFocusReason);
                break;
            case Weg::ANDERES_FENSTER:
                // A fatal failure inside the helper would leave only the helper, so it is passed
                // on here to end the test.
                ASSERT_NO_FATAL_FAILURE(anderesFensterNimmtFokus(seite));
                break;
            case Weg::SEITE_VERLASSEN:
                // The focus does not move in this case; the question whether the page may be left
                // hands the value in.
                EXPECT_TRUE(seite.darfSeiteVerlassen());
                break;
            }
            QCoreApplication::processEvents();
            // Compares the whole log, so a value taken twice fails just as one that was not taken.
            EXPECT_EQ(seite.log, QStringList{f.genommen});
        }
    }
}

// The calculator a number field opens takes the window's focus: the value is taken once it is back in the
// field and the field is left, not before.
TEST_F(Feldarten, TheCalculatorTakesNothingBeforeItsResultIsBack) {
    seite.edtZahl->setFocus(Qt::MouseFocusReason);
    seite.edtZahl->selectAll();
    QTest::keyClicks(seite.edtZahl, QStringLiteral("5"));
    QStringList waehrendDessen;
    bool bedient = false;
    // Queued before the plus is typed, because that key press returns only after the calculator
    // has closed; until then this timer does the typing.
    QTimer::singleShot(0, [&] {
        auto* rechner = qobject_cast<Tfrm_calc*>(QApplication::activeModalWidget());
        if (!rechner)
            return;
        bedient = QTest::qWaitForWindowActive(rechner);
        // A copy of the log as it stands while the calculator has the focus; anything in it was
        // taken too early.
        waehrendDessen = seite.log;
        auto* anzeige = rechner->findChild<QLineEdit*>(QStringLiteral("edt_result"));
        // The typed 5, the plus that opened the calculator and this 3 give 8.
        QTest::keyClicks(anzeige, QStringLiteral("3"));
        // The first Enter calculates, the second hands the result over.
        QTest::keyClick(anzeige, Qt::Key_Return);
        QTest::keyClick(anzeige, Qt::Key_Return);
    });
    // If the calculator is still open after five seconds it is rejected, so a failed operation
    // ends in a failed check and not in a test that hangs.
    QTimer::singleShot(5000, [] {
        if (auto* rechner = qobject_cast<Tfrm_calc*>(QApplication::activeModalWidget()))
            rechner->reject();
    });
    QTest::keyClicks(seite.edtZahl, QStringLiteral("+"));
    ASSERT_TRUE(bedient) << "the calculator did not open or take the focus";
    EXPECT_TRUE(waehrendDessen.isEmpty()) << waehrendDessen.join(u'|').toStdString();
    EXPECT_EQ(seite.edtZahl->text(), QStringLiteral("8.0"));
    // Back in its window, which a window manager activates again.
    seite.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&seite));
    EXPECT_TRUE(seite.edtZahl->hasFocus());
    // The result stands in the field but counts as typed only: no setter has run until the focus
    // moves on.
    EXPECT_TRUE(seite.log.isEmpty()) << seite.log.join(u'|').toStdString();
    seite.andere->setFocus(Qt::TabFocusReason);
    // The field shows "8.0" with its one decimal, while the log holds "8", the way QString::number
    // writes the double.
    EXPECT_EQ(seite.log, QStringList{QStringLiteral("8")});
}

} // namespace
