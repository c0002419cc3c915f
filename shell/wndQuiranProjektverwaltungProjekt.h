#pragma once

// The page with the data of the open project, and the dialog that asks for them when the project is
// saved.

#include "shell/QuiranModalForm.h"
#include "shell/QuiranProjektkopfFelder.h"
#include "shell/QuiranStandardForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TAlignEdit;

class TfrmProjektverwaltungProjekt : public TQuiranStandardForm {
    Q_OBJECT
public:
    explicit TfrmProjektverwaltungProjekt(const TSeitenRahmen& rahmen);

    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void aktualisiere() override;
    void initTranslation() override;
    void showForm() override;
    // The Save button.
    void actionProjekt(QObject* Sender);
    // Writes all six inputs to the project header, as leaving each of them would.
    void uebernehmeAlleEingaben();
    // The project header's captions and inputs of this page.
    TProjektkopfFelder kopffelder() const;

    TAlignEdit* edtProjektnummer = nullptr;
    TAlignEdit* edtProjektname = nullptr;
    TAlignEdit* edtBearbeiter = nullptr;
    QPlainTextEdit* memBeschreibung = nullptr;
    TAlignEdit* edtDatum = nullptr;
    QPlainTextEdit* memAdresse = nullptr;
    QPushButton* btnSpeichern = nullptr;
    // The output page shows this page inside its own and arranges its fields.
    QLabel* lblProjektnummer = nullptr;
    QLabel* lblProjektname = nullptr;
    QLabel* lblBearbeiter = nullptr;
    QLabel* lblBeschreibung = nullptr;
    QLabel* lblDatum = nullptr;
    QLabel* lblAdresse = nullptr;
    // The folder the project lies in or is saved to, so that of two projects of one number the user sees
    // which one is open.
    QLabel* lblOrdner = nullptr;
    QLabel* lblOrdnerWert = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zeigeHilfe(QObject* ctrl);
    void zeigeOrdner();
};

class TfrmProjektverwaltungProjektModal : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmProjektverwaltungProjektModal(QWidget* AOwner);
    ~TfrmProjektverwaltungProjektModal() override;

    // Asks for the project data and saves; OK only when the project was written.
    static int openFormular(QWidget* AOwner);
    TfrmProjektverwaltungProjekt* getProjektSeite() const { return frmProjekt; }

protected:
    void initFormularGroesse() override;
    void initTranslation() override;
    bool darfSchliessen() override;

private:
    TfrmProjektverwaltungProjekt* frmProjekt = nullptr;
};
