#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranEinheiten.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const t_LocalizedString TEXT_VORLAUF{1314, QStringLiteral("Vorlauftemperatur")};
const t_LocalizedString TEXT_RUECKLAUF{1318, QStringLiteral("Rücklauftemperatur")};
const t_LocalizedString TEXT_REGLER{936, QStringLiteral("max. Sollwert Regler")};
const t_LocalizedString TEXT_STB{924, QStringLiteral("Wächter (STB)")};
const t_LocalizedString TEXT_FROSTSCHUTZ{463, QStringLiteral("Frostschutz")};
const t_LocalizedString TEXT_AUSDEHNUNG{1412, QStringLiteral("Ausdehnung")};
const t_LocalizedString TEXT_AUSLEGEN_NACH{275, QStringLiteral("Auslegen nach:")};
const t_LocalizedString TEXT_MEMBRANSCHUTZ{915, QStringLiteral("Schutz der Membrane")};

} // namespace

TfrmHeizungsanlageTemperaturen::TfrmHeizungsanlageTemperaturen(QWidget* AOwner, int schrittNr,
                                                               int gesamtAnzahl,
                                                               t_enumProgrammteil programmteil,
                                                               bool formularIsErgebnis,
                                                               bool withExpertenmodus)
    : TModellSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageTemperaturen"));
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlBerechnungsart = neuesPanel(this, "pnlBerechnungsart", QRect(10, 11, 400, 50));
    pnlBerMM = neuesPanel(pnlBerechnungsart, "pnlBerMM", QRect(10, 14, 380, 28));
    cboBerechnungsart = new QComboBox(pnlBerMM);
    cboBerechnungsart->setObjectName(QStringLiteral("cboBerechnungsart"));
    cboBerechnungsart->setGeometry(0, 3, 250, 22);
    lblBerechnungsartAnz = neuesLabel(pnlBerMM, "lblBerechnungsartAnz", 2, 3, 370, 22);

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 90, 400, 163));
    const auto zeile = [this](const TEingabeZeilenNamen& namen, int y) {
        return neueEingabeZeile(pnlTemperaturen, namen, QRect(0, y, 400, ZEILE_HOEHE), etFloat, 0);
    };
    TEingabeZeile z =
        zeile({"pnlVorlauf", "lblTempeVorlauf", "lblTv", "edtTempeVorlauf", "lblTempeEinhVorlauf"}, 9);
    pnlVorlauf = z.panel;
    lblTempeVorlauf = z.caption;
    lblTv = z.symbol;
    edtTempeVorlauf = z.edt;
    lblTempeEinhVorlauf = z.einheit;
    z = zeile({"pnlRuecklauf", "lblTempeRuecklauf", "lblTr", "edtTempeRuecklauf", "lblTempeEinhRuecklauf"},
              44);
    pnlRuecklauf = z.panel;
    lblTempeRuecklauf = z.caption;
    lblTr = z.symbol;
    edtTempeRuecklauf = z.edt;
    lblTempeEinhRuecklauf = z.einheit;
    z = zeile({"pnlSollwert", "lblTempeRegler", "lblTMax", "edtTempeRegler", "lblTempeEinhRegler"}, 79);
    pnlSollwert = z.panel;
    lblTempeRegler = z.caption;
    lblTMax = z.symbol;
    edtTempeRegler = z.edt;
    lblTempeEinhRegler = z.einheit;
    z = zeile({"pnlWaechter", "lblTempeSTB", "lblTStb", "edtTempeSTB", "lblTempeEinhSTB"}, 114);
    pnlWaechter = z.panel;
    lblTempeSTB = z.caption;
    lblTStb = z.symbol;
    edtTempeSTB = z.edt;
    lblTempeEinhSTB = z.einheit;

    pnlFrostschutz = neuesPanel(this, "pnlFrostschutz", QRect(10, 261, 400, 41));
    z = neueEingabeZeile(
        pnlFrostschutz,
        {"pnlFrostschutzZeile", "lblTempeFrost", nullptr, "edtTempeFrostschutz", "lblTempeEinhFrostschutz"},
        QRect(0, 8, 400, ZEILE_HOEHE), etFloat, 0);
    lblTempeFrost = z.caption;
    edtTempeFrostschutz = z.edt;
    lblTempeEinhFrostschutz = z.einheit;

    pnlAusdehnung = neuesPanel(this, "pnlAusdehnung", QRect(10, 311, 400, 36));
    hintergrundBild(pnlAusdehnung, QStringLiteral("ergebnisStreifen.jpg"));
    const TWertZeile ausdehnung =
        neueWertZeile(pnlAusdehnung,
                      {"pnlAusdehnungZeile", "lblTempeAusdehnung", "lblEinhAusdehnung",
                       "lblTempeAusdehnungVal", "lblTempeEinhAusdehnung"},
                      QRect(0, 5, 400, ZEILE_HOEHE));
    lblTempeAusdehnung = ausdehnung.caption;
    lblEinhAusdehnung = ausdehnung.symbol;
    lblTempeAusdehnungVal = ausdehnung.wert;
    lblTempeEinhAusdehnung = ausdehnung.einheit;

    pnlMembranschutz = neuesPanel(this, "pnlMembranschutz", QRect(10, 361, 400, 68));
    rboMembrVorschaltgefaess = new QRadioButton(pnlMembranschutz);
    rboMembrVorschaltgefaess->setObjectName(QStringLiteral("rboMembrVorschaltgefaess"));
    rboMembrVorschaltgefaess->setGeometry(15, 14, 370, 20);
    rboMembrAnderes = new QRadioButton(pnlMembranschutz);
    rboMembrAnderes->setObjectName(QStringLiteral("rboMembrAnderes"));
    rboMembrAnderes->setGeometry(15, 38, 370, 20);

    lblGboBerechnungsart =
        makeGroupBoxWithPanel(pnlBerechnungsart, getLocalizedTextRec(TEXT_AUSLEGEN_NACH), FARBE_RAHMEN, true);
    lblMembranschutz =
        makeGroupBoxWithPanel(pnlMembranschutz, getLocalizedTextRec(TEXT_MEMBRANSCHUTZ), FARBE_RAHMEN, true);
    bindeEingaben();
    setzeHilfetexte();
    setzeStandardeigenschaften(this);
    initTranslation();
    // The content area takes a scroll bar's room after the page was first shown.
    breitePanels = {pnlBerechnungsart, pnlTemperaturen, pnlFrostschutz, pnlAusdehnung, pnlMembranschutz};
}

