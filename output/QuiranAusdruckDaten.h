#pragma once

#include "foundation/QuiranProgrammteil.h"

#include <QString>

class TQuiranTools;

// Turns the result of one program part into printed pages.
class TQuiranAusdruckDaten : public TQuiranAusdruckBasis {
public:
    explicit TQuiranAusdruckDaten(TQuiranTools* toolsObject);
    ~TQuiranAusdruckDaten() override;

    void druckeProjekt(t_enumProgrammteil gewaehlt, bool forDS, t_AusdruckOptionen& optionen) override;
};

// The message for an output kind that this version does not have yet.
QString nichtVerfuegbar(const QString& ausgabe);
