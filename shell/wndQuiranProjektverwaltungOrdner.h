#pragma once

// The projects of the save folder as a searchable, paged table, and the registration of both project
// pages with the navigation.

#include "shell/QuiranStandardForm.h"

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class TAlignEdit;
class TfrmMainRadGridTable;
class TQuiranProjekt;

class TfrmProjektverwaltungOrdner : public TQuiranStandardForm {
    Q_OBJECT
public:
    explicit TfrmProjektverwaltungOrdner(const TSeitenRahmen& rahmen);
    ~TfrmProjektverwaltungOrdner() override;

    static constexpr int ZEILEN_PRO_SEITE = 6;

    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void aktualisiere() override;
    void initTranslation() override;
    void showForm() override;

    t_DialogueForPermission loadElement(int nr);
    void refreshProjectList();
    void setSuchString(const QString& value) { suchString = value; }
    void directoryChanged() { showForm(); }
    void btnSucheClick();
    void btnZuruecksetzenClick();
    void neuesProjekt();
    void loescheProjekt(int nr);

    const std::vector<std::unique_ptr<TQuiranProjekt>>& getProjektListe() const { return projektListe; }
    TfrmMainRadGridTable* getTable() const { return frmRadGridTable; }
    TAlignEdit* getEdtSuche() const { return edtSuche; }
    QPushButton* getBtnZuruecksetzen() const { return btnZuruecksetzen; }
    QLabel* getLblGeoeffnet() const { return lblGeoeffnet; }
    QLabel* getLblGeoeffnetWert() const { return lblGeoeffnetWert; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zeigeZeilen();
    void refresh();
    void passeHoeheAn();
    // The folder of the open project, so that the user tells it from a project of its number listed here.
    void zeigeGeoeffnetenOrdner();

    QWidget* pnlRadGrid = nullptr;
    TAlignEdit* edtSuche = nullptr;
    QPushButton* btnSuche = nullptr;
    QPushButton* btnZuruecksetzen = nullptr;
    QLabel* lblGeoeffnet = nullptr;
    QLabel* lblGeoeffnetWert = nullptr;
    TfrmMainRadGridTable* frmRadGridTable = nullptr;
    std::vector<std::unique_ptr<TQuiranProjekt>> projektListe;
    QString suchString;
};

// Registers the data page and the folder page with the navigation and installs the save dialog.
void registriereProjektverwaltung();
