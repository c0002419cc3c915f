#pragma once

// The second input page of the water-heater part: the hottest and the coldest water in the store, the
// water's expansion between them, and the two temperatures as level bars in the page picture.

#include "modules/WassererwaermerBerechnung.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class TfrmWassererwaermerTemperaturen : public TModellSeite<TWassererwaermerTemperaturen> {
    Q_OBJECT
public:
    explicit TfrmWassererwaermerTemperaturen(const TSeitenRahmen& rahmen);

    QWidget* pnlTemperaturen = nullptr;
    QWidget* pnlAusdehnung = nullptr;
    TEingabeZeile wasserMax;
    TEingabeZeile wasserMin;
    TWertZeile ausdehnung;

protected:
    void zeige(const TWassererwaermerTemperaturen& t) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
