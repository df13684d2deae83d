#pragma once
// Rb2DFollowTarget: each physics step, moves the 2D body on its object to the target's x and y.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"

class Rb2DFollowTarget : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Rigidbody2D> body;

    void Start() override {
        body = getComponent<engine::Rigidbody2D>();
        if (!body) engine::logWarning("Rb2DFollowTarget on " + name() + ": no 2D body; it does not follow");
    }
    void FixedUpdate() override {
        if (target && body) body->movePosition(target->transform()->position().xy());
    }
};
