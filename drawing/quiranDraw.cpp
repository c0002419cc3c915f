#include "drawing/quiranDraw.h"

#include <QPainter>

TQuiranDrawings::TQuiranDrawings(const QString& EMSFolder) : emsFolder(EMSFolder) {
    if (!emsFolder.isEmpty() && !emsFolder.endsWith(QLatin1Char('/')))
        emsFolder += QLatin1Char('/');
}

TQuiranDrawings::~TQuiranDrawings() = default;

void TQuiranDrawings::Draw(QPainter* Canvas, const QRect& Rect) {
    if (!Canvas || !Canvas->isActive() || Rect.isEmpty())
        return;
    // The symbols of the sketch are not part of this build: the page keeps the background its caller
    // painted, and the painter leaves this call as it came.
}
