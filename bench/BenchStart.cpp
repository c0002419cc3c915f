#include "BenchStart.h"

#include "database/bench/BenchUmgebung.h"
#include "foundation/QuiranSpeicher.h"
#include "output/QuiranSilbentrennung.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// How long the processor time of an idle program stands still, and the least time after its start
// before it counts as idle.
constexpr qint64 RUHE_MS = 2000;
constexpr qint64 MINDESTENS_MS = 5000;
constexpr qint64 HOECHSTENS_MS = 120'000;

struct t_Leerlauf {
    double rssMb = 0.0;
    double spitzeMb = 0.0;
    double cpuS = 0.0;
};

// A field of /proc/<pid>/status in kB, as megabytes; -1 where it cannot be read.
double statusMb(const QString& status, QLatin1String feld) {
    for (const QString& zeile : status.split(QLatin1Char('\n')))
        if (zeile.startsWith(feld))
            return zeile.mid(feld.size()).trimmed().section(QLatin1Char(' '), 0, 0).toDouble() / 1024.0;
    return -1.0;
}

QString liesProc(qint64 pid, const char* datei) {
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(datei)));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// User and system time of the process in seconds; -1 where it cannot be read.
double cpuSekunden(qint64 pid) {
    const QString stat = liesProc(pid, "stat");
    // The fields after the command's name in brackets, which may hold blanks; utime and stime are the
    // 14th and 15th of the whole line.
    const QStringList felder = stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    if (felder.size() < 13)
        return -1.0;
    return (felder.at(11).toDouble() + felder.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// One start of the program in a home of its own, until it is idle; false when it did not start or
// ended before.
bool starteBisLeerlauf(const QString& programm, t_Leerlauf& messung, QString& fehler) {
    QTemporaryDir heim;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), heim.path());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString ordner = QDir(heim.path()).filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(ordner);
        env.insert(QString::fromLatin1(name), ordner);
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A German desktop: the first start speaks its language, the one whose patterns cost most.
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(programm, {});
    if (!p.waitForStarted()) {
        fehler = p.errorString();
        return false;
    }
    const qint64 pid = p.processId();
    QElapsedTimer uhr;
    uhr.start();
    // The processor time at each look, every tenth of a second.
    std::vector<std::pair<qint64, double>> verlauf;
    while (uhr.elapsed() < HOECHSTENS_MS) {
        if (p.waitForFinished(100)) {
            fehler = QStringLiteral("ended with %1 before it was idle").arg(p.exitCode());
            return false;
        }
        const qint64 jetzt = uhr.elapsed();
        const double cpu = cpuSekunden(pid);
        verlauf.emplace_back(jetzt, cpu);
        if (jetzt < MINDESTENS_MS)
            continue;
        const auto vorher = std::find_if(verlauf.cbegin(), verlauf.cend(),
                                         [&](const auto& v) { return v.first >= jetzt - RUHE_MS; });
        // Less than a clock tick in two seconds.
        if (cpu >= 0.0 && cpu - vorher->second < 1.5 / double(sysconf(_SC_CLK_TCK))) {
            const QString status = liesProc(pid, "status");
            messung = {statusMb(status, QLatin1String("VmRSS:")), statusMb(status, QLatin1String("VmHWM:")),
                       cpu};
            p.kill();
            p.waitForFinished();
            return true;
        }
    }
    p.kill();
    p.waitForFinished();
    fehler = QStringLiteral("not idle within %1 s").arg(HOECHSTENS_MS / 1000);
    return false;
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double eigenesRssMb() {
    return statusMb(liesProc(QCoreApplication::applicationPid(), "status"), QLatin1String("VmRSS:"));
}

struct t_Sprache {
    const char* name;
    QLocale locale;
    const char* datei;
};

// How long the end of a reader waits for a German reading it stops, as the program's end waits for it:
// a reading is started and its reader ended at moments spread over the reading's first 400 ms (on a
// fast machine the whole reading takes about half a second).
void stoppeLesungen(const QString& systemordner, int laeufe) {
    const QString datei = QDir(systemordner).filePath(QStringLiteral("hyph_de_DE.dic"));
    if (!QFileInfo(datei).isFile())
        return;
    const int stopps = qMax(20, 4 * laeufe);
    std::printf("Stopping a German reading, %d times at moments spread over its first 400 ms\n", stopps);
    QList<double> warten;
    int abgebrochen = 0;
    for (int lauf = 0; lauf < stopps; ++lauf) {
        QTemporaryDir ordner;
        QFile::copy(datei, ordner.filePath(QStringLiteral("hyph_de_DE.dic")));
        TSilbentrennung::setOrdner(ordner.path());
        QElapsedTimer uhr;
        {
            TTrennmusterLeser leser;
            leser.lies(QLocale(QLocale::German, QLocale::Germany));
            QThread::msleep(static_cast<unsigned long>(lauf * 400 / stopps));
            uhr.start();
        }
        warten << uhr.nsecsElapsed() / 1e6;
        if (!TSilbentrennung::gelesen(QLocale(QLocale::German, QLocale::Germany)))
            ++abgebrochen;
    }
    std::printf(
        "  the end of the reader waited %.1f ms (median), %.1f ms at most; %d of %d readings stopped\n",
        benchMedian(warten), *std::max_element(warten.cbegin(), warten.cend()), abgebrochen, stopps);
}

} // namespace

