#pragma once

// The messages of a typed value that a rule refused or moved: they name the rule as written with the
// values' symbols and the limit it gives, in the user's language and number format.

#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QVarLengthArray>

#include <functional>
#include <initializer_list>
#include <utility>

class TQuiranBLL;
class TQuiranTools;
struct t_Eingabewert;

// A number as the interface writes it (its locale's decimal separator), with dezimalen decimals; one that
// rounds to -0 is written as 0.
QString zahlText(double wert, quint8 dezimalen);
// The decimals that write wert exactly: dezimalen, or more up to three where it needs them.
quint8 genaueStellen(double wert, quint8 dezimalen);

// A figure that misses its limit as a mark writes it in locale: with dezimalen decimals, or more up to
// three where fewer would write a figure the limit admits (a margin of -0.04 against at least 0 is
// "-0,04", not "-0,0"; a drop of 1.04 against at most 1.0 is "1,04"). A breach finer than a thousandth
// is written at a thousandth rounded away from the limit. hoechstens: the limit is an upper one.
QString ueberschreitungText(double wert, double grenze, bool hoechstens, quint8 dezimalen,
                            const QLocale& locale);
// A figure as it is written: the value a text rounds to stellen decimals.
struct t_Zahlform {
    double wert = 0.0;
    quint8 stellen = 0;
};
// The form ueberschreitungText writes such a figure in, for a text that must write the figure alike
// (a value row of the catalogue beside the mark).
t_Zahlform ueberschreitungForm(double wert, double grenze, bool hoechstens, quint8 dezimalen);

// A limit as a message writes it: its number through zahlText and its unit in the user's language after
// a blank ("4,5 bar(ü)"); a quantity without a unit (keinText, an empty text) gets no blank.
QString grenzeMitEinheit(const TQuiranTools* tools, double grenze, quint8 dezimalen,
                         const t_LocalizedString& einheit);

// Every placeholder platz of text replaced by wert; where wert ends with a full stop and the text's
// next character is one, the two are one.
void setzeWertEin(QString& text, QLatin1String platz, const QString& wert);
// Text id of the text table in the language of texte, with each placeholder ("<X>") replaced by its value
// in the order given.
QString textMitWerten(const TQuiranBLL& texte, int id, const QString& vorgabe,
                      std::initializer_list<std::pair<QLatin1String, QString>> werte);

// What a rule's text is written from besides its constants: the tools that give names in the user's
// language, the object whose values it names, a figure it names (a margin, a step) and which of the
// rule's forms or rows it is.
struct t_Regelbezug {
    const TQuiranTools* tools = nullptr;
    double zahl = 0.0;
    int index = 0;
    bool variante = false;
    const void* objekt = nullptr;
};

// A rule between values as it bounds one of them: the limit it gives that value, and the rule as written
// with the values' symbols ("pe ≤ 0,9 × psv", numbers through zahlText). Each rule of a part is one
// function that returns it, which the setter's check, its refusal, the message of a value it moved and
// the load's check all ask. The text is written by a plain function from a few figures, not by a
// closure: a rule asked in every setter costs its limit and a few stores, and no text is built until a
// message shows it.
struct t_Regel {
    using Schreiber = QString (*)(const t_Regelbezug& bezug);
    double grenze = 0.0;
    Schreiber schreiber = nullptr;
    t_Regelbezug bezug{};

    QString text() const { return schreiber ? schreiber(bezug) : QString(); }
    // Whether wert lies beyond the limit (below it where mindestens, else above it) by more than the
    // tolerance istKleiner and istGroesser allow.
    bool gebrochen(double wert, bool mindestens) const;
};

// Whether wert lies above (below) grenze by more than the tolerance of istGroesser (istKleiner): inline,
// as a setter asks it of its limit before any rule is built.
inline bool ueberGrenze(double wert, double grenze) {
    return wert > grenze && wert - grenze >= QUIRAN_EPS;
}
inline bool unterGrenze(double wert, double grenze) {
    return wert < grenze && grenze - wert >= QUIRAN_EPS;
}

inline bool t_Regel::gebrochen(double wert, bool mindestens) const {
    return mindestens ? unterGrenze(wert, grenze) : ueberGrenze(wert, grenze);
}

// The message that names the rule a typed value broke and the limit it gives: the rule as written with
// the value's symbols ("pe ≤ psv − 0,5", numbers through zahlText), the limit with at least dezimalen
// decimals (up to three where the limit is finer, so that the figure named is not one the rule refuses)
// and its unit. angepasst: the value was not refused but moved onto the limit (a bound such as the
// mixture's freezing point), whose figure has dezimalen decimals as the page shows it; the text then
// says so.
t_DialogueForPermission regelDialog(const TQuiranTools* tools, const QString& regel, double grenze,
                                    quint8 dezimalen, const t_LocalizedString& einheit,
                                    bool angepasst = false);
// The same for a rule with its limit.
inline t_DialogueForPermission regelDialog(const TQuiranTools* tools, const t_Regel& regel, quint8 dezimalen,
                                           const t_LocalizedString& einheit, bool angepasst = false) {
    return regelDialog(tools, regel.text(), regel.grenze, dezimalen, einheit, angepasst);
}

