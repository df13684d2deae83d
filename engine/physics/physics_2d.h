#pragma once
// Point and overlap queries over the 2D colliders of a world. The static functions act on the current
// world. Results come in the order the colliders were enabled (earliest first); disabled colliders and
// colliders of inactive objects are never returned.
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Collider2D;
class World;

class Physics2D {
public:
    static constexpr int kAllLayers = ~0;

    // The first collider containing point (world space), or null. layerMask bit n selects layer n.
    static Collider2D* overlapPoint(Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapPointAll(Vector2 point, int layerMask = kAllLayers);
    // Colliders that touch the circle.
    static Collider2D* overlapCircle(Vector2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius, int layerMask = kAllLayers);

    // The same against a given world.
    static Collider2D* overlapPoint(World& world, Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapPointAll(World& world, Vector2 point, int layerMask = kAllLayers);
    static Collider2D* overlapCircle(World& world, Vector2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapCircleAll(World& world, Vector2 center, float radius,
                                                     int layerMask = kAllLayers);
};

}  // namespace engine
