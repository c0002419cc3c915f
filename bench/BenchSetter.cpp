/*
 * Times setters of the program's calculation parts by switching one value back and forth. A table
 * pairs a setter with its reader, the distance between the two values and, where needed, a
 * preparation. The run takes a table row at a time: it builds a new project, loads the part from
 * the template, prepares it, reads the starting value, warms up and then times the calls. The
 * readers and setters go through short accessors that need the part to exist already, so the check
 * for a missing part comes before them. A missing part or a shown message turns the result to 1
 * but does not end the run.
 */
#include "BenchSetter.h"

#include "BenchLauf.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/DruckerhoehungDruecke.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageDruecke.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

#include <valgrind/callgrind.h>

namespace {

// One setter of a part: the part's template key and program part, how the value is read and set, and
// how far the second value lies from the template's (0 for a value that has one figure only, such as the
// degassing part's final pressure, which its valve gives).
struct TSetter {
    // Printed in a column of 24 characters, which "chilled water antifreeze" fills exactly; a
    // longer name would shift the figures of its row. It also names the callgrind dump.
    const char* name;
    // Has to name the same part as teil: the part is loaded by this key and then looked up by
    // teil.
    const char* key;
    t_enumProgrammteil teil;
    // Read after the preparation, so the first of the two values is the prepared one where a row
    // has a preparation.
    std::function<double(TQuiranTools*)> lies;
    std::function<t_DialogueForPermission(TQuiranTools*, double)> setze;
    // Signed: -2.0 makes the second value two below the first.
    double abstand;
    // Optional: brings the template's other values where the two values move none of them.
    std::function<void(TQuiranTools*)> vorbereiten{};
};

// The accessors fetch the object anew at every call, so no pointer outlives the project it came
// from. They follow the part's pointer unchecked and may run only once the part is known to be
// there. Their lookup is part of the measured time.
TAusdehnungDruecke* hd(TQuiranTools* t) {
    return t->getHeizungsanlage()->getDruecke();
}
TAusdehnungTemperaturen* ht(TQuiranTools* t) {
    return t->getHeizungsanlage()->getTemperaturen();
}
TNurEntgasungEingabe* ne(TQuiranTools* t) {
    return t->getNurEntgasung()->getEingabe();
}
TSystemkreisTemperaturen* skt(TQuiranTools* t) {
    return t->getSystemkreis()->getTemperaturen();
}
TAusdehnungDruecke* skd(TQuiranTools* t) {
    return t->getSystemkreis()->getDruecke();
}
TSchnellauslegungSonstigerInput* sas(TQuiranTools* t) {
    return t->getSchnellauslegung()->getSonstigerInput();
}
TAusdehnungDruecke* sad(TQuiranTools* t) {
    return t->getSchnellauslegung()->getDruecke();
}
TSolaranlageDruecke* sd(TQuiranTools* t) {
    return t->getSolaranlage()->getDruecke();
}
TWassererwaermerDruecke* wd(TQuiranTools* t) {
    return t->getWassererwaermer()->getDruecke();
}
TWassererwaermerTemperaturen* wt(TQuiranTools* t) {
    return t->getWassererwaermer()->getTemperaturen();
}
TKaltwassernetzTemperaturen* kt(TQuiranTools* t) {
    return t->getKaltwassernetz()->getTemperaturen();
}
TDruckerhoehungDruecke* dd(TQuiranTools* t) {
    return t->getDruckerhoehung()->getDruecke();
}

// Glycol enough for the lowest temperature, and the chilled-water temperatures apart, so that a step of one
// moves no other.
void kaltwasserAuseinander(TQuiranTools* t) {
    // The order -10, 6, 12, 40 survives the steps of the table: they lead to -11, 7, 13 and 41,
    // one at a time. What the setters answer here is dropped, so a message from the preparation is
    // not counted.
    kt(t)->setFrostschutz(30.0);
    kt(t)->setSystemMin(-10.0);
    kt(t)->setSystemMax(40.0);
    kt(t)->setVorlauf(6.0);
    kt(t)->setRuecklauf(12.0);
}
// A head and cut-in that leave the mains' and the cut-out's steps room.
void druckerhoehungMitRaum(TQuiranTools* t) {
    // The rows for head and cut-in start from these values too and step to 61 and 5.1; the mains'
    // pressures and the cut-out start from what the part holds afterwards.
    dd(t)->setMaxFoerderhoehe(60);
    dd(t)->setEinschaltdruck(5.0);
}

// SET is a whole call that is pasted behind the object, so it has to use the lambda's parameter
// name x. Further arguments fit in as well: the comma in setAnsprech(x, false) stands inside
// brackets and does not split the macro's argument.
#define SETTER_NACH(NAME, KEY, TEIL, OBJ, GET, SET, ABSTAND, VORBEREITEN)                                    \
    TSetter {                                                                                                \
        NAME, KEY, TEIL, [](TQuiranTools* t) { return double(OBJ(t)->GET()); },                              \
            [](TQuiranTools* t, double x) { return OBJ(t)->SET; }, ABSTAND, VORBEREITEN                      \
    }
// Leaves out the last initialiser, so vorbereiten stays an empty function and the run skips it.
#define SETTER(NAME, KEY, TEIL, OBJ, GET, SET, ABSTAND)                                                      \
    TSetter {                                                                                                \
        NAME, KEY, TEIL, [](TQuiranTools* t) { return double(OBJ(t)->GET()); },                              \
            [](TQuiranTools* t, double x) { return OBJ(t)->SET; }, ABSTAND                                   \
    }

const QList<TSetter>& setter() {
    // Built at the first call and kept until the program ends, before any timing starts. The head
    // is a whole number to its setter: 60 is read as 60.0, stepped to 61.0 and turned back by
    // int(x) without loss.
    static const QList<TSetter> liste{
        SETTER("heating pst", "heizungsanlage", HEIZUNGSANLAGE, hd, getStatisch, setStatisch(x), 0.2),
        SETTER("heating pz", "heizungsanlage", HEIZUNGSANLAGE, hd, getZulauf, setZulauf(x), 0.1),
        SETTER("heating p0", "heizungsanlage", HEIZUNGSANLAGE, hd, getMindestbetrieb,
               setMindestbetrieb(x, false), 0.1),
        SETTER("heating psv", "heizungsanlage", HEIZUNGSANLAGE, hd, getAnsprech, setAnsprech(x, false), 0.5),
        SETTER("heating pe", "heizungsanlage", HEIZUNGSANLAGE, hd, getAnlagenend, setAnlagenend(x, false),
               -0.1),
        SETTER("heating make-up", "heizungsanlage", HEIZUNGSANLAGE, hd, getNachspeise,
               setNachspeise(x, false), 0.1),
        SETTER("heating tv", "heizungsanlage", HEIZUNGSANLAGE, ht, getVorlauf, setVorlauf(x, true), -2.0),
        SETTER("heating tr", "heizungsanlage", HEIZUNGSANLAGE, ht, getRuecklauf, setRuecklauf(x, true), -2.0),
        SETTER("heating tmax", "heizungsanlage", HEIZUNGSANLAGE, ht, getRegler, setRegler(x), 2.0),
        SETTER("heating tSTB", "heizungsanlage", HEIZUNGSANLAGE, ht, getSTB, setSTB(x), 2.0),
        SETTER("heating antifreeze", "heizungsanlage", HEIZUNGSANLAGE, ht, getFrostschutz, setFrostschutz(x),
               30.0),
        SETTER("degassing content", "nurEntgasung", NUR_ENTGASUNG, ne, getInhalt, setInhalt(x), 10.0),
        SETTER("degassing p0", "nurEntgasung", NUR_ENTGASUNG, ne, getMindestbetrieb, setMindestbetrieb(x),
               0.1),
        SETTER("degassing psv", "nurEntgasung", NUR_ENTGASUNG, ne, getAnsprech, setAnsprech(x, false), 0.5),
        SETTER("degassing pe", "nurEntgasung", NUR_ENTGASUNG, ne, getAnlagenend, setAnlagenend(x, false),
               0.0),
        SETTER("quick sizing tmax", "schnellauslegung", SCHNELLAUSLEGUNG, sas, getRegler, setRegler(x), 2.0),
        SETTER("quick sizing pst", "schnellauslegung", SCHNELLAUSLEGUNG, sad, getStatisch, setStatisch(x),
               0.2),
        SETTER("system circuit tv", "systemkreis", SYSTEMKREIS, skt, getVorlauf, setVorlauf(x), -2.0),
        SETTER("system circuit tr", "systemkreis", SYSTEMKREIS, skt, getRuecklauf, setRuecklauf(x), -2.0),
        SETTER("system circuit tpr", "systemkreis", SYSTEMKREIS, skt, getPrimaer, setPrimaer(x), 2.0),
        SETTER("system circuit pst", "systemkreis", SYSTEMKREIS, skd, getStatisch, setStatisch(x), 0.2),
        SETTER("solar pst", "solaranlage", SOLARANLAGE, sd, getStatisch, setStatisch(x), 0.2),
        SETTER("water heater pst", "wassererwaermer", WASSERERWAERMER, wd, getRuhedruck, setRuhedruck(x),
               0.2),
        SETTER("water heater psv", "wassererwaermer", WASSERERWAERMER, wd, getAnsprechdruck,
               setAnsprechdruck(x), 2.0),
        SETTER("water heater tww", "wassererwaermer", WASSERERWAERMER, wt, getWasserMaxTemperatur,
               setWasserMaxTemperatur(x), 1.0),
        SETTER("water heater tkw", "wassererwaermer", WASSERERWAERMER, wt, getWasserMinTemperatur,
               setWasserMinTemperatur(x), 1.0),
        SETTER_NACH("chilled water antifreeze", "kaltwassernetz", KALTWASSERNETZ, kt, getFrostschutz,
                    setFrostschutz(x), 5.0, kaltwasserAuseinander),
        SETTER_NACH("chilled water tvk", "kaltwassernetz", KALTWASSERNETZ, kt, getVorlauf, setVorlauf(x), 1.0,
                    kaltwasserAuseinander),
        SETTER_NACH("chilled water trk", "kaltwassernetz", KALTWASSERNETZ, kt, getRuecklauf, setRuecklauf(x),
                    1.0, kaltwasserAuseinander),
        SETTER_NACH("chilled water tsmin", "kaltwassernetz", KALTWASSERNETZ, kt, getSystemMin,
                    setSystemMin(x), -1.0, kaltwasserAuseinander),
        SETTER_NACH("chilled water tsmax", "kaltwassernetz", KALTWASSERNETZ, kt, getSystemMax,
                    setSystemMax(x), 1.0, kaltwasserAuseinander),
        SETTER_NACH("boosting PminV", "druckerhoehung", DRUCKERHOEHUNG, dd, getMinVersorgungsdruck,
                    setMinVersorgungsdruck(x), 0.1, druckerhoehungMitRaum),
        SETTER_NACH("boosting PmaxV", "druckerhoehung", DRUCKERHOEHUNG, dd, getMaxVersorgungsdruck,
                    setMaxVersorgungsdruck(x), 0.1, druckerhoehungMitRaum),
        SETTER_NACH("boosting head", "druckerhoehung", DRUCKERHOEHUNG, dd, getMaxFoerderhoehe,
                    setMaxFoerderhoehe(int(x)), 1.0, druckerhoehungMitRaum),
        SETTER_NACH("boosting cut-in", "druckerhoehung", DRUCKERHOEHUNG, dd, getEinschaltdruck,
                    setEinschaltdruck(x), 0.1, druckerhoehungMitRaum),
        SETTER_NACH("boosting cut-out", "druckerhoehung", DRUCKERHOEHUNG, dd, getAusschaltdruck,
                    setAusschaltdruck(x, false), 0.1, druckerhoehungMitRaum),
    };
    return liste;
}

} // namespace

