// quiran-bench [--dxf FILE] [--report FILE] [--gaeb FILE] [--pdf FILE] [runs] [data folder]: sizes
// three reference plants of the heating plant (20 kW, 500 kW and 5 MW at 6 bar) many times on the
// sample product database and prints the milliseconds per full calculation in three ways of reading
// the product files: the program's own (files opened as never changing, statements prepared once,
// answers of equal questions, prices and Swiss numbers of the catalogue remembered), a kept connection
// that looks up and prepares every statement anew, and a new connection for every query; with the
// statements per calculation and the ratios of the two slow ways to the program's way with a new input,
// the one a user waits for while typing. Every calculation makes a new sizing: the plant's vessel
// height alternates between two values, so no sizing is ever reused (the program's way answers the
// questions of both heights from memory after the warm-up, as it does for a user who sets an input
// back); beside it the program's way is timed with a new static pressure before every sizing, as when
// a user types, so that its questions are new every time. Then it times a save and a load of the 500 kW
// plant's project with its sizing, by turns in a save folder on the disk and in one on a file system in
// memory (/dev/shm or the runtime folder), so that the disk's part shows. The settings of the run live in a
// temporary home, so the user's own stay untouched.
//
// The ways take turns in rounds, each round after warm-up calculations of its own, so that a machine
// whose speed drifts during the run slows all alike. The median and the minimum of the rounds are
// printed: on a busy machine the median is the figure to quote, and the ratio of the medians the one
// to compare.
//
// With --dxf FILE the schematic of the 500 kW plant, sized once more at the end, is written to FILE,
// so that it can be checked from outside, and the time of writing it is printed. --report FILE and
// --gaeb FILE do the same with the plant's text report and its priced GAEB file.
//
// The printout case times the full printout of the 500 kW plant (content, page layout and PDF file;
// target under 300 ms); with --pdf FILE its PDF is kept in FILE, so that poppler's tools can check it.
//
// quiran-bench --teil NAME [--report FILE] [--gaeb FILE] [--pdf FILE] [runs] [data folder] sizes the part
// of that XML key (heizung for the heating plant, nurEntgasung, wassererwaermer and the others) from the
// new-project template instead (BenchTeil.h); quiran-bench --ergebnisseite times the result page
// (BenchErgebnisseite.h), quiran-bench --waermeuebertrager the heat-exchanger engine
// (BenchWaermeuebertrager.h), quiran-bench --erzeuger N the chilled-water network with one and with N equal
// chillers (BenchErzeuger.h), quiran-bench --grosses-projekt the load of a project of 100 boilers
// (BenchGrossesProjekt.h), quiran-bench --setter the calls of the parts' setters (BenchSetter.h),
// quiran-bench --start the idle start of the program and the reading of its hyphenation patterns
// (BenchStart.h), quiran-bench --trennung the hyphenation of words and table cells (BenchTrennung.h).
// --sprache
// en or --sprache cs (with the Czech region) writes the documents in English or Czech instead of German.
// quiran-bench --help prints the options and ends.

#include "BenchAusdruck.h"
#include "BenchBerichte.h"
#include "BenchErgebnisseite.h"
#include "BenchErzeuger.h"
#include "BenchGrossesProjekt.h"
#include "BenchSetter.h"
#include "BenchStart.h"
#include "BenchTeil.h"
#include "BenchTrennung.h"
#include "BenchWaermeuebertrager.h"
#include "database/bench/BenchUmgebung.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "modules/ModulFabriken.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <sys/vfs.h>

namespace {

struct TReferenzanlage {
    const char* name;
    int leistung;
    double ansprech; // 0: the proposed safety-valve pressure
};

// Rounds in which the ways of reading take turns.
constexpr int RUNDEN = 10;

const TReferenzanlage ANLAGEN[] = {
    {"20 kW", 20, 0.0},
    {"500 kW", 500, 0.0},
    {"5 MW at 6 bar", 5000, 6.0},
};

// The rounds of one way of connecting: milliseconds per calculation of each round.
struct TMessung {
    QList<double> msJeRunde;
    int berechnungen = 0;
    qint64 anweisungen = 0;
    qint64 ausDemSpeicher = 0;
    // Sizings that asked the product database nothing, kept as unchanged.
    int ohneAnweisung = 0;
    QString loesung;

