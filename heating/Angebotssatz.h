#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QList>

#include <array>
#include <cstddef>
#include <functional>
#include <tuple>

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

// One column of an offer-database record taken from a field of a part's output record, converted as an
// assignment converts it.
template <class Satz, class Ausgabe, class T, class Q> struct TAngebotsfeld {
    T Satz::*ziel;
    Q Ausgabe::*quelle;
};
template <class Satz, class Ausgabe, class T, class Q>
constexpr TAngebotsfeld<Satz, Ausgabe, T, Q> feld(T Satz::*ziel, Q Ausgabe::*quelle) {
    return {ziel, quelle};
}

// The record whose fields the table names filled from the output record; the fields the table does not
// name keep their defaults.
template <class Satz, class Ausgabe, class... T, class... Q>
Satz angebotssatzAus(const Ausgabe& ausgabe,
                     const std::tuple<TAngebotsfeld<Satz, Ausgabe, T, Q>...>& felder) {
    Satz satz;
    std::apply([&](const auto&... f) { ((satz.*(f.ziel) = ausgabe.*(f.quelle)), ...); }, felder);
    return satz;
}
