#pragma once

#include "foundation/QuiranDialogService.h"

// The dialog service of the program: plain Qt message boxes with the program's texts.
class TQuiranMessageBoxDialogService : public TQuiranDialogService {
public:
    int zeigeFehler(const QString& text) override;
    int zeigeWarnung(const QString& text, bool neinZuerst) override;
    int zeigeInformation(const QString& text) override;
    int zeigeBestaetigung(const QString& text, bool neinZuerst) override;
};
