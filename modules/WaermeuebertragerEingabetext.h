#pragma once

// What a heat-exchanger calculation sends to the engine, and how the engine's result units are matched
// to the maker's products.

#include "database/quiranDatabaseRecords.h"
#include "modules/WaermeuebertragerErgebnis.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TWaermeuebertragerEingabe_halvix;

// One result product: a product of the product list matched to the engine's result unit resultIndex.
// ergebnis is filled only for a product taken from the complete list.
struct t_WaermeuebertragerQuiranProdukt {
    int resultIndex = 0;
    t_QuiranWtProdukt produkt;
    t_WaermeuebertragerResult ergebnis;
    bool fromGesamtliste = false;
};
using t_ArrWaermeuebertragerQuiranProdukt = QList<t_WaermeuebertragerQuiranProdukt>;

// The input text of one calculation: pairs "member;value" joined by "||". plattengroesse (a plate count)
// and bauformID fix the plates of a given product; a plate count below 2 gives no plate channels and
// fixes nothing. The warm side (primary in heating, secondary in cooling) goes into the 700 members.
QByteArray halvixEingabetext(const TWaermeuebertragerEingabe_halvix& eingabe, int plattengroesse,
                             int bauformID);

// Whether the engine's answer listing its units (without the blanks behind it) can be read: one or
// more names joined by "||", each a designation that holds a letter, a "/" and the arrangement after
// it, all of letters, digits, blanks and the signs - . , + ( ) _ /. Anything else (no name at all,
// separators only, digits only, other signs) is no answer to read units from.
bool istLesbareEinheitenliste(const QString& text);

// The products of artikelliste, in its order, whose engine designation is the part of the unit's name
// before its first "/". Both are compared without blanks and without regard to case, since the product
// list stores designations without blanks; a name without "/" matches nothing.
t_ArrWaermeuebertragerQuiranProdukt ordneProdukteZu(const QString& name, int resultIndex,
                                                    const t_ArrQuiranWtProdukt& artikelliste);
