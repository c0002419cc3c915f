#pragma once

// The input values of a part, each declared once: its element in the project file, its default, its
// limits, its decimals (as written and as shown) and the texts the user sees of it. Load, save, the limit
// check of the setters, the limit pass after a load and the page rows all come from the declaration, so a
// new value is one row of its class's table and cannot be forgotten in one of those places.
//
// An input class keeps its stored values in a plain record W and derives from it, so that its code reads
// the values by name; the table binds W's members. The load reads a W, which the class's constructor
// takes as it took the single values before: a setter's side rules (a proposal that follows another
// value, a chain of pressures) stay in the class.

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <QLatin1String>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>

// What the file holds and the user sees of one input value.
struct t_Eingabewert {
    static constexpr t_Wertgrenzen KEINE_GRENZEN{-std::numeric_limits<double>::max(),
                                                 std::numeric_limits<double>::max()};

    t_Eingabewert(QLatin1String tag, t_LocalizedString name = {}, t_LocalizedString einheit = {},
                  t_LocalizedString hilfe = {}, t_Wertgrenzen grenzen = KEINE_GRENZEN)
        : tag(tag), name(std::move(name)), einheit(std::move(einheit)), hilfe(std::move(hilfe)),
          grenzen(grenzen) {}
    // The row's caption where it is not the name.
    t_Eingabewert& beschriftet(t_LocalizedString text) {
        beschriftung = std::move(text);
        return *this;
    }
    t_Eingabewert& angezeigt(quint8 stellen) {
        anzeige = stellen;
        return *this;
    }
    // The title of its help text where it is not the row's caption.
    t_Eingabewert& hilfeUnter(t_LocalizedString titel) {
        hilfeThema = std::move(titel);
        return *this;
    }
    // The page's edit shows other decimals than the limit message.
    t_Eingabewert& eingegeben(quint8 stellen) {
        eingabe = stellen;
        return *this;
    }

    QLatin1String tag;
    // The caption, and what a limit message calls the value.
    t_LocalizedString name;
    t_LocalizedString einheit;
    // The help text of its page row.
    t_LocalizedString hilfe;
    t_Wertgrenzen grenzen;
    // Decimals written to the file, and shown on the page and in a limit message.
    quint8 stellen = 9;
    quint8 anzeige = 1;
    double vorgabe = 0.0;
    // The caption of its page row where it is not the name.
    t_LocalizedString beschriftung;
    t_LocalizedString hilfeThema;
    // Decimals of the page's edit; -1: anzeige.
    int eingabe = -1;

    const t_LocalizedString& zeilenText() const { return beschriftung.translationID ? beschriftung : name; }
    const t_LocalizedString& hilfeTitel() const {
        return hilfeThema.translationID ? hilfeThema : zeilenText();
    }
    quint8 eingabeStellen() const { return eingabe < 0 ? anzeige : quint8(eingabe); }
    bool hatGrenzen() const { return grenzen.Max < KEINE_GRENZEN.Max; }
};

// A pressure in bar gauge.
t_Eingabewert druckwert(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe,
                        t_Wertgrenzen grenzen);
// A height or diameter of the room a vessel must fit in: whole millimetres within what a vessel can
// need.
t_Eingabewert abmessungswert(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe = {});
inline constexpr t_Wertgrenzen GRENZEN_ABMESSUNG{350.0, 10000.0};
// Whether a height or diameter (mm) of the room keeps a vessel smaller: the largest one, which the
// new-project template holds, leaves the room open.
inline bool begrenztGefaess(double mm) {
    return mm < GRENZEN_ABMESSUNG.Max - 0.5;
}
// Every vessel part sizes its mixture as water with ethylene glycol; the antifreeze share's caption says
// so on the pages, in the limit messages and in the documents.
inline const t_LocalizedString FROSTSCHUTZ_ETHYLENGLYKOL{10620,
                                                         QStringLiteral("Frostschutz (Ethylenglykol)")};
// The share of antifreeze in the circuit's water, in whole percent up to the mixtures a vessel takes.
t_Eingabewert frostschutzwert(QLatin1String tag, t_LocalizedString hilfe);
// A heat output in whole kW.
t_Eingabewert leistungswert(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe = {},
                            t_Wertgrenzen grenzen = {0.0, 30000.0});
// A water content in whole litres, by default within GRENZEN_INHALT_LITER.
inline constexpr t_Wertgrenzen GRENZEN_INHALT_LITER{0.0, 1000000.0};
t_Eingabewert inhaltswert(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe = {},
                          t_Wertgrenzen grenzen = GRENZEN_INHALT_LITER);

