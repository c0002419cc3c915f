#include "foundation/QuiranProjektordner.h"
#include "foundation/QuiranSperrdatei.h"
#include "foundation/QuiranTemporaerdatei.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A lock file as another process left it, with its modification time alterS seconds ago.
void legeSperre(const QString& pfad, const QByteArray& text, int alterS) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(text), text.size());
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-alterS), QFileDevice::FileModificationTime));
}

QByteArray programmName() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName().toUtf8();
}

// The process id of a process that has ended.
qint64 beendeterProzess() {
    const pid_t kind = ::fork();
    if (kind == 0)
        ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    return kind;
}

// The text a holder writes: process id, program, host name, machine id and boot id, a line each.
QByteArray halter(qint64 pid, const QByteArray& programm = programmName(),
                  const QByteArray& rechner = QSysInfo::machineHostName().toUtf8(),
                  const QByteArray& maschine = QSysInfo::machineUniqueId(),
                  const QByteArray& start = QSysInfo::bootUniqueId()) {
    return QByteArray::number(pid) + '\n' + programm + '\n' + rechner + '\n' + maschine + '\n' + start + '\n';
}

// A lock file that another process left is taken over when its holder is gone or cannot be read and
// the file is older than a holder needs to write itself in; never while its holder runs, nor where
// it cannot be told whether it does.
TEST(Sperrdatei, AStaleLockIsTakenOverAndALiveOneIsNot) {
    const qint64 beendet = beendeterProzess();
    const qint64 ich = ::getpid();
    const int alt = TSperrdatei::ALTER_OHNE_HALTER_S + 5;
    const struct {
        const char* fall;
        QByteArray text;
        int alterS;
        bool uebernommen;
    } faelle[] = {
        {"left empty by a killed process", QByteArray(), alt, true},
        {"left empty a moment ago: its holder may still be writing", QByteArray(), 0, false},
        {"a holder cut off in the middle", QByteArray::number(ich) + "\nquir", alt, true},
        {"a holder cut off a moment ago", QByteArray::number(ich) + "\nquir", 0, false},
        {"a holder that ended", halter(beendet), 0, true},
        {"a holder of earlier builds that ended",
         QByteArray::number(beendet) + '\n' + programmName() + '\n' + QSysInfo::machineHostName().toUtf8() +
             '\n',
         0, true},
        {"a holder from before the machine last started",
         halter(ich, programmName(), QSysInfo::machineHostName().toUtf8(), QSysInfo::machineUniqueId(),
                "00000000-0000-0000-0000-000000000000"),
         0, true},
        {"a process id that another program took since", halter(ich, "anderes-programm"), 0, true},
        {"a holder that runs", halter(ich), alt, false},
        {"a holder of earlier builds that runs",
         QByteArray::number(ich) + '\n' + programmName() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n',
         alt, false},
        {"a holder on another machine", halter(beendet, programmName(), "anderer-rechner", "anderemaschine"),
         alt, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral(".quiran-sperre"));
        legeSperre(pfad, f.text, f.alterS);
        {
            TSperrdatei sperre(pfad);
            const t_Sperrversuch v = sperre.versuche();
            EXPECT_EQ(v, f.uebernommen ? t_Sperrversuch::GEHALTEN : t_Sperrversuch::BELEGT);
            // The lock file is this process's from the moment it stands, and nothing else is left.
            EXPECT_EQ(lies(pfad), f.uebernommen ? halter(ich) : f.text);
            EXPECT_EQ(eintraegeIn(dir.path()), QStringList{QStringLiteral(".quiran-sperre")});
        }
        EXPECT_EQ(QFileInfo::exists(pfad), !f.uebernommen);
    }
}

// A lock held in this process is respected by another lock of the same file until it is freed, and
// only the holder's own file goes when it is freed.
TEST(Sperrdatei, ALockIsHeldUntilItIsFreed) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral(".quiran-sperre"));
    auto erste = std::make_unique<TSperrdatei>(pfad);
    ASSERT_EQ(erste->versuche(), t_Sperrversuch::GEHALTEN);
    TSperrdatei zweite(pfad);
    EXPECT_EQ(zweite.versuche(), t_Sperrversuch::BELEGT);
    erste.reset();
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_EQ(zweite.versuche(), t_Sperrversuch::GEHALTEN);
    EXPECT_EQ(zweite.versuche(), t_Sperrversuch::GEHALTEN);

    // No lock can be made in a folder that does not exist.
    TSperrdatei ohneOrdner(dir.filePath(QStringLiteral("fehlt/.quiran-sperre")));
    EXPECT_EQ(ohneOrdner.versuche(), t_Sperrversuch::UNMOEGLICH);
}

