/*
 * Builds and runs the dialog that offers a hint for watching a video. The builder lays out the
 * panel and stores references to the status line and the Watch button; Start then checks whether a
 * rewarded ad is ready and sets both to match. Confirming only raises an event and closes, so
 * playing the video is left to whoever listens.
 */
#include "slidingball/rewarded_dialog.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"
#include "services/ad_helper.h"
#include "services/sound.h"
#include "shell/dialog_templates.h"

namespace RilvoBall {

namespace {

const engine::Color kWarning = engine::Color::hex("#ffcf6e");

engine::GameObject* build(engine::World& w) {
    using namespace DialogTemplates;
    engine::ui::Node panel;
    auto* d = Shell<RewardedDialog>(w, "RewardedConfirm", "Free Hint", "Watch a short video to get a hint.", panel,
                                    kPanelWidth, 580);
    // The message is given a bottom inset of 360 to stay above the video badge, placed at 280, and
    // the status line at 176. Moving one of these means checking the others.
    engine::ui::wrap(d->message.get()).stretch(48, 100, 48, 360);
    engine::ui::node(panel, "Video").anchor({0.5f, 0}).pos(0, 280).size(124, 124).image("shell/video_badge")
        .raycastTarget(false);
    auto status = engine::ui::node(panel, "Status").stretchX(0, 44, 40, 40).pos(0, 176)
                      .text("No video available right now.", 28, kWarning).bestFit(18, 28).raycastTarget(false);
    d->statusText = status.go();
    Button<RewardedDialog>(d, panel, "Cancel", "Cancel", "shell/dialog_button_no", -130, 230,
                           &RewardedDialog::CancelClick);
    auto watch = Button<RewardedDialog>(d, panel, "Watch", "Watch", "shell/dialog_button_yes", 130, 230,
                                        &RewardedDialog::ConfirmClick);
    d->confirmButton = watch.get<engine::Button>();
    d->confirmButtonImage = watch.image();
    // The same key the Watch button was built with, so a ready ad leaves its picture unchanged and
    // only the unavailable case swaps it.
    d->avaiableSprite = "shell/dialog_button_yes";
    d->unavailableSprite = "shell/dialog_button_off";
    return d->gameObject();
}

}  // namespace

void RewardedDialog::Methods(engine::MethodTable<RewardedDialog>& m) {
    Dialog::Methods(m);
    m.add("ConfirmClick", &RewardedDialog::ConfirmClick);
    m.add("CancelClick", &RewardedDialog::CancelClick);
}

void RewardedDialog::Register(engine::World& world) { world.templates().add(kTemplate, build); }

void RewardedDialog::Start() {
    Dialog::Start();
    // Only a warning: the dialog still opens, since showAvailability skips whichever parts are
    // absent.
    if (!statusText || !confirmButton || !confirmButtonImage)
        engine::logWarning("RewardedDialog: its template lacks the status text or the confirm button");
    const Tavik::AdHelper* ads = Tavik::AdHelper::instance.get();
    // Readiness is read once, as the dialog starts. Without an ad helper it counts as not ready,
    // so the status line shows and Watch is disabled.
    showAvailability(ads && ads->IsRewardedAdReady());
}

// The status line and the button are opposites: the text is visible exactly when Watch cannot be
// pressed. Each reference is tested on its own, so one absent part does not stop the others from
// updating.
void RewardedDialog::showAvailability(bool ready) {
    if (engine::GameObject* s = statusText.get()) s->setActive(!ready);
    if (engine::Button* b = confirmButton.get()) b->setInteractable(ready);
    if (engine::Image* i = confirmButtonImage.get()) i->setSprite(ready ? avaiableSprite : unavailableSprite);
}

void RewardedDialog::ConfirmClick() {
    // Ignores taps once closing has begun, so a double tap on Watch raises the event, and with it
    // the request for a video, only once.
    if (IsClosing()) return;
    Sound::PlayButtonSound(ButtonSoundType::Default);
    OnConfirmClick.raise();
    Close();
}

// Closes without raising OnConfirmClick, so a listener for the hint hears nothing from a cancel.
void RewardedDialog::CancelClick() {
    if (IsClosing()) return;
    Sound::PlayButtonSound(ButtonSoundType::Default);
    Close();
}

}  // namespace RilvoBall
