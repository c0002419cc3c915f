#include "output/QuiranZeilenumbruch.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

// A word that takes the next one along: a label, a number before its unit, or a one-letter preposition
// or conjunction.
bool bindetNaechstes(const QString& wort) {
    static const QRegularExpression zahl(QStringLiteral("^(?:[-+]?\\d(?:[\\d.,/]*\\d)?|[-\u2013])$"));
    static const QString einbuchstabig = QStringLiteral("ksvzouaiKSVZOUAI");
    return wort.endsWith(QLatin1Char(':')) || zahl.match(wort).hasMatch() ||
           (wort.size() == 1 && einbuchstabig.contains(wort.at(0)));
}

// A word that stays with the one before it: a slash between two values, a unit in brackets.
bool bindetAnVoriges(const QString& wort) {
    static const QRegularExpression klammer(QStringLiteral("^\\([^\\s()]{1,12}\\)$"));
    return wort == QLatin1String("/") || klammer.match(wort).hasMatch();
}

// The longest start of a word that fits, at least its first character; where that holds a slash or a
// hyphen, the start up to the last of them, so that a compound parts where it joins.
qsizetype passenderAnfang(const QString& wort, const t_ZeilePasst& passt) {
    qsizetype n = 1;
    while (n < wort.size() && passt(wort.left(n + 1)))
        ++n;
    for (qsizetype i = n - 1; i > 0; --i)
        if (wort.at(i - 1) == QLatin1Char('/') || wort.at(i - 1) == QLatin1Char('-'))
            return i;
    return n;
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

} // namespace

QStringList umbruchBausteine(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList teile;
    bool binden = false;
    for (const QString& wort : text.split(blanks, Qt::SkipEmptyParts)) {
        if (!teile.isEmpty() && (binden || bindetAnVoriges(wort)))
            teile.last() += QLatin1Char(' ') + wort;
        else
            teile << wort;
        binden = bindetNaechstes(wort);
    }
    return teile;
}

QStringList setzeZeilen(const QString& text, const t_ZeilePasst& passt) {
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
    // Pieces filled in one after another. A piece wider than a line breaks first after its labels, so
    // that a value keeps its unit, then between its words, and a word wider than a line is cut.
    const std::function<void(const QStringList&, int)> fuelle = [&](const QStringList& stuecke, int ebene) {
        for (const QString& stueck : stuecke) {
            if (anhaengen(stueck))
                continue;
            beende();
            if (anhaengen(stueck))
                continue;
            if (ebene < 2) {
                fuelle(ebene == 0 ? nachLabels(stueck) : stueck.split(QLatin1Char(' ')), ebene + 1);
                continue;
            }
            QString rest = stueck;
            while (!rest.isEmpty() && !passt(rest)) {
                const qsizetype n = passenderAnfang(rest, passt);
                zeilen << rest.left(n);
                rest = rest.mid(n);
            }
            if (!rest.isEmpty())
                anhaengen(rest);
        }
    };
    fuelle(teile, 0);
    beende();
    return zeilen;
}

QStringList setzeZeilen(const QString& text, int breite) {
    return setzeZeilen(text, [breite](const QString& zeile) { return zeile.size() <= breite; });
}

QStringList setzeArtikeltext(const QStringList& text, const t_ZeilePasst& passt) {
    QStringList zeilen;
    // A run of prose lines: as the catalogue broke them while they fit, else as one paragraph set anew.
    QStringList absatz;
    const auto schliesseAbsatz = [&] {
        if (std::all_of(absatz.cbegin(), absatz.cend(), passt))
            zeilen << absatz;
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
