#include "BenchTeil.h"

#include "BenchAusdruck.h"
#include "BenchBerichte.h"
#include "BenchLauf.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Rounds of timed sizings, each after warm-up sizings of its own.
constexpr int RUNDEN = 10;

// The step by which the new-input scheme moves its input before every sizing: twice what a sizing's
// identity check takes for equal, so that no sizing finds the one before still fitting, and small
// enough that the part stays the template's over a whole run.
constexpr double NEU_SCHRITT = 0.002;

// The input a case changes before each sizing: what it is called, how it is read and set, how far
// the two values of the repeated scheme lie apart, and the step of the new-input scheme. Both go
// downwards from the template's value; negative ones go upwards, for an input that stands at its
// lowest in the template.
struct TEingabe {
    const char* name;
    std::function<double(TQuiranProgrammteilBerechnung&)> wert;
    std::function<void(TQuiranProgrammteilBerechnung&, double)> setze;
    double wechsel = 1.0;
    double schritt = NEU_SCHRITT;
};

// A part the case can size: its key, its part, what the notes call it, and the input it changes.
struct TBenchTeil {
    const char* key;
    t_enumProgrammteil teil;
    const char* name;
    TEingabe eingabe;
    // The part has outputs (printout, report, GAEB) to write.
    bool mitAusgaben = true;
    // A part without vessel sizing: its own calculation, its own result, and the preparation it needs
    // first (false: the part cannot calculate).
    std::function<void(TQuiranProgrammteilBerechnung&)> berechne = {};
    std::function<bool(TQuiranProgrammteilBerechnung&)> hatErgebnis = {};
    std::function<bool(TQuiranTools*, TQuiranProgrammteilBerechnung&)> bereiteVor = {};
    // The name on the command line where it is not the XML key.
    const char* kurzname = nullptr;
    // Every sizing asks the product database: one that asks nothing was kept as unchanged and measured
    // nothing. The heat exchanger's engine calculates from the product list it read once.
    bool fragtDatenbank = true;
};

TAusdehnungBerechnung& heizung(TQuiranProgrammteilBerechnung& m) {
    return static_cast<TAusdehnungBerechnung&>(m);
}

TWaermeuebertragerBerechnung& wt(TQuiranProgrammteilBerechnung& m) {
    return static_cast<TWaermeuebertragerBerechnung&>(m);
}

// An input of the part's object that get reads and set sets.
template <class Teil, class Objekt, class Lies, class Setze>
TEingabe eingabe(const char* name, Objekt* (Teil::*objekt)() const, Lies lies, Setze setze, double wechsel,
                 double schritt = NEU_SCHRITT) {
    return {name,
            [objekt, lies](TQuiranProgrammteilBerechnung& m) {
                Objekt* o = (static_cast<Teil&>(m).*objekt)();
                return double((o->*lies)());
            },
            [objekt, setze](TQuiranProgrammteilBerechnung& m, double x) {
                Objekt* o = (static_cast<Teil&>(m).*objekt)();
                (o->*setze)(x);
            },
            wechsel, schritt};
}

