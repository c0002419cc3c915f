#pragma once

// The modal dialog of a fixed list of pipes or circuits, each edited in its own row, with the water content
// of all of them below the list, which the user may type over within the limits of the value it stands for.
// The circuits of underfloor heating and the connecting pipes of a separate system circuit are edited in one.

#include "foundation/QuiranXmlKonstanten.h"
#include "shell/QuiranModalForm.h"

class QLabel;
class QWidget;
class TAlignEdit;
class TfrmMainRadGridTable;
class TQuiranEingabeBindungen;

class TRohrlistenDialog : public TQuiranModalForm {
    Q_OBJECT
public:
    // A typed total is held to grenzen at once, named wert in the message, so that the user sees a refused
    // value before the dialog closes.
    TRohrlistenDialog(QWidget* AOwner, const t_LocalizedString& titel, const t_Wertgrenzen& grenzen,
                      const t_LocalizedString& wert);
    ~TRohrlistenDialog() override;

    double getGesamtInhalt() const { return gesamtInhalt; }
    TfrmMainRadGridTable* getTable() const { return frmRadGridTable; }
    TAlignEdit* getEdtGesamtinhalt() const { return edtGesamtinhalt; }

protected:
    static constexpr int ZEILEN_JE_SEITE = 10;

    void initFormularGroesse() override;
    void initFormular() override;
    void initTranslation() override;
    void uebernehmeEingaben() override {}
    void kindOnShow() override;

    // Fills the rows of the table's current page.
    virtual void zeigeElemente() = 0;

    void zeigeGesamtinhalt();
    void zeigeAlles();
    void aenderePanelHoehe();

    // The content of all pipes: computed from them, or typed over until a pipe changes.
    double gesamtInhalt = 0.0;
    TfrmMainRadGridTable* frmRadGridTable = nullptr;

private:
    t_LocalizedString titel;
    t_Wertgrenzen grenzen;
    t_LocalizedString wert;
    TQuiranEingabeBindungen* eingaben = nullptr;
    QWidget* pnlRadGrid = nullptr;
    QWidget* pnlGesamt = nullptr;
    QLabel* lblGesamt = nullptr;
    TAlignEdit* edtGesamtinhalt = nullptr;
    QLabel* lblEinhGesamt = nullptr;
};
