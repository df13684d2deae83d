#pragma once
// PathedProjectileSpawner: fires a copy of Projectile at destination every fireRate seconds, one shot per
// frame at most (the countdown restarts from fireRate, it does not catch up).
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class PathedProjectileSpawner : public engine::Component {
public:
    engine::Ref<engine::GameObject> destination;
    std::string Projectile;  // template path of an object with a PathedProjectile
    float speed = 0;
    float fireRate = 1;
    float countdown = 0;

    void Start() override { countdown = fireRate; }
    void Update() override;

private:
    bool warned_ = false;
};
