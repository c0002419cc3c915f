// The printout content of the solar plant.

#include "output/QuiranAusdruckXML.h"

#include "foundation/QuiranTools.h"
#include "output/QuiranFeldstellen.h"

template <> void TAusdruckXML::baueListe(const t_Ausgabe_Solaranlage& r) {
    TRecSolaranlage1& s = FContent.solaranlage1;
    const auto [barUe, grad, prozent, liter, mm] = einheiten();
    const int temperatur = solaranlageTemperaturStellen();

    s.content1.append(empfehlungAbschnitt(t(929, "Solaranlage"), r.ergebnisBezeichnung, r.ergebnisArtNr));

    TRecElements1 daten;
    daten.headline = abschnitt(t(854, "Data of the solar system"));
    // The contents in tenths of a litre, as sized: the collectors' 1.5 l/m² gives halves, and the parts
    // printed add up to the plant's content.
    addContent1(daten.line, {t(581, "Collector content"), n(r.kollektorinhalt, 1), liter});
    addContent1(daten.line, {t(1644, "collector surface"), n(r.kollektorflaeche, kollektorflaecheStellen()),
                             t(777, "m²")});
    addContent1(daten.line, {t(893, "Content of pipelines"), n(r.rohrleitung, 1), liter});
    addContent1(daten.line, {t(883, "Content of the heat exchanger or buffer tank"),
                             n(r.waermeuebertragerUndPuffer, 1), liter});
    addContent1(daten.line, {t(1342, "System content"), n(r.anlagevolumen, 1), liter});
    addContent1(daten.line, {t(857, "Pufferspeicher"), n(r.pufferspeicher, 1), liter});
    addContent1(daten.line, {t(475, "Total content"), n(r.gesamtinhalt, 1), liter}, {}, FETT);
    addContent1(daten.line,
                {t(950, "Max. collector temp. at system standstill"), n(r.stillstand, temperatur), grad});
    addContent1(daten.line, {t(782, "Minimum system temperature"), n(r.minTemp, temperatur), grad});
    kennzeilenZeilen(daten.line, t_Kennzeilen().frostschutz(r.frostschutz));
    addContent1(daten.line, {t(1628, "Expansion"), n(r.ausdehnungsfaktor, 1), prozent});
    addContent1(daten.line, {t(1635, "Static pressure"), n(r.statischerDruck, 1), barUe});
    addContent1(daten.line, {t(864, "Evaporation temperature"), n(r.verdampfungstemp, temperatur), grad});
    // The row shows the vapour pressure: its label is that of the pressure, not of the temperature.
    addContent1(daten.line, {t(1636, "Verdampfungsdruck"), n(r.verdampfungsdruck, 1), barUe});
    addContent1(daten.line, {t(869, "Minimum operation-/precharge pressure"),
                             n(r.mindestbetriebsdruck, druckStellen(r.mindestbetriebsdruck)), barUe});
    addContent1(daten.line, {t(243, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line,
                {t(231, "Installation end pressure"), n(r.enddruck, druckStellen(r.enddruck)), barUe});
    kennzeilenZeilen(daten.line, t_Kennzeilen().behaelter(r.durchmesser, r.hoehe));
    s.content1.append(daten);
    s.content1.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));

    s.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, std::nullopt);
}

template <> void TAusdruckXML::baueBlatt(const t_Ausgabe_Solaranlage& r) {
    TRecSolaranlage2& s = FContent.solaranlage2;
    const auto [barUe, grad, prozent, liter, mm] = einheiten();
    const int temperatur = solaranlageTemperaturStellen();
    s.headline = abschnitt(t(854, "Data of the solar system"));
    TArrContent2& c = s.content1;
    addContent2(c, {t(581, "Collector content"), t(997, "Vk"), n(r.kollektorinhalt, 1), liter});
    addContent2(c, {t(1644, "collector surface"), t(728, "Ak"),
                    n(r.kollektorflaeche, kollektorflaecheStellen()), t(777, "m²")});
    addContent2(c, {t(893, "Content of pipelines"), t(872, "Vr"), n(r.rohrleitung, 1), liter});
    addContent2(c, {t(883, "Content of the heat exchanger or buffer tank"), t(880, "Vwt"),
                    n(r.waermeuebertragerUndPuffer, 1), liter});
    addContent2(c, {t(233, "Installation contents"), t(860, "Va"), n(r.anlagevolumen, 1), liter});
    addContent2(c, {t(857, "Pufferspeicher"), QString(), n(r.pufferspeicher, 1), liter});
    addContent2(c, {t(475, "Total content"), QString(), n(r.gesamtinhalt, 1), liter}, {}, FETT);
    addContent2(c, {t(950, "Max. collector temp. at system standstill"), QString(),
                    n(r.stillstand, temperatur), grad});
    addContent2(c, {t(782, "Minimum system temperature"), t(846, "tsmin"), n(r.minTemp, temperatur), grad});
    kennzeilenZeilen(c, t_Kennzeilen().frostschutz(r.frostschutz));
    addContent2(c, {t(1628, "Expansion"), t(785, "n"), n(r.ausdehnungsfaktor, 1), prozent});
    addContent2(c, {t(1635, "Static pressure"), t(801, "pst"), n(r.statischerDruck, 1), barUe});
    addContent2(c,
                {t(864, "Evaporation temperature"), t(840, "td"), n(r.verdampfungstemp, temperatur), grad});
    addContent2(c, {t(1636, "Verdampfungsdruck"), t(792, "pd"), n(r.verdampfungsdruck, 1), barUe});
    addContent2(c, {t(869, "Minimum operation-/precharge pressure"), t(2968, "po"),
                    n(r.mindestbetriebsdruck, druckStellen(r.mindestbetriebsdruck)), barUe});
    addContent2(c, {t(243, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(231, "Installation end pressure"), t(793, "pe"),
                    n(r.enddruck, druckStellen(r.enddruck)), barUe});
    addContent2(
        c, {t(759, "System filling pressure (10°C filling temp.)"), t(795, "pF"), n(r.fuelldruck, 1), barUe});
    kennzeilenZeilen(c, t_Kennzeilen().behaelter(r.durchmesser, r.hoehe));
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    addContent2(c, {r.verdampfungsart}, {alCenter});
    s.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, std::nullopt);
}

std::optional<t_Ausgabe_Solaranlage> TAusdruckTeilQuelle::solaranlage() {
    return ausgabeVon(tools ? tools->getSolaranlage() : nullptr);
}

TAusdruckTeil ausdruckSolaranlage() {
    return {SOLARANLAGE, &baueAusQuelle<&TAusdruckQuelle::solaranlage>,
            [](const TRecPrint& c) { return mitFuelldruck(c.solaranlage1, c.solaranlage2); }};
}
