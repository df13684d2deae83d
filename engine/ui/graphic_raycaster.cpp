/*
 * Hands a screen point to the world's UiSystem; out is cleared before the lookup, so a world
 * without one yields an empty list.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

std::vector<Graphic*> raycastUI(World& world, Vector2 screenPoint) {
    std::vector<Graphic*> out;
    raycastUI(world, screenPoint, out);
    return out;
}

void raycastUI(World& world, Vector2 screenPoint, std::vector<Graphic*>& out) {
    out.clear();
    if (UiSystem* ui = UiSystem::find(world)) ui->raycast(screenPoint, out);
}

}  // namespace engine
