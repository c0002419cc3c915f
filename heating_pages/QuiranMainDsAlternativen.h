#pragma once

// The station alternatives of a sizing: a click on another pump or compressor station applies it at once,
// the vessels of the chosen station change with the buttons, the characteristic shows the plant's
// operating point, and the predecessor's stored result can be restored. Cancel puts back the station lists
// and the choice kept at the start.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranArtikelliste.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranProgrammteil.h"
#include "heating_pages/AlternativenDialog.h"

class QGroupBox;
class QLabel;
class QPainter;
class QRadioButton;
class QScrollArea;
class TAusdehnungAuslegung;

struct t_LoesungWahl {
    bool pumpe = false;
    int wahl = -1;
};

class TMainDsAlternativen : public TQuiranBLL {
public:
    // Without a sizing every operation is empty.
    TMainDsAlternativen(t_enumProgrammteil programmteil, TAusdehnungAuslegung* auslegung,
                        const t_quiran4Ergebnis& quiran4Ergebnis, TQuiranTools* toolsObject);

    int countDSPumpen() const;
    int countDSKompressoren() const;
    QString getDSPumpeBezeichnung(int index) const;
    QString getDSKompressorBezeichnung(int index) const;
    bool isDSPumpenVisible() const;
    bool isDSKompressorenVisible() const;
    bool canQuiran4Ergebnis() const { return quiran4Ergebnis.Vorhanden; }
    bool getCheckedPumpe() const;
    int getCheckedIndex() const;
    // Applies the station at once; the Swiss pressure-volume check only informs. When the sizing asks
    // before it takes the kind of station, the question comes back instead and the call is repeated with
    // the user's permission.
    t_DialogueForPermission setCheckedIndex(int index, bool pumpe, bool permissionIfNecessary = false);
    // A permission given here changed the plant (its generators are protected now): it is calculated
    // again once the dialog has closed.
    bool isNeuberechnungNoetig() const { return mussNeuBerechnen; }
    QString getGrundgefaessBezeichnung() const;
    QString getFolgegefaessBezeichnung() const;
    // The chosen station's basic vessel comes in several sizes of one volume.
    bool isGefaessAlternative() const;
    // "next / count" of the size the alternative-size button leads to.
    QString getGefaessAlternative() const;
    t_InnerArrQuiranInputDatanormArtikel makeProduktinfoList() const;
    t_DialogueForPermission setGefaessKleiner(bool permissionIfNecessary);
    t_DialogueForPermission setGefaessGroesser(bool permissionIfNecessary);
    t_DialogueForPermission setGefaessWeniger(bool permissionIfNecessary);
    t_DialogueForPermission setGefaessMehr(bool permissionIfNecessary);
    t_DialogueForPermission setGefaessZusaetzlich(bool permissionIfNecessary);
    t_DialogueForPermission setGefeassAlternativeGroesse(bool permissionIfNecessary);
    t_DialogueForPermission setGefaessGrundauswahl();
    void setQuiran4Ergebnis(bool value) { quiran4Auslegen = value; }
    t_DialogueForPermission closeWithOK();
    // The characteristic of the chosen station with the plant's operating point; false when none is drawn.
    bool setzeKennlinienWMF(QPainter* canvas, const QColor& color, int width, int height,
                            const QString& fontName, const QColor& fontColor);

private:
    TAusdehnungAuslegung* auslegung = nullptr;
    t_LoesungWahl oldWahl;
    t_enumProgrammteil programmteil = AUSWAHL;
    bool mussNeuBerechnen = false;
    t_quiran4Ergebnis quiran4Ergebnis;
    bool quiran4Auslegen = false;
};

class TfrmMainDSAlternative : public TAlternativenDialog<TMainDsAlternativen> {
    Q_OBJECT
public:
    explicit TfrmMainDSAlternative(QWidget* AOwner);
    ~TfrmMainDSAlternative() override;

    // True after OK; any other close restores both station lists and the choice. mussNeuBerechnen, when
    // given, tells whether an answer in the dialog calls for the part to be calculated again.
    static bool openDsAlternativen(t_enumProgrammteil programmteil, TAusdehnungAuslegung* auslegung,
                                   const t_quiran4Ergebnis& quiran4Ergebnis, QWidget* AOwner,
                                   bool* mussNeuBerechnen = nullptr);

    void fillInhalt(t_enumProgrammteil programmteil, TAusdehnungAuslegung* auslegung,
                    const t_quiran4Ergebnis& quiran4Ergebnis);
    void actionAuswahlDS(bool permissionIfNecessary = false);
    void actionGefaesseDSs(QObject* Sender, bool permissionIfNecessary) {
        aendereGefaesse(Sender, permissionIfNecessary);
    }
    const QList<QRadioButton*>& getPumpen() const { return lstRboDssPumpe; }
    const QList<QRadioButton*>& getKompressoren() const { return lstRboDssKompressor; }

    QGroupBox* gboDSTypen = nullptr;
    QScrollArea* scxDsListe = nullptr;
    QGroupBox* gboGefaesse = nullptr;
    QLabel* lblGrundgefaess = nullptr;
    QLabel* lblFolgegefaess = nullptr;
    QLabel* imgKennfeld = nullptr;
    QPushButton* btnMagAlternativgroesse = nullptr;

protected:
    void initFormularGroesse() override;
    void initTranslation() override;
    void zeigeGeaenderteGefaesse() override { aktualisiereAnzeige(false); }

private:
    void baueStationsliste();
    void waehleStationAusModell();
    void aktualisiereAnzeige(bool mitBild);

    QList<QRadioButton*> lstRboDssPumpe;
    QList<QRadioButton*> lstRboDssKompressor;
    QList<QLabel*> lstLblDss;
    QWidget* pnlListe = nullptr;
};
