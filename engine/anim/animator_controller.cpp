/*
 * Collects states, parameters and transitions through chained calls, then answers lookups by name
 * while playing. Declaring a transition also declares the parameters it uses, and names of states
 * are not checked here, so a wrong one shows up only as a null from findState.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

AnimatorController& AnimatorController::state(std::string name, std::optional<AnimClip> clip, float speed) {
    // Growing this vector can move the states, so pointers from findState hold only while no
    // further state is added.
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::entry(std::string name) {
    entry_ = std::move(name);
    return *this;
}

AnimatorController& AnimatorController::trigger(std::string name) {
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(std::move(name));
    return *this;
}

AnimatorController& AnimatorController::boolean(std::string name, bool initial) {
    bools_[std::move(name)] = initial;
    return *this;
}

AnimatorController& AnimatorController::transition(AnimTransition t) {
    if (!t.trigger.empty()) trigger(t.trigger);
    // A bool already declared keeps its initial value; a new one starts false. Both parameters are
    // registered before t is moved from below.
    if (!t.boolName.empty() && !bools_.contains(t.boolName)) bools_[t.boolName] = false;
    transitions_.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::onTrigger(std::string from, std::string trig, std::string to) {
    AnimTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.trigger = std::move(trig);
    return transition(std::move(t));
}

AnimatorController& AnimatorController::onBool(std::string from, std::string name, bool value, std::string to) {
    AnimTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.boolName = std::move(name);
    t.boolValue = value;
    return transition(std::move(t));
}

AnimatorController& AnimatorController::atEnd(std::string from, std::string to, float exitTime) {
    AnimTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.exitTime = exitTime;
    return transition(std::move(t));
}

const std::string& AnimatorController::entryState() const {
    static const std::string none;
    // An explicit entry wins even when no state has that name.
    if (!entry_.empty()) return entry_;
    return states_.empty() ? none : states_.front().name;
}

const AnimState* AnimatorController::findState(std::string_view name) const {
    // The first match wins, so a second state declared under the same name is never found.
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
