#include "foundation/gui/whandleForms.h"

#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QtEndian>

#include <array>

bool IsMouseOverControl(const QWidget* Control) {
    if (!Control)
        return false;
    const QPoint links = Control->mapToGlobal(QPoint(0, 0));
    const QPoint maus = QCursor::pos();
    return maus.x() >= links.x() && maus.x() <= links.x() + Control->width() && maus.y() >= links.y() &&
           maus.y() <= links.y() + Control->height();
}

void AdjustGridScrollBar(QAbstractItemView* Grid) {
    // Scrolling by pixels makes the page the viewport and the range the hidden rest, so the thumb
    // shows the visible share of the rows, whatever their heights; the view keeps it so on every change.
    if (Grid)
        Grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

namespace {

constexpr int csrFelder = 11;
constexpr qint64 csrLaenge = csrFelder * 4;

enum CsrFeld {
    PixelsPerInch,
    Top,
    Left,
    Height,
    Width,
    MaxWidth,
    MaxHeight,
    MinWidth,
    MinHeight,
    WindowState,
    Reserviert
};

QString csrDatei(const QWidget* form) {
    return SettingsDir() + form->objectName() + QStringLiteral(".CSR");
}

// A size without limit is stored as 0, as the file has always had it.
qint32 grenze(int wert) {
    return wert >= QWIDGETSIZE_MAX ? 0 : wert;
}

void speichern(const QWidget* form) {
    std::array<qint32, csrFelder> felder{};
    felder[PixelsPerInch] = form->logicalDpiY();
    felder[Top] = form->y();
    felder[Left] = form->x();
    felder[Height] = form->height();
    felder[Width] = form->width();
    felder[MaxWidth] = grenze(form->maximumWidth());
    felder[MaxHeight] = grenze(form->maximumHeight());
    felder[MinWidth] = form->minimumWidth();
    felder[MinHeight] = form->minimumHeight();
    felder[WindowState] = form->isMinimized() ? 1 : form->isMaximized() ? 2 : 0;
    QByteArray daten(csrLaenge, '\0');
    for (int k = 0; k < csrFelder; ++k)
        qToLittleEndian<qint32>(felder[k], daten.data() + 4 * k);
    // A window state that cannot be stored is not worth a message: the form opens in its default place.
    schreibeAtomar(csrDatei(form), daten);
}

bool wiederherstellen(QWidget* form, bool keepSize) {
    QFile datei(csrDatei(form));
    if (!datei.open(QIODevice::ReadOnly) || datei.size() != csrLaenge)
        return false;
    const QByteArray daten = datei.read(csrLaenge);
    if (daten.size() != csrLaenge)
        return false;
    std::array<qint32, csrFelder> felder{};
    for (int k = 0; k < csrFelder; ++k)
        felder[k] = qFromLittleEndian<qint32>(daten.constData() + 4 * k);
    // Positions and sizes from another resolution would put the form in the wrong place.
    if (felder[PixelsPerInch] != form->logicalDpiY())
        return false;
    form->move(felder[Left], felder[Top]);
    if (!keepSize)
        form->resize(felder[Width], felder[Height]);
    // A form that closed minimized comes back normal: nobody looks for a form in the task bar.
    const Qt::WindowStates ohneZustand =
        form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    form->setWindowState(felder[WindowState] == 2 ? ohneZustand | Qt::WindowMaximized : ohneZustand);
    return true;
}

} // namespace

void LoadSaveFormState(bool Save, QWidget* Form, const QWidget* Reference, int TopOffset, int LeftOffset,
                       bool KeepSize) {
    if (!Form)
        return;
    if (Reference) {
        for (const QWidget* eltern = Reference->parentWidget(); eltern; eltern = eltern->parentWidget()) {
            TopOffset += eltern->y();
            LeftOffset += eltern->x();
        }
    }
    if (Save) {
        speichern(Form);
        return;
    }
    if (!wiederherstellen(Form, KeepSize)) {
        ScaleFormConstraints(Form);
        if (Reference || TopOffset != 0 || LeftOffset != 0)
            PlaceFormRelative(Form, Reference, TopOffset, LeftOffset);
    }
    FitFormToMonitors(Form);
}

void ScaleFormConstraints(QWidget*) {
    // Qt already lays out in device-independent pixels; scaling the constraints again would double it.
}

void PlaceFormRelative(QWidget* Form, const QWidget* Reference, int TopOffset, int LeftOffset) {
    if (!Form)
        return;
    const int top = TopOffset + (Reference ? Reference->y() : 0);
    const int left = LeftOffset + (Reference ? Reference->x() : 0);
    Form->move(left, top);
    FitFormToMonitors(Form);
}

QRect FitFormRect(const QRect& Form, const QList<QRect>& WorkAreas, bool Maximized) {
    if (Maximized || WorkAreas.isEmpty())
        return Form;
    int left = Form.x();
    int top = Form.y();
    int width = Form.width();
    int height = Form.height();
    // Corners and work areas count their right and bottom edges as outside.
    const std::array<QPoint, 4> ecken = {QPoint(left, top), QPoint(left + width, top),
                                         QPoint(left, top + height), QPoint(left + width, top + height)};
    const auto liegtAuf = [](const QPoint& p, const QRect& a) {
        return a.x() <= p.x() && p.x() < a.x() + a.width() && a.y() <= p.y() && p.y() < a.y() + a.height();
    };
    QList<int> anzahl(WorkAreas.size(), 0);
    bool alleAufMonitoren = true;
    for (const QPoint& ecke : ecken) {
        bool aufEinem = false;
        for (qsizetype m = 0; m < WorkAreas.size(); ++m) {
            if (liegtAuf(ecke, WorkAreas[m])) {
                ++anzahl[m];
                aufEinem = true;
            }
        }
        alleAufMonitoren = alleAufMonitoren && aufEinem;
    }
    if (alleAufMonitoren)
        return Form;

    qsizetype ziel = 0;
    for (qsizetype m = 1; m < WorkAreas.size(); ++m) {
        if (anzahl[m] > anzahl[ziel] && WorkAreas[m].width() >= width && WorkAreas[m].height() >= height)
            ziel = m;
    }
    const QRect& a = WorkAreas[ziel];
    const int rechts = a.x() + a.width();
    const int unten = a.y() + a.height();
    if (a.height() < height)
        height = a.height();
    if (a.width() < width)
        width = a.width();
    if (left < a.x())
        left = a.x();
    if (top < a.y())
        top = a.y();
    if (left + width > rechts)
        left = rechts - width;
    if (top + height > unten)
        top = unten - height;
    return QRect(left, top, width, height);
}

void FitFormToMonitors(QWidget* Form) {
    // Only a window has a place on the monitors; a child widget moves with its parent.
    if (!Form || !Form->isWindow() || Form->isMaximized() || Form->isFullScreen())
        return;
    QList<QRect> arbeitsflaechen;
    for (const QScreen* screen : QGuiApplication::screens())
        arbeitsflaechen.append(screen->availableGeometry());
    const QRect aussen = Form->frameGeometry();
    const QRect neu = FitFormRect(aussen, arbeitsflaechen, false);
    if (neu != aussen) {
        const QSize rahmen = aussen.size() - Form->size();
        Form->move(neu.topLeft());
        Form->resize(neu.size() - rahmen);
    }
    Form->setWindowState(Form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

namespace {

// QToolTip has no application-wide display time; every widget carries its own, -1 meaning Qt's
// default of ten seconds and more. The filter gives the pause to every widget that has none.
class HinweisDauer : public QObject {
public:
    explicit HinweisDauer(int msec, QObject* parent) : QObject(parent), dauer(msec) {}
    int dauer;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::ToolTip && objekt->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(objekt);
            if (widget->toolTipDuration() < 0)
                widget->setToolTipDuration(dauer);
        }
        return false;
    }
};

} // namespace

void InstallHintHidePause(int msec) {
    static QPointer<HinweisDauer> filter;
    if (!qApp)
        return;
    if (!filter) {
        filter = new HinweisDauer(msec, qApp);
        qApp->installEventFilter(filter);
    }
    filter->dauer = msec;
}
