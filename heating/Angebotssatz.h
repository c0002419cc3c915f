#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QList>

#include <array>
#include <cstddef>
#include <functional>

class TQuiranTools;

// Writes a part's record of the offer database from the columns the part gives (the offer database's
// spalten of the part's record). Outside the offer-database mode, or without a database, nothing is
// asked of the part and the answer is false; false also when the write failed.
bool speichereAngebotssatz(TQuiranTools* tools, t_enumProgrammteil teil, int angebotID, int positionsID,
                           bool ueberschreiben, const std::function<t_PelmSpalten()>& spalten);

// The first entries of an output list in the fixed row of an offer-database record (its generators, its
// measuring points); a row longer than the list keeps its defaults after it, a longer list is cut.
template <typename T, std::size_t N> void uebernimmZeilen(std::array<T, N>& zeilen, const QList<T>& liste) {
    for (qsizetype i = 0; i < liste.size() && i < qsizetype(N); ++i)
        zeilen[std::size_t(i)] = liste.at(i);
}
