// The frame's order of phases, systems, services, the main-thread queue and time.
#include <gtest/gtest.h>

#include <thread>

#include "engine/backend/null/test_host.h"
#include "engine/core/clock.h"
#include "recorder.h"

using engine::Phase;
using engine::TestHost;
using engine::Time;
using testing_core::journal;
using testing_core::Recorder;

namespace {

TEST(WorldFrame, PhasesRunInOrder) {
    TestHost host;
    auto& w = host.world();
    journal().clear();
    // The systems are registered last phase first, so the expected string can only come out right
    // if the phase, and not the order of registration, decides.
    w.addSystem(Phase::Render, [] { journal().add("render"); });
    w.addSystem(Phase::LateUpdate, [] { journal().add("layout"); });
    w.addSystem(Phase::Update, [] { journal().add("tweens"); });
    w.addSystem(Phase::PreUpdate, [] { journal().add("input"); });
    auto* go = w.createObject("A");
    go->addComponent<Recorder>("A", Recorder::Hooks{.update = [](Recorder& r) {
        r.startRoutine([]() -> engine::Routine {
            journal().add("routine-start");
            co_await engine::WaitEndOfFrame{};
            journal().add("end-of-frame");
        }());
    }});
    w.mainThread().post([] { journal().add("queued"); });
    // The setup may already have written to the journal; emptying it here keeps the expected
    // string to what the one frame logs.
    journal().clear();
    host.step(1, 0.02f);
    // Posted work comes ahead of PreUpdate, and a component's own Update and LateUpdate come
    // before the systems of the same phase. The routine runs at once up to its first co_await, so
    // "routine-start" stands before "tweens".
    EXPECT_EQ(journal().str(),
              "queued input A.Start A.FixedUpdate A.Update routine-start tweens A.LateUpdate layout render end-of-frame");
}

TEST(WorldFrame, SystemsCanBeRemovedFromInsideAndAddedDuringARun) {
    TestHost host;
    auto& w = host.world();
    int a = 0, b = 0, added = 0;
    int idA = 0;
    // The lambda holds idA by reference because the id does not exist until addSystem returns; it
    // is set by the time the first frame calls the system.
    idA = w.addSystem(Phase::Update, [&] {
        ++a;
        w.removeSystem(idA);
        w.addSystem(Phase::Update, [&] { ++added; });
    });
    w.addSystem(Phase::Update, [&] { ++b; });
    // The first system leaves while its phase is being run, and the one registered behind it must
    // not be skipped for that: b counts all three frames.
    host.step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(added, 2);  // added during frame 1: runs from frame 2
}

struct Audio {
    int volume = 5;
};

TEST(WorldFrame, ServicesByType) {
    TestHost host;
    Audio audio;
    EXPECT_EQ(host.world().service<Audio>(), nullptr);
    host.world().setService(&audio);
    EXPECT_EQ(host.world().service<Audio>()->volume, 5);
    EXPECT_NE(host.world().service<engine::SettingsStore>(), nullptr);  // installed by the host
    // The type has to be spelled out here, since nullptr gives the template nothing to deduce it
    // from.
    host.world().setService<Audio>(nullptr);
    EXPECT_EQ(host.world().service<Audio>(), nullptr);
}

TEST(WorldFrame, PostedWorkRunsAtTheNextFrameNeverInline) {
    TestHost host;
    int ran = 0;
    std::thread t([&] { engine::postToMainThread([&] { ++ran; }); });
    // Joining first makes certain that the work has been posted, so a zero count means it is
    // waiting and not that the thread was slow.
    t.join();
    EXPECT_EQ(ran, 0);
    host.step();
    EXPECT_EQ(ran, 1);
}

TEST(WorldFrame, TimeAdvancesClampedAndScaled) {
    TestHost host;
    host.step(2, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_NEAR(Time::time(), 0.2f, 1e-6f);
    host.step(1, 2.f);  // a hitch: clamped to a third of a second
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.f / 3.f);
    // Real time takes the hitch in full, 0.2 + 2 = 2.2, although the frame's delta was cut to a
    // third of a second.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.2f, 1e-5f);
    Time::setTimeScale(0.5f);
    host.step(1, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Unscaled time adds up the clamped deltas and ignores the 0.5 scale.
    EXPECT_NEAR(Time::unscaledTime(), 0.2f + 1.f / 3.f + 0.1f, 1e-5f);
    Time::setTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    Time::setTargetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(WorldFrame, WallClockIsInjectable) {
    engine::Clock::setWallClock([] { return 86400.0 * 3 + 5; });
    EXPECT_DOUBLE_EQ(engine::Clock::now(), 86400.0 * 3 + 5);
    // The clock is static and outlives the test, so the fake is taken out again.
    engine::Clock::resetWallClock();
    double sys = engine::Clock::systemNow();
    EXPECT_NEAR(engine::Clock::now(), sys, 5.0);
    EXPECT_GT(sys, 1.6e9);  // later than 2020
    engine::Clock::setMonotonicClock([] { return 12.5; });
    EXPECT_DOUBLE_EQ(engine::Clock::monotonicNow(), 12.5);
    engine::Clock::setMonotonicClock({});
    EXPECT_NE(engine::Clock::monotonicNow(), 12.5);
}

TEST(WorldFrame, ListenEndsWithTheComponent) {
    TestHost host;
    engine::Event<int> scored;
    int got = 0;
    auto* r = host.world().createObject("A")->addComponent<testing_core::Idle>();
    r->listen(scored, [&](int n) { got += n; });
    scored.raise(2);
    EXPECT_EQ(got, 2);
    engine::destroy(r);
    // The component's end removed the listener, so this raise leaves the sum at 2 and not 7.
    scored.raise(5);
    EXPECT_EQ(got, 2);
    EXPECT_EQ(scored.size(), 0u);
}

}  // namespace
