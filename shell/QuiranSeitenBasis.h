#pragma once

// What every page, its rows and dialogs share: the help texts of their controls; the building blocks of
// their layout; the row base with the input road of a list row; the base of pages with a list of rows.

#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/gui/AlignEdit.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranRadGridElement.h"
#include "shell/QuiranStandardForm.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>

#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>

class QAbstractButton;
class QComboBox;
class QLabel;
class QPainter;
class TfrmMainRadGridTable;
class QWidget;

// ---- Help texts

// Shows a topic and text in the help panel of the main window; clears it without arguments.
void zeigeHilfetext(const t_LocalizedString& topic, const t_LocalizedString& text, bool withWarning);
void leereHilfetext();
// The help of the control inside seite that has the focus, or the empty panel: a page just shown never
// keeps the help of the page before it.
void zeigeHilfeDesFokus(const QWidget* seite);

struct THilfeEintrag {
    t_LocalizedString topic;
    t_LocalizedString text;
    // The text carries the deviation warning while this answers true (a value typed over a computed one).
    std::function<bool()> warnung;
};

struct TEingabeZeile;
struct TWertZeile;

// The help texts of a page's or row's controls: shown when the pointer enters a control or it gets the
// focus; with leeren the panel is cleared again when the pointer leaves a label or a control loses the focus.
class THilfetexte : public QObject {
public:
    THilfetexte(QObject* parent, bool leeren);
    void setze(std::initializer_list<QWidget*> controls, const THilfeEintrag& eintrag);
    // The text of a row: its caption, symbol (where it has one), value and unit.
    void setze(const TEingabeZeile& zeile, const THilfeEintrag& eintrag);
    void setze(const TWertZeile& zeile, const THilfeEintrag& eintrag);
    // Shows the text of the control; false for a control without one.
    bool zeige(const QObject* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool leeren;
    QHash<const QObject*, THilfeEintrag> eintraege;
};

// ---- Layout

// A label at (x, y); with a width it wraps its text and centres it vertically in the height.
QLabel* neuesLabel(QWidget* parent, const char* name, int x, int y, int w = 0, int h = 0);
// A right-aligned number edit of the pages.
TAlignEdit* neueZahl(QWidget* parent, const char* name, const QRect& geometrie, TEditType typ, int stellen);
QWidget* neuesPanel(QWidget* parent, const char* name, const QRect& geometrie);
// A row of a page: caption, symbol, number edit and unit side by side in a panel of its own.
struct TEingabeZeile {
    QWidget* panel = nullptr;
    QLabel* caption = nullptr;
    QLabel* symbol = nullptr;
    TAlignEdit* edt = nullptr;
    QLabel* einheit = nullptr;
};
struct TEingabeZeilenNamen {
    const char* panel;
    const char* caption;
    const char* symbol; // nullptr: the row has no symbol
    const char* edt;
    const char* einheit;
};
TEingabeZeile neueEingabeZeile(QWidget* parent, const TEingabeZeilenNamen& namen, const QRect& geometrie,
                               TEditType typ, int stellen);
// A row of a computed value, in the columns of an input row: caption, symbol, the value right-aligned in a
// label (named by namen.edt) and the unit.
struct TWertZeile {
    QWidget* panel = nullptr;
    QLabel* caption = nullptr;
    QLabel* symbol = nullptr;
    QLabel* wert = nullptr;
    QLabel* einheit = nullptr;
};
TWertZeile neueWertZeile(QWidget* parent, const TEingabeZeilenNamen& namen, const QRect& geometrie);
// The height of an input row and the width of a page's panels, at the design size.
inline constexpr int ZEILE_HOEHE = 25;
inline constexpr int PANEL_BREITE = 400;
// Where the columns of such a row start.
inline constexpr int ZEILE_SYMBOL_X = 222;
inline constexpr int ZEILE_EDIT_X = 262;
inline constexpr int ZEILE_EDIT_BREITE = 62;

// A picture stretched over the whole panel, behind its controls, from the gui folder.
QLabel* hintergrundBild(QWidget* panel, const QString& datei);
// Where the inputs of a list row's details start.
inline constexpr int DETAIL_EDIT_X = 125;
// A line of a list row's details, straight in the details panel at y: caption, number edit of the width
// at DETAIL_EDIT_X and unit 5 pixels right of it.
struct TDetailZeile {
    QLabel* caption = nullptr;
    TAlignEdit* edt = nullptr;
    QLabel* einheit = nullptr;

