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

void buildHomeSceneSpine(engine::World& world) {
    world.createObject("GameMaster")->addComponent<GameMaster>();
    world.createObject("DonotDestroyOnLoad")->addComponent<DonotDestroyOnLoad>();
    world.createObject("GameTimeManager")->addComponent<GameTimeManager>();
    world.createObject("AdHelper")->addComponent<Tavik::AdHelper>();
    world.createObject("AnalyticsHelper")->addComponent<Tavik::AnalyticsHelper>();
    world.createObject("ConfigController")->addComponent<ConfigController>();
    world.createObject("JobWorker")->addComponent<JobWorker>();
    buildHomeAudio(world);
    engine::GameObject* first = world.createObject("FirstSceneController");
    first->addComponent<FirstSceneController>();
    first->addComponent<CGameState>();
    first->addComponent<QuitGame>();
}
