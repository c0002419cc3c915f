#include "modules/WaermeuebertragerGesamtliste.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "modules/WaermeuebertragerBerechnung.h"

namespace {

// Fewer plates than this fix no plates in the engine: such a row would be calculated freely.
constexpr int MINDEST_PLATTEN = 2;

} // namespace

TWtGesamtliste::TWtGesamtliste(TQuiranTools* toolsObject, TWaermeuebertragerBerechnung* manager,
                               const t_ArrQuiranWtProdukt& AListe,
                               const t_ArrWaermeuebertragerQuiranProdukt& AErgebnis, double APreisGewaehlt)
    : manager(manager), FListe(AListe), FErgebnis(AErgebnis), FPreisGewaehlt(APreisGewaehlt) {
    addObj(toolsObject);
    FOldGewaehltIndex = manager ? manager->getIndexGewaehlt(true) : 0;
    FCheckedArray = TBoolArray(FListe.size(), false);
    int markiert = 0;
    for (int i = 0; i < FListe.size(); ++i) {
        bool imErgebnis = false;
        for (const t_WaermeuebertragerQuiranProdukt& p : std::as_const(FErgebnis))
            if (p.produkt.ArtNr.compare(FListe.at(i).ArtNr, Qt::CaseInsensitive) == 0) {
                imErgebnis = true;
                break;
            }
        if (!imErgebnis)
            continue;
        FCheckedArray[i] = true;
        if (markiert == FOldGewaehltIndex)
            FAktGewaehltIndexIntern = i;
        ++markiert;
    }
    FAktGewaehltIndexExtern = FAktGewaehltIndexIntern;
    if (FAktGewaehltIndexIntern >= 0)
        showInformation(FAktGewaehltIndexIntern);
}

TWtGesamtliste::~TWtGesamtliste() = default;

TArrWtGesLine TWtGesamtliste::ProductList() const {
    TArrWtGesLine zeilen;
    const bool mitIndex = !istGleich(FPreisGewaehlt, 0.0, 1e-9);
    for (int i = 0; i < FListe.size(); ++i) {
        const t_QuiranWtProdukt& p = FListe.at(i);
        TRecWtGesLine z;
        z.Checked = FCheckedArray.value(i);
        z.ArtNr = p.ArtNr;
        z.Bezeichnung = p.BezeichnungQuiran;
        z.PreisIndex = mitIndex
                           ? QStringLiteral("%1 %2").arg(zahlAnzeige(p.Preis / FPreisGewaehlt * 100.0, 0),
                                                         getLocalizedString(2846, QStringLiteral("%")))
                           : getLocalizedString(3332, QStringLiteral("N/A"));
        z.Preis = QStringLiteral("%1 %2").arg(zahlAnzeige(p.Preis, 2), p.Waehrung);
        zeilen.append(z);
    }
    return zeilen;
}

t_QuiranWtProdukt TWtGesamtliste::SelectedProduct() const {
    if (FAktGewaehltIndexIntern < 0 || FAktGewaehltIndexIntern >= FProdukte.size())
        return {};
    return FProdukte.at(FAktGewaehltIndexIntern).produkt;
}

bool TWtGesamtliste::berechneZeile(int zeile, t_ArrWaermeuebertragerQuiranProdukt& produkte,
                                   t_WaermeuebertragerResult& ergebnis, int& position) {
    if (!manager || zeile < 0 || zeile >= FListe.size())
        return false;
    const t_QuiranWtProdukt& p = FListe.at(zeile);
    if (p.Platten < MINDEST_PLATTEN)
        return false;
    t_ArrWaermeuebertragerResultList einheiten;
    manager->berechneLoesung(true, p.Platten, p.BauformID, ergebnis, einheiten, produkte);
    for (int i = 0; i < produkte.size(); ++i)
        if (produkte.at(i).produkt.ArtNr == p.ArtNr) {
            position = i;
            return true;
        }
    return false;
}

bool TWtGesamtliste::showInformation(int ItemIndex) {
    int position = -1;
    if (!berechneZeile(ItemIndex, FProdukte, FErg, position))
        return false;
    manager->setIndexGewaehlt(position, FErg, FProdukte);
    FAktGewaehltIndexIntern = position;
    FAktGewaehltIndexExtern = ItemIndex;
    return true;
}

void TWtGesamtliste::updateEnabledProducts(const TBoolArray& ACheckedArray, int AAuswahl) {
    t_ArrWaermeuebertragerQuiranProdukt neu;
    QString gewaehlt;
    for (int i = 0; i < qMax(int(ACheckedArray.size()), AAuswahl + 1); ++i) {
        if (!ACheckedArray.value(i) && i != AAuswahl)
            continue;
        t_ArrWaermeuebertragerQuiranProdukt produkte;
        t_WaermeuebertragerResult ergebnis;
        int position = -1;
        if (!berechneZeile(i, produkte, ergebnis, position))
            continue;
        neu.append({int(neu.size()), produkte.at(position).produkt, ergebnis, true});
        if (i == AAuswahl)
            gewaehlt = produkte.at(position).produkt.ArtNr;
    }
    if (neu.isEmpty())
        return;
    FErgebnis = neu;
    FUebernommenArtNr = gewaehlt;
    manager->updateErgebnisQuiranList(FErgebnis);
}

void TWtGesamtliste::setCheckedElem(int i, bool AChecked) {
    if (i >= 0 && i < FCheckedArray.size())
        FCheckedArray[i] = AChecked;
}
