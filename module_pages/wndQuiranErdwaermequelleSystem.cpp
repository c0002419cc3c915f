#include "module_pages/wndQuiranErdwaermequelleSystem.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "heating_pages/wndQuiranSolaranlageSystemFernleitungen.h"
#include "module_pages/ErdwaermequelleZugang.h"
#include "module_pages/wndQuiranErdwaermequelleSystemSondenlaenge.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const t_LocalizedString TEXT_GEWINNUNGSSYSTEM{3389, QStringLiteral("Gewinnungssystem")};
const t_LocalizedString TEXT_TYP{1302, QStringLiteral("Typ")};

// Inside the panels of the known dimensions: labels at LABEL_X, inputs at EDIT_X.
constexpr int LABEL_X = 5;
constexpr int EDIT_X = 145;
constexpr int EDIT_BREITE = 80;
constexpr int ZEILE = 30;
constexpr int PANEL_Y = 72;

QString mitDoppelpunkt(const t_LocalizedString& text) {
    return getLocalizedTextRec(text) + QLatin1Char(':');
}

QComboBox* neueAuswahl(QWidget* parent, const char* name, int y) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(EDIT_X, y - 3, 200, 22);
    return c;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmErdwaermequelleSystemElement::TfrmErdwaermequelleSystemElement(QWidget* AOwner)
    : TModellZeile(AOwner, 460, 240, TEXT_NR) {
    setObjectName(QStringLiteral("TfrmErdwaermequelleSystemElement"));
    lblTypVal = kopfLabel("lblTypVal", 50, 250, TEXT_TYP);
    lblInhaltVal = kopfLabel("lblInhaltVal", 310, 120, TEXT_INHALT);
    lblInhaltVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblTyp = neuesLabel(pnlDetails, "lblTyp", 10, 16, 130, 22);
    cboKategorie = new QComboBox(pnlDetails);
    cboKategorie->setObjectName(QStringLiteral("cboKategorie"));
    cboKategorie->setGeometry(EDIT_X + LABEL_X, 16, 250, 22);
    rboBekannt = new QRadioButton(pnlDetails);
    rboBekannt->setObjectName(QStringLiteral("rboBekannt"));
    rboBekannt->setGeometry(LABEL_X, 44, 200, 21);
    rboNaeherung = new QRadioButton(pnlDetails);
    rboNaeherung->setObjectName(QStringLiteral("rboNaeherung"));
    rboNaeherung->setGeometry(210, 44, 200, 21);

    const int breite = pnlDetails->width() - 2 * LABEL_X;
    pnlBekannt = neuesPanel(pnlDetails, "pnlBekannt", QRect(LABEL_X, PANEL_Y, breite, 150));
    pnlNaeherung = neuesPanel(pnlDetails, "pnlNaeherung", QRect(LABEL_X, PANEL_Y, breite, 150));
    pnlNaeherung->hide();

    pnlKollektor = neuesPanel(pnlBekannt, "pnlKollektor", QRect(0, 0, breite, 2 * ZEILE));
    lblKollektorflaeche = neuesLabel(pnlKollektor, "lblKollektorflaeche", LABEL_X, 2, EDIT_X - 10, 21);
    edtKollektorflaecheVal =
        neueZahl(pnlKollektor, "edtKollektorflaecheVal", QRect(EDIT_X, 2, EDIT_BREITE, 21), etFloat, 0);
    lblKollektorflaecheEinh =
        neuesLabel(pnlKollektor, "lblKollektorflaecheEinh", EDIT_X + EDIT_BREITE + 5, 5);
    lblVerlegung = neuesLabel(pnlKollektor, "lblVerlegung", LABEL_X, 32, EDIT_X - 10, 21);
    edtVerlegungVal =
        neueZahl(pnlKollektor, "edtVerlegungVal", QRect(EDIT_X, 32, EDIT_BREITE, 21), etInteger, 0);
    lblVerlegungEinh = neuesLabel(pnlKollektor, "lblVerlegungEinh", EDIT_X + EDIT_BREITE + 5, 35);

    pnlSonde = neuesPanel(pnlBekannt, "pnlSonde", QRect(0, 0, breite, 3 * ZEILE));
    lblSondentyp = neuesLabel(pnlSonde, "lblSondentyp", LABEL_X, 2, EDIT_X - 10, 21);
    cboSondentyp = neueAuswahl(pnlSonde, "cboSondentyp", 5);
    lblDimension = neuesLabel(pnlSonde, "lblDimension", LABEL_X, 32, EDIT_X - 10, 21);
    cboDimension = neueAuswahl(pnlSonde, "cboDimension", 35);
    lblSondenzahl = neuesLabel(pnlSonde, "lblSondenzahl", LABEL_X, 62, EDIT_X - 10, 21);
    edtSondenzahlVal =
        neueZahl(pnlSonde, "edtSondenzahlVal", QRect(EDIT_X, 62, EDIT_BREITE, 21), etInteger, 0);

    pnlUnten = neuesPanel(pnlBekannt, "pnlBottom", QRect(0, 3 * ZEILE, breite, 2 * ZEILE));
    lblRohrlaenge = neuesLabel(pnlUnten, "lblRohrlaenge", LABEL_X, 2, EDIT_X - 10, 21);
    edtRohrlaengeVal = neueZahl(pnlUnten, "edtRohrlaengeVal", QRect(EDIT_X, 2, EDIT_BREITE, 21), etFloat, 0);
    lblRohrlaengeEinh = neuesLabel(pnlUnten, "lblRohrlaengeEinh", EDIT_X + EDIT_BREITE + 5, 5);
    lblInhalt = neuesLabel(pnlUnten, "lblInhalt", LABEL_X, 32, 60, 21);
    edtInhaltVal = neueZahl(pnlUnten, "edtInhaltVal", QRect(EDIT_X, 32, EDIT_BREITE, 21), etFloat, 0);
    lblEinhInhalt = neuesLabel(pnlUnten, "lblEinhInhalt", EDIT_X + EDIT_BREITE + 5, 35);
    btnFernleitung = new QPushButton(pnlUnten);
    btnFernleitung->setObjectName(QStringLiteral("btnFernleitung"));
    btnFernleitung->setGeometry(EDIT_X - 3 - 70, 31, 70, 23);
    btnFernleitung->setFocusPolicy(Qt::ClickFocus);
    chkInhaltBekannt = new QCheckBox(pnlUnten);
    chkInhaltBekannt->setObjectName(QStringLiteral("chkInhaltBekannt"));
    chkInhaltBekannt->setGeometry(EDIT_X + EDIT_BREITE + 50, 32, 120, 21);
    connect(btnFernleitung, &QPushButton::clicked, this, [this] { btnFernleitungClick(); });
    fokusBeiKlick({{lblTypVal, cboKategorie}, {lblInhaltVal, edtInhaltVal}});

    for (TAlignEdit* e :
         {edtKollektorflaecheVal, edtVerlegungVal, edtSondenzahlVal, edtRohrlaengeVal, edtInhaltVal})
        e->SetEmptyIfZero(false);
    bindeEingaben();
    initLayout();
}

