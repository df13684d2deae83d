#pragma once
// MonoUtils: the falling-bricks scene holder of the start-level pictures. The last one created is the
// instance (a weak reference: null once that holder is gone).
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Drobix {

class MonoUtils : public engine::Component {
public:
    static inline engine::Ref<MonoUtils> instance;

    std::vector<std::string> difficultySprites;  // sprite keys, one per start level

    void Awake() override { instance = this; }
    void CopyFrom(const engine::Component& original) override {
        difficultySprites = static_cast<const MonoUtils&>(original).difficultySprites;
    }
};

}  // namespace Drobix
