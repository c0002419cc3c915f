#include "database/quiranDatabase.h"

TQuiranDatabaseAccess::TQuiranDatabaseAccess(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

TQuiranDatabaseAccess::~TQuiranDatabaseAccess() = default;
