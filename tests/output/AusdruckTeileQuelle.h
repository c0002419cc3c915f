#pragma once

// Output records of every part other than the heating plant, hand-filled as their managers would hand
// them over, and a source that hands them to the printout content.

#include "output/QuiranAusdruckXML.h"

#include <QImage>
#include <QPainter>

// Output records and a vessel usage as the part managers would hand them over.
class TTestQuelle : public TAusdruckQuelle {
public:
    std::optional<t_Ausgabe_Kaltwassernetz> kaltwassernetz() override { return kw; }
    std::optional<TRecAusgabeErdwaermequelle> erdwaermequelle() override { return ewq; }
    std::optional<t_Ausgabe_Wassererwaermer> wassererwaermer() override { return ww; }
    std::optional<t_Ausgabe_Systemkreis> systemkreis() override { return sk; }
    std::optional<t_Ausgabe_Solaranlage> solaranlage() override { return solar; }
    std::optional<t_Ausgabe_NurEntgasung> nurEntgasung() override { return entg; }
    std::optional<t_Ausgabe_Druckerhoehung> druckerhoehung() override { return dea; }
    std::optional<t_Ausgabe_Waermeuebertrager> waermeuebertrager() override { return wt; }
    std::optional<t_Behaelternutzung> behaelternutzung(t_enumProgrammteil, t_enumMagArt seite,
                                                       bool) override {
        seiten << seite;
        return nutzung;
    }

    std::optional<t_Ausgabe_Kaltwassernetz> kw;
    std::optional<TRecAusgabeErdwaermequelle> ewq;
    std::optional<t_Ausgabe_Wassererwaermer> ww;
    std::optional<t_Ausgabe_Systemkreis> sk;
    std::optional<t_Ausgabe_Solaranlage> solar;
    std::optional<t_Ausgabe_NurEntgasung> entg;
    std::optional<t_Ausgabe_Druckerhoehung> dea;
    std::optional<t_Ausgabe_Waermeuebertrager> wt;
    std::optional<t_Behaelternutzung> nutzung;
    QList<t_enumMagArt> seiten;
};

inline t_Behaelternutzung nutzung() {
    t_Behaelternutzung n;
    n.bild = QImage(NUTZUNGSBILD_BREITE, NUTZUNGSBILD_HOEHE, QImage::Format_RGB32);
    n.bild.fill(Qt::white);
    QPainter(&n.bild).fillRect(20, 40, 700, 120, Qt::darkGreen);
    n.vnSoll = 123.45;
    n.wasser = 12.5;
    n.gesamtvolumen = 1400;
    return n;
}

inline t_arrFuelldruck fuelldrucktabelle() {
    return {{10, 1.234}, {20, 1.3}, {30, 1.45}};
}

inline t_Ausgabe_Kaltwassernetz kaltwasser() {
    t_Ausgabe_Kaltwassernetz r;
    r.erzeugerDaten = {
        {QStringLiteral("Kältemaschine"), 250, 120, QStringLiteral("DN 25"), QStringLiteral("DN 32")},
        {QStringLiteral("Kühlturm"), 400, 300, QStringLiteral("DN 32"), QStringLiteral("DN 40")},
        {QStringLiteral("Wärmeübertrager"), 1250, 60, QStringLiteral("DN 40"), QStringLiteral("DN 50")}};
    r.erzeugerGesamt = {QString(), 1900, 480, QStringLiteral("DN 50"), QStringLiteral("DN 65")};
    r.kuehlregister = 1500;
    r.rohrnetz = 2200;
    r.fernleitungen = 300;
    r.pufferspeicher = 1000;
    r.sonstiges = 50;
    r.gesamtinhalt = 5530;
    r.wasservorlageGewP = 0.5;
    r.wasservorlageGewL = 27.65;
    r.vorlauftemperatur = 6;
    r.ruecklauftemperatur = 12;
    r.minTemp = 4;
    r.maxTemp = 35;
    r.ausdehnungskoeffizient = 0.63;
    r.ausdehnungsvolumen = 34.8;
    r.frostschutz = 30;
    r.mindestbetriebsdruck = 1.8;
    r.anlagenenddruck = 2.5;
    r.statischerDruck = 1.5;
    r.zulaufdruck = 0.5;
    r.ansprechdruckSV = 3.0;
    r.durchmesserMax = 1000;
    r.aufstellhoeheMax = 2500;
    r.anforderungenStr = QStringLiteral("Druck halten / Volumen ausgleichen");
    r.wasservorlageEff = 0.8;
    r.wasservorlageInh = 44;
    r.fuelldrucktabelle = fuelldrucktabelle();
    r.einzelabsicherungStr = QStringLiteral("Nein");
    r.ergebnisBezeichnung = QStringLiteral("1 x N 400");
    r.ergebnisArtNr = QStringLiteral("8306045");
    return r;
}