TAusdehnungTemperaturen* TfrmHeizungsanlageTemperaturen::modell() const {
    const TAusdehnungBerechnung* h = heizungsanlage();
    return h ? h->getTemperaturen() : nullptr;
}

t_enumBerechnungsart
TfrmHeizungsanlageTemperaturen::getBerechnungsartForItemIndex(const t_arrBerechnungsarten& arten, int index) {
    const int i = klemmeIndex(index, int(arten.size()));
    return i < 0 ? EN12828 : arten.at(i).berechnungsart;
}

void TfrmHeizungsanlageTemperaturen::bindeEingaben() {
    using T = TAusdehnungTemperaturen;
    // Every change calls its setter, also a value typed as it stands: the setters couple the temperatures.
    bindeZahl(edtTempeVorlauf, &T::getVorlauf, &T::setVorlauf, TUebernahme::Immer);
    bindeZahl(edtTempeRuecklauf, &T::getRuecklauf, &T::setRuecklauf, TUebernahme::Immer);
    bindeZahl(edtTempeRegler, &T::getRegler, &T::setRegler, TUebernahme::Immer);
    bindeZahl(edtTempeSTB, &T::getSTB, &T::setSTB, TUebernahme::Immer);
    bindeZahl(edtTempeFrostschutz, &T::getFrostschutz, &T::setFrostschutz, TUebernahme::Immer);
    bindeAuswahl(
        cboBerechnungsart,
        [this](const T& t) {
            return klemmeIndex(t.getItemIndexForBerechnungsart(arrBerechnungsarten),
                               int(arrBerechnungsarten.size()));
        },
        [this](T& t, int index) {
            return t.setBerechnungsart(getBerechnungsartForItemIndex(arrBerechnungsarten, index));
        });
    // The choice of the protection is stored and answers nothing worth showing.
    const auto schutz = [](T& t, t_enumMembranschutz wert) { t.setMembranschutzGewaehlt(wert); };
    bindeWahl(rboMembrVorschaltgefaess, &T::getMembranschutzGewaehlt, schutz, VORSCHALTGEFAESS);
    bindeWahl(rboMembrAnderes, &T::getMembranschutzGewaehlt, schutz, ANDERE_MASSNAHMEN);
}
void TfrmHeizungsanlageTemperaturen::setzeHilfetexte() {
    hilfe = new THilfetexte(this, true);
    hilfe->setze({pnlBerechnungsart, pnlBerMM, cboBerechnungsart},
                 {TEXT_AUSLEGEN_NACH, {1786, QStringLiteral("Hilfetext zu Auslegung nach:")}, {}});
    hilfe->setze(
        {lblTempeVorlauf, lblTv, edtTempeVorlauf, lblTempeEinhVorlauf},
        {TEXT_VORLAUF,
         {1783, QStringLiteral("Auslegungsvorlauftemperatur des Heizsystems. Z.B bei 90/70°C, tv= 90°C. "
                               "Eingabewerte können 30°C <=tv<=105 °C sein.")},
         {}});
    hilfe->setze({lblTempeRuecklauf, lblTr, edtTempeRuecklauf, lblTempeEinhRuecklauf},
                 {TEXT_RUECKLAUF, {1879, QStringLiteral("Hilfetext Rücklauftemperatur")}, {}});
    hilfe->setze({lblTempeRegler, lblTMax, edtTempeRegler, lblTempeEinhRegler},
                 {TEXT_REGLER, {1785, QStringLiteral("Hilfetext Sollwert-Regler")}, {}});
    hilfe->setze(
        {lblTempeSTB, lblTStb, edtTempeSTB, lblTempeEinhSTB},
        {TEXT_STB,
         {1787, QStringLiteral("Einstellwert des/der an dem/den Wärmeerzeuger/n installierten "
                               "Sicherheitstemperaturbegrenzern oder -wächtern. Mögliche Werte zwischen 40 "
                               "und 120 °C.")},
         [this] {
             const TAusdehnungTemperaturen* t = modell();
             return t && t->isManualSTB();
         }});
    hilfe->setze({lblTempeFrost, edtTempeFrostschutz, lblTempeEinhFrostschutz},
                 {TEXT_FROSTSCHUTZ, {2032, QStringLiteral("Hilfetext Frostschutz")}, {}});
    hilfe->setze({lblTempeAusdehnung, lblEinhAusdehnung, lblTempeAusdehnungVal, lblTempeEinhAusdehnung},
                 {TEXT_AUSDEHNUNG, {1789, QStringLiteral("Hilfetext Ausdehnung")}, {}});
    hilfe->setze({rboMembrVorschaltgefaess, rboMembrAnderes},
                 {TEXT_MEMBRANSCHUTZ, {1902, QStringLiteral("Hilfetext Membranschutz")}, {}});
}

