#pragma once

// What a setter of the heating plant's temperatures or pressures may move, as it stood before the setter:
// taking it costs a few copies of figures, and a setter after which no typed value holds another figure
// builds no watcher and writes no text.

#include "heating/AusdehnungDruecke.h"

#include "foundation/QuiranRegelmeldung.h"

// The pressures a change of pst, pz, p0, psv or of the plant's limiter may move, each with whether it was
// typed by hand.
struct t_Druckstand {
    TVorschlagswert mindestbetrieb;
    TVorschlagswert ansprech;
    TVorschlagswert anlagenend;
};

inline t_Druckstand druckstand(const TAusdehnungDruecke& d) {
    return {{d.getMindestbetrieb(), d.isManualMindestbetrieb()},
            {d.getAnsprech(), d.isManualAnsprech()},
            {d.getAnlagenend(), d.isManualAnlagenend()}};
}

// Whether a pressure typed by hand before (vorher) other than eigener (the element of the value being
// set) holds another figure now.
inline bool getippteBewegt(const TAusdehnungDruecke& d, const t_Druckstand& vorher,
                           QLatin1String eigener = QLatin1String()) {
    return (vorher.mindestbetrieb.manuell && d.getMindestbetrieb() != vorher.mindestbetrieb &&
            eigener != XmlDruecke::mindestbetrieb) ||
           (vorher.ansprech.manuell && d.getAnsprech() != vorher.ansprech &&
            eigener != XmlDruecke::ansprech) ||
           (vorher.anlagenend.manuell && d.getAnlagenend() != vorher.anlagenend &&
            eigener != XmlDruecke::anlagenend);
}

// Watches the pressures of d typed by hand before (vorher) other than eigener (the element of the value
// being set), each against its figure then and told by the rule that moved it.
void beobachteDruckfolgen(const TAusdehnungDruecke& d, TWertwaechter& w, QLatin1String eigener,
                          const t_Druckstand& vorher);

// eigene, followed by the message of every pressure of d typed by hand before (vorher) other than eigener
// that moved since.
inline t_DialogueForPermission meldeDruckfolgen(const TAusdehnungDruecke& d, const TQuiranTools* tools,
                                                const t_Druckstand& vorher, QLatin1String eigener,
                                                t_DialogueForPermission eigene) {
    if (!getippteBewegt(d, vorher, eigener))
        return eigene;
    TWertwaechter w(tools);
    beobachteDruckfolgen(d, w, eigener, vorher);
    return w.melde(eigene);
}
