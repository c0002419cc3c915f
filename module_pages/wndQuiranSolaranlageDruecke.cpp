#include "module_pages/wndQuiranSolaranlageDruecke.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "modules/SolaranlageBerechnung.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_ANLAGENEND{231, QStringLiteral("Installation end pressure")};
const t_LocalizedString TEXT_VERDAMPFUNG{985, QStringLiteral("Verdampfung verhindern bis")};
const t_LocalizedString TEXT_TEMPERATUR{964, QStringLiteral("Temperatur")};
const t_LocalizedString TEXT_VERDAMPFUNGSDRUCK{988, QStringLiteral("Verdampfungsdruck")};

constexpr int ABSTAND = 30;

} // namespace

TfrmSolaranlageDruecke::TfrmSolaranlageDruecke(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getSolaranlage<>, &TSolaranlageBerechnung::getDruecke) {
    resize(443, 330);
    showStandardImg = false;

    pnlDrueckeOben = neuesPanel(this, "pnlDrueckeOben", QRect(10, 10, PANEL_BREITE, 41));
    statisch = neueEingabeZeile(pnlDrueckeOben,
                                {"pnlStatisch", "lblStatisch", "lblpst", "edtStatischVal", "lblEinhStatisch"},
                                zeilenGeometrie(8), etFloat, 1);

    pnlVerdampfung = neuesPanel(this, "pnlVerdampfung", QRect(10, 61, PANEL_BREITE, 110));
    verdampfungstemp = neueEingabeZeile(pnlVerdampfung,
                                        {"pnlVerdampfungstemp", "lblVerdampfungstemp", "lbltd",
                                         "edtVerdampfungstempVal", "lblEinhVerdampfungstemp"},
                                        zeilenGeometrie(20), etFloat, 1);
    verdampfungsdruck = neueWertZeile(pnlVerdampfung,
                                      {"pnlVerdampfungsdruck", "lblVerdampfungsdruck", "lblpd",
                                       "lblVerdampfungsdruckVal", "lblEinhVerdampfungsdruck"},
                                      zeilenGeometrie(50));
    lblVerdampfungsart = neuesLabel(pnlVerdampfung, "lblVerdampfungsart", 10, 80, PANEL_BREITE - 20, 22);

    pnlDrueckeUnten = neuesPanel(this, "pnlDrueckeUnten", QRect(10, 181, PANEL_BREITE, 130));
    const auto unten = [this](const TEingabeZeilenNamen& namen, int nr) {
        return neueEingabeZeile(pnlDrueckeUnten, namen, zeilenGeometrie(8 + nr * ABSTAND), etFloat, 1);
    };
    druckDiffUmwaelz = unten({"pnlDruckDiffUmwaelz", "lblDruckDiffUmwaelz", "lbldpp", "edtDruckDiffUmwaelz",
                              "lblEinhDruckDiffUmwaelz"},
                             0);
    mindestbetrieb = unten(
        {"pnlMindestbetrieb", "lblMindestbetrieb", "lblpo", "edtMindestbetriebVal", "lblEinhMindestbetrieb"},
        1);
    ansprech = unten({"pnlAnsprech", "lblAnsprech", "lblpsv", "edtAnsprechVal", "lblEinhAnsprech"}, 2);
    anlagenend =
        unten({"pnlAnlagenend", "lblAnlagenend", "lblpe", "edtAnlagenendVal", "lblEinhAnlagenend"}, 3);

    gruppe(pnlVerdampfung, TEXT_VERDAMPFUNG);
    // Rows bound without a declared value.
    einheitNeben(verdampfungstemp);
    einheitNeben(anlagenend);
    einheitNeben(verdampfungsdruck);
    richteEin({2224, QStringLiteral("Drücke")}, {pnlDrueckeOben, pnlDrueckeUnten});
    ordneAn();
}

TSolaranlageTemperaturen* TfrmSolaranlageDruecke::temperaturen() const {
    return objektDesTeils(&TQuiranTools::getSolaranlage<>, &TSolaranlageBerechnung::getTemperaturen);
}

