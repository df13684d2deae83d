/*
 * Registers the body with its world's PhysicsWorld2D while enabled and turns velocity or a pending
 * move into a new position.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {

Vector2 Rigidbody2D::position() const { return transform()->position().xy(); }

void Rigidbody2D::movePosition(Vector2 p) { pendingMove_ = p; }

void Rigidbody2D::step(float dt) {
    Vector3 at = transform()->position();
    // A pending move wins over velocity and lasts one step.
    if (pendingMove_) {
        at.x = pendingMove_->x;
        at.y = pendingMove_->y;
        pendingMove_.reset();
    } else if (velocity.x != 0 || velocity.y != 0) {
        at.x += velocity.x * dt;
        at.y += velocity.y * dt;
    } else {
        // A resting body leaves its transform unwritten.
        return;
    }
    transform()->setPosition(at);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::of(world()).add(this); }

void Rigidbody2D::OnDisable() {
    // Otherwise a move requested before disabling would fire after re-enabling.
    pendingMove_.reset();
    PhysicsWorld2D::of(world()).remove(this);
}

void Rigidbody2D::CopyFrom(const Component& original) {
    if (auto* o = dynamic_cast<const Rigidbody2D*>(&original)) velocity = o->velocity;
}

}  // namespace engine
