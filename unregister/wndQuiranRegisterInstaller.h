#pragma once

// The uninstall helper quiran-unregister: takes back, for the user it runs as, what the per-user
// desktop registration (script/install-desktop) set up, and disables the heat-exchanger engine of a
// per-user installation. Files of a system-wide installation belong to the package manager; the helper
// never touches them. Nothing here asks the user anything and nothing throws.

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <chrono>

// The names the registration uses (data/desktop and script/install-desktop must agree with them).
inline constexpr QLatin1String QUIRAN_MIMETYP("application/x-quiran");
inline constexpr QLatin1String QUIRAN_DESKTOP_EINTRAG("quiran.desktop");
inline constexpr QLatin1String QUIRAN_MIME_PAKET("quiran.xml");
inline constexpr QLatin1String QUIRAN_SYMBOL("quiran.svg");
// The program a desktop entry of ours starts.
inline constexpr QLatin1String QUIRAN_PROGRAMM("quiran");

// The engine folder below the program folder and the name that disables it: motorPfade
// (foundation/QuiranMotorordner.h), the same the program loads the engine from.
inline constexpr int MOTOR_UMBENENNEN_VERSUCHE = 5;
inline constexpr std::chrono::milliseconds MOTOR_UMBENENNEN_PAUSE{500};

// Longest wait for one cache tool; a hung tool is killed.
inline constexpr std::chrono::milliseconds WERKZEUG_ZEITLIMIT{20000};

// The per-user folders of the desktop, each without a trailing "/".
struct t_Benutzerordner {
    QString daten;         // $XDG_DATA_HOME, else ~/.local/share
    QString konfiguration; // $XDG_CONFIG_HOME, else ~/.config
    QString home;
    // The system-wide folders ($XDG_DATA_DIRS, $XDG_CONFIG_DIRS, else their defaults): a user folder that
    // is one of them holds an installation's files, never a user's registration.
    QStringList systemDaten;
    QStringList systemKonfiguration;
};

// What became of the engine folder.
enum class t_Motorordner {
    KEINER,             // there is none below the program folder
    STILLGELEGT,        // renamed by this run
    SCHON_STILLGELEGT,  // the disabled name exists; the folder stays where it is
    SYSTEMINSTALLATION, // not the user's own folder: left alone
    NICHT_UMBENANNT,    // every try to rename it failed
};

// What one run did.
struct t_Abmeldung {
    QStringList entfernt; // files removed
    QStringList fremd;    // files under our names that belong to another program: kept
    QStringList system;   // user folders that are system folders: left alone
    QStringList fehler;   // what could not be removed, rewritten or refreshed
    int zuordnungen = 0;  // associations taken out of mimeapps.list files
    t_Motorordner motorordner = t_Motorordner::KEINER;
    QString motorPfad; // the engine folder, when there is one
};

// The folders from the environment; a relative XDG variable is ignored, as the desktop does.
t_Benutzerordner benutzerordnerAusUmgebung();

// The file without every association of `eintrag` in the groups "Default Applications", "Added
// Associations" and "Removed Associations": the desktop id goes out of each list, a line whose list
// becomes empty goes out entirely. Every other byte (other programs' ids, comments, other groups,
// line ends) stays as it was. `entfernt` counts the ids taken out.
QByteArray ohneZuordnungen(const QByteArray& liste, QLatin1String eintrag, int& entfernt);

// Whether a file under one of our names is ours: a desktop entry whose Exec starts the program
// "quiran"; a MIME package that declares our type and nothing else; an SVG whose title is "Quiran".
// Unreadable or malformed content is never ours.
bool istUnserDesktopEintrag(const QByteArray& inhalt);
bool istUnserMimePaket(const QByteArray& inhalt);
bool istUnserSymbol(const QByteArray& inhalt);

// Removes the MIME package, the desktop entry, the icon and the associations that point at our entry
// below the user's folders, and refreshes the caches of the folders it changed. A user folder that is a
// system folder is left alone.
void UnregisterFileExtension(const t_Benutzerordner& ordner, t_Abmeldung& ergebnis);

// Renames the engine's root below root to its disabled name (motorPfade) unless the disabled name exists, and
// only when the folder belongs to the running user and lies inside `home` (a per-user installation). Up to
// MOTOR_UMBENENNEN_VERSUCHE tries, `pause` apart.
t_Motorordner DisableEngineFolder(const QString& root, const QString& home,
                                  std::chrono::milliseconds pause = MOTOR_UMBENENNEN_PAUSE);

// Every step in order; a failing step never stops the next.
t_Abmeldung UnregisterAll(const t_Benutzerordner& ordner, const QString& root);

// The one line the helper prints for `benutzer`: what was removed, kept or left alone.
QString abschlusszeile(const t_Abmeldung& ergebnis, const QString& benutzer);
// 0 when everything registered is gone (or nothing was registered), 1 when something stayed.
int exitCode(const t_Abmeldung& ergebnis);

// Writes text and a line end to standard output when flag is set; write errors are ignored.
void WriteLog(const QString& text, bool flag);
// The folder of the running program, with a trailing "/".
QString ExeDirectory();
// The program: unregisters for the running user with the program folder as root, prints the line and
// returns the exit code.
int RunUnregister();
