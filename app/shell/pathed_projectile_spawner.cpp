/*
 * Counts down by frame time and, at zero or below, creates a shot with this object's position and
 * rotation, then hands it destination and speed.
 */
#include "shell/pathed_projectile_spawner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "shell/pathed_projectile.h"

void PathedProjectileSpawner::Update() {
    countdown -= engine::Time::deltaTime();
    if (countdown > 0) return;
    countdown = fireRate;
    engine::Transform* self = transform();
    engine::GameObject* shot = world().templates().has(Projectile)
                                   ? world().instantiate(Projectile, self->position(), self->eulerAngles(), nullptr)
                                   : nullptr;
    auto* p = shot ? shot->getComponent<PathedProjectile>() : nullptr;
    // Covers an unknown template, a failed build and a copy lacking the component; the warning
    // appears once per spawner, and an unusable copy is destroyed.
    if (!p) {
        if (!warned_) engine::logWarning("PathedProjectileSpawner on " + name() + ": '" + Projectile +
                                         "' is no projectile template");
        warned_ = true;
        if (shot) world().destroy(shot);
        return;
    }
    p->Initalize(destination.get(), speed);
}
