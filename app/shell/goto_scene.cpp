/*
 * Polls the shortcut key each frame and passes the load to AppUtils. Update calls the virtual
 * LoadScene, so a subclass's override serves the shortcut too.
 */
#include "shell/goto_scene.h"

#include "engine/input/input.h"
#include "shell/app_utils.h"
#include "shell/back_key.h"
#include "shell/dialog_controller.h"

bool GotoScene::KeyWentDown(engine::Key key) {
    return key == engine::Key::Back ? BackKey::Pressed() : engine::Input::getKeyDown(key);
}

void GotoScene::Update() {
    if (useKeyCode && GotoScene::KeyWentDown(keyCode) && !DialogController::IsDialogShowing()) LoadScene();
}

void GotoScene::LoadScene() { AppUtils::LoadScene(sceneIndex, useScreenFader); }
