// The printout content of the geothermal source: built like the heating plant, with heat pumps as
// generators.

#include "output/QuiranAusdruckKaeltekreis.h"

#include "modules/ErdwaermequelleBerechnung.h"
#include "output/QuiranFeldstellen.h"

// Fills the geothermal part of the shared FContent from one calculated record, in two layouts:
// baueListe writes the data list into erdwaerme1, baueBlatt the datasheet tables into erdwaerme2.
// Numbers become text on the way, with the decimals chosen here, and sums are taken from the
// record rather than added up. Rows and sections are appended, so the order of the statements is
// the order of the content. ausdruckErdwaermequelle ties the part id, the build function and the
// section summary together; the build function is bound to the erdwaermequelle accessor, for which
// TAusdruckTeilQuelle gets the record from its tools.
template <> void TAusdruckXML::baueListe(const TRecAusgabeErdwaermequelle& r) {
    TRecErdwaerme1& e = FContent.erdwaerme1;
    const auto [barUe, grad, prozent, liter, mm] = einheiten();
    const QString kw = t(2304, "kW");
    const QString l = t(2305, "l");

    e.content1.append(empfehlungAbschnitt(t(3353, "Erdwärmequelle"), r.ergebnisBezeichnung, r.ergebnisArtNr));
    e.content1.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));

    // The data list has three cells per row: label, value and unit of each value; the formula symbols
    // of the datasheet have no place in it.
    TRecElements1 daten;
    daten.headline = abschnitt(t(3357, "Daten der Erdwärmequellenanlage"));
    addUnterueberschrift(daten.line, t(966, "Temperaturen"));
    // The decimals are asked for once and used for all four temperatures. The datasheet rows in
    // kaeltekreisZeilen2 ask the same function with FGewaehlt, so both layouts show the same
    // precision when FGewaehlt is this part.
    const int temperatur = kaeltekreisTemperaturStellen(ERDWAERMEQUELLE);
    addContent1(daten.line, {t(1503, "Flow temperature"), n(r.vorlauftemperatur, temperatur), grad});
    addContent1(daten.line, {t(898, "Return flow temperature"), n(r.ruecklauftemperatur, temperatur), grad});
    addContent1(daten.line, {t(782, "Minimum system temperature"), n(r.minTemp, temperatur), grad});
    addContent1(daten.line, {t(841, "Maximum system temperature"), n(r.maxTemp, temperatur), grad});
    addContent1(daten.line, {t(739, "Expansion coefficient"), n(r.ausdehnungskoeffizient, 1), prozent});
    kennzeilenZeilen(daten.line, t_Kennzeilen().frostschutz(r.frostschutz));
    addLeerzeile(daten.line);
    addUnterueberschrift(daten.line, t(2224, "Drücke"));
    addContent1(daten.line, {t(1507, "Static pressure"), n(r.statischerDruck, 1), barUe});
    addContent1(daten.line,
                {t(648, "Min. supply pressure for circulation pump"), n(r.zulaufdruck, 1), barUe});
    // The decimals depend on the pressure itself, here and for the maximum system pressure; the
    // other pressures keep one fixed decimal.
    addContent1(daten.line, {t(869, "Minimum operation-/precharge pressure"),
                             n(r.mindestbetriebsdruck, druckStellen(r.mindestbetriebsdruck)), barUe});
    addContent1(daten.line, {t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line, {t(1359, "Maximum system pressure"),
                             n(r.anlagenenddruck, druckStellen(r.anlagenenddruck)), barUe});
    e.content1.append(daten);

    e.erzeuger.headline = abschnitt(t(3358, "Wärmepumpen"));
    const int leistung = waermepumpenLeistungStellen();
    for (int i = 0; i < r.erzeugerDaten.size(); ++i) {
        const TRecAusgabeWaermepumpen& p = r.erzeugerDaten.at(i);
        // An element is one heading row with number and type, followed by its value rows. The
        // first cell of a value row stays empty, so the labels line up under the type. The index
        // starts at 0, the printed number at 1.
        e.erzeuger.elements.append(
            {{d(i + 1), p.typ, QString(), QString()},
             {{QString(), t(1448, "Output"), n(p.leistung, leistung), kw},
              {QString(), t(3356, "Verdampferleistung"), n(p.verdampferleistung, leistung), kw},
              {QString(), t(1409, "Water content"), n(p.inhalt, 0), l}}});
    }
    // The totals go into sub, apart from the numbered elements, so they are present even when
    // there is no heat pump. The empty braces only fill the parameter in front of the style.
    addUnterueberschrift(e.erzeuger.sub, t(3064, "Gesamt"));
    addContent1(e.erzeuger.sub, {t(607, "Leistung"), n(r.erzeugerGesamt.leistung, leistung), kw}, {}, FETT);
    addContent1(e.erzeuger.sub,
                {t(3356, "Verdampferleistung"), n(r.erzeugerGesamt.verdampferleistung, leistung), kw}, {},
                FETT);
    addContent1(e.erzeuger.sub, {t(1449, "Inhalt"), n(r.erzeugerGesamt.inhalt, 0), l}, {}, FETT);

    e.system.headline = abschnitt(t(3360, "Gewinnungssysteme"));
    for (int i = 0; i < r.verbraucherDaten.size(); ++i) {
        const TRecAusgabeGewinnsystem& s = r.verbraucherDaten.at(i);
        e.system.elements.append({{d(i + 1), s.typ, QString(), QString()},
                                  {{QString(), t(3359, "Rohrlänge"), n(s.rohrlaenge, 0), t(2777, "m")},
                                   {QString(), t(1409, "Water content"), n(s.inhalt, 0), l}}});
    }
    // These five figures come ready from the record. Each is formatted on its own without
    // decimals, so the printed parts need not add up exactly to the printed total.
    addContent1(e.system.sub, {t(954, "Total"), n(r.verbraucherGesamt.inhalt, 0), l});
    addContent1(e.system.sub, {t(937, "Other"), n(r.sonstiges, 0), l});
    addContent1(e.system.sub, {t(233, "Installation contents"), n(r.anlageninhalt, 0), l});
    addContent1(e.system.sub, {t(3361, "Wärmepumpeninhalte"), n(r.erzeugerGesamt.inhalt, 0), l});
    addContent1(e.system.sub, {t(475, "Total content"), n(r.gesamtinhalt, 0), l});

    // The requirements are the room the vessel must fit in: without a limit there are none to print.
    const t_Kennzeilen groesse = t_Kennzeilen().behaelter(r.durchmesserMax, r.aufstellhoeheMax);
    if (!groesse.zeilen.isEmpty()) {
        // The section is created only after its rows are known, so that neither headline nor
        // subheading can stand there alone.
        TRecElements1 anforderungen;
        anforderungen.headline = abschnitt(t(2238, "Anforderungen"));
        addUnterueberschrift(anforderungen.line, t(222, "Anforderungen an die Größe"));
        kennzeilenZeilen(anforderungen.line, groesse);
        e.content2.append(anforderungen);
    }

    e.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, std::nullopt);
}

