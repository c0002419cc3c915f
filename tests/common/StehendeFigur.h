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

// Whether a page with stellen decimals shows steht, which a rule moved there from getippt, on the side of
// the limit that moved it: a value moved down shows no figure above it, one moved up none below it. A limit
// between the page's steps shows a figure beyond itself, which the field then holds as typed.
inline bool zeigtInnerhalb(double getippt, double steht, int stellen) {
    const double f = std::pow(10.0, stellen);
    const double gezeigt = std::round(steht * f) / f;
    constexpr double TOLERANZ = 1e-9;
    if (getippt > steht)
        return gezeigt <= steht + TOLERANZ;
    return gezeigt >= steht - TOLERANZ;
}

// teil with two more checks after every call: where the value just typed is not held, the call's message
// names the figure that stands, and the page shows no figure beyond the limit that moved it. A call that
// breaks either is reported with the rules checked after it.
// The value of the heating plant's pressure rules (its pressure page, the quick sizing's, the system
// circuit's, the solar plant's) whose limit is still set off its field's step: po onto pst + pd + 0.2
// (7.21 bar, shown as 7.2).
inline const QStringList HEIZUNGSDRUECKE_OHNE_GRENZANZEIGE{QStringLiteral("po")};

// ohneGrenzanzeige: the values whose page may still show a limit's figure rounded beyond it; only the
// first check holds for them.
template <class Anlage>
zufallstippen::t_Tippteil<Anlage> mitStehenderFigur(zufallstippen::t_Tippteil<Anlage> teil,
                                                    const QStringList& ohneGrenzanzeige = {}) {
    const auto fehler = std::make_shared<QString>();
    teil.neu = [neu = teil.neu, fehler] {
        fehler->clear();
        return neu();
    };
    for (auto& w : teil.eingaben) {
        if (!w.lesen)
            continue;
        const bool grenzanzeige = !ohneGrenzanzeige.contains(w.name);
        w.setze = [setze = w.setze, lesen = w.lesen, stellen = w.stellen, name = w.name, fehler,
                   grenzanzeige](Anlage& a, double v) {
            const QString meldung = setze(a, v);
            const double steht = lesen(a);
            const bool bewegt = !meldung.isEmpty() && !zufallstippen::gleichAufStellen(v, steht, stellen);
            if (fehler->isEmpty() && bewegt && !nenntFigur(meldung, steht, stellen))
                *fehler = QStringLiteral("%1 typed %2 holds %3, which the call's message does not name: %4")
                              .arg(name)
                              .arg(v)
                              .arg(steht)
                              .arg(meldung);
            if (fehler->isEmpty() && bewegt && grenzanzeige && !zeigtInnerhalb(v, steht, stellen))
                *fehler =
                    QStringLiteral("%1 typed %2 holds %3, which its page shows as %4, beyond the limit: %5")
                        .arg(name)
                        .arg(v)
                        .arg(steht)
                        .arg(zahlText(steht, quint8(stellen)))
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
