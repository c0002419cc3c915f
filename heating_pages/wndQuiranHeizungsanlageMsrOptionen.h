#pragma once

// The two small dialogs of the result tabs: the measuring and control options of the vessel or the
// station solution of a sizing (Cancel puts the options back as they were), and the usage of the chosen
// vessels with its picture.

#include "shell/QuiranModalForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TAusdehnungAuslegung;
class THeizungsanlageMsrOptionen;

class TfrmHeizungsanlageMsrOptionen : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageMsrOptionen(QWidget* AOwner);

    // True when the user closed with OK; false without options (no dialog then) and after Cancel.
    static bool openMsrOptionen(TAusdehnungAuslegung* auslegung, bool forDS, QWidget* AOwner);

    void bindeOptionen(THeizungsanlageMsrOptionen* optionen);
    void zeigeOptionen();
    void actionMsr(QObject* Sender);

    QLabel* lblRs485Status = nullptr;
    QCheckBox* chkErweiterungsmodul = nullptr;
    QRadioButton* rboBusKeine = nullptr;
    QRadioButton* rboBusLonwDigital = nullptr;
    QRadioButton* rboBusLonw = nullptr;
    QRadioButton* rboBusProfibus = nullptr;
    QRadioButton* rboBusEthernet = nullptr;
    QCheckBox* chkMembranbruch = nullptr;
    QRadioButton* rboWassZaehlerOhne = nullptr;
    QRadioButton* rboWassZaehlerMit = nullptr;
    QRadioButton* rboWassZaehlerMitKontakt = nullptr;
    QCheckBox* chkElekKapazitaet = nullptr;
    QCheckBox* chkVerschneideeinrichtung = nullptr;

protected:
    void initFormularGroesse() override;
    void initTranslation() override;
    void uebernehmeEingaben() override;

private:
    THeizungsanlageMsrOptionen* msrOptionen = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* lblRs485 = nullptr;
};

class TfrmHeizungsanlageBehaelternutzung : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageBehaelternutzung(QWidget* AOwner);

    static void openFormular(bool forDS, TAusdehnungAuslegung* auslegung, QWidget* AOwner);
    void fuelle(bool forDS, TAusdehnungAuslegung& auslegung);

    QLabel* lblVWasserVal = nullptr;
    QLabel* lblNennvolumenVal = nullptr;
    QLabel* lblVolumenVal = nullptr;
    QLabel* imgBehaelter = nullptr;

protected:
    void initFormularGroesse() override;
    void initTranslation() override;
    void uebernehmeEingaben() override {}

private:
    QLabel* lblVWasser = nullptr;
    QLabel* lblNennvolumen = nullptr;
    QLabel* lblVolumen = nullptr;
    QLabel* lblEinhVWasser = nullptr;
    QLabel* lblEinhNennvolumen = nullptr;
    QLabel* lblEinhVolumen = nullptr;
};
