/*
 * Keeps an on/off value in step with its graphic and its group. Clicks and both public setters end
 * in set(), which lets the group refuse a switch-off, stores the value, updates the graphic and
 * has the group turn the others off. Enabling joins the group, disabling or destroying leaves it,
 * so a disabled toggle does not count as a member.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    showGraphic();
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->registerToggle(this);
        if (isOn_) g->notifyToggleOn(this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->registerToggle(this);
        if (isOn_ && !g->clearing_) g->notifyToggleOn(this, true);
    }
    showGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // False while the group is clearing, so that pass can turn a toggle off without the check
    // below refusing it.
    bool inGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled() && !g->clearing_;
    // The last toggle on in a group that does not allow switching off stays on.
    if (inGroup && !on && !g->allowSwitchOff()) {
        bool othersOn = false;
        for (Toggle* t : g->activeToggles()) othersOn = othersOn || t != this;
        if (!othersOn) on = true;
    }
    if (on == isOn_) return;
    isOn_ = on;
    showGraphic();
    // Runs before this toggle's own event, so its listeners find the others already off.
    if (inGroup && on) g->notifyToggleOn(this, notify);
    if (notify) onValueChanged.raise(isOn_);
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic_.get(); g && g != targetGraphic()) g->setEnabled(isOn_);
}

void Toggle::CopyFrom(const Component& original) {
    Selectable::CopyFrom(original);
    if (auto* o = dynamic_cast<const Toggle*>(&original)) isOn_ = o->isOn_;
}

}  // namespace engine
