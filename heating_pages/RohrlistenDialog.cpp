/*
 * Builds a modal dialog with a paged pipe table on top and a strip with the total water content
 * below it. The rows come from the derived dialog's zeigeElemente, which zeigeAlles calls after
 * showing the total. A typed total passes the limit check and lands in gesamtInhalt, the same
 * field that the strip displays. The table sits in pnlRadGrid, so initFormularGroesse has to run
 * before initFormular.
 */
#include "heating_pages/RohrlistenDialog.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>

TRohrlistenDialog::TRohrlistenDialog(QWidget* AOwner, const t_LocalizedString& titel,
                                     const t_Wertgrenzen& grenzen, const t_LocalizedString& wert)
    : TQuiranModalForm(AOwner, true), titel(titel), grenzen(grenzen), wert(wert) {}

TRohrlistenDialog::~TRohrlistenDialog() = default;

void TRohrlistenDialog::initFormularGroesse() {
    resize(493, 370);
    pnlRadGrid = neuesPanel(this, "pnlRadGrid", QRect(10, 10, 473, 200));
    pnlGesamt = neuesPanel(this, "pnlGesamt", QRect(10, 220, 473, 34));
    hintergrundBild(pnlGesamt, QStringLiteral("ergebnisStreifen.jpg"));
    lblGesamt = neuesLabel(pnlGesamt, "lblGesamt", 10, 6, 230, 21);
    edtGesamtinhalt = neueZahl(pnlGesamt, "edtGesamtinhalt", QRect(250, 6, 121, 21), etFloat, 0);
    lblEinhGesamt = neuesLabel(pnlGesamt, "lblEinhGesamt", 376, 6, 80, 21);
    eingaben = dialogBindungen(this, [this] { zeigeGesamtinhalt(); });
    // A typed total stands for the computed one until a pipe changes.
    eingaben->bindeZahl(
        edtGesamtinhalt, [this] { return gesamtInhalt; },
        [this](double inhalt, bool) {
            const t_DialogueForPermission d = TQuiranBLL::checkGrenzen(getToolsInstance(), grenzen, inhalt, 0,
                                                                       wert, {615, QStringLiteral("Liter")});
            gesamtInhalt = inhalt;
            return d;
        },
        TUebernahme::Immer);
}

void TRohrlistenDialog::initFormular() {
    frmRadGridTable = new TfrmMainRadGridTable(pnlRadGrid);
    frmRadGridTable->fillFields(
        pnlRadGrid, titel, {-999, QString()}, ZEILEN_JE_SEITE, [this] { zeigeAlles(); },
        [this] { zeigeGesamtinhalt(); }, {}, false, true);
}

void TRohrlistenDialog::initTranslation() {
    const QString text = getLocalizedTextRec(titel);
    setWindowTitle(text);
    setHeadline(text);
    lblGesamt->setText(getLocalizedText(475, QStringLiteral("Gesamtinhalt")));
    lblEinhGesamt->setText(getLocalizedTextRec({615, QStringLiteral("Liter")}));
    // The null check lets the captions be set while initFormular has not yet created the table.
    if (frmRadGridTable)
        frmRadGridTable->initTranslation();
}

// Shows gesamtInhalt through the reader bound to the edit and computes nothing itself, so a
// derived dialog must update gesamtInhalt before this runs. Before the bindings exist it does
// nothing.
void TRohrlistenDialog::zeigeGesamtinhalt() {
    if (eingaben)
        eingaben->zeigeWerte();
}

void TRohrlistenDialog::zeigeAlles() {
    zeigeGesamtinhalt();
    zeigeElemente();
}

void TRohrlistenDialog::aenderePanelHoehe() {
    if (!frmRadGridTable)
        return;
    stelleUnterListe(frmRadGridTable, pnlRadGrid, pnlGesamt);
}

void TRohrlistenDialog::kindOnShow() {
    if (frmRadGridTable)
        frmRadGridTable->move(0, 0);
    // The strip's background is set once, on the first show, while the strip's place below the
    // list is worked out again on every show.
    if (isFirstShow())
        TQuiranStandardForm::setPanelBackground(pnlGesamt, FARBE_RAHMEN, true, false, false);
    aenderePanelHoehe();
}
