#include "heating_pages/wndQuiranHeizungsanlageSystem.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "heating_pages/wndQuiranHeizungsanlageHeizflaechenFBH.h"
#include "heating_pages/wndQuiranSolaranlageSystemFernleitungen.h"
#include "shell/QuiranEinheiten.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The consumer types in the order of their type numbers.
const t_LocalizedString VERBRAUCHER_TYPEN[] = {
    {944, QStringLiteral("Stahl-/Röhrenradiatoren")},
    {490, QStringLiteral("Gussradiatoren")},
    {772, QStringLiteral("Plattenheizkörper")},
    {587, QStringLiteral("Konvektoren")},
    {621, QStringLiteral("Lüftung")},
    {3047, QStringLiteral("Flächenheizung/Kunststoffrohr")},
    {3049, QStringLiteral("Flächenheiz./Mikrorohr-Kunstst.")},
    {3048, QStringLiteral("Flächenheizung/Kupferrohr")},
};

const t_LocalizedString TEXT_TYP{1302, QStringLiteral("Typ")};
const t_LocalizedString TEXT_ANTEIL{246, QStringLiteral("Anteil")};
const t_LocalizedString TEXT_LEISTUNG{607, QStringLiteral("Leistung")};
const t_LocalizedString TEXT_INHALT{1449, QStringLiteral("Inhalt")};
const t_LocalizedString TEXT_BEKANNT{297, QStringLiteral("bekannt")};
const t_LocalizedString TEXT_VORLAUF{1009, QStringLiteral("Vorlauf")};
const t_LocalizedString TEXT_RUECKLAUF{896, QStringLiteral("Rücklauf")};
const t_LocalizedString TEXT_DETAILS{3347, QStringLiteral("Details")};

// The value column and the unit column of the page's bottom panels.
constexpr int WERT_X = 230;
constexpr int WERT_BREITE = 90;
constexpr int EINHEIT_X = WERT_X + WERT_BREITE + 5;

