/*
 * Checks the operator objects of the calculator by typing whole calculations into a small test
 * calculator. Each operator is created with the number on the display and can reach the operator
 * before it through the calculator's interface, by which it also reads the angle mode and reports
 * results and errors. Tables of token sequences cover priorities, functions, operators that act at
 * once and the error codes. An error stops the typing, so later tokens of the sequence have no
 * effect. Number texts and operator classes are checked directly.
 */
#include "foundation/Operators.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Drives the operators the way the calculator does: a number token becomes the display, an operator
// token makes the object with the display's number, brackets change the level of later operators.
class TestRechner : public TOperatorRechner {
public:
    TOperator* letzterOperator() const override { return op1; }
    int winkelModus() const override { return modus; }
    bool fehlerZustand() const override { return fehler != 0; }
    void setz_ergebnis(const QString& zahlstring) override { anzeige = zahlstring; }
    void handle_error(int e) override { fehler = e; }

    // Types a sequence of tokens separated by blanks. Operators, bracket level, angle mode and
    // display stay in the object, so a second call continues the same calculation. A token that is
    // no bracket, mode, hyp or known operator goes to the display as it stands and is converted
    // when the next operator is made.
    void tippe(const QString& folge) {
        static const QHash<QString, int> codes{
            {"=", 0},       {"+", 1},       {"-", 2},      {"*", 3},   {"/", 4},       {"x2", 5},
            {"sqrt", 6},    {"^", 7},       {"xroot", 8},  {"sin", 9}, {"cos", 10},    {"tan", 11},
            {"cot", 12},    {"log2", 13},   {"log10", 14}, {"ln", 15}, {"arcsin", 16}, {"arccos", 17},
            {"arctan", 18}, {"arccot", 19}, {"1/x", 20},   {"!", 21},  {"e^x", 22},    {"%", 26}};
        for (const QString& t : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (fehler != 0)
                return;
            if (t == "(") {
                ++ebene;
            } else if (t == ")") {
                // A closing bracket without an opening one leaves the level at 0.
                ebene = std::max(0, ebene - 1);
            } else if (t == "hyp") {
                // Holds for the next operator token alone: that one clears the flag even if it is
                // no function and ignores it.
                hyp = true;
            } else if (t == "deg" || t == "rad" || t == "gon") {
                modus = t == "deg" ? Winkelmodus::grad : t == "rad" ? Winkelmodus::rad : Winkelmodus::gon;
            } else if (codes.contains(t)) {
                const int code = codes.value(t);
                // Equals works at level 0 whatever brackets are still open, so it completes them
                // too: "2 * ( 3 + 4 =" gives 14.
                const int level = code == OperatorCode::gleich ? 0 : ebene;
                // While the new operator is made, letzterOperator still returns the one before it,
                // since op1 changes afterwards. The third argument is the position the operator
                // takes in liste; an empty display counts as 0.
                auto op = erzeugeOperator(*this, hyp && istFunktion(code), static_cast<int>(liste.size()),
                                          code, level, anzeige.isEmpty() ? 0.0 : anzeige.toDouble());
                hyp = false;
                // op1 does not own its operator; liste does and keeps the earlier ones alive as
                // well. Growing the vector moves the owning pointers and not the operators, so op1
                // stays valid.
                op1 = op.get();
                liste.push_back(std::move(op));
                if (code == OperatorCode::gleich)
                    ebene = 0;
            } else {
                anzeige = t;
            }
        }
    }

    double ergebnis() const { return op1 ? op1->ergebnis_holen() : 0.0; }

    std::vector<std::unique_ptr<TOperator>> liste;
    TOperator* op1 = nullptr;
    int ebene = 0;
    int modus = Winkelmodus::grad;
    int fehler = 0;
    bool hyp = false;
    QString anzeige;
};

struct RechenFall {
    const char* folge;
    double erwartet;
};

void PrintTo(const RechenFall& f, std::ostream* os) {
    *os << f.folge;
}

class Rechnen : public ::testing::TestWithParam<RechenFall> {};

TEST_P(Rechnen, ResultAndDisplay) {
    const auto& f = GetParam();
    TestRechner r;
    r.tippe(QString::fromLatin1(f.folge));
    ASSERT_EQ(r.fehler, 0) << f.folge;
    // The tolerance grows with the expected value, as a double holds about 16 digits: for 69! a
    // fixed 1e-9 would be far below the spacing of neighbouring values.
    EXPECT_NEAR(r.ergebnis(), f.erwartet, 1e-9 * std::max(1.0, std::fabs(f.erwartet))) << f.folge;
    // The display carries the result of the last computation in the standard text form.
    EXPECT_NEAR(r.anzeige.toDouble(), f.erwartet, 1e-9 * std::max(1.0, std::fabs(f.erwartet))) << f.folge;
}

