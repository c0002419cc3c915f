#pragma once

// One prepared statement on a product file, run through SQLite's own interface. Qt's driver reads the
// names and types of the result's columns again at every run and converts every text twice; a sizing
// runs the same statements many times, so the names are read once when the statement is prepared and
// the columns by position.
//
// Values come as Qt's SQLite driver gives them, so that readers see no difference: a whole number as
// qlonglong, a real number as double, a text as QString, Null as a null variant of type QString, a blob
// as QByteArray. Bound values go in as that driver binds them: an invalid variant and a null text or
// byte array as Null, int and bool as int, double as double, uint and qlonglong as 64-bit integers, a
// text as text, a byte array as blob, anything else as its text.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;
struct t_AbfrageParameter;

class TQuiranAnweisung {
public:
    // Prepares sql on the open connection db; kept marks a statement that runs many times. Throws
    // TQuiranDatenbankFehler when the text does not compile or holds more than one statement.
    TQuiranAnweisung(sqlite3* db, const QString& sql, bool kept);
    ~TQuiranAnweisung();
    TQuiranAnweisung(const TQuiranAnweisung&) = delete;
    TQuiranAnweisung& operator=(const TQuiranAnweisung&) = delete;

    // The names of the result's columns in their order (a double quote in a name is dropped).
    const QStringList& spalten() const { return namen; }
    // Counts the changes of spalten(): SQLite prepares a statement anew inside a run when the file's
    // tables changed, and its columns may differ then.
    int spaltenstand() const { return stand; }

    // Starts a run with these values, bound by name ("@name" or ":name"). A name the statement does
    // not use is ignored; a parameter of the statement without a value throws TQuiranDatenbankFehler.
    void starte(const QList<t_AbfrageParameter>& parameter);
    // Appends the values of the next row to zeilen; false after the last row. A failure throws
    // TQuiranDatenbankFehler.
    bool naechsteZeile(QList<QVariant>& zeilen);
    // Ends the run, so that the statement holds no read of the file.
    void beende();

private:
    [[noreturn]] void wirf(int code) const;
    void leseNamen();
    int neuvorbereitungen() const;

    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    QStringList namen;
    int namenNachNeuvorbereitungen = 0;
    int stand = 0;
    // The parameter names of the last run and the statement's positions of them (0: not used), so
    // that the same call binds the same names without looking them up again.
    QStringList gebundeneNamen;
    QList<int> positionen;
};
