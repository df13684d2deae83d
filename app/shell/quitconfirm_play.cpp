/*
 * Handles the two taps of the confirmation over a game window, both through the GameController's
 * window stack; without a controller, neither changes any window.
 */
#include "shell/quitconfirm_play.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "shell/button_tap.h"
#include "shell/game_controller.h"

void QuitconfirmPlay::OnCloseButtonPressed() {
    if (!AcceptButtonTap(kTouchBlock)) return;
    if (GameController* gc = GameController::instance.get()) gc->OnCloseButtonPressed();
}

void QuitconfirmPlay::OnOkButtonPressed() {
    if (!AcceptButtonTap(kTouchBlock)) return;
    GameController* gc = GameController::instance.get();
    if (!gc) {
        engine::logWarning("QuitconfirmPlay OnOkButtonPressed: no window stack");
        return;
    }
    gc->OnCloseButtonPressed();
    // The confirmation must be closed first, so that this pop yields the game window, and the pop
    // must come before MainScreen is spawned on the stack.
    engine::GameObject* game = gc->PopWindow();
    gc->SpawnUIScreen("MainScreen", true);
    if (game)
        engine::destroy(game);
    else
        engine::logWarning("QuitconfirmPlay OnOkButtonPressed: no window below the confirmation");
}
