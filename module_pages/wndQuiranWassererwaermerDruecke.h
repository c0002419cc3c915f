#pragma once

// The third input page of the water-heater part: the supply's static pressure, the safety valve's response
// pressure and the vessel's pre-pressure that follows from them, drawn as level bars in the page picture.

#include "modules/WassererwaermerBerechnung.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class TfrmWassererwaermerDruecke : public TModellSeite<TWassererwaermerDruecke> {
    Q_OBJECT
public:
    explicit TfrmWassererwaermerDruecke(const TSeitenRahmen& rahmen);

    QWidget* pnlDruecke = nullptr;
    QWidget* pnlVordruck = nullptr;
    TEingabeZeile ruhedruck;
    TEingabeZeile ansprechdruck;
    TWertZeile vordruck;

protected:
    void zeige(const TWassererwaermerDruecke& d) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
