/*
 * Runs one compiled SQLite statement again and again with changing values. The constructor
 * compiles the text and reads the column names; each run then goes through starte, naechsteZeile
 * until it returns false, and beende. Values cross between QVariant and SQLite in binde and
 * spaltenwert. A failure of SQLite while compiling, binding or stepping leaves through wirf as an
 * exception. The column names are read again whenever SQLite's count of re-preparations has moved,
 * so they match the row just delivered.
 */
#include "database/quiranAnweisung.h"

#include "database/quiranDatabase.h"

#include <QVarLengthArray>

#include <sqlite3.h>

namespace {

// A stored query names its parameters "@name", the statement's text ":name".
QByteArray platzhalter(const QString& name) {
    if (name.startsWith(QLatin1Char('@')))
        return ':' + name.mid(1).toUtf8();
    if (name.startsWith(QLatin1Char(':')))
        return name.toUtf8();
    return ':' + name.toUtf8();
}

// A variant holding a null text is not itself null in Qt 6, so the contained text or byte array is
// asked too. An empty text that is not null stays an empty text.
bool istNullwert(const QVariant& v) {
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(v.constData())->isNull();
    default:
        return false;
    }
}

int binde(sqlite3_stmt* stmt, int pos, const QVariant& v) {
    if (istNullwert(v))
        return sqlite3_bind_null(stmt, pos);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, pos, v.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, pos, v.toDouble());
    // Unsigned values go in as 64 bits: 3000000000 would not fit the 32-bit binding.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, pos, v.toLongLong());
    case QMetaType::QByteArray: {
        const auto* b = static_cast<const QByteArray*>(v.constData());
        return sqlite3_bind_blob(stmt, pos, b->constData(), int(b->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QString: {
        const auto* t = static_cast<const QString*>(v.constData());
        // The length counts bytes, so three UTF-16 units give 6. SQLITE_TRANSIENT makes SQLite
        // copy the characters, which need not outlive this call.
        return sqlite3_bind_text16(stmt, pos, t->utf16(), int(t->size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT);
    }
    default: {
        const QString t = v.toString();
        return sqlite3_bind_text16(stmt, pos, t.utf16(), int(t.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
    }
    }
}

QVariant spaltenwert(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                          sqlite3_column_bytes(stmt, i));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                 sqlite3_column_bytes(stmt, i));
    }
}

} // namespace

TQuiranAnweisung::TQuiranAnweisung(sqlite3* db, const QString& sql, bool kept) : db(db) {
    const QByteArray text = sql.toUtf8();
    const char* rest = nullptr;
    const int rc = sqlite3_prepare_v3(db, text.constData(), int(text.size()),
                                      kept ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, &rest);
    // On a failure SQLite leaves stmt null, so nothing needs freeing before the throw.
    if (rc != SQLITE_OK)
        wirf(rc);
    // rest points behind the first statement: "SELECT 1; " leaves only a blank and passes, "SELECT
    // 1; SELECT 2" does not.
    if (rest && !QByteArray(rest).trimmed().isEmpty()) {
        // The constructor ends here, so no destructor frees the statement.
        sqlite3_finalize(stmt);
        throw TQuiranDatenbankFehler(
            QStringLiteral("Die Abfrage enthält mehr als eine Anweisung: %1").arg(sql),
            QStringLiteral("mehrere Anweisungen"));
    }
    // SQLite reports success without a statement for a blank text.
    if (!stmt)
        throw TQuiranDatenbankFehler(QStringLiteral("Die Abfrage ist leer."), QStringLiteral("leer"));
    leseNamen();
}

TQuiranAnweisung::~TQuiranAnweisung() {
    sqlite3_finalize(stmt);
}

void TQuiranAnweisung::leseNamen() {
    namen.clear();
    const int anzahl = sqlite3_column_count(stmt);
    for (int i = 0; i < anzahl; ++i)
        namen.append(QString::fromUtf8(sqlite3_column_name(stmt, i)).remove(QLatin1Char('"')));
    namenNachNeuvorbereitungen = neuvorbereitungen();
    // Already 1 after construction, so a caller starting from -1 takes the columns at its first
    // row.
    ++stand;
}

int TQuiranAnweisung::neuvorbereitungen() const {
    // The final 0 leaves SQLite's counter running; a reset would break the comparison with the
    // remembered count.
    return sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
}

void TQuiranAnweisung::starte(const QList<t_AbfrageParameter>& parameter) {
    // SQLite refuses new values while a run is under way. The reset keeps the old values, so
    // gebunden records what this run has set; otherwise a forgotten parameter would silently reuse
    // its last value.
    sqlite3_reset(stmt);
    const int anzahl = sqlite3_bind_parameter_count(stmt);
    // SQLite counts parameters from 1, so slot 0 stays unused.
    QVarLengthArray<bool, 16> gebunden(anzahl + 1, false);
    for (qsizetype i = 0; i < parameter.size(); ++i) {
        const t_AbfrageParameter& p = parameter.at(i);
        // From the first differing name on, both lists are rebuilt: after @a, @b, @c, a call with
        // @a, @x keeps one entry and looks up @x.
        if (i >= gebundeneNamen.size() || gebundeneNamen.at(i) != p.name) {
            gebundeneNamen.resize(i);
            positionen.resize(i);
            gebundeneNamen.append(p.name);
            positionen.append(sqlite3_bind_parameter_index(stmt, platzhalter(p.name).constData()));
        }
        const int pos = positionen.at(i);
        if (pos <= 0)
            continue;
        const int rc = binde(stmt, pos, p.wert);
        if (rc != SQLITE_OK)
            wirf(rc);
        gebunden[pos] = true;
    }
    for (int pos = 1; pos <= anzahl; ++pos)
        if (!gebunden[pos]) {
            // A parameter written as a bare "?" has no name, so its position is reported.
            const char* name = sqlite3_bind_parameter_name(stmt, pos);
            throw TQuiranDatenbankFehler(QStringLiteral("Der Parameter \"%1\" der Abfrage hat keinen Wert.")
                                             .arg(name ? QString::fromUtf8(name) : QString::number(pos)),
                                         QStringLiteral("parameter"));
        }
}

bool TQuiranAnweisung::naechsteZeile(QList<QVariant>& zeilen) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        wirf(rc);
    // SQLite prepares a statement anew inside a step when the file's tables changed.
    if (neuvorbereitungen() != namenNachNeuvorbereitungen)
        leseNamen();
    if (rc == SQLITE_DONE)
        return false;
    // Exactly one value per column name is appended; leseOderWirf finds the row's start by
    // counting back that many.
    const int anzahl = int(namen.size());
    for (int i = 0; i < anzahl; ++i)
        zeilen.append(spaltenwert(stmt, i));
    return true;
}

void TQuiranAnweisung::beende() {
    // The result is ignored: it repeats a failed step's error, which naechsteZeile has already
    // thrown.
    sqlite3_reset(stmt);
}

void TQuiranAnweisung::wirf(int code) const {
    // A driver's failures of one code are one kind: a damaged file fails every query alike.
    const QString meldung = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    // The low byte is the primary code: the extended code 266 becomes "sql:10", so variants of one
    // failure share a kind.
    throw TQuiranDatenbankFehler(meldung, QStringLiteral("sql:%1").arg(code & 0xff));
}
