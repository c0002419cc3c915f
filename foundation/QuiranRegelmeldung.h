#pragma once

// The messages of a typed value that a rule refused or moved: they name the rule as written with the
// values' symbols and the limit it gives, in the user's language and number format.

#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

class TQuiranTools;

// A number as the interface writes it (its locale's decimal separator), with dezimalen decimals.
QString zahlText(double wert, quint8 dezimalen);

// The message that names the rule a typed value broke and the limit it gives: the rule as written with
// the value's symbols ("pe ≤ psv − 0,5", numbers through zahlText), the limit with at least dezimalen
// decimals (up to three where the limit is finer, so that the figure named is not one the rule refuses)
// and its unit. angepasst: the value was not refused but moved onto the limit (a bound such as the
// mixture's freezing point), whose figure has dezimalen decimals as the page shows it; the text then
// says so.
t_DialogueForPermission regelDialog(const TQuiranTools* tools, const QString& regel, double grenze,
                                    quint8 dezimalen, const t_LocalizedString& einheit,
                                    bool angepasst = false);
