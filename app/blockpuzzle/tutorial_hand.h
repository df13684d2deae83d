#pragma once
// The tutorial's pointing hand, on its own object: it shows the player where a shape goes by gliding from the
// shape to the target cell, over and over. One motion chain runs at a time: starting the hand again or
// stopping it cancels the pending repeat.
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

class TutorialHand : public engine::Component {
public:
    static void Methods(engine::MethodTable<TutorialHand>& m) {
        m.add("RepeatHandAnimation", &TutorialHand::RepeatHandAnimation);
    }

    static constexpr float kFirstDelay = 1.0f;   // before the first glide
    static constexpr float kRepeatDelay = 0.5f;  // before every later glide
    static constexpr float kGlideTime = 2.5f;
    static constexpr float kFirstCycle = 4.5f;   // from the start to the first repeat
    static constexpr float kCycle = 4.0f;        // from one repeat to the next

    // World points (z 0) where the glide starts and ends.
    engine::Vector3 handStart{};
    engine::Vector3 handTarget{};

    // Puts the hand on start, shows it, glides to target after kFirstDelay and repeats every cycle after that.
    void HandAnimation(engine::Vector3 start, engine::Vector3 target);
    // Back to handStart, a glide after kRepeatDelay, and the next repeat kCycle seconds later.
    void RepeatHandAnimation();
    // Stops the glide and the repeats and hides the hand.
    void StophandAnimation();
    // Shown and gliding (or about to).
    bool running() const;

private:
    void glide(float delay);
};
