#include "foundation/QuiranOrdner.h"

#include "foundation/QuiranTemporaerdatei.h"

#include <QFile>
#include <QScopeGuard>

#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray kodiert(const QString& name) {
    return QFile::encodeName(name);
}

// A single name in a folder: no path, no "." nor "..".
bool istName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

int oeffneRelativ(int ordner, const QByteArray& name, int flags) {
    int fd;
    do
        fd = ::openat(ordner, name.constData(), flags | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads up to n bytes at pos; the count read (0 at the end), -1 with errno on failure.
ssize_t liesAn(int fd, char* puffer, size_t n, off_t pos) {
    ssize_t gelesen;
    do
        gelesen = ::pread(fd, puffer, n, pos);
    while (gelesen < 0 && errno == EINTR);
    return gelesen;
}

bool schreibeGanz(int fd, const char* daten, size_t n) {
    while (n > 0) {
        const ssize_t geschrieben = ::write(fd, daten, n);
        if (geschrieben < 0 && errno == EINTR)
            continue;
        if (geschrieben <= 0) {
            // A write that takes nothing finds the disk full.
            if (geschrieben == 0)
                errno = ENOSPC;
            return false;
        }
        daten += geschrieben;
        n -= size_t(geschrieben);
    }
    return true;
}

// Copies the plain file name of the folder open as quelle to a new file of that name in the folder open
// as ziel, with the original's rights, and reads the copy back against the original; the original goes
// into kopiert where given. 0 when it worked, else the system error number (ELOOP for a link, EINVAL for a
// device or pipe at the name, EIO for a copy that differs).
int kopiereDatei(int quelle, int ziel, const QByteArray& name, t_Kennungen* kopiert) {
    const int von = oeffneRelativ(quelle, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (von < 0)
        return errno;
    int nach = -1;
    const auto schliesse = qScopeGuard([&] {
        ::close(von);
        if (nach >= 0)
            ::close(nach);
    });
    struct stat st {};
    if (::fstat(von, &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    do
        nach = ::openat(ziel, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    while (nach < 0 && errno == EINTR);
    if (nach < 0)
        return errno;
    constexpr size_t STUECK = 1 << 16;
    QByteArray a(STUECK, Qt::Uninitialized);
    QByteArray b(STUECK, Qt::Uninitialized);
    off_t pos = 0;
    for (;;) {
        const ssize_t n = liesAn(von, a.data(), STUECK, pos);
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        if (!schreibeGanz(nach, a.constData(), size_t(n)))
            return errno;
        pos += n;
    }
    // The copy must be on the disk before its original goes.
    if (::fsync(nach) != 0 || ::fchmod(nach, st.st_mode & 07777) != 0)
        return errno;
    for (off_t p = 0;;) {
        const ssize_t n = liesAn(von, a.data(), STUECK, p);
        const ssize_t m = n < 0 ? -1 : liesAn(nach, b.data(), STUECK, p);
        if (n < 0 || m < 0)
            return errno;
        if (n != m || std::memcmp(a.constData(), b.constData(), size_t(n)) != 0)
            return EIO;
        if (n == 0) {
            if (kopiert)
                kopiert->insert({quint64(st.st_dev), quint64(st.st_ino)});
            return 0;
        }
        p += n;
    }
}

QString ohneSchraegstrich(const QString& pfad) {
    QString p = pfad;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

} // namespace

TOrdner::TOrdner(int handle, QString pfad, int fehler)
    : fd(handle), fehlernummer(fehler), ordnerPfad(std::move(pfad)) {}

TOrdner::~TOrdner() {
    if (fd >= 0)
        ::close(fd);
}

TOrdner::TOrdner(TOrdner&& anderer) noexcept
    : fd(std::exchange(anderer.fd, -1)), fehlernummer(anderer.fehlernummer),
      ordnerPfad(std::move(anderer.ordnerPfad)) {}

TOrdner& TOrdner::operator=(TOrdner&& anderer) noexcept {
    if (this != &anderer) {
        if (fd >= 0)
            ::close(fd);
        fd = std::exchange(anderer.fd, -1);
        fehlernummer = anderer.fehlernummer;
        ordnerPfad = std::move(anderer.ordnerPfad);
    }
    return *this;
}

TOrdner TOrdner::geoeffnet(int handle, const QString& pfad) {
    if (handle < 0)
        return TOrdner(-1, pfad, errno);
    return TOrdner(handle, pfad, 0);
}

TOrdner TOrdner::oeffne(const QString& pfad) {
    const QString p = ohneSchraegstrich(pfad);
    const int fd =
        oeffneRelativ(AT_FDCWD, kodiert(p.isEmpty() ? QStringLiteral(".") : p), O_RDONLY | O_DIRECTORY);
    return TOrdner(fd, p, fd < 0 ? errno : 0);
}

TOrdner TOrdner::oeffneOhneVerknuepfung(const QString& pfad) {
    const QString p = ohneSchraegstrich(pfad);
    const qsizetype schnitt = p.lastIndexOf(QLatin1Char('/'));
    const TOrdner oben = oeffne(schnitt < 0    ? QStringLiteral(".")
                                : schnitt == 0 ? QStringLiteral("/")
                                               : p.left(schnitt));
    if (!oben.offen())
        return TOrdner(-1, p, oben.fehler());
    TOrdner o = oben.unterordner(p.mid(schnitt + 1));
    o.ordnerPfad = p;
    return o;
}

TOrdner TOrdner::unterordner(const QString& name) const {
    const QString pfad = pfadVon(name);
    if (!istName(name))
        return TOrdner(-1, pfad, EINVAL);
    if (fd < 0)
        return TOrdner(-1, pfad, EBADF);
    // O_NOFOLLOW turns a link at the name into ELOOP; O_DIRECTORY turns a file into ENOTDIR.
    return geoeffnet(oeffneRelativ(fd, kodiert(name), O_RDONLY | O_DIRECTORY | O_NOFOLLOW), pfad);
}

QString TOrdner::pfadVon(const QString& name) const {
    if (ordnerPfad.isEmpty())
        return name;
    return ordnerPfad.endsWith(QLatin1Char('/')) ? ordnerPfad + name : ordnerPfad + QLatin1Char('/') + name;
}

t_Eintragsart TOrdner::art(const QString& name) const {
    struct stat st {};
    if (fd < 0 || !istName(name) || ::fstatat(fd, kodiert(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return t_Eintragsart::KEINER;
    if (S_ISREG(st.st_mode))
        return t_Eintragsart::DATEI;
    if (S_ISDIR(st.st_mode))
        return t_Eintragsart::ORDNER;
    if (S_ISLNK(st.st_mode))
        return t_Eintragsart::VERKNUEPFUNG;
    return t_Eintragsart::ANDERE;
}

bool TOrdner::status(struct stat& st) const {
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        fehlernummer = fd < 0 ? EBADF : errno;
        return false;
    }
    return true;
}

bool TOrdner::haelt(const QString& name, const TOrdner& anderer) const {
    struct stat eintrag {};
    struct stat ordner {};
    return fd >= 0 && istName(name) &&
           ::fstatat(fd, kodiert(name).constData(), &eintrag, AT_SYMLINK_NOFOLLOW) == 0 &&
           anderer.status(ordner) && S_ISDIR(eintrag.st_mode) && eintrag.st_dev == ordner.st_dev &&
           eintrag.st_ino == ordner.st_ino;
}

QStringList TOrdner::eintraege() const {
    return fd < 0 ? QStringList() : eintraegeIn(fd);
}

bool TOrdner::entferne(const QString& name) {
    if (fd < 0 || !istName(name)) {
        fehlernummer = fd < 0 ? EBADF : EINVAL;
        return false;
    }
    if (::unlinkat(fd, kodiert(name).constData(), 0) == 0 || errno == ENOENT)
        return true;
    fehlernummer = errno;
    return false;
}

bool TOrdner::entferneLeerenOrdner(const QString& name) {
    if (fd < 0 || !istName(name)) {
        fehlernummer = fd < 0 ? EBADF : EINVAL;
        return false;
    }
    if (::unlinkat(fd, kodiert(name).constData(), AT_REMOVEDIR) == 0)
        return true;
    fehlernummer = errno;
    return false;
}

bool TOrdner::legeOrdnerAn(const QString& name, mode_t rechte) {
    if (fd < 0 || !istName(name)) {
        fehlernummer = fd < 0 ? EBADF : EINVAL;
        return false;
    }
    if (::mkdirat(fd, kodiert(name).constData(), rechte) == 0)
        return true;
    fehlernummer = errno;
    return false;
}

bool TOrdner::benenneUm(const QString& von, const TOrdner& ziel, const QString& nach) {
    if (fd < 0 || ziel.fd < 0 || !istName(von) || !istName(nach)) {
        fehlernummer = fd < 0 || ziel.fd < 0 ? EBADF : EINVAL;
        return false;
    }
    if (::renameat(fd, kodiert(von).constData(), ziel.fd, kodiert(nach).constData()) == 0)
        return true;
    fehlernummer = errno;
    return false;
}

bool TOrdner::benenneUmOhneErsetzen(const QString& von, const TOrdner& ziel, const QString& nach) {
    if (fd < 0 || ziel.fd < 0 || !istName(von) || !istName(nach)) {
        fehlernummer = fd < 0 || ziel.fd < 0 ? EBADF : EINVAL;
        return false;
    }
    const QByteArray a = kodiert(von);
    const QByteArray b = kodiert(nach);
    if (::renameat2(fd, a.constData(), ziel.fd, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without the flag: looked at first, which leaves a moment for another process.
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        if (ziel.stehtDa(nach)) {
            fehlernummer = EEXIST;
            return false;
        }
        if (::renameat(fd, a.constData(), ziel.fd, b.constData()) == 0)
            return true;
    }
    fehlernummer = errno;
    return false;
}

bool TOrdner::lies(const QString& name, QByteArray& bytes) const {
    bytes.clear();
    if (fd < 0 || !istName(name)) {
        fehlernummer = fd < 0 ? EBADF : EINVAL;
        return false;
    }
    // O_NONBLOCK: a pipe put at the name must not hang the read; it is no plain file and is refused.
    const int datei = oeffneRelativ(fd, kodiert(name), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (datei < 0) {
        fehlernummer = errno;
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(datei, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok)
        fehlernummer = EINVAL;
    char puffer[65536];
    while (ok) {
        const ssize_t n = ::read(datei, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fehlernummer = errno;
            ok = false;
        }
        if (n <= 0)
            break;
        bytes.append(puffer, n);
    }
    ::close(datei);
    if (!ok)
        bytes.clear();
    return ok;
}

t_Schreibergebnis TOrdner::schreibe(const QString& name, const QByteArray& bytes) {
    if (fd < 0)
        return schreibergebnisAus(fehlernummer);
    if (!istName(name))
        return schreibergebnisAus(EINVAL);
    const QByteArray n = kodiert(name);
    struct stat st {};
    const bool steht = ::fstatat(fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    // Writing through a link would change its target, which may lie anywhere.
    if (steht && S_ISLNK(st.st_mode))
        return schreibergebnisAus(ELOOP);
    if (steht && S_ISDIR(st.st_mode))
        return schreibergebnisAus(EISDIR);
    if (steht && ::faccessat(fd, n.constData(), W_OK, 0) != 0)
        return schreibergebnisAus(EACCES);
    // What killed writes left in this folder goes first: a complete copy would otherwise stay for good.
    const QStringList namen = eintraege();
    entferneAlteKopien(fd, namen, {name});
    entferneVerwaisteTemporaere(fd, namen);
    TTemporaerdatei datei(fd, name);
    // A file that stood there keeps its rights.
    const bool rechte = !datei.offen() || !steht || datei.setzeRechte(st.st_mode & 07777);
    if (!datei.offen() || !rechte || !datei.schreibe(bytes) || !datei.sichere() || !datei.ersetzeZiel()) {
        fehlernummer = datei.fehler();
        return schreibergebnisAus(datei.fehler());
    }
    return {};
}

QStringList TOrdner::loescheBaum(const QString& name) {
    TOrdner unter = unterordner(name);
    if (!unter.offen()) {
        // Nothing there is nothing left; a link or file at the name is not this call's to delete.
        if (unter.fehler() == ENOENT)
            return {};
        fehlernummer = unter.fehler();
        return {pfadVon(name)};
    }
    return loescheBaum(name, unter);
}

QStringList TOrdner::loescheBaum(const QString& name, TOrdner& unter, const t_Kennungen* nur) {
    if (!haelt(name, unter)) {
        fehlernummer = ENOTDIR;
        return {pfadVon(name)};
    }
    const auto kopiert = [nur](const struct stat& st) {
        return !nur || nur->count({quint64(st.st_dev), quint64(st.st_ino)}) > 0;
    };
    QStringList rest;
    for (const QString& e : unter.eintraege()) {
        struct stat st {};
        if (::fstatat(unter.fd, kodiert(e).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // What the copy did not take is not this call's to delete.
        if (!kopiert(st)) {
            rest.append(unter.pfadVon(e));
            continue;
        }
        // A folder is deleted through its own opening; a link to one is removed as the link.
        if (S_ISDIR(st.st_mode)) {
            TOrdner innen = unter.unterordner(e);
            struct stat geoeffnet {};
            if (!innen.offen() || !innen.status(geoeffnet) || !kopiert(geoeffnet))
                rest.append(unter.pfadVon(e));
            else
                rest += unter.loescheBaum(e, innen, nur);
        } else if (!unter.entferne(e)) {
            rest.append(unter.pfadVon(e));
        }
    }
    // Only the folder that was emptied goes: one put in its place meanwhile stays where it is.
    if (!haelt(name, unter)) {
        fehlernummer = ENOTDIR;
        rest.append(pfadVon(name));
    } else if (!rest.isEmpty() || !entferneLeerenOrdner(name)) {
        rest.append(pfadVon(name));
    }
    return rest;
}

bool TOrdner::kopiereInhaltNach(TOrdner& ziel, t_Kennungen* kopiert) const {
    if (fd < 0 || ziel.fd < 0) {
        fehlernummer = EBADF;
        return false;
    }
    int lesefehler = 0;
    const QStringList namen = eintraegeIn(fd, &lesefehler);
    // A folder that cannot be read whole would be copied in part.
    if (lesefehler != 0) {
        fehlernummer = lesefehler;
        return false;
    }
    for (const QString& e : namen) {
        const QByteArray n = kodiert(e);
        struct stat st {};
        if (::fstatat(fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            fehlernummer = errno;
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            // Opened without following a link: one put at the name since it was looked at stops the copy.
            const TOrdner von = unterordner(e);
            if (!von.offen()) {
                fehlernummer = von.fehler();
                return false;
            }
            // Written into first, given the original's rights last: a read-only folder takes no files.
            if (!ziel.legeOrdnerAn(e, 0700)) {
                fehlernummer = ziel.fehler();
                return false;
            }
            TOrdner nach = ziel.unterordner(e);
            if (!nach.offen()) {
                fehlernummer = nach.fehler();
                return false;
            }
            if (!von.kopiereInhaltNach(nach, kopiert)) {
                fehlernummer = von.fehler();
                return false;
            }
            struct stat geoeffnet {};
            if (kopiert && von.status(geoeffnet))
                kopiert->insert({quint64(geoeffnet.st_dev), quint64(geoeffnet.st_ino)});
            if (::fchmod(nach.fd, st.st_mode & 07777) != 0) {
                fehlernummer = errno;
                return false;
            }
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            fehlernummer = ELOOP;
            return false;
        }
        if (const int f = kopiereDatei(fd, ziel.fd, n, kopiert); f != 0) {
            fehlernummer = f;
            return false;
        }
    }
    return true;
}
