/*
 * Sets the yes action after the base Start, so anything assigned there is replaced too.
 */
#include "shell/quit_game_dialog.h"

#include "engine/core/world.h"

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [this] { QuitApplication(); };
}

void QuitGameDialog::QuitApplication() { world().quit(); }
