/*
 * Ties edit fields, lists and buttons to getter and setter functions and decides when a typed
 * value counts as handed in. Each bind call puts one TBindung into a hash keyed by the control.
 * Signals and the event filter lead to gibAb, which calls the owner's nimmAn; uebernimm, called
 * from outside this class, then reads the control and runs the setter. zeigeWert goes the other
 * way and resets bearbeitet and gezeigt, the two marks from which hatOffeneEingabe tells whether
 * input is pending. A static list of the live objects lets uebernimmOffeneEingabe find the one
 * that bound the focused control.
 */
#include "shell/QuiranEingabeBindung.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <cmath>

// One struct serves all five kinds: art decides which getter and setter are used, and the others
// stay empty. Auswahl shares the integer pair with Ganzzahl. The static casts to the control's
// class rely on art matching the widget it was bound with.
struct TQuiranEingabeBindungen::TBindung {
    enum class Art { Zahl, Ganzzahl, Auswahl, Schalter, Text };
    Art art = Art::Zahl;
    QPointer<QWidget> control;
    TUebernahme uebernahme = TUebernahme::Immer;
    std::function<double()> zahlGetter;
    TZahlSetter zahlSetter;
    std::function<int()> ganzzahlGetter;
    TGanzzahlSetter ganzzahlSetter;
    std::function<bool()> schalterGetter;
    TSchalterSetter schalterSetter;
    std::function<QString()> textGetter;
    TTextSetter textSetter;
    // The user changed the text since the control showed its value last.
    bool bearbeitet = false;
    // The text as the control showed its value last: a text set by the calculator counts as a change too.
    QString gezeigt;
};

// A static inside the function exists from the first call on, so the order in which static objects
// of other files are built does not matter. Constructor and destructor keep the list, so it holds
// live objects only.
QList<TQuiranEingabeBindungen*>& TQuiranEingabeBindungen::alleBindungen() {
    static QList<TQuiranEingabeBindungen*> alle;
    return alle;
}

TQuiranEingabeBindungen::TQuiranEingabeBindungen(QObject* parent, std::function<void(QObject*)> nimmAn)
    : QObject(parent), nimmAn(std::move(nimmAn)) {
    alleBindungen().append(this);
}

// Leaves the list first, so that no search for pending input reaches an object being destroyed.
// The hash holds raw pointers that belong to this object, hence the explicit delete; the controls
// themselves are not touched.
TQuiranEingabeBindungen::~TQuiranEingabeBindungen() {
    alleBindungen().removeOne(this);
    qDeleteAll(bindungen);
}

t_DialogueForPermission TQuiranEingabeBindungen::keineZahl() {
    return {true, getLocalizedText(9500, QStringLiteral("Bitte geben Sie eine Zahl ein.")), true};
}

TQuiranEingabeBindungen::TBindung* TQuiranEingabeBindungen::bindung(const QObject* control) const {
    return bindungen.value(control, nullptr);
}

// Gives an empty text for anything but a line edit or memo, so gezeigt stays empty for lists and
// buttons.
QString TQuiranEingabeBindungen::textVon(const QWidget* control) {
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(control))
        return m->toPlainText();
    return QString();
}

// Binding a control a second time replaces the first binding. Without loese the old TBindung would
// leak and its signals would arrive twice. The returned reference points to the heap and stays
// valid when the hash grows; the caller fills in kind and functions.
TQuiranEingabeBindungen::TBindung& TQuiranEingabeBindungen::neueBindung(QWidget* control) {
    loese(control);
    auto* b = new TBindung;
    b->control = control;
    bindungen.insert(control, b);
    // The dying control serves only as a key here, since its widget part is already gone. Dropping
    // the entry keeps a later widget at the same address from inheriting the binding.
    connect(control, &QObject::destroyed, this, [this](QObject* o) { delete bindungen.take(o); });
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        // textEdited comes for typing but not for setText, so a text set by code leaves the flag
        // alone. The binding is looked up at each signal, so the lambda keeps no pointer to a
        // TBindung that may be gone.
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            if (TBindung* x = bindung(e))
                x->bearbeitet = true;
        });
        e->installEventFilter(this);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(control)) {
        // Written back only with its signals blocked, so every change seen here is the user's.
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
            if (TBindung* x = bindung(m))
                x->bearbeitet = true;
        });
        m->installEventFilter(this);
    }
    return *b;
}

