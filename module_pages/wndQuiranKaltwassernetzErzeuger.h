#pragma once

// The generator page of the chilled-water network: the paged list of cold generators, their totals, the
// buffer storage and the individual protection; and the list row of one generator.

#include "shell/QuiranModellZeile.h"

class QCheckBox;
class QLabel;
class TKaltwassernetzErzeuger;
class TKaltwassernetzErzeugerElement;

class TfrmKaltwassernetzErzeugerElement
    : public TInhaltsZeile<TfrmKaltwassernetzErzeugerElement, TKaltwassernetzErzeugerElement> {
    Q_OBJECT
public:
    explicit TfrmKaltwassernetzErzeugerElement(QWidget* AOwner);

    void initTranslation() override;
    TKaltwassernetzErzeugerElement* getErzeuger() const { return modell(); }

    QLabel* lblLeistungVal = nullptr;
    TAlignEdit* edtLeistungVal = nullptr;

protected:
    void zeigeElement(const TKaltwassernetzErzeugerElement& e) override;

private:
    QLabel* lblLeistung = nullptr;
    QLabel* lblEinhLeistung = nullptr;
};

class TfrmKaltwassernetzErzeuger
    : public THalterListenSeite<TfrmKaltwassernetzErzeugerElement, TKaltwassernetzErzeuger> {
    Q_OBJECT
public:
    explicit TfrmKaltwassernetzErzeuger(const TSeitenRahmen& rahmen);

    void initTranslation() override;

    static constexpr int ELEMENTE_JE_SEITE = 8;

    QCheckBox* chkErzEinzelabsicherung = nullptr;
    QLabel* lblErzGesamtLeistungVal = nullptr;
    QLabel* lblErzGesamtInhaltVal = nullptr;

private:
    bool hatModell() const override;
};
