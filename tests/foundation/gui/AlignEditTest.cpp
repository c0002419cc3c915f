/*
 * Drives a line edit for numbers and text inside a small form, mostly through key events and focus
 * changes, and checks the text it holds afterwards. Typing runs through the field's key filter,
 * while formatting and number checks happen when the focus moves on, so many tests type first and
 * then leave the field. Error messages end up in a string list, because a recording dialog service
 * stands in for real dialogs. An operator key can open the modal calculator, which blocks the
 * sender, so its operation is queued beforehand. Default locale, settings directory and dialog
 * service are process-wide: set before a test and reset after it.
 */
#include "foundation/gui/AlignEdit.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/gui/Taschenrechner.h"
#include "foundation/whandle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace {

// Answers dialogs at once with a fixed result, so that no message box waits for a user during a
// test. Error texts are collected, the other kinds are dropped. The list is held by reference and
// has to outlive the service.
class MerkenderDialogService : public TQuiranDialogService {
public:
    explicit MerkenderDialogService(QStringList& fehler) : fehler(fehler) {}
    int zeigeFehler(const QString& text) override {
        fehler << text;
        return mrOk;
    }
    // Questions and warnings are answered with cancel, so code that asks before going on takes the
    // declining path.
    int zeigeWarnung(const QString&, bool) override { return mrCancel; }
    int zeigeInformation(const QString&) override { return mrOk; }
    int zeigeBestaetigung(const QString&, bool) override { return mrCancel; }
    QStringList& fehler;
};

// A form with three fields in tab order; the middle one is the field under test.
class AlignEditTest : public ::testing::Test {
protected:
    // The fixed C locale comes first, so that expected texts do not depend on the machine's
    // settings. Focus can be given reliably only once the window is active, hence the wait before
    // the field under test receives it.
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(ordner.isValid());
        // The calculator writes its window state when it closes.
        SettingsDir() = ordner.path() + QLatin1Char('/');
        setDialogService(std::make_unique<MerkenderDialogService>(fehler));
        auto* layout = new QVBoxLayout(&form);
        davor = new QLineEdit(&form);
        feld = new TAlignEdit(&form);
        danach = new QLineEdit(&form);
        layout->addWidget(davor);
        layout->addWidget(feld);
        layout->addWidget(danach);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        feld->setFocus(Qt::TabFocusReason);
    }
    void TearDown() override {
        // The service refers to the fixture's error list, so it is taken out before that list is
        // destroyed with the fixture.
        setDialogService(nullptr);
        QLocale::setDefault(QLocale::c());
        SettingsDir().clear();
    }

    // Moving the focus to the field behind sends a focus-out to the field under test, which is the
    // moment it formats or rejects its text.
    void verlassen() { danach->setFocus(Qt::TabFocusReason); }

    // Appends to the present text. Focus given with the Tab reason selects the whole content of a
    // line edit, so without the jump to the end the first character would replace it.
    void tippe(const QString& text) {
        feld->setFocus(Qt::TabFocusReason);
        feld->end(false);
        tasten(feld, text);
    }

    // Typed characters, also beyond ASCII; a printable key's code is its upper-case character.
    static void tasten(QWidget* w, const QString& text) {
        // Sending is synchronous: a press has been handled when the call returns, and a press that
        // opens the modal calculator returns only after that has closed. For "ä" the key code is
        // that of "Ä", while the event's text stays "ä".
        for (QChar c : text) {
            QKeyEvent druck(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &druck);
            QKeyEvent los(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &los);
        }
    }

    // Types an operator key while the calculator's answer is prepared: the keys are sent to the
    // calculator once it is shown; it is closed in any case after a while.
    void tippeMitRechner(QChar operatorTaste, const std::function<void(Tfrm_calc&)>& bedienung) {
        bool bedient = false;
        // Queued before the key is sent, because the key press does not return while the
        // calculator is open. The calculator's own event loop fires the timer, and by then it is
        // the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* rechner = qobject_cast<Tfrm_calc*>(QApplication::activeModalWidget());
            if (!rechner)
                return;
            bedient = true;
            bedienung(*rechner);
        });
        // Ends a calculator that the operation left open, as the test would otherwise hang inside
        // the key press. It captures nothing, since it may fire long after this function has
        // returned.
        QTimer::singleShot(5000, [] {
            if (auto* rechner = qobject_cast<Tfrm_calc*>(QApplication::activeModalWidget()))
                rechner->reject();
        });
        tippe(QString(operatorTaste));
        EXPECT_TRUE(bedient) << "the calculator did not open";
    }

    static void rechnerTasten(Tfrm_calc& rechner, const QString& tasten) {
        QTest::keyClicks(rechner.findChild<QLineEdit*>(QStringLiteral("edt_result")), tasten);
    }
    // With an operation pending, Enter computes the result; pressed again, it hands the result to
    // the field and closes the calculator. That is why the tests press it twice.
    static void rechnerEnter(Tfrm_calc& rechner) {
        QTest::keyClick(rechner.findChild<QLineEdit*>(QStringLiteral("edt_result")), Qt::Key_Return);
    }

    QTemporaryDir ordner;
    QStringList fehler;
    // Parent of the three fields and therefore their owner; the pointers below are not deleted by
    // the fixture.
    QWidget form;
    QLineEdit* davor = nullptr;
    TAlignEdit* feld = nullptr;
    QLineEdit* danach = nullptr;
};

