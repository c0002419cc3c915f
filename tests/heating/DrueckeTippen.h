#pragma once

// Typing at random into the pressures of the heating plant's pressure page, which the quick sizing and the
// separate system circuit share: the inputs the page shows, the rules between the pressures and the
// pressures of a design.

#include "common/Zufallstippen.h"
#include "heating/AusdehnungDruecke.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace drueckeTippen {

namespace zt = zufallstippen;
using D = TAusdehnungDruecke;

inline QString meldung(const t_DialogueForPermission& dlg) {
    return dlg.haveToShow ? dlg.translation : QString();
}

// The pressure inputs of a plant A whose pressures druecke reaches, as the page shows them with the expert
// mode or without: pst and psv always, pz, p0, pe and the make-up pressure with it.
template <class A>
void eingaben(zt::t_Tippteil<A>& p, std::function<D&(const A&)> druecke, bool expertenmodus) {
    using W = typename zt::t_Tippteil<A>::t_Wert;
    const auto druck = [druecke](const char* name, QList<double> werte,
                                 std::function<t_DialogueForPermission(D&, double)> setze,
                                 std::function<double(const D&)> lies,
                                 std::function<bool(const D&)> getippt) {
        // The page passes a pressure to its setter only where it changed.
        return W{QLatin1String(name),
                 std::move(werte),
                 [druecke, setze](A& a, double v) { return meldung(setze(druecke(a), v)); },
                 [druecke, lies](const A& a) { return lies(druecke(a)); },
                 1,
                 [druecke, getippt](const A& a) { return getippt(druecke(a)); },
                 true};
    };
    const auto immer = [](const D&) { return true; };
    p.eingaben.append(druck(
        "pst", {0.1, 0.2, 0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 7.9, 8.3},
        [](D& d, double v) { return d.setStatisch(v); }, [](const D& d) { return d.getStatisch(); }, immer));
    if (expertenmodus) {
        p.eingaben.append(druck(
            "pz", {0.0, 1.0, 2.0, 3.0, 4.5, 5.0, 5.5, 6.5, 8.0},
            [](D& d, double v) { return d.setZulauf(v); }, [](const D& d) { return d.getZulauf(); }, immer));
        p.eingaben.append(druck(
            "po", {0.1, 0.2, 1.0, 2.0, 3.0, 4.5, 5.0, 5.5, 7.0, 8.0},
            [](D& d, double v) { return d.setMindestbetrieb(v, false); },
            [](const D& d) { return d.getMindestbetrieb(); },
            [](const D& d) { return d.isManualMindestbetrieb(); }));
    }
    p.eingaben.append(druck(
        "psv", {0.5, 1.0, 2.5, 3.0, 4.0, 5.0, 5.5, 6.0, 7.0, 8.0, 10.0, 10.5},
        [](D& d, double v) { return d.setAnsprech(v, false); }, [](const D& d) { return d.getAnsprech(); },
        [](const D& d) { return d.isManualAnsprech(); }));
    if (expertenmodus) {
        p.eingaben.append(druck(
            "pe", {0.1, 1.0, 2.0, 3.0, 4.5, 5.0, 5.4, 6.0, 8.0, 9.0, 10.5},
            [](D& d, double v) { return d.setAnlagenend(v, false); },
            [](const D& d) { return d.getAnlagenend(); }, [](const D& d) { return d.isManualAnlagenend(); }));
        p.eingaben.append(druck(
            "make-up", {1.2, 1.3, 3.0, 5.0, 10.0, 10.5},
            [](D& d, double v) { return d.setNachspeise(v, false); },
            [](const D& d) { return d.getNachspeise(); }, [](const D& d) { return d.isManualNachspeise(); }));
    }
}

// The Swiss heating plant's final pressure is psv / SCHWEIZ_FAKTOR, at least 0.5 bar above p0.
inline constexpr double SCHWEIZ_FAKTOR = 1.3;

