#pragma once

// The maker's general helper routines: tolerant number readers, text and code-page helpers,
// folders, shell and versions. Routines that need widgets live in foundation/gui.

#include <QByteArray>
#include <QString>

// Text to number; never throws. "." is the decimal separator whatever the locale; a comma at the
// first invalid place counts as one, and a trailing rest is ignored. Unreadable text gives 0.
double StrToFloatTolerant(const QString& text);
// Text to integer; decimal, or hexadecimal after "$", "x" or "0x". The first invalid character ends
// the number; the sign of a leading minus is kept. Unreadable text gives 0.
int StrToIntTolerant(const QString& text);

// The ANSI code page of the files the program reads and writes is Windows-1252, the OEM code page of
// the GAEB files is 850, each from a fixed table. Characters a code page cannot hold become "?".
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);
QByteArray toOem850(const QString& text);
QString fromOem850(const QByteArray& bytes);
