#pragma once
// The enabled colliders of one world, in enable order; kept by the colliders themselves so queries
// need not walk the scene. Lives as long as the world (made on first use).
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Collider2D;
class World;

class ColliderRegistry {
public:
    static ColliderRegistry& of(World& world);

    void add(Collider2D* c);
    void remove(Collider2D* c);
    // Live entries in enable order (dead ones are dropped on the way).
    std::vector<Collider2D*> live();

private:
    std::vector<Ref<Collider2D>> colliders_;
};

}  // namespace engine
