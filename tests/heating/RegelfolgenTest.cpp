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
    double stb = 0.0;    // 0: not checked
    int psvGetippt = -1; // -1: not checked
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
    if (f.stb > 0.0) {
        EXPECT_NEAR(t.getSTB(), f.stb, 1e-9);
    }
    if (f.psvGetippt >= 0) {
        EXPECT_EQ(d.isManualAnsprech(), f.psvGetippt == 1);
    }
    // The proposal of a Swiss plant keeps the region's final pressure psv / 1.3, unless the valves' range
    // ends first.
    if (f.region == SWITZERLAND && !d.isManualAnsprech() && !d.isManualAnlagenend() &&
        d.getAnsprech() < 10.0 - 1e-9) {
        EXPECT_NEAR(d.getAnlagenend(), d.getAnsprech() / 1.3, 1e-9);
    }
    // Whatever was typed, the pressures keep their rules.
    EXPECT_GE(d.getAnsprech(), std::min(d.regelAnsprechDerAnlage().grenze, 10.0) - 1e-9);
    EXPECT_LE(d.getAnlagenend(), D::hoechsterAnlagenend(d.getAnsprech()) + 1e-9);
    EXPECT_GE(d.getAnlagenend(), d.getMindestbetrieb() + 0.5 - 1e-9);
    const QString text = dlg.haveToShow ? dlg.translation : QString();
    // A valve the last input raised by its rule is never raised past what the program proposes for p0.
    if (text.contains(QStringLiteral("psv ≥"))) {
        EXPECT_LE(d.getAnsprech(), d.vorschlagAnsprech() + 1e-9);
    }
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

// The Swiss final pressure of the highest valve.
constexpr double PE_SCHWEIZ_10 = 10.0 / 1.3;

t_DialogueForPermission statisch(TAusdehnungBerechnung& a, double pst) {
    return a.getDruecke()->setStatisch(pst);
}

// pst, then p0 typed.
std::function<t_DialogueForPermission(TAusdehnungBerechnung&)> statischUndMindestbetrieb(double pst,
                                                                                         double p0) {
    return [pst, p0](TAusdehnungBerechnung& a) {
        statisch(a, pst);
        return a.getDruecke()->setMindestbetrieb(p0, false);
    };
}

