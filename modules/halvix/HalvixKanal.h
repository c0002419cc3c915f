#pragma once

// One channel between two chevron plates: its flow, its friction and its heat transfer.
//
// Friction and heat transfer follow H. Martin, "A theoretical approach to predict the performance of
// chevron-type plate heat exchangers", Chem. Eng. Process. 35 (1996) 301-310, in the form given in the
// VDI Heat Atlas, 2nd ed. (Springer 2010), chapter N6 "Pressure drop and heat transfer in plate heat
// exchangers": the Darcy friction factor of the crossed corrugations
//     1/sqrt(xi) = cos(phi) / sqrt(0.18 tan(phi) + 0.36 sin(phi) + xi0 / cos(phi))
//                  + (1 - cos(phi)) / sqrt(3.8 xi1)
// with xi0 = 64/Re, xi1 = 597/Re + 3.85 below Re 2000 and xi0 = (1.8 lg Re - 1.5)^-2, xi1 = 39 / Re^0.289
// above, and the generalised Leveque equation
//     Nu = 0.122 Pr^(1/3) (eta/eta_wall)^(1/6) (xi Re^2 sin(2 phi))^0.374,
// both with the hydraulic diameter d_h = 2 b / Phi and the mean velocity in the gap b over the width w.
// phi is the corrugation's angle against the main flow: small for soft (L) plates, large for hard (H).
// The ports lose 1.4 velocity heads per pass (Shah and Focke, in Kakac and Liu, "Heat Exchangers:
// Selection, Rating and Thermal Design").

#include "modules/halvix/HalvixStoffwerte.h"

namespace halvix {

// The channel as the flow sees it.
struct Kanal {
    double spalt = 0.0;          // b: gap between the plates, twice the corrugation depth, m
    double breite = 0.0;         // w: width of the flow, m
    double laenge = 0.0;         // L: port-to-port length, m
    double vergroesserung = 1.0; // Phi: corrugated over projected area
    double winkel = 0.0;         // phi: corrugation against the main flow direction, rad
};

// d_h = 2 b / Phi, m.
double hydraulischerDurchmesser(const Kanal& k);

// The flow of one channel at its fluid's state.
struct Kanalstroemung {
    double geschwindigkeit = 0.0; // mean velocity in the gap, m/s
    double reynolds = 0.0;
    double prandtl = 0.0;
};
// volumenstrom: m³/s through this one channel. A channel without flow has velocity and Re 0.
Kanalstroemung kanalstroemung(const Kanal& k, const Stoffwerte& s, double volumenstrom);

// The Darcy friction factor at Re (above 0) and the channel's angle.
double reibungsbeiwert(double reynolds, double winkel);

// The Nusselt number with d_h; viskositaetsverhaeltnis is eta(bulk) / eta(wall).
double nusselt(double reynolds, double prandtl, double reibungsbeiwert, double winkel,
               double viskositaetsverhaeltnis = 1.0);

// The film coefficient of the channel, W/(m² K), on the corrugated area; 0 without flow.
double filmkoeffizient(const Kanal& k, const Stoffwerte& s, double volumenstrom,
                       double viskositaetsverhaeltnis = 1.0);

// The friction loss of the flow along one channel, Pa.
double kanaldruckverlust(const Kanal& k, const Stoffwerte& s, double volumenstrom);

// The loss of one pass through the ports of diameter d, Pa; volumenstrom through the port, m³/s.
double anschlussdruckverlust(double durchmesser, double dichte, double volumenstrom);

// The overall coefficient from the two film coefficients, the wall (thickness in m, conductivity in
// W/(m K)) and the fouling resistance in m² K/W; 0 when a film coefficient is 0.
double waermedurchgang(double alphaWarm, double alphaKalt, double wanddicke, double wandleitung,
                       double verschmutzung = 0.0);

} // namespace halvix
