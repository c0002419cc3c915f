// The printout content of the separate system circuit.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranFeldstellen.h"

#include "foundation/QuiranTools.h"

template <> void TAusdruckXML::baueListe(const t_Ausgabe_Systemkreis& r) {
    TRecSystemkreis1& s = FContent.systemkreis1;
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString mm = t(2309, "mm");

    s.content1.append(
        empfehlungAbschnitt(t(2216, "getr. Systemkreis"), r.ergebnisBezeichnung, r.ergebnisArtNr));
    s.content1.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));

    TRecElements1 daten;
    daten.headline = abschnitt(t(856, "Data of the isolated circuit"));
    addContent1(daten.line, {t(1306, "Output"), n(r.leistung, 0), t(2304, "kW")});
    addContent1(daten.line, {t(1350, "Water content"), n(r.inhalt, 0) + QLatin1Char(' '), t(615, "Liter")});
    addUnterueberschrift(daten.line, t(966, "Temperaturen"));
    addContent1(daten.line, {t(1395, "Flow temperature"), n(r.vorlauftemperatur, 0), grad});
    addContent1(daten.line, {t(1396, "Return temperature"), n(r.ruecklauftemperatur, 0), grad});
    // The row shows the expansion: its label is the expansion's text, not the plant content's.
    addContent1(daten.line, {t(1338, "Ausdehnung"), n(r.ausdehnungskoeffizient, 1), prozent});
    kennzeilenZeilen(daten.line, t_Kennzeilen().frostschutz(r.frostschutz));
    addContent1(daten.line, {t(838, "Setpoint safety thermostat"), n(r.stw, 1), grad});
    addUnterueberschrift(daten.line, t(2224, "Drücke"));
    addContent1(daten.line, {t(948, "Static pressure"), n(r.statischerDruck, 1), barUe});
    addContent1(daten.line, {t(869, "Minimum operation-/precharge pressure"),
                             n(r.mindestbetriebsdruck, druckStellen(r.mindestbetriebsdruck)), barUe});
    addContent1(daten.line, {t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line, {t(1359, "Maximum system pressure"),
                             n(r.anlagenenddruck, druckStellen(r.anlagenenddruck)), barUe});
    addContent1(daten.line,
                {t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1), barUe});
    s.content1.append(daten);

    TRecElements1 anforderungen;
    anforderungen.headline = abschnitt(t(2238, "Anforderungen"));
    const QString oder = t(789, "oder");
    const QString liter = t(2305, "Liter");
    kennzeilenZeilen(anforderungen.line, t_Kennzeilen().behaelter(r.durchmesserMax, r.aufstellhoeheMax));
    addLeerzeile(anforderungen.line);
    addContent1(anforderungen.line, {t(870, "Water reserve"), n(r.wasservorlageGew.Prozent, 1), prozent});
    addContent1(anforderungen.line, {oder, n(r.wasservorlageGew.Tatsaechlich, 0), liter});
    addContent1(anforderungen.line, {t(878, "Real water reserve"), n(r.wasservorlageEff, 1), prozent});
    addContent1(anforderungen.line, {oder, n(r.wasservorlageInh, 0), liter});
    s.content1.append(anforderungen);

    s.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, std::nullopt);
}

template <> void TAusdruckXML::baueBlatt(const t_Ausgabe_Systemkreis& r) {
    TRecSystemkreis2& s = FContent.systemkreis2;
    const auto [barUe, grad, prozent, liter, mm] = einheiten();
    const QStringList leer{QStringLiteral(" "), QString(), QString(), QString()};
    s.headline = abschnitt(t(856, "Isolated system circuit"));
    TArrContent2& c = s.content1;
    addContent2(c, {t(1306, "Output"), t(805, "Q"), n(r.leistung, 0), t(2304, "kW")});
    addContent2(c, {t(1350, "Water content"), t(860, "Va"), n(r.inhalt, 0), t(615, "Liter")});
    addContent2(c, leer);
    addContent2(c, {t(1395, "Flow temperature"), t(847, "tv"), n(r.vorlauftemperatur, 0), grad});
    addContent2(c, {t(1396, "Return temperature"), t(844, "tr"), n(r.ruecklauftemperatur, 0), grad});
    addContent2(c, {t(739, "Expansion coefficient"), t(785, "n"), n(r.ausdehnungskoeffizient, 1), prozent});
    kennzeilenZeilen(c, t_Kennzeilen().frostschutz(r.frostschutz));
    addContent2(c, {t(838, "Setpoint safety thermostat"), QString(), n(r.stw, 1), grad});
    addContent2(c, {t(948, "Static pressure"), t(801, "pst"), n(r.statischerDruck, 1), barUe});
    addContent2(c, {t(869, "Minimum operation-/precharge pressure"), t(798, "po"),
                    n(r.mindestbetriebsdruck, druckStellen(r.mindestbetriebsdruck)), barUe});
    addContent2(c, {t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(1359, "Maximum system pressure"), t(793, "pe"),
                    n(r.anlagenenddruck, druckStellen(r.anlagenenddruck)), barUe});
    addContent2(
        c, {t(759, "System filling pressure (10°C filling temp.)"), t(795, "pF"), n(r.fuelldruck, 1), barUe});
    addContent2(c, leer);
    kennzeilenZeilen(c, t_Kennzeilen().behaelter(r.durchmesserMax, r.aufstellhoeheMax));
    addContent2(c, leer);
    wasservorlageZeilen(c, false,
                        {r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich, r.wasservorlageEff,
                         r.wasservorlageInh, std::nullopt});
    s.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, std::nullopt);
}

std::optional<t_Ausgabe_Systemkreis> TAusdruckTeilQuelle::systemkreis() {
    return ausgabeVon(tools ? tools->getSystemkreis() : nullptr);
}

TAusdruckTeil ausdruckSystemkreis() {
    return {SYSTEMKREIS, &baueAusQuelle<&TAusdruckQuelle::systemkreis>,
            [](const TRecPrint& c) { return mitFuelldruck(c.systemkreis1, c.systemkreis2); }};
}
