#pragma once

// The pages of a part's steps as the program registers them.

#include "heating_pages/HeizungsSeiten.h"
#include "module_pages/ModulSeiten.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranPlatzhalter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The page factories of the heating plant, the modules and the output, registered while it lives.
struct TRegistrierteSeiten {
    TRegistrierteSeiten() {
        entferneSeitenFabriken();
        registriereHeizungsanlageSeiten();
        registriereModulSeiten();
        registriereAusgabe();
    }
    ~TRegistrierteSeiten() { entferneSeitenFabriken(); }
    TRegistrierteSeiten(const TRegistrierteSeiten&) = delete;
    TRegistrierteSeiten& operator=(const TRegistrierteSeiten&) = delete;
};

// Each of the part's anzahl steps (any number with -1) has a page of its own, none the placeholder;
// pruefe, where given, checks each step's page besides.
inline void
pruefeJedenSchritt(t_enumProgrammteil teil, int anzahl,
                   const std::function<void(int zeile, const TQuiranStandardForm& seite)>& pruefe = {}) {
    const TProgrammteilInfo* info = programmteilInfo(teil);
    ASSERT_TRUE(info);
    if (anzahl >= 0) {
        ASSERT_EQ(info->seiten.size(), anzahl);
    }
    for (int zeile = 0; zeile < info->seiten.size(); ++zeile) {
        std::unique_ptr<TQuiranStandardForm> s(erzeugeSeite(teil, zeile, nullptr));
        ASSERT_TRUE(s) << zeile;
        EXPECT_EQ(dynamic_cast<TfrmPlatzhalterSeite*>(s.get()), nullptr) << zeile;
        if (pruefe) {
            pruefe(zeile, *s);
        }
    }
}

// The page the program builds for the part's step zeile is a Seite.
template <class Seite> bool istSeite(t_enumProgrammteil teil, int zeile) {
    const std::unique_ptr<TQuiranStandardForm> s(erzeugeSeite(teil, zeile, nullptr));
    return dynamic_cast<Seite*>(s.get()) != nullptr;
}
