#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// One start of the program up to its first painted main window, in a home of its own: each is a first
// start that makes the user's folders and settings, and nothing of the machine's user is read or changed.
class TStart {
public:
    explicit TStart(const QString& programm) {
        const QDir d(heim.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), heim.path());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const QString ordner = d.filePath(QString::fromLatin1(name).toLower());
            d.mkpath(ordner);
            env.insert(QString::fromLatin1(name), ordner);
        }
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Ends the program right after its first painted main window, without tearing it down.
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUIRAN_ERSTES_BILD));
        // In the sanitizer build the preloaded library comes before the sanitizer's run-time library,
        // which it links itself.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programm, {});
    }

    // How the start ended; empty when it showed its main window and ended cleanly.
    QString fehler() {
        if (!heim.isValid())
            return QStringLiteral("no temporary home");
        if (!p.waitForStarted())
            return QStringLiteral("did not start: %1").arg(p.errorString());
        if (!p.waitForFinished(120'000)) {
            p.kill();
            p.waitForFinished();
            return QStringLiteral("no main window within 120 s");
        }
        const QString ausgabe = QString::fromLocal8Bit(p.readAll()).right(2000);
        if (p.exitStatus() == QProcess::CrashExit)
            return QStringLiteral("ended by signal %1\n%2").arg(p.exitCode()).arg(ausgabe);
        if (p.exitCode() != 0)
            return QStringLiteral("ended with %1\n%2").arg(p.exitCode()).arg(ausgabe);
        return QString();
    }

private:
    QTemporaryDir heim;
    QProcess p;
};

} // namespace

// The start's threads race only where something is shared, and a race shows in a few starts of many:
// the program is started again and again up to its first painted main window, and none may fail.
TEST(Start, TheProgramReachesItsMainWindowInEveryStartOfMany) {
    const QString programm = QStringLiteral(QUIRAN_PROGRAMM);
    const int starts = QUIRAN_STARTS;
    int fehlgeschlagen = 0;
    QString erster;
    // Two at a time: half the time on two cores, and the starts vie for the processors as on a busy desktop.
    for (int i = 1; i <= starts; i += 2) {
        std::vector<std::unique_ptr<TStart>> laufend;
        for (int j = i; j < i + 2 && j <= starts; ++j)
            laufend.push_back(std::make_unique<TStart>(programm));
        for (std::size_t k = 0; k < laufend.size(); ++k) {
            const QString fehler = laufend[k]->fehler();
            if (!fehler.isEmpty() && ++fehlgeschlagen == 1)
                erster = QStringLiteral("start %1: %2").arg(i + int(k)).arg(fehler);
        }
    }
    EXPECT_EQ(fehlgeschlagen, 0) << fehlgeschlagen << " of " << starts << " starts failed; the first:\n"
                                 << erster.toStdString();
}
