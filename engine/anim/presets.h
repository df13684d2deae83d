#pragma once
// The animator controllers the app's screens use, by the state and trigger names the app asks for. Every
// animated state can be entered with play(name) or with the trigger of the same name.
#include <string_view>

#include "engine/anim/animator_controller.h"

namespace engine {

// On a full-screen black overlay with a colour: entry "ScreenFader_Out" keeps it clear; "fade_out" darkens
// the screen to opaque black, "fade_in" clears it again and returns to "ScreenFader_Out".
ControllerPtr screenFaderController(float seconds = 0.5f);

// On a dialog root with a colour (a canvas group): entry "Idle" leaves it alone; "show" and "open" pop it in
// (scale with a slight overshoot, fade in); "hide" shrinks and fades it out.
ControllerPtr dialogController(float showSeconds = 0.3f, float hideSeconds = 0.2f);

// "Open-Settings" slides the panel from its hidden local position to its shown one, "Close-Settings" back;
// entry "Idle" leaves it alone.
ControllerPtr settingsPanelController(Vector3 hiddenPosition = {720, 0, 0}, Vector3 shownPosition = {0, 0, 0},
                                      float seconds = 0.35f);

// "ScreenFader", "Dialog" or "SettingsPanel" with the defaults above; null for any other name.
ControllerPtr presetController(std::string_view name);

}  // namespace engine
