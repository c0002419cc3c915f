#pragma once

// The input objects the heating-plant pages, their rows and dialogs edit, looked up anew at every use;
// what they share with every other page lives in the shell.

#include "shell/QuiranSeitenBasis.h"

#include <memory>

class TAusdehnungAnforderungen;
class TAusdehnungBerechnung;
class TAusdehnungDruecke;
class TWasservorlageSystem;

// ---- The objects the pages edit; nullptr when the project does not hold the part or its manager lacks it.
TAusdehnungBerechnung* heizungsanlage();
// The pressures of the heating plant, the separate system circuit, the chilled-water network and the
// geothermal source.
TAusdehnungDruecke* drueckeDesTeils(t_enumProgrammteil teil);
// The requirements of the heating plant, the quick sizing, the chilled-water network and the geothermal
// source.
TAusdehnungAnforderungen* anforderungenDesTeils(t_enumProgrammteil teil);
// Hands new requirements to the part's manager, which frees its former ones; false (and the object freed)
// when the part has no manager that takes them.
bool setzeNeueAnforderungen(t_enumProgrammteil teil, std::unique_ptr<TAusdehnungAnforderungen> neue);
// The water reserve of the geothermal source's system.
TWasservorlageSystem* wasservorlageDesTeils(t_enumProgrammteil teil);
