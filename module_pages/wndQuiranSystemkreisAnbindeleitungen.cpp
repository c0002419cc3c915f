#include "module_pages/wndQuiranSystemkreisAnbindeleitungen.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "shell/QuiranEinheiten.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_DURCHMESSER{391, QStringLiteral("diameter")};
const t_LocalizedString TEXT_LAENGE{605, QStringLiteral("Length")};
const t_LocalizedString TEXT_INHALT{1449, QStringLiteral("Inhalt")};
const t_LocalizedString TEXT_TITEL{217, QStringLiteral("Anbindeleitungen")};

// A typed total is held to the circuit's limits of its connecting-pipe content and named as there.
const t_Eingabewert& gesamtleitung() {
    return TSystemkreisWasserinhalte::eingabewerte().wert(XmlSystemkreis::gesamtAnbindeleitung);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmSystemkreisAnbindeleitungenElement::TfrmSystemkreisAnbindeleitungenElement(QWidget* AOwner)
    : TQuiranZeile(AOwner, 442, 90) {
    setObjectName(QStringLiteral("TfrmSystemkreisAnbindeleitungenElement"));
    lblNrVal = kopfLabel("lblNrVal", 22, 25, {2884, QStringLiteral("Nr")});
    lblDMVal = kopfLabel("lblDMVal", 50, 115, TEXT_DURCHMESSER);
    lblLaengeVal = kopfLabel("lblLaengeVal", 170, 115, TEXT_LAENGE);
    lblInhaltVal = kopfLabel("lblInhaltVal", 290, 125, TEXT_INHALT);

    TDetailZeile z = neueDetailZeile(pnlDetails, {"lblDM", "edtDMVal", "lblEinhDM"}, 16, 80, etFloat, 1);
    lblDM = z.caption;
    edtDMVal = z.edt;
    lblEinhDM = z.einheit;
    z = neueDetailZeile(pnlDetails, {"lblLaenge", "edtLaengeVal", "lblEinhLaenge"}, 42, 80, etFloat, 1);
    lblLaenge = z.caption;
    edtLaengeVal = z.edt;
    lblEinhLaenge = z.einheit;
    lblInhalt = neuesLabel(pnlDetails, "lblInhalt", 10, 68, DETAIL_EDIT_X - 15, 21);
    lblInhaltDetVal = neuesLabel(pnlDetails, "lblInhaltDetVal", DETAIL_EDIT_X, 68, 80, 21);
    lblInhaltDetVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblEinhInhalt = neuesLabel(pnlDetails, "lblEinhInhalt", DETAIL_EDIT_X + 85, 68, 60, 21);

    // Each field writes only itself: the other keeps its stored value, not what its edit shows.
    const auto feld = [this](TAlignEdit* edt, double t_systemkreisAnbindeleitungen::*f) {
        bindungen().bindeZahl(
            edt, [this, f] { return leitung().*f; },
            [this, f](double wert, bool) { return setzeFeld(f, wert); }, TUebernahme::WennGeaendert);
    };
    feld(edtDMVal, &t_systemkreisAnbindeleitungen::durchmesser);
    feld(edtLaengeVal, &t_systemkreisAnbindeleitungen::laenge);
    initLayout();
}

t_systemkreisAnbindeleitungen TfrmSystemkreisAnbindeleitungenElement::leitung() const {
    const TAnbindeleitungObj* o = getObj();
    if (!o || nr < 0 || nr >= int(o->arrAnbindeleitungen.size()))
        return {};
    return o->arrAnbindeleitungen.at(size_t(nr));
}

t_DialogueForPermission
TfrmSystemkreisAnbindeleitungenElement::setzeFeld(double t_systemkreisAnbindeleitungen::*feld, double wert) {
    TAnbindeleitungObj* o = getObj();
    if (!o || nr < 0 || nr >= int(o->arrAnbindeleitungen.size()))
        return keinDialog;
    t_systemkreisAnbindeleitungen l = o->arrAnbindeleitungen.at(size_t(nr));
    l.*feld = wert;
    TSystemkreisWasserinhalte::setAnbindeleitung(l);
    o->arrAnbindeleitungen.at(size_t(nr)) = l;
    if (MAnbind)
        MAnbind(nr, l.durchmesser, l.laenge);
    return keinDialog;
}

void TfrmSystemkreisAnbindeleitungenElement::fillFields(TAnbindeleitungObj* elem, int nummer,
                                                        t_MChangedPnlHeight hoehe, t_MDeleteElement del,
                                                        t_MRefreshGesamtansicht refresh,
                                                        TQuiranStandardForm* parentForm,
                                                        t_MSetAnbindeleitung anbind) {
    MAnbind = std::move(anbind);
    binde(elem, nummer, false, false, parentForm, false, std::move(refresh), std::move(del),
          std::move(hoehe));
}

void TfrmSystemkreisAnbindeleitungenElement::setElements(
    QWidget* pnlElementList, const QList<void*>& elements, t_MChangedPnlHeight MChangePnlHeight,
    t_MDeleteElement MDeleteElement, t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
    int elementsPerPage, t_MSetAnbindeleitung MAnbind, TQuiranGarbageCollector* garbageCollector) {
    TQuiranStandardForm* parentForm = getParentStandardForm(pnlElementList);
    setElementsVon<TfrmSystemkreisAnbindeleitungenElement>(
        pnlElementList, elements, startWithPage, elementsPerPage, garbageCollector,
        [&](TfrmSystemkreisAnbindeleitungenElement* z, void* e, int nr) {
            z->fillFields(static_cast<TAnbindeleitungObj*>(e), nr, MChangePnlHeight, MDeleteElement,
                          MRefreshGesamtansicht, parentForm, MAnbind);
        });
}

void TfrmSystemkreisAnbindeleitungenElement::aktualisiere() {
    setzeKopfZeiger();
    if (zeigeKopfTitel())
        return;
    lblDM->setText(getLocalizedTextRec(TEXT_DURCHMESSER));
    lblEinhDM->setText(getLocalizedTextRec(EINHEIT_MM));
    lblLaenge->setText(getLocalizedTextRec(TEXT_LAENGE));
    lblEinhLaenge->setText(getLocalizedTextRec(EINHEIT_M));
    lblInhalt->setText(getLocalizedTextRec(TEXT_INHALT));
    lblEinhInhalt->setText(getLocalizedText(2305, QStringLiteral("Litre")));
    const t_systemkreisAnbindeleitungen l = leitung();
    const double inhalt = TSystemkreisWasserinhalte::eVerlegeartAnbTeil(l.durchmesser, l.laenge);
    lblNrVal->setText(QString::number(nr + 1));
    lblDMVal->setText(zahlMitEinheit(l.durchmesser, 1, EINHEIT_MM));
    lblLaengeVal->setText(zahlMitEinheit(l.laenge, 1, EINHEIT_M));
    lblInhaltVal->setText(zahlMitEinheit(inhalt, 0, {615, QStringLiteral("l")}));
    bindungen().zeigeWerte();
    lblInhaltDetVal->setText(zahlAnzeige(inhalt, 0));
}

void TfrmSystemkreisAnbindeleitungenElement::refreshLayout() {
    if (lblDetails) {
        lblDetails->setAutoFillBackground(true);
        lblDetails->repaint();
    }
}

void TfrmSystemkreisAnbindeleitungenElement::kopfGeklickt(QObject* label) {
    imgEditClick();
    if (label == lblNrVal || !isActivated())
        return;
    TQuiranStandardForm::setFocusOnObject(label == lblLaengeVal ? edtLaengeVal : edtDMVal);
}

// ---------------------------------------------------------------------------------------------------
// Dialog

TfrmSystemkreisAnbindeleitungen::TfrmSystemkreisAnbindeleitungen(QWidget* AOwner)
    : TRohrlistenDialog(AOwner, TEXT_TITEL, gesamtleitung().grenzen, gesamtleitung().name) {
    setObjectName(QStringLiteral("TfrmSystemkreisAnbindeleitungen"));
}

TfrmSystemkreisAnbindeleitungen::~TfrmSystemkreisAnbindeleitungen() = default;

void TfrmSystemkreisAnbindeleitungen::ladeAnbindeleitungen(const t_arrSystemkreisAnbindeleitungen& arr) {
    FormCreate();
    arrAnbind = arr;
    gesamtInhalt = TSystemkreisWasserinhalte::berechneInhaltDurchAnbindeleitungen(arr);
    objList.clear();
    for (size_t i = 0; i < arr.size(); ++i)
        objList.push_back(std::make_unique<TAnbindeleitungObj>(TAnbindeleitungObj{arr}));
    zeigeAlles();
}

void TfrmSystemkreisAnbindeleitungen::zeigeElemente() {
    if (!frmRadGridTable)
        return;
    QList<void*> liste;
    for (const auto& o : objList)
        liste.append(o.get());
    TfrmSystemkreisAnbindeleitungenElement::setElements(
        frmRadGridTable->getPnlElementlist(), liste, [this] { aenderePanelHoehe(); }, [](int) {},
        [this] { zeigeGesamtinhalt(); }, frmRadGridTable->aktElemPage(), ZEILEN_JE_SEITE,
        [this](int nr, double d, double l) { setzeAnbindeleitung(nr, d, l); },
        frmRadGridTable->getGarbageCollector());
    frmRadGridTable->refreshList(int(liste.size()));
}

void TfrmSystemkreisAnbindeleitungen::setzeAnbindeleitung(int nr, double durchmesser, double laenge) {
    if (nr >= 0 && nr < int(arrAnbind.size()))
        arrAnbind.at(size_t(nr)) = {durchmesser, laenge};
    gesamtInhalt = TSystemkreisWasserinhalte::berechneInhaltDurchAnbindeleitungen(arrAnbind);
    zeigeGesamtinhalt();
}

bool TfrmSystemkreisAnbindeleitungen::openFormular(
    const t_arrSystemkreisAnbindeleitungen& arrAnbindeleitungen, QWidget* AOwner,
    t_arrSystemkreisAnbindeleitungen& resultArrAnbindeleitungen, double& resultGesamtInhalt) {
    TfrmSystemkreisAnbindeleitungen dlg(AOwner);
    dlg.ladeAnbindeleitungen(arrAnbindeleitungen);
    if (dlg.zeigeModal() != mrOk) {
        resultGesamtInhalt = 0.0;
        return false;
    }
    resultArrAnbindeleitungen = dlg.arrAnbind;
    resultGesamtInhalt = dlg.gesamtInhalt;
    return true;
}
