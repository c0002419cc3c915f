#include "module_pages/wndQuiranWassererwaermerErwaermer.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"

#include <QLabel>

TfrmWassererwaermerErwaermer::TfrmWassererwaermerErwaermer(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                                           t_enumProgrammteil programmteil,
                                                           bool formularIsErgebnis, bool withExpertenmodus)
    : TModellSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmWassererwaermerErwaermer"));
    resize(443, qMax(height(), 443));

    pnlContent = neuesPanel(this, "pnlContent", QRect(10, 11, PANEL_BREITE, 114));
    leistung = neueEingabeZeile(
        pnlContent, {"pnlLeistung", "lblLeistung", "lblEinheitleistung", "edtLeistungVal", "lblEinhLeistung"},
        QRect(0, 9, PANEL_BREITE, ZEILE_HOEHE), etInteger, 0);
    inhalt = neueEingabeZeile(pnlContent,
                              {"pnlInhalt", "lblInhalt", "lblEinheitInhalt", "edtInhaltVal", "lblEinhInhalt"},
                              QRect(0, 44, PANEL_BREITE, ZEILE_HOEHE), etFloat, 0);
    volumenstrom = neueEingabeZeile(
        pnlContent,
        {"pnlVolumenstrom", "lblVolumenstrom", "lblBezSpitze", "edtVolumenstromVal", "lblEinhVolumenstrom"},
        QRect(0, 79, PANEL_BREITE, ZEILE_HOEHE), etFloat, 1);

    bildFolgtWerten = false;
    richteEin({1030, QStringLiteral("Wassererwärmer")}, {pnlContent});
}

TWassererwaermerErwaermer* TfrmWassererwaermerErwaermer::modell() const {
    return objektDesTeils(&TQuiranTools::getWassererwaermer<>, &TWassererwaermerBerechnung::getErwaermer);
}

void TfrmWassererwaermerErwaermer::bindeEingaben() {
    namespace X = XmlWassererwaermer;
    bindeZeilen({{ohneSymbol(leistung), X::leistung},
                 {ohneSymbol(inhalt), X::inhalt},
                 {ohneSymbol(volumenstrom), X::volumenstrom}});
}

void TfrmWassererwaermerErwaermer::uebersetze() {
    leistung.symbol->setText(getLocalizedText(806, QStringLiteral("Qsp")));
    inhalt.symbol->setText(getLocalizedText(875, QStringLiteral("Vsp")));
    volumenstrom.symbol->setText(getLocalizedText(873, QStringLiteral("Vs")));
}
