// The smallest Qt Widgets program with a window: a label and a button. The program's start is measured
// against this one's. With "--gross" the window is borderless and as large as the program's own frame
// on a 1024 x 768 screen, to tell what painting a window of that size costs by itself. With "--start" a
// start screen of the program's size (a 500 x 300 picture with a 1-pixel margin, hourglass cursor) is
// shown and painted before the window is built, and hidden when it is shown, as the program does: the
// two together tell what the program's start costs without any work of its own.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

class TStartBild : public QWidget {
public:
    TStartBild()
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
          bild(500, 300, QImage::Format_ARGB32) {
        setCursor(Qt::WaitCursor);
        bild.fill(QColor(0x2e, 0x6d, 0xb4, 0xf0));
        resize(bild.size() + QSize(2, 2));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(1, 1, bild);
    }

private:
    QImage bild;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<TStartBild> start;
    if (QApplication::arguments().contains(QStringLiteral("--start"))) {
        start = std::make_unique<TStartBild>();
        start->show();
        start->repaint();
    }
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(new QLabel(QStringLiteral("Quiran Pro")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    if (QApplication::arguments().contains(QStringLiteral("--gross"))) {
        fenster.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        fenster.resize(1024, 768);
    }
    start.reset();
    fenster.show();
    return app.exec();
}