    // For std::tie into the members of a row.
    std::tuple<QLabel*, TAlignEdit*, QLabel*> teile() const { return {caption, edt, einheit}; }
};
struct TDetailZeilenNamen {
    const char* caption;
    const char* edt;
    const char* einheit;
};
TDetailZeile neueDetailZeile(QWidget* pnlDetails, const TDetailZeilenNamen& namen, int y, int editBreite,
                             TEditType typ, int stellen, int einheitBreite = 60);
// "%0.<stellen>n %s": the value in the user's number format, a space and the unit's text.
QString zahlMitEinheit(double wert, int stellen, const t_LocalizedString& einheit);
// A tool tip that shows text as it stands: a name or path that looks like markup ("<b>MOD</b>") is
// shown with its characters, never rendered.
QString klartextTipp(const QString& text);
// The text cut to the label's width with "…", shown as it stands (never as markup); the whole text is
// then its tool tip.
void setzeGekuerzt(QLabel* label, const QString& text);
// A folder's path in the label, as it stands (never as markup), in the system's notation, its middle left out
// where it is too long for the label's width (the whole path is then its tool tip): the end tells folders
// apart. The label carries the property PFAD_EIGENSCHAFT, for a path is the user's data and no text of a
// language.
void zeigePfad(QLabel* label, const QString& pfad);
inline constexpr const char* PFAD_EIGENSCHAFT = "quiranPfad";
// A click on the label is a click on the box (for boxes whose text is a wrapping label beside them).
void klickAufLabelKlicktBox(QLabel* label, QAbstractButton* box);
// The page picture of the main window with what zeichne paints into it on a white ground; nothing without
// the navigation.
void zeichneSeitenbild(const std::function<void(QPainter& canvas, QRect& clientRect)>& zeichne);
// An index of a list that is no position in it becomes the nearest one; -1 for an empty list.
int klemmeIndex(int index, int anzahl);
// How much of the page its content area shows without scrolling (the page's height outside one).
int sichtbareHoehe(const QWidget* seite);
// ---- Pages with a list of rows
// The elements of an owning list for the rows of a list page, in list order.
template <class Liste> QList<void*> zeigerListe(const Liste* liste) {
    QList<void*> r;
    if (liste)
        for (const auto& e : *liste)
            r.append(e.get());
    return r;
}
// A line of the totals below a list: caption, the value right-aligned and the unit, at y in the panel.
struct TSummenZeile {
    QLabel* caption = nullptr;
    QLabel* wert = nullptr;
    QLabel* einheit = nullptr;

    // For std::tie into the members of a page.
    std::tuple<QLabel*, QLabel*, QLabel*> teile() const { return {caption, wert, einheit}; }
};
TSummenZeile neueSummenZeile(QWidget* panel, const char* caption, const char* wert, const char* einheit,
                             int y);
// Empties the list and fills it with the texts in the current language, without handing a choice on.
void fuelleAuswahl(QComboBox* cbo, const QList<t_LocalizedString>& texte);
// The bindings of a dialog's inputs: the answer of a taken input is shown, after a message with the focus
// back on its control; then danach shows the dialog's values anew.
TQuiranEingabeBindungen* dialogBindungen(QObject* dialog, std::function<void()> danach);
// A number field below a list, in the columns of the totals and in a panel of its own at geometrie.
TEingabeZeile neuesSummenFeld(QWidget* parent, const TEingabeZeilenNamen& namen, const QRect& geometrie,
                              TEditType typ, int stellen);
// The list panel and the parts below it take the page's width, less the list panel's margin on both sides.
void folgeSeitenbreite(QWidget* seite, QWidget* pnlRadGrid, const QList<QWidget*>& teile);
// The list panel takes the height of its table once the table has followed its rows.
void folgeTabellenhoehe(TfrmMainRadGridTable* tabelle, QWidget* pnlRadGrid);
// The page ends a margin below the widget.
void endeSeiteUnter(QWidget* seite, const QWidget* letztes);
// The totals panel stands below the list; the content area grows with it, never shrinks.
void stelleUnterListe(TfrmMainRadGridTable* tabelle, QWidget* pnlRadGrid, QWidget* pnlGesamt);

// ---- Rows

// The row base of the heating-plant lists: a head bar with the edit and delete images, a details group box
// and the input road of a row, through bindings of the row's controls to its element.
class TQuiranZeile : public TfrmQuiranRadGridElement {
    Q_OBJECT
public:
    TQuiranZeile(QWidget* AOwner, int breite, int detailHoehe);
    // The bindings go first: an edit that loses the focus while the row's controls are freed hands
    // nothing in to a row that is no longer whole.
    ~TQuiranZeile() override;

