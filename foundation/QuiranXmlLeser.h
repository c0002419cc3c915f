#pragma once

// Reading a part's values from its stored element. The element's tags are found once (TVizuruzIndex),
// so every value is a step away; a value whose text is not one of its kind is damage: it is reported
// for the part being loaded (meldeLadeverlust) under the reader's area, and the default is read in its
// place. A value that is not there at all gives the default without a word: older files lack the values
// added since.

#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QAnyStringView>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

class TQuiranTools;
class TVizuruzIndex;

class TQuiranXmlLeser {
public:
    // The whole of xml, read for the load of tools (without tools, damage only reaches the console);
    // bereich is what a damaged value is reported as lost of. When xml is the element of the part tools
    // is making from its project file, the tags that load found are taken.
    TQuiranXmlLeser(const TQuiranTools* tools, const t_LocalizedString& bereich, const QString& xml);
    // The element tag of the stored content xml of the part teil: what is damaged in it is reported as
    // damage of what the user knows that element as (bereichDesElements).
    static TQuiranXmlLeser teilbereich(const TQuiranTools* tools, t_enumProgrammteil teil, const QString& xml,
                                       QLatin1String tag);

    // The child element tag (the first of that name); a reader of nothing when there is none. The
    // second form reports what it finds damaged under an area of its own.
    TQuiranXmlLeser element(QLatin1String tag) const;
    TQuiranXmlLeser element(QLatin1String tag, const t_LocalizedString& bereich) const;
    bool hat(QLatin1String tag) const;
    // Nothing but blanks, or no element at all.
    bool leer() const;
    // The content as it stands, not unmasked.
    QString alsText() const;
    QStringView roh(QLatin1String tag) const;

    // The content of the child tag, unmasked.
    QString text(QLatin1String tag) const;
    // A real written with "." or "," as its separator; NaN, the infinities and other text are damage.
    double zahl(QLatin1String tag, double vorgabe = 0.0) const;
    // A real as zahl reads it, within grenzen: one outside them is brought to the nearest limit, as a
    // typed one would be, and reported as moved under the reader's area, as wert names it.
    double zahl(QLatin1String tag, const t_Wertgrenzen& grenzen, const t_Ladewert& wert,
                double vorgabe = 0.0) const;
    // An integer; a real in the integer range is taken as the tolerant reader takes it (up to its
    // separator), one outside the range and other text are damage.
    int ganzzahl(QLatin1String tag, int vorgabe = 0) const;
    // An integer from von to bis (an ordinal, a count); any other value is damage and gives vorgabe.
    int ganzzahl(QLatin1String tag, int von, int bis, int vorgabe) const;
    // 1 or 0; any other value is damage.
    bool wahr(QLatin1String tag, bool vorgabe = false) const;
    // The element's own content as an integer, as ganzzahl reads one: the entries of a list of numbers.
    int alsGanzzahl(int vorgabe = 0) const;

    // Reports every child element whose name bekannt does not hold, as damage under the reader's area: a
    // misspelt element would otherwise read as its default without a word.
    void meldeUnbekannte(const QList<QLatin1String>& bekannt) const;

    // The entries eintrag of the child list liste, in order. A list that is damaged, or holds an
    // element of another kind, is reported and read as empty, so that it costs the load nothing else.
    QList<TQuiranXmlLeser> eintraege(QLatin1String liste, QLatin1String eintrag) const;
    QList<TQuiranXmlLeser> eintraege(QLatin1String liste, QLatin1String eintrag,
                                     const t_LocalizedString& bereich) const;

private:
    TQuiranXmlLeser(const TQuiranTools* tools, std::shared_ptr<const TVizuruzIndex> index, int element,
                    std::shared_ptr<const t_LocalizedString> bereich);
    int kind(QLatin1String tag) const;
    // The text of the child tag, trimmed; nullopt-like empty view with vorhanden false when it is not
    // there.
    bool wert(QLatin1String tag, QStringView& text) const;
    // The integer of text within [von, bis]; vorgabe, reported for tag, for any other text.
    int ganzzahlAus(QAnyStringView tag, QStringView text, double von, double bis, int vorgabe) const;
    void meldeWert(QAnyStringView tag, QStringView text) const;

    const TQuiranTools* tools = nullptr;
    std::shared_ptr<const TVizuruzIndex> index;
    int e = -1; // the element read; -1: none
    std::shared_ptr<const t_LocalizedString> bereich;
    // The child found last: values are read in the order they are written.
    mutable int zuletzt = -1;
};
