#pragma once

// The project header's fields as the project data page and each row of the project folder show them:
// number, title, clerk, remarks and date, and on the data page also the address.

#include <QList>

class QLabel;
class QPlainTextEdit;
class QWidget;
class TAlignEdit;
class TQuiranEingabeBindungen;
class TQuiranProjekt;
template <class T> class TModellBindung;

struct TProjektkopfFelder {
    QLabel* lblProjektnummer = nullptr;
    TAlignEdit* edtProjektnummer = nullptr;
    QLabel* lblProjektname = nullptr;
    TAlignEdit* edtProjektname = nullptr;
    QLabel* lblBearbeiter = nullptr;
    TAlignEdit* edtBearbeiter = nullptr;
    QLabel* lblBeschreibung = nullptr;
    QPlainTextEdit* memBeschreibung = nullptr;
    QLabel* lblDatum = nullptr;
    TAlignEdit* edtDatum = nullptr;
    // Only the data page has the address.
    QLabel* lblAdresse = nullptr;
    QPlainTextEdit* memAdresse = nullptr;

    // In the order of the page, without an address that is not there.
    QList<QLabel*> labels() const;
    QList<QWidget*> eingaben() const;
    // Each field's caption, the same on the data page and in a folder row.
    void uebersetze() const;
    // A long caption of some language pushes the inputs to the right; their right edge stays.
    void richteEingabenAus(int eingabeLinks, int eingabeRechts) const;
    // Every field is written to the project header when it is left.
    void binde(const TModellBindung<TQuiranProjekt>& feld) const;
    // Writes every input to the project header, as leaving each of them would.
    void uebernimmAlle(TQuiranEingabeBindungen& bindungen) const;
};
