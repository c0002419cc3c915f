#pragma once

// Words whose breaks the hyphenation patterns of a language get wrong, with their right breaks and their
// joints: the exceptions a typesetter keeps beside the patterns. The German patterns of hyphen-de part
// many compounds of our texts and catalogue inside a syllable or across a joint ("Druckhaltes-tation",
// "Schnel-lentlüfter"), and neither they nor the Czech ones of hyphen-cs tell a compound's joints from
// its other breaks ("Druckhal-testation", "etyleng-lykol"), so a line ending at the last break that fits
// passes over a joint that would have fitted. The list holds whole words and the members compounds are
// made of; a listed word counts inside a longer word only as a whole member of it (see
// trenneMitAusnahmen).

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

// Where a word may be parted: the positions before which a line may end, ascending, and of them the
// joints of a compound.
struct t_Trennung {
    QList<qsizetype> stellen;
    QList<qsizetype> fugen;
};

struct t_Trennausnahme {
    // In small letters.
    QString wort;
    // The positions before which a line may end, ascending; of them, the joints.
    QList<qsizetype> stellen;
    QList<qsizetype> fugen;
};

// How many first letters of a word the index over a list's words reads: no listed word is shorter.
inline constexpr qsizetype INDEX_BUCHSTABEN = 3;

struct t_Trennausnahmen {
    // The longest first.
    QList<t_Trennausnahme> woerter;
    // The positions in woerter of the words by their first INDEX_BUCHSTABEN letters (longest first), so
    // that a look-up asks a few words at each place of a run instead of the whole list.
    QHash<quint64, QList<qsizetype>> index;
    // The endings a listed word may take at a word's end ("Druckhaltestation|en", "etylenglykol|u").
    QStringList endungen;
};

// The exceptions of the locale's language; empty for a language without any.
const t_Trennausnahmen& trennausnahmen(const QLocale& sprache);

// An exception written as the list writes it: "-" between syllables, "=" at a joint
// ("druck=hal-te=sta-ti-on").
t_Trennausnahme trennausnahme(QStringView geschrieben);

// The breaks of a run of letters (in small letters) whose patterns give the places muster. The run is read
// as a row of members: listed words, a joining "s" behind one, an ending at the run's end behind one, and
// stretches the list does not know; the row that leaves the fewest letters unknown, then has the fewest
// members, is taken. A listed word is a member only where the patterns part the run at its start (behind
// a joining "s" also where they part it before the "s": "Stillstand-stemperatur"), so that a listed word
// inside a word it is no member of counts for nothing ("wäh-rend" holds no "end", "Reinhaltung" no
// "inhalt"); a compound whose joint the patterns miss is listed whole. An unknown stretch follows a listed
// word only where the patterns part the run there. A listed word is parted where the list parts it, but
// one with an ending keeps the patterns' places in its last syllable, which the ending changes
// ("Stel-len", "Leis-tun-gen"); the places where members meet are joints, no place one letter beside a
// joint stays, and elsewhere the patterns decide. A run without a listed member keeps the patterns'
// places. The list's words are found through its index, a few at each place of the run.
t_Trennung trenneMitAusnahmen(QStringView klein, const QList<qsizetype>& muster,
                              const t_Trennausnahmen& liste);
