// The printout content of the water heater, the separate system circuit, the solar plant, degassing
// only, the pressure-boosting plant and the heat exchanger.

#include "output/QuiranAusdruckXML.h"

#include "foundation/QuiranTools.h"

// ---- Water heater ---------------------------------------------------------------------------------

void TAusdruckXML::baueWassererwaermer1(const t_Ausgabe_Wassererwaermer& r) {
    // Builds the list for the water heater in three records: recommendation, data, vessel use. The
    // reference points into FContent itself, so each append goes straight into the printout
    // content, and a second call without clearing in between would add the records again.
    TArrElements1& c = FContent.wassererwaermer1.content1;
    TRecElements1 ergebnis;
    // The recommendation's headline goes through titel, those of the data records through
    // abschnitt; the distinction runs through the other lists too and keeps the part's name apart
    // from its sections.
    ergebnis.headline = titel(t(1030, "Wassererwärmer"));
    addUnterueberschrift(ergebnis.line, t(2774, "Unsere Empfehlung:"));
    addUnterueberschrift(ergebnis.line, r.ergebnisBezeichnung);
    artikelnummerZeile(ergebnis.line, r.ergebnisArtNr);
    // The order of the appends is the order of the records in the list, so the recommendation has
    // to go in before the data.
    c.append(ergebnis);

    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString liter = t(615, "Liter");
    const QString mm = t(2309, "mm");
    TRecElements1 daten;
    daten.headline = abschnitt(t(855, "Data of the hot water heater"));
    // A row of the list has three cells: label, value, unit. The second argument of n is the
    // number of decimals: 0 for kW, litres, °C and mm, 1 for pressures and flow, where 3.5 bar
    // must stay distinguishable from a whole number.
    addContent1(daten.line, {t(496, "Heat capacity"), n(r.leistung, 0), t(2304, "kW")});
    addContent1(daten.line, {t(767, "Content hot water-heating system"), n(r.volumen, 0), liter});
    addContent1(daten.line, {t(632, "Max. water temperature buffer"), n(r.maxTemperatur, 0), grad});
    addContent1(daten.line, {t(647, "min. water temperature in buffer tank"), n(r.minTemperatur, 0), grad});
    addContent1(daten.line,
                {t(831, "Pressure at rest (e.g. after the pressure reducer)"), n(r.ruhedruck, 1), barUe});
    addContent1(daten.line, {t(623, "DEV - W precharge pressure"), n(r.vordruck, 1), barUe});
    addContent1(daten.line, {t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line, {t(942, "Peak flow"), n(r.spitzenvolumenstrom, 1), t(2307, "m³/h")});
    // The blank row parts the heater's own data from the size limits for the vessel.
    addLeerzeile(daten.line);
    addContent1(daten.line, {t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm});
    addContent1(daten.line, {t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm});
    c.append(daten);
    // Only the pressure side is asked for here, so no side's name is handed over; the pressure
    // booster, which can have two sides, passes one with each call.
    c.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));
}

void TAusdruckXML::baueWassererwaermer2(const t_Ausgabe_Wassererwaermer& r) {
    // Builds the sheet for the water heater: one headline and one flat list of rows, without the
    // recommendation and the vessel use that the list carries. Both methods read the same fields,
    // so a changed unit or number of decimals usually has to be made in both.
    TRecWassererwaermer2& w = FContent.wassererwaermer2;
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString liter = t(615, "Liter");
    const QString mm = t(2309, "mm");
    w.headline = abschnitt(t(855, "Data of the hot water heater"));
    TArrContent2& c = w.content1;
    // Rows of the sheet have four cells: label, formula symbol, value, unit. The symbol is a text
    // with a number of its own, separate from the label's.
    addContent2(c, {t(496, "Heat capacity"), t(806, "Qsp"), n(r.leistung, 0), t(2304, "kW")});
    addContent2(c, {t(767, "Content hot water-heating system"), t(875, "Vsp"), n(r.volumen, 0), liter});
    addContent2(c, {t(632, "Max. water temperature buffer"), t(848, "tww"), n(r.maxTemperatur, 0), grad});
    addContent2(
        c, {t(647, "min. water temperature in buffer tank"), t(843, "tkw"), n(r.minTemperatur, 0), grad});
    // The expansion stands in the sheet only. It is printed with % and no factor, so the field has
    // to hold percent already: 1.7 means 1.7 %, not 0.017.
    addContent2(c, {t(1338, "Expansion"), t(785, "n"), n(r.ausdehnungsfaktor, 1), t(2846, "%")});
    addContent2(c, {t(831, "Pressure at rest (e.g. after the pressure reducer)"), t(790, "pa"),
                    n(r.ruhedruck, 1), barUe});
    addContent2(c, {t(623, "DEV - W precharge pressure"), t(798, "po"), n(r.vordruck, 1), barUe});
    addContent2(c, {t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(942, "Peak flow"), t(873, "Vs"), n(r.spitzenvolumenstrom, 1), t(2307, "m³/h")});
    // The spacer is written out with four cells like its neighbours, the first holding a blank.
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    // A size limit has no formula symbol. The empty second cell must stay, or the value would slip
    // into the symbol's column and the unit into the value's.
    addContent2(c, {t(747, "Maximum vessel diameter"), QString(), n(r.durchmesserMax, 0), mm});
    addContent2(c, {t(764, "Maximum vessel height"), QString(), n(r.aufstellhoeheMax, 0), mm});
}

