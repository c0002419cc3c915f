/*
 * Builds a SQLite database in a temporary file beside the target and renames it once everything
 * has loaded. One transaction runs the schema first, then fills the tables from CSV and stores the
 * queries, since both of these need the schema's tables. Two parsers, one for CSV and one for the
 * query file, turn text into plain values without touching the database. Problems found on the way
 * down are thrown as std::runtime_error; erzeugeProduktdatenbank catches them and returns their
 * text, so a caller tests a string instead of catching.
 */
#include "ProduktdbGenerator.h"

#include "database/quiranFaltung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <stdexcept>

namespace {

// Read without QIODevice::Text, so a "\r" before a line break can arrive here. schemaAnweisungen
// trims it before testing a line, leseCsv drops it outside quotes and leseAbfragen cuts it off.
QString leseDatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(pfad, f.errorString()).toStdString());
    return QString::fromUtf8(f.readAll());
}

void fehler(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

// Statements end with a ";" at the end of a line; lines that start with "--" are comments.
QStringList schemaAnweisungen(const QString& inhalt) {
    QStringList res;
    QString aktuell;
    for (const QString& zeile : inhalt.split(QLatin1Char('\n'))) {
        const QString t = zeile.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1String("--")))
            continue;
        aktuell += zeile + QLatin1Char('\n');
        // Looks at the end of the trimmed line and knows no SQL: "); -- note" does not close a
        // statement, but an inner statement of a trigger whose line ends in ";" does. The schema
        // has to be laid out accordingly.
        if (t.endsWith(QLatin1Char(';'))) {
            res.append(aktuell.trimmed());
            aktuell.clear();
        }
    }
    if (!aktuell.trimmed().isEmpty())
        fehler(QStringLiteral("schema.sql: statement without closing \";\": %1").arg(aktuell.trimmed()));
    return res;
}

// The query lives for this call only, so no finished statement is still open when COMMIT runs or
// the connection closes.
void fuehreAus(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        fehler(QStringLiteral("%1\n%2").arg(q.lastError().text(), sql));
}

// Names cannot be bound as parameters, so they are quoted into the SQL text: a"b becomes "a""b".
QString bezeichner(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

// The file name without ".csv" is the table and the first row names the columns, so a column left
// out gets the schema's default. Foreign keys are enforced while rows go in: unless a constraint
// is deferred, the file of the referenced table has to sort before the file that refers to it.
void ladeTabelle(QSqlDatabase& db, const QString& csvPfad) {
    const QString tabelle = QFileInfo(csvPfad).completeBaseName();
    const QList<TCsvZeile> zeilen = leseCsv(leseDatei(csvPfad));
    if (zeilen.isEmpty())
        return;
    QStringList spalten, platzhalter;
    for (const TCsvFeld& f : zeilen.first()) {
        spalten.append(bezeichner(f.text));
        platzhalter.append(QStringLiteral("?"));
    }
    QSqlQuery q(db);
    // The three texts go in with one arg call, so a "%2" inside a table name is not taken for a
    // placeholder.
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(bezeichner(tabelle), spalten.join(QLatin1String(", ")),
                            platzhalter.join(QLatin1String(", ")))))
        fehler(QStringLiteral("%1: %2").arg(csvPfad, q.lastError().text()));
    // Row 0 is the header and messages count from 1, so i = 1 is reported as row 2. Blank lines
    // and line breaks inside quotes do not count, so the number can differ from the line in an
    // editor.
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const TCsvZeile& zeile = zeilen.at(i);
        if (zeile.size() != spalten.size())
            fehler(QStringLiteral("%1: row %2 has %3 fields, the header %4")
                       .arg(csvPfad)
                       .arg(i + 1)
                       .arg(zeile.size())
                       .arg(spalten.size()));
        for (qsizetype s = 0; s < zeile.size(); ++s)
            // An empty QString that was never assigned is null, and the driver would store Null for "".
            q.bindValue(int(s), zeile.at(s).istNull ? QVariant()
                                                    : QVariant(zeile.at(s).text.isNull() ? QStringLiteral("")
                                                                                         : zeile.at(s).text));
        if (!q.exec())
            fehler(QStringLiteral("%1: row %2: %3").arg(csvPfad).arg(i + 1).arg(q.lastError().text()));
    }
}

// The file is optional. The table gespeicherte_abfragen with its columns name and sql_text has to
// come from schema.sql.
void ladeAbfragen(QSqlDatabase& db, const QString& pfad) {
    if (!QFileInfo::exists(pfad))
        return;
    QSqlQuery einfuegen(db);
    einfuegen.prepare(QStringLiteral("INSERT INTO gespeicherte_abfragen (name, sql_text) VALUES (?, ?)"));
    for (const TGespeicherteAbfrage& a : leseAbfragen(leseDatei(pfad))) {
        // A query that does not compile fails the build rather than the program.
        QSqlQuery pruefung(db);
        // The SQLite driver compiles the text here against the real tables without running it,
        // which is why the schema must be in place by now.
        if (!pruefung.prepare(a.sql))
            fehler(QStringLiteral("abfragen.sql: %1: %2").arg(a.name, pruefung.lastError().text()));
        einfuegen.bindValue(0, a.name);
        einfuegen.bindValue(1, a.sql);
        if (!einfuegen.exec())
            fehler(QStringLiteral("abfragen.sql: %1: %2").arg(a.name, einfuegen.lastError().text()));
    }
}

