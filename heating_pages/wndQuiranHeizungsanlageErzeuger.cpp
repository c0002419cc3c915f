#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "shell/QuiranEinheiten.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace {

// The generator types in the order of their type numbers.
const t_LocalizedString ERZEUGER_TYPEN[] = {
    {2128, QStringLiteral("Gusskessel/atm. Brenner")},
    {2129, QStringLiteral("Gusskessel/Gebläsebrenner")},
    {2130, QStringLiteral("Stahlkessel/Gebläsebrenner")},
    {2131, QStringLiteral("Stahlkessel/Festbrennstoff")},
    {3046, QStringLiteral("Brennwertkessel/wandhäng.")},
    {2132, QStringLiteral("Wärmeübertrager")},
    {2133, QStringLiteral("BHKW")},
    {2134, QStringLiteral("Wärmepumpe")},
};

const t_LocalizedString TEXT_ERZEUGER{1018, QStringLiteral("Wärmeerzeuger")};
const t_LocalizedString TEXT_LEISTUNG{607, QStringLiteral("Leistung")};
const t_LocalizedString TEXT_BEKANNT{297, QStringLiteral("bekannt")};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmHeizungsanlageErzeugerElement::TfrmHeizungsanlageErzeugerElement(QWidget* AOwner)
    : TInhaltsZeile(AOwner, 435, 122, {2779, QStringLiteral("Nr")}) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageErzeugerElement"));
    kopfTyp(50, 185);
    lblLeistungVal = kopfLabel("lblLeistungVal", 240, 85, TEXT_LEISTUNG);
    lblLeistungVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kopfInhalt(330, 85);

    baueTyp(DETAIL_EDIT_X, 16, 270);
    std::tie(lblLeistung, edtLeistungVal, lblEinhLeistung) =
        zahlZeile({"lblLeistung", "edtLeistungVal", "lblEinhLeistung"}, DETAIL_EDIT_X, 44, etInteger, 0)
            .teile();
    baueInhalt(DETAIL_EDIT_X, 70);
    baueInhaltBekannt(QRect(DETAIL_EDIT_X + 130, 70, 140, 21), TEXT_BEKANNT);
    std::tie(lblPrimaertemperatur, edtPrimaertemperaturVal, lblEinhPrimaertemperatur) =
        zahlZeile({"lblPrimaertemperatur", "edtPrimaertemperaturVal", "lblEinhPrimaertemperatur"},
                  DETAIL_EDIT_X, 96, etFloat, 0)
            .teile();
    detailHoeheGanz = pnlDetails->height();

    fokusBeiKlick({{lblTypVal, cboTyp}, {lblLeistungVal, edtLeistungVal}, {lblInhaltVal, edtInhaltVal}});

    using E = TAusdehnungErzeugerElement;
    bindeAuswahl(cboTyp, &E::getNameID, &E::setNameID);
    // Leaving a field unchanged (within its decimals) must not ask the relief-tank question again.
    bindeGanzzahl(edtLeistungVal, &E::getLeistung, &E::setLeistung, TUebernahme::WennGeaendert);
    bindeZahl(edtInhaltVal, &E::getInhalt, &E::setInhalt, TUebernahme::WennGeaendert);
    bindeSchalter(chkInhaltBekannt, &E::getInhaltManuell, &E::setInhaltManuell);
    bindeZahl(edtPrimaertemperaturVal, &E::getPrimaertemperatur, &E::setPrimaertemperatur,
              TUebernahme::WennGeaendert);

    hilfe->setze({lblLeistungVal, lblLeistung, edtLeistungVal, lblEinhLeistung},
                 {TEXT_LEISTUNG, {2099, QStringLiteral("Hilfetext für Leistung der Wärmeerzeuger")}, {}});
    hilfe->setze(
        {lblNrVal},
        {{2779, QStringLiteral("Nr")}, {1120, QStringLiteral("Hilfetext für Nr des Wärmeerzeugers")}, {}});
    hilfe->setze({lblTypVal, lblTyp, cboTyp},
                 {TEXT_TYP, {1779, QStringLiteral("Hilfetext für den Typ der Wärmeerzeuger")}, {}});
    hilfe->setze({lblInhaltVal, lblInhalt, edtInhaltVal, lblEinhInhalt},
                 {TEXT_INHALT, {2098, QStringLiteral("Hilfetext für den Inhalt der Wärmeerzeuger")}, {}});
    hilfe->setze({lblPrimaertemperatur, edtPrimaertemperaturVal, lblEinhPrimaertemperatur},
                 {{812, QStringLiteral("Primärtemp.")},
                  {2009, QStringLiteral("Hilfetext für Primärtemp der Wärmeerzeuger")},
                  {}});
    hilfe->setze({chkInhaltBekannt},
                 {TEXT_BEKANNT, {1119, QStringLiteral("Hilfetext für <bekannt> der Wärmeerzeuger")}, {}});
    initLayout();
}

