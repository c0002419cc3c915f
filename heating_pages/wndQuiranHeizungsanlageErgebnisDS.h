#pragma once

// The station tab of the result page: the chosen pressure-maintenance station of a sizing with its basic
// and follow-up vessels, article number and price index, the boxes for the chosen solution and the
// alternative, the redundancy, the kind of pressure maintenance, the heat insulation, the buttons for other
// stations, vessel usage, measuring and control options and product information, and the station's
// accessories.

#include "heating_pages/wndQuiranHeizungsanlageErgebnisMAG.h"

class QComboBox;

class TfrmHeizungsanlageErgebnisDS : public TErgebnisTabBasis {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErgebnisDS(QWidget* AOwner);

    void initTranslation() override;
    void FormShow() override;

    void chkGewaehltClick(QObject* Sender);
    void setzeRedundanz();
    void setzeDruckhaltung();
    void chkDorviWaermedaemmungClick();
    void btnAlternativeClick();
    void btnBehaelternutzungClick();
    void btnMsrOptionenClick();
    void btnProduktinfoClick();
    int getDhPumpe() const { return dhPumpe; }
    int getDhKompressor() const { return dhKompressor; }

    QLabel* lblEmpfehlung = nullptr;
    QLabel* lblPreisindex = nullptr;
    QLabel* lblPreisindexVal = nullptr;
    QLabel* lblErgebnis = nullptr;
    QLabel* lblArtikelnrValue = nullptr;
    QLabel* lblGrundValue = nullptr;
    QLabel* lblFolgegefValue = nullptr;
    QCheckBox* chkDorviWaermedaemmung = nullptr;
    QCheckBox* chkGewaehlt = nullptr;
    QLabel* lblRedundanz = nullptr;
    QComboBox* cboRedundanz = nullptr;
    QLabel* lblDruckhaltung = nullptr;
    QComboBox* cboDruckhaltung = nullptr;

protected:
    void zeigeAuslegung(TAusdehnungAuslegung& a) override;
    void zeichneButtons() override;

private:
    void aendereStation(QObject* Sender, bool permissionIfNecessary);
    void ordneAn();

    int dhPumpe = -1;
    int dhKompressor = -1;
    QString txtPumpe;
    QString txtKompressor;
};
