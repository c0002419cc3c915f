#pragma once

#include "common/TestSupport.h"

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How a program run by a test ended.
struct t_Prozess {
    bool beendet = false; // false: it did not start, or it was killed after the time limit
    int code = -1;
    QString ausgabe;
    QString fehler;
};

// Runs a program to its end, at most `ms` long.
t_Prozess fuehreAus(const QString& programm, const QStringList& argumente,
                    const QProcessEnvironment& umgebung, int ms = 60000);

// A desktop user living in `home`: HOME set, no XDG_DATA_HOME or XDG_CONFIG_HOME (so the defaults below
// home apply), no desktop session or session bus, and of the system's data only /usr/share.
QProcessEnvironment desktopUmgebung(const QString& home);

// The first desktop tool the tests need that is not installed; empty when all are.
QString fehlendesWerkzeug();

// A stand-in for quiran at `pfad`: it writes its arguments, one a line, into `notiz`.
bool legeProgrammAn(const QString& pfad, const QString& notiz);

// The default application of a MIME type, as xdg-mime reports it.
QString standardProgramm(const QString& mimeTyp, const QProcessEnvironment& umgebung);
// The content type GIO (the file managers' library) gives a file.
QString inhaltstyp(const QString& datei, const QProcessEnvironment& umgebung);
// Opens a file as a file manager does (gio open) and waits a bounded time for `notiz` to appear;
// returns its content, empty when nothing was started.
QString oeffneWieDateimanager(const QString& datei, const QString& notiz,
                              const QProcessEnvironment& umgebung);

// The content of every file below a folder, by path relative to it.
QMap<QString, QByteArray> alleDateien(const QString& ordner);
// The paths whose content differs between two such snapshots, or that only one of them holds.
QStringList unterschiede(const QMap<QString, QByteArray>& vorher, const QMap<QString, QByteArray>& nachher);
