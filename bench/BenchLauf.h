#pragma once

// The frame every case of quiran-bench shares: the application, the command line, the program started
// on the data folder in the German region, and the exit code raised to 1 when failures were reported.

#include "database/bench/BenchUmgebung.h"
#include "modules/ModulFabriken.h"

#include <algorithm>

// Runs lauf(tools, aufruf) in an application of the kind App; standardLaeufe: the runs when the command
// line gives none. Returns lauf's exit code, or 1 when failures were reported.
template <class App, class F> int benchLauf(int argc, char** argv, int standardLaeufe, F&& lauf) {
    App app(argc, argv);
    const TBenchAufruf aufruf = TBenchAufruf::aus(argc, argv, standardLaeufe);
    TBenchUmgebung umgebung(QStringLiteral("quiran-bench"), aufruf.daten);
    TQuiranTools* tools = umgebung.tools();
    tools->beendeStartVorgang();
    tools->getSpracheinstellungen()->aendereRegion(TQuiranSpracheinstellungen::sucheRegion(GERMANY));
    const int rc = lauf(tools, aufruf);
    return std::max(rc, umgebung.pruefeMeldungen());
}

// Adds the calculation managers of the program parts to the factories in force, so that a part comes
// from the template through its factory, as the program adds it to a project.
inline void setzeModulFabriken() {
    TQuiranFabriken fabriken = quiranFabriken();
    installiereModulFabriken(fabriken);
    setQuiranFabriken(fabriken);
}
