#pragma once

#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

#include <array>

// Pipe lengths in whole metres, one per row of the standard DN table (row 0 = DN 10 ... row 15 = DN 300).
using t_arrDNLaengen = std::array<int, 16>;

// One row of the DN pipe table.
struct t_solaranlageRohrDNs {
    QString typ;
    double literProMeter = 0.0;
    t_LocalizedString translation;
};

// The standard DN table of pipes, DN 10 to DN 300.
const std::array<t_solaranlageRohrDNs, 16>& solaranlageRohrDNs();

// The pipe contents of the DN table. The heating system computes its long-distance pipes with them and
// the solar plant's system class inherits them, so both read one table.
class TSolaranlageRohrleitungen {
public:
    // Litres in DN row nr; 0 for a row outside the table.
    static double dnInhalt(int nr, const t_arrDNLaengen& arrDNLaengen);
    // Litres of all 16 rows.
    static double dnGesamtInhalt(const t_arrDNLaengen& arrDnLaengen);
};
