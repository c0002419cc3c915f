/*
 * Measures how long the result page takes to calculate a plant and show its outcome, without a
 * visible screen. The case puts a fixed plant, described in XML, into the services object, opens
 * one page on it and drives that page again and again, changing an input before each pass. The
 * times are reduced to median, minimum and maximum, and the sizing left by the last pass is read
 * back to prove that there was a solution. Only a missing solution or a disabled vessel tab makes
 * the case itself fail; a missed time target is just printed.
 */
#include "BenchErgebnisseite.h"

#include "BenchLauf.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "shell/QuiranStandardForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace {

// The target of showing the result page.
constexpr double ZIEL_MS = 100.0;

// A plant of one 500 kW steel boiler at 70/50 °C with one radiator circuit, as a new part would hold it.
QString anlage500kW() {
    // The height of 2000 given here is the base value that the timed loop varies.
    return QStringLiteral(
        "<temperaturen><berechnungsart>0</berechnungsart><vorlauf>70</vorlauf><ruecklauf>50</ruecklauf>"
        "<regler>70</regler><stb>75</stb><frostschutz>0</frostschutz>"
        "<membranschutzGewaehlt>1</membranschutzGewaehlt></temperaturen>"
        "<druecke><statisch>1</statisch><zulauf>0</zulauf><mindestbetrieb>0</mindestbetrieb>"
        "<ansprech>0</ansprech><anlagenend>0</anlagenend><nachspeise>0</nachspeise></druecke>"
        "<erzeuger><einzelabsicherung>0</einzelabsicherung><erzeugerListe><erzeuger><typ>2</typ>"
        "<leistung>500</leistung><inhalt>-1</inhalt><primaertemperatur>0</primaertemperatur></erzeuger>"
        "</erzeugerListe></erzeuger>"
        "<system><verbraucherListe><verbraucher><typ>2</typ><berechnungUeberAnteil>1</berechnungUeberAnteil>"
        "<anteil>100</anteil><leistung>0</leistung><inhaltManuell>0</inhaltManuell><inhalt>0</inhalt>"
        "<temperaturenManuell>0</temperaturenManuell></verbraucher></verbraucherListe></system>"
        "<anforderungen><anforderungenDasErsteMalGeoeffnet>1</anforderungenDasErsteMalGeoeffnet>"
        "<hoehe>2000</hoehe><durchmesser>1000</durchmesser></anforderungen>");
}

} // namespace

int benchErgebnisseite(int argc, char** argv) {
    // The page is shown, but nowhere on a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform has to be in the environment by now, since Qt chooses its platform plugin when
    // benchLauf constructs the QApplication.
    return benchLauf<QApplication>(argc, argv, 50, [](TQuiranTools* tools, const TBenchAufruf& aufruf) {
        int rc = 0;
        // Releases the old plant first; the assignment alone would build the new one while the old
        // one still exists.
        tools->inputHeizungsanlage.reset();
        tools->inputHeizungsanlage = std::make_unique<TAusdehnungBerechnung>(tools, true, anlage500kW());
        TAusdehnungBerechnung* heizung = tools->getHeizungsanlage();
        // Kept outside the loop, so that the changes do not add up from pass to pass.
        const int hoehe = heizung->getAnforderungen()->getHoehe();
        // What the sizing would ask the user after the calculation is no part of the time.
        suppressDialogues = true;
        {
            // Lives in a block of its own, so that the page is destroyed while dialogues are still
            // suppressed.
            TfrmHeizungsanlageErgebnisMain seite({.schrittNr = 6,
                                                  .gesamtAnzahl = 7,
                                                  .programmteil = HEIZUNGSANLAGE,
                                                  .formularIsErgebnis = true});
            seite.resize(450, seite.height());
            seite.show();
            QList<double> ms;
            // Two warm-up showings (connections open, statements prepared), then the timed ones; the
            // vessel height alternates, so that every showing sizes the plant anew.
            for (int lauf = 0; lauf < aufruf.laeufe + 2; ++lauf) {
                // With a base of 2000 the passes use 2000, 2001, 2000, 2001 and so on;
                // neighbouring passes never share a height.
                heizung->getAnforderungen()->setHoehe(hoehe + lauf % 2);
                QElapsedTimer uhr;
                uhr.start();
                seite.berechneErgebnis();
                seite.FormShow();
                // Handles the events that the showing has queued, so that their work counts in the
                // measured time.
                QCoreApplication::processEvents();
                // The loop makes two passes more than asked for: 50 runs mean 52 passes and 50
                // samples.
                if (lauf >= 2)
                    ms.append(uhr.nsecsElapsed() / 1e6);
            }
            // The index -1 asks for the sizing of the whole plant, not of a single boiler.
            const TAusdehnungAuslegung* a = heizung->getHeizungAuslegung(-1);
            // Without a sizing the text stays empty, which the check below takes as a failure.
            const QString loesung =
                !a ? QString() : (a->getDSAusgewaehlt() ? a->dsErgebnis(false) : a->magErgebnis(0));
            const double m = benchMedian(ms);
            std::printf(
                "result page of the 500 kW plant, region DE, offscreen: calculation and tabs, %d showings "
                "after 2 warm-up showings\n",
                aufruf.laeufe);
            std::printf("%-10s %9s %9s %9s\n", "", "median", "min", "max");
            std::printf("%-10s %9.2f %9.2f %9.2f  ms\n", "showing", m,
                        *std::min_element(ms.cbegin(), ms.cend()), *std::max_element(ms.cbegin(), ms.cend()));
            std::printf("chosen: %s; tabs: vessel %s, station %s\n", qPrintable(loesung),
                        seite.isMagEnabled() ? "yes" : "no", seite.isDsEnabled() ? "yes" : "no");
            // A median of exactly 100 ms counts as missed.
            std::printf("target %.0f ms: %s\n", ZIEL_MS, m < ZIEL_MS ? "met" : "missed");
            if (loesung.isEmpty() || !seite.isMagEnabled()) {
                std::fprintf(stderr, "the result page showed no solution\n");
                rc = 1;
            }
        }
        // The flag is not local to this case, so it is put back for whatever runs afterwards.
        suppressDialogues = false;
        return rc;
    });
}
