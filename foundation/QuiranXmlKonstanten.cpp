/*
 * Supplies the rounding, saturating conversion and tolerant comparison of doubles. Commercial
 * rounding runs through one long double routine, which the decimal and integer variants build on.
 * Directed rounding shares a separate grid helper that takes the direction as a lambda. The
 * ordered comparisons all lean on one equality test.
 */
#include "foundation/QuiranXmlKonstanten.h"

#include <climits>
#include <cmath>
#include <cstdint>

int boolToInt(bool flag) {
    return flag ? 1 : 0;
}

long double rundeKaufmaennisch(long double x) {
    // Beyond 2^62 every long double is an integer already, and the 64-bit sum below would overflow.
    if (!std::isfinite(x) || std::fabs(x) >= 4.0e18L)
        return x;
    const long double ganz = std::trunc(x);
    const long double rest = x - ganz;
    // Doubling the remainder and truncating gives -1, 0 or 1: 2.5 yields 2 + 1 = 3, and -2.5
    // yields -2 - 1 = -3.
    const std::int64_t summe =
        static_cast<std::int64_t>(ganz) + static_cast<std::int64_t>(std::trunc(rest * 2.0L));
    return static_cast<long double>(summe);
}

double rundeAufStellen(double x, int n) {
    if (n < 0)
        return x;
    const long double p = std::pow(10.0L, static_cast<long double>(n));
    // So many decimals that the factor is infinite: no double has them, it stays as it is.
    if (!std::isfinite(p))
        return x;
    return static_cast<double>(rundeKaufmaennisch(static_cast<long double>(x) * p) / p);
}

namespace {

template <class Runden> double aufGitter(double x, int n, Runden runden) {
    if (!std::isfinite(x) || n < 0)
        return x;
    const double p = std::pow(10.0, n);
    constexpr double TOLERANZ = 1e-6;
    const double schritte = x * p;
    const double naechster = std::round(schritte);
    // Snapping comes before the directed rounding: 0.29 * 100 is slightly below 29 in binary, and
    // a bare floor would give 0.28.
    return (std::abs(schritte - naechster) < TOLERANZ ? naechster : runden(schritte)) / p;
}

} // namespace

double rundeAbAufStellen(double x, int n) {
    return aufGitter(x, n, [](double s) { return std::floor(s); });
}

double rundeHochAufStellen(double x, int n) {
    return aufGitter(x, n, [](double s) { return std::ceil(s); });
}

int doubleToIntSafe(double x) {
    // NaN fails both range checks below, so it must be caught before the cast, which is undefined
    // for it.
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

int rundeZuInteger(double x) {
    // Rounds before converting, since the cast alone truncates: 2.6 gives 3, not 2.
    return doubleToIntSafe(rundeAufStellen(x, 0));
}

bool istGleich(double a, double b, double eps) {
    return std::fabs(a - b) < eps;
}

bool istKleiner(double a, double b) {
    // Values 1e-10 apart are not less here, yet pass istKleinerGleich.
    return a < b && !istGleich(a, b, QUIRAN_EPS);
}

bool istKleinerGleich(double a, double b) {
    return a < b || istGleich(a, b, QUIRAN_EPS);
}

bool istGroesser(double a, double b) {
    return a > b && !istGleich(a, b, QUIRAN_EPS);
}

bool istGroesserGleich(double a, double b) {
    return a > b || istGleich(a, b, QUIRAN_EPS);
}

double mmInMeter(double x) {
    return x / 1000.0;
}
