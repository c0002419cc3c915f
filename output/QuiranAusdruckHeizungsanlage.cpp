// The heating plant's printout content in the data-list and the datasheet layout.

#include "output/QuiranAusdruckXML.h"

#include "foundation/QuiranTools.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"

// Turns the heating plant's calculated record into printable text, once as a data list in
// heizungsanlage1 and once as a datasheet in heizungsanlage2. Both layouts read the same record
// and pass the same mains pressures to the filling pressure table, but differ in structure: the
// list nests label, value and unit rows under elements, the datasheet uses flagged table rows and
// rows with a formula symbol. FForDS switches the recommendation and the water reserve rows.
// ausdruckHeizungsanlage registers the build function, the section summary and the access to the
// chosen sizing.
template <> void TAusdruckXML::baueListe(const t_Ausgabe_Heizungsanlage& r) {
    TRecHeizungsanlage1& h = FContent.heizungsanlage1;
    const QString prozent = t(2846, "%");
    const QString kw = t(2304, "kW");
    const QString l = t(2305, "l");

    // FForDS decides only the title here. The lambda adds the rows specific to the vessel and
    // holds r by reference, so it must run before this method returns.
    h.content1.append(
        empfehlungAbschnitt(FForDS ? t(375, "Druckhaltestation") : t(642, "Membranausdehnungsgefäß"),
                            r.ergebnisBezeichnung, r.ergebnisArtNr, [&](TArrContent1& rows) {
                                gefaessZeilen(rows, r.ergebnisDsZusatzGG, r.ergebnisDsZusatzFG,
                                              {r.mindestbetriebsdruck, r.fuelldruck, r.anlagenenddruck});
                            }));
    h.content1.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));

    // The values are matched by position. Most are plain numbers, so two swapped entries would
    // still compile and print under the wrong label. The inner braces hold the pressures in the
    // order static, supply, minimum operation, safety valve, maximum.
    h.content1.append(vorgabenAbschnitt(
        {t(1326, "Auslegung nach") + QLatin1Char(' ') + r.strBerechnungsart,
         r.vorlauftemperatur,
         r.ruecklauftemperatur,
         r.stb,
         r.frostschutz,
         r.ausdehnungskoeffizient,
         {r.statischerDruck, r.zulaufdruck, r.mindestbetriebsdruck, r.ansprechdruckSV, r.anlagenenddruck},
         heizungTemperaturStellen()}));

    h.erzeuger = erzeugerAbschnitt1(t(1475, "Wärmeerzeuger"), t(1449, "Inhalt"), r.erzeugerDaten,
                                    r.erzeugerGesamt, r.einzelabsicherungStr);

    h.system.headline = abschnitt(t(956, "System/Netz"));
    for (int i = 0; i < r.systemDaten.size(); ++i) {
        const t_AusgabeSystemdaten& s = r.systemDaten.at(i);
        h.system.elements.append({{d(i + 1), s.typ, QString(), QString()},
                                  {{QString(), t(1447, "Anteil"), n(s.anteil, 0), prozent},
                                   {QString(), t(1448, "Leistung"), n(s.leistung, 0), kw},
                                   {QString(), t(1449, "Inhalt"), n(s.inhalt, 0), l}}});
    }
    // The rows up to the generator content are single contributions; the rows under the subheading
    // below are the totals of the plant.
    addContent1(h.system.sub, {t(865, "Content of the long distance pipelines"), n(r.fernleitung, 0), l});
    addContent1(h.system.sub, {t(1549, "Sonstiges Volumen"), n(r.sonstiges, 0), l});
    addContent1(h.system.sub, {t(1520, "Buffer tank"), n(r.pufferspeicher, 0), l});
    addContent1(h.system.sub, {t(879, "Content heat generator Vk"), n(r.erzeugerGesamt.inhalt, 0), l});
    addUnterueberschrift(h.system.sub, t(3064, "Gesamt"));
    // The output is the total of the generators, not a sum over the shares of the systems listed
    // above.
    addContent1(h.system.sub, {t(1594, "Leistung"), n(r.erzeugerGesamt.leistung, 0), kw}, {}, FETT);
    addContent1(h.system.sub, {t(1704, "Inhalt"), n(r.gesamterInhalt, 0), l}, {}, FETT);

    TRecElements1 anforderungen;
    anforderungen.headline = abschnitt(t(2238, "Anforderungen"));
    // The hardness row depends on the softening option and the size rows on groessenZeilen. If
    // neither yields a row, the check below drops the section together with its headline.
    if (r.enthaertung)
        addContent1(anforderungen.line,
                    {t(351, "Die Regionale Wasserhärte ist"), n(r.haerteIST, 1), t(180, "°dH")});
    groessenZeilen(anforderungen.line, r.aufstellhoeheMax, r.durchmesserMax);
    if (!anforderungen.line.isEmpty())
        h.content2.append(anforderungen);

    h.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle,
                                       netzdruecke(r.trinkwassernetz, r.dsFuelldruckP0, r.dsFuelldruckPAus));
}

