/*
 * Re-reads the destination's position on every update, so the flight bends after a moving target.
 */
#include "shell/pathed_projectile.h"

#include "engine/core/time.h"
#include "engine/core/world.h"

void PathedProjectile::Update() {
    engine::GameObject* dest = destination.get();
    if (!dest) {
        world().destroy(gameObject());
        return;
    }
    const engine::Vector3 to = dest->transform()->position();
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 gap = to - at;
    const float distance = gap.length();
    const float reach = speed * engine::Time::deltaTime();
    // With speed 10 and a frame of 0.1 seconds, reach is 1: a gap of 4 closes by a quarter, a gap
    // of 0.5 ends on the target.
    transform()->setPosition(distance <= reach || distance <= 0 ? to : at + gap * (reach / distance));
    if ((dest->transform()->position() - transform()->position()).sqrLength() <= 0.0001f) world().destroy(gameObject());
}
