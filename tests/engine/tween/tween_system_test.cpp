/*
 * Drives a TweenSystem by hand with fixed time steps and checks what it writes to fake objects and
 * which callback methods it calls on them. A request names a target and a bag of arguments; later
 * update calls move the target and report to it or to another receiver. Most checks count frames:
 * a tween of 0.5 s takes four steps of kDt, so values after each step can be worked out exactly
 * with linear easing. The tests also pin down when a request takes effect, what replaces what, and
 * what happens once a target dies or goes inactive.
 */
#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include "fake_target.h"

namespace {

using engine::Color;
using engine::TweenArgs;
using engine::TweenKind;
using engine::Vector3;
using fakes::FakeObject;

// Four frames make 0.5 s and eight make 1 s with no rounding, which lets tests expect a completion
// on one exact frame and none on the frame before.
constexpr float kDt = 0.125f;  // exact in binary, so frame counts land on durations exactly

class Tweens : public ::testing::Test {
protected:
    engine::TweenSystem tweens;
    std::shared_ptr<FakeObject> obj = FakeObject::make();

    // Passes the same delta as game time and as real time. A test that needs the two clocks to
    // differ calls update itself.
    void step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) tweens.update(dt, dt);
    }
    // Linear easing makes the value after n frames a plain fraction of the way, such as 1/4 after
    // one frame of a 0.5 s tween. The bag is returned by value so that tests can chain further set
    // calls onto it.
    static TweenArgs linear(float time) { return TweenArgs{{"time", time}, {"easetype", "linear"}}; }
};

