#pragma once

// One control bound to its value in the model: the getter shows it, the setter takes it through the input
// road. A value is taken when the control is left or Enter is pressed in it (a choice in a list or a click
// on a box at once), never on each keystroke, because setters clamp and couple what they get. The owner
// (page, list row, dialog) decides what a taken value leads to; the bindings only read, compare and set.

#include "foundation/QuiranXmlKonstanten.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QComboBox;
class QWidget;
class TAlignEdit;

// Whether a typed value that equals the stored one still calls the setter.
enum class TUebernahme {
    // Every change of the text calls the setter, also one that gives the stored value again.
    Immer,
    // Only a value that differs from the stored one when both are rounded half away from zero to the
    // control's decimals calls the setter; with permission (the repeat of an agreed question) it is always
    // called.
    WennGeaendert,
};

using TZahlSetter = std::function<t_DialogueForPermission(double wert, bool permissionIfNecessary)>;
using TGanzzahlSetter = std::function<t_DialogueForPermission(int wert, bool permissionIfNecessary)>;
using TSchalterSetter = std::function<t_DialogueForPermission(bool wert, bool permissionIfNecessary)>;
using TTextSetter = std::function<t_DialogueForPermission(const QString& wert, bool permissionIfNecessary)>;

class TQuiranEingabeBindungen : public QObject {
    Q_OBJECT
public:
    // nimmAn is what the owner does when a bound control hands in a value: its input road with the control
    // as sender.
    TQuiranEingabeBindungen(QObject* parent, std::function<void(QObject* control)> nimmAn);
    ~TQuiranEingabeBindungen() override;

    // A number edit; the stored value is compared with the edit's decimals (0 for an integer edit).
    void bindeZahl(TAlignEdit* edt, std::function<double()> getter, TZahlSetter setter, TUebernahme art);
    void bindeGanzzahl(TAlignEdit* edt, std::function<int()> getter, TGanzzahlSetter setter, TUebernahme art);
    // A drop-down list by item index; an index outside the list is never handed on, and a getter's index
    // outside the list selects nothing.
    void bindeAuswahl(QComboBox* cbo, std::function<int()> getter, TGanzzahlSetter setter);
    // A check box or radio button; a click hands in its new state.
    void bindeSchalter(QAbstractButton* btn, std::function<bool()> getter, TSchalterSetter setter);
    // A line edit or a plain-text memo.
    void bindeText(QWidget* edt, std::function<QString()> getter, TTextSetter setter);
    // Forgets the binding of a control (the control itself stays).
    void loese(QObject* control);

    bool istGebunden(const QObject* control) const;
    // Runs the setter of the control's binding with the control's value and puts its answer into dlg; an
    // unchanged value that calls no setter gives the empty record, text that is no number a message.
    // False (dlg untouched) for a control without binding.
    bool uebernimm(QObject* control, bool permissionIfNecessary, t_DialogueForPermission& dlg);
    // Every bound control shows its getter's value, with its signals blocked meanwhile.
    void zeigeWerte();
    void zeigeWert(QObject* control);
    // A value typed into the focused control and not yet handed in is handed in now to the owner that
    // bound it, whichever that is (a page, one of its list rows, a dialog); for what leaves a control
    // without it losing its focus first (a page change, a dialog closed by its overlay) and for a
    // question that replaces the project, which counts such a value as a change.
    static void uebernimmOffeneEingabe();
    // The control has text that was changed since it showed its value last.
    bool hatOffeneEingabe(const QObject* control) const;

    // The message for text that is no number.
    static t_DialogueForPermission keineZahl();

    // Told of every setter call just before it runs, with the control and the permission it gets; for the
    // debug console and for tests that watch the road.
    std::function<void(const QObject* control, bool permissionIfNecessary)> beiSetter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TBindung;
    TBindung* bindung(const QObject* control) const;
    TBindung& neueBindung(QWidget* control);
    void gibAb(QObject* control);
    static QString textVon(const QWidget* control);
    // Every bindings object alive, for the one that bound the focused control.
    static QList<TQuiranEingabeBindungen*>& alleBindungen();

    std::function<void(QObject*)> nimmAn;
    QHash<const QObject*, TBindung*> bindungen;
};
