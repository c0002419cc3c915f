// The separate system circuit's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

// The three paragraph breaks part the rows into output and content, temperatures with expansion,
// pressures, and the limits for the vessel's size. The thermostat's setpoint shows one decimal
// where flow and return show none, so a flow of 70 stands above a setpoint of 110.0.
t_Kennzeilen kennzeilen(const t_Ausgabe_Systemkreis& r) {
    const t_TextId grad{743, "°C"};
    const t_TextId prozent{2846, "%"};
    const t_TextId bar{291, "bar(ü)"};
    return t_Kennzeilen()
        .zahl({1306, "Output"}, r.leistung, 0, {2304, "kW"}, {805, "Q"})
        .zahl({1350, "Water content"}, r.inhalt, 0, {615, "Liter"}, {860, "Va"})
        .absatz()
        .zahl({1395, "Flow temperature"}, r.vorlauftemperatur, 0, grad, {847, "tv"})
        .zahl({1396, "Return temperature"}, r.ruecklauftemperatur, 0, grad, {844, "tr"})
        .zahl({739, "Expansion coefficient"}, r.ausdehnungskoeffizient, 1, prozent, {785, "n"})
        .frostschutz(r.frostschutz)
        .zahl({838, "Setpoint safety thermostat"}, r.stw, 1, grad)
        .absatz()
        .zahl({948, "Static pressure"}, r.statischerDruck, 1, bar, {801, "pst"})
        .zahl({869, "Minimum operation-/precharge pressure"}, r.mindestbetriebsdruck,
              druckStellen(r.mindestbetriebsdruck), bar, {798, "po"})
        .zahl({242, "Safety valve opening pressure"}, r.ansprechdruckSV, 1, bar, {802, "psv"})
        .zahl({1359, "Maximum system pressure"}, r.anlagenenddruck, druckStellen(r.anlagenenddruck), bar,
              {793, "pe"})
        .zahl({759, "System filling pressure (10°C filling temp.)"}, r.fuelldruck, 1, bar, {795, "pF"})
        .absatz()
        .behaelter(r.durchmesserMax, r.aufstellhoeheMax);
}

// The reserve for both outputs. The leading false shows the real reserve beside the chosen one,
// and the empty factor at the end leaves the chosen reserve in its place.
t_AusgabeWasservorlage wasservorlage(const t_Ausgabe_Systemkreis& r) {
    // The order is that of the struct's fields: Prozent fills gewProzent and Tatsaechlich fills
    // gewLiter, so despite its name the latter belongs to the chosen reserve, not to the real one.
    // The compiler would not notice an exchange among these doubles.
    return {false,
            r.wasservorlageGew.Prozent,
            r.wasservorlageGew.Tatsaechlich,
            r.wasservorlageEff,
            r.wasservorlageInh,
            std::nullopt};
}

} // namespace

void schreibeSystemkreis(TTextabschnitt& a, const t_Ausgabe_Systemkreis& r) {
    a.schreibeAbschnitt(a.t(856, "Daten des getrennten Systemkreises"));
    t_ArrQuiranTxtContent z;
    a.fuegeKennzeilenHinzu(z, kennzeilen(r));
    // Passes no network pressures, unlike the chilled-water network, as this record's call names
    // none.
    a.schreibeDruckhaltung(z, wasservorlage(r), r.fuelldrucktabelle);
    // Comes after all calls that fill z, because it is what puts the rows into the report.
    a.schreibeZeilen(z, false);
}

// The same rows and reserve as in the report, but the pre-pressure to set takes the place of the
// filling-pressure table. The single filling pressure is already among the rows of kennzeilen.
void erstelleSystemkreis(TKurzuebersichtZeilen& a, const t_Ausgabe_Systemkreis& r) {
    a.fuegeKennzeilenHinzu(kennzeilen(r));
    a.fuegeWasservorlageHinzu(wasservorlage(r));
    a.fuegeVordruckHinzu(r.ergebnisBezeichnung, r.einzustellenderVordruck);
}
