#pragma once

// The settings dialog: region and language, letterhead and clerk, the save folder, the text report's
// page format and the program options. Nothing is applied before OK.

#include "foundation/QuiranSpracheinstellungen.h"
#include "shell/QuiranModalForm.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TAlignEdit;

// Asks for a folder (title, folder to start in); empty when the user chose none.
using TOrdnerAuswahl = std::function<QString(QWidget* owner, const QString& titel, const QString& start)>;
// Tests put their own in place; an empty function restores the desktop's folder dialog.
void setOrdnerAuswahl(TOrdnerAuswahl auswahl);

class TfrmMainEinstellungen : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmMainEinstellungen(QWidget* AOwner);
    ~TfrmMainEinstellungen() override;

    // Opens the dialog with cancelling allowed and returns its modal result.
    static int openFormular(QWidget* AOwner);

    // Click of either radio button and of the path field.
    void aendereProjektpfad(QObject* Sender);
    void btnSaveDirectoryClick();
    // Leaving the line width or the margin field.
    void txtFormatAction(QObject* Sender);
    void cboRegionChange();

    // The save folder that OK will set, with a trailing "/".
    QString getGewaehlterOrdner() const { return gewaehlterOrdner; }

    QComboBox* cboSprache = nullptr;
    QComboBox* cboRegion = nullptr;
    QPlainTextEdit* memFirmenkopf = nullptr;
    TAlignEdit* edtSachbearbeiter = nullptr;
    QRadioButton* rboWinKompatibel = nullptr;
    QRadioButton* rboSelbstGew = nullptr;
    QLineEdit* edtDirPfad = nullptr;
    QPushButton* btnSaveDirectory = nullptr;
    TAlignEdit* edtTxtSeitenlaenge = nullptr;
    TAlignEdit* edtTxtLinkerRand = nullptr;
    QCheckBox* chkStayOnTop = nullptr;
    QCheckBox* chkDetailsImmerAktiviert = nullptr;

protected:
    void initFormularGroesse() override;
    void initFormular() override;
    void initTranslation() override;
    void uebernehmeEingaben() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fuelleSprachen();
    void waehleOrdner();
    void zeigeOrdner();
    void uebernehmeOrdner();

    QLabel* lblSprache = nullptr;
    QLabel* lblRegion = nullptr;
    QLabel* lblFirmenkopfDescr = nullptr;
    QLabel* lblSachbearbeiter = nullptr;
    QLabel* lblTxtSeitenlaenge = nullptr;
    QLabel* lblTxtLinkerRand = nullptr;
    QWidget* pnlBottom = nullptr;
    QWidget* pnlTextformat = nullptr;
    QWidget* pnlWeitereOptionen = nullptr;
    QLabel* lblBottom = nullptr;
    QLabel* lblTextformat = nullptr;
    QLabel* lblWeitereOptionen = nullptr;

    t_ArrSpracheZuID sprachen;
    t_enumRegionen oldRegion = NONE;
    int oldSprache = 0;
    // The language the user wants: the one in force until another is picked in the list. A region that
    // offers it keeps it chosen.
    int gewuenschteSprache = 0;
    QString gewaehlterOrdner;
};
