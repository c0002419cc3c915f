#include "module_pages/wndQuiranSolaranlageTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "modules/SolaranlageBerechnung.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

TfrmSolaranlageTemperaturen::TfrmSolaranlageTemperaturen(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                                         t_enumProgrammteil programmteil,
                                                         bool formularIsErgebnis, bool withExpertenmodus)
    : TModellSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmSolaranlageTemperaturen"));
    resize(443, qMax(height(), 300));
    showStandardImg = false;

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 11, PANEL_BREITE, 111));
    stillstand = neueEingabeZeile(
        pnlTemperaturen, {"pnlStillstand", "lblStillstand", nullptr, "edtStillstandVal", "lblEinhStillstand"},
        QRect(0, 8, PANEL_BREITE, ZEILE_HOEHE), etFloat, 1);
    frostschutz = neueEingabeZeile(
        pnlTemperaturen,
        {"pnlFrostschutz", "lblFrostschutz", nullptr, "edtFrostschutzVal", "lblEinhFrostschutz"},
        QRect(0, 43, PANEL_BREITE, ZEILE_HOEHE), etFloat, 1);
    minSystemtemperatur = neueEingabeZeile(pnlTemperaturen,
                                           {"pnlMinSystemtemperatur", "lblMinSystemtemperatur", "lbltsmin",
                                            "edtMinSystemtemperaturVal", "lblEinhMinSystemtemperatur"},
                                           QRect(0, 78, PANEL_BREITE, ZEILE_HOEHE), etFloat, 1);

    pnlAusdehnung = neuesPanel(this, "pnlAusdehnung", QRect(10, 132, PANEL_BREITE, 41));
    ausdehnung = neueWertZeile(pnlAusdehnung,
                               {"pnlAusdehnungZeile", "lblAusdehnung", "lblZeichenAusdehnung",
                                "lblAusdehnungVal", "lblEinhAusdehnung"},
                               QRect(0, 8, PANEL_BREITE, ZEILE_HOEHE));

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
}

void TfrmSolaranlageTemperaturen::setzeHilfetexte() {
    hilfe->setze({minSystemtemperatur.caption, minSystemtemperatur.edt, minSystemtemperatur.einheit},
                 {{1645, QStringLiteral("Min. system temperature")},
                  {2050, QStringLiteral("Minimum temperature of the system medium.")},
                  {}});
}

TSolaranlageTemperaturen* TfrmSolaranlageTemperaturen::modell() const {
    return objektDesTeils(&TQuiranTools::getSolaranlage<>, &TSolaranlageBerechnung::getTemperaturen);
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
