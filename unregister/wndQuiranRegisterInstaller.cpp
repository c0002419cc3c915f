/*
 * Takes back one user's desktop registration and disables the engine folder beside the helper.
 * RunUnregister collects the user's folders, UnregisterAll works through them, and one t_Abmeldung
 * passes by reference through the registration steps, gathering removed files, foreign files,
 * system folders and failures. A file is deleted only after its content has been recognised by the
 * matching istUnser function, never for its name alone. A failed step is noted and the remaining
 * steps still run. The closing line and the exit code are both derived from that record at the
 * end, so whatever is not noted there stays invisible to the caller.
 */
#include "unregister/wndQuiranRegisterInstaller.h"

#include "foundation/QuiranMotorordner.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QXmlStreamReader>

#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace {

// Larger files under our names are no files of ours; reading stops there.
constexpr qint64 HOECHSTE_GROESSE = 1 << 20;

// An unset, empty or relative value counts as not given and yields the default; a relative one
// would otherwise depend on the directory the helper was started in.
QString xdgOrdner(const char* variable, const QString& vorgabe) {
    const QString wert = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(wert) ? QDir::cleanPath(wert) : vorgabe;
}

QStringList xdgOrdnerliste(const char* variable, const QStringList& vorgabe) {
    // Relative parts are dropped one by one, so "/a/:b:/c" gives "/a" and "/c". The default
    // applies only when no absolute part is left.
    QStringList liste;
    for (const QString& ordner : qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(ordner))
            liste << QDir::cleanPath(ordner);
    return liste.isEmpty() ? vorgabe : liste;
}

// Compared as the file system sees them, so that a link or a detour in a path does not hide a system
// folder.
bool istEinerVon(const QString& ordner, const QStringList& liste) {
    // The canonical path is empty for a folder that does not exist. Without the isEmpty check
    // below, two missing folders would count as the same one; for them only the comparison of the
    // cleaned text remains.
    const QString echt = QFileInfo(ordner).canonicalFilePath();
    for (const QString& kandidat : liste)
        if (QDir::cleanPath(ordner) == kandidat ||
            (!echt.isEmpty() && echt == QFileInfo(kandidat).canonicalFilePath()))
            return true;
    return false;
}

// A FIFO or device under one of our names would block the read: only regular files are read.
QByteArray liesDatei(const QString& pfad, qint64 grenze) {
    // isFile follows links, so a link to a regular file is read. A file that is missing, no
    // regular file or cannot be opened gives empty content, which none of the istUnser functions
    // accepts.
    if (!QFileInfo(pfad).isFile())
        return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.read(grenze);
}

// A value of a desktop entry as text: the escapes of the format's strings resolved.
QString desktopWert(const QByteArray& roh) {
    const QString wert = QString::fromUtf8(roh);
    QString aus;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it stands.
        if (wert[i] != u'\\' || i + 1 == wert.size()) {
            aus += wert[i];
            continue;
        }
        // The increment consumes the escaped character, so in "\\s" the second backslash is not
        // taken for the start of a new escape: the result is "\s", not a blank. An unknown escape
        // loses only its backslash.
        const QChar c = wert[++i];
        aus += c == u's'   ? QChar(u' ')
               : c == u'n' ? QChar(u'\n')
               : c == u't' ? QChar(u'\t')
               : c == u'r' ? QChar(u'\r')
                           : c;
    }
    return aus;
}

// The program of an Exec line: a double-quoted first argument with its backslash escapes, or the text
// up to the first blank.
QString erstesArgument(const QString& exec) {
    if (!exec.startsWith(u'"'))
        return exec.section(u' ', 0, 0);
    QString programm;
    for (qsizetype i = 1; i < exec.size(); ++i) {
        if (exec[i] == u'"')
            return programm;
        // The character after a backslash is taken literally, so an escaped quote does not end the
        // argument. This is the second round of unescaping: "a\\$b" in the file comes out of
        // desktopWert as "a\$b" and leaves here as "a$b".
        if (exec[i] == u'\\' && i + 1 < exec.size())
            ++i;
        programm += exec[i];
    }
    return {}; // no closing quote: a broken line names no program
}

