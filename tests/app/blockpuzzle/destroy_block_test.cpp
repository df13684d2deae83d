// Debris of a cleared cell: the copy of the hidden sample block flies up and sideways, falls below its parent
// and is gone; the sample itself stays put.
#include "blockpuzzle/destroy_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/ui/ui_builder.h"

namespace {

// Notes where in the world a debris block was when it went (it has left its parent by then).
class LastPlace : public engine::Component {
public:
    // Static, because the component goes together with its debris block and the test reads the
    // place afterwards.
    static inline engine::Vector3 seen;
    static inline int gone = 0;
    void OnDestroy() override {
        seen = transform()->position();
        ++gone;
    }
};

// The board holds an inactive sample with DestroyBlock and LastPlace on it, so each copy made from
// it flies and reports its own end. Its height of 1000 is the parent height the tests hand to
// FallTarget.
class DestroyBlockTest : public ::testing::Test {
protected:
    DestroyBlockTest() {
        host.registerScene(0, "Board", [this](engine::World& w) {
            auto canvas = engine::ui::canvas(w, "Canvas");
            auto board = engine::ui::node(canvas, "Board").size(700, 1000);
            auto block = engine::ui::node(board, "sampleBlock").size(64, 64).image("blockpuzzle/block_blue");
            block.add<DestroyBlock>();
            block.add<LastPlace>();
            // Hidden before any frame runs, so that the sample itself does not fly; a copy starts
            // hidden too and flies once it is shown.
            block.active(false);
            sample = block.go();
        });
        host.loadScene(0);
        // The count is shared by the tests of this run, so it starts from zero for each one.
        LastPlace::gone = 0;
    }

    // A copy as the line clearing throws it: under the sample's parent, placed, then shown.
    engine::GameObject* throwCopy(engine::Vector3 local) {
        engine::GameObject* copy = host.world().instantiate(sample.get(), sample->parent());
        copy->transform()->setLocalScale({1, 1, 1});
        // The position has to be set before the copy is shown, since the flight is measured from
        // it.
        copy->transform()->setLocalPosition(local);
        copy->setActive(true);
        return copy;
    }

    engine::TestHost host;
    engine::Ref<engine::GameObject> sample;
};

TEST_F(DestroyBlockTest, JumpsThenFallsBelowTheParentDriftingTheSameWayAndIsDestroyed) {
    const engine::Vector3 start{50, 20, 0};
    // Seeding twice with the same number lets the test know the flight in advance: the first draw
    // is made here, and after the second seeding the debris draws the same values. No other draw
    // may come between the seeding and the throw.
    engine::Random::shared().setSeed(77);
    const DestroyBlock::Flight f = DestroyBlock::DrawFlight();
    EXPECT_GE(f.spin, 90);
    EXPECT_LT(f.spin, 180);
    EXPECT_GE(f.sideways, -320);
    EXPECT_LT(f.sideways, 320);
    EXPECT_GE(f.up, 0);
    EXPECT_LT(f.up, 280);

    engine::Random::shared().setSeed(77);
    engine::Ref<engine::GameObject> debris = throwCopy(start);
    const engine::Vector3 jump = DestroyBlock::JumpTarget(start, f);
    // From x 50 a sideways value of 100 ends at 50 + 2 * 100 = 250, while y ends at -600 for the
    // 1000 unit parent whatever was drawn.
    const engine::Vector3 fall = DestroyBlock::FallTarget(start, f, 1000);
    EXPECT_FLOAT_EQ(fall.y, -600);
    EXPECT_FLOAT_EQ(fall.x, start.x + 2.f * float(f.sideways));

    float highest = start.y, lowest = start.y;
    bool passedJump = false;
    engine::Vector3 last = start;
    for (int frame = 0; frame < 240 && debris; ++frame) {
        host.step();
        // The step may have destroyed the debris, which empties the reference, so it is tested
        // again before the position is read.
        if (!debris) break;
        last = debris->transform()->localPosition();
        highest = std::max(highest, last.y);
        lowest = std::min(lowest, last.y);
        // Both coordinates must be within one unit in the same frame, so passing the right height
        // at the wrong x does not count.
        if (std::abs(last.x - jump.x) < 1.f && std::abs(last.y - jump.y) < 1.f) passedJump = true;
    }
    EXPECT_FALSE(debris) << "still flying at " << last.x << ", " << last.y;
    EXPECT_TRUE(passedJump);
    EXPECT_NEAR(highest, jump.y, 1.f);
    // The debris is destroyed on arrival, so no sampled frame shows it at the target; the end
    // point comes from LastPlace instead.
    EXPECT_GT(lowest, fall.y);
    host.step();
    EXPECT_EQ(LastPlace::gone, 1);
    // The recorded place is in world space, and the fall target is in the parent's space, so it is
    // converted back before the two are compared.
    const engine::Vector3 end = sample->parent()->transform()->inverseTransformPoint(LastPlace::seen);
    EXPECT_NEAR(end.y, fall.y, 1.f);
    EXPECT_NEAR(end.x, fall.x, 1.f);
    // The hidden sample never flew.
    ASSERT_TRUE(sample);
    EXPECT_FALSE(sample->activeSelf());
    EXPECT_EQ(sample->transform()->localPosition().y, 0);
}

TEST_F(DestroyBlockTest, SpinsWhileItJumps) {
    engine::Random::shared().setSeed(5);
    const DestroyBlock::Flight f = DestroyBlock::DrawFlight();
    engine::Random::shared().setSeed(5);
    engine::Ref<engine::GameObject> debris = throwCopy({0, 0, 0});
    host.advance(0.25f);
    ASSERT_TRUE(debris);
    float z = debris->transform()->localEulerAngles().z;
    // An angle may be reported as negative; -200 becomes 160, which can be compared with a spin
    // between 90 and 180.
    if (z < 0) z += 360;
    EXPECT_NEAR(z, float(f.spin), 0.5f);
}

}  // namespace
