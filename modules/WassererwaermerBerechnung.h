#pragma once

#include <QString>

// The water heater's result as the printout, the text report, the short overview and the offer
// database read it. Without a sizing result the two result texts are empty.
struct t_Ausgabe_Wassererwaermer {
    double leistung = 0.0;
    double volumen = 0.0;
    double maxTemperatur = 0.0;
    double minTemperatur = 0.0;
    double ausdehnungsfaktor = 0.0;
    double ruhedruck = 0.0;
    double vordruck = 0.0;
    double ansprechdruckSV = 0.0;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    double pumpenzulaufdruck = 0.0;
    int byPass = 0;
    bool trinkwasser = false;
    double spitzenvolumenstrom = 0.0;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;

    bool operator==(const t_Ausgabe_Wassererwaermer&) const = default;
};
