/*
 * Moves the hand with a tween and restarts it with a named timer that sets itself again on every
 * repeat. The pending timer is what keeps the loop alive, so both starting and stopping cancel it
 * first.
 */
#include "blockpuzzle/tutorial_hand.h"

#include "engine/tween/tween.h"

namespace {

engine::Vector3 flat(engine::Vector3 p) { return {p.x, p.y, 0}; }

}  // namespace

void TutorialHand::glide(float delay) {
    engine::moveTo(gameObject(), engine::TweenArgs()
                                     .set("Delay", delay)
                                     .set("x", handTarget.x)
                                     .set("y", handTarget.y)
                                     .set("time", kGlideTime)
                                     .set("easeType", "linear"));
}

void TutorialHand::HandAnimation(engine::Vector3 start, engine::Vector3 target) {
    // Without this, a repeat left from an earlier start would run beside the new one.
    cancelInvoke("RepeatHandAnimation");
    handStart = flat(start);
    handTarget = flat(target);
    // An old glide would otherwise keep pulling the hand away from its start.
    engine::stopTweens(gameObject());
    transform()->setPosition(handStart);
    gameObject()->setActive(true);
    glide(kFirstDelay);
    // 1.0 delay + 2.5 glide leaves the hand resting on the target for 1 second.
    invoke("RepeatHandAnimation", kFirstCycle);
}

void TutorialHand::RepeatHandAnimation() {
    engine::stopTweens(gameObject());
    transform()->setPosition(handStart);
    glide(kRepeatDelay);
    // Again 1 second of rest: 0.5 + 2.5 + 1.
    invoke("RepeatHandAnimation", kCycle);
}

void TutorialHand::StophandAnimation() {
    cancelInvoke("RepeatHandAnimation");
    if (!gameObject()->activeSelf()) return;
    engine::stopTweens(gameObject());
    gameObject()->setActive(false);
}

bool TutorialHand::running() const { return gameObject()->activeSelf() && isInvoking("RepeatHandAnimation"); }
