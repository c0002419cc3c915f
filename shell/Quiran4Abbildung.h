#pragma once

// The projects of the predecessor program generation as files of this program. An old project is a
// header row and a flat list of property rows (page or group number, property name, value as text);
// the conversion turns the rows into the parts file that the part managers load like any saved
// project. Both builders only make text; the import wizard writes it.

#include "database/quiranDatabaseRecords.h"

#include <QString>

// The raw copy of an old project (extension "quiran4"): its header with the number it was stored
// under (nummerNeu) and every property row. Nothing reads it back; every text is masked.
QString quiran4DateiXML(const t_Quiran4_Projekt& projekt, const QString& nummerNeu);

// The parts file (extension "adg") of an old project: an element "programmteile" inside "xml" with
// one element per program part that the row of page 45 "Berechnungsarten" names (bit 1 heating plant,
// 2 water heater, 4 separate system circuit, 8 chilled-water network, 16 pressure boosting, 32 solar
// plant, 64 degassing only), written in the order heating plant, chilled water, solar, water heater,
// system circuit, pressure boosting, degassing. Rows that match no rule, unknown codes and codes whose
// value has no meaning in this program are left out; text values are masked.
QString quiran4ProgrammteileXML(const t_Arr_Quiran4_Eigenschaften& eigenschaften);
