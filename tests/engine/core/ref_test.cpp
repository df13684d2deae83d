/*
 * Follows Ref through the life of its target. A Ref reads null as soon as destroy is called, while
 * the memory is freed when a frame is stepped, so raw pointers here are read only between those
 * two points. Other cases cover delayed destruction, comparison, casts up and down the class tree,
 * and a static Ref that outlives its world.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "recorder.h"

using engine::GameObject;
using engine::Ref;
using engine::TestHost;

namespace {

struct Base : engine::Component {};
struct Derived : Base {
    int value = 7;
};

TEST(Ref, ReadsNullFromTheMomentOfDestroy) {
    TestHost host;
    auto* parent = host.world().createObject("P");
    auto* child = host.world().createObject("C", parent);
    auto* comp = child->addComponent<Derived>();
    auto* other = host.world().createObject("Other")->addComponent<Derived>();

    Ref<GameObject> rp = parent, rc = child;
    Ref<Derived> rcomp = comp;
    Ref<Base> rbase = rcomp;  // Derived -> Base shares the handle
    Ref<Derived> rother = other;
    ASSERT_TRUE(rp && rc && rcomp && rbase);
    EXPECT_EQ(rcomp->value, 7);
    EXPECT_EQ(rbase.get(), static_cast<Base*>(comp));

    // Takes the child and its component along, so the four refs into this tree turn null together
    // while rother stays set.
    engine::destroy(parent);
    // At once, before the frame's end frees them.
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rcomp);
    EXPECT_FALSE(rbase);
    EXPECT_EQ(rcomp.get(), nullptr);
    EXPECT_TRUE(rcomp == nullptr);
    EXPECT_EQ(parent->isDestroyed(), true);
    host.step();  // freed now; the refs still read null without touching freed memory
    EXPECT_FALSE(rc);
    EXPECT_EQ(rc.get(), nullptr);
    EXPECT_TRUE(rother);
}

TEST(Ref, ComponentDestroyLeavesTheObject) {
    TestHost host;
    auto* go = host.world().createObject("A");
    Ref<Derived> a = go->addComponent<Derived>();
    Ref<Derived> b = go->addComponent<Derived>();
    engine::destroy(a.get());
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    // Lookups pass over the destroyed component at once. The raw count is checked only after a
    // step has removed it.
    EXPECT_EQ(go->getComponent<Derived>(), b.get());
    EXPECT_EQ(go->getComponents<Derived>().size(), 1u);
    host.step();
    EXPECT_EQ(go->componentCount(), 1);
}

TEST(Ref, DelayedDestroy) {
    TestHost host;
    Ref<GameObject> go = host.world().createObject("Later");
    Ref<Derived> comp = host.world().createObject("Comp")->addComponent<Derived>();
    // With steps of 0.02 s, both are alive at 0.04, comp (0.05) is gone at 0.08, and go (0.1) is
    // gone at 0.12.
    engine::destroy(go, 0.1f);
    engine::destroy(comp, 0.05f);
    // Must leave the pending destroy in place, as the check after 0.08 s shows.
    comp->cancelInvoke();  // its own timed calls only
    EXPECT_FALSE(comp->isInvoking());
    host.step(2, 0.02f);
    EXPECT_TRUE(go && comp);
    host.step(2, 0.02f);
    EXPECT_TRUE(go);
    EXPECT_FALSE(comp);
    host.step(2, 0.02f);
    EXPECT_FALSE(go);
    // Destroyed otherwise before the delay: nothing more happens.
    Ref<GameObject> twice = host.world().createObject("Twice");
    engine::destroy(twice, 0.1f);
    // The 0.1 s request is still pending when the object goes. The ten steps cover 0.2 s, so it
    // comes due with its target already gone.
    engine::destroy(twice);
    host.step(10, 0.02f);
    EXPECT_FALSE(twice);
}

TEST(Ref, ComparesByTarget) {
    TestHost host;
    auto* a = host.world().createObject("A");
    auto* b = host.world().createObject("B");
    Ref<GameObject> ra1 = a, ra2 = a, rb = b, none;
    EXPECT_TRUE(ra1 == ra2);
    EXPECT_FALSE(ra1 == rb);
    EXPECT_TRUE(ra1 == a);
    EXPECT_TRUE(none == nullptr);
    GameObject* raw = ra1;  // converts where a pointer is expected
    EXPECT_EQ(raw, a);
    engine::destroy(a);
    engine::destroy(b);
    // Different targets compare equal once both are destroyed, so equality does not prove that two
    // refs once shared a target.
    EXPECT_TRUE(ra1 == rb);  // both null now
}

TEST(Ref, DowncastWithAs) {
    TestHost host;
    Ref<engine::Component> c = host.world().createObject("A")->addComponent<Derived>();
    EXPECT_EQ(c.as<Derived>()->value, 7);
    Ref<engine::Component> idle = host.world().createObject("B")->addComponent<testing_core::Idle>();
    // A cast to a type the target does not have gives a null Ref, not a wrongly typed pointer.
    EXPECT_FALSE(idle.as<Derived>());
}

// The app keeps singletons as `static Ref<Foo> instance;`.
struct Singleton : engine::Component {
    // Static, so it is still there after the host and its world are gone, and reading it then must
    // not touch them.
    static inline Ref<Singleton> instance;
    void Awake() override { instance = this; }
};

TEST(Ref, StaticInstanceOutlivesItsWorld) {
    {
        TestHost host;
        host.world().createObject("S")->addComponent<Singleton>();
        EXPECT_TRUE(Singleton::instance);
    }
    EXPECT_FALSE(Singleton::instance);
    // Resetting has to work with no world left alive.
    Singleton::instance.reset();
}

}  // namespace
