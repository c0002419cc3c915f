/*
 * Draws sequences of typed values from seeds, runs them through a caller's function and shortens
 * the first one that fails. pruefe() drives it: zieheFolge() draws, the run judges, verkuerze()
 * cuts and beschreibe() prints. Repeatable reports need a run that gives the same result for the
 * same sequence.
 */
#include "common/Zufallstippen.h"

#include <QStringList>

#include <algorithm>

namespace zufallstippen {

namespace {

// A small generator of its own (splitmix64), so that a seed draws the same sequence whatever the
// standard library's distributions do.
class TZufall {
public:
    explicit TZufall(quint64 seed) : zustand(seed) {}
    quint64 naechste() {
        // Unsigned arithmetic wraps at 64 bits by definition, so the sequence is the same on every
        // platform.
        quint64 z = (zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Evenly in 0 … n − 1 (n > 0).
    qsizetype unter(qsizetype n) { return qsizetype(naechste() % quint64(n)); }

private:
    quint64 zustand;
};

// Ten significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
QString zahl(double w) {
    return QString::number(w, 'g', 10);
}

} // namespace

// For 1 to 5 in steps of 0.5 with innen = 3, n is 8 and the list is 0.5, 1, 2, 3, 4, 5, 5.5.
// schritt must not be 0.
QList<double> werteUm(double min, double max, double schritt, int innen) {
    QList<double> w{min - schritt, min};
    const double n = std::floor((max - min) / schritt);
    for (int k = 1; k <= innen && n > 1; ++k) {
        // On a short grid the rounding repeats itself or hits a limit: with n = 2 and innen = 6
        // only the middle value is added.
        const double v = min + std::round(n * k / (innen + 1)) * schritt;
        if (v > min && v < max && (w.isEmpty() || v != w.constLast()))
            w.append(v);
    }
    w.append(max);
    w.append(max + schritt);
    return w;
}

t_Folge zieheFolge(const QList<t_Eingabe>& eingaben, quint32 seed, int laenge) {
    TZufall z(seed);
    t_Folge f;
    for (int i = 0; i < laenge && !eingaben.isEmpty(); ++i) {
        const qsizetype e = z.unter(eingaben.size());
        const QList<double>& werte = eingaben.at(e).werte;
        // An input without values uses up its turn, so the sequence can be shorter than laenge.
        if (werte.isEmpty())
            continue;
        f.append({e, werte.at(z.unter(werte.size()))});
    }
    return f;
}

// Twelve steps are tried in chunks of 6, 3 and 1. After each successful cut the same size starts
// again from the front, as an earlier chunk may have become dispensable.
t_Folge verkuerze(t_Folge folge, const t_Lauf& lauf) {
    const auto scheitert = [&lauf](const t_Folge& f) { return !lauf(f).isEmpty(); };
    // Chunks of halving size taken out while the rest still fails.
    for (qsizetype stueck = folge.size() / 2; stueck >= 1; stueck /= 2) {
        bool weniger = true;
        while (weniger) {
            weniger = false;
            for (qsizetype von = 0; von + stueck <= folge.size(); von += stueck) {
                t_Folge rest = folge;
                rest.remove(von, stueck);
                if (scheitert(rest)) {
                    folge = rest;
                    weniger = true;
                    break;
                }
            }
        }
    }
    return folge;
}

QString beschreibe(const QList<t_Eingabe>& eingaben, const t_Folge& folge) {
    QStringList zeilen;
    for (const t_Schritt& s : folge)
        zeilen.append(QStringLiteral("  %1 = %2").arg(eingaben.at(s.eingabe).name, zahl(s.wert)));
    return zeilen.join(QLatin1Char('\n'));
}

// The closing message comes from running the shortened sequence again, and may name another
// failure than the full one did.
QString pruefe(const QList<t_Eingabe>& eingaben, const t_Plan& plan, const t_Lauf& lauf) {
    for (int k = 0; k < plan.folgen; ++k) {
        const quint32 seed = plan.seed + quint32(k);
        const t_Folge folge = zieheFolge(eingaben, seed, plan.laenge);
        if (lauf(folge).isEmpty())
            continue;
        const t_Folge kurz = verkuerze(folge, lauf);
        return QStringLiteral("seed %1 fails; shortened from %2 to %3 steps:\n%4\n%5")
            .arg(seed)
            .arg(folge.size())
            .arg(kurz.size())
            .arg(beschreibe(eingaben, kurz), lauf(kurz));
    }
    return QString();
}

} // namespace zufallstippen
