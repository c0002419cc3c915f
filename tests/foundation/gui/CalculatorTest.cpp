/*
 * Operates the calculator window through its buttons, found by object name, and through keys sent
 * to its display, then compares the display with the strip that logs the calculation. The window
 * is one shared instance that outlives a single test, so the fixture clears it and sets three
 * decimals and degrees before each one. A number passes from the display to the strip when an
 * operator or the equals key takes it. Failures appear as text in the strip and block the keys
 * until the calculator is cleared or a new calculation is begun from outside.
 */
#include "foundation/SprachenStrings.h"
#include "foundation/gui/Taschenrechner.h"
#include "foundation/whandle.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The shared calculator, shown and cleared for every test. Keys are named as on the form.
class CalculatorTest : public ::testing::Test {
protected:
    // The instance still carries what the previous test left. Clearing has to come before the
    // decimals are set, because after an error the digit keys are disabled and the presses would
    // have no effect.
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(ordner.isValid());
        SettingsDir() = ordner.path() + QLatin1Char('/');
        rechner = &Tfrm_calc::instanz();
        rechner->show();
        rechner->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(rechner));
        rechner->bbn_clearClick();
        setzeFix(3);
        rechner->findChild<QRadioButton*>(QStringLiteral("rbo_deg"))->click();
    }
    void TearDown() override {
        // Closing writes the window state, so it has to happen while the settings directory still
        // points to the temporary folder. A test may have closed the window already.
        if (rechner->isVisible())
            rechner->reject();
        SettingsDir().clear();
    }

    // Finds tool buttons only. The OK and clear keys are push buttons and are looked up directly
    // by the tests. An unknown name is reported as a failure together with that name.
    QToolButton* taste(const char* name) const {
        auto* t = rechner->findChild<QToolButton*>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }

    // Presses keys given as a blank-separated sequence of digits and key names.
    void druecke(const QString& folge) {
        static const QHash<QString, const char*> namen{{"+", "spb_operator01_plus"},
                                                       {"-", "spb_operator02_minus"},
                                                       {"*", "spb_operator03_mal"},
                                                       {"/", "spb_operator04_geteilt"},
                                                       {"=", "spb_operator00_gleich"},
                                                       {"sin", "spb_operator09_sin"},
                                                       {"%", "spb_operator26_prozent"},
                                                       {"x2", "spb_operator05_quadrat"},
                                                       {"(", "spb_klammer0auf"},
                                                       {")", "spb_klammer1zu"},
                                                       {"1/x", "spb_operator20_1durchx"},
                                                       {"!", "spb_operator21_fakultaet"},
                                                       {"hyp", "spb_hyp"},
                                                       {"FIX", "spb_fix"},
                                                       {"exp", "spb_10hoch"},
                                                       {"+/-", "spb_plusminus"},
                                                       {"<-", "spb_rueck"},
                                                       {"pi", "spb_constpi"},
                                                       {"cos", "spb_operator10_cos"}};
        for (const QString& t : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The whole token is looked up before it is split, otherwise "1/x" or "+/-" would fall
            // apart into characters. What is not in the table is pressed character by character:
            // "1.2" becomes digit 1, the separator key and digit 2. Clicking a disabled button
            // does nothing.
            if (namen.contains(t)) {
                taste(namen.value(t))->click();
                continue;
            }
            for (QChar c : t) {
                const QString name =
                    c == QLatin1Char('.') ? QStringLiteral("spb_komma") : QStringLiteral("spb_ziffer") + c;
                taste(name.toLatin1().constData())->click();
            }
        }
    }

    // A negative value presses the point after FIX, which selects full precision. FIX takes a
    // single key, so the number has to lie between 0 and 9; a second digit would already go to the
    // display.
    void setzeFix(int stellen) {
        druecke(QStringLiteral("FIX"));
        druecke(stellen < 0 ? QStringLiteral(".") : QString::number(stellen));
    }

    // The input field for the mantissa, which also receives the keyboard. The exponent has a field
    // of its own, and anzeigeText joins the two with an "E".
    QLineEdit* mantisse() const { return rechner->findChild<QLineEdit*>(QStringLiteral("edt_result")); }

    QTemporaryDir ordner;
    Tfrm_calc* rechner = nullptr;
};

