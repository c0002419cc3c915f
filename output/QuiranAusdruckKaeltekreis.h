#pragma once

// What the printouts of the parts with a cooling circuit share: chillers or heat pumps as generators.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranFeldstellen.h"

// The header rows of a generator table of the datasheet layout.
inline TArrErzeugerElement2 erzeugerKopf(const std::array<QString, 7>& zeile1,
                                         const std::array<QString, 7>& zeile2) {
    return {{zeile1, true}, {zeile2, true}};
}

// The datasheet rows a chilled-water network and a geothermal source share, from flow temperature to
// the vessel's size.
template <class R> void TAusdruckXML::kaeltekreisZeilen2(TArrContent2& c, const R& r) const {
    const int temperatur = kaeltekreisTemperaturStellen(FGewaehlt);
    const QString barUe = t(291, "bar(ü)");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    addContent2(c, {t(1503, "Flow temperature"), t(847, "tv"), n(r.vorlauftemperatur, temperatur), grad});
    addContent2(
        c, {t(898, "Return flow temperature"), t(844, "tr"), n(r.ruecklauftemperatur, temperatur), grad});
    addContent2(c, {t(782, "Minimum system temperature"), t(846, "tsmin"), n(r.minTemp, temperatur), grad});
    addContent2(c, {t(841, "Maximum system temperature"), t(845, "tsmax"), n(r.maxTemp, temperatur), grad});
    addContent2(c, {t(739, "Expansion coefficient"), t(785, "n"), n(r.ausdehnungskoeffizient, 1), prozent});
    kennzeilenZeilen(c, t_Kennzeilen().frostschutz(r.frostschutz));
    addContent2(c, {t(1507, "Static pressure"), t(801, "pst"), n(r.statischerDruck, 1), barUe});
    addContent2(
        c, {t(648, "Min. supply pressure for circulation pump"), t(804, "pz"), n(r.zulaufdruck, 1), barUe});
    addContent2(c, {t(869, "Minimum operation-/precharge pressure"), t(2968, "po"),
                    n(r.mindestbetriebsdruck, druckStellen(r.mindestbetriebsdruck)), barUe});
    addContent2(c, {t(242, "Safety valve opening pressure"), t(802, "psv"), n(r.ansprechdruckSV, 1), barUe});
    addContent2(c, {t(1359, "Maximum system pressure"), t(2966, "pe"),
                    n(r.anlagenenddruck, druckStellen(r.anlagenenddruck)), barUe});
    addContent2(
        c, {QStringLiteral("%1 %2").arg(t(221, "Requirements regarding functioning"), r.anforderungenStr),
            QString(), QString(), QString()});
    kennzeilenZeilen(c, t_Kennzeilen().behaelter(r.durchmesserMax, r.aufstellhoeheMax));
}
