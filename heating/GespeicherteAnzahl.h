#pragma once

// A count of pieces (vessels, safety groups, separators) that a stored sizing may hold: from none up to
// the litres the largest plant holds, as every vessel holds more than a litre. Any other count in a
// project file is damage.
inline bool istGespeicherteAnzahl(int anzahl) {
    return anzahl >= 0 && anzahl <= 1000000;
}
