#include "module_pages/wndQuiranKaltwassernetzTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "module_pages/ErdwaermequelleZugang.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_TEMPERATUREN{966, QStringLiteral("Temperaturen")};
const t_LocalizedString TEXT_FROSTSCHUTZ{1711, QStringLiteral("Frostschutz")};
const t_LocalizedString TEXT_VORLAUF{1535, QStringLiteral("Vorlauftemperatur")};
const t_LocalizedString TEXT_RUECKLAUF{1531, QStringLiteral("Rücklauftemperatur")};
const t_LocalizedString TEXT_SYSTEMTEMPERATUREN{957, QStringLiteral("Systemtemperaturen")};
const t_LocalizedString TEXT_MINIMAL{656, QStringLiteral("minimal")};
const t_LocalizedString TEXT_MAXIMAL{634, QStringLiteral("maximal")};
const t_LocalizedString TEXT_AUSDEHNUNG{261, QStringLiteral("Ausdehnung")};

// The freezing point and the 2 K above the flow give temperatures in tenths: the edits show them as they
// are stored, so that a value typed as shown is the stored one.
constexpr int STELLEN_GRAD = 1;

} // namespace

TfrmKaltwassernetzTemperaturen::TfrmKaltwassernetzTemperaturen(QWidget* AOwner, int schrittNr,
                                                               int gesamtAnzahl,
                                                               t_enumProgrammteil programmteil,
                                                               bool formularIsErgebnis,
                                                               bool withExpertenmodus)
    : TModellSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmKaltwassernetzTemperaturen"));
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlFrostschutz = neuesPanel(this, "pnlFrostschutz", QRect(10, 11, PANEL_BREITE, 41));
    frostschutz = neueEingabeZeile(
        pnlFrostschutz,
        {"pnlFrostschutzZeile", "lblFrostschutz", nullptr, "edtFrostschutzVal", "lblEinhFrostschutz"},
        QRect(0, 8, PANEL_BREITE, ZEILE_HOEHE), etFloat, 0);

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 62, PANEL_BREITE, 76));
    vorlauf = neueEingabeZeile(
        pnlTemperaturen, {"pnlVorlauf", "lblVorlauf", "lblDefVorlauf", "edtVorlaufVal", "lblEinhVorlauf"},
        QRect(0, 8, PANEL_BREITE, ZEILE_HOEHE), etFloat, STELLEN_GRAD);
    ruecklauf = neueEingabeZeile(
        pnlTemperaturen,
        {"pnlRuecklauf", "lblRuecklauf", "lblDefRuecklauf", "edtRuecklaufVal", "lblEinhRuecklauf"},
        QRect(0, 43, PANEL_BREITE, ZEILE_HOEHE), etFloat, STELLEN_GRAD);

    pnlSystemtemperaturen = neuesPanel(this, "pnlSystemtemperaturen", QRect(10, 148, PANEL_BREITE, 88));
    systemMin =
        neueEingabeZeile(pnlSystemtemperaturen,
                         {"pnlSystemMin", "lblSystemMin", "lblTsMin", "edtSystemMinVal", "lblEinhSystemMin"},
                         QRect(0, 20, PANEL_BREITE, ZEILE_HOEHE), etFloat, STELLEN_GRAD);
    systemMax =
        neueEingabeZeile(pnlSystemtemperaturen,
                         {"pnlSystemMax", "lblSystemMax", "lblTsMax", "edtSystemMaxVal", "lblEinhSystemMax"},
                         QRect(0, 53, PANEL_BREITE, ZEILE_HOEHE), etFloat, STELLEN_GRAD);

    pnlAusdehnung = neuesPanel(this, "pnlAusdehnung", QRect(10, 246, PANEL_BREITE, 36));
    hintergrundBild(pnlAusdehnung, QStringLiteral("ergebnisStreifen.jpg"));
    ausdehnung = neueWertZeile(
        pnlAusdehnung,
        {"pnlAusdehnungZeile", "lblAusdehnung", "lblDefAusdehnung", "lblAusdehnungVal", "lblEinhAusdehnung"},
        QRect(0, 5, PANEL_BREITE, ZEILE_HOEHE));

    lblSystemtemperaturen = makeGroupBoxWithPanel(
        pnlSystemtemperaturen, getLocalizedTextRec(TEXT_SYSTEMTEMPERATUREN), FARBE_RAHMEN, true);
    bindeEingaben();
    setzeHilfetexte();
    setzeStandardeigenschaften(this);
    initTranslation();
    breitePanels = {pnlFrostschutz, pnlTemperaturen, pnlSystemtemperaturen, pnlAusdehnung};
}

