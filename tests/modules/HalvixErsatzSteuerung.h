#pragma once

// The control functions of the stand-in engine, reached through its library file: what each engine
// function is to answer, and how often one was called.

#include "modules/WaermeuebertragerErgebnis.h"

#include <QLibrary>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <map>

// The engine's reply of one unit to the result's member ids, in their order: the given members'
// values, every other member `fehlend`.
inline QByteArray einheitAntwort(const std::map<int, QByteArray>& werte, const QByteArray& fehlend = {}) {
    QList<QByteArray> liste;
    for (const QByteArray& id : ergebnisMemberIds().split(';')) {
        if (id.isEmpty())
            continue;
        const auto it = werte.find(id.toInt());
        liste << (it == werte.end() ? fehlend : it->second);
    }
    return liste.join("||");
}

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
