#pragma once

// The engine's inner working: fluid properties, the unit catalogue and the thermal and hydraulic rating
// of a plate heat exchanger in counterflow. Plain C++, no Qt: the library is loaded into any process.
//
// A calculation goes in steps, each a function of its own: the flow of one channel (kanalDerPlatte,
// volumenstromJeKanal), each side's film coefficient with the wall's viscosity (filmkoeffizientSeite) and
// the overall coefficient (waermedurchgang, HalvixKanal.h), each side's pressure drop (druckverlustSeite)
// and the rating of one candidate unit (bewerte). berechne runs them over the candidates and encodes the
// units that fit.

#include "modules/halvix/HalvixKanal.h"
#include "modules/halvix/HalvixStoffwerte.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace halvix {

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

// One plate type: its geometry and price basis (modules/halvix/daten/Plattentypen.csv) and the plate
// counts of the catalogue's units of this type (daten/Einheiten.csv).
struct Plattentyp {
    int id = 0;                  // option list 11, the products' design id
    int gruppe = 0;              // option list 7
    std::string name;            // "BX 2"
    double plattenflaeche = 0.0; // heat-transferring area of one plate, m²
    double breite = 0.0;         // width of the flow, m
    double laenge = 0.0;         // port-to-port length, m
    double spalt = 0.0;          // gap between two plates, m
    double vergroesserung = 1.0; // corrugated over projected area
    double winkelHart = 0.0;     // corrugation angle of the hard (H) pattern against the flow, rad
    double winkelFlach = 0.0;    // the same of the soft (L) pattern, rad
    double anschluss = 0.0;      // port diameter, m
    std::string anschlussName;   // "G 2"
    double plattendicke = 0.0;   // m
    double waermeleitung = 0.0;  // of the plate material, W/(m K)
    double hoechstdruck = 0.0;   // bar
    double grundpreis = 0.0;     // price of a unit: grundpreis + plates * plattenpreis
    double plattenpreis = 0.0;
    std::vector<int> plattenzahlen; // the catalogue's units of this type
};
const std::vector<Plattentyp>& plattentypen();
// The plate types of the two tables' texts (CSV, the first line names the columns); a row with a
// missing or unreadable value is left out, as is a unit of an unknown type.
std::vector<Plattentyp> lesePlattentypen(const std::string& typen, const std::string& einheiten);

// Members as the engine keeps them: id to text.
using Werte = std::map<int, std::string>;

// One result unit: its member values.
struct Einheit {
    Werte werte;
};

// A message of the engine: its code (HalvixMeldung, halvixComClient.h) and its figures as text.
struct Meldung {
    int code = 0;
    std::vector<std::string> werte;

    // The line of GetMessageList: the code, then each figure after a ";".
    std::string zeile() const;
    bool operator==(const Meldung&) const = default;
};

struct Ergebnis {
    std::vector<Einheit> einheiten;
    std::vector<Meldung> meldungen;
};

// ---- The steps of a calculation ------------------------------------------------------------------

// One side of the exchanger as the input gives it; mittel holds its fluid at the mean temperature.
struct Seite {
    const char* kennung = ""; // "W" or "K", as the messages name the side
    const Medium* medium = nullptr;
    int mediumCode = 0;
    double konzentration = 0.0; // fraction
    double druck = 0.0;         // Pa
    double eintritt = 0.0;      // °C
    double austritt = 0.0;      // °C
    bool volumenstromGegeben = true;
    double volumenstrom = 0.0;          // m³/s
    double massenstrom = 0.0;           // kg/s
    double erlaubterDruckverlust = 0.0; // Pa; 0: no limit
    Stoffwerte mittel;

    double mitteltemperatur() const { return (eintritt + austritt) / 2.0; }
};

// The plate pattern (option list 16: 1 H, 2 L, 3 M, 0 any, taken as H) and the plate thickness in m
// (0: the plate type's own).
struct Plattenwahl {
    int praegung = 0;
    double dicke = 0.0;
};

// A unit to rate: its plate type and plates, and the channels and passes of each side.
struct Kandidat {
    const Plattentyp* typ = nullptr;
    int platten = 0;
    int kanaeleWarm = 0, kanaeleKalt = 0;
    int wegeWarm = 1, wegeKalt = 1;
};

// What every candidate of one calculation shares.
struct Auslegung {
    Seite warm, kalt;
    double leistung = 0.0;        // W
    double massenstromWarm = 0.0; // kg/s through all units together
    double massenstromKalt = 0.0;
    double lmtd = 0.0; // K
    int parallel = 1, inReihe = 1;
    double verschmutzung = 0.0; // m² K/W, both sides' fouling together
    double zuschlag = 0.0;      // surface margin, %
    Plattenwahl platte;
};

// The channel of a plate type in the chosen pattern; the mixed pattern (M) pairs an H and an L plate,
// whose crossing corrugations act as their mean angle.
Kanal kanalDerPlatte(const Plattentyp& t, int praegung);

// The volume flow through one channel, m³/s: the mass flow through one of the parallel units spread
// over the channels of one pass. 0 without channels.
double volumenstromJeKanal(double massenstromZweig, double dichte, int kanaele, int wege);

// The film coefficient of a side in W/(m² K); bulk at the side's mean temperature, the viscosity
// corrected to the wall temperature (no correction where the fluid table ends).
double filmkoeffizientSeite(const Kanal& k, const Seite& s, double volumenstromKanal, double wandtemperatur);

// The pressure drop of a side in Pa: along the channels of every pass and through the ports of every
// pass, over the units in series.
double druckverlustSeite(const Kanal& k, const Plattentyp& t, const Seite& s, double massenstromZweig,
                         int kanaele, int wege, int inReihe);

// The rating of one candidate with the flows of the duty.
struct Bewertung {
    double flaeche = 0.0;   // m², all units
    double alphaWarm = 0.0; // W/(m² K)
    double alphaKalt = 0.0;
    double wandtemperatur = 0.0;   // °C
    double kSauber = 0.0;          // W/(m² K), clean
    double kBetrieb = 0.0;         // with the fouling
    double kNoetig = 0.0;          // what the area needs for the duty
    double flaecheNoetig = 0.0;    // m², with the margin
    double druckverlustWarm = 0.0; // Pa
    double druckverlustKalt = 0.0;
    double leistungIst = 0.0;  // W the unit transfers with the duty's flows
    double austrittWarm = 0.0; // °C with those flows
    double austrittKalt = 0.0;
    std::vector<Meldung> fehlt; // why the unit does not fit (HALVIX_MELDUNG_FLAECHE on); empty when it does
};
Bewertung bewerte(const Auslegung& a, const Kandidat& c);

// ---- The whole calculation -----------------------------------------------------------------------

// Checks the inputs; the reasons why not go into meldungen.
bool pruefe(const Werte& eingabe, std::vector<Meldung>& meldungen);
// Rates every unit of the catalogue (or the unit the input gives) and keeps those that fit, smallest
// area first.
Ergebnis berechne(const Werte& eingabe);

// Number as text with "." whatever the locale, in fixed notation; the shortest that reads back the same.
std::string zahlText(double x);
// Text to number ("." only); nullopt when the text is no number.
std::optional<double> textZahl(const std::string& text);

} // namespace halvix
