#pragma once

// Controls bound to the getters and setters of one model object that is looked up anew at every use: the
// project may be replaced, or a list row handed another element, while the control lives. While there is
// no object a getter gives the type's empty value and a setter is not called, so no binding needs a null
// check of its own.

#include "foundation/QuiranTools.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranSeitenBasis.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QList>

#include <functional>
#include <type_traits>
#include <utility>

class TAlignEdit;

template <class T> class TModellBindung {
public:
    // modell gives the object, or nullptr while there is none.
    TModellBindung(TQuiranEingabeBindungen& bindungen, std::function<T*()> modell)
        : eingaben(bindungen), modell(std::move(modell)) {}

    // A getter is a const member function or a callable on the object; a setter a member function or a
    // callable that takes the object and the value, and the permission where it takes one more bool (a
    // setter whose bool means something else is given as a callable that fixes it).
    template <class Getter, class Setter>
    void bindeZahl(TAlignEdit* edt, Getter get, Setter set, TUebernahme art) const {
        eingaben.bindeZahl(edt, leser<double>(get), schreiber<double>(set), art);
    }
    template <class Getter, class Setter>
    void bindeGanzzahl(TAlignEdit* edt, Getter get, Setter set, TUebernahme art) const {
        eingaben.bindeGanzzahl(edt, leser<int>(get), schreiber<int>(set), art);
    }
    // A drop-down list by item index; without the object it selects nothing.
    template <class Getter, class Setter> void bindeAuswahl(QComboBox* cbo, Getter get, Setter set) const {
        eingaben.bindeAuswahl(cbo, leser<int>(get, -1), schreiber<int>(set));
    }
    // A check box: its state is the value.
    template <class Getter, class Setter>
    void bindeSchalter(QAbstractButton* btn, Getter get, Setter set) const {
        eingaben.bindeSchalter(btn, leser<bool>(get), schreiber<bool>(set));
    }
    // A text field (a line or a text of several lines); without the object it is empty.
    template <class Getter, class Setter> void bindeText(QWidget* edt, Getter get, Setter set) const {
        eingaben.bindeText(edt, leser<QString>(get), schreiber<QString>(set));
    }
    // One radio button of a choice: checked while the getter gives wert; a click that checks it hands wert
    // to the setter, one that clears it (the group's other button was clicked) nothing.
    template <class Getter, class Setter, class W>
    void bindeWahl(QAbstractButton* rbo, Getter get, Setter set, W wert) const {
        eingaben.bindeSchalter(
            rbo,
            [modell = modell, get, wert] {
                const T* m = modell();
                return m && std::invoke(get, *m) == wert;
            },
            [modell = modell, set, wert](bool gewaehlt, bool erlaubnis) {
                T* m = modell();
                if (!m || !gewaehlt)
                    return keinDialog;
                return rufe(set, *m, wert, erlaubnis);
            });
    }

private:
    template <class V, class Getter> std::function<V()> leser(Getter get, V ohneModell = V()) const {
        return [modell = modell, get, ohneModell] {
            const T* m = modell();
            return m ? static_cast<V>(std::invoke(get, *m)) : ohneModell;
        };
    }
    template <class V, class Setter>
    std::function<t_DialogueForPermission(V, bool)> schreiber(Setter set) const {
        return [modell = modell, set](V wert, bool erlaubnis) {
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

    TQuiranEingabeBindungen& eingaben;
    std::function<T*()> modell;
};

// The binding calls of an owner that looks its object up through a modell() of its own (a page over one
// object, a list row over its element): Eigner derives from this and has public bindungen() and modell().
template <class Eigner, class T> class TModellBinder {
protected:
    TModellBindung<T> modellBindung() {
        Eigner* eigner = static_cast<Eigner*>(this);
        return {eigner->bindungen(), [eigner] { return eigner->modell(); }};
    }
    template <class Getter, class Setter>
    void bindeZahl(TAlignEdit* edt, Getter get, Setter set, TUebernahme art) {
        modellBindung().bindeZahl(edt, get, set, art);
    }
    template <class Getter, class Setter>
    void bindeGanzzahl(TAlignEdit* edt, Getter get, Setter set, TUebernahme art) {
        modellBindung().bindeGanzzahl(edt, get, set, art);
    }
    template <class Getter, class Setter> void bindeAuswahl(QComboBox* cbo, Getter get, Setter set) {
        modellBindung().bindeAuswahl(cbo, get, set);
    }
    template <class Getter, class Setter> void bindeSchalter(QAbstractButton* btn, Getter get, Setter set) {
        modellBindung().bindeSchalter(btn, get, set);
    }
    template <class Getter, class Setter, class W>
    void bindeWahl(QAbstractButton* rbo, Getter get, Setter set, W wert) {
        modellBindung().bindeWahl(rbo, get, set, wert);
    }
    // A row bound to a declared value (an entry of the model's TEingabewerte table): its getter and
    // setter, its shown decimals, its caption and unit (set again by uebersetzeZeilen) and, with hilfe,
    // its help text, which warns while a proposed value is typed by hand.
    template <class Feld>
    void bindeZeile(const TEingabeZeile& zeile, const Feld& feld, TUebernahme art,
                    THilfetexte* hilfe = nullptr) {
        bindeZeile(zeile, feld, art, hilfe, [](auto& m) { return &m; });
    }
    // The same for a declared value of a part of the model: teil gives the part of a model, or nullptr.
    template <class Feld, class Teil>
    void bindeZeile(const TEingabeZeile& zeile, const Feld& feld, TUebernahme art, THilfetexte* hilfe,
                    Teil teil) {
        const auto lesen = [teil, wert = feld.lesen](const T& m) {
            const auto* k = teil(m);
            return k ? wert(*k) : 0.0;
        };
        const auto setzen = [teil, setze = feld.setzen](T& m, double v) {
            auto* k = teil(m);
            return k ? setze(*k, v) : keinDialog;
        };
        bindeWert(zeile, feld, lesen, setzen, art);
        merkeZeile(zeile, feld, hilfe, teil);
    }
    // The same with the page's own setter, where the user's edit follows other rules than the declared
    // setter (one that takes the user's permission).
    template <class Feld, class Setter>
    void bindeZeile(const TEingabeZeile& zeile, const Feld& feld, Setter set, TUebernahme art,
                    THilfetexte* hilfe = nullptr) {
        bindeWert(zeile, feld, feld.lesen, set, art);
        merkeZeile(zeile, feld, hilfe, [](auto& m) { return &m; });
    }
    // The row's edit bound to the value with the declared decimals, as a whole number where declared so.
    template <class Feld, class Getter, class Setter>
    void bindeWert(const TEingabeZeile& zeile, const Feld& feld, Getter get, Setter set, TUebernahme art) {
        zeile.edt->SetDecimals(feld.wert.eingabeStellen());
        if (feld.art == std::remove_cvref_t<decltype(feld.art)>::GANZZAHL)
            bindeGanzzahl(zeile.edt, get, set, art);
        else
            bindeZahl(zeile.edt, get, set, art);
    }
    // The caption and unit of a bound row, and its help text.
    template <class Feld, class Teil>
    void merkeZeile(const TEingabeZeile& zeile, const Feld& feld, THilfetexte* hilfe, Teil teil) {
        zeilenTexte.append({zeile.caption, feld.wert.zeilenText()});
        zeilenEinheiten.append({zeile.edt, zeile.einheit});
        if (zeile.einheit && feld.wert.einheit.translationID)
            zeilenTexte.append({zeile.einheit, feld.wert.einheit});
        if (!hilfe)
            return;
        std::function<bool()> warnung;
        if (feld.vonHand) {
            Eigner* eigner = static_cast<Eigner*>(this);
            warnung = [eigner, teil, vonHand = feld.vonHand] {
                const T* m = eigner->modell();
                const auto* k = m ? teil(*m) : nullptr;
                return k && vonHand(*k);
            };
        }
        THilfeEintrag eintrag{feld.wert.hilfeTitel(), feld.wert.hilfe, std::move(warnung)};
        hilfe->setze(zeile, eintrag);
    }
    // The captions and units of the rows bound to declared values, in the program's language.
    void uebersetzeZeilen() {
        for (const auto& [label, text] : zeilenTexte)
            label->setText(getLocalizedTextRec(text));
    }
    // The edit and unit of each row bound to a declared value.
    const QList<std::pair<QWidget*, QLabel*>>& gebundeneEinheiten() const { return zeilenEinheiten; }

private:
    QList<std::pair<QLabel*, t_LocalizedString>> zeilenTexte;
    QList<std::pair<QWidget*, QLabel*>> zeilenEinheiten;
};
