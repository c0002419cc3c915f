#pragma once

// The engine's inner working: fluid properties, the unit catalogue and the thermal sizing of a plate
// heat exchanger in counterflow. Plain C++, no Qt: the library is loaded into any process.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace halvix {

// Fluid properties at one temperature, in SI units.
struct Stoffwerte {
    double dichte = 0.0;           // kg/m³
    double waermekapazitaet = 0.0; // J/(kg K)
    double viskositaet = 0.0;      // Pa s
    double waermeleitung = 0.0;    // W/(m K)
};

// The media the engine knows: code, name (Windows-1252), class, and the table name.
struct Medium {
    int code = 0;
    int klasse = 0;
    std::string name;
    std::string tabellenname;
};
const std::vector<Medium>& medien();
const Medium* findeMedium(int code);

// The properties of a medium at concentration (fraction, 0..1; ignored for water) and temperature
// (°C), interpolated in the fluid table in temperature and concentration. Nothing outside the table.
std::optional<Stoffwerte> stoffwerte(int mediumCode, double konzentration, double temperatur);

// One plate type of the catalogue.
struct Plattentyp {
    int id = 0;                  // option list 11, the products' design id
    int gruppe = 0;              // option list 7
    std::string name;            // "BX 2"
    double plattenflaeche = 0.0; // heat-transferring area of one plate, m²
    double spalt = 0.0;          // channel gap, m
    double breite = 0.0;         // channel width, m
    double laenge = 0.0;         // port-to-port length, m
    double anschluss = 0.0;      // port diameter, m
    double kWert = 0.0;          // clean heat-transfer coefficient, W/(m² K)
    double reibung = 0.0;        // friction factor at Re 1, falls with Re^-0.2
    std::string anschlussName;
    std::vector<int> plattenzahlen; // the catalogue's units of this type
    double grundpreis = 0.0;
    double plattenpreis = 0.0;
};
const std::vector<Plattentyp>& plattentypen();

// Members as the engine keeps them: id to text.
using Werte = std::map<int, std::string>;

// One result unit: its member values.
struct Einheit {
    Werte werte;
};

struct Ergebnis {
    std::vector<Einheit> einheiten;
    std::vector<std::string> meldungen;
};

// Checks the inputs; the reasons why not go into meldungen.
bool pruefe(const Werte& eingabe, std::vector<std::string>& meldungen);
// Sizes every unit of the catalogue (or the unit the input gives) and keeps those that fit, smallest
// area first.
Ergebnis berechne(const Werte& eingabe);

// Number as text with "." whatever the locale, in fixed notation; the shortest that reads back the same.
std::string zahlText(double x);
// Text to number ("." only); nullopt when the text is no number.
std::optional<double> textZahl(const std::string& text);

} // namespace halvix
