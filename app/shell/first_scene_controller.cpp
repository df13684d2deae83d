#include "shell/first_scene_controller.h"

#include "engine/core/time.h"
#include "shell/app_utils.h"
#include "shell/back_key.h"
#include "shell/dialog_controller.h"
#include "shell/quit_game.h"
#include "shell/secure_prefs.h"

engine::Ref<FirstSceneController> FirstSceneController::instance;

void FirstSceneController::Awake() {
    instance = this;
    engine::Time::setTargetFrameRate(60);
    SecurePrefs::encryptValues = true;
    if (!AppUtils::IsGameInitialized()) AppUtils::SetGameInitialized();
}

void FirstSceneController::Update() {
    // A press that closed a dialog this frame is used up (BackKey), so it cannot also reach the quit offer.
    if (!BackKey::Pressed() || DialogController::IsDialogShowing()) return;
    // A scene without QuitGame has nothing to call.
    if (QuitGame* quit = QuitGame::instance.get()) quit->ShowConfirmDialog();
}