// Cuts every connection from the control to this object, the one for destroyed included, and does
// nothing for a control that is not bound.
void TQuiranEingabeBindungen::loese(QObject* control) {
    if (TBindung* b = bindungen.take(control)) {
        disconnect(control, nullptr, this, nullptr);
        control->removeEventFilter(this);
        delete b;
    }
}

// Binding shows nothing yet: gezeigt is empty until zeigeWert runs, so a text already in the field
// counts as pending input until then.
void TQuiranEingabeBindungen::bindeZahl(TAlignEdit* edt, std::function<double()> getter, TZahlSetter setter,
                                        TUebernahme art) {
    if (!edt)
        return;
    TBindung& b = neueBindung(edt);
    b.art = TBindung::Art::Zahl;
    b.uebernahme = art;
    b.zahlGetter = std::move(getter);
    b.zahlSetter = std::move(setter);
}

void TQuiranEingabeBindungen::bindeGanzzahl(TAlignEdit* edt, std::function<int()> getter,
                                            TGanzzahlSetter setter, TUebernahme art) {
    if (!edt)
        return;
    TBindung& b = neueBindung(edt);
    b.art = TBindung::Art::Ganzzahl;
    b.uebernahme = art;
    b.ganzzahlGetter = std::move(getter);
    b.ganzzahlSetter = std::move(setter);
}

// The mode stays at Immer, so choosing the entry that is already selected calls the setter as
// well.
void TQuiranEingabeBindungen::bindeAuswahl(QComboBox* cbo, std::function<int()> getter,
                                           TGanzzahlSetter setter) {
    if (!cbo)
        return;
    TBindung& b = neueBindung(cbo);
    b.art = TBindung::Art::Auswahl;
    b.ganzzahlGetter = std::move(getter);
    b.ganzzahlSetter = std::move(setter);
    // Only the user's choice: an index the page sets while it fills the list is no input.
    connect(cbo, &QComboBox::activated, this, [this, cbo] { gibAb(cbo); });
}

void TQuiranEingabeBindungen::bindeSchalter(QAbstractButton* btn, std::function<bool()> getter,
                                            TSchalterSetter setter) {
    if (!btn)
        return;
    TBindung& b = neueBindung(btn);
    b.art = TBindung::Art::Schalter;
    b.schalterGetter = std::move(getter);
    b.schalterSetter = std::move(setter);
    // clicked is sent after the button has changed, so isChecked already gives the new state. A
    // setChecked from code sends no clicked and hands nothing in.
    connect(btn, &QAbstractButton::clicked, this, [this, btn] { gibAb(btn); });
}

void TQuiranEingabeBindungen::bindeText(QWidget* edt, std::function<QString()> getter, TTextSetter setter) {
    // A null pointer fails both casts too, so this one test covers a missing control and a wrong
    // kind of widget.
    if (!qobject_cast<QLineEdit*>(edt) && !qobject_cast<QPlainTextEdit*>(edt))
        return;
    TBindung& b = neueBindung(edt);
    b.art = TBindung::Art::Text;
    b.textGetter = std::move(getter);
    b.textSetter = std::move(setter);
}

bool TQuiranEingabeBindungen::istGebunden(const QObject* control) const {
    return bindung(control) != nullptr;
}

// Either mark is enough. Typing 5 to 57 and back to 5 leaves the text equal to gezeigt but
// bearbeitet set; a text set by code changes only the comparison. Lists and buttons hand in at
// once and so have nothing pending.
bool TQuiranEingabeBindungen::hatOffeneEingabe(const QObject* control) const {
    const TBindung* b = bindung(control);
    if (!b || !b->control)
        return false;
    if (b->art != TBindung::Art::Zahl && b->art != TBindung::Art::Ganzzahl && b->art != TBindung::Art::Text)
        return false;
    return b->bearbeitet || textVon(b->control) != b->gezeigt;
}

