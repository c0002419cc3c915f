// The printout content of the pressure-boosting plant.

#include "output/QuiranAusdruckXML.h"

#include "foundation/QuiranTools.h"
#include "output/QuiranFeldstellen.h"

// Writes the result of a pressure-booster sizing into the print content in two forms. The first
// template fills druckerhoehung1 with sections for the data-list layout, the second fills
// druckerhoehung2 with four-cell rows for the datasheet layout, both from the same read-only
// record. The functions at the end supply that record from tools and tell the page layout which
// sections to print. Both templates add to lists in FContent, so running one twice on the same
// TAusdruckXML would repeat its rows. Their rows and conditions largely match, so a change in one
// form calls for a look at the other.
template <> void TAusdruckXML::baueListe(const t_Ausgabe_Druckerhoehung& r) {
    TArrElements1& c = FContent.druckerhoehung1.content1;
    const QString druckseite = t(381, "Druckseitiges MAG");
    const QString saugseite = t(908, "Saugseitiges MAG");
    const QString barUe = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    // A single blank for the unit cell of rows whose value has no unit, such as the number of
    // pumps.
    const QString ohne = QStringLiteral(" ");
    TRecElements1 ergebnis;
    ergebnis.headline = titel(t(2267, "Druckerhöhungsanlage"));
    addUnterueberschrift(ergebnis.line, t(2774, "Our suggestion"));
    // Each side's vessel with what it was sized for and the pre-pressure the installer sets.
    const auto seite = [&](const QString& text, const QString& bezeichnung, const QString& artikelNr,
                           double nennvolumen, double vordruck) {
        // Both sides write into the one section ergebnis, captured by reference. The empty line
        // sets each side off from what stands above it, be it the suggestion heading or the other
        // side.
        addLeerzeile(ergebnis.line);
        addUnterueberschrift(ergebnis.line, text);
        addUnterueberschrift(ergebnis.line, bezeichnung);
        artikelnummerZeile(ergebnis.line, artikelNr);
        addContent1(ergebnis.line,
                    {t(10501, "Erforderliches Nennvolumen"), n(nennvolumen, 0), t(615, "Liter")});
        addContent1(ergebnis.line, {t(10502, "Einzustellender Vordruck"), n(vordruck, 1), barUe});
    };
    // A side asked for that no vessel fits is named with why, marked, where its vessel would stand.
    const auto fehlt = [&](const QString& text, const QString& grund) {
        addLeerzeile(ergebnis.line);
        addUnterueberschrift(ergebnis.line, text);
        // The finding and its reason share one row, joined by a colon. Both are filled in by a
        // single arg call, so a percent sign in the reason is not taken for a placeholder.
        addEinzelzeile(ergebnis.line, QStringLiteral("%1: %2").arg(t(572, "Keine Lösung gefunden"), grund),
                       alUndefined, MANGEL);
    };
    // Each side has three outcomes: a vessel prints its block, no vessel but a reason prints that
    // reason, and neither prints nothing. With a vessel on the pressure side and an empty
    // fehltSaug, only the pressure side appears.
    if (r.ergebnisDruckseitig)
        seite(druckseite, r.ergebnisBezeichnungDruck, r.ergebnisArtNrDruck, r.nennvolumenDruck,
              r.vordruckDruck);
    else if (!r.fehltDruck.isEmpty())
        fehlt(druckseite, r.fehltDruck);
    if (r.ergebnisSaugseitig)
        seite(saugseite, r.ergebnisBezeichnungSaug, r.ergebnisArtNrSaug, r.nennvolumenSaug, r.vordruckSaug);
    else if (!r.fehltSaug.isEmpty())
        fehlt(saugseite, r.fehltSaug);
    // The list takes a copy, so both sides must have been written before this call; a later change
    // to ergebnis would not be printed.
    c.append(ergebnis);

    TRecElements1 daten;
    daten.headline = abschnitt(t(850, "Data of the pressure booster"));
    // An alias for the rows of daten. They reach the content only when daten is appended below, so
    // a new row must be added before that.
    TArrContent1& z = daten.line;
    addContent1(z, {t(803, "Pump number (incl. stand by pump)"), d(r.pumpenanzahl), ohne});
    addContent1(z, {t(636, "Maximum volume flow of PBS"), n(r.foerderhoehe, 1), t(2307, "m³/h")});
    // Switchings per hour; the text of the heat exchanger's arrangement is another.
    addContent1(z, {t(9600, "Schalthäufigkeit"), d(r.schaltungen), t(726, "1/h")});
    addContent1(z, {t(1608, "Pump operation"), r.pumpenbetrieb, ohne});
    addContent1(z, {t(237, "Connector pipe nominal diameter"), r.anschluss, ohne});
    addContent1(z, {t(1054, "Supply pipe as direct connection"), r.dreckwasser, ohne});
    // The value is a phrase and not a number, so it is set to the left, while alUndefined leaves
    // the label to the page layout. The row has no unit cell.
    addContent1(z, {t(302, "Calculation according to"), r.berechnung}, {alUndefined, alLeft});
    // The storage volume counts only where the vessel is sized from it.
    if (r.berechnungsart == SPEICHERVOLUMENVORGABE)
        addContent1(z,
                    {t(312, "Buffer volume"), n(r.volumenvorgabe, puffervolumenStellen()), t(615, "Liter")});
    addContent1(z, {t(650, "Min. pressure water mains"), n(r.versorgungsdruck, 1), barUe});
    addContent1(z, {t(633, "Max. pressure water mains"), n(r.ruhedruck, 1), barUe});
    addContent1(z, {t(779, "Maximum pump head PBSs"), d(r.maxFoerderhoehe), t(784, "mWS")});
    addContent1(z, {t(404, "Cut-in pressure"), n(r.einschaltdruck, 1), barUe});
    addContent1(z, {t(282, "Pumps cut off pressure"), n(r.ausschaltdruck, 1), barUe});
    // The limits on the vessel's dimensions come last in the data, in this layout as in the
    // datasheet.
    kennzeilenZeilen(z, t_Kennzeilen().behaelter(r.durchmesserMax, r.aufstellhoeheMax));
    c.append(daten);

    // The usage picture needs a chosen vessel, so a side without one gets no section, even when
    // its reason was printed above. The list thus holds two sections without a vessel, three with
    // one and four with both. The heading is the text used for that side in the suggestion.
    if (r.ergebnisDruckseitig)
        c.append(behaelternutzungAbschnitt(DRUCKSEITIG, druckseite));
    if (r.ergebnisSaugseitig)
        c.append(behaelternutzungAbschnitt(SAUGSEITIG, saugseite));
}

