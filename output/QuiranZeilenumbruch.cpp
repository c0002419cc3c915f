#include "output/QuiranZeilenumbruch.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

// A one-letter preposition or conjunction, which Czech typesetting never leaves at a line's end.
bool einbuchstabig(const QString& wort) {
    static const QString buchstaben = QStringLiteral("ksvzouai");
    return wort.size() == 1 && buchstaben.contains(wort.at(0));
}

// The letters of a designation that a number follows: a thread ("R 1/2", "Rp 3/4", "G 2"), a nominal
// size ("DN 65") or a model's series ("VS 1", "(BX 2)").
bool kennung(const QString& wort) {
    static const QRegularExpression muster(QStringLiteral("^\\(?(?:[A-Z]{1,4}|Rp|Rc)$"));
    return muster.match(wort).hasMatch();
}

bool beginntMitZiffer(const QString& wort) {
    return !wort.isEmpty() && wort.at(0).isDigit();
}

// A thread's size ("R 1/2", "G 2", "Rp 3/4") rather than a model's letter and number ("Dorviken G 200"):
// a thread's letter with a fraction or a single digit.
bool gewinde(const QString& kennung, const QString& zahl) {
    static const QRegularExpression groesse(QStringLiteral("^(?:\\d/\\d|\\d)(?![\\d/]|[.,]\\d)"));
    static const QStringList buchstaben{QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("Rp"),
                                        QStringLiteral("Rc")};
    return buchstaben.contains(kennung) && groesse.match(zahl).hasMatch();
}

// How far words bind: all bindings, or only the close ones a piece wider than a line keeps when it is
// parted (a number's unit, a preposition's word, a designation's number).
enum class t_Bindung { ALLE, ENGE };

// A word that takes the next one along: a number before its unit, a one-letter preposition or
// conjunction (in capitals only where it opens a sentence, since a capital alone is mostly a model's
// letter) and a designation before its number; of all bindings also a label, a name before its number
// ("Undrolis 6 M", "Jorvasen 1") and the name in front of a model's series and number ("Dorviken VS 1",
// "Nivro N 18"), so that neither a model nor a thread size is parted. A thread's size leaves the word
// before it free, so that a line may end before "R 1/2".
bool bindetNaechstes(const QStringList& woerter, qsizetype i, t_Bindung bindung) {
    static const QRegularExpression zahl(QStringLiteral("^(?:[-+]?\\d(?:[\\d.,/]*\\d)?|[-\u2013])$"));
    static const QRegularExpression name(QStringLiteral("^\\p{L}+$"));
    static const QRegularExpression grossgeschrieben(QStringLiteral("^\\p{Lu}\\p{Ll}+$"));
    const QString& wort = woerter.at(i);
    const QString naechstes = woerter.value(i + 1);
    const QString vorher = woerter.value(i - 1);
    const bool satzanfang = i == 0 || vorher.endsWith(QLatin1Char('.')) ||
                            vorher.endsWith(QLatin1Char(':')) || vorher.endsWith(QLatin1Char('!')) ||
                            vorher.endsWith(QLatin1Char('?'));
    if (zahl.match(wort).hasMatch() || einbuchstabig(wort) || (satzanfang && einbuchstabig(wort.toLower())) ||
        (kennung(wort) && beginntMitZiffer(naechstes)))
        return true;
    if (bindung == t_Bindung::ENGE)
        return false;
    if (wort.endsWith(QLatin1Char(':')) ||
        (grossgeschrieben.match(wort).hasMatch() && beginntMitZiffer(naechstes)))
        return true;
    const QString danach = woerter.value(i + 2);
    return name.match(wort).hasMatch() && kennung(naechstes) && beginntMitZiffer(danach) &&
           !gewinde(naechstes, danach);
}

// A word that stays with the one before it: a slash between two values, a unit in brackets.
bool bindetAnVoriges(const QString& wort) {
    static const QRegularExpression klammer(QStringLiteral("^\\([^\\s()]{1,12}\\)$"));
    return wort == QLatin1String("/") || klammer.match(wort).hasMatch();
}

// The pieces of a text bound as bindung says (see umbruchBausteine).
QStringList bausteine(const QString& text, t_Bindung bindung) {
    // A blank that is not to break (U+00A0) joins its words like a letter.
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n]+"));
    const QStringList woerter = text.split(blanks, Qt::SkipEmptyParts);
    QStringList teile;
    bool binden = false;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        const QString& wort = woerter.at(i);
        if (!teile.isEmpty() && (binden || bindetAnVoriges(wort)))
            teile.last() += QLatin1Char(' ') + wort;
        else
            teile << wort;
        binden = bindetNaechstes(woerter, i, bindung);
    }
    return teile;
}

