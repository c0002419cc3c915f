#pragma once

// Densities of the heat-transfer fluids of closed circuits: water and its mixtures with ethylene or
// propylene glycol. Every expansion the program computes takes its densities from here, so that all
// parts agree and a shared fluid table could read the same data.

#include <QtGlobal>

// The antifreeze of a water/glycol mixture.
enum class t_enumGlykol : quint8 {
    ETHYLENGLYKOL = 0,
    PROPYLENGLYKOL = 1,
};

// The density of liquid water in kg/m³ at t °C: the industrial formulation IAPWS-IF97 (region 1) at
// atmospheric pressure, or at the saturation pressure where that is higher (above 100 °C), so that the
// water stays liquid. Valid from 0 to 350 °C; below 0 °C the liquid is extrapolated by the same
// equation (undercooled water). NaN gives NaN.
double dichteWasser(double t);
// The density of liquid water in kg/m³ at t °C and p MPa by IAPWS-IF97, region 1.
double dichteWasserBeiDruck(double t, double p);

// The saturation pressure of water in MPa at t °C (IAPWS-IF97, region 4), 0.000611 at 0 °C,
// 0.101418 at 100 °C. Meaningful from 0 to 373.946 °C.
double saettigungsdruckWasser(double t);

// The density in kg/m³ of a water/glycol mixture at t °C with the glycol share anteil (0..1, by
// volume, as glycol is dosed). The mixtures follow the handbook tables of the density of aqueous
// glycol solutions (10 to 60 % by volume, -35 to 125 °C in steps of 5 K), read linearly between their
// rows and columns; between 0 and 10 % between water and the 10 % column. Below a column's first row
// (where the mixture freezes) its first two rows are extended in a straight line; above 125 °C the
// mixture follows water's own change of density from 125 °C on. Shares above 60 % count as 60 %,
// shares below 0 as water.
double dichteWasserGlykol(t_enumGlykol glykol, double t, double anteil);

// The glycol share of a mixture by volume (0..1, as dichteWasserGlykol takes it) from its share by mass
// (0..1), and back: the volumes of the pure liquids at 20 °C before mixing, as the handbook tables count
// their concentrations (ethylene glycol 30 % by mass is 27.7 % by volume). Shares outside 0..1 are
// brought onto the nearer end; NaN gives NaN.
double volumenanteilGlykol(t_enumGlykol glykol, double massenanteil);
double massenanteilGlykol(t_enumGlykol glykol, double volumenanteil);
