#pragma once

// The first input page of the water-heater part: the heater's heating output, its storage content and the
// peak flow of drinking water into it.

#include "modules/WassererwaermerBerechnung.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class TfrmWassererwaermerErwaermer : public TModellSeite<TWassererwaermerErwaermer> {
    Q_OBJECT
public:
    explicit TfrmWassererwaermerErwaermer(const TSeitenRahmen& rahmen);

    QWidget* pnlContent = nullptr;
    TEingabeZeile leistung;
    TEingabeZeile inhalt;
    TEingabeZeile volumenstrom;

protected:
    void uebersetze() override;
    void bindeEingaben() override;
};
