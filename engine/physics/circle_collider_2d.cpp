#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

Collider2D::WorldShape CircleCollider2D::worldShape() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // The lengths of the matrix's x and y axes are the world scales, rotation included.
    float sx = std::hypot(m.m[0][0], m.m[1][0]), sy = std::hypot(m.m[0][1], m.m[1][1]);
    WorldShape s;
    s.center = m.multiplyPoint(Vector3(offset)).xy();
    s.radius = radius * std::max(sx, sy);
    return s;
}

void CircleCollider2D::CopyFrom(const Component& original) {
    if (auto* o = dynamic_cast<const CircleCollider2D*>(&original)) {
        copyBase(*o);
        radius = o->radius;
    }
}

}  // namespace engine
