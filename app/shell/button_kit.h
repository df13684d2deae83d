#pragma once
// The shared look of the sliding switch: a pill track ("shell/switch_track") with a round knob child "Knob"
// ("shell/switch_knob") anchored at its centre and resting on the on side, so the switch starts with its
// full travel recorded.
#include <string>

#include "engine/ui/ui_builder.h"
#include "shell/toggle_button.h"

namespace ButtonKit {

inline constexpr float kSwitchWidth = 120, kSwitchHeight = 64, kKnobSize = 52;
// How far the knob sits from the centre at either end.
inline constexpr float kSwitchTravel = (kSwitchWidth - kSwitchHeight) / 2;

// A switch of class T (a ToggleButton) under parent; place it through the returned node.
template <class T = ToggleButton>
engine::ui::Node slidingSwitch(engine::GameObject* parent, std::string name) {
    auto track = engine::ui::node(parent, std::move(name)).size(kSwitchWidth, kSwitchHeight).image("shell/switch_track");
    auto knob = engine::ui::node(track, "Knob").pos(kSwitchTravel, 0).size(kKnobSize, kKnobSize).image("shell/switch_knob");
    track.add<T>()->btnToggleGraphics = knob.image();
    return track;
}

}  // namespace ButtonKit
