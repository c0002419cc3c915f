/*
 * Lends tests a program environment they control and file system states in which writes fail. A
 * test scripts the dialog answers and reads back what was asked, while home, settings folder and
 * console are redirected until the environment object ends. The obstacles work by lifetime: a
 * constructor sets up the condition and the destructor lifts it. Environment variables, file size
 * limit and signal action belong to the whole process, so objects changing the same one must end
 * in reverse order of creation; capabilities belong to the calling thread.
 */
#include "common/TestSupport.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <csignal>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

// An empty queue yields the caller's default, so an unscripted dialog still gets an answer: mrOk
// for errors and information, mrCancel for questions.
int TScriptedDialogService::naechste(int vorgabe) {
    return queue.isEmpty() ? vorgabe : queue.takeFirst();
}

// Answers are used up in call order whatever the kind: with {mrYes, mrNo} queued, an error shown
// first takes mrYes and the question after it gets mrNo.
int TScriptedDialogService::protokolliere(const char* art, const QString& text, int vorgabe) {
    aufrufe.append({QString::fromLatin1(art), text});
    return naechste(vorgabe);
}

int TScriptedDialogService::zeigeFehler(const QString& text) {
    return protokolliere("fehler", text, mrOk);
}

int TScriptedDialogService::zeigeWarnung(const QString& text, bool neinZuerst) {
    fragen.append({text, neinZuerst});
    return protokolliere("warnung", text, mrCancel);
}

int TScriptedDialogService::zeigeInformation(const QString& text) {
    return protokolliere("information", text, mrOk);
}

int TScriptedDialogService::zeigeBestaetigung(const QString& text, bool neinZuerst) {
    fragen.append({text, neinZuerst});
    return protokolliere("bestaetigung", text, mrCancel);
}

// art must equal the kind string passed to protokolliere(); an unknown one gives an empty list.
QStringList TScriptedDialogService::texte(const char* art) const {
    QStringList res;
    for (const auto& a : aufrufe)
        if (a.first == QLatin1String(art))
            res.append(a.second);
    return res;
}

TQuiranTestUmgebung::TQuiranTestUmgebung() {
    alteHome = qgetenv("HOME");
    alteDataHome = qgetenv("XDG_DATA_HOME");
    alteDocuments = qgetenv("XDG_DOCUMENTS_DIR");
    alterSettingsDir = SettingsDir();
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", (dir.path() + QLatin1String("/share")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (dir.path() + QLatin1String("/Dokumente")).toUtf8());
    // The user's settings (QSettings) of a run stay in its home, whatever a run before it kept.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QLatin1String("/.config"));
    // The plain pointer is taken before the move, which leaves d empty.
    auto d = std::make_unique<TScriptedDialogService>();
    dialoge = d.get();
    setDialogService(std::move(d));
    // The writer captures this, so the destructor has to replace it before konsole goes.
    setKonsolenSchreiber([this](const QString& text, bool rechts) { konsole.append({text, rechts}); });
}

TQuiranTestUmgebung::~TQuiranTestUmgebung() {
    // The services end first, while the dialog service, the console writer and the temporary home
    // still stand.
    beendeDienste();
    setKonsolenSchreiber({});
    setDialogService(nullptr);
    qputenv("HOME", alteHome);
    qputenv("XDG_DATA_HOME", alteDataHome);
    qputenv("XDG_DOCUMENTS_DIR", alteDocuments);
    // The services point the library's per-user files into the temporary home; that home is gone now.
    SettingsDir() = alterSettingsDir;
    // A path into the removed home would bring it back with the next write of the user's settings
    // (a file dialog keeps its state there).
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// A second call builds the new run before the old one is destroyed; call beendeDienste() first
// where the two must not coexist.
TQuiranTools* TQuiranTestUmgebung::starteDienste() {
    lauf = std::make_unique<TQuiranLauf>();
    return lauf->tools();
}

void TQuiranTestUmgebung::beendeDienste() {
    lauf.reset();
}

TQuiranTools* TQuiranTestUmgebung::tools() const {
    return lauf ? lauf->tools() : nullptr;
}

const char* hindernisName(t_Schreibhindernis art) {
    switch (art) {
    case t_Schreibhindernis::ORDNER:
        return "a folder in the way";
    case t_Schreibhindernis::GROESSENGRENZE:
        return "a short write under RLIMIT_FSIZE";
    case t_Schreibhindernis::VERKNUEPFUNG:
        return "a link at the name";
    }
    return "?";
}

// sonst comes back only when opening fails; a readable empty file gives empty content, so pass a
// distinct sonst to tell the two apart.
QByteArray liesDatei(const QString& pfad, const QByteArray& sonst) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : sonst;
}