// Removes the file when it is ours; a file under our name that is not is kept and noted.
bool entferneWennUnser(const QString& pfad, bool (*istUnser)(const QByteArray&), t_Abmeldung& ergebnis) {
    // exists() follows links and is false for a dangling one, hence the extra isSymLink. A
    // dangling link then reads as empty and is noted as foreign, while a name that is not there at
    // all leaves no note.
    const QFileInfo info(pfad);
    if (!info.exists() && !info.isSymLink())
        return false;
    if (!istUnser(liesDatei(pfad, HOECHSTE_GROESSE))) {
        ergebnis.fremd << pfad;
        return false;
    }
    // A link is removed itself; what it points at is not ours to delete.
    if (!QFile::remove(pfad)) {
        ergebnis.fehler << pfad;
        return false;
    }
    ergebnis.entfernt << pfad;
    // True means that the file is really gone; the caller refreshes the matching cache only then.
    return true;
}

// The lists of the user's associations the desktop reads, desktop-specific ones included.
QStringList mimeappsListen(const t_Benutzerordner& ordner) {
    // The hyphen in the pattern below keeps this plain mimeapps.list from being listed twice.
    QStringList listen{ordner.konfiguration + QLatin1String("/mimeapps.list")};
    const QDir konfiguration(ordner.konfiguration);
    for (const QString& name : konfiguration.entryList({QStringLiteral("*-mimeapps.list")}, QDir::Files))
        listen << konfiguration.filePath(name);
    listen << ordner.daten + QLatin1String("/applications/mimeapps.list");
    return listen;
}

void entferneZuordnungen(const t_Benutzerordner& ordner, t_Abmeldung& ergebnis) {
    for (const QString& pfad : mimeappsListen(ordner)) {
        if (!QFileInfo(pfad).isFile())
            continue;
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            ergebnis.fehler << pfad;
            continue;
        }
        const QByteArray alt = datei.readAll();
        datei.close();
        int entfernt = 0;
        const QByteArray neu = ohneZuordnungen(alt, QUIRAN_DESKTOP_EINTRAG, entfernt);
        // A list without our entry is not written at all, so its content and time stamp stay as
        // they are.
        if (entfernt == 0)
            continue;
        bool fehler = false;
        TVizuruz::saveAnsiFile(neu, fehler, pfad, false);
        // The associations are counted only once the shortened list has been saved; after a failed
        // save they do not appear in the closing line.
        if (fehler)
            ergebnis.fehler << pfad;
        else
            ergebnis.zuordnungen += entfernt;
    }
}

// Refreshes a cache the desktop keeps of a folder, when there is one; the tool gets a bounded time.
void aktualisiereZwischenspeicher(const QString& werkzeug, const QString& ordner, const QString& cache,
                                  t_Abmeldung& ergebnis) {
    if (!QFileInfo::exists(QDir(ordner).filePath(cache)))
        return;
    QProcess prozess;
    prozess.setProgram(werkzeug);
    prozess.setArguments({ordner});
    prozess.setStandardOutputFile(QProcess::nullDevice());
    prozess.setStandardErrorFile(QProcess::nullDevice());
    prozess.start();
    const int zeit = int(WERKZEUG_ZEITLIMIT.count());
    // The limit applies to the start and to the run separately, so a hanging tool can take up to
    // twice that time, plus the second granted after kill(). A tool that is not installed fails at
    // the start and is noted in the same way.
    if (!prozess.waitForStarted(zeit) || !prozess.waitForFinished(zeit)) {
        prozess.kill();
        prozess.waitForFinished(1000);
        ergebnis.fehler << werkzeug;
        return;
    }
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        ergebnis.fehler << werkzeug;
}

bool gehoertBenutzer(const QString& ordner) {
    const QFileInfo info(ordner);
    return info.exists() && info.ownerId() == uint(geteuid());
}

// A per-user installation: the folder and the one that holds it belong to the user and lie in the home
// folder. A home of "/" would make every folder the user's.
bool istBenutzerinstallation(const QString& motor, const QString& home) {
    // Both paths are resolved first, so a link in the home folder that leads to an engine folder
    // elsewhere does not pass for a per-user installation.
    const QString pfad = QFileInfo(motor).canonicalFilePath();
    const QString heim = QFileInfo(home).canonicalFilePath();
    if (pfad.isEmpty() || heim.isEmpty() || heim == QLatin1String("/"))
        return false;
    // The added slash keeps "/home/ab2/x" from matching the home "/home/ab". It also rules out the
    // home folder itself.
    if (!pfad.startsWith(heim + u'/'))
        return false;
    // The parent is checked too because renaming a folder changes the directory that holds it.
    return gehoertBenutzer(pfad) && gehoertBenutzer(QFileInfo(pfad).path());
}

