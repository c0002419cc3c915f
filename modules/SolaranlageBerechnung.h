#pragma once

#include "database/quiranDatabaseRecords.h"
#include "heating/AuslegungsWerte.h"
#include "heating/AuslegungsteilBerechnung.h"
#include "modules/SolaranlageAnforderungen.h"
#include "modules/SolaranlageDruecke.h"
#include "modules/SolaranlageSystem.h"
#include "modules/SolaranlageTemperaturen.h"

#include <QString>

#include <memory>
#include <optional>

class TAusdehnungAuslegung;

// The solar plant's result as the outputs read it.
struct t_Ausgabe_Solaranlage {
    double kollektorinhalt = 0.0;
    double kollektorflaeche = 0.0;
    double rohrleitung = 0.0;
    double waermeuebertragerUndPuffer = 0.0;
    // Pipes, heat exchanger and other content, without the buffer storage and the collectors.
    double anlagevolumen = 0.0;
    double pufferspeicher = 0.0;
    // What the vessel is sized on: the plant's content with the buffer storage, and the collectors, as the
    // sum of the three contents in tenths of a litre, as the documents print them.
    double gesamtinhalt = 0.0;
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
    // The pre-pressure to set on the suggested solution's diaphragm vessel, in bar gauge, where it leaves
    // the factory with another; none otherwise.
    std::optional<double> einzustellenderVordruck;

    bool operator==(const t_Ausgabe_Solaranlage&) const = default;
};

// The calculation manager of the solar part: the expansion vessel of a solar circuit whose fluid may
// evaporate at standstill. Its pressures follow the vapour pressure; a pre-vessel and the steam volume of
// the collectors protect the membrane.
class TSolaranlageBerechnung : public TEinzelauslegungBerechnung<TSolaranlageBerechnung> {
public:
    // Only stores the services object: the inputs reach each other through the services object, so they
    // are built once the manager stands in its slot (doAfterCreation).
    explicit TSolaranlageBerechnung(TQuiranTools* toolsObject);

    // Builds the inputs in the order temperatures, pressures, contents, requirements (the temperatures
    // find no pressures yet), then the predecessor's result and the stored sizing, which comes back as it
    // was chosen, without any query.
    void doAfterCreation(bool starteAnwendung, const QString& xmlString);
    void nachErstellung(bool starteAnwendung, const QString& xmlString) override;

    void pruefeGeladeneWerte() override;

    TSolaranlageTemperaturen* getTemperaturen() const { return inputTemperaturen.get(); }
    TSolaranlageDruecke* getDruecke() const { return inputDruecke.get(); }
    TSolaranlageSystem* getSystem() const { return inputSystem.get(); }
    TSolaranlageAnforderungen* getAnforderungen() const { return inputAnforderungen.get(); }
    // Takes the contents in place of the current ones.
    void setNeuesSystem(std::unique_ptr<TSolaranlageSystem> systemNeu);

    // The expansion volume of V litres expanding by e percent: with 3 litres more below 300 litres.
    static double ausdehnungsvolumen(double V, double e);
    // The nominal vessel volume: the expansion, with the steam of the collectors where the fluid may
    // evaporate, between p0 and pe; 0 without content or without room between the two pressures.
    double nennvolumen() const;
    // The steam volume the collectors may hold: 1.1 times their content where the fluid may evaporate.
    double dampfvolumen() const;
    // The pre-vessel that protects the membrane; the empty record with other measures.
    t_TSB vorschaltgefaess() const;
    // What the sizing is built from and compared with.
    TAuslegungsWerte auslegungsWerte() const;
    // Sizes the vessel; a sizing whose inputs are unchanged is kept with the user's choice in it.
    void berechneLoesung();

    // The sizing's articles, the membrane protection, the solar safety valve by collector area and the
    // solar connection set; empty without a sizing.
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override;
    // The safety valve for a collector area in m² and the highest fluid temperature at the valve: the
    // size by the area, the high-temperature model (…H) above 160 °C.
    static QString sicherheitsventil(double kollektorflaeche, double temperatur);
    // The filling pressure over the filling temperature from the lowest system temperature up to the
    // standstill temperature; empty without a sizing. A pressure below 0 is shown as 0.
    t_arrFuelldruck fuelldrucktabelle();
    // The filling pressure of the chosen vessel for a filling at t °C: the plant then holds the mass that
    // keeps the vessel's whole reserve at the lowest system temperature. 0 without a sizing.
    double fuelldruckBei(double t) const;
    // The rows' filling temperatures for a lowest system temperature and a standstill temperature.
    static QList<double> fuelltemperaturen(double tmin, double tst);
    // forPelm: the contents rounded as the offer database stores them.
    t_Ausgabe_Solaranlage berechneAusgabedaten(bool forPelm);

protected:
    t_PelmSpalten angebotsspalten() override;

private:
    // In the order of the part's element: each bound to its place in the constructor.
    std::unique_ptr<TSolaranlageTemperaturen>& inputTemperaturen;
    std::unique_ptr<TSolaranlageDruecke>& inputDruecke;
    std::unique_ptr<TSolaranlageSystem>& inputSystem;
    std::unique_ptr<TSolaranlageAnforderungen>& inputAnforderungen;
};
