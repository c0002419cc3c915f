#include "AusgabeTestQuelle.h"

namespace {

t_arrFuelldruck fuelldrucktabelle(int eintraege) {
    t_arrFuelldruck res;
    for (int i = 0; i < eintraege; ++i)
        res.append({10.0 + 5.0 * i, 1.2 + 0.05 * i});
    return res;
}

t_Ausgabe_Heizungsanlage beispiel_heizungsanlage(bool ds) {
    t_Ausgabe_Heizungsanlage r;
    r.erzeugerDaten = {{QStringLiteral("Niedertemperaturkessel"), 300, 120, QStringLiteral("DN 25"),
                        QStringLiteral("DN 32")},
                       {QStringLiteral("Brennwertkessel mit sehr langem Typnamen"), 200, 35.5,
                        QStringLiteral("DN 20"), QStringLiteral("DN 25")}};
    r.erzeugerGesamt = {QString(), 500, 155.5, QStringLiteral("DN 32"), QStringLiteral("DN 40")};
    r.vorlauftemperatur = 70;
    r.ruecklauftemperatur = 50;
    r.ausdehnungskoeffizient = 2.28;
    r.frostschutz = 0;
    r.stb = 100;
    r.statischerDruck = 1.5;
    r.mindestbetriebsdruck = 1.7;
    r.ansprechdruckSV = 3;
    r.anlagenenddruck = 2.5;
    r.druckbegrenzerMin = 1.4;
    r.druckbegrenzerMax = 2.9;
    r.anforderungenStr = QStringLiteral("Druck halten / Volumen ausgleichen / Entgasen / Nachspeisen / "
                                        "Enthärten / Entschlammen");
    r.nachspeisedruck = 4.5;
    r.durchmesserMax = 1000;
    r.aufstellhoeheMax = 2000;
    r.systemDaten = {{QStringLiteral("Plattenheizkörper"), 70, 350, 3500},
                     {QStringLiteral("Fußbodenheizung"), 30, 150, 2250}};
    r.systemGesamt = {QString(), 100, 500, 5750};
    r.fernleitung = 120;
    r.sonstiges = 30;
    r.anlageninhalt = 5900;
    r.pufferspeicher = 1000;
    r.gesamterInhalt = 7055.5;
    r.haerteIST = 14;
    r.haerteSOLL = 8.4;
    r.wasservorlageGew = {0.5, 35.28};
    r.wasservorlageEff = 1.1;
    r.wasservorlageInh = 77.6;
    r.fuelldrucktabelle = fuelldrucktabelle(15);
    r.fuelldruck = 1.8;
    r.ds = ds;
    r.dsFuelldruckP0 = 1.75;
    r.dsFuelldruckPAus = 2.35;
    r.strBerechnungsart = QStringLiteral("DIN EN 12828");
    return r;
}

t_Ausgabe_NurEntgasung beispiel_entgasung() {
    t_Ausgabe_NurEntgasung r;
    r.inhalt = 15000;
    r.druckhaltesystem = QStringLiteral("Pumpengesteuerte Druckhaltung");
    r.mindestbetriebsdruck = 2.3;
    r.enddruck = 4.5;
    r.ansprechdruckSV = 5;
    r.anforderungen = QStringLiteral("Entgasen und Nachspeisen");
    return r;
}

t_Ausgabe_Druckerhoehung beispiel_druckerhoehung() {
    t_Ausgabe_Druckerhoehung r;
    r.pumpenanzahl = 3;
    r.foerderhoehe = 12.5;
    r.schaltungen = 20;
    r.pumpenbetrieb = QStringLiteral("Kaskade");
    r.anschluss = QStringLiteral("DN 50");
    r.dreckwasser = QStringLiteral("Ja");
    r.berechnung = QStringLiteral("DIN 1988-500");
    r.volumenvorgabe = 300;
    r.versorgungsdruck = 2.5;
    r.ruhedruck = 4;
    r.maxFoerderhoehe = 45;
    r.einschaltdruck = 5.2;
    r.ausschaltdruck = 6.8;
    r.durchmesserMax = 750;
    r.aufstellhoeheMax = 1900;
    return r;
}

t_Ausgabe_Waermeuebertrager beispiel_waermeuebertrager() {
    t_Ausgabe_Waermeuebertrager r;
    r.schaltung = QStringLiteral("Gegenstrom");
    r.leistungIst = 152.4;
    r.priMedium = QStringLiteral("Wasser");
    r.priWasser = true;
    r.priKonzentration = 0;
    r.priVolumenstrom = 6.55;
    r.priEintritt = 80;
    r.priAustritt = 60;
    r.priDruckverlustIst = 12.34;
    r.priSpezWaermekap = 4190.5;
    r.priDichte = 977.8;
    r.priWaermeleit = 2.4071;
    r.priViskositaet = 0.4044;
    r.sekMedium = QStringLiteral("Ethylenglykol");
    r.sekKonzentration = 0.3;
    r.sekVolumenstrom = 7.1;
    r.sekEintritt = 45;
    r.sekAustritt = 65;
    r.sekDruckverlustIst = 15.8;
    r.sekSpezWaermekap = 3700;
    r.sekDichte = 1030.2;
    r.sekWaermeleit = 1.6532;
    r.sekViskositaet = 1.1;
    r.deltaTmLn = 14.4;
    r.kWert = 4321.09;
    r.waermeflaecheIst = 2.45;
    r.plattenzahl = 40;
    r.matPlatten = QStringLiteral("1.4401");
    r.matLot = QStringLiteral("Kupfer");
    r.matAnschluesse = QStringLiteral("1.4401");
    return r;
}

} // namespace

