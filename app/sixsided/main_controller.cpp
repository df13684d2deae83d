/*
 * Runs one play of a level, from loading it to the dialog at its end. OnStart loads the level into
 * the tile region, whose onComplete leads to OnComplete; that saves progress and, once the board
 * has faded, OnCompleteDelayed tries an interstitial or goes straight to the dialog. The hint
 * button follows a separate path through a confirm dialog and a rewarded ad. waitingForAd_ and
 * completeShown_ tie the end together, so that several possible triggers open one dialog per
 * completion.
 */
#include "sixsided/main_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "sdk/i18n/localization.h"
#include "services/ad_helper.h"
#include "services/ad_policy.h"
#include "services/analytics_helper.h"
#include "services/sound.h"
#include "shell/secure_prefs.h"
#include "shell/app_utils.h"
#include "shell/back_key.h"
#include "shell/screen_fader.h"
#include "shell/delayed_call.h"
#include "shell/dialog_controller.h"
#include "sixsided/level_end_rules.h"
#include "sixsided/level_state_prefs.h"
#include "sixsided/piece.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/tile_region.h"
#include "sixsided/world_progress_prefs.h"
#include "slidingball/rewarded_dialog.h"

namespace HivoPuzzle {

// Calls made by name, such as the repeating one in OnStart, find their method here; renaming an
// entry means changing those strings too.
void MainController::Methods(engine::MethodTable<MainController>& m) {
    m.add("UpdateHintButtonEnable", &MainController::UpdateHintButtonEnable);
    m.add("ShowHint", &MainController::ShowHint);
    m.add("Replay", &MainController::Replay);
    m.add("OnCompleteDelayed", &MainController::OnCompleteDelayed);
}

void MainController::OnCreated() {
    BaseController::OnCreated();
    instance = this;
}

// Each connection is kept so that OnDisable can remove it; the callbacks capture this and must not
// outlive the controller's active time.
void MainController::OnEnable() {
    confirm_ = RilvoBall::RewardedDialog::OnConfirmClick.add([this] { ShowHintRewardedAd(); });
    if (Tavik::AdHelper* ads = Tavik::AdHelper::instance.get()) {
        earned_ = ads->OnRewardAdUserEarned.add([this] { OnHintRewardEarned(); });
        closed_ = ads->OnInterstitialAdClosed.add([this] { AdHelper_OnInterstitialAdClosed(); });
        impression_ = ads->OnOnInterstitialAdImpression.add([this] { OnInterstitialImpression(); });
        click_ = ads->OnOnInterstitialAdClicked.add([this] { OnInterstitialClick(); });
    }
}

void MainController::OnDisable() {
    RilvoBall::RewardedDialog::OnConfirmClick.remove(confirm_);
    // Looked up again rather than remembered, because the helper may no longer exist by now.
    if (Tavik::AdHelper* ads = Tavik::AdHelper::instance.get()) {
        ads->OnRewardAdUserEarned.remove(earned_);
        ads->OnInterstitialAdClosed.remove(closed_);
        ads->OnOnInterstitialAdImpression.remove(impression_);
        ads->OnOnInterstitialAdClicked.remove(click_);
    }
    confirm_ = earned_ = closed_ = impression_ = click_ = {};
}

void MainController::OnStart() {
    BaseController::OnStart();
    if (auto* analytics = Tavik::AnalyticsHelper::instance.get()) analytics->SetCurrentScreen("GamePlayLevelHivo");
    if (Tavik::AdHelper* ads = Tavik::AdHelper::instance.get()) {
        // Loaded ahead of need, so an ad can be ready by the time a hint or the level's end asks
        // for one.
        if (!ads->IsInterstitialAdReady()) ads->LoadInterstitial();
        if (!ads->IsRewardedAdReady()) ads->LoadRewardedAd();
    }
    level = PuzzleState::currentLevel;
    world = PuzzleState::currentWorld;
    std::optional<GameLevel> asset = LoadGameLevel("HivoLevels/Level_" + std::to_string(level));
    // Play starts with an empty record; OnComplete stores the one the region has by then.
    levelPrefs = LevelPrefs{};
    TileRegion* region = tileRegion.get();
    bool built = false;
    if (asset && region) {
        gameLevel = *asset;
        region->levelPrefs = levelPrefs;
        // The record and the callback are in place before Load, so nothing the region does from
        // then on can miss them.
        region->onComplete = [this](int tiles) { OnComplete(tiles); };
        built = region->Load(gameLevel);
    }
    if (!built) {
        ReportMissingLevel();
        // Leaving here keeps an unplayable level from counting as a play and from starting the
        // hint button's timer.
        return;
    }
    PuzzleState::isPlaying = true;
    if (levelText) levelText->setText(sdk::Localization::get("level") + " " + std::to_string(level));
    LevelStatePrefs::IncreasePlayCount(world, level);
    // Runs at once and then every second, because an ad can become ready at any time during play.
    invokeRepeating("UpdateHintButtonEnable", 0, 1);
}

void MainController::ReportMissingLevel() {
    PuzzleState::isPlaying = false;
    engine::logWarning("MainController: level " + std::to_string(level) + " cannot be played; back to level selection");
    // Serves both as the dialog's OK action and as the fallback when no dialog can be shown, so
    // the player is not left on an empty board.
    auto back = [] { AppUtils::LoadScene(2, true); };
    DialogController* dialogs = DialogController::instance.get();
    if (!dialogs || !dialogs->ShowOkDialog(sdk::Localization::get("level") + " " + std::to_string(level),
                                           sdk::Localization::get("hex_level_missing"), back,
                                           DialogShow::REPLACE_CURRENT))
        back();
}

void MainController::UpdateHintButtonEnable() {
    const Tavik::AdHelper* ads = Tavik::AdHelper::instance.get();
    // Without an ad helper the button counts as not ready: it is disabled and shows the off
    // picture.
    const bool ready = ads && ads->IsRewardedAdReady();
    if (engine::Button* b = hintButton.get()) b->setInteractable(ready);
    if (engine::Image* i = hintButtonImage.get()) i->setSprite(ready ? hintButtonImageOn : hintButtonImageOff);
}

// The button only asks. Confirming fires OnConfirmClick, which runs ShowHintRewardedAd, and the
// hint itself comes from OnHintRewardEarned once the reward is earned.
void MainController::ShowHint() {
    Sound::PlayButtonSound(ButtonSoundType::Default);
    if (DialogController* dialogs = DialogController::instance.get())
        dialogs->ShowDialog(DialogType::RewardedConfirm, DialogShow::REPLACE_CURRENT);
}

void MainController::AddHint(int count) { PuzzleState::hints().Add(count); }

void MainController::ShowHintRewardedAd() {
    Tavik::AdHelper* ads = Tavik::AdHelper::instance.get();
    // Checked again because the ad's readiness may have changed while the confirm dialog was open.
    if (ads && ads->IsRewardedAdReady()) ads->ShowRewardedAd();
}

void MainController::OnHintRewardEarned() {
    if (TileRegion* region = tileRegion.get()) region->ShowHint();
}

void MainController::AdHelper_OnInterstitialAdClosed() {
    // A close that arrives when no level end is waiting must not open the complete dialog.
    if (waitingForAd_) ShowCompleteDialog();
}

void MainController::OnInterstitialImpression() {
    if (auto* a = Tavik::AnalyticsHelper::instance.get()) a->LogEvent("AdImpression_GameOver_jigsaw");
}

void MainController::OnInterstitialClick() {
    if (auto* a = Tavik::AnalyticsHelper::instance.get()) a->LogEvent("AdClick_GameOver_jigsaw");
}

void MainController::OnComplete(int tileCount) {
    PuzzleState::isPlaying = false;
    // Allows one complete dialog for this completion; without the reset, finishing again after a
    // replay would show none.
    completeShown_ = false;
    // The region worked on its own copy since OnStart, so the record is fetched back before
    // saving.
    if (TileRegion* region = tileRegion.get()) levelPrefs = region->levelPrefs;
    LevelStatePrefs::SetLevelData(world, level, ToJson(levelPrefs));
    // With 7 unlocked, completing 7 unlocks 8, while completing 3 again changes nothing.
    if (auto next = LevelEnd::UnlockAfterCompleting(WorldProgressPrefs::GetUnlockedLevel(world), level))
        WorldProgressPrefs::SetUnlockedLevel(world, *next);
    // Counted before the delay, so OnCompleteDelayed already includes this completion.
    engine::Prefs::SetInt(kPlayCountKey, engine::Prefs::GetInt(kPlayCountKey, 0) + 1);
    // On disk now rather than by the store's delayed write: an app killed as the board fades keeps the level.
    SecurePrefs::Save();
    // Waits for the fade to end: 30 tiles take 30 * 0.03 + 0.7 = 1.6 s.
    DelayedCall::Schedule(this, LevelEnd::CompleteDelaySeconds(tileCount), [this] { OnCompleteDelayed(); });
    Sound::PlayEffect(SoundType::Complete);
}

void MainController::OnCompleteDelayed() {
    const int count = engine::Prefs::GetInt(kPlayCountKey, 0);
    // From the third completion since the last interstitial the count alone decides; at 1 or 2 the
    // pacing rule is asked. If no ad can be shown, the count is kept, so the next completion tries
    // again.
    if (LevelEnd::ShouldTryInterstitial(count, [] { return AdPolicy::IsInterstitialAdDue(); }) &&
        AdPolicy::TryShowInterstitialAd()) {
        engine::Prefs::SetInt(kPlayCountKey, 0);
        // The complete dialog follows the interstitial's close; if that never comes, a wait or a resume opens it.
        waitingForAd_ = true;
        // Real time, so the wait still runs out if the game's time scale is stopped.
        adShownAt_ = engine::Time::unscaledTime();
        return;
    }
    if (LevelEnd::ShouldAskRating(level)) AdPolicy::RequestRating();
    ShowCompleteDialog();
}

void MainController::Update() {
    // The back key pauses the game; with a dialog open, the dialog takes it.
    if (BackKey::Pressed() && !DialogController::IsDialogShowing() &&
        !(ScreenFader::instance && ScreenFader::instance->isChangingScene())) {
        // Marks the press as used, so that no other reader of the back key acts on it as well.
        BackKey::Consume();
        if (DialogController* dialogs = DialogController::instance.get())
            dialogs->ShowDialog(DialogType::HivoLevelPause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    }
    if (waitingForAd_ && engine::Time::unscaledTime() - adShownAt_ >= LevelEnd::kInterstitialWaitSeconds) {
        engine::logWarning("MainController: the interstitial did not report its close; showing the level's end");
        ShowCompleteDialog();
    }
}

void MainController::OnAppPause(bool paused) {
    BaseController::OnAppPause(paused);
    // Returning to the app while still waiting counts as the ad being over, even without its close
    // event.
    if (!paused && waitingForAd_) ShowCompleteDialog();
}

// Reached from the ad's close, the timeout, a resume, or directly when no ad was shown. Clearing
// the wait first stops the timeout check in Update, and completeShown_ turns away whichever
// trigger comes second.
void MainController::ShowCompleteDialog() {
    waitingForAd_ = false;
    if (completeShown_) return;
    completeShown_ = true;
    if (DialogController* dialogs = DialogController::instance.get())
        dialogs->ShowDialog(DialogType::Complete, DialogShow::REPLACE_CURRENT);
}

void MainController::Replay() {
    PuzzleState::isPlaying = true;
    // Drops a pending wait, so a late close or the timeout cannot open the complete dialog over
    // the restarted board.
    waitingForAd_ = false;
    if (TileRegion* region = tileRegion.get())
        for (auto& piece : region->pieces)
            if (Piece* p = piece.get()) p->MoveToBottom();
    Sound::PlayEffect(SoundType::Replay);
}

}  // namespace HivoPuzzle
