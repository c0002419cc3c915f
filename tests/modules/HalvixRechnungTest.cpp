// The steps of the heat-exchanger engine's calculation, each against figures worked by hand.

#include "modules/halvix/HalvixRechnung.h"
#include "modules/halvix/HalvixKanal.h"
#include "modules/halvix/halvixComClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace halvix;

constexpr double GRAD = std::numbers::pi / 180.0;

double relativ(double ist, double soll) {
    return std::fabs(ist - soll) / std::fabs(soll);
}

// Martin's friction factor at the check values published with the correlation (Darcy form, for a
// laminar, a transitional and two turbulent channels).
TEST(HalvixKanal, FrictionFactorMeetsThePublishedCheckValues) {
    struct Fall {
        double reynolds, winkelGrad, xi;
    } faelle[] = {
        {20000.0, 45.0, 0.781892},
        {5000.0, 60.0, 1.83307},
        {1000.0, 30.0, 0.45632},
        {200.0, 15.0, 0.501842},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.reynolds);
        EXPECT_LT(relativ(reibungsbeiwert(f.reynolds, f.winkelGrad * GRAD), f.xi), 0.05);
    }
}

// A worked channel: water at 40 °C (992.2 kg/m³, 4178.9 J/(kg K), 0.653 mPa s, 0.631 W/(m K)) at
// 0.2 m³/h through one channel of a plate with a 2.2 mm gap, 240 mm width, 340 mm length, an enlargement
// factor of 1.165 and 63° corrugations. By hand:
//   d_h = 2 * 2.2 mm / 1.165 = 3.7768 mm; w = 5.556e-5 / (0.0022 * 0.24) = 0.10522 m/s
//   Re = 992.2 * 0.10522 * 0.0037768 / 0.000653 = 603.8; Pr = 0.000653 * 4178.9 / 0.631 = 4.3245
//   xi0 = 64 / 603.8 = 0.10599, xi1 = 597 / 603.8 + 3.85 = 4.8387
//   1/sqrt(xi) = 0.45399 / sqrt(0.18 * 1.96261 + 0.36 * 0.89101 + 0.10599 / 0.45399)
//              + 0.54601 / sqrt(3.8 * 4.8387) = 0.47837 + 0.12773 -> xi = 2.7420
//   Nu = 0.122 * 4.3245^(1/3) * (2.7420 * 603.8^2 * sin 126°)^0.374 = 0.122 * 1.6295 * 161.98 = 32.20
//   alpha = 32.20 * 0.631 / 0.0037768 = 5380 W/(m² K)
//   dp = 2.7420 * 0.34 / 0.0037768 * 992.2 * 0.10522^2 / 2 = 1356 Pa
TEST(HalvixKanal, WorkedChannelGivesTheHandFigures) {
    const Kanal k{0.0022, 0.24, 0.34, 1.165, 63.0 * GRAD};
    const Stoffwerte wasser40{992.2, 0.9981 * 4186.8, 0.653e-3, 0.631};
    const double volumenstrom = 0.2 / 3600.0;
    const Kanalstroemung f = kanalstroemung(k, wasser40, volumenstrom);
    struct Wert {
        const char* name;
        double ist, soll;
    } werte[] = {
        {"d_h", hydraulischerDurchmesser(k), 0.0037768},
        {"velocity", f.geschwindigkeit, 0.10522},
        {"Re", f.reynolds, 603.8},
        {"Pr", f.prandtl, 4.3245},
        {"xi", reibungsbeiwert(f.reynolds, k.winkel), 2.7420},
        {"Nu", nusselt(f.reynolds, f.prandtl, 2.7420, k.winkel), 32.20},
        {"alpha", filmkoeffizient(k, wasser40, volumenstrom), 5380.0},
        {"pressure drop", kanaldruckverlust(k, wasser40, volumenstrom), 1356.0},
    };
    for (const Wert& w : werte)
        EXPECT_LT(relativ(w.ist, w.soll), 0.005) << w.name << ": " << w.ist << " instead of " << w.soll;
    // The film grows and the friction falls with the flow; no flow, no film and no loss.
    EXPECT_GT(filmkoeffizient(k, wasser40, 2.0 * volumenstrom), filmkoeffizient(k, wasser40, volumenstrom));
    EXPECT_EQ(filmkoeffizient(k, wasser40, 0.0), 0.0);
    EXPECT_EQ(kanaldruckverlust(k, wasser40, 0.0), 0.0);
    EXPECT_GT(kanaldruckverlust(k, wasser40, 2.0 * volumenstrom),
              3.0 * kanaldruckverlust(k, wasser40, volumenstrom));
    // A viscous wall (a fluid cooled at the wall) thins the film.
    EXPECT_LT(nusselt(f.reynolds, f.prandtl, 2.742, k.winkel, 0.8),
              nusselt(f.reynolds, f.prandtl, 2.742, k.winkel));
}

