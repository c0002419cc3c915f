#include "foundation/QuiranSperrdatei.h"

#include "foundation/QuiranTemporaerdatei.h"

#include <QByteArrayList>
#include <QFile>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct t_Halter {
    qint64 pid = 0;
    QByteArray programm;
    QByteArray rechner;
    QByteArray maschine;
    QByteArray systemstart;
    // Of a mark only: when the holder's run began, and the folder the mark was made in.
    QByteArray laufbeginn;
    QByteArray ordner;
    QByteArray ordnerPfad;
};

// The file name of the program a process runs, as QLockFile notes it; empty where it cannot be read.
QByteArray programmVon(qint64 pid) {
    const QByteArray link = QByteArrayLiteral("/proc/") + QByteArray::number(pid) + QByteArrayLiteral("/exe");
    char ziel[4096];
    const ssize_t n = ::readlink(link.constData(), ziel, sizeof ziel);
    if (n <= 0 || n >= ssize_t(sizeof ziel))
        return {};
    QByteArray pfad(ziel, n);
    // A program replaced on the disk while it runs.
    if (pfad.endsWith(" (deleted)"))
        pfad.chop(10);
    return pfad.mid(pfad.lastIndexOf('/') + 1);
}

// When the process began, in clock ticks since the machine started (the 22nd field of its stat line);
// empty where it cannot be read. With the boot id it tells one run from a later one of the same id.
QByteArray laufbeginnVon(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray zeile = f.read(4096);
    // The program's name, in parentheses, may itself hold blanks and parentheses.
    const qsizetype ende = zeile.lastIndexOf(')');
    if (ende < 0)
        return {};
    const QByteArrayList felder = zeile.mid(ende + 2).split(' ');
    // The fields after the name begin with the third.
    return felder.size() > 19 ? felder.at(19) : QByteArray();
}

