// The smallest Qt Widgets program with a window: a label and a button. The program's start is measured
// against this one's. With "--gross" the window is borderless and as large as the program's own frame
// on a 1024 x 768 screen, to tell what painting a window of that size costs by itself.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(new QLabel(QStringLiteral("Quiran Pro")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    if (QApplication::arguments().contains(QStringLiteral("--gross"))) {
        fenster.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        fenster.resize(1024, 768);
    }
    fenster.show();
    return app.exec();
}
