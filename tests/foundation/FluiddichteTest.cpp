#include "foundation/QuiranFluiddichte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct t_Wert {
    double t;
    double erwartet;
};

// Liquid water at atmospheric pressure, and at saturation from 100 °C on (IAPWS-95, as the
// handbooks print it).
TEST(Fluiddichte, WaterAgreesWithThePublishedTableToTwoHundredthsOfAKilogram) {
    const t_Wert werte[] = {{0.0, 999.84},  {4.0, 999.97},  {10.0, 999.70},  {20.0, 998.21}, {25.0, 997.05},
                            {30.0, 995.65}, {40.0, 992.22}, {50.0, 988.03},  {60.0, 983.20}, {70.0, 977.76},
                            {80.0, 971.79}, {90.0, 965.31}, {100.0, 958.35}, {150.0, 917.01}};
    for (const t_Wert& w : werte)
        EXPECT_NEAR(dichteWasser(w.t), w.erwartet, 0.02) << w.t << " °C";
}

// The check values that the formulation itself publishes (to nine digits) for its region 1 and
// region 4.
TEST(Fluiddichte, TheFormulationReproducesItsOwnCheckValues) {
    struct {
        double T, p, v;
    } const volumen[] = {
        {300.0, 3.0, 0.100215168e-2}, {300.0, 80.0, 0.971180894e-3}, {500.0, 3.0, 0.120241800e-2}};
    for (const auto& v : volumen)
        EXPECT_NEAR(1.0 / dichteWasserBeiDruck(v.T - 273.15, v.p), v.v, v.v * 1e-8)
            << v.T << " K, " << v.p << " MPa";
    struct {
        double T, p;
    } const saettigung[] = {{300.0, 0.353658941e-2}, {500.0, 0.263889776e1}, {600.0, 0.123443146e2}};
    for (const auto& s : saettigung)
        EXPECT_NEAR(saettigungsdruckWasser(s.T - 273.15), s.p, s.p * 1e-8) << s.T << " K";
}

struct t_GlykolWert {
    t_enumGlykol glykol;
    double t;
    double anteil;
    double erwartet;
    double toleranz;
};

// Rows of the handbook tables (% by volume), and between its columns values that other prints of the
// same handbook give for 25 and 35 % of propylene glycol.
TEST(Fluiddichte, GlycolMixturesFollowTheHandbookTables) {
    using enum t_enumGlykol;
    const t_GlykolWert werte[] = {
        {ETHYLENGLYKOL, 20.0, 0.30, 1045.25, 0.005},  {ETHYLENGLYKOL, 0.0, 0.50, 1081.08, 0.005},
        {ETHYLENGLYKOL, -20.0, 0.40, 1071.98, 0.005}, {ETHYLENGLYKOL, 60.0, 0.20, 1011.99, 0.005},
        {ETHYLENGLYKOL, 80.0, 0.10, 985.50, 0.005},   {ETHYLENGLYKOL, 100.0, 0.50, 1022.95, 0.005},
        {PROPYLENGLYKOL, 20.0, 0.20, 1019.01, 0.005}, {PROPYLENGLYKOL, 20.0, 0.40, 1036.24, 0.005},
        {PROPYLENGLYKOL, 0.0, 0.30, 1036.24, 0.005},  {PROPYLENGLYKOL, -15.0, 0.40, 1050.43, 0.005},
        {PROPYLENGLYKOL, 80.0, 0.50, 1001.05, 0.005}, {PROPYLENGLYKOL, 40.0, 0.10, 1000.46, 0.005},
        {PROPYLENGLYKOL, 10.0, 0.25, 1027.6, 0.06},   {PROPYLENGLYKOL, 30.0, 0.35, 1027.3, 0.06},
    };
    for (const t_GlykolWert& w : werte)
        EXPECT_NEAR(dichteWasserGlykol(w.glykol, w.t, w.anteil), w.erwartet, w.toleranz)
            << static_cast<int>(w.glykol) << ", " << w.t << " °C, " << w.anteil;
}

// Between the table's rows, columns and ends the density runs on without a step: no share or
// temperature makes the expansion jump.
TEST(Fluiddichte, TheDensityHasNoStepAnywhere) {
    for (const t_enumGlykol g : {t_enumGlykol::ETHYLENGLYKOL, t_enumGlykol::PROPYLENGLYKOL}) {
        for (double a = 0.0; a <= 0.5 + 1e-9; a += 0.05) {
            // Water is heaviest at 4 °C; the mixtures at their lowest temperature.
            for (double t = a > 0.0 ? -5.0 : 4.0; t <= 170.0; t += 0.5) {
                const double d = dichteWasserGlykol(g, t, a) - dichteWasserGlykol(g, t + 0.5, a);
                // Warmer is lighter, by less than 0.6 kg/m³ over half a kelvin.
                EXPECT_GT(d, 0.0) << a << ", " << t;
                EXPECT_LT(d, 0.6) << a << ", " << t;
            }
        }
        for (double t : {-5.0, 10.0, 70.0, 125.0, 130.0}) {
            EXPECT_NEAR(dichteWasserGlykol(g, t, 1e-9), dichteWasser(t), 1e-5);
            for (double a = 0.0; a < 0.5; a += 0.01)
                EXPECT_LT(dichteWasserGlykol(g, t, a), dichteWasserGlykol(g, t, a + 0.01) + 1e-9)
                    << a << ", " << t;
        }
        EXPECT_NEAR(dichteWasserGlykol(g, 125.0 + 1e-9, 0.4), dichteWasserGlykol(g, 125.0, 0.4), 1e-5);
    }
    EXPECT_TRUE(std::isnan(dichteWasser(std::nan(""))));
    EXPECT_TRUE(std::isnan(dichteWasserGlykol(t_enumGlykol::ETHYLENGLYKOL, 20.0, std::nan(""))));
}

// A temperature far below the tables (a damaged project's) runs on from the first rows of a mixture's
// table, as any temperature below them does; its row is never an index beyond the integers (the
// sanitizer build checks that).
TEST(Fluiddichte, ATemperatureFarBelowTheTablesRunsOnFromTheirFirstRows) {
    for (const t_enumGlykol g : {t_enumGlykol::ETHYLENGLYKOL, t_enumGlykol::PROPYLENGLYKOL})
        for (const double t : {-1e308, -1e12, -std::numeric_limits<double>::max()})
            for (const double a : {0.15, 0.3, 0.55}) {
                const double d = dichteWasserGlykol(g, t, a);
                EXPECT_FALSE(std::isnan(d)) << t << ", " << a;
                EXPECT_GT(d, dichteWasserGlykol(g, -30.0, a)) << t << ", " << a;
            }
}

} // namespace
