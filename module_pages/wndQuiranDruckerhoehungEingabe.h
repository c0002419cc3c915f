#pragma once

// The station page of the pressure-boosting part: pump count and flow, the power band of the strongest
// pump (which gives the switchings per hour), the control of the pumps, the connection line and whether
// the station is fed straight from the supply line, and how the pressure-side vessel is sized.

#include "modules/DruckerhoehungEingabe.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class TfrmDruckerhoehungEingabe : public TModellSeite<TDruckerhoehungEingabe> {
    Q_OBJECT
public:
    explicit TfrmDruckerhoehungEingabe(const TSeitenRahmen& rahmen);

    QWidget* pnlOben = nullptr;
    QWidget* pnlPumpleistung = nullptr;
    QWidget* pnlPumpenregelung = nullptr;
    QWidget* pnlAnschluesse = nullptr;
    QWidget* pnlBerechnungsart = nullptr;
    QWidget* pnlBevorratungsmenge = nullptr;
    TEingabeZeile pumpenanzahl;
    TEingabeZeile volumenstrom;
    TEingabeZeile bevorratungsmenge;
    QLabel* lblPumpleistungBis4 = nullptr;
    QLabel* lblPumpleistungAb4 = nullptr;
    QLabel* lblPumpleistungAb15 = nullptr;
    QRadioButton* rboPumpleistungBis4Val = nullptr;
    QRadioButton* rboPumpleistungAb4Val = nullptr;
    QRadioButton* rboPumpleistungAb15Val = nullptr;
    QRadioButton* rboPumpregelungKaskade = nullptr;
    QRadioButton* rboPumpregelungDrehzahl = nullptr;
    QLabel* lblAnschlussleitung = nullptr;
    QComboBox* cboAnschlussleitung = nullptr;
    QCheckBox* chkZuleitung = nullptr;
    QRadioButton* rboBerechnungsart1988 = nullptr;
    QRadioButton* rboBerechnungsartSpeichervolumen = nullptr;

protected:
    void zeige(const TDruckerhoehungEingabe& e) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