TAusdehnungSystem* systemDerAnlage() {
    const TAusdehnungBerechnung* h = heizungsanlage();
    return h ? h->getSystem() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmHeizungsanlageSystemElement::TfrmHeizungsanlageSystemElement(QWidget* AOwner)
    : TModellZeile(AOwner, 447, 176, {2884, QStringLiteral("Nr")}) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageSystemElement"));
    lblTypVal = kopfLabel("lblTypVal", 50, 140, TEXT_TYP);
    lblAnteilVal = kopfLabel("lblAnteilVal", 195, 55, TEXT_ANTEIL);
    lblLeistungVal = kopfLabel("lblLeistungVal", 255, 75, TEXT_LEISTUNG);
    lblInhaltVal = kopfLabel("lblInhaltVal", 335, 80, TEXT_INHALT);
    for (QLabel* l : {lblAnteilVal, lblLeistungVal, lblInhaltVal})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblTyp = neuesLabel(pnlDetails, "lblTyp", 10, 16, DETAIL_EDIT_X - 15, 22);
    cboTyp = new QComboBox(pnlDetails);
    cboTyp->setObjectName(QStringLiteral("cboTyp"));
    cboTyp->setGeometry(DETAIL_EDIT_X, 16, 280, 22);
    const auto zeile = [this](const TDetailZeilenNamen& namen, int y, TEditType typ) {
        return neueDetailZeile(pnlDetails, namen, y, 70, typ, 0, 45).teile();
    };
    std::tie(lblAnteil, edtAnteilVal, lblEinhAnteil) =
        zeile({"lblAnteil", "edtAnteilVal", "lblEinhAnteil"}, 44, etFloat);
    std::tie(lblLeistung, edtLeistungVal, lblEinhLeistung) =
        zeile({"lblLeistung", "edtLeistungVal", "lblEinhLeistung"}, 70, etInteger);
    std::tie(lblInhalt, edtInhaltVal, lblEinhInhalt) =
        zeile({"lblInhalt", "edtInhaltVal", "lblEinhInhalt"}, 96, etFloat);
    chkInhaltBekannt = new QCheckBox(pnlDetails);
    chkInhaltBekannt->setObjectName(QStringLiteral("chkInhaltBekannt"));
    chkInhaltBekannt->setGeometry(DETAIL_EDIT_X + 122, 96, 95, 21);
    btnHeizflaechen = new QPushButton(pnlDetails);
    btnHeizflaechen->setObjectName(QStringLiteral("btnHeizflaechen"));
    btnHeizflaechen->setGeometry(DETAIL_EDIT_X + 220, 95, 75, 23);
    std::tie(lblVorlauf, edtVorlaufVal, lblEinhVorlauf) =
        zeile({"lblVorlauf", "edtVorlaufVal", "lblEinhVorlauf"}, 122, etFloat);
    std::tie(lblRuecklauf, edtRuecklaufVal, lblEinhRuecklauf) =
        zeile({"lblRuecklauf", "edtRuecklaufVal", "lblEinhRuecklauf"}, 148, etFloat);
    connect(btnHeizflaechen, &QPushButton::clicked, this, [this] { btnHeizflaechenClick(); });
    fokusBeiKlick({{lblTypVal, cboTyp},
                   {lblAnteilVal, edtAnteilVal},
                   {lblLeistungVal, edtLeistungVal},
                   {lblInhaltVal, edtInhaltVal}});

    using E = TAusdehnungSystemElement;
    bindeAuswahl(cboTyp, &E::getNameID, &E::setNameID);
    bindeZahl(edtAnteilVal, &E::getAnteil, &E::setAnteil, TUebernahme::WennGeaendert);
    bindeZahl(edtInhaltVal, &E::getInhalt, &E::setInhalt, TUebernahme::WennGeaendert);
    bindeZahl(edtVorlaufVal, &E::getVorlauf, &E::setVorlauf, TUebernahme::WennGeaendert);
    bindeZahl(edtRuecklaufVal, &E::getRuecklauf, &E::setRuecklauf, TUebernahme::WennGeaendert);
    bindeGanzzahl(edtLeistungVal, &E::getLeistung, &E::setLeistung, TUebernahme::WennGeaendert);
    bindeSchalter(chkInhaltBekannt, &E::getInhaltManuell, &E::setInhaltManuell);

    hilfe->setze({lblAnteilVal, lblAnteil, edtAnteilVal, lblEinhAnteil},
                 {TEXT_ANTEIL, {1875, QStringLiteral("Hilfetext zum Anteil")}, {}});
    hilfe->setze({lblLeistungVal, lblLeistung, edtLeistungVal, lblEinhLeistung},
                 {TEXT_LEISTUNG, {1876, QStringLiteral("Hilfetext zur Leistung")}, {}});
    hilfe->setze({lblInhaltVal, lblInhalt, edtInhaltVal, lblEinhInhalt},
                 {TEXT_INHALT, {1877, QStringLiteral("Hilfetext Inhalt")}, {}});
    hilfe->setze({chkInhaltBekannt},
                 {TEXT_BEKANNT, {1119, QStringLiteral("Hilfetext für <bekannt> der Wärmeerzeuger")}, {}});
    hilfe->setze({lblVorlauf, edtVorlaufVal, lblEinhVorlauf},
                 {TEXT_VORLAUF, {2124, QStringLiteral("Hilfetext Vorlauf")}, {}});
    hilfe->setze({lblRuecklauf, edtRuecklaufVal, lblEinhRuecklauf},
                 {TEXT_RUECKLAUF, {1966, QStringLiteral("Hilfetext Rücklauf")}, {}});
    initLayout();
}

