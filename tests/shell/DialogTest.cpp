/*
 * Drives the modal message boxes of the dialog service and checks the answer each one returns. An
 * open box holds its caller in an event loop of its own, so a test queues a zero timer first and
 * opens the box second. The timer then fires inside that loop, finds the box through
 * QApplication::activeModalWidget() and presses a key or measures the layout. Each timer also has
 * to close its box, or the call that opened it would not return.
 */
#include "shell/QuiranStandardForm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Presses a key in the modal dialog as soon as it is open.
void drueckeImDialog(Qt::Key taste) {
    QTimer::singleShot(0, [taste] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        // The focused child gets the key, as it would from a keyboard; the dialog itself takes it
        // when no child has the focus.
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

// With true as second argument, Return gives mrNo. The flag is global: it is cleared first so that
// only this box can have set it, and cleared again for the tests that follow.
TEST(StilDialog, NoPreselectedAnswersNoOnEnterAndMarksTheClick) {
    TQuiranStandardDialogService s;
    dialogButtonClicked = false;
    drueckeImDialog(Qt::Key_Return);
    EXPECT_EQ(s.zeigeBestaetigung(QStringLiteral("Frage?"), true), mrNo);
    EXPECT_TRUE(dialogButtonClicked);
    dialogButtonClicked = false;
}

// Escape is kept apart from the answer No: the caller gets mrCancel and can tell the two cases.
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
        // The checks below index both buttons, so any other count has to stop here.
        ASSERT_EQ(knoepfe.size(), 2);
        EXPECT_EQ(knoepfe.at(0)->width(), knoepfe.at(1)->width());
        EXPECT_GT(knoepfe.at(0)->width(), 70);
        QTest::keyClick(knoepfe.at(0), Qt::Key_Escape);
    });
    zeigeDialog(QStringLiteral("Text"), TDialogArt::Bestaetigung, {mrYes, mrNo}, false,
                {QStringLiteral("Eine sehr lange Beschriftung"), QStringLiteral("Nein")},
                QStringLiteral("Titel"));
}

// A message of many long lines (the moved values and replaced choices of an opening, say) is shown whole:
// its label is as tall as its wrapped lines at the width it has; one taller than the screen allows scrolls
// within a dialog that stays on the screen.
TEST(StilDialog, ALongMessageIsShownWholeAndScrollsWhereTheScreenEnds) {
    const QString zeile =
        QStringLiteral("- Heizungsanlage: Jurnesk 1.1 + 1 * Grundgefäß 200 Liter → Jurnesk 1.1 + 1 * "
                       "Grundgefäß 400 Liter, die Projektdatei behält die alten Werte");
    // 12 lines must fit without a scroll area, 200 must get one; the check on scrText below ties
    // the two cases to these numbers.
    for (const int zeilen : {12, 200}) {
        SCOPED_TRACE(zeilen);
        QStringList text;
        for (int i = 0; i < zeilen; ++i)
            text << zeile;
        text << QStringLiteral("Letzte Zeile.");
        bool geprueft = false;
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_TRUE(d);
            auto* lbl = d->findChild<QLabel*>(QStringLiteral("lblText"));
            ASSERT_TRUE(lbl);
            EXPECT_GE(lbl->height(), lbl->heightForWidth(lbl->width()));
            auto* rolle = d->findChild<QScrollArea*>(QStringLiteral("scrText"));
            EXPECT_EQ(rolle != nullptr, zeilen == 200);
            if (!rolle) {
                // The label's lower edge, converted to dialog coordinates, must not lie below the
                // dialog.
                EXPECT_LE(lbl->mapTo(d, QPoint(0, lbl->height())).y(), d->height());
            }
            if (const QScreen* schirm = d->screen()) {
                EXPECT_LE(d->frameGeometry().height(), schirm->availableGeometry().height());
            }
            // Set after the checks: an ASSERT above leaves only the lambda, and the flag then
            // stays false.
            geprueft = true;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        TQuiranStandardDialogService s;
        s.zeigeInformation(text.join(QStringLiteral("\r\n")));
        EXPECT_TRUE(geprueft);
    }
}

} // namespace
