#pragma once
// Rigidbody2D: the smallest 2D body. Each fixed step it moves its object by velocity x step, or, after
// movePosition, puts it at that point instead. There are no forces, no gravity and no contact resolution:
// colliders only overlap, and the contact pass of PhysicsWorld2D reports the overlaps that begin and end.
// The colliders of a body are those on its object and below it.
#include <optional>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    Vector2 velocity;  // world units per second

    // The object's world x and y.
    Vector2 position() const;
    // The object's world x and y become p in the next fixed step (z is kept); velocity is not applied in it.
    void movePosition(Vector2 p);

    void OnEnable() override;
    void OnDisable() override;
    void CopyFrom(const Component& original) override;

private:
    friend class PhysicsWorld2D;
    void step(float dt);
    std::optional<Vector2> pendingMove_;
};

}  // namespace engine
