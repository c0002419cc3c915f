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

// This process as a holder; read once, as none of it changes while the program runs.
const t_Halter& selbst() {
    static const t_Halter s{qint64(::getpid()), programmVon(::getpid()), QSysInfo::machineHostName().toUtf8(),
                            QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()};
    return s;
}

QByteArray halterText() {
    const t_Halter& s = selbst();
    return QByteArray::number(s.pid) + '\n' + s.programm + '\n' + s.rechner + '\n' + s.maschine + '\n' +
           s.systemstart + '\n';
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
    return h;
}

bool laeuftNoch(const t_Halter& h) {
    const t_Halter& s = selbst();
    bool dieseMaschine = h.rechner.isEmpty() || h.rechner == s.rechner;
    if (!h.maschine.isEmpty() && !s.maschine.isEmpty())
        dieseMaschine = h.maschine == s.maschine;
    // Whether a process of another machine runs cannot be told from here.
    if (!dieseMaschine)
        return true;
    if (!h.systemstart.isEmpty() && !s.systemstart.isEmpty() && h.systemstart != s.systemstart)
        return false;
    if (h.pid > std::numeric_limits<pid_t>::max() || (::kill(pid_t(h.pid), 0) != 0 && errno == ESRCH))
        return false;
    // The process id of a holder that is gone can have gone to another program since.
    const QByteArray programm = programmVon(h.pid);
    return h.programm.isEmpty() || programm.isEmpty() || programm == h.programm;
}

} // namespace

std::optional<t_Sperrhalter> liesSperrhalter(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<t_Halter> h = liesHalter(f.read(4096));
    if (!h)
        return std::nullopt;
    return t_Sperrhalter{QString::fromUtf8(h->programm), QString::fromUtf8(h->rechner), h->pid};
}

TSperrdatei::TSperrdatei(const QString& pfad) : pfad(pfad) {}

TSperrdatei::~TSperrdatei() {
    const int handle = lesend >= 0 ? lesend : datei ? datei->handle() : -1;
    if (gehalten && handle >= 0) {
        // Only this lock goes: not one that another instance made after taking this one for stale.
        const QByteArray p = QFile::encodeName(pfad);
        struct stat meine {};
        struct stat dort {};
        if (::fstat(handle, &meine) == 0 && ::lstat(p.constData(), &dort) == 0 &&
            meine.st_ino == dort.st_ino && meine.st_dev == dort.st_dev)
            ::unlink(p.constData());
    }
    if (lesend >= 0)
        ::close(lesend);
}

void TSperrdatei::behalteLesend() {
    const int f = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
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
    // For the moment between the two locks the holder written in the file, still running, keeps the lock.
    datei.reset();
    while (::flock(f, LOCK_SH) != 0 && errno == EINTR) {
    }
    lesend = f;
}

t_Sperrversuch TSperrdatei::versuche() {
    if (gehalten)
        return t_Sperrversuch::GEHALTEN;
    // The holder is written before the file takes its name: a lock never stands without it.
    if (!datei) {
        datei = std::make_unique<TTemporaerdatei>(pfad);
        if (!datei->schreibe(halterText())) {
            datei.reset();
            return t_Sperrversuch::UNMOEGLICH;
        }
    }
    for (int versuch = 0; versuch < 2; ++versuch) {
        if (datei->legeZielAn()) {
            gehalten = true;
            behalteLesend();
            return t_Sperrversuch::GEHALTEN;
        }
        if (datei->fehler() != EEXIST)
            return t_Sperrversuch::UNMOEGLICH;
        if (!entferneVerwaiste())
            return t_Sperrversuch::BELEGT;
    }
    return t_Sperrversuch::BELEGT;
}

namespace {

// Whether the lock file open as fd, whose lock stood as sperre, is stale; halter takes the holder it
// names.
bool istVerwaist(int fd, const struct stat& st, t_Dateisperre sperre, std::optional<t_Halter>& halter) {
    QByteArray text(4096, '\0');
    const ssize_t n = ::pread(fd, text.data(), size_t(text.size()), 0);
    text.truncate(std::max<ssize_t>(n, 0));
    halter = liesHalter(text);
    // A holder that still runs keeps its file locked.
    if (sperre == t_Dateisperre::GEHALTEN)
        return false;
    return halter ? !laeuftNoch(*halter)
                  : std::abs(std::time(nullptr) - st.st_mtime) > TSperrdatei::ALTER_OHNE_HALTER_S;
}

} // namespace

bool TSperrdatei::entferneVerwaiste() {
    return entferneWennVerwaist(QFile::encodeName(pfad),
                                [](int fd, const struct stat& st, t_Dateisperre sperre) {
                                    std::optional<t_Halter> halter;
                                    return istVerwaist(fd, st, sperre, halter);
                                });
}

std::optional<t_Sperrhalter> TSperrdatei::gehaltenVon(const QString& pfad) {
    std::optional<t_Sperrhalter> gehalten;
    entferneWennVerwaist(
        QFile::encodeName(pfad), [&gehalten](int fd, const struct stat& st, t_Dateisperre sperre) {
            std::optional<t_Halter> h;
            if (!istVerwaist(fd, st, sperre, h))
                gehalten =
                    h ? t_Sperrhalter{QString::fromUtf8(h->programm), QString::fromUtf8(h->rechner), h->pid}
                      : t_Sperrhalter{};
            // Only looked at, never removed.
            return false;
        });
    return gehalten;
}
