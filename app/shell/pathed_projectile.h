#pragma once
// PathedProjectile: flies toward its destination's current position at speed (never past it) and is
// destroyed on arrival (within 0.01), or at once when the destination is gone.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class PathedProjectile : public engine::Component {
public:
    engine::Ref<engine::GameObject> destination;
    float speed = 0;  // world units per second

    void Initalize(engine::GameObject* dest, float flightSpeed) {
        destination = dest;
        speed = flightSpeed;
    }
    void Update() override;
};