void baue(QSqlDatabase& db, const QString& quellordner) {
    fuehreAus(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    fuehreAus(db, QStringLiteral("BEGIN"));
    for (const QString& anweisung : schemaAnweisungen(leseDatei(quellordner + QLatin1String("/schema.sql"))))
        fuehreAus(db, anweisung);
    const QDir tabellen(quellordner + QLatin1String("/tabellen"));
    for (const QString& csv : tabellen.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
        ladeTabelle(db, tabellen.filePath(csv));
    ladeAbfragen(db, quellordner + QLatin1String("/abfragen.sql"));
    fuehreAus(db, QStringLiteral("COMMIT"));
    // The check yields one row per violation, so the first row already means failure. The data is
    // committed by then, but the exception makes the caller delete the temporary file.
    QSqlQuery pruefung(db);
    if (!pruefung.exec(QStringLiteral("PRAGMA foreign_key_check")) || pruefung.next())
        fehler(QStringLiteral("a row refers to a missing row of another table"));
}

} // namespace

// A single pass over the characters: feld moves into zeile at a comma, zeile into zeilen at a line
// break. The line a,,"" gives "a", Null and the empty text.
QList<TCsvZeile> leseCsv(const QString& inhalt) {
    QList<TCsvZeile> zeilen;
    TCsvZeile zeile;
    TCsvFeld feld;
    bool inQuotes = false;
    bool zeileBegonnen = false;
    // Fields start as "unquoted"; a quote at their start makes them text, even when empty.
    bool feldGequotet = false;
    for (qsizetype i = 0; i < inhalt.size(); ++i) {
        const QChar c = inhalt.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one: "a""b" gives a"b. The extra step over the second
                // quote keeps it from closing the field.
                if (i + 1 < inhalt.size() && inhalt.at(i + 1) == QLatin1Char('"')) {
                    feld.text += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                feld.text += c;
            }
            continue;
        }
        if (c == QLatin1Char('\r'))
            continue;
        if (c == QLatin1Char('"')) {
            inQuotes = true;
            feldGequotet = true;
            zeileBegonnen = true;
        } else if (c == QLatin1Char(',')) {
            feld.istNull = !feldGequotet && feld.text.isEmpty();
            zeile.append(feld);
            feld = TCsvFeld{};
            feldGequotet = false;
            zeileBegonnen = true;
        } else if (c == QLatin1Char('\n')) {
            // Tells a blank line, which gives no row, from a line with just ",", which gives two
            // Null fields.
            if (zeileBegonnen) {
                feld.istNull = !feldGequotet && feld.text.isEmpty();
                zeile.append(feld);
                zeilen.append(zeile);
            }
            zeile.clear();
            feld = TCsvFeld{};
            feldGequotet = false;
            zeileBegonnen = false;
        } else {
            feld.text += c;
            zeileBegonnen = true;
        }
    }
    if (inQuotes)
        fehler(QStringLiteral("CSV: a quoted field is not closed"));
    // The last row may lack its line break and is then still pending.
    if (zeileBegonnen) {
        feld.istNull = !feldGequotet && feld.text.isEmpty();
        zeile.append(feld);
        zeilen.append(zeile);
    }
    return zeilen;
}

QList<TGespeicherteAbfrage> leseAbfragen(const QString& inhalt) {
    // The name is a single word. A line with two words after the colon is no heading and becomes
    // part of the block above it.
    static const QRegularExpression kopf(QStringLiteral("^--\\s*abfrage:\\s*(\\S+)\\s*$"));
    QList<TGespeicherteAbfrage> res;
    for (const QString& zeile : inhalt.split(QLatin1Char('\n'))) {
        const QString z = zeile.endsWith(QLatin1Char('\r')) ? zeile.chopped(1) : zeile;
        const auto treffer = kopf.match(z.trimmed());
        if (treffer.hasMatch()) {
            res.append({treffer.captured(1), QString()});
            continue;
        }
        if (res.isEmpty()) {
            if (!z.trimmed().isEmpty() && !z.trimmed().startsWith(QLatin1String("--")))
                fehler(QStringLiteral("abfragen.sql: text before the first \"-- abfrage:\" line"));
            continue;
        }
        res.last().sql += z + QLatin1Char('\n');
    }
    // One closing ";" is taken off, so a block that holds nothing but ";" counts as empty.
    for (TGespeicherteAbfrage& a : res) {
        a.sql = a.sql.trimmed();
        if (a.sql.endsWith(QLatin1Char(';')))
            a.sql.chop(1);
        if (a.sql.isEmpty())
            fehler(QStringLiteral("abfragen.sql: %1 has no SQL text").arg(a.name));
    }
    return res;
}

QString erzeugeProduktdatenbank(const QString& quellordner, const QString& ziel) {
    // Gives each call its own connection name, as addDatabase would replace a connection of the
    // same name. The temporary file is named after ziel, so calls at the same time need different
    // targets.
    static std::atomic<int> nummer{0};
    const QString verbindung = QStringLiteral("quiran-mkdb-%1").arg(++nummer);
    const QString temp = ziel + QLatin1String(".tmp");
    // A leftover from an interrupted run would already contain tables, and the schema would fail
    // on them.
    QFile::remove(temp);
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QString meldung;
    {
        // The inner block destroys db before removeDatabase runs; Qt requires that no QSqlDatabase
        // object still refers to the connection then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
        db.setDatabaseName(temp);
        if (!db.open()) {
            meldung = db.lastError().text();
        } else {
            quiranFaltung::registriere(db);
            try {
                baue(db, quellordner);
            } catch (const std::exception& e) {
                meldung = QString::fromStdString(e.what());
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(verbindung);
    if (!meldung.isEmpty()) {
        QFile::remove(temp);
        return meldung;
    }
    QFile::remove(ziel);
    if (!QFile::rename(temp, ziel)) {
        QFile::remove(temp);
        return QStringLiteral("cannot write %1").arg(ziel);
    }
    return {};
}
