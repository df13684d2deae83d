#pragma once
// Reports how long the app has run: "PlayTime5", "PlayTime10", "PlayTime30" and "PlayTime60" after 5, 10, 30
// and 60 minutes of game time from its start, once per run. One instance, kept across scene loads.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class GameTimeManager : public engine::Component {
public:
    static engine::Ref<GameTimeManager> instance;

    static void Methods(engine::MethodTable<GameTimeManager>& m) {
        m.routine("PlayTimeRoutine", &GameTimeManager::PlayTimeRoutine);
    }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    engine::Routine PlayTimeRoutine();

private:
    static void LogPlayTime(const char* name);
    bool duplicate_ = false;
};
