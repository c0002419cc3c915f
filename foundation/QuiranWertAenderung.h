#pragma once

#include "foundation/QuiranXmlKonstanten.h"

// Keeps value in feld where it differs from it by more than the comparison tolerance, and tells whether it
// did: a setter lets the values that depend on feld follow only on a real change. feld is anything that
// reads and assigns as a double; a proposed value keeps its "typed by hand" flag.
template <class T> bool aendere(T& feld, double value) {
    if (istGleich(value, feld, QUIRAN_EPS))
        return false;
    feld = value;
    return true;
}
