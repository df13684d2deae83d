#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// A circle around offset; its world radius is radius times the larger of the object's x and y scales,
// so a squashed object keeps a round collider.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    void CopyFrom(const Component& original) override;

protected:
    WorldShape worldShape() const override;
};

}  // namespace engine
