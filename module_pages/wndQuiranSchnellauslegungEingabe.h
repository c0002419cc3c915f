#pragma once

// The input page of the quick sizing: the pressures (static pressure, minimum operating pressure, the
// safety valve's response pressure) and the three figures the sizing starts from (the controller's
// highest set point, the heat-generator output, the plant's content). A value the model limits or raises
// is shown back without a message; the page shows the standard page picture.

#include "modules/SchnellauslegungBerechnung.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class TfrmSchnellauslegungEingabe : public TModellSeite<TSchnellauslegungBerechnung> {
    Q_OBJECT
public:
    explicit TfrmSchnellauslegungEingabe(const TSeitenRahmen& rahmen);

    QWidget* pnlDruecke = nullptr;
    QWidget* pnlSonstiges = nullptr;
    TEingabeZeile druckStatisch;
    TEingabeZeile druckMindestbetrieb;
    TEingabeZeile druckAnsprech;
    TEingabeZeile tempeRegler;
    TEingabeZeile erzeugerleistung;
    TEingabeZeile anlageninhalt;

protected:
    void zeige(const TSchnellauslegungBerechnung& m) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