void TfrmHeizungsanlageErzeugerElement::initTranslation() {
    // Refilled without a change handler and with the element's type shown again at once.
    fuelleAuswahl(cboTyp, QList<t_LocalizedString>(std::begin(ERZEUGER_TYPEN), std::end(ERZEUGER_TYPEN)));
    uebersetzeInhalt();
    lblLeistung->setText(getLocalizedTextRec(TEXT_LEISTUNG));
    lblEinhLeistung->setText(getLocalizedTextRec(EINHEIT_KW));
    lblPrimaertemperatur->setText(getLocalizedText(812, QStringLiteral("Primärtemperatur")));
    lblEinhPrimaertemperatur->setText(getLocalizedText(743, QStringLiteral("°C")));
    for (QLabel* l : {lblEinhLeistung, lblEinhInhalt, lblEinhPrimaertemperatur})
        l->adjustSize();
    bindungen().zeigeWert(cboTyp);
}

void TfrmHeizungsanlageErzeugerElement::zeigeElement(const TAusdehnungErzeugerElement& e) {
    if (cboTyp->count() == 0)
        initTranslation();
    setzeGekuerzt(lblTypVal, getLocalizedTextRec(e.getTypDescription()));
    lblLeistungVal->setText(zahlMitEinheit(e.getLeistung(), 0, EINHEIT_KW));
    lblInhaltVal->setText(zahlMitEinheit(e.getInhalt(), 0, EINHEIT_L));
    bindungen().zeigeWerte();
    const bool primaer = e.isPrimaertemperaturVisible();
    for (QWidget* w :
         {static_cast<QWidget*>(lblPrimaertemperatur), static_cast<QWidget*>(edtPrimaertemperaturVal),
          static_cast<QWidget*>(lblEinhPrimaertemperatur)})
        w->setVisible(primaer);
    // Without the primary temperature the details end below the content.
    const int hoehe = primaer ? detailHoeheGanz : detailHoeheGanz - 26;
    if (pnlDetails->height() != hoehe) {
        pnlDetails->resize(pnlDetails->width(), hoehe);
        setActive(isActivated(), true);
    }
}

// ---------------------------------------------------------------------------------------------------
// Page

