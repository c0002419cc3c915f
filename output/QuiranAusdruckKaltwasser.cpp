// The printout content of the chilled- or cooling-water network and of the geothermal source: both are
// built like the heating plant, with chillers or heat pumps as generators.

#include "output/QuiranAusdruckXML.h"

// Builds the content of the chilled-water network and of the geothermal source, each in two
// layouts: the methods ending in 1 fill nested label, value and unit rows, those ending in 2 fill
// flagged tables and rows with formula symbols. Each method reads one calculated record, formats
// its numbers and writes to its own member of FContent, so the four do not depend on each other's
// results. Sections and rows are appended in print order, and running a method again on the same
// content would add its sections a second time. All of them end with the filling pressure table.
void TAusdruckXML::baueKaltwasser1(const t_Ausgabe_Kaltwassernetz& r) {
    TRecKaltwasser1& k = FContent.kaltwasser1;
    const QString bar = t(291, "bar");
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString kw = t(2304, "kW");
    const QString l = t(2305, "l");
    const QString mm = t(2309, "mm");

    // The recommendation is filled completely before it is appended to content1, where it comes
    // ahead of the vessel usage and the specifications.
    TRecElements1 ergebnis;
    ergebnis.headline = titel(t(2231, "Kühlwassernetz"));
    addUnterueberschrift(ergebnis.line, t(2774, "Unsere Empfehlung:"));
    addUnterueberschrift(ergebnis.line, r.ergebnisBezeichnung);
    artikelnummerZeile(ergebnis.line, r.ergebnisArtNr);
    // With FForDS the two rows name the basic and the secondary vessel; otherwise they give the
    // two pressures of the vessel.
    if (FForDS) {
        addContent1(ergebnis.line, {t(485, "Grundgefäß"), r.ergebnisDsZusatzGG});
        addContent1(ergebnis.line, {t(458, "Folgegefäß"), r.ergebnisDsZusatzFG});
    } else {
        // The precharge pressure is the minimum operation pressure of the record. The same number
        // therefore appears again under the specifications, there with the label
        // Mindestbetriebsdruck.
        addContent1(ergebnis.line, {t(1415, "Vordruck"), n(r.mindestbetriebsdruck, 1), bar});
        addContent1(ergebnis.line, {t(1510, "Enddruck"), n(r.anlagenenddruck, 1), bar});
    }
    k.content1.append(ergebnis);
    k.content1.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));

    TRecElements1 vorgaben;
    vorgaben.headline = abschnitt(t(3063, "Vorgaben"));
    addUnterueberschrift(vorgaben.line, t(966, "Temperaturen"));
    // The sizing standard is a fixed text for this network, set as a subheading because it has no
    // value or unit; the heating plant prints the calculation method from its record instead.
    addUnterueberschrift(vorgaben.line,
                         QStringLiteral("%1 %2").arg(t(1326, "Auslegung nach"), t(3042, "DIN EN")));
    addContent1(vorgaben.line, {t(1010, "Vorlauftemperatur"), n(r.vorlauftemperatur, 1), grad});
    addContent1(vorgaben.line, {t(1318, "Rücklauftemperatur"), n(r.ruecklauftemperatur, 1), grad});
    addContent1(vorgaben.line, {t(463, "Frostschutz"), n(r.frostschutz, 1), prozent});
    addContent1(vorgaben.line, {t(1338, "Ausdehnung"), n(r.ausdehnungskoeffizient, 1), prozent});
    // The empty row separates the temperatures, antifreeze and expansion above from the pressures
    // below; both groups share one section.
    addLeerzeile(vorgaben.line);
    addUnterueberschrift(vorgaben.line, t(2224, "Drücke"));
    addContent1(vorgaben.line, {t(948, "statischer Druck"), n(r.statischerDruck, 1), barUe});
    addContent1(vorgaben.line, {t(2578, "Min. Zulaufdruck für Umwälzpumpe(n)"), n(r.zulaufdruck, 1), barUe});
    addContent1(vorgaben.line, {t(651, "Mindestbetriebsdruck"), n(r.mindestbetriebsdruck, 1), barUe});
    addContent1(vorgaben.line, {t(242, "Ansprechdruck Sicherheitsventil"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(vorgaben.line, {t(231, "Installation end pressure"), n(r.anlagenenddruck, 1), barUe});
    k.content1.append(vorgaben);

    k.erzeuger.headline = abschnitt(t(2742, "Kältemaschine"));
    for (int i = 0; i < r.erzeugerDaten.size(); ++i) {
        const t_AusgabeErzeugerdaten& e = r.erzeugerDaten.at(i);
        // Each chiller becomes a heading row and two value rows. The empty leading cell of the
        // value rows puts the labels under the type name, and the number printed is the index plus
        // one, so the first machine is 1.
        k.erzeuger.elements.append({{d(i + 1), e.typ, QString(), QString()},
                                    {{QString(), t(1500, "Leistung"), n(e.leistung, 0), kw},
                                     {QString(), t(540, "Inhalt"), n(e.inhalt, 0), l}}});
    }
    // The totals are read from erzeugerGesamt, not summed in the loop. They are placed in sub and
    // so remain when the list of chillers is empty.
    addUnterueberschrift(k.erzeuger.sub, t(3064, "Gesamt"));
    addContent1(k.erzeuger.sub, {t(607, "Leistung"), n(r.erzeugerGesamt.leistung, 0), kw}, {}, FETT);
    addContent1(k.erzeuger.sub, {t(1033, "Wasserinhalt"), n(r.erzeugerGesamt.inhalt, 0), l}, {}, FETT);
    addContent1(k.erzeuger.sub, {t(1476, "Einzelabsicherung"), r.einzelabsicherungStr, QStringLiteral(" ")});

    // The size limits go to content2, apart from the recommendation and the specifications in
    // content1.
    TRecElements1 anforderungen;
    anforderungen.headline = abschnitt(t(2238, "Anforderungen"));
    addUnterueberschrift(anforderungen.line, t(222, "Anforderungen an die Größe"));
    addContent1(anforderungen.line, {t(629, "max Höhe"), n(r.aufstellhoeheMax, 0), mm});
    addContent1(anforderungen.line, {t(627, "max Durchmesser"), n(r.durchmesserMax, 0), mm});
    k.content2.append(anforderungen);

    // The maximum system pressure goes along with dsFuelldruck; baueKaltwasser2 makes the same
    // call, so a change here has to be made there too if both layouts are to show the same table.
    k.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, r.dsFuelldruck, r.anlagenenddruck);
}

namespace {

// The header rows of a generator table of the datasheet layout.
TArrErzeugerElement2 erzeugerKopf(const std::array<QString, 7>& zeile1,
                                  const std::array<QString, 7>& zeile2) {
    return {{zeile1, true}, {zeile2, true}};
}

} // namespace

// Fills the datasheet layout of the network. The generator table is assigned as a whole, while
// everything from the flow temperature to the water reserve goes as rows into content1, with four
// cells each: label, formula symbol, value and unit.
void TAusdruckXML::baueKaltwasser2(const t_Ausgabe_Kaltwassernetz& r) {
    TRecKaltwasser2& k = FContent.kaltwasser2;
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString mm = t(2309, "mm");
    const QString liter = t(2305, "Liter");

    k.headline = abschnitt(t(853, "Data of the chilled/cooling water system"));
    TArrErzeugerElement2 kaeltemaschinen;
    for (int i = 0; i < r.erzeugerDaten.size(); ++i) {
        const t_AusgabeErzeugerdaten& e = r.erzeugerDaten.at(i);
        // The third cell is empty in the header, in the machine rows and in the total alike. All
        // three must keep it, or output and content would slip under the wrong heading.
        kaeltemaschinen.append(
            {{d(i + 1), e.typ, QString(), n(e.leistung, 0), n(e.inhalt, 0), e.adlKlein, e.adlGross}, false});
    }
    const t_AusgabeErzeugerdaten& g = r.erzeugerGesamt;
    // Header, machines and total are matched by position. Only the machine rows carry false, which
    // sets them apart from the header and the total.
    k.erzeuger = {
        erzeugerKopf({QString(), t(565, "Cooling machine/Cooling tower no."), QString(), t(1448, "Output"),
                      t(1409, "Water content"), t(740, "Expansion pipe"), QString()},
                     {t(2779, "No."), t(1774, "Type"), QString(), t(2780, "[in kW]"), t(2781, "[in litre]"),
                      t(3148, "L <= 10m"), t(3099, "10 < L <= 30m")}),
        kaeltemaschinen,
        {{{QString(), t(954, "Total"), QString(), n(g.leistung, 0), n(g.inhalt, 0), g.adlKlein, g.adlGross},
          true}}};

    // A reference, not a copy: the rows added through c land directly in the printout content.
    TArrContent2& c = k.content1;
    // The temperatures have no decimals in this layout, while the data list shows flow and return
    // with one. A flow temperature of 6.0 is thus formatted with one decimal there and as 6 here.
    addContent2(c, {t(1503, "Flow temperature"), t(847, "tv"), n(r.vorlauftemperatur, 0), grad});
    addContent2(c, {t(898, "Return flow temperature"), t(844, "tr"), n(r.ruecklauftemperatur, 0), grad});
    addContent2(c, {t(782, "Minimum system temperature"), t(846, "tsmin"), n(r.minTemp, 0), grad});
    addContent2(c, {t(841, "Maximum system temperature"), t(845, "tsmax"), n(r.maxTemp, 0), grad});
    addContent2(c, {t(739, "Expansion coefficient"), t(785, "n"), n(r.ausdehnungskoeffizient, 1), prozent});
    addContent2(c, {t(1334, "Antifreeze"), QString(), n(r.frostschutz, 0), prozent});
    addContent2(c, {t(1507, "Static pressure"), t(801, "pst"), n(r.statischerDruck, 1), barUe});
    addContent2(
        c, {t(648, "Min. supply pressure for circulation pump"), t(804, "pz"), n(r.zulaufdruck, 1), barUe});
    addContent2(c, {t(869, "Minimum operation-/precharge pressure"), t(2968, "po"),
                    n(r.mindestbetriebsdruck, 1), barUe});
    addContent2(c, {t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(1359, "Maximum system pressure"), t(2966, "pe"), n(r.anlagenenddruck, 1), barUe});
    // The text of the requirements is joined to its label in the first cell; symbol, value and
    // unit stay empty.
    addContent2(
        c, {QStringLiteral("%1 %2").arg(t(221, "Requirements regarding functioning"), r.anforderungenStr),
            QString(), QString(), QString()});
    addContent2(c, {t(747, "Maximum vessel diameter"), QString(), n(r.durchmesserMax, 0), mm});
    addContent2(c, {t(764, "Maximum vessel height"), QString(), n(r.aufstellhoeheMax, 0), mm});
    // A row with a single blank serves as the gap before the water contents, which get their own
    // underlined heading within the same array.
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    addContent2(c, {t(1035, "Water contents"), QString(), QString(), QString()}, {}, UNTERSTRICHEN);
    // The contents are listed one by one, then the total including the cooling machines. That
    // total is the record's own figure; a new kind of content added here would not change it.
    addContent2(c, {t(589, "Fan coil/ Consumer"), QString(), n(r.kuehlregister, 0), liter});
    addContent2(c, {t(894, "Pipe circuit"), QString(), n(r.rohrnetz, 0), liter});
    addContent2(c, {t(1550, "Pipelines"), QString(), n(r.fernleitungen, 0), liter});
    addContent2(c, {t(1520, "Buffer tank"), QString(), n(r.pufferspeicher, 0), liter});
    addContent2(c, {t(1519, "Other"), QString(), n(r.sonstiges, 0), liter});
    addContent2(
        c, {t(733, "System water content (incl. cooling machines)"), QString(), n(r.gesamtinhalt, 0), liter});
    // The expansion volume follows the contents without a heading of its own; the blank row after
    // it closes the block before the water reserve.
    addContent2(c, {t(741, "Expansion volume"), QString(), n(r.ausdehnungsvolumen, 0), liter});
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    addContent2(c, {t(870, "Water reserve"), QString(), n(r.wasservorlageGewP, 1), prozent});
    // The four values are matched by position, with the percentage first and the litres after it.
    // They are all numbers, so a wrong order would go unnoticed by the compiler.
    wasservorlageZeilen(c, r.ds,
                        {r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});

    k.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, r.dsFuelldruck, r.anlagenenddruck);
}

