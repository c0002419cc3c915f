/*
 * Shows five rows of the pressure-boosting station's pressures and head, each tied to a named
 * field of the pressures object. The constructor lays out the rows, bindeEingaben pairs them with
 * the field names, and zeige marks the cut-out pressure when it was entered by hand. The page sets
 * no captions or units itself, only the four symbols in uebersetze.
 */
#include "module_pages/wndQuiranDruckerhoehungDruecke.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "modules/DruckerhoehungBerechnung.h"

#include <QLabel>

namespace {

constexpr int ABSTAND = 33;
constexpr int SYMBOL_VORSPRUNG = 8;

} // namespace

TfrmDruckerhoehungDruecke::TfrmDruckerhoehungDruecke(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getDruckerhoehung<>, &TDruckerhoehungBerechnung::getDruecke) {
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    // Five rows at a pitch of 33 start at 8, 41, 74, 107 and 140. The height is 5 * 33 + 16 = 181,
    // so a further row needs the factor raised as well.
    pnlDruecke = neuesPanel(this, "pnlDruecke", QRect(10, 11, PANEL_BREITE, 5 * ABSTAND + 16));
    int y = 8;
    // Returns the finished row and moves y on, so the order of the calls below decides the order
    // on the page.
    const auto zeile = [this, &y](const TEingabeZeilenNamen& namen, TEditType typ, int stellen) {
        const TEingabeZeile z = neueEingabeZeile(pnlDruecke, namen, zeilenGeometrie(y), typ, stellen);
        y += ABSTAND;
        return z;
    };
    minVersorgung = zeile({"pnlMinVersorgung", "lblMinVersorgung", "lblBezMinVersorg", "edtMinVersorgungVal",
                           "lblEinhMinVersorgung"},
                          etFloat, 1);
    maxVersorgung = zeile({"pnlMaxVersorgung", "lblMaxVersorgung", "lblBezmaxVersorg", "edtMaxVersorgungVal",
                           "lblEinhMaxVersorgung"},
                          etFloat, 1);
    // Gets no symbol name, which is why both the loop that widens the symbols and uebersetze leave
    // this row out.
    maxFoerderhoehe = zeile({"pnlMaxFoerderhoehe", "lblMaxFoerderhoehe", nullptr, "edtMaxFoerderhoeheVal",
                             "lblEinhMaxFoerderhoehe"},
                            etInteger, 0);
    einschaltdruck = zeile({"pnlEinschaltdruck", "lblEinschaltdruck", "lblBezEinschalt",
                            "edtEinschaltdruckVal", "lblEinhEinschaltdruck"},
                           etFloat, 1);
    ausschaltdruck = zeile({"pnlAusschaltdruck", "lblAusschaltdruck", "lblBezAusschalt",
                            "edtAusschaltdruckVal", "lblEinhAusschaltdruck"},
                           etFloat, 1);
    // Symbols of up to five letters (PmaxV) take a little of the caption's room.
    for (const TEingabeZeile* z : {&minVersorgung, &maxVersorgung, &einschaltdruck, &ausschaltdruck})
        z->symbol->setGeometry(ZEILE_SYMBOL_X - SYMBOL_VORSPRUNG, 0,
                               ZEILE_EDIT_X - ZEILE_SYMBOL_X + SYMBOL_VORSPRUNG - 4, ZEILE_HOEHE);
    richteEin({365, QStringLiteral("Drücke")}, {pnlDruecke});
}

void TfrmDruckerhoehungDruecke::bindeEingaben() {
    namespace X = XmlDruckerhoehung;
    // This pairing alone decides which value a row edits; the order of the pairs has no bearing on
    // the layout.
    bindeZeilen({{minVersorgung, X::minVersorgung},
                 {maxVersorgung, X::maxVersorgung},
                 {maxFoerderhoehe, X::maxFoerderhoehe},
                 {einschaltdruck, X::einschalt},
                 {ausschaltdruck, X::ausschalt}});
}

void TfrmDruckerhoehungDruecke::zeige(const TDruckerhoehungDruecke& d) {
    // The colour follows the object's own flag, not the text in the field, so it also changes back
    // once the value no longer counts as manual.
    setColorForManualEditField(ausschaltdruck.edt, d.isManualAusschaltdruck());
}

void TfrmDruckerhoehungDruecke::uebersetze() {
    minVersorgung.symbol->setText(getLocalizedText(783, QStringLiteral("PminV")));
    maxVersorgung.symbol->setText(getLocalizedText(780, QStringLiteral("PmaxV")));
    einschaltdruck.symbol->setText(getLocalizedText(794, QStringLiteral("pE")));
    ausschaltdruck.symbol->setText(getLocalizedText(791, QStringLiteral("pA")));
}