    double median() const { return benchMedian(msJeRunde); }
    double minimum() const {
        return msJeRunde.isEmpty() ? 0.0 : *std::min_element(msJeRunde.cbegin(), msJeRunde.cend());
    }
    double anweisungenJeBerechnung() const {
        return berechnungen > 0 ? double(anweisungen) / berechnungen : 0.0;
    }
};

// Writes the schematic of the plant's current sizing; the milliseconds it took, or -1 when the file
// could not be written.
double schreibeDxf(TAusdehnungBerechnung* heizung, const QString& datei) {
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = heizung->zeichneDXF(datei, true);
    return ok ? uhr.nsecsElapsed() / 1e6 : -1.0;
}

double verhaeltnis(double langsam, double schnell) {
    return schnell > 0.0 ? langsam / schnell : 0.0;
}

// A plant of one steel boiler at 70/50 °C with one radiator circuit, as a new part would hold it.
QString anlagenXml(int leistung) {
    return QStringLiteral(
               "<temperaturen><berechnungsart>0</berechnungsart><vorlauf>70</vorlauf><ruecklauf>50</"
               "ruecklauf>"
               "<regler>70</regler><stb>75</stb><frostschutz>0</frostschutz>"
               "<membranschutzGewaehlt>1</membranschutzGewaehlt></temperaturen>"
               "<druecke><statisch>1</statisch><zulauf>0</zulauf><mindestbetrieb>0</mindestbetrieb>"
               "<ansprech>0</ansprech><anlagenend>0</anlagenend><nachspeise>0</nachspeise></druecke>"
               "<erzeuger><einzelabsicherung>0</einzelabsicherung><erzeugerListe><erzeuger><typ>2</typ>"
               "<leistung>%1</leistung><inhalt>-1</inhalt><primaertemperatur>0</primaertemperatur></erzeuger>"
               "</erzeugerListe></erzeuger>"
               "<system><verbraucherListe><verbraucher><typ>2</typ><berechnungUeberAnteil>1"
               "</berechnungUeberAnteil><anteil>100</anteil><leistung>0</leistung><inhaltManuell>0"
               "</inhaltManuell><inhalt>0</inhalt><temperaturenManuell>0</temperaturenManuell></verbraucher>"
               "</verbraucherListe></system>"
               "<anforderungen><anforderungenDasErsteMalGeoeffnet>1</anforderungenDasErsteMalGeoeffnet>"
               "<hoehe>2000</hoehe><durchmesser>1000</durchmesser></anforderungen>")
        .arg(leistung);
}

// Calculations of one plant: with a vessel height that alternates between two values, so that every
// one is a new sizing while its questions repeat, or with a new static pressure every time, a
// thousandth of a bar below the one before, so that every question the pressure reaches is new, as
// when a user types.
class TLaeufe {
public:
    TLaeufe(TQuiranTools* tools, const TReferenzanlage& anlage) : tools(tools) {
        tools->inputHeizungsanlage.reset();
        tools->inputHeizungsanlage =
            std::make_unique<TAusdehnungBerechnung>(tools, true, anlagenXml(anlage.leistung));
        heizung = tools->getHeizungsanlage();
        if (anlage.ansprech > 0.0)
            heizung->getDruecke()->setAnsprech(anlage.ansprech, false);
        hoehe = heizung->getAnforderungen()->getHoehe();
        statisch = heizung->getDruecke()->getStatisch();
    }

    // One round of one way: warm-up calculations (connections open, statements prepared), then the
    // timed ones.
    void runde(t_Lesart lesart, int laeufe, TMessung& m, bool neu = false) {
        TQuiranDatabaseAccess& db = *tools->getDBAccess();
        db.setLesart(lesart);
        const TBenchRunde runde = benchRunde(db, laeufe, [&] { berechne(neu); });
        m.anweisungen += runde.anweisungen;
        m.ausDemSpeicher += runde.ausDemSpeicher;
        m.ohneAnweisung += runde.ohneAnweisung;
        m.berechnungen += laeufe;
        m.msJeRunde.append(runde.msJeBerechnung);
        db.setLesart(t_Lesart::PROGRAMM);
        if (const TAusdehnungAuslegung* W = heizung->getHeizungAuslegung(-1))
            m.loesung = W->getDSAusgewaehlt() ? W->dsErgebnis(false) : W->magErgebnis(0);
    }

