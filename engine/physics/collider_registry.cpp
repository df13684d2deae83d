/*
 * Finds or makes the registry that a world shares through its service slot, and keeps the list of
 * colliders that queries read. Adding, removing and reading also sweep out dead references.
 */
#include "engine/physics/collider_registry.h"

#include <algorithm>
#include <memory>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"

namespace engine {

ColliderRegistry& ColliderRegistry::of(World& world) {
    if (auto* r = world.service<ColliderRegistry>()) return *r;
    // Owned by a do-nothing system, so it lives exactly as long as the world.
    auto registry = std::make_shared<ColliderRegistry>();
    world.addSystem(Phase::PreUpdate, [registry] {});
    world.setService<ColliderRegistry>(registry.get());
    return *registry;
}

void ColliderRegistry::add(Collider2D* c) {
    // Removing first keeps a collider from being listed twice and moves it to the end when added
    // again.
    remove(c);
    colliders_.emplace_back(c);
}

void ColliderRegistry::remove(Collider2D* c) {
    std::erase_if(colliders_, [c](const Ref<Collider2D>& r) { return !r || r.get() == c; });
}

std::vector<Collider2D*> ColliderRegistry::live() {
    std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r; });
    std::vector<Collider2D*> out;
    out.reserve(colliders_.size());
    // The caller gets its own vector, so later changes to the registry do not disturb its loop.
    for (auto& r : colliders_) out.push_back(r.get());
    return out;
}

}  // namespace engine