// Every rule between the pressures, each broken one with its figures, appended to gebrochen. A Swiss
// heating plant's valve starts at 3 bar, and the final pressure the program derives there is psv / 1.3,
// 0.5 bar above p0 wherever a valve of the range allows it. The proposed valve never falls when p0 or the
// static pressure rises, and a derived valve is the proposal.
inline void regeln(const D& d, bool schweiz, QStringList& gebrochen) {
    const auto pruefe = [&gebrochen](bool gilt, const QString& text) {
        if (!gilt)
            gebrochen.append(text);
    };
    const double eps = 1e-6;
    const double p0 = d.getMindestbetrieb();
    const double pst = d.getStatisch();
    const double psv = d.getAnsprech();
    const double pe = d.getAnlagenend();
    const double pd = d.verdampfungsdruck();
    pruefe(p0 >= d.getZulauf() - eps, QStringLiteral("po %1 ≥ pz %2").arg(p0).arg(d.getZulauf()));
    pruefe(p0 >= pst + pd - eps, QStringLiteral("po %1 ≥ pst + pd %2").arg(p0).arg(pst + pd));
    const double kleinster =
        std::min(schweiz ? SCHWEIZ_FAKTOR * (p0 + 0.5) : D::regelAnsprech(p0).grenze, 10.0);
    pruefe(psv >= kleinster - eps,
           QStringLiteral("psv %1 ≥ least valve for po %2 (%3)").arg(psv).arg(p0).arg(kleinster));
    // Beyond p0 10 / 1.3 − 0.5 no Swiss valve of the range leaves the final pressure 0.5 bar above p0:
    // there the final pressure keeps its distance to p0, which the volume formulas divide by.
    if (schweiz && !d.isManualAnlagenend() && p0 + 0.5 <= 10.0 / SCHWEIZ_FAKTOR + eps) {
        pruefe(psv / SCHWEIZ_FAKTOR >= p0 + 0.5 - eps,
               QStringLiteral("derived pe: psv / 1.3 %1 ≥ po + 0.5 (%2)").arg(psv / SCHWEIZ_FAKTOR).arg(p0));
        pruefe(pe <= psv / SCHWEIZ_FAKTOR + eps,
               QStringLiteral("derived pe %1 ≤ psv / 1.3 (%2)").arg(pe).arg(psv / SCHWEIZ_FAKTOR));
    }
    const auto vorschlag = [&d, pd](double mindestbetrieb, double statisch) {
        return D::checkAnsprechdruck(d.tools, d.getAuslegenFuer(), mindestbetrieb, statisch, pd);
    };
    const double hier = vorschlag(p0, pst);
    if (!d.isManualAnsprech())
        pruefe(std::abs(psv - hier) < eps, QStringLiteral("derived psv %1 = proposal %2").arg(psv).arg(hier));
    // Along the whole range of each at the plant's other figures, in steps of 0.05 bar.
    const auto steigt = [&pruefe, eps](const char* name, double von, double bis,
                                       const std::function<double(double)>& f) {
        double vorher = f(von);
        for (int i = 1; von + i * 0.05 <= bis + eps; ++i) {
            const double x = von + i * 0.05;
            const double jetzt = f(x);
            if (jetzt < vorher - eps) {
                pruefe(false, QStringLiteral("proposal %1 at %2 %3 > %4 at %5")
                                  .arg(vorher)
                                  .arg(QLatin1String(name))
                                  .arg(x - 0.05)
                                  .arg(jetzt)
                                  .arg(x));
                return;
            }
            vorher = jetzt;
        }
    };
    steigt("po", 0.2, 8.5, [&vorschlag, pst](double x) { return vorschlag(x, pst); });
    steigt("pst", 0.2, 8.3, [&vorschlag, p0](double x) { return vorschlag(p0, x); });
    pruefe(psv >= (schweiz ? 3.0 : 1.0) - eps && psv <= 10.0 + eps,
           QStringLiteral("psv %1 within its range").arg(psv));
    pruefe(pe >= p0 + 0.5 - eps, QStringLiteral("pe %1 ≥ po + 0.5 (%2)").arg(pe).arg(p0));
    // Either the final pressure meets both bounds of the region, or no valve up to 10 bar serves p0 and the
    // plant says so (and is named as having none).
    const double hoechstesPe = schweiz ? 10.0 / SCHWEIZ_FAKTOR : 0.9 * 10.0;
    const bool keinVentil = p0 + 0.5 > hoechstesPe + eps;
    pruefe(d.keinVentil() == keinVentil, QStringLiteral("no valve for po %1: %2, the plant says %3")
                                             .arg(p0)
                                             .arg(keinVentil)
                                             .arg(d.keinVentil()));
    if (!keinVentil) {
        pruefe(pe <= D::hoechsterAnlagenend(psv) + eps, QStringLiteral("pe %1 ≤ highest for psv %2 (%3)")
                                                            .arg(pe)
                                                            .arg(psv)
                                                            .arg(D::hoechsterAnlagenend(psv)));
        if (schweiz)
            pruefe(psv / SCHWEIZ_FAKTOR >= p0 + 0.5 - eps,
                   QStringLiteral("psv / 1.3 %1 ≥ po + 0.5 (%2)").arg(psv / SCHWEIZ_FAKTOR).arg(p0));
    }
}

// The pressures a sizing is made from.
inline QStringList entwurf(const D& d) {
    return {QString::number(d.getStatisch(), 'f', 3),       QString::number(d.getZulauf(), 'f', 3),
            QString::number(d.getMindestbetrieb(), 'f', 3), QString::number(d.getAnsprech(), 'f', 3),
            QString::number(d.getAnlagenend(), 'f', 3),     QString::number(d.getNachspeise(), 'f', 3)};
}

} // namespace drueckeTippen
