// The water heater's key figures: its data section of the text report, its rows of the short overview
// and of the printout's datasheet.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

// Builds the rows once for its callers, so a figure added, dropped or moved here changes in the
// text report and the short overview alike. The order of the chained calls is the order of the
// rows.
t_Kennzeilen wassererwaermerKennzeilen(const t_Ausgabe_Wassererwaermer& r) {
    const t_TextId grad{743, "°C"};
    const t_TextId bar{291, "bar(ü)"};
    // Taken from the field of the highest temperature and used for the lowest as well, so both
    // rows show the same number of decimals.
    const int temperatur = wassererwaermerTemperaturStellen();
    return t_Kennzeilen()
        .zahl({496, "Heat capacity"}, r.leistung, 0, {2304, "kW"}, {806, "Qsp"})
        .zahl({767, "Content hot water-heating system"}, r.volumen, 0, {615, "Liter"}, {875, "Vsp"})
        .zahl({632, "Max. water temperature buffer"}, r.maxTemperatur, temperatur, grad, {848, "tww"})
        .zahl({647, "min. water temperature in buffer tank"}, r.minTemperatur, temperatur, grad, {843, "tkw"})
        .zahl({1338, "Expansion"}, r.ausdehnungsfaktor, 1, {2846, "%"}, {785, "n"})
        .zahl({831, "Pressure at rest (e.g. after the pressure reducer)"}, r.ruhedruck, 1, bar, {790, "pa"})
        .zahl({623, "DEV - W precharge pressure"}, r.vordruck, druckStellen(r.vordruck), bar, {798, "po"})
        .zahl({242, "Safety valve opening pressure"}, r.ansprechdruckSV, 1, bar, {802, "psv"})
        .zahl({942, "Peak flow"}, r.spitzenvolumenstrom, 1, {2307, "m³/h"}, {873, "Vs"})
        .leerzeile()
        .behaelter(r.durchmesserMax, r.aufstellhoeheMax);
}

void schreibeWassererwaermer(TTextabschnitt& a, const t_Ausgabe_Wassererwaermer& r) {
    a.schreibeKennzeilen(a.t(855, "Daten der Wassererwärmungsanlage"), wassererwaermerKennzeilen(r));
}

void erstelleWassererwaermer(TKurzuebersichtZeilen& a, const t_Ausgabe_Wassererwaermer& r) {
    a.fuegeKennzeilenHinzu(wassererwaermerKennzeilen(r));
    // Added after the shared rows, so this pressure appears in the short overview but not in the
    // text report's section.
    a.fuegeVordruckHinzu(r.ergebnisBezeichnung, r.einzustellenderVordruck);
}