// Fills the data list of the geothermal source in the order recommendation, vessel usage, plant
// data, heat pumps, extraction systems, size limits and filling pressures. It differs from the
// network's list in the evaporator output of the pumps, the pipe length of the systems and the
// minimum and maximum system temperature.
void TAusdruckXML::baueErdwaerme1(const TRecAusgabeErdwaermequelle& r) {
    TRecErdwaerme1& e = FContent.erdwaerme1;
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString kw = t(2304, "kW");
    const QString l = t(2305, "l");
    const QString mm = t(2309, "mm");

    // The recommendation consists of the title, the name of the vessel and its article number; the
    // pressures appear only in the data section that follows.
    TRecElements1 ergebnis;
    ergebnis.headline = titel(t(3353, "Erdwärmequelle"));
    addUnterueberschrift(ergebnis.line, t(2774, "Unsere Empfehlung:"));
    addUnterueberschrift(ergebnis.line, r.ergebnisBezeichnung);
    artikelnummerZeile(ergebnis.line, r.ergebnisArtNr);
    e.content1.append(ergebnis);
    e.content1.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));

    // The data list has three cells per row: label, value and unit of each value; the formula symbols
    // of the datasheet have no place in it.
    TRecElements1 daten;
    daten.headline = abschnitt(t(3357, "Daten der Erdwärmequellenanlage"));
    addUnterueberschrift(daten.line, t(966, "Temperaturen"));
    // Temperatures and antifreeze are formatted without decimals, the expansion coefficient and
    // the pressures with one.
    addContent1(daten.line, {t(1503, "Flow temperature"), n(r.vorlauftemperatur, 0), grad});
    addContent1(daten.line, {t(898, "Return flow temperature"), n(r.ruecklauftemperatur, 0), grad});
    addContent1(daten.line, {t(782, "Minimum system temperature"), n(r.minTemp, 0), grad});
    addContent1(daten.line, {t(841, "Maximum system temperature"), n(r.maxTemp, 0), grad});
    addContent1(daten.line, {t(739, "Expansion coefficient"), n(r.ausdehnungskoeffizient, 1), prozent});
    addContent1(daten.line, {t(1334, "Antifreeze"), n(r.frostschutz, 0), prozent});
    addLeerzeile(daten.line);
    addUnterueberschrift(daten.line, t(2224, "Drücke"));
    addContent1(daten.line, {t(1507, "Static pressure"), n(r.statischerDruck, 1), barUe});
    addContent1(daten.line,
                {t(648, "Min. supply pressure for circulation pump"), n(r.zulaufdruck, 1), barUe});
    addContent1(daten.line,
                {t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), barUe});
    addContent1(daten.line, {t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line, {t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1), barUe});
    e.content1.append(daten);

    e.erzeuger.headline = abschnitt(t(3358, "Wärmepumpen"));
    for (int i = 0; i < r.erzeugerDaten.size(); ++i) {
        const TRecAusgabeWaermepumpen& p = r.erzeugerDaten.at(i);
        // A pump has three value rows, one more than a chiller, because the evaporator output is
        // listed beside the heat output. The container grows by one element per pump in the order
        // of the record, which also gives the printed number.
        e.erzeuger.elements.append(
            {{d(i + 1), p.typ, QString(), QString()},
             {{QString(), t(1448, "Output"), n(p.leistung, 0), kw},
              {QString(), t(3356, "Verdampferleistung"), n(p.verdampferleistung, 0), kw},
              {QString(), t(1409, "Water content"), n(p.inhalt, 0), l}}});
    }
    addUnterueberschrift(e.erzeuger.sub, t(3064, "Gesamt"));
    addContent1(e.erzeuger.sub, {t(607, "Leistung"), n(r.erzeugerGesamt.leistung, 0), kw}, {}, FETT);
    // The evaporator output is totalled separately from the heat output, so both sums come from
    // their own field of erzeugerGesamt.
    addContent1(e.erzeuger.sub,
                {t(3356, "Verdampferleistung"), n(r.erzeugerGesamt.verdampferleistung, 0), kw}, {}, FETT);
    addContent1(e.erzeuger.sub, {t(1449, "Inhalt"), n(r.erzeugerGesamt.inhalt, 0), l}, {}, FETT);

    e.system.headline = abschnitt(t(3360, "Gewinnungssysteme"));
    for (int i = 0; i < r.verbraucherDaten.size(); ++i) {
        const TRecAusgabeGewinnsystem& s = r.verbraucherDaten.at(i);
        // The unit of the pipe length is fetched inside the loop as it is needed only here; the
        // litres use the text prepared at the top.
        e.system.elements.append({{d(i + 1), s.typ, QString(), QString()},
                                  {{QString(), t(3359, "Rohrlänge"), n(s.rohrlaenge, 0), t(2777, "m")},
                                   {QString(), t(1409, "Water content"), n(s.inhalt, 0), l}}});
    }
    // From here on the rows lead from the content of the extraction systems, through other
    // content, installation and heat pumps, to the total. The pump content is the same field as in
    // the generator totals above, so the two printed figures agree.
    addContent1(e.system.sub, {t(954, "Total"), n(r.verbraucherGesamt.inhalt, 0), l});
    addContent1(e.system.sub, {t(937, "Other"), n(r.sonstiges, 0), l});
    addContent1(e.system.sub, {t(233, "Installation contents"), n(r.anlageninhalt, 0), l});
    addContent1(e.system.sub, {t(3361, "Wärmepumpeninhalte"), n(r.erzeugerGesamt.inhalt, 0), l});
    addContent1(e.system.sub, {t(475, "Total content"), n(r.gesamtinhalt, 0), l});

    TRecElements1 anforderungen;
    anforderungen.headline = abschnitt(t(2238, "Anforderungen"));
    addUnterueberschrift(anforderungen.line, t(222, "Anforderungen an die Größe"));
    addContent1(anforderungen.line, {t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm});
    addContent1(anforderungen.line, {t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm});
    e.content2.append(anforderungen);

    // This part takes both pressures for the table from its own fields, whereas the chilled-water
    // network passes its maximum system pressure as the second one.
    e.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, r.dsFuelldruckP0, r.dsFuelldruckPAus);
}

