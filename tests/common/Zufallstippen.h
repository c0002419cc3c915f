#pragma once

// Typing at random: sequences of setter calls drawn with fixed seeds over the inputs of a part, each
// with values inside and beyond its limits, run on a fresh plant each. After every call every rule of
// the part must hold, the value just typed must be held unless that call's message says why, a value the
// plant derived must not have become typed, and a typed value that a call moved must be told by that
// call's message, also after an earlier move of it was told; at the end
// the design must equal the one that typing the last value of every input on a fresh plant gives, unless
// a message in the sequence said why not, and a typed value the plant holds otherwise must have been told. A
// failing sequence is shortened to the smallest one that still fails before it is reported, with its seed.
//
// The core (drawing, shortening, the report) knows nothing of plants: it runs a sequence through a
// t_Lauf. tippprobe() builds that run for a plant type from a t_Tippteil.

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace zufallstippen {

// One input of a part as the sequences draw it: its name in the report and the values it is typed
// with.
struct t_Eingabe {
    QString name;
    QList<double> werte;
};

// One setter call: the input (index into the part's inputs) and the value typed.
struct t_Schritt {
    qsizetype eingabe = 0;
    double wert = 0.0;
    bool operator==(const t_Schritt&) const = default;
};
using t_Folge = QList<t_Schritt>;

// Runs one sequence on a fresh plant: empty where it passes, else what broke (and after which step).
using t_Lauf = std::function<QString(const t_Folge&)>;

// How many sequences of how many steps, from which seed (sequence k draws from seed + k).
struct t_Plan {
    quint32 seed = 1;
    int folgen = 300;
    int laenge = 12;
};

// Values around the limits [min, max] on a grid of schritt: one step below min, min, the values in
// between on the grid (at most innen of them, spread evenly), max and one step above max. Where a
// value sits on the grid of schritt the typing stays on the page's decimals.
QList<double> werteUm(double min, double max, double schritt, int innen = 6);

// Sequence k of plan: laenge steps, each input and value drawn evenly. The same plan gives the same
// sequence on every machine.
t_Folge zieheFolge(const QList<t_Eingabe>& eingaben, quint32 seed, int laenge);

// The shortest sequence found that still fails lauf: runs of steps taken out, halving their length
// down to single steps, as long as the rest still fails. folge must fail lauf.
t_Folge verkuerze(t_Folge folge, const t_Lauf& lauf);

// The sequence as text, one step a line ("pz = 4.5").
QString beschreibe(const QList<t_Eingabe>& eingaben, const t_Folge& folge);

// Runs the sequences of plan; empty where all pass, else the first failure: its seed, the sequence
// shortened, and what broke in it.
QString pruefe(const QList<t_Eingabe>& eingaben, const t_Plan& plan, const t_Lauf& lauf);

// How a part is typed at random on a plant of type Anlage.
template <class Anlage> struct t_Tippteil {
    struct t_Wert {
        QString name;
        QList<double> werte;
        // Types v on the plant: the text of the message the setter gives, empty where it gives none.
        std::function<QString(Anlage&, double v)> setze;
        // Optional: the value the plant holds and the decimals the page shows it with. A value typed
        // last that the plant holds otherwise at the end must have been told at or after that typing.
        std::function<double(const Anlage&)> lesen{};
        int stellen = 1;
        // Optional: whether the plant still counts the value as typed (a typed value equal to its
        // proposal becomes the proposal and follows its inputs without a word). A value whose last typing
        // left it the proposal counts as not typed: the fresh plant is not typed with it.
        std::function<bool(const Anlage&)> getippt{};
        // The page passes only a changed figure to the setter: typing the figure lesen shows (with stellen
        // decimals) is no typing, and the step is left out, on the fresh plant as well.
        bool nurGeaendert = false;
        // Optional: the name the program's messages give the value. A call that moves the value typed
        // must name it.
        QString nennt{};
    };
    // The part's name.
    QString name;
    // A fresh plant; the one made before is gone by then.
    std::function<std::unique_ptr<Anlage>()> neu;
    QList<t_Wert> eingaben;
    // Every rule of the part on the plant: empty where all hold, else the ones broken with their figures.
    std::function<QString(const Anlage&)> regeln;
    // The design as text: two plants with the same text have the same design.
    std::function<QString(const Anlage&)> entwurf;
    // Optional: called before the sequence on the fresh plant and before typing the final values.
    std::function<void(Anlage&)> vorbereiten{};
};

// Whether a and b are one figure with stellen decimals.
inline bool gleichAufStellen(double a, double b, int stellen) {
    const double f = std::pow(10.0, stellen);
    return std::llround(a * f) == std::llround(b * f);
}

// Whether typing v into the value w of plant a reaches its setter (see nurGeaendert).
template <class Anlage, class Wert> bool erreichtSetter(const Wert& w, const Anlage& a, double v) {
    return !w.nurGeaendert || !w.lesen || !gleichAufStellen(v, w.lesen(a), w.stellen);
}

// The run of a sequence on the plant of teil, with the checks described at the top.
template <class Anlage> t_Lauf tipplauf(const t_Tippteil<Anlage>& teil) {
    return [teil](const t_Folge& folge) -> QString {
        std::unique_ptr<Anlage> a = teil.neu();
        if (teil.vorbereiten)
            teil.vorbereiten(*a);
        // The last typing of each input, and the last step that showed a message.
        QList<std::optional<qsizetype>> zuletzt(teil.eingaben.size());
        std::optional<qsizetype> letzteMeldung;
        for (qsizetype i = 0; i < folge.size(); ++i) {
            const t_Schritt& s = folge.at(i);
            if (!erreichtSetter(teil.eingaben.at(s.eingabe), *a, s.wert))
                continue;
            const auto& w = teil.eingaben.at(s.eingabe);
            // What the other values typed (and still the user's) held before the step: one the step moves
            // is told by it.
            QList<std::optional<double>> vorher(teil.eingaben.size());
            // And which of the other values were the plant's own: none becomes typed by the step.
            QList<bool> abgeleitet(teil.eingaben.size(), false);
            for (qsizetype e = 0; e < teil.eingaben.size(); ++e) {
                const auto& andere = teil.eingaben.at(e);
                // A typed value stays the user's after a move that was told (unless the move gave it back to
                // the plant, below): a later move is told again.
                if (e != s.eingabe && zuletzt.at(e) && andere.lesen)
                    vorher[e] = andere.lesen(*a);
                abgeleitet[e] = e != s.eingabe && andere.getippt && !andere.getippt(*a);
            }
            const QString meldung = w.setze(*a, s.wert);
            if (!meldung.isEmpty())
                letzteMeldung = i;
            if (meldung.isEmpty() && w.lesen && !gleichAufStellen(s.wert, w.lesen(*a), w.stellen))
                return QStringLiteral("step %1 typed %2 = %3, which holds %4 without a word")
                    .arg(i + 1)
                    .arg(w.name)
                    .arg(s.wert)
                    .arg(w.lesen(*a));
            for (qsizetype e = 0; e < teil.eingaben.size(); ++e)
                if (abgeleitet.at(e) && teil.eingaben.at(e).getippt(*a))
                    return QStringLiteral("step %1 (%2 = %3) made the derived %4 typed")
                        .arg(i + 1)
                        .arg(w.name)
                        .arg(s.wert)
                        .arg(teil.eingaben.at(e).name);
            for (qsizetype e = 0; e < teil.eingaben.size(); ++e) {
                const auto& andere = teil.eingaben.at(e);
                if (!vorher.at(e))
                    continue;
                const double nachher = andere.lesen(*a);
                if (gleichAufStellen(*vorher.at(e), nachher, andere.stellen))
                    continue;
                if (meldung.isEmpty())
                    return QStringLiteral("step %1 moved the typed %2 from %3 to %4 without a word")
                        .arg(i + 1)
                        .arg(andere.name)
                        .arg(*vorher.at(e))
                        .arg(nachher);
                if (!andere.nennt.isEmpty() && !meldung.contains(andere.nennt))
                    return QStringLiteral(
                               "step %1 moved the typed %2 from %3 to %4, and its message does not "
                               "name it: %5")
                        .arg(i + 1)
                        .arg(andere.name)
                        .arg(*vorher.at(e))
                        .arg(nachher)
                        .arg(meldung);
            }
            // A step that gave a typed value back to the plant, told where it moved (a typed reserve replaced
            // by the contents' proposal, or one the contents now propose themselves), ends the user's claim
            // on it: it follows its inputs from then on.
            for (qsizetype e = 0; e < teil.eingaben.size(); ++e)
                if (vorher.at(e) && teil.eingaben.at(e).getippt && !teil.eingaben.at(e).getippt(*a))
                    zuletzt[e].reset();
            zuletzt[s.eingabe] = i;
            if (w.getippt && !w.getippt(*a))
                zuletzt[s.eingabe].reset();
            const QString gebrochen = teil.regeln(*a);
            if (!gebrochen.isEmpty())
                return QStringLiteral("after step %1: %2").arg(i + 1).arg(gebrochen);
        }
        // A typed value the plant holds otherwise was told at or after its typing.
        for (qsizetype e = 0; e < teil.eingaben.size(); ++e) {
            const auto& w = teil.eingaben.at(e);
            if (!zuletzt.at(e) || !w.lesen || (w.getippt && !w.getippt(*a)))
                continue;
            const double getippt = folge.at(*zuletzt.at(e)).wert;
            const double gehalten = w.lesen(*a);
            if (!gleichAufStellen(getippt, gehalten, w.stellen) &&
                (!letzteMeldung || *letzteMeldung < *zuletzt.at(e)))
                return QStringLiteral("%1 typed %2 holds %3 without a word")
                    .arg(w.name)
                    .arg(getippt)
                    .arg(gehalten);
        }
        if (letzteMeldung)
            return QString();
        // Without a word in the sequence, its design is the one of its last values typed on a fresh plant.
        // The plant of the sequence is gone before the fresh one is made: a plant that the program knows
        // as the project's (one at a time) is made anew by neu.
        const QString ist = teil.entwurf(*a);
        a.reset();
        std::unique_ptr<Anlage> frisch = teil.neu();
        if (teil.vorbereiten)
            teil.vorbereiten(*frisch);
        for (qsizetype e = 0; e < teil.eingaben.size(); ++e)
            if (zuletzt.at(e) && erreichtSetter(teil.eingaben.at(e), *frisch, folge.at(*zuletzt.at(e)).wert))
                teil.eingaben.at(e).setze(*frisch, folge.at(*zuletzt.at(e)).wert);
        const QString soll = teil.entwurf(*frisch);
        if (ist != soll)
            return QStringLiteral("design differs from the final values typed on a fresh plant, without a "
                                  "word:\n  sequence: %1\n  fresh:    %2")
                .arg(ist, soll);
        return QString();
    };
}

// The inputs of teil as the core draws them.
template <class Anlage> QList<t_Eingabe> eingabenVon(const t_Tippteil<Anlage>& teil) {
    QList<t_Eingabe> e;
    for (const auto& w : teil.eingaben)
        e.append({w.name, w.werte});
    return e;
}

// Runs plan on teil: empty where every sequence passes, else the first failure shortened.
template <class Anlage> QString tippprobe(const t_Tippteil<Anlage>& teil, const t_Plan& plan) {
    return pruefe(eingabenVon(teil), plan, tipplauf(teil));
}

} // namespace zufallstippen
