#pragma once
// DestroyAfterTime: its object is destroyed time seconds (scaled) after it starts.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

class DestroyAfterTime : public engine::Component {
public:
    float time = 0;

    void Start() override { world().destroy(gameObject(), time); }
};