int benchStart(int argc, char** argv) {
    // As the program keeps the memory it frees.
    behalteFreigegebenenSpeicher();
    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QStringList programme;
    for (int i = 2; i < argc; ++i)
        programme << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    if (programme.isEmpty())
        programme << QStringLiteral(QUIRAN_PROGRAMMORDNER "/quiran");

    int rc = 0;
    std::printf("Idle start: %d starts of each program in turns, offscreen, each in a home of its own\n",
                laeufe);
    std::vector<std::vector<t_Leerlauf>> messungen(programme.size());
    for (int lauf = 0; lauf < laeufe; ++lauf)
        for (qsizetype i = 0; i < programme.size(); ++i) {
            t_Leerlauf m;
            QString fehler;
            if (starteBisLeerlauf(programme.at(i), m, fehler)) {
                messungen[i].push_back(m);
            } else {
                std::fprintf(stderr, "quiran-bench: %s: %s\n", qPrintable(programme.at(i)),
                             qPrintable(fehler));
                rc = 1;
            }
        }
    for (qsizetype i = 0; i < programme.size(); ++i) {
        QList<double> rss;
        QList<double> spitze;
        QList<double> cpu;
        for (const t_Leerlauf& m : messungen[i]) {
            rss << m.rssMb;
            spitze << m.spitzeMb;
            cpu << m.cpuS;
        }
        std::printf("  %s\n    resident %.1f MB, peak %.1f MB, processor time %.2f s (medians of %lld)\n",
                    qPrintable(programme.at(i)), benchMedian(rss), benchMedian(spitze), benchMedian(cpu),
                    static_cast<long long>(rss.size()));
    }

    std::printf("Reading the hyphenation patterns, %d times each from a copy of the file\n", laeufe);
    const t_Sprache sprachen[] = {
        {"German", QLocale(QLocale::German, QLocale::Germany), "hyph_de_DE.dic"},
        {"English", QLocale(QLocale::English, QLocale::UnitedKingdom), "hyph_en_GB.dic"},
        {"Czech", QLocale(QLocale::Czech, QLocale::CzechRepublic), "hyph_cs_CZ.dic"}};
    const QString systemordner = TSilbentrennung::ordner();
    for (const t_Sprache& s : sprachen) {
        const QString datei = QDir(systemordner).filePath(QLatin1String(s.datei));
        if (!QFileInfo(datei).isFile()) {
            std::fprintf(stderr, "quiran-bench: no hyphenation patterns for %s\n", s.name);
            rc = 1;
            continue;
        }
        QList<double> wand;
        QList<double> cpu;
        QList<double> speicher;
        for (int lauf = 0; lauf < laeufe; ++lauf) {
            // A folder of its own, whose patterns no reading before has kept.
            QTemporaryDir ordner;
            QFile::copy(datei, ordner.filePath(QLatin1String(s.datei)));
            TSilbentrennung::setOrdner(ordner.path());
            const double rssVorher = eigenesRssMb();
            const double cpuVorher = threadCpuMs();
            QElapsedTimer uhr;
            uhr.start();
            TSilbentrennung::fuer(s.locale);
            wand << uhr.nsecsElapsed() / 1e6;
            cpu << threadCpuMs() - cpuVorher;
            speicher << eigenesRssMb() - rssVorher;
        }
        // A session reads a file once: the memory of the first reading is what it keeps; later readings
        // take part of theirs from what the first one freed.
        std::printf("  %-8s %8.1f ms, processor %8.1f ms (medians); resident memory %+.1f MB\n", s.name,
                    benchMedian(wand), benchMedian(cpu), speicher.value(0));
    }
    stoppeLesungen(systemordner, laeufe);
    TSilbentrennung::setOrdner(systemordner);
    return rc;
}