// The overall coefficient, the ports and the flow per channel by hand.
TEST(HalvixKanal, WallPortsAndChannelsByHand) {
    // 1 / (1/5000 + 1/4000 + 0.0004/15 + 0.0001) = 1 / 0.00057667 = 1734.1
    EXPECT_NEAR(waermedurchgang(5000.0, 4000.0, 0.0004, 15.0, 0.0001), 1734.1, 0.1);
    EXPECT_NEAR(waermedurchgang(5000.0, 4000.0, 0.0004, 15.0), 1.0 / 0.00047667, 0.1);
    EXPECT_EQ(waermedurchgang(0.0, 4000.0, 0.0004, 15.0), 0.0);
    // 0.002 m³/s through a 50 mm port: 1.0186 m/s, 1.4 * 978 * 1.0186² / 2 = 710.3 Pa per pass.
    EXPECT_NEAR(anschlussdruckverlust(0.05, 978.0, 0.002), 710.3, 0.1);
    struct Fall {
        double massenstrom, dichte;
        int kanaele, wege;
        double soll;
    } faelle[] = {
        {1.0, 1000.0, 20, 1, 1.0 / 1000.0 / 20.0}, // one pass: all channels share the flow
        {1.0, 1000.0, 20, 2, 1.0 / 1000.0 / 10.0}, // two passes: half the channels each
        {1.0, 1000.0, 3, 5, 1.0 / 1000.0},         // more passes than channels: one channel a pass
        {1.0, 1000.0, 0, 1, 0.0},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(volumenstromJeKanal(f.massenstrom, f.dichte, f.kanaele, f.wege), f.soll)
            << f.kanaele << " channels, " << f.wege << " passes";
}

// The plate types come from their table; a row the engine cannot use is left out, never half read.
TEST(HalvixPlattentypen, AreReadFromTheirTablesAndKeepTheirGeometryConsistent) {
    ASSERT_EQ(plattentypen().size(), 3u);
    for (const Plattentyp& t : plattentypen()) {
        SCOPED_TRACE(t.name);
        // The corrugated area of a plate is its projected flow area times the enlargement.
        EXPECT_LT(relativ(t.plattenflaeche, t.breite * t.laenge * t.vergroesserung), 0.03);
        EXPECT_GT(t.winkelHart, t.winkelFlach);
        EXPECT_FALSE(t.plattenzahlen.empty());
    }
    const std::string kopf = "Id,Gruppe,Name,Plattenflaeche_m2,Breite_m,Laenge_m,Spalt_m,Vergroesserung,"
                             "WinkelH_Grad,WinkelL_Grad,Anschluss_m,Anschlussname,Plattendicke_m,"
                             "Waermeleitung_W_mK,Hoechstdruck_bar,Grundpreis,Plattenpreis\n";
    const auto typen =
        lesePlattentypen(kopf + "7,1,BX 7,0.05,0.1,0.43,0.002,1.16,60,30,0.02,G 3/4,0.0004,15,"
                                "30,100,5\n"
                                "8,1,BX 8,0.05,0.1,0.43,0,1.16,60,30,0.02,G 3/4,0.0004,15,30,100,5\n"
                                "9,1,BX 9,0.05,0.1,0.43,0.002,1.16,60,30,0.02,G 3/4,0.0004\n",
                         "Plattentyp,Platten\n7,12\n7,x\n8,20\n4,30\n");
    ASSERT_EQ(typen.size(), 1u);
    EXPECT_EQ(typen.front().name, "BX 7");
    EXPECT_NEAR(typen.front().winkelHart, 60.0 * GRAD, 1e-12);
    EXPECT_EQ(typen.front().plattenzahlen, std::vector<int>{12});
}

// Each column that can be unusable is checked on its own: a row is kept only when every one is usable.
TEST(HalvixPlattentypen, ARowWithAnUnusableValueIsLeftOut) {
    const std::string kopf = "Id,Gruppe,Name,Plattenflaeche_m2,Breite_m,Laenge_m,Spalt_m,Vergroesserung,"
                             "WinkelH_Grad,WinkelL_Grad,Anschluss_m,Anschlussname,Plattendicke_m,"
                             "Waermeleitung_W_mK,Hoechstdruck_bar,Grundpreis,Plattenpreis\n";
    const std::vector<std::string> brauchbar{"7",      "1",    "BX 7", "0.05", "0.1",  "0.43",
                                             "0.002",  "1.16", "60",   "30",   "0.02", "G 3/4",
                                             "0.0004", "15",   "30",   "100",  "5"};
    // By column: no width, no length, too little or just enough enlargement, a right or no corrugation
    // angle, no conductivity, a price that is no number.
    const struct {
        std::size_t spalte;
        const char* wert;
        bool bleibt;
    } faelle[] = {{4, "0", false},  {5, "0", false}, {7, "0.99", false}, {7, "1", true},
                  {8, "90", false}, {9, "0", false}, {13, "0", false},   {15, "x", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spalte) + " " + f.wert);
        std::vector<std::string> zeile = brauchbar;
        zeile.at(f.spalte) = f.wert;
        std::string text;
        for (const std::string& feld : zeile)
            text += (text.empty() ? "" : ",") + feld;
        EXPECT_EQ(lesePlattentypen(kopf + text + "\n", "Plattentyp,Platten\n").size(), f.bleibt ? 1u : 0u);
    }
}

