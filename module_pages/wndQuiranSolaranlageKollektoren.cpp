#include "module_pages/wndQuiranSolaranlageKollektoren.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "modules/SolaranlageBerechnung.h"
#include "shell/QuiranEinheiten.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

const t_LocalizedString TEXT_KOLLEKTOREN{3000, QStringLiteral("Kollektoren")};
const t_LocalizedString TEXT_FLAECHE{580, QStringLiteral("Collector surface")};

constexpr int DETAIL_X = 150;
// A field's content follows from its area in tenths of a litre, and the sizing and the documents take it
// so: the page shows it alike.
constexpr int INHALT_STELLEN = 1;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmSolaranlageKollektorenElement::TfrmSolaranlageKollektorenElement(QWidget* AOwner)
    : TInhaltsZeile(AOwner, 435, 100, {2884, QStringLiteral("Nr")}) {
    setObjectName(QStringLiteral("TfrmSolaranlageKollektorenElement"));
    kopfTyp(50, 185);
    lblKollektorflaecheVal = kopfLabel("lblKollektorflaecheVal", 240, 95, TEXT_FLAECHE);
    lblKollektorflaecheVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kopfInhalt(340, 70);

    baueTyp(DETAIL_X, 18, 250);
    std::tie(lblKollektorflaeche, edtKollektorflaecheVal, lblEinhKollektorflaeche) =
        zahlZeile({"lblKollektorflaeche", "edtKollektorflaecheVal", "lblEinhKollektorflaeche"}, DETAIL_X, 46,
                  etFloat, 1)
            .teile();
    baueInhalt(DETAIL_X, 72, INHALT_STELLEN);
    baueInhaltBekannt(QRect(DETAIL_X + 130, 72, 120, 21), {2925, QStringLiteral("bekannt")});
    fokusBeiKlick({{lblTypVal, cboTyp},
                   {lblKollektorflaecheVal, edtKollektorflaecheVal},
                   {lblInhaltVal, edtInhaltVal}});

    using K = TSolaranlageKollektorElement;
    bindeAuswahl(cboTyp, &K::getTyp, [](K& k, int typ) { return k.setTyp(K::typAus(typ)); });
    bindeZahl(edtKollektorflaecheVal, &K::getFlaeche, &K::setFlaeche, TUebernahme::WennGeaendert);
    bindeSchalter(chkInhaltBekannt, &K::getInhaltManuell, &K::setInhaltManuell);
    // A content typed over the shown one is the user's: the field then keeps it.
    bindeZahl(edtInhaltVal, &K::getInhalt, &K::setInhalt, TUebernahme::WennGeaendert);

    hilfe->setze(
        {lblKollektorflaeche, edtKollektorflaecheVal, lblEinhKollektorflaeche},
        {TEXT_FLAECHE, {2049, QStringLiteral("Enter the value for the total collector area in m².")}, {}});
    // The field's own content; the pipes' is entered on the system page.
    hilfe->setze(
        {lblInhaltVal, lblInhalt, edtInhaltVal, lblEinhInhalt},
        {{540, QStringLiteral("Content")},
         {10682, QStringLiteral("Geben Sie den Inhalt des Kollektorfeldes in Litern ein, wenn er bekannt "
                                "ist; sonst wird er aus Typ und Fläche der Kollektoren ermittelt.")},
         {}});
    initLayout();
}

void TfrmSolaranlageKollektorenElement::initTranslation() {
    const QSignalBlocker sperre(cboTyp);
    cboTyp->clear();
    // The header row has no field to choose a kind for.
    if (!isElementAHeader())
        for (const t_LocalizedString& typ : kollektorTypen())
            cboTyp->addItem(getLocalizedTextRec(typ));
    uebersetzeInhalt();
    lblKollektorflaeche->setText(getLocalizedTextRec(TEXT_FLAECHE));
    lblEinhKollektorflaeche->setText(getLocalizedTextRec(EINHEIT_M2));
    for (QLabel* l : {lblEinhKollektorflaeche, lblEinhInhalt})
        l->adjustSize();
    bindungen().zeigeWert(cboTyp);
}

