#include "module_pages/wndQuiranSolaranlageTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "modules/SolaranlageBerechnung.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

TfrmSolaranlageTemperaturen::TfrmSolaranlageTemperaturen(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getSolaranlage<>, &TSolaranlageBerechnung::getTemperaturen) {
    resize(443, qMax(height(), 300));
    showStandardImg = false;

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 11, PANEL_BREITE, 111));
    stillstand = neueEingabeZeile(
        pnlTemperaturen, {"pnlStillstand", "lblStillstand", nullptr, "edtStillstandVal", "lblEinhStillstand"},
        zeilenGeometrie(8), etFloat, 1);
    frostschutz = neueEingabeZeile(
        pnlTemperaturen,
        {"pnlFrostschutz", "lblFrostschutz", nullptr, "edtFrostschutzVal", "lblEinhFrostschutz"},
        zeilenGeometrie(43), etFloat, 1);
    minSystemtemperatur = neueEingabeZeile(pnlTemperaturen,
                                           {"pnlMinSystemtemperatur", "lblMinSystemtemperatur", "lbltsmin",
                                            "edtMinSystemtemperaturVal", "lblEinhMinSystemtemperatur"},
                                           zeilenGeometrie(78), etFloat, 1);

    pnlAusdehnung = neuesPanel(this, "pnlAusdehnung", QRect(10, 132, PANEL_BREITE, 41));
    ausdehnung = neueWertZeile(pnlAusdehnung,
                               {"pnlAusdehnungZeile", "lblAusdehnung", "lblZeichenAusdehnung",
                                "lblAusdehnungVal", "lblEinhAusdehnung"},
                               zeilenGeometrie(8));

    einheitNeben(minSystemtemperatur);
    einheitNeben(ausdehnung);
    richteEin({966, QStringLiteral("Temperaturen")}, {pnlTemperaturen, pnlAusdehnung});
}

void TfrmSolaranlageTemperaturen::bindeEingaben() {
    using T = TSolaranlageTemperaturen;
    namespace X = XmlSolaranlage;
    bindeZeilen({{stillstand, X::stillstand}, {frostschutz, X::frostschutz}});
    bindeZahl(minSystemtemperatur.edt, &T::getMinSystemtemperatur, &T::setMinSystemtemperatur,
              TUebernahme::WennGeaendert);
    hilfe->setze(ohneSymbol(minSystemtemperatur),
                 {{1645, QStringLiteral("Min. system temperature")},
                  {2050, QStringLiteral("Minimum temperature of the system medium.")},
                  {}});
}

void TfrmSolaranlageTemperaturen::zeige(const TSolaranlageTemperaturen& t) {
    ausdehnung.wert->setText(zahlAnzeige(t.ausdehnung(), 1));
}

void TfrmSolaranlageTemperaturen::uebersetze() {
    minSystemtemperatur.caption->setText(getLocalizedText(646, QStringLiteral("min. Systemtemp.")));
    minSystemtemperatur.symbol->setText(getLocalizedText(2974, QStringLiteral("tsmin")));
    ausdehnung.caption->setText(getLocalizedText(1338, QStringLiteral("Ausdehnung")));
    ausdehnung.symbol->setText(getLocalizedText(785, QStringLiteral("n")) + QLatin1Char(':'));
    minSystemtemperatur.einheit->setText(getLocalizedTextRec(EINHEIT_GRAD));
    ausdehnung.einheit->setText(getLocalizedTextRec(EINHEIT_PROZENT));
}

void TfrmSolaranlageTemperaturen::showForm() {
    TModellSeite::showForm();
    if (isFirstShow())
        for (QWidget* p : {pnlTemperaturen, pnlAusdehnung})
            fitPanelWidth(p);
}
