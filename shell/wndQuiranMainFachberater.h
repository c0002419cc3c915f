#pragma once

// The field-advisor lookup: the maker's field advisor of a sales area, found on the map, by postcode
// or by area number.

#include "shell/QuiranKontaktDialog.h"

class TfrmMainFachberater : public TQuiranKontaktDialog {
    Q_OBJECT
public:
    explicit TfrmMainFachberater(QWidget* AOwner);

    static int openFormular(QWidget* AOwner);
    static TKontaktLayout kontaktLayout();
};
