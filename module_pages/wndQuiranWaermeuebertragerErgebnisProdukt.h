#pragma once

// One heat exchanger with the engine's result for it, as a borderless sheet inside a panel of the result
// page or of the complete list: type, surface margin and area, then the duty, flows, temperatures, mean
// temperature difference, heat transfer coefficient, pressure drops and arrangement, the two sides in
// two columns. Below them, in red, what keeps a unit that does not meet the input from it; its figures
// are red too.

#include "database/quiranDatabaseRecords.h"
#include "modules/WaermeuebertragerErgebnis.h"
#include "modules/WaermeuebertragerMeldungen.h"

#include <QWidget>

class QFrame;
class QLabel;

class TfrmWaermeuebertragerErgebnisProdukt : public QWidget {
    Q_OBJECT
public:
    explicit TfrmWaermeuebertragerErgebnisProdukt(QWidget* AOwner);

    // Keeps copies of both and shows them; the required outlet temperatures are the input's at this moment.
    void updateFormular(const t_QuiranWtProdukt& produkt, const t_WaermeuebertragerResult& ergebnis);
    // Captions, units, figures and the note in the current language and its number format.
    void initTranslation();

    const t_QuiranWtProdukt& getProdukt() const { return produkt; }
    const t_WaermeuebertragerResult& getErgebnis() const { return ergebnis; }
    // The height the rows take, with the note of a unit that does not meet the input where there is one.
    int inhaltHoehe() const;
    // The height with room for the longest such note, for a host that keeps one size.
    int hoechsteInhaltHoehe() const;

    QLabel* lblTyp = nullptr;
    QLabel* lblTypVal = nullptr;
    QLabel* lblUeberschuss = nullptr;
    QLabel* lblUeberschussVal = nullptr;
    QLabel* lblEinhFlaechenueberschuss = nullptr;
    QLabel* lblFlaeche = nullptr;
    QLabel* lblFlaecheIst = nullptr;
    QLabel* lblEinhFlaeche = nullptr;
    QLabel* lblPrimaer = nullptr;
    QLabel* lblSekundaer = nullptr;
    QLabel* lblLeistung = nullptr;
    QLabel* lblLeistungS1Val = nullptr;
    QLabel* lblEinhLeistung = nullptr;
    QLabel* lblDurchfluss = nullptr;
    QLabel* lblADurchflussVal = nullptr;
    QLabel* lblBDurchflussVal = nullptr;
    QLabel* lblEinhDurchfluss = nullptr;
    QLabel* lblEintritt = nullptr;
    QLabel* lblAEintrittVal = nullptr;
    QLabel* lblBEintrittVal = nullptr;
    QLabel* lblEinhEintritt = nullptr;
    QLabel* lblAustritt = nullptr;
    QLabel* lblAAustrittVal = nullptr;
    QLabel* lblBAustrittVal = nullptr;
    QLabel* lblEinhAustritt = nullptr;
    QLabel* lblTemperaturdiffer = nullptr;
    QLabel* lblTemperaturdifferVal = nullptr;
    QLabel* lblEinhTemperaturdiff = nullptr;
    QLabel* lblKZahl = nullptr;
    QLabel* lblKZahlIst = nullptr;
    QLabel* lblEinhKZahl = nullptr;
    QLabel* lblDruckverlustIst = nullptr;
    QLabel* lblADruckverlustIstVal = nullptr;
    QLabel* lblBDruckverlustIstVal = nullptr;
    QLabel* lblEinhDruckverlustIst = nullptr;
    QLabel* lblSchaltung = nullptr;
    QLabel* lblSchaltungVal = nullptr;
    // Why the unit does not meet the input; hidden for one that does.
    QLabel* lblMangel = nullptr;
    // The separator below the last row; the complete list hides it.
    QFrame* Bevel16 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The figures, the arrangement and the note of the kept result in the current language.
    void zeigeWerte();
    void zeigeSchaltung();
    // The note and the red figures of a unit that does not meet the input, in the current language.
    void zeigeMangel();
    // How the kept result stands against the input; a sheet without a unit's result meets it.
    t_WaermeuebertragerErfuellung erfuellung() const;
    // The rows at their height, closer while the note shows, and the note below them.
    void ordneZeilenAn();
    // Each caption and the two column heads in the largest font up to the sheet's own that their places
    // hold in the current language, so that none is cut; the heads take one size together.
    void passeSchriftenAn();

    QFrame* bvlLinks = nullptr;
    bool firstShow = true;
    t_QuiranWtProdukt produkt;
    t_WaermeuebertragerResult ergebnis;
};
