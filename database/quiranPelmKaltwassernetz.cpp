// The offer database's record of the chilled-water network.

#include "database/quiranPelmSpalten.h"

// Builds the row of a chilled-water network from six chillers, the network's single values and
// seven measuring points, and stores it through pelmTeilsatz. All groups have a fixed size, so an
// empty record yields the full set of columns that the table is laid out from. Unused chillers are
// written with the values they hold and not skipped.
t_PelmSpalten TQuiranPelm::spalten(const t_PelmKaltwassernetz& w) {
    TPelmSpaltenliste s;
    for (std::size_t k = 0; k < w.kaeltemaschine.size(); ++k) {
        const t_AusgabeErzeugerdaten& e = w.kaeltemaschine[k];
        const QString n = QString::number(k + 1);
        // The names carry no WE as those of the heating plant do: the first chiller fills
        // Leistung1 and Inhalt1, the sixth Leistung6 and Inhalt6. The typ of the shared generator
        // record is not stored here.
        s.n(QLatin1String("Leistung") + n, e.leistung)
            .n(QLatin1String("Inhalt") + n, e.inhalt)
            .adl(n, e.adlKlein, e.adlGross);
    }
    s.adl(QStringLiteral("Gesamt"), w.adlKleinGesamt, w.adlGrossGesamt)
        .n(QStringLiteral("Kühlregister"), w.kuehlregister)
        .n(QStringLiteral("Rohrnetz"), w.rohrnetz)
        .n(QStringLiteral("Fernleitungen"), w.fernleitungen)
        .n(QStringLiteral("Pufferspeicher"), w.pufferspeicher)
        .n(QStringLiteral("Sonstiges"), w.sonstiges)
        .n(QStringLiteral("Gesamtinhalt"), w.gesamtinhalt)
        .n(QStringLiteral("WasservorlageP"), w.wasservorlageP)
        .n(QStringLiteral("Vorlauftemperatur"), w.vorlauftemperatur)
        .n(QStringLiteral("Rücklauftemperatur"), w.ruecklauftemperatur)
        .n(QStringLiteral("MinTemp"), w.minTemp)
        .n(QStringLiteral("MaxTemp"), w.maxtemp)
        .n(QStringLiteral("Ausdehnungskoeffizient"), w.ausdehnungskoeffizient)
        .n(QStringLiteral("Frostschutz"), w.frostschutz)
        .n(QStringLiteral("Mindestbetriebsdruck"), w.mindestbetriebsdruck)
        .n(QStringLiteral("Anlagenenddruck"), w.anlagenenddruck)
        .n(QStringLiteral("Statischer Druck"), w.statischerDruck)
        .n(QStringLiteral("Zulaufdruck"), w.zulaufdruck)
        .n(QStringLiteral("AnsprechdruckSV"), w.ansprechdruckSV)
        .n(QStringLiteral("DurchmesserMax"), w.durchmesserMax)
        .n(QStringLiteral("AufstellhöheMax"), w.aufstellhoeheMax)
        .i(QStringLiteral("Anforderungen"), w.anforderungen)
        .n(QStringLiteral("WasservorlageEff"), w.wasservorlageEff)
        .n(QStringLiteral("WasservorlageInh"), w.wasservorlageInh)
        .b(QStringLiteral("DS"), w.ds)
        .i(QStringLiteral("OrbiquenKorrektur"), w.dorvikenKorrektur);
    // The array holds seven values, for the points 10 to 70, where the heating plant passes twelve
    // to the same call. They close the record.
    s.messpunkte(w.messpunkt);
    return s.s;
}

bool TQuiranPelm::pelmKaltwassernetz(int angebotID, int positionsID, const t_PelmKaltwassernetz& w,
                                     bool ueberschreiben) {
    return pelmTeilsatz(KALTWASSERNETZ, angebotID, positionsID, spalten(w), ueberschreiben);
}
