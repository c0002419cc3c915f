#pragma once

// Another window takes the focus, as a question box, a dialog or another program does, and gives it
// back: the window zurueck is active again afterwards.

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

inline void anderesFensterNimmtFokus(QWidget& zurueck) {
    QWidget anderes;
    anderes.resize(200, 100);
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    anderes.close();
    zurueck.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&zurueck));
}
