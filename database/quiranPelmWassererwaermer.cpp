// The offer database's record of the water heater.

#include "database/quiranPelmSpalten.h"

t_PelmSpalten TQuiranPelm::spalten(const t_PelmWassererwaermer& w) {
    TPelmSpaltenliste s;
    s.n(QStringLiteral("Leistung"), w.leistung)
        .n(QStringLiteral("Volumen"), w.volumen)
        .n(QStringLiteral("Temperatur"), w.temperatur)
        .n(QStringLiteral("MinTemp"), w.minTemp)
        .n(QStringLiteral("Ausdehnungsfaktor"), w.ausdehnungsfaktor)
        .n(QStringLiteral("Ruhedruck"), w.ruhedruck)
        .n(QStringLiteral("Vordruck"), w.vordruck)
        .n(QStringLiteral("AnsprechdruckSV"), w.ansprechdruckSV)
        .n(QStringLiteral("DurchmesserMax"), w.durchmesserMax)
        .n(QStringLiteral("AufstellhöheMax"), w.aufstellhoeheMax)
        .n(QStringLiteral("Pumpenzulaufdruck"), w.pumpenzulaufdruck)
        .i(QStringLiteral("ByPass"), w.byPass)
        .b(QStringLiteral("Trinkwasser"), w.trinkwasser)
        .n(QStringLiteral("Spitzenvolumenstrom"), w.spitzenvolumenstrom);
    return s.s;
}

bool TQuiranPelm::pelmWassererwaermer(int angebotID, int positionsID, const t_PelmWassererwaermer& w,
                                      bool ueberschreiben) {
    return pelmTeilsatz(WASSERERWAERMER, angebotID, positionsID, spalten(w), ueberschreiben);
}
