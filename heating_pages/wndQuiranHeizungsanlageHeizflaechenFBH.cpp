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
    kopfInhalt(320, 95, EINHEIT_LITER);

    std::tie(lblDM, edtDMVal, lblEinhDM) =
        neueDetailZeile(pnlDetails, {"lblDM", "edtDMVal", "lblEinhDM"}, 16, 80, etFloat, 2).teile();
    // The laying distance is given in metres: 0.15 m needs two decimals to be shown (and kept) as it is.
    std::tie(lblAbstand, edtAbstandVal, lblEinhAbstand) =
        neueDetailZeile(pnlDetails, {"lblAbstand", "edtAbstandVal", "lblEinhAbstand"}, 42, 80, etFloat, 2)
            .teile();
    std::tie(lblFlaeche, edtFlaecheVal, lblEinhFlaeche) =
        neueDetailZeile(pnlDetails, {"lblFlaeche", "edtFlaecheVal", "lblEinhFlaeche"}, 68, 80, etFloat, 1)
            .teile();
    baueInhalt(94);
    fokusBeiKlick({{lblDMVal, edtDMVal},
                   {lblAbstandVal, edtAbstandVal},
                   {lblFlaecheVal, edtFlaecheVal},
                   {lblInhaltVal, edtDMVal}});

    using K = t_AusdehnungHeizflaechenFBH;
    bindeFelder(&THeizflaechenFBHObj::arrHeizflaechen, &TAusdehnungSystemElement::setHeizkreisFBH,
                [this](const K& k) { rueckruf(nr, k.durchmesser, k.abstand, k.flaeche); },
                {{edtDMVal, &K::durchmesser}, {edtAbstandVal, &K::abstand}, {edtFlaecheVal, &K::flaeche}});
    initLayout();
}

double TfrmHeizungsanlageHeizflaechenFBHElement::zeigeEintrag() {
    lblDM->setText(getLocalizedTextRec(TEXT_DURCHMESSER));
    lblEinhDM->setText(getLocalizedTextRec(EINHEIT_MM));
    lblAbstand->setText(getLocalizedTextRec(TEXT_ABSTAND));
    lblEinhAbstand->setText(getLocalizedTextRec(EINHEIT_M));
    lblFlaeche->setText(getLocalizedTextRec(TEXT_FLAECHE));
    lblEinhFlaeche->setText(getLocalizedTextRec(EINHEIT_M2));
    const t_AusdehnungHeizflaechenFBH k = eintrag(&THeizflaechenFBHObj::arrHeizflaechen);
    lblDMVal->setText(zahlMitEinheit(k.durchmesser, 2, EINHEIT_MM));
    lblAbstandVal->setText(zahlMitEinheit(k.abstand, 2, EINHEIT_M));
    lblFlaecheVal->setText(zahlMitEinheit(k.flaeche, 1, EINHEIT_M2));
    return TAusdehnungSystemElement::eVerlegeartHeizteil(k.durchmesser, k.abstand, k.flaeche);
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
    zeigeZeilen<TfrmHeizungsanlageHeizflaechenFBHElement>(
        objList, [this](int index, double d, double a, double f) { setzeHeizkreis(index, d, a, f); });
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