// ---- Separate system circuit ----------------------------------------------------------------------

void TAusdruckXML::baueSystemkreis1(const t_Ausgabe_Systemkreis& r) {
    // Builds the list for the separate circuit. Four records go into content1, in the order
    // recommendation, vessel use, data, requirements; the filling pressure table is kept beside
    // them in a field of its own.
    TRecSystemkreis1& s = FContent.systemkreis1;
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString mm = t(2309, "mm");

    TRecElements1 ergebnis;
    ergebnis.headline = titel(t(2216, "getr. Systemkreis"));
    addUnterueberschrift(ergebnis.line, t(2774, "Our suggestion"));
    addUnterueberschrift(ergebnis.line, r.ergebnisBezeichnung);
    artikelnummerZeile(ergebnis.line, r.ergebnisArtNr);
    s.content1.append(ergebnis);
    // Vessel use comes directly after the recommendation here, whereas the water heater and the
    // solar plant put it after their data.
    s.content1.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));

    TRecElements1 daten;
    daten.headline = abschnitt(t(856, "Data of the isolated circuit"));
    addContent1(daten.line, {t(1306, "Output"), n(r.leistung, 0), t(2304, "kW")});
    addContent1(daten.line, {t(1350, "Water content"), n(r.inhalt, 0) + QLatin1Char(' '), t(615, "Liter")});
    // A subheading is added to the same rows as the values around it, so it groups them without
    // opening a new record. Rows placed before it belong to the group above.
    addUnterueberschrift(daten.line, t(966, "Temperaturen"));
    addContent1(daten.line, {t(1395, "Flow temperature"), n(r.vorlauftemperatur, 0), grad});
    addContent1(daten.line, {t(1396, "Return temperature"), n(r.ruecklauftemperatur, 0), grad});
    // The row shows the expansion: its label is the expansion's text, not the plant content's.
    addContent1(daten.line, {t(1338, "Ausdehnung"), n(r.ausdehnungskoeffizient, 1), prozent});
    addContent1(daten.line, {t(463, "Antifreeze"), n(r.frostschutz, 1), prozent});
    addContent1(daten.line, {t(838, "Setpoint safety thermostat"), n(r.stw, 1), grad});
    addUnterueberschrift(daten.line, t(2224, "Drücke"));
    addContent1(daten.line, {t(948, "Static pressure"), n(r.statischerDruck, 1), barUe});
    addContent1(daten.line,
                {t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), barUe});
    addContent1(daten.line, {t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line, {t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1), barUe});
    addContent1(daten.line,
                {t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1), barUe});
    s.content1.append(daten);

    // Size limits and water reserve get a record of their own here, while the lists of the water
    // heater and the solar plant print the size limits at the end of their data.
    TRecElements1 anforderungen;
    anforderungen.headline = abschnitt(t(2238, "Anforderungen"));
    // Label of the second row of each pair below: the same reserve is given first in percent and
    // then in litres, for example 0.5 % and under it "oder" 12 litres. The two rows of a pair must
    // stay adjacent, as the second has no other name.
    const QString oder = t(789, "oder");
    const QString liter = t(2305, "Liter");
    addContent1(anforderungen.line, {t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm});
    addContent1(anforderungen.line, {t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm});
    addLeerzeile(anforderungen.line);
    // The required reserve takes both its figures from wasservorlageGew, Prozent and Tatsaechlich;
    // the real one takes them from two separate fields, wasservorlageEff for percent and
    // wasservorlageInh for litres.
    addContent1(anforderungen.line, {t(870, "Water reserve"), n(r.wasservorlageGew.Prozent, 1), prozent});
    addContent1(anforderungen.line, {oder, n(r.wasservorlageGew.Tatsaechlich, 0), liter});
    addContent1(anforderungen.line, {t(878, "Real water reserve"), n(r.wasservorlageEff, 1), prozent});
    addContent1(anforderungen.line, {oder, n(r.wasservorlageInh, 0), liter});
    s.content1.append(anforderungen);

    // The table is bounded by the same maximum system pressure that the data rows print, so row
    // and table agree. It is assigned, not appended, and a repeated call replaces it.
    s.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, 0.0, r.anlagenenddruck);
}

