// The offer database's record of degassing only.

#include "database/quiranPelmSpalten.h"

// Stores the five values of a plant that is only degassed, by way of pelmTeilsatz. The column is
// called "Ansprechdruck SV" with a blank, unlike AnsprechdruckSV in the heating and chilled-water
// tables, so names cannot be copied between the records.
t_PelmSpalten TQuiranPelm::spalten(const t_PelmNurEntgasung& w) {
    TPelmSpaltenliste s;
    s.n(QStringLiteral("Inhalt"), w.inhalt)
        .t(QStringLiteral("Druckhaltesystem"), w.druckhaltesystem, 50)
        .n(QStringLiteral("Mindestbetriebsdruck"), w.mindestbetriebsdruck)
        .n(QStringLiteral("Enddruck"), w.enddruck)
        .n(QStringLiteral("Ansprechdruck SV"), w.ansprechdruckSV);
    return s.s;
}

bool TQuiranPelm::pelmNurEntgasung(int angebotID, int positionsID, const t_PelmNurEntgasung& w,
                                   bool ueberschreiben) {
    return pelmTeilsatz(NUR_ENTGASUNG, angebotID, positionsID, spalten(w), ueberschreiben);
}
