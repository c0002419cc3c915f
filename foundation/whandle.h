#pragma once

// The maker's general helper routines: tolerant number readers, numbers as text, folders, shell and
// versions (the code pages are foundation/Codepages.h). Routines that need widgets live in foundation/gui.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>

// Text to number; never throws. "." is the decimal separator whatever the locale; a comma at the
// first invalid place counts as one, and a trailing rest is ignored. Unreadable text gives 0.
double StrToFloatTolerant(const QString& text);
double StrToFloatTolerant(QStringView text);
// Text to integer; decimal, or hexadecimal after "$", "x" or "0x". The first invalid character ends
// the number; the sign of a leading minus is kept. Unreadable text gives 0.
int StrToIntTolerant(const QString& text);
int StrToIntTolerant(QStringView text);
// A number as the program stores it, read strictly: the whole text, blanks around it aside, is a real
// of the tolerant reader's grammar with "." or "," as its separator, and finite. Nothing for any other
// text, the empty one, "nan", "inf" and hexadecimal included.
std::optional<double> gespeicherteZahl(QStringView text);

// Folder of the per-user files of this library (window-state files, update settings), with a
// trailing "/". Empty until the program services set it; empty means the current working folder.
QString& SettingsDir();

struct TVersion {
    quint16 Major = 0;
    quint16 Minor = 0;
    quint16 Release = 0;
    quint16 Build = 0;
};

// Numbers as text, one routine per way the program shows or stores them. None throws; NaN and the
// infinities come out as Qt writes them ("nan", "inf"). The two that show a number to the user write a
// figure that rounds to 0 without a sign (never "-0,0").
// Fixed point with "." and no grouping whatever the locale, for SQL, files and the console
// ("%0.2f"): zahlTechnisch(1234.5, 2) is "1234.50". The binary value is rounded, ties away from zero.
QString zahlTechnisch(double x, int stellen);
// The user's number format with thousands separators ("%0.2n"): under de_DE zahlAnzeige(1234.5, 2) is
// "1.234,50". Rounds as zahlTechnisch does.
QString zahlAnzeige(double x, int stellen);
// The user's decimal separator without thousands separators, rounded half away from zero at the given
// decimals first (rundeAufStellen), so that a value just below a tie in binary rounds as written:
// under de_DE zahlGerundet(2.345, 2) is "2,35" and zahlGerundet(1234.5, 0) is "1235".
QString zahlGerundet(double x, int stellen);
// The same two in a given locale instead of the user's, for documents whose texts are in the program's
// chosen language: their numbers follow that language whatever the desktop runs in.
QString zahlAnzeige(double x, int stellen, const QLocale& locale);
QString zahlGerundet(double x, int stellen, const QLocale& locale);

// Decimal text, "-" for negative values, no grouping.
QString IntToText(int value);
// Empty text for 0.
QString IntToTextOrEmpty(int value);
// "0" characters in front (behind a minus sign) until the text is width characters long; a longer
// text stays as it is.
QString IntToTextZeroPadded(int value, int width);
// Cuts s to abs(width) characters or fills it with blanks: behind for width > 0, in front for width < 0.
void FixedWidth(QString& s, int width);
// Currency amount (four decimals) rounded half away from zero.
int RoundCurrency(double value);

// Opens a file, link or program: a link is a FileName containing "//" or a "mailto:" address, which
// goes to the mail program. A missing local file (a folder does not count) or a failure of the opener
// is reported in a German error box; a file that no program on this computer opens is reported as
// saved, in an information (meldeNichtGeoeffnet).
void ExecuteShell(const QString& FileName, const QString& Parameters = {}, const QString& Directory = {});

// What ExecuteShell hands its target to. The result follows the shell's convention: above 32 is
// success, 32 or less an error number. Replaceable so that tests never start anything.
using ShellOeffner =
    std::function<int(const QUrl& ziel, const QString& parameters, const QString& directory)>;
// nullptr restores the desktop's opener.
void setShellOeffner(ShellOeffner oeffner);
// The program through which the desktop's opener hands a target to the desktop ("xdg-open"; empty
// restores it). Its exit decides, after ExecuteShell has returned, whether the user is told that the
// target could not be opened.
void setDesktopOeffnerProgramm(const QString& programm);
// What the user is told when the desktop found nothing to open the target with: for a file, which the
// program opens after writing it, that it was saved and in which folder; else the folder or the link
// that could not be opened.
QString nichtGeoeffnetText(const QUrl& ziel);
// Tells the user so, through the dialog service: an information for a file, an error for the rest.
void meldeNichtGeoeffnet(const QUrl& ziel);

// The per-user data folder of the desktop with a trailing "/"; empty when it is unknown.
QString GetCommonAppDataDir();
// The temporary folder with a trailing "/".
QString GetTempDir();
// True for an existing folder; symbolic links are followed.
bool DirExists(const QString& Path);
// Deletes the folder with everything in it. A symbolic link is removed itself, never followed; each
// folder in it is emptied through its own opening (QuiranOrdner.h), so a folder swapped for a link
// meanwhile never leads the deletion out of the tree. Returns what could not be deleted (empty when
// everything is gone).
QStringList DeleteDirectoryTree(const QString& Path);

// Version of an executable. Linux executables carry no version resource, so only the running
// program knows its own (the application version "a.b.c[.d]"); any other file gives all zeros.
TVersion ReadFileVersion(const QString& FileName);
// Weighted difference over the first Parts fields (Major 2^48, Minor 2^32, Release 2^16, Build 1);
// positive when V1 is newer. Saturates instead of wrapping for huge differences.
qint64 CompareVersions(const TVersion& V1, const TVersion& V2, quint8 Parts);

// Bits counted from 1 = lowest; an out-of-range bit is never set and never changed.
bool IsBitSet(quint8 b, quint8 n);
quint16 ChangeBit(quint16 w, quint8 n, bool value);

// Writes V and a line end to standard output in a console program; does nothing in the GUI program.
void ConsoleWriteLn(const QVariant& V);
