#pragma once

// The short overview window: the rows of a part's short overview as a paged, read-only table over the
// main window, closed with OK.

#include "foundation/QuiranXmlKonstanten.h"
#include "shell/QuiranModalForm.h"

#include <memory>
#include <vector>

class TAusdruckQuelle;
class TfrmMainRadGridTable;
class TKurzuebersichtElementObj;
class TMainKurzuebersicht;

class TfrmMainKurzuebersicht : public TQuiranModalForm {
    Q_OBJECT
public:
    // Shows the overview of the part modally; true when it was closed with OK. quelle (not owned)
    // replaces the part managers as the source of the rows.
    static bool openFormular(t_enumProgrammteil programmteil, QWidget* AOwner,
                             TAusdruckQuelle* quelle = nullptr);

    TfrmMainKurzuebersicht(QWidget* AOwner, bool canCancel, t_enumProgrammteil programmteil);
    ~TfrmMainKurzuebersicht() override;

    // Builds the table of the part and shows its first page.
    void ladeInhalt(TAusdruckQuelle* quelle = nullptr);
    TfrmMainRadGridTable* getTable() const { return frmRadGridTable; }
    int anzahlZeilen() const { return int(contentListe.size()); }

    // Rows on one page of the table.
    static constexpr int ZEILEN_JE_SEITE = 27;

protected:
    void initFormular() override;
    void initTranslation() override;
    void uebernehmeEingaben() override;

private:
    void refreshAll();
    void refreshList();
    void changedPnlHeight();

    QWidget* pnlRadGrid = nullptr;
    std::unique_ptr<TMainKurzuebersicht> kurzuebersicht;
    std::vector<std::unique_ptr<TKurzuebersichtElementObj>> contentListe;
    TfrmMainRadGridTable* frmRadGridTable = nullptr;
    t_enumProgrammteil programmteil = AUSWAHL;
};
