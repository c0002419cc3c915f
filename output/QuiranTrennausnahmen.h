#pragma once

// Words whose breaks the hyphenation patterns of a language get wrong, with their right breaks and their
// joints: the exceptions a typesetter keeps beside the patterns. The German patterns of hyphen-de part
// many compounds of our texts and catalogue inside a syllable or across a joint ("Druckhaltes-tation",
// "Schnel-lentlüfter"), and neither they nor the Czech ones of hyphen-cs tell a compound's joints from
// its other breaks ("Druckhal-testation", "etyleng-lykol"), so a line ending at the last break that fits
// passes over a joint that would have fitted. The list holds whole words and the members compounds are
// made of; a listed word counts inside a longer word only as a whole member of it (see
// trenneMitAusnahmen).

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

struct t_Trennausnahmen {
    // The longest first.
    QList<t_Trennausnahme> woerter;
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
// members, is taken. A listed word follows an unknown stretch only where the patterns part the run at its
// start or one letter before it (the joining "s" of "Stillstand-stemperatur", the consonant of
// "Wasse-rinhalt"), and an unknown stretch follows a listed word only where they part the run there, so
// that a listed word counts only as a whole member ("Reinhaltung" holds no "inhalt"). A listed word is
// parted where the list parts it; the places where members meet are joints, no place one letter beside a
// joint stays, and elsewhere the patterns decide. A run without a listed member keeps the patterns' places.
t_Trennung trenneMitAusnahmen(QStringView klein, const QList<qsizetype>& muster,
                              const t_Trennausnahmen& liste);
