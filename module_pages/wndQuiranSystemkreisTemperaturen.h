#pragma once

// The first page of the separate system circuit: its flow, return and highest primary temperature and
// its glycol share, with the safety limiter and the expansion they give; the picture shows the
// temperatures as level bars.

#include "modules/SystemkreisBerechnung.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class TfrmSystemkreisTemperaturen : public TModellSeite<TSystemkreisTemperaturen> {
    Q_OBJECT
public:
    explicit TfrmSystemkreisTemperaturen(const TSeitenRahmen& rahmen);

    QWidget* pnlTemperaturen = nullptr;
    QWidget* pnlFrostschutz = nullptr;
    QWidget* pnlAusdehnung = nullptr;
    TEingabeZeile vorlauf;
    TEingabeZeile ruecklauf;
    TEingabeZeile primaer;
    TWertZeile stb;
    TEingabeZeile frostschutz;
    TWertZeile ausdehnung;

protected:
    void zeige(const TSystemkreisTemperaturen& t) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
