#pragma once

// What the service-partner and the field-advisor lookups share: a map with clickable sales areas, an
// input for a postcode or an area number and the address of the contact found.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "shell/QuiranModalForm.h"

#include <QList>
#include <QRect>
#include <QSize>

class QLabel;
class QPlainTextEdit;
class TAlignEdit;
class TQuiranDatabaseAccess;

// One clickable area label of a map, in dialog coordinates.
struct TKartenGebiet {
    const char* name;
    int gebiet;
    QRect rechteck;
};

// The layout and texts in which the two lookups differ.
struct TKontaktLayout {
    QSize client;
    const char* kartenName;
    QRect karte;
    const char* kartenBild; // below the "gui" image folder
    const char* ergebnisName;
    QRect ergebnisKopf;
    const char* memoName;
    QRect memo;
    bool memoMitBalken;
    QList<TKartenGebiet> gebiete; // from bottom to top
    t_LocalizedString titel;
    t_LocalizedString ergebnisText;
    int meldungID;
    // The contact of a map area, of a postcode and of an area number typed in.
    t_QuiranStammService (TQuiranDatabaseAccess::*sucheGebiet)(int gebiet);
    t_QuiranStammService (TQuiranDatabaseAccess::*suchePLZ)(const QString& plz);
    t_QuiranStammService (TQuiranDatabaseAccess::*sucheNummer)(int nummer);
};

class TQuiranKontaktDialog : public TQuiranModalForm {
    Q_OBJECT
public:
    TQuiranKontaktDialog(QWidget* AOwner, TKontaktLayout layout);
    ~TQuiranKontaktDialog() override;

    // Click of an area label.
    void onClickGebiet(int gebiet);
    void edtPLZKeyDown(int key);
    void edtPLZKeyUp();

    TAlignEdit* getEdtPLZ() const { return edtPLZ; }
    QPlainTextEdit* getMemErgebnis() const { return memErgebnis; }
    QLabel* getGebietLabel(const QString& name) const;

protected:
    void initFormularGroesse() override;
    void initFormular() override;
    void initTranslation() override;
    void kindOnShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void suchePostleitzahl() { sucheEingabe(true); }
    void sucheGebietsnummer() { sucheEingabe(false); }
    // A number that is no number is reported; a postcode or an area number shows its contact.
    void sucheEingabe(bool postleitzahl);
    void meldeFalscheEingabe();

    TKontaktLayout layout;
    QLabel* imgKarte = nullptr;
    QLabel* lblBeschrPLZ = nullptr;
    TAlignEdit* edtPLZ = nullptr;
    QLabel* lblErgebnis = nullptr;
    QPlainTextEdit* memErgebnis = nullptr;
    QList<QLabel*> gebietLabels;
};
