#include "BenchTeil.h"

#include "BenchAusdruck.h"
#include "BenchBerichte.h"
#include "database/bench/BenchUmgebung.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/ModulFabriken.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Rounds of timed sizings, each after warm-up sizings of its own.
constexpr int RUNDEN = 10;

// A part the case can size: its key, its part, what the notes call it, and the input it changes
// before each sizing (lauf counts the sizings).
struct TBenchTeil {
    const char* key;
    t_enumProgrammteil teil;
    const char* name;
    std::function<void(TQuiranProgrammteilBerechnung&, int lauf)> aendere;
    // The part has outputs (printout, report, GAEB) to write.
    bool mitAusgaben = true;
    // A part without vessel sizing: its own calculation, its own result, and the preparation it needs
    // first (false: the part cannot calculate).
    std::function<void(TQuiranProgrammteilBerechnung&)> berechne = {};
    std::function<bool(TQuiranProgrammteilBerechnung&)> hatErgebnis = {};
    std::function<bool(TQuiranTools*, TQuiranProgrammteilBerechnung&)> bereiteVor = {};
    // The name on the command line where it is not the XML key.
    const char* kurzname = nullptr;
};

TAusdehnungBerechnung& heizung(TQuiranProgrammteilBerechnung& m) {
    return static_cast<TAusdehnungBerechnung&>(m);
}

TWaermeuebertragerBerechnung& wt(TQuiranProgrammteilBerechnung& m) {
    return static_cast<TWaermeuebertragerBerechnung&>(m);
}

const QList<TBenchTeil>& benchTeile() {
    static const QList<TBenchTeil> teile = {
        // The vessel height moves, so that every sizing is new.
        {"heizungsanlage",
         HEIZUNGSANLAGE,
         "the heating plant",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TAusdehnungAnforderungen* a = heizung(m).getAnforderungen();
             a->setHoehe(a->getHoehe() + (lauf % 2 ? 1 : -1));
         },
         true,
         [](TQuiranProgrammteilBerechnung& m) { heizung(m).berechneLoesung(false, false); },
         [](TQuiranProgrammteilBerechnung& m) {
             const TAusdehnungAuslegung* a = heizung(m).getHeizungAuslegung(-1);
             return a && a->isErgebnisVorhanden();
         },
         {},
         "heizung"},
        {"nurEntgasung", NUR_ENTGASUNG, "the degassing-only part",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TNurEntgasungEingabe* e = static_cast<TNurEntgasungBerechnung&>(m).getEingabe();
             e->setInhalt(e->getInhalt() + (lauf % 2 ? 1.0 : -1.0));
         }},
        {"solaranlage", SOLARANLAGE, "the solar part",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TSolaranlageSystem* s = static_cast<TSolaranlageBerechnung&>(m).getSystem();
             s->setUebertragerinhalt(s->getUebertragerinhalt() + (lauf % 2 ? 1.0 : -1.0));
         }},
        {"wassererwaermer", WASSERERWAERMER, "the water-heater part",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TWassererwaermerErwaermer* e = static_cast<TWassererwaermerBerechnung&>(m).getErwaermer();
             e->setInhalt(e->getInhalt() + (lauf % 2 ? 1.0 : -1.0));
         }},
        // The template's content is the smallest of its output: the set point moves instead.
        {"schnellauslegung", SCHNELLAUSLEGUNG, "the quick sizing",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TSchnellauslegungSonstigerInput* s =
                 static_cast<TSchnellauslegungBerechnung&>(m).getSonstigerInput();
             s->setRegler(s->getRegler() + (lauf % 2 ? -1.0 : 1.0));
         },
         false},
        {"systemkreis", SYSTEMKREIS, "the separate system circuit",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TSystemkreisWasserinhalte* w = static_cast<TSystemkreisBerechnung&>(m).getWasserinhalte();
             w->setGesamtinhalt(w->getGesamtinhalt() + (lauf % 2 ? 1.0 : -1.0));
         }},
        {"kaltwassernetz", KALTWASSERNETZ, "the chilled-water network",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TKaltwassernetzSystem* s = static_cast<TKaltwassernetzBerechnung&>(m).getSystem();
             s->setRohrnetz(s->getRohrnetz() + (lauf % 2 ? 1.0 : -1.0));
         }},
        // The flow goes into both sides' sizings, so that each sizing sizes both vessels anew.
        {"druckerhoehung", DRUCKERHOEHUNG, "the pressure-boosting part (both sides)",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TDruckerhoehungEingabe* e = static_cast<TDruckerhoehungBerechnung&>(m).getEingabe();
             e->setVolumenstrom(e->getVolumenstrom() + (lauf % 2 ? 0.1 : -0.1));
         }},
        {"erdwaermequelle", ERDWAERMEQUELLE, "the geothermal source",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TErdwaermequelleSystem* s = static_cast<TErdwaermequelleBerechnung&>(m).getSystem();
             s->setSonstigerInhalt(s->getSonstigerInhalt() + (lauf % 2 ? 1.0 : -1.0));
         }},
        // The engine the build made calculates the exchanger of the template; the duty moves, so that
        // every calculation is sent and calculated anew.
        {"waermeuebertrager", WAERMEUEBERTRAGER, "the heat exchanger (engine calculation)",
         [](TQuiranProgrammteilBerechnung& m, int lauf) {
             TWaermeuebertragerEingabe_halvix* e = wt(m).getEingabe();
             e->setLeistung(e->getLeistung() + (lauf % 2 ? 1.0 : -1.0), false);
         },
         true, [](TQuiranProgrammteilBerechnung& m) { wt(m).berechneLoesung(); },
         [](TQuiranProgrammteilBerechnung& m) { return wt(m).isErgebnisVorhanden(); },
         [](TQuiranTools* tools, TQuiranProgrammteilBerechnung&) {
             tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
             return bereiteWaermeuebertragerVor(tools);
         }},
    };
    return teile;
}

