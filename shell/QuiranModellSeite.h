#pragma once

// An input page over one model object of its part: the object is looked up anew at every use (the project
// may be replaced while the page lives), every bound control reaches its getter and setter only while the
// object exists, and a page whose object draws a level picture shows it as the page picture.

#include "foundation/QuiranXmlKonstanten.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPainter>
#include <QRect>

#include <functional>
#include <type_traits>

class TAlignEdit;

template <class T> class TModellSeite : public TQuiranStandardForm {
public:
    using TQuiranStandardForm::TQuiranStandardForm;

    // The object the page edits; nullptr when the project does not hold it.
    virtual T* modell() const = 0;

    // A project without the object has nothing the page could change.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override {
        dlg = keinDialog;
        if (!modell())
            return;
        TQuiranStandardForm::actionHandling(Sender, permissionIfNecessary);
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
    // A getter is a const member function or a callable on the object; a setter a member function or a
    // callable that takes the object and the value, and the permission where it takes one more bool (a
    // setter whose bool means something else is given as a callable that fixes it).
    template <class Getter, class Setter>
    void bindeZahl(TAlignEdit* edt, Getter get, Setter set, TUebernahme art) {
        bindungen().bindeZahl(edt, leser<double>(get), schreiber<double>(set), art);
    }
    template <class Getter, class Setter>
    void bindeGanzzahl(TAlignEdit* edt, Getter get, Setter set, TUebernahme art) {
        bindungen().bindeGanzzahl(edt, leser<int>(get), schreiber<int>(set), art);
    }
    // A drop-down list by item index.
    template <class Getter, class Setter> void bindeAuswahl(QComboBox* cbo, Getter get, Setter set) {
        bindungen().bindeAuswahl(cbo, leser<int>(get, -1), schreiber<int>(set));
    }
    // A check box: its state is the value.
    template <class Getter, class Setter> void bindeSchalter(QAbstractButton* btn, Getter get, Setter set) {
        bindungen().bindeSchalter(btn, leser<bool>(get), schreiber<bool>(set));
    }
    // One radio button of a choice: checked while the getter gives wert; a click that checks it hands wert
    // to the setter, one that clears it (the group's other button was clicked) nothing.
    template <class Getter, class Setter, class W>
    void bindeWahl(QAbstractButton* rbo, Getter get, Setter set, W wert) {
        bindungen().bindeSchalter(
            rbo,
            [this, get, wert] {
                const T* m = modell();
                return m && std::invoke(get, *m) == wert;
            },
            [this, set, wert](bool gewaehlt, bool erlaubnis) {
                T* m = modell();
                if (!m || !gewaehlt)
                    return keinDialog;
                return rufe(set, *m, wert, erlaubnis);
            });
    }

private:
    template <class V, class Getter> std::function<V()> leser(Getter get, V ohneModell = V()) {
        return [this, get, ohneModell] {
            const T* m = modell();
            return m ? static_cast<V>(std::invoke(get, *m)) : ohneModell;
        };
    }
    template <class V, class Setter> std::function<t_DialogueForPermission(V, bool)> schreiber(Setter set) {
        return [this, set](V wert, bool erlaubnis) {
            T* m = modell();
            return m ? rufe(set, *m, wert, erlaubnis) : keinDialog;
        };
    }
    template <class Setter, class V>
    static t_DialogueForPermission rufe(const Setter& set, T& m, V wert, bool erlaubnis) {
        if constexpr (std::is_invocable_v<const Setter&, T&, V, bool>)
            return antwort([&] { return std::invoke(set, m, wert, erlaubnis); });
        else
            return antwort([&] { return std::invoke(set, m, wert); });
    }
    // A setter that answers nothing has nothing to show.
    template <class F> static t_DialogueForPermission antwort(F&& f) {
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            f();
            return keinDialog;
        } else {
            return f();
        }
    }
};
