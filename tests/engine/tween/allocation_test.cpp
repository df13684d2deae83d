// Running tweens must not touch the heap frame after frame: count every operator new in this binary.
#include <gtest/gtest.h>

#include "engine/testing/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/tween/tween_system.h"
#include "fake_target.h"


namespace {

using engine::TweenArgs;
using engine::Vector3;

TEST(TweenAllocation, RunningTweensAllocateNothingPerFrame) {
    engine::TweenSystem tweens;
    auto a = fakes::FakeObject::make();
    auto b = fakes::FakeObject::make();
    a->record = b->record = false;
    tweens.moveTo(a, {{"path", std::vector<Vector3>{{1, 1, 0}, {2, 0, 0}}}, {"time", 5.f}, {"onupdate", "Tick"}});
    tweens.scaleTo(a, {{"scale", 2.f}, {"time", 0.5f}, {"looptype", "pingpong"}, {"oncomplete", "Turn"}});
    tweens.valueTo(b, {{"from", 0.f}, {"to", 1.f}, {"time", 5.f}, {"onupdate", "Set"},
                       {"onupdatetarget", engine::ReceiverPtr(a)}});
    tweens.colorTo(b, {{"color", engine::Color(0, 0, 0, 0)}, {"time", 5.f}, {"looptype", "loop"}});
    tweens.update(0.01f, 0.01f);  // starting may allocate (the path's samples)

    long before = engine::testing::allocations();
    for (int i = 0; i < 200; ++i) tweens.update(0.01f, 0.01f);
    EXPECT_EQ(engine::testing::allocations() - before, 0);
    EXPECT_EQ(tweens.count(), 4);
}

}  // namespace
