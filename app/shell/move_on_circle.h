#pragma once
// MoveOnCircle: circles center at radius, speed radians per second, counter-clockwise for a positive speed.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

class MoveOnCircle : public engine::Component {
public:
    float radius = 1;
    float speed = 1;
    float currentAngle = 0;
    engine::Ref<engine::GameObject> center;  // without one it does nothing

    void Update() override {
        if (!center) return;
        currentAngle += engine::Time::deltaTime() * speed;
        const engine::Vector3 c = center->transform()->position();
        transform()->setPosition({c.x + std::cos(currentAngle) * radius, c.y + std::sin(currentAngle) * radius, 0});
    }
};