void TAusdruckXML::baueSystemkreis2(const t_Ausgabe_Systemkreis& r) {
    // Builds the sheet for the separate circuit. Requirements and data share one flat list here,
    // divided by blank rows instead of headlines, and the filling pressure table is set beside it
    // as in the list.
    TRecSystemkreis2& s = FContent.systemkreis2;
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString mm = t(2309, "mm");
    // One spacer row with four cells, used for each of the three gaps below.
    const QStringList leer{QStringLiteral(" "), QString(), QString(), QString()};
    s.headline = abschnitt(t(856, "Isolated system circuit"));
    TArrContent2& c = s.content1;
    addContent2(c, {t(1306, "Output"), t(805, "Q"), n(r.leistung, 0), t(2304, "kW")});
    addContent2(c, {t(1350, "Water content"), t(860, "Va"), n(r.inhalt, 0), t(615, "Liter")});
    addContent2(c, leer);
    addContent2(c, {t(1395, "Flow temperature"), t(847, "tv"), n(r.vorlauftemperatur, 0), grad});
    addContent2(c, {t(1396, "Return temperature"), t(844, "tr"), n(r.ruecklauftemperatur, 0), grad});
    // The same field stands in the list under text 1338; here it has text 739, so a changed
    // wording has to be looked up under both numbers.
    addContent2(c, {t(739, "Expansion coefficient"), t(785, "n"), n(r.ausdehnungskoeffizient, 1), prozent});
    // Antifreeze and thermostat setpoint have no formula symbol; the empty cell keeps value and
    // unit in their columns.
    addContent2(c, {t(463, "Antifreeze"), QString(), n(r.frostschutz, 1), prozent});
    addContent2(c, {t(838, "Setpoint safety thermostat"), QString(), n(r.stw, 1), grad});
    addContent2(c, {t(948, "Static pressure"), t(801, "pst"), n(r.statischerDruck, 1), barUe});
    addContent2(c, {t(869, "Minimum operation-/precharge pressure"), t(798, "po"),
                    n(r.mindestbetriebsdruck, 1), barUe});
    addContent2(c, {t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(1359, "Maximum system pressure"), t(793, "pe"), n(r.anlagenenddruck, 1), barUe});
    addContent2(
        c, {t(759, "System filling pressure (10°C filling temp.)"), t(795, "pF"), n(r.fuelldruck, 1), barUe});
    addContent2(c, leer);
    addContent2(c, {t(747, "Maximum vessel diameter"), QString(), n(r.durchmesserMax, 0), mm});
    addContent2(c, {t(764, "Maximum vessel height"), QString(), n(r.aufstellhoeheMax, 0), mm});
    addContent2(c, leer);
    addContent2(c, {t(870, "Water reserve"), QString(), n(r.wasservorlageGew.Prozent, 1), prozent});
    // The four figures are told apart by position alone: required percent, required litres, real
    // percent, real litres. This is the order in which the list prints them, and swapped figures
    // would not show up as an error.
    wasservorlageZeilen(c, false,
                        {r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich, r.wasservorlageEff,
                         r.wasservorlageInh});
    // Takes the same arguments as the list, so both forms of the printout show the same table.
    s.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, 0.0, r.anlagenenddruck);
}

// ---- Solar plant ----------------------------------------------------------------------------------