bool hatErgebnis(const TErgebnisTeil& ergebnis) {
    for (const bool druckseitig : {true, false})
        if (const TAusdehnungAuslegung* a = ergebnis.getErgebnisAuslegung(druckseitig))
            if (a->isErgebnisVorhanden())
                return true;
    return false;
}

} // namespace

QStringList benchTeilNamen() {
    QStringList namen;
    for (const TBenchTeil& t : benchTeile())
        namen << (t.kurzname ? QStringLiteral("%1 (%2)").arg(QLatin1String(t.kurzname), QLatin1String(t.key))
                             : QString::fromLatin1(t.key));
    return namen;
}

bool nimmTeilOption(int& argc, char** argv, QString& teil) {
    return nimmDateiOption(argc, argv, "--teil", teil);
}

int benchTeil(TQuiranTools* tools, const QString& key, int laeufe, const QString& pdfDatei,
              TBerichtDateien& berichte) {
    const auto bt = std::find_if(benchTeile().cbegin(), benchTeile().cend(), [&key](const TBenchTeil& t) {
        return key == QLatin1String(t.key) || (t.kurzname && key == QLatin1String(t.kurzname));
    });
    if (bt == benchTeile().cend()) {
        std::fprintf(stderr, "quiran-bench: no part \"%s\"; known: %s\n", qPrintable(key),
                     qPrintable(benchTeilNamen().join(QStringLiteral(", "))));
        return 2;
    }
    if (!bt->mitAusgaben && (!pdfDatei.isEmpty() || !berichte.leer())) {
        std::fprintf(stderr, "quiran-bench: %s has no outputs; --pdf, --report and --gaeb are refused\n",
                     bt->name);
        return 2;
    }
    // The part comes from the template through its factory, as the program adds it to a project.
    TQuiranFabriken fabriken = quiranFabriken();
    installiereModulFabriken(fabriken);
    setQuiranFabriken(fabriken);
    tools->neuesProjekt();
    bool regionGleich = true;
    tools->integriereDaten(QString::fromLatin1(bt->key), regionGleich, false, false);
    TQuiranProgrammteilBerechnung* manager = tools->getProgrammteil(bt->teil);
    auto* ergebnis = dynamic_cast<TErgebnisTeil*>(manager);
    if (!manager || (!ergebnis && !bt->berechne)) {
        std::fprintf(stderr, "quiran-bench: the template gives no %s\n", bt->name);
        return 2;
    }
    if (bt->bereiteVor && !bt->bereiteVor(tools, *manager)) {
        std::fprintf(stderr, "quiran-bench: %s cannot be prepared\n", bt->name);
        return 1;
    }

    const int jeRunde = std::max(1, laeufe / RUNDEN);
    int lauf = 0;
    const auto berechne = [&] {
        bt->aendere(*manager, lauf++);
        if (bt->berechne)
            bt->berechne(*manager);
        else
            ergebnis->berechneErgebnis(false);
    };
    TQuiranDatabaseAccess& db = *tools->getDBAccess();
    QList<double> msJeRunde;
    qint64 anweisungen = 0;
    for (int r = 0; r < RUNDEN; ++r) {
        berechne();
        berechne();
        const qint64 vorher = db.anzahlAnweisungen();
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; i < jeRunde; ++i)
            berechne();
        msJeRunde.append(uhr.nsecsElapsed() / 1e6 / jeRunde);
        anweisungen += db.anzahlAnweisungen() - vorher;
    }
    // Every sizing asks the product database: a count of 0 would mean the sizings were reused.
    std::printf("sizings of %s of the template, region %s, in %d rounds of %d after 2 warm-up sizings:\n"
                "  ms/sizing: median %.3f, min %.3f; %.1f SQL statements per sizing\n",
                bt->name, qPrintable(tools->getSpracheinstellungen()->getRegion().kuerzel), RUNDEN, jeRunde,
                benchMedian(msJeRunde), *std::min_element(msJeRunde.cbegin(), msJeRunde.cend()),
                double(anweisungen) / (RUNDEN * jeRunde));
    if (bt->hatErgebnis ? !bt->hatErgebnis(*manager) : !hatErgebnis(*ergebnis)) {
        std::fprintf(stderr, "%s found no solution\n", bt->name);
        return 1;
    }

    int rc = 0;
    if (!pdfDatei.isEmpty()) {
        const TAusdruckMessung ausdruck = messeAusdruck(tools, RUNDEN, pdfDatei, bt->teil);
        std::printf("printout of %s (%d pages, %lld bytes of PDF) written to %s: ms/printout median %.1f\n",
                    bt->name, ausdruck.seiten, static_cast<long long>(ausdruck.bytes), qPrintable(pdfDatei),
                    ausdruck.median());
        if (!ausdruck.geschrieben || ausdruck.seiten < 1) {
            std::fprintf(stderr, "the printout's PDF could not be written\n");
            rc = 1;
        }
    }
    if (!berichte.leer()) {
        schreibeBerichte(tools, berichte, bt->teil, QString::fromLatin1(bt->name));
        rc = std::max(rc, meldeBerichte(berichte));
    }
    return rc;
}
