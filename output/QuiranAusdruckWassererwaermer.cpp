// The printout content of the water heater.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranFeldstellen.h"

#include "foundation/QuiranTools.h"
#include "output/QuiranFeldstellen.h"

// Fills the data-list record in print order: recommendation, data table, vessel usage. Each block
// becomes one entry of content1.
template <> void TAusdruckXML::baueListe(const t_Ausgabe_Wassererwaermer& r) {
    TArrElements1& c = FContent.wassererwaermer1.content1;
    c.append(empfehlungAbschnitt(t(1030, "Wassererwärmer"), r.ergebnisBezeichnung, r.ergebnisArtNr));

    const auto [barUe, grad, prozent, liter, mm] = einheiten();
    TRecElements1 daten;
    daten.headline = abschnitt(t(855, "Data of the hot water heater"));
    addContent1(daten.line, {t(496, "Heat capacity"), n(r.leistung, 0), t(2304, "kW")});
    addContent1(daten.line, {t(767, "Content hot water-heating system"), n(r.volumen, 0), liter});
    const int temperatur = wassererwaermerTemperaturStellen();
    addContent1(daten.line, {t(632, "Max. water temperature buffer"), n(r.maxTemperatur, temperatur), grad});
    addContent1(daten.line,
                {t(647, "min. water temperature in buffer tank"), n(r.minTemperatur, temperatur), grad});
    addContent1(daten.line,
                {t(831, "Pressure at rest (e.g. after the pressure reducer)"), n(r.ruhedruck, 1), barUe});
    // The number of decimals follows from the value itself here, unlike the fixed single decimal
    // of the pressures around it.
    addContent1(daten.line,
                {t(623, "DEV - W precharge pressure"), n(r.vordruck, druckStellen(r.vordruck)), barUe});
    addContent1(daten.line, {t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line, {t(942, "Peak flow"), n(r.spitzenvolumenstrom, 1), t(2307, "m³/h")});
    // Size limits are optional; the blank line goes in only together with rows below it, so the
    // table never ends in an empty line.
    const t_Kennzeilen groesse = t_Kennzeilen().behaelter(r.durchmesserMax, r.aufstellhoeheMax);
    if (!groesse.zeilen.isEmpty()) {
        addLeerzeile(daten.line);
        kennzeilenZeilen(daten.line, groesse);
    }
    c.append(daten);
    // An empty addition leaves the headline without brackets. Without a sizing an empty section is
    // appended.
    c.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));
}

// The datasheet layout is one flat table, filled from the key rows in the order
// wassererwaermerKennzeilen gives them.
template <> void TAusdruckXML::baueBlatt(const t_Ausgabe_Wassererwaermer& r) {
    TRecWassererwaermer2& w = FContent.wassererwaermer2;
    w.headline = abschnitt(t(855, "Data of the hot water heater"));
    kennzeilenZeilen(w.content1, wassererwaermerKennzeilen(r));
}

// Without the services object the manager counts as missing, and ausgabeVon turns that into no
// record.
std::optional<t_Ausgabe_Wassererwaermer> TAusdruckTeilQuelle::wassererwaermer() {
    return ausgabeVon(tools ? tools->getWassererwaermer() : nullptr);
}

// The values follow the member order of TAusdruckTeil. The last member, auslegung, stays null, so
// the usage comes from the sizing of the part's result.
TAusdruckTeil ausdruckWassererwaermer() {
    return {WASSERERWAERMER, &baueAusQuelle<&TAusdruckQuelle::wassererwaermer>,
            [](const TRecPrint& c) { return nurInhalt(c.wassererwaermer1, c.wassererwaermer2); }};
}
