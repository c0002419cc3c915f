#pragma once

#include <QString>

// The degassing-only part's result as the outputs read it. Without a sizing result the kind of
// pressure maintenance and the two result texts are empty.
struct t_Ausgabe_NurEntgasung {
    double inhalt = 0.0;
    QString druckhaltesystem;
    double mindestbetriebsdruck = 0.0;
    double enddruck = 0.0;
    double ansprechdruckSV = 0.0;
    QString anforderungen;
    bool ds = false;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;

    bool operator==(const t_Ausgabe_NurEntgasung&) const = default;
};
