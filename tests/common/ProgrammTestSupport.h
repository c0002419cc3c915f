#pragma once

// What the tests of the program's windows share: the services on the sample product database, started as
// a plain "quiran" starts them, and the main window at its design size.

#include "common/TestSupport.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranGUI.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

// Installs the factories f with the sample product database's and creates the services in German; the
// caller resets the factories and the locale when the test ends.
inline TQuiranTools* starteMitDatenbank(TQuiranTestUmgebung& env, TQuiranFabriken f = {}) {
    f.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
    setQuiranFabriken(std::move(f));
    TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));
    TQuiranTools* tools = env.starteDienste();
    tools->setKommandozeile({QStringLiteral("quiran")});
    return tools;
}

// The main window shown at its design size, its first events handled.
inline std::unique_ptr<TfrmQuiran> zeigeHauptfenster() {
    auto nav = std::make_unique<TfrmQuiran>();
    nav->resize(1022, 736);
    nav->show();
    QCoreApplication::processEvents();
    return nav;
}

// A test of the main window over the services on the sample product database. starte installs the
// factories f, registers the pages through registriere and shows the window; TearDown closes it and
// resets the pages, the factories, the locale and what the window's dialogs may have set.
template <class Basis = ::testing::Test> class HauptfensterTest : public Basis {
protected:
    void starte(TQuiranFabriken f, const std::function<void()>& registriere) {
        tools = starteMitDatenbank(env, std::move(f));
        registriere();
        nav = zeigeHauptfenster();
    }
    void TearDown() override {
        nav.reset();
        entferneSeitenFabriken();
        setProjektSichernDialog({});
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
        suppressDialogues = false;
    }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
    std::unique_ptr<TfrmQuiran> nav;
};