// One water side of the rating: its fluid at the mean temperature from the fluid table.
Seite wasserseite(double ein, double aus, double erlaubterDruckverlust = 0.0) {
    Seite s;
    s.medium = findeMedium(101);
    s.mediumCode = 101;
    s.konzentration = 1.0;
    s.eintritt = ein;
    s.austritt = aus;
    s.erlaubterDruckverlust = erlaubterDruckverlust;
    s.mittel = *stoffwerte(101, 1.0, s.mitteltemperatur());
    return s;
}

// 100 kW from water 80 -> 60 °C to water 50 -> 70 °C, 10 K apart.
Auslegung wasserZuWasser100kW() {
    Auslegung a;
    a.warm = wasserseite(80.0, 60.0);
    a.kalt = wasserseite(50.0, 70.0);
    a.leistung = 100000.0;
    a.massenstromWarm = a.leistung / (a.warm.mittel.waermekapazitaet * 20.0);
    a.massenstromKalt = a.leistung / (a.kalt.mittel.waermekapazitaet * 20.0);
    a.lmtd = 10.0;
    return a;
}

// 100 kW from water 80 -> 60 °C to water 50 -> 70 °C in one BX 2 with 40 plates, H pattern: 20 warm and
// 19 cold channels. By hand, with the fluid table at 70 and 60 °C:
//   warm 100000 / (4190.15 * 20) = 1.19327 kg/s, 6.1018e-5 m³/s a channel, Re 1056;
//   cold 100000 / (4185.13 * 20) = 1.19471 kg/s, 6.3954e-5 m³/s a channel, Re 963;
//   films at the bulk viscosity 6911 and 6743 W/(m² K), so the wall at (6911 * 70 + 6743 * 60) / 13654
//   = 65.06 °C, where water has 0.4351 mPa s: warm (0.404 / 0.4351)^(1/6), cold (0.467 / 0.4351)^(1/6)
//   give 6827 and 6823 W/(m² K); k = 1 / (1/6827 + 1/6823 + 0.0004/15) = 3128 W/(m² K);
//   area 38 * 0.095 = 3.61 m², so k needed 100000 / (3.61 * 10 K) = 2770 W/(m² K);
//   warm pressure drop 1442 Pa in the channels and 264 Pa in the ports (1.19327 / 977.8 m³/s through
//   50 mm); the equal capacity flows (5000 W/K) and NTU 3128 * 3.61 / 5000 = 2.258 give an effectiveness
//   of 2.258 / 3.258 = 0.6931, 103.96 kW and a warm outlet of 80 - 103960 / 5000 = 59.21 °C.
TEST(HalvixBewertung, RatesOneUnitAsTheHandCalculationDoes) {
    Auslegung a = wasserZuWasser100kW();
    a.platte.praegung = 1;
    const Plattentyp* bx2 = nullptr;
    for (const Plattentyp& t : plattentypen())
        if (t.name == "BX 2")
            bx2 = &t;
    ASSERT_NE(bx2, nullptr);
    const Kandidat einheit{bx2, 40, 20, 19, 1, 1};
    const Bewertung b = bewerte(a, einheit);
    struct Wert {
        const char* name;
        double ist, soll;
    } werte[] = {
        {"area", b.flaeche, 3.61},
        {"warm film", b.alphaWarm, 6827.0},
        {"cold film", b.alphaKalt, 6823.0},
        {"wall", b.wandtemperatur, 65.06},
        {"k clean", b.kSauber, 3128.0},
        {"k needed", b.kNoetig, 2770.1},
        {"area needed", b.flaecheNoetig, 100000.0 / (3128.0 * 10.0)},
        {"warm pressure drop", b.druckverlustWarm, 1706.0},
        {"real duty", b.leistungIst, 103960.0},
        {"warm outlet", b.austrittWarm, 59.21},
    };
    for (const Wert& w : werte)
        EXPECT_LT(relativ(w.ist, w.soll), 0.005) << w.name << ": " << w.ist << " instead of " << w.soll;
    EXPECT_TRUE(b.fehlt.empty());

    // What keeps a unit from fitting is told, each reason of its own with its figures: areas in m²,
    // pressure drops in Pa with the side they are on, the plate's highest pressure in bar.
    struct Grenze {
        const char* was;
        double zuschlag, erlaubtWarm, erlaubtKalt, druck;
        int code;
        const char* seite;
        std::vector<double> zahlen;
        double toleranz;
    } grenzen[] = {
        {"20 % margin", 20.0, 0.0, 0.0, 0.0, HALVIX_MELDUNG_FLAECHE, nullptr, {3.61, 3.84}, 0.005},
        {"1.5 kPa warm", 0.0, 1500.0, 0.0, 0.0, HALVIX_MELDUNG_DRUCKVERLUST, "W", {1706.0, 1500.0}, 10.0},
        {"1.5 kPa cold", 0.0, 0.0, 1500.0, 0.0, HALVIX_MELDUNG_DRUCKVERLUST, "K", {1900.0, 1500.0}, 50.0},
        {"31 bar", 0.0, 0.0, 0.0, 31e5, HALVIX_MELDUNG_DRUCK, nullptr, {30.0}, 0.0},
    };
    for (const Grenze& g : grenzen) {
        SCOPED_TRACE(g.was);
        Auslegung eng = a;
        eng.zuschlag = g.zuschlag;
        eng.warm.erlaubterDruckverlust = g.erlaubtWarm;
        eng.kalt.erlaubterDruckverlust = g.erlaubtKalt;
        eng.warm.druck = g.druck;
        const std::vector<Meldung> fehlt = bewerte(eng, einheit).fehlt;
        ASSERT_EQ(fehlt.size(), 1u);
        EXPECT_EQ(fehlt.front().code, g.code);
        std::vector<std::string> werte = fehlt.front().werte;
        if (g.seite) {
            ASSERT_FALSE(werte.empty());
            EXPECT_EQ(werte.front(), g.seite);
            werte.erase(werte.begin());
        }
        ASSERT_EQ(werte.size(), g.zahlen.size());
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const auto x = textZahl(werte[i]);
            ASSERT_TRUE(x) << werte[i];
            EXPECT_NEAR(*x, g.zahlen[i], g.toleranz) << i;
        }
    }
}

// The pattern chooses the corrugation angle: the soft plate of the same unit loses less pressure and
// transfers less, the mixed one lies between.
TEST(HalvixBewertung, ThePlatePatternTradesFilmForPressureDrop) {
    Auslegung a = wasserZuWasser100kW();
    const Plattentyp& t = plattentypen().at(1);
    double kVorher = 1e9, dpVorher = 1e9;
    for (int praegung : {1, 3, 2}) {
        SCOPED_TRACE(praegung);
        a.platte.praegung = praegung;
        const Bewertung b = bewerte(a, {&t, 40, 20, 19, 1, 1});
        EXPECT_LT(b.kSauber, kVorher);
        EXPECT_LT(b.druckverlustWarm, dpVorher);
        kVorher = b.kSauber;
        dpVorher = b.druckverlustWarm;
    }
    EXPECT_NEAR(kanalDerPlatte(t, 3).winkel, (t.winkelHart + t.winkelFlach) / 2.0, 1e-12);
}

} // namespace
