/*
 * Edits pipe lengths per nominal size in a modal dialog and derives the total water content from
 * them. oeffneFernleitungen runs it from start to end: it loads lengths and size table, shows the
 * dialog and copies the result out after OK. The rows work through TFernleitungObj directly on the
 * dialog's lists; a changed length then goes by callback to setzeFernleitung, which computes the
 * total again. The total can also be typed, and whichever was entered last, a length or a total,
 * determines the content handed back.
 */
#include "heating_pages/wndQuiranSolaranlageSystemFernleitungen.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "shell/QuiranEinheiten.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>

#include <cmath>

namespace {

const t_LocalizedString TEXT_TYP{1302, QStringLiteral("Typ")};
const t_LocalizedString TEXT_LAENGE{605, QStringLiteral("Länge")};
// Limits in litres for a typed total; the sum computed from the lengths is not checked against
// them here.
constexpr t_Wertgrenzen GRENZEN_INHALT{0.0, 1000000.0};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Row

TfrmSolaranlageSystemFernleitungenElement::TfrmSolaranlageSystemFernleitungenElement(QWidget* AOwner)
    : TRohrZeile(AOwner, 380, 75) {
    setObjectName(QStringLiteral("TfrmSolaranlageSystemFernleitungenElement"));
    lblTypVal = kopfLabel("lblTypVal", 50, 90, TEXT_TYP);
    lblLaengeVal = kopfLabel("lblLaengeVal", 145, 95, TEXT_LAENGE);
    kopfInhalt(245, 110, EINHEIT_LITER);

    // The lines of the detail panel are 22 apart: type at 15, length at 37 and content at 59.
    lblTyp = neuesLabel(pnlDetails, "lblTyp", 10, 15, DETAIL_EDIT_X - 15, 21);
    lblTypDetVal = neuesLabel(pnlDetails, "lblTypDetVal", DETAIL_EDIT_X, 15, 120, 21);
    lblLaenge = neuesLabel(pnlDetails, "lblLaenge", 10, 37, DETAIL_EDIT_X - 15, 21);
    edtLaengeVal = neueZahl(pnlDetails, "edtLaengeVal", QRect(DETAIL_EDIT_X, 37, 80, 21), etInteger, 0);
    lblEinhLaenge = neuesLabel(pnlDetails, "lblEinhLaenge", DETAIL_EDIT_X + 85, 37, 60, 21);
    baueInhalt(59);
    // All three head labels lead to the length, the value this row binds for input.
    fokusBeiKlick({{lblTypVal, edtLaengeVal}, {lblLaengeVal, edtLaengeVal}, {lblInhaltVal, edtLaengeVal}});

    // WennGeaendert and not Immer: setzeLaenge ends in a new computation of the total, so calling
    // it for an untouched length would discard a total typed by hand.
    bindungen().bindeGanzzahl(
        edtLaengeVal, [this] { return laenge(); }, [this](int wert, bool) { return setzeLaenge(wert); },
        TUebernahme::WennGeaendert);
    initLayout();
}

// Reads the length from the dialog's list on each call, so the row keeps no copy that could go
// stale. A row without an object or list, or with nr outside the list, counts as 0.
int TfrmSolaranlageSystemFernleitungenElement::laenge() const {
    const TFernleitungObj* o = getObj();
    if (!o || !o->arrFernleitungen || nr < 0 || nr >= o->arrFernleitungen->size())
        return 0;
    return o->arrFernleitungen->at(nr);
}

t_DialogueForPermission TfrmSolaranlageSystemFernleitungenElement::setzeLaenge(int wert) {
    TFernleitungObj* o = getObj();
    if (!o || !o->arrFernleitungen)
        return keinDialog;
    QList<int>& laengen = *o->arrFernleitungen;
    // The span covers the dialog's own list, so setDNLaenge works on the stored lengths and not on
    // a copy.
    const t_DialogueForPermission d = TSolaranlageRohrleitungen::setDNLaenge(
        getToolsInstance(), wert, nr, std::span<int>(laengen.data(), static_cast<size_t>(laengen.size())));
    // The callback gets the length as it stands in the list after setDNLaenge, not the typed wert.
    if (rueckruf && nr >= 0 && nr < laengen.size())
        rueckruf(nr, laengen.at(nr));
    return d;
}

// Fills the head and detail labels and returns the content of this size to the caller instead of
// showing it itself. Without an object or its lists the name stays empty and the content is 0.
double TfrmSolaranlageSystemFernleitungenElement::zeigeEintrag() {
    lblTyp->setText(getLocalizedTextRec(TEXT_TYP));
    lblLaenge->setText(getLocalizedTextRec(TEXT_LAENGE));
    lblEinhLaenge->setText(getLocalizedTextRec(EINHEIT_M));
    const TFernleitungObj* o = getObj();
    QString name;
    double inhalt = 0.0;
    if (o && o->arrFernleitungen && o->arrDnReference) {
        if (nr >= 0 && nr < o->arrDnReference->size())
            name = getLocalizedTextRec(o->arrDnReference->at(nr).translation);
        inhalt = TSolaranlageRohrleitungen::dnInhalt(nr, *o->arrFernleitungen, *o->arrDnReference);
    }
    lblTypVal->setText(name);
    lblTypDetVal->setText(name);
    lblLaengeVal->setText(zahlMitEinheit(laenge(), 0, EINHEIT_M));
    return inhalt;
}

// ---------------------------------------------------------------------------------------------------
// Dialog

TfrmSolaranlageSystemFernleitungen::TfrmSolaranlageSystemFernleitungen(QWidget* AOwner, bool ACanCancel,
                                                                       int AArrayLength)
    : TQuiranModalForm(AOwner, ACanCancel), FArrayLength(qMax(0, AArrayLength)) {
    setObjectName(QStringLiteral("TfrmSolaranlageSystemFernleitungen"));
}

TfrmSolaranlageSystemFernleitungen::~TfrmSolaranlageSystemFernleitungen() = default;

// The height grows by 20 for each size: 16 sizes give 562, 4 sizes give 322. The panels made here
// are used by initFormular and initTranslation, so this has to run before them.
void TfrmSolaranlageSystemFernleitungen::initFormularGroesse() {
    // Every row but the open one shows its head bar only.
    resize(400, FArrayLength * 20 + 242);
    pnlRadGrid = neuesPanel(this, "pnlRadGrid", QRect(10, 10, 380, 200));
    pnlGesamt = neuesPanel(this, "pnlGesamt", QRect(10, 220, 380, 30));
    hintergrundBild(pnlGesamt, QStringLiteral("ergebnisStreifen.jpg"));
    lblGesamt = neuesLabel(pnlGesamt, "lblGesamt", 10, 4, 170, 21);
    edtGesamtinhalt = neueZahl(pnlGesamt, "edtGesamtinhalt", QRect(190, 4, 110, 21), etFloat, 0);
    lblEinhGesamt = neuesLabel(pnlGesamt, "lblEinhGesamt", 305, 4, 70, 21);
    // Only the total is bound at dialog level; the rows bind their own lengths. After an input
    // here the rows need no refresh, hence false.
    eingaben = dialogBindungen(this, [this] { aktualisiereDialog(false); });
    eingaben->bindeZahl(
        edtGesamtinhalt, [this] { return rohrleitungsInhalt; },
        [this](double wert, bool) { return setzeGesamtinhalt(wert); }, TUebernahme::Immer);
}

void TfrmSolaranlageSystemFernleitungen::initFormular() {
    frmRadGridTable = new TfrmMainRadGridTable(pnlRadGrid);
    // The table gets at least one row even when the dialog was created for 0 sizes, a negative
    // number counting as 0.
    frmRadGridTable->fillFields(
        pnlRadGrid, {2227, QStringLiteral("Fernleitungen")}, {-999, QString()}, qMax(1, FArrayLength),
        [this] { aktualisiereDialog(true); }, [this] { zeigeElemente(); }, {}, false, true);
}

void TfrmSolaranlageSystemFernleitungen::initTranslation() {
    const QString titel = getLocalizedText(2227, QStringLiteral("Fernleitung"));
    setWindowTitle(titel);
    setHeadline(titel);
    lblGesamt->setText(getLocalizedText(1673, QStringLiteral("Gesamtinhalt")));
    lblEinhGesamt->setText(getLocalizedTextRec(EINHEIT_LITER));
    if (frmRadGridTable)
        frmRadGridTable->initTranslation();
}

// Can be called with any number of lengths. The form is created first, because the refresh at the
// end needs the table and the bindings.
void TfrmSolaranlageSystemFernleitungen::ladeFernleitungen(const QList<int>& laengen,
                                                           const QList<t_solaranlageRohrDNs>& tabelle) {
    FormCreate();
    // Brings the list to exactly FArrayLength entries: with 4 sizes, three lengths get a 0
    // appended, and of six the last two are dropped.
    arrFernleitungen = laengen.mid(0, FArrayLength);
    while (arrFernleitungen.size() < FArrayLength)
        arrFernleitungen.append(0);
    arrDNReference = tabelle;
    // The total starts as the computed sum, so one typed in an earlier dialog does not come back.
    rohrleitungsInhalt = TSolaranlageRohrleitungen::dnGesamtInhalt(arrFernleitungen, arrDNReference);
    // One object per size, all pointing at the same two member lists; a row finds its own entry by
    // nr. The pointers hold as long as the dialog lives, also when the lists are assigned anew.
    objList.clear();
    for (int i = 0; i < FArrayLength; ++i)
        objList.push_back(
            std::make_unique<TFernleitungObj>(TFernleitungObj{&arrFernleitungen, &arrDNReference}));
    aktualisiereDialog(true);
}

// With false only the total is written again, which is enough after a change that came from a row
// or from the total itself.
void TfrmSolaranlageSystemFernleitungen::aktualisiereDialog(bool mitListe) {
    if (mitListe)
        zeigeElemente();
    if (eingaben)
        eingaben->zeigeWerte();
}

void TfrmSolaranlageSystemFernleitungen::zeigeElemente() {
    zeigeRohrZeilen<TfrmSolaranlageSystemFernleitungenElement>(
        frmRadGridTable, objList, qMax(1, FArrayLength), [this] { aenderePanelHoehe(); },
        [this] { aktualisiereDialog(false); },
        [this](int index, int laenge) { setzeFernleitung(index, laenge); });
}

// When a row calls, laenge was read from this very list and the assignment changes nothing; it
// matters for direct callers. The sum is computed in either case and replaces a typed total, even
// if index lies outside the list.
void TfrmSolaranlageSystemFernleitungen::setzeFernleitung(int index, int laenge) {
    if (index >= 0 && index < arrFernleitungen.size())
        arrFernleitungen[index] = laenge;
    rohrleitungsInhalt = TSolaranlageRohrleitungen::dnGesamtInhalt(arrFernleitungen, arrDNReference);
    aktualisiereDialog(false);
}

t_DialogueForPermission TfrmSolaranlageSystemFernleitungen::setzeGesamtinhalt(double wert) {
    // The check comes before the assignment, so 1200000 is stored as 1000000. The lengths stay as
    // they are, and the total may then differ from their sum.
    const t_DialogueForPermission d =
        TQuiranBLL::checkGrenzen(getToolsInstance(), GRENZEN_INHALT, wert, 0,
                                 {1630, QStringLiteral("Rohrleitungsinhalt")}, EINHEIT_LITER);
    // Also the computed sum typed again counts: it replaces a total typed before.
    rohrleitungsInhalt = wert;
    return d;
}

void TfrmSolaranlageSystemFernleitungen::aenderePanelHoehe() {
    if (!frmRadGridTable)
        return;
    stelleUnterListe(frmRadGridTable, pnlRadGrid, pnlGesamt);
}

void TfrmSolaranlageSystemFernleitungen::kindOnShow() {
    if (frmRadGridTable)
        frmRadGridTable->move(0, 0);
    // The background is set once, on the first show, while the heights are adjusted on each one.
    if (isFirstShow())
        TQuiranStandardForm::setPanelBackground(pnlGesamt, FARBE_RAHMEN, true, false, false);
    aenderePanelHoehe();
}

bool TfrmSolaranlageSystemFernleitungen::oeffneFernleitungen(const QList<int>& laengen, int anzahl,
                                                             const QList<t_solaranlageRohrDNs>& tabelle,
                                                             QWidget* AOwner, QList<int>& resultLaengen,
                                                             double& resultRohrinhalt) {
    TfrmSolaranlageSystemFernleitungen dlg(AOwner, true, anzahl);
    dlg.ladeFernleitungen(laengen, tabelle);
    // Cleared only after loading has copied the lengths, so a caller may pass the same list as
    // input and result.
    resultLaengen.clear();
    if (dlg.zeigeModal() != mrOk) {
        resultRohrinhalt = 0.0;
        return false;
    }
    resultLaengen = dlg.arrFernleitungen;
    resultRohrinhalt = dlg.rohrleitungsInhalt;
    return true;
}

namespace {
// The shared N makes lengths, table and result agree in size at compile time.
template <size_t N>
bool oeffne(const std::array<int, N>& laengen, const std::array<t_solaranlageRohrDNs, N>& tabelle,
            QWidget* AOwner, std::array<int, N>& result, double& resultRohrinhalt) {
    QList<int> ergebnis;
    const bool ok = TfrmSolaranlageSystemFernleitungen::oeffneFernleitungen(
        QList<int>(laengen.begin(), laengen.end()), int(N),
        QList<t_solaranlageRohrDNs>(tabelle.begin(), tabelle.end()), AOwner, ergebnis, resultRohrinhalt);
    // After a cancel ergebnis is empty and result is filled with zeros, not with the old lengths,
    // so callers must look at the return value before using it.
    for (size_t i = 0; i < N; ++i)
        result[i] = i < size_t(ergebnis.size()) ? ergebnis.at(qsizetype(i)) : 0;
    return ok;
}
} // namespace

// The array type alone selects the overload and with it the size table.
bool TfrmSolaranlageSystemFernleitungen::openFormular(const t_arrDNLaengen& arrFernleitungen, QWidget* AOwner,
                                                      t_arrDNLaengen& resultArrFernleitungen,
                                                      double& resultRohrinhalt) {
    return oeffne(arrFernleitungen, solaranlageRohrDNs(), AOwner, resultArrFernleitungen, resultRohrinhalt);
}

bool TfrmSolaranlageSystemFernleitungen::openFormular(const TArrDNLaengen& arrFernleitungen, QWidget* AOwner,
                                                      TArrDNLaengen& resultArrFernleitungen,
                                                      double& resultRohrinhalt) {
    return oeffne(arrFernleitungen, erdwaermeSondenDNs(), AOwner, resultArrFernleitungen, resultRohrinhalt);
}
