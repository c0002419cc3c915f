#include "module_pages/wndQuiranSchnellauslegungEingabe.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "heating/AusdehnungDruecke.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>

namespace {

using M = TSchnellauslegungBerechnung;

const t_LocalizedString TEXT_STATISCH{948, QStringLiteral("Statischer druck")};
const t_LocalizedString TEXT_MINDESTBETRIEB{1355, QStringLiteral("Mindestbetriebsdruck")};
const t_LocalizedString TEXT_ANSPRECH{242, QStringLiteral("Ansprechdruck Sicherheitsventil")};

} // namespace

TfrmSchnellauslegungEingabe::TfrmSchnellauslegungEingabe(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, [] {
          const TQuiranTools* tools = getToolsInstance();
          return tools ? tools->getSchnellauslegung() : nullptr;
      }) {
    resize(443, qMax(height(), 443));

    pnlDruecke = neuesPanel(this, "pnlDruecke", QRect(10, 11, PANEL_BREITE, 113));
    const auto druck = [this](const TEingabeZeilenNamen& namen, int y) {
        return neueEingabeZeile(pnlDruecke, namen, zeilenGeometrie(y), etFloat, 1);
    };
    druckStatisch = druck({"pnlDruckStatisch", "lblDruckStatisch", "lblBezStaDruck", "edtDruckStatisch",
                           "lblDruckEinhStatisch"},
                          10);
    druckMindestbetrieb = druck({"pnlDruckMindestbetrieb", "lblDruckMindestbetrieb", "lblBezMindest",
                                 "edtDruckMindestbetrieb", "lblDruckEinhMindestbetrieb"},
                                44);
    druckAnsprech = druck(
        {"pnlDruckAnsprech", "lblDruckAnsprech", nullptr, "edtDruckAnsprech", "lblDruckEinhAnsprech"}, 78);

    pnlSonstiges = neuesPanel(this, "pnlSonstiges", QRect(10, 134, PANEL_BREITE, 113));
    tempeRegler = neueEingabeZeile(
        pnlSonstiges, {"pnlTempeRegler", "lblTempeRegler", nullptr, "edtTempeRegler", "lblTempeEinhRegler"},
        zeilenGeometrie(10), etFloat, 0);
    erzeugerleistung = neueEingabeZeile(pnlSonstiges,
                                        {"pnlErzeugerleistung", "lblErzeugerleistung", nullptr,
                                         "edtErzeugerleistungVal", "lblEinhErzeugerleistung"},
                                        zeilenGeometrie(44), etInteger, 0);
    anlageninhalt = neueEingabeZeile(
        pnlSonstiges,
        {"pnlAnlageninhalt", "lblAnlageninhalt", nullptr, "edtAnlageninhaltVal", "lblEinhAnlageninhalt"},
        zeilenGeometrie(78), etFloat, 0);

    // The pressures are bound by hand, so their units are placed here.
    for (const TEingabeZeile* z : {&druckStatisch, &druckMindestbetrieb, &druckAnsprech})
        einheitNeben(*z);
    bildFolgtWerten = false;
    richteEin({401, QStringLiteral("Eingabe")}, {pnlDruecke, pnlSonstiges});
}

void TfrmSchnellauslegungEingabe::bindeEingaben() {
    // The setters clamp and correct without asking, and what they would say is not shown: the corrected
    // value comes back into its edit.
    bindeZahl(
        druckStatisch.edt, [](const M& m) { return m.getDruecke()->getStatisch(); },
        [](M& m, double v) { m.getDruecke()->setStatisch(v); }, TUebernahme::Immer);
    bindeZahl(
        druckMindestbetrieb.edt, [](const M& m) { return m.getDruecke()->getMindestbetrieb(); },
        [](M& m, double v) { m.getDruecke()->setMindestbetrieb(v, false); }, TUebernahme::Immer);
    bindeZahl(
        druckAnsprech.edt, [](const M& m) { return m.getDruecke()->getAnsprech(); },
        [](M& m, double v) { m.getDruecke()->setAnsprech(v, false); }, TUebernahme::Immer);
    using S = TSchnellauslegungSonstigerInput;
    namespace X = XmlSchnellauslegung;
    const auto zeile = [this](const TEingabeZeile& z, QLatin1String tag, TUebernahme art) {
        S::Eingabewerte::Feld feld = S::eingabewerte().feld(tag);
        feld.setzen = [setzen = feld.setzen](S& s, double v) {
            setzen(s, v);
            return keinDialog;
        };
        // The figures are shown whole.
        feld.wert.anzeige = 0;
        bindeZeile(z, feld, art, nullptr, [](auto& m) { return m.getSonstigerInput(); });
    };
    zeile(tempeRegler, X::regler, TUebernahme::Immer);
    // Every output the setter takes resets the content to that output's smallest one: an output given
    // again as it stands must leave the user's content alone.
    zeile(erzeugerleistung, X::erzeugerleistung, TUebernahme::WennGeaendert);
    zeile(anlageninhalt, X::anlageninhalt, TUebernahme::Immer);
}

void TfrmSchnellauslegungEingabe::zeige(const M& m) {
    setColorForManualEditField(druckMindestbetrieb.edt, m.getDruecke()->isManualMindestbetrieb());
    setColorForManualEditField(druckAnsprech.edt, m.getDruecke()->isManualAnsprech());
}

void TfrmSchnellauslegungEingabe::uebersetze() {
    druckStatisch.caption->setText(getLocalizedTextRec(TEXT_STATISCH));
    druckStatisch.symbol->setText(getLocalizedText(801, QStringLiteral("pst")));
    druckMindestbetrieb.caption->setText(getLocalizedTextRec(TEXT_MINDESTBETRIEB));
    druckMindestbetrieb.symbol->setText(getLocalizedText(798, QStringLiteral("po")));
    druckAnsprech.caption->setText(getLocalizedTextRec(TEXT_ANSPRECH));
    for (const TEingabeZeile* z : {&druckStatisch, &druckMindestbetrieb, &druckAnsprech})
        z->einheit->setText(getLocalizedTextRec(EINHEIT_BAR));
}
