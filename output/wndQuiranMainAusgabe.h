#pragma once

// The output page, the last page of every program part: the project header, the options of the
// outputs, the list of output kinds and, in the offer-database mode, the store into an offer.

#include "shell/QuiranStandardForm.h"

#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TfrmProjektverwaltungProjekt;

enum class t_Ausgabeart {
    DRUCKVORSCHAU_DATENBLATT,
    DRUCKVORSCHAU_DATENLISTE,
    KURZUEBERSICHT,
    TEXTFORMAT,
    GAEB,
    ZEICHNUNGSUEBERSICHT,
    DXF,
};

// The output kinds a part offers once it has a result, in the order of the list.
QList<t_Ausgabeart> ausgabearten(t_enumProgrammteil teil);

// The part's code in the offer, and the offer database's area-of-use code of a part without sizing.
struct t_PelmEinsatz {
    QString einsatz;
    int einsatzbereich = 0;
};
t_PelmEinsatz pelmEinsatz(t_enumProgrammteil teil);

class TfrmMainAusgabe : public TQuiranStandardForm {
    Q_OBJECT
public:
    explicit TfrmMainAusgabe(const TSeitenRahmen& rahmen);

    // None of the page's controls goes through the input road.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void showForm() override;
    void aktualisiere() override;
    void initTranslation() override;
    // Recomputes the part and lists the output kinds it offers.
    void berechneErgebnis() override;

    // The options of an output, read from the controls at the moment the output runs.
    t_AusdruckOptionen ermittleAusgabeOptionen() const;
    bool isErgebnisVorhanden() const { return ergebnisVorhanden; }

    void btnAusgebenClick();
    void bbnPelmClick();
    void btnPrintClick();
    void btnKurzuebersichtClick();
    void btnTextformatClick();
    void btnGaebClick();
    void btnZeichnungsuebersichtClick();
    void btnDXFFormatClick();

    // Writes the plant schematic; the heating plant's by default. False when it was not written, in
    // which case the writer has told the user why.
    std::function<bool(const QString& dateiname, bool mitLegende)> zeichneDXF;

    TfrmProjektverwaltungProjekt* frmProjekt = nullptr;
    QWidget* pnlProjektForm = nullptr;
    QLabel* lblUmfang = nullptr;
    QComboBox* cboUmfang = nullptr;
    QLabel* lblPreis = nullptr;
    QCheckBox* chkPreise = nullptr;
    QLabel* lblNurQuiranArtikel = nullptr;
    QCheckBox* chkNurQuiranArtikel = nullptr;
    QLabel* lblAusgebenAls = nullptr;
    QComboBox* cboAusgabe = nullptr;
    QPushButton* btnAusgeben = nullptr;
    QToolButton* bbnPelm = nullptr;

    // The index of each output kind in cboAusgabe; -1 when it is not offered.
    int cboAusdruck = -1;
    int cboAusdruckAlternativ = -1;
    int cboKurzuebersicht = -1;
    int cboTextformat = -1;
    int cboGaeb = -1;
    int cboZeichnungsuebersicht = -1;
    int cboDXF = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool berechneTeil();
    void fuelleAusgabearten();
    bool isPreiseVisible() const;
    // The store of the part's result into the offer database, after the user's answers.
    void speichereInAngebot(const QString& strProjectID, bool ueberschreiben);

    bool ergebnisVorhanden = false;
};

// Registers the output page for the output row of every program part.
void registriereAusgabe();
