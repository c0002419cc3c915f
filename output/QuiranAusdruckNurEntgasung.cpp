// The printout content of degassing only.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranFeldstellen.h"

#include "foundation/QuiranTools.h"

// Builds the list for this result type as a specialization of baueListe: the recommendation comes
// ready from empfehlungAbschnitt, then the data record is filled and appended to entgasung1. The
// rows go into FContent directly, so a second call would add them again.
template <> void TAusdruckXML::baueListe(const t_Ausgabe_NurEntgasung& r) {
    TArrElements1& c = FContent.entgasung1.content1;
    const QString barUe = t(291, "bar(ü)");
    c.append(empfehlungAbschnitt(t(717, "Nur Entgasung"), r.ergebnisBezeichnung, r.ergebnisArtNr));

    TRecElements1 daten;
    daten.headline = abschnitt(t(851, "Data of the system to be deaerated"));
    addContent1(daten.line, {t(767, "Content hot water-heating system"), n(r.inhalt, 0), t(615, "Liter")});
    addContent1(daten.line, {t(1705, "Pressurization system"), r.druckhaltesystem}, {alUndefined, alLeft});
    // The number of decimals is chosen from the value itself, and the same value must be passed to
    // both calls. The safety valve's pressure keeps its fixed single decimal.
    addContent1(daten.line, {t(1707, "Minimum operating pressure"),
                             n(r.mindestbetriebsdruck, druckStellen(r.mindestbetriebsdruck)), barUe});
    addContent1(daten.line, {t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), barUe});
    addContent1(daten.line,
                {t(1359, "Maximum system pressure"), n(r.enddruck, druckStellen(r.enddruck)), barUe});
    addLeerzeile(daten.line);
    addEinzelzeile(
        daten.line,
        QStringLiteral("%1: %2").arg(t(221, "Requirements regarding functioning"), r.anforderungen),
        alUndefined);
    c.append(daten);
}

template <> void TAusdruckXML::baueBlatt(const t_Ausgabe_NurEntgasung& r) {
    // Counterpart of baueListe that fills entgasung2, with a symbol cell in each value row. The
    // decimals are chosen as in the list, so both show a pressure alike.
    TRecEntgasung2& e = FContent.entgasung2;
    const QString barUe = t(291, "bar(ü)");
    e.headline = abschnitt(t(851, "Daten des zu entgasenden Systems"));
    TArrContent2& c = e.content1;
    addContent2(c,
                {t(767, "Content hot water-heating system"), t(860, "Va"), n(r.inhalt, 0), t(615, "Liter")});
    addContent2(c, {t(1705, "Pressurization system"), QString(), r.druckhaltesystem, QString()});
    addContent2(c, {t(1707, "Minimum operating pressure"), t(798, "po"),
                    n(r.mindestbetriebsdruck, druckStellen(r.mindestbetriebsdruck)), barUe});
    addContent2(c, {t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(1359, "Maximum system pressure"), t(2966, "pe"),
                    n(r.enddruck, druckStellen(r.enddruck)), barUe});
    addContent2(c, {QStringLiteral(" "), QString(), QString(), QString()});
    addContent2(
        c, {QStringLiteral("%1: %2").arg(t(221, "Requirements regarding functioning"), r.anforderungen)});
}

// Without tools the null pointer is handed on, and ausgabeVon decides what the optional holds.
std::optional<t_Ausgabe_NurEntgasung> TAusdruckTeilQuelle::nurEntgasung() {
    // A project of a build without the part's manager carries the part as it was stored.
    return ausgabeVon(tools ? tools->getNurEntgasung() : nullptr);
}

TAusdruckTeil ausdruckNurEntgasung() {
    // Ties the part's identifier to the function that builds it from a source and to the check on
    // its content. The check looks at the two records filled above; a third record would have to
    // be added there.
    return {NUR_ENTGASUNG, &baueAusQuelle<&TAusdruckQuelle::nurEntgasung>,
            [](const TRecPrint& c) { return nurInhalt(c.entgasung1, c.entgasung2); }};
}
