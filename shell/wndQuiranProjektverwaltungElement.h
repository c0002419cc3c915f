#pragma once

// A row of the project folder list: number, title, clerk and date of one project, which the row opens,
// renames or deletes.

#include "shell/QuiranSeitenBasis.h"

#include <QHash>

class QLabel;
class QPlainTextEdit;
class TQuiranEingabeBindungen;
class QPushButton;
class QScrollArea;
class TAlignEdit;
class TQuiranProjekt;
struct TProjektkopfFelder;

// Acts on project nr of the folder page's list and returns the dialogue to show.
using t_MResultDialogue = std::function<t_DialogueForPermission(int nr)>;

class TfrmProjektverwaltungElement : public TQuiranZeile {
    Q_OBJECT
public:
    explicit TfrmProjektverwaltungElement(QWidget* AOwner);

    void initTranslation() override;
    void aktualisiere() override;
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;

    void fillFields(TQuiranProjekt* element, int nr, t_MChangedPnlHeight MChangePnlHeight,
                    t_MDeleteElement MDeleteElement, t_MRefreshGesamtansicht MRefreshGesamtansicht,
                    bool withDeleteImg, TQuiranStandardForm* parentForm, t_MResultDialogue MLoad,
                    t_MResultDialogue MRename);
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements,
                            t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                            int elementsPerPage, t_MResultDialogue MLoad, t_MResultDialogue MRename,
                            TQuiranGarbageCollector* garbageCollector);
    // Click of Load and Rename.
    void actionElements(QObject* Sender) override;
    TQuiranProjekt* getProjekt() const { return static_cast<TQuiranProjekt*>(element); }

    QLabel* lblNrVal = nullptr;
    QLabel* lblProjektVal = nullptr;
    QLabel* lblBearbeiterVal = nullptr;
    QLabel* lblDatumVal = nullptr;
    TAlignEdit* edtProjektnummer = nullptr;
    TAlignEdit* edtProjektname = nullptr;
    TAlignEdit* edtBearbeiter = nullptr;
    TAlignEdit* edtDatum = nullptr;
    QPlainTextEdit* memBeschreibung = nullptr;
    QPushButton* btnLaden = nullptr;
    QPushButton* btnUmbenennen = nullptr;
    // A folder that does not open as it stands: why, and how to make it openable, in place of its fields.
    QLabel* lblAblehnung = nullptr;
    QScrollArea* scrAblehnung = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A click on the project's number, clerk or date opens the row with the focus in that field.
    void kopfGeklickt(QObject* label) override;

private:
    // What a button of the row does, with the permission of the road, and what follows its last answer.
    struct TKnopfAktion {
        std::function<t_DialogueForPermission(bool permissionIfNecessary)> ausfuehren;
        std::function<void()> danach;
    };
    QHash<const QObject*, TKnopfAktion> knopfAktionen;
    TProjektkopfFelder kopffelder() const;
    // The row of a folder that does not open shows the cause instead of the fields, which only a
    // project that opens can take; its rename is done by hand, as the cause says.
    void zeigeAblehnung(const QString& grund);

    QLabel* lblProjektnummer = nullptr;
    QLabel* lblProjektname = nullptr;
    QLabel* lblBearbeiter = nullptr;
    QLabel* lblBeschreibung = nullptr;
    QLabel* lblDatum = nullptr;
    t_MResultDialogue MLoad;
    t_MResultDialogue MRename;
};
