#pragma once

// An input page over one model object of its part: the object is looked up anew at every use (the project
// may be replaced while the page lives), every control is bound through the model binder (bindeZahl,
// bindeAuswahl, ...), and a page whose object draws a level picture shows it as the page picture.
//
// The page builds its controls in its constructor and ends it with richteEin; what all pages do alike
// (show the bound values, translate the bound rows, colour the panels, place the units) is done here, and
// the page adds its own through zeige, uebersetze and showForm.

#include "foundation/QuiranXmlKonstanten.h"
#include "shell/QuiranModellBindung.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"

#include <QList>
#include <QPainter>
#include <QRect>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

template <class T> class TModellSeite : public TQuiranStandardForm, public TModellBinder<TModellSeite<T>, T> {
public:
    // ort finds the object the page edits, anew at every use.
    TModellSeite(const TSeitenRahmen& rahmen, std::function<T*()> ort)
        : TQuiranStandardForm(rahmen), ort(std::move(ort)) {}
    // The object of a part of the project: teil gives the part from the program's tools, objekt the object
    // from the part.
    template <class Teil, class Basis>
    TModellSeite(const TSeitenRahmen& rahmen, Teil* (TQuiranTools::*teil)() const,
                 T* (Basis::*objekt)() const)
        : TModellSeite(rahmen, [teil, objekt] { return objektDesTeils(teil, objekt); }) {}

    // The object the page edits; nullptr when the project does not hold it.
    T* modell() const { return ort(); }

    // A project without the object has nothing the page could change.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override {
        dlg = keinDialog;
        if (!modell())
            return;
        TQuiranStandardForm::actionHandling(Sender, permissionIfNecessary);
    }

    // The bound values, then what the page shows besides them, then the picture where it follows the
    // values; nothing while the project holds no object.
    void aktualisiere() override {
        const T* m = modell();
        if (!m)
            return;
        this->zeigeGebundeneWerte();
        zeige(*m);
        if (bildFolgtWerten)
            drawPageImage();
    }

    // The title and headline, the group boxes' titles and the bound rows' captions and units, then the
    // page's other texts.
    void initTranslation() override {
        const QString titel = getLocalizedTextRec(seitenTitel);
        setWindowTitle(titel);
        setSchrittHeadline(titel);
        for (const TGruppe& g : gruppen)
            changeGroupBoxText(g.panel, g.label, getLocalizedTextRec(g.titel));
        this->uebersetzeZeilen();
        uebersetze();
    }

    // The plain panels in the frame's colour at the first show; every unit beside its value, also once an
    // edit changed its width.
    void showForm() override {
        TQuiranStandardForm::showForm();
        if (isFirstShow())
            for (QWidget* p : rahmenPanels)
                setPanelBackground(p, FARBE_RAHMEN, true, false, false);
        for (const auto& [wert, einheit] : this->gebundeneEinheiten())
            ueberpruefeEinheitPos(wert, einheit);
        for (const auto& [wert, einheit] : einheiten)
            ueberpruefeEinheitPos(wert, einheit);
    }

    void drawPageImage() override {
        TQuiranStandardForm::drawPageImage();
        if constexpr (requires(const T& m, QPainter& c, QRect& r) {
                          m.drawImage(c, 8, STANDARD_SCHRIFT, r);
                      }) {
            const T* m = modell();
            if (!m)
                return;
            zeichneSeitenbild(
                [m](QPainter& canvas, QRect& rect) { m->drawImage(canvas, 8, STANDARD_SCHRIFT, rect); });
        }
    }

