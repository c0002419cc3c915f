/*
 * Collects the basic data of a pressure-boosting station: pumps, flow, power band, control,
 * connection and the basis of sizing. The constructor stacks six panels, bindeEingaben ties their
 * widgets to the input object, and zeige then derives from that object which choices are open and
 * whether the storage volume is shown. The list of connection sizes starts empty and is filled in
 * uebersetze, which rebuilds it for each language without losing the chosen line.
 */
#include "module_pages/wndQuiranDruckerhoehungEingabe.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "modules/DruckerhoehungBerechnung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The three headings go to gruppe, which titles the panels that hold radio buttons.
const t_LocalizedString TEXT_PUMPLEISTUNG{413, QStringLiteral("Elektrische Leistung der stärksten Pumpe")};
const t_LocalizedString TEXT_PUMPENREGELUNG{888, QStringLiteral("Regelung des Pumpenbetriebs")};
const t_LocalizedString TEXT_BERECHNUNGSART{302, QStringLiteral("Berechnung nach")};

constexpr int ZEILE = 34;
// Where the radio buttons of the power bands start, right of their band's text.
constexpr int PUMPLEISTUNG_RBO_X = 190;

// Qt makes radio buttons with the same parent exclude each other, so every question needs a panel
// of its own; two questions on one panel would clear each other's choice. The parent also owns the
// button and deletes it.
QRadioButton* neueWahl(QWidget* parent, const char* name, const QRect& geometrie) {
    auto* r = new QRadioButton(parent);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(geometrie);
    return r;
}

} // namespace

TfrmDruckerhoehungEingabe::TfrmDruckerhoehungEingabe(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getDruckerhoehung<>, &TDruckerhoehungBerechnung::getEingabe) {
    // At least 455 instead of the 443 of the sister pages, because the last panel reaches from 403
    // to 444.
    resize(443, qMax(height(), 455));

    // Two rows of 34 plus 16 give 84, so the panel ends at 95 and the next starts at 101. The same
    // gap of 6 lies between all panels below; a taller panel means moving every one after it.
    pnlOben = neuesPanel(this, "pnlOben", QRect(10, 11, PANEL_BREITE, 2 * ZEILE + 16));
    pumpenanzahl = neueEingabeZeile(
        pnlOben, {"pnlPumpenanzahl", "lblPumpenanzahl", nullptr, "edtPumpenanzahlVal", "lblEinhPumpenanzahl"},
        QRect(0, 8, PANEL_BREITE, ZEILE), etInteger, 0);
    volumenstrom = neueEingabeZeile(
        pnlOben, {"pnlVolumenstrom", "lblVolumenstrom", nullptr, "edtVolumenstromVal", "lblEinhVolumenstrom"},
        QRect(0, 8 + ZEILE, PANEL_BREITE, ZEILE), etFloat, 1);

    pnlPumpleistung = neuesPanel(this, "pnlPumpleistung", QRect(10, 101, PANEL_BREITE, 88));
    // Puts a band's text and its button on one line. The text starts at 15 and is 190 - 25 = 165
    // wide, so it ends at 180, 10 before the button.
    const auto band = [this](const char* lbl, const char* rbo, int y, QLabel*& label, QRadioButton*& wahl) {
        label = neuesLabel(pnlPumpleistung, lbl, 15, y, PUMPLEISTUNG_RBO_X - 25, 20);
        wahl = neueWahl(pnlPumpleistung, rbo,
                        QRect(PUMPLEISTUNG_RBO_X, y, PANEL_BREITE - PUMPLEISTUNG_RBO_X - 15, 20));
    };
    band("lblPumpleistungBis4", "rboPumpleistungBis4Val", 16, lblPumpleistungBis4, rboPumpleistungBis4Val);
    band("lblPumpleistungAb4", "rboPumpleistungAb4Val", 39, lblPumpleistungAb4, rboPumpleistungAb4Val);
    band("lblPumpleistungAb15", "rboPumpleistungAb15Val", 62, lblPumpleistungAb15, rboPumpleistungAb15Val);
    // The band's switchings per hour and the last band's bound are no words: they read alike in every
    // language.
    lblPumpleistungAb15->setText(QStringLiteral("> 15 kW"));
    rboPumpleistungBis4Val->setText(QStringLiteral("=> s= 20 1/h"));
    rboPumpleistungAb4Val->setText(QStringLiteral("=> s= 15 1/h"));
    rboPumpleistungAb15Val->setText(QStringLiteral("=> s= 10 1/h"));

    pnlPumpenregelung = neuesPanel(this, "pnlPumpenregelung", QRect(10, 195, PANEL_BREITE, 64));
    // These two share a panel and so form one choice, independent of the power bands above.
    rboPumpregelungKaskade = neueWahl(pnlPumpenregelung, "rboPumpregelungKaskade", QRect(15, 16, 370, 20));
    rboPumpregelungDrehzahl = neueWahl(pnlPumpenregelung, "rboPumpregelungDrehzahl", QRect(15, 38, 370, 20));

    pnlAnschluesse = neuesPanel(this, "pnlAnschluesse", QRect(10, 265, PANEL_BREITE, 62));
    lblAnschlussleitung = neuesLabel(pnlAnschluesse, "lblAnschlussleitung", 10, 6, ZEILE_SYMBOL_X - 15, 25);
    // Stays without entries until uebersetze fills it, since its lines depend on the language.
    cboAnschlussleitung = new QComboBox(pnlAnschluesse);
    cboAnschlussleitung->setObjectName(QStringLiteral("cboAnschlussleitung"));
    cboAnschlussleitung->setGeometry(ZEILE_EDIT_X, 8, 90, 21);
    chkZuleitung = new QCheckBox(pnlAnschluesse);
    chkZuleitung->setObjectName(QStringLiteral("chkZuleitung"));
    chkZuleitung->setGeometry(15, 36, 370, 20);

    pnlBerechnungsart = neuesPanel(this, "pnlBerechnungsart", QRect(10, 333, PANEL_BREITE, 64));
    rboBerechnungsart1988 = neueWahl(pnlBerechnungsart, "rboBerechnungsart1988", QRect(15, 16, 370, 20));
    rboBerechnungsartSpeichervolumen =
        neueWahl(pnlBerechnungsart, "rboBerechnungsartSpeichervolumen", QRect(15, 38, 370, 20));

    // The row has a panel to itself so that zeige can hide it as a whole, and it comes last so
    // that hiding it leaves no hole in the page.
    pnlBevorratungsmenge = neuesPanel(this, "pnlBevorratungsmenge", QRect(10, 403, PANEL_BREITE, 41));
    bevorratungsmenge = neueEingabeZeile(pnlBevorratungsmenge,
                                         {"pnlBevorratungsmengeZeile", "lblBevorratungsmenge", nullptr,
                                          "edtBevorratungsmengeVal", "lblEinhBevorratungsmenge"},
                                         zeilenGeometrie(8), etFloat, 0);

    gruppe(pnlPumpleistung, TEXT_PUMPLEISTUNG);
    gruppe(pnlPumpenregelung, TEXT_PUMPENREGELUNG);
    gruppe(pnlBerechnungsart, TEXT_BERECHNUNGSART);
    // Lists the three panels without a heading; the other three were handed to gruppe.
    richteEin({401, QStringLiteral("Eingabe")}, {pnlOben, pnlAnschluesse, pnlBevorratungsmenge});
}