void TfrmSolaranlageDruecke::bindeEingaben() {
    using D = TSolaranlageDruecke;
    namespace X = XmlSolaranlage;
    // A value left as it stands calls no setter, so that leaving a field keeps a derived pressure derived.
    bindeZeilen({{statisch, X::statisch},
                 {druckDiffUmwaelz, X::druckdiffUmwaelz},
                 {mindestbetrieb, X::mindestbetrieb},
                 {ansprech, X::ansprech}});
    // The one question of the page: repeated with the user's consent.
    bindeZahl(
        anlagenend.edt, &D::getAnlagenend,
        [](D& d, double v, bool erlaubnis) { return d.setAnlagenend(v, erlaubnis, false); },
        TUebernahme::WennGeaendert);
    // The evaporation temperature belongs to the part's temperatures.
    bindungen().bindeZahl(
        verdampfungstemp.edt,
        [this] {
            const TSolaranlageTemperaturen* t = temperaturen();
            return t ? t->getVerdampfungstemperatur() : 0.0;
        },
        [this](double v, bool) {
            TSolaranlageTemperaturen* t = temperaturen();
            return t ? t->setVerdampfungstemperatur(v) : keinDialog;
        },
        TUebernahme::WennGeaendert);
    const auto manuell = [this](bool (TSolaranlageDruecke::*frage)() const) {
        return [this, frage] {
            const TSolaranlageDruecke* d = modell();
            return d && (d->*frage)();
        };
    };
    hilfe->setze(anlagenend, {TEXT_ANLAGENEND,
                              {1838, QStringLiteral("Hilfetext Anlagenenddruck")},
                              manuell(&TSolaranlageDruecke::isManualAnlagenend)});
    hilfe->setze(
        verdampfungstemp,
        {TEXT_TEMPERATUR,
         {2039, QStringLiteral("Please enter the temperature at which the heat transfer medium of the "
                               "collector is allowed to evaporate. Please enter the max. standstill "
                               "temperature if evaporation is not desired..")},
         {}});
    hilfe->setze(
        verdampfungsdruck,
        {TEXT_VERDAMPFUNGSDRUCK,
         {2041, QStringLiteral("The system overpressure as calculated by this program is necessary to "
                               "avoid evaporation of the heat transfer medium in the collector before "
                               "the evaporation temperature is reached.")},
         {}});
}

void TfrmSolaranlageDruecke::zeige(const TSolaranlageDruecke& d) {
    verdampfungsdruck.wert->setText(zahlAnzeige(d.verdampfungsdruck(), 1));
    const TSolaranlageTemperaturen* t = temperaturen();
    lblVerdampfungsart->setText(t ? t->getVerdampfungsart() : QString());
    setColorForManualEditField(mindestbetrieb.edt, d.isManualMindestbetrieb());
    setColorForManualEditField(ansprech.edt, d.isManualAnsprech());
    setColorForManualEditField(anlagenend.edt, d.isManualAnlagenend());
    setColorForManualEditField(verdampfungstemp.edt, t && t->isManualVerdampfungstemperatur());
}

void TfrmSolaranlageDruecke::uebersetze() {
    statisch.symbol->setText(getLocalizedText(2969, QStringLiteral("pst")));
    druckDiffUmwaelz.symbol->setText(getLocalizedText(2987, QStringLiteral("dpp")));
    mindestbetrieb.symbol->setText(getLocalizedText(2968, QStringLiteral("po")));
    ansprech.symbol->setText(getLocalizedText(802, QStringLiteral("psv")));
    anlagenend.caption->setText(getLocalizedTextRec(TEXT_ANLAGENEND));
    anlagenend.symbol->setText(getLocalizedText(793, QStringLiteral("pe")));
    verdampfungstemp.caption->setText(getLocalizedTextRec(TEXT_TEMPERATUR));
    verdampfungstemp.symbol->setText(getLocalizedText(840, QStringLiteral("td")));
    verdampfungstemp.einheit->setText(getLocalizedText(743, QStringLiteral("°C")));
    verdampfungsdruck.caption->setText(getLocalizedTextRec(TEXT_VERDAMPFUNGSDRUCK));
    verdampfungsdruck.symbol->setText(getLocalizedText(792, QStringLiteral("pd")));
    lblVerdampfungsart->setText(getLocalizedText(575, QStringLiteral("keine Verdampfung")));
    for (QLabel* l : {anlagenend.einheit, verdampfungsdruck.einheit})
        l->setText(getLocalizedTextRec(EINHEIT_BAR));
}

void TfrmSolaranlageDruecke::setExpertenmodus(bool aktiv) {
    TModellSeite::setExpertenmodus(aktiv);
    if (TSolaranlageDruecke* d = modell())
        d->setExpertenmodus(aktiv);
    ordneAn();
    aktualisiere();
}

void TfrmSolaranlageDruecke::ordneAn() {
    const TSolaranlageDruecke* d = modell();
    const bool experte = d ? d->getExpertenmodus() : isExpertenmodus();
    pnlVerdampfung->setVisible(experte);
    for (const TEingabeZeile* z : {&druckDiffUmwaelz, &mindestbetrieb, &anlagenend})
        z->panel->setVisible(experte);
    // The response pressure is always shown, so the lower panel always is.
    pnlDrueckeUnten->setVisible(true);
    int y = 10;
    for (QWidget* p : {pnlDrueckeOben, pnlVerdampfung})
        if (!p->isHidden()) {
            p->move(p->x(), y);
            y += p->height() + 10;
        }
    int r = 8;
    for (const TEingabeZeile* z : {&druckDiffUmwaelz, &mindestbetrieb, &ansprech, &anlagenend})
        if (!z->panel->isHidden()) {
            z->panel->move(z->panel->x(), r);
            r += ABSTAND;
        }
    pnlDrueckeUnten->setGeometry(pnlDrueckeUnten->x(), y, pnlDrueckeUnten->width(), r + 3);
}

void TfrmSolaranlageDruecke::showForm() {
    TModellSeite::showForm();
    if (isFirstShow())
        for (QWidget* p : {pnlDrueckeOben, pnlVerdampfung, pnlDrueckeUnten})
            fitPanelWidth(p);
    ordneAn();
}
