#pragma once

// The program with its heating pages, which the user walks with the navigation's buttons; the number
// fields write the user's decimal comma.

#include "common/ProgrammTestSupport.h"

#include "heating_pages/HeizungsSeiten.h"
#include "modules/ModulFabriken.h"

#include <QCoreApplication>
#include <QLocale>

#include <utility>

template <class Basis = ::testing::Test> class HeizungsseitenTest : public HauptfensterTest<Basis> {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TQuiranFabriken f;
        installiereModulFabriken(f);
        this->starte(std::move(f), registriereHeizungsanlageSeiten);
    }
    void TearDown() override {
        HauptfensterTest<Basis>::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    template <class Seite> Seite* aktuelle() { return dynamic_cast<Seite*>(this->nav->aktuelleSeite()); }
    void weiter() {
        this->nav->btnNaechsteSeiteClick();
        QCoreApplication::processEvents();
    }
};