protected:
    // What the page shows of the object besides its bound values; nothing by default.
    virtual void zeige(const T&) {}
    // The page's texts besides its title, group boxes and bound rows; nothing by default.
    virtual void uebersetze() {}
    // The page's bindings, then the help texts of its controls that are no bound row; called by richteEin.
    virtual void bindeEingaben() {}

    // The end of the page's constructor: the help texts, the bindings, the standard look and the texts.
    // titel is the page's title and headline; rahmen are the plain panels drawn in the frame's colour.
    // They and the group boxes standing on the page take the content area's width, also once a scroll bar
    // took its room (a group box inside another follows its outer one).
    void richteEin(const t_LocalizedString& titel, const QList<QWidget*>& rahmen) {
        // The page is named by its class, as the text tables and the tests know it.
        this->setObjectName(QLatin1String(this->metaObject()->className()));
        seitenTitel = titel;
        rahmenPanels = rahmen;
        hilfe = new THilfetexte(this, true);
        bindeEingaben();
        setzeStandardeigenschaften(this);
        initTranslation();
        breitePanels = rahmen;
        for (const TGruppe& g : gruppen)
            if (g.panel->parentWidget() == this)
                breitePanels.append(g.panel);
    }
    // Draws pnl as a group box titled titel (translated with the page) and gives its title label.
    QLabel* gruppe(QWidget* pnl, const t_LocalizedString& titel) {
        QLabel* label = makeGroupBoxWithPanel(pnl, getLocalizedTextRec(titel), FARBE_RAHMEN, true);
        gruppen.append({pnl, label, titel});
        return label;
    }
    // The object of a part of the project: teil gives the part from the program's tools, objekt the object
    // from the part; nullptr while there is no project or it holds no such part.
    template <class Teil, class Basis, class O>
    static O* objektDesTeils(Teil* (TQuiranTools::*teil)() const, O* (Basis::*objekt)() const) {
        const TQuiranTools* tools = getToolsInstance();
        const Teil* t = tools ? (tools->*teil)() : nullptr;
        return t ? (t->*objekt)() : nullptr;
    }
    // Where a row across a panel of the page's width stands at y.
    static QRect zeilenGeometrie(int y) { return QRect(0, y, PANEL_BREITE, ZEILE_HOEHE); }
    // The row without its symbol, for a page whose symbols take no help of their own.
    template <class Zeile> static Zeile ohneSymbol(Zeile z) {
        z.symbol = nullptr;
        return z;
    }
    // Rows bound to the object's declared values by their tags, with their help texts; a value left as
    // shown calls no setter.
    struct TZeileZumWert {
        TEingabeZeile zeile;
        QLatin1String tag;
    };
    void bindeZeilen(std::initializer_list<TZeileZumWert> zeilen) {
        for (const auto& [zeile, tag] : zeilen)
            this->bindeZeile(zeile, T::eingabewerte().feld(tag), TUebernahme::WennGeaendert, hilfe);
    }
    // Edits a list of the object in its dialog: oeffne opens the dialog over the list lies reads and on OK
    // hands back the edited list and its content; uebernimm stores them in the object the project holds
    // once the dialog is closed (the project may have been replaced meanwhile). Then the page shows anew.
    template <class Liste, class Uebernimm>
    void bearbeiteListe(Liste (T::*lies)() const,
                        std::type_identity_t<bool (*)(const Liste&, QWidget*, Liste&, double&)> oeffne,
                        Uebernimm uebernimm) {
        const T* m = modell();
        if (!m)
            return;
        Liste liste{};
        double inhalt = 0.0;
        if (!oeffne((m->*lies)(), this, liste, inhalt))
            return;
        if (T* nachher = modell())
            std::invoke(uebernimm, *nachher, liste, inhalt);
        aktualisiere();
    }
    // A value shown in a label whose unit follows it like a bound row's.
    void einheitNeben(QWidget* wert, QLabel* einheit) { einheiten.append({wert, einheit}); }
    void einheitNeben(const TWertZeile& z) { einheitNeben(z.wert, z.einheit); }
    void einheitNeben(const TEingabeZeile& z) { einheitNeben(z.edt, z.einheit); }

    // The panels take the content area's width, also once a scroll bar took its room.
    void resizeEvent(QResizeEvent* event) override {
        TQuiranStandardForm::resizeEvent(event);
        for (QWidget* p : breitePanels)
            this->fitPanelWidth(p);
    }

    QList<QWidget*> breitePanels;
    THilfetexte* hilfe = nullptr;
    // A page whose picture shows none of its values leaves it alone when the values are shown anew.
    bool bildFolgtWerten = true;

private:
    std::function<T*()> ort;
    struct TGruppe {
        QWidget* panel;
        QLabel* label;
        t_LocalizedString titel;
    };
    t_LocalizedString seitenTitel;
    QList<QWidget*> rahmenPanels;
    QList<TGruppe> gruppen;
    QList<std::pair<QWidget*, QLabel*>> einheiten;
};
