/*
 * Shows two pressures to enter and, in a panel of its own, the pre-pressure the model works out.
 * The input rows are bound to model fields, while the result row has no field and is filled
 * whenever the page is given the model to show. Symbols are written by the translation step.
 */
#include "module_pages/wndQuiranWassererwaermerDruecke.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_VORDRUCK{623, QStringLiteral("MAG - W Vordruck")};
const t_LocalizedString EINHEIT_BAR{291, QStringLiteral("bar (ü)")};

} // namespace

TfrmWassererwaermerDruecke::TfrmWassererwaermerDruecke(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getWassererwaermer<>, &TWassererwaermerBerechnung::getDruecke) {
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlDruecke = neuesPanel(this, "pnlDruecke", QRect(10, 11, PANEL_BREITE, 76));
    // This row and the next sit 33 apart, at 9 and 42, inside a panel 76 high; the next panel
    // starts 10 below its end, at 97.
    ruhedruck = neueEingabeZeile(
        pnlDruecke, {"pnlRuhedruck", "lblRuhedruck", "lblbezRuhe", "edtRuhedruckVal", "lblEinhRuhedruck"},
        zeilenGeometrie(9), etFloat, 1);
    ansprechdruck = neueEingabeZeile(pnlDruecke,
                                     {"pnlAnsprechdruck", "lblAnsprechdruck", "lblBezAnsrpech",
                                      "edtAnsprechdruckVal", "lblEinhAnsprechdruck"},
                                     zeilenGeometrie(42), etFloat, 1);

    pnlVordruck = neuesPanel(this, "pnlVordruck", QRect(10, 97, PANEL_BREITE, 41));
    // A value row has a label in place of an edit, so the user cannot change the result.
    vordruck = neueWertZeile(
        pnlVordruck, {"pnlVordruckZeile", "lblVordruck", "lblbezMAG", "lblVordruckVal", "lblEinhVordruck"},
        zeilenGeometrie(8));

    einheitNeben(vordruck);
    richteEin({365, QStringLiteral("Drücke")}, {pnlDruecke, pnlVordruck});
}

void TfrmWassererwaermerDruecke::bindeEingaben() {
    using D = TWassererwaermerDruecke;
    namespace X = XmlWassererwaermer;
    // Bound singly, because each row also passes its own takeover mode. The symbol is left out of
    // the binding, as it gets its text in the translation step.
    bindeZeile(ohneSymbol(ruhedruck), D::eingabewerte().feld(X::ruhedruck), TUebernahme::WennGeaendert,
               hilfe);
    bindeZeile(ohneSymbol(ansprechdruck), D::eingabewerte().feld(X::ansprechdruck),
               TUebernahme::WennGeaendert, hilfe);
    hilfe->setze(ohneSymbol(vordruck),
                 {TEXT_VORDRUCK,
                  {1850, QStringLiteral("Der von diesem Programm errechnete Gasvordruck im "
                                        "Membrandruckausdehnungsgefäß für Wasserspeichersysteme")},
                  {}});
}

void TfrmWassererwaermerDruecke::zeige(const TWassererwaermerDruecke& d) {
    // Written from the model to the label only; nothing on this page reads the text back.
    vordruck.wert->setText(zahlAnzeige(d.vordruck(), 1));
}

void TfrmWassererwaermerDruecke::uebersetze() {
    ruhedruck.symbol->setText(getLocalizedText(790, QStringLiteral("pa")));
    ansprechdruck.symbol->setText(getLocalizedText(802, QStringLiteral("psv")));
    // The input rows get only their symbols here, but this row is bound to no field, so its
    // caption and unit must be set as well.
    vordruck.caption->setText(getLocalizedTextRec(TEXT_VORDRUCK));
    vordruck.symbol->setText(getLocalizedText(2968, QStringLiteral("po")));
    vordruck.einheit->setText(getLocalizedTextRec(EINHEIT_BAR));
}
