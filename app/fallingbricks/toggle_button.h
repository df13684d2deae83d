#pragma once
// ToggleButton: an on/off switch made of two buttons, one shown for each state. Only the button of the
// current state is visible; the state lives here and is tied to no stored setting.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace Drobix {

class ToggleButton : public engine::Component {
public:
    engine::Ref<engine::Button> on;
    engine::Ref<engine::Button> off;
    bool isOn = false;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void Toggle();
    // Shows the on button's object when on and the off button's object otherwise.
    void UpdateButtons();
};

}  // namespace Drobix
