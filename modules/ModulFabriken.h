#pragma once

struct TQuiranFabriken;

// Puts the calculation manager of every program part this build has into the factories: the heating
// plant's and those of the plant modules. The program, the benchmark and the tests install the same
// ones, so that a part is built alike wherever it is loaded.
void installiereModulFabriken(TQuiranFabriken& fabriken);
