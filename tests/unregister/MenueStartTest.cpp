#include "DesktopTestSupport.h"
#include "common/TestSupport.h"
#include "foundation/QuiranTools.h"
#include "shell/wndQuiranGUI.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Restores a variable of the environment when the test ends, however it ends.
class TUmgebungsvariable {
public:
    TUmgebungsvariable(const char* name, const QString& wert)
        : name(name), gesetzt(qEnvironmentVariableIsSet(name)), alt(qgetenv(name)) {
        qputenv(name, QFile::encodeName(wert));
    }
    ~TUmgebungsvariable() {
        if (gesetzt)
            qputenv(name, alt);
        else
            qunsetenv(name);
    }

private:
    const char* name;
    bool gesetzt;
    QByteArray alt;
};

// The in-house menu of a program in this test's folder finds the built helper beside it (a link the
// build puts there), starts it detached, and the helper unregisters the user the program runs as.
TEST(MenueStart, TheInHouseMenuStartsTheHelperBesideTheProgramAndItUnregistersTheUser) {
    if (const QString fehlt = fehlendesWerkzeug(); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString() << " is not installed";
    TQuiranTestUmgebung env;
    TQuiranTools* tools = env.starteDienste();
    // The helper inherits this environment: every desktop folder lies in the temporary home.
    const QString konfiguration = QDir(env.home()).filePath(QStringLiteral("config"));
    const TUmgebungsvariable konfigurationsordner("XDG_CONFIG_HOME", konfiguration);
    QProcessEnvironment umgebung = desktopUmgebung(env.home());
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), qEnvironmentVariable("XDG_DATA_HOME"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), konfiguration);

    const QString daten = qEnvironmentVariable("XDG_DATA_HOME");
    const QString eintrag = daten + QStringLiteral("/applications/quiran.desktop");
    const QString programm = QDir(env.home()).filePath(QStringLiteral("bin/quiran"));
    ASSERT_TRUE(legeProgrammAn(programm, QDir(env.home()).filePath(QStringLiteral("gestartet"))));
    const t_Prozess reg =
        fuehreAus(QStringLiteral(QUIRAN_QUELLORDNER "/script/install-desktop"), {programm}, umgebung);
    ASSERT_EQ(reg.code, 0) << reg.fehler.toStdString();
    ASSERT_TRUE(QFileInfo::exists(eintrag));
    ASSERT_TRUE(liesDatei(konfiguration + QStringLiteral("/mimeapps.list")).contains("quiran.desktop"));

    tools->tervaneVersion = true;
    {
        auto nav = std::make_unique<TfrmQuiran>();
        nav->show();
        QCoreApplication::processEvents();
        nav->pumMenuBtnPopup();
        QAction* weg = nav->menItem(QStringLiteral("menItemUnregister"));
        ASSERT_TRUE(weg);
        EXPECT_EQ(TfrmQuiran::unregisterProgramm(),
                  QCoreApplication::applicationDirPath() + QStringLiteral("/quiran-unregister"));
        EXPECT_FALSE(weg->text().contains(QStringLiteral("fehlt"))) << weg->text().toStdString();
        weg->trigger();
        EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
    }
    tools->tervaneVersion = false;

    // The program does not wait for the helper; its last step in the home is the desktop cache.
    const QString cache = daten + QStringLiteral("/applications/mimeinfo.cache");
    QDeadlineTimer frist(30000);
    while (!frist.hasExpired() && liesDatei(cache).contains("quiran.desktop"))
        QThread::msleep(50);
    EXPECT_FALSE(liesDatei(cache).contains("quiran.desktop"));
    EXPECT_FALSE(QFileInfo::exists(eintrag));
    EXPECT_FALSE(QFileInfo::exists(daten + QStringLiteral("/mime/packages/quiran.xml")));
    EXPECT_FALSE(liesDatei(konfiguration + QStringLiteral("/mimeapps.list")).contains("quiran.desktop"));
}

} // namespace
