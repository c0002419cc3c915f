#pragma once

// The equal-generators case of quiran-bench: "--erzeuger N" takes the chilled-water network of the
// new-project template, protects its chillers one by one and sizes it with one chiller and with N equal
// ones in alternating rounds; the static pressure changes before each sizing, so that the network's and
// every chiller's sizing are made anew. It does so twice: with a static pressure never used before, as
// when a user types, so that every sizing asks the product files afresh and equal chillers find the
// answers of the first one (the target case: the ratio of the medians at most 5, however many
// chillers), and with the pressure alternating between two values, so that after the warm-up every
// question is answered from memory and what is left is the sizing's own work. It prints the medians,
// the statements per sizing and the ratios.

class TQuiranTools;

// Takes "--erzeuger N" out of the arguments, wherever it stands, so that the positional arguments keep
// their places; anzahl stays 0 without the option. False when the option lacks a count of at least 2.
bool nimmErzeugerOption(int& argc, char** argv, int& anzahl);

// Runs the case; the exit code: 1 when a sizing found no solution, else 0.
int benchGleicheErzeuger(TQuiranTools* tools, int anzahl, int laeufe);
