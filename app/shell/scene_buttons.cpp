/*
 * Gives each scene button its action: the override runs MyButton's click first, then hands over to
 * AppUtils or the DialogController. Buttons that need a dialog do nothing more when no
 * DialogController is live.
 */
#include "shell/scene_buttons.h"

#include "shell/app_utils.h"
#include "shell/back_key.h"
#include "shell/config_controller.h"
#include "shell/dialog_controller.h"
#include "shell/goto_scene.h"

void ButtonGotoScene::Update() {
    // The shortcut goes through OnButtonClick, so a key press acts just as a tap does.
    if (useKeyCode && GotoScene::KeyWentDown(keyCode) && !DialogController::IsDialogShowing()) OnButtonClick();
}

void ButtonGotoScene::OnButtonClick() {
    MyButton::OnButtonClick();
    AppUtils::LoadScene(sceneIndex, useScreenFader);
}

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    AppUtils::LoadScene(gotoIndex, useScreenFader);
}

void ButtonReplay::OnButtonClick() {
    MyButton::OnButtonClick();
    if (!showConfirmDialog) {
        Replay();
        return;
    }
    if (DialogController* dialogs = DialogController::instance.get()) {
        // The answer may come after this button is destroyed, for example by a scene change; the
        // Ref then gives null and the yes does nothing.
        engine::Ref<ButtonReplay> self = this;
        dialogs->ShowYesNoDialog("", "Do you want to replay the game ?", [self] {
            if (ButtonReplay* b = self.get()) b->OnReplayConfirmed();
        }, {}, DialogShow::STACK);
    }
}

void ButtonReplay::Replay() { AppUtils::ReloadCurrentScene(useScreenFader); }

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    if (DialogController* dialogs = DialogController::instance.get()) dialogs->ShowDialog(dialogType, dialogShow);
}

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    AppUtils::RateApp();
}

void ButtonMoreGames::OnButtonClick() {
    MyButton::OnButtonClick();
    AppUtils::OpenURL(ConfigController::Config().developerLinkGooglePlay);
}