void TfrmSolaranlageKollektorenElement::zeigeElement(const TSolaranlageKollektorElement& k) {
    if (cboTyp->count() == 0)
        initTranslation();
    setzeGekuerzt(lblTypVal, getLocalizedTextRec(kollektorTypen().at(size_t(k.getTyp()))));
    lblKollektorflaecheVal->setText(zahlMitEinheit(k.getFlaeche(), 1, EINHEIT_M2));
    lblInhaltVal->setText(zahlMitEinheit(k.getInhalt(), INHALT_STELLEN, EINHEIT_L));
    bindungen().zeigeWerte();
}

void TfrmSolaranlageKollektorenElement::refreshLayout() {
    if (QWidget* eltern = cboTyp->parentWidget())
        cboTyp->resize(qMax(100, eltern->width() - cboTyp->x() - 25), cboTyp->height());
    TQuiranStandardForm::ueberpruefeEinheitPos(edtKollektorflaecheVal, lblEinhKollektorflaeche);
    TQuiranStandardForm::ueberpruefeEinheitPos(edtInhaltVal, lblEinhInhalt);
}

// ---------------------------------------------------------------------------------------------------
// Page

TfrmSolaranlageKollektoren::TfrmSolaranlageKollektoren(const TSeitenRahmen& rahmen)
    : THalterListenSeite(rahmen, {system,
                                  [](const TSolaranlageSystem& s) {
                                      QList<void*> liste;
                                      for (int i = 0; i < s.anzahlKollektorElemente(); ++i)
                                          liste.append(s.getKollektorElement(i));
                                      return liste;
                                  },
                                  [](TSolaranlageSystem& s) {
                                      s.addKollektorElement();
                                      return s.anzahlKollektorElemente();
                                  },
                                  &TSolaranlageSystem::deleteKollektorElement}) {
    setObjectName(QStringLiteral("TfrmSolaranlageKollektoren"));
    baueSeite(101);

    baueSummen(50,
               {{{"lblErzGesamtFlaeche", "lblErzGesamtFlaecheVal", "lblErzEinhGesamtFlaeche"},
                 {3143, QStringLiteral("Gesamtfläche")},
                 EINHEIT_M2,
                 [](const TSolaranlageSystem& s) { return zahlAnzeige(s.getKollektorflaeche(1), 1); }},
                {{"lblErzGesamtInhalt", "lblErzGesamtInhaltVal", "lblErzEinhGesamtInhalt"},
                 {1346, QStringLiteral("Gesamtinhalt")},
                 EINHEIT_LITER,
                 [](const TSolaranlageSystem& s) {
                     return zahlAnzeige(s.getKollektorinhalt(INHALT_STELLEN), INHALT_STELLEN);
                 }}},
               false);
    lblErzGesamtFlaecheVal = summe(0).wert;
    lblErzGesamtInhaltVal = summe(1).wert;
    bauePufferspeicher(58, {857, QStringLiteral("Buffer tank")});

    // The page deletes a field only while another one stays.
    loeschSchutz = TLoeschSchutz::LetztesBleibt;
    baueListe(TEXT_KOLLEKTOREN, {3209, QStringLiteral("Kollektor hinzufügen")}, ELEMENTE_JE_SEITE);
    breitenTeile = {frmRadGridTable, pnlBottom, pnlErgebnis, pnlPufferspeicher};
    pnlLetztes = pnlPufferspeicher;

    TModellBindung<TSolaranlageSystem>(bindungen(), system)
        .bindeZahl(edtPufferspeicherVal, &TSolaranlageSystem::getPufferspeicher,
                   &TSolaranlageSystem::setPufferspeicher, TUebernahme::WennGeaendert);
    setzeStandardeigenschaften(this);
    initTranslation();
}

TSolaranlageSystem* TfrmSolaranlageKollektoren::system() {
    const TQuiranTools* tools = getToolsInstance();
    const auto* m = tools ? tools->getSolaranlage() : nullptr;
    return m ? m->getSystem() : nullptr;
}

void TfrmSolaranlageKollektoren::initTranslation() {
    uebersetzeListe();
}
