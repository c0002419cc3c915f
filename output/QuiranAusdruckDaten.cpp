#include "output/QuiranAusdruckDaten.h"

TQuiranAusdruckDaten::TQuiranAusdruckDaten(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

TQuiranAusdruckDaten::~TQuiranAusdruckDaten() = default;

void TQuiranAusdruckDaten::druckeProjekt(t_enumProgrammteil gewaehlt, bool forDS,
                                         t_AusdruckOptionen& optionen) {
    // The printout content arrives with the output pages; until then nothing is printed.
    Q_UNUSED(gewaehlt);
    Q_UNUSED(forDS);
    Q_UNUSED(optionen);
    writelnQuiran(QStringLiteral("Ausdruck ist noch nicht verfügbar."));
}
