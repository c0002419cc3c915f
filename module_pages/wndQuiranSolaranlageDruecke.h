#pragma once

// The second page of the solar part: the static pressure and the safety valve's response pressure, and in
// expert mode the evaporation temperature with its vapour pressure, the pump differential, the minimum
// operating pressure and the final pressure; the pressures as level bars.

#include "modules/SolaranlageDruecke.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class QLabel;
class TSolaranlageTemperaturen;

class TfrmSolaranlageDruecke : public TModellSeite<TSolaranlageDruecke> {
    Q_OBJECT
public:
    explicit TfrmSolaranlageDruecke(const TSeitenRahmen& rahmen);

    void showForm() override;
    void setExpertenmodus(bool aktiv) override;

    QWidget* pnlDrueckeOben = nullptr;
    QWidget* pnlVerdampfung = nullptr;
    QWidget* pnlDrueckeUnten = nullptr;
    TEingabeZeile statisch;
    TEingabeZeile verdampfungstemp;
    TWertZeile verdampfungsdruck;
    QLabel* lblVerdampfungsart = nullptr;
    TEingabeZeile druckDiffUmwaelz;
    TEingabeZeile mindestbetrieb;
    TEingabeZeile ansprech;
    TEingabeZeile anlagenend;

protected:
    void zeige(const TSolaranlageDruecke& d) override;
    void uebersetze() override;
    void bindeEingaben() override;

private:
    TSolaranlageTemperaturen* temperaturen() const;
    void ordneAn();
};