// The value's limit check as the setters make it: value clamped into the declared limits, the message
// naming the value and its unit with the shown decimals.
t_DialogueForPermission pruefeGrenzen(const TQuiranTools* tools, const t_Eingabewert& wert, double& value);
// The same clamp without a message, for a value the program derives, whose refusal nobody is shown.
void klemmeInGrenzen(const t_Wertgrenzen& grenzen, double& value);
// pruefeGrenzen where melden, else klemmeInGrenzen and no message.
t_DialogueForPermission pruefeGrenzen(const TQuiranTools* tools, const t_Eingabewert& wert, double& value,
                                      bool melden);

// A value the part proposes until the user types one: the proposal follows what it is derived from,
// a value typed by hand stays. The file holds the value and the flag in two elements of their own.
struct TVorschlagswert {
    double wert = 0.0;
    bool manuell = false;

    operator double() const { return wert; }
    // The value as it stands, the flag unchanged.
    TVorschlagswert& operator=(double v) {
        wert = v;
        return *this;
    }
    // Taken unless the value was typed by hand.
    void schlageVor(double v) {
        if (!manuell)
            wert = v;
    }
    void setzeVonHand(double v) {
        wert = v;
        manuell = true;
    }
    // A value that differs from the held one (beyond QUIRAN_EPS) is taken, as typed by hand where it is
    // not the proposal; true where the value changed.
    bool aendere(double v, double vorschlag) {
        if (istGleich(v, wert, QUIRAN_EPS))
            return false;
        wert = v;
        manuell = !istGleich(v, vorschlag, QUIRAN_EPS);
        return true;
    }
};

// A setter's store: value is taken where it differs from feld beyond QUIRAN_EPS; true where feld changed,
// so that what follows from the value is brought along only then.
inline bool aendereWert(double& feld, double value) {
    if (istGleich(value, feld, QUIRAN_EPS))
        return false;
    feld = value;
    return true;
}
inline bool aendereWert(int& feld, int value) {
    if (value == feld)
        return false;
    feld = value;
    return true;
}

template <class K, class W> class TEingabewerte;

