#pragma once

// The paged table that hosts the row forms of a variable list, and the modal editor that shows one
// element's row alone.

#include "shell/QuiranModalForm.h"
#include "shell/QuiranRadGridElement.h"

#include <QWidget>

#include <memory>

class QLabel;

class TfrmMainRadGridTable : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMainRadGridTable(QWidget* parent = nullptr);
    ~TfrmMainRadGridTable() override;

    void fillFields(QWidget* pnlParent, const t_LocalizedString& lclHeadline,
                    const t_LocalizedString& lclAddElement, int maxElementsPerPage,
                    t_MRefreshGesamtansicht MRefreshAll, t_MRefreshGesamtansicht MRefreshList,
                    t_MRefreshGesamtansicht MAddElement, bool withAddBtn, bool withBottomLine);
    void initTranslation();
    void setHeadline(const QString& headline);
    void refreshList(int anzahlElemente);
    TfrmQuiranRadGridElement* addElement(int anzahlElemente, bool ermittleLetztesElement);
    void changedPnlHeight();
    void activateObjectNr(int nr);
    // forward: the arrow to the next page.
    void pnlPagesChange(bool forward);
    void imgAddElementClick();

    QWidget* getPnlElementlist() const { return pnlElementlist; }
    TQuiranGarbageCollector* getGarbageCollector() const { return garbageCollector.get(); }
    int& aktElemPage() { return aktElemPageNr; }
    int getMaxElementsPerPage() const { return maxElementsPerPage; }
    // Fewer rows a page than fillFields was given, where the room for the table is short; at least one.
    void setMaxElementsPerPage(int proSeite);
    // The table's height without any row: its head, the list's frame and the bottom band.
    int hoeheOhneZeilen() const;
    // The bottom band's height without the add row, with its frame line.
    static constexpr int FUSS_OHNE_ZEILE = 11;
    QLabel* getLblElemHeadline() const { return lblElemHeadline; }
    QLabel* getLblElemNrn() const { return lblElemNrn; }
    QLabel* getLblAddElement() const { return lblAddElement; }
    QWidget* getPnlElemZurueck() const { return pnlElemZurueck; }
    QWidget* getPnlElemVor() const { return pnlElemVor; }
    QWidget* getPnlAddErzeuger() const { return pnlAddErzeuger; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ordneAn();

    QWidget* pnlTableHead = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblElemHeadline = nullptr;
    QLabel* lblElemNrn = nullptr;
    QWidget* pnlElemZurueck = nullptr;
    QLabel* imgElemZurueck = nullptr;
    QWidget* pnlElemVor = nullptr;
    QLabel* imgElemVor = nullptr;
    QWidget* pnlElementlist = nullptr;
    QWidget* pnlAddErzeuger = nullptr;
    QLabel* Image2 = nullptr;
    QWidget* pnlAddElement = nullptr;
    QLabel* imgAddElement = nullptr;
    QLabel* lblAddElement = nullptr;

    t_LocalizedString lclHeadline;
    t_LocalizedString lclAddElement;
    QString headlineAlternative;
    bool firstShow = true;
    int maxElementsPerPage = 1;
    t_MRefreshGesamtansicht MRefreshAll;
    t_MRefreshGesamtansicht MRefreshList;
    t_MRefreshGesamtansicht MAddElement;
    int aktElemPageNr = 0;
    std::unique_ptr<TQuiranGarbageCollector> garbageCollector;
};

class TfrmMainRadGridElementModal : public TQuiranModalForm {
    Q_OBJECT
public:
    TfrmMainRadGridElementModal(QWidget* AOwner, const t_LocalizedString& lclHeadline,
                                const t_LocalizedString& lclTableHeadline);
    ~TfrmMainRadGridElementModal() override;

    // True when the editor was closed with OK.
    static bool openFormular(TfrmQuiranRadGridElement* element, QWidget* AOwner,
                             const t_LocalizedString& lclHeadline, const t_LocalizedString& lclTableHeadline);
    void bindeZeile(TfrmQuiranRadGridElement* zeile);
    TfrmMainRadGridTable* getTable() const { return frmRadGridTable; }

protected:
    void initFormular() override;
    void initTranslation() override;
    void uebernehmeEingaben() override;
    void kindOnShow() override;

private:
    void zeigeListe();
    void passeGroesseAn();

    QWidget* pnlRadGrid = nullptr;
    QPointer<TfrmQuiranRadGridElement> element;
    int oldHeight = 0;
    TfrmMainRadGridTable* frmRadGridTable = nullptr;
    QList<void*> objList;
    t_LocalizedString lclHeadline;
    t_LocalizedString lclTableHeadline;
};

// Lets a row that opens the editor reach it without the row unit naming the table unit.
void installiereRadGridEditor();