void TfrmHeizungsanlageSystemElement::initTranslation() {
    const QSignalBlocker sperre(cboTyp);
    cboTyp->clear();
    for (const t_LocalizedString& typ : VERBRAUCHER_TYPEN)
        cboTyp->addItem(getLocalizedTextRec(typ));
    lblTyp->setText(getLocalizedTextRec(TEXT_TYP));
    lblAnteil->setText(getLocalizedTextRec(TEXT_ANTEIL));
    lblEinhAnteil->setText(getLocalizedTextRec(EINHEIT_PROZENT));
    lblLeistung->setText(getLocalizedTextRec(TEXT_LEISTUNG));
    lblEinhLeistung->setText(getLocalizedTextRec(EINHEIT_KW));
    lblInhalt->setText(getLocalizedTextRec(TEXT_INHALT));
    lblEinhInhalt->setText(getLocalizedTextRec(EINHEIT_LITER));
    chkInhaltBekannt->setText(getLocalizedTextRec(TEXT_BEKANNT));
    btnHeizflaechen->setText(getLocalizedTextRec(TEXT_DETAILS));
    lblVorlauf->setText(getLocalizedTextRec(TEXT_VORLAUF));
    lblEinhVorlauf->setText(getLocalizedTextRec(EINHEIT_GRAD));
    lblRuecklauf->setText(getLocalizedTextRec(TEXT_RUECKLAUF));
    lblEinhRuecklauf->setText(getLocalizedTextRec(EINHEIT_GRAD));
    bindungen().zeigeWert(cboTyp);
}

void TfrmHeizungsanlageSystemElement::zeigeElement(const TAusdehnungSystemElement& v) {
    if (cboTyp->count() == 0)
        initTranslation();
    setzeGekuerzt(lblTypVal, getLocalizedTextRec(v.getTypDescription()));
    lblAnteilVal->setText(zahlMitEinheit(v.getAnteil(), 0, EINHEIT_PROZENT));
    lblLeistungVal->setText(zahlMitEinheit(v.getLeistung(), 0, EINHEIT_KW));
    lblInhaltVal->setText(zahlMitEinheit(v.getInhalt(), 0, EINHEIT_L));
    bindungen().zeigeWerte();
    btnHeizflaechen->setVisible(v.isFBH());
}

void TfrmHeizungsanlageSystemElement::refreshLayout() {
    cboTyp->move(edtVorlaufVal->x(), cboTyp->y());
    cboTyp->resize(qMax(100, cboTyp->parentWidget()->width() - cboTyp->x() - 10), cboTyp->height());
}

void TfrmHeizungsanlageSystemElement::btnHeizflaechenClick() {
    TAusdehnungSystemElement* v = getVerbraucher();
    if (!v || nichtsVeraendern)
        return;
    t_arrAusdehnungHeizflaechenFBH kreise = v->getArrHeizflaechenFBH();
    double inhalt = 0.0;
    if (!TfrmHeizungsanlageHeizflaechenFBH::openFormular(v->getArrHeizflaechenFBH(), this, kreise, inhalt))
        return;
    uebernimmDialog([&] {
        v->setArrHeizflaechenFBH(kreise);
        return v->setInhalt(inhalt);
    });
}

// ---------------------------------------------------------------------------------------------------
// Page

