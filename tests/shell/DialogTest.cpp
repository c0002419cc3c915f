#include "shell/QuiranStandardForm.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Presses a key in the modal dialog as soon as it is open.
void drueckeImDialog(Qt::Key taste) {
    QTimer::singleShot(0, [taste] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        QWidget* ziel = d->focusWidget() ? d->focusWidget() : d;
        QTest::keyClick(ziel, taste);
    });
}

TEST(StilDialog, TheInitialLetterOfACaptionAnswers) {
    TQuiranStandardDialogService s;
    drueckeImDialog(Qt::Key_N);
    EXPECT_EQ(s.zeigeBestaetigung(QStringLiteral("Frage?"), false), mrNo);
    drueckeImDialog(Qt::Key_Y);
    EXPECT_EQ(s.zeigeWarnung(QStringLiteral("Frage?"), false), mrYes);
}

TEST(StilDialog, NoPreselectedAnswersNoOnEnterAndMarksTheClick) {
    TQuiranStandardDialogService s;
    dialogButtonClicked = false;
    drueckeImDialog(Qt::Key_Return);
    EXPECT_EQ(s.zeigeBestaetigung(QStringLiteral("Frage?"), true), mrNo);
    EXPECT_TRUE(dialogButtonClicked);
    dialogButtonClicked = false;
}

TEST(StilDialog, ClosingWithoutAnAnswerIsCancel) {
    TQuiranStandardDialogService s;
    drueckeImDialog(Qt::Key_Escape);
    EXPECT_EQ(s.zeigeBestaetigung(QStringLiteral("Frage?"), false), mrCancel);
    drueckeImDialog(Qt::Key_Return);
    EXPECT_EQ(s.zeigeFehler(QStringLiteral("Fehler")), mrOk);
}

TEST(StilDialog, ButtonsShareTheWidestCaptionsWidth) {
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        const auto knoepfe = d->findChildren<QPushButton*>();
        ASSERT_EQ(knoepfe.size(), 2);
        EXPECT_EQ(knoepfe.at(0)->width(), knoepfe.at(1)->width());
        EXPECT_GT(knoepfe.at(0)->width(), 70);
        QTest::keyClick(knoepfe.at(0), Qt::Key_Escape);
    });
    zeigeDialog(QStringLiteral("Text"), TDialogArt::Bestaetigung, {mrYes, mrNo}, false,
                {QStringLiteral("Eine sehr lange Beschriftung"), QStringLiteral("Nein")},
                QStringLiteral("Titel"));
}

} // namespace
