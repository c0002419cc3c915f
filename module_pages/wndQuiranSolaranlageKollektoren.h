#pragma once

// The third page of the solar part: the paged list of collector fields (kind, area, content derived or
// entered by hand), the buffer storage and the totals of area and content; and the list row of one field.

#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TSolaranlageKollektorElement;
class TSolaranlageSystem;

class TfrmSolaranlageKollektorenElement : public TQuiranZeile {
    Q_OBJECT
public:
    explicit TfrmSolaranlageKollektorenElement(QWidget* AOwner);

    void initTranslation() override;
    void aktualisiere() override;
    void refreshLayout() override;

    void fillFields(TSolaranlageKollektorElement* element, int nr, t_MChangedPnlHeight MChangePnlHeight,
                    t_MDeleteElement MDeleteElement, t_MRefreshGesamtansicht MRefreshGesamtansicht,
                    bool withDeleteImg, TQuiranStandardForm* parentForm);
    // The rows of one page of the list; a field can be deleted while the list holds more than one.
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements,
                            t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                            int elementsPerPage, TQuiranGarbageCollector* garbageCollector);
    TSolaranlageKollektorElement* getKollektor() const {
        return static_cast<TSolaranlageKollektorElement*>(element);
    }

    QLabel* lblNrVal = nullptr;
    QLabel* lblTypVal = nullptr;
    QLabel* lblKollektorflaecheVal = nullptr;
    QLabel* lblInhaltVal = nullptr;
    QComboBox* cboTyp = nullptr;
    TAlignEdit* edtKollektorflaecheVal = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;
    QCheckBox* chkInhaltBekannt = nullptr;

protected:
    void kopfGeklickt(QObject* label) override;

private:
    QLabel* lblTyp = nullptr;
    QLabel* lblKollektorflaeche = nullptr;
    QLabel* lblEinhKollektorflaeche = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
};

class TfrmSolaranlageKollektoren : public TQuiranListenSeite {
    Q_OBJECT
public:
    TfrmSolaranlageKollektoren(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                               t_enumProgrammteil programmteil, bool formularIsErgebnis,
                               bool withExpertenmodus);

    void showForm() override;
    void initTranslation() override;
    bool darfSeiteVerlassen() override;
    // The fields have no picture of their own: the page shows the standard one.
    void drawPageImage() override;

    static constexpr int ELEMENTE_JE_SEITE = 8;

    TAlignEdit* edtPufferspeicherVal = nullptr;
    QLabel* lblErzGesamtFlaecheVal = nullptr;
    QLabel* lblErzGesamtInhaltVal = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static TSolaranlageSystem* system();
    bool hatModell() const override;
    void aktualisiereSeite(bool mitListe) override;
    QList<void*> listenElemente() const override;
    void setzeZeilen(const QList<void*>& elemente, t_MChangedPnlHeight hoehe, t_MDeleteElement loesche,
                     t_MRefreshGesamtansicht refresh) override;
    int fuegeElementHinzu() override;
    void entferneElement(int nr) override;
    void folgeListenhoehe() override;

    QWidget* pnlPufferspeicher = nullptr;
    QLabel* lblErzGesamtFlaeche = nullptr;
    QLabel* lblErzEinhGesamtFlaeche = nullptr;
    QLabel* lblErzGesamtInhalt = nullptr;
    QLabel* lblErzEinhGesamtInhalt = nullptr;
    QLabel* lblPufferspeicher = nullptr;
    QLabel* lblEinhPufferspeicher = nullptr;
};
