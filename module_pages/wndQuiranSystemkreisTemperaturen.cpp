#include "module_pages/wndQuiranSystemkreisTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_VORLAUF{1450, QStringLiteral("Vorlauftemperatur")};
const t_LocalizedString TEXT_RUECKLAUF{1451, QStringLiteral("Rücklauftemperatur")};
const t_LocalizedString TEXT_PRIMAER{630, QStringLiteral("max. primary  temperature")};
const t_LocalizedString TEXT_STB{923, QStringLiteral("Sicherheitstemperaturwächter")};
const t_LocalizedString TEXT_FROSTSCHUTZ{1334, QStringLiteral("Frostschutz")};
const t_LocalizedString TEXT_AUSDEHNUNG{1338, QStringLiteral("Ausdehnung")};

} // namespace

TfrmSystemkreisTemperaturen::TfrmSystemkreisTemperaturen(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                                         t_enumProgrammteil programmteil,
                                                         bool formularIsErgebnis, bool withExpertenmodus)
    : TModellSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmSystemkreisTemperaturen"));
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 11, PANEL_BREITE, 148));
    const auto zeile = [this](const TEingabeZeilenNamen& namen, int y) {
        return neueEingabeZeile(pnlTemperaturen, namen, QRect(0, y, PANEL_BREITE, ZEILE_HOEHE), etFloat, 0);
    };
    vorlauf = zeile({"pnlVorlauf", "lblVorlauf", "lblEinhVorTemp", "edtVorlaufVal", "lblEinhVorlauf"}, 9);
    ruecklauf =
        zeile({"pnlRuecklauf", "lblRuecklauf", "lblEinhRueck", "edtRuecklaufVal", "lblEinhRuecklauf"}, 44);
    primaer =
        zeile({"pnlPrimaer", "lblPrimaer", "lblEinhPrimTempMax", "edtPrimaerVal", "lblEinhPrimaer"}, 79);
    stb = neueWertZeile(pnlTemperaturen, {"pnlSTB", "lblSTB", "lblEinhAusdehn", "lblSTBVal", "lblEinhSTB"},
                        QRect(0, 114, PANEL_BREITE, ZEILE_HOEHE));

    pnlFrostschutz = neuesPanel(this, "pnlFrostschutz", QRect(10, 169, PANEL_BREITE, 41));
    frostschutz = neueEingabeZeile(
        pnlFrostschutz,
        {"pnlFrostschutzZeile", "lblFrostschutz", nullptr, "edtFrostschutzVal", "lblEinhFrostschutz"},
        QRect(0, 8, PANEL_BREITE, ZEILE_HOEHE), etFloat, 0);

    pnlAusdehnung = neuesPanel(this, "pnlAusdehnung", QRect(10, 220, PANEL_BREITE, 36));
    hintergrundBild(pnlAusdehnung, QStringLiteral("ergebnisStreifen.jpg"));
    ausdehnung = neueWertZeile(pnlAusdehnung,
                               {"pnlAusdehnungZeile", "lblAusdehnung", "lblDescrAusdehnung",
                                "lblAusdehnungVal", "lblEinhAusdehnung"},
                               QRect(0, 5, PANEL_BREITE, ZEILE_HOEHE));

    bindeEingaben();
    setzeHilfetexte();
    setzeStandardeigenschaften(this);
    initTranslation();
    breitePanels = {pnlTemperaturen, pnlFrostschutz, pnlAusdehnung};
}

TSystemkreisTemperaturen* TfrmSystemkreisTemperaturen::modell() const {
    const TQuiranTools* tools = getToolsInstance();
    const TSystemkreisBerechnung* m = tools ? tools->getSystemkreis() : nullptr;
    return m ? m->getTemperaturen() : nullptr;
}

void TfrmSystemkreisTemperaturen::bindeEingaben() {
    using T = TSystemkreisTemperaturen;
    // A value that rounds to the stored one at the edit's decimals calls no setter.
    bindeZahl(vorlauf.edt, &T::getVorlauf, &T::setVorlauf, TUebernahme::WennGeaendert);
    bindeZahl(ruecklauf.edt, &T::getRuecklauf, &T::setRuecklauf, TUebernahme::WennGeaendert);
    bindeZahl(primaer.edt, &T::getPrimaer, &T::setPrimaer, TUebernahme::WennGeaendert);
    bindeZahl(frostschutz.edt, &T::getFrostschutz, &T::setFrostschutz, TUebernahme::WennGeaendert);
}

