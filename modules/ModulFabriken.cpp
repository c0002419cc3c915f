/*
 * Fills the factory table so that a program part's key leads to a callable that builds its
 * calculation manager, with one shared template for the managers constructed from tools, start
 * flag and XML, and a lambda of its own for the solar plant.
 */
#include "modules/ModulFabriken.h"

#include "foundation/QuiranProgrammteil.h"
#include "heating/AusdehnungBerechnung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

namespace {

// The explicit conversion makes the base pointer the lambda's deduced return type for every
// Manager, and the caller gets ownership of the new object.
template <class Manager> TQuiranFabriken::ProgrammteilFabrik fabrik() {
    return [](TQuiranTools* tools, bool starteAnwendung, const QString& xml) {
        return std::unique_ptr<TQuiranProgrammteilBerechnung>(
            std::make_unique<Manager>(tools, starteAnwendung, xml));
    };
}

} // namespace

void installiereModulFabriken(TQuiranFabriken& fabriken) {
    fabriken.programmteile[HEIZUNGSANLAGE] = fabrik<TAusdehnungBerechnung>();
    fabriken.programmteile[SCHNELLAUSLEGUNG] = fabrik<TSchnellauslegungBerechnung>();
    fabriken.programmteile[NUR_ENTGASUNG] = fabrik<TNurEntgasungBerechnung>();
    fabriken.programmteile[WASSERERWAERMER] = fabrik<TWassererwaermerBerechnung>();
    fabriken.programmteile[SYSTEMKREIS] = fabrik<TSystemkreisBerechnung>();
    fabriken.programmteile[KALTWASSERNETZ] = fabrik<TKaltwassernetzBerechnung>();
    fabriken.programmteile[DRUCKERHOEHUNG] = fabrik<TDruckerhoehungBerechnung>();
    fabriken.programmteile[WAERMEUEBERTRAGER] = fabrik<TWaermeuebertragerBerechnung>();
    // The solar manager builds its inputs once it stands in its slot (nachErstellung).
    fabriken.programmteile[SOLARANLAGE] = [](TQuiranTools* tools, bool, const QString&) {
        // The start flag and the XML stay unnamed above because this constructor takes the tools
        // alone; neither of them reaches the manager here.
        return std::unique_ptr<TQuiranProgrammteilBerechnung>(
            std::make_unique<TSolaranlageBerechnung>(tools));
    };
}