inline TRecAusgabeErdwaermequelle erdwaerme() {
    TRecAusgabeErdwaermequelle r;
    r.vorlauftemperatur = 35;
    r.ruecklauftemperatur = 28;
    r.minTemp = -5;
    r.maxTemp = 30;
    r.ausdehnungskoeffizient = 0.45;
    r.frostschutz = 25;
    r.statischerDruck = 1.2;
    r.zulaufdruck = 0.3;
    r.mindestbetriebsdruck = 1.5;
    r.anlagenenddruck = 2.5;
    r.ansprechdruckSV = 3;
    r.erzeugerDaten = {
        {QStringLiteral("Sole/Wasser"), 12.5, 8, QStringLiteral("DN 20"), QStringLiteral("DN 20"), 9.75},
        {QStringLiteral("Sole/Wasser"), 16, 10, QStringLiteral("DN 20"), QStringLiteral("DN 25"), 12.25}};
    r.erzeugerGesamt = {QString(), 28.5, 18, QStringLiteral("DN 25"), QStringLiteral("DN 32"), 22};
    r.verbraucherDaten = {{QStringLiteral("Erdsonde DN 32"), 400, 216}};
    r.verbraucherGesamt = {QString(), 400, 216};
    r.sonstiges = 20;
    r.anlageninhalt = 236;
    r.gesamtinhalt = 254;
    r.wasservorlageGewP = 0.5;
    r.wasservorlageGewL = 1.27;
    r.durchmesserMax = 800;
    r.aufstellhoeheMax = 1800;
    r.anforderungenStr = QStringLiteral("Druck halten / Volumen ausgleichen");
    r.wasservorlageEff = 1.2;
    r.wasservorlageInh = 3;
    r.ergebnisBezeichnung = QStringLiteral("1 x N 25");
    r.ergebnisArtNr = QStringLiteral("8302045");
    r.fuelldrucktabelle = fuelldrucktabelle();
    return r;
}

inline t_Ausgabe_Wassererwaermer wassererwaermer() {
    t_Ausgabe_Wassererwaermer r;
    r.leistung = 45;
    r.volumen = 750;
    r.maxTemperatur = 60;
    r.minTemperatur = 10;
    r.ausdehnungsfaktor = 1.67;
    r.ruhedruck = 4.2;
    r.vordruck = 4.0;
    r.ansprechdruckSV = 6;
    r.spitzenvolumenstrom = 2.35;
    r.durchmesserMax = 600;
    r.aufstellhoeheMax = 1500;
    r.ergebnisBezeichnung = QStringLiteral("1 x W 25");
    r.ergebnisArtNr = QStringLiteral("8320045");
    return r;
}

inline t_Ausgabe_Systemkreis systemkreis() {
    t_Ausgabe_Systemkreis r;
    r.leistung = 180;
    r.inhalt = 1250;
    r.vorlauftemperatur = 80;
    r.ruecklauftemperatur = 60;
    r.ausdehnungskoeffizient = 2.55;
    r.frostschutz = 0;
    r.mindestbetriebsdruck = 1.5;
    r.anlagenenddruck = 2.5;
    r.fuelldruck = 1.7;
    r.stw = 95;
    r.statischerDruck = 1.3;
    r.ansprechdruckSV = 3;
    r.durchmesserMax = 2000;
    r.aufstellhoeheMax = 8000;
    r.wasservorlageGew = {0.5, 6.25};
    r.wasservorlageEff = 0.9;
    r.wasservorlageInh = 11;
    r.fuelldrucktabelle = fuelldrucktabelle();
    r.ergebnisBezeichnung = QStringLiteral("1 x N 80");
    r.ergebnisArtNr = QStringLiteral("8306080");
    return r;
}

