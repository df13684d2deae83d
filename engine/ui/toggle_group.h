#pragma once
// ToggleGroup: at most one of its toggles is on. Without allowSwitchOff exactly one is on once the group has
// started (the first registered when none was).
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool anyTogglesOn() const;
    // The toggles that are on, in registration order.
    std::vector<Toggle*> activeToggles() const;
    const std::vector<Toggle*> toggles() const;
    // Turns every toggle off, even without allowSwitchOff (a reset from code).
    void setAllTogglesOff(bool sendCallback = true);

    void Start() override;

private:
    friend class Toggle;
    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);
    // t turned on: the others go off.
    void notifyToggleOn(Toggle* t, bool notify);
    void ensureValidState();

    bool allowSwitchOff_ = false;
    bool clearing_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
