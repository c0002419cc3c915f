#include "modules/WaermeuebertragerEingabetext.h"

#include "modules/WaermeuebertragerEingabe.h"

#include <algorithm>

namespace {

// The engine reads numbers with a point whatever the locale.
QByteArray zahl(double value) {
    return QByteArray::number(value, 'f', 9);
}

class TPaare {
public:
    void add(int member, const QByteArray& wert) { teile << QByteArray::number(member) + ';' + wert; }
    void add(int member, int wert) { add(member, QByteArray::number(wert)); }
    void add(int member, double wert) { add(member, zahl(wert)); }
    QByteArray text() const { return teile.join("||"); }

private:
    QList<QByteArray> teile;
};

struct t_Gruppe {
    int medium, leer, konzentration, druck, eintritt, austritt, optMassflow, massflow, durchfluss,
        druckverlust, parallel, inReihe;
};
constexpr t_Gruppe WARME_GRUPPE{701, 702, 704, 708, 709, 1100, 705, 707, 706, 1600, 1732, 1731};
constexpr t_Gruppe KALTE_GRUPPE{901, 902, 904, 908, 909, 1300, 905, 907, 906, 1700, 1736, 1735};

// Fewer plates form no channel on one of the sides.
constexpr int MINDEST_PLATTEN = 2;

QString ohneLeerzeichen(const QString& text) {
    QString r;
    for (const QChar c : text)
        if (!c.isSpace())
            r += c;
    return r;
}

} // namespace

QByteArray halvixEingabetext(const TWaermeuebertragerEingabe_halvix& eingabe, int plattengroesse,
                             int bauformID) {
    using E = TWaermeuebertragerEingabe_halvix;
    TPaare p;
    const bool platten = plattengroesse >= MINDEST_PLATTEN;
    if (platten) {
        p.add(1601, 1);
        p.add(1602, plattengroesse / 2);
        p.add(1701, 1);
        p.add(1703, plattengroesse / 2 - 1);
        p.add(1705, 0);
        p.add(1706, 0);
        p.add(1707, bauformID);
        for (int member = 1708; member <= 1715; ++member)
            p.add(member, 0);
    } else {
        for (const int member : {1601, 1701, 1602, 1703})
            p.add(member, 0);
    }
    const TEnumWTBerechnungsart art = eingabe.getBerechnungsart();
    p.add(1500, art == wtbLeistung ? eingabe.getLeistung() * 1000.0 : 0.0);
    p.add(1502, eingabe.getOptFoulingFactor() ? 1 : 0);
    p.add(1501, eingabe.getSurfaceMargin());
    p.add(1503, eingabe.getFoulingFactor());

    const bool kuehlung = eingabe.getTemperaturSystem() == tsKuehlung;
    for (const bool kalt : {false, true}) {
        const t_Gruppe& g = kalt ? KALTE_GRUPPE : WARME_GRUPPE;
        // The warm side is the secondary one in cooling.
        const bool forS3S4 = kalt != kuehlung;
        const t_WaermeuebertragerSxSx s = eingabe.getSxSx(forS3S4);
        const bool flussGilt =
            (art == wtbDurchflussPrimaer && !forS3S4) || (art == wtbDurchflussSekundaer && forS3S4);
        p.add(g.medium, s.subMediumWert);
        p.add(g.leer, QByteArray());
        p.add(g.konzentration, s.konzentration / 100.0);
        p.add(g.druck, s.pressureIn * 1000.0);
        p.add(g.eintritt, E::celsiusToKelvin(s.eintrittstemperatur));
        p.add(g.austritt, E::celsiusToKelvin(s.austrittstemperatur));
        p.add(g.optMassflow, s.optMassflow ? 0 : 1);
        p.add(g.massflow, s.massflow);
        p.add(g.durchfluss, flussGilt ? E::m3hToM3s(s.durchfluss) : 0.0);
        p.add(g.druckverlust, s.druckverlust * 1000.0);
        p.add(g.parallel, double(eingabe.getParallel()));
        p.add(g.inReihe, double(eingabe.getInReihe()));
    }
    return p.text();
}

bool istLesbareEinheitenliste(const QString& text) {
    const auto zeichenErlaubt = [](QChar c) {
        return c.isLetterOrNumber() || c == u' ' || QStringView(u"-.,+()_/").contains(c);
    };
    bool einName = false;
    for (const QString& name : text.split(QStringLiteral("||"))) {
        const QString n = name.trimmed();
        if (n.isEmpty())
            continue;
        const qsizetype trenner = n.indexOf(u'/');
        if (trenner < 0 || !std::ranges::all_of(n, zeichenErlaubt) ||
            !std::ranges::any_of(n.left(trenner), [](QChar c) { return c.isLetter(); }))
            return false;
        einName = true;
    }
    return einName;
}

t_ArrWaermeuebertragerQuiranProdukt ordneProdukteZu(const QString& name, int resultIndex,
                                                    const t_ArrQuiranWtProdukt& artikelliste) {
    t_ArrWaermeuebertragerQuiranProdukt produkte;
    const qsizetype trenner = name.indexOf(u'/');
    if (trenner < 0)
        return produkte;
    const QString schluessel = ohneLeerzeichen(name.left(trenner));
    if (schluessel.isEmpty())
        return produkte;
    for (const t_QuiranWtProdukt& zeile : artikelliste)
        if (ohneLeerzeichen(zeile.BezeichnungBrevak).compare(schluessel, Qt::CaseInsensitive) == 0)
            produkte.append({resultIndex, zeile, {}, false});
    return produkte;
}
