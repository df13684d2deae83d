#pragma once
// A state machine declared in code: named states playing clips, trigger and bool parameters, and transitions.
//   AnimatorController("Dialog").state("Idle").state("show", popIn).trigger("show")
//       .onTrigger("", "show", "show");
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_clip.h"

namespace engine {

struct AnimState {
    std::string name;
    std::optional<AnimClip> clip;  // a state without a clip leaves the object as it is
    float speed = 1;
};

// Fires when every condition it has holds; a transition from a state with no condition at all fires at the
// end of the state's clip. Triggers that fire a transition are used up.
struct AnimTransition {
    std::string from;  // empty: from any state (but not into the state already playing, unless by trigger)
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    std::optional<float> exitTime;  // normalized time of the source state, 1 being the end of its clip
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {});

    // The first state declared is the entry state unless entry() names another.
    AnimatorController& state(std::string name, std::optional<AnimClip> clip = std::nullopt, float speed = 1);
    AnimatorController& entry(std::string name);
    AnimatorController& trigger(std::string name);
    AnimatorController& boolean(std::string name, bool initial = false);
    AnimatorController& transition(AnimTransition t);
    AnimatorController& onTrigger(std::string from, std::string trigger, std::string to);
    AnimatorController& onBool(std::string from, std::string name, bool value, std::string to);
    AnimatorController& atEnd(std::string from, std::string to, float exitTime = 1);

    const std::string& name() const { return name_; }
    const std::string& entryState() const;
    // Null when there is no such state.
    const AnimState* findState(std::string_view name) const;
    const std::vector<AnimState>& states() const { return states_; }
    const std::vector<AnimTransition>& transitions() const { return transitions_; }
    const std::vector<std::string>& triggers() const { return triggers_; }
    const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }

private:
    std::string name_;
    std::string entry_;
    std::vector<AnimState> states_;
    std::vector<AnimTransition> transitions_;
    std::vector<std::string> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
