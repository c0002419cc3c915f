#pragma once

// What the heating-plant pages, their rows and dialogs share: the input objects they edit, looked up anew
// at every use; the help texts of their controls; the building blocks of their layout; the row base with
// the input road of a list row.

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
#include <memory>

class QAbstractButton;
class QLabel;
class QPainter;
class TfrmMainRadGridTable;
class QWidget;
class TAusdehnungAnforderungen;
class TAusdehnungBerechnung;
class TAusdehnungDruecke;
class TWasservorlageSystem;

// ---- The objects the pages edit; nullptr when the project does not hold the part or its manager lacks it.
TAusdehnungBerechnung* heizungsanlage();
// The pressures of the heating plant, the separate system circuit, the chilled-water network and the
// geothermal source.
TAusdehnungDruecke* drueckeDesTeils(t_enumProgrammteil teil);
// The requirements of the heating plant, the quick sizing, the chilled-water network and the geothermal
// source.
TAusdehnungAnforderungen* anforderungenDesTeils(t_enumProgrammteil teil);
// Hands new requirements to the part's manager, which frees its former ones; false (and the object freed)
// when the part has no manager that takes them.
bool setzeNeueAnforderungen(t_enumProgrammteil teil, std::unique_ptr<TAusdehnungAnforderungen> neue);
// The water reserve of the geothermal source's system.
TWasservorlageSystem* wasservorlageDesTeils(t_enumProgrammteil teil);

// ---- Help texts

// Shows a topic and text in the help panel of the main window; clears it without arguments.
void zeigeHilfetext(const t_LocalizedString& topic, const t_LocalizedString& text, bool withWarning);
void leereHilfetext();

struct THilfeEintrag {
    t_LocalizedString topic;
    t_LocalizedString text;
    // The text carries the deviation warning while this answers true (a value typed over a computed one).
    std::function<bool()> warnung;
};

// The help texts of a page's or row's controls: shown when the pointer enters a control or it gets the
// focus; with leeren the panel is cleared again when the pointer leaves a label or a control loses the focus.
class THilfetexte : public QObject {
public:
    THilfetexte(QObject* parent, bool leeren);
    void setze(std::initializer_list<QWidget*> controls, const THilfeEintrag& eintrag);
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
// Where the columns of such a row start.
inline constexpr int ZEILE_SYMBOL_X = 222;
inline constexpr int ZEILE_EDIT_X = 262;
inline constexpr int ZEILE_EDIT_BREITE = 62;

// A picture stretched over the whole panel, behind its controls, from the gui folder.
QLabel* hintergrundBild(QWidget* panel, const QString& datei);
// Where the inputs of a list row's details start.
inline constexpr int DETAIL_EDIT_X = 125;
// The text cut to the label's width with "…"; the whole text is then its tool tip.
void setzeGekuerzt(QLabel* label, const QString& text);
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
// The list panel and the parts below it take the page's width, less the list panel's margin on both sides.
void folgeSeitenbreite(QWidget* seite, QWidget* pnlRadGrid, std::initializer_list<QWidget*> teile);
// The list panel takes the height of its table once the table has followed its rows.
void folgeTabellenhoehe(TfrmMainRadGridTable* tabelle, QWidget* pnlRadGrid);
// The page ends a margin below the widget.
void endeSeiteUnter(QWidget* seite, const QWidget* letztes);
// The totals panel stands below the list; the content area grows with it, never shrinks.
void stelleUnterListe(TfrmMainRadGridTable* tabelle, QWidget* pnlRadGrid, QWidget* pnlGesamt);

// ---- Rows

// The row base of the heating-plant lists: a head bar with the edit and delete images, a details group box
// and the input road of a row, through bindings of the row's controls to its element.
class THeizungsZeile : public TfrmQuiranRadGridElement {
    Q_OBJECT
public:
    THeizungsZeile(QWidget* AOwner, int breite, int detailHoehe);

    // The setter of the bound control, its answer shown; an agreed question repeated once with permission.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void changedColor() override;
    TQuiranEingabeBindungen& bindungen() const { return *eingaben; }
    QWidget* getPnlDetails() const { return pnlDetails; }

protected:
    // The input road of the row's controls: the setter, the element's values shown again, the owner's
    // totals refreshed.
    virtual void actionElements(QObject* Sender);
    // Binds the row to its element through the base.
    void binde(void* element, int nr, bool modal, bool modalWennKlick, TQuiranStandardForm* parentForm,
               bool withDeleteImg, t_MRefreshGesamtansicht refresh, t_MDeleteElement del,
               t_MChangedPnlHeight hoehe);
    // A label of the head bar; a click on it opens the row (and the editor for rows that open one).
    QLabel* kopfLabel(const char* name, int x, int w);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A click on a head-bar label of an element row.
    virtual void kopfGeklickt(QObject* label);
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

private:
    TQuiranEingabeBindungen* eingaben = nullptr;
    int entwurfBreite = 0;
};

// ---- Pages with a list of rows

// A heating-plant page with a list of rows above its own fields (heat generators, system): a change of a
// bound field, the refresh, the plant sketch and the question on leaving go the same way on both.
class THeizungsListenSeite : public TQuiranStandardForm {
    Q_OBJECT
public:
    using TQuiranStandardForm::TQuiranStandardForm;

    // The setter of the bound control, then the page's values; these inputs only clamp, so their answer
    // is shown, never repeated and never sent back to the control.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override;
    void aktualisiere() override;
    void drawPageImage() override;

    TfrmMainRadGridTable* getTable() const { return frmRadGridTable; }

protected:
    // The page's values, and with mitListe its rows anew.
    virtual void aktualisiereSeite(bool mitListe) = 0;
    // Whether the page may be left: the model's question (none without a model) is asked once, and an
    // agreed one once more with permission, which answers it; a model that still refuses keeps the page.
    bool darfVerlassenNachFrage(
        const std::function<t_DialogueForPermission(bool& darfVerlassen, bool erlaubnis)>& frage);

    TfrmMainRadGridTable* frmRadGridTable = nullptr;
    THilfetexte* hilfe = nullptr;
    QWidget* pnlRadGrid = nullptr;
    QWidget* pnlBottom = nullptr;
    QWidget* pnlErgebnis = nullptr;
};
