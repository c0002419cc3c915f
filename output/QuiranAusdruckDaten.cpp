#include "output/QuiranAusdruckDaten.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"

TQuiranAusdruckDaten::TQuiranAusdruckDaten(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

TQuiranAusdruckDaten::~TQuiranAusdruckDaten() = default;

void TQuiranAusdruckDaten::druckeProjekt(t_enumProgrammteil gewaehlt, bool forDS,
                                         t_AusdruckOptionen& optionen) {
    // The pages of a printout, their preview and the printer come with the page layout; until then the
    // user learns that nothing was printed.
    Q_UNUSED(gewaehlt);
    Q_UNUSED(forDS);
    Q_UNUSED(optionen);
    zeigeInformation(nichtVerfuegbar(getLocalizedString(3343, QStringLiteral("Druckvorschau"))));
}

QString nichtVerfuegbar(const QString& ausgabe) {
    return getLocalizedText(9601, QStringLiteral("<W> ist in dieser Version noch nicht enthalten; es wurde "
                                                 "nichts ausgegeben."))
        .replace(QStringLiteral("<W>"), ausgabe);
}
