/*
 * Destroys the game object that owns a transform, not just the transform.
 */
#include "shell/c_component.h"

#include "engine/core/world.h"

void CComponent::DestroyIfExist(engine::Transform* t) {
    if (t && t->gameObject()) engine::destroy(t->gameObject());
}