// The rows of the table of the input values of class K, whose stored values are the record W it derives
// from: its table and K's own table function (through TEingabeklasse) name them alike.
template <class K, class W> class TEingabezeilen {
public:
    enum class t_Art { ZAHL, GANZZAHL, SCHALTER, ELEMENT };
    using Leser = std::function<double(const K&)>;
    using Schreiber = std::function<void(W&, double)>;
    using Setter = std::function<t_DialogueForPermission(K&, double)>;

    struct Feld {
        explicit Feld(t_Eingabewert wert) : wert(std::move(wert)) {}
        t_Eingabewert wert;
        t_Art art = t_Art::ZAHL;
        // The value as it is saved; a value written for other readers only has no schreiben.
        Leser lesen;
        Schreiber schreiben;
        // The public setter with the value's rules: the limit pass and the page rows go through it. A
        // value without limits of its own needs none.
        Setter setzen;
        // A proposed value: whether it was typed by hand (its help then warns of the deviation).
        std::function<bool(const K&)> vonHand;
        // An element of its own (a list) written in its place; the class reads it.
        std::function<QString(const K&)> element;
        // A value read or written in a form of its own (an ordinal within its range, an element whose
        // emptiness means something, a marker in place of a value the part does not hold); the form of
        // its kind where empty. eigenesSchreiben appends the whole element.
        std::function<double(const TQuiranXmlLeser&)> eigenesLesen;
        std::function<void(QString&, const K&)> eigenesSchreiben;
        Leser pruefen;

        // The value written is not the one held (a choice that the part's state overrides): lesen gives
        // it, the load still fills the held one.
        Feld& gespeichert(Leser l) {
            lesen = std::move(l);
            return *this;
        }
        // The limit pass checks the value in use where it is not the one held (a derived value while
        // none is typed by hand).
        Feld& geprueft(Leser l) {
            pruefen = std::move(l);
            return *this;
        }
        Feld& gelesen(std::function<double(const TQuiranXmlLeser&)> l) {
            eigenesLesen = std::move(l);
            return *this;
        }
        Feld& geschrieben(std::function<void(QString&, const K&)> s) {
            eigenesSchreiben = std::move(s);
            return *this;
        }
    };

    // ---- Rows of the table ----
    static Feld zahl(double W::*m, t_Eingabewert wert, Setter setzen = {}) {
        return feld(
            std::move(wert), t_Art::ZAHL, [m](const K& k) { return auf(k).*m; },
            [m](W& w, double v) { w.*m = v; }, std::move(setzen));
    }
    static Feld ganzzahl(int W::*m, t_Eingabewert wert, Setter setzen = {}) {
        return feld(
            std::move(wert), t_Art::GANZZAHL, [m](const K& k) { return double(auf(k).*m); },
            [m](W& w, double v) { w.*m = int(v); }, std::move(setzen));
    }
    // A whole number whose setter takes an int: a typed value reaches it through doubleToIntSafe.
    static Feld ganzzahl(int W::*m, t_Eingabewert wert, t_DialogueForPermission (K::*setzen)(int)) {
        return ganzzahl(m, std::move(wert),
                        [setzen](K& k, double v) { return (k.*setzen)(doubleToIntSafe(v)); });
    }
    static Feld schalter(bool W::*m, QLatin1String tag, Setter setzen = {}) {
        return feld(
            t_Eingabewert(tag), t_Art::SCHALTER, [m](const K& k) { return auf(k).*m ? 1.0 : 0.0; },
            [m](W& w, double v) { w.*m = v != 0.0; }, std::move(setzen));
    }
    // A switch whose setter has no rules of its own.
    static Feld schalter(bool W::*m, QLatin1String tag, void (K::*setzen)(bool)) {
        return schalter(m, tag, [setzen](K& k, double v) {
            (k.*setzen)(v != 0.0);
            return keinDialog;
        });
    }
    static Feld schalter(bool W::*m, QLatin1String tag, t_DialogueForPermission (K::*setzen)(bool)) {
        return schalter(m, tag, [setzen](K& k, double v) { return (k.*setzen)(v != 0.0); });
    }
    // An enumeration stored as its ordinal; aus turns the stored integer into a value of it.
    template <class E>
    static Feld auswahl(E W::*m, QLatin1String tag, std::type_identity_t<E> (*aus)(int), Setter setzen = {}) {
        return feld(
            t_Eingabewert(tag), t_Art::GANZZAHL, [m](const K& k) { return double(int(auf(k).*m)); },
            [m, aus](W& w, double v) { w.*m = aus(int(v)); }, std::move(setzen));
    }
    // The value of a proposed value, and its flag "typed by hand", each where it is written.
    static Feld vorschlag(TVorschlagswert W::*m, t_Eingabewert wert, Setter setzen = {}) {
        Feld f = feld(
            std::move(wert), t_Art::ZAHL, [m](const K& k) { return (auf(k).*m).wert; },
            [m](W& w, double v) { (w.*m).wert = v; }, std::move(setzen));
        f.vonHand = [m](const K& k) { return (auf(k).*m).manuell; };
        return f;
    }
    static Feld vonHand(TVorschlagswert W::*m, QLatin1String tag) {
        return feld(
            t_Eingabewert(tag), t_Art::SCHALTER, [m](const K& k) { return (auf(k).*m).manuell ? 1.0 : 0.0; },
            [m](W& w, double v) { (w.*m).manuell = v != 0.0; }, {});
    }
    // An element that is no plain value (a list), written in the values' order; the class loads it.
    static Feld eingebettet(QLatin1String tag, std::function<QString(const K&)> xml) {
        Feld f = feld(t_Eingabewert(tag), t_Art::ELEMENT, {}, {}, {});
        f.element = std::move(xml);
        return f;
    }
    // A value the class derives and writes for other readers; the load does not read it.
    static Feld abgeleitet(QLatin1String tag, Leser lesen, quint8 stellen = 9) {
        t_Eingabewert w(tag);
        w.stellen = stellen;
        return feld(std::move(w), t_Art::ZAHL, std::move(lesen), {}, {});
    }
    static Feld abgeleiteterSchalter(QLatin1String tag, std::function<bool(const K&)> lesen) {
        return feld(t_Eingabewert(tag), t_Art::SCHALTER, [lesen](const K& k) { return lesen(k) ? 1.0 : 0.0; },
                    {}, {});
    }

private:
    static const W& auf(const K& k) { return TEingabewerte<K, W>::auf(k); }
    static Feld feld(t_Eingabewert wert, t_Art art, Leser lesen, Schreiber schreiben, Setter setzen) {
        Feld f{std::move(wert)};
        f.art = art;
        f.lesen = std::move(lesen);
        f.schreiben = std::move(schreiben);
        f.setzen = std::move(setzen);
        return f;
    }
};

