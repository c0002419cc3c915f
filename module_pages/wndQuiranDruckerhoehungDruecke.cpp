#include "module_pages/wndQuiranDruckerhoehungDruecke.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_MIN_VERSORGUNG{650, QStringLiteral("Min. Druck des Wassernetzes")};
const t_LocalizedString TEXT_MAX_VERSORGUNG{633, QStringLiteral("Max. Druck des Wassernetzes")};
const t_LocalizedString TEXT_MAX_FOERDERHOEHE{628, QStringLiteral("Max. Förderhöhe der Pumpen")};
const t_LocalizedString TEXT_EINSCHALT{404, QStringLiteral("Einschaltdruck")};
const t_LocalizedString TEXT_AUSSCHALT{282, QStringLiteral("Ausschaltdruck der Pumpen")};

constexpr int ABSTAND = 33;
constexpr int SYMBOL_VORSPRUNG = 8;

} // namespace

TfrmDruckerhoehungDruecke::TfrmDruckerhoehungDruecke(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                                     t_enumProgrammteil programmteil, bool formularIsErgebnis,
                                                     bool withExpertenmodus)
    : TModellSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmDruckerhoehungDruecke"));
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlDruecke = neuesPanel(this, "pnlDruecke", QRect(10, 11, PANEL_BREITE, 5 * ABSTAND + 16));
    int y = 8;
    const auto zeile = [this, &y](const TEingabeZeilenNamen& namen, TEditType typ, int stellen) {
        const TEingabeZeile z =
            neueEingabeZeile(pnlDruecke, namen, QRect(0, y, PANEL_BREITE, ZEILE_HOEHE), typ, stellen);
        y += ABSTAND;
        return z;
    };
    minVersorgung = zeile({"pnlMinVersorgung", "lblMinVersorgung", "lblBezMinVersorg", "edtMinVersorgungVal",
                           "lblEinhMinVersorgung"},
                          etFloat, 1);
    maxVersorgung = zeile({"pnlMaxVersorgung", "lblMaxVersorgung", "lblBezmaxVersorg", "edtMaxVersorgungVal",
                           "lblEinhMaxVersorgung"},
                          etFloat, 1);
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
    bindeEingaben();
    setzeHilfetexte();
    setzeStandardeigenschaften(this);
    initTranslation();
    breitePanels = {pnlDruecke};
}

TDruckerhoehungDruecke* TfrmDruckerhoehungDruecke::modell() const {
    const TQuiranTools* tools = getToolsInstance();
    const TDruckerhoehungBerechnung* m = tools ? tools->getDruckerhoehung() : nullptr;
    return m ? m->getDruecke() : nullptr;
}

void TfrmDruckerhoehungDruecke::bindeEingaben() {
    using D = TDruckerhoehungDruecke;
    bindeZahl(minVersorgung.edt, &D::getMinVersorgungsdruck, &D::setMinVersorgungsdruck,
              TUebernahme::WennGeaendert);
    bindeZahl(maxVersorgung.edt, &D::getMaxVersorgungsdruck, &D::setMaxVersorgungsdruck,
              TUebernahme::WennGeaendert);
    bindeGanzzahl(maxFoerderhoehe.edt, &D::getMaxFoerderhoehe, &D::setMaxFoerderhoehe,
                  TUebernahme::WennGeaendert);
    bindeZahl(einschaltdruck.edt, &D::getEinschaltdruck, &D::setEinschaltdruck, TUebernahme::WennGeaendert);
    // A typed cut-out is checked against the control's band, never only raised to the default.
    bindeZahl(
        ausschaltdruck.edt, &D::getAusschaltdruck,
        [](D& d, double v) { return d.setAusschaltdruck(v, false); }, TUebernahme::WennGeaendert);
}

