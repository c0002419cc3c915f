#pragma once

// Installs the factories of the objects that the program-services object owns but higher subsystems
// build: database access, printout object, updater and the part managers.
void installiereQuiranFabriken();
