#include "module_pages/wndQuiranWassererwaermerErwaermer.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_LEISTUNG{1306, QStringLiteral("Leistung")};
const t_LocalizedString TEXT_INHALT{1449, QStringLiteral("Inhalt")};
const t_LocalizedString TEXT_VOLUMENSTROM{942, QStringLiteral("Spitzenvolumenstrom")};

} // namespace

TfrmWassererwaermerErwaermer::TfrmWassererwaermerErwaermer(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                                           t_enumProgrammteil programmteil,
                                                           bool formularIsErgebnis, bool withExpertenmodus)
    : TModellSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmWassererwaermerErwaermer"));
    resize(443, qMax(height(), 443));

    pnlContent = neuesPanel(this, "pnlContent", QRect(10, 11, PANEL_BREITE, 114));
    leistung = neueEingabeZeile(
        pnlContent, {"pnlLeistung", "lblLeistung", "lblEinheitleistung", "edtLeistungVal", "lblEinhLeistung"},
        QRect(0, 9, PANEL_BREITE, ZEILE_HOEHE), etInteger, 0);
    inhalt = neueEingabeZeile(pnlContent,
                              {"pnlInhalt", "lblInhalt", "lblEinheitInhalt", "edtInhaltVal", "lblEinhInhalt"},
                              QRect(0, 44, PANEL_BREITE, ZEILE_HOEHE), etFloat, 0);
    volumenstrom = neueEingabeZeile(
        pnlContent,
        {"pnlVolumenstrom", "lblVolumenstrom", "lblBezSpitze", "edtVolumenstromVal", "lblEinhVolumenstrom"},
        QRect(0, 79, PANEL_BREITE, ZEILE_HOEHE), etFloat, 1);

    bindeEingaben();
    setzeHilfetexte();
    setzeStandardeigenschaften(this);
    initTranslation();
    // The content area takes a scroll bar's room after the page was first shown.
    breitePanels = {pnlContent};
}

TWassererwaermerErwaermer* TfrmWassererwaermerErwaermer::modell() const {
    const TQuiranTools* tools = getToolsInstance();
    const TWassererwaermerBerechnung* m = tools ? tools->getWassererwaermer() : nullptr;
    return m ? m->getErwaermer() : nullptr;
}

void TfrmWassererwaermerErwaermer::bindeEingaben() {
    using E = TWassererwaermerErwaermer;
    bindeGanzzahl(leistung.edt, &E::getLeistung, &E::setLeistung, TUebernahme::WennGeaendert);
    bindeZahl(inhalt.edt, &E::getInhalt, &E::setInhalt, TUebernahme::WennGeaendert);
    bindeZahl(volumenstrom.edt, &E::getVolumenstrom, &E::setVolumenstrom, TUebernahme::WennGeaendert);
}

void TfrmWassererwaermerErwaermer::setzeHilfetexte() {
    hilfe = new THilfetexte(this, true);
    hilfe->setze({leistung.caption, leistung.edt, leistung.einheit},
                 {TEXT_LEISTUNG,
                  {1854, QStringLiteral("Geben Sie die Wärmeleistung des Wassererwärmers in kW ein. Mögliche "
                                        "Werte zwischen 0  und 30.000 kW.")},
                  {}});
    hilfe->setze({inhalt.caption, inhalt.edt, inhalt.einheit},
                 {TEXT_INHALT,
                  {1844, QStringLiteral("Geben Sie den Wasserinhalt des Speichersystems in Liter ein.")},
                  {}});
    hilfe->setze({volumenstrom.caption, volumenstrom.edt, volumenstrom.einheit},
                 {TEXT_VOLUMENSTROM,
                  {1856, QStringLiteral("Geben Sie den Spitzenvolumenstrom [m³/h] in der Kaltwasserzuleitung "
                                        "zum Wassererwärmersystem an.")},
                  {}});
}

void TfrmWassererwaermerErwaermer::aktualisiere() {
    if (!modell())
        return;
    zeigeGebundeneWerte();
}

void TfrmWassererwaermerErwaermer::initTranslation() {
    const QString titel = getLocalizedText(1030, QStringLiteral("Wassererwärmer"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    leistung.caption->setText(getLocalizedTextRec(TEXT_LEISTUNG));
    leistung.einheit->setText(getLocalizedText(2304, QStringLiteral("kW")));
    leistung.symbol->setText(getLocalizedText(806, QStringLiteral("Qsp")));
    inhalt.caption->setText(getLocalizedTextRec(TEXT_INHALT));
    inhalt.einheit->setText(getLocalizedText(2305, QStringLiteral("Liter")));
    inhalt.symbol->setText(getLocalizedText(875, QStringLiteral("Vsp")));
    volumenstrom.caption->setText(getLocalizedTextRec(TEXT_VOLUMENSTROM));
    volumenstrom.einheit->setText(getLocalizedText(2307, QStringLiteral("m³/h")));
    volumenstrom.symbol->setText(getLocalizedText(873, QStringLiteral("Vs")));
}

void TfrmWassererwaermerErwaermer::showForm() {
    TModellSeite::showForm();
    if (isFirstShow())
        setPanelBackground(pnlContent, FARBE_RAHMEN, true, false, false);
    for (const TEingabeZeile* z : {&leistung, &inhalt, &volumenstrom})
        ueberpruefeEinheitPos(z->edt, z->einheit);
}
