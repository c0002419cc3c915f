#include "heating_pages/wndQuiranHeizungsanlageHeizflaechenFBH.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "shell/QuiranEinheiten.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>

namespace {

const t_LocalizedString TEXT_DURCHMESSER{391, QStringLiteral("Durchmesser")};
const t_LocalizedString TEXT_ABSTAND{205, QStringLiteral("Abstand")};
const t_LocalizedString TEXT_FLAECHE{448, QStringLiteral("Fläche")};
const t_LocalizedString TEXT_INHALT{1449, QStringLiteral("Inhalt")};
const t_LocalizedString TEXT_TITEL{491, QStringLiteral("Heizflächen - Fußbodenheizung")};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmHeizungsanlageHeizflaechenFBHElement::TfrmHeizungsanlageHeizflaechenFBHElement(QWidget* AOwner)
    : TRohrZeile(AOwner, 442, 116) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageHeizflaechenFBHElement"));
    lblDMVal = kopfLabel("lblDMVal", 50, 85, TEXT_DURCHMESSER);
    lblAbstandVal = kopfLabel("lblAbstandVal", 140, 80, TEXT_ABSTAND);
    lblFlaecheVal = kopfLabel("lblFlaecheVal", 225, 90, TEXT_FLAECHE);
    lblInhaltVal = kopfLabel("lblInhaltVal", 320, 95, TEXT_INHALT);

    const auto zeile = [this](const char* caption, const char* edit, const char* einheit, int y, int stellen,
                              QLabel*& lbl, TAlignEdit*& edt, QLabel*& einh) {
        const TDetailZeile z = neueDetailZeile(pnlDetails, {caption, edit, einheit}, y, 80, etFloat, stellen);
        lbl = z.caption;
        edt = z.edt;
        einh = z.einheit;
    };
    zeile("lblDM", "edtDMVal", "lblEinhDM", 16, 2, lblDM, edtDMVal, lblEinhDM);
    // The laying distance is given in metres: 0.15 m needs two decimals to be shown (and kept) as it is.
    zeile("lblAbstand", "edtAbstandVal", "lblEinhAbstand", 42, 2, lblAbstand, edtAbstandVal, lblEinhAbstand);
    zeile("lblFlaeche", "edtFlaecheVal", "lblEinhFlaeche", 68, 1, lblFlaeche, edtFlaecheVal, lblEinhFlaeche);
    baueInhalt(94);

    // Each field writes only itself: the other two keep their stored values, not what their edits show.
    const auto feld = [this](TAlignEdit* edt, double t_AusdehnungHeizflaechenFBH::*f) {
        bindungen().bindeZahl(
            edt, [this, f] { return kreis().*f; },
            [this, f](double wert, bool) { return setzeFeld(f, wert); }, TUebernahme::WennGeaendert);
    };
    feld(edtDMVal, &t_AusdehnungHeizflaechenFBH::durchmesser);
    feld(edtAbstandVal, &t_AusdehnungHeizflaechenFBH::abstand);
    feld(edtFlaecheVal, &t_AusdehnungHeizflaechenFBH::flaeche);
    initLayout();
}

t_AusdehnungHeizflaechenFBH TfrmHeizungsanlageHeizflaechenFBHElement::kreis() const {
    const THeizflaechenFBHObj* o = getObj();
    if (!o || nr < 0 || nr >= int(o->arrHeizflaechen.size()))
        return {};
    return o->arrHeizflaechen.at(size_t(nr));
}

t_DialogueForPermission
TfrmHeizungsanlageHeizflaechenFBHElement::setzeFeld(double t_AusdehnungHeizflaechenFBH::*feld, double wert) {
    THeizflaechenFBHObj* o = getObj();
    if (!o || nr < 0 || nr >= int(o->arrHeizflaechen.size()))
        return keinDialog;
    t_AusdehnungHeizflaechenFBH k = o->arrHeizflaechen.at(size_t(nr));
    k.*feld = wert;
    TAusdehnungSystemElement::setHeizkreisFBH(k);
    o->arrHeizflaechen.at(size_t(nr)) = k;
    if (rueckruf)
        rueckruf(nr, k.durchmesser, k.abstand, k.flaeche);
    return keinDialog;
}

