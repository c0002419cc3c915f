#pragma once

// The requirements page that the heating plant, the quick sizing, the chilled-water network and the
// geothermal source share, and its two dialogs: the desludging details and the degassing variant.

#include "shell/QuiranModalForm.h"
#include "shell/QuiranModellSeite.h"

#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;
class TAlignEdit;
class TAusdehnungAnforderungen;
class THilfetexte;
class TQuiranEingabeBindungen;
class TWasservorlageSystem;

class TfrmHeizungsanlageAnforderungen : public TModellSeite<TAusdehnungAnforderungen> {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageAnforderungen(const TSeitenRahmen& rahmen);

    void showForm() override;
    void setExpertenmodus(bool aktiv) override;
    void aktualisiere() override;

    // The requirements of the page's part; nullptr when the project lacks the part or its manager has none.
    TAusdehnungAnforderungen* getAnforderungenDesTeils() const { return modell(); }
    TWasservorlageSystem* getErdwaermequelleSystem() const;
    // The desludging dialog; on OK the part's manager takes the dialog's requirements in place of its own.
    void oeffneEntschlammung();
    // The degassing dialog; on OK the chosen variant is the requirements'.
    void oeffneEntgasung();
    // The text of a degassing variant in the part teil, whose generators the last one names; empty for a
    // variant that does not exist.
    static QString getEntgasungText(int variante, t_enumProgrammteil teil);

    QWidget* pnlFunktion = nullptr;
    QWidget* pnlGroesse = nullptr;
    QWidget* pnlVv = nullptr;
    QCheckBox* chkDruckHalten = nullptr;
    QCheckBox* chkAnfAutoBetrieb = nullptr;
    QWidget* pnlEntgasung = nullptr;
    QCheckBox* chkAnfEntgasung = nullptr;
    QWidget* pnlEntgDetails = nullptr;
    QLabel* lblEntgDetails = nullptr;
    QCheckBox* chkAnfTrinkwasser = nullptr;
    QWidget* pnlEnthaertung = nullptr;
    QCheckBox* chkAnfEnthaertung = nullptr;
    TAlignEdit* edtAnfWasserhaerte = nullptr;
    QWidget* pnlEntschlammung = nullptr;
    QCheckBox* chkAnfEntschlammung = nullptr;
    QWidget* pnlAnfEntschlDetails = nullptr;
    QLabel* lblAnfEntschlDetails = nullptr;
    TAlignEdit* edtAnfHoehe = nullptr;
    TAlignEdit* edtAnfDurchmesser = nullptr;
    TAlignEdit* edtVolumenvorlageVal = nullptr;
    QCheckBox* chkVolumenvorlageBekannt = nullptr;

protected:
    void zeige(const TAusdehnungAnforderungen& a) override;
    void uebersetze() override;
    void bindeEingaben() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void platziere();

    QLabel* lblEntgWahl = nullptr;
    QLabel* lblwahl = nullptr;
    TEingabeZeile wasserhaerte;
    TEingabeZeile hoehe;
    TEingabeZeile durchmesser;
    QLabel* lblVolumenvorlage = nullptr;
    QLabel* lblVolumenvorlageEinh = nullptr;
};

// The desludging details on a copy of the requirements; the caller owns the copy after OK.
class TfrmHeizungsanlageAnfEntschlammung : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageAnfEntschlammung(QWidget* AOwner);
    ~TfrmHeizungsanlageAnfEntschlammung() override;

    static bool openFormular(const TAusdehnungAnforderungen& anforderungen,
                             std::unique_ptr<TAusdehnungAnforderungen>& resultNeueAnforderungen,
                             QWidget* AOwner);
    void fillFields(const TAusdehnungAnforderungen& anforderungen);
    TAusdehnungAnforderungen* getKopie() const { return kopie.get(); }

    QCheckBox* chkSchutzAnlage = nullptr;
    QCheckBox* chkSchutzErzeuger = nullptr;
    QRadioButton* rboWahlAbscheider = nullptr;
    QRadioButton* rboWahlAbscheiderMagnet = nullptr;
    QRadioButton* rboWahlGefaess = nullptr;

protected:
    void initFormularGroesse() override;
    void initTranslation() override;
    void uebernehmeEingaben() override {}
    // Protection asked for without a device that gives it cannot be confirmed.
    bool darfSchliessen() override;

private:
    void zeigeKopie();

    std::unique_ptr<TAusdehnungAnforderungen> kopie;
    TQuiranEingabeBindungen* eingaben = nullptr;
    QWidget* gboWahl = nullptr;
    QLabel* lblWahl = nullptr;
};

// The degassing variant, applied to the given requirements on OK.
class TfrmHeizungsanlageAnfEntgasung : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageAnfEntgasung(QWidget* AOwner);

    static bool openFormular(TAusdehnungAnforderungen& anforderungen, QWidget* AOwner);
    void zeige(const TAusdehnungAnforderungen& anforderungen);
    // The checked variant, -1 when none is.
    int gewaehlt() const;

    QRadioButton* rboAnfEntgZentralAutomatisch = nullptr;
    QRadioButton* rboAnfEntgZentralStatisch = nullptr;
    QRadioButton* rboAnfEntgStatisch = nullptr;

protected:
    void initFormularGroesse() override;
    void initTranslation() override;
    void uebernehmeEingaben() override {}
    // Without a variant checked there is nothing to confirm.
    bool darfSchliessen() override;

private:
    QList<QLabel*> texte;
    t_enumProgrammteil teil = HEIZUNGSANLAGE;
};