void TfrmHeizungsanlageTemperaturen::aktualisiere() {
    const TAusdehnungTemperaturen* t = modell();
    if (!t)
        return;
    zeigeGebundeneWerte();
    const int index = klemmeIndex(cboBerechnungsart->currentIndex(), int(arrBerechnungsarten.size()));
    lblBerechnungsartAnz->setText(index < 0 ? QString()
                                            : getLocalizedTextRec(arrBerechnungsarten.at(index).translation));
    lblTempeAusdehnungVal->setText(zahlAnzeige(t->ausdehnung(), 1));
    pnlMembranschutz->setVisible(isExpertenmodus() && t->isMembranschutzNotwendig());
    setColorForManualEditField(edtTempeSTB, t->isManualSTB());
    drawPageImage();
}

void TfrmHeizungsanlageTemperaturen::initTranslation() {
    if (const TAusdehnungTemperaturen* t = modell())
        arrBerechnungsarten = t->getArrBerechnungsarten();
    const QString titel = getLocalizedText(966, QStringLiteral("Temperaturen"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    changeGroupBoxText(pnlBerechnungsart, lblGboBerechnungsart, getLocalizedTextRec(TEXT_AUSLEGEN_NACH));
    changeGroupBoxText(pnlMembranschutz, lblMembranschutz, getLocalizedTextRec(TEXT_MEMBRANSCHUTZ));
    lblTempeVorlauf->setText(getLocalizedTextRec(TEXT_VORLAUF));
    lblTv->setText(getLocalizedText(847, QStringLiteral("tv")));
    lblTempeRuecklauf->setText(getLocalizedTextRec(TEXT_RUECKLAUF));
    lblTr->setText(getLocalizedText(844, QStringLiteral("tr")));
    lblTempeRegler->setText(getLocalizedTextRec(TEXT_REGLER));
    lblTMax->setText(getLocalizedText(2852, QStringLiteral("tmax")));
    lblTempeSTB->setText(getLocalizedTextRec(TEXT_STB));
    lblTStb->setText(getLocalizedText(2883, QStringLiteral("tSTB")));
    lblTempeFrost->setText(getLocalizedTextRec(TEXT_FROSTSCHUTZ));
    lblTempeAusdehnung->setText(getLocalizedTextRec(TEXT_AUSDEHNUNG));
    lblEinhAusdehnung->setText(getLocalizedText(785, QStringLiteral("n")) + QLatin1Char(':'));
    for (QLabel* l : {lblTempeEinhVorlauf, lblTempeEinhRuecklauf, lblTempeEinhRegler, lblTempeEinhSTB})
        l->setText(getLocalizedTextRec(EINHEIT_GRAD));
    for (QLabel* l : {lblTempeEinhFrostschutz, lblTempeEinhAusdehnung})
        l->setText(getLocalizedTextRec(EINHEIT_PROZENT));
    rboMembrVorschaltgefaess->setText(getLocalizedText(967, QStringLiteral("Vorschaltgefäß")));
    rboMembrAnderes->setText(getLocalizedText(916, QStringLiteral("Schutz durch andere Maßnahmen")));
    // Refilled without a change handler: the list is the region's, the index the one shown before.
    const QSignalBlocker sperre(cboBerechnungsart);
    const int index = cboBerechnungsart->currentIndex();
    cboBerechnungsart->clear();
    for (const t_berechnungsartElement& e : arrBerechnungsarten)
        cboBerechnungsart->addItem(getLocalizedTextRec(e.translation));
    cboBerechnungsart->setCurrentIndex(klemmeIndex(index, cboBerechnungsart->count()));
}

void TfrmHeizungsanlageTemperaturen::setExpertenmodus(bool aktiv) {
    TModellSeite::setExpertenmodus(aktiv);
    TAusdehnungTemperaturen* t = modell();
    if (!t)
        return;
    t->setExpertenmodus(aktiv);
    const bool experte = t->getExpertenmodus();
    cboBerechnungsart->setVisible(experte);
    lblBerechnungsartAnz->setVisible(!experte);
    pnlVorlauf->setVisible(t->isVorlaufVisible());
    pnlRuecklauf->setVisible(t->isRuecklaufVisible());
    pnlSollwert->setVisible(t->isReglerVisible());
    pnlWaechter->setVisible(t->isSTBVisible());
    pnlFrostschutz->setVisible(t->isFrostschutzVisible());
    pnlMembranschutz->setVisible(t->isMembranschutzVisible());
    stapleZeilen();
}

void TfrmHeizungsanlageTemperaturen::stapleZeilen() {
    int y = 8;
    for (QWidget* zeile : {pnlVorlauf, pnlRuecklauf, pnlSollwert, pnlWaechter})
        if (!zeile->isHidden()) {
            zeile->move(zeile->x(), y);
            y += zeile->height() + 10;
        }
    int Y = pnlBerechnungsart->y() + pnlBerechnungsart->height() + 10;
    if (y == 8) {
        pnlTemperaturen->hide();
    } else {
        pnlTemperaturen->setGeometry(pnlTemperaturen->x(), Y, pnlTemperaturen->width(), y);
        pnlTemperaturen->show();
        Y += pnlTemperaturen->height() + 10;
    }
    if (!pnlFrostschutz->isHidden()) {
        pnlFrostschutz->move(pnlFrostschutz->x(), Y);
        Y += pnlFrostschutz->height() + 10;
    }
    pnlAusdehnung->move(pnlAusdehnung->x(), Y);
}

void TfrmHeizungsanlageTemperaturen::showForm() {
    TQuiranStandardForm::showForm();
    if (isFirstShow()) {
        for (QWidget* p : {pnlTemperaturen, pnlFrostschutz, pnlAusdehnung})
            setPanelBackground(p, FARBE_RAHMEN, true, false, false);
    }
    ueberpruefeEinheitPos(edtTempeVorlauf, lblTempeEinhVorlauf);
    ueberpruefeEinheitPos(edtTempeRuecklauf, lblTempeEinhRuecklauf);
    ueberpruefeEinheitPos(edtTempeRegler, lblTempeEinhRegler);
    ueberpruefeEinheitPos(edtTempeSTB, lblTempeEinhSTB);
    ueberpruefeEinheitPos(edtTempeFrostschutz, lblTempeEinhFrostschutz);
    ueberpruefeEinheitPos(lblTempeAusdehnungVal, lblTempeEinhAusdehnung);
}
