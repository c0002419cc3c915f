#pragma once

// A switch of language or region writes the open project's numbers and the texts its results keep in
// the new language. That is no change of the project: a project without unsaved changes before the
// switch has none after it.

class TQuiranTools;

// Before the switch: whether the project has no unsaved changes.
bool ohneAenderungVorSprachwechsel(TQuiranTools* tools);
// After the switch, with what ohneAenderungVorSprachwechsel told: the project as it is written now counts
// as saved again.
void nachSprachwechsel(TQuiranTools* tools, bool ohneAenderung);