TEST_F(CalculatorTest, OneInstanceForTheRun) {
    EXPECT_EQ(&Tfrm_calc::instanz(), rechner);
    EXPECT_EQ(rechner->objectName(), QStringLiteral("frm_calc"));
    EXPECT_EQ(rechner->windowTitle(), QStringLiteral("Tervane Taschenrechner"));
    EXPECT_EQ(rechner->nachkommastellen(), 3);
}

TEST_F(CalculatorTest, OpenedFromAFieldAndHandingTheResultBack) {
    // Number and operator go straight into the strip and the display stays empty, ready for the
    // second number.
    ASSERT_TRUE(rechner->rechnungBeginnen(QStringLiteral("12"), QLatin1Char('+')));
    EXPECT_EQ(rechner->anzeigeText(), QString());
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("12.000+"));
    QTest::keyClicks(mantisse(), QStringLiteral("3"));
    QTest::keyClick(mantisse(), Qt::Key_Return);
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("15.000"));
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("12.000+3.000=15.000"));
    EXPECT_TRUE(rechner->isVisible());
    // No operation is pending now, so this Enter hands over the result and closes the window
    // instead of computing.
    QTest::keyClick(mantisse(), Qt::Key_Return);
    EXPECT_FALSE(rechner->isVisible());
    EXPECT_TRUE(rechner->ergebnisUebergeben());
    EXPECT_EQ(rechner->hol_ergebnis(), QStringLiteral("15.000"));
    // Closing writes the window state of the form.
    EXPECT_EQ(QFileInfo(ordner.filePath(QStringLiteral("frm_calc.CSR"))).size(), 44);
    // Text that is no number opens no calculation.
    EXPECT_FALSE(rechner->rechnungBeginnen(QStringLiteral("1-2"), QLatin1Char('+')));
}

// A null pointer in streifen leaves the strip unchecked, while an empty string demands an empty
// strip.
struct TastenFall {
    const char* folge;
    const char* anzeige;
    const char* streifen;
};

// Found by googletest through the type's namespace, so that a parameter is printed as its key
// sequence and not as raw bytes.
void PrintTo(const TastenFall& f, std::ostream* os) {
    *os << f.folge;
}

// Each key sequence runs as a test of its own with a fresh SetUp, so it starts from a cleared
// display, three decimals and degrees.
class CalculatorKeys : public CalculatorTest, public ::testing::WithParamInterface<TastenFall> {};

TEST_P(CalculatorKeys, DisplayAndStrip) {
    const auto& f = GetParam();
    druecke(QString::fromLatin1(f.folge));
    EXPECT_EQ(rechner->anzeigeText(), QString::fromUtf8(f.anzeige)) << f.folge;
    if (f.streifen) {
        EXPECT_EQ(rechner->rechenstreifen(), QString::fromUtf8(f.streifen)) << f.folge;
    }
}

// A number enters the strip only when a following key takes it: after "2 + 3 sin" the display
// still shows the raw "3" and the strip ends at "2.000+", because sin is ignored there. "200 * 5 %
// =" takes 5 percent as 0.05 and gives 10. The equals key supplies a missing closing bracket, in
// the strip as well, and "15 exp 3" is 15 times a thousand.
INSTANTIATE_TEST_SUITE_P(
    Folgen, CalculatorKeys,
    ::testing::Values(
        TastenFall{"2 * 3 + 4 =", "10.000", "2.000*3.000+4.000=10.000"},
        TastenFall{"2 * ( 3 + 4 ) =", "14.000", "2.000*(3.000+4.000)=14.000"},
        TastenFall{"2 * ( 3 + 4 =", "14.000", "2.000*(3.000+4.000)=14.000"},
        // A function right after a number is ignored; at the start it is taken.
        TastenFall{"2 + 3 sin", "3", "2.000+"}, TastenFall{"sin 30 =", "0.500", " sin30.000=0.500"},
        TastenFall{"hyp sin 0 =", "0.000", " sinh0.000=0.000"},
        // Percent needs an operator before it.
        TastenFall{"5 %", "5", ""}, TastenFall{"200 * 5 % =", "10.000", "200.000*5.000%=10.000"},
        TastenFall{"3 x2 + 1 =", "10.000", "3.000^2+1.000=10.000"}, TastenFall{"4 1/x", "0.250", "1/4.000"},
        // Continuing from a result starts a new strip with it.
        TastenFall{"2 + 3 = * 2 =", "10.000", "5.000*2.000=10.000"},
        // ")" without an open bracket does nothing.
        TastenFall{"5 )", "5", ""},
        // A second point is ignored; the display's own digits and sign keys.
        TastenFall{"1.2.5", "1.25", nullptr}, TastenFall{". 5", "0.5", nullptr},
        TastenFall{"0 7", "7", nullptr}, TastenFall{"12 +/-", "-12", nullptr},
        TastenFall{"123 <-", "12", nullptr}, TastenFall{"15 exp 3 * 1 =", "15000.000", nullptr},
        TastenFall{"pi", "3.142", nullptr},
        // Results too long for the fixed display are shown with an exponent.
        TastenFall{"99999999 * 99999999 =", "9.9999998E15", nullptr}));

