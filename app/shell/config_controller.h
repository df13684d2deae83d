#pragma once
// Holds the app's configuration for the scene; the last one created is the instance.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "shell/game_config.h"

class ConfigController : public engine::Component {
public:
    static engine::Ref<ConfigController> instance;
    GameConfig config = GameConfig::FromSettings();

    // The instance's config; without one (a scene that has none), the configuration from the settings.
    static const GameConfig& Config();

    void Awake() override { instance = this; }
};
