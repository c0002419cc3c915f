#pragma once

#include "shell/QuiranStandardForm.h"

class QLabel;

// The page of the selection list.
class TfrmMainWelcome : public TQuiranStandardForm {
    Q_OBJECT
public:
    explicit TfrmMainWelcome(QWidget* AOwner);

    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void showForm() override;
    void aktualisiere() override {}
    void initTranslation() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* lblTitel;
    QLabel* lblContent;
};
