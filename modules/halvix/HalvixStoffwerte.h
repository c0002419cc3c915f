#pragma once

namespace halvix {

// Fluid properties at one temperature, in SI units.
struct Stoffwerte {
    double dichte = 0.0;           // kg/m³
    double waermekapazitaet = 0.0; // J/(kg K)
    double viskositaet = 0.0;      // Pa s
    double waermeleitung = 0.0;    // W/(m K)
};

} // namespace halvix
