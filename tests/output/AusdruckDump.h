#pragma once

// The printout content as readable text, for golden files: one line per row, every cell as «text»
// followed by its alignment (L, C, R, or - for left to the layout), B and U for bold and underlined.
// Records that stay empty are left out, so that a golden file also shows which records were filled.

#include "output/QuiranAusdruckXML.h"

#include <QString>

QString ausdruckText(const TRecPrint& p);

// Compares text with the golden file tests/output/golden/<name>.txt; with the environment variable
// QUIRAN_GOLDEN_SCHREIBEN set the file is written instead. Returns an empty text when they match,
// else the first differing line of each.
QString vergleicheMitGolden(const QString& name, const QString& text);
