#include "BenchErzeuger.h"

#include "database/bench/BenchUmgebung.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/ModulFabriken.h"

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int RUNDEN = 10;
constexpr double ZIEL_VERHAELTNIS = 5.0;

// The template's first chiller and as many copies of it as asked for.
void setzeAnzahl(TKaltwassernetzErzeuger& erzeuger, int anzahl) {
    const TKaltwassernetzErzeugerElement* erster = erzeuger.getErzeugerElement(0);
    const auto typ = erster->getTyp();
    const int leistung = erster->getLeistung();
    const double inhalt = erster->getInhalt();
    while (erzeuger.anzahlElemente() > anzahl)
        erzeuger.deleteErzeugerElement(erzeuger.anzahlElemente() - 1);
    while (erzeuger.anzahlElemente() < anzahl)
        erzeuger.addErzeugerElement(typ, leistung, inhalt);
}

} // namespace

bool nimmErzeugerOption(int& argc, char** argv, int& anzahl) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--erzeuger") != 0)
            continue;
        bool ok = false;
        anzahl = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]).toInt(&ok) : 0;
        if (!ok || anzahl < 2)
            return false;
        for (int j = i; j + 2 < argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        break;
    }
    return true;
}

int benchGleicheErzeuger(TQuiranTools* tools, int anzahl, int laeufe) {
    // The network comes from the template through its factory, as the program adds it to a project.
    TQuiranFabriken fabriken = quiranFabriken();
    installiereModulFabriken(fabriken);
    setQuiranFabriken(fabriken);
    tools->neuesProjekt();
    bool regionGleich = true;
    tools->integriereDaten(QStringLiteral("kaltwassernetz"), regionGleich, false, false);
    auto* netz = dynamic_cast<TKaltwassernetzBerechnung*>(tools->getProgrammteil(KALTWASSERNETZ));
    if (!netz || !netz->getErzeuger() || netz->getErzeuger()->anzahlElemente() < 1) {
        std::fprintf(stderr, "quiran-bench: the template gives no chilled-water network with a chiller\n");
        return 2;
    }
    TKaltwassernetzErzeuger& erzeuger = *netz->getErzeuger();
    erzeuger.setEinzelabsicherung(true);
    TAusdehnungAnforderungen& anforderungen = *netz->getAnforderungen();
    const int hoehe = anforderungen.getHoehe();
    int lauf = 0;
    // The template's height is the greatest allowed: it alternates below it.
    const auto berechne = [&] {
        anforderungen.setHoehe(hoehe - lauf++ % 2);
        netz->berechneErgebnis(false);
    };
    const TQuiranDatabaseAccess& db = *tools->getDBAccess();

    // Fewer sizings of the large network give a median as steady.
    const int anzahlen[] = {1, anzahl};
    const int jeRunde[] = {std::max(1, laeufe / RUNDEN), std::max(1, laeufe / RUNDEN / 8)};
    QList<double> msJeRunde[2];
    qint64 gefragt[2] = {};
    qint64 ausDemSpeicher[2] = {};
    bool geloest = true;
    for (int r = 0; r < RUNDEN; ++r)
        for (int k = 0; k < 2; ++k) {
            setzeAnzahl(erzeuger, anzahlen[k]);
            berechne();
            berechne();
            const qint64 gefragtVorher = db.anzahlAnweisungen();
            const qint64 gemerktVorher = db.anzahlAusDemSpeicher();
            QElapsedTimer uhr;
            uhr.start();
            for (int i = 0; i < jeRunde[k]; ++i)
                berechne();
            msJeRunde[k].append(uhr.nsecsElapsed() / 1e6 / jeRunde[k]);
            gefragt[k] += db.anzahlAnweisungen() - gefragtVorher;
            ausDemSpeicher[k] += db.anzahlAusDemSpeicher() - gemerktVorher;
            for (int i = -1; i < anzahlen[k]; ++i) {
                const TAusdehnungAuslegung* a = netz->getAuslegung(i);
                geloest = geloest && a && a->isErgebnisVorhanden();
            }
        }
    const double einer = benchMedian(msJeRunde[0]);
    const double viele = benchMedian(msJeRunde[1]);
    std::printf("sizings of the template's chilled-water network with its chillers protected one by one, "
                "region DE, in %d alternating rounds after 2 warm-up sizings each:\n",
                RUNDEN);
    for (int k = 0; k < 2; ++k) {
        const double sizings = double(RUNDEN) * jeRunde[k];
        std::printf("  %2d equal chiller(s): %d per round, ms/sizing median %.3f, min %.3f; %.1f SQL "
                    "statements per sizing, %.1f of them answered from memory\n",
                    anzahlen[k], jeRunde[k], benchMedian(msJeRunde[k]),
                    *std::min_element(msJeRunde[k].cbegin(), msJeRunde[k].cend()), gefragt[k] / sizings,
                    ausDemSpeicher[k] / sizings);
    }
    std::printf("  ratio of medians %.1fx (target at most %.0fx)\n", einer > 0.0 ? viele / einer : 0.0,
                ZIEL_VERHAELTNIS);
    if (!geloest) {
        std::fprintf(stderr, "a sizing of the chilled-water network found no solution\n");
        return 1;
    }
    return 0;
}
