#pragma once

// An element of a part's list (a generator, a consumer, an extraction field): its values are declared in
// a table as an input class's are, and what every list does alike with its elements comes from it: an
// element read from its entry, the whole list read and written, the limit pass after a load and the
// one-line setters (TEingabeklasse).

#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranXmlLeser.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

// An entry being read, for the element's aus.
struct t_Listeneintrag {
    TQuiranTools* tools;
    const TQuiranXmlLeser& eintrag;
    bool starteAnwendung;
    t_enumProgrammteil teil;
};

// K derives from TListenelement<K, W> and names the element of one entry in ELEMENT and the element of
// the list in LISTE; an element read on its own reports its damage as BEREICH. Where K has a static
// aus(werte, t_Listeneintrag), it makes the element from the stored values (they pass its rules, or the
// entry holds more than the table reads); otherwise the element is made from tools alone and takes the
// values as they stand.
template <class K, class W> class TListenelement : public TEingabeklasse<K, W> {
public:
    using TListe = std::vector<std::unique_ptr<K>>;

    // The element from the content of its entry, damage reported as damage of K::BEREICH; the empty
    // content gives a new element.
    static std::unique_ptr<K> loadXML(TQuiranTools* tools, const QString& xmlContent, bool starteAnwendung,
                                      t_enumProgrammteil teil) {
        return loadXML(tools, TQuiranXmlLeser(tools, K::BEREICH, xmlContent), starteAnwendung, teil);
    }
    // The same from the entry xml reads, damage reported by the reader.
    static std::unique_ptr<K> loadXML(TQuiranTools* tools, const TQuiranXmlLeser& eintrag,
                                      bool starteAnwendung, t_enumProgrammteil teil) {
        const W werte = K::eingabewerte().lade(eintrag);
        if constexpr (requires { K::aus(werte, t_Listeneintrag{tools, eintrag, starteAnwendung, teil}); }) {
            return K::aus(werte, {tools, eintrag, starteAnwendung, teil});
        } else {
            auto k = std::make_unique<K>(tools);
            k->uebernimm(werte, false);
            return k;
        }
    }
    // One element per entry of the list in the element xml reads, in document order; the entries'
    // damage is reported under bereich where given. An unreadable list loads as empty; the load tells
    // the user before the loss can be saved.
    static TListe loadXMLList(TQuiranTools* tools, const TQuiranXmlLeser& xml, bool starteAnwendung,
                              t_enumProgrammteil teil) {
        return ladeListe(xml.eintraege(K::LISTE, K::ELEMENT),
                         [&](const TQuiranXmlLeser& e) { return loadXML(tools, e, starteAnwendung, teil); });
    }
    static TListe loadXMLList(TQuiranTools* tools, const TQuiranXmlLeser& xml, bool starteAnwendung,
                              t_enumProgrammteil teil, const t_LocalizedString& bereich) {
        return ladeListe(xml.eintraege(K::LISTE, K::ELEMENT, bereich),
                         [&](const TQuiranXmlLeser& e) { return loadXML(tools, e, starteAnwendung, teil); });
    }
    // The same for elements that need more than the part's tools: aus makes each from its stored values
    // and its entry.
    template <class Aus>
    static TListe loadXMLList(const TQuiranXmlLeser& xml, const t_LocalizedString& bereich, Aus aus) {
        return ladeListe(xml.eintraege(K::LISTE, K::ELEMENT, bereich),
                         [&](const TQuiranXmlLeser& e) { return aus(K::eingabewerte().lade(e), e); });
    }

    // The entry's element.
    QString XML() const { return this->createXML(); }
    // The list's element with every element's entry in order.
    static QString listenXML(const TListe& liste) {
        return TVizuruz::listenXML(K::LISTE, liste, &K::createXML);
    }

    // The element at index; nullptr outside the list.
    static K* element(const TListe& liste, int index) {
        return index >= 0 && index < int(liste.size()) ? liste[size_t(index)].get() : nullptr;
    }
    // Removes the element at index; false, and nothing removed, outside the list.
    static bool loesche(TListe& liste, int index) {
        if (index < 0 || index >= int(liste.size()))
            return false;
        liste.erase(liste.begin() + index);
        return true;
    }
    // The sum of a value over the list, each real value rounded half away from zero to rundeAufDecimals
    // decimals first (-1: unrounded).
    template <class T> static T summe(const TListe& liste, T (K::*wert)() const, int rundeAufDecimals = -1) {
        T s{};
        for (const auto& k : liste) {
            if constexpr (std::is_floating_point_v<T>)
                s += rundeAufStellen((k.get()->*wert)(), rundeAufDecimals);
            else
                s += (k.get()->*wert)();
        }
        return s;
    }
    // The smallest value over the list; 0 for an empty list.
    template <class T> static T kleinster(const TListe& liste, T (K::*wert)() const) {
        if (liste.empty())
            return T{};
        T m = (liste.front().get()->*wert)();
        for (const auto& k : liste)
            m = std::min(m, (k.get()->*wert)());
        return m;
    }

    // The answer of the list page's darfBereichVerlassen: it may be left unless an element fehlt (lacks
    // what the page asks of it), where the question frage is asked until the user has agreed (erlaubt).
    template <class Fehlt>
    static t_DialogueForPermission frageVorVerlassen(const TListe& liste, Fehlt fehlt, const QString& frage,
                                                     bool& darfVerlassen, bool erlaubt) {
        darfVerlassen = erlaubt || std::ranges::none_of(liste, [&](const auto& k) { return fehlt(*k); });
        return darfVerlassen ? keinDialog : TQuiranBLL::setzeDialog(frage, false);
    }

    // After a load: each element's values within their limits, each one outside them reported under
    // bereich.
    static void pruefeListe(const TListe& liste, const t_LocalizedString& bereich) {
        for (const auto& k : liste)
            k->pruefeGeladeneWerte(bereich);
    }

protected:
    // A value typed over the one the element derives: clamped into its declared limits with the declared
    // message, kept and from then on the entered one (getippt). A figure typed while the derived one is in
    // use is typed also where it equals the one stored from an earlier typing.
    t_DialogueForPermission setzeGetippt(QLatin1String tag, double value, double W::*wert, bool W::*getippt) {
        const t_DialogueForPermission D = this->pruefeWert(tag, value);
        if (!istGleich(value, this->*wert, QUIRAN_EPS) || !(this->*getippt)) {
            this->*wert = value;
            this->*getippt = true;
        }
        return D;
    }

private:
    template <class Lade> static TListe ladeListe(const QList<TQuiranXmlLeser>& eintraege, Lade lade) {
        TListe liste;
        for (const TQuiranXmlLeser& e : eintraege)
            liste.push_back(lade(e));
        return liste;
    }
};