bool schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

namespace {

// A file that cannot be read never equals what a write was to leave in place, even an empty file.
QByteArray inhalt(const QString& pfad) {
    return liesDatei(pfad, "<unlesbar>");
}

// Hidden and system entries count too, so a leftover temporary file with a leading dot or a
// dangling link is noticed. Sorting by name makes two listings comparable.
QStringList eintraegeNeben(const QString& datei) {
    return QDir(QFileInfo(datei).path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// The soft and hard limit and the signal action found before the obstacle, as aufheben() puts them
// back.
struct TSchreibhindernis::Grenze {
    rlimit grenze{};
    struct sigaction aktion {};
};

// isDir() follows links, hence the extra isSymLink() test: a link to a folder is removed itself
// and its target's content stays.
TSchreibhindernis::TSchreibhindernis(t_Schreibhindernis art, const QString& datei, const QByteArray& vorher)
    : art(art), datei(datei), vorher(vorher), alt(std::make_unique<Grenze>()) {
    // Whatever an earlier obstacle left at the name goes first.
    if (QFileInfo(datei).isDir() && !QFileInfo(datei).isSymLink())
        QDir(datei).removeRecursively();
    else
        QFile::remove(datei);
    // The previous content is written before the size limit is set, which would otherwise cut
    // short this preparation as well.
    switch (art) {
    case t_Schreibhindernis::ORDNER:
        schreibeDatei(datei + QStringLiteral("/drin"), vorher);
        break;
    case t_Schreibhindernis::VERKNUEPFUNG:
        // The target lies in a separate temporary folder: a write that follows the link changes
        // the target, one that replaces the name loses the link, and unveraendert() notices both.
        schreibeDatei(aussen.filePath(QStringLiteral("ziel")), vorher);
        QDir().mkpath(QFileInfo(datei).path());
        QFile::link(aussen.filePath(QStringLiteral("ziel")), datei);
        break;
    case t_Schreibhindernis::GROESSENGRENZE:
        schreibeDatei(datei, vorher);
        break;
    }
    // Listed once the obstacle stands, so that it belongs to the expected entries itself.
    eintraege = eintraegeNeben(datei);
    if (art == t_Schreibhindernis::GROESSENGRENZE) {
        // Past the limit a write fails with EFBIG; the signal that would end the process goes.
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignorieren, &alt->aktion);
        getrlimit(RLIMIT_FSIZE, &alt->grenze);
        // Only the soft limit drops; the hard limit stays, so that aufheben() may raise the soft
        // one again without privileges.
        rlimit klein = alt->grenze;
        // A write of 40 bytes to a new file stores 16 and reports 16, and the next one fails. Test
        // output redirected to a file is limited as well.
        klein.rlim_cur = 16;
        grenzeGesetzt = setrlimit(RLIMIT_FSIZE, &klein) == 0;
    }
}

TSchreibhindernis::~TSchreibhindernis() {
    aufheben();
}

// The limit goes up before the signal action returns; the other way round, a write in between
// could still raise SIGXFSZ with its default action and end the process. The flag makes a second
// call, or the destructor after a call, do nothing.
void TSchreibhindernis::aufheben() {
    if (!grenzeGesetzt)
        return;
    setrlimit(RLIMIT_FSIZE, &alt->grenze);
    sigaction(SIGXFSZ, &alt->aktion, nullptr);
    grenzeGesetzt = false;
}

// The entry names reveal leftovers and a missing target. They cannot tell a folder or link from a
// plain file that took its name, so the cases below check kind and content.
bool TSchreibhindernis::unveraendert() const {
    if (eintraegeNeben(datei) != eintraege)
        return false;
    switch (art) {
    case t_Schreibhindernis::ORDNER:
        return QFileInfo(datei).isDir() && inhalt(datei + QStringLiteral("/drin")) == vorher;
    case t_Schreibhindernis::VERKNUEPFUNG:
        return QFileInfo(datei).isSymLink() && inhalt(aussen.filePath(QStringLiteral("ziel"))) == vorher;
    case t_Schreibhindernis::GROESSENGRENZE:
        return inhalt(datei) == vorher;
    }
    return false;
}

// The forked child owns the mount namespace, which leaves this process's mounts alone. It reports
// its set-up in one status byte through antwort and then serves remount orders from auftrag.
TKleinesTmpfs::TKleinesTmpfs(int kilobytes) {
    if (!dir.isValid()) {
        fehlgrund = QStringLiteral("no temporary folder");
        return;
    }
    // Built before fork(): only the forking thread goes on in the child, where a lock held by
    // another thread would stay locked.
    const QByteArray ziel = QFile::encodeName(dir.path());
    const QByteArray optionen = "size=" + QByteArray::number(kilobytes) + "k";
    // For user 1000 this reads "0 1000 1": one id, root inside the namespace, stands for user 1000
    // outside.
    const QByteArray uidMap = "0 " + QByteArray::number(getuid()) + " 1";
    const QByteArray gidMap = "0 " + QByteArray::number(getgid()) + " 1";
    if (pipe(auftrag) != 0 || pipe(antwort) != 0) {
        fehlgrund = QStringLiteral("no pipe");
        return;
    }
    kind = fork();
    if (kind == 0) {
        // Only system calls from here on: the child of a program with threads.
        close(antwort[0]);
        // If the child kept this write end, its own copy would keep the read loop below from
        // seeing the end of the pipe.
        close(auftrag[1]);
        const auto schreibe = [](const char* datei, const QByteArray& text) {
            const int fd = open(datei, O_WRONLY);
            const bool ok = fd >= 0 && write(fd, text.constData(), size_t(text.size())) == text.size();
            if (fd >= 0)
                close(fd);
            return ok;
        };
        char status = 0;
        // A privileged process gets its mount namespace directly. Otherwise a user namespace
        // supplies the right to mount; there setgroups must be denied before an unprivileged
        // process may write gid_map.
        if (unshare(CLONE_NEWNS) != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                status = 1;
            else if (!schreibe("/proc/self/setgroups", "deny") || !schreibe("/proc/self/uid_map", uidMap) ||
                     !schreibe("/proc/self/gid_map", gidMap))
                status = 2;
        }
        // Without this, a shared root mount would pass the tmpfs on to the parent's namespace.
        if (status == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            status = 3;
        if (status == 0 &&
            mount("tmpfs", ziel.constData(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.constData()) != 0)
            status = 4;
        if (write(antwort[1], &status, 1) != 1)
            _exit(1);
        // Each order ('r' read-only, 'w' writable) is answered with 0 when the remount worked.
        char c;
        // The child waits here even after a failed set-up. read() returns 0 once no process holds
        // the write end open, which ends the child.
        while (read(auftrag[0], &c, 1) > 0) {
            // A remount replaces the flags, so nosuid and nodev are given again; leaving out
            // MS_RDONLY makes the mount writable.
            const unsigned long flags =
                MS_REMOUNT | MS_NOSUID | MS_NODEV | (c == 'r' ? static_cast<unsigned long>(MS_RDONLY) : 0UL);
            const char ok =
                mount(nullptr, ziel.constData(), nullptr, flags, optionen.constData()) == 0 ? 0 : 1;
            if (write(antwort[1], &ok, 1) != 1)
                break;
        }
        // _exit() skips exit handlers and stdio buffers copied from the parent.
        _exit(0);
    }
    // With this copy closed, reading the status of a child that died returns at once instead of
    // blocking. The -1 keeps the destructor from closing the number again.
    close(antwort[1]);
    antwort[1] = -1;
    close(auftrag[0]);
    auftrag[0] = -1;
    char status = 5;
    if (kind < 0 || read(antwort[0], &status, 1) != 1)
        status = 5;
    // Indexed by the status byte, so the order must follow the child's codes; 5 means that no
    // status arrived.
    static const char* const gruende[] = {"",
                                          "no mount namespace may be made here",
                                          "the user namespace cannot map this user",
                                          "the mounts cannot be made private",
                                          "tmpfs cannot be mounted here",
                                          "the helper process did not start"};
    if (status != 0) {
        fehlgrund = QString::fromLatin1(gruende[int(status)]);
        return;
    }
    // Under dir.path() itself this process sees only the empty mount point; the child's root leads
    // to the tmpfs, as long as the child lives.
    weg = QStringLiteral("/proc/%1/root%2/").arg(kind).arg(dir.path());
}

// Closing the pipes ends the child's loop, so it must precede waitpid(), which would otherwise
// wait forever.
TKleinesTmpfs::~TKleinesTmpfs() {
    for (int fd : {auftrag[0], auftrag[1], antwort[0], antwort[1]})
        if (fd >= 0)
            close(fd);
    if (kind > 0)
        waitpid(kind, nullptr, 0);
}

// Each order waits for its answer, which keeps the pipes in step. Read-only is refused while a
// file on the tmpfs is open for writing.
bool TKleinesTmpfs::nurLesen(bool an) {
    if (weg.isEmpty())
        return false;
    const char c = an ? 'r' : 'w';
    char ok = 1;
    return write(auftrag[1], &c, 1) == 1 && read(antwort[0], &ok, 1) == 1 && ok == 0;
}

namespace {

// The capability sets of the calling thread; capget and capset act on it alone.
bool faehigkeiten(__user_cap_data_struct (&daten)[2], bool setzen) {
    // Version 3 splits the 64 capability bits over two structures; pid 0 means the calling thread.
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(setzen ? SYS_capset : SYS_capget, &kopf, daten) == 0;
}

} // namespace

TGesperrterOrdner::TGesperrterOrdner(const QString& ordner)
    : ordner(ordner), vorher(QFile::permissions(ordner)) {
    rechteGesetzt = QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner);
    __user_cap_data_struct daten[2]{};
    if (faehigkeiten(daten, false)) {
        wirksam[0] = daten[0].effective;
        wirksam[1] = daten[1].effective;
        // These are bits 1, 2 and 3, a mask of 14, so only the first structure changes. The
        // permitted set keeps them, which lets the destructor make them effective again.
        const quint32 uebergehen =
            (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        if (daten[0].effective & uebergehen) {
            daten[0].effective &= ~uebergehen;
            faehigkeitenAbgelegt = faehigkeiten(daten, true);
        }
    }
    // The proof: a new file in the folder is refused.
    const QByteArray probe = QFile::encodeName(ordner + QStringLiteral("/.gesperrt-probe"));
    // O_EXCL refuses a file that already exists with EEXIST, which does not count as locked; only
    // EACCES and EPERM do.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    sperre = rechteGesetzt && fd < 0 && (errno == EACCES || errno == EPERM);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
    }
}

// Must run in the constructor's thread, since capset acts on the caller alone. Capabilities return
// before the permissions, because changing a folder of another owner needs CAP_FOWNER.
TGesperrterOrdner::~TGesperrterOrdner() {
    if (faehigkeitenAbgelegt) {
        __user_cap_data_struct daten[2]{};
        if (faehigkeiten(daten, false)) {
            daten[0].effective = wirksam[0];
            daten[1].effective = wirksam[1];
            faehigkeiten(daten, true);
        }
    }
    if (rechteGesetzt)
        QFile::setPermissions(ordner, vorher);
}
