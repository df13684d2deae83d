#pragma once
// RilvoBall::MainController: the play scene. It loads the current level into the board, keeps the hint button
// live or greyed, marks the level complete and moves the progress on when the run connects, and, once the
// ball has arrived, shows an interstitial or asks for a rating before the win dialog. A level that cannot be
// loaded is reported in an ok dialog that leads back to the level selection.
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/base_controller.h"

namespace RilvoBall {

class MainController : public BaseController {
public:
    static constexpr const char* kScreenName = "GamePlayLevelRilvo";
    static constexpr const char* kRollPlayCountKey = "levelRollPlayCount";
    static constexpr float kWinDelay = 0.5f;
    static constexpr int kSelectionScene = 4;

    static inline engine::Ref<MainController> instance;

    static void Methods(engine::MethodTable<MainController>& m) {
        m.add("UpdateHintButtonEnable", &MainController::UpdateHintButtonEnable);
        m.add("SkipLevel", &MainController::SkipLevel);
    }

    bool isComplete = false;
    engine::Ref<engine::GameObject> hintTr;
    engine::Ref<engine::Image> hintButtonImage;
    engine::Ref<engine::Button> hintButton;
    std::string hintButtonImageOn, hintButtonImageOff;  // sprite keys

    // The run is connected: input locks, the next level unlocks, the continue keys move on.
    void OnComplete();
    // The ball is in the goal: count the play, then after 0.5 s the interstitial or the win dialog.
    void OnBallToGoal();
    // The hint button is live while a rewarded ad is ready or the hint is already earned.
    void UpdateHintButtonEnable();
    void SkipLevel() {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void showWin();
    void afterBallToGoal();
    void reportMissingLevel(int level);
    engine::ScopedConnection adClosed_, adImpression_, adClicked_;
};

}  // namespace RilvoBall
