#pragma once

#include "modules/DruckerhoehungEingabe.h"

#include <QString>

// The two sides of a booster station that can each have a vessel.
enum t_enumMagArt : int { SAUGSEITIG = 0, DRUCKSEITIG = 1 };

// The pressure-boosting part's result as the outputs read it. foerderhoehe holds the maximum volume
// flow in m³/h (the same value as volumenstrom): the printout shows it as that flow and the offer
// database keeps it in its column of that name.
struct t_Ausgabe_Druckerhoehung {
    int pumpenanzahl = 0;
    double volumenstrom = 0.0;
    t_enumDruckerhoehungPumpenleistung pumpenleistung = BIS4KW;
    int schaltungen = 0;
    t_enumDruckerhoehungPumpenregelung pumpenregelung = KASKADE;
    QString pumpenbetrieb;
    int anschlussIndex = 0;
    QString anschluss;
    bool zuleitungUnmittelbar = false;
    QString dreckwasser;
    t_enumDruckerhoehungBerechnungsart berechnungsart = DIN1988;
    QString berechnung;
    double versorgungsdruck = 0.0;
    double ruhedruck = 0.0;
    double foerderhoehe = 0.0;
    double einschaltdruck = 0.0;
    double ausschaltdruck = 0.0;
    double volumenvorgabe = 0.0;
    int maxFoerderhoehe = 0;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    bool ergebnisDruckseitig = false;
    bool ergebnisSaugseitig = false;
    QString ergebnisBezeichnungDruck;
    QString ergebnisArtNrDruck;
    QString ergebnisBezeichnungSaug;
    QString ergebnisArtNrSaug;

    bool operator==(const t_Ausgabe_Druckerhoehung&) const = default;
};
