#pragma once

// The layout of the vessel-usage pictures: n vessel symbols side by side, joined by a pipe below them.

#include <QString>

// Sizes in pixels of one picture's vessel symbols.
struct t_GefaessLayout {
    // Width and height of one symbol.
    int breite = 0;
    int hoehe = 0;
    // The width each symbol gets in the row; a symbol sits in the middle of its cell.
    int zelle = 0;
    // Depth of the connecting pipe below the symbols and its thickness (0 for a single vessel).
    int rohrTiefe = 0;
    int rohrDicke = 0;
    // Height of the straight part of a symbol; the rest is split between the two end caps.
    int koerper = 0;
    int wand = 0;
    // Left edge of the first symbol.
    int x0 = 0;

    bool operator==(const t_GefaessLayout&) const = default;
};

// The layout of anzahl symbols in a picture of bildBreite x bildHoehe; all zero for no vessel.
t_GefaessLayout gefaessLayout(int anzahl, int bildBreite, int bildHoehe);

// The text on each vessel symbol: the fill share in percent, whole numbers in the user's format.
QString nutzungsgradText(double anteil, const QString& prozent);