// The field starts as a text field, yet SetInt writes "0" into it. SetFloat, in contrast, leaves a
// text field alone, as FloatAndIntegerAccess shows.
TEST_F(AlignEditTest, NewFieldDefaults) {
    TAlignEdit neu;
    EXPECT_EQ(neu.Alignment(), eaLeft);
    EXPECT_EQ(neu.EditType(), etString);
    EXPECT_EQ(neu.Decimals(), 2);
    EXPECT_TRUE(neu.JumpOnReturn());
    EXPECT_TRUE(neu.AllowCalculator());
    EXPECT_TRUE(neu.AllowNegative());
    EXPECT_FALSE(neu.EmptyIfZero());
    EXPECT_TRUE(neu.alignment() & Qt::AlignLeft);
    neu.SetAlignment(eaRight);
    EXPECT_TRUE(neu.alignment() & Qt::AlignRight);
    neu.SetInt(0);
    EXPECT_EQ(neu.text(), QStringLiteral("0"));
}

// One round of typing and leaving: locale name, number of decimals, whether zero is shown as empty
// text, the keys typed and the text after leaving.
struct FormatFall {
    const char* sprache;
    int stellen;
    bool leerBeiNull;
    const char* getippt;
    const char* erwartet;
};

TEST_F(AlignEditTest, FormatsTheNumberOnLeaving) {
    // Comma and point are both read as the decimal separator in either locale; the locale decides
    // only which one is written. No thousands separator is written: "1234,56" with one decimal
    // becomes "1234,6". Zero is judged after rounding, so "0,004" with two decimals counts as zero
    // and leaves the field empty when that option is on.
    const FormatFall faelle[] = {{"en_US", 2, false, "3,5", "3.50"},
                                 {"de_DE", 2, false, "3,5", "3,50"},
                                 {"de_DE", 2, false, "3.5", "3,50"},
                                 {"en_US", 2, false, "", "0.00"},
                                 {"en_US", 2, false, "-", "0.00"},
                                 {"en_US", 0, false, "7,6", "8"},
                                 {"en_US", 3, false, "-1,25", "-1.250"},
                                 {"en_US", 2, true, "0", ""},
                                 {"en_US", 2, true, "", ""},
                                 {"en_US", 2, true, "0,004", ""},
                                 {"de_DE", 1, false, "1234,56", "1234,6"}};
    for (const auto& f : faelle) {
        // The field was created under the C locale, so these cases hold only if it looks up the
        // default locale while working and does not keep the one from its creation.
        QLocale::setDefault(QLocale(QString::fromLatin1(f.sprache)));
        feld->SetEditType(etFloat);
        feld->SetDecimals(f.stellen);
        feld->SetEmptyIfZero(f.leerBeiNull);
        feld->clear();
        // For an empty string this sends no key but still puts the focus into the field, without
        // which leaving it would trigger no formatting.
        tippe(QString::fromLatin1(f.getippt));
        verlassen();
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.erwartet)) << f.getippt;
    }
    // An empty text and a lone minus sign count as zero and raise no message.
    EXPECT_TRUE(fehler.isEmpty());
}

