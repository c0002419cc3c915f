/*
 * Measures how fast a large saved project loads, in relation to the size of its parts file. The
 * case builds and sizes the plant, saves it under a fixed project number, keeps the project's XML
 * as a reference and then loads the same project in rounds. One flag runs through all the steps:
 * the first failure skips the rest and leads to the error exit, so the statistics are reached only
 * with complete samples. The last loaded state has to give the same XML as the reference.
 */
#include "BenchGrossesProjekt.h"

#include "BenchLauf.h"
#include "foundation/QuiranProjekt.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace {

// Also fixes the last index, 99, by which the sizings are checked after building and after each
// load.
constexpr int KESSEL = 100;
constexpr int RUNDEN = 10;
// The speed the load is to reach.
constexpr double ZIEL_MS_JE_MB = 3.0;

// A plant of KESSEL steel boilers, the template's and others of 105 to 595 kW, each protected on its own,
// with two radiator circuits; sized, so that it keeps a sizing for itself and one for every boiler.
bool bauePlant(TQuiranTools* tools) {
    // Starts from an empty project, into which the template's heating plant is then taken.
    tools->neuesProjekt();
    bool regionGleich = true;
    tools->integriereDaten(XmlBereich::heizungsanlage, regionGleich, false, false);
    TAusdehnungBerechnung* heizung = tools->getHeizungsanlage();
    if (!heizung)
        return false;
    // With one boiler from the template the loop starts at i = 1 with 100 + 5 = 105 kW and ends at
    // i = 99 with 595 kW.
    TAusdehnungErzeuger* erzeuger = heizung->getErzeuger();
    // The template's boiler is the first.
    for (int i = erzeuger->anzahlElemente(); i < KESSEL; ++i)
        erzeuger->addErzeugerElement(2, 100 + 5 * i, -1, 0);
    // Has to be set before the sizing below, which is to give every boiler a result of its own.
    erzeuger->setEinzelabsicherung(true);
    heizung->getSystem()->addSystemElementLeist(2, 60, {}, -1);
    heizung->getSystem()->addSystemElementLeist(3, 40, {}, -1);
    heizung->berechneLoesung(false, false);
    // The last boiler's sizing stands for those of all boilers; -1 is the plant's.
    return heizung->getHeizungAuslegung(-1) && heizung->getHeizungAuslegung(KESSEL - 1);
}

} // namespace

int benchGrossesProjekt(int argc, char** argv) {
    return benchLauf<QCoreApplication>(argc, argv, 50, [](TQuiranTools* tools, const TBenchAufruf& aufruf) {
        // A loaded project makes its heating plant through the factory, as the program does.
        setzeModulFabriken();
        const QString nummer = QStringLiteral("bench-100-kessel");
        bool ok = bauePlant(tools);
        if (ok) {
            // Has to precede the saving, because the number names both the folder and the file
            // looked for below.
            tools->getProjektverwaltung()->setProjektnummer(nummer);
            bool erlaubt = true;
            tools->saveProject(erlaubt, false);
        }
        const QFileInfo teile(tools->getPathToSaveFolder() + nummer + QLatin1Char('/') + nummer +
                              QLatin1String(".adg"));
        ok = ok && teile.exists();
        // Taken before the first load replaces the project in memory.
        const QString gespeichert = ok ? tools->createXML() : QString();
        // 50 runs give 5 loads a round; fewer than 10 still give one.
        const int jeRunde = std::max(1, aufruf.laeufe / RUNDEN);
        QList<double> ms;
        // Eleven rounds give ten samples, because the first leaves none.
        for (int r = 0; r < RUNDEN + 1 && ok; ++r) {
            QElapsedTimer uhr;
            uhr.start();
            for (int i = 0; i < jeRunde && ok; ++i) {
                bool regionGleich = true;
                // The order matters: the plant is asked for its last sizing only once the load has
                // succeeded and a plant exists.
                ok = tools->ladeProjekt(nummer, regionGleich, false, QString()) &&
                     tools->getHeizungsanlage() &&
                     tools->getHeizungsanlage()->getHeizungAuslegung(KESSEL - 1);
            }
            // The first round warms up.
            if (r > 0)
                ms.append(uhr.nsecsElapsed() / 1e6 / jeRunde);
        }
        if (ok && tools->createXML() != gespeichert) {
            std::fprintf(stderr, "the loaded project differs from the saved one\n");
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "the project of %d boilers could not be made, saved or loaded\n", KESSEL);
            return 1;
        }
        // A megabyte is a million bytes here: 5 ms for a file of 2 MB make 2.5 ms per MB, which
        // meets the target.
        const double mb = teile.size() / 1e6;
        const double m = benchMedian(ms);
        std::printf("project of a heating plant of %d boilers, each with its stored sizing: parts file "
                    "%.2f MB; %d rounds of %d loads after 1 warm-up round\n",
                    KESSEL, mb, RUNDEN, jeRunde);
        std::printf("%-10s %9s %9s %9s\n", "", "median", "min", "per MB");
        std::printf("%-10s %9.2f %9.2f %9.2f  ms\n", "load", m, *std::min_element(ms.cbegin(), ms.cend()),
                    m / mb);
        // Exactly 3.0 counts as met, and a miss leaves the exit code at 0.
        std::printf("target %.1f ms per MB: %s\n", ZIEL_MS_JE_MB, m / mb <= ZIEL_MS_JE_MB ? "met" : "missed");
        return 0;
    });
}
