#pragma once

// The decimals of a figure the user types, as every document of a project writes it: those its input
// field shows, so that the printout, the text report, the short overview and the tender give the figure
// in one form ("70 °C" in each of them, never "70,0 °C" beside it). A figure of the catalogue takes
// TQuiranDatabaseAccess::katalogStellen instead, wherever it stands.

#include "foundation/QuiranProgrammteil.h"

struct t_Eingabewert;

// The decimals the page's field of feld shows.
int feldStellen(const t_Eingabewert& feld);

// The temperatures of the heating plant (flow, return, limiter).
int heizungTemperaturStellen();
// The temperatures of the chilled-water network or the geothermal source (teil).
int kaeltekreisTemperaturStellen(t_enumProgrammteil teil);
// A heat pump's heat output and evaporator output, and their totals.
int waermepumpenLeistungStellen();
// A collector field's surface, and the plant's total.
int kollektorflaecheStellen();
// The solar plant's temperatures (standstill, lowest system temperature, evaporation).
int solaranlageTemperaturStellen();
// The water heater's store temperatures (highest and lowest).
int wassererwaermerTemperaturStellen();
// The buffer volume a pressure booster is sized from.
int puffervolumenStellen();
// A pressure's decimals: one, or as many as it has up to three where a rule sets it off the tenths' step
// (a minimum pressure above the vapour pressure, a Swiss final pressure of psv / 1.3), so that a volume
// worked out from the printed figure is the printed one.
int druckStellen(double druck);
// A volume the documents give in tenths of a litre: none where its tenths are 0, so that "3 Liter" of a rule
// and the 3 litres that enter by it have one form.
int literStellen(double liter);
