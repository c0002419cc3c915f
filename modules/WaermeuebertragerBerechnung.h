#pragma once

#include <QString>

// The heat exchanger's result as the printout and the offer database read it: the values of the
// outside engine's last calculation and of the product chosen from its result. Without a result the
// texts are empty and the numbers 0.
struct t_Ausgabe_Waermeuebertrager {
    QString schaltung;
    double leistungSoll = 0.0;
    QString priMedium;
    double priKonzentration = 0.0;
    double priVolumenstrom = 0.0;
    double priEintritt = 0.0;
    double priAustritt = 0.0;
    double priAustrittIst = 0.0;
    double priDruckverlustSoll = 0.0;
    double priDruckverlustIst = 0.0;
    double priSpezWaermekap = 0.0;
    double priDichte = 0.0;
    double priWaermeleit = 0.0;
    double priViskositaet = 0.0;
    QString sekMedium;
    double sekKonzentration = 0.0;
    double sekVolumenstrom = 0.0;
    double sekEintritt = 0.0;
    double sekAustritt = 0.0;
    double sekAustrittIst = 0.0;
    double sekDruckverlustSoll = 0.0;
    double sekDruckverlustIst = 0.0;
    double sekSpezWaermekap = 0.0;
    double sekDichte = 0.0;
    double sekWaermeleit = 0.0;
    double sekViskositaet = 0.0;
    double deltaTmLn = 0.0;
    double kWert = 0.0;
    int plattenzahl = 0;
    double waermeflaecheSoll = 0.0;
    double waermeflaecheIst = 0.0;
    double flaechenueberschuss = 0.0;
    QString matPlatten;
    QString matLot;
    QString matAnschluesse;
    QString skizzeName;
    double skizzeDurchmesser = 0.0;
    double skizzeHoehe = 0.0;
    double skizzeBreite = 0.0;
    double skizzeLaenge = 0.0;
    double skizzeGewicht = 0.0;
    QString bezeichnung;
    QString artikelNr;
    double leistungIst = 0.0;
    double vFaktor = 0.0;
    int schaltungParallel = 0;
    int schaltungReihe = 0;
    double minBetriebstemp = 0.0;
    double maxBetriebstemp = 0.0;
    double minBetriebsdruck = 0.0;
    double maxBetriebsdruck = 0.0;
    double pruefdruck = 0.0;
    QString anschluesse;

    bool operator==(const t_Ausgabe_Waermeuebertrager&) const = default;
};
