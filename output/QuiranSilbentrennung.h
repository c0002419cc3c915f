#pragma once

// Where a word may be parted at a line's end: the hyphenation patterns of the document's language, read
// by libhyphen from the system's hyphen folder (/usr/share/hyphen), which the packages hyphen-de,
// hyphen-en-gb and hyphen-cs fill.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <QHash>

struct _HyphenDict;

class TSilbentrennung {
public:
    // The patterns of a language, read at their first use and kept for the program's life: the file of
    // the locale's language and territory ("hyph_de_DE.dic"), else the language's own ("hyph_de.dic").
    // Safe to call from any thread; reading the German patterns takes about a second, so a caller asks
    // only when a word must be parted, and a caller that asks while they are read waits for them.
    static const TSilbentrennung& fuer(const QLocale& sprache);
    // Reads the patterns of a language on a thread of Qt's global pool, so that the first document
    // that parts a word finds them read: the program does it at its start for its language.
    static void ladeImVoraus(const QLocale& sprache);

    // Whether the pattern file was found and read. Without it no word is parted between syllables: a
    // word wider than its place is then cut where its line is full (see setzeZeilen), and the program
    // says once on its standard error which file it missed and which package brings it.
    bool vorhanden() const { return dict != nullptr; }
    // The file read, or where none was found the first one looked for.
    QString datei() const { return pfad; }

    // Where the word may be parted: the positions before which a line may end with a hyphen, ascending.
    // Only inside a run of letters, each run looked up on its own ("Sole/Wasser", "Anforderung:"), where
    // the patterns allow it, with at least two letters (or the patterns' own minimum) on either side.
    // None without patterns, none where the patterns would change the word's spelling at the break, and
    // none in a run the pattern file's character set cannot write.
    QList<qsizetype> trennstellen(QStringView wort) const;

    // The folder searched; tests point it elsewhere. Patterns read before from another folder stay as
    // they are, for that folder.
    static void setOrdner(const QString& ordner);
    static QString ordner();

    ~TSilbentrennung();
    TSilbentrennung(const TSilbentrennung&) = delete;
    TSilbentrennung& operator=(const TSilbentrennung&) = delete;

private:
    TSilbentrennung(const QString& ordner, const QLocale& sprache);
    // The patterns of sprache in ordner, read once; the caller holds the store's lock.
    static const TSilbentrennung& ausOrdner(const QString& ordner, const QLocale& sprache);
    void trenneLauf(QStringView lauf, qsizetype beginn, QList<qsizetype>& stellen) const;

    _HyphenDict* dict = nullptr;
    QString pfad;
    // The byte of the pattern file's character set for each character it holds, for sets of one byte a
    // character; patterns in UTF-8 need none.
    bool utf8 = false;
    QHash<char16_t, char> bytes;
    // The fewest letters in front of a break and behind it.
    int links = 2;
    int rechts = 2;
};
