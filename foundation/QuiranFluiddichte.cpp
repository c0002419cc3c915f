#include "foundation/QuiranFluiddichte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// IAPWS-IF97, region 1 (liquid water): the dimensionless Gibbs free energy
// gamma = sum n (7.1 - pi)^I (tau - 1.222)^J; the volume needs only its derivative by pi, so the terms
// with I = 0 are left out.
struct t_If97Term {
    int I;
    int J;
    double n;
};
constexpr std::array<t_If97Term, 26> IF97_REGION1{{
    {1, -9, 0.28319080123804e-3},    {1, -7, -0.60706301565874e-3},    {1, -1, -0.18990068218419e-1},
    {1, 0, -0.32529748770505e-1},    {1, 1, -0.21841717175414e-1},     {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3},   {2, 0, -0.30001780793026e-3},     {2, 1, 0.47661393906987e-4},
    {2, 3, -0.44141845330846e-5},    {2, 17, -0.72694996297594e-15},   {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},    {3, 6, -0.85205128120103e-9},     {4, -5, -0.22425281908000e-5},
    {4, -2, -0.65171222895601e-6},   {4, 10, -0.14341729937924e-12},   {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},  {8, -6, -0.17424871230634e-9},    {21, -29, -0.68762131295531e-18},
    {23, -31, 0.14478307828521e-19}, {29, -38, 0.26335781662795e-22},  {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23}, {32, -41, -0.93537087292458e-25},
}};
constexpr double IF97_R = 461.526; // J/(kg K)
constexpr double KELVIN = 273.15;
constexpr double ATMOSPHAERE_MPA = 0.101325;

// The specific volume in m³/kg at T in K and p in MPa.
double volumenRegion1(double T, double p) {
    const double pi = p / 16.53;
    const double tau = 1386.0 / T;
    double gammaPi = 0.0;
    for (const t_If97Term& k : IF97_REGION1)
        gammaPi -= k.n * k.I * std::pow(7.1 - pi, k.I - 1) * std::pow(tau - 1.222, k.J);
    return IF97_R * T / (p * 1e6) * pi * gammaPi;
}

// The handbook tables of aqueous glycol solutions (ASHRAE Handbook - Fundamentals, chapter "Physical
// Properties of Secondary Coolants (Brines)", tables "Density of Aqueous Solutions of Ethylene
// Glycol" and "... of Propylene Glycol", kg/m³, concentration in % by volume). Rows -35 to 125 °C in
// steps of 5 K; 0 where the mixture is frozen.
constexpr double TABELLE_T0 = -35.0;
constexpr double TABELLE_SCHRITT = 5.0;
constexpr int TABELLE_ZEILEN = 33;
constexpr int TABELLE_SPALTEN = 6; // 10, 20, .. 60 %
using t_Dichtetabelle = std::array<std::array<double, TABELLE_ZEILEN>, TABELLE_SPALTEN>;

