/*
 * Keeps the program's single set of factories in a function-local static that the setter replaces
 * whole and the getter hands out by reference, and lets a raw part give its stored content back
 * under its own element name.
 */
#include "foundation/QuiranProgrammteil.h"

#include "foundation/Vizuruz_Converter.h"

TQuiranProgrammteilBerechnung::~TQuiranProgrammteilBerechnung() = default;
TQuiranAusdruckBasis::~TQuiranAusdruckBasis() = default;
TQuiranUpdaterBasis::~TQuiranUpdaterBasis() = default;

namespace {
// Built on the first call, so it exists whenever either accessor needs it; until factories are
// set, its std::function members are empty.
TQuiranFabriken& fabrikenInstanz() {
    static TQuiranFabriken f;
    return f;
}
} // namespace

void setQuiranFabriken(TQuiranFabriken fabriken) {
    fabrikenInstanz() = std::move(fabriken);
}

const TQuiranFabriken& quiranFabriken() {
    return fabrikenInstanz();
}

TQuiranRohProgrammteil::TQuiranRohProgrammteil(TQuiranTools* toolsObject, const QString& bereich,
                                               const QString& xmlString)
    : bereich(bereich), inhalt(xmlString) {
    addObj(toolsObject);
}

QString TQuiranRohProgrammteil::createXML() {
    return xmlTag(bereich, inhalt, false);
}
