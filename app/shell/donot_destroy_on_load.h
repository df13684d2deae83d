#pragma once
// The container of everything that outlives scene loads (the audio components live under it). One instance;
// a later copy destroys its own object.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class DonotDestroyOnLoad : public engine::Component {
public:
    static engine::Ref<DonotDestroyOnLoad> instance;
    void Awake() override;
};
