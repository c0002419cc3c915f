// The printout content of the water heater.

#include "output/QuiranAusdruckXML.h"

#include "foundation/QuiranTools.h"

template <> void TAusdruckXML::baueListe(const t_Ausgabe_Wassererwaermer& r) {
    TArrElements1& c = FContent.wassererwaermer1.content1;
    c.append(empfehlungAbschnitt(t(1030, "Wassererwärmer"), r.ergebnisBezeichnung, r.ergebnisArtNr));

    const auto [barUe, grad, prozent, liter, mm] = einheiten();
    TRecElements1 daten;
    daten.headline = abschnitt(t(855, "Data of the hot water heater"));
    addContent1(daten.line, {t(496, "Heat capacity"), n(r.leistung, 0), t(2304, "kW")});
    addContent1(daten.line, {t(767, "Content hot water-heating system"), n(r.volumen, 0), liter});
    addContent1(daten.line, {t(632, "Max. water temperature buffer"), n(r.maxTemperatur, 0), grad});
    addContent1(daten.line, {t(647, "min. water temperature in buffer tank"), n(r.minTemperatur, 0), grad});
    addContent1(daten.line,
                {t(831, "Pressure at rest (e.g. after the pressure reducer)"), n(r.ruhedruck, 1), barUe});
    addContent1(daten.line, {t(623, "DEV - W precharge pressure"), n(r.vordruck, 1), barUe});
    addContent1(daten.line, {t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line, {t(942, "Peak flow"), n(r.spitzenvolumenstrom, 1), t(2307, "m³/h")});
    addLeerzeile(daten.line);
    addContent1(daten.line, {t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm});
    addContent1(daten.line, {t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm});
    c.append(daten);
    c.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));
}

template <> void TAusdruckXML::baueBlatt(const t_Ausgabe_Wassererwaermer& r) {
    TRecWassererwaermer2& w = FContent.wassererwaermer2;
    const auto [barUe, grad, prozent, liter, mm] = einheiten();
    w.headline = abschnitt(t(855, "Data of the hot water heater"));
    TArrContent2& c = w.content1;
    addContent2(c, {t(496, "Heat capacity"), t(806, "Qsp"), n(r.leistung, 0), t(2304, "kW")});
    addContent2(c, {t(767, "Content hot water-heating system"), t(875, "Vsp"), n(r.volumen, 0), liter});
    addContent2(c, {t(632, "Max. water temperature buffer"), t(848, "tww"), n(r.maxTemperatur, 0), grad});
    addContent2(
        c, {t(647, "min. water temperature in buffer tank"), t(843, "tkw"), n(r.minTemperatur, 0), grad});
    addContent2(c, {t(1338, "Expansion"), t(785, "n"), n(r.ausdehnungsfaktor, 1), t(2846, "%")});
    addContent2(c, {t(831, "Pressure at rest (e.g. after the pressure reducer)"), t(790, "pa"),
                    n(r.ruhedruck, 1), barUe});
    addContent2(c, {t(623, "DEV - W precharge pressure"), t(798, "po"), n(r.vordruck, 1), barUe});
    addContent2(c, {t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(942, "Peak flow"), t(873, "Vs"), n(r.spitzenvolumenstrom, 1), t(2307, "m³/h")});
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    addContent2(c, {t(747, "Maximum vessel diameter"), QString(), n(r.durchmesserMax, 0), mm});
    addContent2(c, {t(764, "Maximum vessel height"), QString(), n(r.aufstellhoeheMax, 0), mm});
}

std::optional<t_Ausgabe_Wassererwaermer> TAusdruckTeilQuelle::wassererwaermer() {
    return ausgabeVon(tools ? tools->getWassererwaermer() : nullptr);
}

TAusdruckTeil ausdruckWassererwaermer() {
    return {WASSERERWAERMER, &baueAusQuelle<&TAusdruckQuelle::wassererwaermer>,
            [](const TRecPrint& c) { return nurInhalt(c.wassererwaermer1, c.wassererwaermer2); }};
}
