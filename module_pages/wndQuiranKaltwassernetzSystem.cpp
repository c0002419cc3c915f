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
const t_LocalizedString TEXT_VERBRAUCHER{589, QStringLiteral("Kühlregister/Verbraucher")};
const t_LocalizedString TEXT_ROHRNETZ{1516, QStringLiteral("Rohrnetz")};
const t_LocalizedString TEXT_FERNLEITUNGEN{1550, QStringLiteral("Fernleitungen")};
const t_LocalizedString TEXT_SONSTIGES{1519, QStringLiteral("Sonstiges")};
const t_LocalizedString TEXT_WASSERVORLAGE{1037, QStringLiteral("Wasservorlage")};

} // namespace

TfrmKaltwassernetzSystem::TfrmKaltwassernetzSystem(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                                   t_enumProgrammteil programmteil, bool formularIsErgebnis,
                                                   bool withExpertenmodus)
    : TModellSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmKaltwassernetzSystem"));
    resize(443, qMax(height(), 443));

    pnlInput = neuesPanel(this, "pnlInput", QRect(10, 11, PANEL_BREITE, 146));
    const auto eingabe = [this](const TEingabeZeilenNamen& namen, int y) {
        return neueEingabeZeile(pnlInput, namen, QRect(0, y, PANEL_BREITE, ZEILE_HOEHE), etFloat, 0);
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
        return neueWertZeile(pnlErgebnis, namen, QRect(0, y, PANEL_BREITE, ZEILE_HOEHE));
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
        QRect(0, 8, PANEL_BREITE, ZEILE_HOEHE), etFloat, 1);

    bindeEingaben();
    setzeHilfetexte();
    setzeStandardeigenschaften(this);
    initTranslation();
    breitePanels = {pnlInput, pnlErgebnis, pnlWasservorlage};
}

TKaltwassernetzSystem* TfrmKaltwassernetzSystem::modell() const {
    const TKaltwassernetzBerechnung* netz = kaltwassernetzDesProjekts(getToolsInstance());
    return netz ? netz->getSystem() : nullptr;
}

void TfrmKaltwassernetzSystem::bindeEingaben() {
    using S = TKaltwassernetzSystem;
    // A value left as shown calls no setter: it would propose the water reserve anew, and a long-distance
    // content computed beyond the limit would be clamped.
    bindeZahl(verbraucher.edt, &S::getVerbraucher, &S::setVerbraucher, TUebernahme::WennGeaendert);
    bindeZahl(rohrnetz.edt, &S::getRohrnetz, &S::setRohrnetz, TUebernahme::WennGeaendert);
    bindeZahl(fernleitungen.edt, &S::getFernleitungen, &S::setFernleitungen, TUebernahme::WennGeaendert);
    bindeZahl(sonstigerInhalt.edt, &S::getSonstigerInhalt, &S::setSonstigerInhalt,
              TUebernahme::WennGeaendert);
    bindeZahl(wasservorlage.edt, &S::getWasservorlage, &S::setWasservorlage, TUebernahme::WennGeaendert);
}

void TfrmKaltwassernetzSystem::setzeHilfetexte() {
    hilfe = new THilfetexte(this, true);
    const auto setze = [this](const TEingabeZeile& z, const t_LocalizedString& topic,
                              const t_LocalizedString& text) {
        hilfe->setze({z.caption, z.edt, z.einheit}, {topic, text, {}});
    };
    setze(wasservorlage, TEXT_WASSERVORLAGE,
          {1939, QStringLiteral("Geben Sie die gewünschte Wasservorlage der Druckhaltung in % ein (nach DIN "
                                "EN 12828 mindestens 0,5 %, jedoch mindestens 3 Liter).")});
    setze(fernleitungen, TEXT_FERNLEITUNGEN,
          {1943, QStringLiteral("Geben Sie den Inhalt der Fernleitungen in Litern ein oder ermitteln Sie ihn "
                                "mit der Rohrtabelle.")});
    setze(sonstigerInhalt, TEXT_SONSTIGES,
          {1944, QStringLiteral("Geben Sie den Inhalt sonstiger Netzbestandteile in Litern ein.")});
    setze(verbraucher, TEXT_VERBRAUCHER,
          {1942,
           QStringLiteral("Geben Sie den Inhalt der Verbraucher, z. B. der Kühlregister, in Litern ein.")});
    setze(rohrnetz, TEXT_ROHRNETZ,
          {1941, QStringLiteral("Geben Sie den Inhalt des Rohrnetzes in Litern ein.")});
}

