#pragma once

#include "database/quiranDatabaseRecords.h"

#include <QString>

// The solar plant's result as the outputs read it.
struct t_Ausgabe_Solaranlage {
    double kollektorinhalt = 0.0;
    double kollektorflaeche = 0.0;
    double rohrleitung = 0.0;
    double waermeuebertragerUndPuffer = 0.0;
    double anlagevolumen = 0.0;
    double stillstand = 0.0;
    double minTemp = 0.0;
    double frostschutz = 0.0;
    double ausdehnungsfaktor = 0.0;
    double statischerDruck = 0.0;
    double verdampfungsdruck = 0.0;
    double verdampfungstemp = 0.0;
    double druckdifferenzPumpe = 0.0;
    double mindestbetriebsdruck = 0.0;
    double ansprechdruckSV = 0.0;
    double enddruck = 0.0;
    double hoehe = 0.0;
    double durchmesser = 0.0;
    t_arrFuelldruck fuelldrucktabelle;
    double fuelldruck = 0.0;
    QString verdampfungsart;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;

    bool operator==(const t_Ausgabe_Solaranlage&) const = default;
};
