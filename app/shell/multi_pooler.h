#pragma once
// MultiPooler: one stack of idle objects per template. GetPooledObject hands out the last one pushed back
// (activated) or, with none idle, a new copy; Push deactivates an object and keeps it for its template. The
// caller remembers which template an object came from.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class MultiPooler : public engine::Component {
public:
    std::vector<std::string> objectTemplates;  // template paths
    std::vector<std::vector<engine::Ref<engine::GameObject>>> pools;

    void Awake() override { pools.resize(objectTemplates.size()); }
    // Null (logged) for an index outside the templates or a template that builds nothing.
    engine::GameObject* GetPooledObject(int index);
    void Push(engine::GameObject* go, int index);
    // The template path at index; empty outside them.
    std::string GetObjectTemplate(int index) const;
};
