#pragma once

#include <QImage>
#include <QWidget>

// The splash shown while the navigation is being built.
class TfrmMainStartScreen : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMainStartScreen(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Decoded once: the picture is drawn on every paint while the program starts.
    QImage bild;
    bool firstShow = true;
};
