#pragma once

// How the documents set a text anew into lines: the printout's paragraphs and article texts, the text
// report and the tender file break their lines by the same rules, each measuring a line its own way
// (page units of a font, or characters).

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

// Whether a line fits its place.
using t_ZeilePasst = std::function<bool(const QString& zeile)>;

// The pieces of a text that a line break may not divide, in their order: its words (split at every run
// of blanks and line ends; a non-breaking blank joins), where a label ("Länge:") takes the word after it
// along, a number ("111", "4,37", "20/10", or the dash of a missing value) its unit, a one-letter
// preposition or conjunction ("k", "s", "v", "z", "o", "u", "a", "i", which Czech typesetting never leaves
// at a line's end; in capitals only at a sentence's start) the word after it, a designation ("R", "Rp",
// "DN", "VS", "(BX") or a name ("Undrolis 6 M") its number, and the name in front of a model's series
// with a number ("Dorviken VS 1", but not in front of a thread's size "R 1/2") both; a slash stands with
// the word before it, and between two values with both ("-4,0 °C / 2,0 °C"), and a unit in brackets
// ("(kW)") with the word it follows. A text of blanks gives none.
QStringList umbruchBausteine(const QString& text);

// How a word wider than a line is cut: with a hyphen that marks the cut, or without one where the lines
// are records that a reader joins again (the tender file).
enum class t_Schnittmarke { BINDESTRICH, KEINE };

// The text set into lines that fit. A text that fits and holds no line end is its one line, as it is; an
// empty text too. Else its pieces fill one line after the other with one blank between them, and the
// text's leading blanks stand in front of its first line. A piece wider than a line is broken behind
// its labels, then between names and numbers (keeping a value's unit, a preposition's word and a
// designation's number), then between its words, and only a word wider than a line within itself, each
// line taking as much as fits: up to a slash or hyphen of the word where there is one, else up to the
// last place that the hyphenation patterns of the language sprache allow (TSilbentrennung), with a
// hyphen that marks the cut as marke asks. Only where no such place fits (a syllable wider than the
// line, or no patterns for the language) is the word cut where the line is full, with the mark where
// one character fits beside it. The patterns are those of TSilbentrennung::fuerDokument: on the GUI
// thread of the program, where they are not read yet, the call throws t_TrennmusterAusstehend inside a
// TTrennmusterBedarf (see bereiteDokumentVor) and cuts the word where the line is full outside one.
QStringList setzeZeilen(const QString& text, const t_ZeilePasst& passt, const QLocale& sprache,
                        t_Schnittmarke marke = t_Schnittmarke::BINDESTRICH);
// The same for lines of at most breite characters.
QStringList setzeZeilen(const QString& text, int breite, const QLocale& sprache,
                        t_Schnittmarke marke = t_Schnittmarke::BINDESTRICH);

// The text of a table cell set into lines of at most breite characters: as setzeZeilen sets it, unless a
// line that ends behind the slash or hyphen joining two words of letters ("kotel/přetlakový",
// "Mindestbetriebs-/Vordruck"), with two letters at least on either side, gives fewer lines. setzeZeilen
// moves such a word whole to the next line where it fits there, which can cost a cell its second line:
// "Ocelový kotel/přetlakový hořák" in 21 characters takes "Ocelový kotel/" and "přetlakový hořák" rather
// than three lines. Of the settings that save lines, the fewest lines are taken, and of them the one
// whose first line ends latest.
QStringList setzeZelle(const QString& text, int breite, const QLocale& sprache);

// The length of the longest part of a text that no line break divides but a hyphenation: a word, or the
// part of a compound up to and with its slash or hyphen, behind which a line may end. A column at least
// that wide never parts a word.
int laengstesWort(const QString& text);

// The lines of an article's catalogue text in a column: lines that fit stay as the catalogue set them,
// except that a one-letter preposition or conjunction at a line's end goes on with its word to the next
// line; a paragraph of prose with a wider line is set anew as one; a wider line of fields ("Länge:
// 111 mm") loses its padding and breaks between its fields, each label with all its words and its value,
// and a field wider than a line behind its label ("Primär Ein/Aus:" | "80,0 °C / 60,0 °C"); a wider
// indented line without a label loses its padding and breaks between its pieces. An empty line ends a
// paragraph and stays. Words are parted as setzeZeilen parts them.
QStringList setzeArtikeltext(const QStringList& text, const t_ZeilePasst& passt, const QLocale& sprache);
