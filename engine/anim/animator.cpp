/*
 * Binds the playback to its game object and the frame clock. Enabling restarts and poses it, each
 * update advances it, and poses go through a target that follows the component's owner.
 */
#include "engine/anim/animator.h"

#include "engine/core/world.h"

namespace engine {

void Animator::Methods(MethodTable<Animator>& m) {
    m.add("Play", &Animator::playNamed);
    m.add("SetTrigger", &Animator::setTriggerNamed);
    m.add("ResetTrigger", &Animator::resetTriggerNamed);
}

GameObjectAnimTarget& Animator::target() {
    // Rebinds only when the owner differs, because setObject drops the children already looked up.
    if (target_.gameObject() != gameObject()) target_.setObject(gameObject());
    return target_;
}

void Animator::setController(ControllerPtr controller) {
    playback_.setController(std::move(controller));
    if (isActiveAndEnabled()) playback_.sample(target());
}

void Animator::play(std::string_view state, float normalizedTime) {
    // While disabled only the state changes, without a pose, and the next OnEnable goes back to
    // the entry state.
    playback_.play(state, isActiveAndEnabled() ? &target() : nullptr, normalizedTime);
}

void Animator::OnEnable() {
    playback_.reset();
    playback_.sample(target());
}

void Animator::Update() {
    // A pose that time no longer changes does not keep the loop awake.
    const FrameTime& t = playback_.settled() ? world().peekTime() : world().time();
    playback_.update(unscaledTime_ ? t.unscaledDeltaTime : t.deltaTime, &target());
}

void Animator::CopyFrom(const Component& original) {
    const auto& o = static_cast<const Animator&>(original);
    unscaledTime_ = o.unscaledTime_;
    // The copy starts in the entry state; the original's current state and parameter values don't
    // carry over.
    setController(o.controller());
}

}  // namespace engine