void TAusdruckXML::baueSolaranlage1(const t_Ausgabe_Solaranlage& r) {
    // Builds the list for the solar plant: recommendation, one long data record, vessel use, and
    // the filling pressure table beside them.
    TRecSolaranlage1& s = FContent.solaranlage1;
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString liter = t(615, "Liter");
    const QString mm = t(2309, "mm");

    TRecElements1 ergebnis;
    ergebnis.headline = titel(t(929, "Solaranlage"));
    addUnterueberschrift(ergebnis.line, t(2774, "Our suggestion"));
    addUnterueberschrift(ergebnis.line, r.ergebnisBezeichnung);
    artikelnummerZeile(ergebnis.line, r.ergebnisArtNr);
    s.content1.append(ergebnis);

    TRecElements1 daten;
    daten.headline = abschnitt(t(854, "Data of the solar system"));
    // The contents of collector, pipes and exchanger or buffer come first and the system content
    // after them. Its figure is a field of the result and is not added up here, so the rows agree
    // only as far as the calculation made them agree.
    addContent1(daten.line, {t(581, "Collector content"), n(r.kollektorinhalt, 0), liter});
    addContent1(daten.line,
                {t(1644, "collector surface"), n(r.kollektorflaeche, 0) + QLatin1Char(' '), t(777, "m²")});
    addContent1(daten.line, {t(893, "Content of pipelines"), n(r.rohrleitung, 0), liter});
    addContent1(daten.line, {t(883, "Content of the heat exchanger or buffer tank"),
                             n(r.waermeuebertragerUndPuffer, 0), liter});
    addContent1(daten.line, {t(1342, "System content"), n(r.anlagevolumen, 0), liter});
    addContent1(daten.line, {t(950, "Max. collector temp. at system standstill"), n(r.stillstand, 0), grad});
    addContent1(daten.line, {t(782, "Minimum system temperature"), n(r.minTemp, 0), grad});
    addContent1(daten.line, {t(463, "Antifreeze"), n(r.frostschutz, 1), prozent});
    addContent1(daten.line, {t(1628, "Expansion"), n(r.ausdehnungsfaktor, 1), prozent});
    addContent1(daten.line, {t(1635, "Static pressure"), n(r.statischerDruck, 1), barUe});
    // Evaporation temperature and vapour pressure are neighbours with similar fields; the first is
    // a whole number in °C, the second has one decimal in bar.
    addContent1(daten.line, {t(864, "Evaporation temperature"), n(r.verdampfungstemp, 0), grad});
    // The row shows the vapour pressure: its label is that of the pressure, not of the temperature.
    addContent1(daten.line, {t(1636, "Verdampfungsdruck"), n(r.verdampfungsdruck, 1), barUe});
    addContent1(daten.line,
                {t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), barUe});
    addContent1(daten.line, {t(243, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line, {t(231, "Installation end pressure"), n(r.enddruck, 1), barUe});
    // The size limits close the data record without a blank row or a headline of their own.
    addContent1(daten.line, {t(747, "Maximum vessel diameter"), n(r.durchmesser, 0), mm});
    addContent1(daten.line, {t(764, "Maximum vessel height"), n(r.hoehe, 0), mm});
    s.content1.append(daten);
    s.content1.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));

    // The solar plant names its upper pressure enddruck; the table is bounded by the value printed
    // above as the installation end pressure.
    s.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, 0.0, r.enddruck);
}

void TAusdruckXML::baueSolaranlage2(const t_Ausgabe_Solaranlage& r) {
    // Builds the sheet for the solar plant from the same result as the list. It adds the system
    // filling pressure and the kind of evaporation, which the list leaves out, and has no
    // recommendation and no vessel use.
    TRecSolaranlage2& s = FContent.solaranlage2;
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString liter = t(615, "Liter");
    const QString mm = t(2309, "mm");
    s.headline = abschnitt(t(854, "Data of the solar system"));
    TArrContent2& c = s.content1;
    addContent2(c, {t(581, "Collector content"), t(997, "Vk"), n(r.kollektorinhalt, 0), liter});
    addContent2(c, {t(1644, "collector surface"), t(728, "Ak"), n(r.kollektorflaeche, 1), t(777, "m²")});
    addContent2(c, {t(893, "Content of pipelines"), t(872, "Vr"), n(r.rohrleitung, 0), liter});
    addContent2(c, {t(883, "Content of the heat exchanger or buffer tank"), t(880, "Vwt"),
                    n(r.waermeuebertragerUndPuffer, 0), liter});
    addContent2(c, {t(233, "Installation contents"), t(860, "Va"), n(r.anlagevolumen, 0), liter});
    addContent2(c,
                {t(950, "Max. collector temp. at system standstill"), QString(), n(r.stillstand, 0), grad});
    addContent2(c, {t(782, "Minimum system temperature"), t(846, "tsmin"), n(r.minTemp, 0), grad});
    addContent2(c, {t(463, "Antifreeze"), QString(), n(r.frostschutz, 0), prozent});
    addContent2(c, {t(1628, "Expansion"), t(785, "n"), n(r.ausdehnungsfaktor, 1), prozent});
    addContent2(c, {t(1635, "Static pressure"), t(801, "pst"), n(r.statischerDruck, 1), barUe});
    addContent2(c, {t(864, "Evaporation temperature"), t(840, "td"), n(r.verdampfungstemp, 0), grad});
    addContent2(c, {t(1636, "Verdampfungsdruck"), t(792, "pd"), n(r.verdampfungsdruck, 1), barUe});
    // The symbol po comes from text 2968 here and from 798 in the sheets of the other parts. A
    // change to one of the two texts needs a look at the other.
    addContent2(c, {t(869, "Minimum operation-/precharge pressure"), t(2968, "po"),
                    n(r.mindestbetriebsdruck, 1), barUe});
    addContent2(c, {t(243, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(231, "Installation end pressure"), t(793, "pe"), n(r.enddruck, 1), barUe});
    // The single filling pressure at 10 °C is a row of the sheet; the pressures of the table come
    // from fuelldrucktabelle, a separate field of the result.
    addContent2(
        c, {t(759, "System filling pressure (10°C filling temp.)"), t(795, "pF"), n(r.fuelldruck, 1), barUe});
    addContent2(c, {t(747, "Maximum vessel diameter"), QString(), n(r.durchmesser, 0), mm});
    addContent2(c, {t(764, "Maximum vessel height"), QString(), n(r.hoehe, 0), mm});
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    // The kind of evaporation is a text without label or unit, so the row has one cell, and the
    // alignment list has one entry to match.
    addContent2(c, {r.verdampfungsart}, {alCenter});
    s.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, 0.0, r.enddruck);
}

