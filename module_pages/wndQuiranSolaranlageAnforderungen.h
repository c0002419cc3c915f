#pragma once

// The last input page of the solar part: how the vessel's membrane is protected and the largest vessel
// height and diameter.

#include "modules/SolaranlageAnforderungen.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class QRadioButton;

class TfrmSolaranlageAnforderungen : public TModellSeite<TSolaranlageAnforderungen> {
    Q_OBJECT
public:
    explicit TfrmSolaranlageAnforderungen(const TSeitenRahmen& rahmen);

    QWidget* pnlMembranschutz = nullptr;
    QWidget* pnlGroesse = nullptr;
    QRadioButton* rboMembrVorschaltgefaess = nullptr;
    QRadioButton* rboMembrAnderes = nullptr;
    TEingabeZeile hoehe;
    TEingabeZeile durchmesser;

protected:
    void uebersetze() override;
    void bindeEingaben() override;
};
