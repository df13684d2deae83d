/*
 * Handles the two taps of the quit window, each passing the touch gate before it steps back
 * through the GameController. Ok also schedules the quit, which ends in the static
 * QuitApplication.
 */
#include "shell/quitconfirm_game.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "shell/button_tap.h"
#include "shell/game_controller.h"

void QuitconfirmGame::OnCloseButtonPressed() {
    if (!AcceptButtonTap(kTouchBlock)) return;
    if (GameController* gc = GameController::instance.get()) gc->OnCloseButtonPressed();
}

void QuitconfirmGame::OnOkButtonPressed() {
    if (!AcceptButtonTap(kTouchBlock)) return;
    GameController* gc = GameController::instance.get();
    if (gc) gc->OnCloseButtonPressed();
    engine::Component* host = gc ? static_cast<engine::Component*>(gc) : this;
    if (!gc) engine::logWarning("QuitconfirmGame: no window stack; the quit waits on the window itself");
    engine::TimedCalls& calls = world().timedCalls();
    // A quit already waiting keeps its time; another ok does not restart the delay.
    if (calls.pending(host->id(), "QuitGame")) return;
    engine::World* w = &world();
    // The call captures the world and not this, because the window may be gone when it fires.
    calls.schedule(host->id(), "QuitGame", kQuitDelay, 0, [w] { QuitApplication(*w); });
}

void QuitconfirmGame::QuitGame() { QuitApplication(world()); }

void QuitconfirmGame::QuitApplication(engine::World& world) {
    engine::logDebug("Quitting Game..");
    if (!world.quitRequested()) world.quit();
}
