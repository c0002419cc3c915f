#pragma once

// The result page of the quick sizing: vessel and station result of the part's sizing as fixed tabs of
// labels (no accessory tables), with the pressures of a heating plant and, for a heating plant or a
// chilled-water net with individually protected generators, their protection as a list. The page serves
// those two parts too when it is given one of them.

#include "shell/QuiranNeuberechnung.h"
#include "shell/QuiranStandardForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class TAusdehnungAuslegung;

class TfrmHeizungsanlageErgebnis : public TQuiranStandardForm {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErgebnis(const TSeitenRahmen& rahmen);

    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void showForm() override;
    void aktualisiere() override {}
    void initTranslation() override;
    // Calculates the page's own part; a recalculation asked for meanwhile follows once it has ended.
    void berechneErgebnis() override;

    void kuemmereDichUmDS();
    void setzeDruckhaltung(QObject* Sender);
    void setzeRedundanz(QObject* Sender);
    void tsDSHide();
    void chkMagGewaehltClick();
    void chkDSGewaehltClick();
    void btnMagAlternativeClick();
    void btnDsAlternativeClick();
    void btnMagMsrOptionenClick();
    void btnDsMsrOptionClick();
    void btnMagProduktinfoClick();
    void btnDSProduktInfoClick();
    TAusdehnungAuslegung* getAktuelleAuslegung() const;
    int getAnzahlBerechnungen() const { return anzahlBerechnungen; }

    QTabWidget* ExtPageControl1 = nullptr;
    // What the part was asked for and found no product for, with why: above the tabs.
    QLabel* lblFehlteile = nullptr;
    QWidget* tsMAG = nullptr;
    QWidget* tsDS = nullptr;
    QWidget* tsEinzelabsicherung = nullptr;

    QLabel* lblMagEmpfehlung = nullptr;
    QLabel* lblMagErgebnis = nullptr;
    QLabel* lblMagPreisindex = nullptr;
    QLabel* lblMagPreisindexVal = nullptr;
    QLabel* lblMagArtikelnr = nullptr;
    QLabel* lblMagArtikelnrVal = nullptr;
    QCheckBox* chkMagGewaehlt = nullptr;
    QPushButton* btnMagAlternative = nullptr;
    QPushButton* btnMagProduktinfo = nullptr;
    QPushButton* btnMagMsrOptionen = nullptr;
    QWidget* pnlDruecke = nullptr;
    QLabel* lblMagVordruck = nullptr;
    QLabel* lblMagVordruckVal = nullptr;
    QLabel* lblMagEinhVordruck = nullptr;
    QLabel* lblMagFuelldruck = nullptr;
    QLabel* lblMagFuelldruckVal = nullptr;
    QLabel* lblMagEinhFuelldruck = nullptr;
    QLabel* lblMagEnddruck = nullptr;
    QLabel* lblMagEnddruckVal = nullptr;
    QLabel* lblMagEinhEnddruck = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lblMagVWasser = nullptr;
    QLabel* lblMagVWasserVal = nullptr;
    QLabel* lblMagEinhVWasser = nullptr;
    QLabel* lblMagNennvolumen = nullptr;
    QLabel* lblMagNennvolumenVal = nullptr;
    QLabel* lblMagEinhNennvolumen = nullptr;
    QLabel* lblMagVolumen = nullptr;
    QLabel* lblMagVolumenVal = nullptr;
    QLabel* lblMagEinhVolumen = nullptr;
    QLabel* imgMagBehaelter = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* lblMagEntschlammungVal = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* lblMagNachspVal = nullptr;

    QLabel* lblDruckEmpfehl = nullptr;
    QLabel* lblDsErgebnis = nullptr;
    QLabel* lblDruckPreisIndex = nullptr;
    QLabel* lblDsPreisindexVal = nullptr;
    QLabel* lblDruckArtikelNr = nullptr;
    QLabel* lblDsArtikelnrVal = nullptr;
    QLabel* lblDruckGrund = nullptr;
    QLabel* lblDSGefaesseVal = nullptr;
    QLabel* lblDruckArtiNrGrundgefeass = nullptr;
    QLabel* lblDSGefaesseArtNrVal = nullptr;
    QLabel* lblDruckFolgegef = nullptr;
    QLabel* lblDSFolgeVal = nullptr;
    QLabel* lblDruckArtNrFolg = nullptr;
    QLabel* lblDSFolgeArtNrVal = nullptr;
    QGroupBox* gboRedundanz = nullptr;
    QRadioButton* rboRedNichtRelevant = nullptr;
    QRadioButton* rboRedDoppelaggregat = nullptr;
    QRadioButton* rboRedMasterslave = nullptr;
    QWidget* Panel1 = nullptr;
    QRadioButton* rboDHPumpe = nullptr;
    QRadioButton* rboDHKompressor = nullptr;
    QCheckBox* chkDSGewaehlt = nullptr;
    QPushButton* btnDsAlternative = nullptr;
    QPushButton* btnProduktInfo = nullptr;
    QPushButton* btnDsMsrOption = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* lblDsWasser = nullptr;
    QLabel* lblDsVWasserVal = nullptr;
    QLabel* lblDsEinhVWasser = nullptr;
    QLabel* lblDsNennvolumen = nullptr;
    QLabel* lblDsNennvolumenVal = nullptr;
    QLabel* lblDsEinhNennvolumen = nullptr;
    QLabel* lblDsVolumen = nullptr;
    QLabel* lblDsVolumenVal = nullptr;
    QLabel* lblDsEinhVolumen = nullptr;
    QLabel* imgDsBehaelter = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QLabel* lblDsNachspVal = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QLabel* lblDsEntschlammungVal = nullptr;

    QTreeWidget* lviErgEAErzeuger = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void baueMagSeite();
    void baueDsSeite();
    void rechne();
    void waehleBesteLoesung();
    void zeigeMAG();
    void zeigeDS();
    void zeigeEinzelabsicherung();
    void springeZurErgebnisseite();
    // The chosen solution: the sizing's answer shown and, on consent, repeated with permission.
    void waehleLoesung(bool ds);
    void ordneAn();

    bool tueNichts = false;
    bool verhindereMeldungen = false;
    TNeuberechnung neuberechnung;
    int anzahlBerechnungen = 0;
    int letzterTab = 0;
};
