#pragma once

// The generator page of the chilled-water network: the paged list of cold generators, their totals, the
// buffer storage and the individual protection; and the list row of one generator.

#include "shell/QuiranModellZeile.h"
#include "shell/QuiranStandardForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TKaltwassernetzErzeugerElement;

class TfrmKaltwassernetzErzeugerElement
    : public TModellZeile<TfrmKaltwassernetzErzeugerElement, TKaltwassernetzErzeugerElement> {
    Q_OBJECT
public:
    explicit TfrmKaltwassernetzErzeugerElement(QWidget* AOwner);

    void initTranslation() override;
    TKaltwassernetzErzeugerElement* getErzeuger() const { return modell(); }

    QLabel* lblTypVal = nullptr;
    QLabel* lblLeistungVal = nullptr;
    QLabel* lblInhaltVal = nullptr;
    QComboBox* cboTyp = nullptr;
    TAlignEdit* edtLeistungVal = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;

protected:
    void zeigeElement(const TKaltwassernetzErzeugerElement& e) override;

private:
    QLabel* lblTyp = nullptr;
    QLabel* lblLeistung = nullptr;
    QLabel* lblEinhLeistung = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
};

class TfrmKaltwassernetzErzeuger : public TModellListenSeite<TfrmKaltwassernetzErzeugerElement> {
    Q_OBJECT
public:
    TfrmKaltwassernetzErzeuger(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                               t_enumProgrammteil programmteil, bool formularIsErgebnis,
                               bool withExpertenmodus);

    void showForm() override;
    void initTranslation() override;
    bool darfSeiteVerlassen() override;

    static constexpr int ELEMENTE_JE_SEITE = 8;

    QCheckBox* chkErzEinzelabsicherung = nullptr;
    TAlignEdit* edtPufferspeicherVal = nullptr;
    QLabel* lblErzGesamtLeistungVal = nullptr;
    QLabel* lblErzGesamtInhaltVal = nullptr;

private:
    bool hatModell() const override;
    void aktualisiereSeite(bool mitListe) override;
    QList<void*> listenElemente() const override;
    int fuegeElementHinzu() override;
    void entferneElement(int nr) override;

    QWidget* pnlPufferspeicher = nullptr;
    QWidget* pnlZusatz = nullptr;
    QLabel* lblErzGesamtLeistung = nullptr;
    QLabel* lblErzEinhGesamtLeistung = nullptr;
    QLabel* lblErzGesamtInhalt = nullptr;
    QLabel* lblErzEinhGesamtInhalt = nullptr;
    QLabel* lblPufferspeicher = nullptr;
    QLabel* lblEinhPufferspeicher = nullptr;
};