template <> void TAusdruckXML::baueBlatt(const t_Ausgabe_Druckerhoehung& r) {
    TRecDruckerhoehung2& p = FContent.druckerhoehung2;
    const QString barUe = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    const QString ohne = QStringLiteral(" ");
    // The datasheet opens with the input data, so its title names those; the sides with their
    // vessels follow at the end, the reverse of the data list.
    p.headline = abschnitt(t(850, "Data of the pressure booster"));
    TArrContent2& c = p.content1;
    addContent2(c, {t(803, "Pump number (incl. stand by pump)"), QString(), d(r.pumpenanzahl), ohne});
    addContent2(
        c, {t(636, "Maximum volume flow of PBS"), t(868, "Vmax"), n(r.foerderhoehe, 1), t(2307, "m³/h")});
    addContent2(c, {t(9600, "Schalthäufigkeit"), t(832, "s"), d(r.schaltungen), t(726, "1/h")});
    addContent2(c, {t(1608, "Pump operation"), QString(), r.pumpenbetrieb, ohne});
    addContent2(c, {t(237, "Connector pipe nominal diameter"), QString(), r.anschluss, ohne});
    addContent2(c, {t(1054, "Supply pipe as direct connection"), QString(), r.dreckwasser, ohne});
    addContent2(c, {t(302, "Calculation according to"), QString(), r.berechnung, QString()});
    // The same condition as in the data list; if the two differed, the layouts would disagree on
    // whether the buffer volume counted.
    if (r.berechnungsart == SPEICHERVOLUMENVORGABE)
        addContent2(c, {t(312, "Buffer volume"), t(873, "Vs"), n(r.volumenvorgabe, puffervolumenStellen()),
                        t(615, "Liter")});
    addContent2(c, {t(650, "Min. pressure water mains"), t(783, "PminV"), n(r.versorgungsdruck, 1), barUe});
    addContent2(c, {t(633, "Max. pressure water mains"), t(780, "PmaxV"), n(r.ruhedruck, 1), barUe});
    addContent2(c, {t(779, "Maximum pump head PBSs"), QString(), d(r.maxFoerderhoehe), t(784, "mWS")});
    addContent2(c, {t(404, "Cut-in pressure"), t(794, "pE"), n(r.einschaltdruck, 1), barUe});
    addContent2(c, {t(282, "Pumps cut off pressure"), t(791, "pA"), n(r.ausschaltdruck, 1), barUe});
    kennzeilenZeilen(c, t_Kennzeilen().behaelter(r.durchmesserMax, r.aufstellhoeheMax));
    const auto seite = [&](const QString& text, const QString& bezeichnung, double nennvolumen,
                           double vordruck) {
        // A row with a blank in its first cell serves as the empty line here, since the rows of
        // this layout have four cells.
        addContent2(c, {ohne, QString(), QString(), QString()});
        // Side and vessel share one underlined row, as in "Druckseitiges MAG: " followed by the
        // vessel's name. Unlike the data list, this block leaves out the article number.
        addContent2(c, {QStringLiteral("%1: %2").arg(text, bezeichnung), QString(), QString(), QString()}, {},
                    UNTERSTRICHEN);
        addContent2(c,
                    {t(10501, "Erforderliches Nennvolumen"), QString(), n(nennvolumen, 0), t(615, "Liter")});
        addContent2(c, {t(10502, "Einzustellender Vordruck"), t(2968, "po"), n(vordruck, 1), barUe});
    };
    const auto fehlt = [&](const QString& text, const QString& grund) {
        addContent2(c, {ohne, QString(), QString(), QString()});
        addContent2(c,
                    {QStringLiteral("%1: %2").arg(text, t(572, "Keine Lösung gefunden")), QString(),
                     QString(), QString()},
                    {}, UNTERSTRICHEN);
        // The reason stands alone in a marked row below the heading, where the data list joins
        // both in one row. The heading itself is underlined but not marked.
        addContent2(c, {grund}, {}, MANGEL);
    };
    // The same three outcomes as in the data list: vessel, reason, or nothing for a side that has
    // neither.
    if (r.ergebnisDruckseitig)
        seite(t(381, "Druckseitiges MAG"), r.ergebnisBezeichnungDruck, r.nennvolumenDruck, r.vordruckDruck);
    else if (!r.fehltDruck.isEmpty())
        fehlt(t(381, "Druckseitiges MAG"), r.fehltDruck);
    if (r.ergebnisSaugseitig)
        seite(t(908, "Saugseitiges MAG"), r.ergebnisBezeichnungSaug, r.nennvolumenSaug, r.vordruckSaug);
    else if (!r.fehltSaug.isEmpty())
        fehlt(t(908, "Saugseitiges MAG"), r.fehltSaug);
}

// The test on tools keeps a source without tools from dereferencing null; ausgabeVon then receives
// a null pointer of its own.
std::optional<t_Ausgabe_Druckerhoehung> TAusdruckTeilQuelle::druckerhoehung() {
    return ausgabeVon(tools ? tools->getDruckerhoehung() : nullptr);
}

// Describes this part to the printout: its program part, the builder bound to the source method
// above, and the choice of sections. nurInhalt leaves the pointers for generators, system and
// filling pressure null, so erstelleSeiten prints just the sections of druckerhoehung1, or the
// title and rows of druckerhoehung2, before the article table. The result points into the content
// passed in, which must outlive it. inhalt1MitBild keeps its default of true, matching the usage
// sections added above.
TAusdruckTeil ausdruckDruckerhoehung() {
    return {DRUCKERHOEHUNG, &baueAusQuelle<&TAusdruckQuelle::druckerhoehung>,
            [](const TRecPrint& c) { return nurInhalt(c.druckerhoehung1, c.druckerhoehung2); }};
}
