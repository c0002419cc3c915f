#pragma once

// The row forms of every variable list: a row bound to one domain element (or, without one, the
// list's header row), its expand and collapse, the stacking of a list, and the collector that parks
// rows a rebuild no longer needs.

#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class TQuiranStandardForm;

using t_MChangedPnlHeight = std::function<void()>;
using t_MDeleteElement = std::function<void(int nr)>;
using t_MRefreshGesamtansicht = std::function<void()>;

inline constexpr quint32 FARBE_ZEILE_UNGERADE = 0xE6E6E6;
inline constexpr quint32 FARBE_ZEILE_GERADE = 0xFFFFFF;
inline constexpr quint32 FARBE_ICON_SCHLUESSEL = 0x64FF64;

// Owns the parked rows. A row parked during its own click lives on until later rebuilds push it out,
// so no row is freed while its click handler runs.
class TQuiranGarbageCollector {
public:
    TQuiranGarbageCollector() = default;
    ~TQuiranGarbageCollector();
    TQuiranGarbageCollector(const TQuiranGarbageCollector&) = delete;
    TQuiranGarbageCollector& operator=(const TQuiranGarbageCollector&) = delete;

    void addNewElement(QObject* obj, int cMaxElementsInCollector);
    // As addNewElement; the form is hidden and taken off its parent.
    void addNewForm(QWidget* frm, int cMaxElementsInCollector);
    int count() const { return int(eintraege.size()); }
    bool enthaelt(const QObject* obj) const;
    // Frees every parked row now, for rows whose elements are gone: none may be shown or freed later
    // with a look at them.
    void leere();

private:
    std::vector<QPointer<QObject>> eintraege;
};

class TfrmQuiranRadGridElement : public QWidget {
    Q_OBJECT
public:
    explicit TfrmQuiranRadGridElement(QWidget* AOwner);

    virtual void initTranslation() = 0;
    virtual void aktualisiere() = 0;
    virtual void actionHandling(QObject* Sender, bool permissionIfNecessary) = 0;
    virtual void initLayout() {}
    virtual void changedColor() {}
    virtual void refreshLayout() {}
    // The list builder inside the modal element editor; rows that open the editor override it.
    virtual void setModalElements(QWidget* pnlElementList, const QList<void*>& elements,
                                  t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                                  t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                                  int elementsPerPage, TQuiranGarbageCollector* garbageCollector);
    virtual t_LocalizedString getModalHeadline() const { return {-999, QString()}; }
    virtual t_LocalizedString getModalTableHeadline() const { return {-999, QString()}; }

    void* getObjElement() const { return element; }
    // Whether the row's element belonged to a project that has since been replaced: the row then neither
    // shows it nor hands it input, and opens no editor over it. Rows over elements of their own list
    // (not of the project) never are.
    virtual bool isElementVergangen() const { return false; }
    bool isActivated() const { return activated; }
    bool isElementAHeader() const { return element == nullptr; }
    bool isFirstShow() const { return firstShow; }
    bool isModalRow() const { return isModal; }
    void setActive(bool active, bool update);
    void translate() { initTranslation(); }
    void updateGesamtansicht();
    void setModalNr(int value) { nr = value; }
    int getModalNr() const { return nr; }
    QWidget* getPnlTop() const { return pnlTop; }
    QWidget* getPnlElement() const { return pnlElement; }
    QWidget* getPnlDelete() const { return pnlDelete; }
    QWidget* getPnlEdit() const { return pnlEdit; }
    QColor getFarbe() const;

    void imgEditClick();
    void imgDeleteClick();

    static void deleteAllElements(QWidget* pnlElementList);
    // Frees the rows of the list panel and the rows the collector parked: their elements are gone.
    static void entferneZeilen(QWidget* pnlElementList, TQuiranGarbageCollector* garbageCollector);
    static void setBackground(QWidget* pnl, bool radial, bool justOneSide, bool onBottom);
    static void arrangeElements(QWidget* pnlElementList, bool activateLast);
    static TQuiranStandardForm* getParentStandardForm(QWidget* ctrl);
    // The element rows of a list panel in child order, the header rows left out.
    static QList<TfrmQuiranRadGridElement*> elementZeilen(QWidget* pnlElementList);

