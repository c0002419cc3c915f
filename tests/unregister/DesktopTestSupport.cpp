#include "DesktopTestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

// The limit applies to the start and to the run separately. On both early returns the code stays
// -1 and the output empty; after a crash beendet is false but the output is filled in.
t_Prozess fuehreAus(const QString& programm, const QStringList& argumente,
                    const QProcessEnvironment& umgebung, int ms) {
    t_Prozess ergebnis;
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.start(programm, argumente);
    if (!prozess.waitForStarted(ms))
        return ergebnis;
    if (!prozess.waitForFinished(ms)) {
        prozess.kill();
        // Collects the killed process before the QProcess object goes away.
        prozess.waitForFinished(1000);
        return ergebnis;
    }
    ergebnis.beendet = prozess.exitStatus() == QProcess::NormalExit;
    ergebnis.code = prozess.exitCode();
    ergebnis.ausgabe = QString::fromLocal8Bit(prozess.readAllStandardOutput());
    ergebnis.fehler = QString::fromLocal8Bit(prozess.readAllStandardError());
    return ergebnis;
}

QProcessEnvironment desktopUmgebung(const QString& home) {
    // Starts from the real environment so that PATH and the like stay and the tools are found. The
    // session variables must go because xdg-mime chooses its method by them.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
                             "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                             "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        umgebung.remove(QLatin1String(name));
    umgebung.insert(QStringLiteral("HOME"), home);
    umgebung.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
    return umgebung;
}

QString fehlendesWerkzeug() {
    for (const char* werkzeug :
         {"update-mime-database", "update-desktop-database", "desktop-file-validate", "xdg-mime", "gio"})
        if (QStandardPaths::findExecutable(QLatin1String(werkzeug)).isEmpty())
            return QLatin1String(werkzeug);
    return {};
}

bool legeProgrammAn(const QString& pfad, const QString& notiz) {
    QDir().mkpath(QFileInfo(pfad).path());
    // The shell prints each argument on a line of its own, unchanged even with blanks or a dollar
    // sign. The note's path stands in single quotes and so must not contain one itself.
    QByteArray skript("#!/bin/sh\nprintf '%s\\n' \"$@\" > '");
    skript += QFile::encodeName(notiz) + "'\n";
    return schreibeDatei(pfad, skript) &&
           QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
}

QString standardProgramm(const QString& mimeTyp, const QProcessEnvironment& umgebung) {
    return fuehreAus(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("default"), mimeTyp}, umgebung)
        .ausgabe.trimmed();
}

QString inhaltstyp(const QString& datei, const QProcessEnvironment& umgebung) {
    const QString ausgabe = fuehreAus(QStringLiteral("gio"),
                                      {QStringLiteral("info"), QStringLiteral("-a"),
                                       QStringLiteral("standard::content-type"), datei},
                                      umgebung)
                                .ausgabe;
    const QString schluessel = QStringLiteral("standard::content-type: ");
    // From a line "standard::content-type: text/plain" this takes the rest up to the line end,
    // text/plain; without the key the result is empty.
    const qsizetype pos = ausgabe.indexOf(schluessel);
    return pos < 0 ? QString() : ausgabe.mid(pos + schluessel.size()).section(u'\n', 0, 0).trimmed();
}

QString oeffneWieDateimanager(const QString& datei, const QString& notiz,
                              const QProcessEnvironment& umgebung) {
    if (fuehreAus(QStringLiteral("gio"), {QStringLiteral("open"), datei}, umgebung).code != 0)
        return {};
    // The program starts detached from gio; its note may take a moment.
    QDeadlineTimer frist(10000);
    while (!frist.hasExpired()) {
        const QByteArray inhalt = liesDatei(notiz);
        // The closing line end shows that the note is complete; an empty or half-written one is
        // read again. A note from an earlier start would be taken at once, so one notiz serves one
        // call.
        if (inhalt.endsWith('\n'))
            return QString::fromLocal8Bit(inhalt).trimmed();
        QThread::msleep(50);
    }
    return {};
}

QMap<QString, QByteArray> alleDateien(const QString& ordner) {
    QMap<QString, QByteArray> dateien;
    // Hidden entries are needed because the desktop data lies below .local and .config. Folders
    // are not recorded, so an empty one that comes or goes stays unseen.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        dateien.insert(QDir(ordner).relativeFilePath(pfad), liesDatei(pfad));
    }
    return dateien;
}

QStringList unterschiede(const QMap<QString, QByteArray>& vorher, const QMap<QString, QByteArray>& nachher) {
    QStringList pfade;
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        if (nachher.value(it.key(), QByteArray("\0fehlt")) != it.value())
            pfade << it.key();
    // Paths in both snapshots were dealt with above, so only new ones are added and none is listed
    // twice.
    for (auto it = nachher.cbegin(); it != nachher.cend(); ++it)
        if (!vorher.contains(it.key()))
            pfade << it.key();
    return pfade;
}
