#include "module_pages/wndQuiranSolaranlageTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "modules/SolaranlageBerechnung.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_STILLSTAND{950, QStringLiteral("Stillstandstemperatur")};
const t_LocalizedString TEXT_FROSTSCHUTZ{463, QStringLiteral("Frostschutz")};

} // namespace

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

    using T = TSolaranlageTemperaturen;
    bindeZahl(stillstand.edt, &T::getStillstand, &T::setStillstand, TUebernahme::WennGeaendert);
    bindeZahl(frostschutz.edt, &T::getFrostschutz, &T::setFrostschutz, TUebernahme::WennGeaendert);
    bindeZahl(minSystemtemperatur.edt, &T::getMinSystemtemperatur, &T::setMinSystemtemperatur,
              TUebernahme::WennGeaendert);

    hilfe = new THilfetexte(this, true);
    hilfe->setze({stillstand.caption, stillstand.edt, stillstand.einheit},
                 {TEXT_STILLSTAND, {2038, QStringLiteral("Hilfetext Stillstandstemp.")}, {}});
    hilfe->setze({frostschutz.caption, frostschutz.edt, frostschutz.einheit},
                 {TEXT_FROSTSCHUTZ, {2083, QStringLiteral("Hilfetext Frostschutz")}, {}});
    hilfe->setze({minSystemtemperatur.caption, minSystemtemperatur.edt, minSystemtemperatur.einheit},
                 {{1645, QStringLiteral("Min. system temperature")},
                  {2050, QStringLiteral("Minimum temperature of the system medium.")},
                  {}});
    setzeStandardeigenschaften(this);
    initTranslation();
    breitePanels = {pnlTemperaturen, pnlAusdehnung};
}

TSolaranlageTemperaturen* TfrmSolaranlageTemperaturen::modell() const {
    const TQuiranTools* tools = getToolsInstance();
    const auto* m = tools ? tools->getSolaranlage() : nullptr;
    return m ? m->getTemperaturen() : nullptr;
}

void TfrmSolaranlageTemperaturen::aktualisiere() {
    const TSolaranlageTemperaturen* t = modell();
    if (!t)
        return;
    zeigeGebundeneWerte();
    ausdehnung.wert->setText(zahlAnzeige(t->ausdehnung(), 1));
    drawPageImage();
}

void TfrmSolaranlageTemperaturen::initTranslation() {
    const QString titel = getLocalizedText(966, QStringLiteral("Temperaturen"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    stillstand.caption->setText(getLocalizedTextRec(TEXT_STILLSTAND));
    frostschutz.caption->setText(getLocalizedTextRec(TEXT_FROSTSCHUTZ));
    minSystemtemperatur.caption->setText(getLocalizedText(646, QStringLiteral("min. Systemtemp.")));
    minSystemtemperatur.symbol->setText(getLocalizedText(2974, QStringLiteral("tsmin")));
    ausdehnung.caption->setText(getLocalizedText(1338, QStringLiteral("Ausdehnung")));
    ausdehnung.symbol->setText(getLocalizedText(785, QStringLiteral("n")) + QLatin1Char(':'));
    for (QLabel* l : {stillstand.einheit, minSystemtemperatur.einheit})
        l->setText(getLocalizedTextRec(EINHEIT_GRAD));
    for (QLabel* l : {frostschutz.einheit, ausdehnung.einheit})
        l->setText(getLocalizedTextRec(EINHEIT_PROZENT));
}

void TfrmSolaranlageTemperaturen::showForm() {
    TModellSeite::showForm();
    if (isFirstShow())
        for (QWidget* p : {pnlTemperaturen, pnlAusdehnung}) {
            setPanelBackground(p, FARBE_RAHMEN, true, false, false);
            fitPanelWidth(p);
        }
    for (const TEingabeZeile* z : {&stillstand, &frostschutz, &minSystemtemperatur})
        ueberpruefeEinheitPos(z->edt, z->einheit);
    ueberpruefeEinheitPos(ausdehnung.wert, ausdehnung.einheit);
}
