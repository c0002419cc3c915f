#include "HeizungTestSupport.h"

#include <functional>

namespace {

using D = TAusdehnungDruecke;
using T = TAusdehnungTemperaturen;

// What the user typed into a heating plant, one input after the other, and what the plant holds then:
// the pressures, the temperatures, whether pe is still the user's, and a piece of the message of the last
// input (empty: that input shows none).
struct t_Tippfall {
    const char* name;
    t_enumRegionen region;
    bool expertenmodus;
    std::function<t_DialogueForPermission(TAusdehnungBerechnung&)> tippe;
    double p0, psv, pe;  // 0: not checked
    double tr, regler;   // 0: not checked
    int peGetippt;       // -1: not checked
    const char* meldung; // in the last input's message
    const char* nichtIn; // not in it
};

class Regelfolgen : public HeizungTest, public ::testing::WithParamInterface<t_Tippfall> {};

TEST_P(Regelfolgen, TypedValuesFollowTheRulesAndAreToldByTheRuleApplied) {
    const t_Tippfall& f = GetParam();
    region(f.region);
    TAusdehnungBerechnung* a = anlage();
    a->getTemperaturen()->setExpertenmodus(f.expertenmodus);
    a->getDruecke()->setExpertenmodus(f.expertenmodus);
    const t_DialogueForPermission dlg = f.tippe(*a);
    const D& d = *a->getDruecke();
    const T& t = *a->getTemperaturen();
    if (f.p0 > 0.0) {
        EXPECT_NEAR(d.getMindestbetrieb(), f.p0, 1e-9);
    }
    if (f.psv > 0.0) {
        EXPECT_NEAR(d.getAnsprech(), f.psv, 1e-9);
    }
    if (f.pe > 0.0) {
        EXPECT_NEAR(d.getAnlagenend(), f.pe, 1e-9);
    }
    if (f.tr > 0.0) {
        EXPECT_NEAR(t.getRuecklauf(), f.tr, 1e-9);
    }
    if (f.regler > 0.0) {
        EXPECT_NEAR(t.getRegler(), f.regler, 1e-9);
    }
    if (f.peGetippt >= 0) {
        EXPECT_EQ(d.isManualAnlagenend(), f.peGetippt == 1);
    }
    // Whatever was typed, the pressures keep their rules.
    EXPECT_GE(d.getAnsprech(), D::regelAnsprech(d.getMindestbetrieb()).grenze - 1e-9);
    EXPECT_LE(d.getAnlagenend(), D::hoechsterAnlagenend(d.getAnsprech()) + 1e-9);
    EXPECT_GE(d.getAnlagenend(), d.getMindestbetrieb() + 0.5 - 1e-9);
    const QString text = dlg.haveToShow ? dlg.translation : QString();
    if (*f.meldung) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.meldung))) << text.toStdString();
    } else {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
    if (*f.nichtIn) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(f.nichtIn))) << text.toStdString();
    }
}

t_DialogueForPermission zulauf(TAusdehnungBerechnung& a, double pz) {
    return a.getDruecke()->setZulauf(pz);
}

const t_Tippfall TIPPFAELLE[] = {
    // A Swiss plant's proposed valve is never below the least one for p0, nor its final pressure above
    // the highest one the valve allows; Germany beside it.
    {"SwissPz45", SWITZERLAND, true, [](TAusdehnungBerechnung& a) { return zulauf(a, 4.5); }, 4.5, 6.0, 5.0,
     0, 0, -1, "", ""},
    {"SwissPz50", SWITZERLAND, true, [](TAusdehnungBerechnung& a) { return zulauf(a, 5.0); }, 5.0, 6.5, 5.5,
     0, 0, -1, "", ""},
    {"SwissPz55", SWITZERLAND, true, [](TAusdehnungBerechnung& a) { return zulauf(a, 5.5); }, 5.5, 7.0, 6.0,
     0, 0, -1, "", ""},
    {"GermanPz45", GERMANY, true, [](TAusdehnungBerechnung& a) { return zulauf(a, 4.5); }, 4.5, 6.0, 5.4, 0,
     0, -1, "", ""},
    {"GermanPz50", GERMANY, true, [](TAusdehnungBerechnung& a) { return zulauf(a, 5.0); }, 5.0, 7.0, 6.3, 0,
     0, -1, "", ""},
    // Expert mode, EN 12828: a flow below the typed return moves the return by its rule tr < tv.
    {"ExpertFlowBelowReturn", GERMANY, true,
     [](TAusdehnungBerechnung& a) {
         a.getTemperaturen()->setRuecklauf(65.0, true);
         return a.getTemperaturen()->setVorlauf(50.0, true);
     },
     0, 0, 0, 45.0, 0, -1, "nach der Regel tr < tv auf 45 °C", "tr = tv"},
    // Expert mode: a kind of calculation that derives the set point from the flow moves a typed one,
    // and says so.
    {"ExpertKindMovesTypedSetPoint", GERMANY, true,
     [](TAusdehnungBerechnung& a) {
         a.getTemperaturen()->setRegler(85.0);
         return a.getTemperaturen()->setBerechnungsart(VORLAUFTEMPERATUR);
     },
     0, 0, 0, 0, 70.0, -1, "nach der Regel tmax = tv auf 70 °C", ""},
    // A typed pe that a rule limits stays the user's, above its valve and below p0 + 0.5 alike.
    {"TypedPeAboveValveStaysTyped", GERMANY, true,
     [](TAusdehnungBerechnung& a) {
         a.getDruecke()->setAnsprech(6.0, false);
         return a.getDruecke()->setAnlagenend(5.8, false);
     },
     0, 6.0, 5.4, 0, 0, 1, "pe ≤ 0.9 × psv", ""},
    {"TypedPeBelowP0StaysTyped", GERMANY, true,
     [](TAusdehnungBerechnung& a) {
         a.getDruecke()->setAnsprech(5.0, false);
         return a.getDruecke()->setAnlagenend(1.0, false);
     },
     0, 5.0, 4.5, 0, 0, 1, "pe ≥ po + 0.5", ""},
    // A typed pe that follows its lowered valve onto the valve's limit stays the user's too.
    {"TypedPeFollowingItsValveStaysTyped", GERMANY, true,
     [](TAusdehnungBerechnung& a) {
         a.getDruecke()->setAnsprech(8.0, false);
         a.getDruecke()->setAnlagenend(7.0, false);
         return a.getDruecke()->setAnsprech(6.0, false);
     },
     0, 6.0, 5.4, 0, 0, 1, "pe ≤ 0.9 × psv", ""},
};

INSTANTIATE_TEST_SUITE_P(, Regelfolgen, ::testing::ValuesIn(TIPPFAELLE),
                         [](const ::testing::TestParamInfo<t_Tippfall>& info) { return info.param.name; });

} // namespace
