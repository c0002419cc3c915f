#pragma once

// The SQL function quiran_faltung(text): the text case-folded as QString::toCaseFolded folds it, so
// that SQL compares texts without regard to case as the program does (SQLite's own LIKE and lower()
// fold only A to Z, so "Ä" would never find "ä"). The program gives it to every connection of the
// product files; the generator of those files gives it to its own, so that stored queries that use it
// compile there.

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace quiranFaltung {

inline void falte(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int laenge = sqlite3_value_bytes(argv[0]);
    const QByteArray gefaltet = QString::fromUtf8(text, laenge).toCaseFolded().toUtf8();
    sqlite3_result_text(ctx, gefaltet.constData(), int(gefaltet.size()), SQLITE_TRANSIENT);
}

// Does nothing for a connection that is not SQLite's.
inline void registriere(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* sqlite = *static_cast<sqlite3* const*>(handle.constData());
    if (sqlite)
        sqlite3_create_function_v2(sqlite, "quiran_faltung", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   falte, nullptr, nullptr, nullptr);
}

} // namespace quiranFaltung