void TfrmDruckerhoehungDruecke::setzeHilfetexte() {
    hilfe = new THilfetexte(this, true);
    hilfe->setze(
        {ausschaltdruck.caption, ausschaltdruck.edt, ausschaltdruck.einheit},
        {TEXT_AUSSCHALT,
         {2022, QStringLiteral("Geben Sie den Ausschaltdruck in bar bei kaskadengeregelten "
                               "Druckerhöhungsanlagen an. Bei drehzahlgeregelten Anlagen ergibt er sich "
                               "aus dem Solldruck und liegt 0,2 bis 0,8 bar darüber.")},
         [this] {
             const TDruckerhoehungDruecke* d = modell();
             return d && d->isManualAusschaltdruck();
         }});
    hilfe->setze(
        {minVersorgung.caption, minVersorgung.edt, minVersorgung.einheit},
        {TEXT_MIN_VERSORGUNG,
         {2018, QStringLiteral("Geben Sie den minimalen Versorgungsdruck (Fließdruck) auf der Saugseite "
                               "der Druckerhöhungsanlage in bar an.")},
         {}});
    hilfe->setze(
        {maxVersorgung.caption, maxVersorgung.edt, maxVersorgung.einheit},
        {TEXT_MAX_VERSORGUNG,
         {2019, QStringLiteral("Geben Sie den maximalen Versorgungsdruck (Ruhedruck) auf der Saugseite "
                               "der Druckerhöhungsanlage in bar an.")},
         {}});
    hilfe->setze({maxFoerderhoehe.caption, maxFoerderhoehe.edt, maxFoerderhoehe.einheit},
                 {TEXT_MAX_FOERDERHOEHE,
                  {2020, QStringLiteral("Geben Sie die maximale Förderhöhe (Nullförderhöhe) der "
                                        "Druckerhöhungsanlage in mWS an.")},
                  {}});
    hilfe->setze(
        {einschaltdruck.caption, einschaltdruck.edt, einschaltdruck.einheit},
        {TEXT_EINSCHALT,
         {2021, QStringLiteral("Geben Sie den Einschaltdruck in bar bei kaskadengeregelten "
                               "Druckerhöhungsanlagen an. Bei drehzahlgeregelten Anlagen entspricht er "
                               "dem Solldruck.")},
         {}});
}

void TfrmDruckerhoehungDruecke::aktualisiere() {
    const TDruckerhoehungDruecke* d = modell();
    if (!d)
        return;
    zeigeGebundeneWerte();
    setColorForManualEditField(ausschaltdruck.edt, d->isManualAusschaltdruck());
    drawPageImage();
}

void TfrmDruckerhoehungDruecke::initTranslation() {
    const QString titel = getLocalizedText(365, QStringLiteral("Drücke"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    minVersorgung.caption->setText(getLocalizedTextRec(TEXT_MIN_VERSORGUNG));
    minVersorgung.symbol->setText(getLocalizedText(783, QStringLiteral("PminV")));
    maxVersorgung.caption->setText(getLocalizedTextRec(TEXT_MAX_VERSORGUNG));
    maxVersorgung.symbol->setText(getLocalizedText(780, QStringLiteral("PmaxV")));
    maxFoerderhoehe.caption->setText(getLocalizedTextRec(TEXT_MAX_FOERDERHOEHE));
    maxFoerderhoehe.einheit->setText(getLocalizedText(784, QStringLiteral("mWS")));
    einschaltdruck.caption->setText(getLocalizedTextRec(TEXT_EINSCHALT));
    einschaltdruck.symbol->setText(getLocalizedText(794, QStringLiteral("pE")));
    ausschaltdruck.caption->setText(getLocalizedTextRec(TEXT_AUSSCHALT));
    ausschaltdruck.symbol->setText(getLocalizedText(791, QStringLiteral("pA")));
    for (const TEingabeZeile* z : {&minVersorgung, &maxVersorgung, &einschaltdruck, &ausschaltdruck})
        z->einheit->setText(getLocalizedTextRec(EINHEIT_BAR));
}

void TfrmDruckerhoehungDruecke::showForm() {
    TModellSeite::showForm();
    if (isFirstShow())
        setPanelBackground(pnlDruecke, FARBE_RAHMEN, true, false, false);
    for (const TEingabeZeile* z :
         {&minVersorgung, &maxVersorgung, &maxFoerderhoehe, &einschaltdruck, &ausschaltdruck})
        ueberpruefeEinheitPos(z->edt, z->einheit);
}
