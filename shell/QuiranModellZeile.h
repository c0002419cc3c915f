#pragma once

// A list row over one element of its list, bound through the model binder like an input page, and the
// list page of such rows. The row shows its number in the head bar and its element's values only in an
// element row (the header row shows the titles); the list builder of the row class and the page's rows go
// through the row class.

#include "shell/QuiranEinheiten.h"
#include "shell/QuiranModellBindung.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

// Where a click on a row's head bar opens it: below its head bar in the list, or in the row editor, a
// dialog of its own over the list. The lists edited in the row editor may be emptied: their rows offer
// deletion also for the last element.
enum class TZeilenOeffnung { InDerListe, ImEditor };

// Zeile is the row class itself, E the element type.
template <class Zeile, class E, TZeilenOeffnung oeffnung = TZeilenOeffnung::InDerListe>
class TModellZeile : public TQuiranZeile, public TModellBinder<TModellZeile<Zeile, E, oeffnung>, E> {
    static constexpr bool IM_EDITOR = oeffnung == TZeilenOeffnung::ImEditor;

public:
    // nrTitel is the number column's title in the header row.
    TModellZeile(QWidget* AOwner, int breite, int detailHoehe, const t_LocalizedString& nrTitel)
        : TQuiranZeile(AOwner, breite, detailHoehe), lblNrVal(kopfLabel("lblNrVal", 22, 25, nrTitel)) {}

    // The row's element; nullptr in the header row and once the project it was taken from was replaced.
    E* modell() const { return isElementVergangen() ? nullptr : static_cast<E*>(element); }
    bool isElementVergangen() const override { return element && stand != aktuellerProjektStand(); }

    void aktualisiere() override {
        setzeKopfZeiger();
        if (zeigeKopfTitel())
            return;
        const E* e = modell();
        if (!e)
            return;
        lblNrVal->setText(QString::number(nr + 1));
        zeigeElement(*e);
    }

    // asModal: the row stands in the row editor.
    void fillFields(E* elem, int nummer, t_MChangedPnlHeight MChangePnlHeight,
                    t_MDeleteElement MDeleteElement, t_MRefreshGesamtansicht MRefreshGesamtansicht,
                    bool withDeleteImg, TQuiranStandardForm* parentForm, bool asModal = false) {
        // Taken before the binding, which shows the element at once.
        stand = aktuellerProjektStand();
        binde(elem, nummer, asModal, IM_EDITOR, parentForm, withDeleteImg, std::move(MRefreshGesamtansicht),
              std::move(MDeleteElement), std::move(MChangePnlHeight));
    }
    // The rows of one page of the list; a row offers deletion while the list holds more than one element,
    // or always where the row opens in the row editor.
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements,
                            t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                            t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                            int elementsPerPage, TQuiranGarbageCollector* garbageCollector,
                            bool asModal = false) {
        setElementsFuer<Zeile, E>(pnlElementList, elements, MChangePnlHeight, MDeleteElement,
                                  MRefreshGesamtansicht, startWithPage, elementsPerPage, garbageCollector,
                                  IM_EDITOR, asModal);
    }
    // The row editor's list of the one row it edits.
    void setModalElements(QWidget* pnlElementList, const QList<void*>& elements,
                          t_MChangedPnlHeight MChangePnlHeight, t_MDeleteElement MDeleteElement,
                          t_MRefreshGesamtansicht MRefreshGesamtansicht, int& startWithPage,
                          int elementsPerPage, TQuiranGarbageCollector* garbageCollector) override {
        setElements(pnlElementList, elements, std::move(MChangePnlHeight), std::move(MDeleteElement),
                    std::move(MRefreshGesamtansicht), startWithPage, elementsPerPage, garbageCollector, true);
    }

    QLabel* lblNrVal = nullptr;

protected:
    static quint64 aktuellerProjektStand() {
        const TQuiranTools* tools = getToolsInstance();
        return tools ? tools->getProjektStand() : 0;
    }
    // The values of the element row's element in its head bar and details, its bound controls among them.
    virtual void zeigeElement(const E& e) = 0;

    // The answer of a dialog of the row handed to the element by setze (a callable giving the setter's
    // answer): the answer shown, then the row and the page anew, unless the row went meanwhile.
    template <class Setze> void uebernimmDialog(Setze setze) {
        QPointer<TModellZeile> selbst(this);
        t_DialogueForPermission d = setze();
        if (!suppressDialogues)
            TQuiranStandardForm::attrRequiresAuthorization(d);
        if (!selbst)
            return;
        aktualisiere();
        if (MRefreshGesamtansicht)
            MRefreshGesamtansicht();
    }

    // A row that opens in the row editor: a click outside the editor opens it and returns when it is
    // closed; then the control of the label (set by fokusBeiKlick) takes the focus in the open row.
    void kopfGeklickt(QObject* label) override {
        if constexpr (!IM_EDITOR) {
            TQuiranZeile::kopfGeklickt(label);
        } else {
            QPointer<TModellZeile> selbst(this);
            imgEditClick();
            if (!selbst || label == lblNrVal)
                return;
            setActive(false, true);
            if (!isActivated())
                return;
            if (QWidget* ziel = kopfZiele.value(label))
                TQuiranStandardForm::setFocusOnObject(ziel);
        }
    }