// Where a word wider than a line is cut: the characters its line takes and whether a hyphen marks the cut.
struct t_Schnitt {
    qsizetype laenge = 1;
    bool marke = false;
};

bool vokal(QChar c) {
    static const QString vokale = QStringLiteral("aeiouyäöüáéíóúůýěàèìòù");
    return vokale.contains(c.toLower());
}

// Whether a word may be parted before its character i as a syllable would be: before a consonant that a
// vowel follows ("Wärme-pumpe", "Ver-damp-fer-leis-tung"), never inside "ch", "ph", "th" or "ck", and
// with two letters at least on either side.
bool silbengrenze(const QString& wort, qsizetype i) {
    if (i < 2 || i + 2 > wort.size())
        return false;
    const QChar vor = wort.at(i - 1);
    const QChar c = wort.at(i);
    if (!vor.isLetter() || !c.isLetter() || !wort.at(i + 1).isLetter() || vokal(c) || !vokal(wort.at(i + 1)))
        return false;
    const QChar v = vor.toLower();
    const QChar k = c.toLower();
    return !(k == QLatin1Char('h') && QStringLiteral("cpt").contains(v)) &&
           !(k == QLatin1Char('k') && v == QLatin1Char('c'));
}

// The start of a word that fits, at least its first character: up to the last slash or hyphen of the
// longest start that fits, so that a compound parts where it joins; else as much as fits beside a hyphen
// that marks the cut, so that no reader takes a part for a word of its own, parted between syllables
// where one ends in the longer half of that start. Only where not even one character fits beside the
// mark is the word cut without it.
t_Schnitt passenderAnfang(const QString& wort, const t_ZeilePasst& passt, t_Schnittmarke marke) {
    qsizetype n = 1;
    while (n < wort.size() && passt(wort.left(n + 1)))
        ++n;
    for (qsizetype i = n; i > 0; --i)
        if (wort.at(i - 1) == QLatin1Char('/') || wort.at(i - 1) == QLatin1Char('-'))
            return {i, false};
    if (marke == t_Schnittmarke::BINDESTRICH)
        for (qsizetype i = n; i > 0; --i)
            if (passt(wort.left(i) + QLatin1Char('-'))) {
                for (qsizetype j = i; 2 * j >= i; --j)
                    if (silbengrenze(wort, j))
                        return {j, true};
                return {i, true};
            }
    return {n, false};
}

// A piece parted behind each of its labels.
QStringList nachLabels(const QString& teil) {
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
QStringList ohnePraepositionAmEnde(QStringList zeilen, const t_ZeilePasst& passt) {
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
            zeilen << setzeZeilen(rest, passt);
            break;
        }
    }
    return zeilen;
}

} // namespace

QStringList umbruchBausteine(const QString& text) {
    return bausteine(text, t_Bindung::ALLE);
}

QStringList setzeZeilen(const QString& text, const t_ZeilePasst& passt, t_Schnittmarke marke) {
    static const QRegularExpression zeilenende(QStringLiteral("[\r\n]"));
    if (!text.contains(zeilenende) && passt(text))
        return {text};
    const QStringList teile = umbruchBausteine(text);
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
        const QString laenger = leer ? zeile + stueck : zeile + QLatin1Char(' ') + stueck;
        if (!passt(laenger))
            return false;
        zeile = laenger;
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
    const std::function<void(const QStringList&, int)> fuelle = [&](const QStringList& stuecke, int ebene) {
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
                fuelle(teile, ebene + 1);
                continue;
            }
            QString rest = stueck;
            while (!rest.isEmpty() && !passt(rest)) {
                const t_Schnitt schnitt = passenderAnfang(rest, passt, marke);
                zeilen << rest.left(schnitt.laenge) + (schnitt.marke ? QStringLiteral("-") : QString());
                rest = rest.mid(schnitt.laenge);
            }
            if (!rest.isEmpty())
                anhaengen(rest);
        }
    };
    fuelle(teile, 0);
    beende();
    return zeilen;
}

QStringList setzeZeilen(const QString& text, int breite, t_Schnittmarke marke) {
    return setzeZeilen(
        text, [breite](const QString& zeile) { return zeile.size() <= breite; }, marke);
}

QStringList setzeArtikeltext(const QStringList& text, const t_ZeilePasst& passt) {
    QStringList zeilen;
    // A run of prose lines: as the catalogue broke them while they fit, else as one paragraph set anew.
    QStringList absatz;
    const auto schliesseAbsatz = [&] {
        if (std::all_of(absatz.cbegin(), absatz.cend(), passt))
            zeilen << ohnePraepositionAmEnde(absatz, passt);
        else
            zeilen << setzeZeilen(absatz.join(QLatin1Char(' ')), passt);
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
            zeilen << setzeZeilen(zeile, passt);
    }
    schliesseAbsatz();
    return zeilen;
}
