// quiran-bench [runs] [data folder]: sizes three reference plants of the heating plant (20 kW, 500 kW
// and 5 MW at 6 bar) many times on the sample product database and prints the mean milliseconds per
// full calculation, once with the program's connection handling and once with a new database connection
// for every query, and the ratio of the two. Every calculation makes a new sizing: the plant's vessel
// height alternates between two values, so no sizing is ever reused. The settings of the run live in a
// temporary home, so the user's own stay untouched.

#include "database/quiranDatabase.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

class TKonsolenDialoge : public TQuiranDialogService {
public:
    int zeigeFehler(const QString& text) override { return melde("Fehler", text, mrOk); }
    int zeigeWarnung(const QString& text, bool) override { return melde("Warnung", text, mrNo); }
    int zeigeInformation(const QString& text) override { return melde("Information", text, mrOk); }
    int zeigeBestaetigung(const QString& text, bool) override { return melde("Bestätigung", text, mrNo); }
    int fehler = 0;

private:
    int melde(const char* art, const QString& text, int antwort) {
        ++fehler;
        std::fprintf(stderr, "%s: %s\n", art, qPrintable(text));
        return antwort;
    }
};

struct TReferenzanlage {
    const char* name;
    int leistung;
    double ansprech; // 0: the proposed safety-valve pressure
};

const TReferenzanlage ANLAGEN[] = {
    {"20 kW", 20, 0.0},
    {"500 kW", 500, 0.0},
    {"5 MW at 6 bar", 5000, 6.0},
};

struct TMessung {
    double msProBerechnung = 0.0;
    double anweisungenProBerechnung = 0.0;
    QString loesung;
};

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

TMessung miss(TQuiranTools* tools, const TReferenzanlage& anlage, int laeufe) {
    TQuiranDatabaseAccess& db = *tools->getDBAccess();
    tools->inputHeizungsanlage.reset();
    tools->inputHeizungsanlage =
        std::make_unique<TAusdehnungBerechnung>(tools, true, anlagenXml(anlage.leistung));
    TAusdehnungBerechnung* heizung = tools->getHeizungsanlage();
    TMessung m;
    if (anlage.ansprech > 0.0)
        heizung->getDruecke()->setAnsprech(anlage.ansprech, false);
    TAusdehnungAnforderungen* A = heizung->getAnforderungen();
    const int hoehe = A->getHoehe();
    int lauf = 0;
    const auto berechne = [&] {
        A->setHoehe(hoehe + (lauf++ % 2));
        heizung->berechneLoesung(false, false);
    };
    berechne(); // warm up: connections open, statements prepared, requirements set
    berechne();
    const qint64 vorher = db.anzahlAnweisungen();
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < laeufe; ++i)
        berechne();
    m.msProBerechnung = uhr.nsecsElapsed() / 1e6 / laeufe;
    m.anweisungenProBerechnung = double(db.anzahlAnweisungen() - vorher) / laeufe;
    if (const TAusdehnungAuslegung* W = heizung->getHeizungAuslegung(-1))
        m.loesung = W->getDSAusgewaehlt() ? W->dsErgebnis(false) : W->magErgebnis(0);
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200;
    const QString daten =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QUIRAN_DATEN_AUSGABE) + QLatin1Char('/');

    QTemporaryDir heim;
    qputenv("HOME", heim.path().toUtf8());
    qputenv("XDG_DATA_HOME", (heim.path() + QLatin1String("/share")).toUtf8());
    auto dialoge = std::make_unique<TKonsolenDialoge>();
    TKonsolenDialoge* meldungen = dialoge.get();
    setDialogService(std::move(dialoge));
    TQuiranFabriken fabriken;
    fabriken.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
    setQuiranFabriken(std::move(fabriken));
    TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));

    int rc = 0;
    {
        TQuiranLauf lauf;
        TQuiranTools* tools = lauf.tools();
        tools->appPath = daten;
        tools->setKommandozeile({QStringLiteral("quiran-bench")});
        tools->starteProgramm();
        tools->beendeStartVorgang();
        tools->getSpracheinstellungen()->aendereRegion(TQuiranSpracheinstellungen::sucheRegion(GERMANY));
        TQuiranDatabaseAccess& db = *tools->getDBAccess();
        // Connections per query are slow; fewer runs give a mean as steady.
        const int laeufeJeAbfrage = std::max(1, laeufe / 10);
        std::printf("full heating-plant sizings, region DE; %d runs (%d with a connection per query)\n\n",
                    laeufe, laeufeJeAbfrage);
        std::printf("%-16s %14s %14s %16s %10s  %s\n", "plant", "ms/sizing", "stmts/sizing",
                    "ms/sizing 1conn/q", "ratio", "chosen");
        for (const TReferenzanlage& anlage : ANLAGEN) {
            db.setVerbindungJeAbfrage(false);
            const TMessung schnell = miss(tools, anlage, laeufe);
            db.setVerbindungJeAbfrage(true);
            const TMessung langsam = miss(tools, anlage, laeufeJeAbfrage);
            db.setVerbindungJeAbfrage(false);
            const double verhaeltnis =
                schnell.msProBerechnung > 0.0 ? langsam.msProBerechnung / schnell.msProBerechnung : 0.0;
            std::printf("%-16s %14.3f %14.1f %16.3f %9.1fx  %s\n", anlage.name, schnell.msProBerechnung,
                        schnell.anweisungenProBerechnung, langsam.msProBerechnung, verhaeltnis,
                        qPrintable(schnell.loesung));
            if (schnell.loesung.isEmpty() || schnell.loesung != langsam.loesung) {
                std::fprintf(stderr, "%s: the two runs chose different solutions\n", anlage.name);
                rc = 1;
            }
        }
        if (meldungen->fehler > 0) {
            std::fprintf(stderr, "%d messages shown: the times do not count\n", meldungen->fehler);
            rc = 1;
        }
    }
    setQuiranFabriken({});
    setDialogService(nullptr);
    TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
    return rc;
}
