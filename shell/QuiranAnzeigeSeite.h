#pragma once

// A page that only shows texts: it has no input of its own to take over and nothing to show again.

#include "shell/QuiranStandardForm.h"

class TQuiranAnzeigeSeite : public TQuiranStandardForm {
public:
    using TQuiranStandardForm::TQuiranStandardForm;

    void actionHandling(QObject* Sender, bool permissionIfNecessary) override {
        Q_UNUSED(Sender);
        Q_UNUSED(permissionIfNecessary);
    }
    void aktualisiere() override {}

protected:
    // The last step of a page's constructor, once its controls stand.
    void richteEin() {
        setzeStandardeigenschaften(this);
        initTranslation();
    }
};
