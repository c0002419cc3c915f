// The offer database's record of the heating plant.

#include "database/quiranPelmSpalten.h"

// Lays a heating plant out as one wide row: nine generators in numbered columns, then the plant's
// single values, the measuring points and the water make-up values. The writer below passes these
// columns to pelmTeilsatz, which binds them in the order built here. An empty record run through
// the same function defines the table, so no column may depend on a value. A database that already
// has its schema keeps its old column names, so a name changed here would no longer match its
// table.
t_PelmSpalten TQuiranPelm::spalten(const t_PelmHeizungsanlage& w) {
    TPelmSpaltenliste s;
    // The generators are a fixed array, so all nine groups are there even for a plant with one
    // generator, and no padding is needed as it is for the lists of the geothermal source.
    for (std::size_t k = 0; k < w.waermeerzeuger.size(); ++k) {
        const t_AusgabeErzeugerdaten& e = w.waermeerzeuger[k];
        // Columns count from 1 while the array counts from 0: k = 0 gives TypWE1 and k = 8 gives
        // TypWE9.
        const QString n = QString::number(k + 1);
        s.t(QLatin1String("TypWE") + n, e.typ, 40, true)
            .n(QLatin1String("LeistungWE") + n, e.leistung)
            .n(QLatin1String("InhaltWE") + n, e.inhalt)
            .adl(n, e.adlKlein, e.adlGross);
    }
    // The totals go through the same call as the single generators, with the word Gesamt in place
    // of the number. The column names that follow are identifiers of the table and not display
    // texts: OrbiquenKorrektur takes dorvikenKorrektur, and Waremeerzeugerinhalt has to stay
    // spelled as it is to match existing tables.
    s.adl(QStringLiteral("Gesamt"), w.adlKleinGesamt, w.adlGrossGesamt)
        .n(QStringLiteral("Vorlauftemperatur"), w.vorlauftemperatur)
        .n(QStringLiteral("Rücklauftemperatur"), w.ruecklauftemperatur)
        .n(QStringLiteral("Ausdehnungskoeffizient"), w.ausdehnungskoeffizient)
        .n(QStringLiteral("Frostschutz"), w.frostschutz)
        .n(QStringLiteral("Mindestbetriebsdruck"), w.mindestbetriebsdruck)
        .i(QStringLiteral("OrbiquenKorrektur"), w.dorvikenKorrektur)
        .n(QStringLiteral("Anlagenenddruck"), w.anlagenenddruck)
        .n(QStringLiteral("STB"), w.stb)
        .n(QStringLiteral("Statischer Druck"), w.statischerDruck)
        .n(QStringLiteral("AnsprechdruckSV"), w.ansprechdruckSV)
        .n(QStringLiteral("DruckbegrenzerMin"), w.druckbegrenzerMin)
        .n(QStringLiteral("DruckbegrenzerMax"), w.druckbegrenzerMax)
        .i(QStringLiteral("Anforderungen"), w.anforderungen)
        .roh(QStringLiteral("Funktionsanforderungen"), w.funktionsanforderungen)
        .n(QStringLiteral("DurchmesserMax"), w.durchmesserMax)
        .n(QStringLiteral("AufstellhöheMax"), w.aufstellhoeheMax)
        .n(QStringLiteral("RadiatorenKW"), w.radiatorenKW)
        .n(QStringLiteral("RadiatorenP"), w.radiatorenP)
        .n(QStringLiteral("RadiatorenInh"), w.radiatorenInh)
        .n(QStringLiteral("PlattenKW"), w.plattenKW)
        .n(QStringLiteral("PlattenP"), w.plattenP)
        .n(QStringLiteral("PlattenInh"), w.plattenInh)
        .n(QStringLiteral("LüftungKW"), w.lueftungKW)
        .n(QStringLiteral("LüftungP"), w.lueftungP)
        .n(QStringLiteral("LüftungInh"), w.lueftungInh)
        .n(QStringLiteral("KonvektorenKW"), w.konvektorenKW)
        .n(QStringLiteral("KonvektorenP"), w.konvektorenP)
        .n(QStringLiteral("KonvektorenInh"), w.konvektorenInh)
        .n(QStringLiteral("FußbodenheizungKW"), w.fussbodenheizungKW)
        .n(QStringLiteral("FußbodenheizungP"), w.fussbodenheizungP)
        .n(QStringLiteral("FußbodenheizungInh"), w.fussbodenheizungInh)
        .n(QStringLiteral("RohrnetzKW"), w.rohrnetzKW)
        .n(QStringLiteral("RohrnetzP"), w.rohrnetzP)
        .n(QStringLiteral("RohrnetzInh"), w.rohrnetzInh)
        .n(QStringLiteral("Fernleitung"), w.fernleitung)
        .n(QStringLiteral("Sonstiges"), w.sonstiges)
        .n(QStringLiteral("Anlageninhalt"), w.anlageninhalt)
        .n(QStringLiteral("Waremeerzeugerinhalt"), w.waermeerzeugerInhalt)
        .n(QStringLiteral("Pufferspeicher"), w.pufferspeicher)
        .n(QStringLiteral("Anlageninhalt_GS"), w.anlageninhaltGS)
        .n(QStringLiteral("Ausdehnungsvolumen"), w.ausdehnungsvolumen)
        .n(QStringLiteral("WasservorlageP"), w.wasservorlageP)
        .n(QStringLiteral("WasservorlageL"), w.wasservorlageL)
        .n(QStringLiteral("WasservorlageEff"), w.wasservorlageEff)
        .n(QStringLiteral("WasservorlageInh"), w.wasservorlageInh)
        .b(QStringLiteral("DS"), w.ds);
    // Twelve values, for the points 10 to 120. Their place between DS and Nachspeisedruck is part
    // of the column order.
    s.messpunkte(w.messpunkt);
    s.n(QStringLiteral("Nachspeisedruck"), w.nachspeisedruck)
        .n(QStringLiteral("HaerteIST"), w.haerteIST)
        .n(QStringLiteral("HaerteSOLL"), w.haerteSOLL);
    return s.s;
}

bool TQuiranPelm::pelmHeizungsanlage(int angebotID, int positionsID, const t_PelmHeizungsanlage& w,
                                     bool ueberschreiben) {
    return pelmTeilsatz(HEIZUNGSANLAGE, angebotID, positionsID, spalten(w), ueberschreiben);
}