TKaltwassernetzTemperaturen* TfrmKaltwassernetzTemperaturen::modell() const {
    if (programmteil == ERDWAERMEQUELLE) {
        const TErdwaermequelleBerechnung* quelle = erdwaermequelle();
        return quelle ? quelle->getTemperaturen() : nullptr;
    }
    if (programmteil != KALTWASSERNETZ)
        return nullptr;
    const TKaltwassernetzBerechnung* netz = kaltwassernetzDesProjekts(getToolsInstance());
    return netz ? netz->getTemperaturen() : nullptr;
}

void TfrmKaltwassernetzTemperaturen::bindeEingaben() {
    using T = TKaltwassernetzTemperaturen;
    // The glycol share goes to its setter also when typed as it stands: the setter re-applies the freezing
    // point to the temperatures. A temperature typed as it is shown is the stored one and changes nothing,
    // so that the limit messages answer only a value the user changed.
    bindeZahl(frostschutz.edt, &T::getFrostschutz, &T::setFrostschutz, TUebernahme::Immer);
    bindeZahl(vorlauf.edt, &T::getVorlauf, &T::setVorlauf, TUebernahme::WennGeaendert);
    bindeZahl(ruecklauf.edt, &T::getRuecklauf, &T::setRuecklauf, TUebernahme::WennGeaendert);
    bindeZahl(systemMin.edt, &T::getSystemMin, &T::setSystemMin, TUebernahme::WennGeaendert);
    bindeZahl(systemMax.edt, &T::getSystemMax, &T::setSystemMax, TUebernahme::WennGeaendert);
}

void TfrmKaltwassernetzTemperaturen::setzeHilfetexte() {
    hilfe = new THilfetexte(this, true);
    const bool erdwaerme = programmteil == ERDWAERMEQUELLE;
    hilfe->setze(
        {frostschutz.caption, frostschutz.edt, frostschutz.einheit},
        {{1711, QStringLiteral("Frostschutz")},
         {2083, QStringLiteral("Mixing ratio in percent for systems filled with glycol/water mixtures. "
                               "Admissible values between 0 and 50 %.")},
         {}});
    hilfe->setze(
        {vorlauf.caption, vorlauf.edt, vorlauf.einheit, vorlauf.symbol},
        {{1009, QStringLiteral("Vorlauf")},
         erdwaerme
             ? t_LocalizedString{3399, QStringLiteral("Geben Sie die Vorlauftemperatur der Erdwärmequelle "
                                                      "ein (zulässige Werte zwischen -10 und 35 °C).")}
             : t_LocalizedString{1929,
                                 QStringLiteral("Geben Sie die Vorlauftemperatur des Kalt-/Kühlwasserkreises "
                                                "ein. (Mögliche Werte zwischen -30 und 68 °C)")},
         {}});
    hilfe->setze(
        {ruecklauf.caption, ruecklauf.edt, ruecklauf.einheit, ruecklauf.symbol},
        {{896, QStringLiteral("Rücklauf")},
         erdwaerme
             ? t_LocalizedString{3400, QStringLiteral("Geben Sie die Rücklauftemperatur der Erdwärmequelle "
                                                      "ein (zulässige Werte zwischen -8 und 37 °C).")}
             : t_LocalizedString{1930, QStringLiteral(
                                           "Geben Sie die Rücklauftemperatur des Kalt-/Kühlwasserkreises ein "
                                           "(zulässige Werte zwischen -28 und 70 °C).")},
         {}});
    hilfe->setze({systemMin.caption, systemMin.edt, systemMin.einheit, systemMin.symbol},
                 {TEXT_MINIMAL,
                  {1932, QStringLiteral("Geben Sie die niedrigste mögliche Temperatur des Systemmediums ein "
                                        "(zulässige Werte zwischen -30 und 68 °C)")},
                  {}});
    hilfe->setze(
        {systemMax.caption, systemMax.edt, systemMax.einheit, systemMax.symbol},
        {TEXT_MAXIMAL,
         {1931,
          QStringLiteral(
              "Geben Sie die höchste mögliche Temperatur des Mediums ein, z. B. die Stillstandstemperatur "
              "des Netzes im Sommer oder die Umgebungstemperatur (zulässige Werte zwischen 10 und 70 °C)")},
         {}});
}

