/*
 * Takes the project's state as saved again after a language switch only where nothing was unsaved
 * before it; null tools change nothing.
 */
#include "foundation/QuiranSprachwechsel.h"

#include "foundation/QuiranTools.h"

bool ohneAenderungVorSprachwechsel(TQuiranTools* tools) {
    return tools && !tools->hatUngesicherteAenderungen();
}

void nachSprachwechsel(TQuiranTools* tools, bool ohneAenderung) {
    if (tools && ohneAenderung)
        tools->merkeGesichertenStand();
}
