#include "output/QuiranZeilenumbruch.h"

#include "output/QuiranSilbentrennung.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

bool ziffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A one-letter preposition or conjunction, which Czech typesetting never leaves at a line's end.
bool einbuchstabig(QStringView wort) {
    static const QString buchstaben = QStringLiteral("ksvzouai");
    return wort.size() == 1 && buchstaben.contains(wort.at(0));
}

// The letters of a designation that a number follows: a thread ("R 1/2", "Rp 3/4", "G 2"), a nominal
// size ("DN 65") or a model's series ("VS 1", "(BX 2)"): one to four capitals A to Z, "Rp" or "Rc", with
// or without an opening bracket.
bool kennung(QStringView wort) {
    if (wort.startsWith(QLatin1Char('(')))
        wort = wort.mid(1);
    if (wort == QLatin1String("Rp") || wort == QLatin1String("Rc"))
        return true;
    if (wort.isEmpty() || wort.size() > 4)
        return false;
    for (const QChar c : wort)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    return true;
}

bool beginntMitZiffer(QStringView wort) {
    return !wort.isEmpty() && wort.at(0).isDigit();
}

// A number ("111", "4,37", "-4", "20/10", "1.4401") or the dash of a missing value.
bool zahl(QStringView wort) {
    if (wort == QLatin1String("-") || wort == u"\u2013")
        return true;
    qsizetype i = 0;
    if (!wort.isEmpty() && (wort.at(0) == QLatin1Char('-') || wort.at(0) == QLatin1Char('+')))
        ++i;
    if (i >= wort.size() || !ziffer(wort.at(i)) || !ziffer(wort.back()))
        return false;
    for (; i < wort.size(); ++i) {
        const QChar c = wort.at(i);
        if (!ziffer(c) && c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('/'))
            return false;
    }
    return true;
}

// A word of letters only.
bool name(QStringView wort) {
    if (wort.isEmpty())
        return false;
    for (const QChar c : wort)
        if (!c.isLetter())
            return false;
    return true;
}

// A word with a capital first and small letters after it ("Undrolis").
bool grossgeschrieben(QStringView wort) {
    if (wort.size() < 2 || !wort.at(0).isUpper())
        return false;
    for (const QChar c : wort.mid(1))
        if (!c.isLower())
            return false;
    return true;
}

// A thread's size ("R 1/2", "G 2", "Rp 3/4") rather than a model's letter and number ("Dorviken G 200"):
// a thread's letter with a fraction of two digits or a single digit, not followed by a further digit,
// slash or decimal.
bool gewinde(QStringView kennung, QStringView zahl) {
    if (kennung != QLatin1String("R") && kennung != QLatin1String("G") && kennung != QLatin1String("Rp") &&
        kennung != QLatin1String("Rc"))
        return false;
    if (zahl.isEmpty() || !ziffer(zahl.at(0)))
        return false;
    qsizetype ende = 1;
    if (zahl.size() >= 3 && zahl.at(1) == QLatin1Char('/') && ziffer(zahl.at(2)))
        ende = 3;
    if (ende == zahl.size())
        return true;
    const QChar c = zahl.at(ende);
    if (ziffer(c) || c == QLatin1Char('/'))
        return false;
    return !((c == QLatin1Char('.') || c == QLatin1Char(',')) && ende + 1 < zahl.size() &&
             ziffer(zahl.at(ende + 1)));
}

// How far words bind: all bindings, or only the close ones a piece wider than a line keeps when it is
// parted (a number's unit, a preposition's word, a designation's number).
enum class t_Bindung { ALLE, ENGE };

