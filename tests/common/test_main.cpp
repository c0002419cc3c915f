#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "foundation/QuiranTemporaerdatei.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A run keeps to a folder of its own, removed when it ends: a home without the user's settings and
// caches, with its own temporary and runtime folders. What a test, Qt (a file dialog keeps its state
// in the user's configuration) or a program a test starts (a Python library's cache) writes there
// never reaches the user's home, and what a killed child process of a test leaves in its temporary
// folder goes with the run. A test that needs a home of its own still makes one.
bool richteLaufordnerEin(const QTemporaryDir& lauf) {
    if (!lauf.isValid())
        return false;
    const QFile::Permissions nurEigner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Others may pass through to a folder handed to them, as the throw-away database server that a
    // run as root starts as another user; they list nothing.
    const QFile::Permissions durchgang = nurEigner | QFile::ExeGroup | QFile::ExeOther;
    const QString temporaer = lauf.filePath(QStringLiteral("tmp"));
    const QString laufzeit = lauf.filePath(QStringLiteral("laufzeit"));
    if (!QFile::setPermissions(lauf.path(), durchgang) || !QDir().mkdir(temporaer, durchgang) ||
        !QDir().mkdir(laufzeit, nurEigner))
        return false;
    qputenv("HOME", QFile::encodeName(lauf.path()));
    // Folders the user's session names directly would lead around the home.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit));
    qputenv("TMPDIR", QFile::encodeName(temporaer));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Made before the application object, which reads the home and the runtime folder, and removed
    // after it.
    const QTemporaryDir lauf(QDir::tempPath() + QStringLiteral("/quiran-testlauf-XXXXXX"));
    if (!richteLaufordnerEin(lauf)) {
        std::fprintf(stderr, "no temporary folder for the run below %s\n", qPrintable(QDir::tempPath()));
        return EXIT_FAILURE;
    }
    // Test discovery runs this program at build time, where no display may exist.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests that format or parse numbers pin the locale they assume; the default is the C locale.
    QLocale::setDefault(QLocale::c());
    // A test's files need not wait for the disk: a killed process leaves them as whole without it.
    TTemporaerdatei::setzeAufPlatteWarten(false);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quiran-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
