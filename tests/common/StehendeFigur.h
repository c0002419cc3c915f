#pragma once

// A check the random typing of the plant modules adds to the harness's: a call that does not hold the
// value typed (a refusal, or a rule that moved it) says in its message which figure stands instead, as
// the page shows it.

#include "common/Zufallstippen.h"
#include "foundation/QuiranRegelmeldung.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <memory>

// Whether meldung names figur as a page with stellen decimals shows it: written with those, with fewer
// where they drop only zeros (a limit "68 °C"), or finer (a refusal's "6,667 kW"). Numbers in the
// interface's format: the caller pins the locale.
inline bool nenntFigur(const QString& meldung, double figur, int stellen) {
    for (quint8 d = 0; d <= 3; ++d) {
        const double f = std::pow(10.0, d);
        const bool ohneVerlust =
            d >= stellen || zufallstippen::gleichAufStellen(figur, std::round(figur * f) / f, stellen);
        if (ohneVerlust && meldung.contains(zahlText(figur, d)))
            return true;
    }
    return false;
}

// teil with one more check after every call: where the value just typed is not held, the call's message
// names the figure that stands. A call that breaks it is reported with the rules checked after it.
template <class Anlage>
zufallstippen::t_Tippteil<Anlage> mitStehenderFigur(zufallstippen::t_Tippteil<Anlage> teil) {
    const auto fehler = std::make_shared<QString>();
    teil.neu = [neu = teil.neu, fehler] {
        fehler->clear();
        return neu();
    };
    for (auto& w : teil.eingaben) {
        if (!w.lesen)
            continue;
        w.setze = [setze = w.setze, lesen = w.lesen, stellen = w.stellen, name = w.name, fehler](Anlage& a,
                                                                                                 double v) {
            const QString meldung = setze(a, v);
            const double steht = lesen(a);
            if (fehler->isEmpty() && !meldung.isEmpty() &&
                !zufallstippen::gleichAufStellen(v, steht, stellen) && !nenntFigur(meldung, steht, stellen))
                *fehler = QStringLiteral("%1 typed %2 holds %3, which the call's message does not name: %4")
                              .arg(name)
                              .arg(v)
                              .arg(steht)
                              .arg(meldung);
            return meldung;
        };
    }
    teil.regeln = [regeln = teil.regeln, fehler](const Anlage& a) {
        QStringList g;
        if (const QString r = regeln(a); !r.isEmpty())
            g.append(r);
        if (!fehler->isEmpty())
            g.append(*fehler);
        fehler->clear();
        return g.join(QStringLiteral("; "));
    };
    return teil;
}
