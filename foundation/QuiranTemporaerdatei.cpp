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

QByteArray temporaerName(const QByteArray& zielName) {
    static constexpr char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray n = '.' + zielName + KENNUNG;
    for (qsizetype i = 0; i < ZUFALL; ++i)
        n += zeichen[QRandomGenerator::global()->bounded(int(sizeof(zeichen) - 1))];
    return n;
}

// A file without a name is put in place through its entry in /proc; without /proc it gets a name.
bool ohneNamenMoeglich() {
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

void sperre(int fd) {
    // Without file locks (some network file systems) a temporary file is protected by its age only.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Errors of link and renameat2 on a file system that can do neither: a name is then created.
bool kannNichtVerlinken(int fehler) {
    return fehler == EPERM || fehler == EOPNOTSUPP || fehler == ENOSYS || fehler == EINVAL || fehler == EXDEV;
}

} // namespace

QStringList eintraegeIn(const QString& ordner) {
    QStringList namen;
    DIR* d = ::opendir(QFile::encodeName(ordner).constData());
    if (!d)
        return namen;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        namen.append(QFile::decodeName(n));
    }
    ::closedir(d);
    return namen;
}

bool istTemporaerName(QStringView eintrag) {
    const qsizetype n = eintrag.size();
    if (n < 2 + KENNUNG_LAENGE + ZUFALL || eintrag.front() != u'.')
        return false;
    const QStringView zufall = eintrag.last(ZUFALL);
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
    return std::all_of(zufall.cbegin(), zufall.cend(), buchstabe) &&
           std::any_of(zufall.cbegin(), zufall.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

void entferneAlteKopien(const QString& ordner, const QStringList& namen, const QStringList& ziele) {
    const QByteArray o = QFile::encodeName(ordner) + '/';
    for (const QString& n : namen) {
        if (std::none_of(ziele.cbegin(), ziele.cend(), [&n](const QString& z) { return istKopieName(n, z); }))
            continue;
        const QByteArray pfad = o + QFile::encodeName(n);
        struct stat st {};
        if (::lstat(pfad.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(pfad.constData());
    }
}

bool entferneWennVerwaist(
    const QByteArray& pfad,
    const std::function<bool(int fd, const struct stat& st, t_Dateisperre sperre)>& verwaist) {
    // Read and write: a network file system takes an exclusive lock only on a file open for writing.
    int fd = oeffne(pfad, O_RDWR | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        fd = oeffne(pfad, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT;
    struct stat st {};
    bool weg = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const t_Dateisperre sperre = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? t_Dateisperre::FREI
                                     : errno == EWOULDBLOCK              ? t_Dateisperre::GEHALTEN
                                                                         : t_Dateisperre::UNBEKANNT;
        struct stat jetzt {};
        // No other file can take the name while this one stands there.
        weg = verwaist(fd, st, sperre) && ::lstat(pfad.constData(), &jetzt) == 0 &&
              jetzt.st_ino == st.st_ino && jetzt.st_dev == st.st_dev && ::unlink(pfad.constData()) == 0;
    }
    ::close(fd);
    return weg;
}

void entferneVerwaisteTemporaere(const QString& ordner, const QStringList& namen) {
    const QByteArray o = QFile::encodeName(ordner) + '/';
    for (const QString& n : namen)
        if (istTemporaerName(n))
            entferneWennVerwaist(o + QFile::encodeName(n),
                                 [](int, const struct stat& st, t_Dateisperre sperre) {
                                     return st.st_uid == ::geteuid() &&
                                            (sperre == t_Dateisperre::FREI ||
                                             (sperre == t_Dateisperre::UNBEKANNT &&
                                              std::time(nullptr) - st.st_mtime > VERWAIST_OHNE_SPERRE_S));
                                 });
}

TTemporaerdatei::TTemporaerdatei(const QString& z) : ziel(QFile::encodeName(z)) {
    const qsizetype schnitt = ziel.lastIndexOf('/');
    ordner = schnitt < 0    ? QByteArrayLiteral(".")
             : schnitt == 0 ? QByteArrayLiteral("/")
                            : ziel.left(schnitt);
    zielName = ziel.mid(schnitt + 1);
    if (zielName.isEmpty()) {
        fehlernummer = EISDIR;
        return;
    }
#ifdef O_TMPFILE
    if (ohneNamenMoeglich()) {
        fd = oeffne(ordner, O_TMPFILE | O_RDWR, 0666);
        if (fd >= 0) {
            ohneNamen = true;
            sperre(fd);
            return;
        }
    }
#endif
    for (int versuch = 0; versuch < NAMENSVERSUCHE; ++versuch) {
        const QByteArray pfad = ordner + '/' + temporaerName(zielName);
        fd = oeffne(pfad, O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            fehlernummer = errno;
            return;
        }
        sperre(fd);
        // Until the lock was taken, another write could take the new file for a killed one's.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
            ::close(fd);
            fd = -1;
            continue;
        }
        name = pfad;
        return;
    }
    fehlernummer = EEXIST;
}

TTemporaerdatei::~TTemporaerdatei() {
    entferneName();
    if (fd >= 0)
        ::close(fd);
}

void TTemporaerdatei::entferneName() {
    if (!name.isEmpty())
        ::unlink(name.constData());
    name.clear();
}

bool TTemporaerdatei::schreibe(QByteArrayView bytes) {
    if (fd < 0)
        return false;
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, size_t(bytes.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fehlernummer = n < 0 ? errno : EIO;
            return false;
        }
        geschrieben += n;
    }
    return true;
}

namespace {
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
    if (::fchmod(fd, rechte) != 0) {
        fehlernummer = errno;
        return false;
    }
    return true;
}

bool TTemporaerdatei::benenne() {
    for (int versuch = 0; versuch < NAMENSVERSUCHE; ++versuch) {
        const QByteArray pfad = ordner + '/' + temporaerName(zielName);
        if (::linkat(AT_FDCWD, procPfad(fd).constData(), AT_FDCWD, pfad.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            name = pfad;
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
    if (::rename(name.constData(), ziel.constData()) != 0) {
        fehlernummer = errno;
        return false;
    }
    name.clear();
    return true;
}

bool TTemporaerdatei::legeZielAn() {
    if (fd < 0)
        return false;
    if (ohneNamen) {
        if (::linkat(AT_FDCWD, procPfad(fd).constData(), AT_FDCWD, ziel.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            ohneNamen = false;
            return true;
        }
        fehlernummer = errno;
        return false;
    }
    if (::link(name.constData(), ziel.constData()) == 0) {
        entferneName();
        return true;
    }
    fehlernummer = errno;
    if (fehlernummer == EEXIST || !kannNichtVerlinken(fehlernummer))
        return false;
    if (::renameat2(AT_FDCWD, name.constData(), AT_FDCWD, ziel.constData(), RENAME_NOREPLACE) == 0) {
        name.clear();
        return true;
    }
    fehlernummer = errno;
    if (fehlernummer == EEXIST || !kannNichtVerlinken(fehlernummer))
        return false;
    // Neither: the file is created at its place and the content copied in, so that for a moment it
    // stands there empty.
    const int neu = oeffne(ziel, O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW, 0666);
    if (neu < 0) {
        fehlernummer = errno;
        return false;
    }
    sperre(neu);
    bool kopiert = ::lseek(fd, 0, SEEK_SET) == 0;
    char puffer[4096];
    while (kopiert) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            kopiert = n == 0;
            break;
        }
        kopiert = ::write(neu, puffer, size_t(n)) == n;
    }
    if (!kopiert) {
        fehlernummer = errno != 0 ? errno : EIO;
        ::unlink(ziel.constData());
        ::close(neu);
        return false;
    }
    entferneName();
    ::close(fd);
    fd = neu;
    return true;
}
