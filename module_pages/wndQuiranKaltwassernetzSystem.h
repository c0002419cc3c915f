#pragma once

// The system page of the chilled-water network: the contents of consumers, pipe net, long-distance pipes
// (typed, or computed in the pipe list) and other components, the water reserve, and the sums of the
// network, the generators, the buffer and the whole.

#include "modules/KaltwassernetzSystem.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class QPushButton;

class TfrmKaltwassernetzSystem : public TModellSeite<TKaltwassernetzSystem> {
    Q_OBJECT
public:
    explicit TfrmKaltwassernetzSystem(const TSeitenRahmen& rahmen);

    // Opens the pipe list with the stored lengths; OK stores its lengths and content.
    void btnFernleitungenClick();

    QWidget* pnlInput = nullptr;
    QWidget* pnlErgebnis = nullptr;
    QWidget* pnlWasservorlage = nullptr;
    TEingabeZeile verbraucher;
    TEingabeZeile rohrnetz;
    TEingabeZeile fernleitungen;
    TEingabeZeile sonstigerInhalt;
    TEingabeZeile wasservorlage;
    TWertZeile anlageninhalt;
    TWertZeile kaeltererzeugerinhalte;
    TWertZeile pufferspeicher;
    TWertZeile gesamtinhalt;
    QPushButton* btnFernleitungen = nullptr;

protected:
    void zeige(const TKaltwassernetzSystem& s) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