TEST_F(Tweens, MoveToReachesTheTargetInItsTimeWithTheDefaultEase) {
    tweens.moveTo(obj, {{"position", Vector3(10, 20, 0)}, {"time", 1.f}});
    step(4);
    // easeOutExpo at half time is far past the middle.
    EXPECT_NEAR(obj->world().x, 10 * engine::easeOutExpo(0.5f), 1e-4f);
    step(4);
    // The end value is compared exactly: the last frame has to land on the target itself, not on
    // whatever the ease curve yields near 1. The finished tween is also gone from the count.
    EXPECT_EQ(obj->world(), Vector3(10, 20, 0));
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(Tweens, SingleAxisMovesKeepTheOtherAxes) {
    obj->localPos = {1, 2, 3};
    // Only y is given, so x and z must come from the object's current position. With zeros filled
    // in instead, the result would be (0, 7, 0).
    tweens.moveTo(obj, linear(0.5f).set("Y", 7.f));
    step(4);
    EXPECT_EQ(obj->localPos, Vector3(1, 7, 3));
}

TEST_F(Tweens, MovesAreInWorldSpaceUnlessIsLocal) {
    obj->parentOffset = {100, 0, 0};
    auto other = FakeObject::make();
    other->parentOffset = {100, 0, 0};
    // Both objects ask for x = 5 under a parent offset of 100. The first must end at 5 in world
    // space, the second at 5 in its own local space.
    tweens.moveTo(obj, linear(0.25f).set("x", 5.f));
    tweens.moveTo(other, linear(0.25f).set("x", 5.f).set("isLocal", true));
    step(2);
    EXPECT_EQ(obj->world().x, 5);
    EXPECT_EQ(other->localPos.x, 5);
}

TEST_F(Tweens, DurationComesFromTimeThenSpeedThenOneSecond) {
    // The move is 4 units long. Speed 8 gives 4 / 8 = 0.5 s, or four frames; a time of 0.25 s
    // beats speed 1, which alone would take 4 s; with neither, 1 s is eight frames.
    struct Case { const char* name; TweenArgs args; int framesToFinish; } cases[] = {
        {"time", TweenArgs{{"time", 0.5f}}, 4},
        {"speed over 4 units", TweenArgs{{"speed", 8.f}}, 4},
        {"time wins over speed", TweenArgs{{"time", 0.25f}, {"speed", 1.f}}, 2},
        {"default", TweenArgs{}, 8},
    };
    for (auto& c : cases) {
        auto o = FakeObject::make();
        c.args.set("position", Vector3(4, 0, 0)).set("oncomplete", "Done");
        tweens.moveTo(o, c.args);
        // Stops one frame short first, so a tween that ends too early fails as surely as one that
        // ends late.
        step(c.framesToFinish - 1);
        EXPECT_EQ(o->callCount("Done"), 0) << c.name;
        step(1);
        EXPECT_EQ(o->callCount("Done"), 1) << c.name;
    }
}

TEST_F(Tweens, MoveByAndScaleSpeedUseTheLengthOfTheChange) {
    obj->localPos = {1, 1, 0};
    // Duration is the length of the change over the speed. The move by (3, 4, 0) has length 5, and
    // at 10 per second takes 0.5 s, or four frames, so it is still running after three.
    tweens.moveBy(obj, {{"amount", Vector3(3, 4, 0)}, {"speed", 10.f}, {"oncomplete", "Moved"}});
    // The scale goes from (1, 1, 1) to (4, 5, 1), again a change of length 5; the speed applies to
    // that difference, not to the length of the target scale.
    tweens.scaleTo(obj, {{"scale", Vector3(4, 5, 1)}, {"speed", 20.f}, {"oncomplete", "Scaled"}});
    step(3);
    EXPECT_EQ(obj->callCount("Moved"), 0);
    EXPECT_EQ(obj->callCount("Scaled"), 1);  // length 5 at 20/s: two frames
    step(1);
    EXPECT_EQ(obj->localPos, Vector3(4, 5, 0));
    EXPECT_EQ(obj->scale, Vector3(4, 5, 1));
}

TEST_F(Tweens, MoveFromJumpsAtRequestAndReturnsAfterTheDelay) {
    obj->localPos = {5, 5, 0};
    // The given x is the start and the current position becomes the end. The jump to -5 happens
    // inside the call, before any update, so the object doesn't show at its old place during the
    // delay. Two frames of delay hold it there, then four frames bring it back, passing x = 0
    // halfway.
    tweens.moveFrom(obj, linear(0.5f).set("x", -5.f).set("delay", 0.25f));
    EXPECT_EQ(obj->localPos, Vector3(-5, 5, 0));
    step(2);
    EXPECT_EQ(obj->localPos, Vector3(-5, 5, 0));
    step(2);
    EXPECT_EQ(obj->localPos, Vector3(0, 5, 0));
    step(2);
    EXPECT_EQ(obj->localPos, Vector3(5, 5, 0));
}

TEST_F(Tweens, RotateTakesTheShortWayRound) {
    obj->euler = {0, 0, 350};
    // From 350 to 10 the short way is +20, not -340. The angle isn't wrapped on the way, so
    // halfway reads 360 and the end reads 370 rather than 10.
    tweens.rotateTo(obj, linear(0.25f).set("z", 10.f));
    step(1);
    EXPECT_NEAR(obj->euler.z, 360, 1e-4f);
    step(1);
    EXPECT_NEAR(obj->euler.z, 370, 1e-4f);
}

TEST_F(Tweens, ColorAndAlpha) {
    obj->tint = Color(1, 1, 1, 1);
    tweens.colorTo(obj, linear(0.25f).set("color", Color(0, 0, 0, 1)));
    step(1);
    EXPECT_NEAR(obj->tint.r, 0.5f, 1e-5f);
    step(1);
    EXPECT_EQ(obj->tint, Color(0, 0, 0, 1));

    // Fades alpha alone; the red, green and blue left by the colour tween must survive.
    tweens.alphaTo(obj, linear(0.25f).set("alpha", 0.f));
    step(2);
    EXPECT_EQ(obj->tint, Color(0, 0, 0, 0));

    auto plain = FakeObject::make();
    // A target without a colour has nothing to fade, yet the tween still runs its time and reports
    // completion, so code waiting on the callback isn't left hanging.
    plain->hasColor = false;
    tweens.alphaTo(plain, linear(0.25f).set("alpha", 0.f).set("oncomplete", "Faded"));
    step(2);
    EXPECT_EQ(plain->callCount("Faded"), 1);
}

TEST_F(Tweens, ValueToCallsItsUpdateMethodWithTheCurrentValue) {
    auto receiver = FakeObject::make();
    // The float start and the int end are mixed on purpose of the check: the receiver must get
    // floats throughout. Four frames over 0.5 s give 25, 50, 75 and 100.
    tweens.valueTo(obj, linear(0.5f).set("from", 0.f).set("to", 100).set("onupdate", "SetScore")
                            .set("onupdatetarget", engine::ReceiverPtr(receiver)));
    step(4);
    ASSERT_EQ(receiver->calls.size(), 4u);
    float expected[] = {25, 50, 75, 100};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(*receiver->calls[i].arg.get<float>(), expected[i], 1e-4f);
    // A named update target takes the calls in place of the tweened object. This must be checked
    // before the next tween, which names no receiver and so calls obj.
    EXPECT_TRUE(obj->calls.empty());

    tweens.valueTo(obj, linear(0.25f).set("from", Color(0, 0, 0, 0)).set("to", Color(1, 1, 1, 1))
                            .set("onupdate", "Tint"));
    step(2);
    EXPECT_EQ(*obj->calls.back().arg.get<Color>(), Color(1, 1, 1, 1));
}

// Replacement

TEST_F(Tweens, ANewTweenOfTheSameKindReplacesTheRunningOne) {
    // Covers 100 units in 1 s, so after two frames x is 25. The replacement gives only y and takes
    // its start from there, which is why x ends at 25; the replaced tween ends without its
    // completion call.
    tweens.moveTo(obj, linear(1).set("x", 100.f).set("oncomplete", "First"));
    step(2);
    tweens.moveTo(obj, linear(0.5f).set("y", 10.f).set("oncomplete", "Second"));
    step(8);
    EXPECT_EQ(obj->callCount("First"), 0);
    EXPECT_EQ(obj->callCount("Second"), 1);
    EXPECT_EQ(obj->localPos, Vector3(25, 10, 0));  // x stayed where the first tween left it
}

TEST_F(Tweens, TweensOfDifferentKindsRunTogether) {
    tweens.moveTo(obj, linear(0.5f).set("x", 4.f));
    tweens.scaleTo(obj, linear(0.5f).set("scale", 3.f));
    tweens.rotateTo(obj, linear(0.5f).set("z", 90.f));
    tweens.alphaTo(obj, linear(0.5f).set("alpha", 0.f));
    // Counted before any update, so requests are included as soon as they are made.
    EXPECT_EQ(tweens.count(obj.get()), 4);
    step(4);
    EXPECT_EQ(obj->localPos.x, 4);
    EXPECT_EQ(obj->scale, Vector3(3, 3, 3));
    EXPECT_EQ(obj->euler.z, 90);
    EXPECT_EQ(obj->tint.a, 0);
}

TEST_F(Tweens, ADelayedTweenReplacesOnlyWhenItStarts) {
    // A pop: grow now, shrink back once the growth is over.
    tweens.scaleTo(obj, linear(0.25f).set("scale", 2.f));
    // Its start value must be read when the delay ends, not at the request. Read at the request,
    // it would be 1 and the tween would go from 1 to 1; read at the start, it is 2, and one frame
    // later the scale is 1.5.
    tweens.scaleTo(obj, linear(0.25f).set("scale", 1.f).set("delay", 0.25f));
    step(2);
    EXPECT_EQ(obj->scale, Vector3(2, 2, 2));
    step(1);
    EXPECT_EQ(obj->scale, Vector3(1.5f, 1.5f, 1.5f));
    step(1);
    EXPECT_EQ(obj->scale, Vector3(1, 1, 1));
}

TEST_F(Tweens, ValueTweensReplaceOnlyTheSameUpdateMethod) {
    tweens.valueTo(obj, linear(0.5f).set("from", 0.f).set("to", 1.f).set("onupdate", "A"));
    tweens.valueTo(obj, linear(0.5f).set("from", 0.f).set("to", 1.f).set("onupdate", "B"));
    step(1);
    // Takes the place of the first "A" tween but leaves "B" alone. "A" is called once by the old
    // tween and four times by the new one, five in all; "B" finishes its own four frames
    // undisturbed.
    tweens.valueTo(obj, linear(0.5f).set("from", 5.f).set("to", 6.f).set("onupdate", "A"));
    step(4);
    EXPECT_EQ(obj->callCount("A"), 5);
    EXPECT_EQ(obj->callCount("B"), 4);
}

TEST_F(Tweens, StopRemovesAllOrOneKindWithoutCallbacks) {
    tweens.moveTo(obj, linear(0.5f).set("x", 4.f).set("oncomplete", "Done"));
    // The delay of 0.2 s outlasts the single frame of 0.125 s below, so this tween is still
    // waiting when it is queried. A waiting tween counts as tweening and can be stopped like a
    // running one.
    tweens.scaleTo(obj, linear(0.5f).set("scale", 2.f).set("delay", 0.2f).set("oncomplete", "Done"));
    step(1);
    tweens.stop(obj.get(), TweenKind::Move);
    EXPECT_FALSE(tweens.isTweening(obj.get(), TweenKind::Move));
    EXPECT_TRUE(tweens.isTweening(obj.get(), TweenKind::Scale));
    tweens.stop(obj.get());
    step(8);
    EXPECT_EQ(tweens.count(), 0);
    // One frame of four toward x = 4 leaves 1. Stopping neither finishes the motion nor puts the
    // object back.
    EXPECT_EQ(obj->localPos.x, 1);
    EXPECT_EQ(obj->scale, Vector3(1, 1, 1));
    EXPECT_TRUE(obj->calls.empty());
}

// Callbacks

TEST_F(Tweens, CompletionGoesToTheTargetOrTheNamedReceiverWithItsParams) {
    auto listener = FakeObject::make();
    tweens.moveTo(obj, linear(0.25f).set("x", 1.f).set("oncomplete", "OnMoved").set("oncompleteparams", 7));
    tweens.scaleTo(obj, linear(0.25f).set("scale", 2.f).set("oncomplete", "OnScaled")
                            .set("oncompletetarget", engine::ReceiverPtr(listener)));
    step(2);
    // Just one call on obj: the scale's completion went to the listener instead of to both.
    // Without oncompleteparams the argument arrives empty.
    ASSERT_EQ(obj->calls.size(), 1u);
    EXPECT_EQ(obj->calls[0].method, "OnMoved");
    EXPECT_EQ(*obj->calls[0].arg.get<int>(), 7);
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].method, "OnScaled");
    EXPECT_TRUE(listener->calls[0].arg.empty());
}

