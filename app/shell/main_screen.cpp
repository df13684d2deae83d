#include "shell/main_screen.h"

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/drobix_scenes.h"
#include "fallingbricks/game_save_data.h"
#include "services/ad_helper.h"
#include "services/analytics_helper.h"
#include "shell/app_utils.h"
#include "shell/button_tap.h"
#include "shell/config_controller.h"
#include "shell/game_controller.h"
#include "shell/secure_prefs.h"
#include "sixsided/world_progress_prefs.h"
#include "slidingball/ball_progress.h"

namespace {

constexpr const char* kLockSuffix = "-lock";
constexpr const char* kEndlessButtons[] = {"Menu-Endless/btn-play-plus", "Menu-Endless/btn-play-Hivo",
                                           "Menu-Endless/btn-play-Drobix"};
constexpr const char* kLevelButtons[] = {"Menu-Level/btn-play-HivoLevel", "Menu-Level/btn-play-Rilvo"};

constexpr int kSixSidedLevelSelectionScene = 2;
constexpr int kSlidingTileLevelSelectionScene = 4;

void screen(std::string_view name) {
    if (auto* a = Tavik::AnalyticsHelper::instance.get()) a->SetCurrentScreen(name);
}

void selectMode(std::string_view mode) {
    if (auto* a = Tavik::AnalyticsHelper::instance.get()) a->SelectContent("mode", mode);
}

void setLabel(engine::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

// The stored int, or def when absent. A value of another type is logged and reads as def: the store answers a
// read of another type with the default, which two defaults tell apart.
int storedInt(const std::string& key, int def) {
    if (!engine::Prefs::HasKey(key)) return def;
    int a = engine::Prefs::GetInt(key, 0);
    if (a != engine::Prefs::GetInt(key, -1)) {
        engine::logWarning("MainScreen: '" + key + "' does not hold a number; reading " + std::to_string(def));
        return def;
    }
    return a;
}

}  // namespace

bool MainScreen::acceptTap() {
    return AcceptButtonTap(kTouchBlock);
}

engine::GameObject* MainScreen::openWindow(const std::string& name) {
    GameController* gc = GameController::instance.get();
    if (!gc) {
        engine::logError("MainScreen: no window stack to open " + name + " on");
        return nullptr;
    }
    return gc->SpawnUIScreen(name, true);
}

void MainScreen::showUnlocked(std::string_view path, bool unlocked) {
    std::string button(path);
    if (engine::GameObject* b = gameObject()->find(button)) b->setActive(unlocked);
    if (engine::GameObject* lock = gameObject()->find(button + kLockSuffix)) lock->setActive(!unlocked);
}

void MainScreen::Start() {
    screen("MainScreen");
    if (GameController* gc = GameController::instance.get()) gc->PushWindow(gameObject());

    bool locked = storedInt(kModeLockedKey, 1) == 1;
    if (locked) engine::logDebug("MainScreen Start modeLocked");
    for (const char* b : kEndlessButtons) showUnlocked(b, !locked);
    for (const char* b : kLevelButtons) showUnlocked(b, !locked);
    if (!locked) {
        if (Tavik::AdHelper* ads = Tavik::AdHelper::instance.get()) {
            ads->LoadAndShowBannerAd();
            if (!ads->IsInterstitialAdReady()) ads->LoadInterstitial();
            if (!ads->IsRewardedAdReady()) ads->LoadRewardedAd();
        }
    }

    int best = 0;
    fillProgress(best);

    if (engine::GameObject* hint = unlockLevelModeHint ? unlockLevelModeHint->gameObject() : nullptr)
        hint->setActive(false);
    bool noLevelWon = HivoPuzzle::WorldProgressPrefs::GetUnlockedLevel(1) == 1 &&
                      RilvoBall::BallProgress::GetCurrentUnlockedLevel() == 0;
    if (noLevelWon) {
        bool open = best > kUnlockScore;
        if (!open && unlockLevelModeHint) unlockLevelModeHint->gameObject()->setActive(true);
        for (const char* b : kLevelButtons) showUnlocked(b, open);
    }
    if (btnReview) btnReview->setActive(best > kUnlockScore);
}

void MainScreen::fillProgress(int& classicBest) {
    GameDataManager* data = GameDataManager::instance.get();
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    classicBest = data ? data->getBestScore() : 0;
    const struct {
        GamePlayModeType mode;
        engine::Text* label;
    } modes[] = {{GamePlayModeType::classic, textProgressClassic.get()},
                 {GamePlayModeType::plus, textProgressPlus.get()},
                 {GamePlayModeType::hivo, textProgressHivo.get()}};
    for (const auto& m : modes) {
        GamePlay::GamePlayMode = m.mode;
        int current = data ? data->getCurrentScore() : 0;
        int best = storedInt("bestscore_" + std::string(ModeName(m.mode)), 0);
        setLabel(m.label, ScoreText(current, best));
    }

    SecurePrefs::encryptValues = true;
    setLabel(textProgressDrobix.get(),
             ScoreText(Drobix::GameSaveData::GetSavedTotalScore(), Drobix::BlockGameSettings::GetHighScore()));
    setLabel(textProgressLevelHivo.get(), std::to_string(HivoPuzzle::WorldProgressPrefs::GetUnlockedLevel(1) - 1) + "/250");
    setLabel(textProgressLevelRilvo.get(), std::to_string(RilvoBall::BallProgress::GetCurrentUnlockedLevel()) + "/240");
}

void MainScreen::OnPlayClassicButtonPressed() {
    if (!acceptTap()) return;
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    engine::Prefs::SetInt(kModeLockedKey, 0);
    if (storedInt(kClassicPlayedKey, 0) == 1) {
        screen("GamePlayClassic");
        openWindow("GamePlay");
    } else {
        engine::Prefs::SetInt(kClassicPlayedKey, 1);
        if (GameDataManager* data = GameDataManager::instance.get()) data->isHelpRunning = 1;
        openWindow("GamePlay_help");
        screen("GamePlayTutorial");
    }
    selectMode("classic");
}

void MainScreen::OnPlayPlusButtonPressed() {
    if (!acceptTap()) return;
    // Set before either window opens, so the intro's way into the game finds the plus mode in force.
    GamePlay::GamePlayMode = GamePlayModeType::plus;
    if (storedInt(kPlusPlayedKey, 0) == 1) {
        screen("GamePlayPlus");
        openWindow("GamePlay");
    } else {
        openWindow("PlusModeIntroScreen");
        engine::Prefs::SetInt(kPlusPlayedKey, 1);
    }
    selectMode("plus");
}

void MainScreen::OnPlayHivoButtonPressed() {
    if (!acceptTap()) return;
    GamePlay::GamePlayMode = GamePlayModeType::hivo;
    if (engine::GameObject* window = openWindow("GamePlay_hivo")) window->setName("GamePlay");
    screen("GamePlayHivo");
    selectMode("hivo");
}

void MainScreen::OnPlayDrobixPressed() {
    if (!acceptTap()) return;
    AppUtils::LoadScene(Drobix::Scenes::kHome, false);
    screen("GamePlayDrobix");
    selectMode("drobix");
}

void MainScreen::OnPlayRilvoBallPressed() {
    if (!acceptTap()) return;
    AppUtils::LoadScene(kSlidingTileLevelSelectionScene, false);
    selectMode("levelRilvo");
}

void MainScreen::OnPlayHivoLevelPressed() {
    if (!acceptTap()) return;
    AppUtils::LoadScene(kSixSidedLevelSelectionScene, false);
    selectMode("levelHivo");
}

void MainScreen::OnReviewPressed() {
    if (!acceptTap()) return;
    AppUtils::OpenStorePage();
    if (auto* a = Tavik::AnalyticsHelper::instance.get()) a->LogEvent("clickRate");
}

void MainScreen::OnMorePressed() {
    if (!acceptTap()) return;
    AppUtils::OpenURL(ConfigController::Config().developerLinkGooglePlay);
}

void MainScreen::OnQuitPressed() {
    if (!acceptTap()) return;
    if (GameController* gc = GameController::instance.get()) gc->OnCloseButtonPressed();
}