int benchSetter(int argc, char** argv) {
    return benchLauf<QCoreApplication>(argc, argv, 1000, [](TQuiranTools* tools, const TBenchAufruf& aufruf) {
        // Has to come before the first part is loaded, since the template's parts are made by
        // these factories.
        setzeModulFabriken();
        int rc = 0;
        std::printf("setter calls with two values in turn that move nothing typed, %d each:\n",
                    aufruf.laeufe);
        for (const TSetter& s : setter()) {
            // A new project for every row, so that values left by one setter or preparation do not
            // reach the next row.
            tools->neuesProjekt();
            bool regionGleich = true;
            tools->integriereDaten(QString::fromLatin1(s.key), regionGleich, false, false);
            if (!tools->getProgrammteil(s.teil)) {
                std::fprintf(stderr, "the template gives no %s\n", s.key);
                rc = 1;
                continue;
            }
            // Calling an empty std::function would throw, hence the test.
            if (s.vorbereiten)
                s.vorbereiten(tools);
            // Both values are fixed before the first set; reading them later would let the value
            // drift by one step after another.
            const double werte[2] = {s.lies(tools), s.lies(tools) + s.abstand};
            // Counts messages of the timed calls alone. The four warm-up calls end on the second
            // value, so the first timed call, which sets the first value, already switches.
            int meldungen = 0;
            // Warm-up: the first calls fill what the program remembers.
            for (int i = 0; i < 4; ++i)
                s.setze(tools, werte[i % 2]);
            // Drops what was counted before, so that the dump holds this row's calls. Outside
            // valgrind these macros do next to nothing and the printed times still hold.
            CALLGRIND_ZERO_STATS;
            // Flips the collecting rather than switching it on, so it relies on a start with
            // --collect-atstart=no and on the second toggle below. Leaving the loop between the
            // two would invert the collecting for the rows that follow.
            CALLGRIND_TOGGLE_COLLECT;
            QElapsedTimer uhr;
            uhr.start();
            for (int i = 0; i < aufruf.laeufe; ++i)
                meldungen += s.setze(tools, werte[i % 2]).haveToShow ? 1 : 0;
            // Taken before the dump is written, so that writing it does not count as setter time.
            const qint64 ns = uhr.nsecsElapsed();
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT(s.name);
            // Divided as a double and rounded for printing: 1234567 ns over 1000 runs show as 1235
            // ns.
            std::printf("  %-24s %9.0f ns%s\n", s.name, double(ns) / aufruf.laeufe,
                        meldungen ? "  (showed a message: does not count)" : "");
            if (meldungen)
                rc = 1;
        }
        return rc;
    });
}
