/*
 * Gives the base class the box as four world-space corners, so rotation and uneven scale reach the
 * tests.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/core/game_object.h"

namespace engine {

Collider2D::WorldShape BoxCollider2D::worldShape() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector2 h = size * 0.5f;
    WorldShape s;
    // Corners go round the edge in order; a crossed order would make a bow-tie outline.
    for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}})
        s.outline.push_back(m.multiplyPoint(Vector3(offset + corner)).xy());
    return s;
}

void BoxCollider2D::CopyFrom(const Component& original) {
    if (auto* o = dynamic_cast<const BoxCollider2D*>(&original)) {
        copyBase(*o);
        size = o->size;
    }
}

}  // namespace engine
