#pragma once

// A rule between the values of a part, held in one place: the limit it sets the value it binds and the
// rule as written with the values' symbols ("trk ≥ tvk + 2"). The setter's check, its refusal, the
// message of a value the rule moved and the load's check take both from the one function that gives the
// rule, so that no margin stands twice; the text is built only where a message shows it.

#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

class TQuiranTools;
struct t_Eingabewert;

// What a rule's text is written from besides its constants: the tools that give names in the user's
// language, a figure it names (a margin, a step) and which of the rule's forms or rows it is.
struct t_Regelbezug {
    const TQuiranTools* tools = nullptr;
    double zahl = 0.0;
    int index = 0;
    bool variante = false;
};

// The text is written by a plain function from a few figures, not by a closure: a rule asked after
// every setter costs its limit and a few stores, and nothing is built or freed until a message shows it.
struct t_Wertregel {
    using Schreiber = QString (*)(const t_Regelbezug& bezug);
    double grenze = 0.0;
    Schreiber schreiber = nullptr;
    t_Regelbezug bezug{};

    QString text() const { return schreiber(bezug); }
    // Whether wert lies beyond the limit (below it where mindestens, else above it) by more than the
    // tolerance istKleiner and istGroesser allow; inline, as it is asked after every setter.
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

inline bool t_Wertregel::gebrochen(double wert, bool mindestens) const {
    return mindestens ? unterGrenze(wert, grenze) : ueberGrenze(wert, grenze);
}

// Whether a value moved from vorher to nachher as a page that shows it with stellen decimals sees it.
bool sichtbarVerschoben(double vorher, double nachher, quint8 stellen);

// The sentence that tells that regel moved the user's value wert (named and shown as its declaration
// says) from vorher to nachher; empty where its page shows no move. Only then is any text built.
QString verschobenHinweis(const TQuiranTools* tools, const t_Eingabewert& wert, const t_Wertregel& regel,
                          double vorher, double nachher);
