#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// An axis-aligned box in the object's local space, rotated and scaled with it.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    void CopyFrom(const Component& original) override;

protected:
    WorldShape worldShape() const override;
};

}  // namespace engine
