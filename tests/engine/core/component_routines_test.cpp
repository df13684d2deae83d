// Routines owned by components: start by handle or name, stop with deactivation and destruction.
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"

using engine::Routine;
using engine::TestHost;
using engine::WaitFrames;
using engine::WaitSeconds;

namespace {

// Count and CountBy are registered with routine, so they can be started by name; Plain is
// registered with add, so callers can name it but startRoutine refuses it.
class Ticker : public engine::Component {
public:
    static void Methods(engine::MethodTable<Ticker>& m) {
        m.routine("Count", &Ticker::Count);
        m.routine("CountBy", &Ticker::CountBy);
        m.add("Plain", &Ticker::Plain);
    }
    Routine Count() {
        for (;;) {
            ++ticks;
            co_await WaitFrames{1};
        }
    }
    Routine CountBy(int step) {
        for (;;) {
            ticks += step;
            co_await WaitFrames{1};
        }
    }
    Routine DestroyMeLater() {
        co_await WaitSeconds{0.05f};
        engine::destroy(gameObject());
        ++ticks;  // runs on to the next wait; the object's memory lives to the frame's end
        co_await WaitFrames{1};
        ++ticks;  // never reached
    }
    void Plain() {}
    int ticks = 0;
};

struct ComponentRoutines : ::testing::Test {
    TestHost host;
    engine::GameObject* go = host.world().createObject("T");
    Ticker* t = go->addComponent<Ticker>();
};

TEST_F(ComponentRoutines, RunsAtOnceThenEachFrame) {
    auto h = t->startRoutine(t->Count());
    EXPECT_TRUE(h.valid());
    // startRoutine runs the body up to its first co_await before returning, hence one tick with no
    // frame stepped; three frames then make it 4.
    EXPECT_EQ(t->ticks, 1);
    host.step(3);
    EXPECT_EQ(t->ticks, 4);
    t->stopRoutine(h);
    host.step(2);
    EXPECT_EQ(t->ticks, 4);
}

TEST_F(ComponentRoutines, DisablingKeepsRoutinesDeactivatingStopsThem) {
    t->startRoutine(t->Count());
    t->setEnabled(false);
    host.step(2);
    // One tick at the start plus two frames while disabled gives 3: the enabled flag does not hold
    // routines back.
    EXPECT_EQ(t->ticks, 3);
    go->setActive(false);
    host.step(2);
    EXPECT_EQ(t->ticks, 3);
    go->setActive(true);  // not resumed by activation
    host.step(2);
    EXPECT_EQ(t->ticks, 3);
    // Deactivation removes the routine from the world's list instead of pausing it, which is why
    // reactivating finds nothing to resume.
    EXPECT_EQ(host.world().routines().count(), 0u);
}

TEST_F(ComponentRoutines, ParentDeactivationStopsChildRoutines) {
    auto* child = host.world().createObject("C", go);
    auto* ct = child->addComponent<Ticker>();
    ct->startRoutine(ct->Count());
    go->setActive(false);
    host.step(2);
    // The one tick comes from startRoutine itself; the child stops because its parent went
    // inactive, though its own flag was not touched.
    EXPECT_EQ(ct->ticks, 1);
}

TEST_F(ComponentRoutines, InactiveObjectRefusesToStart) {
    go->setActive(false);
    // Calling Count() only creates the coroutine. Its body waits for startRoutine, so a refused
    // start leaves ticks at 0.
    auto h = t->startRoutine(t->Count());
    EXPECT_FALSE(h.valid());
    EXPECT_EQ(t->ticks, 0);
    EXPECT_TRUE(host.logs().contains("inactive"));
    EXPECT_FALSE(t->startRoutine("Count").valid());
}

TEST_F(ComponentRoutines, ByNameWithArgumentAndStopByName) {
    EXPECT_TRUE(t->startRoutine("CountBy", 10).valid());
    EXPECT_TRUE(t->startRoutine("Count").valid());
    // Both run to their first wait at once: 10 + 1 = 11. Each frame adds another 11 until CountBy
    // is stopped, after which a frame adds 1.
    EXPECT_EQ(t->ticks, 11);
    host.step();
    EXPECT_EQ(t->ticks, 22);
    t->stopRoutine("CountBy");
    host.step();
    EXPECT_EQ(t->ticks, 23);
    t->stopAllRoutines();
    host.step();
    EXPECT_EQ(t->ticks, 23);
    EXPECT_FALSE(t->startRoutine("Plain").valid());  // not a routine
    // CountBy takes an int, so a string argument is refused with a log entry and no handle.
    EXPECT_FALSE(t->startRoutine("CountBy", std::string("x")).valid());
    EXPECT_TRUE(host.logs().contains("argument of type string"));
    EXPECT_TRUE(t->callMethod("Count"));  // a routine called by name starts
    EXPECT_EQ(t->ticks, 24);
}

TEST_F(ComponentRoutines, DestroyStopsRoutinesEvenFromInside) {
    engine::Ref<Ticker> ref = t;
    t->startRoutine(t->DestroyMeLater());
    auto* other = host.world().createObject("O")->addComponent<Ticker>();
    other->startRoutine(other->Count());
    // The five steps must cover the 0.05 s wait in DestroyMeLater. The other routine ticks once at
    // its start and once a frame, 1 + 5 = 6.
    host.step(5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(host.world().routines().count(), 1u);  // only the other one
    EXPECT_EQ(other->ticks, 6);
}

TEST_F(ComponentRoutines, DestroyFromOutsideStopsAtOnce) {
    t->startRoutine(t->Count());
    engine::destroy(t);
    // Checked before any step, so the routine has to be gone when destroy returns, not at the end
    // of the frame.
    EXPECT_EQ(host.world().routines().count(), 0u);
    host.step();
}

}  // namespace

// A wait begun inside a frame's Update or Start counts from the next frame, as a player expects:
// "wait one frame" never resumes in the frame that asked for it.
class FrameWaiter : public engine::Component {
public:
    void Start() override { startRoutine(OneFrame("start")); }
    void Update() override {
        if (!startedInUpdate) {
            startedInUpdate = true;
            startRoutine(OneFrame("update"));
            startRoutine(HalfSecond());
        }
    }
    Routine OneFrame(std::string tag) {
        int at = engine::Time::frameCount();
        // Even a wait of zero frames suspends until the next frame, so the recorded difference is
        // 1.
        co_await WaitFrames{0};
        resumedAfter.push_back(tag + ":" + std::to_string(engine::Time::frameCount() - at));
    }
    Routine HalfSecond() {
        float at = engine::Time::time();
        co_await WaitSeconds{0.5f};
        waited = engine::Time::time() - at;
    }
    bool startedInUpdate = false;
    std::vector<std::string> resumedAfter;
    // Negative means HalfSecond has not resumed yet; the test relies on this to tell waiting from
    // finished.
    float waited = -1;
};

TEST(ComponentRoutineTiming, WaitsBegunInAFrameCountFromTheNextFrame) {
    TestHost host;
    auto* w = host.world().createObject("W")->addComponent<FrameWaiter>();
    host.step(1, 0.1f);
    EXPECT_TRUE(w->resumedAfter.empty());
    host.step(1, 0.1f);
    EXPECT_EQ(w->resumedAfter, (std::vector<std::string>{"start:1", "update:1"}));
    // The wait began in frame 1 and counts from frame 2, so after five frames only 4 x 0.1 = 0.4 s
    // have been credited.
    host.step(3, 0.1f);
    EXPECT_LT(w->waited, 0);
    host.step(10, 0.1f);
    EXPECT_NEAR(w->waited, 0.5f, 1e-3f);
}