inline t_Ausgabe_Solaranlage solaranlage() {
    t_Ausgabe_Solaranlage r;
    r.kollektorinhalt = 12;
    r.kollektorflaeche = 24.6;
    r.rohrleitung = 18.4;
    r.waermeuebertragerUndPuffer = 6;
    r.anlagevolumen = 36.4;
    r.stillstand = 130;
    r.minTemp = -20;
    r.frostschutz = 40;
    r.ausdehnungsfaktor = 9.1;
    r.statischerDruck = 1.0;
    r.verdampfungsdruck = 0.8;
    r.verdampfungstemp = 120;
    r.mindestbetriebsdruck = 2.0;
    r.ansprechdruckSV = 6;
    r.enddruck = 5.5;
    r.hoehe = 1200;
    r.durchmesser = 500;
    r.fuelldrucktabelle = fuelldrucktabelle();
    r.fuelldruck = 2.3;
    r.verdampfungsart = QStringLiteral("Verdampfung im Kollektor möglich");
    r.ergebnisBezeichnung = QStringLiteral("1 x S 50");
    r.ergebnisArtNr = QStringLiteral("8310050");
    return r;
}

inline t_Ausgabe_NurEntgasung entgasung() {
    t_Ausgabe_NurEntgasung r;
    r.inhalt = 15000;
    r.druckhaltesystem = QStringLiteral("Membran-Druckausdehnungsgefäß (MAG)");
    r.mindestbetriebsdruck = 1.5;
    r.enddruck = 2.5;
    r.ansprechdruckSV = 3;
    r.anforderungen = QStringLiteral("autom. Nachspeisung / zentrale automatische Entgasung");
    r.ergebnisBezeichnung = QStringLiteral("Undrolis 1");
    r.ergebnisArtNr = QStringLiteral("6811105");
    return r;
}

inline t_Ausgabe_Druckerhoehung druckerhoehung() {
    t_Ausgabe_Druckerhoehung r;
    r.pumpenanzahl = 3;
    r.volumenstrom = 12.5;
    r.foerderhoehe = 12.5;
    r.schaltungen = 15;
    r.pumpenbetrieb = QStringLiteral("Kaskade");
    r.anschluss = QStringLiteral("DN 50");
    r.dreckwasser = QStringLiteral("Nein");
    r.berechnung = QStringLiteral("DIN 1988/DVGW Arbeitsblatt 314");
    r.volumenvorgabe = 0;
    r.versorgungsdruck = 2.5;
    r.ruhedruck = 4.0;
    r.maxFoerderhoehe = 48;
    r.einschaltdruck = 3.5;
    r.ausschaltdruck = 5.5;
    r.durchmesserMax = 750;
    r.aufstellhoeheMax = 1900;
    r.ergebnisSaugseitig = true;
    r.ergebnisBezeichnungSaug = QStringLiteral("1 x W 80");
    r.ergebnisArtNrSaug = QStringLiteral("8320080");
    return r;
}

inline t_Ausgabe_Waermeuebertrager waermeuebertrager() {
    t_Ausgabe_Waermeuebertrager r;
    r.schaltung = QStringLiteral("Parallel 1 * in Reihe 1");
    r.priMedium = QStringLiteral("Wasser");
    r.sekMedium = QStringLiteral("Ethylenglykol");
    r.priKonzentration = 0;
    r.sekKonzentration = 0.3;
    r.priVolumenstrom = 4.3;
    r.sekVolumenstrom = 4.9;
    r.priEintritt = 80;
    r.priAustritt = 60;
    r.sekEintritt = 50;
    r.sekAustritt = 70;
    r.leistungIst = 100;
    r.deltaTmLn = 10;
    r.priDruckverlustIst = 12.34;
    r.sekDruckverlustIst = 15.6;
    r.kWert = 4321.5;
    r.priSpezWaermekap = 4190;
    r.sekSpezWaermekap = 3700;
    r.priDichte = 977.8;
    r.sekDichte = 1030;
    r.priWaermeleit = 2.405;
    r.sekWaermeleit = 1.71;
    r.priViskositaet = 0.404;
    r.sekViskositaet = 1.2;
    r.waermeflaecheIst = 2.346;
    r.flaechenueberschuss = 12.5;
    r.plattenzahl = 1234;
    r.matPlatten = QStringLiteral("1.4401");
    r.matLot = QStringLiteral("99,9% Cu");
    r.matAnschluesse = QStringLiteral("1.4401");
    r.skizzeName = QStringLiteral("WT 25.pdf");
    r.skizzeLaenge = 526;
    r.skizzeBreite = 119;
    r.skizzeHoehe = 287;
    r.skizzeGewicht = 8.4;
    r.bezeichnung = QStringLiteral("brendalux 25");
    r.anschluesse = QStringLiteral("G 1 1/4\"");
    return r;
}
