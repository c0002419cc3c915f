// Preloaded into a Qt Widgets program (LD_PRELOAD), this ends the program as soon as its first main
// window has been painted, so that the time from its start to its first picture is the run time of the
// process. A start screen, a menu or a tooltip is no main window.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class TErstesBild : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (gemalt || event->type() != QEvent::Paint)
            return false;
        const auto* w = qobject_cast<QWidget*>(objekt);
        if (!w || !w->isWindow())
            return false;
        const Qt::WindowType art = w->windowType();
        if (art == Qt::SplashScreen || art == Qt::Popup || art == Qt::ToolTip)
            return false;
        gemalt = true;
        // The painted window reaches the screen before the event loop runs again; the process ends
        // there, without tearing the program down.
        QTimer::singleShot(0, [] {
            std::fflush(nullptr);
            std::_Exit(0);
        });
        return false;
    }

private:
    bool gemalt = false;
};

void installiere() {
    qApp->installEventFilter(new TErstesBild(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installiere)