void TfrmErdwaermequelleSystemElement::bindeEingaben() {
    using E = TErdwaermequelleSystemElement;
    // A pile is shown with the collector entry, the last one; a kind below the list selects nothing.
    bindeAuswahl(
        cboKategorie, [this](const E& f) { return qMin(int(f.getKategorie()), cboKategorie->count() - 1); },
        [](E& f, int i) { return f.setKategorie(i); });
    bindeAuswahl(cboSondentyp, &E::getSondentyp, [](E& f, int i) { return f.setSondentyp(i); });
    bindeAuswahl(cboDimension, &E::getDN, [](E& f, int i) { return f.setDN(i); });
    bindeWahl(rboBekannt, &E::isBerechnungNaeherungsweise, &E::setBerechnungsNaeherungsweise, false);
    bindeWahl(rboNaeherung, &E::isBerechnungNaeherungsweise, &E::setBerechnungsNaeherungsweise, true);
    bindeGanzzahl(edtVerlegungVal, &E::getVerlegeabstand, &E::setVerlegeabstand, TUebernahme::Immer);
    bindeGanzzahl(edtSondenzahlVal, &E::getSondenzahl, &E::setSondenzahl, TUebernahme::Immer);
    // The length is the pipe length of a collector or pile and the depth of a probe.
    bindeGanzzahl(
        edtRohrlaengeVal,
        [](const E& f) { return f.isFlaecheVisible() ? f.getRohrlaenge() : f.getSondentiefe(); },
        [](E& f, int m) { return f.isFlaecheVisible() ? f.setRohrlaenge(m) : f.setSondentiefe(m); },
        TUebernahme::Immer);
    bindeZahl(edtKollektorflaecheVal, &E::berechneKollektorflaeche, &E::setKollektorflaeche,
              TUebernahme::WennGeaendert);
    bindeZahl(edtInhaltVal, &E::getInhalt, &E::setInhalt, TUebernahme::WennGeaendert);
    bindeSchalter(chkInhaltBekannt, &E::isInhaltBekannt, &E::setInhaltBekannt);
}

