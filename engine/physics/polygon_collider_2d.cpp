/*
 * Builds the polygon's world-space outline from its local points and copies those points between
 * components.
 */
#include "engine/physics/polygon_collider_2d.h"

#include "engine/core/game_object.h"

namespace engine {

Collider2D::WorldShape PolygonCollider2D::worldShape() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    WorldShape s;
    s.outline.reserve(points.size());
    // The offset is added before the matrix, so it follows the object's transform too.
    for (Vector2 p : points) s.outline.push_back(m.multiplyPoint(Vector3(offset + p)).xy());
    return s;
}

void PolygonCollider2D::CopyFrom(const Component& original) {
    if (auto* o = dynamic_cast<const PolygonCollider2D*>(&original)) {
        copyBase(*o);
        points = o->points;
    }
}

}  // namespace engine
