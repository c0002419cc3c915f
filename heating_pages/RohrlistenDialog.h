#pragma once

// The modal dialog of a fixed list of pipes or circuits, each edited in its own row, with the water content
// of all of them below the list, which the user may type over within the limits of the value it stands for.
// The circuits of underfloor heating and the connecting pipes of a separate system circuit are edited in one.

#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/whandle.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>

#include <memory>
#include <utility>
#include <vector>

class QWidget;
class TAlignEdit;
class TQuiranEingabeBindungen;

// The row of one pipe or circuit in such a dialog: row nr works on entry nr of the dialog's list (Obj) and
// hands every change back through the dialog's callback (Rueckruf). Its head bar and details end with the
// entry's water content, computed and shown in litres; rows are neither deleted nor edited in a dialog of
// their own.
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
    void aktualisiere() override {
        setzeKopfZeiger();
        if (zeigeKopfTitel())
            return;
        lblInhalt->setText(getLocalizedTextRec(TEXT_INHALT));
        lblEinhInhalt->setText(getLocalizedText(2305, QStringLiteral("Liter")));
        lblNrVal->setText(QString::number(nr + 1));
        const double inhalt = zeigeEintrag();
        lblInhaltVal->setText(zahlMitEinheit(inhalt, 0, einheitKopf));
        bindungen().zeigeWerte();
        lblInhaltDetVal->setText(zahlAnzeige(inhalt, 0));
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
    QLabel* lblInhaltVal = nullptr;
    QLabel* lblInhaltDetVal = nullptr;

protected:
    inline static const t_LocalizedString TEXT_INHALT{1449, QStringLiteral("Inhalt")};

    Obj* getObj() const { return static_cast<Obj*>(element); }
    // The content's label in the head bar, the last one, at x and breite wide; it shows the content with
    // einheit.
    void kopfInhalt(int x, int breite, const t_LocalizedString& einheit) {
        lblInhaltVal = kopfLabel("lblInhaltVal", x, breite, TEXT_INHALT);
        einheitKopf = einheit;
    }
    // The content's caption, value and unit on the details' line at y.
    void baueInhalt(int y) {
        lblInhalt = neuesLabel(pnlDetails, "lblInhalt", 10, y, DETAIL_EDIT_X - 15, 21);
        lblInhaltDetVal = neuesLabel(pnlDetails, "lblInhaltDetVal", DETAIL_EDIT_X, y, 80, 21);
        lblInhaltDetVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblEinhInhalt = neuesLabel(pnlDetails, "lblEinhInhalt", DETAIL_EDIT_X + 85, y, 60, 21);
    }
    // The captions and the entry's values in the head bar and details but the content, which it gives
    // in litres.
    virtual double zeigeEintrag() = 0;
    // A click on a head-bar label opens or closes the row; the open row puts the focus on the label's
    // control (set by fokusBeiKlick).
    void kopfGeklickt(QObject* label) override {
        imgEditClick();
        if (QWidget* ziel = kopfZiele.value(label); ziel && isActivated())
            TQuiranStandardForm::setFocusOnObject(ziel);
    }

    // Entry nr of the row's list (the member liste of Obj); the empty entry for the header row.
    template <class Liste> typename Liste::value_type eintrag(Liste Obj::*liste) const {
        const Obj* o = getObj();
        if (!o || nr < 0 || nr >= int((o->*liste).size()))
            return {};
        return (o->*liste).at(size_t(nr));
    }
    // Binds each edit to its field of entry nr of the list liste. Each field writes only itself: the
    // others keep their stored values, not what their edits show. pruefe holds the changed entry to its
    // limits before it is stored; melde hands it to the dialog.
    template <class Liste, class Eintrag = typename Liste::value_type, class Melde>
    void bindeFelder(Liste Obj::*liste, void (*pruefe)(Eintrag&), Melde melde,
                     std::initializer_list<std::pair<TAlignEdit*, double Eintrag::*>> felder) {
        for (const auto& [edt, feld] : felder)
            bindungen().bindeZahl(
                edt, [this, liste, feld] { return eintrag(liste).*feld; },
                [this, liste, feld, pruefe, melde](double wert, bool) {
                    Obj* o = getObj();
                    if (!o || nr < 0 || nr >= int((o->*liste).size()))
                        return keinDialog;
                    Eintrag e = (o->*liste).at(size_t(nr));
                    e.*feld = wert;
                    pruefe(e);
                    (o->*liste).at(size_t(nr)) = e;
                    if (rueckruf)
                        melde(e);
                    return keinDialog;
                },
                TUebernahme::WennGeaendert);
    }

    Rueckruf rueckruf;

private:
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
    t_LocalizedString einheitKopf;
};

// The rows of the current page of a pipe dialog's table over objekte, jeSeite a page, through the row class
// Zeile: hoehe follows a row's height, refresh a row's change, and melde hands a changed entry to the
// dialog. Nothing without the table.
template <class Zeile, class Obj, class Rueckruf>
void zeigeRohrZeilen(TfrmMainRadGridTable* tabelle, const std::vector<std::unique_ptr<Obj>>& objekte,
                     int jeSeite, t_MChangedPnlHeight hoehe, t_MRefreshGesamtansicht refresh,
                     Rueckruf melde) {
    if (!tabelle)
        return;
    QList<void*> liste;
    for (const auto& o : objekte)
        liste.append(o.get());
    Zeile::setElements(
        tabelle->getPnlElementlist(), liste, std::move(hoehe), [](int) {}, std::move(refresh),
        tabelle->aktElemPage(), jeSeite, std::move(melde), tabelle->getGarbageCollector());
    tabelle->refreshList(int(liste.size()));
}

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
    // The rows of the table's current page over objekte, through the row class Zeile; melde hands a changed
    // entry to the dialog.
    template <class Zeile, class Obj, class Rueckruf>
    void zeigeZeilen(const std::vector<std::unique_ptr<Obj>>& objekte, Rueckruf melde) {
        zeigeRohrZeilen<Zeile>(
            frmRadGridTable, objekte, ZEILEN_JE_SEITE, [this] { aenderePanelHoehe(); },
            [this] { zeigeGesamtinhalt(); }, std::move(melde));
    }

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
