#include "foundation/QuiranProjektordner.h"
#include "foundation/QuiranSperrdatei.h"
#include "foundation/QuiranTemporaerdatei.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <functional>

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

} // namespace
