#pragma once

#include "database/quiranDatabaseRecords.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating/AuslegungsWerte.h"
#include "heating/AuslegungsteilBerechnung.h"
#include "heating/ErzeugeranlageBerechnung.h"

#include <QList>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class TAusdehnungDruecke;
class TKaltwassernetzErzeuger;
class TKaltwassernetzSystem;
class TKaltwassernetzTemperaturen;
struct t_PelmKaltwassernetz;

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
    // The network is made up directly from the drinking-water network, whose pressures a station's note
    // then names.
    bool trinkwassernetz = false;
    t_arrFuelldruck fuelldrucktabelle;
    double dsFuelldruck = 0.0;
    QList<double> messpunkte;
    bool einzelabsicherung = false;
    QString einzelabsicherungStr;
    double wasserhaerte = 0.0;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;
    // The pre-pressure to set on the suggested solution's diaphragm vessel, in bar gauge, where it leaves
    // the factory with another; none otherwise.
    std::optional<double> einzustellenderVordruck;
    QString ergebnisDsZusatzGG;
    QString ergebnisDsZusatzFG;

    bool operator==(const t_Ausgabe_Kaltwassernetz&) const = default;
};

// The calculation manager of the chilled- or cooling-water network: its temperatures, pressures,
// generators, contents and requirements, and its sizings: item 0 the whole network, item i + 1 generator
// i when the generators are protected individually.
extern template class TEinzelabsicherungBerechnung<TErgebnisteilBerechnung, TKaltwassernetzTemperaturen,
                                                   TKaltwassernetzErzeuger, TKaltwassernetzSystem>;

class TKaltwassernetzBerechnung
    : public TEinzelabsicherungBerechnung<TErgebnisteilBerechnung, TKaltwassernetzTemperaturen,
                                          TKaltwassernetzErzeuger, TKaltwassernetzSystem>,
      public TAnforderungenPartner {
public:
    // starteAnwendung: the content came from the new-project template. The stored sizings come back as
    // they were chosen, without any query.
    TKaltwassernetzBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);

    // The sizing of the whole network (nr -1) or of generator nr with individual protection; nullptr when
    // there is none (before the first calculation, or nr outside the list).
    TAusdehnungAuslegung* getAuslegung(int nr) const;
    // The number of sizings: the whole network's and the individually protected generators'.
    int anzahlAuslegungen() const { return int(auslegungList.size()); }

    // What the whole network's sizing and generator i's are built from and compared with.
    TAuslegungsWerte auslegungsWerteNetz() const;
    TAuslegungsWerte auslegungsWerteErzeuger(int i) const;
    // Sizes the network and, with individual protection, each generator; a sizing whose inputs are
    // unchanged is kept with the user's choice in it. berechneNurEinzelabsicherung: with individual
    // protection an existing sizing of the whole network stays as it is.
    void berechneLoesung(bool berechneNurEinzelabsicherung);
    // Nominal vessel volume of the whole network of va litres (0 without a margin between p0 and pe).
    static double berEKkNennvolumen(double pe, double p0, double va, double ausdehnung,
                                    double volumenvorlage);
    // Nominal vessel volume of one individually protected generator of inhalt litres; its water reserve is
    // at least 3 litres. 0 without individual protection.
    static double berEKkKmNennvolumen(bool einzelabsicherung, double inhalt, double pe, double p0,
                                      double ausdehnung, double volumenvorlage);
    // Filling pressure by filling temperature of the current result: one row at 10 °C for a station (ds as
    // chosen, or dsAusgewaehlt when manualDsGewaehlt), else a row per ten degrees between the lowest and
    // the highest system temperature. Empty before the first calculation and when a sizing it reads is
    // missing.
    t_arrFuelldruck fuelldrucktabelle(bool manualDsGewaehlt, bool dsAusgewaehlt) const;
    // The rows of a vessel solution of vIst litres for a plant of v litres with a water reserve of vv
    // litres and zusWasser litres beside it: at minTemperature when it lies below a multiple of ten, at
    // every multiple of ten from the first one not below it up to maxTemperature (that first one always),
    // and at maxTemperature when it lies above the last one.
    static t_arrFuelldruck fuelldrucktabelleMag(double minTemperature, double maxTemperature,
                                                double frostschutz, double p0, double zusWasser, double vIst,
                                                double v, double vv);
    // The first row's filling pressure of fuelldrucktabelle(true, forDS); 0 for an empty table.
    double fuelldruck(bool forDS) const;
    // The nominal sizes of the whole network's small and large expansion line.
    void ausdehnungsleitungenGesamt(QString& klein, QString& gross) const;
    // The pressure picture of the result page (forDS: the station's).
    void drawImage(QPainter* canvas, int fontSize, const QString& fontName, QRect& clientRect, bool forDS);

    // ---- Outputs (KaltwassernetzAusgabe.cpp) ----
    // forPelm: the fixed rows of the offer database (six generators, seven measuring points).
    t_Ausgabe_Kaltwassernetz berechneAusgabedaten(bool forPelm) const;
    // The offer database's record of an output record made for it.
    static t_PelmKaltwassernetz pelmWerte(const t_Ausgabe_Kaltwassernetz& r);

    // ---- The shared result pages ----
    void berechneErgebnis(bool nurEinzelabsicherung) override { berechneLoesung(nurEinzelabsicherung); }
    bool isEinzelabsicherung() const override;
    int anzahlErzeuger() const override;
    TAusdehnungAuslegung* getErzeugerAuslegung(int nr) const override;
    t_LocalizedString getErzeugerTyp(int nr) const override;
    double getPufferspeicher() const override;
    bool zeichneErgebnisbild(QPainter* canvas, QRect& clientRect, bool forDS) override;

    // ---- What the requirements read of the part ----
    TAusdehnungDruecke* anforderungenDruecke() const override { return inputDruecke.get(); }
    int anforderungenLeistung() const override;
    double anforderungenVorlauf() const override;
    double anforderungenRuecklauf() const override;

protected:
    t_PelmSpalten angebotsspalten() override;

private:
    void baueArtikelliste(bool nurQuiranArtikel, t_ArrQuiranInputDatanormArtikel& liste,
                          bool fuerAlternative) override;

    // Item 0 the whole network, item i + 1 generator i with individual protection.
    TAuslegungListe& auslegungList = auslegungsliste();
};

// The network of the run's project; nullptr without one, also while the part is carried unbuilt.
TKaltwassernetzBerechnung* kaltwassernetzDesProjekts(const TQuiranTools* tools);
