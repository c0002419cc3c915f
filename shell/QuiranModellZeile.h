#pragma once

// A list row over one element of its list, bound through the model binder like an input page, and the
// list page of such rows. The row shows its number in the head bar and its element's values only in an
// element row (the header row shows the titles); the list builder of the row class and the page's rows go
// through the row class.

#include "shell/QuiranModellBindung.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>
#include <QString>

#include <utility>

// Zeile is the row class itself, E the element type.
template <class Zeile, class E>
class TModellZeile : public TQuiranZeile, public TModellBinder<TModellZeile<Zeile, E>, E> {
public:
    // nrTitel is the number column's title in the header row.
    TModellZeile(QWidget* AOwner, int breite, int detailHoehe, const t_LocalizedString& nrTitel)
        : TQuiranZeile(AOwner, breite, detailHoehe), lblNrVal(kopfLabel("lblNrVal", 22, 25, nrTitel)) {}

    // The row's element; nullptr in the header row.
    E* modell() const { return static_cast<E*>(element); }

    void aktualisiere() override {
        setzeKopfZeiger();
        if (zeigeKopfTitel())
            return;
        const E* e = modell();
        if (!e)
            return;
        lblNrVal->setText(QString::number(nr + 1));
        zeigeElement(*e);
    }

    void fillFields(E* elem, int nummer, t_MChangedPnlHeight MChangePnlHeight,
                    t_MDeleteElement MDeleteElement, t_MRefreshGesamtansicht MRefreshGesamtansicht,
                    bool withDeleteImg, TQuiranStandardForm* parentForm) {
        binde(elem, nummer, false, false, parentForm, withDeleteImg, std::move(MRefreshGesamtansicht),
              std::move(MDeleteElement), std::move(MChangePnlHeight));
    }
    // The rows of one page of the list; a row offers deletion while the list holds more than one element.
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements,
                            t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                            int elementsPerPage, TQuiranGarbageCollector* garbageCollector) {
        setElementsFuer<Zeile, E>(pnlElementList, elements, MChangePnlHeight, MDeleteElement,
                                  MRefreshGesamtansicht, startWithPage, elementsPerPage, garbageCollector,
                                  false);
    }

    QLabel* lblNrVal = nullptr;

protected:
    // The values of the element row's element in its head bar and details, its bound controls among them.
    virtual void zeigeElement(const E& e) = 0;
};

// A list page whose rows are of one row class.
template <class Zeile> class TModellListenSeite : public TQuiranListenSeite {
public:
    using TQuiranListenSeite::TQuiranListenSeite;

protected:
    void setzeZeilen(const QList<void*>& elemente, t_MChangedPnlHeight hoehe, t_MDeleteElement loesche,
                     t_MRefreshGesamtansicht refresh) override {
        Zeile::setElements(frmRadGridTable->getPnlElementlist(), elemente, std::move(hoehe),
                           std::move(loesche), std::move(refresh), frmRadGridTable->aktElemPage(),
                           elementeJeSeite, frmRadGridTable->getGarbageCollector());
    }
};
