#include "shell/common_dialog.h"

#include "blockpuzzle/input_manager.h"
#include "services/audio_manager.h"
#include "shell/game_controller.h"

void CommonDialog::closeTopWindow() {
    if (!InputManager::CanInput(kTouchBlock, true)) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonClickSound();
    if (GameController::instance) GameController::instance->OnCloseButtonPressed();
    if (InputManager::instance) InputManager::instance->AddButtonTouchEffect();
}
