// The printout content of the chilled- or cooling-water network: built like the heating plant, with
// chillers as generators.

#include "output/QuiranAusdruckKaeltekreis.h"

#include "foundation/QuiranTools.h"
#include "output/QuiranFeldstellen.h"

template <> void TAusdruckXML::baueListe(const t_Ausgabe_Kaltwassernetz& r) {
    TRecKaltwasser1& k = FContent.kaltwasser1;

    k.content1.append(empfehlungAbschnitt(
        t(2231, "Kühlwassernetz"), r.ergebnisBezeichnung, r.ergebnisArtNr, [&](TArrContent1& rows) {
            gefaessZeilen(rows, r.ergebnisDsZusatzGG, r.ergebnisDsZusatzFG,
                          {r.mindestbetriebsdruck, std::nullopt, r.anlagenenddruck});
        }));
    k.content1.append(behaelternutzungAbschnitt(DRUCKSEITIG, QString()));

    k.content1.append(vorgabenAbschnitt(
        {QStringLiteral("%1 %2").arg(t(1326, "Auslegung nach"), t(3042, "DIN EN")),
         r.vorlauftemperatur,
         r.ruecklauftemperatur,
         std::nullopt,
         r.frostschutz,
         r.ausdehnungskoeffizient,
         {r.statischerDruck, r.zulaufdruck, r.mindestbetriebsdruck, r.ansprechdruckSV, r.anlagenenddruck},
         kaeltekreisTemperaturStellen(KALTWASSERNETZ)}));

    k.erzeuger = erzeugerAbschnitt1(t(2742, "Kältemaschine"), t(1033, "Wasserinhalt"), r.erzeugerDaten,
                                    r.erzeugerGesamt, r.einzelabsicherungStr);

    TRecElements1 anforderungen;
    anforderungen.headline = abschnitt(t(2238, "Anforderungen"));
    groessenZeilen(anforderungen.line, r.aufstellhoeheMax, r.durchmesserMax);
    if (!anforderungen.line.isEmpty())
        k.content2.append(anforderungen);

    k.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle,
                                       netzdruecke(r.trinkwassernetz, r.dsFuelldruck, r.anlagenenddruck));
}

template <> void TAusdruckXML::baueBlatt(const t_Ausgabe_Kaltwassernetz& r) {
    TRecKaltwasser2& k = FContent.kaltwasser2;
    const QString liter = t(2305, "Liter");

    k.headline = abschnitt(t(853, "Data of the chilled/cooling water system"));
    k.erzeuger = erzeugerTabelle2(
        erzeugerKopf({QString(), t(565, "Cooling machine/Cooling tower no."), QString(), t(1448, "Output"),
                      t(1409, "Water content"), t(740, "Expansion pipe"), QString()},
                     {t(2779, "No."), t(1774, "Type"), QString(), t(2780, "[in kW]"), t(2781, "[in litre]"),
                      t(3148, "L <= 10m"), t(3099, "10 < L <= 30m")}),
        r.erzeugerDaten, r.erzeugerGesamt);

    TArrContent2& c = k.content1;
    kaeltekreisZeilen2(c, r);
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    addContent2(c, {t(1035, "Water contents"), QString(), QString(), QString()}, {}, UNTERSTRICHEN);
    addContent2(c, {t(589, "Fan coil/ Consumer"), QString(), n(r.kuehlregister, 0), liter});
    addContent2(c, {t(894, "Pipe circuit"), QString(), n(r.rohrnetz, 0), liter});
    addContent2(c, {t(1550, "Pipelines"), QString(), n(r.fernleitungen, 0), liter});
    addContent2(c, {t(1520, "Buffer tank"), QString(), n(r.pufferspeicher, 0), liter});
    addContent2(c, {t(1519, "Other"), QString(), n(r.sonstiges, 0), liter});
    addContent2(
        c, {t(733, "System water content (incl. cooling machines)"), QString(), n(r.gesamtinhalt, 0), liter});
    addContent2(c, {t(741, "Expansion volume"), QString(),
                    n(r.ausdehnungsvolumen, literStellen(r.ausdehnungsvolumen)), liter});
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    wasservorlageZeilen(
        c, r.ds,
        {r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh, std::nullopt});

    k.fuelldruck = fuelldruckAbschnitt(r.fuelldrucktabelle,
                                       netzdruecke(r.trinkwassernetz, r.dsFuelldruck, r.anlagenenddruck));
}

std::optional<t_Ausgabe_Kaltwassernetz> TAusdruckTeilQuelle::kaltwassernetz() {
    return ausgabeVon(tools ? tools->getKaltwassernetz() : nullptr);
}

TAusdruckTeil ausdruckKaltwassernetz() {
    TAusdruckTeil a;
    a.teil = KALTWASSERNETZ;
    a.baue = &baueAusQuelle<&TAusdruckQuelle::kaltwassernetz>;
    a.abschnitte = [](const TRecPrint& c) {
        TGedruckterTeil g;
        g.inhalt1 = &c.kaltwasser1.content1;
        g.inhalt1MitBild = false;
        g.erzeuger = &c.kaltwasser1.erzeuger;
        g.inhalt2 = &c.kaltwasser1.content2;
        g.fuelldruck = &c.kaltwasser1.fuelldruck;
        g.titel = &c.kaltwasser2.headline;
        g.erzeugerTabelle = &c.kaltwasser2.erzeuger;
        g.zeilen1 = &c.kaltwasser2.content1;
        g.fuelldruckTabelle = &c.kaltwasser2.fuelldruck;
        return g;
    };
    return a;
}
