#include "module_pages/wndQuiranErdwaermequelleWaermepumpen.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "module_pages/ErdwaermequelleZugang.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QLabel>

namespace {

const t_LocalizedString TEXT_WAERMEPUMPEN{3358, QStringLiteral("Wärmepumpen")};
const t_LocalizedString TEXT_WAERMEPUMPE{3364, QStringLiteral("Wärmepumpe")};
const t_LocalizedString TEXT_HEIZLEISTUNG{496, QStringLiteral("Heat capacity")};
const t_LocalizedString TEXT_LEISTUNGSKENNZAHL{3370, QStringLiteral("Leistungskennzahl")};

// The edits stand this far left of the details' right edge, the labels end 5 pixels before them.
constexpr int EDIT_VON_RECHTS = 205;
constexpr int EDIT_BREITE = 70;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmErdwaermequelleWaermepumpenElement::TfrmErdwaermequelleWaermepumpenElement(QWidget* AOwner)
    : TInhaltsZeile(AOwner, 435, 126, TEXT_NR) {
    setObjectName(QStringLiteral("TfrmErdwaermequelleWaermepumpenElement"));
    lblHeizleistungVal = kopfLabel("lblHeizleistungVal", 50, 105, TEXT_HEIZLEISTUNG);
    lblVerdampferleistungVal = kopfLabel("lblVerdampferleistungVal", 160, 140, TEXT_VERDAMPFERLEISTUNG);
    for (QLabel* l : {lblHeizleistungVal, lblVerdampferleistungVal})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kopfInhalt(305, 100);

    const auto zeile = [this](const char* caption, const char* edit, const char* einheit, int y, int stellen,
                              QLabel*& lbl, TAlignEdit*& edt, QLabel*& einh) {
        const TDetailZeile z =
            neueDetailZeile(pnlDetails, {caption, edit, einheit}, y, EDIT_BREITE, etFloat, stellen, 40);
        lbl = z.caption;
        edt = z.edt;
        einh = z.einheit;
        edt->SetEmptyIfZero(false);
    };
    zeile("lblHeizleistung", "edtHeizleistungVal", "lblEinhHeizleistung", 18, 1, lblHeizleistung,
          edtHeizleistungVal, lblEinhHeizleistung);
    QLabel* ohneEinheit = nullptr;
    zeile("lblLeistungskennzahl", "edtLeistungskennzahl", "lblEinhLeistungskennzahl", 44, 1,
          lblLeistungskennzahl, edtLeistungskennzahl, ohneEinheit);
    zeile("lblVerdampferleistung", "edtVerdampferleistung", "lblEinhVerdampferleistung", 70, 1,
          lblVerdampferleistung, edtVerdampferleistung, lblEinhVerdampferleistung);
    zeile("lblInhalt", "edtInhaltVal", "lblEinhInhalt", 96, 0, lblInhalt, edtInhaltVal, lblEinhInhalt);
    baueInhaltBekannt(QRect(DETAIL_EDIT_X + EDIT_BREITE + 50, 96, 100, 21), TEXT_BEKANNT);

    fokusBeiKlick({{lblHeizleistungVal, edtHeizleistungVal},
                   {lblVerdampferleistungVal, edtVerdampferleistung},
                   {lblInhaltVal, edtInhaltVal}});

    using P = TErdwaermequelleWaermepumpenElement;
    // Each value counts as changed only when it differs within the edit's decimals.
    bindeZahl(edtHeizleistungVal, &P::getHeizleistung, &P::setHeizleistung, TUebernahme::WennGeaendert);
    bindeZahl(edtLeistungskennzahl, &P::getLeistungskennzahl, &P::setLeistungskennzahl,
              TUebernahme::WennGeaendert);
    // A value the user types is his own, never one the heat pump derived.
    bindeZahl(
        edtVerdampferleistung, &P::getVerdampferleistung,
        [](P& p, double kw) { return p.setVerdampferleistung(kw, false); }, TUebernahme::WennGeaendert);
    bindeZahl(edtInhaltVal, &P::getInhalt, &P::setInhalt, TUebernahme::WennGeaendert);
    bindeSchalter(chkInhaltBekannt, &P::isInhaltBekannt, &P::setInhaltBekannt);

    hilfe->setze({lblLeistungskennzahl, edtLeistungskennzahl},
                 {TEXT_LEISTUNGSKENNZAHL, {3370, QStringLiteral("Hilfetext Leistungskennzahl")}, {}});
    hilfe->setze({lblInhalt, edtInhaltVal, lblInhaltVal, lblEinhInhalt},
                 {TEXT_INHALT,
                  {11400, QStringLiteral("Geben Sie den Wasserinhalt der Wärmepumpe in Litern ein.")},
                  {}});
    initLayout();
}

void TfrmErdwaermequelleWaermepumpenElement::initTranslation() {
    setWindowTitle(getLocalizedTextRec(TEXT_WAERMEPUMPE));
    lblHeizleistung->setText(getLocalizedTextRec(TEXT_HEIZLEISTUNG));
    lblVerdampferleistung->setText(getLocalizedTextRec(TEXT_VERDAMPFERLEISTUNG));
    lblLeistungskennzahl->setText(getLocalizedTextRec(TEXT_LEISTUNGSKENNZAHL));
    lblEinhHeizleistung->setText(getLocalizedTextRec(EINHEIT_KW));
    lblEinhVerdampferleistung->setText(getLocalizedTextRec(EINHEIT_KW));
    uebersetzeInhalt();
    // Only the width follows the text: the height keeps the unit on the line of its edit.
    for (QLabel* l : {lblEinhHeizleistung, lblEinhVerdampferleistung, lblEinhInhalt})
        l->resize(l->sizeHint().width(), l->height());
    refreshLayout();
}

void TfrmErdwaermequelleWaermepumpenElement::zeigeElement(const TErdwaermequelleWaermepumpenElement& p) {
    // The head row shows the outputs as their edits do.
    lblHeizleistungVal->setText(zahlMitEinheit(p.getHeizleistung(), 1, EINHEIT_KW));
    lblVerdampferleistungVal->setText(zahlMitEinheit(p.getVerdampferleistung(), 1, EINHEIT_KW));
    lblInhaltVal->setText(zahlMitEinheit(p.getInhalt(), 0, EINHEIT_LITER));
    bindungen().zeigeWerte();
}

void TfrmErdwaermequelleWaermepumpenElement::refreshLayout() {
    const int x = qMax(DETAIL_EDIT_X, pnlDetails->width() - EDIT_VON_RECHTS);
    const struct {
        QLabel* label;
        TAlignEdit* edt;
        QLabel* einheit;
    } zeilen[] = {{lblHeizleistung, edtHeizleistungVal, lblEinhHeizleistung},
                  {lblLeistungskennzahl, edtLeistungskennzahl, nullptr},
                  {lblVerdampferleistung, edtVerdampferleistung, lblEinhVerdampferleistung},
                  {lblInhalt, edtInhaltVal, lblEinhInhalt}};
    for (const auto& z : zeilen) {
        z.edt->move(x, z.edt->y());
        z.label->resize(x - 5 - z.label->x(), z.label->height());
        if (z.einheit)
            z.einheit->move(x + z.edt->width() + 3, z.einheit->y());
    }
    const int chkX = lblEinhInhalt->x() + lblEinhInhalt->width() + 5;
    chkInhaltBekannt->setGeometry(chkX, chkInhaltBekannt->y(), qMax(20, pnlDetails->width() - chkX - 5),
                                  chkInhaltBekannt->height());
}

// ---------------------------------------------------------------------------------------------------
// Page

TfrmErdwaermequelleWaermepumpen::TfrmErdwaermequelleWaermepumpen(const TSeitenRahmen& rahmen)
    : THalterListenSeite(
          rahmen, {waermepumpenDerQuelle,
                   [](const TErdwaermequelleWaermepumpen& w) { return zeigerListe(&w.getPumpenListe()); },
                   [](TErdwaermequelleWaermepumpen& w) {
                       w.addPumpe();
                       return w.countPumpen();
                   },
                   &TErdwaermequelleWaermepumpen::deletePumpe}) {
    setObjectName(QStringLiteral("TfrmErdwaermequelleWaermepumpen"));
    baueSeite(74);

    using W = TErdwaermequelleWaermepumpen;
    baueSummen(72,
               {{{"lblGesamtHeizKw", "lblGesamtHeizKwVal", "lblEinhGesamtHeizKw"},
                 {3365, QStringLiteral("Gesamtheizleistung")},
                 EINHEIT_KW,
                 [](const W& w) { return zahlAnzeige(w.gesamtHeizleistung(-1), 1); }},
                {{"lblGesamtVerdampferKw", "lblGesamtVerdampferKwVal", "lblEinhGesamtVerdampferKw"},
                 {3366, QStringLiteral("Gesamtverdampferleistung")},
                 EINHEIT_KW,
                 [](const W& w) { return zahlAnzeige(w.gesamtVerdampferleistung(-1), 1); }},
                {{"lblGesamtInhalt", "lblGesamtInhaltVal", "lblEinhGesamtInhalt"},
                 {1346, QStringLiteral("Gesamtinhalt")},
                 EINHEIT_LITER,
                 [](const W& w) { return zahlAnzeige(w.gesamtInhalt(0), 0); }}},
               true);
    lblGesamtHeizKwVal = summe(0).wert;
    lblGesamtVerdampferKwVal = summe(1).wert;
    lblGesamtInhaltVal = summe(2).wert;

    // The source keeps at least one heat pump.
    loeschSchutz = TLoeschSchutz::LetztesBleibt;
    baueListe(TEXT_WAERMEPUMPEN, {3367, QStringLiteral("Wärmepumpe hinzufügen")}, ELEMENTE_JE_SEITE);
    breitenTeile = {frmRadGridTable, pnlBottom, pnlErgebnis};
    pnlLetztes = pnlErgebnis;
    setzeStandardeigenschaften(this);
    initTranslation();
}

void TfrmErdwaermequelleWaermepumpen::initTranslation() {
    uebersetzeListe();
}
