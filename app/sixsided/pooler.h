#pragma once
// Pooler: a stack of inactive copies of one template (the fit highlight markers), so a drag step that shows and
// clears the highlight makes no objects.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace HivoPuzzle {

class Pooler : public engine::Component {
public:
    std::string objectPrefab;  // template path

    // A marker from the stack, activated, or a new one when the stack is empty; null without a template.
    engine::GameObject* GetPooledObject();
    // Deactivates the marker and keeps it for later.
    void Push(engine::GameObject* go);
    size_t pooled() const { return stack_.size(); }

private:
    std::vector<engine::Ref<engine::GameObject>> stack_;
};

}  // namespace HivoPuzzle
