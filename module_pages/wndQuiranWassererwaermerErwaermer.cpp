/*
 * Provides a single panel with three input rows for the heater's data and binds each to its model
 * field. The constructor must create the rows first, since binding and translation both work on
 * their controls.
 */
#include "module_pages/wndQuiranWassererwaermerErwaermer.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"

#include <QLabel>

TfrmWassererwaermerErwaermer::TfrmWassererwaermerErwaermer(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getWassererwaermer<>, &TWassererwaermerBerechnung::getErwaermer) {
    resize(443, qMax(height(), 443));

    pnlContent = neuesPanel(this, "pnlContent", QRect(10, 11, PANEL_BREITE, 114));
    // The rows start at 9, 44 and 79, a step of 35, so a further row would also need a panel
    // higher than 114.
    leistung = neueEingabeZeile(
        pnlContent, {"pnlLeistung", "lblLeistung", "lblEinheitleistung", "edtLeistungVal", "lblEinhLeistung"},
        zeilenGeometrie(9), etInteger, 0);
    inhalt = neueEingabeZeile(pnlContent,
                              {"pnlInhalt", "lblInhalt", "lblEinheitInhalt", "edtInhaltVal", "lblEinhInhalt"},
                              zeilenGeometrie(44), etFloat, 0);
    volumenstrom = neueEingabeZeile(
        pnlContent,
        {"pnlVolumenstrom", "lblVolumenstrom", "lblBezSpitze", "edtVolumenstromVal", "lblEinhVolumenstrom"},
        zeilenGeometrie(79), etFloat, 1);

    // Set before the final setup call, so that the setup already finds it.
    bildFolgtWerten = false;
    richteEin({1030, QStringLiteral("Wassererwärmer")}, {pnlContent});
}

void TfrmWassererwaermerErwaermer::bindeEingaben() {
    namespace X = XmlWassererwaermer;
    // Each row is paired with its field name and passed without its symbol label.
    bindeZeilen({{ohneSymbol(leistung), X::leistung},
                 {ohneSymbol(inhalt), X::inhalt},
                 {ohneSymbol(volumenstrom), X::volumenstrom}});
}

void TfrmWassererwaermerErwaermer::uebersetze() {
    // Only the symbols are set here, because the binding above leaves them out.
    leistung.symbol->setText(getLocalizedText(806, QStringLiteral("Qsp")));
    inhalt.symbol->setText(getLocalizedText(875, QStringLiteral("Vsp")));
    volumenstrom.symbol->setText(getLocalizedText(873, QStringLiteral("Vs")));
}
