/*
 * Checks input values against their declared limits and builds the declarations of recurring kinds
 * of value, with unit and shown decimals preset. The checks correct value in place, so the caller
 * goes on with the clamped number; a returned dialogue is empty where there is nothing to tell.
 */
#include "foundation/QuiranEingabewert.h"

#include "foundation/QuiranEinheiten.h"

#include <cmath>

t_DialogueForPermission pruefeGrenzen(const TQuiranTools* tools, const t_Eingabewert& wert, double& value) {
    // Asked by every setter: settled here without passing on six arguments where the value is within.
    if (value >= wert.grenzen.Min && value <= wert.grenzen.Max)
        return {};
    // NaN fails both comparisons above and therefore arrives here as well.
    return TQuiranBLL::checkGrenzen(tools, wert.grenzen, value, wert.anzeige, wert.name, wert.einheit);
}

void klemmeInGrenzen(const t_Wertgrenzen& grenzen, double& value) {
    // As TQuiranBLL::checkGrenzen clamps.
    if (std::isnan(value) || istKleiner(value, grenzen.Min))
        value = grenzen.Min;
    // A NaN has become Min by now, so this test sees a number.
    if (istGroesser(value, grenzen.Max))
        value = grenzen.Max;
}

t_DialogueForPermission pruefeGrenzen(const TQuiranTools* tools, const t_Eingabewert& wert, double& value,
                                      bool melden) {
    if (melden)
        return pruefeGrenzen(tools, wert, value);
    klemmeInGrenzen(wert.grenzen, value);
    return {};
}

t_Eingabewert druckwert(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe,
                        t_Wertgrenzen grenzen) {
    // Keeps the declaration's default of one shown decimal, where the builders below set none.
    return t_Eingabewert(tag, std::move(name), EINHEIT_BAR, std::move(hilfe), grenzen);
}

t_Eingabewert abmessungswert(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe) {
    // angezeigt returns a reference to the temporary; the return by value copies it before it is
    // gone.
    return t_Eingabewert(tag, std::move(name), EINHEIT_MM, std::move(hilfe), GRENZEN_ABMESSUNG).angezeigt(0);
}

t_Eingabewert leistungswert(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe,
                            t_Wertgrenzen grenzen) {
    return t_Eingabewert(tag, std::move(name), EINHEIT_KW, std::move(hilfe), grenzen).angezeigt(0);
}

t_Eingabewert inhaltswert(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe,
                          t_Wertgrenzen grenzen) {
    return t_Eingabewert(tag, std::move(name), EINHEIT_LITER, std::move(hilfe), grenzen).angezeigt(0);
}

t_Eingabewert frostschutzwert(QLatin1String tag, t_LocalizedString hilfe) {
    // The name is fixed, and a share of 60 is brought down to 50.
    return t_Eingabewert(tag, FROSTSCHUTZ_ETHYLENGLYKOL, EINHEIT_VOLUMENPROZENT, std::move(hilfe),
                         {0.0, 50.0})
        .angezeigt(0);
}
