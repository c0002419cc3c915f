#pragma once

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
    QImage bild() const;
    bool firstShow = true;
};
