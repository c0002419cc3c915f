#pragma once

// The files of a project folder kept whole: the three project files are replaced all or nothing, a
// rename moves the folder and its three files so that a later listing or load can finish it, and
// what a killed save or rename left behind is finished or undone before a folder is used again.

#include "foundation/Vizuruz_Converter.h"

#include <QString>

// How a project number found its folder below a base folder.
enum class t_Ordnersuche {
    GEFUNDEN,   // the folder of that name, or where a new one of that name goes
    UNGUELTIG,  // the number cannot name a folder there (or a symbolic link stands in its place)
    MEHRDEUTIG, // several folders differ from the number only in letter case, none matches exactly
};

struct t_Projektordner {
    t_Ordnersuche suche = t_Ordnersuche::UNGUELTIG;
    QString pfad; // with a trailing "/"; empty unless GEFUNDEN
};

// The content of the three project files.
struct t_Projektinhalt {
    QString kopf;    // the header file
    QString teile;   // the parts file
    QString starter; // the launcher file
};

// The folder of project nummer directly below basis. A folder of exactly that name wins; otherwise
// the one folder whose name differs only in letter case is that project (a restored backup may
// hold both "Q" and "q"); several of those and none exact give MEHRDEUTIG.
t_Projektordner sucheProjektordner(const QString& basis, const QString& nummer);

// Whether the folder and the file names made of nummer (with the side files of a save) would be
// longer than the file system below basis allows, counted in the bytes the names take on disk.
bool istProjektnummerZuLang(const QString& basis, const QString& nummer);

// Finishes or undoes what a killed save or rename left in the project folder ordner: afterwards it
// holds the whole previous or the whole new project, named after the folder, and no side files.
void stelleProjektordnerWieder(const QString& ordner);

// Brings back a project folder below basis that a killed replacing rename had set aside, unless a
// project of its name exists again; then the user had agreed to replace it, and it goes.
void stelleBasisordnerWieder(const QString& basis);

// Writes the three files of the project folder ordner (named after the folder) all or nothing:
// each is written whole beside its place first, and only then are the three put in place. A failure
// before that keeps the previous files; one while putting them in place is finished by the next
// listing or load.
t_Schreibergebnis schreibeProjektdateien(const QString& ordner, const t_Projektinhalt& inhalt);

// Renames the project folder alterOrdner to neuerOrdner (same base folder, trailing "/" optional)
// and its three project files with it; other files keep their names. False, with everything as it
// was, when a step fails.
bool benenneProjektordnerUm(const QString& alterOrdner, const QString& neuerOrdner);

// Sets the project folder ordner aside below its base folder for a rename that replaces it; the
// folder it went to, or empty when it could not be moved.
QString legeProjektordnerBeiseite(const QString& ordner);
// Puts a folder set aside back to its name.
bool holeProjektordnerZurueck(const QString& beiseite);
