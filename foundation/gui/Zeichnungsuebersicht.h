#pragma once

#include "foundation/QuiranXmlKonstanten.h"

class QWidget;
class TQuiranTools;

// The drawing overview of a part, from the output page: asks where to save it (a save dialog owned by
// AOwner), confirms overwriting an existing file, writes the page of the part's maker articles and opens
// it with the desktop. False when the user cancels or the file could not be written.
bool saveZeichnungsuebersichtHtml(QWidget* AOwner, TQuiranTools* tools, t_enumProgrammteil programmteil,
                                  t_AusdruckOptionen& optionen);
