#pragma once
// CRotate: spins its object about its own z axis, speed degrees per second.
#include "engine/core/game_object.h"
#include "engine/core/time.h"

class CRotate : public engine::Component {
public:
    float speed = 0;

    void Update() override {
        engine::Vector3 e = transform()->localEulerAngles();
        e.z += speed * engine::Time::deltaTime();
        transform()->setLocalEulerAngles(e);
    }
};
