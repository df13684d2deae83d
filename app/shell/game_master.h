#pragma once
// The run's master object: one instance, kept across scene loads; a later copy destroys its own object.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class GameMaster : public engine::Component {
public:
    static engine::Ref<GameMaster> instance;
    void Awake() override;
};