// The table of the input values of class K, whose stored values are the record W it derives from. K
// names TEingabewerte<K, W> its friend, so that the table reaches the record of a K.
template <class K, class W> class TEingabewerte : public TEingabezeilen<K, W> {
public:
    using typename TEingabezeilen<K, W>::Feld;
    using typename TEingabezeilen<K, W>::t_Art;

    // The values in the order they are written; weitere are the other elements of the class's element
    // (lists, sub-elements, values of older files that are still read), so that an element no one
    // knows is told on load.
    TEingabewerte(std::initializer_list<Feld> felder, std::initializer_list<QLatin1String> weitere = {})
        : liste(felder), weitereElemente(weitere) {}

    // ---- Generated ----
    const QList<Feld>& felder() const { return liste; }
    // The declaration of the value written as tag; the table must hold it.
    const t_Eingabewert& wert(QLatin1String tag) const { return feld(tag).wert; }
    const Feld& feld(QLatin1String tag) const {
        // Asked by every setter with the tag the value was declared with: the same characters in memory
        // are found without comparing them; a tag written elsewhere by its contents.
        for (const Feld& f : liste)
            if (f.wert.tag.data() == tag.data() && f.wert.tag.size() == tag.size())
                return f;
        for (const Feld& f : liste)
            if (f.wert.tag == tag)
                return f;
        Q_ASSERT_X(false, "TEingabewerte::feld", "undeclared value");
        return liste.first();
    }

    // Every declared value from the element c reads, damage reported by the reader; then every element
    // of c that neither a value nor weitere names.
    W lade(const TQuiranXmlLeser& c) const {
        W w{};
        for (const Feld& f : liste) {
            if (!f.schreiben)
                continue;
            if (f.eigenesLesen) {
                f.schreiben(w, f.eigenesLesen(c));
                continue;
            }
            switch (f.art) {
            case t_Art::ZAHL:
                f.schreiben(w, c.zahl(f.wert.tag, f.wert.vorgabe));
                break;
            case t_Art::GANZZAHL:
                f.schreiben(w, c.ganzzahl(f.wert.tag, int(f.wert.vorgabe)));
                break;
            case t_Art::SCHALTER:
                f.schreiben(w, c.wahr(f.wert.tag, f.wert.vorgabe != 0.0));
                break;
            case t_Art::ELEMENT:
                break;
            }
        }
        c.meldeUnbekannte(bekannt());
        return w;
    }

    // The declared values in their order, as the elements of the class's element.
    QString schreibe(const K& k) const {
        QString xml;
        for (const Feld& f : liste) {
            if (f.art == t_Art::ELEMENT) {
                xml += f.element(k);
                continue;
            }
            if (f.eigenesSchreiben) {
                f.eigenesSchreiben(xml, k);
                continue;
            }
            const double v = f.lesen(k);
            switch (f.art) {
            case t_Art::ZAHL:
                TVizuruz::addXML(xml, f.wert.tag, v, f.wert.stellen);
                break;
            case t_Art::GANZZAHL:
                TVizuruz::addXML(xml, f.wert.tag, int(v));
                break;
            case t_Art::SCHALTER:
                TVizuruz::addXML(xml, f.wert.tag, v != 0.0);
                break;
            case t_Art::ELEMENT:
                break;
            }
        }
        return xml;
    }

    // The limit pass after a load: every value with limits and a setter, in declared order, or in the
    // order reihenfolge names them where one setter's follow-ups depend on another value being sound. A
    // value checked in use (geprueft) is followed by its stored value.
    QList<TQuiranBLL::t_GrenzWert> grenzWerte(K& k,
                                              std::initializer_list<QLatin1String> reihenfolge = {}) const {
        QList<const Feld*> felder;
        for (const QLatin1String tag : reihenfolge)
            felder.append(&feld(tag));
        if (reihenfolge.size() == 0)
            for (const Feld& f : liste)
                felder.append(&f);
        QList<TQuiranBLL::t_GrenzWert> res;
        for (const Feld* f : felder) {
            if (!f->wert.hatGrenzen() || !f->setzen)
                continue;
            const t_Ladewert genannt{
                f->wert.name.translationDescription.isEmpty() ? f->wert.zeilenText() : f->wert.name,
                f->wert.einheit, f->art == t_Art::GANZZAHL ? quint8(0) : f->wert.anzeige};
            res.append({f->wert.tag, [&k, f] { return (f->pruefen ? f->pruefen : f->lesen)(k); },
                        f->wert.grenzen, [&k, f](double v) { f->setzen(k, v); }, genannt});
            // The value stored beside the one in use (typed once, unused while the part derives it) is
            // brought within the limits as it stands: its setter would make it the value in use.
            if (f->pruefen && f->schreiben)
                res.append({f->wert.tag, [&k, f] { return f->lesen(k); }, f->wert.grenzen,
                            [&k, f](double v) { f->schreiben(auf(k), v); }, genannt});
        }
        return res;
    }

    // The element names the class's element may hold.
    QList<QLatin1String> bekannt() const {
        QList<QLatin1String> res = weitereElemente;
        for (const Feld& f : liste)
            res.append(f.wert.tag);
        return res;
    }

private:
    // K's friendship lets the table, and through it the rows, reach the record of a K.
    friend TEingabezeilen<K, W>;
    static const W& auf(const K& k) { return k; }
    static W& auf(K& k) { return k; }

    QList<Feld> liste;
    QList<QLatin1String> weitereElemente;
};

