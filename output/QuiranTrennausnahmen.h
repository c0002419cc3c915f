#pragma once

// Words whose breaks the hyphenation patterns of a language get wrong, with their right breaks: the
// exceptions a typesetter keeps beside the patterns. The German patterns of hyphen-de part many
// compounds of our texts and catalogue inside a syllable or across a joint ("Druckhaltes-tation",
// "Schnel-lentlüfter"), or not at a joint at all; such a word stands here with every place where a line
// may end. A listed word inside a longer compound is parted as listed, and where it starts or ends
// there, the compound has a joint (see TSilbentrennung::trennstellen).

#include <QList>
#include <QLocale>
#include <QString>

struct t_Trennausnahme {
    // In small letters.
    QString wort;
    // The positions before which a line may end, ascending.
    QList<qsizetype> stellen;
};

// The exceptions of the locale's language, the longest words first; empty for a language without any.
const QList<t_Trennausnahme>& trennausnahmen(const QLocale& sprache);

// An exception written as the list writes it, a hyphen at each break ("druck-hal-te-sta-ti-on").
t_Trennausnahme trennausnahme(QStringView geschrieben);
