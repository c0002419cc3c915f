#pragma once

// The heat-pump page of the geothermal source: the paged list of heat pumps with their heating output,
// evaporator power, coefficient of performance and content, and below it the totals; and the list row of
// one heat pump.

#include "shell/QuiranModellZeile.h"

class QLabel;
class TErdwaermequelleWaermepumpen;
class TErdwaermequelleWaermepumpenElement;

class TfrmErdwaermequelleWaermepumpenElement
    : public TInhaltsZeile<TfrmErdwaermequelleWaermepumpenElement, TErdwaermequelleWaermepumpenElement> {
    Q_OBJECT
public:
    explicit TfrmErdwaermequelleWaermepumpenElement(QWidget* AOwner);

    void initTranslation() override;
    void refreshLayout() override;
    TErdwaermequelleWaermepumpenElement* getPumpe() const { return modell(); }

    QLabel* lblHeizleistungVal = nullptr;
    QLabel* lblVerdampferleistungVal = nullptr;
    TAlignEdit* edtHeizleistungVal = nullptr;
    TAlignEdit* edtLeistungskennzahl = nullptr;
    TAlignEdit* edtVerdampferleistung = nullptr;

protected:
    void zeigeElement(const TErdwaermequelleWaermepumpenElement& p) override;

private:
    QLabel* lblHeizleistung = nullptr;
    QLabel* lblEinhHeizleistung = nullptr;
    QLabel* lblLeistungskennzahl = nullptr;
    QLabel* lblVerdampferleistung = nullptr;
    QLabel* lblEinhVerdampferleistung = nullptr;
};

// A heat pump without heating output asks before the page is left.
class TfrmErdwaermequelleWaermepumpen
    : public THalterListenSeite<TfrmErdwaermequelleWaermepumpenElement, TErdwaermequelleWaermepumpen> {
    Q_OBJECT
public:
    explicit TfrmErdwaermequelleWaermepumpen(const TSeitenRahmen& rahmen);

    void initTranslation() override;

    static constexpr int ELEMENTE_JE_SEITE = 9;

    QLabel* lblGesamtHeizKwVal = nullptr;
    QLabel* lblGesamtVerdampferKwVal = nullptr;
    QLabel* lblGesamtInhaltVal = nullptr;
};