TRecAusgabeErdwaermequelle beispielErdwaerme(const t_arrFuelldruck& tabelle) {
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
    r.fuelldrucktabelle = tabelle;
    return r;
}

t_Ausgabe_Wassererwaermer beispielWassererwaermer() {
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
    return r;
}

t_Ausgabe_Systemkreis beispielSystemkreis(const t_arrFuelldruck& tabelle) {
    t_Ausgabe_Systemkreis r;
    r.leistung = 180;
    r.inhalt = 1250;
    r.vorlauftemperatur = 80;
    r.ruecklauftemperatur = 60;
    r.ausdehnungskoeffizient = 2.55;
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
    r.fuelldrucktabelle = tabelle;
    return r;
}

t_Ausgabe_Solaranlage beispielSolaranlage(const t_arrFuelldruck& tabelle) {
    t_Ausgabe_Solaranlage r;
    r.kollektorinhalt = 12;
    r.kollektorflaeche = 24.6;
    r.rohrleitung = 18.4;
    r.waermeuebertragerUndPuffer = 6;
    r.anlagevolumen = 24.4;
    r.pufferspeicher = 10;
    r.gesamtinhalt = 46.4;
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
    r.fuelldrucktabelle = tabelle;
    r.fuelldruck = 2.3;
    r.verdampfungsart = QStringLiteral("Verdampfung im Kollektor möglich");
    return r;
}

t_Ausgabe_Kaltwassernetz beispielKaltwasser(const t_arrFuelldruck& tabelle) {
    t_Ausgabe_Kaltwassernetz r;
    r.erzeugerDaten = {
        {QStringLiteral("Kältemaschine"), 250, 120, QStringLiteral("DN 25"), QStringLiteral("DN 32")},
        {QStringLiteral("Kühlturm"), 1250, 300, QStringLiteral("DN 40"), QStringLiteral("DN 50")}};
    r.erzeugerGesamt = {QString(), 1500, 420, QStringLiteral("DN 50"), QStringLiteral("DN 65")};
    r.kuehlregister = 1500;
    r.rohrnetz = 2200;
    r.fernleitungen = 300;
    r.pufferspeicher = 1000;
    r.sonstiges = 50;
    r.gesamtinhalt = 5470;
    r.wasservorlageGewP = 0.5;
    r.wasservorlageGewL = 27.35;
    r.vorlauftemperatur = 6;
    r.ruecklauftemperatur = 12;
    r.minTemp = 4;
    r.maxTemp = 35;
    r.ausdehnungskoeffizient = 0.63;
    r.ausdehnungsvolumen = 34.5;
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
    r.fuelldrucktabelle = tabelle;
    return r;
}

TAusgabeTestQuelle::TAusgabeTestQuelle(bool ds) {
    heizung = beispiel_heizungsanlage(ds);
    kw = beispielKaltwasser(fuelldrucktabelle(4));
    ewq = beispielErdwaerme(fuelldrucktabelle(3));
    ww = beispielWassererwaermer();
    sk = beispielSystemkreis(fuelldrucktabelle(1));
    solar = beispielSolaranlage(fuelldrucktabelle(12));
    entg = beispiel_entgasung();
    dea = beispiel_druckerhoehung();
    wt = beispiel_waermeuebertrager();
}

t_QuiranInputDatanormArtikel testArtikel(const char* nummer, int menge, bool fremd) {
    t_QuiranInputDatanormArtikel a;
    a.Artikelnummer = QString::fromLatin1(nummer);
    a.Menge = menge;
    a.Fremdfabrikat = fremd;
    return a;
}

TFesteArtikelliste::TFesteArtikelliste(TQuiranTools* t, t_ArrQuiranInputDatanormArtikel liste)
    : liste(std::move(liste)) {
    addObj(t);
}

t_ArrQuiranInputDatanormArtikel TFesteArtikelliste::aktuelleArtikelliste(bool nurQuiranArtikel) {
    ++gefragt;
    nurQuiran = nurQuiranArtikel;
    return liste;
}

t_ArrQuiranInputDatanormArtikel TFesteArtikelliste::zweiAbschnitte() {
    t_InnerArrQuiranInputDatanorm anlage;
    anlage.DatanormBereich = {testArtikel("6811600", 3), testArtikel("FKDN65", 2),
                              testArtikel("PLATZHALTER", 1), testArtikel("6811105", 1, true)};
    t_InnerArrQuiranInputDatanorm erzeuger;
    erzeuger.Bereich = ABSICHERUNG_WE_NR;
    erzeuger.NrIfNeeded = 1;
    erzeuger.DatanormBereich = {testArtikel("ET", 1), testArtikel("SVS15", 2)};
    return {anlage, erzeuger};
}