TfrmHeizungsanlageErzeuger::TfrmHeizungsanlageErzeuger(const TSeitenRahmen& rahmen)
    : THalterListenSeite(rahmen,
                         {[] {
                              const TAusdehnungBerechnung* h = heizungsanlage();
                              return h ? h->getErzeuger() : nullptr;
                          },
                          [](const TAusdehnungErzeuger& e) { return zeigerListe(&e.getErzeugerElemente()); },
                          [this](TAusdehnungErzeuger& e) {
                              hinweisNachHinzufuegen = e.addErzeugerElement();
                              return e.anzahlElemente();
                          },
                          &TAusdehnungErzeuger::deleteErzeugerElement}) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageErzeuger"));
    showStandardImg = false;
    baueSeite(215);

    baueSummen(50,
               {{{"lblErzGesamtLeistung", "lblErzGesamtLeistungVal", "lblErzEinhGesamtLeistung"},
                 {1310, QStringLiteral("Gesamtleistung")},
                 EINHEIT_KW,
                 [](const TAusdehnungErzeuger& e) { return zahlAnzeige(e.gesamtLeistung(), 0); }},
                {{"lblErzGesamtInhalt", "lblErzGesamtInhaltVal", "lblErzEinhGesamtInhalt"},
                 {1346, QStringLiteral("Gesamtinhalt")},
                 EINHEIT_LITER,
                 [](const TAusdehnungErzeuger& e) { return zahlAnzeige(e.gesamtInhalt(0, true), 0); }}},
               false);
    lblErzGesamtLeistungVal = summe(0).wert;
    lblErzGesamtInhaltVal = summe(1).wert;
    bauePufferspeicher(58, {1520, QStringLiteral("Pufferspeicher")});

    baueZusatz(100);
    chkErzEinzelabsicherung = new QCheckBox(pnlZusatz);
    chkErzEinzelabsicherung->setObjectName(QStringLiteral("chkErzEinzelabsicherung"));
    chkErzEinzelabsicherung->setGeometry(10, 8, 350, 20);
    chkP70Loesung = new QCheckBox(pnlZusatz);
    chkP70Loesung->setObjectName(QStringLiteral("chkP70Loesung"));
    chkP70Loesung->setGeometry(30, 30, 330, 20);
    pnlEntspannungstoepfeVermeiden =
        neuesPanel(pnlZusatz, "pnlEntspannungstoepfeVermeiden", QRect(10, 54, 360, 36));
    chkEntspannungstoepfeVermeiden = new QCheckBox(pnlEntspannungstoepfeVermeiden);
    chkEntspannungstoepfeVermeiden->setObjectName(QStringLiteral("chkEntspannungstoepfeVermeiden"));
    chkEntspannungstoepfeVermeiden->setGeometry(0, 0, 20, 20);
    // The option's text is too long for one line of a check box.
    lblEntspannungstoepfeVermeiden =
        neuesLabel(pnlEntspannungstoepfeVermeiden, "lblEntspannungstoepfeVermeiden", 22, 0, 336, 36);
    lblEntspannungstoepfeVermeiden->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    klickAufLabelKlicktBox(lblEntspannungstoepfeVermeiden, chkEntspannungstoepfeVermeiden);

    // The plant keeps at least one heat generator.
    loeschSchutz = TLoeschSchutz::LetztesBleibt;
    baueListe(TEXT_ERZEUGER, {3083, QStringLiteral("Wärmeerzeuger hinzufügen")}, ELEMENTE_JE_SEITE);
    breitenTeile = {frmRadGridTable, pnlBottom, pnlErgebnis, pnlPufferspeicher, pnlZusatz};
    pnlLetztes = pnlZusatz;

    using E = TAusdehnungErzeuger;
    const TModellBindung<E> b(bindungen(), [this] { return halter(); });
    b.bindeSchalter(chkErzEinzelabsicherung, &E::getEinzelabsicherung, &E::setEinzelabsicherung);
    b.bindeSchalter(chkP70Loesung, &E::getP70Loesung, &E::setP70Loesung);
    b.bindeSchalter(chkEntspannungstoepfeVermeiden, &E::getVermeideEntspannungstopf,
                    &E::setVermeideEntspannungstopf);
    // The buffer belongs to the system; every change of it calls the setter, which clamps.
    TModellBindung<TAusdehnungSystem>(bindungen(),
                                      [] {
                                          const TAusdehnungBerechnung* h = heizungsanlage();
                                          return h ? h->getSystem() : nullptr;
                                      })
        .bindeZahl(edtPufferspeicherVal, &TAusdehnungSystem::getPufferspeicher,
                   &TAusdehnungSystem::setPufferspeicher, TUebernahme::Immer);

    hilfe = new THilfetexte(this, false);
    const TSummenZeile& leistung = summe(0);
    const TSummenZeile& inhalt = summe(1);
    hilfe->setze({leistung.caption, leistung.wert, leistung.einheit},
                 {{1672, QStringLiteral("Gesamtleistung")},
                  {1083, QStringLiteral("Summe der Wärmeerzeugereinzelleistungen")},
                  {}});
    hilfe->setze({inhalt.caption, inhalt.wert, inhalt.einheit},
                 {{475, QStringLiteral("Gesamtinhalt")},
                  {1082, QStringLiteral("Summe der Wärmeerzeugerwasserinhalte")},
                  {}});
    hilfe->setze({chkErzEinzelabsicherung}, {{1653, QStringLiteral("Einzelabsicherung")},
                                             {1904, QStringLiteral("Hilfetext Einzelabsicherung")},
                                             {}});
    hilfe->setze(
        {chkP70Loesung},
        {{1484, QStringLiteral("70%-Lösung")}, {1912, QStringLiteral("Hilfetext zur P70 Lösung")}, {}});
    setzeStandardeigenschaften(this);
    initTranslation();
}

void TfrmHeizungsanlageErzeuger::initTranslation() {
    uebersetzeListe();
    chkErzEinzelabsicherung->setText(getLocalizedText(1653, QStringLiteral("Einzelabsicherung")));
    chkP70Loesung->setText(getLocalizedText(1484, QStringLiteral("70%-Lösung")));
    lblEntspannungstoepfeVermeiden->setText(getLocalizedText(
        434, QStringLiteral("Entspannungstöpfe am Sicherheitsventil der Wärmeerzeuger vermeiden "
                            "wenn dies möglich ist.")));
}

void TfrmHeizungsanlageErzeuger::zeigeZusatz(const TAusdehnungErzeuger& e) {
    const bool entspannung = e.isEntspannungstopfVisible();
    chkEntspannungstoepfeVermeiden->setEnabled(entspannung);
    pnlEntspannungstoepfeVermeiden->setVisible(entspannung);
    const QWidget* letzte =
        entspannung ? pnlEntspannungstoepfeVermeiden : static_cast<QWidget*>(chkP70Loesung);
    pnlZusatz->resize(pnlZusatz->width(), letzte->y() + letzte->height() + 5 + (isFirstShow() ? 0 : 1));
    chkP70Loesung->setEnabled(e.isP70LoesungMoeglich());
    drawPageImage();
}

void TfrmHeizungsanlageErzeuger::zeichneBild(QPainter& canvas, QRect& clientRect) {
    heizungsanlage()->zeichneEntwurf(&canvas, clientRect);
}
