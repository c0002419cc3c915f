// The offer database's record of the pressure booster.

#include "database/quiranPelmSpalten.h"

// Turns the values of a pressure booster into named columns and stores them through pelmTeilsatz.
// The same column list, run on an empty record by leereSpalten, lays out the table. It must
// therefore name the same columns whatever the values are, zeros and empty texts included.
t_PelmSpalten TQuiranPelm::spalten(const t_PelmDruckerhoehung& w) {
    TPelmSpaltenliste s;
    s.i(QStringLiteral("Pumpenanzahl"), w.pumpenanzahl)
        .n(QStringLiteral("Volumenstrom"), w.volumenstrom)
        .i(QStringLiteral("Schaltungen"), w.schaltungen)
        .t(QStringLiteral("Pumpenbetrieb"), w.pumpenbetrieb, 50)
        .t(QStringLiteral("Anschluß"), w.anschluss, 10)
        .t(QStringLiteral("Dreckwasser"), w.dreckwasser, 4)
        .t(QStringLiteral("Berechnung"), w.berechnung, 50)
        .n(QStringLiteral("Versorgungsdruck"), w.versorgungsdruck)
        .n(QStringLiteral("Ruhedruck"), w.ruhedruck)
        .n(QStringLiteral("Förderhöhe"), w.foerderhoehe)
        .n(QStringLiteral("Einschaltdruck"), w.einschaltdruck)
        .n(QStringLiteral("Ausschaltdruck"), w.ausschaltdruck)
        .n(QStringLiteral("Volumenvorgabe"), w.volumenvorgabe)
        .n(QStringLiteral("DurchmesserMax"), w.durchmesserMax)
        .n(QStringLiteral("AufstellhöheMax"), w.aufstellhoeheMax);
    return s.s;
}

bool TQuiranPelm::pelmDruckerhoehung(int angebotID, int positionsID, const t_PelmDruckerhoehung& w,
                                     bool ueberschreiben) {
    // The constant picks the table and the type of w picks the spalten overload, so both must
    // stand for the same part.
    return pelmTeilsatz(DRUCKERHOEHUNG, angebotID, positionsID, spalten(w), ueberschreiben);
}