void TQuiranEingabeBindungen::gibAb(QObject* control) {
    TBindung* b = bindung(control);
    if (!b || !nimmAn)
        return;
    // Cleared first: a focus change while the road shows a message must not hand the value in twice.
    b->bearbeitet = false;
    if (b->control)
        b->gezeigt = textVon(b->control);
    // Comes last because the owner may rebind or destroy the control on this call; b must not be
    // used after it.
    nimmAn(control);
}

void TQuiranEingabeBindungen::uebernimmOffeneEingabe() {
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus)
        return;
    for (TQuiranEingabeBindungen* b : std::as_const(alleBindungen()))
        if (b->hatOffeneEingabe(fokus)) {
            b->gibAb(fokus);
            // Stops at the first hit: the owner's reaction may create or destroy bindings objects
            // and so change the list this loop runs over.
            return;
        }
}

// Only watches: both cases end in the base call, so the control still gets its event.
bool TQuiranEingabeBindungen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut: {
        // The control's own menu takes the focus only for a moment, and the calculator a number field
        // opened hands its result back to the field. Any other way out hands the value in: another
        // control, page or window, a question, another program.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        const auto* zahl = qobject_cast<const TAlignEdit*>(watched);
        if (grund != Qt::PopupFocusReason && !(zahl && zahl->RechnerOffen()) && hatOffeneEingabe(watched))
            gibAb(watched);
        break;
    }
    case QEvent::KeyRelease: {
        // Enter in a field that keeps the focus (the last one of its window): the key press moved the focus
        // on otherwise, and the focus change handed the value in.
        const int taste = static_cast<QKeyEvent*>(event)->key();
        // Limited to line edits, because Enter in a memo starts a new line. A value already handed
        // in on the focus change is no longer pending and is not handed in again.
        if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched) &&
            hatOffeneEingabe(watched))
            gibAb(watched);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// The number of a number edit; false for text that is no number.
bool leseZahl(TAlignEdit* edt, double& wert) {
    // GetFloat throws for text it cannot convert; catching it here lets uebernimm answer with a
    // message. Infinity and NaN are turned down below as well, so a setter gets finite values
    // only.
    try {
        wert = edt->GetFloat();
    } catch (const EConvertError&) {
        return false;
    }
    return std::isfinite(wert);
}

// An empty field counts as 0. Text such as "12.5" or a number beyond the range of int fails, and
// wert must then not be used.
bool leseGanzzahl(const TAlignEdit* edt, int& wert) {
    const QString t = edt->text().trimmed();
    if (t.isEmpty()) {
        wert = 0;
        return true;
    }
    bool ok = false;
    wert = t.toInt(&ok);
    return ok;
}

} // namespace