// The text in vorher is set directly and so bypasses the key filter; getippt goes through it
// character by character.
struct FilterFall {
    TEditType typ;
    bool negativ;
    const char* vorher;
    const char* getippt;
    const char* erwartet;
};

TEST_F(AlignEditTest, FiltersTypedCharacters) {
    // The first separator stays as typed until the field is left: "1,2.3,4" keeps its comma, loses
    // the point and the second comma, and gives "1,234" even under the C locale. A whole-number
    // field drops both separators, so "1,5.2" becomes "152". The letters-only type keeps blanks
    // and umlauts but no digits or signs.
    const FilterFall faelle[] = {
        // A second decimal separator is ignored, whichever of the two it is.
        {etFloat, true, "", "1,2.3,4", "1,234"},
        {etFloat, true, "", "12a b", "12"},
        // Operator keys in an empty number field open nothing and are filtered like any key.
        {etFloat, true, "", "*", "*"},
        {etFloat, true, "", "+", "+"},
        {etFloat, true, "", "/", "/"},
        {etFloat, true, "", "-", "-"},
        {etFloat, false, "", "-", ""},
        {etInteger, true, "", "-", "-"},
        {etInteger, true, "", "+", ""},
        {etInteger, true, "", "*", ""},
        {etInteger, true, "", "1,5.2", "152"},
        {etInteger, false, "", "-3", "3"},
        {etCharOnly, true, "", "aB1 äÖß-x", "aB äÖßx"},
        {etString, true, "", "a1,-*", "a1,-*"},
        // Without the calculator an operator key is filtered like the others.
        {etInteger, true, "5", "+", "5"}};
    for (const auto& f : faelle) {
        feld->SetEditType(f.typ);
        feld->SetAllowNegative(f.negativ);
        // Only the last row starts with a text, and there the calculator has to be off, or the
        // plus sign would open it and block the test. The etString row types operators behind text
        // with the calculator allowed, and still none opens.
        feld->SetAllowCalculator(QString::fromLatin1(f.vorher).isEmpty());
        feld->setText(QString::fromUtf8(f.vorher));
        tippe(QString::fromUtf8(f.getippt));
        EXPECT_EQ(feld->text(), QString::fromUtf8(f.erwartet)) << f.getippt;
    }
}

TEST_F(AlignEditTest, OperatorAtTheStartOfTheTextOpensNoCalculator) {
    feld->SetEditType(etFloat);
    feld->setText(QStringLiteral("12"));
    feld->setFocus(Qt::TabFocusReason);
    // Tab focus has selected "12"; setting the cursor also drops that selection, so the minus sign
    // is inserted before the number and does not replace it.
    feld->setCursorPosition(0);
    QTest::keyClick(feld, Qt::Key_Minus);
    EXPECT_EQ(feld->text(), QStringLiteral("-12"));
}

TEST_F(AlignEditTest, CalculatorResultIsRoundedHalfToEvenInAWholeNumberField) {
    // The first two sums lie exactly between two whole numbers: 12 + 2.5 = 14.5 goes down to the
    // even 14, 12 + 3.5 = 15.5 goes up to the even 16. The others are plain: 15.4 gives 15, and 12
    // - 20 gives -8.
    const struct {
        const char* zweiteZahl;
        const char* erwartet;
    } faelle[] = {{"2.5", "14"}, {"3.5", "16"}, {"3.4", "15"}, {"-20", "-8"}};
    for (const auto& f : faelle) {
        feld->SetEditType(etInteger);
        feld->setText(QStringLiteral("12"));
        QString anzeige, streifen;
        tippeMitRechner(QLatin1Char('+'), [&](Tfrm_calc& rechner) {
            anzeige = rechner.anzeigeText();
            streifen = rechner.rechenstreifen();
            // A typed minus would be taken as an operator, so the digits are entered unsigned and
            // the sign key is pressed afterwards.
            rechnerTasten(rechner, QString::fromLatin1(f.zweiteZahl).remove(QLatin1Char('-')));
            if (QString::fromLatin1(f.zweiteZahl).startsWith(QLatin1Char('-')))
                rechner.spb_plusminusClick();
            rechnerEnter(rechner);
            rechnerEnter(rechner);
        });
        EXPECT_EQ(anzeige, QString());
        EXPECT_EQ(streifen, QStringLiteral("12.000+"));
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.erwartet)) << f.zweiteZahl;
    }
}