template <> void TAusdruckXML::baueBlatt(const t_Ausgabe_Heizungsanlage& r) {
    TRecHeizungsanlage2& h = FContent.heizungsanlage2;
    // The names are bound by position, so they must follow the order in which einheiten() returns
    // the units.
    const auto [barUe, grad, prozent, liter, mm] = einheiten();

    h.headline = abschnitt(t(852, "Data of the heating system"));

    TArrErzeugerElement2 kopf;
    kopf.append({{QString(), t(1475, "Heat generator"), QString(), t(1448, "Output"),
                  t(1409, "Water content"), t(740, "Expansion pipe"), QString()},
                 true});
    // The unit is put between brackets with spaces: a unit "l" gives "[ l ]". Every header row has
    // seven cells, the third of them empty, to match the generator table.
    kopf.append({{t(2779, "No."), t(1774, "Type"), QString(), t(2780, "[in kW]"),
                  QStringLiteral("%1 %2 %3").arg(QStringLiteral("["), liter, QStringLiteral("]")),
                  t(3148, "L <= 10m"), t(3099, "10 < L <= 30m")},
                 true});
    h.erzeuger = erzeugerTabelle2(kopf, r.erzeugerDaten, r.erzeugerGesamt);

    // Shortens the four-cell rows that follow. It appends to the same h.content1 as the
    // kennzeilenZeilen calls in between, so the rows stay in the order of the calls.
    const auto zeile = [&h](const QString& label, const QString& symbol, const QString& wert,
                            const QString& einheit) {
        addContent2(h.content1, {label, symbol, wert, einheit});
    };
    zeile(t(275, "Auslegen nach"), QString(), r.strBerechnungsart, QString());
    const int temperatur = heizungTemperaturStellen();
    zeile(t(1503, "Flow temperature"), t(847, "tv"), n(r.vorlauftemperatur, temperatur), grad);
    zeile(t(1396, "Return temperature"), t(844, "tr"), n(r.ruecklauftemperatur, temperatur), grad);
    zeile(t(1338, "Expansion"), t(785, "n"), n(r.ausdehnungskoeffizient, 1), prozent);
    kennzeilenZeilen(h.content1, t_Kennzeilen().frostschutz(r.frostschutz));
    zeile(t(837, "Setpoint safety temperature limiter (-controller)"), QString(), n(r.stb, temperatur), grad);
    zeile(t(948, "Static pressure"), t(801, "pst"), n(r.statischerDruck, 1), barUe);
    zeile(t(869, "Minimum operation-/precharge pressure"), t(2968, "po"),
          n(r.mindestbetriebsdruck, druckStellen(r.mindestbetriebsdruck)), barUe);
    zeile(t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe);
    zeile(t(1359, "Maximum system pressure"), t(2966, "pe"),
          n(r.anlagenenddruck, druckStellen(r.anlagenenddruck)), barUe);
    // A limiter that the solution does not need has no setting to print.
    const auto begrenzer = [&](const QString& label, double einstellung) {
        // The setting is a calculated double, so zero is tested with a tolerance. A value within
        // QUIRAN_EPS of 0 prints OHNE_EINSTELLUNG without a unit; 2.5 prints as a number with one
        // decimal and barUe.
        if (istGleich(einstellung, 0.0, QUIRAN_EPS))
            zeile(label, QString(), OHNE_EINSTELLUNG, QString());
        else
            zeile(label, QString(), n(einstellung, 1), barUe);
    };
    begrenzer(t(781, "Setpoint value minimum pressure limiter"), r.druckbegrenzerMin);
    begrenzer(t(835, "Setpoint safety pressure limiter"), r.druckbegrenzerMax);
    // Label and text share the first cell because the requirements have neither symbol nor unit.
    zeile(QStringLiteral("%1: %2").arg(t(221, "Requirements regarding functioning"), r.anforderungenStr),
          QString(), QString(), QString());
    zeile(t(786, "Water make-up supply pressure"), t(797, "pn"), n(r.nachspeisedruck, 1), barUe);
    kennzeilenZeilen(h.content1, t_Kennzeilen().behaelter(r.durchmesserMax, r.aufstellhoeheMax));

    TArrSystemElement2 systemKopf{
        {{t(492, "Type of heating surface"), t(248, "Share in kW"), t(766, "Content in litre")}, true}};
    TArrSystemElement2 kreise;
    for (int i = 0; i < r.systemDaten.size(); ++i) {
        const t_AusgabeSystemdaten& s = r.systemDaten.at(i);
        // Both placeholders are replaced in a single arg call, so a percent sign followed by a
        // digit in the type name is not taken for another placeholder.
        kreise.append(
            {{QStringLiteral("%1. %2").arg(d(i + 1), s.typ), n(s.leistung, 0), n(s.inhalt, 0)}, false});
    }
    TArrSystemElement2 weitere{
        {{t(865, "Content of the long distance pipelines"), QString(), n(r.fernleitung, 0)}, false},
        {{t(874, "Content of other equipment"), QString(), n(r.sonstiges, 0)}, false}};
    // The flag marks the two sums, the content of the system and the total content; the generator
    // and buffer tank rows between them are the contributions that lead from one to the other.
    TArrSystemElement2 summen{
        {{t(876, "System/circuit content"), QString(), n(r.anlageninhalt, 0)}, true},
        {{t(879, "Content heat generator Vk"), QString(), n(r.erzeugerGesamt.inhalt, 0)}, false},
        {{t(1520, "Buffer tank"), QString(), n(r.pufferspeicher, 0)}, false},
        {{t(866, "Total system content Va"), QString(), n(r.gesamterInhalt, 0)}, true}};
    h.system = {systemKopf, kreise, weitere, summen};

    if (r.enthaertung) {
        const QString dh = t(180, "°dh");
        // Softening is required only when the actual hardness lies above the target by more than
        // the tolerance. With 14.0 against 8.0 it is required; with 8.0 against 8.0, or a
        // difference that is mere rounding noise, it is not.
        const QString urteil = r.haerteIST > r.haerteSOLL && !istGleich(r.haerteIST, r.haerteSOLL, QUIRAN_EPS)
                                   ? t(2984, "Enthärtung erforderlich")
                                   : t(2985, "Enthärtung nicht erforderlich");
        // The whole sentence goes into the first cell. The seven arguments follow the
        // placeholders: label, actual value, unit, target label, target value, unit, verdict.
        addContent2(h.content2,
                    {QStringLiteral("%1 %2 %3, %4 %5 %6. %7.")
                         .arg(t(765, "Härte des Füll- bzw. Ergänzungswassers Ist"), n(r.haerteIST, 1), dh,
                              t(934, "SOLL"), n(r.haerteSOLL, 1), dh, urteil)});
        // The spacer row belongs to the hardness sentence and therefore stays inside the
        // condition; without softening the expansion volume comes first.
        addContent2(h.content2, {QStringLiteral(" "), QString(), QString(), QString()});
    }
    addContent2(h.content2, {t(741, "Expansion volume"), t(862, "Ve"),
                             n(r.ausdehnungsvolumen, literStellen(r.ausdehnungsvolumen)), liter});
    // The fifth value, swkiFaktor, is given only by the heating plant; the geothermal source
    // passes std::nullopt in its place.
    wasservorlageZeilen(h.content2, FForDS,
                        {r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich, r.wasservorlageEff,
                         r.wasservorlageInh, r.swkiFaktor});

    h.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle,
                                       netzdruecke(r.trinkwassernetz, r.dsFuelldruckP0, r.dsFuelldruckPAus));
}

std::optional<t_Ausgabe_Heizungsanlage> TAusdruckTeilQuelle::heizungsanlage() {
    // Without tools a null pointer is handed on, so ausgabeVon has to cope with a missing
    // calculation. The optional result lets the caller tell that there is no record.
    return ausgabeVon(tools ? tools->getHeizungsanlage() : nullptr);
}

TAusdruckTeil ausdruckHeizungsanlage() {
    TAusdruckTeil a;
    a.teil = HEIZUNGSANLAGE;
    a.baue = &baueAusQuelle<&TAusdruckQuelle::heizungsanlage>;
    a.abschnitte = [](const TRecPrint& c) { return mitErzeugern(c.heizungsanlage1, c.heizungsanlage2); };
    // The heating plant shows the usage of its chosen sizing, whatever the side.
    a.auslegung = [](TQuiranTools* tools) -> TAusdehnungAuslegung* {
        TAusdehnungBerechnung* m = tools ? tools->getHeizungsanlage() : nullptr;
        return m ? m->getHeizungAuslegung(-1) : nullptr;
    };
    return a;
}
