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
const t_LocalizedString TEXT_TITEL{217, QStringLiteral("Anbindeleitungen")};

// A typed total is held to the circuit's limits of its connecting-pipe content and named as there.
const t_Eingabewert& gesamtleitung() {
    return TSystemkreisWasserinhalte::eingabewerte().wert(XmlSystemkreis::gesamtAnbindeleitung);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmSystemkreisAnbindeleitungenElement::TfrmSystemkreisAnbindeleitungenElement(QWidget* AOwner)
    : TRohrZeile(AOwner, 442, 90) {
    setObjectName(QStringLiteral("TfrmSystemkreisAnbindeleitungenElement"));
    lblDMVal = kopfLabel("lblDMVal", 50, 115, TEXT_DURCHMESSER);
    lblLaengeVal = kopfLabel("lblLaengeVal", 170, 115, TEXT_LAENGE);
    kopfInhalt(290, 125, {615, QStringLiteral("l")});

    std::tie(lblDM, edtDMVal, lblEinhDM) =
        neueDetailZeile(pnlDetails, {"lblDM", "edtDMVal", "lblEinhDM"}, 16, 80, etFloat, 1).teile();
    std::tie(lblLaenge, edtLaengeVal, lblEinhLaenge) =
        neueDetailZeile(pnlDetails, {"lblLaenge", "edtLaengeVal", "lblEinhLaenge"}, 42, 80, etFloat, 1)
            .teile();
    baueInhalt(68);
    fokusBeiKlick({{lblDMVal, edtDMVal}, {lblLaengeVal, edtLaengeVal}, {lblInhaltVal, edtDMVal}});

    using L = t_systemkreisAnbindeleitungen;
    bindeFelder(&TAnbindeleitungObj::arrAnbindeleitungen, &TSystemkreisWasserinhalte::setAnbindeleitung,
                [this](const L& l) { rueckruf(nr, l.durchmesser, l.laenge); },
                {{edtDMVal, &L::durchmesser}, {edtLaengeVal, &L::laenge}});
    initLayout();
}

double TfrmSystemkreisAnbindeleitungenElement::zeigeEintrag() {
    lblDM->setText(getLocalizedTextRec(TEXT_DURCHMESSER));
    lblEinhDM->setText(getLocalizedTextRec(EINHEIT_MM));
    lblLaenge->setText(getLocalizedTextRec(TEXT_LAENGE));
    lblEinhLaenge->setText(getLocalizedTextRec(EINHEIT_M));
    const t_systemkreisAnbindeleitungen l = eintrag(&TAnbindeleitungObj::arrAnbindeleitungen);
    lblDMVal->setText(zahlMitEinheit(l.durchmesser, 1, EINHEIT_MM));
    lblLaengeVal->setText(zahlMitEinheit(l.laenge, 1, EINHEIT_M));
    return TSystemkreisWasserinhalte::eVerlegeartAnbTeil(l.durchmesser, l.laenge);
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
    zeigeZeilen<TfrmSystemkreisAnbindeleitungenElement>(
        objList, [this](int nr, double d, double l) { setzeAnbindeleitung(nr, d, l); });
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
