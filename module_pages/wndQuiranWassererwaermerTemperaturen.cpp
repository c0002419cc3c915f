/*
 * Lays out a page with two temperature inputs and one calculated value, and connects it to the
 * calculation object's temperatures through the two accessors given to the base class. The
 * constructor creates the rows and hands their panels to richteEin. bindeEingaben links the input
 * rows to entries of the model's own value table, while zeige and uebersetze write the calculated
 * number and the texts. These three use the rows without a null check, so the widgets must exist
 * before they run.
 */
#include "module_pages/wndQuiranWassererwaermerTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

namespace {

// Shared by the row's caption and the heading of its help text, so both show the same translation.
const t_LocalizedString TEXT_AUSDEHNUNG{1338, QStringLiteral("Ausdehnung")};

constexpr int ZEILE = 35;

} // namespace

TfrmWassererwaermerTemperaturen::TfrmWassererwaermerTemperaturen(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getWassererwaermer<>,
                   &TWassererwaermerBerechnung::getTemperaturen) {
    // A height already above 443 is kept: 600 stays 600, while 300 grows to 443.
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 11, PANEL_BREITE, 96));
    wasserMax = neueEingabeZeile(pnlTemperaturen,
                                 {"pnlWasserMaxTemperatur", "lblWasserMaxTemperatur", "lblBezMaxWasser",
                                  "edtWasserMaxTemperaturVal", "lblEinhWasserMaxTemperatur"},
                                 QRect(0, 9, PANEL_BREITE, ZEILE), etFloat, 1);
    // Starts 8 below the first row, which ends at 9 + 35 = 44; this one ends at 87, inside the
    // panel's 96.
    wasserMin = neueEingabeZeile(pnlTemperaturen,
                                 {"pnlWasserMinTemperatur", "lblWasserMinTemperatur", "lblBezMinWasser",
                                  "edtWasserMinTemperaturVal", "lblEinhWasserMinTemperatur"},
                                 QRect(0, 52, PANEL_BREITE, ZEILE), etFloat, 1);

    pnlAusdehnung = neuesPanel(this, "pnlAusdehnung", QRect(10, 117, PANEL_BREITE, 41));
    ausdehnung = neueWertZeile(pnlAusdehnung,
                               {"pnlAusdehnungZeile", "lblAusdehnung", "lblZeichenAusdehnung",
                                "lblAusdehnungVal", "lblEinhAusdehnung"},
                               zeilenGeometrie(8));

    einheitNeben(ausdehnung);
    richteEin({966, QStringLiteral("Temperaturen")}, {pnlTemperaturen, pnlAusdehnung});
}

void TfrmWassererwaermerTemperaturen::bindeEingaben() {
    using T = TWassererwaermerTemperaturen;
    namespace X = XmlWassererwaermer;
    bindeZeile(ohneSymbol(wasserMax), T::eingabewerte().feld(X::wasserMaxTemperatur),
               TUebernahme::WennGeaendert, hilfe);
    bindeZeile(ohneSymbol(wasserMin), T::eingabewerte().feld(X::wasserMinTemperatur),
               TUebernahme::WennGeaendert, hilfe);
    // The expansion is calculated and has no input to bind, so its help is registered here
    // directly.
    hilfe->setze(ohneSymbol(ausdehnung),
                 {TEXT_AUSDEHNUNG,
                  {1847, QStringLiteral("Die von diesem Programm errechnete Ausdehnung in % des gesamten "
                                        "Speicherwasserinhalts zwischen der minimalen und maximalen "
                                        "Wassertemperatur")},
                  {}});
}

void TfrmWassererwaermerTemperaturen::zeige(const TWassererwaermerTemperaturen& t) {
    ausdehnung.wert->setText(zahlAnzeige(t.ausdehnung(), 1));
}

void TfrmWassererwaermerTemperaturen::uebersetze() {
    wasserMax.symbol->setText(getLocalizedText(848, QStringLiteral("tww")));
    wasserMin.symbol->setText(getLocalizedText(843, QStringLiteral("tkw")));
    ausdehnung.caption->setText(getLocalizedTextRec(TEXT_AUSDEHNUNG));
    // The colon is added after translation, so the text resource holds the bare symbol.
    ausdehnung.symbol->setText(getLocalizedText(785, QStringLiteral("n")) + QLatin1Char(':'));
    ausdehnung.einheit->setText(getLocalizedText(2846, QStringLiteral("%")));
}