// A save folder whose lock a killed process left empty is used again at once, without waiting.
TEST(Sperrdatei, AnEmptyLockLeftByAKilledProcessNoLongerBlocksTheSaveFolder) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral(".quiran-sperre"));
    legeSperre(pfad, QByteArray(), TSperrdatei::ALTER_OHNE_HALTER_S + 5);
    TSpeicherordnerSperre::setzeWartezeit(0);
    {
        const TSpeicherordnerSperre sperre(dir.path());
        EXPECT_TRUE(sperre.frei());
    }
    TSpeicherordnerSperre::setzeWartezeit(20000);
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

// A process of this program that runs until it is killed, for a holder that still runs.
class TLaufenderProzess {
public:
    TLaufenderProzess() {
        pid = ::fork();
        if (pid == 0) {
            for (;;)
                ::pause();
        }
    }
    ~TLaufenderProzess() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    TLaufenderProzess(const TLaufenderProzess&) = delete;
    TLaufenderProzess& operator=(const TLaufenderProzess&) = delete;
    pid_t pid = -1;
};

// When the process began, as its stat line gives it (clock ticks since the machine started).
QByteArray laufbeginn(qint64 pid) {
    const QByteArray zeile = lies(QStringLiteral("/proc/%1/stat").arg(pid));
    return zeile.mid(zeile.lastIndexOf(')') + 2).split(' ').value(19);
}

QByteArray kennung(const QString& ordner) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(ordner).constData(), &st), 0);
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

// The text of a mark: the holder's lines, the start of its run, and the folder it was made in.
QByteArray marke(qint64 pid, const QByteArray& beginn, const QByteArray& ordner, const QString& pfad) {
    return halter(pid) + beginn + '\n' + ordner + '\n' + QFile::encodeName(pfad).toPercentEncoding("/") +
           '\n';
}

