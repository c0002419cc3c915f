#pragma once

#include "database/quiranDatabaseRecords.h"

#include <QList>
#include <QString>

// The chilled- or cooling-water network's result as the outputs read it. Without a result of the
// whole network the result texts are empty, its values 0 and the filling-pressure table empty.
struct t_Ausgabe_Kaltwassernetz {
    t_ArrAusgabeErzeugerdaten erzeugerDaten;
    t_AusgabeErzeugerdaten erzeugerGesamt;
    double kuehlregister = 0.0;
    double rohrnetz = 0.0;
    double fernleitungen = 0.0;
    double pufferspeicher = 0.0;
    double sonstiges = 0.0;
    double gesamtinhalt = 0.0;
    double wasservorlageGewP = 0.0;
    double wasservorlageGewL = 0.0;
    double vorlauftemperatur = 0.0;
    double ruecklauftemperatur = 0.0;
    double minTemp = 0.0;
    double maxTemp = 0.0;
    double ausdehnungskoeffizient = 0.0;
    double ausdehnungsvolumen = 0.0;
    double frostschutz = 0.0;
    double mindestbetriebsdruck = 0.0;
    double anlagenenddruck = 0.0;
    double statischerDruck = 0.0;
    double zulaufdruck = 0.0;
    double ansprechdruckSV = 0.0;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    int anforderungen = 0;
    QString anforderungenStr;
    double wasservorlageEff = 0.0;
    double wasservorlageInh = 0.0;
    bool ds = false;
    int dorvikenKorrektur = 0;
    t_arrFuelldruck fuelldrucktabelle;
    double dsFuelldruck = 0.0;
    QList<double> messpunkte;
    bool einzelabsicherung = false;
    QString einzelabsicherungStr;
    double wasserhaerte = 0.0;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;
    QString ergebnisDsZusatzGG;
    QString ergebnisDsZusatzFG;

    bool operator==(const t_Ausgabe_Kaltwassernetz&) const = default;
};
