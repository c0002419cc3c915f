#include "module_pages/wndQuiranSolaranlageSystem.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "heating_pages/wndQuiranSolaranlageSystemFernleitungen.h"
#include "modules/SolaranlageBerechnung.h"

#include <QLabel>
#include <QPushButton>

namespace {

const t_LocalizedString TEXT_ANLAGENTEILE{236, QStringLiteral("System components")};
const t_LocalizedString EINHEIT_L{2305, QStringLiteral("Liter")};
const t_LocalizedString EINHEIT_LITER{615, QStringLiteral("Liter")};
// The solar contents in tenths of a litre, as the sizing and the documents take them: a collector field's
// content follows from its area, the pipes' from their lengths.
constexpr int INHALT_STELLEN = 1;

} // namespace

TfrmSolaranlageSystem::TfrmSolaranlageSystem(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getSolaranlage<>, &TSolaranlageBerechnung::getSystem) {
    resize(443, qMax(height(), 320));

    pnlAnlagenteile = neuesPanel(this, "pnlAnlagenteile", QRect(10, 11, PANEL_BREITE, 120));
    rohrleitung = neueEingabeZeile(pnlAnlagenteile,
                                   {"pnlRohrleitung", "lblRohrleitungsinhalte", "lblBezRohr",
                                    "edtRohrleitungsinhalteVal", "lblEinhRohrleitungsinhalte"},
                                   zeilenGeometrie(20), etFloat, INHALT_STELLEN);
    btnFernleitungen = new QPushButton(rohrleitung.panel);
    btnFernleitungen->setObjectName(QStringLiteral("btnFernleitungen"));
    btnFernleitungen->setGeometry(ZEILE_EDIT_X + ZEILE_EDIT_BREITE + 45, 1, 70, 23);
    btnFernleitungen->setFocusPolicy(Qt::ClickFocus);
    connect(btnFernleitungen, &QPushButton::clicked, this, [this] { btnFernleitungenClick(); });
    uebertrager = neueEingabeZeile(pnlAnlagenteile,
                                   {"pnlUebertrager", "lblUebertragerinhalt", "lblBezuebertrager",
                                    "edtUebertragerinhaltVal", "lblEinhUebertragerinhalt"},
                                   zeilenGeometrie(53), etFloat, INHALT_STELLEN);
    sonstiges = neueEingabeZeile(
        pnlAnlagenteile,
        {"pnlSonstiges", "lblSonstiges", nullptr, "edtSonstigerInhaltVal", "lblEinhSonstiges"},
        zeilenGeometrie(86), etFloat, INHALT_STELLEN);

    pnlErgebnis = neuesPanel(this, "pnlErgebnis", QRect(10, 141, PANEL_BREITE, 112));
    const auto wert = [this](const TEingabeZeilenNamen& namen, int nr) {
        return neueWertZeile(pnlErgebnis, namen, zeilenGeometrie(4 + nr * ZEILE_HOEHE));
    };
    anlageninhalt = wert(
        {"pnlAnlageninhalt", "lblAnlageninhalt", nullptr, "lblAnlageninhaltVal", "lblEinhAnlageninhalt"}, 0);
    kollektorinhalt = wert({"pnlKollektorinhalt", "lblKollektorinhalt", nullptr, "lblKollektorinhaltVal",
                            "lblEinhKollektorinhalt"},
                           1);
    pufferspeicher = wert(
        {"pnlPufferspeicher", "lblPufferspeicher", nullptr, "lblPufferspeicherVal", "lblPufferspeicherEinh"},
        2);
    gesamtinhalt =
        wert({"pnlGesamtinhalt", "lblGesamtinhalt", nullptr, "lblGesamtinhaltVal", "lblEinhGesamtinhalt"}, 3);

    gruppe(pnlAnlagenteile, TEXT_ANLAGENTEILE);
    for (const TEingabeZeile* z : {&rohrleitung, &uebertrager, &sonstiges})
        einheitNeben(*z);
    for (const TWertZeile* z : {&anlageninhalt, &kollektorinhalt, &pufferspeicher, &gesamtinhalt})
        einheitNeben(*z);
    richteEin({955, QStringLiteral("System")}, {pnlErgebnis});
}

