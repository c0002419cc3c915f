#include <QApplication>
#include <QLocale>

#include "foundation/QuiranTemporaerdatei.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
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
