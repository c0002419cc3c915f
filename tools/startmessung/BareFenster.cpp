// The smallest Qt Widgets program with a window: a label and a button. The program's start is measured
// against this one's.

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
    fenster.show();
    return app.exec();
}
