#pragma once
// LevelButton: one button of the level list. When it starts it reads its level from its place among its
// siblings, looks passed, current or locked against the unlocked level, shows the stars stored for the level
// and hooks its click, which makes the level current and opens the play scene through the fader.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace RilvoBall {

class LevelButton : public engine::Component {
public:
    static constexpr int kPlayScene = 5;

    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Image> background;
    std::string passed, current, locked;  // sprite keys
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> star1, star2, star3;
    engine::Ref<engine::GameObject> starsBack;
    engine::Ref<engine::GameObject> stars;
    int levelIndex = 0;

    void Start() override;
    void OnClick();
};

}  // namespace RilvoBall
