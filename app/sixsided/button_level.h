#pragma once
// ButtonLevel: one button of the level selection. Its number is its place among its siblings + 1; it shows
// passed, current or locked against the world's unlocked level, and opens its level's game screen.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"

namespace HivoPuzzle {

class ButtonLevel : public engine::Component {
public:
    static void Methods(engine::MethodTable<ButtonLevel>& m) { m.add("OnClick", &ButtonLevel::OnClick); }

    int level = 0;
    engine::Ref<engine::Text> levelText;
    std::string pass, current, locked;  // sprites
    engine::Color unlockTextColor = engine::Color::white();
    engine::Color currentTextColor = engine::Color::white();

    void Start() override;
    // Chooses the level and loads the game screen through the fader.
    void OnClick();
};

}  // namespace HivoPuzzle
