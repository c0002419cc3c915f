#pragma once

// The fourth input page of the water-heater part: what the vessel must do (hold the pressure and take up
// the expansion, which a water heater's vessel always does) and how large it may be at its place.

#include "modules/WassererwaermerBerechnung.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class QCheckBox;

class TfrmWassererwaermerAnforderungen : public TModellSeite<TWassererwaermerAnforderungen> {
    Q_OBJECT
public:
    explicit TfrmWassererwaermerAnforderungen(const TSeitenRahmen& rahmen);

    QWidget* pnlFunktion = nullptr;
    QWidget* pnlGroesse = nullptr;
    QCheckBox* chkDruckHalten = nullptr;
    TEingabeZeile hoehe;
    TEingabeZeile durchmesser;

protected:
    void uebersetze() override;
    void bindeEingaben() override;
};
