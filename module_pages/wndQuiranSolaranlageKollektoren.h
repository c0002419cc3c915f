#pragma once

// The third page of the solar part: the paged list of collector fields (kind, area, content derived or
// entered by hand), the buffer storage and the totals of area and content; and the list row of one field.

#include "shell/QuiranModellZeile.h"

class QLabel;
class TSolaranlageKollektorElement;
class TSolaranlageSystem;

class TfrmSolaranlageKollektorenElement
    : public TInhaltsZeile<TfrmSolaranlageKollektorenElement, TSolaranlageKollektorElement> {
    Q_OBJECT
public:
    explicit TfrmSolaranlageKollektorenElement(QWidget* AOwner);

    void initTranslation() override;
    void refreshLayout() override;
    TSolaranlageKollektorElement* getKollektor() const { return modell(); }

    QLabel* lblKollektorflaecheVal = nullptr;
    TAlignEdit* edtKollektorflaecheVal = nullptr;

protected:
    void zeigeElement(const TSolaranlageKollektorElement& k) override;

private:
    QLabel* lblKollektorflaeche = nullptr;
    QLabel* lblEinhKollektorflaeche = nullptr;
};

class TfrmSolaranlageKollektoren
    : public THalterListenSeite<TfrmSolaranlageKollektorenElement, TSolaranlageSystem> {
    Q_OBJECT
public:
    explicit TfrmSolaranlageKollektoren(const TSeitenRahmen& rahmen);

    void initTranslation() override;

    static constexpr int ELEMENTE_JE_SEITE = 8;

    QLabel* lblErzGesamtFlaecheVal = nullptr;
    QLabel* lblErzGesamtInhaltVal = nullptr;

private:
    static TSolaranlageSystem* system();
    void zeigeZusatz(const TSolaranlageSystem&) override { drawPageImage(); }
};
