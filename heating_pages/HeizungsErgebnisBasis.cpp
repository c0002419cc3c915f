/*
 * Gives the result pages one way to reach a part's result, whichever manager holds it.
 * ergebnisTeil is the entry: the heating plant is reached through a stateless adapter, other parts
 * by a cast of their manager to TErgebnisTeil. The helpers for sizings, protection and language
 * build on it and answer with null, false or nothing to do where a part has no result. The rest
 * serves the pages' display: the label for missing units, the jump to the result step, number
 * texts, and a picture button that keeps a normal and a hover picture.
 */
#include "heating_pages/HeizungsErgebnisBasis.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranGUI.h"

#include <QMouseEvent>

namespace {

// The heating plant's manager seen as a result source. It holds nothing: every call looks the manager up.
class THeizungsErgebnis : public TErgebnisTeil {
public:
    // Null without a tools instance or without a plant in the project, so each caller tests it
    // before use.
    static TAusdehnungBerechnung* h() {
        const TQuiranTools* tools = getToolsInstance();
        return tools ? tools->getHeizungsanlage() : nullptr;
    }
    void berechneErgebnis(bool nurEinzelabsicherung) override {
        if (TAusdehnungBerechnung* b = h())
            b->berechneLoesung(true, nurEinzelabsicherung);
    }
    TAusdehnungAuslegung* getErgebnisAuslegung(bool) const override {
        const TAusdehnungBerechnung* b = h();
        // The side asked for plays no part here: index -1 stands for the whole plant, 0 and up for
        // a single generator.
        return b ? b->getHeizungAuslegung(-1) : nullptr;
    }
    bool isEinzelabsicherung() const override {
        const TAusdehnungBerechnung* b = h();
        return b && b->getErzeuger() && b->getErzeuger()->getEinzelabsicherung();
    }
    int anzahlErzeuger() const override {
        const TAusdehnungBerechnung* b = h();
        return b && b->getErzeuger() ? b->getErzeuger()->anzahlElemente() : 0;
    }
    TAusdehnungAuslegung* getErzeugerAuslegung(int nr) const override {
        const TAusdehnungBerechnung* b = h();
        // Negative numbers are turned away, because -1 would fetch the sizing of the whole plant
        // instead of a generator's.
        return b && nr >= 0 ? b->getHeizungAuslegung(nr) : nullptr;
    }
    t_LocalizedString getErzeugerTyp(int nr) const override {
        const TAusdehnungBerechnung* b = h();
        const TAusdehnungErzeugerElement* e =
            b && b->getErzeuger() ? b->getErzeuger()->getErzeugerElement(nr) : nullptr;
        // Without a plant or an element of that number the answer is the text id -999 with an
        // empty text.
        return e ? e->getTypDescription() : t_LocalizedString{-999, QString()};
    }
    double getPufferspeicher() const override {
        const TAusdehnungBerechnung* b = h();
        return b && b->getSystem() ? b->getSystem()->getPufferspeicher() : 0.0;
    }
    bool zeichneErgebnisbild(QPainter* canvas, QRect& clientRect, bool forDS) override {
        TAusdehnungBerechnung* b = h();
        if (!b)
            return false;
        b->drawImage(canvas, 8, QStringLiteral("Arial"), clientRect, forDS);
        return true;
    }
};

} // namespace

TErgebnisTeil* ergebnisTeil(t_enumProgrammteil teil) {
    const TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return nullptr;
    if (teil == HEIZUNGSANLAGE) {
        // One static adapter is enough because it keeps no project data; the pointer outlives a
        // project, and callers must not delete it. It is handed out only while the project holds a
        // plant.
        static THeizungsErgebnis heizung;
        return tools->getHeizungsanlage() ? &heizung : nullptr;
    }
    // A cast of null gives null, so a part the project lacks and a manager without results look
    // the same to the caller.
    return dynamic_cast<TErgebnisTeil*>(tools->getProgrammteil(teil));
}

QList<t_Fehlteil> fehlendeTeileDesTeils(t_enumProgrammteil teil) {
    const TQuiranTools* tools = getToolsInstance();
    const TQuiranProgrammteilBerechnung* m = tools ? tools->getProgrammteil(teil) : nullptr;
    return m ? m->fehlendeTeile() : QList<t_Fehlteil>();
}

QString fehlteileText(const QList<t_Fehlteil>& teile) {
    const QString keine =
        TQuiranBLL::getLocalizedString(572, QStringLiteral("Keine Lösung gefunden"), getToolsInstance());
    QStringList absaetze;
    // One paragraph per missing unit, parted by a blank line. The three texts are filled in
    // together, so a "%2" inside a unit's name stays as it is.
    for (const t_Fehlteil& f : teile)
        absaetze << QStringLiteral("%1: %2. %3").arg(f.was, keine, f.mitRat());
    return absaetze.join(QStringLiteral("\n\n"));
}

QLabel* neuesFehlteileLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblFehlteile"));
    l->setFont(standardSchriftPixel(13, true));
    l->setWordWrap(true);
    // Plain text keeps characters such as "<" in a name from being read as markup.
    l->setTextFormat(Qt::PlainText);
    // A style sheet, not the palette: the pages set every label's palette to their text colour.
    l->setStyleSheet(QStringLiteral("color: #c80300;"));
    l->hide();
    return l;
}

void zeigeFehlteile(QLabel& label, t_enumProgrammteil teil) {
    const QString text = fehlteileText(fehlendeTeileDesTeils(teil));
    label.setText(text);
    label.setVisible(!text.isEmpty());
}

