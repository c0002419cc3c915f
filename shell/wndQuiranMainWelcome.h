#pragma once

#include "shell/QuiranAnzeigeSeite.h"

class QLabel;

// The page of the selection list.
class TfrmMainWelcome : public TQuiranAnzeigeSeite {
    Q_OBJECT
public:
    explicit TfrmMainWelcome(QWidget* AOwner);

    void showForm() override;
    void initTranslation() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* lblTitel;
    QLabel* lblContent;
};
