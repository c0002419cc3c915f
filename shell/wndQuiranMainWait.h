#pragma once

#include "shell/QuiranStandardForm.h"

class QLabel;

// Shown while a result page computes its result.
class TfrmMainWait : public TQuiranStandardForm {
    Q_OBJECT
public:
    explicit TfrmMainWait(QWidget* AOwner);

    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void aktualisiere() override {}
    void initTranslation() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* lblZeile1;
    QLabel* lblZeile2;
};