TAusdehnungAuslegung* auslegungDesTeils(t_enumProgrammteil teil, bool druckseitig) {
    const TErgebnisTeil* e = ergebnisTeil(teil);
    return e ? e->getErgebnisAuslegung(druckseitig) : nullptr;
}

void folgeSpracheDerErgebnisse() {
    for (const TProgrammteilInfo& info : programmteilTabelle()) {
        const TErgebnisTeil* e = ergebnisTeil(info.teil);
        if (!e)
            continue;
        // Both sides are asked of each part. The heating plant ignores the side, so its sizing
        // stands in the list twice and follows the language twice; a side without a sizing is null
        // and skipped below.
        QList<TAusdehnungAuslegung*> auslegungen{e->getErgebnisAuslegung(true),
                                                 e->getErgebnisAuslegung(false)};
        for (int nr = 0; nr < e->anzahlErzeuger(); ++nr)
            auslegungen.append(e->getErzeugerAuslegung(nr));
        for (TAusdehnungAuslegung* a : std::as_const(auslegungen))
            if (a)
                a->folgeSprache();
    }
}

bool einzelabsicherungDesTeils(t_enumProgrammteil teil) {
    // Other parts answer false here without their manager being asked.
    if (teil != HEIZUNGSANLAGE && teil != KALTWASSERNETZ)
        return false;
    const TErgebnisTeil* e = ergebnisTeil(teil);
    return e && e->isEinzelabsicherung();
}

t_quiran4Ergebnis quiran4ErgebnisDesTeils(t_enumProgrammteil teil) {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? tools->getQuiran4Ergebnis(teil) : t_quiran4Ergebnis{};
}

bool springeZurErgebnisseite(t_enumProgrammteil teil) {
    TfrmQuiran* nav = getNavigationsForm();
    const TProgrammteilInfo* info = programmteilInfo(teil);
    if (!nav || !info)
        return false;
    // The first result step of the part's list; the output page after it is a result step as well.
    int zeile = -1;
    // The loop ends at the first hit: with result flags false, false, true, true, zeile becomes 2.
    for (int i = 0; i < info->seiten.size() && zeile < 0; ++i)
        if (info->seiten.at(i).ergebnis)
            zeile = i;
    // The row number found in the part's description is used in the navigation's list, so both
    // must keep the same order. A shorter list or a row without a panel ends in false instead of a
    // click.
    t_arrNaviPanel& liste = nav->liste(teil);
    if (zeile < 0 || zeile >= liste.size() || !liste[zeile].pnlGesamt)
        return false;
    nav->navHandleOnClick(liste[zeile].pnlGesamt);
    return true;
}

QString zahlMitEinheit(double wert, int stellen, const QString& einheit) {
    const QString zahl = zahlAnzeige(wert, stellen);
    return einheit.isEmpty() ? zahl : zahl + QLatin1Char(' ') + einheit;
}

QString mitBeschriftung(int textId, const QString& vorgabe, const QString& wert) {
    return getLocalizedText(textId, vorgabe) + QStringLiteral(": ") + wert;
}

// The search starts at the parent, so w itself is not returned even if it is a page.
TQuiranStandardForm* seiteVon(QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* s = qobject_cast<TQuiranStandardForm*>(p))
            return s;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Picture buttons

TBildKnopf::TBildKnopf(QWidget* parent, const char* name) : QLabel(parent) {
    setObjectName(QLatin1String(name));
    setCursor(Qt::PointingHandCursor);
}

void TBildKnopf::zeichne(const QString& stuecke, const QString& icon, const QString& beschriftung, int breite,
                         bool wordWrap) {
    // The separator keeps neighbouring texts apart: "ab" with "c" and "a" with "bc" would
    // otherwise give the same key and leave an outdated picture.
    const QString schluessel =
        QStringList{stuecke, icon, beschriftung, QString::number(breite), QString::number(wordWrap)}.join(
            QChar(1));
    // The null test lets a request that brought no picture last time be drawn again.
    if (schluessel == gezeichnetAus && !normal.isNull())
        return;
    gezeichnetAus = schluessel;
    text = beschriftung;
    const int iconBreite = icon.isEmpty() ? 0 : 16;
    // The buttons' text has the size of the pages' text, whatever unit the parent's font is given in.
    const int schrift = 9;
    // drawButton paints into this label, and the lambda takes the picture back out of it. The
    // label's own picture is therefore overwritten twice and must be set again below, by where the
    // mouse is.
    const auto male = [&](const QString& zusatz) {
        TQuiranStandardForm::drawButton(ORDNER_BTN_MODERN, stuecke + QStringLiteral("_l") + zusatz + ".jpg",
                                        stuecke + QStringLiteral("_m") + zusatz + ".jpg",
                                        stuecke + QStringLiteral("_r") + zusatz + ".jpg", icon, this,
                                        beschriftung, schrift, false, Qt::black, Qt::white, breite,
                                        iconBreite, wordWrap);
        return pixmap();
    };
    hover = male(QStringLiteral("_hover"));
    normal = male(QString());
    setPixmap(ueber ? hover : normal);
    resize(normal.size());
}

void TBildKnopf::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    // The flag is set even before there is a picture, so that a later zeichne starts with the
    // hover one.
    ueber = true;
    if (!hover.isNull())
        setPixmap(hover);
}

void TBildKnopf::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    ueber = false;
    if (!normal.isNull())
        setPixmap(normal);
}

void TBildKnopf::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A click counts on release and inside the button, so dragging the mouse off before letting go
    // cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isEnabled())
        emit geklickt();
}
