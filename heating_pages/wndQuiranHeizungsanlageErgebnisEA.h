#pragma once

// The individual-protection tab of the result page: one expandable row per generator with a sizing of its
// own (number, nominal volume, recommended vessel; in the details the generator type and the buttons for
// other vessels and product information).

#include "heating_pages/HeizungsSeitenBasis.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class TAusdehnungAuslegung;
class TBildKnopf;
class TfrmMainRadGridTable;

// One row: the generator's type text and its position in the generator list. The sizing is looked up
// through the part at every use: a recalculation makes new ones.
struct TEaElementObj {
    QString typ;
    int erzeugerNr = 0;
    t_enumProgrammteil programmteil = AUSWAHL;

    TAusdehnungAuslegung* auslegung() const;
};

class TfrmHeizungsanlageErgebnisEAElement : public TQuiranZeile {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErgebnisEAElement(QWidget* AOwner);

    void initTranslation() override {}
    void aktualisiere() override;
    void changedColor() override;
    void refreshLayout() override;

    void fillFields(TEaElementObj* element, int nr, t_MChangedPnlHeight MChangePnlHeight,
                    t_MRefreshGesamtansicht MRefreshGesamtansicht, TQuiranStandardForm* parentForm);
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements, int& startWithPage,
                            int elementsPerPage, TQuiranGarbageCollector* garbageCollector,
                            t_MChangedPnlHeight MChangePnlHeight,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht);
    void btnMagAlternativeClick();
    void btnProduktinfoClick();
    TEaElementObj* getEa() const { return static_cast<TEaElementObj*>(element); }

    QLabel* lblNrVal = nullptr;
    QLabel* lblNennvolumenVal = nullptr;
    QLabel* lblEmpfehlungVal = nullptr;
    QLabel* lblDetTyp = nullptr;
    QLabel* lblDetNennvolumen = nullptr;
    QLabel* lblDetEmpfehlung = nullptr;
    QLabel* lblDetTypVal = nullptr;
    QLabel* lblDetNennvolumenVal = nullptr;
    QLabel* lblDetEmpfehlungVal = nullptr;
    TBildKnopf* imgAnderesMag = nullptr;
    TBildKnopf* imgProduktinfo = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void zeichneButtons();
    void ordneDetails();
};

class TfrmHeizungsanlageErgebnisEA : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErgebnisEA(QWidget* AOwner);
    ~TfrmHeizungsanlageErgebnisEA() override;

    // Builds the rows of the part's generators anew; runs after every calculation.
    void fillInhalt(t_enumProgrammteil programmteil);
    void aktualisiere();
    void initTranslation();
    void FormShow();

    int anzahlZeilen() const { return int(contentListe.size()); }
    const TEaElementObj* getZeile(int i) const;
    TfrmMainRadGridTable* getTable() const { return frmRadGridTable; }
    static constexpr int ZEILEN_JE_SEITE = 8;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void baueListe();
    void zeigeListe();
    void aenderePanelHoehe();

    TfrmMainRadGridTable* frmRadGridTable = nullptr;
    QWidget* pnlRadGrid = nullptr;
    std::vector<std::unique_ptr<TEaElementObj>> contentListe;
    bool firstShow = true;
    t_enumProgrammteil programmteil = AUSWAHL;
};