// A word that takes the next one along: a number before its unit, a one-letter preposition or
// conjunction (in capitals only where it opens a sentence, since a capital alone is mostly a model's
// letter) and a designation before its number; of all bindings also a label, a name before its number
// ("Undrolis 6 M", "Jorvasen 1"), the name in front of a model's series and number ("Dorviken VS 1",
// "Nivro N 18"), so that neither a model nor a thread size is parted, and a slash between two values
// ("-4,0 °C / 2,0 °C"), so that a pair stays whole. A thread's size leaves the word before it free, so
// that a line may end before "R 1/2".
bool bindetNaechstes(const QList<QStringView>& woerter, qsizetype i, t_Bindung bindung) {
    const QStringView wort = woerter.at(i);
    const QStringView naechstes = woerter.value(i + 1);
    if (zahl(wort) || einbuchstabig(wort) || (kennung(wort) && beginntMitZiffer(naechstes)))
        return true;
    if (wort.size() == 1 && wort.at(0).isUpper()) {
        const QStringView vorher = woerter.value(i - 1);
        const bool satzanfang = i == 0 || vorher.endsWith(QLatin1Char('.')) ||
                                vorher.endsWith(QLatin1Char(':')) || vorher.endsWith(QLatin1Char('!')) ||
                                vorher.endsWith(QLatin1Char('?'));
        if (satzanfang && einbuchstabig(QString(wort.at(0).toLower())))
            return true;
    }
    if (bindung == t_Bindung::ENGE)
        return false;
    if (wort.endsWith(QLatin1Char(':')) || (beginntMitZiffer(naechstes) && grossgeschrieben(wort)) ||
        (wort == QLatin1String("/") && zahl(naechstes)))
        return true;
    const QStringView danach = woerter.value(i + 2);
    return beginntMitZiffer(danach) && kennung(naechstes) && name(wort) && !gewinde(naechstes, danach);
}

// A word that stays with the one before it: a slash between two values, a unit in brackets ("(kW)").
bool bindetAnVoriges(QStringView wort) {
    if (wort == QLatin1String("/"))
        return true;
    if (wort.size() < 3 || wort.size() > 14 || wort.front() != QLatin1Char('(') ||
        wort.back() != QLatin1Char(')'))
        return false;
    for (const QChar c : wort.mid(1, wort.size() - 2))
        if (c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char(')'))
            return false;
    return true;
}

bool blank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

// The words of a text, split at every run of blanks, tabs and line ends; a blank that is not to break
// (U+00A0) joins its words like a letter.
QList<QStringView> woerterVon(const QString& text) {
    QList<QStringView> woerter;
    woerter.reserve(text.size() / 4 + 1);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && blank(text.at(i)))
            ++i;
        const qsizetype beginn = i;
        while (i < n && !blank(text.at(i)))
            ++i;
        if (i > beginn)
            woerter.append(QStringView(text).mid(beginn, i - beginn));
    }
    return woerter;
}

// The pieces of a text bound as bindung says (see umbruchBausteine).
QStringList bausteine(const QString& text, t_Bindung bindung) {
    const QList<QStringView> woerter = woerterVon(text);
    QStringList teile;
    teile.reserve(woerter.size());
    // The piece under way: a part of the text as long as its words stand one blank apart there, else
    // built of them.
    qsizetype beginn = -1;
    qsizetype ende = 0;
    QString gebaut;
    bool bauen = false;
    const auto schliesse = [&] {
        if (beginn >= 0)
            teile << (bauen ? gebaut : text.mid(beginn, ende - beginn));
        beginn = -1;
        bauen = false;
    };
    bool binden = false;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        const QStringView wort = woerter.at(i);
        const qsizetype wortBeginn = wort.data() - text.data();
        if (beginn >= 0 && (binden || bindetAnVoriges(wort))) {
            if (!bauen && wortBeginn == ende + 1 && text.at(ende) == QLatin1Char(' ')) {
                ende = wortBeginn + wort.size();
            } else {
                if (!bauen)
                    gebaut = text.mid(beginn, ende - beginn);
                bauen = true;
                gebaut += QLatin1Char(' ');
                gebaut += wort;
            }
        } else {
            schliesse();
            beginn = wortBeginn;
            ende = wortBeginn + wort.size();
        }
        binden = bindetNaechstes(woerter, i, bindung);
    }
    schliesse();
    return teile;
}

// How a line is measured: by a count of characters, which needs no line built to be measured, or by the
// caller's measure.
struct t_Mass {
    const t_ZeilePasst* passt = nullptr;
    qsizetype breite = 0;