TEST_F(CalculatorTest, FixSetsTheDecimalsOrFullPrecision) {
    // FIX stays pressed and prompts in the strip until the next key supplies the number of
    // decimals.
    druecke(QStringLiteral("FIX"));
    EXPECT_TRUE(taste("spb_fix")->isChecked());
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("Anzahl der Nachkommastellen"));
    druecke(QStringLiteral("5"));
    EXPECT_FALSE(taste("spb_fix")->isChecked());
    EXPECT_EQ(rechner->nachkommastellen(), 5);
    druecke(QStringLiteral("1 / 3 ="));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("0.33333"));

    // Full precision is reported as -1. Numbers are then written without padding zeros, in the
    // strip too, and 1 / 3 appears with 15 digits.
    setzeFix(-1);
    EXPECT_EQ(rechner->nachkommastellen(), -1);
    druecke(QStringLiteral("1 / 4 ="));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("0.25"));
    // A digit pressed after a result begins a new calculation, so nothing of the earlier 1 / 3 is
    // left in the strip.
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("1/4=0.25"));
    druecke(QStringLiteral("1 / 3 ="));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("0.333333333333333"));
    // Keyboard: FIX then a digit.
    druecke(QStringLiteral("FIX"));
    // The waiting FIX also takes its digit from the keyboard, so this "2" sets the decimals and is
    // not entered as a number.
    QTest::keyClicks(mantisse(), QStringLiteral("2"));
    EXPECT_EQ(rechner->nachkommastellen(), 2);
}

TEST_F(CalculatorTest, BracketsStopAtTwentyLevels) {
    for (int i = 0; i < 20; ++i)
        druecke(QStringLiteral("("));
    EXPECT_EQ(rechner->klammerEbene(), 20);
    const QString streifen = rechner->rechenstreifen();
    EXPECT_EQ(streifen, QString(20, QLatin1Char('(')));
    // The bracket beyond the limit is ignored without an error: level and strip stay as they were,
    // and the calculation goes on normally.
    druecke(QStringLiteral("("));
    EXPECT_EQ(rechner->klammerEbene(), 20);
    EXPECT_EQ(rechner->rechenstreifen(), streifen);
    druecke(QStringLiteral("2 + 3 ="));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("5.000"));
    // "=" closes every bracket.
    EXPECT_EQ(rechner->klammerEbene(), 0);
    // The 20 closing brackets added by the equals key appear in the strip before the result.
    EXPECT_TRUE(rechner->rechenstreifen().endsWith(QString(20, QLatin1Char(')')) + QStringLiteral("=5.000")));
}

TEST_F(CalculatorTest, ErrorBlocksEveryKeyButClear) {
    druecke(QStringLiteral("1 / 0 ="));
    // The reason for the error is written to the strip, while the display shows only the general
    // error text.
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("Division durch Null nicht möglich"));
    EXPECT_EQ(mantisse()->text(), QStringLiteral(" E R R O R"));
    EXPECT_FALSE(taste("spb_ziffer1")->isEnabled());
    EXPECT_FALSE(taste("spb_operator01_plus")->isEnabled());
    EXPECT_FALSE(rechner->findChild<QPushButton*>(QStringLiteral("bbn_ok"))->isEnabled());
    EXPECT_FALSE(mantisse()->isEnabled());
    auto* clear = rechner->findChild<QPushButton*>(QStringLiteral("bbn_clear"));
    ASSERT_TRUE(clear->isEnabled());
    clear->click();
    EXPECT_TRUE(taste("spb_ziffer1")->isEnabled());
    EXPECT_TRUE(mantisse()->isEnabled());
    // This field is disabled in normal operation as well, so clearing must not simply enable each
    // widget of the form.
    EXPECT_FALSE(rechner->findChild<QLineEdit*>(QStringLiteral("edt_result_normal"))->isEnabled());
    // The calculator refuses factorials from 70 on, although a double could still hold them. 69!
    // is the largest it accepts; it is too long for three fixed decimals and is shown with an
    // exponent.
    druecke(QStringLiteral("70 !"));
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("Argument außerhalb Wertebereichs"));
    rechner->bbn_clearClick();
    druecke(QStringLiteral("69 !"));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("1.71122452428141E98"));
}

