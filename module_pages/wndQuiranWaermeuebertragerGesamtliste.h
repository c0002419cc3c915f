#pragma once

// The complete list of the heat exchanger: every heat exchanger of the product list with a tick, article
// number, name, price index and price; the ticks mark the products that fit (the result products), the
// chosen one reads "chosen" in bold apart from them. A click on a row has the engine calculate it, shows it
// on a product sheet and makes it the chosen one; OK takes the ticked rows and the selected one over as the
// result products and makes the selected one the chosen product. Cancelling (the close button, Escape, a
// click beside the dialog) takes nothing over.

#include "shell/QuiranModalForm.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmWaermeuebertragerErgebnisProdukt;
class TWtGesamtliste;

class TfrmWaermeuebertragerGesamtliste : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmWaermeuebertragerGesamtliste(QWidget* AOwner);
    ~TfrmWaermeuebertragerGesamtliste() override;

    // Opens the manager's complete list, shows it and closes it again; true when the dialog was left
    // with OK.
    static bool openFormular(QWidget* AOwner);

    // The rows of the manager's open complete list, the preselected one shown.
    void fuelleListe();
    // Calculates the row and shows it, or the note that it yields no information.
    void zeigeZeile(int row);

    QTreeWidget* lviList = nullptr;
    QWidget* pnlProdukt = nullptr;
    QLabel* lblNoInformation = nullptr;
    TfrmWaermeuebertragerErgebnisProdukt* frmProdukt = nullptr;

protected:
    void initFormularGroesse() override;
    void initTranslation() override;
    void uebernehmeEingaben() override;
    void kindOnShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lviListSelectItem();
    void platziereBlatt();
    // Marks the row of the chosen product apart from the ticked ones.
    void markiereGewaehlt();

    TWtGesamtliste* gesamt = nullptr;
};
