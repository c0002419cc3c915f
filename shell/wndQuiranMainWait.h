#pragma once

#include "shell/QuiranAnzeigeSeite.h"

class QLabel;

// Shown while a result page computes its result.
class TfrmMainWait : public TQuiranAnzeigeSeite {
    Q_OBJECT
public:
    explicit TfrmMainWait(QWidget* AOwner);

    void initTranslation() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* lblZeile1;
    QLabel* lblZeile2;
};
