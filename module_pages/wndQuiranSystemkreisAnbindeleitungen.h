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

class TfrmSystemkreisAnbindeleitungenElement
    : public TRohrZeile<TfrmSystemkreisAnbindeleitungenElement, TAnbindeleitungObj, t_MSetAnbindeleitung> {
    Q_OBJECT
public:
    explicit TfrmSystemkreisAnbindeleitungenElement(QWidget* AOwner);

    QLabel* lblDMVal = nullptr;
    QLabel* lblLaengeVal = nullptr;
    TAlignEdit* edtDMVal = nullptr;
    TAlignEdit* edtLaengeVal = nullptr;

protected:
    double zeigeEintrag() override;

private:
    QLabel* lblDM = nullptr;
    QLabel* lblEinhDM = nullptr;
    QLabel* lblLaenge = nullptr;
    QLabel* lblEinhLaenge = nullptr;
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
