/*
 * Closes a finished game: showing the window wipes that game from the saved data, setScore
 * displays the result, and the buttons lead on to the home screen or a new game. Because the wipe
 * happens first, the score has to arrive as an argument of setScore and cannot be read back from
 * the saved game.
 */
#include "blockpuzzle/game_over.h"

#include <string>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/line_rules.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "services/analytics_helper.h"
#include "shell/button_tap.h"
#include "shell/game_controller.h"

void GameOver::OnEnable() {
    // The mode in force, not gameMode: setScore has not run yet when the window is first shown.
    const GamePlayModeType mode = GamePlay::GamePlayMode;
    engine::Prefs::SetInt(LineRules::SessionBreakKey(mode), 0);
    if (GameDataManager* data = GameDataManager::instance.get()) {
        data->ResetGameData(mode);
        // ResetGameData changes the document only in memory; without this save a restart would
        // load the finished game again.
        data->saveData();
    } else {
        engine::logWarning("GameOver OnEnable: no saved-game manager, nothing reset");
    }
}

void GameOver::Start() {
    // leave goes back twice, counting on this window being on the stack above the game screen.
    if (GameController* gc = GameController::instance.get()) gc->PushWindow(gameObject());
}

void GameOver::setScore(GamePlayModeType mode, int score, int bestScore, const std::string& reason) {
    engine::logDebug("GameOver setScore: " + std::to_string(score) + ", best: " + std::to_string(bestScore) +
                     (reason.empty() ? std::string() : ", reason: " + reason));
    gameMode = mode;
    if (engine::Text* best = txtBestScore.get()) best->setText(std::to_string(bestScore));
    if (engine::Text* label = txtScore.get()) label->setText("");
    // A count still running from an earlier call would write to the same label.
    stopRoutine("UpdateScore");
    startRoutine("UpdateScore", score);
}

engine::Routine GameOver::UpdateScore(int score) {
    // The label can be destroyed during a wait, so the ref is tested again after each one.
    engine::Ref<engine::Text> label = txtScore;
    if (!label) co_return;
    label->transform()->setLocalScale({1.2f, 1.2f, 1.2f});
    const int step = LineRules::GameOverCountStep(score);
    // The wide counter cannot overflow when a step is added near the largest int. With score 25
    // and a step of 10 the loop shows 0, 10 and 20, and the line after it sets 25.
    for (long long count = 0; count <= score; count += step) {
        if (!label) co_return;
        label->setText(std::to_string(count));
        co_await engine::WaitSeconds{0.001f};
    }
    if (!label) co_return;
    label->setText(std::to_string(score));
    label->transform()->setLocalScale({1, 1, 1});
}

bool GameOver::buttonAllowed() {
    return AcceptButtonTap(0.3f);
}

// Closes this window, then the game screen under it.
void GameOver::leave() {
    GameController* gc = GameController::instance.get();
    if (!gc) return;
    gc->goWindowStackBack();
    gc->goWindowStackBack();
}

void GameOver::OnHomeButtonPressed() {
    if (!buttonAllowed()) return;
    // Closing comes before opening: leave goes back twice from the top of the stack, so a screen
    // opened earlier could be closed instead.
    leave();
    startHomeUI();
}

void GameOver::OnCloseButtonPressed() {
    if (!buttonAllowed()) return;
    leave();
    startHomeUI();
}

void GameOver::OnRetryButtonPressed() {
    if (!buttonAllowed()) return;
    leave();
    if (GameDataManager* data = GameDataManager::instance.get()) data->ResetGameData(GamePlay::GamePlayMode);
    startGameUI();
}

void GameOver::OnShareButtonPressed() {
    if (!buttonAllowed()) return;
    if (Tavik::AnalyticsHelper* analytics = Tavik::AnalyticsHelper::instance.get()) analytics->LogEvent("share");
}

void GameOver::startHomeUI() {
    if (GameController* gc = GameController::instance.get()) gc->SpawnUIScreen("MainScreen", true);
}

void GameOver::startGameUI() {
    GameController* gc = GameController::instance.get();
    if (!gc) return;
    // Classic and plus share the "GamePlay" screen; only hivo has its own.
    gc->SpawnUIScreen(GamePlay::GamePlayMode == GamePlayModeType::hivo ? "GamePlay_hivo" : "GamePlay", true);
}
