#pragma once

// The report case of quiran-bench: "--report FILE" writes the text report and "--gaeb FILE" the priced
// GAEB file (".d82") of a program part (the 500 kW plant, or the part of --teil), so that both can be
// checked from outside, and the time each took is printed.

#include "foundation/QuiranXmlKonstanten.h"

#include <QString>
#include <QStringList>

class TQuiranTools;

struct TBerichtDateien {
    QString bericht;
    QString gaeb;
    // What the writes report, printed after the table of timings; lines to standard error in fehler.
    QStringList meldungen;
    QStringList fehler;
    bool leer() const { return bericht.isEmpty() && gaeb.isEmpty(); }
};

// Takes "--report FILE" and "--gaeb FILE" out of the arguments, wherever they stand, so that the
// positional arguments keep their places. False when an option lacks its file.
bool nimmBerichtOptionen(int& argc, char** argv, TBerichtDateien& dateien);

// Writes the files of the part the services object holds now and notes what happened; was names the
// part in the notes.
void schreibeBerichte(TQuiranTools* tools, TBerichtDateien& dateien, t_enumProgrammteil teil = HEIZUNGSANLAGE,
                      const QString& was = QStringLiteral("the 500 kW plant"));
// Prints the notes; the exit code: 1 when a file could not be written, else 0.
int meldeBerichte(const TBerichtDateien& dateien);
