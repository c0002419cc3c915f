#pragma once

#include "database/quiranDatabaseRecords.h"
#include "heating/AusdehnungBerechnung.h"

#include <QList>
#include <QString>

// The separate system circuit's result as the outputs read it.
struct t_Ausgabe_Systemkreis {
    double leistung = 0.0;
    double inhalt = 0.0;
    double vorlauftemperatur = 0.0;
    double ruecklauftemperatur = 0.0;
    double ausdehnungskoeffizient = 0.0;
    double frostschutz = 0.0;
    double mindestbetriebsdruck = 0.0;
    double anlagenenddruck = 0.0;
    double fuelldruck = 0.0;
    double stw = 0.0;
    double statischerDruck = 0.0;
    double ansprechdruckSV = 0.0;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    t_VolumenvorlageAusgabe wasservorlageGew;
    double wasservorlageEff = 0.0;
    double wasservorlageInh = 0.0;
    t_arrFuelldruck fuelldrucktabelle;
    QList<double> messpunkte;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;

    bool operator==(const t_Ausgabe_Systemkreis&) const = default;
};