void TfrmSolaranlageSystem::bindeEingaben() {
    using S = TSolaranlageSystem;
    bindeZahl(rohrleitung.edt, &S::getRohrleitungsinhalt, &S::setRohrleitungsinhalt,
              TUebernahme::WennGeaendert);
    bindeZahl(uebertrager.edt, &S::getUebertragerinhalt, &S::setUebertragerinhalt,
              TUebernahme::WennGeaendert);
    bindeZahl(sonstiges.edt, &S::getSonstigerinhalt, &S::setSonstigerInhalt, TUebernahme::WennGeaendert);
    hilfe->setze(
        {rohrleitung.caption, rohrleitung.edt, rohrleitung.einheit, btnFernleitungen},
        {{893, QStringLiteral("Rohrleitungsinhalte")}, {2035, QStringLiteral("Hilfetext Rohrleitung")}, {}});
    hilfe->setze(
        anlageninhalt,
        {{1342, QStringLiteral("Anlageninhalt")}, {2996, QStringLiteral("Hilfetext Anlageninhalt")}, {}});
    hilfe->setze(ohneSymbol(uebertrager),
                 {{1025, QStringLiteral("Wärmeübertrager- oder Pufferspeicherinhalt")},
                  {2036, QStringLiteral("Hilfetext Wärmeübertrager")},
                  {}});
}

void TfrmSolaranlageSystem::zeige(const TSolaranlageSystem& s) {
    const int d = rohrleitung.edt->Decimals();
    anlageninhalt.wert->setText(zahlAnzeige(s.anlageninhalt(d, true), d));
    kollektorinhalt.wert->setText(zahlAnzeige(s.getKollektorinhalt(d, true), d));
    pufferspeicher.wert->setText(zahlAnzeige(s.getPufferspeicher(), 0));
    gesamtinhalt.wert->setText(zahlAnzeige(s.gesamtinhalt(d), d));
}

void TfrmSolaranlageSystem::btnFernleitungenClick() {
    bearbeiteListe(&TSolaranlageSystem::getArrLaengenBeiDNs,
                   &TfrmSolaranlageSystemFernleitungen::openFormular,
                   &TSolaranlageSystem::setArrLaengenBeiDNs);
}

void TfrmSolaranlageSystem::uebersetze() {
    rohrleitung.caption->setText(getLocalizedText(1630, QStringLiteral("Rohrleitungsinhalt")));
    rohrleitung.symbol->setText(getLocalizedText(872, QStringLiteral("Vr")));
    btnFernleitungen->setText(getLocalizedText(3347, QStringLiteral("Details")));
    uebertrager.caption->setText(getLocalizedText(2988, QStringLiteral("Wärmeübertragerinhalt")));
    uebertrager.symbol->setText(getLocalizedText(880, QStringLiteral("Vwt")));
    sonstiges.caption->setText(getLocalizedText(937, QStringLiteral("Sonstiges")));
    anlageninhalt.caption->setText(getLocalizedText(1342, QStringLiteral("Anlageninhalt")));
    kollektorinhalt.caption->setText(getLocalizedText(581, QStringLiteral("Kollektorinhalt")));
    pufferspeicher.caption->setText(getLocalizedText(1520, QStringLiteral("Pufferspeicher")));
    gesamtinhalt.caption->setText(getLocalizedText(475, QStringLiteral("Gesamtinhalt")));
    for (QLabel* l : {rohrleitung.einheit, uebertrager.einheit, sonstiges.einheit, anlageninhalt.einheit,
                      kollektorinhalt.einheit})
        l->setText(getLocalizedTextRec(EINHEIT_L));
    for (QLabel* l : {pufferspeicher.einheit, gesamtinhalt.einheit})
        l->setText(getLocalizedTextRec(EINHEIT_LITER));
}

void TfrmSolaranlageSystem::showForm() {
    TModellSeite::showForm();
    setzeKnopf();
}

void TfrmSolaranlageSystem::setzeKnopf() {
    // The button stands right of the unit's text, in a row as wide as its group.
    rohrleitung.panel->resize(pnlAnlagenteile->width() - rohrleitung.panel->x(), rohrleitung.panel->height());
    const QLabel* e = rohrleitung.einheit;
    btnFernleitungen->move(e->x() + e->fontMetrics().horizontalAdvance(e->text()) + 10,
                           btnFernleitungen->y());
}

void TfrmSolaranlageSystem::resizeEvent(QResizeEvent* event) {
    TModellSeite::resizeEvent(event);
    setzeKnopf();
}
