/*
 * Checks the arithmetic between local and world transforms on small hierarchies in a test host.
 * The tests set values on one side, read them back on the other and compare with results worked
 * out by hand, covering parent chains, the world setters, reparenting and the change counter.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"

using engine::TestHost;
using engine::Vector3;

namespace {

// The parent scales, then rotates, then moves. The child's (1, 0) becomes (2, 0) by the scale, (0,
// 2) by the 90 degree turn and (10, 2) by the offset, and the angles add up to 90 + 30 = 120.
TEST(Transform, WorldFollowsTheChain) {
    TestHost host;
    auto* p = host.world().createObject("P");
    auto* c = host.world().createObject("C", p);
    p->transform()->setLocalPosition({10, 0, 0});
    p->transform()->setLocalEulerAngles({0, 0, 90});
    p->transform()->setLocalScale({2, 2, 1});
    c->transform()->setLocalPosition({1, 0, 0});
    c->transform()->setLocalEulerAngles({0, 0, 30});
    EXPECT_TRUE(nearlyEqual(c->transform()->position(), Vector3{10, 2, 0}));
    EXPECT_NEAR(c->transform()->eulerAngles().z, 120.f, 1e-4f);
    EXPECT_TRUE(nearlyEqual(c->transform()->lossyScale(), Vector3{2, 2, 1}));
    // Moving the parent moves the cached child.
    p->transform()->setLocalPosition({0, 0, 0});
    EXPECT_TRUE(nearlyEqual(c->transform()->position(), Vector3{0, 2, 0}));
    // Round trip through the matrices.
    Vector3 w = c->transform()->transformPoint({3, -1, 0});
    EXPECT_TRUE(nearlyEqual(c->transform()->inverseTransformPoint(w), Vector3{3, -1, 0}));
}

// The setters undo the parent's steps in reverse. World (5, 7) less (5, 5) is (0, 2), turned back
// by 90 degrees it is (2, 0), and divided by the scale (2, 1) it is (1, 0). The angle becomes 45 -
// 90 = -45, and the scale (4, 3) / (2, 1) = (2, 3).
TEST(Transform, WorldSettersSolveForLocal) {
    TestHost host;
    auto* p = host.world().createObject("P");
    auto* c = host.world().createObject("C", p);
    p->transform()->setLocalPosition({5, 5, 0});
    p->transform()->setLocalEulerAngles({0, 0, 90});
    p->transform()->setLocalScale({2, 1, 1});
    c->transform()->setPosition({5, 7, 0});
    EXPECT_TRUE(nearlyEqual(c->transform()->position(), Vector3{5, 7, 0}));
    EXPECT_TRUE(nearlyEqual(c->transform()->localPosition(), Vector3{1, 0, 0}));
    c->transform()->setEulerAngles({0, 0, 45});
    EXPECT_NEAR(c->transform()->localEulerAngles().z, -45.f, 1e-4f);
    c->transform()->setLossyScale({4, 3, 1});
    EXPECT_TRUE(nearlyEqual(c->transform()->localScale(), Vector3{2, 3, 1}));
}

TEST(Transform, ReparentKeepsWorldOrLocal) {
    TestHost host;
    auto* a = host.world().createObject("A");
    auto* b = host.world().createObject("B");
    b->transform()->setLocalPosition({100, 0, 0});
    b->transform()->setLocalScale({2, 2, 2});
    a->transform()->setLocalPosition({1, 1, 0});

    // Keeping the world pose means solving for new local values: (1 - 100) / 2 = -49.5 and (1 - 0)
    // / 2 = 0.5.
    a->setParent(b, true);
    EXPECT_TRUE(nearlyEqual(a->transform()->position(), Vector3{1, 1, 0}));
    EXPECT_TRUE(nearlyEqual(a->transform()->localPosition(), Vector3{-49.5f, 0.5f, 0}));
    EXPECT_TRUE(nearlyEqual(a->transform()->lossyScale(), Vector3{1, 1, 1}));

    a->setParent(nullptr, true);
    a->transform()->setLocalPosition({1, 1, 0});
    // Here the local values stay and the world pose jumps instead: 100 + 2 * 1 = 102 and 0 + 2 * 1
    // = 2.
    a->setParent(b, false);
    EXPECT_TRUE(nearlyEqual(a->transform()->localPosition(), Vector3{1, 1, 0}));
    EXPECT_TRUE(nearlyEqual(a->transform()->position(), Vector3{102, 2, 0}));
}

TEST(Transform, VersionGrowsOnEveryChange) {
    TestHost host;
    auto* a = host.world().createObject("A");
    auto* b = host.world().createObject("B");
    auto* t = a->transform();
    auto v = t->version();
    t->setLocalPosition({1, 0, 0});
    EXPECT_GT(t->version(), v);
    v = t->version();
    t->setLocalPosition({1, 0, 0});  // same value: no change
    EXPECT_EQ(t->version(), v);
    t->setLocalScale({2, 2, 2});
    EXPECT_GT(t->version(), v);
    v = t->version();
    t->setLocalEulerAngles({0, 0, 5});
    EXPECT_GT(t->version(), v);
    v = t->version();
    // The local values are untouched, but the new parent may change the world pose, so this has to
    // count as a change too.
    a->setParent(b, false);
    EXPECT_GT(t->version(), v);
}

}  // namespace
