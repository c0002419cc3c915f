#pragma once

// The equal-generators case of quiran-bench: "--erzeuger N" takes the chilled-water network of the
// new-project template, protects its chillers one by one and sizes it with one chiller and with N equal
// ones in alternating rounds; the vessel height changes before each sizing, so that the network's and
// every chiller's sizing are made anew. It prints the two medians and their ratio: the product database
// answers equal chillers' equal questions once, so the ratio stays far below N (target: at most 5).

class TQuiranTools;

// Takes "--erzeuger N" out of the arguments, wherever it stands, so that the positional arguments keep
// their places; anzahl stays 0 without the option. False when the option lacks a count of at least 2.
bool nimmErzeugerOption(int& argc, char** argv, int& anzahl);

// Runs the case; the exit code: 1 when a sizing found no solution, else 0.
int benchGleicheErzeuger(TQuiranTools* tools, int anzahl, int laeufe);