void TfrmDruckerhoehungEingabe::bindeEingaben() {
    using E = TDruckerhoehungEingabe;
    namespace X = XmlDruckerhoehung;
    bindeZeilen({{pumpenanzahl, X::pumpenanzahl}, {volumenstrom, X::volumenstrom}});
    // The page edits the storage volume only while it is the basis of the sizing.
    E::Eingabewerte::Feld bevorratung = E::eingabewerte().feld(X::bevorratungsmenge);
    // The field is held by value, so replacing its reader and writer changes this page's copy only
    // and leaves the entry in the shared table as it was. Both are replaced together, so that
    // reading and writing pass the same false.
    bevorratung.lesen = [](const E& e) { return e.getBevorratungsmenge(false); };
    bevorratung.setzen = [](E& e, double v) { return e.setBevorratungsmenge(v, false); };
    bindeZeile(bevorratungsmenge, bevorratung, TUebernahme::WennGeaendert);
    // The three buttons share one getter and setter and differ only in the value they stand for. A
    // button bound to the wrong constant would still compile but store another band.
    bindeWahl(rboPumpleistungBis4Val, &E::getPumpenleistung, &E::setPumpenleistung, BIS4KW);
    bindeWahl(rboPumpleistungAb4Val, &E::getPumpenleistung, &E::setPumpenleistung, AB4KW);
    bindeWahl(rboPumpleistungAb15Val, &E::getPumpenleistung, &E::setPumpenleistung, AB15KW);
    bindeWahl(rboPumpregelungKaskade, &E::getPumpenregelung, &E::setPumpenregelung, KASKADE);
    bindeWahl(rboPumpregelungDrehzahl, &E::getPumpenregelung, &E::setPumpenregelung, DREHZAHLGEREGELT);
    bindeAuswahl(cboAnschlussleitung, &E::getAnschlussleitungGewaehlt, &E::setAnschlussleitungGewaehlt);
    bindeSchalter(chkZuleitung, &E::getZuleitungUnmittelbar, &E::setZuleitungUnmittelbar);
    // The choice made here feeds back into zeige, which asks the object whether the storage volume
    // matters.
    bindeWahl(rboBerechnungsart1988, &E::getBerechnungsart, &E::setBerechnungsart, DIN1988);
    bindeWahl(rboBerechnungsartSpeichervolumen, &E::getBerechnungsart, &E::setBerechnungsart,
              SPEICHERVOLUMENVORGABE);
    // The band texts are labels beside the buttons, so they are listed too; otherwise only the
    // buttons would lead to this help.
    hilfe->setze(
        {lblPumpleistungBis4, lblPumpleistungAb4, lblPumpleistungAb15, rboPumpleistungBis4Val,
         rboPumpleistungAb4Val, rboPumpleistungAb15Val},
        {keinText,
         {2013, QStringLiteral("Geben Sie die elektrische Leistung der stärksten Pumpe in kW an. Nach "
                               "DIN 1988 T5 bestimmt sie die theoretisch zulässige Schalthäufigkeit der "
                               "Pumpe.")},
         {}});
    hilfe->setze({rboPumpregelungKaskade, rboPumpregelungDrehzahl},
                 {keinText,
                  {2014, QStringLiteral("Wählen Sie die Art der Pumpenregelung der Druckerhöhungsanlage.")},
                  {}});
    hilfe->setze({chkZuleitung},
                 {keinText,
                  {2016, QStringLiteral("Ist die Saugseite der Druckerhöhungsanlage unmittelbar an das "
                                        "Versorgungsnetz angeschlossen?")},
                  {}});
    hilfe->setze({lblAnschlussleitung, cboAnschlussleitung},
                 {keinText,
                  {2015, QStringLiteral("Welche Nennweite hat der Anschluss auf der Saugseite der "
                                        "Druckerhöhungsanlage?")},
                  {}});
    hilfe->setze(
        {rboBerechnungsart1988, rboBerechnungsartSpeichervolumen},
        {keinText,
         {2017,
          QStringLiteral("Wählen Sie, nach welchem Grundsatz die Größe des Membranausdehnungsgefäßes auf "
                         "der Druckseite der Druckerhöhungsanlage berechnet wird. (Die Berechnung nach "
                         "DIN 1988 wird in diesem Programm nur für kaskadengeregelte Anlagen angewendet.)")},
         {}});
}

