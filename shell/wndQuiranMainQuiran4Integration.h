#pragma once

// The wizard that takes over every project of the predecessor program generation from its project
// database "Projekt.mdb" and stores each as a project folder of this program.

#include "database/quiranDatabaseRecords.h"
#include "shell/QuiranModalForm.h"

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class TAlignEdit;
class TQuiranProjekt;
class TQuiranTools;

// Asks for the project database; the start file is the usual database or empty. An empty answer is a
// cancel. Tests install their own.
using TQuiran4DateiWahl =
    std::function<QString(QWidget* owner, const QString& startDatei, const QString& filter)>;
void setQuiran4DateiWahl(TQuiran4DateiWahl wahl);

// Writes one file of a project folder (the services object's project-file writer); tests replace it to
// make a write fail.
using TQuiran4Schreiber =
    std::function<bool(const QString& xml, const QString& dateiendung, TQuiranProjekt* projekt)>;

class TfrmMainQuiran4Integration : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmMainQuiran4Integration(QWidget* AOwner);
    ~TfrmMainQuiran4Integration() override;

    static int openFormular(QWidget* AOwner);

    void btnWaehleDatenbankClick();
    void btnLadeProjekteClick();

    // The usual place of the old database below the virtual store or the program folders; empty when
    // there is none.
    static QString sucheStandardDatenbank();

    const t_Arr_Quiran4_Projekte& getProjekte() const { return projekte; }
    TQuiran4Schreiber schreiber;

    QLabel* lblEinleitung = nullptr;
    QWidget* gboDBAuswaehlen = nullptr;
    QLabel* lblDBAuswaehlen = nullptr;
    QPushButton* btnWaehleDatenbank = nullptr;
    TAlignEdit* edtProjektpfad = nullptr;
    QPushButton* btnLadeProjekte = nullptr;
    QProgressBar* pbLoading = nullptr;
    QLabel* lblFortschritt = nullptr;
    QPlainTextEdit* memHinweise = nullptr;

protected:
    void initFormularGroesse() override;
    void initFormular() override;
    void initTranslation() override;

private:
    void integriereProjekte();
    void integriereProjekt(TQuiranTools* tools, t_Quiran4_Projekt& projekt);
    bool schreibeQuiran4Datei(TQuiranProjekt* kopf, const t_Quiran4_Projekt& projekt);
    bool schreibeProgrammteile(TQuiranProjekt* kopf, const t_Arr_Quiran4_Eigenschaften& eigenschaften);
    void zeigeFortschritt(int anzahl);
    void zeigeHinweise();

    t_Arr_Quiran4_Projekte projekte;
    QLabel* lblGruppe = nullptr;
};
