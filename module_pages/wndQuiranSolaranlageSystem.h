#pragma once

// The fourth page of the solar part: the pipe content (typed, or from the pipe lengths of the pipe-list
// dialog), the heat exchanger's and any other content, and the totals with collectors and buffer storage.

#include "modules/SolaranlageSystem.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class QPushButton;

class TfrmSolaranlageSystem : public TModellSeite<TSolaranlageSystem> {
    Q_OBJECT
public:
    explicit TfrmSolaranlageSystem(const TSeitenRahmen& rahmen);

    void showForm() override;
    // The pipe-list dialog; its lengths and their content are taken on OK.
    void btnFernleitungenClick();

    QWidget* pnlAnlagenteile = nullptr;
    QWidget* pnlErgebnis = nullptr;
    TEingabeZeile rohrleitung;
    QPushButton* btnFernleitungen = nullptr;
    TEingabeZeile uebertrager;
    TEingabeZeile sonstiges;
    TWertZeile anlageninhalt;
    TWertZeile kollektorinhalt;
    TWertZeile pufferspeicher;
    TWertZeile gesamtinhalt;

protected:
    void zeige(const TSolaranlageSystem& s) override;
    void uebersetze() override;
    void bindeEingaben() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setzeKnopf();
};
