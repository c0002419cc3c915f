#include "common/TestSupport.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainGUIRahmen.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Exit chosen the way a user chooses it: the menu opens, the click on its item is handled by the menu
// itself, and the program runs its event loop to the end. The menu belongs to the navigation, which the
// frame frees when it closes, so a frame that frees it at once pulls the menu away under its own click.
// CTest runs this case once more under valgrind, which sees the stale access inside Qt that the
// sanitizers miss.
TEST(Beenden, ExitFromTheMenuEndsTheProgramCleanly) {
    TQuiranTestUmgebung env;
    env.starteDienste();
    auto rahmen = std::make_unique<TfrmMainGUIRahmen>();
    rahmen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rahmen.get()));
    QPointer<TfrmQuiran> nav = rahmen->getNavigation();
    ASSERT_TRUE(nav);
    QPointer<QMenu> menue = nav->getMenu();
    QAction* beenden = nav->menItem(QStringLiteral("menItemBeenden"));
    ASSERT_TRUE(menue && beenden);

    rahmen->imgMenuBtnPicClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menue.data()));
    const QPoint punkt = menue->actionGeometry(beenden).center();
    ASSERT_FALSE(punkt.isNull());

    QEventLoop schleife;
    QObject::connect(rahmen.get(), &QObject::destroyed, &schleife, &QEventLoop::quit);
    bool geschlossen = false;
    QTimer::singleShot(0, &schleife, [&] {
        // Press and release reach the menu through its window, as a real click does.
        QWindow* fenster = menue->windowHandle();
        QTest::mousePress(fenster, Qt::LeftButton, {}, punkt);
        QTest::mouseRelease(fenster, Qt::LeftButton, {}, punkt);
        geschlossen = !rahmen->isVisible();
        QTimer::singleShot(0, &schleife, &QEventLoop::quit);
    });
    QTimer::singleShot(10000, &schleife, &QEventLoop::quit);
    schleife.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    EXPECT_TRUE(geschlossen);
    // Nothing was changed: nothing to ask.
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
    EXPECT_FALSE(nav);
    EXPECT_FALSE(menue);
    rahmen.reset();
    QCoreApplication::processEvents();
}

} // namespace
