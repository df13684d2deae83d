#pragma once
// Collider2D: the base of the 2D shapes that point and overlap queries (Physics2D) find. A shape is
// declared in the object's local space and follows its world transform (position, z rotation, scale),
// UI objects included. Shapes centre on the object's origin (a UI object's pivot): to cover a rect with
// another pivot, set offset to its rect().center(). Only enabled colliders on objects active in the hierarchy
// are ever hit.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Collider2D : public Component {
public:
    Vector2 offset;          // local-space shift of the shape's centre
    bool isTrigger = false;  // queries find triggers too; the flag is for game code to read

    // World-space tests against this shape; false while disabled or inactive. Edges count as inside.
    bool overlapPoint(Vector2 worldPoint) const;
    bool overlapCircle(Vector2 worldCenter, float radius) const;
    // The two shapes share at least a point (touching edges count); false when either is disabled or inactive.
    bool overlaps(const Collider2D& other) const;
    // World-space axis-aligned box around the shape.
    Rect bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape in world space: one convex or concave outline, or a circle.
    struct WorldShape {
        std::vector<Vector2> outline;  // empty for a circle
        Vector2 center;
        float radius = 0;
    };
    virtual WorldShape worldShape() const = 0;
    // Copies the base fields; subclasses call it from their CopyFrom.
    void copyBase(const Collider2D& o) {
        offset = o.offset;
        isTrigger = o.isTrigger;
    }
};

}  // namespace engine
