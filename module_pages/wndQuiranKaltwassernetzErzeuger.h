#pragma once

// The generator page of the chilled-water network: the paged list of cold generators, their totals, the
// buffer storage and the individual protection; and the list row of one generator.

#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TKaltwassernetzErzeugerElement;

class TfrmKaltwassernetzErzeugerElement : public TQuiranZeile {
    Q_OBJECT
public:
    explicit TfrmKaltwassernetzErzeugerElement(QWidget* AOwner);

    void initTranslation() override;
    void aktualisiere() override;

    void fillFields(TKaltwassernetzErzeugerElement* element, int nr, t_MChangedPnlHeight MChangePnlHeight,
                    t_MDeleteElement MDeleteElement, t_MRefreshGesamtansicht MRefreshGesamtansicht,
                    bool withDeleteImg, TQuiranStandardForm* parentForm);
    // The rows of one page of the list; the last generator offers no delete image.
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements,
                            t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                            int elementsPerPage, TQuiranGarbageCollector* garbageCollector);
    TKaltwassernetzErzeugerElement* getErzeuger() const {
        return static_cast<TKaltwassernetzErzeugerElement*>(element);
    }

    QLabel* lblNrVal = nullptr;
    QLabel* lblTypVal = nullptr;
    QLabel* lblLeistungVal = nullptr;
    QLabel* lblInhaltVal = nullptr;
    QComboBox* cboTyp = nullptr;
    TAlignEdit* edtLeistungVal = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;

protected:
    void kopfGeklickt(QObject* label) override;

private:
    QLabel* lblTyp = nullptr;
    QLabel* lblLeistung = nullptr;
    QLabel* lblEinhLeistung = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
};

class TfrmKaltwassernetzErzeuger : public TQuiranListenSeite {
    Q_OBJECT
public:
    TfrmKaltwassernetzErzeuger(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                               t_enumProgrammteil programmteil, bool formularIsErgebnis,
                               bool withExpertenmodus);

    void showForm() override;
    void initTranslation() override;
    bool darfSeiteVerlassen() override;
    // The page has no picture of its own: the standard one.
    void drawPageImage() override;

    static constexpr int ELEMENTE_JE_SEITE = 8;

    QCheckBox* chkErzEinzelabsicherung = nullptr;
    TAlignEdit* edtPufferspeicherVal = nullptr;
    QLabel* lblErzGesamtLeistungVal = nullptr;
    QLabel* lblErzGesamtInhaltVal = nullptr;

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

    QWidget* pnlPufferspeicher = nullptr;
    QWidget* pnlZusatz = nullptr;
    QLabel* lblErzGesamtLeistung = nullptr;
    QLabel* lblErzEinhGesamtLeistung = nullptr;
    QLabel* lblErzGesamtInhalt = nullptr;
    QLabel* lblErzEinhGesamtInhalt = nullptr;
    QLabel* lblPufferspeicher = nullptr;
    QLabel* lblEinhPufferspeicher = nullptr;
};
