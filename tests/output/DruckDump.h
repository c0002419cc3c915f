#pragma once

// The pages of a printout as readable text, for golden files: one line per print item, children
// indented below their parent. A box that only carries its text is written as one "text" line: the
// box's rectangle, the text, its position in the box, size, font and style (B, I, U).

#include "output/QuiranAusdruckDaten.h"

#include <QString>

QString seitenText(const TAusdruckSeiten& seiten);
QString itemText(const TPrintItem& item);