void TfrmKaltwassernetzTemperaturen::aktualisiere() {
    const TKaltwassernetzTemperaturen* t = modell();
    if (!t)
        return;
    zeigeGebundeneWerte();
    ausdehnung.wert->setText(zahlAnzeige(t->ausdehnung(), 1));
    drawPageImage();
}

void TfrmKaltwassernetzTemperaturen::initTranslation() {
    const QString titel = getLocalizedTextRec(TEXT_TEMPERATUREN);
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    changeGroupBoxText(pnlSystemtemperaturen, lblSystemtemperaturen,
                       getLocalizedTextRec(TEXT_SYSTEMTEMPERATUREN));
    const auto mitDoppelpunkt = [](const t_LocalizedString& text) {
        return getLocalizedTextRec(text) + QLatin1Char(':');
    };
    frostschutz.caption->setText(getLocalizedTextRec(TEXT_FROSTSCHUTZ));
    frostschutz.einheit->setText(getLocalizedTextRec(EINHEIT_PROZENT));
    vorlauf.caption->setText(getLocalizedTextRec(TEXT_VORLAUF));
    vorlauf.symbol->setText(mitDoppelpunkt({2864, QStringLiteral("tvk")}));
    ruecklauf.caption->setText(getLocalizedTextRec(TEXT_RUECKLAUF));
    ruecklauf.symbol->setText(mitDoppelpunkt({2865, QStringLiteral("trk")}));
    systemMin.caption->setText(getLocalizedTextRec(TEXT_MINIMAL));
    systemMin.symbol->setText(mitDoppelpunkt({846, QStringLiteral("tsmin")}));
    systemMax.caption->setText(getLocalizedTextRec(TEXT_MAXIMAL));
    systemMax.symbol->setText(mitDoppelpunkt({845, QStringLiteral("tsmax")}));
    for (const TEingabeZeile* z : {&vorlauf, &ruecklauf, &systemMin, &systemMax})
        z->einheit->setText(getLocalizedTextRec(EINHEIT_GRAD));
    ausdehnung.caption->setText(getLocalizedTextRec(TEXT_AUSDEHNUNG));
    ausdehnung.symbol->setText(mitDoppelpunkt({785, QStringLiteral("n")}));
    ausdehnung.einheit->setText(getLocalizedTextRec(EINHEIT_PROZENT));
}

void TfrmKaltwassernetzTemperaturen::showForm() {
    TModellSeite::showForm();
    if (isFirstShow())
        for (QWidget* p : {pnlFrostschutz, pnlTemperaturen, pnlAusdehnung})
            setPanelBackground(p, FARBE_RAHMEN, true, false, false);
    for (const TEingabeZeile* z : {&frostschutz, &vorlauf, &ruecklauf, &systemMin, &systemMax})
        ueberpruefeEinheitPos(z->edt, z->einheit);
    ueberpruefeEinheitPos(ausdehnung.wert, ausdehnung.einheit);
}