// ---- Degassing only -------------------------------------------------------------------------------

void TAusdruckXML::baueEntgasung1(const t_Ausgabe_NurEntgasung& r) {
    // Builds the list for degassing only, with two records: recommendation and data. There is no
    // vessel use and no filling pressure table in this part.
    TArrElements1& c = FContent.entgasung1.content1;
    const QString barUe = t(291, "bar(ü)");
    TRecElements1 ergebnis;
    ergebnis.headline = titel(t(717, "Nur Entgasung"));
    addUnterueberschrift(ergebnis.line, t(2774, "Our suggestion"));
    addUnterueberschrift(ergebnis.line, r.ergebnisBezeichnung);
    artikelnummerZeile(ergebnis.line, r.ergebnisArtNr);
    c.append(ergebnis);

    TRecElements1 daten;
    daten.headline = abschnitt(t(851, "Data of the system to be deaerated"));
    addContent1(daten.line, {t(767, "Content hot water-heating system"), n(r.inhalt, 0), t(615, "Liter")});
    // The value is a text and not a number, hence the alignment to the left and no unit cell. The
    // alignments are given in the order of the cells: label first, then value.
    addContent1(daten.line, {t(1705, "Pressurization system"), r.druckhaltesystem}, {alUndefined, alLeft});
    addContent1(daten.line, {t(1707, "Minimum operating pressure"), n(r.mindestbetriebsdruck, 1), barUe});
    addContent1(daten.line, {t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line, {t(1359, "Maximum system pressure"), n(r.enddruck, 1), barUe});
    addLeerzeile(daten.line);
    // The requirements are free text, so label and text share one row, as "label: text". Both go
    // into a single arg call, which fills the two places in one pass; with chained calls, a "%1"
    // or "%2" in the label could be replaced by mistake.
    addEinzelzeile(
        daten.line,
        QStringLiteral("%1: %2").arg(t(221, "Requirements regarding functioning"), r.anforderungen),
        alUndefined);
    c.append(daten);
}

void TAusdruckXML::baueEntgasung2(const t_Ausgabe_NurEntgasung& r) {
    // Builds the sheet for degassing only, with the rows of the list plus formula symbols, and the
    // requirements again as one joined text.
    TRecEntgasung2& e = FContent.entgasung2;
    const QString barUe = t(291, "bar(ü)");
    e.headline = abschnitt(t(851, "Daten des zu entgasenden Systems"));
    TArrContent2& c = e.content1;
    addContent2(c,
                {t(767, "Content hot water-heating system"), t(860, "Va"), n(r.inhalt, 0), t(615, "Liter")});
    // The pressurization system is a text without symbol or unit; both cells are kept empty so
    // that the name stays in the value's column.
    addContent2(c, {t(1705, "Pressurization system"), QString(), r.druckhaltesystem, QString()});
    addContent2(c,
                {t(1707, "Minimum operating pressure"), t(798, "po"), n(r.mindestbetriebsdruck, 1), barUe});
    addContent2(c, {t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(1359, "Maximum system pressure"), t(2966, "pe"), n(r.enddruck, 1), barUe});
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    // One cell for the whole row, since label and text are already joined.
    addContent2(
        c, {QStringLiteral("%1: %2").arg(t(221, "Requirements regarding functioning"), r.anforderungen)});
}

// ---- Pressure boosting ----------------------------------------------------------------------------

void TAusdruckXML::baueDruckerhoehung1(const t_Ausgabe_Druckerhoehung& r) {
    // Builds the list for the pressure booster. A vessel can be recommended on the pressure side,
    // on the suction side, or on both, and two flags of the result decide which recommendations
    // and which vessel use records appear around the common data.
    TArrElements1& c = FContent.druckerhoehung1.content1;
    // The names of the sides are fetched once because each is used twice: as a subheading in the
    // recommendation and as the name handed to the vessel use record.
    const QString druckseite = t(381, "Druckseitiges MAG");
    const QString saugseite = t(908, "Saugseitiges MAG");
    TRecElements1 ergebnis;
    ergebnis.headline = titel(t(2267, "Druckerhöhungsanlage"));
    addUnterueberschrift(ergebnis.line, t(2774, "Our suggestion"));
    // Adds the block of one side: blank row, side, vessel, article number. The leading blank row
    // separates the first block from the lead-in and the second from the first. It writes into
    // ergebnis by reference, so it has to run before that record is appended.
    const auto seite = [&](const QString& text, const QString& bezeichnung, const QString& artikelNr) {
        addLeerzeile(ergebnis.line);
        addUnterueberschrift(ergebnis.line, text);
        addUnterueberschrift(ergebnis.line, bezeichnung);
        artikelnummerZeile(ergebnis.line, artikelNr);
    };
    // The two flags are checked independently, pressure side first. With neither set, the record
    // still goes out, with headline and lead-in but no vessel.
    if (r.ergebnisDruckseitig)
        seite(druckseite, r.ergebnisBezeichnungDruck, r.ergebnisArtNrDruck);
    if (r.ergebnisSaugseitig)
        seite(saugseite, r.ergebnisBezeichnungSaug, r.ergebnisArtNrSaug);
    c.append(ergebnis);

    const QString barUe = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    // Stands in the unit cell of counts and texts that have no unit, so that these rows still have
    // three cells.
    const QString ohne = QStringLiteral(" ");
    TRecElements1 daten;
    daten.headline = abschnitt(t(850, "Data of the pressure booster"));
    TArrContent1& z = daten.line;
    // Counts go through d, which takes no number of decimals, unlike n.
    addContent1(z, {t(803, "Pump number (incl. stand by pump)"), d(r.pumpenanzahl), ohne});
    addContent1(z, {t(636, "Maximum volume flow of PBS"), n(r.foerderhoehe, 1), t(2307, "m³/h")});
    // Switchings per hour; the text of the heat exchanger's arrangement is another.
    addContent1(z, {t(9600, "Schalthäufigkeit"), d(r.schaltungen), t(726, "1/h")});
    addContent1(z, {t(1608, "Pump operation"), r.pumpenbetrieb, ohne});
    addContent1(z, {t(237, "Connector pipe nominal diameter"), r.anschluss, ohne});
    addContent1(z, {t(1054, "Supply pipe as direct connection"), r.dreckwasser, ohne});
    // The method of calculation is a text, so it is aligned to the left and has no unit cell.
    addContent1(z, {t(302, "Calculation according to"), r.berechnung}, {alUndefined, alLeft});
    addContent1(z, {t(312, "Buffer volume"), n(r.volumenvorgabe, 0), t(615, "Liter")});
    addContent1(z, {t(650, "Min. pressure water mains"), n(r.versorgungsdruck, 1), barUe});
    addContent1(z, {t(633, "Max. pressure water mains"), n(r.ruhedruck, 1), barUe});
    addContent1(z, {t(779, "Maximum pump head PBSs"), d(r.maxFoerderhoehe), t(784, "mWS")});
    addContent1(z, {t(404, "Cut-in pressure"), n(r.einschaltdruck, 1), barUe});
    addContent1(z, {t(282, "Pumps cut off pressure"), n(r.ausschaltdruck, 1), barUe});
    addContent1(z, {t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm});
    addContent1(z, {t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm});
    c.append(daten);

    // The same flags as for the recommendation are checked again, so a side has a vessel use
    // record exactly when it has a recommendation. The side's name is passed along because both
    // records can stand one after the other.
    if (r.ergebnisDruckseitig)
        c.append(behaelternutzungAbschnitt(DRUCKSEITIG, druckseite));
    if (r.ergebnisSaugseitig)
        c.append(behaelternutzungAbschnitt(SAUGSEITIG, saugseite));
}

void TAusdruckXML::baueDruckerhoehung2(const t_Ausgabe_Druckerhoehung& r) {
    // Builds the sheet for the pressure booster. The flags for the two sides play no part here:
    // the rows describe the plant and are the same whichever vessel is recommended.
    TRecDruckerhoehung2& p = FContent.druckerhoehung2;
    const QString barUe = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    const QString ohne = QStringLiteral(" ");
    p.headline = abschnitt(t(850, "Data of the pressure booster"));
    TArrContent2& c = p.content1;
    addContent2(c, {t(803, "Pump number (incl. stand by pump)"), QString(), d(r.pumpenanzahl), ohne});
    addContent2(
        c, {t(636, "Maximum volume flow of PBS"), t(868, "Vmax"), n(r.foerderhoehe, 1), t(2307, "m³/h")});
    // Uses text 9600 like the list, and not 910, which names the arrangement of the heat
    // exchanger's plates.
    addContent2(c, {t(9600, "Schalthäufigkeit"), t(832, "s"), d(r.schaltungen), t(726, "1/h")});
    addContent2(c, {t(1608, "Pump operation"), QString(), r.pumpenbetrieb, ohne});
    addContent2(c, {t(237, "Connector pipe nominal diameter"), QString(), r.anschluss, ohne});
    addContent2(c, {t(1054, "Supply pipe as direct connection"), QString(), r.dreckwasser, ohne});
    addContent2(c, {t(302, "Calculation according to"), QString(), r.berechnung, QString()});
    // The symbol Vs is text 873, which the water heater's sheet uses for its peak flow. A change
    // to that text shows in both sheets.
    addContent2(c, {t(312, "Buffer volume"), t(873, "Vs"), n(r.volumenvorgabe, 0), t(615, "Liter")});
    addContent2(c, {t(650, "Min. pressure water mains"), t(783, "PminV"), n(r.versorgungsdruck, 1), barUe});
    addContent2(c, {t(633, "Max. pressure water mains"), t(780, "PmaxV"), n(r.ruhedruck, 1), barUe});
    addContent2(c, {t(779, "Maximum pump head PBSs"), QString(), d(r.maxFoerderhoehe), t(784, "mWS")});
    addContent2(c, {t(404, "Cut-in pressure"), t(794, "pE"), n(r.einschaltdruck, 1), barUe});
    addContent2(c, {t(282, "Pumps cut off pressure"), t(791, "pA"), n(r.ausschaltdruck, 1), barUe});
    addContent2(c, {t(747, "Maximum vessel diameter"), QString(), n(r.durchmesserMax, 0), mm});
    addContent2(c, {t(764, "Maximum vessel height"), QString(), n(r.aufstellhoeheMax, 0), mm});
}

// ---- Heat exchanger -------------------------------------------------------------------------------

void TAusdruckXML::baueWaermeuebertrager(const t_Ausgabe_Waermeuebertrager& r) {
    // Builds the one form this part has, with no separate list and sheet. Three tables are filled,
    // content1 with technical data, content2 with materials and content3 with dimensions, and the
    // path of the drawing is set at the end.
    TRecWaermeuebertrager& w = FContent.waermeuebertrager;
    // Text and name are filled in by one arg call, so a percent sign with a digit in the text
    // cannot swallow the name.
    w.headline = abschnitt(
        QStringLiteral("%1 %2").arg(t(849, "Technische Daten für brendalux Wärmeübertrager"), r.bezeichnung));

    TArrContentWt& c = w.content1;
    // Heading row of the table, which fixes the five columns: label, SOLL or IST, unit, primary
    // side, secondary side. Cells and alignments correspond by position, so a new column needs an
    // entry in both.
    addContentWt(c, {QString(), QString(), QString(), t(813, "primäre Seite"), t(919, "sekundäre Seite")},
                 {alUndefined, alUndefined, alUndefined, alRight, alRight});
    const QString soll = t(934, "SOLL");
    const QString ist = t(547, "IST");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    // The arrangement of the plates; the pressure booster's switchings per hour have a text of their own.
    addContentWt(c, {t(910, "Schaltung"), QString(), QString(), r.schaltung, QString()});
    addContentWt(c, {t(638, "Medium"), QString(), QString(), r.priMedium, r.sekMedium});
    // The concentration is held as a fraction and turned into percent here: 0.35 becomes 35.0. The
    // surplus area further down is printed without a factor and must already be in percent.
    addContentWt(c, {t(1735, "Konzentration"), QString(), prozent, n(r.priKonzentration * 100.0, 1),
                     n(r.sekKonzentration * 100.0, 1)});
    addContentWt(c, {t(1606, "Volumenstrom"), QString(), t(2307, "m³/h"), n(r.priVolumenstrom, 1),
                     n(r.sekVolumenstrom, 1)});
    // SOLL marks a specified value and IST one that was reached; rows without that distinction
    // leave the second cell empty.
    addContentWt(c, {t(407, "Eintrittstemperatur"), soll, grad, n(r.priEintritt, 1), n(r.sekEintritt, 1)});
    addContentWt(c, {t(286, "Austrittstemperatur"), soll, grad, n(r.priAustritt, 1), n(r.sekAustritt, 1)});
    // A figure that applies to the exchanger as a whole stands in the primary column, and the
    // secondary cell stays empty. The same holds for the temperature difference, the K value, the
    // area, its surplus and the number of plates.
    addContentWt(c, {t(607, "Leistung"), QString(), t(2304, "kW"), n(r.leistungIst, 1), QString()});
    addContentWt(c, {t(744, "Delta tm ln"), QString(), t(768, "K"), n(r.deltaTmLn, 1), QString()});
    addContentWt(c, {t(383, "Druckverlust"), ist, t(769, "kPa"), n(r.priDruckverlustIst, 1),
                     n(r.sekDruckverlustIst, 1)});
    addContentWt(c, {t(771, "K-Wert"), ist, t(750, "W/m²*K"), n(r.kWert, 1), QString()});
    addContentWt(c, {t(836, "Spezifische Wärmekapazität"), QString(), t(751, "J/kg*K"),
                     n(r.priSpezWaermekap, 0), n(r.sekSpezWaermekap, 0)});
    addContentWt(c, {t(1737, "Dichte"), QString(), t(749, "kg/m³"), n(r.priDichte, 1), n(r.sekDichte, 1)});
    // Conductivity and viscosity are small numbers and get two decimals; with one, 0.35 and 0.39
    // could hardly be told apart.
    addContentWt(c, {t(882, "Wärmeleitfähigkeit"), QString(), t(753, "kJ/m*K*h"), n(r.priWaermeleit, 2),
                     n(r.sekWaermeleit, 2)});
    addContentWt(c, {t(996, "Viskosität"), QString(), t(752, "mPa*s"), n(r.priViskositaet, 2),
                     n(r.sekViskositaet, 2)});
    addContentWt(c,
                 {t(758, "Wärmeübertragungsfläche"), ist, t(777, "m²"), n(r.waermeflaecheIst, 2), QString()});
    addContentWt(c, {t(452, "Flächenüberschuß"), QString(), prozent, n(r.flaechenueberschuss, 1), QString()});
    addContentWt(c, {t(796, "Plattenzahl"), QString(), t(2319, "Stück"), n(r.plattenzahl, 0), QString()});

    w.headline2 = abschnitt(t(778, "Material"));
    const QString ohne = QStringLiteral(" ");
    // The material rows keep the five cells of the technical data, with the material in the fourth
    // and a blank in the fifth.
    addContentWt(w.content2, {t(2235, "Platten"), QString(), QString(), r.matPlatten, ohne});
    addContentWt(w.content2, {t(776, "Lot"), QString(), QString(), r.matLot, ohne});
    addContentWt(w.content2, {t(734, "Anschlüsse"), QString(), QString(), r.matAnschluesse, ohne});

    // Alignments for the first two cells, label and symbol; the four-cell rows below name none for
    // value and unit.
    const QList<TEnumAlignment> symbolMittig{alUndefined, alCenter};
    const QString mm = t(2309, "mm");
    // A dimension the catalogue does not give is no dimension of 0 mm.
    const auto mass = [this](double x, int stellen) { return x > 0.0 ? n(x, stellen) : QStringLiteral("–"); };
    // A length of 526 is printed as a number, 0 as a dash. Negative values and NaN fail the test x
    // > 0.0 as well and also give the dash; the unit stays in either case.
    addContent2(w.content3, {t(605, "Länge"), t(3339, "L"), mass(r.skizzeLaenge, 0), mm}, symbolMittig);
    addContent2(w.content3, {t(314, "Breite"), t(3268, "B"), mass(r.skizzeBreite, 0), mm}, symbolMittig);
    addContent2(w.content3, {t(521, "Höhe"), t(3269, "H"), mass(r.skizzeHoehe, 0), mm}, symbolMittig);
    addContent2(w.content3, {t(773, "Leergewicht"), QString(), mass(r.skizzeGewicht, 1), t(2302, "kg")},
                symbolMittig);
    // The connections are a text, so an empty string takes the place of the zero test and gives
    // the same dash. The row has three cells and therefore three alignments.
    addContent2(
        w.content3,
        {t(734, "Anschlüsse"), QString(), r.anschluesse.isEmpty() ? QStringLiteral("–") : r.anschluesse},
        {alUndefined, alCenter, alCenter});

    // The parts are joined without a separator, so the image folder's path has to end in a slash.
    // Only the path is stored and the file is not looked for here; an empty skizzeName leaves the
    // path of the folder.
    w.cadImg = tools->getPathToImageFolder() + QStringLiteral("StrichZeichnungen/") + r.skizzeName;
}