// In "2 + 3 * 4 ^ 2 * 2 =" the power comes first (16), then the products from the left (48, 96),
// then the sum, 98. In "2 + 3 = * 4 =" the first equals leaves 5 on the display, which the product
// takes as its left number: 20.
INSTANTIATE_TEST_SUITE_P(
    Prioritaeten, Rechnen,
    ::testing::Values(RechenFall{"2 * 3 +", 6}, RechenFall{"2 * 3 + 4 =", 10}, RechenFall{"3 + 4 * 2 =", 11},
                      RechenFall{"1 + 2 * 3 * 4 =", 25}, RechenFall{"10 - 4 - 3 =", 3},
                      RechenFall{"2 * 3 ^ 2 =", 18}, RechenFall{"2 + 3 * 4 ^ 2 * 2 =", 98},
                      RechenFall{"2 + 3 * 4 ^ 2 - 1 =", 49}, RechenFall{"2 * ( 3 + 4 ) =", 14},
                      RechenFall{"2 * ( 3 + 4 ) - 1 =", 13}, RechenFall{"1 - ( 3 + 4 ) * 2 =", -13},
                      RechenFall{"2 * ( 3 + 4 * ( 1 + 1 ) ) =", 22}, RechenFall{"2 * ( 3 + 4 =", 14},
                      RechenFall{"2 + 3 = * 4 =", 20}));

// Functions are typed before their number and may be chained: "2 + sin sqrt 900" takes the root
// 30, its sine 0.5 and gives 2.5. The hyperbolic functions follow the angle mode as well, so in
// degrees "hyp sin 30" is sinh(pi / 6). For xroot the degree of the root comes first.
INSTANTIATE_TEST_SUITE_P(
    Funktionen, Rechnen,
    ::testing::Values(
        RechenFall{"sin 30 =", 0.5}, RechenFall{"gon sin 100 =", 1},
        RechenFall{"rad arcsin 1 =", std::numbers::pi / 2}, RechenFall{"cos 60 =", 0.5},
        RechenFall{"gon arccos 0 =", 100}, RechenFall{"arccot 1 =", 45}, RechenFall{"arccot 0 =", 90},
        RechenFall{"hyp sin 30 =", std::sinh(std::numbers::pi / 6)},
        RechenFall{"hyp arctan 0.5 =", std::atanh(0.5) * 57.29577951308232}, RechenFall{"sin 30 + 1 =", 1.5},
        RechenFall{"2 * sin 30 =", 1}, RechenFall{"sin ( 30 + 60 ) * 2 =", 2},
        RechenFall{"2 + sin sqrt 900 =", 2.5}, RechenFall{"log2 1024 =", 10}, RechenFall{"log10 0.001 =", -3},
        RechenFall{"ln 1 =", 0}, RechenFall{"sqrt 2 =", std::sqrt(2.0)}, RechenFall{"3 xroot 27 =", 3},
        RechenFall{"2 ^ 10 =", 1024}, RechenFall{"2 ^ -1 =", 0.5}, RechenFall{"1 / 8 =", 0.125}));

// These act on the number before them without waiting for equals. In "2 + 3 x2 x2 =" only the 3 is
// squared twice, to 81, which gives 83. Percent divides by 100 and does not refer to the left
// number: 200 + 5 % is 200.05.
INSTANTIATE_TEST_SUITE_P(SofortOperatoren, Rechnen,
                         ::testing::Values(RechenFall{"5 !", 120}, RechenFall{"0 !", 1},
                                           RechenFall{"69 !", 1.7112245242814131e98}, RechenFall{"3 x2", 9},
                                           RechenFall{"3 x2 x2", 81}, RechenFall{"2 + 3 x2 x2 =", 83},
                                           RechenFall{"2 + 3 x2 * 2 =", 20},
                                           RechenFall{"2 * ( 3 + 4 ) x2 =", 98}, RechenFall{"4 1/x", 0.25},
                                           RechenFall{"1 e^x", std::exp(1.0)}, RechenFall{"200 * 5 % =", 10},
                                           RechenFall{"200 + 5 % =", 200.05},
                                           RechenFall{"2 + 4 1/x =", 2.25}));

struct FehlerFall {
    const char* folge;
    int fehler;
};

void PrintTo(const FehlerFall& f, std::ostream* os) {
    *os << f.folge;
}

class Rechenfehler : public ::testing::TestWithParam<FehlerFall> {};

TEST_P(Rechenfehler, ReportedWithCodeAndNeverShown) {
    const auto& f = GetParam();
    TestRechner r;
    r.anzeige = QStringLiteral("vorher");
    r.tippe(QString::fromLatin1(f.folge));
    EXPECT_EQ(r.fehler, f.fehler) << f.folge;
    // No infinite or not-a-number text ever reaches the display.
    EXPECT_FALSE(r.anzeige.contains(QLatin1String("INF")) || r.anzeige.contains(QLatin1String("NAN")))
        << qPrintable(r.anzeige);
}

