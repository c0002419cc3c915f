#include "output/QuiranZeilenumbruch.h"

#include <QRegularExpression>

#include <algorithm>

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

// The longest start of a word that fits, at least its first character.
qsizetype passenderAnfang(const QString& wort, const t_ZeilePasst& passt) {
    qsizetype n = 1;
    while (n < wort.size() && passt(wort.left(n + 1)))
        ++n;
    return n;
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
    for (const QString& teil : teile) {
        if (anhaengen(teil))
            continue;
        beende();
        if (anhaengen(teil))
            continue;
        // Wider than a line: its words one after another, a word wider than a line cut where it fills one.
        for (const QString& wort : teil.split(QLatin1Char(' '))) {
            if (anhaengen(wort))
                continue;
            beende();
            QString rest = wort;
            while (!rest.isEmpty() && !passt(rest)) {
                const qsizetype n = passenderAnfang(rest, passt);
                zeilen << rest.left(n);
                rest = rest.mid(n);
            }
            if (!rest.isEmpty())
                anhaengen(rest);
        }
    }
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