TfrmHeizungsanlageSystem::TfrmHeizungsanlageSystem(const TSeitenRahmen& rahmen)
    : THalterListenSeite(rahmen,
                         {systemDerAnlage,
                          [](const TAusdehnungSystem& s) { return zeigerListe(&s.getSystemElemente()); },
                          [](TAusdehnungSystem& s) {
                              s.addSystemElement();
                              return s.anzahlElemente();
                          },
                          &TAusdehnungSystem::deleteSystemElement}) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageSystem"));
    resize(400, 354);
    showStandardImg = false;
    pnlRadGrid = neuesPanel(this, "pnlRadGrid", QRect(10, 10, 380, 100));
    pnlBottom = neuesPanel(this, "pnlBottom", QRect(10, 115, 380, 232));

    const auto zeile = [](QWidget* parent, const char* caption, const char* wert, const char* einheit, int y,
                          QLabel*& lbl, QLabel*& val, QLabel*& einh) {
        lbl = neuesLabel(parent, caption, 10, y, WERT_X - 15, 20);
        val = neuesLabel(parent, wert, WERT_X, y, WERT_BREITE, 20);
        val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        einh = neuesLabel(parent, einheit, EINHEIT_X, y, 50, 20);
    };
    pnlHeiz = neuesPanel(pnlBottom, "pnlHeiz", QRect(0, 0, 380, 54));
    zeile(pnlHeiz, "lblHeizflaechenleistung", "lblHeizflaechenleistungVal", "lblEinhHeizflaechenleistung", 5,
          lblHeizflaechenleistung, lblHeizflaechenleistungVal, lblEinhHeizflaechenleistung);
    pnlRestwaerme = neuesPanel(pnlHeiz, "pnlRestwaerme", QRect(0, 28, 380, 22));
    imgRestwaerme = new QLabel(pnlRestwaerme);
    imgRestwaerme->setObjectName(QStringLiteral("imgRestwaerme"));
    imgRestwaerme->setGeometry(WERT_X, 3, WERT_BREITE, 16);
    zeile(pnlRestwaerme, "lblRestwaerme", "lblRestwaermeVal", "lblEinhRestwaerme", 1, lblRestwaerme,
          lblRestwaermeVal, lblEinhRestwaerme);
    lblRestwaermeVal->setGeometry(WERT_X, 1, WERT_BREITE - 3, 20);

    pnlInput = neuesPanel(pnlBottom, "pnlInput", QRect(0, 62, 380, 64));
    lblFernleitung = neuesLabel(pnlInput, "lblFernleitung", 10, 7, WERT_X - 15, 21);
    edtFernleitungenVal =
        neueZahl(pnlInput, "edtFernleitungenVal", QRect(WERT_X, 7, WERT_BREITE, 21), etFloat, 0);
    lblEinhFernleitungen = neuesLabel(pnlInput, "lblEinhFernleitungen", EINHEIT_X, 7, 50, 21);
    btnFernleitungen = new QPushButton(pnlInput);
    btnFernleitungen->setObjectName(QStringLiteral("btnFernleitungen"));
    btnFernleitungen->setGeometry(EINHEIT_X + 45, 6, 70, 23);
    btnFernleitungen->setFocusPolicy(Qt::ClickFocus);
    connect(btnFernleitungen, &QPushButton::clicked, this, [this] { btnFernleitungenClick(); });
    lblSystSonstInhalt = neuesLabel(pnlInput, "lblSystSonstInhalt", 10, 35, WERT_X - 15, 21);
    edtSystSonstInhalt =
        neueZahl(pnlInput, "edtSystSonstInhalt", QRect(WERT_X, 35, WERT_BREITE, 21), etFloat, 0);
    lblSystEinhSonstInhalt = neuesLabel(pnlInput, "lblSystEinhSonstInhalt", EINHEIT_X, 35, 50, 21);

    pnlErgebnis = neuesPanel(pnlBottom, "pnlErgebnis", QRect(0, 134, 380, 94));
    hintergrundBild(pnlErgebnis, QStringLiteral("ergebnisStreifen.jpg"));
    zeile(pnlErgebnis, "lblAnlageninhalt", "lblAnlageninhaltVal", "lblEinhAnlageninhalt", 5, lblAnlageninhalt,
          lblAnlageninhaltVal, lblEinhAnlageninhalt);
    zeile(pnlErgebnis, "lblWaermeerzeugerinhalte", "lblWaermeerzeugerinhalteVal",
          "lblEinhWaermeerzeugerinhalte", 27, lblWaermeerzeugerinhalte, lblWaermeerzeugerinhalteVal,
          lblEinhWaermeerzeugerinhalte);
    zeile(pnlErgebnis, "lblPufferspeicher", "lblPufferspeicherVal", "lblPufferspeicherEinh", 49,
          lblPufferspeicher, lblPufferspeicherVal, lblPufferspeicherEinh);
    zeile(pnlErgebnis, "lblGesamtinhalt", "lblGesamtinhaltVal", "lblEinhGesamtinhalt", 71, lblGesamtinhalt,
          lblGesamtinhaltVal, lblEinhGesamtinhalt);
    for (QLabel* l : {lblGesamtinhalt, lblGesamtinhaltVal, lblEinhGesamtinhalt})
        l->setFont(standardSchrift(9, true));

    // A new consumer opens in the row editor at once.
    baueListe({3085, QStringLiteral("Verbraucher")}, {3084, QStringLiteral("Verbraucher hinzufügen")},
              ELEMENTE_JE_SEITE, true);
    breitenTeile = {frmRadGridTable, pnlBottom, pnlHeiz, pnlInput, pnlErgebnis};

    // Both inputs take every change; their setters clamp.
    using S = TAusdehnungSystem;
    const TModellBindung<S> system(bindungen(), systemDerAnlage);
    system.bindeZahl(edtSystSonstInhalt, &S::getSonstigerInhalt, &S::setSonstigerInhalt, TUebernahme::Immer);
    system.bindeZahl(edtFernleitungenVal, &S::getFernleitungen, &S::setFernleitungen, TUebernahme::Immer);

    hilfe = new THilfetexte(this, true);
    hilfe->setze({lblSystSonstInhalt, edtSystSonstInhalt},
                 {{1549, QStringLiteral("sonstiger Inhalt")},
                  {1971, QStringLiteral("Hilfetext sonstiger Inhalt")},
                  {}});
    hilfe->setze(
        {lblFernleitung, lblEinhFernleitungen, edtFernleitungenVal},
        {{1518, QStringLiteral("Fernleitung")}, {1972, QStringLiteral("Hilfetext zur Fernleitung")}, {}});
    hilfe->setze({lblWaermeerzeugerinhalte, lblWaermeerzeugerinhalteVal, lblEinhWaermeerzeugerinhalte},
                 {{1019, QStringLiteral("Wärmeerzeugerinhalte")},
                  {1071, QStringLiteral("Hilfetext zum Wärmeerzeugerinhalt")},
                  {}});
    hilfe->setze(
        {lblGesamtinhalt, lblGesamtinhaltVal, lblEinhGesamtinhalt},
        {{1346, QStringLiteral("Gesamtinhalt")}, {1070, QStringLiteral("Hilfetext zum Gesamtinhalt")}, {}});
    hilfe->setze({lblHeizflaechenleistung, lblHeizflaechenleistungVal, lblEinhHeizflaechenleistung},
                 {{545, QStringLiteral("installierte Heizflächenleistung")},
                  {1069, QStringLiteral("Hilfetext zur Heizflächenleistung")},
                  {}});
    hilfe->setze({lblRestwaerme, lblRestwaermeVal, lblEinhRestwaerme},
                 {{890, QStringLiteral("Restwärmeleistung der Wärmeerzeuger")},
                  {1068, QStringLiteral("Hilfetext zur Restwärmeleistung")},
                  {}});
    hilfe->setze(
        {lblAnlageninhalt, lblAnlageninhaltVal, lblEinhAnlageninhalt},
        {{1342, QStringLiteral("Anlageninhalt")}, {1070, QStringLiteral("Hilfetext Gesamtinhalt")}, {}});
    setzeStandardeigenschaften(this);
    initTranslation();
}

