#pragma once

// What the output page, the text report and the short overview know of each program part: the part's
// own output file (QuiranAusgabe<part>.cpp) holds its code, and one table (QuiranAusgabeTeile.cpp)
// hands it to the generic code, so that a new part adds its file and one row there.

#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

class TAusdehnungAuslegung;
class TAusdruckQuelle;
class TKurzuebersichtZeilen;
class TQuiranTools;
class TTextabschnitt;

struct t_AusgabeTeil {
    t_enumProgrammteil teil = AUSWAHL;
    // Writes the part's data section into the text report; nothing when the source has no record.
    void (*textausgabe)(TTextabschnitt& abschnitt, TAusdruckQuelle& quelle) = nullptr;
    // Adds the part's rows to the short overview; none when the source has no record.
    void (*kurzuebersicht)(TKurzuebersichtZeilen& zeilen, TAusdruckQuelle& quelle) = nullptr;
    // Calculates the part's result for the output page and tells whether there is one; nullptr where the
    // part's result partner does it.
    bool (*ergebnis)(TQuiranTools& tools) = nullptr;
    // The sizing whose area of use the offer record names; nullptr where the result partner has it.
    const TAusdehnungAuslegung* (*angebotsauslegung)(TQuiranTools& tools) = nullptr;
    // Writes the part's drawing as DXF (false after telling the user why); nullptr without a drawing.
    bool (*zeichneDXF)(TQuiranTools& tools, const QString& datei, bool mitLegende) = nullptr;
    // The part's own sections name the units asked for that no product fits (fehlendeTeile), so that the
    // short overview and the printout's recommendation do not add them again.
    bool nenntFehlteile = false;
    // The part's printout is its data sheet alone: the output page calls it just the print preview.
    bool nurDatenblatt = false;
};

// The part's entry; nullptr for a part without outputs of its own (selection, quick sizing, project
// management).
const t_AusgabeTeil* ausgabeTeil(t_enumProgrammteil teil);
