#include "modules/halvix/HalvixKanal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace halvix {

double hydraulischerDurchmesser(const Kanal& k) {
    return 2.0 * k.spalt / k.vergroesserung;
}

Kanalstroemung kanalstroemung(const Kanal& k, const Stoffwerte& s, double volumenstrom) {
    Kanalstroemung r;
    if (!(volumenstrom > 0.0) || !(k.spalt > 0.0) || !(k.breite > 0.0))
        return r;
    r.geschwindigkeit = volumenstrom / (k.spalt * k.breite);
    r.reynolds = s.dichte * r.geschwindigkeit * hydraulischerDurchmesser(k) / s.viskositaet;
    r.prandtl = s.viskositaet * s.waermekapazitaet / s.waermeleitung;
    return r;
}

double reibungsbeiwert(double reynolds, double winkel) {
    double xi0 = 0.0, xi1 = 0.0;
    if (reynolds < 2000.0) {
        xi0 = 64.0 / reynolds;
        xi1 = 597.0 / reynolds + 3.85;
    } else {
        xi0 = std::pow(1.8 * std::log10(reynolds) - 1.5, -2.0);
        xi1 = 39.0 / std::pow(reynolds, 0.289);
    }
    const double c = std::cos(winkel);
    const double kehrwertWurzel = c / std::sqrt(0.18 * std::tan(winkel) + 0.36 * std::sin(winkel) + xi0 / c) +
                                  (1.0 - c) / std::sqrt(3.8 * xi1);
    return 1.0 / (kehrwertWurzel * kehrwertWurzel);
}

double nusselt(double reynolds, double prandtl, double reibungsbeiwert, double winkel,
               double viskositaetsverhaeltnis) {
    return 0.122 * std::cbrt(prandtl) * std::pow(viskositaetsverhaeltnis, 1.0 / 6.0) *
           std::pow(reibungsbeiwert * reynolds * reynolds * std::sin(2.0 * winkel), 0.374);
}

double filmkoeffizient(const Kanal& k, const Stoffwerte& s, double volumenstrom,
                       double viskositaetsverhaeltnis) {
    const Kanalstroemung f = kanalstroemung(k, s, volumenstrom);
    if (!(f.reynolds > 0.0))
        return 0.0;
    const double nu = nusselt(f.reynolds, f.prandtl, reibungsbeiwert(f.reynolds, k.winkel), k.winkel,
                              viskositaetsverhaeltnis);
    return nu * s.waermeleitung / hydraulischerDurchmesser(k);
}

double kanaldruckverlust(const Kanal& k, const Stoffwerte& s, double volumenstrom) {
    const Kanalstroemung f = kanalstroemung(k, s, volumenstrom);
    if (!(f.reynolds > 0.0))
        return 0.0;
    return reibungsbeiwert(f.reynolds, k.winkel) * k.laenge / hydraulischerDurchmesser(k) * s.dichte *
           f.geschwindigkeit * f.geschwindigkeit / 2.0;
}

double anschlussdruckverlust(double durchmesser, double dichte, double volumenstrom) {
    if (!(durchmesser > 0.0) || !(volumenstrom > 0.0))
        return 0.0;
    const double w = volumenstrom / (std::numbers::pi * durchmesser * durchmesser / 4.0);
    return 1.4 * dichte * w * w / 2.0;
}

double waermedurchgang(double alphaWarm, double alphaKalt, double wanddicke, double wandleitung,
                       double verschmutzung) {
    if (!(alphaWarm > 0.0) || !(alphaKalt > 0.0) || !(wandleitung > 0.0))
        return 0.0;
    return 1.0 / (1.0 / alphaWarm + 1.0 / alphaKalt + wanddicke / wandleitung + std::max(0.0, verschmutzung));
}

} // namespace halvix
