/*
 * Writes a program part as a text report, as a GAEB file or as both, and times each output. The
 * work has three steps that share one TBerichtDateien: the file names are taken from the command
 * line, the writes add a line to its notes or its errors, and the printing at the end turns the
 * errors into the exit code. An empty file name skips that output, and a failed report does not
 * keep the GAEB file from being tried.
 */
#include "BenchBerichte.h"

#include "database/bench/BenchUmgebung.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranTextausgabe.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

// The project header and the scope of the outputs: long and dimension texts, with prices.
t_AusdruckOptionen optionen(t_enumProgrammteil teil) {
    t_AusdruckOptionen o;
    o.langtext = true;
    o.dimensionstext = true;
    o.preise = true;
    o.nummer = QStringLiteral("Bench-500");
    o.bezeichnung =
        teil == HEIZUNGSANLAGE ? QStringLiteral("Heizungsanlage 500 kW") : QStringLiteral("Vorlage");
    o.sachbearbeiter = QStringLiteral("quiran-bench");
    // The current day goes into the header, so outputs of the same part can differ from one day to
    // the next.
    o.datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    return o;
}

} // namespace

bool nimmBerichtOptionen(int& argc, char** argv, TBerichtDateien& dateien) {
    // When the first option lacks its file, the second is not looked at and stays among the
    // arguments.
    return nimmDateiOption(argc, argv, "--report", dateien.bericht) &&
           nimmDateiOption(argc, argv, "--gaeb", dateien.gaeb);
}

void schreibeBerichte(TQuiranTools* tools, TBerichtDateien& dateien, t_enumProgrammteil teil,
                      const QString& was) {
    if (!dateien.bericht.isEmpty()) {
        QElapsedTimer uhr;
        uhr.start();
        // These values hold only when the services object has no language settings.
        t_QuiranTextformat format{72, 8};
        if (const TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen())
            format = s->getTxtFormat();
        const TQuiranTextausgabe bericht(tools, format.seitenlaenge, format.linkerRand, teil, optionen(teil));
        const t_Schreibergebnis ergebnis = bericht.saveToFile(dateien.bericht);
        if (ergebnis.ok()) {
            dateien.meldungen << QStringLiteral("text report of %1 (%2 lines) written to %3 in %4 ms")
                                     .arg(was)
                                     .arg(bericht.getLines().size())
                                     .arg(dateien.bericht)
                                     .arg(zahlTechnisch(uhr.nsecsElapsed() / 1e6, 2));
        } else {
            // Both texts go in with one arg call, so a percent sign in the file name is not taken
            // for a place marker.
            dateien.fehler << QStringLiteral("the text report could not be written to %1: %2")
                                  .arg(dateien.bericht, ergebnis.meldung);
        }
    }
    if (!dateien.gaeb.isEmpty()) {
        QElapsedTimer uhr;
        uhr.start();
        t_AusdruckOptionen o = optionen(teil);
        o.nurQuiranArtikel = true;
        // Stays empty when the part is missing; the file is written from the empty list all the
        // same.
        t_ArrQuiranInputDatanormArtikel liste;
        if (TQuiranProgrammteilBerechnung* manager = tools->getProgrammteil(teil))
            liste = manager->aktuelleArtikelliste(true);
        TQuiranGaeb gaeb(tools, o, false);
        const QString fehler = gaeb.saveToFile(dateien.gaeb, liste, teil);
        // Here success is an empty message, unlike the report's result object with its ok().
        if (fehler.isEmpty()) {
            dateien.meldungen << QStringLiteral("GAEB file (.d82) of %1 written to %2 in %3 ms")
                                     .arg(was, dateien.gaeb, zahlTechnisch(uhr.nsecsElapsed() / 1e6, 2));
        } else {
            dateien.fehler
                << QStringLiteral("the GAEB file could not be written to %1: %2").arg(dateien.gaeb, fehler);
        }
    }
}

int meldeBerichte(const TBerichtDateien& dateien) {
    for (const QString& zeile : dateien.meldungen)
        std::printf("%s\n", qPrintable(zeile));
    // Joins a message of several lines into one line of output: "a\r\nb" is printed as "a; b".
    for (const QString& zeile : dateien.fehler)
        std::fprintf(stderr, "%s\n",
                     qPrintable(QString(zeile).replace(QStringLiteral("\r\n"), QStringLiteral("; "))));
    return dateien.fehler.isEmpty() ? 0 : 1;
}
