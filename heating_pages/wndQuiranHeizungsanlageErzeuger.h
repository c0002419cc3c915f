#pragma once

// The heat-generators page of the heating plant: the paged list of generators, their totals, the buffer
// storage and the options on the generators' protection; and the list row of one generator.

#include "heating_pages/HeizungsSeitenBasis.h"
#include "shell/QuiranModellZeile.h"
#include "shell/QuiranStandardForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TAusdehnungErzeugerElement;
class TfrmMainRadGridTable;

class TfrmHeizungsanlageErzeugerElement
    : public TModellZeile<TfrmHeizungsanlageErzeugerElement, TAusdehnungErzeugerElement> {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErzeugerElement(QWidget* AOwner);

    void initTranslation() override;
    TAusdehnungErzeugerElement* getErzeuger() const { return modell(); }

    QLabel* lblTypVal = nullptr;
    QLabel* lblLeistungVal = nullptr;
    QLabel* lblInhaltVal = nullptr;
    QComboBox* cboTyp = nullptr;
    TAlignEdit* edtLeistungVal = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;
    QCheckBox* chkInhaltBekannt = nullptr;
    TAlignEdit* edtPrimaertemperaturVal = nullptr;

protected:
    void zeigeElement(const TAusdehnungErzeugerElement& e) override;

private:
    QLabel* lblTyp = nullptr;
    QLabel* lblLeistung = nullptr;
    QLabel* lblEinhLeistung = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
    QLabel* lblPrimaertemperatur = nullptr;
    QLabel* lblEinhPrimaertemperatur = nullptr;
    int detailHoeheGanz = 0;
};

class TfrmHeizungsanlageErzeuger : public TModellListenSeite<TfrmHeizungsanlageErzeugerElement> {
    Q_OBJECT
public:
    TfrmHeizungsanlageErzeuger(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                               t_enumProgrammteil programmteil, bool formularIsErgebnis,
                               bool withExpertenmodus);

    void showForm() override;
    void initTranslation() override;
    bool darfSeiteVerlassen() override;

    static constexpr int ELEMENTE_JE_SEITE = 4;

    QCheckBox* chkErzEinzelabsicherung = nullptr;
    QCheckBox* chkP70Loesung = nullptr;
    QCheckBox* chkEntspannungstoepfeVermeiden = nullptr;
    QWidget* pnlEntspannungstoepfeVermeiden = nullptr;
    TAlignEdit* edtPufferspeicherVal = nullptr;
    QLabel* lblErzGesamtLeistungVal = nullptr;
    QLabel* lblErzGesamtInhaltVal = nullptr;

private:
    bool hatModell() const override;
    void zeichneBild(QPainter& canvas, QRect& clientRect) override;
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
    QLabel* lblEntspannungstoepfeVermeiden = nullptr;
};
