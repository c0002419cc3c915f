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
const t_LocalizedString TEXT_TYP{1302, QStringLiteral("Typ")};
const t_LocalizedString TEXT_LEISTUNG{607, QStringLiteral("Leistung")};
const t_LocalizedString TEXT_INHALT{1449, QStringLiteral("Inhalt")};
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
    lblTypVal = kopfLabel("lblTypVal", 50, 185, TEXT_TYP);
    lblLeistungVal = kopfLabel("lblLeistungVal", 240, 85, TEXT_LEISTUNG);
    lblInhaltVal = kopfLabel("lblInhaltVal", 330, 85, TEXT_INHALT);
    for (QLabel* l : {lblLeistungVal, lblInhaltVal})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    baueTyp(DETAIL_EDIT_X, 16, 270);
    lblLeistung = neuesLabel(pnlDetails, "lblLeistung", 10, 44, DETAIL_EDIT_X - 15, 21);
    edtLeistungVal = neueZahl(pnlDetails, "edtLeistungVal", QRect(DETAIL_EDIT_X, 44, 70, 21), etInteger, 0);
    lblEinhLeistung = neuesLabel(pnlDetails, "lblEinhLeistung", DETAIL_EDIT_X + 75, 47);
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
    lblTyp->setText(getLocalizedTextRec(TEXT_TYP));
    lblLeistung->setText(getLocalizedTextRec(TEXT_LEISTUNG));
    lblEinhLeistung->setText(getLocalizedTextRec(EINHEIT_KW));
    lblInhalt->setText(getLocalizedTextRec(TEXT_INHALT));
    lblEinhInhalt->setText(getLocalizedTextRec(EINHEIT_LITER));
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

TfrmKaltwassernetzErzeuger::TfrmKaltwassernetzErzeuger(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                                       t_enumProgrammteil programmteil,
                                                       bool formularIsErgebnis, bool withExpertenmodus)
    : THalterListenSeite(
          AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus,
          {erzeuger, [](const TKaltwassernetzErzeuger& e) { return zeigerListe(&e.getErzeugerElemente()); },
           [](TKaltwassernetzErzeuger& e) {
               e.addErzeugerElement();
               return e.anzahlElemente();
           },
           &TKaltwassernetzErzeuger::deleteErzeugerElement}) {
    setObjectName(QStringLiteral("TfrmKaltwassernetzErzeuger"));
    resize(400, 342);
    pnlRadGrid = neuesPanel(this, "pnlRadGrid", QRect(10, 10, 380, 100));
    pnlBottom = neuesPanel(this, "pnlBottom", QRect(10, 115, 380, 140));

    baueErgebnis(50);
    std::tie(lblErzGesamtLeistung, lblErzGesamtLeistungVal, lblErzEinhGesamtLeistung) =
        neueSummenZeile(pnlErgebnis, "lblErzGesamtLeistung", "lblErzGesamtLeistungVal",
                        "lblErzEinhGesamtLeistung", 4)
            .teile();
    std::tie(lblErzGesamtInhalt, lblErzGesamtInhaltVal, lblErzEinhGesamtInhalt) =
        neueSummenZeile(pnlErgebnis, "lblErzGesamtInhalt", "lblErzGesamtInhaltVal", "lblErzEinhGesamtInhalt",
                        25)
            .teile();
    QFont fett = pnlErgebnis->font();
    fett.setBold(true);
    pnlErgebnis->setFont(fett);

    bauePufferspeicher(58);

    pnlZusatz = neuesPanel(pnlBottom, "pnlZusatz", QRect(0, 101, 380, 36));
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
    const QString titel = getLocalizedTextRec(TEXT_KAELTEERZEUGER);
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    lblErzGesamtLeistung->setText(getLocalizedText(1310, QStringLiteral("Gesamtleistung")));
    lblErzEinhGesamtLeistung->setText(getLocalizedTextRec(EINHEIT_KW));
    lblErzGesamtInhalt->setText(getLocalizedText(1346, QStringLiteral("Gesamtinhalt")));
    lblErzEinhGesamtInhalt->setText(getLocalizedTextRec(EINHEIT_LITER));
    lblPufferspeicher->setText(getLocalizedText(857, QStringLiteral("Pufferspeicher")));
    lblEinhPufferspeicher->setText(getLocalizedTextRec(EINHEIT_LITER));
    chkErzEinzelabsicherung->setText(getLocalizedTextRec(TEXT_EINZELABSICHERUNG));
    frmRadGridTable->initTranslation();
}

void TfrmKaltwassernetzErzeuger::aktualisiereSeite(bool mitListe) {
    const TKaltwassernetzErzeuger* e = erzeuger();
    if (!e)
        return;
    if (mitListe)
        zeigeElemente();
    zeigeGebundeneWerte();
    lblErzGesamtLeistungVal->setText(zahlAnzeige(e->gesamtLeistung(), 0));
    lblErzGesamtInhaltVal->setText(zahlAnzeige(e->gesamtInhalt(0), 0));
    aenderePanelHoehe();
}

bool TfrmKaltwassernetzErzeuger::hatModell() const {
    return erzeuger() != nullptr && systemDesNetzes() != nullptr;
}

void TfrmKaltwassernetzErzeuger::showForm() {
    TQuiranStandardForm::showForm();
    if (isFirstShow()) {
        for (QWidget* p : {pnlErgebnis, pnlZusatz, pnlPufferspeicher})
            setPanelBackground(p, FARBE_RAHMEN, true, false, false);
        pnlZusatz->resize(pnlBottom->width(), pnlZusatz->height());
    }
    ueberpruefeEinheitPos(lblErzGesamtLeistungVal, lblErzEinhGesamtLeistung);
    ueberpruefeEinheitPos(lblErzGesamtInhaltVal, lblErzEinhGesamtInhalt);
    ueberpruefeEinheitPos(edtPufferspeicherVal, lblEinhPufferspeicher);
    zeigeElemente();
}
