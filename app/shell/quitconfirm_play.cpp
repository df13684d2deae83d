#include "shell/quitconfirm_play.h"

#include "blockpuzzle/input_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/audio_manager.h"
#include "shell/game_controller.h"

namespace {

bool acceptTap(float block) {
    if (!InputManager::CanInput(block, true)) return false;
    if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonClickSound();
    return true;
}

}  // namespace

void QuitconfirmPlay::OnCloseButtonPressed() {
    if (!acceptTap(kTouchBlock)) return;
    if (GameController* gc = GameController::instance.get()) gc->OnCloseButtonPressed();
}

void QuitconfirmPlay::OnOkButtonPressed() {
    if (!acceptTap(kTouchBlock)) return;
    GameController* gc = GameController::instance.get();
    if (!gc) {
        engine::logWarning("QuitconfirmPlay OnOkButtonPressed: no window stack");
        return;
    }
    gc->OnCloseButtonPressed();
    engine::GameObject* game = gc->PopWindow();
    gc->SpawnUIScreen("MainScreen", true);
    if (game)
        engine::destroy(game);
    else
        engine::logWarning("QuitconfirmPlay OnOkButtonPressed: no window below the confirmation");
}