// Works from the object's state alone, so it can run after any change. With cascade control the
// DIN 1988 button is open; with speed control it is disabled, but its mark is not touched here.
void TfrmDruckerhoehungEingabe::zeige(const TDruckerhoehungEingabe& e) {
    // Speed-controlled stations are sized from the storage volume only.
    rboBerechnungsart1988->setEnabled(e.getPumpenregelung() != DREHZAHLGEREGELT);
    // The object decides whether the volume is relevant, so the page need not repeat the rule for
    // it.
    pnlBevorratungsmenge->setVisible(e.isBevorratungsmengeRelevant());
}

// The last power band and the switching rates are missing here because the constructor sets them
// once for all languages.
void TfrmDruckerhoehungEingabe::uebersetze() {
    lblAnschlussleitung->setText(getLocalizedText(237, QStringLiteral("Nennweite der Anschlussleitung")));
    chkZuleitung->setText(getLocalizedText(1054, QStringLiteral("Zuleitung als unmittelbarer Anschluss")));
    lblPumpleistungBis4->setText(getLocalizedText(178, QStringLiteral("> 0 und <= 4 kW")));
    lblPumpleistungAb4->setText(getLocalizedText(179, QStringLiteral("> 4 und <= 15 kW")));
    rboPumpregelungKaskade->setText(getLocalizedText(567, QStringLiteral("Kaskade")));
    rboPumpregelungDrehzahl->setText(getLocalizedText(362, QStringLiteral("drehzahlgeregelt")));
    rboBerechnungsart1988->setText(getLocalizedText(358, QStringLiteral("DIN 1988/DVGW Arbeitsblatt 314")));
    rboBerechnungsartSpeichervolumen->setText(
        getLocalizedText(939, QStringLiteral("Speichervolumenvorgabe")));

    // The list in the new language keeps the chosen line.
    const QSignalBlocker sperre(cboAnschlussleitung);
    // Has to be read before the list is cleared, as clearing sets the index to -1. The blocker
    // above holds until the function ends; without it, the index changes during the rebuild would
    // be signalled as if the user had chosen another size.
    const int gewaehlt = cboAnschlussleitung->currentIndex();
    const TQuiranTools* tools = getToolsInstance();
    cboAnschlussleitung->clear();
    // The loop index is also the line's position in the list, so line i shows pipe size i in every
    // language.
    for (int i = 0; i < ANZAHL_ROHR_DNS; ++i)
        cboAnschlussleitung->addItem(TDruckerhoehungEingabe::translateRohrDN(tools, i));
    cboAnschlussleitung->setCurrentIndex(gewaehlt);
}