// A mark holds the folder it was made in while the run that made it goes on: a copy of the folder, the
// folder moved elsewhere, and a process id that went to a later run of the same program hold nothing and
// are taken over; a mark of an earlier build, which names none of that, is judged by its holder as before,
// and one of another machine is never taken over.
TEST(Sperrdatei, AMarkHoldsOnlyTheFolderItWasMadeInAndOnlyForItsRun) {
    const TLaufenderProzess laeuft;
    const QByteArray beginn = laufbeginn(laeuft.pid);
    ASSERT_FALSE(beginn.isEmpty());
    QTemporaryDir dir;
    const QString ordner = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/P");
    const QString anderer = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/Q");
    ASSERT_TRUE(QDir().mkpath(ordner) && QDir().mkpath(anderer));
    const struct {
        const char* fall;
        QByteArray text;
        bool haelt;
    } faelle[] = {
        {"its folder, its run", marke(laeuft.pid, beginn, kennung(ordner), ordner), true},
        {"a copy of its folder", marke(laeuft.pid, beginn, kennung(anderer), anderer), false},
        {"its folder moved here from elsewhere", marke(laeuft.pid, beginn, kennung(ordner), anderer), false},
        {"its process id gone to a later run of the program",
         marke(laeuft.pid, QByteArray::number(beginn.toLongLong() + 1), kennung(ordner), ordner), false},
        {"a mark of an earlier build", halter(laeuft.pid), true},
        {"a mark of another machine, from a copy",
         marke(laeuft.pid, beginn, kennung(anderer), anderer)
             .replace(QSysInfo::machineUniqueId() + '\n', QByteArrayLiteral("anderemaschine\n")),
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString pfad = ordner + QStringLiteral("/.quiran-offen");
        legeSperre(pfad, f.text, 0);
        const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const std::optional<t_Sperrhalter> h = TSperrdatei::gehaltenVon(fd, QStringLiteral(".quiran-offen"));
        EXPECT_EQ(h.has_value(), f.haelt);
        {
            TSperrdatei sperre(fd, QStringLiteral(".quiran-offen"));
            EXPECT_EQ(sperre.versuche(), f.haelt ? t_Sperrversuch::BELEGT : t_Sperrversuch::GEHALTEN);
            // A mark taken names this run and this folder.
            if (!f.haelt) {
                EXPECT_EQ(lies(pfad), marke(::getpid(), laufbeginn(::getpid()), kennung(ordner), ordner));
            }
        }
        ::close(fd);
        QFile::remove(pfad);
    }
}

// A process that holds a shared lock on the file at pfad until it is killed, as a holder keeps its mark.
class THaltenderProzess {
public:
    explicit THaltenderProzess(const QString& pfad) {
        const QByteArray datei = QFile::encodeName(pfad);
        int rohr[2];
        if (::pipe(rohr) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(datei.constData(), O_RDONLY);
            const char gehalten = fd >= 0 && ::flock(fd, LOCK_SH) == 0 ? 'j' : 'n';
            (void)!::write(rohr[1], &gehalten, 1);
            for (;;)
                ::pause();
        }
        ::close(rohr[1]);
        char gehalten = 'n';
        haelt = ::read(rohr[0], &gehalten, 1) == 1 && gehalten == 'j';
        ::close(rohr[0]);
    }
    ~THaltenderProzess() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    THaltenderProzess(const THaltenderProzess&) = delete;
    THaltenderProzess& operator=(const THaltenderProzess&) = delete;
    pid_t pid = -1;
    bool haelt = false;
};

// A mark whose lock a live holder keeps holds whatever its lines say as the one who looks reads them: a
// holder in a process-id namespace of its own (process 1, another program, another run start), a folder
// path that the looker reaches otherwise (a bind mount, a move with mv), a process id that looks ended
// from here. Only a held mark that names another folder (a hard link that came with a copy of the folder)
// holds nothing here.
TEST(Sperrdatei, AMarkWhoseLockALiveHolderKeepsHoldsWhateverItsLinesSay) {
    const TLaufenderProzess laeuft;
    const QByteArray beginn = laufbeginn(laeuft.pid);
    QTemporaryDir dir;
    const QString ordner = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/P");
    const QString anderer = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/Q");
    ASSERT_TRUE(QDir().mkpath(ordner) && QDir().mkpath(anderer));
    const QByteArray ende = QByteArray::number(beendeterProzess());
    const auto mitHalter = [&](QByteArray text, const QByteArray& pid, const QByteArray& programm) {
        QByteArrayList zeilen = text.split('\n');
        zeilen[0] = pid;
        zeilen[1] = programm;
        return zeilen.join('\n');
    };
    const QByteArray eigene = marke(laeuft.pid, beginn, kennung(ordner), ordner);
    const struct {
        const char* fall;
        QByteArray text;
        bool haelt;
    } faelle[] = {
        {"a holder in a process-id namespace of its own",
         mitHalter(marke(1, "7", kennung(ordner), ordner), "1", "anderes-programm"), true},
        {"a folder path the looker reaches otherwise", marke(laeuft.pid, beginn, kennung(ordner), anderer),
         true},
        {"a process id that looks ended from here", mitHalter(eigene, ende, programmName()), true},
        {"a run start that looks like another run",
         marke(laeuft.pid, QByteArray::number(beginn.toLongLong() + 1), kennung(ordner), ordner), true},
        {"another folder: a hard link that came with a copy",
         marke(laeuft.pid, beginn, kennung(anderer), ordner), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString pfad = ordner + QStringLiteral("/.quiran-offen");
        legeSperre(pfad, f.text, 0);
        const THaltenderProzess halter(pfad);
        ASSERT_TRUE(halter.haelt);
        const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(TSperrdatei::gehaltenVon(fd, QStringLiteral(".quiran-offen")).has_value(), f.haelt);
        {
            TSperrdatei sperre(fd, QStringLiteral(".quiran-offen"));
            EXPECT_EQ(sperre.versuche(), f.haelt ? t_Sperrversuch::BELEGT : t_Sperrversuch::GEHALTEN);
        }
        EXPECT_EQ(QFileInfo::exists(pfad), f.haelt);
        ::close(fd);
        QFile::remove(pfad);
    }
}

// A lock file is readable by every account, whatever the umask of the program that made it.
TEST(Sperrdatei, ALockFileIsReadableByEveryAccountWhateverTheUmask) {
    QTemporaryDir dir;
    const int ordner = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(ordner, 0);
    const mode_t vorher = ::umask(077);
    for (const bool mark : {false, true}) {
        SCOPED_TRACE(mark ? "the mark of a folder" : "the save folder's lock");
        const QString pfad =
            dir.filePath(mark ? QStringLiteral(".quiran-offen") : QStringLiteral(".quiran-sperre"));
        auto sperre = mark ? std::make_unique<TSperrdatei>(ordner, QStringLiteral(".quiran-offen"))
                           : std::make_unique<TSperrdatei>(pfad);
        EXPECT_EQ(sperre->versuche(), t_Sperrversuch::GEHALTEN);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
    }
    ::umask(vorher);
    ::close(ordner);
}

// A mark is locked from the moment it stands until it is gone: one thread takes and frees marks over and
// over while another looks at each as it finds it. A look that finds the lock free while the file still
// stands would let a program that judges by the lock alone take a live holder's mark.
TEST(Sperrdatei, AMarkIsLockedFromTheMomentItStands) {
    QTemporaryDir dir;
    const int ordner = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(ordner, 0);
    const QByteArray pfad = QFile::encodeName(dir.filePath(QStringLiteral(".quiran-offen")));
    std::atomic<bool> fertig{false};
    std::atomic<int> frei{0};
    std::atomic<int> gesehen{0};
    std::thread schauer([&] {
        while (!fertig) {
            const int fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            ++gesehen;
            struct stat st {};
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
                ++frei;
            ::close(fd);
        }
    });
    int gehalten = 0;
    for (int runde = 0; runde < 3000; ++runde) {
        TSperrdatei sperre(ordner, QStringLiteral(".quiran-offen"));
        gehalten += sperre.versuche() == t_Sperrversuch::GEHALTEN;
    }
    fertig = true;
    schauer.join();
    ::close(ordner);
    // The looks found the mark often enough to meet each step of its making.
    EXPECT_GT(gesehen.load(), 100);
    EXPECT_EQ(frei.load(), 0) << "of " << gesehen.load() << " looks";
    EXPECT_EQ(gehalten, 3000);
}

// The real thing: a folder copied with the mark a holder keeps in it. The copy is taken at once, while the
// original stays held.
TEST(Sperrdatei, ACopyOfAMarkedFolderIsNotHeld) {
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("P"));
    const QString kopie = dir.filePath(QStringLiteral("kopie/P"));
    ASSERT_TRUE(QDir().mkpath(ordner) && QDir().mkpath(kopie));
    const auto oeffne = [](const QString& o) {
        return ::open(QFile::encodeName(o).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    };
    const int original = oeffne(ordner);
    const int kopiert = oeffne(kopie);
    ASSERT_GE(original, 0);
    ASSERT_GE(kopiert, 0);
    TSperrdatei gehalten(original, QStringLiteral(".quiran-offen"));
    ASSERT_EQ(gehalten.versuche(), t_Sperrversuch::GEHALTEN);
    ASSERT_TRUE(
        QFile::copy(ordner + QStringLiteral("/.quiran-offen"), kopie + QStringLiteral("/.quiran-offen")));
    EXPECT_FALSE(TSperrdatei::gehaltenVon(kopiert, QStringLiteral(".quiran-offen")));
    EXPECT_TRUE(TSperrdatei::gehaltenVon(original, QStringLiteral(".quiran-offen")));
    TSperrdatei dort(kopiert, QStringLiteral(".quiran-offen"));
    EXPECT_EQ(dort.versuche(), t_Sperrversuch::GEHALTEN);
    TSperrdatei hier(original, QStringLiteral(".quiran-offen"));
    EXPECT_EQ(hier.versuche(), t_Sperrversuch::BELEGT);
    ::close(original);
    ::close(kopiert);
}

// A mark taken over whoever holds it replaces a plain file, a link (as the link: its target stays as it
// was) and a pipe in one step, and an empty folder; a folder with something in it stays, with the cause.
TEST(Sperrdatei, AMarkTakenOverReplacesWhatStandsThereButAFolderThatHoldsSomething) {
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("P"));
    const QString pfad = ordner + QStringLiteral("/.quiran-offen");
    const QString ziel = dir.filePath(QStringLiteral("ziel.txt"));
    const struct {
        const char* fall;
        std::function<bool()> lege;
        bool uebernommen;
    } faelle[] = {
        {"a mark of another machine",
         [&] {
             legeSperre(pfad, halter(4242, "quiran", "anderer-rechner", "anderemaschine"), 0);
             return true;
         },
         true},
        {"a link", [&] { return QFile::link(ziel, pfad); }, true},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0; }, true},
        {"an empty folder", [&] { return QDir().mkpath(pfad); }, true},
        {"a folder that holds a file",
         [&] {
             EXPECT_TRUE(QDir().mkpath(pfad));
             legeSperre(pfad + QStringLiteral("/brief.txt"), "brief", 0);
             return true;
         },
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QDir(ordner).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ordner));
        legeSperre(ziel, "ziel", 0);
        ASSERT_TRUE(f.lege());
        const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        {
            TSperrdatei sperre(fd, QStringLiteral(".quiran-offen"));
            EXPECT_EQ(sperre.uebernimm(), f.uebernommen);
            EXPECT_EQ(QFileInfo(pfad).isFile() && !QFileInfo(pfad).isSymLink(), f.uebernommen);
            if (f.uebernommen) {
                EXPECT_TRUE(lies(pfad).startsWith(QByteArray::number(::getpid()) + '\n'));
            } else {
                EXPECT_EQ(sperre.fehler(), ENOTEMPTY);
            }
            EXPECT_EQ(lies(ziel), QByteArray("ziel"));
        }
        // The mark taken goes with its holder; what was not taken stays.
        EXPECT_EQ(QFileInfo::exists(pfad), !f.uebernommen);
        ::close(fd);
    }
}

} // namespace
