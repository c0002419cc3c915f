#pragma once

// Output records of every part other than the heating plant, hand-filled as their managers would hand
// them over, and a source that hands them to the printout content.

#include "AusgabeTestQuelle.h"

#include <QImage>
#include <QPainter>

// Output records and a vessel usage as the part managers would hand them over.
class TTestQuelle : public TBeispielQuelle {
public:
    std::optional<t_Behaelternutzung> behaelternutzung(t_enumProgrammteil, t_enumMagArt seite,
                                                       bool) override {
        seiten << seite;
        return nutzung;
    }
    // Every part's record and the vessel usage.
    void alleTeile();

    std::optional<t_Behaelternutzung> nutzung;
    QList<t_enumMagArt> seiten;
};

// The parts other than the heating plant, each with the name of its golden file.
inline const std::pair<t_enumProgrammteil, const char*> andereTeile[] = {
    {KALTWASSERNETZ, "kaltwassernetz"},   {ERDWAERMEQUELLE, "erdwaermequelle"},
    {WASSERERWAERMER, "wassererwaermer"}, {SYSTEMKREIS, "systemkreis"},
    {SOLARANLAGE, "solaranlage"},         {NUR_ENTGASUNG, "nur_entgasung"},
    {DRUCKERHOEHUNG, "druckerhoehung"},   {WAERMEUEBERTRAGER, "waermeuebertrager"},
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

// A part's example record with the vessel its sizing chose.
template <class R> R mitBehaelter(R r, const QString& bezeichnung, const QString& artNr) {
    r.ergebnisBezeichnung = bezeichnung;
    r.ergebnisArtNr = artNr;
    return r;
}

inline t_Ausgabe_Kaltwassernetz kaltwasser() {
    t_Ausgabe_Kaltwassernetz r = beispielKaltwasser(fuelldrucktabelle());
    r.erzeugerDaten = {
        {QStringLiteral("Kältemaschine"), 250, 120, QStringLiteral("DN 25"), QStringLiteral("DN 32")},
        {QStringLiteral("Kühlturm"), 400, 300, QStringLiteral("DN 32"), QStringLiteral("DN 40")},
        {QStringLiteral("Wärmeübertrager"), 1250, 60, QStringLiteral("DN 40"), QStringLiteral("DN 50")}};
    r.erzeugerGesamt = {QString(), 1900, 480, QStringLiteral("DN 50"), QStringLiteral("DN 65")};
    r.gesamtinhalt = 5530;
    r.wasservorlageGewL = 27.65;
    r.ausdehnungsvolumen = 34.8;
    r.einzelabsicherungStr = QStringLiteral("Nein");
    return mitBehaelter(r, QStringLiteral("1 x N 400"), QStringLiteral("8306045"));
}

inline TRecAusgabeErdwaermequelle erdwaerme() {
    return mitBehaelter(beispielErdwaerme(fuelldrucktabelle()), QStringLiteral("1 x N 25"),
                        QStringLiteral("8302045"));
}

inline t_Ausgabe_Wassererwaermer wassererwaermer() {
    return mitBehaelter(beispielWassererwaermer(), QStringLiteral("1 x W 25"), QStringLiteral("8320045"));
}

inline t_Ausgabe_Systemkreis systemkreis() {
    return mitBehaelter(beispielSystemkreis(fuelldrucktabelle()), QStringLiteral("1 x N 80"),
                        QStringLiteral("8306080"));
}

inline t_Ausgabe_Solaranlage solaranlage() {
    return mitBehaelter(beispielSolaranlage(fuelldrucktabelle()), QStringLiteral("1 x S 50"),
                        QStringLiteral("8310050"));
}

inline t_Ausgabe_NurEntgasung entgasung() {
    t_Ausgabe_NurEntgasung r;
    r.inhalt = 15000;
    r.druckhaltesystem = QStringLiteral("Membran-Druckausdehnungsgefäß (MAG)");
    r.mindestbetriebsdruck = 1.5;
    r.enddruck = 2.5;
    r.ansprechdruckSV = 3;
    r.anforderungen = QStringLiteral("autom. Nachspeisung / zentrale automatische Entgasung");
    return mitBehaelter(r, QStringLiteral("Undrolis 1"), QStringLiteral("6811105"));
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
    r.nennvolumenSaug = 500;
    r.vordruckSaug = 2.0;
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

// Qualified, since the source's own accessors carry the same names as the builders.
inline void TTestQuelle::alleTeile() {
    kw = ::kaltwasser();
    ewq = ::erdwaerme();
    ww = ::wassererwaermer();
    sk = ::systemkreis();
    solar = ::solaranlage();
    entg = ::entgasung();
    dea = ::druckerhoehung();
    wt = ::waermeuebertrager();
    nutzung = ::nutzung();
}