TEST_F(Tweens, AZeroLengthTweenCompletesAtTheNextUpdateNotInsideTheRequest) {
    // Even with no duration, the value and the callback wait for an update, so the caller can
    // finish its own setup before anything is called back.
    tweens.moveTo(obj, {{"x", 3.f}, {"time", 0.f}, {"oncomplete", "Done"}});
    EXPECT_EQ(obj->localPos.x, 0);
    EXPECT_TRUE(obj->calls.empty());
    step(1);
    EXPECT_EQ(obj->localPos.x, 3);
    EXPECT_EQ(obj->callCount("Done"), 1);
    step(3);
    EXPECT_EQ(obj->callCount("Done"), 1);
}

TEST_F(Tweens, ATweenRequestedFromACallbackStartsOnTheNextFrame) {
    // Chained zero-length tweens must not spin inside one update.
    int requests = 0;
    // Runs inside update, and asks for the next tween from there. Were such a request served in
    // the same pass, the first step would count to 100; the limit keeps that failure finite
    // instead of endless.
    obj->onCall = [&](std::string_view name, const engine::TweenValue&) {
        if (name == "Again" && ++requests < 100)
            tweens.moveTo(obj, {{"x", float(requests)}, {"time", 0.f}, {"oncomplete", "Again"}});
    };
    tweens.moveTo(obj, {{"x", 0.f}, {"time", 0.f}, {"oncomplete", "Again"}});
    step(1);
    EXPECT_EQ(requests, 1);
    step(1);
    EXPECT_EQ(requests, 2);
    // The second step carried out the request made in the first, x = 1. The request it made in
    // turn, x = 2, is still waiting.
    EXPECT_EQ(obj->localPos.x, 1);
}

