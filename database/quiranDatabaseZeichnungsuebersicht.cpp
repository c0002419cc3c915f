/*
 * Returns the first two short texts of an article's datanorm record as a list, always two entries
 * in fixed order.
 */
#include "database/quiranDatabase.h"

QStringList TQuiranDatabaseAccess::datanormKurztexte(const QString& Artikelnummer,
                                                     const QStringList& vorgaben) {
    const t_QuiranDatanorm texte = datanorm(Artikelnummer, vorgaben);
    return {texte.Kurztext1, texte.Kurztext2};
}
