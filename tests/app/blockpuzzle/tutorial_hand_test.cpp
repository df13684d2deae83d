// The pointing hand's timing: glide after a pause, repeat every cycle, one chain at a time, stop for good.
#include "blockpuzzle/tutorial_hand.h"

#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"

namespace {

class HandTest : public ::testing::Test {
protected:
    HandTest() {
        host.registerScene(0, "Hand", [](engine::World& w) {
            engine::GameObject* go = w.createObject("img-hand");
            go->addComponent<TutorialHand>();
            go->setActive(false);
        });
        host.loadScene(0);
        // Time 0 of every expectation below is the frame the hand is started in.
    }
    TutorialHand* hand() { return host.find("img-hand")->getComponent<TutorialHand>(); }
    engine::Vector3 at() { return host.find("img-hand")->transform()->position(); }
    bool shown() { return host.find("img-hand")->activeSelf(); }
    // Steps on to t seconds after the start (to the frame nearest t).
    void until(float t) {
        int frame = static_cast<int>(t / engine::TestHost::kStep + 0.5f);
        host.step(frame - frames_);
        frames_ = frame;
    }
    // Where a glide that started moving at moveStart stands at time t.
    static engine::Vector3 along(engine::Vector3 a, engine::Vector3 b, float moveStart, float t) {
        float f = (t - moveStart) / TutorialHand::kGlideTime;
        f = f < 0 ? 0 : f > 1 ? 1 : f;
        return a + (b - a) * f;
    }

    engine::TestHost host;
    int frames_ = 0;
    const engine::Vector3 start{-2, -4, 0}, target{1, 2, 0};
};

void expectNear(engine::Vector3 got, engine::Vector3 want, const char* when) {
    EXPECT_NEAR(got.x, want.x, 0.15f) << when;
    EXPECT_NEAR(got.y, want.y, 0.15f) << when;
    EXPECT_EQ(got.z, 0.f) << when;
}

TEST_F(HandTest, GlidesAfterAPauseAndRepeatsEveryCycle) {
    hand()->HandAnimation({start.x, start.y, 5}, {target.x, target.y, -3});  // z is always dropped
    EXPECT_TRUE(shown());
    // The first glide waits 1 s and takes 2.5 s; a repeat comes at 4.5 s and then every 4 s, each waiting 0.5 s.
    struct Sample {
        float t;
        float moveStart;
    };
    const Sample samples[] = {{0.5f, 1.0f},  {1.0f, 1.0f},  {2.25f, 1.0f}, {3.4f, 1.0f},  {4.4f, 1.0f},
                              {4.6f, 5.0f},  {6.25f, 5.0f}, {7.6f, 5.0f},  {8.6f, 9.0f},  {10.25f, 9.0f},
                              {12.4f, 9.0f}, {12.6f, 13.0f}};
    for (const Sample& s : samples) {
        until(s.t);
        std::string when = "t=" + std::to_string(s.t);
        expectNear(at(), along(start, target, s.moveStart, s.t), when.c_str());
        EXPECT_TRUE(shown()) << when;
    }
    EXPECT_TRUE(hand()->running());
}

TEST_F(HandTest, StartingAgainRunsOneChainOnTheNewSchedule) {
    hand()->HandAnimation(start, target);
    until(2.0f);
    const engine::Vector3 start2{3, -1, 0}, target2{3, 3, 0};
    hand()->HandAnimation(start2, target2);  // the second step's hand, while the first chain is pending
    // The first chain would have pulled the hand back to its start at 4.5 s and 8.5 s.
    for (float t : {2.5f, 3.5f, 4.6f, 5.4f, 6.2f, 6.6f, 8.6f, 9.2f}) {
        until(t);
        float moveStart = t < 6.5f ? 3.0f : t < 10.5f ? 7.0f : 11.0f;  // 2 + 1, then 6.5 + 0.5, ...
        std::string when = "t=" + std::to_string(t);
        expectNear(at(), along(start2, target2, moveStart, t), when.c_str());
    }
}

TEST_F(HandTest, StoppingHidesTheHandAndEndsTheChain) {
    hand()->HandAnimation(start, target);
    until(2.0f);
    hand()->StophandAnimation();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(hand()->running());
    engine::Vector3 stoppedAt = at();
    until(14.0f);
    EXPECT_FALSE(shown());
    expectNear(at(), stoppedAt, "long after the stop");
    hand()->StophandAnimation();  // stopping a hidden hand changes nothing
    EXPECT_FALSE(shown());
}

}  // namespace
