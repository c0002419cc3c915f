// quiran-bench-db [runs] [data folder]: runs every product query of the sizing many times on the
// sample database, in a German and a Swiss run, and prints the mean time per operation and per SQL
// statement. The settings of the run live in a temporary home, so the user's own stay untouched.

#include "database/bench/BenchUmgebung.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

// One row of the result table: the label and the call that is timed under it. The name is not
// owned and is only ever given a string literal here.
struct TOperation {
    const char* name;
    std::function<void()> lauf;
};

// Runs the operations in list order, each laeufe times, and prints a row per operation. laeufe
// must be at least 1 because it is a divisor; TBenchAufruf guarantees that.
void miss(TQuiranDatabaseAccess& db, const QList<TOperation>& operationen, int laeufe) {
    std::printf("%-28s %12s %12s %14s\n", "operation", "ms/op", "stmts/op", "ms/statement");
    double summeMs = 0;
    qint64 summeAnweisungen = 0;
    for (const TOperation& op : operationen) {
        op.lauf(); // warm up: connections open, statements prepared
        // The counter is read after the warm-up call, so the statements of that call stay out of
        // the figures, as does its time.
        const qint64 vorher = db.anzahlAnweisungen();
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; i < laeufe; ++i)
            op.lauf();
        const double ms = uhr.nsecsElapsed() / 1e6;
        const qint64 anweisungen = db.anzahlAnweisungen() - vorher;
        summeMs += ms;
        summeAnweisungen += anweisungen;
        // With 2000 runs, 500 ms and 6000 statements the row shows 0.2500 ms/op, 3.0 stmts/op and
        // 0.08333 ms/statement. An operation that sent no statement shows 0 instead of dividing by
        // zero.
        std::printf("%-28s %12.4f %12.1f %14.5f\n", op.name, ms / laeufe, double(anweisungen) / laeufe,
                    anweisungen ? ms / anweisungen : 0.0);
    }
    // The total is weighted by statements, not the mean of the rows: 10 ms over 100 statements and
    // 10 ms over 10 give 20 / 110 = 0.18, not 0.55.
    std::printf("%-28s %12s %12s %14.5f\n\n", "all", "", "",
                summeAnweisungen ? summeMs / summeAnweisungen : 0.0);
}

// The returned calls hold db by reference, so it must outlive the list, but each keeps its own
// copy of region.
QList<TOperation> operationen(TQuiranDatabaseAccess& db, const QString& region) {
    // Static because weiseBSDemDSZu reads it after this function has returned; a plain local would
    // be gone by then. Each call overwrites it, so a list must be used up before the next region's
    // list is built.
    static t_BS_Typen typen;
    // Done once while the list is built, so this query is not part of the time measured for
    // weiseBSDemDSZu.
    typen = db.bsAuslegen(0, 3, 900, 3000, 2000, region, cBSNormal);
    return {
        {"magAuslegen",
         [&db, region] {
             t_MAGArray m;
             db.magAuslegen(m, 475, 200, 1, 3, 3000, 2000, 1, region, QString());
         }},
        {"magLadeArtikel",
         [&db] { db.magLadeArtikel(QStringLiteral("8323025"), 3000, 1000, 3000, 2000, 3); }},
        {"magAnzahlMagArt",
         [&db] {
             // Built anew in every run, so that each run starts from the same input and not from
             // the result of the one before.
             t_MAG mag;
             mag.MAG_Art_ID = 23;
             mag.Anzahl = 3;
             db.magAnzahlMagArt(3000, 1000, 3, 3000, 2000, 1, true, mag);
         }},
        {"bsAuslegen", [&db, region] { db.bsAuslegen(0, 3, 900, 3000, 2000, region, cBSNormal); }},
        {"weiseBSDemDSZu",
         [&db] {
             t_DS ds;
             ds.MAG_Art_ID = 14;
             db.weiseBSDemDSZu(cBSNormal, ds, typen, 0);
         }},
        {"dsAuslegen",
         [&db, region] {
             t_DSArray p, k;
             db.dsAuslegen(p, k, 0, 0, 1.5, 2.5, 3, 70, 900, false, 3000, 2000, region, 1, 1.47);
         }},
        {"anDHAuslegen", [&db] { db.anDHAuslegen(141, 800, 3); }},
        {"undrolisAuslegen", [&db] { db.undrolisAuslegen(true, false, 5, 70, 3, 1.5, 3, 5000); }},
        {"jorvAsenAuslegen",
         [&db] {
             double dhSoll = 0;
             db.jorvAsenAuslegen(150, 150, 2000, 14, dhSoll);
         }},
        {"ulmekAuslegen",
         [&db] {
             t_UlmekArray u;
             db.ulmekAuslegen(4, u, ABSICHERUNG_SYSTEM_NETZ, 0, HEIZUNGSANLAGE);
         }},
        {"anAbschlammbehaelter",
         [&db] {
             int n = 0;
             double g = 0, p = 0;
             db.anAbschlammbehaelter(20, n, g, p);
         }},
        {"anPlomik",
         [&db] {
             int n = 0;
             double g = 0, p = 0, mp = 0;
             QString m;
             db.anPlomik(4, n, g, p, m, mp, HEIZUNGSANLAGE, true);
         }},
        {"magNachspeisungAuslegen",
         [&db] {
             t_Zubehoer z;
             db.magNachspeisungAuslegen(true, 256, 2, 3.3, 5000, z);
         }},
        {"dsNachspeisungAuslegen",
         [&db] {
             t_DS ds;
             ds.pAus = 2;
             t_Zubehoer z;
             db.dsNachspeisungAuslegen(ds, 3.3, z);
         }},
        {"nauvrelAuslegen",
         [&db] {
             t_Zubehoer z;
             z.Nachspeisung.Typ = 3;
             // Part of the timed call, so its cost counts towards nauvrelAuslegen.
             db.clearAll();
             db.nauvrelAuslegen(256, true, false, z);
         }},
        {"msrGetEnabledOptions", [&db] { db.msrGetEnabledOptions(QStringLiteral("8814100"), false); }},
        {"msrListRelevantArtNr", [&db] { db.msrListRelevantArtNr(); }},
    };
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // 2000 runs unless the command line says otherwise; a first argument that is not a number
    // converts to 0 and is raised to 1 run.
    const TBenchAufruf aufruf = TBenchAufruf::aus(argc, argv, 2000);
    // Declared after app, so the program services end before the application object does. db below
    // is obtained from these services and must not be used beyond them.
    TBenchUmgebung umgebung(QStringLiteral("quiran-bench-db"), aufruf.daten);
    TQuiranTools* tools = umgebung.tools();
    TQuiranDatabaseAccess& db = *tools->getDBAccess();
    for (const t_enumRegionen region : {GERMANY, SWITZERLAND}) {
        // The region is switched before it is read back, since the operations take their
        // dbLanguage from the region now in force.
        tools->getSpracheinstellungen()->aendereRegion(TQuiranSpracheinstellungen::sucheRegion(region));
        const t_QuiranRegion r = tools->getSpracheinstellungen()->getRegion();
        std::printf("region %s, %d runs per operation\n", qPrintable(r.kuerzel), aufruf.laeufe);
        miss(db, operationen(db, r.dbLanguage), aufruf.laeufe);
    }
    // Checked after both regions, so the tables are already printed when reported failures turn
    // the exit code to 1.
    return umgebung.pruefeMeldungen();
}