TEST_F(CalculatorTest, ErrorLeftBehindDoesNotBlockTheNextUse) {
    druecke(QStringLiteral("1 / 0 ="));
    rechner->reject();
    // The error is still set when the window closes. Starting a calculation from outside has to
    // reset it by itself, so the test does not press clear in between.
    ASSERT_TRUE(rechner->rechnungBeginnen(QStringLiteral("6"), QLatin1Char('*')));
    EXPECT_TRUE(taste("spb_ziffer1")->isEnabled());
    EXPECT_FALSE(rechner->fehlerZustand());
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("6.000*"));
}

TEST_F(CalculatorTest, KeyboardOfTheDisplay) {
    // The comma typed here is accepted as the decimal point.
    QTest::keyClicks(mantisse(), QStringLiteral("2,5*"));
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("2.500*"));
    // The number typed after an operator replaces the display.
    QTest::keyClicks(mantisse(), QStringLiteral("4x"));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("4"));
    // Tab works like the equals key: 2.5 * 4 gives 10.
    QTest::keyClick(mantisse(), Qt::Key_Tab);
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("10.000"));
    // An operator key takes the number shown even when it is selected; a digit replaces it.
    mantisse()->selectAll();
    QTest::keyClicks(mantisse(), QStringLiteral("-"));
    QTest::keyClicks(mantisse(), QStringLiteral("3"));
    QTest::keyClick(mantisse(), Qt::Key_Return);
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("7.000"));
    mantisse()->selectAll();
    QTest::keyClicks(mantisse(), QStringLiteral("9"));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("9"));
    // Escape empties both the display and the strip.
    QTest::keyClick(mantisse(), Qt::Key_Escape);
    EXPECT_EQ(rechner->anzeigeText(), QString());
    EXPECT_EQ(rechner->rechenstreifen(), QString());
    // The mantissa takes at most 16 characters from the keyboard; the exponent no point.
    QTest::keyClicks(mantisse(), QStringLiteral("12345678901234567890"));
    // 20 digits were typed; the last four are dropped.
    EXPECT_EQ(mantisse()->text().size(), 16);
    auto* exponent = rechner->findChild<QLineEdit*>(QStringLiteral("edt_result10hoch"));
    rechner->spb_10hochClick();
    QTest::keyClicks(exponent, QStringLiteral("1.2"));
    EXPECT_EQ(exponent->text(), QStringLiteral("12"));
}

TEST_F(CalculatorTest, OverlongExponentIsAnOverflow) {
    druecke(QStringLiteral("9 exp 99"));
    auto* exponent = rechner->findChild<QLineEdit*>(QStringLiteral("edt_result10hoch"));
    // The third digit goes directly into the exponent field. 9E999 lies far beyond the range of a
    // double, yet the display takes it; the overflow appears only when the plus key needs the
    // number.
    QTest::keyClicks(exponent, QStringLiteral("9"));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("9E999"));
    druecke(QStringLiteral("+"));
    EXPECT_TRUE(rechner->fehlerZustand());
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("Gleitkommaüberlauf"));
}