const QList<TBenchTeil>& benchTeile() {
    static const QList<TBenchTeil> teile = {
        // The static pressure goes into every vessel and station question of the sizing.
        {"heizungsanlage",
         HEIZUNGSANLAGE,
         "the heating plant",
         {"static pressure",
          [](TQuiranProgrammteilBerechnung& m) { return heizung(m).getDruecke()->getStatisch(); },
          [](TQuiranProgrammteilBerechnung& m, double x) { heizung(m).getDruecke()->setStatisch(x); }, 0.1},
         true,
         [](TQuiranProgrammteilBerechnung& m) { heizung(m).berechneLoesung(false, false); },
         [](TQuiranProgrammteilBerechnung& m) {
             const TAusdehnungAuslegung* a = heizung(m).getHeizungAuslegung(-1);
             return a && a->isErgebnisVorhanden();
         },
         {},
         "heizung"},
        {"nurEntgasung", NUR_ENTGASUNG, "the degassing-only part",
         eingabe("content", &TNurEntgasungBerechnung::getEingabe, &TNurEntgasungEingabe::getInhalt,
                 &TNurEntgasungEingabe::setInhalt, 1.0)},
        {"solaranlage", SOLARANLAGE, "the solar part",
         eingabe("exchanger content", &TSolaranlageBerechnung::getSystem,
                 &TSolaranlageSystem::getUebertragerinhalt, &TSolaranlageSystem::setUebertragerinhalt, 1.0)},
        // The vessel holds a small share of the store's content, so that contents a step apart ask for
        // vessels the identity check takes for equal; the static pressure goes straight into the
        // vessel's pre-pressure and every vessel question.
        {"wassererwaermer", WASSERERWAERMER, "the water-heater part",
         eingabe("static pressure", &TWassererwaermerBerechnung::getDruecke,
                 &TWassererwaermerDruecke::getRuhedruck, &TWassererwaermerDruecke::setRuhedruck, 0.1)},
        // The template's content is the smallest of its output: the set point moves instead.
        {"schnellauslegung", SCHNELLAUSLEGUNG, "the quick sizing",
         eingabe("set point", &TSchnellauslegungBerechnung::getSonstigerInput,
                 &TSchnellauslegungSonstigerInput::getRegler, &TSchnellauslegungSonstigerInput::setRegler,
                 1.0),
         false},
        {"systemkreis", SYSTEMKREIS, "the separate system circuit",
         eingabe("whole content", &TSystemkreisBerechnung::getWasserinhalte,
                 &TSystemkreisWasserinhalte::getGesamtinhalt, &TSystemkreisWasserinhalte::setGesamtinhalt,
                 1.0)},
        {"kaltwassernetz", KALTWASSERNETZ, "the chilled-water network",
         eingabe("pipe content", &TKaltwassernetzBerechnung::getSystem, &TKaltwassernetzSystem::getRohrnetz,
                 &TKaltwassernetzSystem::setRohrnetz, 1.0)},
        // The flow goes into both sides' sizings, so that each sizing sizes both vessels anew.
        {"druckerhoehung", DRUCKERHOEHUNG, "the pressure-boosting part (both sides)",
         eingabe("flow", &TDruckerhoehungBerechnung::getEingabe, &TDruckerhoehungEingabe::getVolumenstrom,
                 &TDruckerhoehungEingabe::setVolumenstrom, 0.1)},
        // The template holds no other content: it rises from 0.
        {"erdwaermequelle", ERDWAERMEQUELLE, "the geothermal source",
         eingabe("other content", &TErdwaermequelleBerechnung::getSystem,
                 &TErdwaermequelleSystem::getSonstigerInhalt, &TErdwaermequelleSystem::setSonstigerInhalt,
                 -1.0, -NEU_SCHRITT)},
        // The engine the build made calculates the exchanger of the template; the duty moves, so that
        // every calculation is sent and calculated anew.
        {"waermeuebertrager",
         WAERMEUEBERTRAGER,
         "the heat exchanger (engine calculation)",
         {"duty", [](TQuiranProgrammteilBerechnung& m) { return wt(m).getEingabe()->getLeistung(); },
          [](TQuiranProgrammteilBerechnung& m, double x) { wt(m).getEingabe()->setLeistung(x, false); }, 1.0},
         true,
         [](TQuiranProgrammteilBerechnung& m) { wt(m).berechneLoesung(); },
         [](TQuiranProgrammteilBerechnung& m) { return wt(m).isErgebnisVorhanden(); },
         [](TQuiranTools* tools, TQuiranProgrammteilBerechnung&) {
             tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
             return bereiteWaermeuebertragerVor(tools);
         },
         nullptr,
         false},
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
    setzeModulFabriken();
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

    // Two schemes in alternating rounds: a new value of the input before every sizing, as when a user
    // types, so that no sizing is reused and every question the input reaches is new; and two values in
    // turn, as when a user sets an input back, whose questions the program answers from memory after
    // the warm-up.
    const int jeRunde = std::max(1, laeufe / RUNDEN);
    const TEingabe& e = bt->eingabe;
    const double basis = e.wert(*manager);
    int neue = 0;
    int wiederholt = 0;
    TQuiranDatabaseAccess& db = *tools->getDBAccess();
    // Besides the times, what made a sizing measure less than a user's: its value was not taken as set
    // (the input reached its limit), or it asked the product database nothing (it was kept as unchanged).
    struct TSchema {
        QList<double> msJeRunde;
        qint64 anweisungen = 0;
        qint64 ausDemSpeicher = 0;
        int nichtGesetzt = 0;
        int ohneAnweisung = 0;
    } schemata[2];
    const auto berechne = [&](bool neu) {
        const double wert = neu ? basis - ++neue * e.schritt : basis - (wiederholt++ % 2) * e.wechsel;
        e.setze(*manager, wert);
        if (std::abs(e.wert(*manager) - wert) > 1e-9)
            ++schemata[neu ? 0 : 1].nichtGesetzt;
        if (bt->berechne)
            bt->berechne(*manager);
        else
            ergebnis->berechneErgebnis(false);
    };
    for (int r = 0; r < RUNDEN; ++r)
        for (int k = 0; k < 2; ++k) {
            const bool neu = k == 0;
            const TBenchRunde runde = benchRunde(db, jeRunde, [&] { berechne(neu); });
            schemata[k].msJeRunde.append(runde.msJeBerechnung);
            schemata[k].anweisungen += runde.anweisungen;
            schemata[k].ausDemSpeicher += runde.ausDemSpeicher;
            schemata[k].ohneAnweisung += runde.ohneAnweisung;
        }
    std::printf("sizings of %s of the template, region %s, in %d alternating rounds of %d after 2 warm-up "
                "sizings each:\n",
                bt->name, qPrintable(tools->getSpracheinstellungen()->getRegion().kuerzel), RUNDEN, jeRunde);
    std::printf("  %-40s %9s %9s %7s %7s\n", "", "median", "min", "stmts", "memory");
    const QByteArray neuName =
        QStringLiteral("a new %1 for every sizing").arg(QLatin1String(e.name)).toUtf8();
    const char* namen[] = {neuName.constData(), "two values in turn"};
    const double sizings = double(RUNDEN) * jeRunde;
    for (int k = 0; k < 2; ++k)
        std::printf("  %-40s %9.3f %9.3f %7.1f %7.1f\n", namen[k], benchMedian(schemata[k].msJeRunde),
                    *std::min_element(schemata[k].msJeRunde.cbegin(), schemata[k].msJeRunde.cend()),
                    schemata[k].anweisungen / sizings, schemata[k].ausDemSpeicher / sizings);
    std::printf(
        "  (milliseconds per sizing; stmts: SQL statements per sizing, memory: those of them answered "
        "from memory)\n");
    int rc = 0;
    for (int k = 0; k < 2; ++k) {
        const int ohneAnweisung = bt->fragtDatenbank ? schemata[k].ohneAnweisung : 0;
        if (schemata[k].nichtGesetzt == 0 && ohneAnweisung == 0)
            continue;
        std::fprintf(stderr,
                     "%s, \"%s\": %d sizings at the input's limit, %d kept as unchanged; the times do not "
                     "count\n",
                     bt->name, namen[k], schemata[k].nichtGesetzt, ohneAnweisung);
        rc = 1;
    }
    // The template's value again, so that the outputs show the template's part.
    e.setze(*manager, basis);
    if (bt->berechne)
        bt->berechne(*manager);
    else
        ergebnis->berechneErgebnis(false);
    if (bt->hatErgebnis ? !bt->hatErgebnis(*manager) : !hatErgebnis(*ergebnis)) {
        std::fprintf(stderr, "%s found no solution\n", bt->name);
        return 1;
    }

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
