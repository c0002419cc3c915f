#include "modules/Wertregel.h"

#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"

#include <cmath>

bool sichtbarVerschoben(double vorher, double nachher, quint8 stellen) {
    const double f = std::pow(10.0, stellen);
    return std::llround(vorher * f) != std::llround(nachher * f);
}

QString verschobenHinweis(const TQuiranTools* tools, const t_Eingabewert& wert, const t_Wertregel& regel,
                          double vorher, double nachher) {
    const quint8 stellen = wert.eingabeStellen();
    if (!sichtbarVerschoben(vorher, nachher, stellen))
        return QString();
    return verschobenText(tools, wert.name, regel.text(), nachher, stellen, wert.einheit);
}
