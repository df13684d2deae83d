#pragma once
// The single holder of the in-game settings panel's two content areas: the main part and the game-play part
// a game screen shows in front when it opens. The first one becomes the instance; a later one destroys its own
// object.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class SettingsContent : public engine::Component {
public:
    static inline engine::Ref<SettingsContent> instance;

    // Scene data.
    engine::Ref<engine::GameObject> settings_main;
    engine::Ref<engine::GameObject> settings_gameplay;

    void Awake() override;
    void CopyFrom(const engine::Component& original) override;
};
