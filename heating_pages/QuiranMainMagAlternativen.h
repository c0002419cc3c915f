#pragma once

// The vessel alternatives of a sizing: another of the vessel solutions the sizing found becomes the
// chosen one, the size or count of a solution changes, or the predecessor's stored result is restored.
// The chosen solution changes only on OK; size and count changes act at once and Cancel undoes them.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranArtikelliste.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranProgrammteil.h"
#include "heating_pages/AlternativenDialog.h"

class QGroupBox;
class QTreeWidget;
class QTreeWidgetItem;
class TAusdehnungAuslegung;

// One line of the list.
struct t_QuiranMagDetails {
    bool Gewaehlt = false;
    int Anzahl = 0;
    QString Typ;
    QString ArtikelNr;
    double PreisIndex = 0.0;
    double SollInhalt = 0.0;
    double IstInhalt = 0.0;
    double Betriebsdruck = 0.0;
    double Hoehe = 0.0;
    double Durchmesser = 0.0;
    QString Produkt;
    QString Anschluss;
};

class TMainMagAlternativen : public TQuiranBLL {
public:
    // Without a sizing every operation is empty.
    TMainMagAlternativen(TQuiranTools* toolsObject, TAusdehnungAuslegung* auslegung,
                         const t_quiran4Ergebnis& quiran4Ergebnis);

    int countMAGs() const;
    bool canQuiran4Ergebnis() const { return quiran4Ergebnis.Vorhanden; }
    int getCheckedIndex() const { return aktChecked; }
    int getGewaehltIndex() const { return aktGewaehlt; }
    // The line the buttons act on; a deselection of that line makes line 0 the selected one.
    void setGewaehltIndex(int value, bool selected);
    // The line that becomes the chosen solution on OK; the Swiss pressure-volume check only informs.
    t_DialogueForPermission setCheckedIndex(int value, bool checked);
    QString getGewaehltArtikelnr() const;
    // An index outside the list gives an empty line.
    t_QuiranMagDetails getMagElement(int index) const;
    t_InnerArrQuiranInputDatanormArtikel makeProduktinfoList() const;
    t_DialogueForPermission setGefaessKleiner(bool permissionIfNecessary);
    t_DialogueForPermission setGefaessGroesser(bool permissionIfNecessary);
    t_DialogueForPermission setGefaessWeniger(bool permissionIfNecessary);
    t_DialogueForPermission setGefaessMehr(bool permissionIfNecessary);
    t_DialogueForPermission setGefaessZuesaetzlich();
    t_DialogueForPermission setGefaessGrundauswahl();
    void setQuiran4Ergebnis(bool value) { quiran4Auslegen = value; }
    t_DialogueForPermission closeWithOK();

private:
    bool hatLoesung(int index) const;

    TAusdehnungAuslegung* auslegung = nullptr;
    t_quiran4Ergebnis quiran4Ergebnis;
    bool quiran4Auslegen = false;
    int aktChecked = 0;
    int aktGewaehlt = 0;
};

class TfrmMainMAGAlternative : public TAlternativenDialog<TMainMagAlternativen> {
    Q_OBJECT
public:
    explicit TfrmMainMAGAlternative(QWidget* AOwner);
    ~TfrmMainMAGAlternative() override;

    // True after OK; any other close puts the solution list back as it was.
    static bool openMagAlternativen(TAusdehnungAuslegung* auslegung, const t_quiran4Ergebnis& quiran4Ergebnis,
                                    QWidget* AOwner);

    void fillInhalt(TAusdehnungAuslegung* auslegung, const t_quiran4Ergebnis& quiran4Ergebnis);
    void actionMAGs(QObject* Sender, bool permissionIfNecessary) {
        aendereGefaesse(Sender, permissionIfNecessary);
    }

    QTreeWidget* lviMAGs = nullptr;
    QGroupBox* GroupBox1 = nullptr;

protected:
    void initFormularGroesse() override;
    void initTranslation() override;
    // The solution's vessels changed; the list shows them again.
    void zeigeGeaenderteGefaesse() override;

private:
    void fuelleListe();
    void schreibeZeile(int i);
    void lviMAGsChange(QTreeWidgetItem* item);
    void lviMAGsSelectItem();

    bool changeHaken = true;
};