private:
    // The project's state when the row took its element.
    quint64 stand = 0;
};

// A row over an element that holds water (a generator, a collector field, a heat pump): its kind, where it
// has one, chosen from a list in the details and shown in the head bar, and its content in litres, shown in
// the head bar and entered in the details, with the box that marks a content as the user's own.
template <class Zeile, class E> class TInhaltsZeile : public TModellZeile<Zeile, E> {
public:
    using TModellZeile<Zeile, E>::TModellZeile;

    QLabel* lblTypVal = nullptr;
    QComboBox* cboTyp = nullptr;
    QLabel* lblInhaltVal = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;
    QCheckBox* chkInhaltBekannt = nullptr;

protected:
    inline static const t_LocalizedString TEXT_TYP{1302, QStringLiteral("Typ")};
    inline static const t_LocalizedString TEXT_INHALT{1449, QStringLiteral("Inhalt")};

    // The head bar's kind and content, the content right-aligned.
    void kopfTyp(int x, int breite) { lblTypVal = this->kopfLabel("lblTypVal", x, breite, TEXT_TYP); }
    void kopfInhalt(int x, int breite) {
        lblInhaltVal = this->kopfLabel("lblInhaltVal", x, breite, TEXT_INHALT);
        lblInhaltVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The kind's caption and list on the details' line at y, the list at x and breite wide.
    void baueTyp(int x, int y, int breite) {
        lblTyp = neuesLabel(this->pnlDetails, "lblTyp", 10, y, x - 15, 22);
        cboTyp = new QComboBox(this->pnlDetails);
        cboTyp->setObjectName(QStringLiteral("cboTyp"));
        cboTyp->setGeometry(x, y, breite, 22);
    }
    // A number line of the details at y: the caption up to the edit, the edit at x (70 wide) and its unit
    // right of it.
    TDetailZeile zahlZeile(const TDetailZeilenNamen& namen, int x, int y, TEditType typ, int stellen) {
        TDetailZeile z;
        z.caption = neuesLabel(this->pnlDetails, namen.caption, 10, y, x - 15, 21);
        z.edt = neueZahl(this->pnlDetails, namen.edt, QRect(x, y, 70, 21), typ, stellen);
        z.einheit = neuesLabel(this->pnlDetails, namen.einheit, x + 75, y + 3);
        return z;
    }
    // The content's caption, edit (with stellen decimals, whole litres by default) and unit on the details'
    // line at y, the edit at x.
    void baueInhalt(int x, int y, int stellen = 0) {
        const TDetailZeile z =
            zahlZeile({"lblInhalt", "edtInhaltVal", "lblEinhInhalt"}, x, y, etFloat, stellen);
        lblInhalt = z.caption;
        edtInhaltVal = z.edt;
        lblEinhInhalt = z.einheit;
    }
    // The box that marks a content as the user's own, with its caption.
    void baueInhaltBekannt(const QRect& geometrie, const t_LocalizedString& text) {
        chkInhaltBekannt = new QCheckBox(this->pnlDetails);
        chkInhaltBekannt->setObjectName(QStringLiteral("chkInhaltBekannt"));
        chkInhaltBekannt->setGeometry(geometrie);
        textBekannt = text;
    }
    // The captions of the kind and the content, the content's unit and the box's text, where the row has
    // them.
    void uebersetzeInhalt() {
        if (lblTyp)
            lblTyp->setText(getLocalizedTextRec(TEXT_TYP));
        lblInhalt->setText(getLocalizedTextRec(TEXT_INHALT));
        lblEinhInhalt->setText(getLocalizedTextRec(EINHEIT_LITER));
        if (chkInhaltBekannt)
            chkInhaltBekannt->setText(getLocalizedTextRec(textBekannt));
    }

    QLabel* lblTyp = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;

private:
    t_LocalizedString textBekannt;
};

// A list page whose rows are of one row class.
template <class Zeile> class TModellListenSeite : public TQuiranListenSeite {
public:
    using TQuiranListenSeite::TQuiranListenSeite;

protected:
    void setzeZeilen(const QList<void*>& elemente, t_MChangedPnlHeight hoehe, t_MDeleteElement loesche,
                     t_MRefreshGesamtansicht refresh) override {
        Zeile::setElements(frmRadGridTable->getPnlElementlist(), elemente, std::move(hoehe),
                           std::move(loesche), std::move(refresh), frmRadGridTable->aktElemPage(),
                           elementeJeSeite, frmRadGridTable->getGarbageCollector());
    }
};

// A list page over the elements of one holder in the project (the generators, the collector fields, the
// heat pumps): the page has a model while the project holds the holder, adds and deletes through it and,
// where the holder puts a question before its part is left, asks it when the page is left.
template <class Zeile, class L> class THalterListenSeite : public TModellListenSeite<Zeile> {
public:
    // How the page reaches its list: the holder (nullptr while the project holds none), its elements in
    // list order, and its calls that add one element (giving the new number of elements) and delete one.
    struct TZugriff {
        std::function<L*()> halter;
        std::function<QList<void*>(const L&)> elemente;
        std::function<int(L&)> hinzu;
        std::function<void(L&, int)> entferne;
    };

    THalterListenSeite(const TSeitenRahmen& rahmen, TZugriff zugriff)
        : TModellListenSeite<Zeile>(rahmen), zugriff(std::move(zugriff)) {
        // Whether the holder has a question is decided here, where the page that builds the list knows the
        // holder's whole class; a file that only names the holder must not decide it otherwise.
        static_assert(sizeof(L) > 0);
        if constexpr (requires(const L& l, bool& b) { l.darfBereichVerlassen(b, b); })
            frage = [this] { return this->darfVerlassenNach(halter()); };
    }

    bool darfSeiteVerlassen() override { return frage ? frage() : this->darfVerlassenNachFrage(nullptr); }

    // The panels below the list in the frame's colour at the first show, the units beside their values and
    // the rows of the current page.
    void showForm() override {
        TQuiranStandardForm::showForm();
        if (this->isFirstShow()) {
            for (QWidget* p : {this->pnlErgebnis, pnlPufferspeicher, pnlZusatz})
                if (p)
                    TQuiranStandardForm::setPanelBackground(p, FARBE_RAHMEN, true, false, false);
            if (pnlZusatz)
                pnlZusatz->resize(this->pnlBottom->width(), pnlZusatz->height());
        }
        for (const TSummenZeile& z : summenZeilen)
            TQuiranStandardForm::ueberpruefeEinheitPos(z.wert, z.einheit);
        if (edtPufferspeicherVal)
            TQuiranStandardForm::ueberpruefeEinheitPos(edtPufferspeicherVal, lblEinhPufferspeicher);
        this->zeigeElemente();
    }

    // The buffer storage below the list, where the page has one.
    TAlignEdit* edtPufferspeicherVal = nullptr;

protected:
    // A line of the totals: the names of its caption, value and unit, its caption's and unit's texts, its
    // value as shown, from the holder, and whether the line stands out in bold.
    struct TSumme {
        TDetailZeilenNamen namen;
        t_LocalizedString titel;
        t_LocalizedString einheit;
        std::function<QString(const L&)> wert;
        bool fett = false;
    };

    L* halter() const { return zugriff.halter(); }
    bool hatModell() const override { return halter() != nullptr; }
    QList<void*> listenElemente() const override {
        const L* l = halter();
        return l ? zugriff.elemente(*l) : QList<void*>();
    }
    int fuegeElementHinzu() override { return zugriff.hinzu(*halter()); }
    void entferneElement(int nr) override { zugriff.entferne(*halter(), nr); }

    // The page at its design size with the list panel at the top and the bottom panel below it, untenHoehe
    // high.
    void baueSeite(int untenHoehe) {
        this->resize(400, 342);
        this->pnlRadGrid = neuesPanel(this, "pnlRadGrid", QRect(10, 10, 380, 100));
        this->pnlBottom = neuesPanel(this, "pnlBottom", QRect(10, 115, 380, untenHoehe));
    }
    // The list's table with its title and the caption of its add button, jeSeite rows a page; with
    // zeileOeffnen a new element's row opens in the row editor at once. The title is the page's too.
    void baueListe(const t_LocalizedString& titel, const t_LocalizedString& hinzufuegen, int jeSeite,
                   bool zeileOeffnen = false) {
        listenTitel = titel;
        this->elementeJeSeite = jeSeite;
        this->frmRadGridTable = new TfrmMainRadGridTable(this->pnlRadGrid);
        this->frmRadGridTable->fillFields(
            this->pnlRadGrid, titel, hinzufuegen, jeSeite, [this] { this->aktualisiereSeite(true); },
            [this] { this->zeigeElemente(); }, [this, zeileOeffnen] { this->neuesElement(zeileOeffnen); },
            true, true);
    }
    // The totals strip in the bottom panel at y.
    void baueErgebnis(int hoehe, int y = 0) {
        this->pnlErgebnis = neuesPanel(this->pnlBottom, "pnlErgebnis", QRect(0, y, 380, hoehe));
        hintergrundBild(this->pnlErgebnis, QStringLiteral("ergebnisStreifen.jpg"));
    }
    // The totals strip in the bottom panel at y with its lines 21 pixels apart, all in bold with fett.
    void baueSummen(int hoehe, const QList<TSumme>& zeilen, bool fett, int y = 0) {
        baueErgebnis(hoehe, y);
        for (const TSumme& s : zeilen) {
            const TSummenZeile z = neueSummenZeile(this->pnlErgebnis, s.namen.caption, s.namen.edt,
                                                   s.namen.einheit, 4 + 21 * int(summenZeilen.size()));
            if (s.fett)
                for (QLabel* l : {z.caption, z.wert, z.einheit})
                    l->setFont(standardSchrift(9, true));
            summenZeilen.append(z);
        }
        summen = zeilen;
        if (fett) {
            QFont f = this->pnlErgebnis->font();
            f.setBold(true);
            this->pnlErgebnis->setFont(f);
        }
    }
    // The labels of total nr.
    const TSummenZeile& summe(int nr) const { return summenZeilen.at(nr); }
    // The buffer storage's field in the bottom panel at y, with its caption.
    void bauePufferspeicher(int y, const t_LocalizedString& titel) {
        const TEingabeZeile z = neuesSummenFeld(this->pnlBottom,
                                                {"pnlPufferspeicher", "lblPufferspeicher", nullptr,
                                                 "edtPufferspeicherVal", "lblEinhPufferspeicher"},
                                                QRect(0, y, 380, 35), etFloat, 0);
        pnlPufferspeicher = z.panel;
        lblPufferspeicher = z.caption;
        edtPufferspeicherVal = z.edt;
        lblEinhPufferspeicher = z.einheit;
        pufferTitel = titel;
    }
    // The panel of the options below the buffer storage.
    void baueZusatz(int hoehe) {
        pnlZusatz = neuesPanel(this->pnlBottom, "pnlZusatz", QRect(0, 101, 380, hoehe));
    }
    // The page's title, the captions and units of the totals and the buffer storage, and the table's texts.
    void uebersetzeListe() {
        const QString titel = getLocalizedTextRec(listenTitel);
        this->setWindowTitle(titel);
        this->setSchrittHeadline(titel);
        for (qsizetype i = 0; i < summen.size(); ++i) {
            summenZeilen[i].caption->setText(getLocalizedTextRec(summen[i].titel));
            summenZeilen[i].einheit->setText(getLocalizedTextRec(summen[i].einheit));
        }
        if (lblPufferspeicher) {
            lblPufferspeicher->setText(getLocalizedTextRec(pufferTitel));
            lblEinhPufferspeicher->setText(getLocalizedTextRec(EINHEIT_LITER));
        }
        this->uebersetzeTabelle();
    }
    // The rows anew with mitListe, the bound values, the totals and what zeigeZusatz shows; nothing while
    // the project holds no holder.
    void aktualisiereSeite(bool mitListe) override {
        const L* l = halter();
        if (!l)
            return;
        if (mitListe)
            this->zeigeElemente();
        this->zeigeGebundeneWerte();
        for (qsizetype i = 0; i < summen.size(); ++i)
            summenZeilen[i].wert->setText(summen[i].wert(*l));
        zeigeZusatz(*l);
        this->aenderePanelHoehe();
    }
    // What the page shows besides the totals once they are set; nothing by default.
    virtual void zeigeZusatz(const L&) {}

    QWidget* pnlPufferspeicher = nullptr;
    QLabel* lblPufferspeicher = nullptr;
    QLabel* lblEinhPufferspeicher = nullptr;
    QWidget* pnlZusatz = nullptr;

private:
    TZugriff zugriff;
    t_LocalizedString listenTitel;
    t_LocalizedString pufferTitel;
    QList<TSumme> summen;
    QList<TSummenZeile> summenZeilen;
    // The holder's question before the page is left; none where it has none.
    std::function<bool()> frage;
};
