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
#include <QString>

#include <memory>

class TAusdehnungDruecke;
class TErdwaermequelleSystem;
class TErdwaermequelleWaermepumpen;
class TKaltwassernetzTemperaturen;

// The calculation manager of the geothermal source: the circuit between the heat pumps and the ground,
// with its temperatures, pressures, heat pumps, extraction fields and requirements, and the one vessel
// sizing of the whole circuit.
class TErdwaermequelleBerechnung
    : public TErzeugeranlageBerechnung<TEinzelauslegungBerechnung<TErdwaermequelleBerechnung>,
                                       TKaltwassernetzTemperaturen, TErdwaermequelleWaermepumpen,
                                       TErdwaermequelleSystem>,
      public TWasservorlageTeil {
public:
    // starteAnwendung: the content came from the new-project template. Everything is taken as stored:
    // the extraction fields' approximations are not recomputed (while the manager is built, the services
    // object does not hold it yet), and a stored sizing comes back as it was chosen, without any query.
    TErdwaermequelleBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);

    void pruefeGeladeneWerte() override;
    QString XML() { return createXML(); }

    // The flow and return temperature and the heating outputs, whole and per heat pump, for the
    // separators of the sizing.
    bool absicherungFuerZubehoer(bool fuerEntschlammung, double& tv, double& tr,
                                 QList<double>& leistungen) const override;

    TErdwaermequelleWaermepumpen* getWaermepumpen() const { return getErzeuger(); }
    TWasservorlageSystem* getWasservorlageSystem() const override;

    // Nominal vessel volume, sizing values and the sizing itself; a sizing whose inputs are unchanged is
    // kept with the user's choice in it.
    double nennvolumen() const;
    TAuslegungsWerte auslegungsWerte() const;
    void berechneLoesung();

    // The filling pressure by filling temperature of the vessel solution (empty before the first
    // calculation); the arguments play no role. fuelldruck: its first row's pressure, 0 without one.
    t_arrFuelldruck fuelldrucktabelle(bool manualDsGewaehlt, bool dsAusgewaehlt) const;
    double fuelldruck(bool forDS) const;

    // ---- Outputs (ErdwaermequelleAusgabe.cpp) ----
    // The record of printouts, text report, short overview and offer database; forPelm only changes the
    // decimals of the total content. Pipe lengths are the whole fields' lengths.
    TRecAusgabeErdwaermequelle berechneAusgabedaten(bool forPelm) const;
    // The sizing's articles, cap valves, the intermediate vessel below 4 °C return, and per heat pump its
    // safety valve and connection set; empty before the first calculation.
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override;

protected:
    t_PelmSpalten angebotsspalten() override;

private:
};

// The geothermal source of the run's project; nullptr without tools or project part, also while the part
// is carried unbuilt or its manager is being built.
TErdwaermequelleBerechnung* erdwaermequelleDesProjekts(const TQuiranTools* tools);