QString anzahl(qsizetype n, const QString& wort) {
    return QStringLiteral("%1 %2%3").arg(n).arg(wort, n == 1 ? QString() : QStringLiteral("s"));
}

QString benutzername() {
    if (const passwd* eintrag = getpwuid(geteuid()))
        return QString::fromLocal8Bit(eintrag->pw_name);
    // A user id without an entry in the user database is shown as its number.
    return QString::number(geteuid());
}

} // namespace

t_Benutzerordner benutzerordnerAusUmgebung() {
    t_Benutzerordner ordner;
    ordner.home = QDir::cleanPath(QDir::homePath());
    ordner.daten = xdgOrdner("XDG_DATA_HOME", ordner.home + QLatin1String("/.local/share"));
    ordner.konfiguration = xdgOrdner("XDG_CONFIG_HOME", ordner.home + QLatin1String("/.config"));
    ordner.systemDaten =
        xdgOrdnerliste("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    ordner.systemKonfiguration = xdgOrdnerliste("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    return ordner;
}

// Returns the list without our entry and sets entfernt to the number of hits in this call,
// duplicates included. Lines without a hit are copied byte for byte. With "q" as ours, "t=a;q;"
// becomes "t=a;" and counts 1, while "t=q;" disappears entirely; the group header stays even if
// nothing is left under it.
QByteArray ohneZuordnungen(const QByteArray& liste, QLatin1String eintrag, int& entfernt) {
    static const QByteArrayList gruppen{"[Default Applications]", "[Added Associations]",
                                        "[Removed Associations]"};
    const QByteArray unserer(eintrag.data(), eintrag.size());
    entfernt = 0;
    QByteArray aus;
    aus.reserve(liste.size());
    bool inGruppe = false;
    qsizetype pos = 0;
    while (pos < liste.size()) {
        const qsizetype ende = liste.indexOf('\n', pos);
        // The line keeps its line break, so copying it unchanged needs no special case. A last
        // line without a break runs to the end of the data.
        const qsizetype naechste = ende < 0 ? liste.size() : ende + 1;
        const QByteArray zeile = liste.mid(pos, naechste - pos);
        pos = naechste;
        const QByteArray inhalt = zeile.trimmed();
        if (inhalt.startsWith('[')) {
            // Each header switches the state anew: a line after an unknown group is left alone
            // even if it names our entry.
            inGruppe = gruppen.contains(inhalt);
            aus += zeile;
            continue;
        }
        const qsizetype gleich = inhalt.indexOf('=');
        if (!inGruppe || inhalt.startsWith('#') || gleich < 0) {
            aus += zeile;
            continue;
        }
        const QByteArray wert = inhalt.mid(gleich + 1).trimmed();
        QByteArrayList bleiben;
        int hier = 0;
        for (const QByteArray& roh : wert.split(';')) {
            const QByteArray id = roh.trimmed();
            if (id == unserer)
                ++hier;
            else if (!id.isEmpty())
                bleiben << id;
        }
        if (hier == 0) {
            aus += zeile;
            continue;
        }
        entfernt += hier;
        // Without another program the whole line goes, as a key with an empty value would say
        // nothing.
        if (bleiben.isEmpty())
            continue;
        aus += inhalt.left(gleich).trimmed() + '=' + bleiben.join(';');
        // The closing semicolon is restored only where the line had one; join() sets separators
        // between the entries alone.
        if (wert.endsWith(';'))
            aus += ';';
        // trimmed() has also taken off the line break, so the one this line had, CRLF, LF or none,
        // is put back.
        aus += zeile.endsWith("\r\n") ? QByteArray("\r\n")
               : zeile.endsWith('\n') ? QByteArray("\n")
                                      : QByteArray();
    }
    return aus;
}

// The first Exec line of the main group decides. Exec lines of other groups, such as those of
// additional actions, do not count. Only the file name of the program is compared, so the entry is
// recognised wherever the program is installed, but a command started through a wrapper such as
// "env" is not.
bool istUnserDesktopEintrag(const QByteArray& inhalt) {
    bool inEintrag = false;
    for (const QByteArray& roh : inhalt.split('\n')) {
        const QByteArray zeile = roh.trimmed();
        if (zeile.startsWith('[')) {
            inEintrag = zeile == "[Desktop Entry]";
            continue;
        }
        const qsizetype gleich = zeile.indexOf('=');
        if (!inEintrag || zeile.startsWith('#') || gleich < 0 || zeile.left(gleich).trimmed() != "Exec")
            continue;
        const QString programm = erstesArgument(desktopWert(zeile.mid(gleich + 1).trimmed()));
        return !programm.isEmpty() && QFileInfo(programm).fileName() == QUIRAN_PROGRAMM;
    }
    return false;
}

// The package is ours only if it is well-formed to its end and declares our type and no other. One
// foreign type among several keeps the file, since deleting it would take that type away too.
// Content cut off at the size limit fails as an XML error.
bool istUnserMimePaket(const QByteArray& inhalt) {
    QXmlStreamReader xml(inhalt);
    bool wurzel = false;
    QStringList typen;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!wurzel) {
            if (xml.name() != QLatin1String("mime-info"))
                return false;
            wurzel = true;
        } else if (xml.name() == QLatin1String("mime-type")) {
            typen << xml.attributes().value(QLatin1String("type")).toString();
        }
    }
    if (xml.hasError() || typen.isEmpty())
        return false;
    for (const QString& typ : typen)
        if (typ != QUIRAN_MIMETYP)
            return false;
    return true;
}

