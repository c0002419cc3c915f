#include "module_pages/wndQuiranSystemkreisTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_STB{923, QStringLiteral("Sicherheitstemperaturwächter")};
const t_LocalizedString TEXT_AUSDEHNUNG{1338, QStringLiteral("Ausdehnung")};

} // namespace

TfrmSystemkreisTemperaturen::TfrmSystemkreisTemperaturen(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getSystemkreis<>, &TSystemkreisBerechnung::getTemperaturen) {
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 11, PANEL_BREITE, 148));
    const auto zeile = [this](const TEingabeZeilenNamen& namen, int y) {
        return neueEingabeZeile(pnlTemperaturen, namen, zeilenGeometrie(y), etFloat, 0);
    };
    vorlauf = zeile({"pnlVorlauf", "lblVorlauf", "lblEinhVorTemp", "edtVorlaufVal", "lblEinhVorlauf"}, 9);
    ruecklauf =
        zeile({"pnlRuecklauf", "lblRuecklauf", "lblEinhRueck", "edtRuecklaufVal", "lblEinhRuecklauf"}, 44);
    primaer =
        zeile({"pnlPrimaer", "lblPrimaer", "lblEinhPrimTempMax", "edtPrimaerVal", "lblEinhPrimaer"}, 79);
    stb = neueWertZeile(pnlTemperaturen, {"pnlSTB", "lblSTB", "lblEinhAusdehn", "lblSTBVal", "lblEinhSTB"},
                        zeilenGeometrie(114));

    pnlFrostschutz = neuesPanel(this, "pnlFrostschutz", QRect(10, 169, PANEL_BREITE, 41));
    frostschutz = neueEingabeZeile(
        pnlFrostschutz,
        {"pnlFrostschutzZeile", "lblFrostschutz", nullptr, "edtFrostschutzVal", "lblEinhFrostschutz"},
        zeilenGeometrie(8), etFloat, 0);

    pnlAusdehnung = neuesPanel(this, "pnlAusdehnung", QRect(10, 220, PANEL_BREITE, 36));
    hintergrundBild(pnlAusdehnung, QStringLiteral("ergebnisStreifen.jpg"));
    ausdehnung = neueWertZeile(pnlAusdehnung,
                               {"pnlAusdehnungZeile", "lblAusdehnung", "lblDescrAusdehnung",
                                "lblAusdehnungVal", "lblEinhAusdehnung"},
                               zeilenGeometrie(5));

    einheitNeben(stb);
    einheitNeben(ausdehnung);
    richteEin({966, QStringLiteral("Temperaturen")}, {pnlTemperaturen, pnlFrostschutz, pnlAusdehnung});
}

void TfrmSystemkreisTemperaturen::bindeEingaben() {
    namespace X = XmlSystemkreis;
    // A value that rounds to the stored one at the edit's decimals calls no setter.
    bindeZeilen({{ohneSymbol(vorlauf), X::vorlauf},
                 {ohneSymbol(ruecklauf), X::ruecklauf},
                 {ohneSymbol(primaer), X::primaer},
                 {ohneSymbol(frostschutz), X::frostschutz}});
}

void TfrmSystemkreisTemperaturen::zeige(const TSystemkreisTemperaturen& t) {
    stb.wert->setText(zahlAnzeige(t.getSTB(), 1));
    ausdehnung.wert->setText(zahlAnzeige(t.getAusdehnung(), 1));
}

void TfrmSystemkreisTemperaturen::uebersetze() {
    vorlauf.symbol->setText(getLocalizedText(847, QStringLiteral("tv")));
    ruecklauf.symbol->setText(getLocalizedText(844, QStringLiteral("tr")));
    primaer.symbol->setText(getLocalizedText(3182, QStringLiteral("tpr")));
    stb.caption->setText(getLocalizedTextRec(TEXT_STB));
    stb.symbol->setText(getLocalizedText(3218, QStringLiteral("tSTW")));
    stb.einheit->setText(getLocalizedTextRec(EINHEIT_GRAD));
    ausdehnung.caption->setText(getLocalizedTextRec(TEXT_AUSDEHNUNG));
    ausdehnung.symbol->setText(getLocalizedText(785, QStringLiteral("n")) + QLatin1Char(':'));
    ausdehnung.einheit->setText(getLocalizedTextRec(EINHEIT_PROZENT));
}
