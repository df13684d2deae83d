#pragma once
// CButton: a button with an active and an inactive look: interactable or not, a text colour each, and a
// sprite each for every image of the button.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class CButton : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> images;
    // Sprite keys, index for index with images.
    std::vector<std::string> activeSprites;
    std::vector<std::string> inactiveSprites;
    // Either left fully transparent black: the text keeps its colour.
    engine::Color activeTextColor = engine::Color::clear();
    engine::Color inActiveTextColor = engine::Color::clear();
    engine::Ref<engine::Button> button;
    // An object with a text label.
    engine::Ref<engine::GameObject> buttonText;
    bool isActive = true;

    // Interactable, text colour and sprites for the look; an image without its sprite keeps its own (logged).
    void SetActiveSprite(bool active);
    void SetText(std::string_view text);
    bool IsActive() const { return isActive; }
};
