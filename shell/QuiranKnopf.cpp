/*
 * Paints a push button from three pictures and falls back to a plain fill where the middle one is
 * missing. stueck fetches the pictures through the pixmap cache, and paintEvent lays middle, caps,
 * shade, caption and focus frame over each other in that order.
 */
#include "shell/QuiranKnopf.h"

#include "shell/QuiranStandardForm.h"

#include <QCursor>
#include <QPainter>
#include <QPixmapCache>

namespace {
const QString GUI = QStringLiteral("gui/");
constexpr int TEXT_RAND = 12;
constexpr int HOEHE = 25;

// A piece of the artwork, read once.
QPixmap stueck(const QString& datei) {
    // A missing file or failed load gives a null pixmap, which paintEvent has to expect; it is not
    // cached, so the next paint tries again.
    const QString pfad = bildDatei(GUI, datei);
    QPixmap bild;
    if (!pfad.isEmpty() && !QPixmapCache::find(pfad, &bild) && bild.load(pfad))
        QPixmapCache::insert(pfad, bild);
    return bild;
}
} // namespace

TQuiranKnopf::TQuiranKnopf(QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the mouse enters or leaves; paintEvent needs this, as it looks up the
    // cursor position only while painting.
    setAttribute(Qt::WA_Hover);
    setAutoDefault(false);
}

QSize TQuiranKnopf::sizeHint() const {
    // A caption 80 pixels wide gives 80 + 2 * 12 = 104 by 25.
    return {fontMetrics().horizontalAdvance(text()) + 2 * TEXT_RAND, HOEHE};
}

QSize TQuiranKnopf::minimumSizeHint() const {
    return sizeHint();
}

void TQuiranKnopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap links = stueck(QStringLiteral("btn_left_end.jpg"));
    const QPixmap mitte = stueck(QStringLiteral("btn_bg.jpg"));
    const QPixmap rechts = stueck(QStringLiteral("btn_right_end.jpg"));
    const int h = height();
    // Each cap gets at most half the width, so the two cannot overlap: at width 20, caps of 15
    // shrink to 10 and the middle to 0.
    const int lb = links.isNull() ? 0 : qMin(links.width(), width() / 2);
    const int rb = rechts.isNull() ? 0 : qMin(rechts.width(), width() / 2);
    // A disabled button keeps a faint picture under a readable grey caption.
    if (!isEnabled())
        p.setOpacity(0.35);
    if (!mitte.isNull())
        p.drawPixmap(QRect(lb, 0, width() - lb - rb, h), mitte);
    else
        p.fillRect(rect(), bgrFarbe(0x14BA88));
    if (lb > 0)
        p.drawPixmap(QRect(0, 0, lb, h), links);
    if (rb > 0)
        p.drawPixmap(QRect(width() - rb, 0, rb, h), rechts);
    const QRect innen = rect().adjusted(1, 1, -1, -1);
    // Pressed darkens, hover lightens, as the picture buttons of the frame do with their twins.
    if (isDown())
        p.fillRect(innen, QColor(0, 0, 0, 40));
    else if (isEnabled() && rect().contains(mapFromGlobal(QCursor::pos())))
        p.fillRect(innen, QColor(255, 255, 255, 40));
    p.setFont(font());
    const QRect textBox = rect().adjusted(TEXT_RAND / 2, 0, -TEXT_RAND / 2, 0);
    const QString t = fontMetrics().elidedText(text(), Qt::ElideRight, textBox.width());
    p.setOpacity(1.0);
    if (isEnabled()) {
        p.setPen(bgrFarbe(0x008000));
        p.drawText(textBox.translated(0, 1), Qt::AlignCenter, t);
        p.setPen(Qt::white);
    } else {
        p.setPen(bgrFarbe(FARBE_INAKTIV));
    }
    p.drawText(textBox, Qt::AlignCenter, t);
    if (hasFocus()) {
        QPen punkte(Qt::white, 1, Qt::DotLine);
        p.setPen(punkte);
        p.setBrush(Qt::NoBrush);
        // The outline reaches one pixel past the rectangle's width and height, so -4 leaves the
        // same gap of 3 on all sides.
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
