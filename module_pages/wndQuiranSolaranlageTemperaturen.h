#pragma once

// The first page of the solar part: standstill temperature, glycol share and lowest system temperature,
// the fluid's expansion that follows from them, and the temperatures as level bars.

#include "modules/SolaranlageTemperaturen.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class TfrmSolaranlageTemperaturen : public TModellSeite<TSolaranlageTemperaturen> {
    Q_OBJECT
public:
    explicit TfrmSolaranlageTemperaturen(const TSeitenRahmen& rahmen);

    void showForm() override;

    QWidget* pnlTemperaturen = nullptr;
    QWidget* pnlAusdehnung = nullptr;
    TEingabeZeile stillstand;
    TEingabeZeile frostschutz;
    TEingabeZeile minSystemtemperatur;
    TWertZeile ausdehnung;

protected:
    void zeige(const TSolaranlageTemperaturen& t) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