// What every input class does alike with its table: K derives from TEingabeklasse<K, W>, names its
// element in the part's content in ELEMENT and its table in eingabewerte(), whose rows it names without
// their table (zahl(&K::wert, ...)). Its element is written and read, the limit pass after a load made
// and a plain value set through the declaration; a class whose values follow rules of their own writes
// those setters itself.
template <class K, class W>
class TEingabeklasse : public TQuiranBLL, protected W, protected TEingabezeilen<K, W> {
public:
    using Eingabewerte = TEingabewerte<K, W>;

    QString createXML() const {
        return TVizuruz::xmlTag(K::ELEMENT, K::eingabewerte().schreibe(selbst()), false);
    }
    // After a load: the stored values within their limits, each one outside them reported under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich) {
        bringeInGrenzen(bereich, K::eingabewerte().grenzWerte(selbst()));
    }
    // The same split at the value written as tag, for a part whose rules between values stand between
    // them: nurDieser false brings every other value within its limits, true that one alone.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich, QLatin1String tag, bool nurDieser) {
        QList<TQuiranBLL::t_GrenzWert> werte = K::eingabewerte().grenzWerte(selbst());
        werte.removeIf(
            [tag, nurDieser](const TQuiranBLL::t_GrenzWert& w) { return (w.tag == tag) != nurDieser; });
        bringeInGrenzen(bereich, werte);
    }

protected:
    // The stored values of K's element inside the content of part teil; damage is told by the reader.
    static W ladeWerte(const TQuiranTools* tools, t_enumProgrammteil teil, const QString& xml) {
        return K::eingabewerte().lade(TQuiranXmlLeser::teilbereich(tools, teil, xml, K::ELEMENT));
    }
    // The limit check of the value written as tag, as its declaration states it: value is clamped.
    t_DialogueForPermission pruefeWert(QLatin1String tag, double& value) const {
        return pruefeGrenzen(this->tools, K::eingabewerte().wert(tag), value);
    }
    // The same clamp without a message; melden: with it, as pruefeWert.
    t_DialogueForPermission pruefeWert(QLatin1String tag, double& value, bool melden) const {
        return pruefeGrenzen(this->tools, K::eingabewerte().wert(tag), value, melden);
    }
    // A value with no rule but its limits: clamped into them with the declared message, then kept (a
    // whole number rounded half away from zero).
    t_DialogueForPermission setzeWert(QLatin1String tag, double value) {
        const auto& f = K::eingabewerte().feld(tag);
        const t_DialogueForPermission D = pruefeGrenzen(this->tools, f.wert, value);
        f.schreiben(*this, f.art == Eingabewerte::t_Art::GANZZAHL ? double(rundeZuInteger(value)) : value);
        return D;
    }

private:
    friend Eingabewerte;
    const K& selbst() const { return static_cast<const K&>(*this); }
    K& selbst() { return static_cast<K&>(*this); }

protected:
    // What a constructor was given: stored values are taken as they stand. A new part's values
    // (ueberSetter) pass through their setters in declared order, starting from the state before, so that
    // each setter's rules see the values set before it; a value without a setter is taken as given. For a
    // class whose setters follow its declared order and whose table reads its values as held.
    void uebernimm(const W& werte, bool ueberSetter) {
        const W vorher = *this;
        W::operator=(werte);
        if (!ueberSetter)
            return;
        // The table reads the values of a K: each is read while the given ones stand.
        QList<std::pair<const typename Eingabewerte::Feld*, double>> gegeben;
        for (const auto& f : K::eingabewerte().felder())
            if (f.schreiben)
                gegeben.append({&f, f.lesen(selbst())});
        W::operator=(vorher);
        for (const auto& [f, wert] : gegeben)
            if (!f->setzen)
                f->schreiben(*this, wert);
        for (const auto& [f, wert] : gegeben)
            if (f->setzen)
                f->setzen(selbst(), wert);
    }
};
