#pragma once

// The part case of quiran-bench: "--teil NAME" (the part's XML key, such as nurEntgasung, or heizung for
// the heating plant) takes that part from the new-project template and sizes it again and again, in
// alternating rounds of two schemes: with one of its inputs set to a new value before every sizing, as
// when a user types, so that no sizing is reused; and with that input alternating between two values,
// as when a user sets it back. It prints the milliseconds per sizing of each with its statements and
// those answered from memory; a part whose sizings ask the product database and asked it less than once
// per sizing kept sizings as unchanged, which the run reports as a failure. With --pdf, --report and
// --gaeb it writes the part's outputs. --dxf is refused: the heating plant's schematic is written by the
// full run.

#include <QString>
#include <QStringList>

class TQuiranTools;
struct TBerichtDateien;

// The names the case knows, as "--help" lists them.
QStringList benchTeilNamen();

// Takes "--teil NAME" out of the arguments, wherever it stands, so that the positional arguments keep
// their places. False when the option stands without its name.
bool nimmTeilOption(int& argc, char** argv, QString& teil);

// Runs the case on the part of that key; the exit code: 2 for a part the case does not know, 1 when
// sizings were kept as unchanged, the part found no solution or a file could not be written, else 0.
int benchTeil(TQuiranTools* tools, const QString& teil, int laeufe, const QString& pdfDatei,
              TBerichtDateien& berichte);
