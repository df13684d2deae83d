/*
 * Moves a knob between two ends of a track and derives on or off from its x position, with no
 * stored flag. A drag stops a running snap, follows the pointer and on release tweens to the
 * nearer end; a click tweens to the opposite one. Start records the track length, so it has to run
 * before the first input.
 */
#include "shell/toggle_button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace {
engine::RectTransform* rectOf(engine::Image* image) {
    return image ? image->getComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void ToggleButton::Start() {
    if (engine::RectTransform* knob = rectOf(btnToggleGraphics.get()))
        btnToggleGraphicsPosition = knob->anchoredPosition();
}

// The knob may start at either end: an x of -40 or 40 gives a travel of 40, and the absolute value
// keeps the clamp bounds in order.
float ToggleButton::travel() const { return std::fabs(btnToggleGraphicsPosition.x); }

float ToggleButton::clampKnob() {
    engine::Image* knob = btnToggleGraphics.get();
    if (!knob) return 0;
    engine::Transform* t = knob->transform();
    engine::Vector3 p = t->localPosition();
    p.x = std::clamp(p.x, -travel(), travel());
    t->setLocalPosition(p);
    return p.x;
}

void ToggleButton::snapKnobTo(float x) {
    engine::Image* knob = btnToggleGraphics.get();
    if (!knob) return;
    engine::moveTo(knob->gameObject(), engine::TweenArgs()
                                           .set("x", x)
                                           .set("isLocal", true)
                                           .set("time", kSnapTime)
                                           .set("easeType", "easeOutExpo"));
}

// A snap still running would pull the knob away from the finger.
void ToggleButton::OnBeginDrag(engine::PointerEventData&) {
    if (engine::Image* knob = btnToggleGraphics.get()) engine::stopTweens(knob->gameObject(), engine::TweenKind::Move);
}

void ToggleButton::OnDrag(engine::PointerEventData& e) {
    engine::RectTransform* knob = rectOf(btnToggleGraphics.get());
    if (!knob) return;
    // The pointer in the switch's own space, seen through the camera of the canvas that took the press.
    engine::Vector3 local = transform()->inverseTransformPoint({e.worldPosition.x, e.worldPosition.y, 0});
    engine::Vector2 at = knob->anchoredPosition();
    at.x = std::clamp(local.x, -travel(), travel());
    knob->setAnchoredPosition(at);
}

void ToggleButton::OnEndDrag(engine::PointerEventData&) {
    if (!btnToggleGraphics) return;
    float x = clampKnob();
    // Released at -5 with a travel of 40, the knob goes to -40 and reports off; at 0 it goes to 40
    // and reports on.
    snapKnobTo(x < 0 ? -travel() : travel());
    OnToggleStatusChanged(x >= 0);
}

void ToggleButton::OnPointerClick(engine::PointerEventData&) {
    if (!btnToggleGraphics) return;
    float x = clampKnob();
    // The side is read from where the knob is now, even in mid-snap: from -40 it goes to 40 and
    // reports on.
    snapKnobTo(x < 0 ? travel() : -travel());
    OnToggleStatusChanged(x < 0);
}
