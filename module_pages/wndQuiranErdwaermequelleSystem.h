#pragma once

// The extraction-systems page of the geothermal source: the paged list of extraction fields (probes,
// collectors, piles), each edited in the row editor either by its known dimensions or sized approximately
// in the embedded probe-length form; the other content of the circuit and its contents below the list;
// and the list row of one field.

#include "shell/QuiranModellZeile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TErdwaermequelleSystem;
class TErdwaermequelleSystemElement;
class TfrmErdwaermequelleSystemSondenlaenge;

// Every field can be deleted, the last one too.
class TfrmErdwaermequelleSystemElement
    : public TModellZeile<TfrmErdwaermequelleSystemElement, TErdwaermequelleSystemElement,
                          TZeilenOeffnung::ImEditor> {
    Q_OBJECT
public:
    explicit TfrmErdwaermequelleSystemElement(QWidget* AOwner);

    void initTranslation() override;
    void refreshLayout() override;
    t_LocalizedString getModalHeadline() const override { return {3275, QStringLiteral("Details")}; }
    t_LocalizedString getModalTableHeadline() const override {
        return {3389, QStringLiteral("Gewinnungssystem")};
    }

    TErdwaermequelleSystemElement* getFeld() const { return modell(); }
    // The pipe lengths of the field per probe size in their dialog; on OK the lengths and their content
    // become the field's entered content.
    void btnFernleitungClick();
    // The probe-length form of an approximately sized field; nullptr before the row's first fill.
    TfrmErdwaermequelleSystemSondenlaenge* getSondenlaenge() const { return frmSondenlaenge; }

    QLabel* lblTypVal = nullptr;
    QLabel* lblInhaltVal = nullptr;
    QComboBox* cboKategorie = nullptr;
    QRadioButton* rboBekannt = nullptr;
    QRadioButton* rboNaeherung = nullptr;
    QWidget* pnlBekannt = nullptr;
    QWidget* pnlNaeherung = nullptr;
    QWidget* pnlKollektor = nullptr;
    QWidget* pnlSonde = nullptr;
    TAlignEdit* edtKollektorflaecheVal = nullptr;
    TAlignEdit* edtVerlegungVal = nullptr;
    QComboBox* cboSondentyp = nullptr;
    QComboBox* cboDimension = nullptr;
    TAlignEdit* edtSondenzahlVal = nullptr;
    QLabel* lblRohrlaenge = nullptr;
    TAlignEdit* edtRohrlaengeVal = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;
    QPushButton* btnFernleitung = nullptr;
    QCheckBox* chkInhaltBekannt = nullptr;

protected:
    void zeigeElement(const TErdwaermequelleSystemElement& f) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void bindeEingaben();
    void erstelleSondenlaenge();
    // The details take the height of the panel shown (known dimensions or the probe-length form).
    void passeDetailsAn();
    // The kind and the content in the head bar.
    void zeigeKopf(const TErdwaermequelleSystemElement& f);

    TfrmErdwaermequelleSystemSondenlaenge* frmSondenlaenge = nullptr;
    QWidget* pnlUnten = nullptr;
    QLabel* lblTyp = nullptr;
    QLabel* lblKollektorflaeche = nullptr;
    QLabel* lblKollektorflaecheEinh = nullptr;
    QLabel* lblVerlegung = nullptr;
    QLabel* lblVerlegungEinh = nullptr;
    QLabel* lblSondentyp = nullptr;
    QLabel* lblDimension = nullptr;
    QLabel* lblSondenzahl = nullptr;
    QLabel* lblRohrlaengeEinh = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
};

// A field without content asks before the page is left.
class TfrmErdwaermequelleSystem
    : public THalterListenSeite<TfrmErdwaermequelleSystemElement, TErdwaermequelleSystem> {
    Q_OBJECT
public:
    explicit TfrmErdwaermequelleSystem(const TSeitenRahmen& rahmen);

    void showForm() override;
    void initTranslation() override;
    // The fields have no picture of their own: the page shows the standard one.
    void drawPageImage() override;

    static constexpr int ELEMENTE_JE_SEITE = 12;

    TAlignEdit* edtSystSonstInhalt = nullptr;
    QLabel* lblAnlageninhaltVal = nullptr;
    QLabel* lblErzeugerinhalteVal = nullptr;
    QLabel* lblGesamtinhaltVal = nullptr;

private:
    QWidget* pnlInput = nullptr;
    QLabel* lblSystSonstInhalt = nullptr;
    QLabel* lblSystEinhSonstInhalt = nullptr;
};
