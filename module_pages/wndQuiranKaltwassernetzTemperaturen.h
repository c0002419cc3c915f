#pragma once

// The first input page of the chilled-water network and of the geothermal source: glycol share, flow and
// return temperature and the lowest and highest system temperature; the expansion between the system
// temperatures is shown, and the picture stacks the temperature levels.

#include "modules/KaltwassernetzTemperaturen.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class TfrmKaltwassernetzTemperaturen : public TModellSeite<TKaltwassernetzTemperaturen> {
    Q_OBJECT
public:
    explicit TfrmKaltwassernetzTemperaturen(const TSeitenRahmen& rahmen);

    QWidget* pnlFrostschutz = nullptr;
    QWidget* pnlTemperaturen = nullptr;
    QWidget* pnlSystemtemperaturen = nullptr;
    QWidget* pnlAusdehnung = nullptr;
    TEingabeZeile frostschutz;
    TEingabeZeile vorlauf;
    TEingabeZeile ruecklauf;
    TEingabeZeile systemMin;
    TEingabeZeile systemMax;
    TWertZeile ausdehnung;

protected:
    void zeige(const TKaltwassernetzTemperaturen& t) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
