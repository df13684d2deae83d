/*
 * Runs a shared controller's state machine for one animated object. An update either takes one
 * transition or advances the time, then samples the clip; play and reset jump directly. The state
 * is a pointer into the controller's own list, so the two always change together. Time is kept in
 * seconds and is not wrapped here, which lets normalized time pass 1.
 */
#include "engine/anim/animator_playback.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

AnimatorPlayback::AnimatorPlayback(ControllerPtr controller) { setController(std::move(controller)); }

void AnimatorPlayback::setController(ControllerPtr controller) {
    controller_ = std::move(controller);
    // Needed right after the swap: the old state pointer may refer to a controller that has just
    // been released.
    reset();
}

void AnimatorPlayback::reset() {
    triggersSet_.clear();
    bools_.clear();
    state_ = nullptr;
    time_ = 0;
    if (!controller_) return;
    for (const auto& [name, value] : controller_->bools()) bools_[name] = value;
    // An entry name without a state leaves the pointer null, and update then does nothing.
    enter(controller_->findState(controller_->entryState()), 0);
}

void AnimatorPlayback::enter(const AnimState* state, float time) {
    state_ = state;
    time_ = time;
}

void AnimatorPlayback::play(std::string_view name, AnimTarget* target, float normalizedTime) {
    const AnimState* s = controller_ ? controller_->findState(name) : nullptr;
    if (!s) {
        logWarning("animator: no state '" + std::string(name) + "'" +
                   (controller_ ? " in " + controller_->name() : std::string()));
        return;
    }
    float len = s->clip ? s->clip->length() : 0;
    // Turns the fraction into seconds: 0.5 of a 0.3 s clip starts at 0.15. Without a clip the
    // result is 0 whatever was asked for.
    enter(s, normalizedTime * len);
    if (target) sample(*target);
}

void AnimatorPlayback::setTrigger(std::string_view name) {
    if (!controller_) return;
    const auto& known = controller_->triggers();
    if (std::find(known.begin(), known.end(), name) == known.end()) {
        logWarning("animator: no trigger '" + std::string(name) + "' in " + controller_->name());
        return;
    }
    // A trigger is either set or not, so setting it twice before an update still fires one
    // transition.
    if (std::find(triggersSet_.begin(), triggersSet_.end(), name) == triggersSet_.end())
        triggersSet_.emplace_back(name);
}

void AnimatorPlayback::resetTrigger(std::string_view name) {
    std::erase_if(triggersSet_, [&](const std::string& t) { return t == name; });
}

void AnimatorPlayback::setBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        logWarning("animator: no bool '" + std::string(name) + "'" + (controller_ ? " in " + controller_->name() : ""));
        return;
    }
    it->second = value;
}

bool AnimatorPlayback::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const std::string& AnimatorPlayback::currentStateName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

float AnimatorPlayback::clipLength() const { return state_ && state_->clip ? state_->clip->length() : 0; }

float AnimatorPlayback::normalizedTime() const {
    float len = clipLength();
    // A state without a clip, or with one of length 0, counts as finished, so its end-of-clip
    // transitions can fire on the next update.
    return len > 0 ? time_ / len : 1;
}

// Conditions are joined by "and": the first one that fails rejects the transition.
bool AnimatorPlayback::conditionsHold(const AnimTransition& t) const {
    bool any = false;
    if (!t.trigger.empty()) {
        if (std::find(triggersSet_.begin(), triggersSet_.end(), t.trigger) == triggersSet_.end()) return false;
        any = true;
    }
    if (!t.boolName.empty()) {
        if (getBool(t.boolName) != t.boolValue) return false;
        any = true;
    }
    if (t.exitTime) {
        if (normalizedTime() < *t.exitTime) return false;
        any = true;
    }
    // No condition at all: wait for the end of the clip; from any state that would fire forever, so never.
    if (!any) return !t.from.empty() && normalizedTime() >= 1;
    return true;
}

void AnimatorPlayback::update(float deltaTime, AnimTarget* target) {
    if (!controller_ || !state_) return;
    const AnimTransition* taken = nullptr;
    // Pass 0 looks at from-any transitions and pass 1 at those of the current state, so the former
    // win even when declared later.
    for (int pass = 0; pass < 2 && !taken; ++pass) {
        for (const auto& t : controller_->transitions()) {
            bool fromAny = t.from.empty();
            if ((pass == 0) != fromAny) continue;
            if (!fromAny && t.from != state_->name) continue;
            // Without this a bool that stays true would re-enter its state and restart the clip on
            // each update. A trigger is used up, so it may restart the state.
            if (fromAny && t.to == state_->name && t.trigger.empty()) continue;
            if (!conditionsHold(t)) continue;
            taken = &t;
            break;
        }
    }
    if (taken) {
        // Only the trigger of the transition taken is cleared; others stay set for later updates.
        if (!taken->trigger.empty()) resetTrigger(taken->trigger);
        const AnimState* next = controller_->findState(taken->to);
        if (!next) {
            logWarning("animator: transition to unknown state '" + taken->to + "' in " + controller_->name());
        } else {
            enter(next, 0);
        }
    } else {
        // Speed scales the step: 0.02 s at speed 2 advances 0.04. The frame that enters a state
        // skips this, so its first key is shown.
        time_ += deltaTime * state_->speed;
    }
    if (target) sample(*target);
}

bool AnimatorPlayback::settled() const {
    if (!controller_ || !state_) return true;
    if (state_->clip && state_->speed != 0 && (state_->clip->loop() || time_ < state_->clip->length())) return false;
    // Filters transitions as update does, so the two agree on which ones could fire.
    for (const auto& t : controller_->transitions()) {
        bool fromAny = t.from.empty();
        if (!fromAny && t.from != state_->name) continue;
        if (fromAny && t.to == state_->name && t.trigger.empty()) continue;
        if (conditionsHold(t)) return false;
        // An exit time can lie past the clip's end: with 1.5 on a 0.4 s clip, time still matters
        // until 0.6 s.
        if (t.exitTime && state_->speed != 0 && normalizedTime() < *t.exitTime) return false;
    }
    return true;
}

void AnimatorPlayback::sample(AnimTarget& target) const {
    if (state_ && state_->clip) state_->clip->sample(target, time_);
}

}  // namespace engine
