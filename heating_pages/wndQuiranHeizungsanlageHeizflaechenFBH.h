#pragma once

// The dialog that computes the pipe water content of underfloor heating from up to four circuits (pipe
// diameter, laying distance, heated area), and its list row of one circuit.

#include "heating/AusdehnungSystem.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "heating_pages/RohrlistenDialog.h"

#include <memory>
#include <vector>

class QLabel;
class TfrmMainRadGridTable;

// Hands a changed circuit (index, diameter, distance, area) to the dialog.
using t_MSetFBH = std::function<void(int index, double durchmesser, double abstand, double flaeche)>;

// The circuits as one row works on them: row nr reads and writes entry nr.
struct THeizflaechenFBHObj {
    t_arrAusdehnungHeizflaechenFBH arrHeizflaechen;
};

class TfrmHeizungsanlageHeizflaechenFBHElement
    : public TRohrZeile<TfrmHeizungsanlageHeizflaechenFBHElement, THeizflaechenFBHObj, t_MSetFBH> {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageHeizflaechenFBHElement(QWidget* AOwner);

    QLabel* lblDMVal = nullptr;
    QLabel* lblAbstandVal = nullptr;
    QLabel* lblFlaecheVal = nullptr;
    TAlignEdit* edtDMVal = nullptr;
    TAlignEdit* edtAbstandVal = nullptr;
    TAlignEdit* edtFlaecheVal = nullptr;

protected:
    double zeigeEintrag() override;

private:
    QLabel* lblDM = nullptr;
    QLabel* lblEinhDM = nullptr;
    QLabel* lblAbstand = nullptr;
    QLabel* lblEinhAbstand = nullptr;
    QLabel* lblFlaeche = nullptr;
    QLabel* lblEinhFlaeche = nullptr;
};

class TfrmHeizungsanlageHeizflaechenFBH : public TRohrlistenDialog {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageHeizflaechenFBH(QWidget* AOwner);
    ~TfrmHeizungsanlageHeizflaechenFBH() override;

    // The circuits in the dialog; OK hands back the circuits and their content (true), any other close a
    // content of 0 and the circuits untouched (false).
    static bool openFormular(const t_arrAusdehnungHeizflaechenFBH& arrHeizflaechen, QWidget* AOwner,
                             t_arrAusdehnungHeizflaechenFBH& resultArrHeizflaechen, double& resultRohrInhalt);

    void ladeHeizflaechen(const t_arrAusdehnungHeizflaechenFBH& arr);
    void setzeHeizkreis(int index, double durchmesser, double abstand, double flaeche);
    const t_arrAusdehnungHeizflaechenFBH& getHeizflaechen() const { return arrHeizflaechen; }

protected:
    void zeigeElemente() override;

private:
    t_arrAusdehnungHeizflaechenFBH arrHeizflaechen{};
    std::vector<std::unique_ptr<THeizflaechenFBHObj>> objList;
};
