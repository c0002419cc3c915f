#include "modules/Wertregel.h"

#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"

#include <algorithm>
#include <cmath>
#include <iterator>

bool sichtbarVerschoben(double vorher, double nachher, quint8 stellen) {
    // Asked after every setter: a table instead of pow.
    static constexpr double FAKTOR[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    if (vorher == nachher)
        return false;
    const double f = FAKTOR[std::min<std::size_t>(stellen, std::size(FAKTOR) - 1)];
    return std::llround(vorher * f) != std::llround(nachher * f);
}

QString verschobenHinweis(const TQuiranTools* tools, const t_Eingabewert& wert, const t_Wertregel& regel,
                          double vorher, double nachher) {
    const quint8 stellen = wert.eingabeStellen();
    if (!sichtbarVerschoben(vorher, nachher, stellen))
        return QString();
    return verschobenText(tools, wert.name, regel.text(), nachher, stellen, wert.einheit);
}
