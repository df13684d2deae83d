#include "shell/home_scene_spine.h"

#include "services/ad_helper.h"
#include "services/analytics_helper.h"
#include "services/scene_audio.h"
#include "shell/cgame_state.h"
#include "shell/config_controller.h"
#include "shell/donot_destroy_on_load.h"
#include "shell/first_scene_controller.h"
#include "shell/game_master.h"
#include "shell/game_time_manager.h"
#include "shell/job_worker.h"
#include "shell/quit_game.h"

// Each keeps itself across scene loads. Only the missing ones are made: a second copy would destroy its own
// object, and with it anything sharing that object.
void ensureKeptServices(engine::World& world) {
    if (!GameMaster::instance) world.createObject("GameMaster")->addComponent<GameMaster>();
    if (!DonotDestroyOnLoad::instance) world.createObject("DonotDestroyOnLoad")->addComponent<DonotDestroyOnLoad>();
    if (!GameTimeManager::instance) world.createObject("GameTimeManager")->addComponent<GameTimeManager>();
    if (!Tavik::AdHelper::instance) world.createObject("AdHelper")->addComponent<Tavik::AdHelper>();
    if (!Tavik::AnalyticsHelper::instance)
        world.createObject("AnalyticsHelper")->addComponent<Tavik::AnalyticsHelper>();
}

void buildHomeSceneSpine(engine::World& world) {
    // Copies from an earlier visit would only destroy themselves again.
    ensureKeptServices(world);
    world.createObject("ConfigController")->addComponent<ConfigController>();
    world.createObject("JobWorker")->addComponent<JobWorker>();
    buildHomeAudio(world);
    engine::GameObject* first = world.createObject("FirstSceneController");
    first->addComponent<FirstSceneController>();
    first->addComponent<CGameState>();
    first->addComponent<QuitGame>();
}
