/*
 * An object is either handed out, when the pooler keeps no reference to it, or idle, when it sits
 * inactive in pools under its template's index. Both directions check the index against
 * objectTemplates and then size pools to match, so a template added after Awake still gets a
 * stack.
 */
#include "shell/multi_pooler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

engine::GameObject* MultiPooler::GetPooledObject(int index) {
    if (index < 0 || index >= int(objectTemplates.size())) {
        engine::logWarning("MultiPooler on " + name() + ": no template " + std::to_string(index));
        return nullptr;
    }
    pools.resize(objectTemplates.size());
    auto& pool = pools[size_t(index)];
    while (!pool.empty()) {
        engine::Ref<engine::GameObject> idle = pool.back();
        pool.pop_back();
        if (!idle) continue;  // destroyed while idle
        idle->setActive(true);
        return idle.get();
    }
    // Reached when the stack is empty or held only references to destroyed objects.
    return world().instantiate(objectTemplates[size_t(index)]);
}

void MultiPooler::Push(engine::GameObject* go, int index) {
    if (!go) return;
    if (index < 0 || index >= int(objectTemplates.size())) {
        engine::logWarning("MultiPooler on " + name() + ": no template " + std::to_string(index) + " to keep an object for");
        return;
    }
    pools.resize(objectTemplates.size());
    go->setActive(false);
    pools[size_t(index)].emplace_back(go);
}

std::string MultiPooler::GetObjectTemplate(int index) const {
    return index >= 0 && index < int(objectTemplates.size()) ? objectTemplates[size_t(index)] : std::string();
}
