/*
 * Measures a complete printout and reduces the samples to mean, median and minimum. One lambda
 * does the work of a run: it builds a fresh printout object, lays out the program part, saves the
 * PDF and reads a single running clock after each stage, so the two partial times of a run add up
 * to its total.
 */
#include "BenchAusdruck.h"

#include "database/bench/BenchUmgebung.h"
#include "foundation/QuiranTools.h"
#include "output/QuiranAusdruckDaten.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// What the output page hands over by default: the datasheet layout with long and dimension texts
// and prices.
t_AusdruckOptionen standardOptionen(t_enumProgrammteil teil) {
    t_AusdruckOptionen o;
    o.langtext = true;
    o.dimensionstext = true;
    o.preise = true;
    o.ausdruckAlt = true;
    o.nummer =
        teil == HEIZUNGSANLAGE ? QStringLiteral("Bench_500kW") : QStringLiteral("Bench_%1").arg(int(teil));
    o.bezeichnung =
        teil == HEIZUNGSANLAGE ? QStringLiteral("Referenzanlage 500 kW") : QStringLiteral("Vorlage");
    o.datum = QStringLiteral("01.01.2026");
    o.sachbearbeiter = QStringLiteral("quiran-bench");
    return o;
}

} // namespace

double TAusdruckMessung::mittel() const {
    double summe = 0.0;
    for (const double ms : msJeLauf)
        summe += ms;
    // An empty list gives 0 instead of a division by zero; 10, 20 and 60 ms give 30.
    return msJeLauf.isEmpty() ? 0.0 : summe / msJeLauf.size();
}

double TAusdruckMessung::median() const {
    return ::benchMedian(msJeLauf);
}

double TAusdruckMessung::medianInhaltLayout() const {
    return ::benchMedian(msInhaltLayout);
}

double TAusdruckMessung::medianPdf() const {
    return ::benchMedian(msPdf);
}

double TAusdruckMessung::minimum() const {
    return msJeLauf.isEmpty() ? 0.0 : *std::min_element(msJeLauf.cbegin(), msJeLauf.cend());
}

TAusdruckMessung messeAusdruck(TQuiranTools* tools, int laeufe, const QString& pdfDatei,
                               t_enumProgrammteil teil) {
    TAusdruckMessung m;
    QTemporaryDir ordner;
    const QString ziel = pdfDatei.isEmpty() ? ordner.filePath(QStringLiteral("ausdruck.pdf")) : pdfDatei;
    const t_AusdruckOptionen optionen = standardOptionen(teil);
    const auto lauf = [&](bool zaehlen) {
        QElapsedTimer uhr;
        uhr.start();
        TQuiranAusdruckDaten druck(tools);
        const TQuiranProgrammteilBerechnung* manager = tools->getProgrammteil(teil);
        // Stays false when the services object holds no such part.
        const bool forDS = manager && manager->druckFuerDS();
        druck.erstelleAusdruck(teil, forDS, optionen);
        const qint64 layout = uhr.nsecsElapsed();
        const bool ok = druck.speicherePDF(ziel);
        const qint64 ende = uhr.nsecsElapsed();
        if (!zaehlen)
            return;
        m.msInhaltLayout.append(layout / 1e6);
        // The clock is not restarted after the layout: 30 ms at layout and 50 ms at the end leave
        // 20 ms for the PDF.
        m.msPdf.append((ende - layout) / 1e6);
        m.msJeLauf.append(ende / 1e6);
        m.seiten = int(druck.seiten().size());
        // One failed run keeps the flag false, whatever later runs do.
        m.geschrieben = m.geschrieben && ok;
    };
    lauf(false);
    // A count of 0 or less still gives one timed run.
    for (int i = 0; i < std::max(1, laeufe); ++i)
        lauf(true);
    // Has to be read before ordner goes out of scope, because QTemporaryDir then deletes its
    // folder and the PDF in it.
    m.bytes = QFileInfo(ziel).size();
    return m;
}
