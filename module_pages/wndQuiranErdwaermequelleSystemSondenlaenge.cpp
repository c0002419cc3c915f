#include "module_pages/wndQuiranErdwaermequelleSystemSondenlaenge.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "module_pages/ErdwaermequelleZugang.h"
#include "modules/ErdwaermequelleSystem.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>

namespace {

constexpr int LABEL_X = 5;
constexpr int WERT_X = 185;
constexpr int WERT_BREITE = 80;
constexpr int AUSWAHL_BREITE = 190;
constexpr int ZEILE = 30;
// Labels are as high as their text, so that it sits on the line of an edit standing 3 pixels above them.
constexpr int TEXT_HOEHE = 16;
constexpr int BREITE = 420;

QString mitDoppelpunkt(const t_LocalizedString& text) {
    return getLocalizedTextRec(text) + QLatin1Char(':');
}

// A label, edit and unit of one line sit at y; edits and lists stand 3 pixels above their label.
void setzeZeile(int y, QLabel* label, QWidget* wert, QLabel* einheit = nullptr) {
    label->move(label->x(), y);
    if (wert)
        wert->move(wert->x(), qobject_cast<QLabel*>(wert) ? y : y - 3);
    if (einheit)
        einheit->move(einheit->x(), y);
}

void zeigeAlle(std::initializer_list<QWidget*> widgets, bool sichtbar) {
    for (QWidget* w : widgets)
        w->setVisible(sichtbar);
}

QComboBox* neueAuswahl(QWidget* parent, const char* name, const QRect& geometrie) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(geometrie);
    return c;
}

} // namespace