// A pole such as ln 0 or cot 0 is reported like a division by zero, a result too large for a
// double as ueberlauf. 70! would still fit a double (about 1.2e100), so its refusal comes from the
// factorial's own range, which ends at 69.
INSTANTIATE_TEST_SUITE_P(Codes, Rechenfehler,
                         ::testing::Values(FehlerFall{"1 / 0 =", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"0 / 0 =", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"3 + 1 / 0 =", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"0 1/x", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"ln 0 =", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"log10 0 =", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"cot 0 =", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"0 ^ -1 =", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"0 xroot 5 =", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"hyp arctan 1 =", OperatorFehler::divisionDurchNull},
                                           FehlerFall{"1e200 * 1e200 =", OperatorFehler::ueberlauf},
                                           FehlerFall{"1000 e^x", OperatorFehler::ueberlauf},
                                           FehlerFall{"10 ^ 400 =", OperatorFehler::ueberlauf},
                                           FehlerFall{"1e300 x2", OperatorFehler::ueberlauf},
                                           FehlerFall{"70 !", OperatorFehler::wertebereich},
                                           FehlerFall{"2.5 !", OperatorFehler::wertebereich},
                                           FehlerFall{"-1 !", OperatorFehler::wertebereich},
                                           FehlerFall{"1000 !", OperatorFehler::wertebereich},
                                           FehlerFall{"sqrt -4 =", OperatorFehler::definitionsbereich},
                                           FehlerFall{"ln -1 =", OperatorFehler::definitionsbereich},
                                           FehlerFall{"arcsin 2 =", OperatorFehler::definitionsbereich},
                                           FehlerFall{"hyp arccos 0.5 =", OperatorFehler::definitionsbereich},
                                           FehlerFall{"-8 ^ 0.5 =", OperatorFehler::definitionsbereich}));

TEST(Operatoren, ErrorStopsTheChainAndKeepsTheDisplay) {
    TestRechner r;
    r.tippe(QStringLiteral("2 + 3 * 4"));
    r.tippe(QStringLiteral("/ 0 ="));
    EXPECT_EQ(r.fehler, OperatorFehler::divisionDurchNull);
    // The failed division shows nothing: the display keeps the number typed last.
    EXPECT_EQ(r.anzeige, QStringLiteral("0"));
}

TEST(Operatoren, ShowsIntermediateResultsAsTheyComplete) {
    TestRechner r;
    r.tippe(QStringLiteral("2 * 3"));
    EXPECT_EQ(r.anzeige, QStringLiteral("3"));
    r.tippe(QStringLiteral("+"));
    EXPECT_EQ(r.anzeige, QStringLiteral("6"));
    r.tippe(QStringLiteral("4 ="));
    EXPECT_EQ(r.anzeige, QStringLiteral("10"));
    // A function waits for its number: nothing is shown when it is pressed.
    TestRechner s;
    s.tippe(QStringLiteral("2 + sin"));
    EXPECT_EQ(s.anzeige, QStringLiteral("2"));
}

TEST(Operatoren, PrioritiesAndRightNumberDefaults) {
    TestRechner r;
    r.ebene = 2;
    auto plus = erzeugeOperator(r, false, 0, OperatorCode::plus, 2, 1.0);
    EXPECT_EQ(plus->prioritaet_holen(), 6);
    // An opening bracket and an unknown code make no operator, so a caller must expect a null
    // pointer; tippe handles brackets itself and passes codes from its table alone.
    EXPECT_EQ(erzeugeOperator(r, false, 0, OperatorCode::klammerAuf, 0, 0.0), nullptr);
    EXPECT_EQ(erzeugeOperator(r, false, 0, 27, 0, 0.0), nullptr);
    EXPECT_EQ(operatorKlasse(OperatorCode::prozent), OperatorKlasse::Left);
    EXPECT_EQ(operatorKlasse(OperatorCode::wurzel), OperatorKlasse::Right);
    EXPECT_EQ(operatorKlasse(OperatorCode::xwurzel), OperatorKlasse::Both);
}

// The text has at most 15 significant digits and a point whatever the locale. From 1e15 upwards
// and below 0.0001 it changes to an exponent without plus sign or leading zeros, and minus zero
// loses its sign.
TEST(Operatoren, StandardNumberText) {
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{0.0, "0"},           {-0.0, "0"},
                  {0.5, "0.5"},         {1.0 / 3.0, "0.333333333333333"},
                  {1.5e20, "1.5E20"},   {1e-5, "1E-5"},
                  {0.0001, "0.0001"},   {1e15, "1E15"},
                  {-2.5e-7, "-2.5E-7"}, {123456789012345.0, "123456789012345"}};
    for (const auto& f : faelle)
        EXPECT_EQ(standardZahlText(f.wert), QString::fromLatin1(f.text)) << f.wert;
}

} // namespace
