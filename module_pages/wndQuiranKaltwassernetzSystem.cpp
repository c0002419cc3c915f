#include "module_pages/wndQuiranKaltwassernetzSystem.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "heating_pages/wndQuiranSolaranlageSystemFernleitungen.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>
#include <QPushButton>

namespace {

const t_LocalizedString TEXT_SYSTEM{955, QStringLiteral("System")};

} // namespace

TfrmKaltwassernetzSystem::TfrmKaltwassernetzSystem(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getKaltwassernetz<>, &TKaltwassernetzBerechnung::getSystem) {
    resize(443, qMax(height(), 443));

    pnlInput = neuesPanel(this, "pnlInput", QRect(10, 11, PANEL_BREITE, 146));
    const auto eingabe = [this](const TEingabeZeilenNamen& namen, int y) {
        return neueEingabeZeile(pnlInput, namen, zeilenGeometrie(y), etFloat, 0);
    };
    verbraucher =
        eingabe({"pnlVerbraucher", "lblVerbraucher", nullptr, "edtVerbraucherVal", "lblEinhVerbraucher"}, 8);
    rohrnetz = eingabe({"pnlRohrnetz", "lblRohrnetz", nullptr, "edtRohrnetzVal", "lblEinhRohrnetz"}, 43);
    fernleitungen = eingabe(
        {"pnlFernleitungen", "lblFernleitungen", nullptr, "edtFernleitungenVal", "lblEinhFernleitungen"}, 78);
    sonstigerInhalt = eingabe({"pnlSonstigerInhalt", "lblSonstigerInhalt", nullptr, "edtSonstigerInhaltVal",
                               "lblEinhSonstigerInhalt"},
                              113);
    btnFernleitungen = new QPushButton(fernleitungen.panel);
    btnFernleitungen->setObjectName(QStringLiteral("btnFernleitungen"));
    // Right of the unit, inside the panel's frame once the panel has the page's width.
    fernleitungen.panel->resize(PANEL_BREITE + 40, fernleitungen.panel->height());
    // Wide enough for the word of every language ("Podrobnosti").
    btnFernleitungen->setGeometry(ZEILE_EDIT_X + ZEILE_EDIT_BREITE + 45, 0, 70, ZEILE_HOEHE - 2);
    connect(btnFernleitungen, &QPushButton::clicked, this, &TfrmKaltwassernetzSystem::btnFernleitungenClick);

    pnlErgebnis = neuesPanel(this, "pnlErgebnis", QRect(10, 167, PANEL_BREITE, 110));
    hintergrundBild(pnlErgebnis, QStringLiteral("ergebnisStreifen.jpg"));
    const auto summe = [this](const TEingabeZeilenNamen& namen, int y) {
        return neueWertZeile(pnlErgebnis, namen, zeilenGeometrie(y));
    };
    anlageninhalt = summe(
        {"pnlAnlageninhalt", "lblAnlageninhalt", nullptr, "lblAnlageninhaltVal", "lblEinhAnlageninhalt"}, 4);
    kaeltererzeugerinhalte = summe({"pnlKaeltererzeugerinhalte", "lblKaeltererzeugerinhalte", nullptr,
                                    "lblKaeltererzeugerinhalteVal", "lblEinhKaeltererzeugerinhalte"},
                                   29);
    pufferspeicher = summe(
        {"pnlPufferspeicher", "lblPufferspeicher", nullptr, "lblPufferspeicherVal", "lblPufferspeicherEinh"},
        54);
    gesamtinhalt = summe(
        {"pnlGesamtinhalt", "lblGesamtinhalt", nullptr, "lblGesamtinhaltVal", "lblEinhGesamtinhalt"}, 79);
    QFont fett = gesamtinhalt.panel->font();
    fett.setBold(true);
    gesamtinhalt.panel->setFont(fett);

    pnlWasservorlage = neuesPanel(this, "pnlWasservorlage", QRect(10, 287, PANEL_BREITE, 41));
    wasservorlage = neueEingabeZeile(
        pnlWasservorlage,
        {"pnlWasservorlageZeile", "lblWasservorlage", nullptr, "edtWasservorlageVal", "lblEinhWasservorlage"},
        zeilenGeometrie(8), etFloat, 1);

    einheitNeben(anlageninhalt);
    einheitNeben(kaeltererzeugerinhalte);
    einheitNeben(pufferspeicher);
    einheitNeben(gesamtinhalt);
    richteEin(TEXT_SYSTEM, {pnlInput, pnlErgebnis, pnlWasservorlage});
}

void TfrmKaltwassernetzSystem::bindeEingaben() {
    namespace S = XmlSystem;
    namespace K = XmlKaltwassernetz;
    // A value left as shown calls no setter: it would propose the water reserve anew, and a long-distance
    // content computed beyond the limit would be clamped.
    bindeZeilen({{verbraucher, S::verbraucher},
                 {rohrnetz, K::rohrnetz},
                 {fernleitungen, S::fernleitungen},
                 {sonstigerInhalt, S::sonstigerInhalt},
                 {wasservorlage, K::wasservorlage}});
}

void TfrmKaltwassernetzSystem::btnFernleitungenClick() {
    // A typed water reserve that the new content replaces is told once the page shows the new figures.
    t_DialogueForPermission d;
    bearbeiteListe(&TKaltwassernetzSystem::getArrLaengenBeiDNs,
                   &TfrmSolaranlageSystemFernleitungen::openFormular,
                   [&d](TKaltwassernetzSystem& s, const t_arrDNLaengen& laengen, double inhalt) {
                       d = s.setArrLaengenBeiDNs(laengen, inhalt);
                   });
    if (!suppressDialogues)
        attrRequiresAuthorization(d);
}

void TfrmKaltwassernetzSystem::zeige(const TKaltwassernetzSystem& s) {
    const TKaltwassernetzBerechnung* netz = kaltwassernetzDesProjekts(getToolsInstance());
    const TKaltwassernetzErzeuger* erzeuger = netz ? netz->getErzeuger() : nullptr;
    anlageninhalt.wert->setText(zahlAnzeige(s.anlageninhalt(0, true), 0));
    kaeltererzeugerinhalte.wert->setText(zahlAnzeige(erzeuger ? erzeuger->gesamtInhalt(0) : 0.0, 0));
    pufferspeicher.wert->setText(zahlAnzeige(rundeAufStellen(s.getPufferspeicher(), 0), 0));
    gesamtinhalt.wert->setText(zahlAnzeige(s.gesamterInhalt(0), 0));
}

void TfrmKaltwassernetzSystem::uebersetze() {
    btnFernleitungen->setText(getLocalizedText(3347, QStringLiteral("Details")));
    anlageninhalt.caption->setText(getLocalizedText(1342, QStringLiteral("Anlageninhalt")));
    kaeltererzeugerinhalte.caption->setText(getLocalizedText(2862, QStringLiteral("Kälteerzeugerinhalte")));
    pufferspeicher.caption->setText(getLocalizedText(1520, QStringLiteral("Pufferspeicher")));
    gesamtinhalt.caption->setText(getLocalizedText(477, QStringLiteral("Gesamtwasserinhalt der Anlage:")));
    for (const TWertZeile* z : {&anlageninhalt, &kaeltererzeugerinhalte, &pufferspeicher, &gesamtinhalt})
        z->einheit->setText(getLocalizedTextRec(EINHEIT_LITER));
}
