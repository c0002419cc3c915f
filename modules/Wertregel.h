#pragma once

// A rule between the values of a part, held in one place: the limit it sets the value it binds and the
// rule as written with the values' symbols ("trk ≥ tvk + 2"). The setter's check, its refusal, the
// message of a value the rule moved and the load's check take both from the one function that gives the
// rule, so that no margin stands twice; the text is built only where a message shows it.

#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

class TQuiranTools;
struct t_Eingabewert;

// The rules of the plant modules are the program's rules: one limit, and a plain function that writes
// the text only where a message shows it.
using t_Wertregel = t_Regel;

// Whether a value moved from vorher to nachher as a page that shows it with stellen decimals sees it.
bool sichtbarVerschoben(double vorher, double nachher, quint8 stellen);

// The sentence that tells that regel moved the user's value wert (named and shown as its declaration
// says) from vorher to nachher; empty where its page shows no move. Only then is any text built.
QString verschobenHinweis(const TQuiranTools* tools, const t_Eingabewert& wert, const t_Wertregel& regel,
                          double vorher, double nachher);
