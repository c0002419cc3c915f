#include "foundation/QuiranProgrammteil.h"

TQuiranProgrammteilBerechnung::~TQuiranProgrammteilBerechnung() = default;
TQuiranAusdruckBasis::~TQuiranAusdruckBasis() = default;
TQuiranUpdaterBasis::~TQuiranUpdaterBasis() = default;

namespace {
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
