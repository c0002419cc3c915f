/*
 * Each row is reachable in two ways: the private TEingabeZeile holds the whole row, and the public
 * pointers name the panel and edit of that same row. The constructor sets both once, so a new row
 * has to be added to both, to the binding and to the row lists that hide, close up and measure.
 */
#pragma once

// The pressures page that the heating plant, the separate system circuit, the chilled-water network and the
// geothermal source share: one instance per part, each editing that part's pressures.

#include "shell/QuiranModellSeite.h"

class QLabel;
class TAlignEdit;
class TAusdehnungDruecke;
class THilfetexte;

class TfrmHeizungsanlageDruecke : public TModellSeite<TAusdehnungDruecke> {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageDruecke(const TSeitenRahmen& rahmen);

    void showForm() override;
    void setExpertenmodus(bool aktiv) override;
    void aktualisiere() override;

    QWidget* pnlDruck = nullptr;
    QWidget* pnlVerdampfung = nullptr;
    QWidget* pnlZulaufdruck = nullptr;
    QWidget* pnlMindestbetriebsdruck = nullptr;
    QWidget* pnlAnsprechdruck = nullptr;
    QWidget* pnlAnlagenenddruck = nullptr;
    QWidget* pnlNachspeise = nullptr;
    // Made for each part but made visible for the heating plant alone.
    QWidget* pnlStrangschema = nullptr;
    TAlignEdit* edtDruckStatisch = nullptr;
    // Disabled for input; its value is derived by the model.
    TAlignEdit* edtVerdampfungVal = nullptr;
    TAlignEdit* edtDruckZulauf = nullptr;
    TAlignEdit* edtDruckMindestbetrieb = nullptr;
    TAlignEdit* edtDruckAnsprech = nullptr;
    TAlignEdit* edtDruckAnlagenend = nullptr;
    TAlignEdit* edtDruckNachspeise = nullptr;

protected:
    void zeige(const TAusdehnungDruecke& d) override;
    void uebersetze() override;
    void bindeEingaben() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Reads the rows' current positions, so it has to run after they have been moved.
    void platziereStrangschema();

    TEingabeZeile statisch;
    TEingabeZeile verdampfung;
    TEingabeZeile zulauf;
    TEingabeZeile mindestbetrieb;
    TEingabeZeile ansprech;
    TEingabeZeile anlagenend;
    TEingabeZeile nachspeise;
    QLabel* imgStrangschema = nullptr;
};
