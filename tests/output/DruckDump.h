#pragma once

// The pages of a printout as readable text, for golden files: one line per print item, children
// indented below their parent. A box that only carries its text is written as one "text" line: the
// box's rectangle, the text, its position in the box, size, font and style (B, I, U).

#include "output/QuiranAusdruckDaten.h"

#include <QString>

QString seitenText(const TAusdruckSeiten& seiten);
QString itemText(const TPrintItem& item);

// Where the texts of a page collide: each text's ink (its box's left plus its offset, as wide as the
// text in its font and as high as its cell) must stay within its box, which cuts it off, and clear of
// every other text's ink. One line per fault, naming both texts; empty when none does.
QStringList ueberschneidungen(const TPrintSheet& seite);
