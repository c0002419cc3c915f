#include "heating/Angebotssatz.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"

bool speichereAngebotssatz(TQuiranTools* tools, t_enumProgrammteil teil, int angebotID, int positionsID,
                           bool ueberschreiben, const std::function<t_PelmSpalten()>& spalten) {
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    if (!tools || !tools->pelmVersion || !db || !spalten)
        return false;
    return db->pelmTeilsatz(teil, angebotID, positionsID, spalten(), ueberschreiben);
}
