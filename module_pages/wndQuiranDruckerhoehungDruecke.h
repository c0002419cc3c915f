#pragma once

// The pressures page of the pressure-boosting part: the water mains' minimum and maximum pressure, the
// pumps' maximum head and the station's cut-in and cut-out pressure; the picture shows the four pressures
// as level bars.

#include "modules/DruckerhoehungDruecke.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class TfrmDruckerhoehungDruecke : public TModellSeite<TDruckerhoehungDruecke> {
    Q_OBJECT
public:
    explicit TfrmDruckerhoehungDruecke(const TSeitenRahmen& rahmen);

    QWidget* pnlDruecke = nullptr;
    TEingabeZeile minVersorgung;
    TEingabeZeile maxVersorgung;
    TEingabeZeile maxFoerderhoehe;
    TEingabeZeile einschaltdruck;
    TEingabeZeile ausschaltdruck;

protected:
    void zeige(const TDruckerhoehungDruecke& d) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
