#pragma once

// The control functions of the stand-in engine, reached through its library file: what each engine
// function is to answer, and how often one was called.

#include <QLibrary>
#include <QString>

#include <gtest/gtest.h>

class THalvixErsatzSteuerung {
public:
    // Loads the stand-in library at datei (the copy the program loads too) and forgets every answer.
    void lade(const QString& datei) {
        bibliothek.setFileName(datei);
        ASSERT_TRUE(bibliothek.load()) << bibliothek.errorString().toStdString();
        antwortFn =
            reinterpret_cast<void (*)(const char*, const char*)>(bibliothek.resolve("halvixErsatzAntwort"));
        aufrufeFn = reinterpret_cast<int (*)(const char*)>(bibliothek.resolve("halvixErsatzAufrufe"));
        ASSERT_TRUE(antwortFn && aufrufeFn);
        antwortFn(nullptr, nullptr);
    }
    void entlade() { bibliothek.unload(); }

    // The engine function's answer from now on.
    void antwort(const char* funktion, const char* text) const { antwortFn(funktion, text); }
    int aufrufe(const char* funktion) const { return aufrufeFn(funktion); }

private:
    QLibrary bibliothek;
    void (*antwortFn)(const char*, const char*) = nullptr;
    int (*aufrufeFn)(const char*) = nullptr;
};
