#pragma once
// SelectLevelController: the level selection of the six-sided game (scene 2). When it starts it fills content
// with one button per level of the world, made from levelPrefab.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sixsided/base_controller.h"

namespace HivoPuzzle {

class SelectLevelController : public BaseController {
public:
    static constexpr int kLevelButtons = 250;
    static inline engine::Ref<SelectLevelController> instance;

    engine::Ref<engine::Text> worldText;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::GameObject> content;
    std::string levelPrefab;  // template path of one level button

protected:
    void OnCreated() override;
    void OnStart() override;
};

}  // namespace HivoPuzzle
