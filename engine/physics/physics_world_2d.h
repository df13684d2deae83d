#pragma once
// The bodies of one world and its contact pass. Each fixed step (run by a hidden object kept across scene
// loads, made with the first body) it moves every enabled body, then compares which collider pairs overlap
// with the step before and reports the changes to the contact handlers on the colliders' objects (and on
// their bodies' objects): a pair with a trigger collider as OnTriggerEnter2D / OnTriggerExit2D with the other
// collider, any other pair as OnCollisionEnter2D / OnCollisionExit2D. Only pairs in which at least one
// collider belongs to a body are looked at, never two colliders of the same body. A pair ends when a collider
// is disabled or its object deactivated; a destroyed collider's pair ends silently.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Collider2D;
class Component;
class Rigidbody2D;
class World;

struct Collision2D {
    Collider2D* collider = nullptr;       // the receiver's own collider
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;     // the body of the other collider, if any
    Vector2 relativeVelocity;             // the other body's velocity minus the receiver's
};

// Implemented by components that want to hear of contacts of the colliders on their object.
class IContactHandler2D {
public:
    virtual ~IContactHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*contact*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*contact*/) {}
};

class PhysicsWorld2D {
public:
    static PhysicsWorld2D& of(World& world);

    void add(Rigidbody2D* body);
    void remove(Rigidbody2D* body);
    // Moves the bodies by dt, then runs the contact pass.
    void step(float dt);
    // The body a collider belongs to: on its object or the nearest above it; null when none.
    static Rigidbody2D* attachedBody(const Collider2D* c);

private:
    explicit PhysicsWorld2D(World& world) : world_(world) {}
    void ensureStepper();
    void findContacts();

    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
    };

    World& world_;
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::vector<Pair> touching_;
    Ref<Component> stepper_;
};

}  // namespace engine
