#pragma once

// A row of the short overview's table: label, formula symbol, value and unit of one overview row, read
// only; without a row object it is the table's header row.

#include "shell/QuiranRadGridElement.h"

#include "output/QuiranMainKurzuebersicht.h"

#include <QString>

class QLabel;

// One row of the overview as the table binds it.
class TKurzuebersichtElementObj {
public:
    explicit TKurzuebersichtElementObj(const t_KurzuebersichtElement& zeile);

    QString bezeichnung;
    QString zeichen;
    QString wert;
    QString einheit;
    bool isUeberschrift = false;
    // A unit that does not meet its duty: shown in red.
    bool isMarkiert = false;
};

class TfrmMainKurzuebersichtElement : public TfrmQuiranRadGridElement {
    Q_OBJECT
public:
    explicit TfrmMainKurzuebersichtElement(QWidget* AOwner);

    void initTranslation() override;
    void aktualisiere() override;
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;

    void fillFields(TKurzuebersichtElementObj* element, int nr, t_MChangedPnlHeight MChangePnlHeight,
                    t_MRefreshGesamtansicht MRefreshGesamtansicht, TQuiranStandardForm* parentForm);
    // Fills one page of rows into the list panel, reusing the rows already there; startWithPage is
    // corrected to the last page when it lies beyond the elements.
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements,
                            t_MChangedPnlHeight MChangePnlHeight,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                            int elementsPerPage, TQuiranGarbageCollector* garbageCollector,
                            bool parentIsStandardForm);
    TKurzuebersichtElementObj* getZeile() const { return static_cast<TKurzuebersichtElementObj*>(element); }

    QLabel* lblBezeichnung = nullptr;
    QLabel* lblZeichen = nullptr;
    QLabel* lblWert = nullptr;
    QLabel* lblEinheit = nullptr;
    QWidget* imgBorder1 = nullptr;
    QWidget* imgBorder2 = nullptr;

private:
    QWidget* pnlHead = nullptr;
    QLabel* imgHeaderBG = nullptr;
    bool kopfBeschriftet = false;
};