bool istUnserSymbol(const QByteArray& inhalt) {
    QXmlStreamReader xml(inhalt);
    bool wurzel = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!wurzel) {
            if (xml.name() != QLatin1String("svg"))
                return false;
            wurzel = true;
        } else if (xml.name() == QLatin1String("title")) {
            // The first title element in the document decides. A title with nested elements makes
            // readElementText raise an error and is rejected.
            return xml.readElementText().trimmed() == QLatin1String("Quiran") && !xml.hasError();
        }
    }
    return false;
}

void UnregisterFileExtension(const t_Benutzerordner& ordner, t_Abmeldung& ergebnis) {
    // Both checks come before the first deletion. One system folder is enough to leave everything
    // here untouched, but both are noted so that the closing line names each of them.
    const bool systemDaten = istEinerVon(ordner.daten, ordner.systemDaten);
    const bool systemKonfiguration = istEinerVon(ordner.konfiguration, ordner.systemKonfiguration);
    if (systemDaten)
        ergebnis.system << ordner.daten;
    if (systemKonfiguration)
        ergebnis.system << ordner.konfiguration;
    if (systemDaten || systemKonfiguration)
        return;
    const QString anwendungen = ordner.daten + QLatin1String("/applications");
    const QString mime = ordner.daten + QLatin1String("/mime");
    const QString eintrag = QDir(anwendungen).filePath(QUIRAN_DESKTOP_EINTRAG);
    // A missing entry is not noted as foreign, so associations left over from an earlier, partly
    // failed run are still cleared below.
    const bool eintragWeg = entferneWennUnser(eintrag, istUnserDesktopEintrag, ergebnis);
    // While another program's entry carries our name, the associations to that name are its own.
    if (!ergebnis.fremd.contains(eintrag))
        entferneZuordnungen(ordner, ergebnis);
    const bool paketWeg = entferneWennUnser(
        QDir(mime).filePath(QLatin1String("packages/") + QUIRAN_MIME_PAKET), istUnserMimePaket, ergebnis);
    entferneWennUnser(ordner.daten + QLatin1String("/icons/hicolor/scalable/apps/") + QUIRAN_SYMBOL,
                      istUnserSymbol, ergebnis);
    // The caches are rebuilt from the files in the folder, so this has to follow the removal. If
    // nothing was removed, no tool is started.
    if (paketWeg)
        aktualisiereZwischenspeicher(QStringLiteral("update-mime-database"), mime,
                                     QStringLiteral("mime.cache"), ergebnis);
    if (eintragWeg)
        aktualisiereZwischenspeicher(QStringLiteral("update-desktop-database"), anwendungen,
                                     QStringLiteral("mimeinfo.cache"), ergebnis);
}

t_Motorordner DisableEngineFolder(const QString& root, const QString& home, std::chrono::milliseconds pause) {
    const t_MotorPfade pfade = motorPfade(root);
    const QString& motor = pfade.wurzel;
    const QString& stillgelegt = pfade.stillgelegt;
    // Asked first, so a repeated run ends here and never tries to rename onto a folder that
    // already exists. This holds even if an engine folder is present again beside the disabled
    // one.
    if (DirExists(stillgelegt))
        return t_Motorordner::SCHON_STILLGELEGT;
    if (!DirExists(motor))
        return t_Motorordner::KEINER;
    if (!istBenutzerinstallation(motor, home))
        return t_Motorordner::SYSTEMINSTALLATION;
    for (int versuch = 1; versuch <= MOTOR_UMBENENNEN_VERSUCHE; ++versuch) {
        if (QDir().rename(motor, stillgelegt))
            return t_Motorordner::STILLGELEGT;
        // There is a pause only between two attempts: with three attempts it would be two pauses,
        // and none after the last failure.
        if (versuch < MOTOR_UMBENENNEN_VERSUCHE)
            QThread::msleep(static_cast<unsigned long>(pause.count()));
    }
    return t_Motorordner::NICHT_UMBENANNT;
}

