#pragma once

// The queries that pick one article sort the best fit first: their reader looks at the first row only,
// and the rows after it are read to the end but not looked at.

#include "database/quiranDatabase.h"

#include <functional>
#include <utility>

inline std::function<void(const TQuiranDatenzeile&)>
ersteZeile(std::function<void(const TQuiranDatenzeile&)> leseZeile) {
    return [leseZeile = std::move(leseZeile), gelesen = false](const TQuiranDatenzeile& zeile) mutable {
        if (gelesen)
            return;
        gelesen = true;
        leseZeile(zeile);
    };
}
