/*
 * Writes a file beside its destination and puts it there in one step, and clears away what
 * interrupted writes left. A TTemporaerdatei opens the destination's folder, creates its file,
 * takes content through schreibe() and ends with ersetzeZiel() or legeZielAn(); without one of
 * these the destructor drops the file. The removal functions depend on the same name pattern and
 * on the flock the writer keeps: istTemporaerName picks the candidates, entferneWennVerwaist locks
 * and judges each one. Changing the name pattern or the moment of locking on one side therefore
 * means changing the other too.
 */
#include "foundation/QuiranTemporaerdatei.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What follows the name of the place in a temporary name: "~q" and four letters or digits.
constexpr char KENNUNG[] = "~q";
constexpr qsizetype KENNUNG_LAENGE = 2;
constexpr qsizetype ZUFALL = 4;
// Where the file system takes no file locks, a temporary file this old belongs to no running write.
constexpr time_t VERWAIST_OHNE_SPERRE_S = 600;
// Names tried before a write gives up: each one taken was another write's temporary file.
constexpr int NAMENSVERSUCHE = 100;

bool istBuchstabeOderZiffer(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// For "a.proj" this gives a name such as ".a.proj~qX7b2". The bound leaves out the array's closing
// zero, so the index runs from 0 to 61. The name is only likely to be free: callers create it
// exclusively and draw again on EEXIST.
QByteArray temporaerName(const QByteArray& zielName) {
    static constexpr char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray n = '.' + zielName + KENNUNG;
    for (qsizetype i = 0; i < ZUFALL; ++i)
        n += zeichen[QRandomGenerator::global()->bounded(int(sizeof(zeichen) - 1))];
    return n;
}

// A file without a name is put in place through its entry in /proc; without /proc it gets a name.
bool ohneNamenMoeglich() {
    // Asked once per process and then remembered; on a folder X_OK means that entries in it may be
    // reached.
    static const bool moeglich = ::access("/proc/self/fd", X_OK) == 0;
    return moeglich;
}

QByteArray procPfad(int fd) {
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

int oeffne(const QByteArray& pfad, int flags, mode_t rechte = 0) {
    int fd;
    do
        fd = ::open(pfad.constData(), flags | O_CLOEXEC, rechte);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Waits until the lock is granted. A signal only starts the wait again; any other error ends the
// loop without a lock, and the caller is not told.
void sperre(int fd, t_Schreibersperre art) {
    // Without file locks (some network file systems) a temporary file is protected by its age only.
    while (::flock(fd, art == t_Schreibersperre::GETEILT ? LOCK_SH : LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Errors of link and renameat2 on a file system that can do neither: a name is then created.
bool kannNichtVerlinken(int fehler) {
    return fehler == EPERM || fehler == EOPNOTSUPP || fehler == ENOSYS || fehler == EINVAL || fehler == EXDEV;
}

} // namespace

namespace {

// Takes over d and closes it. A null d gives an empty list and leaves fehler untouched, so the
// caller has to record that cause itself.
QStringList eintraegeAus(DIR* d, int* fehler = nullptr) {
    QStringList namen;
    if (!d)
        return namen;
    for (;;) {
        // Only errno tells the end of the folder from a read that failed.
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) {
            if (fehler)
                *fehler = errno;
            break;
        }
        const char* n = e->d_name;
        // Compared character by character so that only "." and ".." drop out; hidden names such as
        // ".a" stay in the list.
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        namen.append(QFile::decodeName(n));
    }
    ::closedir(d);
    return namen;
}

// The folder at pfad, opened for the *at calls; -1 with errno when it cannot be.
int oeffneOrdner(const QByteArray& pfad) {
    return oeffne(pfad.isEmpty() ? QByteArrayLiteral(".") : pfad, O_RDONLY | O_DIRECTORY);
}

// Runs schritt with the folder of pfad open and the name of pfad's last part in it.
template <class Schritt> auto imOrdnerVon(const QByteArray& pfad, Schritt schritt) {
    // "/a/b" splits into "/a" and "b", "/b" into "/" and "b". Without a slash the index is -1, so
    // the folder is "." and mid(0) keeps the whole name.
    const qsizetype schnitt = pfad.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0    ? QByteArrayLiteral(".")
                              : schnitt == 0 ? QByteArrayLiteral("/")
                                             : pfad.left(schnitt);
    const int o = oeffneOrdner(ordner);
    // The step runs even when the folder did not open: it then gets -1 and can read the cause from
    // errno.
    const auto ergebnis = schritt(o, pfad.mid(schnitt + 1));
    if (o >= 0)
        ::close(o);
    return ergebnis;
}

} // namespace

QStringList eintraegeIn(const QString& ordner) {
    return eintraegeAus(::opendir(QFile::encodeName(ordner).constData()));
}

QStringList eintraegeIn(int ordnerFd, int* fehler) {
    // fdopendir takes the handle over and reads from its position: a fresh one from the start.
    const int eigener = ::openat(ordnerFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = eigener < 0 ? nullptr : ::fdopendir(eigener);
    if (!d) {
        // errno is copied before the close below, which could overwrite it. The handle still has
        // to be closed here, because a failed fdopendir does not take it over.
        if (fehler)
            *fehler = errno;
        if (eigener >= 0)
            ::close(eigener);
        return {};
    }
    return eintraegeAus(d, fehler);
}

bool istTemporaerName(QStringView eintrag) {
    const qsizetype n = eintrag.size();
    // The shortest name has 8 characters: the dot, one character of the destination's name, "~q"
    // and four random ones.
    if (n < 2 + KENNUNG_LAENGE + ZUFALL || eintrag.front() != u'.')
        return false;
    const QStringView zufall = eintrag.last(ZUFALL);
    // In ".a.proj~qX7b2" (13 characters) the mark is looked for at 13 - 4 - 2 = 7, right before
    // the last four.
    return eintrag.sliced(n - ZUFALL - KENNUNG_LAENGE, KENNUNG_LAENGE) == QLatin1String(KENNUNG) &&
           std::all_of(zufall.cbegin(), zufall.cend(), istBuchstabeOderZiffer);
}

bool istKopieName(QStringView eintrag, QStringView ziel) {
    constexpr qsizetype BUCHSTABEN = 6;
    if (ziel.isEmpty() || eintrag.size() != ziel.size() + 1 + BUCHSTABEN || !eintrag.startsWith(ziel) ||
        eintrag[ziel.size()] != u'.')
        return false;
    const QStringView zufall = eintrag.last(BUCHSTABEN);
    const auto buchstabe = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    // For the destination "a.proj" the entry "a.proj.XyZabc" matches, while "a.proj.backup" has no
    // capital and is kept: it may well be a file the user named.
    return std::all_of(zufall.cbegin(), zufall.cend(), buchstabe) &&
           std::any_of(zufall.cbegin(), zufall.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

void entferneAlteKopien(const QString& ordner, const QStringList& namen, const QStringList& ziele) {
    const int o = oeffneOrdner(QFile::encodeName(ordner));
    if (o < 0)
        return;
    entferneAlteKopien(o, namen, ziele);
    ::close(o);
}

void entferneAlteKopien(int ordnerFd, const QStringList& namen, const QStringList& ziele) {
    for (const QString& n : namen) {
        if (std::none_of(ziele.cbegin(), ziele.cend(), [&n](const QString& z) { return istKopieName(n, z); }))
            continue;
        const QByteArray name = QFile::encodeName(n);
        struct stat st {};
        // The status is that of the entry itself, so a link fails the test for a plain file
        // instead of passing for its target.
        if (::fstatat(ordnerFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(ordnerFd, name.constData(), 0);
    }
}

bool entferneWennVerwaist(const QByteArray& pfad, const t_Verwaist& verwaist) {
    return imOrdnerVon(pfad, [&verwaist](int o, const QByteArray& name) {
        // A missing folder counts as the file being gone already; any other failure to open it
        // does not.
        return o >= 0 ? entferneWennVerwaist(o, name, verwaist) : errno == ENOENT;
    });
}

// O_NOFOLLOW makes a link at the name fail to open, which returns false, and O_NONBLOCK keeps a
// pipe there from hanging the call. verwaist runs while the file is open and, where the lock was
// free, locked; it must not close fd.
bool entferneWennVerwaist(int ordnerFd, const QByteArray& name, const t_Verwaist& verwaist) {
    const auto oeffneHier = [&](int flags) {
        int f;
        do
            f = ::openat(ordnerFd, name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        while (f < 0 && errno == EINTR);
        return f;
    };
    // Read and write: a network file system takes an exclusive lock only on a file open for writing.
    int fd = oeffneHier(O_RDWR);
    // A file this user may only read can still be judged. The errno tested next is then that of
    // this second attempt.
    if (fd < 0)
        fd = oeffneHier(O_RDONLY);
    if (fd < 0)
        return errno == ENOENT;
    struct stat st {};
    bool weg = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // LOCK_NB returns at once instead of waiting for a running writer. The exclusive request
        // also collides with a writer's shared lock, and with one held through another handle of
        // this same process, since flock belongs to the opening and not to the process.
        const t_Dateisperre sperre = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? t_Dateisperre::FREI
                                     : errno == EWOULDBLOCK              ? t_Dateisperre::GEHALTEN
                                                                         : t_Dateisperre::UNBEKANNT;
        // The name is looked up again after the verdict: only when device and inode still match
        // the open file does the unlink follow.
        struct stat jetzt {};
        // No other file can take the name while this one stands there.
        weg = verwaist(fd, st, sperre) &&
              ::fstatat(ordnerFd, name.constData(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0 &&
              jetzt.st_ino == st.st_ino && jetzt.st_dev == st.st_dev &&
              ::unlinkat(ordnerFd, name.constData(), 0) == 0;
    }
    ::close(fd);
    return weg;
}

void entferneVerwaisteTemporaere(const QString& ordner, const QStringList& namen) {
    const int o = oeffneOrdner(QFile::encodeName(ordner));
    if (o < 0)
        return;
    entferneVerwaisteTemporaere(o, namen);
    ::close(o);
}

void entferneVerwaisteTemporaere(int ordnerFd, const QStringList& namen) {
    for (const QString& n : namen)
        if (istTemporaerName(n))
            entferneWennVerwaist(ordnerFd, QFile::encodeName(n),
                                 [](int, const struct stat& st, t_Dateisperre sperre) {
                                     // A held lock always spares the file. With an unknown lock
                                     // state the age decides: last written 601 seconds ago it
                                     // goes, at 600 it stays.
                                     return st.st_uid == ::geteuid() &&
                                            (sperre == t_Dateisperre::FREI ||
                                             (sperre == t_Dateisperre::UNBEKANNT &&
                                              std::time(nullptr) - st.st_mtime > VERWAIST_OHNE_SPERRE_S));
                                 });
}

TTemporaerdatei::TTemporaerdatei(const QString& z) {
    const QByteArray ziel = QFile::encodeName(z);
    const qsizetype schnitt = ziel.lastIndexOf('/');
    zielName = ziel.mid(schnitt + 1);
    // A path ending in "/" names a folder and leaves no file name. The object then stays without
    // any handle, and offen() is false.
    if (zielName.isEmpty()) {
        fehlernummer = EISDIR;
        return;
    }
    ordnerFd = oeffneOrdner(schnitt < 0    ? QByteArrayLiteral(".")
                            : schnitt == 0 ? QByteArrayLiteral("/")
                                           : ziel.left(schnitt));
    if (ordnerFd < 0) {
        fehlernummer = errno;
        return;
    }
    erzeuge();
}

TTemporaerdatei::TTemporaerdatei(int ordner, const QString& n, t_Schreibersperre art)
    : zielName(QFile::encodeName(n)), sperrart(art) {
    // A slash or ".." would lead out of the given folder, on which all later steps rely.
    if (zielName.isEmpty() || zielName.contains('/') || zielName == "." || zielName == "..") {
        fehlernummer = zielName.isEmpty() ? EISDIR : EINVAL;
        return;
    }
    // A duplicate of its own, so the destructor can close it without touching the caller's handle,
    // and the caller may close his first.
    ordnerFd = ::fcntl(ordner, F_DUPFD_CLOEXEC, 0);
    if (ordnerFd < 0) {
        fehlernummer = errno;
        return;
    }
    erzeuge();
}

// Ends in one of three states: an unnamed file with ohneNamen set, a named one with name set, or
// fd -1 with the cause in fehlernummer.
void TTemporaerdatei::erzeuge() {
    const auto oeffneHier = [this](const char* pfad, int flags, mode_t rechte) {
        int f;
        do
            f = ::openat(ordnerFd, pfad, flags | O_CLOEXEC, rechte);
        while (f < 0 && errno == EINTR);
        return f;
    };
#ifdef O_TMPFILE
    if (ohneNamenMoeglich()) {
        // The file has no entry in the folder, so a killed process leaves nothing behind. Whatever
        // makes this fail, the loop below tries a named file instead. The umask still lowers the
        // mode 0666.
        fd = oeffneHier(".", O_TMPFILE | O_RDWR, 0666);
        if (fd >= 0) {
            ohneNamen = true;
            sperre(fd, sperrart);
            return;
        }
    }
#endif
    for (int versuch = 0; versuch < NAMENSVERSUCHE; ++versuch) {
        const QByteArray n = temporaerName(zielName);
        // O_EXCL refuses an existing name, so another write's file is never opened here; EEXIST
        // merely draws the next name.
        fd = oeffneHier(n.constData(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            fehlernummer = errno;
            return;
        }
        sperre(fd, sperrart);
        // Until the lock was taken, another write could take the new file for a killed one's.
        struct stat st {};
        // A link count of 0 means that a cleanup removed the entry before the lock was ours. Such
        // a file could no longer be renamed into place, so a new one is made.
        if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
            ::close(fd);
            fd = -1;
            continue;
        }
        // Set only now, so that the destructor never unlinks a name this object does not hold.
        name = n;
        return;
    }
    fehlernummer = EEXIST;
}

TTemporaerdatei::~TTemporaerdatei() {
    // The entry goes before the handle closes: the lock still covers it until it is gone.
    entferneName();
    if (fd >= 0)
        ::close(fd);
    if (ordnerFd >= 0)
        ::close(ordnerFd);
}

void TTemporaerdatei::entferneName() {
    if (!name.isEmpty())
        ::unlinkat(ordnerFd, name.constData(), 0);
    name.clear();
}

bool TTemporaerdatei::schreibe(QByteArrayView bytes) {
    if (fd < 0)
        return false;
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        // write may take only a part: of 10 bytes with 4 taken, the next round offers 6 from
        // offset 4.
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, size_t(bytes.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in; otherwise the loop would spin
            // forever.
            fehlernummer = n < 0 ? errno : EIO;
            return false;
        }
        geschrieben += n;
    }
    return true;
}

namespace {
// One switch for all objects of the process, atomic because writes may run on several threads.
std::atomic<bool> aufPlatteWarten{true};
} // namespace

void TTemporaerdatei::setzeAufPlatteWarten(bool an) {
    aufPlatteWarten = an;
}

bool TTemporaerdatei::sichere() {
    if (fd < 0)
        return false;
    if (!aufPlatteWarten)
        return true;
    // A file that cannot be synchronised (EINVAL) is written all the same.
    if (::fdatasync(fd) != 0 && errno != EINVAL) {
        fehlernummer = errno;
        return false;
    }
    return true;
}

bool TTemporaerdatei::setzeRechte(mode_t rechte) {
    if (fd < 0)
        return false;
    // Unlike the mode at creation, these rights are not lowered by the umask.
    if (::fchmod(fd, rechte) != 0) {
        fehlernummer = errno;
        return false;
    }
    return true;
}

// linkat never replaces an existing entry, so an unnamed file first needs a temporary name that
// ersetzeZiel() can then rename over the destination. AT_SYMLINK_FOLLOW makes the link point to
// the open file and not to its entry in /proc.
bool TTemporaerdatei::benenne() {
    for (int versuch = 0; versuch < NAMENSVERSUCHE; ++versuch) {
        const QByteArray n = temporaerName(zielName);
        if (::linkat(AT_FDCWD, procPfad(fd).constData(), ordnerFd, n.constData(), AT_SYMLINK_FOLLOW) == 0) {
            name = n;
            ohneNamen = false;
            return true;
        }
        if (errno != EEXIST) {
            fehlernummer = errno;
            return false;
        }
    }
    fehlernummer = EEXIST;
    return false;
}

bool TTemporaerdatei::ersetzeZiel() {
    if (fd < 0 || (ohneNamen && !benenne()))
        return false;
    // If the rename fails, the temporary name stays recorded: a further call can use it, and the
    // destructor removes it.
    if (::renameat(ordnerFd, name.constData(), ordnerFd, zielName.constData()) != 0) {
        fehlernummer = errno;
        return false;
    }
    name.clear();
    return true;
}

// Tries up to three ways for a named file, none of which replaces an existing one: a hard link, a
// rename that refuses to replace, and an exclusive creation with a copy. An unnamed file is only
// linked.
bool TTemporaerdatei::legeZielAn() {
    if (fd < 0)
        return false;
    if (ohneNamen) {
        if (::linkat(AT_FDCWD, procPfad(fd).constData(), ordnerFd, zielName.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            ohneNamen = false;
            return true;
        }
        fehlernummer = errno;
        return false;
    }
    if (::linkat(ordnerFd, name.constData(), ordnerFd, zielName.constData(), 0) == 0) {
        // The file now has two names; the temporary one goes and the destination stays.
        entferneName();
        return true;
    }
    fehlernummer = errno;
    // Only errors that say the file system lacks the operation lead on to the next way. A taken
    // destination or, say, a full disk ends here.
    if (fehlernummer == EEXIST || !kannNichtVerlinken(fehlernummer))
        return false;
    if (::renameat2(ordnerFd, name.constData(), ordnerFd, zielName.constData(), RENAME_NOREPLACE) == 0) {
        name.clear();
        return true;
    }
    fehlernummer = errno;
    if (fehlernummer == EEXIST || !kannNichtVerlinken(fehlernummer))
        return false;
    // Neither: the file is created at its place and the content copied in, so that for a moment it
    // stands there empty.
    const int neu =
        ::openat(ordnerFd, zielName.constData(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (neu < 0) {
        fehlernummer = errno;
        return false;
    }
    // The new file is a different one, so the lock on fd does not cover it and it needs its own.
    sperre(neu, sperrart);
    // The rights the file was given, not those the umask leaves a new one.
    struct stat rechte {};
    if (::fstat(fd, &rechte) == 0)
        ::fchmod(neu, rechte.st_mode & 07777);
    // Writing left the position at the end; without going back the copy would be empty.
    bool kopiert = ::lseek(fd, 0, SEEK_SET) == 0;
    char puffer[4096];
    while (kopiert) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // 0 is the end of the file and makes the copy complete, a negative result a failed
            // read.
            kopiert = n == 0;
            break;
        }
        kopiert = ::write(neu, puffer, size_t(n)) == n;
    }
    if (!kopiert) {
        fehlernummer = errno != 0 ? errno : EIO;
        ::unlinkat(ordnerFd, zielName.constData(), 0);
        ::close(neu);
        return false;
    }
    entferneName();
    ::close(fd);
    // From here handle() is the file at the destination, still locked, and the destructor closes
    // it; the old handle is already closed.
    fd = neu;
    return true;
}
