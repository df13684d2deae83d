/*
 * Holds the registered toggles and settles which of them are on. Toggles call in when they join,
 * leave or turn on; the group answers through their set(), with clearing_ raised so that the
 * last-one-on rule does not refuse the switch-off.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::registerToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    // Sweeps out references that have gone null along with t.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

const std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::anyTogglesOn() const { return !activeToggles().empty(); }

void ToggleGroup::notifyToggleOn(Toggle* on, bool notify) {
    // Walks a copy, so a callback may change toggles_ without invalidating the loop.
    for (Toggle* t : toggles())
        if (t != on && t->isOn()) {
            clearing_ = true;  // lets the others go off despite allowSwitchOff
            t->set(false, notify);
            clearing_ = false;
        }
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
    clearing_ = true;
    for (Toggle* t : toggles()) t->set(false, sendCallback);
    clearing_ = false;
}

void ToggleGroup::Start() { ensureValidState(); }

void ToggleGroup::ensureValidState() {
    auto all = toggles();
    if (all.empty()) return;
    // Registration order decides: with A, B and C registered and B and C on, B stays and C goes
    // off.
    auto on = activeToggles();
    if (on.empty()) {
        if (!allowSwitchOff_) all.front()->setIsOn(true);
        return;
    }
    // Several on (set up in code before the group started): the first keeps its place.
    notifyToggleOn(on.front(), true);
}

}  // namespace engine
