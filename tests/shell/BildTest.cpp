#include "common/TestSupport.h"
#include "foundation/QuiranBilder.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranRadGridElement.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranGUI.h"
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

// The row icons lie on a key colour that the rows replace pixel by pixel: no pixel may blend into it.
TEST(ZeilenSymbole, HaveNoFringeOfTheKeyColour) {
    TQuiranTestUmgebung env;
    env.starteDienste();
    const QColor schluessel = bgrFarbe(FARBE_ICON_SCHLUESSEL);
    for (const char* datei : {"editElement.png", "deleteElement.png"}) {
        SCOPED_TRACE(datei);
        const QImage bild = ladeBild(QStringLiteral("gui/"), QLatin1String(datei));
        ASSERT_FALSE(bild.isNull());
        int schluesselPixel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c.rgb() == schluessel.rgb()) {
                    ++schluesselPixel;
                    continue;
                }
                // A blended pixel keeps much of the key's green over its red and blue.
                EXPECT_FALSE(c.green() > c.red() + 30 && c.green() > c.blue() + 30)
                    << x << "," << y << " " << c.name().toStdString();
            }
        EXPECT_GT(schluesselPixel, 0);
    }
}

// The pictures the start decodes ahead are pictures of the program: a renamed one would be decoded
// for nothing and the start would wait for its picture again.
TEST(StartBilder, AreAllPicturesOfTheProgram) {
    TQuiranTestUmgebung env;
    TQuiranTools* tools = env.starteDienste();
    const QStringList dateien = startBildDateien(tools->getPathToImageFolder());
    EXPECT_GE(dateien.size(), 20);
    for (const QString& datei : dateien)
        EXPECT_FALSE(ladeBild(datei).isNull()) << datei.toStdString();
}

} // namespace
