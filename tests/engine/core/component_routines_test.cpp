// Routines owned by components: start by handle or name, stop with deactivation and destruction.
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"

using engine::Routine;
using engine::TestHost;
using engine::WaitFrames;
using engine::WaitSeconds;

namespace {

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
    EXPECT_EQ(t->ticks, 3);
    go->setActive(false);
    host.step(2);
    EXPECT_EQ(t->ticks, 3);
    go->setActive(true);  // not resumed by activation
    host.step(2);
    EXPECT_EQ(t->ticks, 3);
    EXPECT_EQ(host.world().routines().count(), 0u);
}

TEST_F(ComponentRoutines, ParentDeactivationStopsChildRoutines) {
    auto* child = host.world().createObject("C", go);
    auto* ct = child->addComponent<Ticker>();
    ct->startRoutine(ct->Count());
    go->setActive(false);
    host.step(2);
    EXPECT_EQ(ct->ticks, 1);
}

TEST_F(ComponentRoutines, InactiveObjectRefusesToStart) {
    go->setActive(false);
    auto h = t->startRoutine(t->Count());
    EXPECT_FALSE(h.valid());
    EXPECT_EQ(t->ticks, 0);
    EXPECT_TRUE(host.logs().contains("inactive"));
    EXPECT_FALSE(t->startRoutine("Count").valid());
}

TEST_F(ComponentRoutines, ByNameWithArgumentAndStopByName) {
    EXPECT_TRUE(t->startRoutine("CountBy", 10).valid());
    EXPECT_TRUE(t->startRoutine("Count").valid());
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
    host.step(5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(host.world().routines().count(), 1u);  // only the other one
    EXPECT_EQ(other->ticks, 6);
}

TEST_F(ComponentRoutines, DestroyFromOutsideStopsAtOnce) {
    t->startRoutine(t->Count());
    engine::destroy(t);
    EXPECT_EQ(host.world().routines().count(), 0u);
    host.step();
}

}  // namespace
