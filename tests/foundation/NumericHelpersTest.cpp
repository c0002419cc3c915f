/*
 * Pins down the rounding, conversion and tolerance helpers where they are easiest to get wrong: at
 * exact halves, at NaN and infinity, beyond the range of int and close to the tolerance. Rounding
 * to decimal places runs through a table of cases, the rest through direct checks.
 */
#include "foundation/QuiranXmlKonstanten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RundungsFall {
    double x;
    int stellen;
    double erwartet;
};

// GoogleTest finds this overload by the argument's type and prints a failing case with it instead
// of the raw bytes of the struct.
void PrintTo(const RundungsFall& f, std::ostream* os) {
    *os << f.x << " to " << f.stellen;
}

class RundeAufStellen : public ::testing::TestWithParam<RundungsFall> {};

TEST_P(RundeAufStellen, HalfAwayFromZero) {
    const auto& f = GetParam();
    EXPECT_DOUBLE_EQ(rundeAufStellen(f.x, f.stellen), f.erwartet) << f.x << " to " << f.stellen;
}

// 1.25 is exact in binary, a true half, and becomes 1.3; the double nearest to 1.005 lies slightly
// below it and becomes 1.0, not 1.01. A negative count of places and a huge one (100000) give the
// number back unchanged.
INSTANTIATE_TEST_SUITE_P(Faelle, RundeAufStellen,
                         ::testing::Values(RundungsFall{2.5, 0, 3.0}, RundungsFall{-2.5, 0, -3.0},
                                           RundungsFall{2.4999, 0, 2.0}, RundungsFall{-0.5, 0, -1.0},
                                           RundungsFall{0.49999, 0, 0.0}, RundungsFall{1.25, 1, 1.3},
                                           RundungsFall{-1.25, 1, -1.3}, RundungsFall{1.005, 2, 1.0},
                                           RundungsFall{3.14159, -1, 3.14159},
                                           RundungsFall{123.456, 2, 123.46},
                                           RundungsFall{0.125, 100000, 0.125}));

TEST(NumericHelpers, RundeKaufmaennisch) {
    EXPECT_EQ(rundeKaufmaennisch(-0.5L), -1.0L);
    EXPECT_EQ(rundeKaufmaennisch(0.49999L), 0.0L);
    EXPECT_EQ(rundeKaufmaennisch(7.5L), 8.0L);
    // Values too large for the 64-bit sum are integers already and come back unchanged.
    EXPECT_EQ(rundeKaufmaennisch(1e30L), 1e30L);
    EXPECT_TRUE(
        std::isnan(static_cast<double>(rundeKaufmaennisch(std::numeric_limits<long double>::quiet_NaN()))));
}

TEST(NumericHelpers, RundeZuIntegerNeverOverflows) {
    EXPECT_EQ(rundeZuInteger(2.5), 3);
    EXPECT_EQ(rundeZuInteger(-2.5), -3);
    // NaN becomes 0 and values outside int stop at its limits, because a plain cast of such values
    // is undefined behaviour.
    EXPECT_EQ(rundeZuInteger(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(rundeZuInteger(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(rundeZuInteger(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
}

TEST(NumericHelpers, ToleranceComparisons) {
    EXPECT_FALSE(istGleich(1.0, 1.0 + 1e-9, 1e-9)); // strict
    EXPECT_TRUE(istGleich(1.0, 1.0 + 5e-10, 1e-9));
    // Called without a tolerance, the comparisons treat a distance of 5e-10 as equal and one of
    // 1e-6 as different.
    EXPECT_FALSE(istKleiner(1.0, 1.0 + 5e-10));
    EXPECT_TRUE(istKleiner(1.0, 1.0 + 1e-6));
    EXPECT_TRUE(istKleinerGleich(1.0 + 5e-10, 1.0));
    EXPECT_FALSE(istGroesser(1.0 + 5e-10, 1.0));
    EXPECT_TRUE(istGroesserGleich(1.0 - 5e-10, 1.0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(istKleiner(nan, 1.0));
    EXPECT_FALSE(istGroesser(nan, 1.0));
    EXPECT_FALSE(istGleich(nan, nan, 1e-9));
}

TEST(NumericHelpers, SmallOnes) {
    EXPECT_EQ(boolToInt(true), 1);
    EXPECT_EQ(boolToInt(false), 0);
    EXPECT_DOUBLE_EQ(mmInMeter(1500.0), 1.5);
}

} // namespace
