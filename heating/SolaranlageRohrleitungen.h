#pragma once

#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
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
// The pipes of geothermal probes, DN 20 to DN 40.
const std::array<t_solaranlageRohrDNs, 4>& erdwaermeSondenDNs();
// Pipe lengths in whole metres, one per row of the probe table.
using TArrDNLaengen = std::array<int, 4>;

// The pipe contents of the DN table. The heating system computes its long-distance pipes with them and
// the solar plant's system class inherits them, so both read one table.
class TSolaranlageRohrleitungen {
public:
    // Litres in DN row nr; 0 for a row outside the table.
    static double dnInhalt(int nr, const t_arrDNLaengen& arrDNLaengen);
    // Litres of all 16 rows.
    static double dnGesamtInhalt(const t_arrDNLaengen& arrDnLaengen);
    // The same for the lengths of any DN table, one length per row: litres in row nr (0 outside either
    // list) and of all rows.
    static double dnInhalt(int nr, const QList<int>& laengen, const QList<t_solaranlageRohrDNs>& tabelle);
    static double dnGesamtInhalt(const QList<int>& laengen, const QList<t_solaranlageRohrDNs>& tabelle);
};
