// The solar plant's rules whatever the order of typing. Every typed value that a rule or another input
// moves is told with its rule and figure in sentences of their own; the evaporation temperature that the
// program holds below the standstill temperature is told whichever input moved it. Sequences of typing
// drawn at random with fixed seeds, in each region and with the expert mode on and off, check every rule
// after every step and the design at the end against the final values typed on a fresh plant. A project
// the build before wrote with a temperature its pressures lowered opens with the temperature of the rules
// in force, told.

#include "ModulTestSupport.h"
#include "common/StehendeFigur.h"

#include "common/Zufallstippen.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/SolaranlageBerechnung.h"

#include <QFile>

#include <cmath>
#include <functional>

namespace {

namespace zt = zufallstippen;

constexpr double EPS = 1e-6;

// A solar plant of its own: the parts of a plant reach each other through the services object, so its
// manager stands in the services object's slot while it is typed on or read, and two plants can live
// side by side.
struct TSolarProbe {
    TQuiranTools* tools = nullptr;
    mutable std::unique_ptr<TQuiranProgrammteilBerechnung> teil;

    template <class F> auto mit(F f) const {
        std::unique_ptr<TQuiranProgrammteilBerechnung>& feld = *tools->managerFeld(SOLARANLAGE);
        std::swap(feld, teil);
        struct Zurueck {
            std::unique_ptr<TQuiranProgrammteilBerechnung>& feld;
            std::unique_ptr<TQuiranProgrammteilBerechnung>& teil;
            ~Zurueck() { std::swap(feld, teil); }
        } zurueck{feld, teil};
        return f(*static_cast<TSolaranlageBerechnung*>(feld.get()));
    }
};

QString text(const t_DialogueForPermission& d) {
    return d.haveToShow ? d.translation : QString();
}

// Every rule of the solar plant on m: empty where all hold, else the ones broken with their figures.
QString solarRegeln(const TSolaranlageBerechnung& m) {
    const TSolaranlageTemperaturen& t = *m.getTemperaturen();
    const TSolaranlageDruecke& d = *m.getDruecke();
    QStringList gebrochen;
    const auto pruefe = [&gebrochen](bool gilt, const QString& regel, std::initializer_list<double> werte) {
        if (gilt)
            return;
        QStringList w;
        for (const double x : werte)
            w.append(QString::number(x, 'g', 10));
        gebrochen.append(regel + QStringLiteral(" [") + w.join(QStringLiteral(", ")) + u']');
    };
    const double tst = t.getStillstand(), td = t.getVerdampfungstemperatur(), fs = t.getFrostschutz();
    const double tsmin = t.getMinSystemtemperatur();
    const double pst = d.getStatisch(), dp = d.getDruckDiffUmwaelz(), p0 = d.getMindestbetrieb();
    const double psv = d.getAnsprech(), pe = d.getAnlagenend(), pd = d.verdampfungsdruck();
    pruefe(tst >= 100.0 - EPS && tst <= 220.0 + EPS, QStringLiteral("100 ≤ tst ≤ 220"), {tst});
    pruefe(td >= 100.0 - EPS && td <= tst + EPS, QStringLiteral("100 ≤ td ≤ tst"), {td, tst});
    pruefe(fs == 0.0 || (fs >= 25.0 - EPS && fs <= 50.0 + EPS), QStringLiteral("fs = 0 or 25 ≤ fs ≤ 50"),
           {fs});
    pruefe(tsmin >= gefrierpunkt(fs / 100.0) - EPS, QStringLiteral("tsmin ≥ freezing point"),
           {tsmin, gefrierpunkt(fs / 100.0)});
    pruefe(tsmin <= td + EPS, QStringLiteral("tsmin ≤ td"), {tsmin, td});
    pruefe(pst >= 0.2 - EPS && pst <= 6.0 + EPS, QStringLiteral("0.2 ≤ pst ≤ 6"), {pst});
    pruefe(dp >= -EPS && pst + dp <= 6.8 + 1e-4, QStringLiteral("0 ≤ dpp, pst + dpp ≤ 6.8"), {pst, dp});
    // The evaporation temperature is the one the pressures leave: p0 with its surcharge at most 7 bar
    // unless it stands at its lowest.
    pruefe(std::abs(td - d.verdampfungFuer(psv, d.isManualAnsprech())) < EPS,
           QStringLiteral("td as the pressures leave it"),
           {td, d.verdampfungFuer(psv, d.isManualAnsprech())});
    pruefe(pst + dp + pd + 0.2 <= 7.0 + 1e-4 || std::abs(td - 100.0) < EPS ||
               t.isManualVerdampfungstemperatur(),
           QStringLiteral("pst + dpp + pd + 0.2 ≤ 7 above 100 °C"), {pst, dp, pd, td});
    pruefe(p0 >= pst + dp + pd - EPS, QStringLiteral("po ≥ pst + dpp + pd"), {p0, pst, dp, pd});
    // The surcharge shrinks where it would take p0 above 7 bar.
    const double abgeleitet = std::max(std::min(pst + dp + pd + 0.2, 7.0), pst + dp + pd);
    pruefe(d.isManualMindestbetrieb() || std::abs(p0 - abgeleitet) < EPS,
           QStringLiteral("derived po = min(pst + dpp + pd + 0.2; 7)"), {p0, abgeleitet});
    pruefe(p0 <= 7.0 + EPS || p0 <= pst + dp + pd + EPS, QStringLiteral("po ≤ 7"), {p0});
    const double kleinster = vorschlagAnsprechdruck(false, 0.0, p0);
    pruefe(psv >= kleinster - EPS && psv <= 10.0 + EPS, QStringLiteral("least valve ≤ psv ≤ 10"),
           {psv, kleinster});
    pruefe(std::abs(psv - std::round(psv)) < EPS, QStringLiteral("psv on whole bars"), {psv});
    pruefe(d.isManualAnsprech() || std::abs(psv - kleinster) < EPS,
           QStringLiteral("derived psv = least valve"), {psv, kleinster});
    const double hoechster = TAusdehnungDruecke::hoechsterAnlagenend(psv);
    pruefe(pe >= p0 + 0.5 - EPS, QStringLiteral("pe ≥ po + 0.5"), {pe, p0});
    pruefe(pe <= psv - 0.5 + EPS, QStringLiteral("pe ≤ psv − 0.5"), {pe, psv});
    pruefe(pe <= hoechster + EPS || d.isManualAnlagenend(), QStringLiteral("pe ≤ 0.9 × psv unless consented"),
           {pe, psv});
    pruefe(d.isManualAnlagenend() || std::abs(pe - hoechster) < EPS, QStringLiteral("derived pe = 0.9 × psv"),
           {pe, hoechster});
    return gebrochen.join(QStringLiteral("; "));
}

// The design: every value in force and the vessel it sizes.
QString solarEntwurf(TSolaranlageBerechnung& m) {
    const TSolaranlageTemperaturen& t = *m.getTemperaturen();
    const TSolaranlageDruecke& d = *m.getDruecke();
    QStringList w;
    for (const double x :
         {t.getStillstand(), t.getFrostschutz(), t.getMinSystemtemperatur(), t.getVerdampfungstemperatur(),
          d.getStatisch(), d.getDruckDiffUmwaelz(), d.getMindestbetrieb(), d.getAnsprech(), d.getAnlagenend(),
          m.nennvolumen(), m.dampfvolumen()})
        w.append(QString::number(x, 'f', 4));
    return w.join(QStringLiteral(" / "));
}

class SolaranlageRegeln : public ModulTest {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        // The messages are compared as the German interface writes them; the fixture's TearDown restores
        // the C locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    TSolaranlageBerechnung* solar() { return teilAusVorlage<TSolaranlageBerechnung>(SOLARANLAGE); }
    static QString satz(const char* wert, const char* regel, const char* figur) {
        return QStringLiteral("Der Wert %1 wurde nach der Regel %2 auf %3 gesetzt.")
            .arg(QString::fromUtf8(wert), QString::fromUtf8(regel), QString::fromUtf8(figur));
    }
    // A fresh solar plant from the new-project template, out of the services object's slot.
    std::unique_ptr<TSolarProbe> probe() {
        auto p = std::make_unique<TSolarProbe>();
        p->tools = tools;
        ausVorlage(SOLARANLAGE);
        p->teil = std::move(*tools->managerFeld(SOLARANLAGE));
        return p;
    }
    zt::t_Tippteil<TSolarProbe> tippteil(bool experte);
};

using D = TSolaranlageDruecke;
using T = TSolaranlageTemperaturen;

zt::t_Tippteil<TSolarProbe> SolaranlageRegeln::tippteil(bool experte) {
    zt::t_Tippteil<TSolarProbe> teil;
    teil.name = QStringLiteral("solar");
    teil.neu = [this] { return probe(); };
    teil.vorbereiten = [experte](TSolarProbe& p) {
        p.mit([experte](TSolaranlageBerechnung& m) { return m.getDruecke()->setExpertenmodus(experte); });
    };
    using W = zt::t_Tippteil<TSolarProbe>::t_Wert;
    const auto temperatur = [](const char* name, QList<double> werte,
                               t_DialogueForPermission (T::*setze)(double), double (T::*lies)() const,
                               bool (T::*getippt)() const = nullptr) {
        W w{QString::fromUtf8(name), std::move(werte),
            [setze](TSolarProbe& p, double v) {
                return p.mit(
                    [&](TSolaranlageBerechnung& m) { return text((m.getTemperaturen()->*setze)(v)); });
            },
            [lies](const TSolarProbe& p) {
                return p.mit([&](TSolaranlageBerechnung& m) { return (m.getTemperaturen()->*lies)(); });
            },
            1};
        if (getippt)
            w.getippt = [getippt](const TSolarProbe& p) {
                return p.mit([&](TSolaranlageBerechnung& m) { return (m.getTemperaturen()->*getippt)(); });
            };
        return w;
    };
    const auto druck = [](const char* name, QList<double> werte,
                          std::function<t_DialogueForPermission(D&, double)> setze, double (D::*lies)() const,
                          bool (D::*getippt)() const = nullptr) {
        W w{QString::fromUtf8(name), std::move(werte),
            [setze](TSolarProbe& p, double v) {
                return p.mit([&](TSolaranlageBerechnung& m) { return text(setze(*m.getDruecke(), v)); });
            },
            [lies](const TSolarProbe& p) {
                return p.mit([&](TSolaranlageBerechnung& m) { return (m.getDruecke()->*lies)(); });
            },
            1};
        if (getippt)
            w.getippt = [getippt](const TSolarProbe& p) {
                return p.mit([&](TSolaranlageBerechnung& m) { return (m.getDruecke()->*getippt)(); });
            };
        return w;
    };
    teil.eingaben = {
        temperatur("tst", zt::werteUm(100.0, 220.0, 10.0), &T::setStillstand, &T::getStillstand),
        temperatur("antifreeze", {-5.0, 0.0, 10.0, 25.0, 30.0, 40.0, 50.0, 55.0}, &T::setFrostschutz,
                   &T::getFrostschutz),
        temperatur("tsmin", zt::werteUm(-30.0, 30.0, 5.0), &T::setMinSystemtemperatur,
                   &T::getMinSystemtemperatur),
        druck("pst", zt::werteUm(0.2, 6.0, 0.1, 8) + QList<double>{2.5}, &D::setStatisch, &D::getStatisch),
        // The page asks the user's consent for a final pressure above its valve's rule; the user gives it.
        druck(
            "psv", zt::werteUm(6.0, 10.0, 0.5), [](D& d, double v) { return d.setAnsprech(v, false); },
            &D::getAnsprech, &D::isManualAnsprech),
    };
    if (experte)
        teil.eingaben += {
            druck("dpp", zt::werteUm(0.0, 3.0, 0.5), &D::setDruckDiffUmwaelz, &D::getDruckDiffUmwaelz),
            // With the figures where a typed valve lowered the evaporation temperature and p0 is typed.
            druck(
                "p0", zt::werteUm(0.2, 7.0, 0.1, 8) + QList<double>{3.7, 3.9, 4.1, 4.3, 4.8},
                [](D& d, double v) { return d.setMindestbetrieb(v, false, 1); }, &D::getMindestbetrieb,
                &D::isManualMindestbetrieb),
            druck(
                "pe", zt::werteUm(0.5, 9.0, 0.1, 8),
                [](D& d, double v) {
                    const t_DialogueForPermission frage = d.setAnlagenend(v, false, false);
                    if (!frage.haveToShow || frage.isItJustAMessage)
                        return frage;
                    t_DialogueForPermission ja = d.setAnlagenend(v, true, false);
                    ja.haveToShow = true;
                    ja.translation = frage.translation + u'\n' + ja.translation;
                    return ja;
                },
                &D::getAnlagenend, &D::isManualAnlagenend),
            temperatur("td", zt::werteUm(100.0, 220.0, 5.0), &T::setVerdampfungstemperatur,
                       &T::getVerdampfungstemperatur, &T::isManualVerdampfungstemperatur),
        };
    teil.regeln = [](const TSolarProbe& p) {
        return p.mit([](TSolaranlageBerechnung& m) { return solarRegeln(m); });
    };
    teil.entwurf = [](const TSolarProbe& p) {
        return p.mit([](TSolaranlageBerechnung& m) { return solarEntwurf(m); });
    };
    return teil;
}

// ---- What is told -----------------------------------------------------------------------------------

// One row an input that moves another value: how the plant is set up, the input, and the message it gives
// (empty: none) with the figure the moved value holds afterwards.
TEST_F(SolaranlageRegeln, EveryMoveOfATypedValueAndEveryLoweringIsToldWithItsRuleAndFigure) {
    struct Fall {
        const char* fall;
        std::function<t_DialogueForPermission(TSolaranlageBerechnung&)> schritt;
        QString meldung;
        std::function<double(const TSolaranlageBerechnung&)> wert;
        double danach;
    };
    const auto td = [](const TSolaranlageBerechnung& m) {
        return m.getTemperaturen()->getVerdampfungstemperatur();
    };
    const Fall faelle[] = {
        {"raising the standstill temperature lowers the derived evaporation temperature below it",
         [](TSolaranlageBerechnung& m) { return m.getTemperaturen()->setStillstand(200.0); },
         satz("Verdampfungstemperatur", "pst + dpp + pd + 0,2 ≤ 7,0 bar(ü)", "160,0 °C") +
             QStringLiteral(" Verdampfung zwischen 160,0 °C und 200,0 °C."),
         td, 160.0},
        {"raising it where the pressures already hold the temperature lets steam in at the same figure",
         [](TSolaranlageBerechnung& m) {
             m.getDruecke()->setStatisch(5.5);
             m.getTemperaturen()->setStillstand(120.0);
             return m.getTemperaturen()->setStillstand(140.0);
         },
         satz("Verdampfungstemperatur", "pst + dpp + pd + 0,2 ≤ 7,0 bar(ü)", "120,0 °C") +
             QStringLiteral(" Verdampfung zwischen 120,0 °C und 140,0 °C."),
         td, 120.0},
        {"lowering the standstill temperature under a typed evaporation temperature",
         [](TSolaranlageBerechnung& m) {
             m.getTemperaturen()->setVerdampfungstemperatur(125.0);
             return m.getTemperaturen()->setStillstand(120.0);
         },
         satz("Verdampfungstemperatur", "td ≤ Max. Kollektortemp. bei Anlagenstillstand", "120,0 °C") +
             QStringLiteral(" Keine Verdampfung."),
         td, 120.0},
        {"lowering the standstill temperature takes a derived evaporation temperature along, silently",
         [](TSolaranlageBerechnung& m) { return m.getTemperaturen()->setStillstand(120.0); }, QString(), td,
         120.0},
        // A typed p0 holds: the fluid evaporates where its vapour pressure passes what p0 leaves.
        {"a typed p0 under a raised standstill temperature",
         [](TSolaranlageBerechnung& m) {
             m.getDruecke()->setMindestbetrieb(4.0, false, 1);
             return m.getTemperaturen()->setStillstand(150.0);
         },
         satz("Verdampfungstemperatur", "pst + dpp + pd ≤ po", "140,0 °C") +
             QStringLiteral(" Verdampfung zwischen 140,0 °C und 150,0 °C."),
         [](const TSolaranlageBerechnung& m) { return m.getDruecke()->getMindestbetrieb(); }, 4.0},
        {"a p0 typed where a typed valve lowered the evaporation temperature",
         [](TSolaranlageBerechnung& m) {
             m.getDruecke()->setExpertenmodus(true);
             m.getDruecke()->setStatisch(2.5);
             m.getDruecke()->setAnsprech(6.0, false);
             return m.getDruecke()->setMindestbetrieb(3.7, false, 1);
         },
         QString(), [](const TSolaranlageBerechnung& m) { return m.getDruecke()->getMindestbetrieb(); }, 3.7},
        {"a p0 typed where a typed valve and a raised standstill temperature lowered it",
         [](TSolaranlageBerechnung& m) {
             m.getDruecke()->setExpertenmodus(true);
             m.getDruecke()->setStatisch(2.5);
             m.getDruecke()->setAnsprech(6.0, false);
             m.getDruecke()->setMindestbetrieb(3.7, false, 1);
             m.getDruecke()->setAnsprech(7.0, false);
             m.getTemperaturen()->setStillstand(150.0);
             return m.getDruecke()->setMindestbetrieb(4.5, false, 1);
         },
         satz("Verdampfungstemperatur", "pst + dpp + pd ≤ po", "130,0 °C") +
             QStringLiteral(" Verdampfung zwischen 130,0 °C und 150,0 °C."),
         [](const TSolaranlageBerechnung& m) { return m.getDruecke()->getMindestbetrieb(); }, 4.5},
        // The figure typed is the highest pressure the user lets the plant see: the step below it.
        {"a typed valve between the valves' steps",
         [](TSolaranlageBerechnung& m) { return m.getDruecke()->setAnsprech(7.5, false); },
         satz("Ansprechdruck Sicherheitsventil", "psv ∈ {6; 7; 8; 9; 10}", "7,0 bar(ü)"),
         [](const TSolaranlageBerechnung& m) { return m.getDruecke()->getAnsprech(); }, 7.0},
        {"a typed valve nearer the upper step",
         [](TSolaranlageBerechnung& m) { return m.getDruecke()->setAnsprech(8.6, false); },
         satz("Ansprechdruck Sicherheitsventil", "psv ∈ {6; 7; 8; 9; 10}", "8,0 bar(ü)"),
         [](const TSolaranlageBerechnung& m) { return m.getDruecke()->getAnsprech(); }, 8.0},
        {"a typed valve nearer the lower step",
         [](TSolaranlageBerechnung& m) { return m.getDruecke()->setAnsprech(8.4, false); },
         satz("Ansprechdruck Sicherheitsventil", "psv ∈ {6; 7; 8; 9; 10}", "8,0 bar(ü)"),
         [](const TSolaranlageBerechnung& m) { return m.getDruecke()->getAnsprech(); }, 8.0},
        {"a pump differential the static pressure leaves no room for",
         [](TSolaranlageBerechnung& m) {
             m.getDruecke()->setStatisch(6.0);
             return m.getDruecke()->setDruckDiffUmwaelz(1.0);
         },
         satz("Differenzdruck der Umwälzpumpe", "dpp ≤ 6,8 − pst", "0,5 bar(ü)"),
         [](const TSolaranlageBerechnung& m) { return m.getDruecke()->getDruckDiffUmwaelz(); }, 0.5},
        {"a final pressure consented to stays under another static pressure",
         [](TSolaranlageBerechnung& m) {
             m.getDruecke()->setAnsprech(8.0, false);
             m.getDruecke()->setAnlagenend(7.4, true, false);
             return m.getDruecke()->setStatisch(1.6);
         },
         QString(), [](const TSolaranlageBerechnung& m) { return m.getDruecke()->getAnlagenend(); }, 7.4},
        {"a final pressure consented to comes down to the rule of a lower valve",
         [](TSolaranlageBerechnung& m) {
             m.getDruecke()->setAnsprech(8.0, false);
             m.getDruecke()->setAnlagenend(7.4, true, false);
             return m.getDruecke()->setAnsprech(7.0, false);
         },
         satz("Anlagenenddruck", "pe ≤ 0,9 × psv", "6,3 bar(ü)"),
         [](const TSolaranlageBerechnung& m) { return m.getDruecke()->getAnlagenend(); }, 6.3},
        {"plain water raises the lowest system temperature to its freezing point",
         [](TSolaranlageBerechnung& m) { return m.getTemperaturen()->setFrostschutz(0.0); },
         satz("min. Systemtemp.", "tsmin ≥ Gefrierpunkt", "2,0 °C"),
         [](const TSolaranlageBerechnung& m) { return m.getTemperaturen()->getMinSystemtemperatur(); }, 2.0},
        {"an evaporation temperature typed above the standstill temperature",
         [](TSolaranlageBerechnung& m) { return m.getTemperaturen()->setVerdampfungstemperatur(150.0); },
         QStringLiteral("Der Wert wurde auf die Grenze td ≤ Max. Kollektortemp. bei Anlagenstillstand = "
                        "130,0 °C gesetzt."),
         td, 130.0},
        {"a lowest system temperature typed above the evaporation temperature",
         [](TSolaranlageBerechnung& m) {
             m.getTemperaturen()->setVerdampfungstemperatur(120.0);
             return m.getTemperaturen()->setMinSystemtemperatur(125.0);
         },
         QStringLiteral("Der Wert wurde auf die Grenze tsmin ≤ td = 120,0 °C gesetzt."),
         [](const TSolaranlageBerechnung& m) { return m.getTemperaturen()->getMinSystemtemperatur(); },
         120.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        TSolaranlageBerechnung* m = solar();
        const t_DialogueForPermission d = f.schritt(*m);
        EXPECT_NEAR(f.wert(*m), f.danach, 0.005);
        EXPECT_EQ(text(d), f.meldung);
        if (!f.meldung.isEmpty()) {
            EXPECT_TRUE(d.isItJustAMessage);
        }
        EXPECT_EQ(solarRegeln(*m), QString());
    }
}

// ---- Typing at random --------------------------------------------------------------------------------

struct t_Tippart {
    t_enumRegionen region;
    bool experte;
    quint32 seed;
};

class SolaranlageZufall : public SolaranlageRegeln, public testing::WithParamInterface<t_Tippart> {};

TEST_P(SolaranlageZufall, EveryRuleHoldsAfterEveryStepAndTheDesignIsTheFinalValues) {
    region(GetParam().region);
    // The final pressure follows the heating plant's rules; p0 is still set onto pst + dpp + pd unrounded
    // (3.227 bar, shown as 3.2, below it).
    const QString fehler =
        zt::tippprobe(mitStehenderFigur(tippteil(GetParam().experte),
                                        HEIZUNGSDRUECKE_OHNE_GRENZANZEIGE + QStringList{"p0"}),
                      {.seed = GetParam().seed, .folgen = 150});
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tipparten, SolaranlageZufall,
                         testing::Values(t_Tippart{GERMANY, false, 8100}, t_Tippart{GERMANY, true, 8200},
                                         t_Tippart{SWITZERLAND, false, 8300},
                                         t_Tippart{SWITZERLAND, true, 8400}),
                         [](const testing::TestParamInfo<t_Tippart>& i) {
                             return std::string(i.param.region == GERMANY ? "Germany" : "Switzerland") +
                                    (i.param.experte ? "Expert" : "Standard");
                         });

} // namespace

// ---- An older project ----------------------------------------------------------------------------------

// The release before this one lowered the evaporation temperature through the setter the user types it
// with, and so saved one its pressures lowered as typed: pst 2.5 under a typed valve of 6 bar took it to
// 120 °C, and back at pst 2.0 it stayed there. Such a project opens with the temperature the rules in
// force give for its values, 130 °C, told with the rule; it sizes the vessel that the same values typed
// on a new project size. A temperature that is no whole ten of °C below the standstill temperature, or
// one under a valve the user did not type, is none that lowering left, and stays the user's.
TEST_F(SolaranlageRegeln, AnOlderProjectsLoweredEvaporationTemperatureFollowsTheRulesInForceAndIsTold) {
    QFile datei(QStringLiteral(QUIRAN_MODULTESTDATEN "/solaranlage_vorversion.xml"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The file holds p0 as that release derived it at 120 °C: pst + dpp + pd + 0.2.
    const QString gespeichert =
        QString::fromUtf8(datei.readAll())
            .replace(QStringLiteral("P0"),
                     QString::number(2.7 + TAusdehnungDruecke::verdampfungsdruck(120.0, 0.4), 'f', 9));
    const auto oeffne = [this](const QString& inhalt) {
        tools->getLadeverluste().leere();
        tools->inputSolaranlage.reset();
        tools->inputSolaranlage = std::make_unique<TSolaranlageBerechnung>(tools);
        auto* m = static_cast<TSolaranlageBerechnung*>(tools->inputSolaranlage.get());
        m->nachErstellung(false, inhalt);
        m->pruefeGeladeneWerte();
        return m;
    };
    const auto gefaess = [](TSolaranlageBerechnung* m) {
        m->berechneErgebnis(false);
        return m->berechneAusgabedaten(false).ergebnisBezeichnung;
    };
    const auto mitteilung = [this] {
        QStringList zeilen;
        for (const t_Ladeanpassung& a : tools->getLadeverluste().anpassungen())
            zeilen.append(anpassungText(tools, a).replace(QChar(0x00A0), u' '));
        return zeilen;
    };

    TSolaranlageBerechnung* neu = solar();
    neu->getDruecke()->setStatisch(2.0);
    neu->getDruecke()->setAnsprech(6.0, false);
    ASSERT_DOUBLE_EQ(neu->getTemperaturen()->getVerdampfungstemperatur(), 130.0);
    const QString neuesGefaess = gefaess(neu);
    const double neuesVolumen = neu->nennvolumen();

    TSolaranlageBerechnung* alt = oeffne(gespeichert);
    const TSolaranlageTemperaturen& t = *alt->getTemperaturen();
    EXPECT_DOUBLE_EQ(t.getVerdampfungstemperatur(), 130.0);
    EXPECT_FALSE(t.isManualVerdampfungstemperatur());
    EXPECT_FALSE(t.hasVerdampfung());
    EXPECT_DOUBLE_EQ(alt->getDruecke()->getAnsprech(), 6.0);
    EXPECT_TRUE(alt->getDruecke()->isManualAnsprech());
    const QStringList zeilen = mitteilung();
    ASSERT_EQ(zeilen.size(), 1) << zeilen.join(u'|').toStdString();
    EXPECT_TRUE(zeilen.first().contains(QStringLiteral(
        "Verdampfungstemperatur 120,0 → 130,0 °C, td ≤ Max. Kollektortemp. bei Anlagenstillstand")))
        << zeilen.first().toStdString();
    EXPECT_EQ(gefaess(alt), neuesGefaess);
    EXPECT_DOUBLE_EQ(alt->nennvolumen(), neuesVolumen);
    // Saved again, the temperature is the program's, and opens as it was left.
    const QString wieder = alt->createXML();
    TSolaranlageBerechnung* nochmal = oeffne(wieder);
    EXPECT_FALSE(nochmal->getTemperaturen()->isManualVerdampfungstemperatur());
    EXPECT_TRUE(mitteilung().isEmpty()) << mitteilung().join(u'|').toStdString();

    // A temperature the lowering never leaves is the user's, as is any in a file of this release.
    const struct {
        const char* fall;
        QString inhalt;
    } getippt[] = {
        {"125 °C in the older file",
         QString(gespeichert)
             .replace(QStringLiteral("<verdampfung>120<"), QStringLiteral("<verdampfung>125<"))},
        {"120 °C in a file of this release",
         QString(gespeichert)
             .replace(QStringLiteral("<verdampfungManuell>1</verdampfungManuell>"),
                      QStringLiteral("<verdampfungManuell>1</verdampfungManuell>"
                                     "<verdampfungGetippt>1</verdampfungGetippt>"))},
        // That lowering came only with a typed valve: under a proposed one, 120 °C was typed (as the
        // release after it stores a typed one, without the second flag).
        {"120 °C under a proposed valve",
         QString(gespeichert)
             .replace(QStringLiteral("<ansprechManuell>1</ansprechManuell>"),
                      QStringLiteral("<ansprechManuell>0</ansprechManuell>"))},
    };
    for (const auto& f : getippt) {
        SCOPED_TRACE(f.fall);
        TSolaranlageBerechnung* m = oeffne(f.inhalt);
        EXPECT_TRUE(m->getTemperaturen()->isManualVerdampfungstemperatur());
        EXPECT_LT(m->getTemperaturen()->getVerdampfungstemperatur(), 130.0);
        EXPECT_TRUE(mitteilung().isEmpty()) << mitteilung().join(u'|').toStdString();
    }
}
