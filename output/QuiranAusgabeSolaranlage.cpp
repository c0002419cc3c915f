// The solar plant's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

t_Kennzeilen kennzeilen(const t_Ausgabe_Solaranlage& r) {
    const t_TextId grad{743, "°C"};
    const t_TextId prozent{2846, "%"};
    const t_TextId bar{291, "bar(ü)"};
    const t_TextId liter{615, "Liter"};
    // Fetched once so that the standstill, minimum and evaporation temperatures carry the same
    // number of decimals.
    const int temperatur = solaranlageTemperaturStellen();
    // The order of the calls is the order of the rows in both outputs. The contents keep one
    // decimal, unlike the whole litres of the chilled-water network, so that 12.5 litres in a
    // collector stay readable as such.
    return t_Kennzeilen()
        .zahl({581, "Collector content"}, r.kollektorinhalt, 1, liter, {997, "Vk"})
        .zahl({1644, "collector surface"}, r.kollektorflaeche, kollektorflaecheStellen(), {777, "m²"},
              {728, "Ak"})
        .zahl({893, "Content of pipelines"}, r.rohrleitung, 1, liter, {872, "Vr"})
        .zahl({883, "Content of the heat exchanger or buffer tank"}, r.waermeuebertragerUndPuffer, 1, liter,
              {880, "Vwt"})
        .zahl({233, "Installation contents"}, r.anlagevolumen, 1, liter, {860, "Va"})
        .zahl({857, "Pufferspeicher"}, r.pufferspeicher, 1, liter)
        .zahl({475, "Total content"}, r.gesamtinhalt, 1, liter)
        .zahl({950, "Max. collector temp. at system standstill"}, r.stillstand, temperatur, grad)
        .zahl({782, "Minimum system temperature"}, r.minTemp, temperatur, grad, {846, "tsmin"})
        .frostschutz(r.frostschutz)
        .zahl({1628, "Expansion"}, r.ausdehnungsfaktor, 1, prozent, {785, "n"})
        .zahl({1635, "Static pressure"}, r.statischerDruck, 1, bar, {801, "pst"})
        .zahl({864, "Evaporation temperature"}, r.verdampfungstemp, temperatur, grad, {840, "td"})
        .zahl({1636, "Evaporation pressure"}, r.verdampfungsdruck, 1, bar, {792, "pd"})
        .zahl({869, "Minimum operation-/precharge pressure"}, r.mindestbetriebsdruck,
              druckStellen(r.mindestbetriebsdruck), bar, {2968, "po"})
        .zahl({243, "Safety valve opening pressure"}, r.ansprechdruckSV, 1, bar, {802, "psv"})
        .zahl({231, "Installation end pressure"}, r.enddruck, druckStellen(r.enddruck), bar, {793, "pe"})
        .zahl({759, "System filling pressure (10°C filling temp.)"}, r.fuelldruck, 1, bar, {795, "pF"})
        .leerzeile()
        .behaelter(r.durchmesser, r.hoehe);
}

} // namespace

// The kind of evaporation is no label with a value, so it is missing from kennzeilen and each
// output places it itself: here as a centred line between the rows and the filling-pressure table.
void schreibeSolaranlage(TTextabschnitt& a, const t_Ausgabe_Solaranlage& r) {
    a.schreibeAbschnitt(a.t(854, "Daten der Solaranlage"));
    t_ArrQuiranTxtContent z;
    a.fuegeKennzeilenHinzu(z, kennzeilen(r));
    // Centred with the blank behind while the length is odd, as the article list centres.
    a.fuegeZeileHinzu(z, a.zentriere(r.verdampfungsart, a.breite()), QString(), QString());
    // Called directly instead of through schreibeDruckhaltung, because this part hands over no
    // water reserve.
    a.schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    // Writes the gathered rows, so anything added to z after this call would not reach the report.
    a.schreibeZeilen(z, false);
}

// Follows the report's order without its filling-pressure table: the rows, the kind of evaporation
// set off by a blank row, then the pre-pressure to set. The caller may add the nominal volume's
// rows after these.
void erstelleSolaranlage(TKurzuebersichtZeilen& a, const t_Ausgabe_Solaranlage& r) {
    a.fuegeKennzeilenHinzu(kennzeilen(r));
    a.fuegeLeerzeileHinzu();
    // The text stands in the second of the four fields with the others left empty, as it has no
    // label, unit or symbol.
    a.fuegeZeileHinzu(QString(), r.verdampfungsart, QString(), QString());
    // No first filling pressure is added before this, since kennzeilen already has a row for
    // r.fuelldruck.
    a.fuegeVordruckHinzu(r.ergebnisBezeichnung, r.einzustellenderVordruck);
}
