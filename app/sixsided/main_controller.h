#pragma once
// MainController: the game screen of the six-sided game (scene 3). It loads the level chosen in level selection
// into the board, keeps the hint button in step with a rewarded video being ready, and runs the level's end:
// progress and counters, the board's fade, then an interstitial or a rating request, then the complete dialog.
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sixsided/base_controller.h"
#include "sixsided/game_level.h"
#include "sixsided/model/level_prefs.h"

namespace HivoPuzzle {

class TileRegion;

class MainController : public BaseController {
public:
    static constexpr const char* kPlayCountKey = "levelHivoPlayCount";
    static inline engine::Ref<MainController> instance;
    // "UpdateHintButtonEnable" (repeated every second), "ShowHint" (the hint button), "Replay".
    static void Methods(engine::MethodTable<MainController>& m);

    engine::Ref<TileRegion> tileRegion;
    engine::Ref<engine::GameObject> hintPieces;
    GameLevel gameLevel;
    int level = 1;
    int world = 1;
    LevelPrefs levelPrefs;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> hintButtonImage;
    engine::Ref<engine::Button> hintButton;
    std::string hintButtonImageOn, hintButtonImageOff;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateHintButtonEnable();
    // The hint button: the rewarded-hint question.
    void ShowHint();
    void AddHint(int count);
    // Every board cell is covered; tileCount tiles fade out.
    void OnComplete(int tileCount);
    void OnCompleteDelayed();
    // The level from its start again: every placed piece back to the tray.
    void Replay();
    void ProcessLevelGift() {}

    // The level end is waiting for a shown interstitial to close.
    bool IsWaitingForInterstitial() const { return waitingForAd_; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

private:
    void ShowHintRewardedAd();
    void OnHintRewardEarned();
    void AdHelper_OnInterstitialAdClosed();
    void OnInterstitialImpression();
    void OnInterstitialClick();
    // The complete dialog, once per level end.
    void ShowCompleteDialog();
    // The level asset is missing or broken: say so, then back to level selection.
    void ReportMissingLevel();

    engine::Connection confirm_, earned_, closed_, impression_, click_;
    bool waitingForAd_ = false;
    bool completeShown_ = false;
    double adShownAt_ = 0;  // real seconds since start, when the level end's interstitial was shown
};

}  // namespace HivoPuzzle