// Fills the datasheet layout. Its tables consist of rows with a flag: header and sum rows carry
// true, the numbered rows false. The tables are assigned whole, while the rows of content1 and
// content2 are added one after the other.
template <> void TAusdruckXML::baueBlatt(const TRecAusgabeErdwaermequelle& r) {
    TRecErdwaerme2& e = FContent.erdwaerme2;

    e.headline = abschnitt(t(3357, "Daten der Erdwärmequellenanlage"));
    TArrErzeugerElement2 pumpen;
    const int leistung = waermepumpenLeistungStellen();
    for (int i = 0; i < r.erzeugerDaten.size(); ++i) {
        const TRecAusgabeWaermepumpen& p = r.erzeugerDaten.at(i);
        // The seven cells must keep the order of the columns in erzeugerKopf below; a cell moved
        // here ends up under the wrong heading without any compiler error.
        pumpen.append({{d(i + 1), p.typ, n(p.leistung, leistung), n(p.verdampferleistung, leistung),
                        n(p.inhalt, 0), p.adlKlein, p.adlGross},
                       false});
    }
    const TRecAusgabeWaermepumpen& g = r.erzeugerGesamt;
    // The groups are header, pumps and total, matched by position. The heading for the expansion
    // pipe stands over the first of its two length columns, which is why the last cell of the
    // first header row is empty.
    e.erzeuger = {
        erzeugerKopf({QString(), t(3358, "Wärmepumpen"), t(1448, "Output"), t(3356, "Verdampferleistung"),
                      t(1409, "Water content"), t(740, "Expansion pipe"), QString()},
                     {t(2779, "No."), t(1774, "Type"), t(2780, "[in kW]"), t(2780, "[in kW]"),
                      t(2781, "[in litre]"), t(3148, "L <= 10m"), t(3099, "10 < L <= 30m")}),
        pumpen,
        {{{QString(), t(954, "Total"), n(g.leistung, leistung), n(g.verdampferleistung, leistung),
           n(g.inhalt, 0), g.adlKlein, g.adlGross},
          true}}};

    TArrContent2& c = e.content1;
    // The helper is a template, so the record must offer every field it reads, such as minTemp or
    // anforderungenStr, under exactly these names.
    kaeltekreisZeilen2(c, r);

    const TRecAusgabeGewinnsystem& v = r.verbraucherGesamt;
    TArrSystemElement2 kreise;
    for (int i = 0; i < r.verbraucherDaten.size(); ++i) {
        const TRecAusgabeGewinnsystem& s = r.verbraucherDaten.at(i);
        kreise.append(
            {{QStringLiteral("%1. %2").arg(d(i + 1), s.typ), n(s.rohrlaenge, 0), n(s.inhalt, 0)}, false});
    }
    // Six groups follow each other: header, circuits, their total, other content, installation
    // with heat pump contents, and the total content. Rows that have only a content leave the
    // middle cell empty, which keeps the litres in the third column.
    e.system = {{{{t(3360, "Gewinnungssysteme"), t(3359, "Rohrlänge"), t(1409, "Water content")}, true},
                 {{t(1774, "Type"), t(3363, "[in m]"), t(2781, "[in litre]")}, true}},
                kreise,
                {{{t(954, "Total"), n(v.rohrlaenge, 0), n(v.inhalt, 0)}, true}},
                {{{t(937, "Other"), QString(), n(r.sonstiges, 0)}, false}},
                {{{t(233, "Installation contents"), QString(), n(r.anlageninhalt, 0)}, true},
                 {{t(3361, "Wärmepumpeninhalte"), QString(), n(r.erzeugerGesamt.inhalt, 0)}, false}},
                {{{t(475, "Total content"), QString(), n(r.gesamtinhalt, 0)}, true}}};

    wasservorlageZeilen(
        e.content2, false,
        {r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh, std::nullopt});

    e.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle, std::nullopt);
}

std::optional<TRecAusgabeErdwaermequelle> TAusdruckTeilQuelle::erdwaermequelle() {
    return ausgabeVon(erdwaermequelleDesProjekts(tools));
}

TAusdruckTeil ausdruckErdwaermequelle() {
    TAusdruckTeil a;
    a.teil = ERDWAERMEQUELLE;
    a.baue = &baueAusQuelle<&TAusdruckQuelle::erdwaermequelle>;
    // The summary is made from the finished content of both layouts. mitErzeugern sets up the
    // result first and the flag is changed afterwards; the heating plant returns that result
    // unchanged.
    a.abschnitte = [](const TRecPrint& c) {
        TGedruckterTeil g = mitErzeugern(c.erdwaerme1, c.erdwaerme2);
        g.fuelldruckImXml = false;
        return g;
    };
    return a;
}
