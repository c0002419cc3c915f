#pragma once

// The heat-pump page of the geothermal source: the paged list of heat pumps with their heating output,
// evaporator power, coefficient of performance and content, and below it the totals; and the list row of
// one heat pump.

#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"

class QCheckBox;
class QLabel;
class TErdwaermequelleWaermepumpenElement;

class TfrmErdwaermequelleWaermepumpenElement : public TQuiranZeile {
    Q_OBJECT
public:
    explicit TfrmErdwaermequelleWaermepumpenElement(QWidget* AOwner);

    void initTranslation() override;
    void aktualisiere() override;
    void refreshLayout() override;

    void fillFields(TErdwaermequelleWaermepumpenElement* element, int nr,
                    t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                    t_MRefreshGesamtansicht MRefreshGesamtansicht, bool withDeleteImg,
                    TQuiranStandardForm* parentForm);
    // The rows of one page of the list; a heat pump can be deleted while the list holds more than one.
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements,
                            t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                            int elementsPerPage, TQuiranGarbageCollector* garbageCollector);
    TErdwaermequelleWaermepumpenElement* getPumpe() const {
        return static_cast<TErdwaermequelleWaermepumpenElement*>(element);
    }

    QLabel* lblNrVal = nullptr;
    QLabel* lblHeizleistungVal = nullptr;
    QLabel* lblVerdampferleistungVal = nullptr;
    QLabel* lblInhaltVal = nullptr;
    TAlignEdit* edtHeizleistungVal = nullptr;
    TAlignEdit* edtLeistungskennzahl = nullptr;
    TAlignEdit* edtVerdampferleistung = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;
    QCheckBox* chkInhaltBekannt = nullptr;

protected:
    void kopfGeklickt(QObject* label) override;

private:
    QLabel* lblHeizleistung = nullptr;
    QLabel* lblEinhHeizleistung = nullptr;
    QLabel* lblLeistungskennzahl = nullptr;
    QLabel* lblVerdampferleistung = nullptr;
    QLabel* lblEinhVerdampferleistung = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
};

class TfrmErdwaermequelleWaermepumpen : public TQuiranListenSeite {
    Q_OBJECT
public:
    TfrmErdwaermequelleWaermepumpen(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                    t_enumProgrammteil programmteil, bool formularIsErgebnis,
                                    bool withExpertenmodus);

    void showForm() override;
    void initTranslation() override;
    // A heat pump without heating output asks before the page is left.
    bool darfSeiteVerlassen() override;
    // The heat pumps have no picture of their own: the page shows the standard one.
    void drawPageImage() override;

    static constexpr int ELEMENTE_JE_SEITE = 9;

    QLabel* lblGesamtHeizKwVal = nullptr;
    QLabel* lblGesamtVerdampferKwVal = nullptr;
    QLabel* lblGesamtInhaltVal = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool hatModell() const override;
    void aktualisiereSeite(bool mitListe) override;
    QList<void*> listenElemente() const override;
    void setzeZeilen(const QList<void*>& elemente, t_MChangedPnlHeight hoehe, t_MDeleteElement loesche,
                     t_MRefreshGesamtansicht refresh) override;
    int fuegeElementHinzu() override;
    void entferneElement(int nr) override;
    void folgeListenhoehe() override;

    QLabel* lblGesamtHeizKw = nullptr;
    QLabel* lblEinhGesamtHeizKw = nullptr;
    QLabel* lblGesamtVerdampferKw = nullptr;
    QLabel* lblEinhGesamtVerdampferKw = nullptr;
    QLabel* lblGesamtInhalt = nullptr;
    QLabel* lblEinhGesamtInhalt = nullptr;
};
