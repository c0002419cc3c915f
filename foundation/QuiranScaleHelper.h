#pragma once

#include <QList>
#include <QPointer>

class QObject;

// Scaling of forms and pixel values to the screen resolution. Qt 6 scales by itself: sizes given in
// pixels at 96 dpi are device-independent pixels, so the factor is 1 and scaling never happens twice.
class TQuiranScaleHelper {
public:
    // pixelsPerInch defaults to the logical 96 dpi that Qt's device-independent pixels stand for.
    explicit TQuiranScaleHelper(double pixelsPerInch = 96.0);

    // Remembers a form as scaled; its size and constraints stay as they are under Qt 6.
    void checkControl(QObject* ctrl);
    bool istSkaliert(const QObject* ctrl) const;
    int scale(int value) const;
    double getScaleSize() const { return scaleSize; }

private:
    QList<QPointer<QObject>> scaleObjList;
    double scaleSize = 1.0;
};
