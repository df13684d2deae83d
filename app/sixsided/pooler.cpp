/*
 * Hands out the marker pushed last and instantiates one only when the stack has no live entry.
 */
#include "sixsided/pooler.h"

#include "engine/core/world.h"

namespace HivoPuzzle {

engine::GameObject* Pooler::GetPooledObject() {
    while (!stack_.empty()) {
        engine::GameObject* go = stack_.back().get();
        stack_.pop_back();
        if (!go) continue;  // destroyed with its parent meanwhile
        go->setActive(true);
        return go;
    }
    if (objectPrefab.empty()) return nullptr;
    return world().instantiate(objectPrefab, gameObject());
}

void Pooler::Push(engine::GameObject* go) {
    if (!go) return;
    go->setActive(false);
    // The marker keeps its parent, so destroying that parent leaves an empty Ref here, which
    // GetPooledObject drops.
    stack_.push_back(go);
}

}  // namespace HivoPuzzle
