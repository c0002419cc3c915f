#pragma once

// The input page of the degassing-only part: the content of the circuit to be degassed, the kind of
// pressure maintenance already in place, the return temperature, the glycol share, the pressures po, psv
// and pe, and where the make-up takes its water; the picture shows the pressures as level bars.

#include "modules/NurEntgasungBerechnung.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class QCheckBox;
class QRadioButton;

class TfrmNurEntgasungEingabe : public TModellSeite<TNurEntgasungEingabe> {
    Q_OBJECT
public:
    explicit TfrmNurEntgasungEingabe(const TSeitenRahmen& rahmen);

    QWidget* pnlInhalt = nullptr;
    QWidget* pnlVorhDruckSys = nullptr;
    QWidget* pnlTemperaturen = nullptr;
    QWidget* pnlDruckverhaeltnisse = nullptr;
    QWidget* pnlNachspeisung = nullptr;
    TEingabeZeile inhalt;
    TEingabeZeile ruecklauf;
    TEingabeZeile frostschutz;
    TEingabeZeile mindestbetrieb;
    TEingabeZeile ansprech;
    TEingabeZeile anlagenend;
    QRadioButton* rboMAG = nullptr;
    QRadioButton* rboDS = nullptr;
    QCheckBox* chkTrinkwasser = nullptr;

protected:
    void zeige(const TNurEntgasungEingabe& e) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
