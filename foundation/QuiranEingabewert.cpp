#include "foundation/QuiranEingabewert.h"

t_DialogueForPermission pruefeGrenzen(const TQuiranTools* tools, const t_Eingabewert& wert, double& value) {
    return TQuiranBLL::checkGrenzen(tools, wert.grenzen, value, wert.anzeige, wert.name, wert.einheit);
}
