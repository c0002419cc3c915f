#pragma once

// The input page of the heat exchanger: duty, the two media with their concentrations, inlet and outlet
// temperatures, flows, permitted pressure drops, heating or cooling and the units in parallel and in
// series. The primary side stands in the first column, the secondary side in the second. Of duty and
// the two flows the value typed last is the one calculated with; the flows, the note on that rule and
// the arrangement are shown in expert mode only.

#include "modules/WaermeuebertragerEingabe.h"
#include "shell/QuiranModellSeite.h"

class QComboBox;
class QLabel;
class THilfetexte;

class TfrmWaermeuebertragerEingabe_Halvix : public TModellSeite<TWaermeuebertragerEingabe_halvix> {
    Q_OBJECT
public:
    explicit TfrmWaermeuebertragerEingabe_Halvix(const TSeitenRahmen& rahmen);

    // The value of the control under the hourglass: a value may recalculate duty and flows.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void showForm() override;
    void setExpertenmodus(bool aktiv) override;
    void aktualisiere() override;

    // Both medium lists anew from the engine's media in the current language, each side's medium chosen.
    void fuelleMedien();

    QWidget* pnlEingangsdaten = nullptr;
    QWidget* pnlTemperaturen = nullptr;
    QWidget* pnlMedium = nullptr;
    QWidget* pnlDruckverlust = nullptr;
    QWidget* pnlSchaltung = nullptr;

    QLabel* lblPrimaer = nullptr;
    QLabel* lblSekundaer = nullptr;
    QLabel* lblEingLeistung = nullptr;
    TAlignEdit* edtEingLeistungVal = nullptr;
    QLabel* lblEinhLeistung = nullptr;
    QLabel* lblEingDurchfluss = nullptr;
    TAlignEdit* edtDurchEingS1 = nullptr;
    TAlignEdit* edtDurchEingS3 = nullptr;
    QLabel* lblEinhDurchS3 = nullptr;
    QLabel* lblBerechnungsgrundlage = nullptr;

    QLabel* lblSystem = nullptr;
    QComboBox* cboSystem = nullptr;
    QLabel* lblEingEintrittstemperatur = nullptr;
    TAlignEdit* edtEintrittEingS1 = nullptr;
    TAlignEdit* edtEintrittEingS3 = nullptr;
    QLabel* lblEinhEintritts3 = nullptr;
    QLabel* lblEingAustrittstemperatur = nullptr;
    TAlignEdit* edtAustrittEingS1 = nullptr;
    TAlignEdit* edtAustrittEingS3 = nullptr;
    QLabel* lblEinhAustrittS3 = nullptr;

    QComboBox* cboEingMediumS1Val = nullptr;
    QComboBox* cboEingmediumS3Val = nullptr;
    QLabel* lblEingKonzentration = nullptr;
    QComboBox* cboKonzentrationS1 = nullptr;
    QComboBox* cboKonzentrationS3 = nullptr;
    QLabel* lblEinhKonzentration = nullptr;

    TAlignEdit* edtDruckEingS1 = nullptr;
    TAlignEdit* edtDruckEingS3 = nullptr;
    QLabel* lblEinhDruckS3 = nullptr;

    QLabel* lblEingParallel = nullptr;
    TAlignEdit* edtEingParallelVal = nullptr;
    QLabel* lblEingReihe = nullptr;
    TAlignEdit* edtEingReiheVal = nullptr;

protected:
    void uebersetze() override;
    void bindeEingaben() override;

private:
    void fuelleKonzentrationen(QComboBox* cbo, bool forS3S4);
    void ordneAn();
    bool experte() const;
};
