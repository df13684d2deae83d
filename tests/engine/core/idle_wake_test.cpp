// What the world tells the main loop about sleeping: when its next work is due, and that time slept idle
// still brings timed calls and routine waits due on the frame after it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/backend/null/test_host.h"
#include "engine/core/routine.h"
#include "recorder.h"

using engine::TestHost;
using engine::Time;
using testing_core::Idle;
using testing_core::Recorder;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// An Update and nothing else.
class Updating : public engine::Component {
public:
    explicit Updating(std::function<void()> body) : body_(std::move(body)) {}
    void Update() override { body_(); }

private:
    std::function<void()> body_;
};

TEST(IdleWake, AQuietWorldWaitsForEventsAlone) {
    TestHost host;
    auto& w = host.world();
    w.createObject("Still")->addComponent<Idle>();
    // An Update that only counts frames does not depend on the time.
    w.createObject("Counter")->addComponent<Updating>([] { (void)Time::frameCount(); });
    host.step(2);
    EXPECT_EQ(w.nextWakeSeconds(), kNever);
}

TEST(IdleWake, WorkThatRunsEveryFrameKeepsTheLoopAwake) {
    struct Case {
        const char* what;
        std::function<void(TestHost&)> arrange;
    };
    const Case cases[] = {
        {"an Update that reads the delta",
         [](TestHost& h) {
             h.world().createObject("A")->addComponent<Updating>([] { (void)Time::deltaTime(); });
         }},
        {"a fixed-step component",
         [](TestHost& h) { h.world().createObject("F")->addComponent<Recorder>("F", Recorder::Hooks{}, false); }},
        {"a routine waiting on frames",
         [](TestHost& h) {
             h.world().createObject("R")->addComponent<Idle>()->startRoutine([]() -> engine::Routine {
                 for (;;) co_await engine::WaitFrames{1};
             }());
         }},
        {"a routine waiting on a condition",
         [](TestHost& h) {
             h.world().createObject("R")->addComponent<Idle>()->startRoutine([]() -> engine::Routine {
                 co_await engine::WaitUntil{[] { return false; }};
             }());
         }},
        {"a wake source due now", [](TestHost& h) { h.world().addWakeSource([] { return 0.0; }); }},
    };
    for (const Case& c : cases) {
        TestHost host;
        c.arrange(host);
        host.step(2);
        EXPECT_EQ(host.world().nextWakeSeconds(), 0.0) << c.what;
    }
}

TEST(IdleWake, TheNearestDeadlineInRealSeconds) {
    TestHost host;
    auto& w = host.world();
    auto* owner = w.createObject("Owner")->addComponent<Idle>();
    host.step(1);
    w.timedCalls().schedule(1, "later", 3.f, 0, [] {});
    owner->startRoutine([]() -> engine::Routine { co_await engine::WaitSeconds{2.f}; }());
    int source = w.addWakeSource([] { return 5.0; });
    host.step(1, 0.f);
    EXPECT_NEAR(w.nextWakeSeconds(), 2.0, 1e-6);
    // Scaled waits stretch with the time scale; a stopped clock never brings them due.
    Time::setTimeScale(0.5f);
    EXPECT_NEAR(w.nextWakeSeconds(), 4.0, 1e-6);
    Time::setTimeScale(0.f);
    EXPECT_NEAR(w.nextWakeSeconds(), 5.0, 1e-6);
    w.removeWakeSource(source);
    EXPECT_EQ(w.nextWakeSeconds(), kNever);
}

TEST(IdleWake, TimeSleptIdleBringsCallsAndWaitsDueOnTheNextFrame) {
    TestHost host;
    auto& w = host.world();
    auto* owner = w.createObject("Owner")->addComponent<Idle>();
    host.step(1);
    int calls = 0, resumed = 0;
    w.timedCalls().schedule(1, "tick", 2.f, 2.f, [&] { ++calls; });
    owner->startRoutine([](int& n) -> engine::Routine {
        co_await engine::WaitRealSeconds{1.5f};
        ++n;
    }(resumed));
    host.step(1, 0.f);
    const double before = w.peekTime().time;
    w.advanceIdle(w.nextWakeSeconds());  // the routine's 1.5 s
    EXPECT_EQ(resumed, 0) << "nothing runs inside the idle credit";
    host.step(1, 0.001f);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(calls, 0);
    w.advanceIdle(w.nextWakeSeconds());
    host.step(1, 0.001f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(w.peekTime().time - before, 2.001, 1e-5);
    // The frame after the sleep keeps its own small delta.
    EXPECT_NEAR(w.peekTime().deltaTime, 0.001f, 1e-6);
    EXPECT_NEAR(w.nextWakeSeconds(), 2.0 - 0.001, 1e-4);
}

}  // namespace
