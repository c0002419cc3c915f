#pragma once

#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QString>

#include <array>
#include <span>

class TQuiranTools;
class TQuiranXmlLeser;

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

    // Sets length nr of a list of pipe lengths: clamped to 0 .. 1,000,000 m (the limit message is the
    // answer) and rounded half away from zero to whole metres. An nr outside the list changes nothing and
    // answers the empty record.
    static t_DialogueForPermission setDNLaenge(const TQuiranTools* tools, int value, int nr,
                                               std::span<int> arrDNLaengen);

    // The element "dnListe" of the 16 lengths: one "dnElement" per row with the row's type, its length
    // and its content (the content is written for other readers only).
    static QString createDnListeXML(const t_arrDNLaengen& arrDNLaengen);
    // The lengths of the first "dnListe" in xmlContent: row i from the i-th "dnElement", rows without an
    // element 0, further elements ignored; the contents are not read but computed anew from the lengths.
    // A list that cannot be parsed reads as all zeros and is reported as a load loss.
    static t_arrDNLaengen loadDnListe(const TQuiranTools* tools, const QString& xmlContent);
    // The same from the "dnListe" child of the element xml reads.
    static t_arrDNLaengen loadDnListe(const TQuiranXmlLeser& xml);
    // The stored length of the entry eintrag of a "dnListe", in whole metres; one beyond the limits that
    // setDNLaenge keeps is brought within them and told as moved, text that is no number is damage,
    // reported by the reader, and reads as 0.
    static int ladeDNLaenge(const TQuiranXmlLeser& eintrag);
};
