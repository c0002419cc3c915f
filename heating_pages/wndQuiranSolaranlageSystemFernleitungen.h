#pragma once

// The dialog in which the lengths of long-distance pipes are entered per nominal size and their water
// content computed, for the 16 sizes of the standard pipe table or the 4 of the geothermal probe pipes; and
// its list row of one size.

#include "heating/SolaranlageRohrleitungen.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "heating_pages/RohrlistenDialog.h"
#include "shell/QuiranModalForm.h"

#include <memory>
#include <type_traits>
#include <vector>

class QLabel;
class TfrmMainRadGridTable;

// Hands a changed length (row index, metres) to the dialog.
using t_MSetFernleitung = std::function<void(int index, int laenge)>;

// The lengths and the size table as a row works on them; both are the dialog's, not copies.
struct TFernleitungObj {
    QList<int>* arrFernleitungen = nullptr;
    QList<t_solaranlageRohrDNs>* arrDnReference = nullptr;
};

class TfrmSolaranlageSystemFernleitungenElement
    : public TRohrZeile<TfrmSolaranlageSystemFernleitungenElement, TFernleitungObj, t_MSetFernleitung> {
    Q_OBJECT
public:
    explicit TfrmSolaranlageSystemFernleitungenElement(QWidget* AOwner);

    QLabel* lblTypVal = nullptr;
    QLabel* lblLaengeVal = nullptr;
    QLabel* lblTypDetVal = nullptr;
    TAlignEdit* edtLaengeVal = nullptr;

protected:
    double zeigeEintrag() override;

private:
    int laenge() const;
    t_DialogueForPermission setzeLaenge(int wert);

    QLabel* lblTyp = nullptr;
    QLabel* lblLaenge = nullptr;
    QLabel* lblEinhLaenge = nullptr;
};

class TfrmSolaranlageSystemFernleitungen : public TQuiranModalForm {
    Q_OBJECT
public:
    TfrmSolaranlageSystemFernleitungen(QWidget* AOwner, bool ACanCancel, int AArrayLength);
    ~TfrmSolaranlageSystemFernleitungen() override;

    // The 16 sizes of the standard pipe table.
    static bool openFormular(const t_arrDNLaengen& arrFernleitungen, QWidget* AOwner,
                             t_arrDNLaengen& resultArrFernleitungen, double& resultRohrinhalt);
    // The 4 sizes of the geothermal probe pipes.
    static bool openFormular(const TArrDNLaengen& arrFernleitungen, QWidget* AOwner,
                             TArrDNLaengen& resultArrFernleitungen, double& resultRohrinhalt);
    // OK hands back the lengths and their content (true); any other close a content of 0 and no lengths.
    static bool oeffneFernleitungen(const QList<int>& laengen, int anzahl,
                                    const QList<t_solaranlageRohrDNs>& tabelle, QWidget* AOwner,
                                    QList<int>& resultLaengen, double& resultRohrinhalt);

    void ladeFernleitungen(const QList<int>& laengen, const QList<t_solaranlageRohrDNs>& tabelle);
    void setzeFernleitung(int index, int laenge);
    // A typed total: clamped into its limits (the message is shown) and then the content handed back.
    t_DialogueForPermission setzeGesamtinhalt(double wert);
    double getRohrleitungsInhalt() const { return rohrleitungsInhalt; }
    const QList<int>& getLaengen() const { return arrFernleitungen; }
    TfrmMainRadGridTable* getTable() const { return frmRadGridTable; }
    TAlignEdit* getEdtGesamtinhalt() const { return edtGesamtinhalt; }

protected:
    void initFormularGroesse() override;
    void initFormular() override;
    void initTranslation() override;
    void uebernehmeEingaben() override {}
    void kindOnShow() override;

private:
    void aktualisiereDialog(bool mitListe);
    void zeigeElemente();
    void aenderePanelHoehe();

    QList<int> arrFernleitungen;
    QList<t_solaranlageRohrDNs> arrDNReference;
    int FArrayLength = 0;
    std::vector<std::unique_ptr<TFernleitungObj>> objList;
    TfrmMainRadGridTable* frmRadGridTable = nullptr;
    double rohrleitungsInhalt = 0.0;
    TQuiranEingabeBindungen* eingaben = nullptr;
    QWidget* pnlRadGrid = nullptr;
    QWidget* pnlGesamt = nullptr;
    QLabel* lblGesamt = nullptr;
    TAlignEdit* edtGesamtinhalt = nullptr;
    QLabel* lblEinhGesamt = nullptr;
};

// The long-distance pipes of a system in their dialog, from the lengths it holds; true after OK, when the
// lengths and their content have become the system's.
template <class S> bool bearbeiteFernleitungen(S& system, QWidget* AOwner) {
    std::remove_cvref_t<decltype(system.getArrLaengenBeiDNs())> laengen{};
    double inhalt = 0.0;
    if (!TfrmSolaranlageSystemFernleitungen::openFormular(system.getArrLaengenBeiDNs(), AOwner, laengen,
                                                          inhalt))
        return false;
    system.setArrLaengenBeiDNs(laengen, inhalt);
    return true;
}