bool TQuiranEingabeBindungen::uebernimm(QObject* control, bool permissionIfNecessary,
                                        t_DialogueForPermission& dlg) {
    TBindung* b = bindung(control);
    if (!b || !b->control)
        return false;
    // Set before anything else, so that each path that calls no setter answers with the empty
    // record.
    dlg = keinDialog;
    const bool vergleiche = b->uebernahme == TUebernahme::WennGeaendert && !permissionIfNecessary;
    const auto melde = [this, control, permissionIfNecessary] {
        if (beiSetter)
            beiSetter(control, permissionIfNecessary);
    };
    switch (b->art) {
    case TBindung::Art::Zahl: {
        auto* edt = static_cast<TAlignEdit*>(b->control.data());
        double wert = 0.0;
        if (!leseZahl(edt, wert)) {
            dlg = keineZahl();
            break;
        }
        // Both sides are rounded to what the field can show. With one decimal a stored 1.26
        // appears as 1.3; leaving the field compares 1.3 with 1.3, calls no setter and keeps the
        // 1.26. Compared unrounded, the stored digits would be lost. The setter itself gets the
        // value as read, not rounded.
        const int stellen = edt->EditType() == etInteger ? 0 : edt->Decimals();
        if (vergleiche && b->zahlGetter &&
            istGleich(rundeAufStellen(wert, stellen), rundeAufStellen(b->zahlGetter(), stellen), QUIRAN_EPS))
            break;
        if (b->zahlSetter) {
            melde();
            dlg = b->zahlSetter(wert, permissionIfNecessary);
        }
        break;
    }
    case TBindung::Art::Ganzzahl: {
        auto* edt = static_cast<TAlignEdit*>(b->control.data());
        int wert = 0;
        if (!leseGanzzahl(edt, wert)) {
            dlg = keineZahl();
            break;
        }
        if (vergleiche && b->ganzzahlGetter && wert == b->ganzzahlGetter())
            break;
        if (b->ganzzahlSetter) {
            melde();
            dlg = b->ganzzahlSetter(wert, permissionIfNecessary);
        }
        break;
    }
    case TBindung::Art::Auswahl: {
        auto* cbo = static_cast<QComboBox*>(b->control.data());
        const int index = cbo->currentIndex();
        // A list without a selection has index -1 and calls no setter; the function still returns
        // true, since the control is bound.
        if (index >= 0 && index < cbo->count() && b->ganzzahlSetter) {
            melde();
            dlg = b->ganzzahlSetter(index, permissionIfNecessary);
        }
        break;
    }
    case TBindung::Art::Schalter:
        if (b->schalterSetter) {
            melde();
            dlg = b->schalterSetter(static_cast<QAbstractButton*>(b->control.data())->isChecked(),
                                    permissionIfNecessary);
        }
        break;
    case TBindung::Art::Text:
        if (b->textSetter) {
            melde();
            dlg = b->textSetter(textVon(b->control), permissionIfNecessary);
        }
        break;
    }
    return true;
}

// Without a getter the control keeps its content, but the marks are reset all the same, so its
// present text then counts as shown.
void TQuiranEingabeBindungen::zeigeWert(QObject* control) {
    TBindung* b = bindung(control);
    if (!b || !b->control)
        return;
    // Holds until the function returns and silences the control for every listener, not just for
    // this object.
    const QSignalBlocker sperre(b->control.data());
    switch (b->art) {
    case TBindung::Art::Zahl:
        if (b->zahlGetter) {
            auto* edt = static_cast<TAlignEdit*>(b->control.data());
            if (edt->EditType() == etInteger)
                edt->SetInt(rundeZuInteger(b->zahlGetter()));
            else
                edt->SetFloat(b->zahlGetter());
        }
        break;
    case TBindung::Art::Ganzzahl:
        if (b->ganzzahlGetter)
            static_cast<TAlignEdit*>(b->control.data())->SetInt(b->ganzzahlGetter());
        break;
    case TBindung::Art::Auswahl:
        if (b->ganzzahlGetter) {
            auto* cbo = static_cast<QComboBox*>(b->control.data());
            const int index = b->ganzzahlGetter();
            if (index >= 0 && index < cbo->count())
                cbo->setCurrentIndex(index);
        }
        break;
    case TBindung::Art::Schalter:
        if (b->schalterGetter)
            static_cast<QAbstractButton*>(b->control.data())->setChecked(b->schalterGetter());
        break;
    case TBindung::Art::Text:
        if (b->textGetter) {
            if (auto* e = qobject_cast<QLineEdit*>(b->control.data()))
                e->setText(b->textGetter());
            else if (auto* m = qobject_cast<QPlainTextEdit*>(b->control.data()))
                m->setPlainText(b->textGetter());
        }
        break;
    }
    b->bearbeitet = false;
    // Read back from the control instead of the getter, because the control formats and rounds;
    // comparing with the raw value would report pending input at once.
    b->gezeigt = textVon(b->control);
}

void TQuiranEingabeBindungen::zeigeWerte() {
    // Works on a copy of the keys, so a getter may bind or release controls meanwhile. A key
    // released by then finds no binding and is skipped.
    const auto alle = bindungen.keys();
    for (const QObject* c : alle)
        zeigeWert(const_cast<QObject*>(c));
}