void TfrmErdwaermequelleSystemElement::initTranslation() {
    lblTyp->setText(mitDoppelpunkt(TEXT_TYP));
    fuelleAuswahl(cboKategorie, kategorieTexte());
    lblVerlegung->setText(mitDoppelpunkt(TEXT_VERLEGEABSTAND));
    lblVerlegungEinh->setText(getLocalizedTextRec(EINHEIT_MM));
    lblKollektorflaeche->setText(mitDoppelpunkt(TEXT_KOLLEKTORFLAECHE));
    lblKollektorflaecheEinh->setText(getLocalizedTextRec(EINHEIT_M2));
    lblSondentyp->setText(mitDoppelpunkt(TEXT_SONDENTYP));
    fuelleAuswahl(cboSondentyp, sondentypTexte());
    lblDimension->setText(mitDoppelpunkt(TEXT_DIMENSION));
    fuelleAuswahl(cboDimension, sondenDNTexte());
    lblSondenzahl->setText(mitDoppelpunkt(TEXT_SONDENZAHL));
    lblRohrlaengeEinh->setText(getLocalizedTextRec(EINHEIT_M));
    lblInhalt->setText(mitDoppelpunkt(TEXT_INHALT));
    btnFernleitung->setText(getLocalizedText(3275, QStringLiteral("Details")));
    lblEinhInhalt->setText(getLocalizedTextRec(EINHEIT_LITER));
    chkInhaltBekannt->setText(getLocalizedTextRec(TEXT_BEKANNT));
    rboBekannt->setText(getLocalizedText(2925, QStringLiteral("bekannt")));
    rboNaeherung->setText(getLocalizedText(705, QStringLiteral("näherungsweise")));
    for (QLabel* l : {lblVerlegungEinh, lblKollektorflaecheEinh, lblRohrlaengeEinh, lblEinhInhalt})
        l->adjustSize();
    for (QComboBox* c : {cboKategorie, cboSondentyp, cboDimension})
        bindungen().zeigeWert(c);
    if (frmSondenlaenge)
        frmSondenlaenge->initTranslation();
}

void TfrmErdwaermequelleSystemElement::erstelleSondenlaenge() {
    frmSondenlaenge = new TfrmErdwaermequelleSystemSondenlaenge(pnlNaeherung);
    // The form computes the field's content: the head bar and the page's totals show it at once.
    frmSondenlaenge->beiAenderung = [this] {
        if (const TErdwaermequelleSystemElement* f = getFeld())
            zeigeKopf(*f);
        if (MRefreshGesamtansicht)
            MRefreshGesamtansicht();
    };
    pnlNaeherung->setGeometry(pnlNaeherung->x(), pnlBekannt->y(), pnlNaeherung->width(),
                              pnlBekannt->height());
    frmSondenlaenge->setGeometry(0, 0, pnlNaeherung->width(), frmSondenlaenge->height());
    pnlNaeherung->resize(pnlNaeherung->width(), frmSondenlaenge->height());
    frmSondenlaenge->show();
    initTranslation();
}

void TfrmErdwaermequelleSystemElement::zeigeElement(const TErdwaermequelleSystemElement& f) {
    if (!frmSondenlaenge)
        erstelleSondenlaenge();
    if (cboKategorie->count() == 0)
        initTranslation();
    const bool alteSperre = nichtsVeraendern;
    nichtsVeraendern = true;
    frmSondenlaenge->setElement([this] { return getFeld(); });
    const bool naeherung = f.isBerechnungNaeherungsweise();
    pnlBekannt->setVisible(!naeherung);
    pnlNaeherung->setVisible(naeherung);
    zeigeKopf(f);
    const bool flaeche = f.isFlaecheVisible();
    pnlSonde->setVisible(!flaeche);
    pnlKollektor->setVisible(flaeche);
    const QWidget* oben = flaeche ? pnlKollektor : pnlSonde;
    pnlUnten->move(pnlUnten->x(), oben->y() + oben->height());
    pnlBekannt->resize(pnlBekannt->width(), pnlUnten->y() + pnlUnten->height());
    lblRohrlaenge->setText(mitDoppelpunkt(flaeche ? TEXT_ROHRLAENGE : TEXT_SONDENTIEFE));
    bindungen().zeigeWerte();
    nichtsVeraendern = alteSperre;
    passeDetailsAn();
}