    bool operator()(const QString& zeile) const { return passt ? (*passt)(zeile) : zeile.size() <= breite; }
    // Whether the line fits with the text behind it, after a blank unless the line is empty.
    bool mit(const QString& zeile, bool leer, QStringView text) const {
        if (!passt)
            return zeile.size() + (leer ? 0 : 1) + text.size() <= breite;
        QString laenger = zeile;
        if (!leer)
            laenger += QLatin1Char(' ');
        laenger += text;
        return (*passt)(laenger);
    }
    // Whether the text fits alone, with the hyphen that marks a cut behind it where mitMarke says.
    bool allein(QStringView text, bool mitMarke) const {
        if (!passt)
            return text.size() + (mitMarke ? 1 : 0) <= breite;
        QString allein = text.toString();
        if (mitMarke)
            allein += QLatin1Char('-');
        return (*passt)(allein);
    }
};

// Where a word wider than a line is cut: the characters its line takes and whether a hyphen marks the cut.
struct t_Schnitt {
    qsizetype laenge = 1;
    bool marke = false;
};

// The places of a word's breaks behind vorn, counted from there.
t_Trennung ab(const t_Trennung& trennung, qsizetype vorn) {
    t_Trennung res;
    for (const qsizetype s : trennung.stellen)
        if (s > vorn)
            res.stellen.append(s - vorn);
    for (const qsizetype s : trennung.fugen)
        if (s > vorn)
            res.fugen.append(s - vorn);
    return res;
}

// The start of a word that fits, at least its first character: up to the last slash or hyphen of the
// longest start that fits, so that a compound parts where it joins; else up to the last joint of a
// compound (stellen().fugen, counted from the word's start) at which the start fits beside the mark that
// marke asks, also where a later syllable would fit ("Druckhalte-" rather than "Druckhaltesta-"); else up
// to the last place the patterns allow (trennung.stellen) at which it fits. Only where no such place fits
// is the word cut where the line is full: with the mark where one character fits beside it, so that no
// reader takes a part for a word of its own.
t_Schnitt passenderAnfang(QStringView wort, const std::function<t_Trennung()>& stellen, const t_Mass& passt,
                          t_Schnittmarke marke) {
    qsizetype n = 1;
    while (n < wort.size() && passt.allein(wort.left(n + 1), false))
        ++n;
    for (qsizetype i = n; i > 0; --i)
        if (wort.at(i - 1) == QLatin1Char('/') || wort.at(i - 1) == QLatin1Char('-'))
            return {i, false};
    // Only now are the patterns asked: a compound that parts at its own slash or hyphen needs none.
    const t_Trennung trennung = stellen();
    const bool mitMarke = marke == t_Schnittmarke::BINDESTRICH;
    for (const QList<qsizetype>* stellen : {&trennung.fugen, &trennung.stellen})
        for (auto it = stellen->crbegin(); it != stellen->crend(); ++it)
            if (*it <= n && (!mitMarke || passt.allein(wort.left(*it), true)))
                return {*it, mitMarke};
    if (mitMarke)
        for (qsizetype i = n; i > 0; --i)
            if (passt.allein(wort.left(i), true))
                return {i, true};
    return {n, false};
}

// A piece parted behind each of its labels.
QStringList nachLabels(const QString& teil) {
    if (!teil.contains(QLatin1Char(':')))
        return {teil};
    QStringList res{QString()};
    for (const QString& wort : teil.split(QLatin1Char(' '))) {
        if (!res.constLast().isEmpty())
            res.last() += QLatin1Char(' ');
        res.last() += wort;
        if (wort.endsWith(QLatin1Char(':')))
            res.append(QString());
    }
    if (res.constLast().isEmpty())
        res.removeLast();
    return res;
}

// The lines of a paragraph as the catalogue broke them, but a one-letter preposition or conjunction that
// a line ends with goes on to the next line, with the word it belongs to. Where the next line no longer
// fits with it, the paragraph is set anew from there.
QStringList ohnePraepositionAmEnde(QStringList zeilen, const t_ZeilePasst& passt, const QLocale& sprache) {
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
        QStringList woerter = zeilen.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList weiter;
        while (woerter.size() > 1 && einbuchstabig(woerter.constLast()))
            weiter.prepend(woerter.takeLast());
        if (weiter.isEmpty())
            continue;
        zeilen[i] = woerter.join(QLatin1Char(' '));
        zeilen[i + 1] = (weiter + QStringList{zeilen.at(i + 1)}).join(QLatin1Char(' '));
        if (!passt(zeilen.at(i + 1))) {
            const QString rest = zeilen.mid(i + 1).join(QLatin1Char(' '));
            zeilen.erase(zeilen.begin() + i + 1, zeilen.end());
            zeilen << setzeZeilen(rest, passt, sprache);
            break;
        }
    }
    return zeilen;
}

