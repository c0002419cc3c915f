#include "shell/wndQuiranMainStartScreen.h"

#include "shell/QuiranStandardForm.h"

#include <QPainter>

TfrmMainStartScreen::TfrmMainStartScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmMainStartScreen"));
    setCursor(Qt::WaitCursor);
    bild = ladeBild(QStringLiteral("gui/"), QStringLiteral("splash.png"));
    resize(bild.isNull() ? QSize(502, 302) : bild.size() + QSize(2, 2));
}

void TfrmMainStartScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!firstShow)
        return;
    firstShow = false;
    TQuiranStandardForm::setzeAktuellenMonitor(this, false);
}

void TfrmMainStartScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(1, 1, bild);
    p.setPen(bgrFarbe(FARBE_RAHMEN));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