TEST_F(AlignEditTest, CalculatorResultInADecimalFieldOfTheUsersLocale) {
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    feld->SetEditType(etFloat);
    feld->setText(QStringLiteral("2,5"));
    tippeMitRechner(QLatin1Char('*'), [&](Tfrm_calc& rechner) {
        // The calculator writes a point and its own three decimals whatever the locale. The field
        // turns the result back into its own form, so 2,5 * 3 arrives as "7,50".
        EXPECT_EQ(rechner.rechenstreifen(), QStringLiteral("2.500*"));
        rechnerTasten(rechner, QStringLiteral("3"));
        rechnerEnter(rechner);
        rechnerEnter(rechner);
    });
    EXPECT_EQ(feld->text(), QStringLiteral("7,50"));
    EXPECT_TRUE(feld->ContentChanged());
}

// 3 - 8 gives -5, and the field keeps the amount as "5.00"; the result is neither refused nor set
// to zero.
TEST_F(AlignEditTest, NegativeCalculatorResultLosesItsSignWithoutNegativeNumbers) {
    feld->SetEditType(etFloat);
    feld->SetAllowNegative(false);
    feld->setText(QStringLiteral("3"));
    tippeMitRechner(QLatin1Char('-'), [&](Tfrm_calc& rechner) {
        rechnerTasten(rechner, QStringLiteral("8"));
        rechnerEnter(rechner);
        rechnerEnter(rechner);
    });
    EXPECT_EQ(feld->text(), QStringLiteral("5.00"));
}

TEST_F(AlignEditTest, CancelledCalculatorLeavesTheNumberFormatted) {
    feld->SetEditType(etFloat);
    feld->setText(QStringLiteral("12"));
    tippeMitRechner(QLatin1Char('/'), [&](Tfrm_calc& rechner) {
        rechnerTasten(rechner, QStringLiteral("4"));
        // Switching off drops the pending 12 / 4, so the field keeps its 12 and merely gains its
        // two decimals.
        rechner.bbn_OFFClick();
    });
    EXPECT_EQ(feld->text(), QStringLiteral("12.00"));
}

TEST_F(AlignEditTest, EnterMovesToTheNextFieldOrFormatsInTheLast) {
    feld->SetEditType(etFloat);
    tippe(QStringLiteral("4"));
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_TRUE(danach->hasFocus());
    EXPECT_EQ(feld->text(), QStringLiteral("4.00"));

    // The last field of the form: the focus stays, the number is formatted.
    auto* letztes = new TAlignEdit(&form);
    form.layout()->addWidget(letztes);
    // A child added to a form that is already visible stays hidden until it is shown, and a hidden
    // widget cannot take the focus.
    letztes->show();
    letztes->SetEditType(etFloat);
    letztes->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(letztes, QStringLiteral("1,5"));
    QTest::keyClick(letztes, Qt::Key_Return);
    EXPECT_TRUE(letztes->hasFocus());
    EXPECT_EQ(letztes->text(), QStringLiteral("1.50"));

    // Without the jump, Enter does nothing to the field.
    feld->SetJumpOnReturn(false);
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_TRUE(feld->hasFocus());
}

