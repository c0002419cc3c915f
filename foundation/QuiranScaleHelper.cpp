/*
 * Records each widget handed to it once and multiplies pixel values by a factor the constructor
 * fixes.
 */
#include "foundation/QuiranScaleHelper.h"

#include "foundation/QuiranXmlKonstanten.h"

#include <QObject>

TQuiranScaleHelper::TQuiranScaleHelper(double pixelsPerInch) {
    // Qt has already turned the screen's resolution into device-independent pixels.
    Q_UNUSED(pixelsPerInch);
    scaleSize = 1.0;
}

void TQuiranScaleHelper::checkControl(QObject* ctrl) {
    if (!ctrl || !ctrl->isWidgetType() || istSkaliert(ctrl))
        return;
    scaleObjList.append(ctrl);
}

bool TQuiranScaleHelper::istSkaliert(const QObject* ctrl) const {
    // The QPointer of a destroyed form reads null, so a new form at the same address is not taken
    // for it.
    for (const auto& p : scaleObjList)
        if (p.data() == ctrl)
            return true;
    return false;
}

// With the factor 1.0, a value of 24 goes into the conversion as 24.0.
int TQuiranScaleHelper::scale(int value) const {
    return doubleToIntSafe(value * scaleSize);
}
