/*
 * Runs point and circle queries by walking the registry's live colliders in order, filtering by
 * layer and then asking the collider itself for the exact test. The overloads without a world look
 * up the current one and forward to those that take it; with none set they log a warning and
 * return null or an empty list.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_registry.h"

namespace engine {
namespace {

bool inMask(const Collider2D* c, int mask) {
    int layer = c->gameObject()->layer();
    // The range check comes first because shifting a 32-bit value by a negative amount or by 32 or
    // more is undefined. Mask 5 has bits 0 and 2 set, so layers 0 and 2 pass.
    return layer >= 0 && layer < 32 && (unsigned(mask) & (1u << layer));
}

template <class Test>
std::vector<Collider2D*> query(World& world, int mask, bool firstOnly, Test test) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : ColliderRegistry::of(world).live()) {
        // The cheap layer check goes first, so no shape is built for a collider the mask rules
        // out.
        if (!inMask(c, mask) || !test(c)) continue;
        hits.push_back(c);
        // One hit is enough for the single-result queries, which take the front.
        if (firstOnly) break;
    }
    return hits;
}

World* currentWorld() {
    World* w = World::current();
    if (!w) logWarning("Physics2D: no current world");
    return w;
}

}  // namespace

Collider2D* Physics2D::overlapPoint(World& world, Vector2 p, int mask) {
    auto hits = query(world, mask, true, [&](Collider2D* c) { return c->overlapPoint(p); });
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::overlapPointAll(World& world, Vector2 p, int mask) {
    return query(world, mask, false, [&](Collider2D* c) { return c->overlapPoint(p); });
}

Collider2D* Physics2D::overlapCircle(World& world, Vector2 center, float radius, int mask) {
    auto hits = query(world, mask, true, [&](Collider2D* c) { return c->overlapCircle(center, radius); });
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(World& world, Vector2 center, float radius, int mask) {
    return query(world, mask, false, [&](Collider2D* c) { return c->overlapCircle(center, radius); });
}

Collider2D* Physics2D::overlapPoint(Vector2 p, int mask) {
    World* w = currentWorld();
    return w ? overlapPoint(*w, p, mask) : nullptr;
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vector2 p, int mask) {
    World* w = currentWorld();
    return w ? overlapPointAll(*w, p, mask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::overlapCircle(Vector2 center, float radius, int mask) {
    World* w = currentWorld();
    return w ? overlapCircle(*w, center, radius, mask) : nullptr;
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vector2 center, float radius, int mask) {
    World* w = currentWorld();
    return w ? overlapCircleAll(*w, center, radius, mask) : std::vector<Collider2D*>{};
}

}  // namespace engine
