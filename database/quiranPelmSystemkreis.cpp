// The offer database's record of the isolated system circuit.

#include "database/quiranPelmSpalten.h"

t_PelmSpalten TQuiranPelm::spalten(const t_PelmSystemkreis& w) {
    TPelmSpaltenliste s;
    s.n(QStringLiteral("Leistung"), w.leistung)
        .n(QStringLiteral("Inhalt"), w.inhalt)
        .n(QStringLiteral("Vorlauftemperatur"), w.vorlauftemperatur)
        .n(QStringLiteral("Rücklauftemperatur"), w.ruecklauftemperatur)
        .n(QStringLiteral("Ausdehnungskoeffizient"), w.ausdehnungskoeffizient)
        .n(QStringLiteral("Frostschutz"), w.frostschutz)
        .n(QStringLiteral("Mindestbetriebsdruck"), w.mindestbetriebsdruck)
        .n(QStringLiteral("Anlagenenddruck"), w.anlagenenddruck)
        .n(QStringLiteral("Fülldruck"), w.fuelldruck)
        .n(QStringLiteral("STW"), w.stw)
        .n(QStringLiteral("Statischer Druck"), w.statischerDruck)
        .n(QStringLiteral("AnsprechdruckSV"), w.ansprechdruckSV)
        .n(QStringLiteral("DurchmesserMax"), w.durchmesserMax)
        .n(QStringLiteral("AufstellhöheMax"), w.aufstellhoeheMax)
        .n(QStringLiteral("WasservorlageP"), w.wasservorlageP)
        .n(QStringLiteral("WasservorlageEff"), w.wasservorlageEff)
        .n(QStringLiteral("WasservorlageInh"), w.wasservorlageInh);
    s.messpunkte(w.messpunkt);
    return s.s;
}

bool TQuiranPelm::pelmSystemkreis(int angebotID, int positionsID, const t_PelmSystemkreis& w,
                                  bool ueberschreiben) {
    return pelmTeilsatz(SYSTEMKREIS, angebotID, positionsID, spalten(w), ueberschreiben);
}