TEST_F(AlignEditTest, FloatAndIntegerAccess) {
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    feld->SetEditType(etFloat);
    feld->SetDecimals(3);
    feld->SetFloat(2.5);
    EXPECT_EQ(feld->text(), QStringLiteral("2,500"));
    // Reading has a side effect: GetFloat rewrites the text with the locale's separator but does
    // not pad it to the three decimals set, so "1.25" becomes "1,25". An empty field reads as 0
    // and then shows "0".
    feld->setText(QStringLiteral("1.25"));
    EXPECT_DOUBLE_EQ(feld->GetFloat(), 1.25);
    EXPECT_EQ(feld->text(), QStringLiteral("1,25"));
    feld->clear();
    EXPECT_DOUBLE_EQ(feld->GetFloat(), 0.0);
    EXPECT_EQ(feld->text(), QStringLiteral("0"));

    feld->SetEmptyIfZero(true);
    feld->SetFloat(0.0);
    EXPECT_EQ(feld->text(), QString());
    EXPECT_DOUBLE_EQ(feld->GetFloat(), 0.0);
    EXPECT_EQ(feld->text(), QString());
    // Not-a-number leaves the field empty, just as zero does with this option on.
    feld->SetFloat(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(feld->text(), QString());

    feld->SetInt(0);
    EXPECT_EQ(feld->text(), QString());
    feld->SetInt(-42);
    EXPECT_EQ(feld->GetInt(), -42);
    // GetInt takes the leading digits and ignores the rest, where GetFloat would throw on a text
    // that is no number.
    feld->setText(QStringLiteral("17abc"));
    EXPECT_EQ(feld->GetInt(), 17);
    feld->clear();
    EXPECT_EQ(feld->GetInt(), 0);

    TAlignEdit text;
    text.setText(QStringLiteral("abc"));
    text.SetFloat(3.0);
    EXPECT_EQ(text.text(), QStringLiteral("abc"));
}

TEST_F(AlignEditTest, TextThatIsNoNumberIsReportedAndKept) {
    feld->SetEditType(etFloat);
    // With the calculator allowed, the minus sign after "1" would open it. Switched off, the sign
    // passes the filter and produces a text that is no number.
    feld->SetAllowCalculator(false);
    tippe(QStringLiteral("1-2"));
    verlassen();
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler.first().contains(QStringLiteral("1-2")));
    EXPECT_EQ(feld->text(), QStringLiteral("1-2"));
    EXPECT_THROW(feld->GetFloat(), EConvertError);
    // Words and notations that common number parsers may accept, a value beyond the range of a
    // double, and a number with a thousands separator. GetFloat throws for them.
    const char* keineZahlen[] = {"inf", "nan", "1e999", "0x10", "1,000.5"};
    for (const char* t : keineZahlen) {
        feld->setText(QString::fromLatin1(t));
        EXPECT_THROW(feld->GetFloat(), EConvertError) << t;
    }
}

TEST_F(AlignEditTest, PastedTextIsCheckedWhenTheFieldIsLeft) {
    const struct {
        TEditType typ;
        const char* eingefuegt;
        const char* danach;
        bool fehler;
    } faelle[] = {
        {etFloat, "3,5", "3.50", false},
        // Pasting passes the key filter by: a text that is no number is caught on leaving and kept.
        {etFloat, "12abc", "12abc", true},
        {etFloat, "1.2.3", "1.2.3", true},
        // A whole-number field reads what it can and never complains.
        {etInteger, "7x", "7x", false},
    };
    for (const auto& f : faelle) {
        // The list is emptied for each row, so its size afterwards counts the messages of this row
        // alone.
        fehler.clear();
        feld->SetEditType(f.typ);
        feld->clear();
        feld->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(f.eingefuegt));
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.eingefuegt)) << f.eingefuegt;
        verlassen();
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.danach)) << f.eingefuegt;
        EXPECT_EQ(fehler.size(), f.fehler ? 1 : 0) << f.eingefuegt;
        if (f.fehler && !fehler.isEmpty()) {
            EXPECT_TRUE(fehler.first().contains(QString::fromLatin1(f.eingefuegt))) << f.eingefuegt;
        }
    }
}

TEST_F(AlignEditTest, ContentChangedComparesWithTheTextOnEntry) {
    feld->setText(QStringLiteral("abc"));
    verlassen();
    // The text for comparison is taken when the focus arrives. SetUp had already focused the field
    // while it was empty, so the field has to be left and entered again for "abc" to become the
    // reference.
    feld->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(feld->ContentChanged());
    feld->end(false);
    QTest::keyClicks(feld, QStringLiteral("d"));
    EXPECT_TRUE(feld->ContentChanged());
    QTest::keyClick(feld, Qt::Key_Backspace);
    // The texts themselves are compared and no modified flag is kept: after "abcd" and Backspace
    // the field counts as unchanged.
    EXPECT_FALSE(feld->ContentChanged());
}

} // namespace
