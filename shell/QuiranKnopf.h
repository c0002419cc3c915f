#pragma once

// A push button drawn in the shell's own artwork: the left cap, the stretched middle and the right cap
// of the top bar's buttons, with white text on a green shadow.

#include <QPushButton>

class TQuiranKnopf : public QPushButton {
    Q_OBJECT
public:
    explicit TQuiranKnopf(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