// The 30 % column prints 1031.36 at 50 °C, 3.00 kg/m³ below its 45 °C row where every step of its
// neighbourhood is 2.4 to 2.8: a misprint that would bend the expansion; the value of the smooth run
// (1031.82) stands in its place.
constexpr t_Dichtetabelle ETHYLENGLYKOL{{
    {0,       0,       0,       0,       0,       0,       0,       1018.73, 1017.57, 1016.28, 1014.87,
     1013.34, 1011.69, 1009.92, 1008.02, 1006.01, 1003.87, 1001.61, 999.23,  996.72,  994.10,  991.35,
     988.49,  985.50,  982.39,  979.15,  975.80,  972.32,  968.73,  965.01,  961.17,  957.21,  953.12},
    {0,       0,       0,       0,       0,       0,       1036.85, 1035.67, 1034.36, 1032.94, 1031.39,
     1029.72, 1027.93, 1026.02, 1023.99, 1021.83, 1019.55, 1017.16, 1014.64, 1011.99, 1009.23, 1006.35,
     1003.34, 1000.21, 996.96,  993.59,  990.10,  986.48,  982.75,  978.89,  974.91,  970.81,  966.59},
    {0,       0,       0,       0,       0,       1054.31, 1053.11, 1051.78, 1050.33, 1048.76, 1047.07,
     1045.25, 1043.32, 1041.26, 1039.08, 1036.78, 1034.36, 1031.82, 1029.15, 1026.36, 1023.45, 1020.42,
     1017.27, 1014.00, 1010.60, 1007.09, 1003.45, 999.69,  995.81,  991.81,  987.68,  983.43,  979.07},
    {0,       0,       0,       1071.98, 1070.87, 1069.63, 1068.28, 1066.80, 1065.21, 1063.49, 1061.65,
     1059.68, 1057.60, 1055.39, 1053.07, 1050.62, 1048.05, 1045.35, 1042.54, 1039.61, 1036.55, 1033.37,
     1030.07, 1026.65, 1023.10, 1019.44, 1015.65, 1011.74, 1007.70, 1003.56, 999.29,  994.90,  990.38},
    {1089.94, 1089.04, 1088.01, 1086.87, 1085.61, 1084.22, 1082.71, 1081.08, 1079.33, 1077.46, 1075.46,
     1073.35, 1071.11, 1068.75, 1066.27, 1063.66, 1060.94, 1058.09, 1055.13, 1052.04, 1048.83, 1045.49,
     1042.04, 1038.46, 1034.77, 1030.95, 1027.01, 1022.95, 1018.76, 1014.46, 1010.03, 1005.48, 1000.81},
    {1104.60, 1103.54, 1102.36, 1101.06, 1099.64, 1098.09, 1096.43, 1094.64, 1092.73, 1090.70, 1088.54,
     1086.27, 1083.87, 1081.35, 1078.71, 1075.95, 1073.07, 1070.06, 1066.94, 1063.69, 1060.32, 1056.83,
     1053.22, 1049.48, 1045.63, 1041.65, 1037.55, 1033.33, 1028.99, 1024.52, 1019.94, 1015.23, 1010.40},
}};

constexpr t_Dichtetabelle PROPYLENGLYKOL{{
    {0,       0,       0,       0,       0,       0,      0,      1013.85, 1012.61, 1011.24, 1009.75,
     1008.13, 1006.40, 1004.54, 1002.56, 1000.46, 998.23, 995.88, 993.41,  990.82,  988.11,  985.27,
     982.31,  979.23,  976.03,  972.70,  969.25,  965.68, 961.99, 958.17,  954.24,  950.18,  945.99},
    {0,       0,       0,       0,       0,       0,       1027.24, 1025.84, 1024.32, 1022.68, 1020.91,
     1019.01, 1016.99, 1014.84, 1012.56, 1010.16, 1007.64, 1004.99, 1002.21, 999.31,  996.28,  993.12,
     989.85,  986.44,  982.91,  979.25,  975.47,  971.56,  967.53,  963.37,  959.09,  954.67,  950.14},
    {0,       0,       0,       0,       0,       1039.42, 1037.89, 1036.24, 1034.46, 1032.55, 1030.51,
     1028.35, 1026.06, 1023.64, 1021.09, 1018.42, 1015.62, 1012.69, 1009.63, 1006.44, 1003.13, 999.69,
     996.12,  992.42,  988.60,  984.65,  980.57,  976.36,  972.03,  967.56,  962.97,  958.26,  953.41},
    {0,       0,       0,       0,       1050.43, 1048.79, 1047.02, 1045.12, 1043.09, 1040.94, 1038.65,
     1036.24, 1033.70, 1031.03, 1028.23, 1025.30, 1022.24, 1019.06, 1015.75, 1012.30, 1008.73, 1005.03,
     1001.21, 997.25,  993.17,  988.95,  984.61,  980.14,  975.54,  970.81,  965.95,  960.97,  955.86},
    {0,       0,       1062.11, 1060.49, 1058.73, 1056.85, 1054.84, 1052.71, 1050.44, 1048.04, 1045.52,
     1042.87, 1040.09, 1037.18, 1034.15, 1030.98, 1027.69, 1024.27, 1020.72, 1017.04, 1013.23, 1009.30,
     1005.24, 1001.05, 996.73,  992.28,  987.70,  983.00,  978.16,  973.20,  968.11,  962.89,  957.55},
    {1072.92, 1071.31, 1069.58, 1067.72, 1065.73, 1063.61, 1061.37, 1059.00, 1056.50, 1053.88, 1051.13,
     1048.25, 1045.24, 1042.11, 1038.85, 1035.47, 1031.95, 1028.32, 1024.55, 1020.66, 1016.63, 1012.49,
     1008.21, 1003.81, 999.28,  994.63,  989.85,  984.94,  979.90,  974.74,  969.45,  964.03,  958.49},
}};

