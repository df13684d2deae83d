// The animator as a component: children by path, frames, re-enabling, methods by name.
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/presets.h"
#include "engine/backend/null/test_host.h"

namespace {

using engine::AnimClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Gives the label something for the alpha track to write to: a component that is also a
// ColorTarget, with the colour open to the tests.
class Tint : public engine::Component, public engine::ColorTarget {
public:
    Color color() const override { return c; }
    void setColor(Color v) override { c = v; }
    Color c = Color::white();
};

// Idle is added first and so is the entry state. The empty source name lets the show trigger fire
// from whichever state is current.
engine::ControllerPtr panelController() {
    auto c = std::make_shared<AnimatorController>("Panel");
    c->state("Idle", AnimClip("Idle").scale("Frame", {{0, {1, 1, 1}}}))
        .state("show", AnimClip("show", 0.5f)
                           .scale("Frame", {{0, {0, 0, 1}}, {0.5f, {1, 1, 1}}})
                           .alpha("Frame/Label", {{0, 0}, {0.5f, 1}})
                           .active("Badge", {{0, false}, {0.25f, true}}))
        .onTrigger("", "show", "show");
    return c;
}

// Members are created in the order they are declared, so a parent has to stand above its children.
class AnimatorComponent : public ::testing::Test {
protected:
    engine::TestHost host;
    GameObject* root = host.world().createObject("Panel");
    GameObject* frame = host.world().createObject("Frame", root);
    GameObject* label = host.world().createObject("Label", frame);
    GameObject* badge = host.world().createObject("Badge", root);
    Tint* labelTint = label->addComponent<Tint>();
    engine::Animator* animator = root->addComponent<engine::Animator>();
    void SetUp() override { animator->setController(panelController()); }
    // 0.125 is exact in binary, so the times add up without rounding and poses can be compared for
    // equality.
    void step(int n = 1) { host.step(n, 0.125f); }
};

TEST_F(AnimatorComponent, ATriggerPlaysTheClipOnChildrenByPath) {
    animator->setTrigger("show");
    step(1);
    EXPECT_TRUE(animator->isInState("show"));
    EXPECT_EQ(frame->transform()->localScale(), Vector3(0, 0, 1));
    EXPECT_FALSE(badge->activeSelf());
    step(2);
    EXPECT_EQ(frame->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(labelTint->c.a, 0.5f);
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(AnimatorComponent, EnablingAgainReturnsToTheEntryState) {
    animator->play("show");
    step(2);
    root->setActive(false);
    step(1);
    // No step follows, so switching the object on must itself put back both the entry state and
    // its pose.
    root->setActive(true);
    EXPECT_TRUE(animator->isInState("Idle"));
    EXPECT_EQ(frame->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(AnimatorComponent, MethodsByNameReachIt) {
    root->sendMessage("SetTrigger", engine::Value(std::string("show")));
    step(1);
    EXPECT_TRUE(animator->isInState("show"));
    // Play by name changes the state at once, whereas the trigger above needed a step.
    root->sendMessage("Play", engine::Value(std::string("Idle")));
    EXPECT_TRUE(animator->isInState("Idle"));
}

TEST_F(AnimatorComponent, UnscaledTimeRunsWhileTheGameIsPaused) {
    animator->setController(engine::screenFaderController(0.5f));
    GameObject* overlay = root;
    auto* tint = overlay->addComponent<Tint>();
    tint->c = Color::black();
    animator->setUnscaledTime(true);
    // The time scale is shared state, so it is set back to 1 before the check; left at 0 it would
    // freeze later tests.
    engine::Time::setTimeScale(0);
    animator->setTrigger("fade_out");
    step(6);
    engine::Time::setTimeScale(1);
    EXPECT_EQ(tint->c, Color::black());
}

}  // namespace