void TfrmHeizungsanlageHeizflaechenFBHElement::aktualisiere() {
    setzeKopfZeiger();
    if (zeigeKopfTitel())
        return;
    lblDM->setText(getLocalizedTextRec(TEXT_DURCHMESSER));
    lblEinhDM->setText(getLocalizedTextRec(EINHEIT_MM));
    lblAbstand->setText(getLocalizedTextRec(TEXT_ABSTAND));
    lblEinhAbstand->setText(getLocalizedTextRec(EINHEIT_M));
    lblFlaeche->setText(getLocalizedTextRec(TEXT_FLAECHE));
    lblEinhFlaeche->setText(getLocalizedTextRec(EINHEIT_M2));
    uebersetzeInhalt();
    const t_AusdehnungHeizflaechenFBH k = kreis();
    const double inhalt = TAusdehnungSystemElement::eVerlegeartHeizteil(k.durchmesser, k.abstand, k.flaeche);
    lblNrVal->setText(QString::number(nr + 1));
    lblDMVal->setText(zahlMitEinheit(k.durchmesser, 2, EINHEIT_MM));
    lblAbstandVal->setText(zahlMitEinheit(k.abstand, 2, EINHEIT_M));
    lblFlaecheVal->setText(zahlMitEinheit(k.flaeche, 1, EINHEIT_M2));
    lblInhaltVal->setText(zahlMitEinheit(inhalt, 0, EINHEIT_LITER));
    bindungen().zeigeWerte();
    lblInhaltDetVal->setText(zahlAnzeige(inhalt, 0));
}

void TfrmHeizungsanlageHeizflaechenFBHElement::kopfGeklickt(QObject* label) {
    imgEditClick();
    if (label == lblNrVal || !isActivated())
        return;
    TAlignEdit* ziel = edtDMVal;
    if (label == lblAbstandVal)
        ziel = edtAbstandVal;
    else if (label == lblFlaecheVal)
        ziel = edtFlaecheVal;
    TQuiranStandardForm::setFocusOnObject(ziel);
}

// ---------------------------------------------------------------------------------------------------
// Dialog

TfrmHeizungsanlageHeizflaechenFBH::TfrmHeizungsanlageHeizflaechenFBH(QWidget* AOwner)
    : TRohrlistenDialog(AOwner, TEXT_TITEL, TAusdehnungSystemElement::GRENZEN_INHALT, TEXT_INHALT) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageHeizflaechenFBH"));
}

TfrmHeizungsanlageHeizflaechenFBH::~TfrmHeizungsanlageHeizflaechenFBH() = default;

void TfrmHeizungsanlageHeizflaechenFBH::ladeHeizflaechen(const t_arrAusdehnungHeizflaechenFBH& arr) {
    FormCreate();
    arrHeizflaechen = arr;
    gesamtInhalt = TAusdehnungSystemElement::berechneInhaltDurchHeizflaechen(arr);
    objList.clear();
    for (size_t i = 0; i < arr.size(); ++i)
        objList.push_back(std::make_unique<THeizflaechenFBHObj>(THeizflaechenFBHObj{arr}));
    zeigeAlles();
}

void TfrmHeizungsanlageHeizflaechenFBH::zeigeElemente() {
    if (!frmRadGridTable)
        return;
    QList<void*> liste;
    for (const auto& o : objList)
        liste.append(o.get());
    TfrmHeizungsanlageHeizflaechenFBHElement::setElements(
        frmRadGridTable->getPnlElementlist(), liste, [this] { aenderePanelHoehe(); }, [](int) {},
        [this] { zeigeGesamtinhalt(); }, frmRadGridTable->aktElemPage(), ZEILEN_JE_SEITE,
        [this](int index, double d, double a, double f) { setzeHeizkreis(index, d, a, f); },
        frmRadGridTable->getGarbageCollector());
    frmRadGridTable->refreshList(int(liste.size()));
}

void TfrmHeizungsanlageHeizflaechenFBH::setzeHeizkreis(int index, double durchmesser, double abstand,
                                                       double flaeche) {
    if (index >= 0 && index < int(arrHeizflaechen.size()))
        arrHeizflaechen.at(size_t(index)) = {durchmesser, abstand, flaeche};
    gesamtInhalt = TAusdehnungSystemElement::berechneInhaltDurchHeizflaechen(arrHeizflaechen);
    zeigeGesamtinhalt();
}

bool TfrmHeizungsanlageHeizflaechenFBH::openFormular(const t_arrAusdehnungHeizflaechenFBH& arrHeizflaechen,
                                                     QWidget* AOwner,
                                                     t_arrAusdehnungHeizflaechenFBH& resultArrHeizflaechen,
                                                     double& resultRohrInhalt) {
    TfrmHeizungsanlageHeizflaechenFBH dlg(AOwner);
    dlg.ladeHeizflaechen(arrHeizflaechen);
    if (dlg.zeigeModal() != mrOk) {
        resultRohrInhalt = 0.0;
        return false;
    }
    resultArrHeizflaechen = dlg.arrHeizflaechen;
    resultRohrInhalt = dlg.gesamtInhalt;
    return true;
}
