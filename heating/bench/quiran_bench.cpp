// quiran-bench [--dxf FILE] [--pdf FILE] [runs] [data folder]: sizes three reference plants of the heating
// plant (20 kW, 500 kW and 5 MW at 6 bar) many times on the sample product database and prints the
// milliseconds per full calculation, once with the program's connection handling and once with a new database
// connection for every query, and the ratio of the two. Every calculation makes a new sizing: the plant's
// vessel height alternates between two values, so no sizing is ever reused. The settings of the run live in a
// temporary home, so the user's own stay untouched.
//
// The two ways take turns in rounds, each round after warm-up calculations of its own, so that a
// machine whose speed drifts during the run slows both alike. Besides the mean over all calculations
// the median and the minimum of the rounds are printed: on a busy machine the median is the figure to
// quote, and the ratio of the medians the one to compare.
//
// With --dxf FILE the schematic of the 500 kW plant, as sized by the last calculation, is written to
// FILE, so that it can be checked from outside, and the time of writing it is printed. --report FILE
// and --gaeb FILE do the same with the plant's text report and its priced GAEB file.
//
// The printout case times the full printout of the 500 kW plant (content, page layout and PDF file;
// target under 300 ms); with --pdf FILE its PDF is kept in FILE, so that poppler's tools can check it.

#include "BenchAusdruck.h"
#include "BenchBerichte.h"
#include "database/bench/BenchUmgebung.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating_pages/bench/BenchErgebnisseite.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace {

struct TReferenzanlage {
    const char* name;
    int leistung;
    double ansprech; // 0: the proposed safety-valve pressure
};

// Rounds in which the two ways of connecting take turns.
constexpr int RUNDEN = 10;

const TReferenzanlage ANLAGEN[] = {
    {"20 kW", 20, 0.0},
    {"500 kW", 500, 0.0},
    {"5 MW at 6 bar", 5000, 6.0},
};

// The rounds of one way of connecting: milliseconds per calculation of each round.
struct TMessung {
    QList<double> msJeRunde;
    double msGesamt = 0.0;
    int berechnungen = 0;
    qint64 anweisungen = 0;
    QString loesung;

    double mittel() const { return berechnungen > 0 ? msGesamt / berechnungen : 0.0; }
    double median() const {
        if (msJeRunde.isEmpty())
            return 0.0;
        QList<double> s = msJeRunde;
        std::sort(s.begin(), s.end());
        const qsizetype n = s.size();
        return n % 2 ? s.at(n / 2) : (s.at(n / 2 - 1) + s.at(n / 2)) / 2;
    }
    double minimum() const {
        return msJeRunde.isEmpty() ? 0.0 : *std::min_element(msJeRunde.cbegin(), msJeRunde.cend());
    }
    double anweisungenJeBerechnung() const {
        return berechnungen > 0 ? double(anweisungen) / berechnungen : 0.0;
    }
};

// Takes "--dxf FILE" out of the arguments, wherever it stands, so that the positional arguments keep
// their places. False when the option lacks its file.
bool nimmDxfOption(int& argc, char** argv, QString& datei) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--dxf") != 0)
            continue;
        if (i + 1 >= argc || argv[i + 1][0] == '\0')
            return false;
        datei = QString::fromLocal8Bit(argv[i + 1]);
        for (int j = i; j + 2 < argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        break;
    }
    return true;
}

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

// Calculations of one plant, with a vessel height that alternates so that every one is new.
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
    }

    // One round of one way: warm-up calculations (connections open, statements prepared), then the
    // timed ones.
    void runde(bool verbindungJeAbfrage, int laeufe, TMessung& m) {
        TQuiranDatabaseAccess& db = *tools->getDBAccess();
        db.setVerbindungJeAbfrage(verbindungJeAbfrage);
        berechne();
        berechne();
        const qint64 vorher = db.anzahlAnweisungen();
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; i < laeufe; ++i)
            berechne();
        const double ms = uhr.nsecsElapsed() / 1e6;
        m.anweisungen += db.anzahlAnweisungen() - vorher;
        m.msGesamt += ms;
        m.berechnungen += laeufe;
        m.msJeRunde.append(ms / laeufe);
        db.setVerbindungJeAbfrage(false);
        if (const TAusdehnungAuslegung* W = heizung->getHeizungAuslegung(-1))
            m.loesung = W->getDSAusgewaehlt() ? W->dsErgebnis(false) : W->magErgebnis(0);
    }

    TAusdehnungBerechnung* anlage() const { return heizung; }