// A value below the limit of regel, a lower bound, by more than the tolerance is raised onto it; dlg, where
// given, then becomes the refusal that names the rule and that limit with dezimalen decimals (regelDialog).
// Whether the value moved.
bool hebeAufGrenze(const TQuiranTools* tools, const t_Regel& regel, double& value,
                   t_DialogueForPermission* dlg, quint8 dezimalen, const t_LocalizedString& einheit);

// The refusal of a typed value (wert: its declaration) that a rule moved to stehend: where it stands on the
// rule's limit, the rule and that limit with dezimalen decimals (regelDialog); otherwise the rule and the
// figure that now stands as the page shows it (verschobenText). Either way the message names what the
// field shows.
t_DialogueForPermission abgewiesenDialog(const TQuiranTools* tools, const t_Eingabewert& wert,
                                         const t_Regel& regel, double stehend, quint8 dezimalen);

// The refusal of a value beyond a fixed bound of its rule, which has no formula of values to name: the
// symbol with its comparison ("psv ≥") followed by the bound with dezimalen decimals and its unit
// ("Ungültiger Wert. Zulässig ist psv ≥ 6,0 bar(ü).").
t_DialogueForPermission grenzDialog(const TQuiranTools* tools, const QString& symbolUndVergleich,
                                    double grenze, quint8 dezimalen, const t_LocalizedString& einheit);

// The message that the program moved a value the user typed, through one of its rules or a change of
// another input: the value's name, the rule as written with the values' symbols and the figure it now
// has with dezimalen decimals and its unit ("Der Wert Ansprechdruck wurde nach der Regel psv ≥ 1,3 × pst
// auf 8,0 bar(ü) gesetzt.").
QString verschobenText(const TQuiranTools* tools, const t_LocalizedString& name, const QString& regel,
                       double wert, quint8 dezimalen, const t_LocalizedString& einheit);
// The same for a value whose name is already in the user's language (a name with its side or row).
QString verschobenText(const TQuiranTools* tools, const QString& name, const QString& regel, double wert,
                       quint8 dezimalen, const t_LocalizedString& einheit);

// eigene (what a setter says of its own value) followed by the sentence hinweis, a blank line between;
// a question stays a question. Only hinweis where eigene has nothing to show; eigene for an empty hinweis.
t_DialogueForPermission mitHinweis(const t_DialogueForPermission& eigene, const QString& hinweis);

// Watches the values the user typed across one setter and tells every one that the setter's rules or
// follow-ups moved. A value the program derives is not watched: it follows its inputs without a word.
// Watching costs no text: names, rules and figures are written only for a value that moved.
class TWertwaechter {
public:
    // The rule that moved a value, given its figure before and after (a value may move up by one rule
    // and down by another); asked only for a value that moved.
    using Regel = std::function<QString(double vorher, double nachher)>;

    explicit TWertwaechter(const TQuiranTools* tools) : tools(tools) {}

    // Watches the value lesen gives while getippt (typed by the user); it counts as moved where its figure
    // with dezimalen decimals is another one afterwards.
    void beobachte(bool getippt, t_LocalizedString name, std::function<double()> lesen, quint8 dezimalen,
                   t_LocalizedString einheit, Regel regel);
    // A value as its declaration names it and as its page's edit shows it (decimals and unit).
    void beobachte(bool getippt, const t_Eingabewert& wert, std::function<double()> lesen, Regel regel);
    // A rule written beforehand; a caller that writes it only when asked passes a Regel instead.
    void beobachte(bool getippt, const t_Eingabewert& wert, std::function<double()> lesen,
                   const QString& regel) {
        beobachte(getippt, wert, std::move(lesen), Regel([regel](double, double) { return regel; }));
    }
    // A value whose name is already in the user's language.
    void beobachte(bool getippt, const QString& name, std::function<double()> lesen, quint8 dezimalen,
                   t_LocalizedString einheit, Regel regel);
    // The value watched last counts as moved against eingabe, the figure the user typed into it, instead
    // of the one it held: its own setter's rules are told as the others' are.
    void abEingabe(double eingabe);
    // The value watched last is written with the decimals that make it exact: a value that may stand on
    // a limit finer than its field's step is told with the figure that stands.
    void genau();
    void beobachte(bool getippt, t_LocalizedString name, std::function<double()> lesen, quint8 dezimalen,
                   t_LocalizedString einheit, const QString& regel) {
        beobachte(getippt, std::move(name), std::move(lesen), dezimalen, std::move(einheit),
                  Regel([regel](double, double) { return regel; }));
    }

    // The sentences of the watched values that moved, one a line, in the order they were watched; empty
    // where none moved.
    QString hinweis() const;
    // eigene followed by those sentences (mitHinweis).
    t_DialogueForPermission melde(const t_DialogueForPermission& eigene) const {
        return mitHinweis(eigene, hinweis());
    }

private:
    struct t_Wert {
        // The name as declared, or, where it is empty, the one given in the user's language.
        t_LocalizedString name;
        QString nameText;
        std::function<double()> lesen;
        quint8 dezimalen = 1;
        t_LocalizedString einheit;
        Regel regel;
        double vorher = 0.0;
        bool genau = false;
    };
    const TQuiranTools* tools = nullptr;
    // A setter watches a few values: they stay beside the watcher, without an allocation.
    QVarLengthArray<t_Wert, 4> werte;
};
