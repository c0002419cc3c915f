#include "BenchErzeuger.h"

#include "BenchLauf.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"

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

// The rounds of one scheme of heights: for one chiller and for the many.
struct TMessung {
    QList<double> msJeRunde[2];
    qint64 gefragt[2] = {};
    qint64 ausDemSpeicher[2] = {};
    // Sizings that asked the product database nothing, kept as unchanged.
    int ohneAnweisung = 0;
    bool geloest = true;
};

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
    setzeModulFabriken();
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
    TAusdehnungDruecke& druecke = *netz->getDruecke();
    const TQuiranDatabaseAccess& db = *tools->getDBAccess();
    // The static pressure goes into every vessel question of the network and of each chiller. A new
    // one before every sizing, a thousandth of a bar below the one before, makes every sizing ask the
    // product files afresh, so that only the equal chillers of one sizing can share answers, while the
    // network stays the template's; two in turn, a tenth of a bar apart, are answered from memory.
    const double statisch = druecke.getStatisch();
    constexpr double NEU_SCHRITT = 0.001;
    constexpr double WECHSEL = 0.1;
    int neue = 0;
    int wiederholt = 0;

    // Fewer sizings of the large network give a median as steady.
    const int anzahlen[] = {1, anzahl};
    const int jeRunde[] = {std::max(1, laeufe / RUNDEN), std::max(1, laeufe / RUNDEN / 8)};
    const auto miss = [&](bool neu) {
        TMessung m;
        const auto berechne = [&] {
            druecke.setStatisch(neu ? statisch - ++neue * NEU_SCHRITT
                                    : statisch - (wiederholt++ % 2) * WECHSEL);
            netz->berechneErgebnis(false);
        };
        for (int r = 0; r < RUNDEN; ++r)
            for (int k = 0; k < 2; ++k) {
                setzeAnzahl(erzeuger, anzahlen[k]);
                const TBenchRunde runde = benchRunde(db, jeRunde[k], berechne);
                m.msJeRunde[k].append(runde.msJeBerechnung);
                m.gefragt[k] += runde.anweisungen;
                m.ausDemSpeicher[k] += runde.ausDemSpeicher;
                m.ohneAnweisung += runde.ohneAnweisung;
                for (int i = -1; i < anzahlen[k]; ++i) {
                    const TAusdehnungAuslegung* a = netz->getAuslegung(i);
                    m.geloest = m.geloest && a && a->isErgebnisVorhanden();
                }
            }
        return m;
    };
    const TMessung neu = miss(true);
    const TMessung wieder = miss(false);

    std::printf("sizings of the template's chilled-water network with its chillers protected one by one, "
                "region DE, in %d alternating rounds after 2 warm-up sizings each (%d and %d per round):\n",
                RUNDEN, jeRunde[0], jeRunde[1]);
    std::printf("%-47s %9s %9s %7s %7s\n", "", "median", "min", "stmts", "memory");
    const struct {
        const char* name;
        const TMessung& m;
    } arten[] = {{"a new static pressure every sizing", neu}, {"two static pressures in turn", wieder}};
    for (const auto& art : arten) {
        for (int k = 0; k < 2; ++k) {
            const double sizings = double(RUNDEN) * jeRunde[k];
            std::printf("%-33s %2d chiller(s) %9.3f %9.3f %7.1f %7.1f\n", k == 0 ? art.name : "", anzahlen[k],
                        benchMedian(art.m.msJeRunde[k]),
                        *std::min_element(art.m.msJeRunde[k].cbegin(), art.m.msJeRunde[k].cend()),
                        art.m.gefragt[k] / sizings, art.m.ausDemSpeicher[k] / sizings);
        }
        const double einer = benchMedian(art.m.msJeRunde[0]);
        std::printf("%-33s ratio of medians %.1fx\n", "",
                    einer > 0.0 ? benchMedian(art.m.msJeRunde[1]) / einer : 0.0);
    }
    std::printf("(milliseconds per sizing; stmts: SQL statements per sizing, memory: those of them answered "
                "from memory; target: with a new static pressure, %d chillers in at most %.0f times the time "
                "of one)\n",
                anzahl, ZIEL_VERHAELTNIS);
    if (!neu.geloest || !wieder.geloest) {
        std::fprintf(stderr, "a sizing of the chilled-water network found no solution\n");
        return 1;
    }
    if (neu.ohneAnweisung + wieder.ohneAnweisung > 0) {
        std::fprintf(stderr,
                     "%d sizings of the chilled-water network kept as unchanged; the times do not count\n",
                     neu.ohneAnweisung + wieder.ohneAnweisung);
        return 1;
    }
    return 0;
}