// The pieces of a line of fields ("Primär Ein/Aus: 80,0 °C / 60,0 °C Breite: 119 mm"): a field's label
// with all its words takes its value along, so that the line parts between fields, and a field wider
// than a line behind its label.
QStringList feldBausteine(const QString& text) {
    QStringList felder;
    QStringList label;
    for (const QString& teil : bausteine(text, t_Bindung::ALLE)) {
        label << teil;
        if (teil.endsWith(QLatin1Char(':')) || teil.contains(QLatin1String(": "))) {
            felder << label.join(QLatin1Char(' '));
            label.clear();
        }
    }
    return felder + label;
}

// The text set into lines as setzeZeilen says, each line measured by passt; felder: a line of fields,
// in the pieces of feldBausteine.
QStringList setze(const QString& text, const t_Mass& passt, const QLocale& sprache, t_Schnittmarke marke,
                  bool felder = false) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) && passt(text))
        return {text};
    const QStringList teile = felder ? feldBausteine(text) : bausteine(text, t_Bindung::ALLE);
    if (teile.isEmpty())
        return {QString()};

    QStringList zeilen;
    qsizetype einzug = 0;
    while (einzug < text.size() && text.at(einzug) == QLatin1Char(' '))
        ++einzug;
    // The line under way; its indent alone is no content yet.
    QString zeile = text.left(einzug);
    bool leer = true;
    const auto anhaengen = [&](const QString& stueck) {
        if (!passt.mit(zeile, leer, stueck))
            return false;
        if (!leer)
            zeile += QLatin1Char(' ');
        zeile += stueck;
        leer = false;
        return true;
    };
    const auto beende = [&] {
        if (!leer)
            zeilen << zeile;
        zeile.clear();
        leer = true;
    };
    // Pieces filled in one after another. A piece wider than a line breaks first after its labels, then
    // between its closely bound parts, so that a value keeps its unit, then between its words, and a
    // word wider than a line is cut.
    const auto fuelle = [&](const auto& selbst, const QStringList& stuecke, int ebene) -> void {
        for (const QString& stueck : stuecke) {
            if (anhaengen(stueck))
                continue;
            beende();
            if (anhaengen(stueck))
                continue;
            if (ebene < 3) {
                const QStringList teile = ebene == 0   ? nachLabels(stueck)
                                          : ebene == 1 ? bausteine(stueck, t_Bindung::ENGE)
                                                       : stueck.split(QLatin1Char(' '));
                selbst(selbst, teile, ebene + 1);
                continue;
            }
            // The places the patterns allow, found once for the whole word, since a part of it read as
            // a word of its own would part elsewhere, and only where a cut needs them.
            std::optional<t_Trennung> trennung;
            const auto stellen = [&] {
                if (!trennung) {
                    const TSilbentrennung* muster = TSilbentrennung::fuerDokument(sprache);
                    trennung = muster ? muster->zerlege(stueck) : t_Trennung{};
                }
                return *trennung;
            };
            qsizetype vorn = 0;
            while (vorn < stueck.size() && !passt.allein(QStringView(stueck).mid(vorn), false)) {
                const t_Schnitt schnitt = passenderAnfang(
                    QStringView(stueck).mid(vorn), [&] { return ab(stellen(), vorn); }, passt, marke);
                zeilen << stueck.mid(vorn, schnitt.laenge) +
                              (schnitt.marke ? QStringLiteral("-") : QString());
                vorn += schnitt.laenge;
            }
            if (vorn < stueck.size())
                anhaengen(stueck.mid(vorn));
        }
    };
    fuelle(fuelle, teile, 0);
    beende();
    return zeilen;
}

