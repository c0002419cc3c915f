#pragma once

// The dialog of the separate system circuit's four connecting pipes (inner diameter and length) with their
// water content, which the user may type over, and its list row of one pipe.

#include "heating_pages/HeizungsSeitenBasis.h"
#include "heating_pages/RohrlistenDialog.h"
#include "modules/SystemkreisBerechnung.h"

#include <memory>
#include <vector>

class QLabel;
class TfrmMainRadGridTable;

// Hands a changed pipe (index, diameter, length) to the dialog.
using t_MSetAnbindeleitung = std::function<void(int nr, double dm, double laenge)>;

// The pipes as one row works on them: row nr reads and writes entry nr.
struct TAnbindeleitungObj {
    t_arrSystemkreisAnbindeleitungen arrAnbindeleitungen;
};

class TfrmSystemkreisAnbindeleitungenElement : public TQuiranZeile {
    Q_OBJECT
public:
    explicit TfrmSystemkreisAnbindeleitungenElement(QWidget* AOwner);

    void initTranslation() override {}
    void aktualisiere() override;
    void refreshLayout() override;

    void fillFields(TAnbindeleitungObj* element, int nr, t_MChangedPnlHeight MChangePnlHeight,
                    t_MDeleteElement MDeleteElement, t_MRefreshGesamtansicht MRefreshGesamtansicht,
                    TQuiranStandardForm* parentForm, t_MSetAnbindeleitung MAnbind);
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements,
                            t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                            int elementsPerPage, t_MSetAnbindeleitung MAnbind,
                            TQuiranGarbageCollector* garbageCollector);

    QLabel* lblNrVal = nullptr;
    QLabel* lblDMVal = nullptr;
    QLabel* lblLaengeVal = nullptr;
    QLabel* lblInhaltVal = nullptr;
    TAlignEdit* edtDMVal = nullptr;
    TAlignEdit* edtLaengeVal = nullptr;
    QLabel* lblInhaltDetVal = nullptr;

protected:
    void kopfGeklickt(QObject* label) override;

private:
    TAnbindeleitungObj* getObj() const { return static_cast<TAnbindeleitungObj*>(element); }
    // The pipe of this row; the empty record for the header row.
    t_systemkreisAnbindeleitungen leitung() const;
    // Takes one typed field into the pipe and leaves the other as it is stored.
    t_DialogueForPermission setzeFeld(double t_systemkreisAnbindeleitungen::*feld, double wert);

    t_MSetAnbindeleitung MAnbind;
    QLabel* lblDM = nullptr;
    QLabel* lblEinhDM = nullptr;
    QLabel* lblLaenge = nullptr;
    QLabel* lblEinhLaenge = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
};

class TfrmSystemkreisAnbindeleitungen : public TRohrlistenDialog {
    Q_OBJECT
public:
    explicit TfrmSystemkreisAnbindeleitungen(QWidget* AOwner);
    ~TfrmSystemkreisAnbindeleitungen() override;

    // The pipes in the dialog; OK hands back the pipes and the total (true), any other close a total of 0
    // and the pipes untouched (false).
    static bool openFormular(const t_arrSystemkreisAnbindeleitungen& arrAnbindeleitungen, QWidget* AOwner,
                             t_arrSystemkreisAnbindeleitungen& resultArrAnbindeleitungen,
                             double& resultGesamtInhalt);

    void ladeAnbindeleitungen(const t_arrSystemkreisAnbindeleitungen& arr);
    void setzeAnbindeleitung(int nr, double durchmesser, double laenge);
    const t_arrSystemkreisAnbindeleitungen& getAnbindeleitungen() const { return arrAnbind; }

protected:
    void zeigeElemente() override;

private:
    t_arrSystemkreisAnbindeleitungen arrAnbind{};
    std::vector<std::unique_ptr<TAnbindeleitungObj>> objList;
};
