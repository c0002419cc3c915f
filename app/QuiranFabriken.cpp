/*
 * Collects the builders in one record as lambdas, so that nothing is built until a caller asks for
 * it, and publishes the record whole.
 */
#include "app/QuiranFabriken.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranProgrammteil.h"
#include "modules/ModulFabriken.h"
#include "output/QuiranAusdruckDaten.h"
#include "shell/QuiranUpdater.h"

void installiereQuiranFabriken() {
    TQuiranFabriken f;
    f.database = [](TQuiranTools* tools) { return std::make_unique<TQuiranDatabaseAccess>(tools); };
    f.druck = [](TQuiranTools* tools) { return std::make_unique<TQuiranAusdruckDaten>(tools); };
    f.updater = [](const QString& name, const QString& key, char c, quint16 id) {
        return TQuiranUpdater::CreateForQuiran(name, key, c, id);
    };
    // Has to come before the hand-over, which moves f away.
    installiereModulFabriken(f);
    setQuiranFabriken(std::move(f));
}
