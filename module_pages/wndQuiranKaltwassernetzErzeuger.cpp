#include "module_pages/wndQuiranKaltwassernetzErzeuger.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "shell/QuiranEinheiten.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

const t_LocalizedString TEXT_KAELTEERZEUGER{2858, QStringLiteral("Kälteerzeuger")};
const t_LocalizedString TEXT_LEISTUNG{607, QStringLiteral("Leistung")};
const t_LocalizedString TEXT_NR{2884, QStringLiteral("Nr")};
const t_LocalizedString TEXT_EINZELABSICHERUNG{1653, QStringLiteral("Einzelabsicherung")};

TKaltwassernetzBerechnung* kaltwassernetz() {
    return kaltwassernetzDesProjekts(getToolsInstance());
}

TKaltwassernetzErzeuger* erzeuger() {
    const TKaltwassernetzBerechnung* netz = kaltwassernetz();
    return netz ? netz->getErzeuger() : nullptr;
}

TKaltwassernetzSystem* systemDesNetzes() {
    const TKaltwassernetzBerechnung* netz = kaltwassernetz();
    return netz ? netz->getSystem() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmKaltwassernetzErzeugerElement::TfrmKaltwassernetzErzeugerElement(QWidget* AOwner)
    : TInhaltsZeile(AOwner, 435, 100, TEXT_NR) {
    setObjectName(QStringLiteral("TfrmKaltwassernetzErzeugerElement"));
    kopfTyp(50, 185);
    lblLeistungVal = kopfLabel("lblLeistungVal", 240, 85, TEXT_LEISTUNG);
    lblLeistungVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kopfInhalt(330, 85);

    baueTyp(DETAIL_EDIT_X, 16, 270);
    std::tie(lblLeistung, edtLeistungVal, lblEinhLeistung) =
        zahlZeile({"lblLeistung", "edtLeistungVal", "lblEinhLeistung"}, DETAIL_EDIT_X, 44, etInteger, 0)
            .teile();
    baueInhalt(DETAIL_EDIT_X, 70);
    fokusBeiKlick({{lblTypVal, cboTyp}, {lblLeistungVal, edtLeistungVal}, {lblInhaltVal, edtInhaltVal}});

    using E = TKaltwassernetzErzeugerElement;
    // A stored type outside the kinds selects nothing and stays until the user picks one.
    bindeAuswahl(cboTyp, &E::getTyp,
                 [](E& e, int typ) { return e.setTyp(static_cast<t_enumKaltwasserErzeugertyp>(typ)); });
    bindeGanzzahl(edtLeistungVal, &E::getLeistung, &E::setLeistung, TUebernahme::WennGeaendert);
    // A content left as shown (within its decimals) keeps a typed water reserve.
    bindeZahl(edtInhaltVal, &E::getInhalt, &E::setInhalt, TUebernahme::WennGeaendert);

    hilfe->setze({lblLeistung, edtLeistungVal, lblLeistungVal, lblEinhLeistung},
                 {TEXT_LEISTUNG,
                  {2061, QStringLiteral("Geben Sie die Kälteleistung des Kälteerzeugers in kW ein.")},
                  {}});
    hilfe->setze({lblInhalt, edtInhaltVal, lblInhaltVal, lblEinhInhalt},
                 {TEXT_INHALT,
                  {2067, QStringLiteral("Geben Sie den Wasserinhalt der Kälte-/Kühlmaschine in Litern ein.")},
                  {}});
    hilfe->setze({lblNrVal}, {TEXT_NR, {564, QStringLiteral("Kältemaschine/Kühlturm Nr.")}, {}});
    initLayout();
}

void TfrmKaltwassernetzErzeugerElement::initTranslation() {
    // Refilled without a change handler and with the element's type shown again at once.
    const QSignalBlocker sperre(cboTyp);
    cboTyp->clear();
    for (int typ = 0; typ < ANZAHL_KALTWASSER_ERZEUGERTYPEN; ++typ)
        cboTyp->addItem(getLocalizedTextRec(kaltwasserErzeugertypText(typ)));
    uebersetzeInhalt();
    lblLeistung->setText(getLocalizedTextRec(TEXT_LEISTUNG));
    lblEinhLeistung->setText(getLocalizedTextRec(EINHEIT_KW));
    for (QLabel* l : {lblEinhLeistung, lblEinhInhalt})
        l->adjustSize();
    bindungen().zeigeWert(cboTyp);
}

void TfrmKaltwassernetzErzeugerElement::zeigeElement(const TKaltwassernetzErzeugerElement& e) {
    if (cboTyp->count() == 0)
        initTranslation();
    setzeGekuerzt(lblTypVal, e.getTypText());
    lblLeistungVal->setText(zahlMitEinheit(e.getLeistung(), 0, EINHEIT_KW));
    lblInhaltVal->setText(zahlMitEinheit(e.getInhalt(), 0, EINHEIT_LITER));
    bindungen().zeigeWerte();
    // A stored type outside the kinds selects no item rather than keeping the one shown before.
    const int typ = int(e.getTyp());
    if (typ < 0 || typ >= cboTyp->count()) {
        const QSignalBlocker sperre(cboTyp);
        cboTyp->setCurrentIndex(-1);
    }
}

// ---------------------------------------------------------------------------------------------------
// Page

TfrmKaltwassernetzErzeuger::TfrmKaltwassernetzErzeuger(const TSeitenRahmen& rahmen)
    : THalterListenSeite(
          rahmen,
          {erzeuger, [](const TKaltwassernetzErzeuger& e) { return zeigerListe(&e.getErzeugerElemente()); },
           [](TKaltwassernetzErzeuger& e) {
               e.addErzeugerElement();
               return e.anzahlElemente();
           },
           &TKaltwassernetzErzeuger::deleteErzeugerElement}) {
    setObjectName(QStringLiteral("TfrmKaltwassernetzErzeuger"));
    baueSeite(140);

    baueSummen(50,
               {{{"lblErzGesamtLeistung", "lblErzGesamtLeistungVal", "lblErzEinhGesamtLeistung"},
                 {1310, QStringLiteral("Gesamtleistung")},
                 EINHEIT_KW,
                 [](const TKaltwassernetzErzeuger& e) { return zahlAnzeige(e.gesamtLeistung(), 0); }},
                {{"lblErzGesamtInhalt", "lblErzGesamtInhaltVal", "lblErzEinhGesamtInhalt"},
                 {1346, QStringLiteral("Gesamtinhalt")},
                 EINHEIT_LITER,
                 [](const TKaltwassernetzErzeuger& e) { return zahlAnzeige(e.gesamtInhalt(0), 0); }}},
               true);
    lblErzGesamtLeistungVal = summe(0).wert;
    lblErzGesamtInhaltVal = summe(1).wert;
    bauePufferspeicher(58, {857, QStringLiteral("Pufferspeicher")});

    baueZusatz(36);
    chkErzEinzelabsicherung = new QCheckBox(pnlZusatz);
    chkErzEinzelabsicherung->setObjectName(QStringLiteral("chkErzEinzelabsicherung"));
    chkErzEinzelabsicherung->setGeometry(10, 8, 350, 20);

    // The network keeps at least one generator.
    loeschSchutz = TLoeschSchutz::LetztesBleibt;
    baueListe(TEXT_KAELTEERZEUGER, {3216, QStringLiteral("Kälteerzeuger hinzufügen")}, ELEMENTE_JE_SEITE);
    breitenTeile = {frmRadGridTable, pnlBottom, pnlErgebnis, pnlPufferspeicher, pnlZusatz};
    pnlLetztes = pnlZusatz;

    // The sizing follows the switch at the next calculation; it asks nothing.
    TModellBindung<TKaltwassernetzErzeuger>(bindungen(), erzeuger)
        .bindeSchalter(chkErzEinzelabsicherung, &TKaltwassernetzErzeuger::getEinzelabsicherung,
                       &TKaltwassernetzErzeuger::setEinzelabsicherung);
    TModellBindung<TKaltwassernetzSystem>(bindungen(), systemDesNetzes)
        .bindeZahl(edtPufferspeicherVal, &TKaltwassernetzSystem::getPufferspeicher,
                   &TKaltwassernetzSystem::setPufferspeicher, TUebernahme::WennGeaendert);

    hilfe = new THilfetexte(this, false);
    hilfe->setze({lblPufferspeicher, edtPufferspeicherVal, lblEinhPufferspeicher},
                 {{1520, QStringLiteral("Pufferspeicher")},
                  {1945, QStringLiteral("Geben Sie den Inhalt des Pufferspeichers in Litern ein.")},
                  {}});
    hilfe->setze({chkErzEinzelabsicherung},
                 {TEXT_EINZELABSICHERUNG,
                  {2055, QStringLiteral("Wünschen Sie eine Einzelabsicherung der Kältemaschinen?")},
                  {}});
    setzeStandardeigenschaften(this);
    initTranslation();
}

void TfrmKaltwassernetzErzeuger::initTranslation() {
    uebersetzeListe();
    chkErzEinzelabsicherung->setText(getLocalizedTextRec(TEXT_EINZELABSICHERUNG));
}

bool TfrmKaltwassernetzErzeuger::hatModell() const {
    return erzeuger() != nullptr && systemDesNetzes() != nullptr;
}
