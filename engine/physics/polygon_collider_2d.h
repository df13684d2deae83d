#pragma once
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

// A closed outline through points (local space, plus offset). Concave outlines work; fewer than three
// points never hit.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;

    void CopyFrom(const Component& original) override;

protected:
    WorldShape worldShape() const override;
};

}  // namespace engine