// Fills the datasheet layout of the geothermal source: the pump table, the plant data in content1,
// the table of extraction systems, and the water reserve in content2. The tables are built from
// local arrays first and then assigned in one statement each.
void TAusdruckXML::baueErdwaerme2(const TRecAusgabeErdwaermequelle& r) {
    TRecErdwaerme2& e = FContent.erdwaerme2;
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString mm = t(2309, "mm");

    e.headline = abschnitt(t(3357, "Daten der Erdwärmequellenanlage"));
    TArrErzeugerElement2 pumpen;
    for (int i = 0; i < r.erzeugerDaten.size(); ++i) {
        const TRecAusgabeWaermepumpen& p = r.erzeugerDaten.at(i);
        // Both outputs are given with one decimal here and with none in the data list, so a pump
        // of 8.4 kW is shown more precisely in this layout. The total row uses the same precision,
        // which keeps the column uniform.
        pumpen.append({{d(i + 1), p.typ, n(p.leistung, 1), n(p.verdampferleistung, 1), n(p.inhalt, 0),
                        p.adlKlein, p.adlGross},
                       false});
    }
    const TRecAusgabeWaermepumpen& g = r.erzeugerGesamt;
    // In contrast to the chiller table no column is left blank between type and output: the
    // evaporator output makes up the seventh column. The unit row therefore names kilowatts twice,
    // once for each output.
    e.erzeuger = {
        erzeugerKopf({QString(), t(3358, "Wärmepumpen"), t(1448, "Output"), t(3356, "Verdampferleistung"),
                      t(1409, "Water content"), t(740, "Expansion pipe"), QString()},
                     {t(2779, "No."), t(1774, "Type"), t(2780, "[in kW]"), t(2780, "[in kW]"),
                      t(2781, "[in litre]"), t(3148, "L <= 10m"), t(3099, "10 < L <= 30m")}),
        pumpen,
        {{{QString(), t(954, "Total"), n(g.leistung, 1), n(g.verdampferleistung, 1), n(g.inhalt, 0),
           g.adlKlein, g.adlGross},
          true}}};

    // The rows below are appended through this reference. Their second cell holds the formula
    // symbol and is passed empty where a row has none, so that the value and the unit keep their
    // columns.
    TArrContent2& c = e.content1;
    addContent2(c, {t(1503, "Flow temperature"), t(847, "tv"), n(r.vorlauftemperatur, 0), grad});
    addContent2(c, {t(898, "Return flow temperature"), t(844, "tr"), n(r.ruecklauftemperatur, 0), grad});
    addContent2(c, {t(782, "Minimum system temperature"), t(846, "tsmin"), n(r.minTemp, 0), grad});
    addContent2(c, {t(841, "Maximum system temperature"), t(845, "tsmax"), n(r.maxTemp, 0), grad});
    addContent2(c, {t(739, "Expansion coefficient"), t(785, "n"), n(r.ausdehnungskoeffizient, 1), prozent});
    addContent2(c, {t(1334, "Antifreeze"), QString(), n(r.frostschutz, 0), prozent});
    addContent2(c, {t(1507, "Static pressure"), t(801, "pst"), n(r.statischerDruck, 1), barUe});
    addContent2(
        c, {t(648, "Min. supply pressure for circulation pump"), t(804, "pz"), n(r.zulaufdruck, 1), barUe});
    addContent2(c, {t(869, "Minimum operation-/precharge pressure"), t(2968, "po"),
                    n(r.mindestbetriebsdruck, 1), barUe});
    addContent2(c, {t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(1359, "Maximum system pressure"), t(2966, "pe"), n(r.anlagenenddruck, 1), barUe});
    addContent2(
        c, {QStringLiteral("%1 %2").arg(t(221, "Requirements regarding functioning"), r.anforderungenStr),
            QString(), QString(), QString()});
    addContent2(c, {t(747, "Maximum vessel diameter"), QString(), n(r.durchmesserMax, 0), mm});
    addContent2(c, {t(764, "Maximum vessel height"), QString(), n(r.aufstellhoeheMax, 0), mm});

    const TRecAusgabeGewinnsystem& v = r.verbraucherGesamt;
    TArrSystemElement2 kreise;
    for (int i = 0; i < r.verbraucherDaten.size(); ++i) {
        const TRecAusgabeGewinnsystem& s = r.verbraucherDaten.at(i);
        // Number and type share one cell, since the table has only three columns: the second
        // system of type X is printed as "2. X". Replacing both placeholders in one call keeps a
        // placeholder inside the type name from being filled in.
        kreise.append(
            {{QStringLiteral("%1. %2").arg(d(i + 1), s.typ), n(s.rohrlaenge, 0), n(s.inhalt, 0)}, false});
    }
    // The nested braces form groups of rows, and their order decides which part of the table a row
    // belongs to. The pipe length is filled only for the systems and their total; the rows for
    // other, installation, heat pump and total content leave it empty.
    e.system = {{{{t(3360, "Gewinnungssysteme"), t(3359, "Rohrlänge"), t(1409, "Water content")}, true},
                 {{t(1774, "Type"), t(3363, "[in m]"), t(2781, "[in litre]")}, true}},
                kreise,
                {{{t(954, "Total"), n(v.rohrlaenge, 0), n(v.inhalt, 0)}, true}},
                {{{t(937, "Other"), QString(), n(r.sonstiges, 0)}, false}},
                {{{t(233, "Installation contents"), QString(), n(r.anlageninhalt, 0)}, true},
                 {{t(3361, "Wärmepumpeninhalte"), QString(), n(r.erzeugerGesamt.inhalt, 0)}, false}},
                {{{t(475, "Total content"), QString(), n(r.gesamtinhalt, 0)}, true}}};

    // The required reserve in percent is written as a row of its own and then handed over again as
    // the first of the four values, so both uses rely on the same field.
    addContent2(e.content2, {t(870, "Water reserve"), QString(), n(r.wasservorlageGewP, 1), prozent});
    // The flag is fixed to false for this part, while the chilled-water network takes it from its
    // record.
    wasservorlageZeilen(e.content2, false,
                        {r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});

    e.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, r.dsFuelldruckP0, r.dsFuelldruckPAus);
}