    // The setter of the bound control, its answer shown; an agreed question repeated once with permission.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void changedColor() override;
    TQuiranEingabeBindungen& bindungen() const { return *eingaben; }
    QWidget* getPnlDetails() const { return pnlDetails; }

    // The rows of one page of a list of Element, each bound through Zeile::fillFields(element, nr, height,
    // delete, refresh, withDeleteImg, parentForm, extra...). A row offers deletion while the list has more
    // than one element, with letztesLoeschbar also for its last one.
    template <class Zeile, class Element, class... Extra>
    static void setElementsFuer(QWidget* pnlElementList, const QList<void*>& elements,
                                const t_MChangedPnlHeight& hoehe, const t_MDeleteElement& loesche,
                                const t_MRefreshGesamtansicht& refresh, int& startWithPage,
                                int elementsPerPage, TQuiranGarbageCollector* garbageCollector,
                                bool letztesLoeschbar, Extra... extra) {
        TQuiranStandardForm* parentForm = getParentStandardForm(pnlElementList);
        const bool mitLoeschen = letztesLoeschbar || elements.size() > 1;
        setElementsVon<Zeile>(pnlElementList, elements, startWithPage, elementsPerPage, garbageCollector,
                              [&](Zeile* z, void* e, int nr) {
                                  z->fillFields(static_cast<Element*>(e), nr, hoehe, loesche, refresh,
                                                e != nullptr && mitLoeschen, parentForm, extra...);
                              });
    }

protected:
    // The input road of the row's controls: the setter, the element's values shown again, the owner's
    // totals refreshed.
    virtual void actionElements(QObject* Sender);
    // Binds the row to its element through the base.
    void binde(void* element, int nr, bool modal, bool modalWennKlick, TQuiranStandardForm* parentForm,
               bool withDeleteImg, t_MRefreshGesamtansicht refresh, t_MDeleteElement del,
               t_MChangedPnlHeight hoehe);
    // A label of the head bar; a click on it opens the row (and the editor for rows that open one). The
    // header row shows titel in it, element rows their values.
    QLabel* kopfLabel(const char* name, int x, int w, const t_LocalizedString& titel);
    // In the header row every head-bar label shows its title in the current language, and true; false in
    // an element row.
    bool zeigeKopfTitel();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A click on a head-bar label of an element row: the row opens or closes, and an open row puts the
    // focus on the label's control.
    virtual void kopfGeklickt(QObject* label);
    // The control a click on a head-bar label focuses, per label.
    void fokusBeiKlick(std::initializer_list<std::pair<QLabel*, QWidget*>> ziele);
    // The head-bar labels spread over the row's width.
    void ordneKopfLabels();
    // The pointer over the head bar: a hand where a click opens the row, an arrow over the header row.
    void setzeKopfZeiger();

    QWidget* pnlHead = nullptr;
    QLabel* imgHeaderBG = nullptr;
    QWidget* pnlEditPlace = nullptr;
    QLabel* imgEditPlace = nullptr;
    QWidget* pnlDeletePlace = nullptr;
    QLabel* imgDeletePlace = nullptr;
    QWidget* pnlDetails = nullptr;
    QLabel* lblDetails = nullptr;
    THilfetexte* hilfe = nullptr;
    QList<QLabel*> kopfLabels;
    QHash<const QLabel*, t_LocalizedString> kopfTitel;
    QHash<const QObject*, QWidget*> kopfZiele;

private:
    TQuiranEingabeBindungen* eingaben = nullptr;
    int entwurfBreite = 0;
};

// ---- Pages with a list of rows

// A page with a list of rows above its own fields (heat generators, system, chillers): a change of a bound
// field, the refresh, the model's picture, the rows and the question on leaving go the same way on all.
class TQuiranListenSeite : public TQuiranStandardForm {
    Q_OBJECT
public:
    using TQuiranStandardForm::TQuiranStandardForm;

