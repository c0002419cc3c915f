#pragma once

// The service-partner lookup: the service partner of a sales area, found on the map, by postcode or
// by area number.

#include "shell/QuiranKontaktDialog.h"

class TfrmMainServiceBerater : public TQuiranKontaktDialog {
    Q_OBJECT
public:
    explicit TfrmMainServiceBerater(QWidget* AOwner);

    static int openFormular(QWidget* AOwner);
    static TKontaktLayout kontaktLayout();
};
