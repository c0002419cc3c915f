#pragma once

// Text to the bytes of the single-byte code pages the program's files and the tender files are written
// in, and back: tables of our own rather than the system's converters, so that a file reads and
// writes alike on every system.

#include <QByteArray>
#include <QString>

// The ANSI code page of the files the program reads and writes is Windows-1252, the OEM code page of
// the GAEB files is 850, each from a fixed table. Characters a code page cannot hold become "?".
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);
QByteArray toOem850(const QString& text);
QString fromOem850(const QByteArray& bytes);

// The two code-page families of the documents' languages, as a system set up for the language has
// them: Western European (ANSI Windows-1252, OEM 850) and Central European (ANSI Windows-1250, OEM 852,
// the one that holds the Czech letters).
enum class t_Codepage { WESTEUROPAEISCH, MITTELEUROPAEISCH };
// The family of a language's Windows character set: 238 (Central European) gives the Central European
// pages, every other the Western European ones.
t_Codepage codepageZumZeichensatz(int charset);
// The numbers of the family's ANSI (1252, 1250) and OEM (850, 852) code pages.
int ansiCodepage(t_Codepage codepage);
int oemCodepage(t_Codepage codepage);
// The family's ANSI and OEM code pages, each from a fixed table; the Western European ones are
// toAnsi, fromAnsi, toOem850 and fromOem850. A character the code page cannot hold becomes "?".
QByteArray toAnsi(const QString& text, t_Codepage codepage);
QString fromAnsi(const QByteArray& bytes, t_Codepage codepage);
QByteArray toOem(const QString& text, t_Codepage codepage);
QString fromOem(const QByteArray& bytes, t_Codepage codepage);
// The text as the GAEB files want it: through the ANSI code page into the OEM code page of the family,
// code page 850 unless told otherwise.
QByteArray StrToOem(const QString& text, t_Codepage codepage = t_Codepage::WESTEUROPAEISCH);
// The text with every character that StrToOem would write as "?" in the family's pages put in a form
// those pages hold: "<=" for "≤", straight quotes for typographic ones, "<>" for "≠", "..." for "…", a
// letter without the accent the page lacks. A form may be longer than its character, so a text goes
// through here before it is laid out in records. Only a character with no such form stays as it is.
QString schreibbarInCodepage(const QString& text, t_Codepage codepage = t_Codepage::WESTEUROPAEISCH);
