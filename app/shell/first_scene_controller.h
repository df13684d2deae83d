#pragma once
// The home scene's start-up: 60 frames per second, sealed settings, and the first-run flag ("init_game").
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class FirstSceneController : public engine::Component {
public:
    static engine::Ref<FirstSceneController> instance;

    void Awake() override;
    // The back key, while no dialog shows, goes to the quit confirmation's ShowConfirmDialog, which does
    // nothing in the home scene (its quit button is the way there).
    void Update() override;
};
