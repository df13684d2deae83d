// GamePlay's line clearing, scoring and game over.
#include "blockpuzzle/game_play.h"

#include "blockpuzzle/game_data_manager.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

engine::Routine GamePlay::CheckForRowColumn() {
    engine::logDebug("CheckForRowColumn");
    co_await engine::WaitFrames{1};
}

engine::Routine GamePlay::RemoveLines(int) { co_return; }

engine::Routine GamePlay::UpdateScore(int points) {
    Score += points;
    if (!isHelpScreen()) {
        engine::Prefs::SetInt("lastscore_" + modeName(), Score);
        if (GameDataManager* data = GameDataManager::instance.get()) data->setCurrentScore(Score);
    }
    if (txtScore) txtScore->setText(std::to_string(Score));
    co_return;
}

engine::Routine GamePlay::AnimateScoreText(int, int) { co_return; }

engine::Routine GamePlay::ShowScorePopup(int, float) { co_return; }

void GamePlay::NotifyHelpLineComplete(std::string) {}

void GamePlay::CheckForRestObjectPlacing() { engine::logDebug("CheckForRestObjectPlacing"); }

engine::Routine GamePlay::LoadGameOver(std::string) { co_return; }

void GamePlay::AdHelper_OnInterstitialAdClosed() {}

void GamePlay::OnInterstitialImpression() {}

void GamePlay::OnInterstitialClick() {}
