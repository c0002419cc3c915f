#pragma once

// The start-up every benchmark shares: its command line "[runs] [data folder]"; a temporary home, so
// the user's own settings stay untouched; failure reports on the console, counted, since a run that
// reported failures measured nothing; the product database of the build; German number settings; and
// the program services started on the data folder, with memory kept as the program keeps it.
// Everything is put back when the run ends.

#include "database/quiranDatabase.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranSpeicher.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

// A benchmark's command line: the number of runs (at least 1; standardLaeufe when not given) and the
// data folder (the build's when not given).
struct TBenchAufruf {
    int laeufe = 1;
    QString daten;

    static TBenchAufruf aus(int argc, char** argv, int standardLaeufe) {
        TBenchAufruf a;
        a.laeufe = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : standardLaeufe;
        a.daten = argc > 2 ? QString::fromLocal8Bit(argv[2])
                           : QStringLiteral(QUIRAN_DATEN_AUSGABE) + QLatin1Char('/');
        return a;
    }
};

// Whether the switch stands on the command line; it is taken off, so that "[runs] [data folder]"
// follow as the benchmark's own arguments.
inline bool nimmSchalter(int& argc, char** argv, const char* schalter) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], schalter) != 0)
            continue;
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

// Takes "NAME FILE" out of the arguments, wherever it stands, so that the positional arguments keep
// their places. False when the option stands without its file.
inline bool nimmDateiOption(int& argc, char** argv, const char* name, QString& datei) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], name) != 0)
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

// One timed round of a sizing: two warm-up sizings (connections open, statements prepared), then n timed
// ones; the milliseconds per sizing, the SQL statements and those of them answered from memory over the
// timed ones, and how many of those asked nothing: a sizing kept as unchanged measured nothing of what
// a user waits for.
struct TBenchRunde {
    double msJeBerechnung = 0.0;
    qint64 anweisungen = 0;
    qint64 ausDemSpeicher = 0;
    int ohneAnweisung = 0;
};
template <class F> TBenchRunde benchRunde(const TQuiranDatabaseAccess& db, int n, F&& berechne) {
    berechne();
    berechne();
    const qint64 vorher = db.anzahlAnweisungen();
    const qint64 gemerktVorher = db.anzahlAusDemSpeicher();
    int ohneAnweisung = 0;
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < n; ++i) {
        const qint64 davor = db.anzahlAnweisungen();
        berechne();
        if (db.anzahlAnweisungen() == davor)
            ++ohneAnweisung;
    }
    return {uhr.nsecsElapsed() / 1e6 / n, db.anzahlAnweisungen() - vorher,
            db.anzahlAusDemSpeicher() - gemerktVorher, ohneAnweisung};
}

// The median of the measured values; 0 without any.
inline double benchMedian(QList<double> werte) {
    if (werte.isEmpty())
        return 0.0;
    std::sort(werte.begin(), werte.end());
    const qsizetype n = werte.size();
    return n % 2 ? werte.at(n / 2) : (werte.at(n / 2 - 1) + werte.at(n / 2)) / 2;
}

class TBenchUmgebung {
public:
    // programm: the name the run gives itself on its command line.
    TBenchUmgebung(const QString& programm, const QString& daten) {
        // Memory is kept as the program keeps it.
        behalteFreigegebenenSpeicher();
        qputenv("HOME", heim.path().toUtf8());
        qputenv("XDG_DATA_HOME", (heim.path() + QLatin1String("/share")).toUtf8());
        auto dialoge = std::make_unique<TKonsolenDialoge>();
        meldungen = dialoge.get();
        setDialogService(std::move(dialoge));
        TQuiranFabriken fabriken;
        fabriken.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        setQuiranFabriken(std::move(fabriken));
        TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));

        lauf = std::make_unique<TQuiranLauf>();
        TQuiranTools* t = lauf->tools();
        t->appPath = daten;
        t->setKommandozeile({programm});
        t->starteProgramm();
    }
    ~TBenchUmgebung() {
        // The program services end while the surroundings they were started in still stand.
        lauf.reset();
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
        setQuiranFabriken({});
        setDialogService(nullptr);
    }
    TBenchUmgebung(const TBenchUmgebung&) = delete;
    TBenchUmgebung& operator=(const TBenchUmgebung&) = delete;

    TQuiranTools* tools() const { return lauf->tools(); }

    // The exit code of the run: 1 (and a line on the console) when failures were reported, else 0.
    int pruefeMeldungen() const {
        if (meldungen->fehler == 0)
            return 0;
        std::fprintf(stderr, "%d failure reports: the times do not count\n", meldungen->fehler);
        return 1;
    }

private:
    class TKonsolenDialoge : public TQuiranDialogService {
    public:
        int zeigeFehler(const QString& text) override { return melde("Fehler", text, 1); }
        int zeigeWarnung(const QString& text, bool) override { return melde("Warnung", text, 7); }
        int zeigeInformation(const QString& text) override { return melde("Information", text, 1); }
        int zeigeBestaetigung(const QString& text, bool) override { return melde("Bestätigung", text, 7); }
        int fehler = 0;

    private:
        int melde(const char* art, const QString& text, int antwort) {
            ++fehler;
            std::fprintf(stderr, "%s: %s\n", art, qPrintable(text));
            return antwort;
        }
    };

    QTemporaryDir heim;
    TKonsolenDialoge* meldungen = nullptr;
    std::unique_ptr<TQuiranLauf> lauf;
};