t_Abmeldung UnregisterAll(const t_Benutzerordner& ordner, const QString& root) {
    t_Abmeldung ergebnis;
    UnregisterFileExtension(ordner, ergebnis);
    // Runs even when the registration was left alone because of a system folder; the two steps do
    // not depend on each other.
    ergebnis.motorordner = DisableEngineFolder(root, ordner.home);
    if (ergebnis.motorordner != t_Motorordner::KEINER &&
        ergebnis.motorordner != t_Motorordner::SCHON_STILLGELEGT)
        ergebnis.motorPfad = motorPfade(root).wurzel;
    return ergebnis;
}

// Builds a single sentence: first what was removed, then one part for each exception, such as "(2
// files, 1 association); failed: update-mime-database." The opening "nothing ... was registered"
// can also be followed by such parts, for example when the only file found was foreign.
QString abschlusszeile(const t_Abmeldung& ergebnis, const QString& benutzer) {
    QString zeile = QStringLiteral("quiran-unregister: ");
    if (ergebnis.entfernt.isEmpty() && ergebnis.zuordnungen == 0)
        zeile += QStringLiteral("nothing of Quiran was registered for %1").arg(benutzer);
    else
        zeile += QStringLiteral("removed the desktop registration of Quiran for %1 (%2, %3)")
                     .arg(benutzer, anzahl(ergebnis.entfernt.size(), QStringLiteral("file")),
                          anzahl(ergebnis.zuordnungen, QStringLiteral("association")));
    for (const QString& pfad : ergebnis.fremd)
        zeile += QStringLiteral("; kept %1, it belongs to another program").arg(pfad);
    for (const QString& pfad : ergebnis.system)
        zeile += QStringLiteral("; left %1 alone, it is a system folder").arg(pfad);
    if (!ergebnis.fehler.isEmpty())
        zeile += QStringLiteral("; failed: %1").arg(ergebnis.fehler.join(QLatin1String(", ")));
    switch (ergebnis.motorordner) {
    case t_Motorordner::STILLGELEGT:
        zeile += QStringLiteral("; disabled the engine folder %1").arg(ergebnis.motorPfad);
        break;
    case t_Motorordner::SYSTEMINSTALLATION:
        zeile += QStringLiteral("; left the engine folder %1 alone, it belongs to a system installation")
                     .arg(ergebnis.motorPfad);
        break;
    case t_Motorordner::NICHT_UMBENANNT:
        zeile += QStringLiteral("; could not disable the engine folder %1").arg(ergebnis.motorPfad);
        break;
    // Both cases leave nothing to report, and motorPfad is empty for them.
    case t_Motorordner::KEINER:
    case t_Motorordner::SCHON_STILLGELEGT:
        break;
    }
    return zeile + u'.';
}

// Kept foreign files, skipped system folders and a system installation count as success, because
// leaving them is intended. Only a noted failure or an engine folder that could not be renamed
// gives 1.
int exitCode(const t_Abmeldung& ergebnis) {
    return ergebnis.fehler.isEmpty() && ergebnis.motorordner != t_Motorordner::NICHT_UMBENANNT ? 0 : 1;
}

void WriteLog(const QString& text, bool flag) {
    if (!flag)
        return;
    const QByteArray zeile = (text + u'\n').toLocal8Bit();
    std::fwrite(zeile.constData(), 1, size_t(zeile.size()), stdout);
    // The result of writing is ignored on purpose: a reader that has gone away must not change the
    // exit code.
    std::fflush(stdout);
}

// Needs an existing QCoreApplication. The result ends in exactly one slash, also when the program
// lies directly in "/".
QString ExeDirectory() {
    const QString ordner = QCoreApplication::applicationDirPath();
    return ordner.endsWith(u'/') ? ordner : ordner + u'/';
}

int RunUnregister() {
    const t_Abmeldung ergebnis = UnregisterAll(benutzerordnerAusUmgebung(), ExeDirectory());
    WriteLog(abschlusszeile(ergebnis, benutzername()), true);
    return exitCode(ergebnis);
}