TEST_F(Tweens, ACallbackMayStopTweensOfItsOwnObject) {
    // The stop comes from within update, while the system is working through its tweens, and
    // removes both the tween that is calling and the scale tween beside it. Hence one Tick and an
    // empty system.
    obj->onCall = [&](std::string_view, const engine::TweenValue&) { tweens.stop(obj.get()); };
    tweens.moveTo(obj, linear(0.5f).set("x", 4.f).set("onupdate", "Tick"));
    tweens.scaleTo(obj, linear(0.5f).set("scale", 4.f));
    step(3);
    EXPECT_EQ(obj->callCount("Tick"), 1);
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(Tweens, TweensDieWithTheirTarget) {
    tweens.moveTo(obj, linear(0.5f).set("x", 4.f).set("oncomplete", "Done"));
    tweens.scaleTo(obj, linear(0.5f).set("scale", 4.f).set("delay", 0.5f));
    step(1);
    // The test still holds the object, so its fields can be read afterwards. Both the running move
    // and the waiting scale must be dropped, with no completion call and no further writes.
    obj->isAlive = false;
    step(8);
    EXPECT_EQ(obj->localPos.x, 1);
    EXPECT_EQ(obj->scale, Vector3(1, 1, 1));
    EXPECT_TRUE(obj->calls.empty());
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(Tweens, ADeadCallbackTargetIsSkippedAndTheMotionFinishes) {
    auto listener = FakeObject::make();
    tweens.moveTo(obj, linear(0.5f).set("x", 4.f).set("oncomplete", "Done").set("onupdate", "Tick")
                           .set("oncompletetarget", engine::ReceiverPtr(listener))
                           .set("onupdatetarget", engine::ReceiverPtr(listener)));
    step(1);
    // The listener got one Tick in the first frame. From here its calls are dropped rather than
    // sent to obj, and the move still runs its remaining three frames to x = 4.
    listener->isAlive = false;
    step(4);
    EXPECT_EQ(obj->localPos.x, 4);
    EXPECT_EQ(listener->calls.size(), 1u);
    EXPECT_TRUE(obj->calls.empty());
}

// Timing

TEST_F(Tweens, DelayAndRealTime) {
    auto unscaled = FakeObject::make();
    tweens.moveTo(obj, linear(0.25f).set("x", 1.f).set("delay", 0.25f));
    tweens.moveTo(unscaled, linear(0.25f).set("x", 1.f).set("ignoreTimeScale", true));
    // The first argument is game time, the second real time. After two such frames the unscaled
    // move has had its 0.25 s and is done, while the other hasn't used up any of its delay.
    tweens.update(0, kDt);  // paused game: only real time runs
    tweens.update(0, kDt);
    EXPECT_EQ(obj->localPos.x, 0);
    EXPECT_EQ(unscaled->localPos.x, 1);
    // Two frames use up the delay and the third covers half of the two-frame move.
    step(3);
    EXPECT_EQ(obj->localPos.x, 0.5f);
}

TEST_F(Tweens, AnInactiveTargetHoldsItsTweensStill) {
    tweens.moveTo(obj, linear(0.5f).set("x", 4.f));
    step(1);
    // Time spent inactive isn't counted: after one frame and a pause of five, three more frames
    // are still needed to make up the four.
    obj->active = false;
    step(5);
    EXPECT_EQ(obj->localPos.x, 1);
    obj->active = true;
    step(3);
    EXPECT_EQ(obj->localPos.x, 4);
}

TEST_F(Tweens, LoopRestartsAndPingPongTurnsAround) {
    auto pong = FakeObject::make();
    tweens.moveTo(obj, linear(0.5f).set("x", 4.f).set("looptype", "loop").set("oncomplete", "Cycle"));
    tweens.moveTo(pong, linear(0.5f).set("x", 4.f).set("looptype", "pingPong"));
    std::vector<float> loopX, pongX;
    for (int i = 0; i < 10; ++i) {
        step(1);
        loopX.push_back(obj->localPos.x);
        pongX.push_back(pong->localPos.x);
    }
    // The frame that ends a loop cycle already shows the start of the next one, so 4 doesn't
    // appear and every fourth value is 0. Ping-pong does show 4 at the turn and 0 at the other
    // end.
    EXPECT_EQ(loopX, (std::vector<float>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(pongX, (std::vector<float>{1, 2, 3, 4, 3, 2, 1, 0, 1, 2}));
    // The completion call is made at the end of each cycle: ten frames hold two full cycles of
    // four. Neither tween finishes, so both remain counted.
    EXPECT_EQ(obj->callCount("Cycle"), 2);
    EXPECT_EQ(tweens.count(), 2);
}

// Paths

TEST_F(Tweens, APathRunsFromTheCurrentPositionThroughEveryPoint) {
    obj->localPos = {0, 0, 0};
    std::vector<Vector3> points{{4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    tweens.moveTo(obj, linear(8).set("path", points));
    // Holds the closest approach to each point, since no frame need fall exactly on one. The three
    // legs are at least 12 units over 8 s, about 0.015 per step, well within the tolerance of
    // 0.05.
    float nearest[3] = {1e9f, 1e9f, 1e9f};
    for (int i = 0; i < 800; ++i) {
        tweens.update(0.01f, 0.01f);
        for (int p = 0; p < 3; ++p) nearest[p] = std::min(nearest[p], Vector3::distance(obj->localPos, points[p]));
    }
    for (int p = 0; p < 3; ++p) EXPECT_LT(nearest[p], 0.05f) << "point " << p;
    EXPECT_TRUE(engine::nearlyEqual(obj->localPos, points.back()));
}

TEST_F(Tweens, PathSpeedIsMeasuredAlongTheCurve) {
    std::vector<Vector3> points{{3, 1, 0}, {6, -1, 0}, {9, 0, 0}};
    // The reference curve lists the origin explicitly because the tween itself adds the object's
    // current position before the given points.
    engine::PathCurve curve(std::vector<Vector3>{{0, 0, 0}, {3, 1, 0}, {6, -1, 0}, {9, 0, 0}});
    EXPECT_GT(curve.length(), 9.f);
    const float speed = 2;
    tweens.moveTo(obj, {{"path", points}, {"speed", speed}, {"easetype", "linear"}, {"oncomplete", "Done"}});
    const float dt = 0.05f;
    Vector3 prev = obj->localPos;
    int frames = 0;
    // The frame limit ends the loop if the completion never comes.
    while (obj->callCount("Done") == 0 && frames < 10000) {
        tweens.update(dt, dt);
        ++frames;
        // Each full frame must cover 2 * 0.05 = 0.1 units along the bends. The last frame is left
        // out because the curve may end partway through it.
        if (obj->callCount("Done") == 0) {
            EXPECT_NEAR(Vector3::distance(prev, obj->localPos), speed * dt, 0.01f) << "frame " << frames;
        }
        prev = obj->localPos;
    }
    EXPECT_NEAR(frames * dt, curve.length() / speed, dt);
}

}  // namespace