    TAusdehnungBerechnung* anlage() const { return heizung; }

private:
    void berechne(bool neu) {
        if (neu) {
            heizung->getAnforderungen()->setHoehe(hoehe);
            heizung->getDruecke()->setStatisch(statisch - ++neue * 0.001);
        } else {
            heizung->getDruecke()->setStatisch(statisch);
            heizung->getAnforderungen()->setHoehe(hoehe + (lauf++ % 2));
        }
        heizung->berechneLoesung(false, false);
    }

    TQuiranTools* tools;
    TAusdehnungBerechnung* heizung = nullptr;
    int hoehe = 0;
    double statisch = 0.0;
    int lauf = 0;
    int neue = 0;
};

// Every reference plant sized in turns by the program's way of reading the product files and by the
// two common ways it is compared with; prints the medians with their statements and the ratios, and
// returns false when the ways chose different solutions or a sizing was kept as unchanged.
bool vergleicheLesarten(TQuiranTools* tools, int laeufe) {
    struct TWeg {
        t_Lesart lesart;
        int jeRunde;
    };
    // The slower ways give a median as steady with fewer calculations.
    const TWeg wege[] = {
        {t_Lesart::PROGRAMM, std::max(1, laeufe / RUNDEN)},
        {t_Lesart::JEDE_ANWEISUNG_NEU, std::max(1, laeufe / 4 / RUNDEN)},
        {t_Lesart::VERBINDUNG_JE_ABFRAGE, std::max(1, laeufe / 10 / RUNDEN)},
    };
    std::printf("full heating-plant sizings, region DE, in %d rounds; each round sizes with every way in "
                "turn after 2 warm-up sizings: %d with the program's reading, the vessel height alternating "
                "between two values, and %d with it and a new static pressure every time, as when a user "
                "types; %d with a kept connection that looks up and prepares every statement anew, %d with a "
                "new connection per query\n\n",
                RUNDEN, wege[0].jeRunde, wege[0].jeRunde, wege[1].jeRunde, wege[2].jeRunde);
    std::printf("%-14s %-24s %-22s %-24s %-24s %-17s\n", "", "program,", "program,", "kept connection,",
                "connection per", "ratio of medians");
    std::printf("%-14s %-24s %-22s %-24s %-24s %-17s\n", "", "two heights in turn", "new input",
                "statements prepared anew", "query", "to a new input");
    std::printf("%-14s %8s %8s %6s %8s %6s %6s %8s %6s %8s %6s %8s %8s  %s\n", "plant", "median", "min",
                "stmts", "median", "stmts", "memory", "median", "stmts", "median", "stmts", "kept", "per qry",
                "chosen");
    bool gleich = true;
    for (const TReferenzanlage& anlage : ANLAGEN) {
        TLaeufe laeufeDerAnlage(tools, anlage);
        TMessung m[3];
        TMessung neu;
        for (int r = 0; r < RUNDEN; ++r) {
            for (int w = 0; w < 3; ++w)
                laeufeDerAnlage.runde(wege[w].lesart, wege[w].jeRunde, m[w]);
            laeufeDerAnlage.runde(t_Lesart::PROGRAMM, wege[0].jeRunde, neu, true);
        }
        std::printf("%-14s %8.3f %8.3f %6.1f %8.3f %6.1f %6.1f %8.3f %6.1f %8.3f %6.1f %7.1fx %7.1fx  %s\n",
                    anlage.name, m[0].median(), m[0].minimum(), m[0].anweisungenJeBerechnung(), neu.median(),
                    neu.anweisungenJeBerechnung(),
                    neu.berechnungen > 0 ? double(neu.ausDemSpeicher) / neu.berechnungen : 0.0, m[1].median(),
                    m[1].anweisungenJeBerechnung(), m[2].median(), m[2].anweisungenJeBerechnung(),
                    verhaeltnis(m[1].median(), neu.median()), verhaeltnis(m[2].median(), neu.median()),
                    qPrintable(m[0].loesung));
        if (m[0].loesung.isEmpty() || m[0].loesung != m[1].loesung || m[0].loesung != m[2].loesung) {
            std::fprintf(stderr, "%s: the ways of reading chose different solutions\n", anlage.name);
            gleich = false;
        }
        const int ohneAnweisung =
            m[0].ohneAnweisung + m[1].ohneAnweisung + m[2].ohneAnweisung + neu.ohneAnweisung;
        if (ohneAnweisung > 0) {
            std::fprintf(stderr, "%s: %d sizings kept as unchanged; the times do not count\n", anlage.name,
                         ohneAnweisung);
            gleich = false;
        }
    }
    std::printf("(milliseconds per sizing; stmts: SQL statements per sizing, memory: those of them answered "
                "from memory)\n");
    return gleich;
}

// Whether ordner lies on a file system in memory (tmpfs).
bool istImSpeicher(const QString& ordner) {
    constexpr long TMPFS = 0x01021994;
    struct statfs fs {};
    return ::statfs(QFile::encodeName(ordner).constData(), &fs) == 0 && long(fs.f_type) == TMPFS;
}

// A folder on a file system in memory (tmpfs) for the save folder, so that the disk's part of a save
// and a load shows against the same on the disk; nullptr where none can be reached.
std::unique_ptr<QTemporaryDir> ordnerImSpeicher() {
    for (const QString& ort : {QStringLiteral("/dev/shm"), qEnvironmentVariable("XDG_RUNTIME_DIR")}) {
        if (ort.isEmpty() || !istImSpeicher(ort))
            continue;
        auto dir = std::make_unique<QTemporaryDir>(ort + QStringLiteral("/quiran-bench-XXXXXX"));
        if (dir->isValid())
            return dir;
    }
    return nullptr;
}

// The project of the 500 kW plant with its sizing saved and loaded again and again, in rounds, in the
// save folder on the disk and in one in memory by turns; prints the medians and returns false when a
// save or a load failed or the loaded project differs.
bool zeitProjektSpeichernUndLaden(TQuiranTools* tools, int laeufe) {
    // A loaded project makes its heating plant through the factory, as the program does.
    const TQuiranFabriken vorher = quiranFabriken();
    TQuiranFabriken fabriken = vorher;
    installiereModulFabriken(fabriken);
    setQuiranFabriken(fabriken);
    TLaeufe anlage(tools, ANLAGEN[1]);
    tools->getHeizungsanlage()->berechneLoesung(false, false);
    const QString nummer = QStringLiteral("bench-500");
    tools->getProjektverwaltung()->setProjektnummer(nummer);
    const QString gespeichert = tools->createXML();
    const int jeRunde = std::max(1, laeufe / 4 / RUNDEN);
    struct TOrt {
        const char* name;
        QString ordner;
        TMessung speichern;
        TMessung laden;
    };
    QList<TOrt> orte = {{"disk", tools->getPathToSaveFolder(), {}, {}}};
    const std::unique_ptr<QTemporaryDir> speicher = ordnerImSpeicher();
    if (speicher)
        orte.append({"memory", speicher->path() + QLatin1Char('/'), {}, {}});
    const QString datei = nummer + QLatin1Char('/') + nummer + QLatin1String(".adg");
    bool ok = true;
    for (int r = 0; r < RUNDEN && ok; ++r) {
        for (TOrt& ort : orte) {
            tools->setSaveDir(ort.ordner, false);
            QElapsedTimer uhr;
            uhr.start();
            for (int i = 0; i < jeRunde && ok; ++i) {
                bool erlaubt = true;
                tools->saveProject(erlaubt, false);
                ok = QFileInfo::exists(ort.ordner + datei);
            }
            ort.speichern.msJeRunde.append(uhr.nsecsElapsed() / 1e6 / jeRunde);
            uhr.restart();
            for (int i = 0; i < jeRunde && ok; ++i) {
                bool regionGleich = true;
                ok = tools->ladeProjekt(nummer, regionGleich, false, QString()) &&
                     tools->getHeizungsanlage() && tools->getHeizungsanlage()->getHeizungAuslegung(-1);
            }
            ort.laden.msJeRunde.append(uhr.nsecsElapsed() / 1e6 / jeRunde);
        }
    }
    if (ok && tools->createXML() != gespeichert) {
        std::fprintf(stderr, "the loaded project differs from the saved one\n");
        ok = false;
    }
    tools->setSaveDir(orte.first().ordner, false);
    std::printf(
        "\nproject of the 500 kW plant with its sizing (parts file %lld bytes), %d rounds of %d in each "
        "save folder by turns:\n",
        QFileInfo(orte.first().ordner + datei).size(), RUNDEN, jeRunde);
    std::printf("%-14s %8s %8s\n", "", "median", "min");
    for (const TOrt& ort : orte) {
        std::printf("%-14s %8.3f %8.3f\n",
                    qPrintable(QStringLiteral("save, %1").arg(QLatin1String(ort.name))),
                    ort.speichern.median(), ort.speichern.minimum());
        std::printf("%-14s %8.3f %8.3f\n",
                    qPrintable(QStringLiteral("load, %1").arg(QLatin1String(ort.name))), ort.laden.median(),
                    ort.laden.minimum());
    }
    std::printf("(milliseconds per save or load; disk: %s%s", qPrintable(orte.first().ordner),
                istImSpeicher(orte.first().ordner) ? ", itself in memory" : "");
    if (orte.size() > 1)
        std::printf("; memory: %s", qPrintable(orte.last().ordner));
    else
        std::printf("; no file system in memory could be reached");
    std::printf(")\n");
    if (!ok)
        std::fprintf(stderr, "saving or loading the project failed\n");
    setQuiranFabriken(vorher);
    return ok;
}

// The 500 kW plant sized afresh, its schematic written to dxfDatei and its reports to the files of
// berichte, those asked for; prints the time each took. The exit code: 1 when a file could not be
// written, else 0.
int schreibeAusgaben(TQuiranTools* tools, const QString& dxfDatei, TBerichtDateien& berichte) {
    TLaeufe anlage(tools, ANLAGEN[1]);
    anlage.anlage()->berechneLoesung(false, false);
    int rc = 0;
    if (!dxfDatei.isEmpty()) {
        const double ms = schreibeDxf(anlage.anlage(), dxfDatei);
        if (ms >= 0.0) {
            std::printf("\nDXF schematic of the 500 kW plant written to %s in %.2f ms\n",
                        qPrintable(dxfDatei), ms);
        } else {
            std::fprintf(stderr, "the DXF schematic could not be written to %s\n", qPrintable(dxfDatei));
            rc = 1;
        }
    }
    if (!berichte.leer()) {
        schreibeBerichte(tools, berichte);
        std::printf("\n");
        rc = std::max(rc, meldeBerichte(berichte));
    }
    return rc;
}

// The full printout of the 500 kW plant, sized afresh, timed; its PDF kept in pdfDatei when given.
// The exit code: 1 when the PDF could not be written, else 0.
int zeitAusdruck(TQuiranTools* tools, const QString& pdfDatei) {
    TLaeufe anlage(tools, ANLAGEN[1]);
    anlage.anlage()->berechneLoesung(false, false);
    const TAusdruckMessung ausdruck = messeAusdruck(tools, RUNDEN, pdfDatei);
    std::printf(
        "\nprintout of the 500 kW plant (datasheet layout, %d pages, %lld bytes of PDF), %d runs after "
        "1 warm-up:\n  ms/printout: mean %.1f, median %.1f, min %.1f (content and layout %.1f, PDF "
        "file %.1f, medians); target under 300 ms\n",
        ausdruck.seiten, static_cast<long long>(ausdruck.bytes), int(ausdruck.msJeLauf.size()),
        ausdruck.mittel(), ausdruck.median(), ausdruck.minimum(), ausdruck.medianInhaltLayout(),
        ausdruck.medianPdf());
    if (!ausdruck.geschrieben || ausdruck.seiten < 2) {
        std::fprintf(stderr, "the printout's PDF could not be written\n");
        return 1;
    }
    if (!pdfDatei.isEmpty())
        std::printf("  its PDF is kept in %s\n", qPrintable(pdfDatei));
    return 0;
}

// The language of the documents: "de" (the program's default), "en", or "cs" with the Czech region, the
// only one that offers Czech. False for a language the program does not have.
bool waehleSprache(TQuiranTools* tools, const QString& sprache) {
    if (sprache.isEmpty())
        return true;
    for (const t_SpracheZuID& s : quiranSprachen())
        if (s.sprachbezeichnung == sprache) {
            const t_enumRegionen region = sprache == QLatin1String("cs") ? CZECHIA : GERMANY;
            tools->getSpracheinstellungen()->aendereRegionUndSprache(
                TQuiranSpracheinstellungen::sucheRegion(region), s);
            return true;
        }
    return false;
}

// Whether "--help" or "-h" stands anywhere on the command line.
bool hilfeGefragt(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

void zeigeHilfe() {
    // The part names, wrapped below their option's text.
    QString teile;
    qsizetype zeile = 0;
    for (const QString& name : benchTeilNamen()) {
        if (zeile > 0 && zeile + 2 + name.size() > 78 - 23) {
            teile += QStringLiteral(",\n") + QString(23, u' ');
            zeile = 0;
        } else if (zeile > 0) {
            teile += QStringLiteral(", ");
            zeile += 2;
        }
        teile += name;
        zeile += name.size();
    }
    std::printf(
        "usage: quiran-bench [--sprache L] [--dxf FILE] [--report FILE] [--gaeb FILE] [--pdf FILE] [runs]\n"
        "                    [data folder]\n"
        "       quiran-bench --teil NAME [--sprache L] [--report FILE] [--gaeb FILE] [--pdf FILE] [runs]\n"
        "                    [data folder]\n"
        "       quiran-bench --ergebnisseite [runs] [data folder]\n"
        "       quiran-bench --waermeuebertrager [runs] [program folder]\n"
        "       quiran-bench --erzeuger N [runs] [data folder]\n"
        "       quiran-bench --grosses-projekt [runs] [data folder]\n"
        "       quiran-bench --setter [runs] [data folder]\n"
        "       quiran-bench --start [runs] [program ...]\n"
        "       quiran-bench --trennung [runs]\n"
        "       quiran-bench --help\n\n"
        "Without a case it sizes the reference heating plants (20 kW, 500 kW, 5 MW at 6 bar) in three ways\n"
        "of reading the product database, times a save and a load of the 500 kW plant's project in a save\n"
        "folder on the disk and in one in memory, and times the plant's printout. Medians of rounds are\n"
        "printed, in milliseconds.\n\n"
        "  runs                 sizings per way of reading (400 unless given; a quarter of that for\n"
        "                       saves and loads); result page 50, heat-exchanger engine 200\n"
        "  data folder          the folder with the product database (the build's unless given)\n"
        "  program folder       the folder below which the heat-exchanger engine lies (the build's)\n"
        "  --teil NAME          sizes that part of the new-project template instead; NAME is one of\n"
        "                       %s\n"
        "  --dxf FILE           writes the 500 kW plant's schematic to FILE and times it\n"
        "  --report FILE        writes the text report to FILE and times it\n"
        "  --gaeb FILE          writes the priced GAEB file to FILE and times it\n"
        "  --pdf FILE           keeps the printout's PDF in FILE\n"
        "  --sprache de|en|cs   writes the documents in German, English or Czech (Czech in the Czech\n"
        "                       region); German unless given\n"
        "  --ergebnisseite      times the result page of the 500 kW plant, drawn offscreen\n"
        "  --waermeuebertrager  times full calculations of the heat-exchanger engine\n"
        "  --erzeuger N         sizes the chilled-water network with one and with N equal chillers,\n"
        "                       each protected on its own, and prints the ratio\n"
        "  --grosses-projekt    times the load of a sized project of 100 boilers, also per MB of\n"
        "                       parts file (loads 50 unless given)\n"
        "  --setter             times calls of the parts' setters that move nothing typed (1000 each\n"
        "                       unless given); under callgrind each setter is a dump of its own\n"
        "  --start              starts each program (the build's quiran unless given) runs times (5\n"
        "                       unless given) until it is idle and prints its resident memory, peak\n"
        "                       and processor time; then times the reading of the hyphenation patterns\n"
        "  --trennung           times the look-up of the German words of the texts against libhyphen's\n"
        "                       own (20 rounds unless given) and the setting of cells of 8 to 24\n"
        "                       joints\n"
        "  --help, -h           prints this and ends\n",
        qPrintable(teile));
}

} // namespace

int main(int argc, char** argv) {
    if (hilfeGefragt(argc, argv)) {
        zeigeHilfe();
        return 0;
    }
    // The cases that run on their own, by their switch; the switch is taken out of the arguments, wherever
    // it stands, so that the positional arguments keep their places.
    struct t_Fall {
        const char* schalter;
        int (*lauf)(int argc, char** argv);
    };
    static const t_Fall FAELLE[] = {{"--ergebnisseite", benchErgebnisseite},
                                    {"--waermeuebertrager", benchWaermeuebertrager},
                                    {"--grosses-projekt", benchGrossesProjekt},
                                    {"--setter", benchSetter},
                                    {"--start", benchStart},
                                    {"--trennung", benchTrennung}};
    for (const t_Fall& fall : FAELLE)
        if (nimmSchalter(argc, argv, fall.schalter))
            return fall.lauf(argc, argv);
    QString dxfDatei;
    QString pdfDatei;
    QString teil;
    QString sprache;
    int gleicheErzeuger = 0;
    TBerichtDateien berichte;
    if (!nimmDateiOption(argc, argv, "--dxf", dxfDatei) || !nimmBerichtOptionen(argc, argv, berichte) ||
        !nimmDateiOption(argc, argv, "--pdf", pdfDatei) || !nimmTeilOption(argc, argv, teil) ||
        !nimmErzeugerOption(argc, argv, gleicheErzeuger) ||
        !nimmDateiOption(argc, argv, "--sprache", sprache)) {
        std::fprintf(stderr,
                     "usage: quiran-bench [--teil NAME] [--sprache de|en|cs] [--erzeuger N] [--dxf FILE] "
                     "[--report FILE] [--gaeb FILE] [--pdf FILE] [runs] [data folder]\n");
        return 2;
    }
    // The schematic is the full run's: the part case writes the outputs every part has.
    if (!teil.isEmpty() && !dxfDatei.isEmpty()) {
        std::fprintf(stderr, "quiran-bench: --dxf goes with the full run, not with --teil \"%s\"\n",
                     qPrintable(teil));
        return 2;
    }
    // The printout measures and draws its texts: fonts need a GUI application, which needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const TBenchAufruf aufruf = TBenchAufruf::aus(argc, argv, 400);
    const int laeufe = aufruf.laeufe;
    TBenchUmgebung umgebung(QStringLiteral("quiran-bench"), aufruf.daten);

    int rc = 0;
    {
        TQuiranTools* tools = umgebung.tools();
        tools->beendeStartVorgang();
        tools->getSpracheinstellungen()->aendereRegion(TQuiranSpracheinstellungen::sucheRegion(GERMANY));
        if (!waehleSprache(tools, sprache)) {
            std::fprintf(stderr, "quiran-bench: the program has no language \"%s\"\n", qPrintable(sprache));
            return 2;
        }
        if (gleicheErzeuger > 0)
            return std::max(benchGleicheErzeuger(tools, gleicheErzeuger, laeufe), umgebung.pruefeMeldungen());
        if (!teil.isEmpty())
            return std::max(benchTeil(tools, teil, laeufe, pdfDatei, berichte), umgebung.pruefeMeldungen());
        if (!vergleicheLesarten(tools, laeufe))
            rc = 1;
        if (!zeitProjektSpeichernUndLaden(tools, laeufe))
            rc = 1;
        if (!dxfDatei.isEmpty() || !berichte.leer())
            rc = std::max(rc, schreibeAusgaben(tools, dxfDatei, berichte));
        rc = std::max(rc, zeitAusdruck(tools, pdfDatei));
    }
    return std::max(rc, umgebung.pruefeMeldungen());
}
