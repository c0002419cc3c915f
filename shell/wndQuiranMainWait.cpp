#include "shell/wndQuiranMainWait.h"

#include "foundation/QuiranTools.h"

#include <QLabel>

TfrmMainWait::TfrmMainWait(QWidget* AOwner) : TQuiranAnzeigeSeite({.owner = AOwner}) {
    setObjectName(QStringLiteral("frmMainWait"));
    for (QLabel** l : {&lblZeile1, &lblZeile2}) {
        *l = new QLabel(this);
        (*l)->setFont(standardSchriftPixel(13));
        (*l)->setAlignment(Qt::AlignCenter);
    }
    lblZeile1->setObjectName(QStringLiteral("lblZeile1"));
    lblZeile2->setObjectName(QStringLiteral("lblZeile2"));
    richteEin();
}

void TfrmMainWait::initTranslation() {
    setHeadline(getLocalizedText(2737, QStringLiteral("Bitte warten...")));
    lblZeile1->setText(getLocalizedText(3089, QStringLiteral("Bitte warten Sie einen kurzen Moment.")));
    lblZeile2->setText(
        getLocalizedText(3091, QStringLiteral("Es wird für Sie die optimale Lösung berechnet...")));
}

void TfrmMainWait::resizeEvent(QResizeEvent* event) {
    TQuiranStandardForm::resizeEvent(event);
    const int links = (width() - 384) / 2;
    lblZeile1->setGeometry(links, 23, 384, 20);
    lblZeile2->setGeometry(links, 68, 384, 20);
}