void TfrmKaltwassernetzSystem::aktualisiere() {
    const TKaltwassernetzSystem* s = modell();
    if (!s)
        return;
    zeigeGebundeneWerte();
    const TKaltwassernetzBerechnung* netz = kaltwassernetzDesProjekts(getToolsInstance());
    const TKaltwassernetzErzeuger* erzeuger = netz ? netz->getErzeuger() : nullptr;
    anlageninhalt.wert->setText(zahlAnzeige(s->anlageninhalt(0, true), 0));
    kaeltererzeugerinhalte.wert->setText(zahlAnzeige(erzeuger ? erzeuger->gesamtInhalt(0) : 0.0, 0));
    pufferspeicher.wert->setText(zahlAnzeige(rundeAufStellen(s->getPufferspeicher(), 0), 0));
    gesamtinhalt.wert->setText(zahlAnzeige(s->gesamterInhalt(0), 0));
    drawPageImage();
}

void TfrmKaltwassernetzSystem::initTranslation() {
    const QString titel = getLocalizedTextRec(TEXT_SYSTEM);
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    verbraucher.caption->setText(getLocalizedTextRec(TEXT_VERBRAUCHER));
    rohrnetz.caption->setText(getLocalizedTextRec(TEXT_ROHRNETZ));
    fernleitungen.caption->setText(getLocalizedTextRec(TEXT_FERNLEITUNGEN));
    sonstigerInhalt.caption->setText(getLocalizedTextRec(TEXT_SONSTIGES));
    btnFernleitungen->setText(getLocalizedText(3347, QStringLiteral("Details")));
    anlageninhalt.caption->setText(getLocalizedText(1342, QStringLiteral("Anlageninhalt")));
    kaeltererzeugerinhalte.caption->setText(getLocalizedText(2862, QStringLiteral("Kälteerzeugerinhalte")));
    pufferspeicher.caption->setText(getLocalizedText(1520, QStringLiteral("Pufferspeicher")));
    gesamtinhalt.caption->setText(getLocalizedText(477, QStringLiteral("Gesamtwasserinhalt der Anlage:")));
    wasservorlage.caption->setText(getLocalizedTextRec(TEXT_WASSERVORLAGE));
    for (const TEingabeZeile* z : {&verbraucher, &rohrnetz, &fernleitungen, &sonstigerInhalt})
        z->einheit->setText(getLocalizedTextRec(EINHEIT_LITER));
    for (const TWertZeile* z : {&anlageninhalt, &kaeltererzeugerinhalte, &pufferspeicher, &gesamtinhalt})
        z->einheit->setText(getLocalizedTextRec(EINHEIT_LITER));
    wasservorlage.einheit->setText(getLocalizedText(2846, QStringLiteral("%")));
}

void TfrmKaltwassernetzSystem::btnFernleitungenClick() {
    TKaltwassernetzSystem* s = modell();
    if (!s)
        return;
    t_arrDNLaengen laengen{};
    double inhalt = 0.0;
    if (!TfrmSolaranlageSystemFernleitungen::openFormular(s->getArrLaengenBeiDNs(), this, laengen, inhalt))
        return;
    s->setArrLaengenBeiDNs(laengen, inhalt);
    aktualisiere();
}

void TfrmKaltwassernetzSystem::showForm() {
    TModellSeite::showForm();
    if (isFirstShow())
        for (QWidget* p : {pnlInput, pnlErgebnis, pnlWasservorlage})
            setPanelBackground(p, FARBE_RAHMEN, true, false, false);
    for (const TEingabeZeile* z : {&verbraucher, &rohrnetz, &fernleitungen, &sonstigerInhalt, &wasservorlage})
        ueberpruefeEinheitPos(z->edt, z->einheit);
    for (const TWertZeile* z : {&anlageninhalt, &kaeltererzeugerinhalte, &pufferspeicher, &gesamtinhalt})
        ueberpruefeEinheitPos(z->wert, z->einheit);
}
