/*
 * Clears the whole settings store on start and logs a warning that it did.
 */
#include "shell/delet_all_prefs.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

void DeletAllPrefs::Start() {
    engine::Prefs::DeleteAll();
    engine::logWarning("DeletAllPrefs: every stored setting deleted");
}