const t_Tippfall TIPPFAELLE[] = {
    // A Swiss plant's proposed valve is never below the least one for p0, and its final pressure is the
    // region's psv / 1.3: a p0 the pump's inflow lifts stays at most 60 % of it, up to the highest valve.
    // Germany beside it.
    {"SwissPz45", SWITZERLAND, true, [](TAusdehnungBerechnung& a) { return zulauf(a, 4.5); }, 4.5, 10.0,
     PE_SCHWEIZ_10, 0, 0, -1, "", ""},
    {"SwissPz50", SWITZERLAND, true, [](TAusdehnungBerechnung& a) { return zulauf(a, 5.0); }, 5.0, 10.0,
     PE_SCHWEIZ_10, 0, 0, -1, "", ""},
    {"SwissPz55", SWITZERLAND, true, [](TAusdehnungBerechnung& a) { return zulauf(a, 5.5); }, 5.5, 10.0,
     PE_SCHWEIZ_10, 0, 0, -1, "", ""},
    {"SwissPz25", SWITZERLAND, true, [](TAusdehnungBerechnung& a) { return zulauf(a, 2.5); }, 2.5, 5.5,
     5.5 / 1.3, 0, 0, -1, "", ""},
    // A typed valve below the least one for p0 is raised onto the region's half-bar steps, never past
    // what the program proposes, and stays the user's: the least valve keeps the Swiss final pressure
    // psv / 1.3 at least 0.5 bar above p0, 1.3 × (p0 + 0.5), and the message says so in the Swiss rule's
    // words. The final pressure follows the raised valve, also when p0 comes down again.
    {"SwissPz50TypedValve6", SWITZERLAND, true,
     [](TAusdehnungBerechnung& a) {
         zulauf(a, 5.0);
         return a.getDruecke()->setAnsprech(6.0, false);
     },
     5.0, 7.5, 7.5 / 1.3, 0, 0, 0,
     "psv ≥ 1.3 × (po + 0.5) (Schweizer Regel: Enddruck psv / 1.3 mindestens 0.5 bar über po) auf 7.5 bar", "0.9",
     0.0, 1},
    {"SwissPz50TypedValve6ThenPz0", SWITZERLAND, true,
     [](TAusdehnungBerechnung& a) {
         zulauf(a, 5.0);
         a.getDruecke()->setAnsprech(6.0, false);
         return zulauf(a, 0.0);
     },
     1.3, 7.5, 7.5 / 1.3, 0, 0, 0, "", "", 0.0, 1},
    {"SwissPst25Pz33TypedValve45", SWITZERLAND, true,
     [](TAusdehnungBerechnung& a) {
         statisch(a, 2.5);
         zulauf(a, 3.3);
         return a.getDruecke()->setAnsprech(4.5, false);
     },
     3.3, 5.0, 5.0 / 1.3, 0, 0, 0, "Schweizer Regel", "0.9", 0.0, 1},
    // The proposal never falls when p0 or pst rises: below pst 1.6 the share of p0 counts from the
    // highest p0 of such a plant on, 1.6 + 0.3 bar, whatever the plant's own static pressure.
    {"SwissPst15P0180", SWITZERLAND, true, statischUndMindestbetrieb(1.5, 1.80),
     1.80, 3.0, 3.0 / 1.3, 0, 0, 0, "", "", 0.0, 0},
    {"SwissPst15P0181", SWITZERLAND, true, statischUndMindestbetrieb(1.5, 1.81),
     1.81, 3.5, 3.5 / 1.3, 0, 0, 0, "", "", 0.0, 0},
    {"SwissPst15P019", SWITZERLAND, true, statischUndMindestbetrieb(1.5, 1.9),
     1.9, 3.5, 3.5 / 1.3, 0, 0, 0, "", "", 0.0, 0},
    {"SwissPst16P019", SWITZERLAND, true, statischUndMindestbetrieb(1.6, 1.9),
     1.9, 3.5, 3.5 / 1.3, 0, 0, 0, "", "", 0.0, 0},
    {"SwissPst15P020", SWITZERLAND, true, statischUndMindestbetrieb(1.5, 2.0),
     2.0, 4.5, 4.5 / 1.3, 0, 0, 0, "", "", 0.0, 0},
    // A plain plant at pst 1.6: the region's lowest valve, 3.0, would leave psv / 1.3 below p0 + 0.5.
    {"SwissPst16", SWITZERLAND, false, [](TAusdehnungBerechnung& a) { return statisch(a, 1.6); }, 1.9, 3.5,
     3.5 / 1.3, 0, 0, 0, "", "", 0.0, 0},
    {"SwissPst155", SWITZERLAND, false, [](TAusdehnungBerechnung& a) { return statisch(a, 1.55); }, 1.85,
     3.5, 3.5 / 1.3, 0, 0, 0, "", "", 0.0, 0},
    // A vapour pressure that the higher limiter brings lifts the highest p0 of a low plant: the derived
    // valve under a typed p0 that stays comes down to the proposal of a new plant.
    {"SwissP020ThenTmax100", SWITZERLAND, true,
     [](TAusdehnungBerechnung& a) {
         a.getDruecke()->setMindestbetrieb(2.0, false);
         return a.getTemperaturen()->setRegler(100.0);
     },
     2.0, 3.5, 3.5 / 1.3, 0, 100.0, 0, "", "", 105.0, 0},
    // No leap of the valve for a tenth of a bar of static pressure: pst 1.6 and 1.7 under an inflow of
    // 4.5 and of 2.5 bar give one valve each.
    {"SwissPz45Pst16", SWITZERLAND, true,
     [](TAusdehnungBerechnung& a) {
         statisch(a, 1.6);
         return zulauf(a, 4.5);
     },
     4.5, 10.0, PE_SCHWEIZ_10, 0, 0, 0, "", "", 0.0, 0},
    {"SwissPz45Pst17", SWITZERLAND, true,
     [](TAusdehnungBerechnung& a) {
         statisch(a, 1.7);
         return zulauf(a, 4.5);
     },
     4.5, 10.0, PE_SCHWEIZ_10, 0, 0, 0, "", "", 0.0, 0},
    {"SwissPz25Pst16", SWITZERLAND, true,
     [](TAusdehnungBerechnung& a) {
         statisch(a, 1.6);
         return zulauf(a, 2.5);
     },
     2.5, 5.5, 5.5 / 1.3, 0, 0, 0, "", "", 0.0, 0},
    {"SwissPz25Pst17", SWITZERLAND, true,
     [](TAusdehnungBerechnung& a) {
         statisch(a, 1.7);
         return zulauf(a, 2.5);
     },
     2.5, 5.5, 5.5 / 1.3, 0, 0, 0, "", "", 0.0, 0},
    // A valve the program derived stays derived at the top of its range, and comes down with pst.
    {"SwissPst6ThenPst3", SWITZERLAND, false,
     [](TAusdehnungBerechnung& a) {
         statisch(a, 6.0);
         return statisch(a, 3.0);
     },
     3.3, 7.5, 7.5 / 1.3, 0, 0, 0, "", "", 0.0, 0},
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
    // A refusal sets the limit of the rule it names, below as above.
    {"TypedPeBelowP0StaysTyped", GERMANY, true,
     [](TAusdehnungBerechnung& a) {
         a.getDruecke()->setAnsprech(5.0, false);
         return a.getDruecke()->setAnlagenend(1.0, false);
     },
     1.2, 5.0, 1.7, 0, 0, 1, "pe ≥ po + 0.5 = 1.7 bar", ""},
    // A typed pe that follows its lowered valve onto the valve's limit stays the user's too.
    {"TypedPeFollowingItsValveStaysTyped", GERMANY, true,
     [](TAusdehnungBerechnung& a) {
         a.getDruecke()->setAnsprech(8.0, false);
         a.getDruecke()->setAnlagenend(7.0, false);
         return a.getDruecke()->setAnsprech(6.0, false);
     },
     0, 6.0, 5.4, 0, 0, 1, "pe ≤ 0.9 × psv", ""},
    // A typed limiter that one rule moved stays the user's: the next move is told as well.
    {"ExpertTypedLimiterMovedTwice", GERMANY, true,
     [](TAusdehnungBerechnung& a) {
         a.getTemperaturen()->setSTB(80.0);
         a.getTemperaturen()->setRegler(78.0);
         return a.getTemperaturen()->setVorlauf(90.0, true);
     },
     0, 0, 0, 0, 90.0, -1, "tSTB ≥ tmax + 5 auf 95 °C", "", 95.0},
    // A refused return stands where its rule puts it, and the message says so; the protection of the
    // membranes is not asked for it.
    {"ExpertReturnAboveFlowRefused", GERMANY, true,
     [](TAusdehnungBerechnung& a) {
         a.getTemperaturen()->setVorlauf(90.0, true);
         return a.getTemperaturen()->setRuecklauf(95.0, false);
     },
     0, 0, 0, 85.0, 0, -1, "nach der Regel tr < tv auf 85 °C", "Vorschaltgef"},
};

INSTANTIATE_TEST_SUITE_P(, Regelfolgen, ::testing::ValuesIn(TIPPFAELLE),
                         [](const ::testing::TestParamInfo<t_Tippfall>& info) { return info.param.name; });

} // namespace