private:
    void berechne() {
        heizung->getAnforderungen()->setHoehe(hoehe + (lauf++ % 2));
        heizung->berechneLoesung(false, false);
    }

    TQuiranTools* tools;
    TAusdehnungBerechnung* heizung = nullptr;
    int hoehe = 0;
    int lauf = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (nimmErgebnisseiteOption(argc, argv))
        return benchErgebnisseite(argc, argv);
    QString dxfDatei;
    QString pdfDatei;
    TBerichtDateien berichte;
    if (!nimmDxfOption(argc, argv, dxfDatei) || !nimmBerichtOptionen(argc, argv, berichte) ||
        !nimmDateiOption(argc, argv, "--pdf", pdfDatei)) {
        std::fprintf(stderr,
                     "usage: quiran-bench [--dxf FILE] [--report FILE] [--gaeb FILE] [--pdf FILE] [runs] "
                     "[data folder]\n");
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
        // Connections per query are slow; fewer calculations give a mean as steady.
        const int laeufeJeAbfrage = std::max(RUNDEN, laeufe / 10);
        const int jeRunde = std::max(1, laeufe / RUNDEN);
        const int jeRundeJeAbfrage = std::max(1, laeufeJeAbfrage / RUNDEN);
        std::printf("full heating-plant sizings, region DE; %d rounds of %d sizings with the program's "
                    "connections and %d with a connection per query, each round after 2 warm-up sizings\n\n",
                    RUNDEN, jeRunde, jeRundeJeAbfrage);
        std::printf("%-14s %-39s  %-29s  %s\n", "", "ms/sizing, program's connections",
                    "ms/sizing, 1 connection/query", "ratio");
        std::printf("%-14s %9s %9s %9s %9s  %9s %9s %9s  %7s %7s  %s\n", "plant", "mean", "median", "min",
                    "stmts", "mean", "median", "min", "mean", "median", "chosen");
        double dxfMs = 0.0;
        TAusdruckMessung ausdruck;
        for (const TReferenzanlage& anlage : ANLAGEN) {
            TLaeufe laeufeDerAnlage(tools, anlage);
            TMessung schnell;
            TMessung langsam;
            for (int r = 0; r < RUNDEN; ++r) {
                laeufeDerAnlage.runde(false, jeRunde, schnell);
                laeufeDerAnlage.runde(true, jeRundeJeAbfrage, langsam);
            }
            std::printf("%-14s %9.3f %9.3f %9.3f %9.1f  %9.3f %9.3f %9.3f  %6.1fx %6.1fx  %s\n", anlage.name,
                        schnell.mittel(), schnell.median(), schnell.minimum(),
                        schnell.anweisungenJeBerechnung(), langsam.mittel(), langsam.median(),
                        langsam.minimum(), verhaeltnis(langsam.mittel(), schnell.mittel()),
                        verhaeltnis(langsam.median(), schnell.median()), qPrintable(schnell.loesung));
            if (schnell.loesung.isEmpty() || schnell.loesung != langsam.loesung) {
                std::fprintf(stderr, "%s: the two ways chose different solutions\n", anlage.name);
                rc = 1;
            }
            if (!dxfDatei.isEmpty() && anlage.leistung == 500)
                dxfMs = schreibeDxf(laeufeDerAnlage.anlage(), dxfDatei);
            if (!berichte.leer() && anlage.leistung == 500)
                schreibeBerichte(tools, berichte);
            if (anlage.leistung == 500)
                ausdruck = messeAusdruck(tools, RUNDEN, pdfDatei);
        }
        if (!dxfDatei.isEmpty()) {
            if (dxfMs >= 0.0) {
                std::printf("\nDXF schematic of the 500 kW plant written to %s in %.2f ms\n",
                            qPrintable(dxfDatei), dxfMs);
            } else {
                std::fprintf(stderr, "the DXF schematic could not be written to %s\n", qPrintable(dxfDatei));
                rc = 1;
            }
        }
        if (!berichte.leer()) {
            std::printf("\n");
            rc = std::max(rc, meldeBerichte(berichte));
        }
        std::printf(
            "\nprintout of the 500 kW plant (datasheet layout, %d pages, %lld bytes of PDF), %d runs after "
            "1 warm-up:\n  ms/printout: mean %.1f, median %.1f, min %.1f (content and layout %.1f, PDF "
            "file %.1f, medians); target under 300 ms\n",
            ausdruck.seiten, static_cast<long long>(ausdruck.bytes), int(ausdruck.msJeLauf.size()),
            ausdruck.mittel(), ausdruck.median(), ausdruck.minimum(), ausdruck.medianInhaltLayout(),
            ausdruck.medianPdf());
        if (!ausdruck.geschrieben || ausdruck.seiten < 2) {
            std::fprintf(stderr, "the printout's PDF could not be written\n");
            rc = 1;
        } else if (!pdfDatei.isEmpty()) {
            std::printf("  its PDF is kept in %s\n", qPrintable(pdfDatei));
        }
    }
    return std::max(rc, umgebung.pruefeMeldungen());
}
