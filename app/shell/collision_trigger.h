/*
 * Lets other code react to 2D contacts by assigning functions instead of writing a component
 * subclass. Each physics override forwards its argument unchanged to the matching callback.
 */
#pragma once
// CollisionTrigger: passes the contacts of the colliders on its object on to callbacks, when they are set.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"

class CollisionTrigger : public engine::Component, public engine::IContactHandler2D {
public:
    // Trigger callbacks receive the other collider, while the collision pair below receives the
    // contact itself.
    std::function<void(engine::Collider2D*)> onTriggerEnter, onTriggerExit;
    std::function<void(const engine::Collision2D&)> onCollisionEnter, onCollisionExit;

    void OnTriggerEnter2D(engine::Collider2D* other) override {
        // Calling an empty std::function throws, so each override tests its callback first.
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit2D(engine::Collider2D* other) override {
        if (onTriggerExit) onTriggerExit(other);
    }
    void OnCollisionEnter2D(const engine::Collision2D& contact) override {
        if (onCollisionEnter) onCollisionEnter(contact);
    }
    void OnCollisionExit2D(const engine::Collision2D& contact) override {
        if (onCollisionExit) onCollisionExit(contact);
    }
};
