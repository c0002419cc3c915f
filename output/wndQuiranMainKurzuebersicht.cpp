#include "output/wndQuiranMainKurzuebersicht.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/wndQuiranMainKurzuebersichtElement.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <algorithm>

namespace {

// The window's headline naming the part, a text of its own in each language, since Czech declines the
// part's name after the overview's ("Stručný přehled sítě chladicí vody"); none for the parts without an
// overview.
t_LocalizedString kurzuebersichtTitel(t_enumProgrammteil teil) {
    if (const t_ProgrammteilZeile* z = programmteilZeile(teil))
        return lokalisiert(z->kurzuebersicht);
    return {-999, QString()};
}

} // namespace

TfrmMainKurzuebersicht::TfrmMainKurzuebersicht(QWidget* AOwner, bool canCancel,
                                               t_enumProgrammteil programmteil)
    : TQuiranModalForm(AOwner, canCancel), programmteil(programmteil) {
    setObjectName(QStringLiteral("TfrmMainKurzuebersicht"));
    resize(823, 600);
    pnlRadGrid = NeuesSteuerelement<QWidget>(this, "pnlRadGrid", {10, 14, 801, 571});
}

TfrmMainKurzuebersicht::~TfrmMainKurzuebersicht() {
    // The rows point at the row objects: they go first.
    delete frmRadGridTable;
    contentListe.clear();
    kurzuebersicht.reset();
}

bool TfrmMainKurzuebersicht::openFormular(t_enumProgrammteil programmteil, QWidget* AOwner,
                                          TAusdruckQuelle* quelle) {
    TfrmMainKurzuebersicht dlg(AOwner, false, programmteil);
    dlg.FormCreate();
    dlg.ladeInhalt(quelle);
    return dlg.zeigeModal() == mrOk;
}

void TfrmMainKurzuebersicht::initFormular() {
    const t_LocalizedString titel = kurzuebersichtTitel(programmteil);
    const QString headline = titel.translationID > 0
                                 ? getLocalizedTextRec(titel)
                                 : getLocalizedText(3208, QStringLiteral("Kurzübersicht"));
    frmRadGridTable = new TfrmMainRadGridTable(pnlRadGrid);
    frmRadGridTable->fillFields(
        pnlRadGrid, {-999, QString()}, {-999, QString()}, ZEILEN_JE_SEITE, [this] { refreshAll(); },
        [this] { refreshList(); }, [] {}, false, true);
    frmRadGridTable->setHeadline(headline);
}

void TfrmMainKurzuebersicht::initTranslation() {
    const QString titel = getLocalizedText(3208, QStringLiteral("Kurzübersicht"));
    setWindowTitle(titel);
    setHeadline(titel);
    if (frmRadGridTable)
        frmRadGridTable->initTranslation();
}

void TfrmMainKurzuebersicht::uebernehmeEingaben() {}

void TfrmMainKurzuebersicht::ladeInhalt(TAusdruckQuelle* quelle) {
    FormCreate();
    kurzuebersicht = std::make_unique<TMainKurzuebersicht>(getToolsInstance(), programmteil, quelle);
    if (frmRadGridTable)
        TfrmQuiranRadGridElement::deleteAllElements(frmRadGridTable->getPnlElementlist());
    contentListe.clear();
    for (const t_KurzuebersichtElement& z :
         TMainKurzuebersicht::seitenweise(kurzuebersicht->getTabelle(), ZEILEN_JE_SEITE))
        contentListe.push_back(std::make_unique<TKurzuebersichtElementObj>(z));
    refreshAll();
}

void TfrmMainKurzuebersicht::refreshAll() {
    refreshList();
}

void TfrmMainKurzuebersicht::refreshList() {
    if (!frmRadGridTable)
        return;
    QList<void*> elemente;
    for (const auto& z : contentListe)
        elemente.append(z.get());
    TfrmMainKurzuebersichtElement::setElements(
        frmRadGridTable->getPnlElementlist(), elemente, [this] { changedPnlHeight(); }, [] {},
        frmRadGridTable->aktElemPage(), ZEILEN_JE_SEITE, frmRadGridTable->getGarbageCollector(), false);
    frmRadGridTable->refreshList(int(elemente.size()));
}

void TfrmMainKurzuebersicht::changedPnlHeight() {
    if (!frmRadGridTable)
        return;
    frmRadGridTable->changedPnlHeight();
    pnlRadGrid->resize(pnlRadGrid->width(), frmRadGridTable->height());
    // A full page is taller than the stored layout: the dialog grows (up to the main window's height)
    // so that the page needs no scrolling, and keeps that height while the pages change.
    QWidget* inhalt = getPnlContent();
    const int hoehe = pnlRadGrid->y() + pnlRadGrid->height() + pnlRadGrid->y();
    if (!inhalt || hoehe <= inhalt->height())
        return;
    inhalt->resize(inhalt->width(), hoehe);
    const int dialog = std::min(scaledDesignHeight(), hoehe + 2 * RAHMEN + KOPF_HOEHE + OK_HOEHE + FUSS_RAND);
    if (dialog > height()) {
        resize(width(), dialog);
        TQuiranStandardForm::centeringOnMainForm(this, false);
    }
}
