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
const t_LocalizedString TEXT_SYSTEMTEMPERATUREN{957, QStringLiteral("Systemtemperaturen")};
const t_LocalizedString TEXT_AUSDEHNUNG{261, QStringLiteral("Ausdehnung")};

// The rows take the decimals of their values when they are bound.
constexpr int STELLEN_GRAD = 1;

// The temperatures of the part the page stands in: the geothermal source's or the chilled-water network's.
TKaltwassernetzTemperaturen* temperaturenDesTeils(t_enumProgrammteil programmteil) {
    if (programmteil == ERDWAERMEQUELLE) {
        const TErdwaermequelleBerechnung* quelle = erdwaermequelle();
        return quelle ? quelle->getTemperaturen() : nullptr;
    }
    if (programmteil != KALTWASSERNETZ)
        return nullptr;
    const TKaltwassernetzBerechnung* netz = kaltwassernetzDesProjekts(getToolsInstance());
    return netz ? netz->getTemperaturen() : nullptr;
}

} // namespace

TfrmKaltwassernetzTemperaturen::TfrmKaltwassernetzTemperaturen(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, [this] { return temperaturenDesTeils(programmteil); }) {
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlFrostschutz = neuesPanel(this, "pnlFrostschutz", QRect(10, 11, PANEL_BREITE, 41));
    frostschutz = neueEingabeZeile(
        pnlFrostschutz,
        {"pnlFrostschutzZeile", "lblFrostschutz", nullptr, "edtFrostschutzVal", "lblEinhFrostschutz"},
        zeilenGeometrie(8), etFloat, 0);

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 62, PANEL_BREITE, 76));
    vorlauf = neueEingabeZeile(
        pnlTemperaturen, {"pnlVorlauf", "lblVorlauf", "lblDefVorlauf", "edtVorlaufVal", "lblEinhVorlauf"},
        zeilenGeometrie(8), etFloat, STELLEN_GRAD);
    ruecklauf = neueEingabeZeile(
        pnlTemperaturen,
        {"pnlRuecklauf", "lblRuecklauf", "lblDefRuecklauf", "edtRuecklaufVal", "lblEinhRuecklauf"},
        zeilenGeometrie(43), etFloat, STELLEN_GRAD);

    pnlSystemtemperaturen = neuesPanel(this, "pnlSystemtemperaturen", QRect(10, 148, PANEL_BREITE, 88));
    systemMin =
        neueEingabeZeile(pnlSystemtemperaturen,
                         {"pnlSystemMin", "lblSystemMin", "lblTsMin", "edtSystemMinVal", "lblEinhSystemMin"},
                         zeilenGeometrie(20), etFloat, STELLEN_GRAD);
    systemMax =
        neueEingabeZeile(pnlSystemtemperaturen,
                         {"pnlSystemMax", "lblSystemMax", "lblTsMax", "edtSystemMaxVal", "lblEinhSystemMax"},
                         zeilenGeometrie(53), etFloat, STELLEN_GRAD);

    pnlAusdehnung = neuesPanel(this, "pnlAusdehnung", QRect(10, 246, PANEL_BREITE, 36));
    hintergrundBild(pnlAusdehnung, QStringLiteral("ergebnisStreifen.jpg"));
    ausdehnung = neueWertZeile(
        pnlAusdehnung,
        {"pnlAusdehnungZeile", "lblAusdehnung", "lblDefAusdehnung", "lblAusdehnungVal", "lblEinhAusdehnung"},
        zeilenGeometrie(5));

    gruppe(pnlSystemtemperaturen, TEXT_SYSTEMTEMPERATUREN);
    einheitNeben(ausdehnung);
    richteEin(TEXT_TEMPERATUREN, {pnlFrostschutz, pnlTemperaturen, pnlAusdehnung});
}

void TfrmKaltwassernetzTemperaturen::bindeEingaben() {
    namespace X = XmlTemperaturen;
    namespace K = XmlKaltwassernetz;
    const TKaltwassernetzTemperaturen::Eingabewerte& werte =
        TKaltwassernetzTemperaturen::eingabewerte(programmteil);
    // The glycol share goes to its setter also when typed as it stands: the setter re-applies the freezing
    // point to the temperatures. A temperature typed as it is shown is the stored one and changes nothing,
    // so that the limit messages answer only a value the user changed.
    bindeZeile(frostschutz, werte.feld(X::frostschutz), TUebernahme::Immer, hilfe);
    bindeZeile(vorlauf, werte.feld(X::vorlauf), TUebernahme::WennGeaendert, hilfe);
    bindeZeile(ruecklauf, werte.feld(X::ruecklauf), TUebernahme::WennGeaendert, hilfe);
    bindeZeile(systemMin, werte.feld(K::systemMin), TUebernahme::WennGeaendert, hilfe);
    bindeZeile(systemMax, werte.feld(K::systemMax), TUebernahme::WennGeaendert, hilfe);
}

void TfrmKaltwassernetzTemperaturen::zeige(const TKaltwassernetzTemperaturen& t) {
    ausdehnung.wert->setText(zahlAnzeige(t.ausdehnung(), 1));
}

void TfrmKaltwassernetzTemperaturen::uebersetze() {
    const auto mitDoppelpunkt = [](const t_LocalizedString& text) {
        return getLocalizedTextRec(text) + QLatin1Char(':');
    };
    vorlauf.symbol->setText(mitDoppelpunkt({2864, QStringLiteral("tvk")}));
    ruecklauf.symbol->setText(mitDoppelpunkt({2865, QStringLiteral("trk")}));
    systemMin.symbol->setText(mitDoppelpunkt({846, QStringLiteral("tsmin")}));
    systemMax.symbol->setText(mitDoppelpunkt({845, QStringLiteral("tsmax")}));
    ausdehnung.caption->setText(getLocalizedTextRec(TEXT_AUSDEHNUNG));
    ausdehnung.symbol->setText(mitDoppelpunkt({785, QStringLiteral("n")}));
    ausdehnung.einheit->setText(getLocalizedTextRec(EINHEIT_PROZENT));
}
