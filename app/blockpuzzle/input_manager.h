#pragma once
// The touch gate: a button handler asks canInput before it acts, and a locked ask shuts every user-interface
// event (the world's event system) for a while. One live gate; the latest shut's delay wins, even a shorter one.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/event_system.h"

class InputManager : public engine::Component {
public:
    static inline engine::Ref<InputManager> instance;
    static inline bool isTouchAvailable = true;

    // Scene data; the event system defaults to the world's.
    engine::EventSystem* eventSystem = nullptr;
    engine::ClipPtr ClickSound;
    engine::Ref<engine::AudioSource> audioSource;

    static void Methods(engine::MethodTable<InputManager>& m) {
        m.routine("EnbaleTouchAfterDelay", &InputManager::EnbaleTouchAfterDelay);
        m.add("DisableTouchForDelay", &InputManager::DisableTouchForDelay);
        m.add("EnableTouch", &InputManager::EnableTouch);
    }

    // Opens input at once, then keeps itself as the instance or destroys its object as a duplicate.
    void Awake() override;
    // A gate that goes away while shut opens input, so the next scene is not left without it.
    void OnDisable() override;

    // False while input is shut; else true, and with lock input shuts for delay seconds.
    bool canInput(float delay, bool lock);
    // Shuts input and (re)starts the wait that opens it again after delay seconds of game time.
    void DisableTouchForDelay(float delay);
    engine::Routine EnbaleTouchAfterDelay(float delay);
    void EnableTouch();
    // The click once on the audio source when the sound switch is on.
    void AddButtonTouchEffect();

    // The gate's answer without a live gate: open, nothing shuts.
    static bool CanInput(float delay, bool lock) { return instance ? instance->canInput(delay, lock) : true; }

private:
    engine::EventSystem* events();
    bool isInstance_ = false;
};
