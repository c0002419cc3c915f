#pragma once

// The messages of a typed value that a rule refused or moved: they name the rule as written with the
// values' symbols and the limit it gives, in the user's language and number format.

#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

class TQuiranTools;

// A number as the interface writes it (its locale's decimal separator), with dezimalen decimals.
QString zahlText(double wert, quint8 dezimalen);

// A limit as a message writes it: its number through zahlText and its unit in the user's language after
// a blank ("4,5 bar(ü)"); a quantity without a unit (keinText, an empty text) gets no blank.
QString grenzeMitEinheit(const TQuiranTools* tools, double grenze, quint8 dezimalen,
                         const t_LocalizedString& einheit);

// The message that names the rule a typed value broke and the limit it gives: the rule as written with
// the value's symbols ("pe ≤ psv − 0,5", numbers through zahlText), the limit with at least dezimalen
// decimals (up to three where the limit is finer, so that the figure named is not one the rule refuses)
// and its unit. angepasst: the value was not refused but moved onto the limit (a bound such as the
// mixture's freezing point), whose figure has dezimalen decimals as the page shows it; the text then
// says so.
t_DialogueForPermission regelDialog(const TQuiranTools* tools, const QString& regel, double grenze,
                                    quint8 dezimalen, const t_LocalizedString& einheit,
                                    bool angepasst = false);

// The refusal of a value beyond a fixed bound of its rule, which has no formula of values to name: the
// symbol with its comparison ("psv ≥") followed by the bound with dezimalen decimals and its unit
// ("Ungültiger Wert. Zulässig ist psv ≥ 6,0 bar(ü).").
t_DialogueForPermission grenzDialog(const TQuiranTools* tools, const QString& symbolUndVergleich,
                                    double grenze, quint8 dezimalen, const t_LocalizedString& einheit);
