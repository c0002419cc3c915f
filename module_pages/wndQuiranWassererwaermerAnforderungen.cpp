/*
 * Builds a page with two captioned panels: a fixed check box for the function and two whole-number
 * rows for the size limits. The constructor creates the controls, the binding ties both rows to
 * their model fields, and the translation step supplies the check box text.
 */
#include "module_pages/wndQuiranWassererwaermerAnforderungen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "shell/QuiranEinheiten.h"

#include <QCheckBox>
#include <QLabel>

namespace {

const t_LocalizedString TEXT_FUNKTION{221, QStringLiteral("Requirements regarding functioning")};
const t_LocalizedString TEXT_GROESSE{222, QStringLiteral("Anforderungen an die Größe")};
const t_LocalizedString TEXT_DRUCK_HALTEN{320, QStringLiteral("Druck halten und Volumen ausgleichen")};

} // namespace

TfrmWassererwaermerAnforderungen::TfrmWassererwaermerAnforderungen(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getWassererwaermer<>,
                   &TWassererwaermerBerechnung::getAnforderungen) {
    // The width is set to 443, while the height only grows: 400 becomes 443, but 600 stays 600.
    resize(443, qMax(height(), 443));

    pnlFunktion = neuesPanel(this, "pnlFunktion", QRect(10, 11, PANEL_BREITE, 48));
    chkDruckHalten = new QCheckBox(pnlFunktion);
    chkDruckHalten->setObjectName(QStringLiteral("chkDruckHalten"));
    chkDruckHalten->setGeometry(15, 20, 370, 20);
    // A water heater's vessel always holds the pressure and takes up the expansion: shown, never a choice.
    chkDruckHalten->setChecked(true);
    chkDruckHalten->setEnabled(false);

    pnlGroesse = neuesPanel(this, "pnlGroesse", QRect(10, 69, PANEL_BREITE, 86));
    // The name left null is the one where the sibling pages name a symbol label; these rows show
    // none.
    hoehe = neueEingabeZeile(pnlGroesse,
                             {"pnlAnfHoehe", "lblAnfHoehe", nullptr, "edtAnfHoehe", "lblAnfEinhHoehe"},
                             zeilenGeometrie(20), etInteger, 0);
    durchmesser = neueEingabeZeile(
        pnlGroesse,
        {"pnlAnfDurchmesser", "lblAnfDurchmesser", nullptr, "edtAnfDurchmesser", "lblAnfEinhDurchmesser"},
        zeilenGeometrie(53), etInteger, 0);

    gruppe(pnlFunktion, TEXT_FUNKTION);
    gruppe(pnlGroesse, TEXT_GROESSE);
    bildFolgtWerten = false;
    // Both panels were already passed on with their captions, so the list of panels stays empty
    // here.
    richteEin({2238, QStringLiteral("Anforderungen")}, {});
}

void TfrmWassererwaermerAnforderungen::bindeEingaben() {
    namespace X = XmlWassererwaermer;
    bindeZeilen({{hoehe, X::hoehe}, {durchmesser, X::durchmesser}});
    // The check box is bound to no model field and only gets a help text, whose title is the same
    // string as its caption.
    hilfe->setze({chkDruckHalten},
                 {TEXT_DRUCK_HALTEN, {2726, QStringLiteral("Hilfetext Volumen ausgleichen")}, {}});
}

void TfrmWassererwaermerAnforderungen::uebersetze() {
    chkDruckHalten->setText(getLocalizedTextRec(TEXT_DRUCK_HALTEN));
}
