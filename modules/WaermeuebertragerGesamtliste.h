#pragma once

// The complete list of the heat exchanger: every heat exchanger of the product list, the ones of the
// current result marked, each rated by its price against the chosen product. A row is calculated by the
// engine with its plates fixed; marked rows can be taken over as the new result products.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "modules/WaermeuebertragerEingabetext.h"
#include "modules/WaermeuebertragerErgebnis.h"

#include <QList>
#include <QString>

class TWaermeuebertragerBerechnung;

// One displayed row.
struct TRecWtGesLine {
    bool Checked = false;
    QString ArtNr;
    QString Bezeichnung;
    QString PreisIndex;
    QString Preis;

    bool operator==(const TRecWtGesLine&) const = default;
};
using TArrWtGesLine = QList<TRecWtGesLine>;
using TBoolArray = QList<bool>;

class TWtGesamtliste : public TQuiranBLL {
public:
    // AListe: the rows; AErgebnis: the result products at opening; APreisGewaehlt: the chosen product's
    // price, the reference of the price index. The row of the chosen product among the marked rows is
    // shown at once, which costs one engine calculation.
    TWtGesamtliste(TQuiranTools* toolsObject, TWaermeuebertragerBerechnung* manager,
                   const t_ArrQuiranWtProdukt& AListe, const t_ArrWaermeuebertragerQuiranProdukt& AErgebnis,
                   double APreisGewaehlt);
    ~TWtGesamtliste() override;

    // The engine result of the shown row.
    t_WaermeuebertragerResult Erg() const { return FErg; }
    TArrWtGesLine ProductList() const;
    // The shown row; -1: none.
    int SelectedIndex() const { return FAktGewaehltIndexExtern; }
    // The shown row's product; an empty record while none is shown.
    t_QuiranWtProdukt SelectedProduct() const;
    TBoolArray CheckedArray() const { return FCheckedArray; }
    t_ArrWaermeuebertragerQuiranProdukt Ergebnis() const { return FErgebnis; }

    // Calculates the row and makes its product the shown, current and chosen one; false (nothing
    // changed) when the row yields no product of its article number.
    bool showInformation(int ItemIndex);
    // Calculates every marked row in row order and takes those that yield their product over as the
    // result products; when none does, the result products stay. AAuswahl, the row the user has selected
    // (-1: none), counts as marked, and when it yields its product that product is the chosen one once
    // the list closes.
    void updateEnabledProducts(const TBoolArray& ACheckedArray, int AAuswahl = -1);
    // The article number of the product taken over as the chosen one; empty while none was.
    QString UebernommenArtNr() const { return FUebernommenArtNr; }
    // Outside the rows: nothing.
    void setCheckedElem(int i, bool AChecked);

private:
    bool berechneZeile(int zeile, t_ArrWaermeuebertragerQuiranProdukt& produkte,
                       t_WaermeuebertragerResult& ergebnis, int& position);

    TWaermeuebertragerBerechnung* manager = nullptr;
    t_ArrQuiranWtProdukt FListe;
    t_ArrWaermeuebertragerQuiranProdukt FErgebnis;
    double FPreisGewaehlt = 0.0;
    int FOldGewaehltIndex = 0;
    int FAktGewaehltIndexIntern = -1;
    int FAktGewaehltIndexExtern = -1;
    t_WaermeuebertragerResult FErg;
    t_ArrWaermeuebertragerQuiranProdukt FProdukte;
    TBoolArray FCheckedArray;
    QString FUebernommenArtNr;
};