void TfrmErdwaermequelleSystemElement::zeigeKopf(const TErdwaermequelleSystemElement& f) {
    setzeGekuerzt(lblTypVal, f.getKategorieDescription());
    lblInhaltVal->setText(zahlMitEinheit(f.getInhalt(), 0, EINHEIT_L));
}

void TfrmErdwaermequelleSystemElement::passeDetailsAn() {
    const QWidget* gezeigt = pnlNaeherung->isVisibleTo(pnlDetails) ? pnlNaeherung : pnlBekannt;
    if (frmSondenlaenge && gezeigt == pnlNaeherung)
        pnlNaeherung->resize(pnlNaeherung->width(), frmSondenlaenge->height());
    const int hoehe = gezeigt->y() + gezeigt->height() + 8;
    if (pnlDetails->height() == hoehe)
        return;
    pnlDetails->resize(pnlDetails->width(), hoehe);
    if (isActivated() && !isElementAHeader())
        passeHoeheAn(true);
}

void TfrmErdwaermequelleSystemElement::refreshLayout() {
    const int breite = pnlDetails->width() - 2 * pnlBekannt->x();
    for (QWidget* p : {pnlBekannt, pnlNaeherung})
        p->resize(breite, p->height());
    for (QWidget* p : {pnlKollektor, pnlSonde, pnlUnten})
        p->resize(breite, p->height());
    if (frmSondenlaenge)
        frmSondenlaenge->resize(breite, frmSondenlaenge->height());
    // The kind list starts where the inputs of the known dimensions start and ends 5 pixels before the
    // details' right edge; the lists of the probe take its left and width.
    const int links = pnlBekannt->x() + edtSondenzahlVal->x();
    cboKategorie->setGeometry(links, cboKategorie->y(), qMax(100, pnlDetails->width() - links - 5),
                              cboKategorie->height());
    for (QComboBox* c : {cboSondentyp, cboDimension})
        c->setGeometry(edtSondenzahlVal->x(), c->y(), cboKategorie->width(), c->height());
    TQuiranStandardForm::ueberpruefeEinheitPos(edtKollektorflaecheVal, lblKollektorflaecheEinh);
    TQuiranStandardForm::ueberpruefeEinheitPos(edtVerlegungVal, lblVerlegungEinh);
    TQuiranStandardForm::ueberpruefeEinheitPos(edtRohrlaengeVal, lblRohrlaengeEinh);
    TQuiranStandardForm::ueberpruefeEinheitPos(edtInhaltVal, lblEinhInhalt);
    const int chkX = lblEinhInhalt->x() + lblEinhInhalt->width() + 10;
    chkInhaltBekannt->setGeometry(chkX, chkInhaltBekannt->y(), qMax(20, pnlUnten->width() - chkX - 5),
                                  chkInhaltBekannt->height());
    passeDetailsAn();
}

void TfrmErdwaermequelleSystemElement::resizeEvent(QResizeEvent* event) {
    TQuiranZeile::resizeEvent(event);
    const int halb = pnlDetails->width() / 2;
    rboBekannt->setGeometry(5, rboBekannt->y(), halb - 5, rboBekannt->height());
    rboNaeherung->setGeometry(halb, rboNaeherung->y(), halb - 5, rboNaeherung->height());
}

void TfrmErdwaermequelleSystemElement::btnFernleitungClick() {
    TErdwaermequelleSystemElement* f = getFeld();
    if (!f || nichtsVeraendern)
        return;
    TArrDNLaengen laengen{};
    double inhalt = 0.0;
    if (!TfrmSolaranlageSystemFernleitungen::openFormular(f->getArrLaengenBeiDNs(), this, laengen, inhalt))
        return;
    uebernimmDialog([&] {
        f->setArrLaengenBeiDNs(laengen, inhalt);
        return f->setInhalt(inhalt);
    });
}

