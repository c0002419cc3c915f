#pragma once

// The pocket calculator that a number field opens when an arithmetic operator is typed into it. One
// form serves the whole run; it keeps its memory, angle unit and decimals between uses.

#include "foundation/Operators.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QPushButton;
class QGroupBox;
class QKeyEvent;

class Tfrm_calc : public QDialog, public TOperatorRechner {
    Q_OBJECT
public:
    // The one calculator of the run, created on first use. It is destroyed while the application
    // object still exists.
    static Tfrm_calc& instanz();
    ~Tfrm_calc() override;

    // TOperatorRechner
    TOperator* letzterOperator() const override { return operator1; }
    int winkelModus() const override { return winkel_modus; }
    bool fehlerZustand() const override { return error_goes; }
    void setz_ergebnis(const QString& zahlstring) override;
    void handle_error(int e) override;

    QString hol_ergebnis() const;
    QString string_to_string(const QString& zahlstring) const;
    void operator_zerstoeren(int num);

    // A fresh calculation for a number field: the field's number, the typed operator already pressed
    // and the display cleared for the next number. False when the text is no number.
    bool rechnungBeginnen(const QString& ersteZahl, QChar operatorZeichen);
    bool ergebnisUebergeben() const { return ergebnis_uebergeben; }

    // Reads a display or field text ("," or "." as decimal point, "E" before the exponent); false for
    // anything that is not a finite number. An empty text is 0.
    static bool zahlLesen(const QString& text, double& wert);

    // The key handlers, also used by the keyboard of the display.
    void spb_zifferClick(QChar ziffer);
    void spb_operatorClick(int code);
    void spb_klammerClick(bool auf);
    void spb_plusminusClick();
    void spb_rueckClick();
    void spb_10hochClick();
    void spb_constpiClick();
    void spb_consteClick();
    void spb_hypClick();
    void spb_fixClick();
    void spb_inClick();
    void spb_outClick();
    void spb_clearClick();
    void bbn_clearClick();
    void bbn_OFFClick();
    void bbn_uebernahmeClick();

    // Read access for the pages' and tests' view of the display.
    QString anzeigeText() const;
    QString rechenstreifen() const;
    int nachkommastellen() const { return fix_wert; }
    int klammerEbene() const { return aktuelleKlammerEbene; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int r) override;

private:
    explicit Tfrm_calc(QWidget* parent = nullptr);
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDeactivate();

    void neuerOperator(int code);
    void operatorPruefen(int& code);
    void rechenstreifenErgaenzen(int code, double zahl);
    void rechnerLeeren();
    void anzeigeLeeren();
    void neueZahlBeginnen();
    void nachkommastellenSetzen(QChar ch);
    bool edt_resultsKeyPress(QLineEdit* feld, QKeyEvent* event);
    // The number of the display; an unreadable display puts the calculator into its error state.
    bool anzeigeLesen(double& wert);
    QLineEdit* fokusFeld() const;
    QString zahlMitNachkommastellen(double zahl) const;
    void streifenAnhaengen(const QString& text);
    void alleSteuerelementeFreigeben();

    QToolButton* taste(const QString& name, const QString& text, int left, int top, int breite = 30);

    // Form fields.
    QString ergebnisstring;
    TOperator* operator1 = nullptr;
    bool closing = false;
    bool warAktiv = false;
    bool ergebnis_uebergeben = false;
    bool error_goes = false;
    bool hyp_pressed = false;
    int winkel_modus = Winkelmodus::grad;
    int fix_wert = 3;
    int sci_wert = 0;

    // The one calculation in progress.
    std::vector<std::unique_ptr<TOperator>> operatorListe;
    int aktuelleKlammerEbene = 0;
    bool operatorEingegeben = false;
    bool klammerZuEingegeben = false;
    bool neueRechnung = true;
    bool gleichGedrueckt = false;

    // Texts that pass through the language table.
    QStringList error_message;
    QStringList operator_text;
    QStringList taschenrechner_strings;
    QString fehlerAnzeige;
    // The language (TSprachen) the texts were last translated into; they are designed in German.
    int angewandteSprache = 0;

    QLineEdit* edt_result = nullptr;
    QLineEdit* edt_result10hoch = nullptr;
    QLineEdit* edt_result_normal = nullptr;
    QLabel* lbl_10hoch = nullptr;
    QToolButton* spb_fix = nullptr;
    QPushButton* bbn_clear = nullptr;
    QRadioButton* rbo_deg = nullptr;
    QRadioButton* rbo_rad = nullptr;
    QRadioButton* rbo_gra = nullptr;
    QGroupBox* gbo_speicher = nullptr;
    QTableWidget* sgr_memoryblock = nullptr;
};
