#include "common/TestSupport.h"
#include "shell/QuiranRadGridElement.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainHilfetext.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class HoverPaar : public ::testing::Test {
protected:
    void SetUp() override {
        eltern = std::make_unique<QWidget>();
        eltern->resize(200, 100);
        normal = new THighlightImage(eltern.get());
        hover = new THighlightImage(eltern.get());
        for (THighlightImage* b : {normal, hover})
            b->setGeometry(50, 40, 48, 20);
        hover->hide();
        verbindeHover(normal, hover, [this](bool an) { wechsel.append(an); });
        eltern->show();
        QCoreApplication::processEvents();
    }
    void maus(QPoint p) { QCursor::setPos(eltern->mapToGlobal(p)); }
    void herein(THighlightImage* b) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), b->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(b, &e);
    }
    void heraus(THighlightImage* b) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(b, &e);
    }
    bool hoverZu() const { return !hover->isHidden() && normal->isHidden(); }

    std::unique_ptr<QWidget> eltern;
    THighlightImage* normal = nullptr;
    THighlightImage* hover = nullptr;
    QList<bool> wechsel;
};

TEST_F(HoverPaar, TheSwapUnderTheMouseKeepsTheHoverPicture) {
    maus({60, 50});
    herein(normal);
    EXPECT_TRUE(hoverZu());
    // Qt tells the hidden picture that the mouse left it, though the mouse is still on the pair.
    heraus(normal);
    EXPECT_TRUE(hoverZu());
    maus({150, 90});
    heraus(hover);
    EXPECT_FALSE(hoverZu());
    EXPECT_FALSE(normal->isHidden());
    EXPECT_EQ(wechsel, (QList<bool>{true, false}));
}

TEST_F(HoverPaar, ALeaveThatReachesOnlyTheHiddenPictureStillEndsTheHover) {
    maus({60, 50});
    herein(normal);
    ASSERT_TRUE(hoverZu());
    maus({5, 5});
    heraus(normal);
    EXPECT_FALSE(hoverZu());
    EXPECT_TRUE(hover->isHidden());
}

} // namespace