TfrmErdwaermequelleSystemSondenlaenge::TfrmErdwaermequelleSystemSondenlaenge(QWidget* AOwner)
    : QWidget(AOwner) {
    setObjectName(QStringLiteral("TfrmErdwaermequelleSystemSondenlaenge"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    resize(BREITE, 400);

    lblVdiInfo = neuesLabel(this, "lblVdiInfo", LABEL_X, 5, BREITE - 2 * LABEL_X, 20);
    lblVdiInfo->setFont(standardSchrift(9, true));
    lblVerlegung = neuesLabel(this, "lblVerlegung", LABEL_X, 35, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    edtVerlegungVal = neueZahl(this, "edtVerlegungVal", QRect(WERT_X, 32, WERT_BREITE, 21), etInteger, 0);
    lblVerlegungEinh = neuesLabel(this, "lblVerlegungEinh", WERT_X + WERT_BREITE + 5, 35, 40, TEXT_HOEHE);

    pnlSonde = neuesPanel(this, "pnlSonde", QRect(0, 60, BREITE, 60));
    lblSondentyp = neuesLabel(pnlSonde, "lblSondentyp", LABEL_X, 5, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    cboSondentyp = neueAuswahl(pnlSonde, "cboSondentyp", QRect(WERT_X, 2, AUSWAHL_BREITE, 22));
    lblDimension = neuesLabel(pnlSonde, "lblDimension", LABEL_X, 35, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    cboDimension = neueAuswahl(pnlSonde, "cboDimension", QRect(WERT_X, 32, AUSWAHL_BREITE, 22));

    lblVerdampferleistung =
        neuesLabel(this, "lblVerdampferleistung", LABEL_X, 125, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    lblVerdampferleistungVal =
        neuesLabel(this, "lblVerdampferleistungVal", WERT_X, 125, WERT_BREITE, TEXT_HOEHE);
    lblVerdampferleistungEinh =
        neuesLabel(this, "lblVerdampferleistungEinh", WERT_X + WERT_BREITE + 5, 125, 40, TEXT_HOEHE);
    lblBodenart = neuesLabel(this, "lblBodenart", LABEL_X, 155, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    cboBodenart = neueAuswahl(this, "cboBodenart", QRect(WERT_X, 152, AUSWAHL_BREITE, 22));
    lblBetriebsstunden =
        neuesLabel(this, "lblBetriebsstunden", LABEL_X, 185, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    cboBetriebsstunden = neueAuswahl(this, "cboBetriebsstunden", QRect(WERT_X, 182, AUSWAHL_BREITE, 22));
    lblKollektorflaeche =
        neuesLabel(this, "lblKollektorflaeche", LABEL_X, 215, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    lblKollektorflaecheVal = neuesLabel(this, "lblKollektorflaecheVal", WERT_X, 215, WERT_BREITE, TEXT_HOEHE);
    lblKollektorflaecheEinh =
        neuesLabel(this, "lblKollektorflaecheEinh", WERT_X + WERT_BREITE + 5, 215, 40, TEXT_HOEHE);

    pnlErgebnis = neuesPanel(this, "pnlErgebnis", QRect(LABEL_X, 245, BREITE - 2 * LABEL_X, 54));
    hintergrundBild(pnlErgebnis, QStringLiteral("ergebnisStreifen.jpg"));
    lblEntzugsleistung = neuesLabel(pnlErgebnis, "lblEntzugsleistung", 5, 5, 220, TEXT_HOEHE);
    lblEntzugsleistungVal = neuesLabel(pnlErgebnis, "lblEntzugsleistungVal", 290, 5, 70, TEXT_HOEHE);
    lblEntzugsleistungEinh = neuesLabel(pnlErgebnis, "lblEntzugsleistungEinh", 365, 5, 40, TEXT_HOEHE);
    lblLaengeErford = neuesLabel(pnlErgebnis, "lblLaengeErford", 5, 28, 220, TEXT_HOEHE);
    lblLaengeErfordVal = neuesLabel(pnlErgebnis, "lblLaengeErfordVal", 290, 28, 70, TEXT_HOEHE);
    lblLaengeErfordEinh = neuesLabel(pnlErgebnis, "lblLaengeErfordEinh", 365, 28, 40, TEXT_HOEHE);
    for (QLabel* l : {lblEntzugsleistung, lblEntzugsleistungVal, lblEntzugsleistungEinh, lblLaengeErford,
                      lblLaengeErfordVal, lblLaengeErfordEinh})
        l->setFont(standardSchrift(9, true));

    lblAnzahl = neuesLabel(this, "lblAnzahl", LABEL_X, 310, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    cboAnzahl = neueAuswahl(this, "cboAnzahl", QRect(WERT_X, 307, WERT_BREITE, 22));
    lblEinzellaenge = neuesLabel(this, "lblEinzellaenge", LABEL_X, 340, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    lblEinzellaengeVal = neuesLabel(this, "lblEinzellaengeVal", WERT_X, 340, WERT_BREITE, TEXT_HOEHE);
    lblEinzellaengeEinh =
        neuesLabel(this, "lblEinzellaengeEinh", WERT_X + WERT_BREITE + 5, 340, 40, TEXT_HOEHE);
    lblInhalt = neuesLabel(this, "lblInhalt", LABEL_X, 370, WERT_X - LABEL_X - 5, TEXT_HOEHE);
    edtInhaltVal = neueZahl(this, "edtInhaltVal", QRect(WERT_X, 367, WERT_BREITE, 21), etFloat, 0);
    lblEinhInhalt = neuesLabel(this, "lblEinhInhalt", WERT_X + WERT_BREITE + 5, 370, 40, TEXT_HOEHE);
    chkInhaltBekannt = new QCheckBox(this);
    chkInhaltBekannt->setObjectName(QStringLiteral("chkInhaltBekannt"));
    chkInhaltBekannt->setGeometry(WERT_X + WERT_BREITE + 50, 367, 120, 21);

    for (QLabel* l : {lblVerdampferleistungVal, lblKollektorflaecheVal, lblEntzugsleistungVal,
                      lblLaengeErfordVal, lblEinzellaengeVal})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (TAlignEdit* e : {edtVerlegungVal, edtInhaltVal})
        e->SetEmptyIfZero(false);

    eingaben = new TQuiranEingabeBindungen(this, [this](QObject* control) { actionHandle(control); });
    bindeEingaben();
    TQuiranStandardForm::setzeStandardeigenschaften(this);
}

TfrmErdwaermequelleSystemSondenlaenge::~TfrmErdwaermequelleSystemSondenlaenge() {
    // The bindings go before the controls, so that an edit losing the focus while it is freed hands
    // nothing in.
    delete eingaben;
    eingaben = nullptr;
}

void TfrmErdwaermequelleSystemSondenlaenge::bindeEingaben() {
    using E = TErdwaermequelleSystemElement;
    TQuiranEingabeBindungen& b = *eingaben;
    // The soil and the hours show the first entry for a stored value beyond their list; the probe's type
    // and size then select nothing.
    const auto auswahl = [this, &b](QComboBox* cbo, std::function<int(const E&)> getter,
                                    std::function<t_DialogueForPermission(E&, int)> setter,
                                    bool ersterSonst) {
        b.bindeAuswahl(
            cbo,
            [this, cbo, getter, ersterSonst] {
                const E* e = getElement();
                const int i = e ? getter(*e) : -1;
                return !ersterSonst || (i >= 0 && i < cbo->count()) ? i : 0;
            },
            [this, setter](int i, bool) {
                E* e = getElement();
                return e ? setter(*e, i) : keinDialog;
            });
    };
    auswahl(
        cboSondentyp, [](const E& e) { return int(e.getSondentyp()); },
        [](E& e, int i) { return e.setSondentyp(i); }, false);
    auswahl(
        cboDimension, [](const E& e) { return int(e.getDN()); }, [](E& e, int i) { return e.setDN(i); },
        false);
    auswahl(
        cboBodenart, [](const E& e) { return int(e.getBodenart()); },
        [](E& e, int i) { return e.setBodenart(i); }, true);
    auswahl(
        cboBetriebsstunden, [](const E& e) { return int(e.getBetriebsstunden()); },
        [](E& e, int i) { return e.setBetriebsstunden(i); }, true);
    b.bindeAuswahl(
        cboAnzahl,
        [this] {
            const E* e = getElement();
            return e ? e->getNaeherungAnzahlIndex() : -1;
        },
        [this](int i, bool) {
            E* e = getElement();
            return e ? e->setNaeherungAnzahlIndex(i) : keinDialog;
        });
    b.bindeGanzzahl(
        edtVerlegungVal,
        [this] {
            const E* e = getElement();
            return e ? e->getVerlegeabstand() : 0;
        },
        [this](int mm, bool) {
            E* e = getElement();
            return e ? e->setVerlegeabstand(mm) : keinDialog;
        },
        TUebernahme::Immer);
    b.bindeZahl(
        edtInhaltVal,
        [this] {
            const E* e = getElement();
            return e ? e->getInhalt() : 0.0;
        },
        [this](double l, bool) {
            E* e = getElement();
            return e ? e->setInhalt(l) : keinDialog;
        },
        TUebernahme::WennGeaendert);
    b.bindeSchalter(
        chkInhaltBekannt,
        [this] {
            const E* e = getElement();
            return e && e->isInhaltBekannt();
        },
        [this](bool an, bool) {
            E* e = getElement();
            return e ? e->setInhaltBekannt(an) : keinDialog;
        });
}

void TfrmErdwaermequelleSystemSondenlaenge::setElement(std::function<TErdwaermequelleSystemElement*()> ort) {
    elementOrt = std::move(ort);
    initTranslation();
    zeige();
}

TErdwaermequelleSystemElement* TfrmErdwaermequelleSystemSondenlaenge::getElement() const {
    return elementOrt ? elementOrt() : nullptr;
}

void TfrmErdwaermequelleSystemSondenlaenge::initTranslation() {
    const TErdwaermequelleSystemElement* feld = getElement();
    if (!feld)
        return;
    // The lists are refilled without handing a choice on; the field's entries are shown again at once.
    const QSignalBlocker s1(cboSondentyp), s2(cboDimension), s3(cboBodenart), s4(cboBetriebsstunden);
    lblVdiInfo->setText(getLocalizedText(3393, QStringLiteral("Berechnung nach VDI 4640")));
    lblVerlegung->setText(mitDoppelpunkt(TEXT_VERLEGEABSTAND));
    lblVerlegungEinh->setText(getLocalizedTextRec(EINHEIT_MM));
    lblSondentyp->setText(mitDoppelpunkt(TEXT_SONDENTYP));
    fuelleAuswahl(cboSondentyp, sondentypTexte());
    lblDimension->setText(mitDoppelpunkt(TEXT_DIMENSION));
    fuelleAuswahl(cboDimension, sondenDNTexte());
    lblVerdampferleistung->setText(mitDoppelpunkt(TEXT_VERDAMPFERLEISTUNG));
    lblVerdampferleistungEinh->setText(getLocalizedTextRec(EINHEIT_KW));
    lblBodenart->setText(mitDoppelpunkt({3394, QStringLiteral("Bodenart")}));
    fuelleAuswahl(cboBodenart, bodenartTexte());
    lblBetriebsstunden->setText(mitDoppelpunkt({3395, QStringLiteral("Betriebsstunden")}));
    fuelleAuswahl(cboBetriebsstunden, betriebsstundenTexte());
    lblKollektorflaeche->setText(mitDoppelpunkt(TEXT_KOLLEKTORFLAECHE));
    lblKollektorflaecheEinh->setText(getLocalizedTextRec(EINHEIT_M2));
    lblEntzugsleistung->setText(mitDoppelpunkt({3396, QStringLiteral("Entzugsleistung")}));
    lblEntzugsleistungEinh->setText(feld->getEntzugsleistungEinheit());
    lblLaengeErford->setText(mitDoppelpunkt({3397, QStringLiteral("Erforderliche Länge")}));
    lblLaengeErfordEinh->setText(getLocalizedTextRec(EINHEIT_M));
    lblAnzahl->setText(mitDoppelpunkt(TEXT_SONDENZAHL));
    lblEinzellaenge->setText(mitDoppelpunkt(feld->isFlaecheVisible() ? TEXT_ROHRLAENGE : TEXT_SONDENTIEFE));
    lblEinzellaengeEinh->setText(getLocalizedTextRec(EINHEIT_M));
    lblInhalt->setText(mitDoppelpunkt(TEXT_INHALT));
    lblEinhInhalt->setText(getLocalizedTextRec(EINHEIT_LITER));
    chkInhaltBekannt->setText(getLocalizedTextRec(TEXT_BEKANNT));
    for (QWidget* c : {static_cast<QWidget*>(cboSondentyp), static_cast<QWidget*>(cboDimension),
                       static_cast<QWidget*>(cboBodenart), static_cast<QWidget*>(cboBetriebsstunden)})
        eingaben->zeigeWert(c);
}

void TfrmErdwaermequelleSystemSondenlaenge::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (isFirstShow) {
        TQuiranStandardForm::setPanelBackground(pnlErgebnis, FARBE_RAHMEN, true, false, false);
        isFirstShow = false;
    }
    zeige();
}

void TfrmErdwaermequelleSystemSondenlaenge::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    pnlErgebnis->resize(width() - 2 * pnlErgebnis->x(), pnlErgebnis->height());
    ordneErgebnis();
}

void TfrmErdwaermequelleSystemSondenlaenge::ordneErgebnis() {
    const int x = pnlErgebnis->width() - 120;
    lblEntzugsleistungVal->move(x, lblEntzugsleistungVal->y());
    lblLaengeErfordVal->move(x, lblLaengeErfordVal->y());
    const int einheitX = x + lblEntzugsleistungVal->width() + 5;
    lblEntzugsleistungEinh->move(einheitX, lblEntzugsleistungEinh->y());
    lblLaengeErfordEinh->move(einheitX, lblLaengeErfordEinh->y());
    for (QLabel* l : {lblEntzugsleistung, lblLaengeErford})
        l->resize(qMax(50, x - l->x() - 5), l->height());
}

void TfrmErdwaermequelleSystemSondenlaenge::zeige() {
    const TErdwaermequelleSystemElement* e = getElement();
    if (!e)
        return;
    nichtsVeraendern = true;
    const bool flaeche = e->isFlaecheVisible();
    zeigeAlle({lblKollektorflaeche, lblKollektorflaecheVal, lblKollektorflaecheEinh}, flaeche);
    zeigeAlle({lblAnzahl, cboAnzahl, lblEinzellaenge, lblEinzellaengeVal, lblEinzellaengeEinh}, !flaeche);
    zeigeAlle({lblVerlegung, edtVerlegungVal, lblVerlegungEinh}, flaeche);
    pnlSonde->setVisible(!flaeche);

    int y = lblVdiInfo->y() + ZEILE;
    setzeZeile(y, lblVerlegung, edtVerlegungVal, lblVerlegungEinh);
    if (flaeche)
        y += ZEILE;
    pnlSonde->move(pnlSonde->x(), y - 5);
    if (!flaeche)
        y = pnlSonde->y() + 65;
    setzeZeile(y, lblVerdampferleistung, lblVerdampferleistungVal, lblVerdampferleistungEinh);
    setzeZeile(y + ZEILE, lblBodenart, cboBodenart);
    setzeZeile(y + 2 * ZEILE, lblBetriebsstunden, cboBetriebsstunden);
    y += 3 * ZEILE;
    setzeZeile(y, lblKollektorflaeche, lblKollektorflaecheVal, lblKollektorflaecheEinh);
    if (flaeche)
        y += ZEILE;
    pnlErgebnis->move(pnlErgebnis->x(), y);
    y = pnlErgebnis->y() + pnlErgebnis->height() + 10;
    setzeZeile(y, lblAnzahl, cboAnzahl);
    if (!flaeche)
        y += ZEILE;
    setzeZeile(y, lblEinzellaenge, lblEinzellaengeVal, lblEinzellaengeEinh);
    if (!flaeche)
        y += ZEILE;
    setzeZeile(y, lblInhalt, edtInhaltVal, lblEinhInhalt);
    chkInhaltBekannt->move(chkInhaltBekannt->x(), y - 3);
    resize(width(), lblInhalt->y() + lblInhalt->height() + 10);

    lblVerdampferleistungVal->setText(zahlAnzeige(e->gesamtVerdampferleistung(), 1));
    lblKollektorflaecheVal->setText(zahlAnzeige(e->berechneKollektorflaeche(), 0));
    lblEntzugsleistungVal->setText(zahlAnzeige(e->getNaeherungQEntzug(), 0));
    lblEntzugsleistungEinh->setText(e->getEntzugsleistungEinheit());
    lblLaengeErfordVal->setText(zahlAnzeige(e->getNaeherungLaengeReal(), 0));
    {
        const QSignalBlocker sperre(cboAnzahl);
        cboAnzahl->clear();
        for (int n : e->getNaeherungAnzahlArray())
            cboAnzahl->addItem(zahlAnzeige(n, 0));
        cboAnzahl->setEnabled(cboAnzahl->count() > 0);
    }
    lblEinzellaengeVal->setText(zahlAnzeige(flaeche ? e->getRohrlaenge() : e->getSondentiefe(), 0));
    eingaben->zeigeWerte();
    for (QLabel* l : {lblVerdampferleistungEinh, lblEntzugsleistungEinh, lblLaengeErfordEinh,
                      lblEinzellaengeEinh, lblKollektorflaecheEinh, lblVerlegungEinh, lblEinhInhalt})
        l->resize(l->sizeHint().width(), TEXT_HOEHE);
    nichtsVeraendern = false;
}

void TfrmErdwaermequelleSystemSondenlaenge::actionHandle(QObject* control) {
    if (nichtsVeraendern || !getElement())
        return;
    durchgang(control, false, 0);
}

void TfrmErdwaermequelleSystemSondenlaenge::durchgang(QObject* control, bool erlaubnis, int tiefe) {
    QPointer<TfrmErdwaermequelleSystemSondenlaenge> selbst(this);
    t_DialogueForPermission d;
    if (!eingaben->uebernimm(control, erlaubnis, d))
        return;
    // A question the setter asks again with permission is not repeated a second time.
    if (!suppressDialogues && tiefe == 0) {
        if (TQuiranStandardForm::attrRequiresAuthorization(d)) {
            if (selbst)
                durchgang(control, true, tiefe + 1);
        } else if (d.haveToShow && d.isItJustAMessage) {
            TQuiranStandardForm::setFocusOnObject(control);
        }
    }
    if (selbst && tiefe == 0) {
        zeige();
        if (beiAenderung)
            beiAenderung();
    }
}
