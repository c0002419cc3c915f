#pragma once

#include <QList>
#include <QString>

// One field of a CSV row: an unquoted empty field is Null, a quoted one ("") the empty text.
struct TCsvFeld {
    QString text;
    bool istNull = false;

    bool operator==(const TCsvFeld&) const = default;
};
using TCsvZeile = QList<TCsvFeld>;

// Reads comma-separated rows with double-quoted fields (quotes doubled inside, line breaks allowed).
// Throws std::runtime_error on an unterminated quote.
QList<TCsvZeile> leseCsv(const QString& inhalt);

// A stored query of a source folder's "abfragen.sql".
struct TGespeicherteAbfrage {
    QString name;
    QString sql;
};
// Blocks that each start with a line "-- abfrage: <name>" and run to the next such line.
QList<TGespeicherteAbfrage> leseAbfragen(const QString& inhalt);

// Builds the SQLite file ziel from a source folder: "schema.sql", the rows of "tabellen/<table>.csv"
// (in the order of the file names) and the stored queries of "abfragen.sql". The same sources always
// give the same file. Returns an empty text on success, otherwise the reason of the failure; ziel is
// then left as it was.
QString erzeugeProduktdatenbank(const QString& quellordner, const QString& ziel);
