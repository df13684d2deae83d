/*
 * Start launches one routine that sleeps between milestones and reports each through LogPlayTime,
 * to the debug log and, when the helper exists, to analytics.
 */
#include "shell/game_time_manager.h"

#include <string>

#include "engine/core/log.h"
#include "services/analytics_helper.h"
#include "shell/kept_instance.h"

engine::Ref<GameTimeManager> GameTimeManager::instance;

// Remembered for Start, so that a second copy cannot report the same milestones again.
void GameTimeManager::Awake() { duplicate_ = !KeepSingleInstance(this, instance); }

void GameTimeManager::Start() {
    if (!duplicate_) startRoutine("PlayTimeRoutine");
}

void GameTimeManager::OnApplicationPause(bool paused) {
    engine::logDebug(std::string("OnApplicationPause: ") + (paused ? "True" : "False"));
}

void GameTimeManager::LogPlayTime(const char* name) {
    engine::logDebug(name);
    if (Tavik::AnalyticsHelper* analytics = Tavik::AnalyticsHelper::instance.get()) analytics->LogEvent(name);
}

engine::Routine GameTimeManager::PlayTimeRoutine() {
    // Each wait counts from the previous milestone: 5 + 5 + 20 + 30 minutes add up to 60.
    co_await engine::WaitSeconds{300};
    LogPlayTime("PlayTime5");
    co_await engine::WaitSeconds{60 * 5};
    LogPlayTime("PlayTime10");
    co_await engine::WaitSeconds{60 * 20};
    LogPlayTime("PlayTime30");
    co_await engine::WaitSeconds{60 * 30};
    LogPlayTime("PlayTime60");
}
