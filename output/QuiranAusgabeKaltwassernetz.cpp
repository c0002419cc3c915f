// The chilled-water network's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

// From the cooling circuit to the expansion volume.
t_Kennzeilen kennzeilen(const t_Ausgabe_Kaltwassernetz& r) {
    const t_TextId liter{615, "Liter"};
    // The chain below changes k itself and its result is dropped, so k must exist first; the
    // cooling circuit's rows come from the shared helper and the water contents go after them.
    t_Kennzeilen k = kaeltekreisKennzeilen(r, kaeltekreisTemperaturStellen(KALTWASSERNETZ));
    k.ueberschrift({1035, "Water contents"})
        .zahl({589, "Fan coil/ Consumer"}, r.kuehlregister, 0, liter)
        .zahl({894, "Pipe circuit"}, r.rohrnetz, 0, liter)
        .zahl({1550, "Pipelines"}, r.fernleitungen, 0, liter)
        .zahl({1520, "Buffer tank"}, r.pufferspeicher, 0, liter)
        .zahl({1519, "Other"}, r.sonstiges, 0, liter)
        .zahl({733, "System water content (incl. cooling machines)"}, r.gesamtinhalt, 0, liter)
        .zahl({741, "Expansion volume"}, r.ausdehnungsvolumen, literStellen(r.ausdehnungsvolumen), liter);
    return k;
}

t_AusgabeWasservorlage wasservorlage(const t_Ausgabe_Kaltwassernetz& r) {
    // Filled by position into nurGewaehlte, gewProzent, gewLiter, effProzent, effLiter and
    // swkiFaktor. The four figures are all doubles, so a swapped pair would compile and print
    // litres as percent. With r.ds true only the chosen reserve is shown.
    return {r.ds,        r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh,
            std::nullopt};
}

} // namespace

void schreibeKaltwassernetz(TTextabschnitt& a, const t_Ausgabe_Kaltwassernetz& r) {
    a.schreibeAbschnitt(a.t(853, "Data of the chilled/cooling water system"));
    t_ArrQuiranTxtContent z;
    a.schreibeErzeugertabelle(z, a.t(565, "Cooling machine/Cooling tower no."), r.erzeugerGesamt,
                              r.erzeugerDaten);
    a.fuegeKennzeilenHinzu(z, kennzeilen(r));
    // The network's pressures go along only for a plant made up directly from drinking water: with
    // trinkwassernetz false, a dsFuelldruck of 4.0 and an anlagenenddruck of 6.0 give no value at
    // all.
    a.schreibeDruckhaltung(z, wasservorlage(r), r.fuelldrucktabelle,
                           netzdruecke(r.trinkwassernetz, r.dsFuelldruck, r.anlagenenddruck));
    // Must stay last, since it writes the rows that the calls above put into z.
    a.schreibeZeilen(z, false);
}

void erstelleKaltwassernetz(TKurzuebersichtZeilen& a, const t_Ausgabe_Kaltwassernetz& r) {
    // Takes the list of machines before the total, the reverse of schreibeErzeugertabelle in the
    // report.
    a.fuegeErzeugerHinzu(a.t(565, "Cooling machine/Cooling tower no."), r.erzeugerDaten, r.erzeugerGesamt);
    a.fuegeKennzeilenHinzu(kennzeilen(r));
    a.fuegeWasservorlageHinzu(wasservorlage(r));
    // The overview has room for the first filling pressure only, where the report receives the
    // whole table.
    a.fuegeErstenFuelldruckHinzu(r.fuelldrucktabelle);
    a.fuegeVordruckHinzu(r.ergebnisBezeichnung, r.einzustellenderVordruck);
}
