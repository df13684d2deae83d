/*
 * Gates touch input through one flag and the engine's event system, which are switched together. A
 * caller asks canInput and may lock input for a while; a timed routine then unlocks it.
 */
#include "blockpuzzle/input_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/audio_manager.h"

engine::EventSystem* InputManager::events() {
    if (!eventSystem) eventSystem = engine::EventSystem::current();
    return eventSystem;
}

void InputManager::Awake() {
    InputManager* current = instance.get();
    engine::logDebug("InputManager Awake instance: " + (current ? current->gameObject()->name() : std::string()));
    // The engine routes a single pointer, so there is no multi-touch to switch off.
    isTouchAvailable = true;
    if (engine::EventSystem* es = events()) es->setEnabled(true);
    if (current && current != this) {
        // A duplicate removes its own object and never sets isInstance_, so its OnDisable leaves
        // the input state alone.
        engine::destroy(gameObject());
        return;
    }
    instance = this;
    isInstance_ = true;
}

void InputManager::OnDisable() {
    // Ends a running lock at once, so input does not stay off should the timed routine not get to
    // finish.
    if (isInstance_ && !isTouchAvailable) EnableTouch();
}

bool InputManager::canInput(float delay, bool lock) {
    engine::logDebug(std::string("canInput isTouchAvailable: ") + (isTouchAvailable ? "True" : "False"));
    if (!isTouchAvailable) return false;
    // The caller that takes the lock still gets true; later calls get false until the delay is
    // over.
    if (lock) DisableTouchForDelay(delay);
    return true;
}

void InputManager::DisableTouchForDelay(float delay) {
    isTouchAvailable = false;
    if (engine::EventSystem* es = events()) es->setEnabled(false);
    // Cancels the earlier countdown, which would otherwise end a newer, longer lock too soon.
    stopRoutine("EnbaleTouchAfterDelay");
    startRoutine("EnbaleTouchAfterDelay", delay);
}

engine::Routine InputManager::EnbaleTouchAfterDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    EnableTouch();
}

void InputManager::EnableTouch() {
    isTouchAvailable = true;
    if (engine::EventSystem* es = events()) es->setEnabled(true);
}

void InputManager::AddButtonTouchEffect() {
    AudioManager* audio = AudioManager::instance();
    if (!audio || !audio->isSoundEnabled) return;
    if (engine::AudioSource* source = audioSource.get(); source && ClickSound) source->playOneShot(ClickSound);
}
