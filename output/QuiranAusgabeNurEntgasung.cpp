// The degassing-only plant's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

// Both outputs take their rows from here, so a new row or another number of decimals shows in the
// report and the overview alike. The content has no decimals and the safety valve always one,
// while druckStellen picks them from the value for the other two pressures.
t_Kennzeilen kennzeilen(const t_Ausgabe_NurEntgasung& r) {
    const t_TextId bar{291, "bar(ü)"};
    return t_Kennzeilen()
        .zahl({767, "Content hot water-heating system"}, r.inhalt, 0, {615, "Liter"}, {860, "Va"})
        .text({1705, "Druckhaltesystem"}, r.druckhaltesystem)
        .zahl({1707, "Minimum operating pressure"}, r.mindestbetriebsdruck,
              druckStellen(r.mindestbetriebsdruck), bar, {798, "po"})
        .zahl({242, "Safety valve opening pressure"}, r.ansprechdruckSV, 1, bar, {802, "psv"})
        .zahl({1359, "Maximum system pressure"}, r.enddruck, druckStellen(r.enddruck), bar, {2966, "pe"})
        .leerzeile()
        .text({1710, "Anforderung:"}, r.anforderungen);
}

} // namespace

void schreibeNurEntgasung(TTextabschnitt& a, const t_Ausgabe_NurEntgasung& r) {
    // Heading and rows go out in one call, as no table or water reserve has to be gathered with
    // them.
    a.schreibeKennzeilen(a.t(851, "Daten des zu entgasenden Systems"), kennzeilen(r));
}

void erstelleNurEntgasung(TKurzuebersichtZeilen& a, const t_Ausgabe_NurEntgasung& r) {
    a.fuegeKennzeilenHinzu(kennzeilen(r));
}
