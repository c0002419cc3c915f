#pragma once

// The result page of the heat exchanger: it has the engine calculate, lists the products that match the
// engine's result units, shows the current one on a product sheet, marks the chosen one and opens the
// product information and the complete list. Picking a product from the list makes it the current and
// the chosen one, so that the outputs and the saved project hold the product the page shows.

#include "shell/QuiranNeuberechnung.h"
#include "shell/QuiranStandardForm.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TfrmWaermeuebertragerErgebnisProdukt;
class TWaermeuebertragerBerechnung;

class TfrmWaermeuebertragerErgebnis : public TQuiranStandardForm {
    Q_OBJECT
public:
    explicit TfrmWaermeuebertragerErgebnis(const TSeitenRahmen& rahmen);

    // The page has no inputs of its own.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void aktualisiere() override {}
    void initTranslation() override;
    void showForm() override;
    // Calculates (unchanged inputs cost no engine call) and shows the result products with the chosen
    // one, or the note that there is no solution.
    void berechneErgebnis() override;

    void cboResultsChange();
    void chkGewaehltClick();
    void btnProduktinfoClick();
    void btnGesamtlisteClick();

    QComboBox* cboResults = nullptr;
    QLabel* lblNoResult = nullptr;
    QWidget* pnlResult = nullptr;
    QCheckBox* chkGewaehlt = nullptr;
    QPushButton* btnGesamtliste = nullptr;
    QPushButton* btnProduktinfo = nullptr;
    QFrame* pnlProdukt = nullptr;
    TfrmWaermeuebertragerErgebnisProdukt* frmProdukt = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TWaermeuebertragerBerechnung* manager() const;
    void zeigeErgebnis();
    // The no-result text, with why the calculation failed where the manager knows it.
    void setzeKeinErgebnisText();
    void fuelleErgebnisse();
    void zeigeProdukt();
    // The product panel as high as the sheet's content.
    void passeProduktHoeheAn();
    void ordneAn();

    TNeuberechnung neuberechnung;
};