QColor TfrmHeizungsanlageSystem::restwaermeFarbe(int restwaerme, bool inOrdnung) {
    if (restwaerme == 0)
        return bgrFarbe(0xF0F0F0);
    return bgrFarbe(inOrdnung ? 0x14BA88 : 0x0003C8);
}

void TfrmHeizungsanlageSystem::initTranslation() {
    const QString titel = getLocalizedText(956, QStringLiteral("System/Netz"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    lblHeizflaechenleistung->setText(
        getLocalizedText(545, QStringLiteral("installierte Heizflächenleistung")));
    lblRestwaerme->setText(getLocalizedText(890, QStringLiteral("Restwärmeleistung der Wärmeerzeuger")));
    lblFernleitung->setText(getLocalizedText(1518, QStringLiteral("Fernleitung")));
    btnFernleitungen->setText(getLocalizedTextRec(TEXT_DETAILS));
    lblSystSonstInhalt->setText(getLocalizedText(937, QStringLiteral("Sonstiges")));
    lblAnlageninhalt->setText(getLocalizedText(233, QStringLiteral("Anlageninhalt")));
    lblWaermeerzeugerinhalte->setText(getLocalizedText(1019, QStringLiteral("Wärmeerzeugerinhalte")));
    lblPufferspeicher->setText(getLocalizedText(1520, QStringLiteral("Pufferspeicher")));
    lblGesamtinhalt->setText(getLocalizedText(1346, QStringLiteral("Gesamtinhalt")));
    for (QLabel* l : {lblEinhHeizflaechenleistung, lblEinhRestwaerme})
        l->setText(getLocalizedTextRec(EINHEIT_KW));
    for (QLabel* l : {lblEinhFernleitungen, lblSystEinhSonstInhalt, lblEinhAnlageninhalt,
                      lblEinhWaermeerzeugerinhalte, lblPufferspeicherEinh, lblEinhGesamtinhalt})
        l->setText(getLocalizedTextRec(EINHEIT_LITER));
    // Only the width follows the text: the height keeps the unit on the line of its value.
    lblEinhRestwaerme->resize(lblEinhRestwaerme->sizeHint().width(), lblRestwaermeVal->height());
    pnlRestwaerme->resize(lblEinhRestwaerme->x() + lblEinhRestwaerme->width(), pnlRestwaerme->height());
    uebersetzeTabelle();
}

void TfrmHeizungsanlageSystem::aktualisiereSeite(bool mitListe) {
    const TAusdehnungBerechnung* h = heizungsanlage();
    if (!h)
        return;
    if (mitListe)
        zeigeElemente();
    const TAusdehnungSystem* s = h->getSystem();
    const TAusdehnungErzeuger* e = h->getErzeuger();
    zeigeGebundeneWerte();
    lblHeizflaechenleistungVal->setText(zahlAnzeige(s->gesamtLeistung(), 0));
    lblRestwaermeVal->setText(zahlAnzeige(s->getRestwaerme(), 0));
    lblAnlageninhaltVal->setText(zahlAnzeige(s->gesamtInhalt(0, true), 0));
    lblWaermeerzeugerinhalteVal->setText(zahlAnzeige(e->gesamtInhalt(0, true), 0));
    lblPufferspeicherVal->setText(zahlAnzeige(s->getPufferspeicher(), 0));
    lblGesamtinhaltVal->setText(zahlAnzeige(s->gesamtInhalt(0, false) + e->gesamtInhalt(0, false), 0));
    QPixmap feld(imgRestwaerme->size());
    feld.fill(restwaermeFarbe(s->getRestwaerme(), s->isRestwaermeInOrdnung()));
    imgRestwaerme->setPixmap(feld);
    pnlRestwaerme->setAutoFillBackground(false);
    drawPageImage();
}

void TfrmHeizungsanlageSystem::zeichneBild(QPainter& canvas, QRect& clientRect) {
    heizungsanlage()->zeichneEntwurf(&canvas, clientRect);
}

void TfrmHeizungsanlageSystem::btnFernleitungenClick() {
    if (TAusdehnungSystem* s = systemDerAnlage(); s && bearbeiteFernleitungen(*s, this))
        aktualisiere();
}

void TfrmHeizungsanlageSystem::showForm() {
    THalterListenSeite::showForm();
    if (isFirstShow())
        for (QWidget* p : {pnlHeiz, pnlInput})
            setPanelBackground(p, FARBE_RAHMEN, true, false, false);
}
