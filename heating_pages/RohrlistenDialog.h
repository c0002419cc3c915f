#pragma once

// The modal dialog of a fixed list of pipes or circuits, each edited in its own row, with the water content
// of all of them below the list, which the user may type over within the limits of the value it stands for.
// The circuits of underfloor heating and the connecting pipes of a separate system circuit are edited in one.

#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranSeitenBasis.h"

#include <QLabel>

#include <utility>

class QWidget;
class TAlignEdit;
class TfrmMainRadGridTable;
class TQuiranEingabeBindungen;

// The row of one pipe or circuit in such a dialog: row nr works on entry nr of the dialog's list (Obj) and
// hands every change back through the dialog's callback (Rueckruf). Its details end with the entry's water
// content, computed and shown in litres; rows are neither deleted nor edited in a dialog of their own.
template <class Zeile, class Obj, class Rueckruf> class TRohrZeile : public TQuiranZeile {
public:
    TRohrZeile(QWidget* AOwner, int breite, int detailHoehe)
        : TQuiranZeile(AOwner, breite, detailHoehe),
          lblNrVal(kopfLabel("lblNrVal", 22, 25, {2884, QStringLiteral("Nr")})) {}

    void initTranslation() override {}
    void refreshLayout() override {
        if (lblDetails) {
            lblDetails->setAutoFillBackground(true);
            lblDetails->repaint();
        }
    }

    void fillFields(Obj* elem, int nummer, t_MChangedPnlHeight hoehe, t_MDeleteElement del,
                    t_MRefreshGesamtansicht refresh, TQuiranStandardForm* parentForm, Rueckruf melde) {
        rueckruf = std::move(melde);
        binde(elem, nummer, false, false, parentForm, false, std::move(refresh), std::move(del),
              std::move(hoehe));
    }
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements,
                            t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                            int elementsPerPage, Rueckruf melde, TQuiranGarbageCollector* garbageCollector) {
        TQuiranStandardForm* parentForm = getParentStandardForm(pnlElementList);
        setElementsVon<Zeile>(pnlElementList, elements, startWithPage, elementsPerPage, garbageCollector,
                              [&](Zeile* z, void* e, int nr) {
                                  z->fillFields(static_cast<Obj*>(e), nr, MChangePnlHeight, MDeleteElement,
                                                MRefreshGesamtansicht, parentForm, melde);
                              });
    }

    QLabel* lblNrVal = nullptr;
    QLabel* lblInhaltDetVal = nullptr;

protected:
    Obj* getObj() const { return static_cast<Obj*>(element); }
    // The content's caption, value and unit on the details' line at y.
    void baueInhalt(int y) {
        lblInhalt = neuesLabel(pnlDetails, "lblInhalt", 10, y, DETAIL_EDIT_X - 15, 21);
        lblInhaltDetVal = neuesLabel(pnlDetails, "lblInhaltDetVal", DETAIL_EDIT_X, y, 80, 21);
        lblInhaltDetVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblEinhInhalt = neuesLabel(pnlDetails, "lblEinhInhalt", DETAIL_EDIT_X + 85, y, 60, 21);
    }
    void uebersetzeInhalt() {
        lblInhalt->setText(getLocalizedText(1449, QStringLiteral("Inhalt")));
        lblEinhInhalt->setText(getLocalizedText(2305, QStringLiteral("Liter")));
    }

    Rueckruf rueckruf;

private:
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
};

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
