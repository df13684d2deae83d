#pragma once
// BaseController: the base of the game screens' controllers. Created, it makes sure the kept container exists,
// turns on enciphered settings and counts this scene's entry; started, it saves the settings and starts the
// scene's music; paused or resumed, it saves. Subclasses override OnCreated, OnAppPause and OnStart and call
// the base first.
#include <string>

#include "engine/core/game_object.h"
#include "services/sound_type.h"

class BaseController : public engine::Component {
public:
    // Scene data: the kept container's template (empty: none is made), the scene's name for its entry
    // counter, and the music it plays.
    std::string donotDestroyOnLoad;
    std::string sceneName;
    MusicType music = MusicType::None;

    void Awake() final { OnCreated(); }
    void Start() final { OnStart(); }
    void OnApplicationPause(bool paused) final { OnAppPause(paused); }

    int SceneEnterCount() const { return sceneEnterCount; }

protected:
    virtual void OnCreated();
    virtual void OnStart();
    virtual void OnAppPause(bool paused);

    // How many times this scene's controller was created, this time included ("numof_enter_scene_" + name).
    int sceneEnterCount = 0;
};
