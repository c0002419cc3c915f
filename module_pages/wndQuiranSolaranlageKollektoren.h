#pragma once

// The third page of the solar part: the paged list of collector fields (kind, area, content derived or
// entered by hand), the buffer storage and the totals of area and content; and the list row of one field.

#include "shell/QuiranModellZeile.h"
#include "shell/QuiranStandardForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TSolaranlageKollektorElement;
class TSolaranlageSystem;

class TfrmSolaranlageKollektorenElement
    : public TModellZeile<TfrmSolaranlageKollektorenElement, TSolaranlageKollektorElement> {
    Q_OBJECT
public:
    explicit TfrmSolaranlageKollektorenElement(QWidget* AOwner);

    void initTranslation() override;
    void refreshLayout() override;
    TSolaranlageKollektorElement* getKollektor() const { return modell(); }

    QLabel* lblTypVal = nullptr;
    QLabel* lblKollektorflaecheVal = nullptr;
    QLabel* lblInhaltVal = nullptr;
    QComboBox* cboTyp = nullptr;
    TAlignEdit* edtKollektorflaecheVal = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;
    QCheckBox* chkInhaltBekannt = nullptr;

protected:
    void zeigeElement(const TSolaranlageKollektorElement& k) override;

private:
    QLabel* lblTyp = nullptr;
    QLabel* lblKollektorflaeche = nullptr;
    QLabel* lblEinhKollektorflaeche = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
};

class TfrmSolaranlageKollektoren : public TModellListenSeite<TfrmSolaranlageKollektorenElement> {
    Q_OBJECT
public:
    TfrmSolaranlageKollektoren(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                               t_enumProgrammteil programmteil, bool formularIsErgebnis,
                               bool withExpertenmodus);

    void showForm() override;
    void initTranslation() override;
    bool darfSeiteVerlassen() override;

    static constexpr int ELEMENTE_JE_SEITE = 8;

    TAlignEdit* edtPufferspeicherVal = nullptr;
    QLabel* lblErzGesamtFlaecheVal = nullptr;
    QLabel* lblErzGesamtInhaltVal = nullptr;

private:
    static TSolaranlageSystem* system();
    bool hatModell() const override;
    void aktualisiereSeite(bool mitListe) override;
    QList<void*> listenElemente() const override;
    int fuegeElementHinzu() override;
    void entferneElement(int nr) override;

    QWidget* pnlPufferspeicher = nullptr;
    QLabel* lblErzGesamtFlaeche = nullptr;
    QLabel* lblErzEinhGesamtFlaeche = nullptr;
    QLabel* lblErzGesamtInhalt = nullptr;
    QLabel* lblErzEinhGesamtInhalt = nullptr;
    QLabel* lblPufferspeicher = nullptr;
    QLabel* lblEinhPufferspeicher = nullptr;
};
