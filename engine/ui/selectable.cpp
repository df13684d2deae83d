/*
 * Turns pointer events and the interactable flags into one of four states and paints that state
 * onto the target graphic. The event handlers set flags and call refreshState, which picks the
 * state through currentState and hands it to applyColor or applySprite. Update advances a running
 * fade, then asks for the state again. Both looks remember what the graphic had before, and
 * restoreTarget puts it back, so it has to run before the target or the transition changes.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

void Selectable::Awake() {
    if (!target_) target_ = getComponent<Graphic>();
}

void Selectable::OnEnable() {
    pointerDown_ = pointerInside_ = false;
    refreshState(true);
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    restoreTarget();
}

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Dropping the press here means that a widget enabled again under a held pointer shows
    // Highlighted, not Pressed.
    if (!on) pointerDown_ = false;
    refreshState(false);
}

bool Selectable::isInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::interactableAt(gameObject());
}

void Selectable::setTransition(Transition t) {
    if (t == transition_) return;
    restoreTarget();
    transition_ = t;
    refreshState(true);
}

void Selectable::setTargetGraphic(Graphic* g) {
    if (g == target_.get()) return;
    restoreTarget();
    target_ = g;
    baseKnown_ = normalSpriteKnown_ = false;
    refreshState(true);
}

void Selectable::setColors(const ColorBlock& c) {
    colors_ = c;
    shownValid_ = false;
    refreshState(true);
}

void Selectable::setSpriteState(const SpriteState& s) {
    sprites_ = s;
    shownValid_ = false;
    refreshState(true);
}

// Disabled outranks the pointer flags. A press shows only while the pointer is over the widget:
// sliding off gives Normal, sliding back without a release gives Pressed again.
Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pointerDown_ = true;
    refreshState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    refreshState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    refreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    refreshState(false);
}

void Selectable::Update() {
    if (fadeLength_ > 0) {
        fadeElapsed_ += Time::unscaledDeltaTime();
        // With fadeLength_ 0.1 and 0.025 s elapsed, t is 0.25; the clamp keeps a long frame from
        // overshooting fadeTo_.
        float t = std::min(1.f, fadeElapsed_ / fadeLength_);
        if (Graphic* g = target_.get()) {
            // written_ has to follow each step, or applyColor would take a half-faded colour for
            // one set elsewhere and adopt it as the base.
            written_ = Color::lerp(fadeFrom_, fadeTo_, t);
            g->setColor(written_);
        }
        if (t >= 1) fadeLength_ = 0;
    }
    refreshState(false);  // a canvas group above may have changed
}

void Selectable::refreshState(bool instant) {
    if (!isActiveAndEnabled()) return;
    State s = currentState();
    // Update calls this each frame; without the early return every call would restart the fade.
    if (shownValid_ && s == shown_ && !instant) return;
    shown_ = s;
    shownValid_ = true;
    if (transition_ == Transition::ColorTint) applyColor(s, instant);
    else if (transition_ == Transition::SpriteSwap) applySprite(s);
}

void Selectable::applyColor(State s, bool instant) {
    Graphic* g = target_.get();
    if (!g) return;
    // A colour someone else set (a tween, game code) is the graphic's own from now on.
    if (!baseKnown_ || g->color() != written_) {
        base_ = g->color();
        baseKnown_ = true;
    }
    Color tint = s == State::Disabled      ? colors_.disabledColor
                 : s == State::Pressed     ? colors_.pressedColor
                 : s == State::Highlighted ? colors_.highlightedColor
                                           : colors_.normalColor;
    float m = colors_.colorMultiplier;
    // The tint multiplies the base, not the colour on screen, so tints do not pile up: base red
    // 0.5 with pressed 0.78 and multiplier 1 gives 0.39, and a white normalColor gives 0.5 again.
    Color target = base_ * Color{tint.r * m, tint.g * m, tint.b * m, tint.a * m};
    if (instant || colors_.fadeDuration <= 0) {
        fadeLength_ = 0;
        written_ = target;
        g->setColor(target);
        return;
    }
    // Starting from the colour on screen lets an interrupted fade change direction without a jump.
    fadeFrom_ = g->color();
    fadeTo_ = target;
    fadeElapsed_ = 0;
    fadeLength_ = colors_.fadeDuration;
}

void Selectable::applySprite(State s) {
    auto* image = dynamic_cast<Image*>(target_.get());
    if (!image) return;
    // Captured before the first swap; afterwards the image would report a state's sprite as its
    // own.
    if (!normalSpriteKnown_) {
        normalSprite_ = image->sprite();
        normalSpriteKnown_ = true;
    }
    const std::string& key = s == State::Disabled      ? sprites_.disabledSprite
                             : s == State::Pressed     ? sprites_.pressedSprite
                             : s == State::Highlighted ? sprites_.highlightedSprite
                                                       : std::string();
    if (key.empty())
        image->setSprite(normalSprite_);
    else
        image->setSprite(std::string_view(key));
}

void Selectable::restoreTarget() {
    Graphic* g = target_.get();
    fadeLength_ = 0;
    // The base goes back only if the graphic still shows the colour last written here; one set by
    // other code stays.
    if (g && transition_ == Transition::ColorTint && baseKnown_ && g->color() == written_) g->setColor(base_);
    if (auto* image = dynamic_cast<Image*>(g); image && transition_ == Transition::SpriteSwap && normalSpriteKnown_)
        image->setSprite(normalSprite_);
    baseKnown_ = normalSpriteKnown_ = false;
    shownValid_ = false;
}

// Copies settings only: pointer flags, fade progress and the captured base or sprite belong to
// each instance.
void Selectable::CopyFrom(const Component& original) {
    auto* o = dynamic_cast<const Selectable*>(&original);
    if (!o) return;
    interactable_ = o->interactable_;
    transition_ = o->transition_;
    colors_ = o->colors_;
    sprites_ = o->sprites_;
    // The target is matched by position: the same object's graphic, or left to Awake's default.
    if (Graphic* g = o->target_.get(); g && g->gameObject() == o->gameObject()) target_ = getComponent<Graphic>();
}

}  // namespace engine