// One column of a table at t °C: linear between its rows, straight on below its first row, with
// water's change of density above its last.
double spalteBei(const std::array<double, TABELLE_ZEILEN>& spalte, double t) {
    int erste = 0;
    while (erste < TABELLE_ZEILEN && !(spalte[erste] > 0.0))
        ++erste;
    const auto zeileT = [](int i) { return TABELLE_T0 + TABELLE_SCHRITT * i; };
    const double tEnde = zeileT(TABELLE_ZEILEN - 1);
    if (t > tEnde)
        return spalte[TABELLE_ZEILEN - 1] * dichteWasser(t) / dichteWasser(tEnde);
    // The row is found as a real and clamped before it becomes an index: a temperature far below the
    // table (-1e308) has no integer row.
    const double zeile =
        std::clamp(std::floor((t - TABELLE_T0) / TABELLE_SCHRITT), double(erste), double(TABELLE_ZEILEN - 2));
    const int i = static_cast<int>(zeile);
    const double f = (t - zeileT(i)) / TABELLE_SCHRITT;
    return spalte[i] + f * (spalte[i + 1] - spalte[i]);
}

} // namespace

double saettigungsdruckWasser(double t) {
    constexpr double n1 = 0.11670521452767e4, n2 = -0.72421316703206e6, n3 = -0.17073846940092e2,
                     n4 = 0.12020824702470e5, n5 = -0.32325550322333e7, n6 = 0.14915108613530e2,
                     n7 = -0.48232657361591e4, n8 = 0.40511340542057e6, n9 = -0.23855557567849,
                     n10 = 0.65017534844798e3;
    const double T = t + KELVIN;
    const double theta = T + n9 / (T - n10);
    const double A = theta * theta + n1 * theta + n2;
    const double B = n3 * theta * theta + n4 * theta + n5;
    const double C = n6 * theta * theta + n7 * theta + n8;
    return std::pow(2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C)), 4);
}

double dichteWasser(double t) {
    if (std::isnan(t))
        return std::numeric_limits<double>::quiet_NaN();
    return dichteWasserBeiDruck(t, std::max(ATMOSPHAERE_MPA, saettigungsdruckWasser(t)));
}

double dichteWasserBeiDruck(double t, double p) {
    return 1.0 / volumenRegion1(t + KELVIN, p);
}

namespace {

// The densities of the pure liquids at 20 °C in kg/m³ that the shares by volume are counted with.
constexpr double ETHYLENGLYKOL_20 = 1113.5;
constexpr double PROPYLENGLYKOL_20 = 1036.1;

double reinesGlykol20(t_enumGlykol glykol) {
    return glykol == t_enumGlykol::PROPYLENGLYKOL ? PROPYLENGLYKOL_20 : ETHYLENGLYKOL_20;
}

} // namespace

double volumenanteilGlykol(t_enumGlykol glykol, double massenanteil) {
    if (std::isnan(massenanteil))
        return massenanteil;
    const double w = std::clamp(massenanteil, 0.0, 1.0);
    const double vGlykol = w / reinesGlykol20(glykol);
    const double vWasser = (1.0 - w) / dichteWasser(20.0);
    return vGlykol / (vGlykol + vWasser);
}

double massenanteilGlykol(t_enumGlykol glykol, double volumenanteil) {
    if (std::isnan(volumenanteil))
        return volumenanteil;
    const double v = std::clamp(volumenanteil, 0.0, 1.0);
    const double mGlykol = v * reinesGlykol20(glykol);
    const double mWasser = (1.0 - v) * dichteWasser(20.0);
    return mGlykol / (mGlykol + mWasser);
}

double dichteWasserGlykol(t_enumGlykol glykol, double t, double anteil) {
    if (std::isnan(t) || std::isnan(anteil))
        return std::numeric_limits<double>::quiet_NaN();
    const t_Dichtetabelle& tabelle = glykol == t_enumGlykol::PROPYLENGLYKOL ? PROPYLENGLYKOL : ETHYLENGLYKOL;
    const double a = std::clamp(anteil, 0.0, 0.1 * TABELLE_SPALTEN);
    if (!(a > 0.0))
        return dichteWasser(t);
    const int spalte = std::min(static_cast<int>(std::floor(a * 10.0)), TABELLE_SPALTEN - 1);
    const double links = spalte == 0 ? dichteWasser(t) : spalteBei(tabelle[spalte - 1], t);
    const double rechts = spalteBei(tabelle[spalte], t);
    const double f = (a - 0.1 * spalte) / 0.1;
    return links + f * (rechts - links);
}
