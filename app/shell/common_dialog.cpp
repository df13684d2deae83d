/*
 * Closes the top window for either button through one shared, gated path.
 */
#include "shell/common_dialog.h"

#include "blockpuzzle/input_manager.h"
#include "shell/button_tap.h"
#include "shell/game_controller.h"

void CommonDialog::closeTopWindow() {
    // Shuts input first, so a quick second tap cannot close the window beneath.
    if (!AcceptButtonTap(kTouchBlock)) return;
    if (GameController::instance) GameController::instance->OnCloseButtonPressed();
    if (InputManager::instance) InputManager::instance->AddButtonTouchEffect();
}
