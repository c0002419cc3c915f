#pragma once

// The first input page of the heating plant: flow, return, controller and safety-limiter temperatures, the
// antifreeze share, the calculation basis, the resulting expansion and the membrane protection.

#include "heating/AusdehnungTemperaturen.h"
#include "shell/QuiranModellSeite.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TAlignEdit;
class THilfetexte;

class TfrmHeizungsanlageTemperaturen : public TModellSeite<TAusdehnungTemperaturen> {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageTemperaturen(const TSeitenRahmen& rahmen);

    void setExpertenmodus(bool aktiv) override;

    // The calculation basis of a combo index: a negative index counts as 0, one beyond the list as the
    // last entry, and an empty list gives EN12828.
    static t_enumBerechnungsart getBerechnungsartForItemIndex(const t_arrBerechnungsarten& arten, int index);

    QWidget* pnlBerechnungsart = nullptr;
    QWidget* pnlBerMM = nullptr;
    QComboBox* cboBerechnungsart = nullptr;
    QLabel* lblBerechnungsartAnz = nullptr;
    QWidget* pnlTemperaturen = nullptr;
    QWidget* pnlVorlauf = nullptr;
    QWidget* pnlRuecklauf = nullptr;
    QWidget* pnlSollwert = nullptr;
    QWidget* pnlWaechter = nullptr;
    QWidget* pnlFrostschutz = nullptr;
    QWidget* pnlAusdehnung = nullptr;
    QWidget* pnlMembranschutz = nullptr;
    TAlignEdit* edtTempeVorlauf = nullptr;
    TAlignEdit* edtTempeRuecklauf = nullptr;
    TAlignEdit* edtTempeRegler = nullptr;
    TAlignEdit* edtTempeSTB = nullptr;
    TAlignEdit* edtTempeFrostschutz = nullptr;
    QLabel* lblTempeAusdehnungVal = nullptr;
    QRadioButton* rboMembrVorschaltgefaess = nullptr;
    QRadioButton* rboMembrAnderes = nullptr;

protected:
    void zeige(const TAusdehnungTemperaturen& t) override;
    void uebersetze() override;
    void bindeEingaben() override;

private:
    void stapleZeilen();

    t_arrBerechnungsarten arrBerechnungsarten;

    TEingabeZeile vorlauf;
    TEingabeZeile ruecklauf;
    TEingabeZeile regler;
    TEingabeZeile waechter;
    TEingabeZeile frostschutz;
    QLabel* lblTempeAusdehnung = nullptr;
    QLabel* lblEinhAusdehnung = nullptr;
    QLabel* lblTempeEinhAusdehnung = nullptr;
};
