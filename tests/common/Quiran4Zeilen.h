#pragma once

// Property rows of a predecessor project, as its database holds them, written as tables.

#include "database/quiranDatabaseRecords.h"

#include <initializer_list>
#include <span>
#include <utility>

// One property row of project 7: the part list it belongs to, its name and its value.
struct TQuiran4Zeile {
    int teil;
    const char* name;
    const char* wert;
};

inline t_Arr_Quiran4_Eigenschaften quiran4Zeilen(std::initializer_list<TQuiran4Zeile> z) {
    t_Arr_Quiran4_Eigenschaften res;
    for (const TQuiran4Zeile& r : z)
        res.append({7, r.teil, QString::fromUtf8(r.name), QString::fromUtf8(r.wert)});
    return res;
}

// The rows of one part list, as (name, value).
inline t_Arr_Quiran4_Eigenschaften quiran4Zeilen(int teil,
                                                 std::span<const std::pair<const char*, const char*>> werte) {
    t_Arr_Quiran4_Eigenschaften res;
    for (const auto& [name, wert] : werte)
        res.append({7, teil, QString::fromUtf8(name), QString::fromUtf8(wert)});
    return res;
}