    // The setter of the bound control, then the page's values; these inputs only clamp, so their answer
    // is shown, never repeated and never sent back to the control.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void aktualisiere() override;
    void drawPageImage() override;
    // The rows (also those parked for later) hold elements of the project before: they go at once. The
    // page in view shows the list in force at once, the others when they are shown.
    void projektErsetzt() override;

    TfrmMainRadGridTable* getTable() const { return frmRadGridTable; }

protected:
    // Whether the project holds the model the page edits; without it no input reaches a setter and no
    // picture is drawn.
    virtual bool hatModell() const = 0;
    // The model's picture on the page picture's white ground, for a page that shows no standard picture;
    // nothing by default.
    virtual void zeichneBild(QPainter& canvas, QRect& clientRect);
    // The page's values, and with mitListe its rows anew.
    virtual void aktualisiereSeite(bool mitListe) = 0;

    // The model's elements in list order.
    virtual QList<void*> listenElemente() const = 0;
    // The rows of one page of the list through the row class, with the page's handlers.
    virtual void setzeZeilen(const QList<void*>& elemente, t_MChangedPnlHeight hoehe,
                             t_MDeleteElement loesche, t_MRefreshGesamtansicht refresh) = 0;
    // Adds an element to the model and gives the new number of elements. What the model answers to the
    // addition (a changed page value it tells of) goes into hinweisNachHinzufuegen, shown once the new
    // row and the page's values stand.
    virtual int fuegeElementHinzu() = 0;
    virtual void entferneElement(int nr) = 0;
    // The parts below the list follow its height: the bottom panel stands 5 pixels below the list and
    // ends one pixel below pnlLetztes (keeps its height without one), the page a margin below it.
    virtual void folgeListenhoehe();
    // The list panel and breitenTeile take the page's width.
    void resizeEvent(QResizeEvent* event) override;

    // The rows of the current page of the list and the table's page switch.
    void zeigeElemente();
    // The table's texts in the current language. Its rows, which hold texts of their own, go with them:
    // on a page shown before they are built anew at once, since a language switch shows the page again
    // without showing it anew.
    void uebersetzeTabelle();
    // A new element at the end; the table turns to its page. With zeileOeffnen its row opens at once.
    void neuesElement(bool zeileOeffnen);
    // Deletes element nr unless the delete guard keeps it, then shows the page and its rows anew.
    void loescheElement(int nr);
    void aenderePanelHoehe();

    // Whether the page may be left: the model's question (none without a model) is asked once, and an
    // agreed one once more with permission, which answers it; a model that still refuses keeps the page.
    bool darfVerlassenNachFrage(
        const std::function<t_DialogueForPermission(bool& darfVerlassen, bool erlaubnis)>& frage);
    // The same with the question of m's darfBereichVerlassen; none while m is nullptr.
    template <class M> bool darfVerlassenNach(M* m) {
        if (!m)
            return darfVerlassenNachFrage(nullptr);
        return darfVerlassenNachFrage([m](bool& darfVerlassen, bool erlaubnis) {
            return m->darfBereichVerlassen(darfVerlassen, erlaubnis);
        });
    }

    // What the delete handler refuses: lists that must keep one element refuse to delete their last one.
    enum class TLoeschSchutz { Keiner, LetztesBleibt };
    TLoeschSchutz loeschSchutz = TLoeschSchutz::Keiner;
    int elementeJeSeite = 8;

    t_DialogueForPermission hinweisNachHinzufuegen;

    TfrmMainRadGridTable* frmRadGridTable = nullptr;
    THilfetexte* hilfe = nullptr;
    QWidget* pnlRadGrid = nullptr;
    QWidget* pnlBottom = nullptr;
    QWidget* pnlErgebnis = nullptr;
    QWidget* pnlLetztes = nullptr;
    QList<QWidget*> breitenTeile;
};