void TfrmSystemkreisTemperaturen::setzeHilfetexte() {
    hilfe = new THilfetexte(this, true);
    hilfe->setze({vorlauf.caption, vorlauf.edt, vorlauf.einheit},
                 {{1314, QStringLiteral("Vorlauftemperatur")},
                  {1831, QStringLiteral("Geben Sie die Vorlauftemperatur des Systemkreises ein (mögliche "
                                        "Werte 30 bis 70 °C)")},
                  {}});
    hilfe->setze({ruecklauf.caption, ruecklauf.edt, ruecklauf.einheit},
                 {{1318, QStringLiteral("Rücklauftemperatur")},
                  {1832, QStringLiteral("Geben Sie die Rücklauftemperatur des Systemkreises ein. (mögliche "
                                        "Werte 10 bis 65 °C)")},
                  {}});
    hilfe->setze(
        {primaer.caption, primaer.edt, primaer.einheit},
        {TEXT_PRIMAER,
         {1780, QStringLiteral("Is important when choosing the necessary safety technique for "
                               "indirectly heated heat generators. Please enter the max. temperature "
                               "of the primary medium.")},
         {}});
    hilfe->setze(
        {frostschutz.caption, frostschutz.edt, frostschutz.einheit},
        {TEXT_FROSTSCHUTZ,
         {1829, QStringLiteral("Mixing ratio in percent for systems filled with glycol/water mixtures. "
                               "Admissible values between 0 and 50 %.")},
         {}});
}

void TfrmSystemkreisTemperaturen::aktualisiere() {
    const TSystemkreisTemperaturen* t = modell();
    if (!t)
        return;
    zeigeGebundeneWerte();
    stb.wert->setText(zahlAnzeige(t->getSTB(), 1));
    ausdehnung.wert->setText(zahlAnzeige(t->getAusdehnung(), 1));
    drawPageImage();
}

void TfrmSystemkreisTemperaturen::initTranslation() {
    const QString titel = getLocalizedText(966, QStringLiteral("Temperaturen"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    vorlauf.caption->setText(getLocalizedTextRec(TEXT_VORLAUF));
    vorlauf.symbol->setText(getLocalizedText(847, QStringLiteral("tv")));
    ruecklauf.caption->setText(getLocalizedTextRec(TEXT_RUECKLAUF));
    ruecklauf.symbol->setText(getLocalizedText(844, QStringLiteral("tr")));
    primaer.caption->setText(getLocalizedTextRec(TEXT_PRIMAER));
    primaer.symbol->setText(getLocalizedText(3182, QStringLiteral("tpr")));
    stb.caption->setText(getLocalizedTextRec(TEXT_STB));
    stb.symbol->setText(getLocalizedText(3218, QStringLiteral("tSTW")));
    for (QLabel* l : {vorlauf.einheit, ruecklauf.einheit, primaer.einheit, stb.einheit})
        l->setText(getLocalizedTextRec(EINHEIT_GRAD));
    frostschutz.caption->setText(getLocalizedTextRec(TEXT_FROSTSCHUTZ));
    frostschutz.einheit->setText(getLocalizedTextRec(EINHEIT_PROZENT));
    ausdehnung.caption->setText(getLocalizedTextRec(TEXT_AUSDEHNUNG));
    ausdehnung.symbol->setText(getLocalizedText(785, QStringLiteral("n")) + QLatin1Char(':'));
    ausdehnung.einheit->setText(getLocalizedTextRec(EINHEIT_PROZENT));
}

void TfrmSystemkreisTemperaturen::showForm() {
    TModellSeite::showForm();
    if (isFirstShow())
        for (QWidget* p : {pnlTemperaturen, pnlFrostschutz, pnlAusdehnung})
            setPanelBackground(p, FARBE_RAHMEN, true, false, false);
    for (const TEingabeZeile* z : {&vorlauf, &ruecklauf, &primaer, &frostschutz})
        ueberpruefeEinheitPos(z->edt, z->einheit);
    for (const TWertZeile* z : {&stb, &ausdehnung})
        ueberpruefeEinheitPos(z->wert, z->einheit);
}
