#pragma once
// The running side of an animator: current state, its time, and the parameter values, over a shared
// controller. The Animator component owns one and feeds it frames; tests drive it directly.
//
// Each update first takes at most one transition (from-any-state ones first, then the current state's, in
// declaration order); a state entered that way is shown at its start this frame. Otherwise the state's time
// advances and its clip is sampled. Triggers stay set until a transition uses them or resetTrigger.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class AnimatorPlayback {
public:
    explicit AnimatorPlayback(ControllerPtr controller = nullptr);

    void setController(ControllerPtr controller);
    const ControllerPtr& controller() const { return controller_; }

    // Back to the entry state at its start, parameters to their initial values.
    void reset();
    // Jumps to a state now (logged and ignored when there is none); poses the target at once when given one.
    void play(std::string_view state, AnimTarget* target = nullptr, float normalizedTime = 0);

    // Unknown parameter names are logged and ignored.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    const std::string& currentStateName() const;
    bool isInState(std::string_view name) const { return currentStateName() == name; }
    // Seconds into the state over its clip length: 1 at the end of one pass, more for a looping clip.
    float normalizedTime() const;
    // The current state's clip length (0 without a clip).
    float clipLength() const;

    void update(float deltaTime, AnimTarget* target);
    // True when more time changes nothing: the clip has ended (or there is none, or speed is 0) and no
    // transition is ready or waits for an exit time.
    bool settled() const;
    // Poses the target for the current state and time.
    void sample(AnimTarget& target) const;

private:
    bool conditionsHold(const AnimTransition& t) const;
    void enter(const AnimState* state, float time);

    ControllerPtr controller_;
    const AnimState* state_ = nullptr;
    float time_ = 0;
    std::vector<std::string> triggersSet_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