// Whether a line of a cell may end before position p of its text: behind a slash or hyphen with two
// letters in front of it (in front of the hyphen of "-/") and two behind it, so that neither a number
// ("R 1/2") nor a unit ("m³/h") is parted.
bool endeHinterFuge(const QString& text, qsizetype p) {
    if (p < 3 || p + 2 > text.size())
        return false;
    const QChar zeichen = text.at(p - 1);
    if (zeichen != QLatin1Char('/') && zeichen != QLatin1Char('-'))
        return false;
    qsizetype vor = p - 1;
    if (zeichen == QLatin1Char('/') && text.at(vor - 1) == QLatin1Char('-'))
        --vor;
    return vor >= 2 && text.at(vor - 1).isLetter() && text.at(vor - 2).isLetter() && text.at(p).isLetter() &&
           text.at(p + 1).isLetter();
}

} // namespace

QStringList umbruchBausteine(const QString& text) {
    return bausteine(text, t_Bindung::ALLE);
}

QStringList setzeZeilen(const QString& text, const t_ZeilePasst& passt, const QLocale& sprache,
                        t_Schnittmarke marke) {
    return setze(text, t_Mass{&passt}, sprache, marke);
}

QStringList setzeZeilen(const QString& text, int breite, const QLocale& sprache, t_Schnittmarke marke) {
    return setze(text, t_Mass{nullptr, breite}, sprache, marke);
}

QStringList setzeZelle(const QString& text, int breite, const QLocale& sprache) {
    // The best setting of each rest of the text behind a joint, found once: a cell whose every joint
    // could end a line tries each rest once instead of once for every way of reaching it, so that the
    // work grows with the square of its joints.
    std::vector<std::optional<QStringList>> rest(size_t(text.size() + 1));
    const auto setze = [&](const auto& selbst, qsizetype von) -> QStringList {
        if (rest[size_t(von)])
            return *rest[size_t(von)];
        const QString teil = text.mid(von);
        QStringList beste = setzeZeilen(teil, breite, sprache);
        // A text that does not fit one line takes two at least.
        for (qsizetype p = qMin<qsizetype>(breite, teil.size() - 2); p >= 3 && beste.size() > 2; --p) {
            if (!endeHinterFuge(teil, p))
                continue;
            const QString vorn = teil.left(p);
            if (setzeZeilen(vorn, breite, sprache) != QStringList{vorn})
                continue;
            const QStringList zeilen = QStringList{vorn} + selbst(selbst, von + p);
            if (zeilen.size() < beste.size())
                beste = zeilen;
        }
        rest[size_t(von)] = beste;
        return beste;
    };
    return setze(setze, 0);
}

int laengstesWort(const QString& text) {
    int laengste = 0;
    int laenge = 0;
    for (const QChar c : text) {
        if (blank(c)) {
            laenge = 0;
            continue;
        }
        laengste = qMax(laengste, ++laenge);
        if (c == QLatin1Char('/') || c == QLatin1Char('-'))
            laenge = 0;
    }
    return laengste;
}

QStringList setzeArtikeltext(const QStringList& text, const t_ZeilePasst& passt, const QLocale& sprache) {
    QStringList zeilen;
    // A run of prose lines: as the catalogue broke them while they fit, else as one paragraph set anew.
    QStringList absatz;
    const auto schliesseAbsatz = [&] {
        if (std::all_of(absatz.cbegin(), absatz.cend(), passt))
            zeilen << ohnePraepositionAmEnde(absatz, passt, sprache);
        else
            zeilen << setzeZeilen(absatz.join(QLatin1Char(' ')), passt, sprache);
        absatz.clear();
    };
    for (const QString& zeile : text) {
        // A field of the dimensions ("Breite:     300 mm") or an indented line is a line of its own; an
        // empty line ends a paragraph.
        const bool eigeneZeile = zeile.trimmed().isEmpty() || zeile.startsWith(QLatin1Char(' ')) ||
                                 zeile.contains(QLatin1Char(':')) || zeile.contains(QLatin1String("  "));
        if (!eigeneZeile) {
            absatz << zeile;
            continue;
        }
        schliesseAbsatz();
        if (passt(zeile))
            zeilen << zeile;
        else
            zeilen << setze(zeile, t_Mass{&passt}, sprache, t_Schnittmarke::BINDESTRICH,
                            zeile.contains(QLatin1Char(':')));
    }
    schliesseAbsatz();
    return zeilen;
}
