/*
 * Prepares a scene when its controller is created, then saves and starts the music once it starts,
 * so that save includes the entry just counted.
 */
#include "shell/base_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/music.h"
#include "shell/app_utils.h"
#include "shell/donot_destroy_on_load.h"
#include "shell/secure_prefs.h"

void BaseController::OnCreated() {
    if (!DonotDestroyOnLoad::instance && !donotDestroyOnLoad.empty()) engine::instantiate(donotDestroyOnLoad);
    // The engine's tweens work in any dimension: there is no 2D mode to set.
    SecurePrefs::encryptValues = true;
    // Runs after value encryption is switched on, because this call already writes through
    // SecurePrefs.
    sceneEnterCount = AppUtils::IncreaseSceneEnterCount(sceneName);
}

void BaseController::OnStart() {
    // Saved before the music lookup, so a scene without music still keeps its count.
    SecurePrefs::Save();
    if (Music* m = Music::instance.get())
        m->Play(music);
    else
        engine::logWarning("BaseController: no music in the scene; " + sceneName + " plays none");
}

void BaseController::OnAppPause(bool) {
    engine::logDebug("On Application Pause");
    SecurePrefs::Save();
}
