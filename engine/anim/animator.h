#pragma once
// The animator component: plays a controller on its object (and children by path) every frame, in the
// object's Update. Enabling it again starts over from the entry state with fresh parameters.
#include <string_view>

#include "engine/anim/animator_playback.h"
#include "engine/anim/game_object_anim_target.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(ControllerPtr controller) : playback_(std::move(controller)) {}

    // "Play", "SetTrigger" and "ResetTrigger" with a string, for timed calls and messages.
    static void Methods(MethodTable<Animator>& m);

    // Starts it over from the entry state, posed at once when enabled.
    void setController(ControllerPtr controller);
    const ControllerPtr& controller() const { return playback_.controller(); }

    void play(std::string_view state, float normalizedTime = 0);
    void setTrigger(std::string_view name) { playback_.setTrigger(name); }
    void resetTrigger(std::string_view name) { playback_.resetTrigger(name); }
    void setBool(std::string_view name, bool value) { playback_.setBool(name, value); }
    bool getBool(std::string_view name) const { return playback_.getBool(name); }

    // Layer 0 is the only layer.
    const std::string& currentStateName() const { return playback_.currentStateName(); }
    bool isInState(std::string_view name) const { return playback_.isInState(name); }
    float normalizedTime() const { return playback_.normalizedTime(); }
    float clipLength() const { return playback_.clipLength(); }

    // Real time keeps it running while the game is paused (time scale 0).
    bool unscaledTime() const { return unscaledTime_; }
    void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    void OnEnable() override;
    void Update() override;
    void CopyFrom(const Component& original) override;

private:
    GameObjectAnimTarget& target();
    void playNamed(std::string state) { play(state); }
    void setTriggerNamed(std::string name) { setTrigger(name); }
    void resetTriggerNamed(std::string name) { resetTrigger(name); }

    AnimatorPlayback playback_;
    GameObjectAnimTarget target_;
    bool unscaledTime_ = false;
};

}  // namespace engine
