/*
 * Runs one play of a level from loading to the win dialog. OnStart connects to the board's two
 * events and loads the level; the board then reports first the connected run, which saves
 * progress, and later the ball's arrival, which counts the play and, after a delay, leads to an ad
 * or straight to the win dialog. Progress and the play count live in stored preferences, so they
 * carry over from one play to the next.
 */
#include "slidingball/main_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "services/ad_helper.h"
#include "services/ad_policy.h"
#include "services/analytics_helper.h"
#include "services/sound.h"
#include "shell/app_utils.h"
#include "shell/delayed_call.h"
#include "shell/dialog_controller.h"
#include "slidingball/ball_level_loader.h"
#include "slidingball/ball_progress.h"
#include "slidingball/board.h"
#include "slidingball/hint_chain.h"
#include "slidingball/level_flow.h"

namespace RilvoBall {

void MainController::OnCreated() {
    BaseController::OnCreated();
    instance = this;
}

// The listeners are connected before the board loads, so nothing it raises from then on is missed.
// The continue keys are written only after the level and the board were both found; a level that
// fails to load leaves the earlier continue point as it was.
void MainController::OnStart() {
    BaseController::OnStart();
    const std::string mode = BallProgress::GetCurrentMode();
    const int world = BallProgress::GetCurrentWorld();
    const int level = BallProgress::GetCurrentLevel();
    std::optional<Level> loaded = BallLevelLoader::LoadLevel(mode, world, level);
    Board* board = Board::instance.get();
    if (!loaded || !board) {
        reportMissingLevel(level);
        return;
    }
    listen(board->onComplete, [this] { OnComplete(); });
    listen(board->onBallToGoal, [this] { OnBallToGoal(); });
    board->LoadLevel(*loaded);
    BallProgress::SetContinuePlayMode(mode);
    BallProgress::SetContinuePlayWorld(world);
    BallProgress::SetContinuePlayLevel(level);
    BallLevelLoader::LevelStartHook();
    // Polled from the start and then once a second, because a rewarded ad can become ready at any
    // moment while the level is played.
    invokeRepeating("UpdateHintButtonEnable", 0, 1);
    if (auto* analytics = Tavik::AnalyticsHelper::instance.get()) analytics->SetCurrentScreen(kScreenName);
    if (auto* ads = Tavik::AdHelper::instance.get()) {
        if (!ads->IsInterstitialAdReady()) ads->LoadInterstitial();
        if (!ads->IsRewardedAdReady()) ads->LoadRewardedAd();
    }
}

void MainController::reportMissingLevel(int level) {
    engine::logError("RilvoBall MainController: level " + std::to_string(level) + " could not be loaded");
    // Nothing to play: input stays locked and the player goes back to the list.
    isComplete = true;
    // Serves both as the dialog's callback and as the direct way out when there is no dialog
    // controller or it does not show the dialog, so the player is never left on an empty board.
    auto back = [] { AppUtils::LoadScene(kSelectionScene, true); };
    DialogController* dialogs = DialogController::instance.get();
    if (!dialogs || !dialogs->ShowOkDialog("Level missing",
                                           "Level " + std::to_string(level + 1) + " could not be loaded.", back,
                                           DialogShow::REPLACE_CURRENT))
        back();
}

// The connections last only while this component is enabled; OnDisable drops them. The close event
// is what continues the flow that afterBallToGoal leaves when an ad is shown.
void MainController::OnEnable() {
    Tavik::AdHelper* ads = Tavik::AdHelper::instance.get();
    if (!ads) return;
    adClosed_ = ads->OnInterstitialAdClosed.addScoped([this] { showWin(); });
    adImpression_ = ads->OnOnInterstitialAdImpression.addScoped([] {
        if (auto* a = Tavik::AnalyticsHelper::instance.get()) a->LogEvent("AdImpression_GameOver_rilvo");
    });
    adClicked_ = ads->OnOnInterstitialAdClicked.addScoped([] {
        if (auto* a = Tavik::AnalyticsHelper::instance.get()) a->LogEvent("AdClick_GameOver_rilvo");
    });
}

void MainController::OnDisable() {
    adClosed_.reset();
    adImpression_.reset();
    adClicked_.reset();
}

void MainController::UpdateHintButtonEnable() {
    Tavik::AdHelper* ads = Tavik::AdHelper::instance.get();
    Board* board = Board::instance.get();
    // A missing board, hint region or HintChain counts as a hint not yet earned, which leaves the
    // button to depend on the ad alone.
    const HintChain* hints = board && board->hintRegion ? board->hintRegion->getComponent<HintChain>() : nullptr;
    const bool on = HintButtonEnabled(ads && ads->IsRewardedAdReady(), hints && hints->usedHint);
    if (hintButton) hintButton->setInteractable(on);
    if (hintButtonImage) hintButtonImage->setSprite(on ? hintButtonImageOn : hintButtonImageOff);
}

// With level 5 unlocked, solving 5 stores 6, while replaying 3 leaves 5 in place. After the last
// level the continue world and level are not moved, so they keep the values OnStart wrote for this
// level.
void MainController::OnComplete() {
    isComplete = true;
    const int level = BallProgress::GetCurrentLevel();
    const int unlocked = BallProgress::GetCurrentUnlockedLevel();
    if (UnlockedAfterSolve(level, unlocked) != unlocked) BallProgress::SetCurrentUnlockedLevel(level + 1);
    BallProgress::SetContinuePlayMode(BallProgress::GetCurrentMode());
    if (HasLevelAfter(level, BallConfig::levelCount)) {
        BallProgress::SetContinuePlayWorld(BallProgress::GetCurrentWorld());
        BallProgress::SetContinuePlayLevel(level + 1);
    }
    // On disk now rather than by the store's delayed write: an app killed while the ball runs keeps the solve.
    engine::Prefs::Save();
}

void MainController::OnBallToGoal() {
    // Counted before the delay, so afterBallToGoal reads a count that already includes this play.
    engine::Prefs::SetInt(kRollPlayCountKey, engine::Prefs::GetInt(kRollPlayCountKey, 0) + 1);
    // The stars of the run, stored by the board just before, reach the disk with the count.
    engine::Prefs::Save();
    DelayedCall::Schedule(this, kWinDelay, [this] { afterBallToGoal(); });
}

// A count of 3 or more goes straight to trying an ad; at 1 or 2 the time rule is asked first. The
// count returns to 0 only when an ad was really shown, so after a failed try the next level end
// tries again. In that case the flow falls through to the rating and the win dialog.
void MainController::afterBallToGoal() {
    const int count = engine::Prefs::GetInt(kRollPlayCountKey, 0);
    if (WantsInterstitial(count, [] { return AdPolicy::IsInterstitialAdDue(); }) && AdPolicy::TryShowInterstitialAd()) {
        engine::Prefs::SetInt(kRollPlayCountKey, 0);
        return;  // the win dialog follows the ad's close
    }
    if (WantsRating(BallProgress::GetCurrentLevel())) AdPolicy::RequestRating();
    showWin();
}

// Reached from afterBallToGoal when no ad was shown, or from the ad's close event when one was.
// The sound does not depend on the dialog controller being there.
void MainController::showWin() {
    if (DialogController* dialogs = DialogController::instance.get())
        dialogs->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
    if (Sound* sound = Sound::instance.get()) sound->Play(SoundType::Win, 1.f);
}

}  // namespace RilvoBall
