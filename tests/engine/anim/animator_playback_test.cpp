/*
 * Drives the state machine directly, without a world or component, by calling update() with a
 * fixed step on one fake node. Triggers and bools are only noted when set; the next update picks
 * the transition, and the step that enters a state shows its pose at time 0. play() and reset()
 * change the state at once.
 */
#include "engine/anim/animator_playback.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "fake_anim_target.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorPlayback;
using engine::AnimClip;
using fakes::FakeNode;

// An eighth of a second adds up exactly, so the 1 s run clip ends after 8 steps.
constexpr float kDt = 0.125f;

// idle (looping) --"go"--> run (1 s) --end--> idle; "jumping" bool from any state to jump.
engine::ControllerPtr makeController() {
    // The first state added is the entry. An empty source name means any state, and "still" has no
    // clip, so nothing leads out of it by time.
    auto c = std::make_shared<AnimatorController>("Test");
    c->state("idle", AnimClip("idle", 0.5f, true).position("", {{0, {0, 0, 0}}, {0.5f, {0, 1, 0}}}))
        .state("run", AnimClip("run", 1).position("", {{0, {0, 0, 0}}, {1, {8, 0, 0}}}))
        .state("jump", AnimClip("jump", 1).scale("", {{0, {1, 1, 1}}, {1, {2, 2, 2}}}))
        .state("still")
        .onTrigger("idle", "go", "run")
        .atEnd("run", "idle")
        .onBool("", "jumping", true, "jump")
        .onBool("jump", "jumping", false, "idle");
    return c;
}

class Animator : public ::testing::Test {
protected:
    AnimatorPlayback anim{makeController()};
    FakeNode node;
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) anim.update(kDt, &node);
    }
};

// Two steps are 0.25 s, half of the 0.5 s clip. The entry state is already current, so no step is
// spent on entering it.
TEST_F(Animator, StartsInTheEntryState) {
    EXPECT_EQ(anim.currentStateName(), "idle");
    step(2);
    EXPECT_TRUE(anim.isInState("idle"));
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(node.pos.y, 0.5f);
}

TEST_F(Animator, ATriggerFiresItsTransitionOnceAndIsUsedUp) {
    anim.setTrigger("go");
    EXPECT_TRUE(anim.isInState("idle"));  // takes effect on the next update
    step(1);
    EXPECT_TRUE(anim.isInState("run"));
    EXPECT_EQ(node.pos.x, 0);
    step(4);
    EXPECT_EQ(node.pos.x, 4);
    // Back in idle the used trigger does not send it running again.
    step(5);
    EXPECT_TRUE(anim.isInState("idle"));
    step(4);
    EXPECT_TRUE(anim.isInState("idle"));
}

// Step 8 lands exactly on the end and still shows the last pose, x = 8; the transition waits for
// step 9, so the final key is never skipped.
TEST_F(Animator, TheEndOfAClipLeadsOnAfterItsLastPose) {
    anim.play("run", &node);
    step(8);
    EXPECT_TRUE(anim.isInState("run"));
    EXPECT_EQ(node.pos.x, 8);
    step(1);
    EXPECT_TRUE(anim.isInState("idle"));
}

TEST_F(Animator, ATriggerWithNoTransitionFromHereWaitsUntilReset) {
    anim.play("still");
    anim.setTrigger("go");
    step(3);
    EXPECT_TRUE(anim.isInState("still"));
    // An unused trigger stays set. Without this reset it would fire on the first update in idle
    // and start the run.
    anim.resetTrigger("go");
    anim.play("idle");
    step(1);
    EXPECT_TRUE(anim.isInState("idle"));
}

TEST_F(Animator, BoolsDriveTransitionsFromAnyState) {
    anim.setBool("jumping", true);
    step(1);
    EXPECT_TRUE(anim.isInState("jump"));
    step(4);
    EXPECT_TRUE(anim.isInState("jump"));  // an any-state bool transition does not re-enter its own state
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.5f);
    anim.setBool("jumping", false);
    step(1);
    EXPECT_TRUE(anim.isInState("idle"));
}

TEST_F(Animator, PlayByNamePosesAtOnceAndUnknownNamesAreLogged) {
    engine::LogCapture log;
    // The start point of 0.5 puts the node halfway, at x = 4, with no update in between.
    anim.play("run", &node, 0.5f);
    EXPECT_TRUE(anim.isInState("run"));
    EXPECT_EQ(node.pos.x, 4);
    // An unknown name is logged and changes nothing, so the animator stays in run.
    anim.play("fly");
    anim.setTrigger("nope");
    EXPECT_TRUE(anim.isInState("run"));
    EXPECT_TRUE(log.contains("fly"));
    EXPECT_TRUE(log.contains("nope"));
}

// Both parameters would show if they outlived the reset: the bool would lead to jump on the next
// update and the trigger to run.
TEST_F(Animator, ResetReturnsToTheEntryStateWithFreshParameters) {
    anim.setBool("jumping", true);
    step(3);
    anim.setTrigger("go");
    anim.reset();
    EXPECT_TRUE(anim.isInState("idle"));
    EXPECT_FALSE(anim.getBool("jumping"));
    step(1);
    EXPECT_TRUE(anim.isInState("idle"));  // the trigger went with the reset
}

}  // namespace