    // The steps of every row class's list builder; binde binds a row to an element (nullptr: header).
    template <class Zeile>
    static void setElementsVon(QWidget* pnlElementList, const QList<void*>& elements, int& startWithPage,
                               int elementsPerPage, TQuiranGarbageCollector* garbageCollector,
                               const std::function<void(Zeile*, void*, int)>& binde);
    static int korrigiereSeite(int startWithPage, int elementsPerPage, int anzahl);

    bool nichtsVeraendern = false;
    bool showModalIfClicked = false;
    // Opens the modal element editor for a row; the table unit installs it.
    static std::function<void(TfrmQuiranRadGridElement*)>& modalEditorOeffner();

protected:
    void fillStandardFields(void* element, int nr, bool isModal, bool showModalIfClicked, QWidget* pnlElement,
                            QWidget* pnlTop, QWidget* headerImage, QLabel* deleteImg, QLabel* editImg,
                            QWidget* pnlDelete, QWidget* pnlEdit, TQuiranStandardForm* parentForm,
                            bool withDeleteImg, t_MRefreshGesamtansicht MRefreshGesamtansicht,
                            t_MDeleteElement MDeleteElement, t_MChangedPnlHeight MChangePnlHeight);
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void passeHoeheAn(bool update);
    void zeichneIcons();

    void* element = nullptr;
    bool activated = true;
    bool firstShow = true;
    int nr = 0;
    bool isModal = false;
    t_MChangedPnlHeight MChangePnlHeight;
    t_MDeleteElement MDeleteElement;
    t_MRefreshGesamtansicht MRefreshGesamtansicht;
    QWidget* pnlElement = nullptr;
    QWidget* pnlTop = nullptr;
    QLabel* imgEdit = nullptr;
    QLabel* imgDelete = nullptr;
    QWidget* pnlEdit = nullptr;
    QWidget* pnlDelete = nullptr;
    TQuiranStandardForm* frmParentStandardForm = nullptr;

private:
    void setzeFarbe(quint32 farbe);
    quint32 farbe = 0xF3F3F3;
};

template <class Zeile>
void TfrmQuiranRadGridElement::setElementsVon(QWidget* pnlElementList, const QList<void*>& elements,
                                              int& startWithPage, int elementsPerPage,
                                              TQuiranGarbageCollector* garbageCollector,
                                              const std::function<void(Zeile*, void*, int)>& binde) {
    if (!pnlElementList)
        return;
    if (elementsPerPage < 1)
        elementsPerPage = 1;
    setBackground(pnlElementList, false, false, false);
    const int anzahl = int(elements.size());
    startWithPage = korrigiereSeite(startWithPage, elementsPerPage, anzahl);
    const qsizetype erstes = qsizetype(startWithPage) * elementsPerPage;

    int kopfZeilen = 0;
    int i = 0;
    QList<Zeile*> zeilen;
    for (QObject* o : pnlElementList->children())
        if (auto* z = dynamic_cast<Zeile*>(o))
            zeilen.append(z);
    for (Zeile* z : zeilen) {
        if (z->isElementAHeader()) {
            binde(z, nullptr, kopfZeilen++);
            continue;
        }
        const qsizetype index = erstes + i;
        if (i < elementsPerPage && index < anzahl) {
            binde(z, elements.at(index), int(index));
            ++i;
        } else if (garbageCollector) {
            garbageCollector->addNewForm(z, elementsPerPage);
        } else {
            z->hide();
            z->deleteLater();
            z->setParent(nullptr);
        }
    }
    if (kopfZeilen == 0) {
        auto* kopf = new Zeile(pnlElementList);
        kopf->move(1, kopf->y());
        binde(kopf, nullptr, 0);
        kopf->show();
    }
    for (; i < elementsPerPage && erstes + i < anzahl; ++i) {
        auto* z = new Zeile(pnlElementList);
        z->move(1, z->y());
        binde(z, elements.at(erstes + i), int(erstes + i));
        z->show();
    }
    arrangeElements(pnlElementList, true);
}
