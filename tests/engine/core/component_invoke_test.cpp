// Timed calls by name on a component: survive deactivation, die with the component.
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"

using engine::TestHost;

namespace {

// Methods maps the strings given to invoke and invokeRepeating to member functions, and a name
// missing from it cannot be scheduled. spawned counts calls on one instance; total counts them
// over all instances.
class Spawner : public engine::Component {
public:
    static void Methods(engine::MethodTable<Spawner>& m) {
        m.add("Spawn", &Spawner::Spawn);
        m.add("SelfDestruct", &Spawner::SelfDestruct);
    }
    void Spawn() {
        ++spawned;
        ++total;
    }
    static inline int total = 0;  // readable after the spawners are freed
    void SelfDestruct() { engine::destroy(gameObject()); }
    int spawned = 0;
};

struct ComponentInvoke : ::testing::Test {
    TestHost host;
    engine::GameObject* go = host.world().createObject("S");
    Spawner* s = go->addComponent<Spawner>();
    // total is static and outlives each fixture, so a count left by an earlier test would leak
    // into the next one.
    void SetUp() override { Spawner::total = 0; }
};

TEST_F(ComponentInvoke, FiresAfterTheDelayEvenWhileInactive) {
    s->invoke("Spawn", 0.1f);
    EXPECT_TRUE(s->isInvoking("Spawn"));
    EXPECT_TRUE(s->isInvoking());
    go->setActive(false);
    // Five steps reach 0.05 s, short of the 0.1 s delay; six more reach 0.11 s and the single call
    // fires.
    host.step(5, 0.01f);
    EXPECT_EQ(s->spawned, 0);
    host.step(6, 0.01f);
    EXPECT_EQ(s->spawned, 1);
    EXPECT_FALSE(s->isInvoking("Spawn"));
}

TEST_F(ComponentInvoke, RepeatsAndCancels) {
    s->invokeRepeating("Spawn", 0.f, 0.1f);
    host.advance(0.35f, 0.01f);
    EXPECT_EQ(s->spawned, 4);  // at 0, 0.1, 0.2, 0.3
    s->cancelInvoke("Spawn");
    host.advance(0.5f, 0.01f);
    EXPECT_EQ(s->spawned, 4);
    s->invoke("Spawn", 0.1f);
    s->cancelInvoke();
    host.advance(0.5f, 0.01f);
    EXPECT_EQ(s->spawned, 4);
}

TEST_F(ComponentInvoke, FollowsScaledTime) {
    engine::Time::setTimeScale(0);
    s->invoke("Spawn", 0.05f);
    // At time scale 0 the delay does not run down, however many frames pass.
    host.step(20);
    EXPECT_EQ(s->spawned, 0);
    engine::Time::setTimeScale(1);
    host.step(5);
    EXPECT_EQ(s->spawned, 1);
}

TEST_F(ComponentInvoke, DiesWithTheComponentAndTheObject) {
    s->invoke("Spawn", 0.05f);
    auto* other = host.world().createObject("O")->addComponent<Spawner>();
    other->invoke("Spawn", 0.05f);
    engine::destroy(s);
    // The pending call is dropped by destroy itself, before another frame runs; s can still be
    // read because its memory is not yet released.
    EXPECT_FALSE(s->isInvoking("Spawn"));
    engine::destroy(other->gameObject());
    host.step(10);
    EXPECT_EQ(Spawner::total, 0);
}

TEST_F(ComponentInvoke, ACallMayDestroyItsOwnObject) {
    s->invokeRepeating("SelfDestruct", 0.02f, 0.02f);
    // Both calls share a delay and a period, so the object is destroyed in a frame where another
    // call on it is also due.
    s->invokeRepeating("Spawn", 0.02f, 0.02f);
    engine::Ref<Spawner> ref = s;
    host.step(10);
    EXPECT_FALSE(ref);
    EXPECT_EQ(host.find("S"), nullptr);
}

TEST_F(ComponentInvoke, UnknownNameIsLoggedAndNotScheduled) {
    s->invoke("Nope", 0.1f);
    EXPECT_FALSE(s->isInvoking("Nope"));
    EXPECT_TRUE(host.logs().contains("Nope"));
}

}  // namespace