// ---------------------------------------------------------------------------------------------------
// Page

TfrmErdwaermequelleSystem::TfrmErdwaermequelleSystem(const TSeitenRahmen& rahmen)
    : THalterListenSeite(
          rahmen, {systemDerQuelle,
                   [](const TErdwaermequelleSystem& s) { return zeigerListe(&s.getGewinnungssystemListe()); },
                   [](TErdwaermequelleSystem& s) {
                       s.addGewinnungssystem();
                       return s.countGewinnungssysteme();
                   },
                   &TErdwaermequelleSystem::deleteElement}) {
    setObjectName(QStringLiteral("TfrmErdwaermequelleSystem"));
    baueSeite(125);

    pnlInput = neuesPanel(pnlBottom, "pnlInput", QRect(0, 0, 380, 36));
    lblSystSonstInhalt = neuesLabel(pnlInput, "lblSystSonstInhalt", 10, 7, 200, 21);
    edtSystSonstInhalt = neueZahl(pnlInput, "edtSystSonstInhalt", QRect(215, 7, 90, 21), etFloat, 0);
    edtSystSonstInhalt->SetEmptyIfZero(false);
    lblSystEinhSonstInhalt = neuesLabel(pnlInput, "lblSystEinhSonstInhalt", 310, 7, 60, 21);

    using S = TErdwaermequelleSystem;
    baueSummen(72,
               {{{"lblAnlageninhalt", "lblAnlageninhaltVal", "lblEinhAnlageninhalt"},
                 {233, QStringLiteral("Anlageninhalt")},
                 EINHEIT_LITER,
                 [](const S& s) { return zahlAnzeige(s.anlageninhalt(1), 0); }},
                {{"lblErzeugerinhalte", "lblErzeugerinhalteVal", "lblErzeugerinhalteEinh"},
                 {3361, QStringLiteral("Wärmepumpeninhalte")},
                 EINHEIT_LITER,
                 [](const S&) {
                     const TErdwaermequelleWaermepumpen* w = waermepumpenDerQuelle();
                     return zahlAnzeige(w ? w->gesamtInhalt(1) : 0.0, 0);
                 }},
                {{"lblGesamtinhalt", "lblGesamtinhaltVal", "lblEinhGesamtinhalt"},
                 {475, QStringLiteral("Gesamtinhalt")},
                 EINHEIT_LITER,
                 [](const S& s) { return zahlAnzeige(s.gesamtinhalt(0), 0); },
                 true}},
               false, 44);
    lblAnlageninhaltVal = summe(0).wert;
    lblErzeugerinhalteVal = summe(1).wert;
    lblGesamtinhaltVal = summe(2).wert;

    // A new field opens in the row editor at once.
    baueListe(TEXT_GEWINNUNGSSYSTEM, {3391, QStringLiteral("Gewinnungssystem hinzufügen")}, ELEMENTE_JE_SEITE,
              true);
    breitenTeile = {frmRadGridTable, pnlBottom, pnlInput, pnlErgebnis};
    pnlLetztes = pnlErgebnis;

    TModellBindung<S>(bindungen(), systemDerQuelle)
        .bindeZahl(edtSystSonstInhalt, &S::getSonstigerInhalt, &S::setSonstigerInhalt,
                   TUebernahme::WennGeaendert);
    setzeStandardeigenschaften(this);
    initTranslation();
}

void TfrmErdwaermequelleSystem::initTranslation() {
    uebersetzeListe();
    // The page is named after the plant, its list after the fields.
    const QString titel = getLocalizedText(3390, QStringLiteral("Wärmequellenanlage"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    lblSystSonstInhalt->setText(getLocalizedText(937, QStringLiteral("Sonstiges")));
    lblSystEinhSonstInhalt->setText(getLocalizedTextRec(EINHEIT_LITER));
}

void TfrmErdwaermequelleSystem::drawPageImage() {
    TQuiranStandardForm::drawPageImage();
}

void TfrmErdwaermequelleSystem::showForm() {
    THalterListenSeite::showForm();
    if (isFirstShow())
        setPanelBackground(pnlInput, FARBE_RAHMEN, true, false, false);
    ueberpruefeEinheitPos(edtSystSonstInhalt, lblSystEinhSonstInhalt);
}
