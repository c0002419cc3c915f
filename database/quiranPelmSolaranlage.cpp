// The offer database's record of the solar plant.

#include "database/quiranPelmSpalten.h"

// Maps a solar plant's values one to one to columns and stores them through pelmTeilsatz. The list
// is fixed, since an empty record passed through it lays out the table. Several names contain a
// blank, which SQL accepts only in a quoted identifier. PostgreSQL compares quoted names with
// regard to case, so "statischer Druck" here and "Statischer Druck" of the heating plant are
// different names.
t_PelmSpalten TQuiranPelm::spalten(const t_PelmSolaranlage& w) {
    TPelmSpaltenliste s;
    s.n(QStringLiteral("Kollektorinhalt"), w.kollektorinhalt)
        .n(QStringLiteral("Kollektorfläche"), w.kollektorflaeche)
        .n(QStringLiteral("Rohrleitung"), w.rohrleitung)
        .n(QStringLiteral("WT"), w.wt)
        .n(QStringLiteral("Anlagevolumen"), w.anlagevolumen)
        .n(QStringLiteral("Stillstand"), w.stillstand)
        .n(QStringLiteral("MinTemp"), w.minTemp)
        .n(QStringLiteral("Frostschutz"), w.frostschutz)
        .n(QStringLiteral("Ausdehnungsfaktor"), w.ausdehnungsfaktor)
        .n(QStringLiteral("statischer Druck"), w.statischerDruck)
        .n(QStringLiteral("Verdampfungsdruck"), w.verdampfungsdruck)
        .n(QStringLiteral("Verdampfungstemp"), w.verdampfungstemp)
        .n(QStringLiteral("Druckdifferenz Pumpe"), w.druckdifferenzPumpe)
        .n(QStringLiteral("Mindestbetriebsdruck"), w.mindestbetriebsdruck)
        .n(QStringLiteral("Ansprechdruck SV"), w.ansprechdruckSV)
        .n(QStringLiteral("Enddruck"), w.enddruck)
        .n(QStringLiteral("Höhe"), w.hoehe)
        .n(QStringLiteral("Durchmesser"), w.durchmesser)
        .n(QStringLiteral("Fülldruck"), w.fuelldruck);
    return s.s;
}

bool TQuiranPelm::pelmSolaranlage(int angebotID, int positionsID, const t_PelmSolaranlage& w,
                                  bool ueberschreiben) {
    // SOLARANLAGE leads to the table Quiran_Solaranlage, whose layout comes from the overload for
    // t_PelmSolaranlage.
    return pelmTeilsatz(SOLARANLAGE, angebotID, positionsID, spalten(w), ueberschreiben);
}
