#include "shell/first_scene_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "shell/app_utils.h"
#include "shell/secure_prefs.h"

engine::Ref<FirstSceneController> FirstSceneController::instance;

void FirstSceneController::Awake() {
    instance = this;
    engine::Time::setTargetFrameRate(60);
    SecurePrefs::encryptValues = true;
    if (!AppUtils::IsGameInitialized()) AppUtils::SetGameInitialized();
}

void FirstSceneController::Update() {
    if (!engine::Input::getBackKeyDown()) return;
    // TODO(DialogController, QuitGame): when both exist: if (!DialogController::IsDialogShowing() &&
    // QuitGame::instance) QuitGame::instance->ShowConfirmDialog(); a missing one counts as "no dialog" and
    // "nothing to call". ShowConfirmDialog has no effect, so nothing is lost meanwhile.
}
