#pragma once
// RilvoBall.RewardedDialog: the question in front of a rewarded video ("watch a video for a hint?"), shared by
// the level games. It pays nothing itself: confirming raises the static OnConfirmClick, and the game that
// listens shows the video and pays on the ads helper's earned-reward event. When no video is ready as it
// opens, the status text says so and the confirm button is greyed out and refuses taps.
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/dialog.h"

namespace engine {
class World;
}

namespace RilvoBall {

class RewardedDialog : public Dialog {
public:
    // Template path of the shared dialog (its slot is DialogType::RewardedConfirm).
    static constexpr const char* kTemplate = "Dialogs/RewardedConfirm";
    // "ConfirmClick" and "CancelClick", bound to the template's buttons.
    static void Methods(engine::MethodTable<RewardedDialog>& m);
    // Registers the template at kTemplate.
    static void Register(engine::World& world);

    engine::Ref<engine::GameObject> statusText;  // shown only while no video is ready
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Image> confirmButtonImage;
    std::string avaiableSprite;     // sprite keys of the confirm button
    std::string unavailableSprite;
    // Confirmed: the listener shows the video. Static, so the listening game needs no reference to the dialog.
    static inline engine::Event<> OnConfirmClick;

    void Start() override;
    // The click, OnConfirmClick, then the close. Ignored once the dialog is closing, so a second tap during
    // the closing animation cannot ask for a second video.
    void ConfirmClick();
    void CancelClick();

private:
    // Reflects whether a video is ready (the ads helper's IsRewardedAdReady; none without a helper).
    void showAvailability(bool ready);
};

}  // namespace RilvoBall
