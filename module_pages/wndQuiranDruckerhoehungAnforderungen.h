#pragma once

// The requirements page of the pressure-boosting part: which vessels are wanted (pressure side, suction
// side), whether the plant follows DIN 1988, and the largest vessel the site takes.

#include "modules/DruckerhoehungAnforderungen.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class QCheckBox;
class QLabel;

class TfrmDruckerhoehungAnforderungen : public TModellSeite<TDruckerhoehungAnforderungen> {
    Q_OBJECT
public:
    explicit TfrmDruckerhoehungAnforderungen(const TSeitenRahmen& rahmen);

    QWidget* pnlCheckboxen = nullptr;
    QWidget* pnlGroesse = nullptr;
    // The boxes' texts are labels beside them, so that the long texts wrap.
    QCheckBox* chkWasserspeicherDruckseite = nullptr;
    QCheckBox* chkWasserspeicherSaugseite = nullptr;
    QCheckBox* chkAnlageNachDin1988 = nullptr;
    QLabel* lblWasserspeicherDruckseite = nullptr;
    QLabel* lblWasserspeicherSaugseite = nullptr;
    QLabel* lblAnlageNachDin1988 = nullptr;
    TEingabeZeile hoehe;
    TEingabeZeile durchmesser;

protected:
    void zeige(const TDruckerhoehungAnforderungen& a) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