TEST_F(CalculatorTest, PastedTextThatIsNoNumberIsAnError) {
    // Keys never make a second point, but the display takes pasted text.
    for (const char* taste : {"spb_operator01_plus", "bbn_ok"}) {
        // The first round ends in the error state, in which the display is disabled and would take
        // no paste.
        rechner->bbn_clearClick();
        QGuiApplication::clipboard()->setText(QStringLiteral("1.2.3"));
        mantisse()->setFocus();
        // What the field's context menu does.
        mantisse()->paste();
        // Makes sure that the text really arrived, so the error below comes from "1.2.3" and not
        // from an empty display.
        ASSERT_EQ(rechner->anzeigeText(), QStringLiteral("1.2.3"));
        // The plus key is a tool button and the OK key a push button, so the second type is tried
        // when the first search finds nothing.
        if (auto* t = rechner->findChild<QToolButton*>(QString::fromLatin1(taste)))
            t->click();
        else
            rechner->findChild<QPushButton*>(QString::fromLatin1(taste))->click();
        EXPECT_TRUE(rechner->fehlerZustand()) << taste;
        EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("Argument außerhalb Definitionsbereich"))
            << taste;
        // The OK key hands nothing over and leaves the calculator open.
        EXPECT_TRUE(rechner->isVisible()) << taste;
    }
}

// The memory works on the current row of the table: column 0 carries the row number counted from
// 1, column 1 the stored value.
TEST_F(CalculatorTest, MemoryStoresAndRecalls) {
    auto* gitter = rechner->findChild<QTableWidget*>(QStringLiteral("sgr_memoryblock"));
    ASSERT_EQ(gitter->rowCount(), 20);
    EXPECT_EQ(gitter->item(19, 0)->text(), QStringLiteral("20"));
    gitter->setCurrentCell(2, 1);
    druecke(QStringLiteral("42"));
    rechner->findChild<QToolButton*>(QStringLiteral("spb_in"))->click();
    EXPECT_EQ(gitter->item(2, 1)->text(), QStringLiteral("42.000"));
    druecke(QStringLiteral("+"));
    // Recalling after an operator supplies the second number, so 42 + 42 gives 84.
    rechner->findChild<QToolButton*>(QStringLiteral("spb_out"))->click();
    druecke(QStringLiteral("="));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("84.000"));
    // Empties the chosen memory cell; the key that clears the calculation is bbn_clear.
    rechner->findChild<QToolButton*>(QStringLiteral("spb_clear"))->click();
    EXPECT_EQ(gitter->item(2, 1)->text(), QString());
}

TEST_F(CalculatorTest, AngleUnits) {
    rechner->findChild<QRadioButton*>(QStringLiteral("rbo_gra"))->click();
    // A full circle has 400 gradians, so 100 of them are a right angle, whose sine is 1.
    druecke(QStringLiteral("sin 100 ="));
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("1.000"));
    rechner->findChild<QRadioButton*>(QStringLiteral("rbo_rad"))->click();
    // The display's number as shown: pi with three decimals.
    druecke(QStringLiteral("cos pi ="));
    // The cosine is taken of 3.142, which is about -0.9999999 and rounds to -1.000. The next SetUp
    // selects degrees again.
    EXPECT_EQ(rechner->anzeigeText(), QStringLiteral("-1.000"));
}

TEST_F(CalculatorTest, TextsFollowTheCurrentLanguageWhenShown) {
    auto zeile =
        std::make_unique<TSprachenString>(sprDeutsch, QStringLiteral("Division durch Null nicht möglich"),
                                          QString(), QStringLiteral("error_message"), 0);
    // The English text has to be filled in before the entry is moved into the table, as the
    // pointer is empty afterwards.
    zeile->Uebersetzungen[sprEnglisch] = QStringLiteral("Division by zero");
    SprachStrings().Add(std::move(zeile));
    // Texts are picked up when the window is shown, so after a change of language it has to be
    // closed and opened again. The final clear removes the error left by the round before.
    const auto zeigeNeu = [this] {
        rechner->reject();
        rechner->show();
        rechner->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(rechner));
        rechner->bbn_clearClick();
    };
    SetCurrentLanguage(sprEnglisch);
    zeigeNeu();
    druecke(QStringLiteral("1 / 0 ="));
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("Division by zero"));
    // Going back to German checks the switch in the other direction and also restores the
    // process-wide language for the tests that follow.
    SetCurrentLanguage(sprDeutsch);
    zeigeNeu();
    druecke(QStringLiteral("1 / 0 ="));
    EXPECT_EQ(rechner->rechenstreifen(), QStringLiteral("Division durch Null nicht möglich"));
}

TEST_F(CalculatorTest, ClosesWhenItLosesTheFocus) {
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    // The calculator closes on losing activation, which reaches it only when the other window has
    // become active. TearDown then finds it hidden and does not reject it again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    EXPECT_FALSE(rechner->isVisible());
}

} // namespace
