#pragma once

#include <QLocale>

// The default locale a test formats and parses numbers with, for as long as the guard lives: the one
// before comes back on every way out of the test, a failed assertion included, so that no later test
// of the same program runs under it.
class TLocaleWahl {
public:
    explicit TLocaleWahl(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TLocaleWahl() { QLocale::setDefault(vorher); }
    TLocaleWahl(const TLocaleWahl&) = delete;
    TLocaleWahl& operator=(const TLocaleWahl&) = delete;

    // Another locale within the guard's time; the one before the guard still comes back at its end.
    void setze(const QLocale& locale) { QLocale::setDefault(locale); }

private:
    const QLocale vorher;
};
