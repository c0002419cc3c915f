#pragma once

// The surroundings of a benchmark run: a temporary home, so the user's own settings stay untouched;
// failure reports on the console, counted, since a run that reported failures measured nothing; the
// product database of the build; German number settings. Everything is put back when the run ends.

#include "database/quiranDatabase.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranSpracheinstellungen.h"

#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

class TBenchUmgebung {
public:
    TBenchUmgebung() {
        qputenv("HOME", heim.path().toUtf8());
        qputenv("XDG_DATA_HOME", (heim.path() + QLatin1String("/share")).toUtf8());
        auto dialoge = std::make_unique<TKonsolenDialoge>();
        meldungen = dialoge.get();
        setDialogService(std::move(dialoge));
        TQuiranFabriken fabriken;
        fabriken.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        setQuiranFabriken(std::move(fabriken));
        TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));
    }
    ~TBenchUmgebung() {
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
        setQuiranFabriken({});
        setDialogService(nullptr);
    }
    TBenchUmgebung(const TBenchUmgebung&) = delete;
    TBenchUmgebung& operator=(const TBenchUmgebung&) = delete;

    int fehler() const { return meldungen->fehler; }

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
};
