#pragma once

// The heat-generators page of the heating plant: the paged list of generators, their totals, the buffer
// storage and the options on the generators' protection; and the list row of one generator.

#include "heating_pages/HeizungsSeitenBasis.h"
#include "shell/QuiranModellZeile.h"
#include "shell/QuiranStandardForm.h"

class QCheckBox;
class QLabel;
class TAusdehnungErzeuger;
class TAusdehnungErzeugerElement;

class TfrmHeizungsanlageErzeugerElement
    : public TInhaltsZeile<TfrmHeizungsanlageErzeugerElement, TAusdehnungErzeugerElement> {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErzeugerElement(QWidget* AOwner);

    void initTranslation() override;
    TAusdehnungErzeugerElement* getErzeuger() const { return modell(); }

    QLabel* lblLeistungVal = nullptr;
    TAlignEdit* edtLeistungVal = nullptr;
    TAlignEdit* edtPrimaertemperaturVal = nullptr;

protected:
    void zeigeElement(const TAusdehnungErzeugerElement& e) override;

private:
    QLabel* lblLeistung = nullptr;
    QLabel* lblEinhLeistung = nullptr;
    QLabel* lblPrimaertemperatur = nullptr;
    QLabel* lblEinhPrimaertemperatur = nullptr;
    int detailHoeheGanz = 0;
};

class TfrmHeizungsanlageErzeuger
    : public THalterListenSeite<TfrmHeizungsanlageErzeugerElement, TAusdehnungErzeuger> {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErzeuger(const TSeitenRahmen& rahmen);

    void initTranslation() override;

    static constexpr int ELEMENTE_JE_SEITE = 4;

    QCheckBox* chkErzEinzelabsicherung = nullptr;
    QCheckBox* chkP70Loesung = nullptr;
    QCheckBox* chkEntspannungstoepfeVermeiden = nullptr;
    QWidget* pnlEntspannungstoepfeVermeiden = nullptr;
    QLabel* lblErzGesamtLeistungVal = nullptr;
    QLabel* lblErzGesamtInhaltVal = nullptr;

private:
    void zeichneBild(QPainter& canvas, QRect& clientRect) override;
    void zeigeZusatz(const TAusdehnungErzeuger& e) override;

    QLabel* lblEntspannungstoepfeVermeiden = nullptr;
};