// The folder open as fd by its device and inode, "device:inode"; empty where it cannot be looked at.
QByteArray ordnerKennung(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

// The path the system gives the folder open as fd, with its characters that could end a line escaped.
QByteArray ordnerPfadVon(int fd) {
    char pfad[4096];
    const QByteArray link = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
    const ssize_t n = fd < 0 ? -1 : ::readlink(link.constData(), pfad, sizeof pfad);
    if (n <= 0 || n >= ssize_t(sizeof pfad))
        return {};
    return QByteArray(pfad, n).toPercentEncoding("/");
}

// This process as a holder; read once, as none of it changes while the program runs.
const t_Halter& selbst() {
    static const t_Halter s{qint64(::getpid()),
                            programmVon(::getpid()),
                            QSysInfo::machineHostName().toUtf8(),
                            QSysInfo::machineUniqueId(),
                            QSysInfo::bootUniqueId(),
                            laufbeginnVon(::getpid()),
                            {},
                            {}};
    return s;
}

// The holder lines of this process; a mark adds the start of this run and the folder open as ordnerFd.
QByteArray halterText(bool mitOrdner, int ordnerFd) {
    const t_Halter& s = selbst();
    QByteArray text = QByteArray::number(s.pid) + '\n' + s.programm + '\n' + s.rechner + '\n' + s.maschine +
                      '\n' + s.systemstart + '\n';
    if (mitOrdner)
        text += s.laufbeginn + '\n' + ordnerKennung(ordnerFd) + '\n' + ordnerPfadVon(ordnerFd) + '\n';
    return text;
}

std::optional<t_Halter> liesHalter(const QByteArray& text) {
    const QByteArrayList zeilen = text.split('\n');
    // Process id, program and host name each end with their line.
    if (zeilen.size() < 4)
        return std::nullopt;
    t_Halter h;
    bool ok = false;
    h.pid = zeilen.at(0).toLongLong(&ok);
    if (!ok || h.pid <= 0)
        return std::nullopt;
    h.programm = zeilen.at(1);
    h.rechner = zeilen.at(2);
    if (zeilen.size() > 4) {
        h.maschine = zeilen.at(3);
        h.systemstart = zeilen.at(4);
    }
    // A mark's three lines more count only where all of them ended with their line.
    if (zeilen.size() > 8) {
        h.laufbeginn = zeilen.at(5);
        h.ordner = zeilen.at(6);
        h.ordnerPfad = QByteArray::fromPercentEncoding(zeilen.at(7));
    }
    return h;
}

bool aufDieserMaschine(const t_Halter& h) {
    const t_Halter& s = selbst();
    if (!h.maschine.isEmpty() && !s.maschine.isEmpty())
        return h.maschine == s.maschine;
    return h.rechner.isEmpty() || h.rechner == s.rechner;
}

// Whether the holder h still holds what it locked; ordnerFd is the folder its lock file lies in, which
// a mark must name.
bool laeuftNoch(const t_Halter& h, int ordnerFd) {
    const t_Halter& s = selbst();
    // Whether a process of another machine runs cannot be told from here.
    if (!aufDieserMaschine(h))
        return true;
    if (!h.systemstart.isEmpty() && !s.systemstart.isEmpty() && h.systemstart != s.systemstart)
        return false;
    if (h.pid > std::numeric_limits<pid_t>::max() || (::kill(pid_t(h.pid), 0) != 0 && errno == ESRCH))
        return false;
    // The process id of a holder that is gone can have gone to another program since, or to a later run
    // of this one.
    const QByteArray programm = programmVon(h.pid);
    if (!h.programm.isEmpty() && !programm.isEmpty() && programm != h.programm)
        return false;
    if (const QByteArray beginn = laufbeginnVon(h.pid);
        !h.laufbeginn.isEmpty() && !beginn.isEmpty() && beginn != h.laufbeginn)
        return false;
    // A mark copied with its folder, or left in a folder moved or restored since, holds nothing there.
    if (!h.ordner.isEmpty() && ordnerFd >= 0 && ordnerKennung(ordnerFd) != h.ordner)
        return false;
    if (const QByteArray pfad = ordnerPfadVon(ordnerFd);
        !h.ordnerPfad.isEmpty() && !pfad.isEmpty() && QByteArray::fromPercentEncoding(pfad) != h.ordnerPfad)
        return false;
    return true;
}

t_Sperrhalter sperrhalterAus(const t_Halter& h) {
    return {QString::fromUtf8(h.programm), QString::fromUtf8(h.rechner), h.pid, !aufDieserMaschine(h)};
}

int oeffneOrdnerVon(const QByteArray& pfad) {
    const qsizetype schnitt = pfad.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0    ? QByteArrayLiteral(".")
                              : schnitt == 0 ? QByteArrayLiteral("/")
                                             : pfad.left(schnitt);
    int fd;
    do
        fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

std::optional<t_Sperrhalter> liesSperrhalter(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<t_Halter> h = liesHalter(f.read(4096));
    if (!h)
        return std::nullopt;
    return sperrhalterAus(*h);
}

TSperrdatei::TSperrdatei(const QString& pfad) {
    const QByteArray p = QFile::encodeName(pfad);
    name = p.mid(p.lastIndexOf('/') + 1);
    ordnerFd = oeffneOrdnerVon(p);
    fehlernummer = ordnerFd < 0 ? errno : 0;
}

TSperrdatei::TSperrdatei(int ordner, const QString& n) : name(QFile::encodeName(n)), mitOrdner(true) {
    ordnerFd = ordner < 0 ? -1 : ::fcntl(ordner, F_DUPFD_CLOEXEC, 0);
    fehlernummer = ordnerFd < 0 ? (ordner < 0 ? EBADF : errno) : 0;
}

TSperrdatei::~TSperrdatei() {
    const int handle = lesend >= 0 ? lesend : datei ? datei->handle() : -1;
    if (gehalten && handle >= 0 && ordnerFd >= 0) {
        // Only this lock goes: not one that another instance made after taking this one for stale.
        struct stat meine {};
        struct stat dort {};
        if (::fstat(handle, &meine) == 0 &&
            ::fstatat(ordnerFd, name.constData(), &dort, AT_SYMLINK_NOFOLLOW) == 0 &&
            meine.st_ino == dort.st_ino && meine.st_dev == dort.st_dev)
            ::unlinkat(ordnerFd, name.constData(), 0);
    }
    if (lesend >= 0)
        ::close(lesend);
    // The file goes before its folder's handle.
    datei.reset();
    if (ordnerFd >= 0)
        ::close(ordnerFd);
}

bool TSperrdatei::stehtNoch() const {
    const int handle = lesend >= 0 ? lesend : datei ? datei->handle() : -1;
    struct stat meine {};
    struct stat dort {};
    return gehalten && handle >= 0 && ::fstat(handle, &meine) == 0 &&
           ::fstatat(ordnerFd, name.constData(), &dort, AT_SYMLINK_NOFOLLOW) == 0 &&
           meine.st_ino == dort.st_ino && meine.st_dev == dort.st_dev;
}

bool TSperrdatei::liegtIn(int ordner) const {
    struct stat hier {};
    struct stat dort {};
    return ordnerFd >= 0 && ordner >= 0 && ::fstat(ordnerFd, &hier) == 0 && ::fstat(ordner, &dort) == 0 &&
           hier.st_dev == dort.st_dev && hier.st_ino == dort.st_ino;
}

void TSperrdatei::behalteLesend() {
    int f;
    do
        f = ::openat(ordnerFd, name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    while (f < 0 && errno == EINTR);
    struct stat neu {};
    struct stat alt {};
    const bool dieselbe = f >= 0 && ::fstat(f, &neu) == 0 && ::fstat(datei->handle(), &alt) == 0 &&
                          neu.st_ino == alt.st_ino && neu.st_dev == alt.st_dev;
    // Where the file cannot be opened again, the handle that wrote it keeps the lock.
    if (!dieselbe) {
        if (f >= 0)
            ::close(f);
        return;
    }
    // The writer's lock is a shared one too: the second handle takes its lock before the first lets go,
    // so that the lock file is held at every moment.
    while (::flock(f, LOCK_SH) != 0 && errno == EINTR) {
    }
    datei.reset();
    lesend = f;
}

bool TSperrdatei::legeDateiAn() {
    if (datei)
        return true;
    if (ordnerFd < 0)
        return false;
    // The holder is written before the file takes its name: a lock never stands without it.
    datei = std::make_unique<TTemporaerdatei>(ordnerFd, QFile::decodeName(name), t_Schreibersperre::GETEILT);
    if (!datei->schreibe(halterText(mitOrdner, ordnerFd))) {
        fehlernummer = datei->fehler();
        datei.reset();
        return false;
    }
    // Readable by every account that reaches the folder, whatever the umask: one that could not read it
    // would not see the holder. A file system without rights keeps its own.
    datei->setzeRechte(0644);
    return true;
}

t_Sperrversuch TSperrdatei::versuche() {
    if (gehalten)
        return t_Sperrversuch::GEHALTEN;
    if (!legeDateiAn())
        return t_Sperrversuch::UNMOEGLICH;
    for (int versuch = 0; versuch < 2; ++versuch) {
        if (datei->legeZielAn()) {
            gehalten = true;
            behalteLesend();
            return t_Sperrversuch::GEHALTEN;
        }
        fehlernummer = datei->fehler();
        if (datei->fehler() != EEXIST)
            return t_Sperrversuch::UNMOEGLICH;
        if (!entferneVerwaiste())
            return t_Sperrversuch::BELEGT;
    }
    return t_Sperrversuch::BELEGT;
}

bool TSperrdatei::uebernimm() {
    if (gehalten)
        return true;
    if (!legeDateiAn())
        return false;
    struct stat st {};
    // A folder is never replaced with what it holds: only an empty one goes.
    if (::fstatat(ordnerFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
        ::unlinkat(ordnerFd, name.constData(), AT_REMOVEDIR) != 0) {
        fehlernummer = errno;
        return false;
    }
    if (!datei->ersetzeZiel()) {
        fehlernummer = datei->fehler();
        return false;
    }
    gehalten = true;
    behalteLesend();
    return true;
}

namespace {

// Whether the lock file open as fd, whose lock stood as sperre, in the folder open as ordnerFd, is
// stale; halter takes the holder it names.
bool istVerwaist(int fd, const struct stat& st, t_Dateisperre sperre, int ordnerFd,
                 std::optional<t_Halter>& halter) {
    QByteArray text(4096, '\0');
    const ssize_t n = ::pread(fd, text.data(), size_t(text.size()), 0);
    text.truncate(std::max<ssize_t>(n, 0));
    halter = liesHalter(text);
    // A holder that still runs keeps its file locked, and its lock holds whatever process id, program,
    // path or mount the one who looks sees: a holder in a process-id namespace of its own, or a folder
    // reached through a bind mount or moved, is still held. Only a mark of this machine that names
    // another folder holds nothing here: it came along as a hard link with a copy or a restore of its
    // folder, whose lock its holder keeps for the folder it made it in.
    if (sperre == t_Dateisperre::GEHALTEN)
        return halter && !halter->ordner.isEmpty() && aufDieserMaschine(*halter) && ordnerFd >= 0 &&
               ordnerKennung(ordnerFd) != halter->ordner;
    // Nobody holds the lock: the holder is gone, or the file is a copy. A file system that takes no locks
    // leaves it to the holder's lines.
    return halter ? !laeuftNoch(*halter, ordnerFd)
                  : std::abs(std::time(nullptr) - st.st_mtime) > TSperrdatei::ALTER_OHNE_HALTER_S;
}

std::optional<t_Sperrhalter> gehaltenIn(int ordnerFd, const QByteArray& name) {
    std::optional<t_Sperrhalter> gehalten;
    bool gelesen = false;
    entferneWennVerwaist(
        ordnerFd, name, [&gehalten, &gelesen, ordnerFd](int fd, const struct stat& st, t_Dateisperre sperre) {
            gelesen = true;
            std::optional<t_Halter> h;
            if (!istVerwaist(fd, st, sperre, ordnerFd, h))
                gehalten = h ? sperrhalterAus(*h) : t_Sperrhalter{};
            // Only looked at, never removed.
            return false;
        });
    // A lock file this account may not read (another account's, made under a narrow umask) may be held:
    // it counts as held by a holder it cannot name.
    struct stat st {};
    if (!gelesen && ::fstatat(ordnerFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode) && ::faccessat(ordnerFd, name.constData(), R_OK, AT_EACCESS) != 0 &&
        errno == EACCES)
        gehalten = t_Sperrhalter{};
    return gehalten;
}

} // namespace

bool TSperrdatei::entferneVerwaiste() {
    const int ordner = ordnerFd;
    return entferneWennVerwaist(ordnerFd, name,
                                [ordner](int fd, const struct stat& st, t_Dateisperre sperre) {
                                    std::optional<t_Halter> halter;
                                    return istVerwaist(fd, st, sperre, ordner, halter);
                                });
}

std::optional<t_Sperrhalter> TSperrdatei::gehaltenVon(const QString& pfad) {
    const QByteArray p = QFile::encodeName(pfad);
    const int ordner = oeffneOrdnerVon(p);
    if (ordner < 0)
        return std::nullopt;
    const std::optional<t_Sperrhalter> h = gehaltenIn(ordner, p.mid(p.lastIndexOf('/') + 1));
    ::close(ordner);
    return h;
}

std::optional<t_Sperrhalter> TSperrdatei::gehaltenVon(int ordnerFd, const QString& name) {
    return gehaltenIn(ordnerFd, QFile::encodeName(name));
}
