/*
 * Makes copies of the block shapes and checks that each carries its template's data, fills its
 * slot and refers to its own parts, not to those of the object it was copied from. Shapes come
 * either from the registered templates, by path, or from BuildShape directly. The host's world
 * owns all objects, and the templates must be registered there before a path can be instantiated.
 */
#include "blockpuzzle/block.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "blockpuzzle/shape_templates.h"
#include "engine/backend/null/test_host.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace {

using engine::RectTransform;
using engine::Vector3;

class BlockTest : public ::testing::Test {
protected:
    engine::TestHost host;
    engine::GameObject* slot = nullptr;

    void SetUp() override {
        BlockShapes::RegisterTemplates(host.world().templates());
        engine::ui::Node canvas = engine::ui::canvas(host.world(), "Canvas");
        // The slot stands away from the canvas centre, so a mix-up of local and world positions
        // shows in the comparisons.
        slot = engine::ui::node(canvas, "objcontainer_0").size(180, 180).pos(-200, -400);
    }

    // Gives the place of the offset (0, 0) in the shape's list, which is also the number of its
    // cell object: for (0, -1), (0, 0), (0, 1) it is 1, hence Cell_1. Without such an offset it
    // returns the list's size, no cell has that number, and the caller's null check stops the
    // test.
    int anchorIndex(const Block& b) {
        const auto& cells = b.ObjectDetails.objectBlocksids;
        return int(std::find(cells.begin(), cells.end(), BlockShapeDetails{0, 0}) - cells.begin());
    }
};

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(BlockTest, ACopyStretchesOverItsSlotWithItsOwnAnchorOnTheAnchorCell) {
    for (bool sixSided : {false, true}) {
        const auto& list = sixSided ? HivoShapeTemplates() : SquareShapeTemplates();
        for (size_t i = 0; i < list.size(); ++i) {
            engine::GameObject* copy = host.world().instantiate(BlockShapes::PathOf(list[i], sixSided), slot);
            ASSERT_NE(copy, nullptr) << list[i].name;
            EXPECT_EQ(copy->name(), list[i].name + "(Clone)");
            Block* b = copy->getComponent<Block>();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->blockProbability, list[i].blockProbability);
            // The id is the shape's position in its own list, so reordering a list changes the
            // ids, and square and six-sided shapes share the same numbers.
            EXPECT_EQ(b->ObjectDetails.blockID, static_cast<int>(i));
            EXPECT_EQ(b->ObjectDetails.objectBlocksids, list[i].cells);
            EXPECT_EQ(b->ObjectDetails.totalBlocks, static_cast<int>(list[i].cells.size()));

            // Anchors at (0, 0) and (1, 1) with zero offsets make a rectangle equal to its
            // parent's. Both levels need this, or the cells would not follow the size of the slot.
            for (engine::GameObject* go : {copy, copy->find("blocksContainer")}) {
                RectTransform* rt = RectTransform::of(go);
                EXPECT_EQ(rt->anchorMin(), (engine::Vector2{0, 0}));
                EXPECT_EQ(rt->anchorMax(), (engine::Vector2{1, 1}));
                EXPECT_EQ(rt->offsetMin(), (engine::Vector2{0, 0}));
                EXPECT_EQ(rt->offsetMax(), (engine::Vector2{0, 0}));
            }
            RectTransform* anchor = b->ObjectDetails.ColliderObject.get();
            ASSERT_NE(anchor, nullptr);
            // A reference still aimed at the template would also be non-null, so the anchor must
            // be shown to lie inside this copy.
            EXPECT_TRUE(anchor->gameObject()->isChildOf(copy));
            engine::GameObject* anchorCell =
                copy->find("blocksContainer/Cell_" + std::to_string(anchorIndex(*b)));
            ASSERT_NE(anchorCell, nullptr);
            // World positions are compared because the cell hangs one level deeper, under
            // blocksContainer, so local ones need not share an origin.
            expectNear(anchor->transform()->position(), anchorCell->transform()->position());
            host.world().destroy(copy);
        }
    }
}

TEST_F(BlockTest, SixSidedCellsSitOnTheSlantedGrid) {
    const ShapeTemplate& slant = HivoShapeTemplates()[3];  // (0, 0) and (1, -1)
    // The shape is picked by its position in the list; this stops the test if another shape has
    // moved there, before the distances below mislead.
    ASSERT_EQ(slant.cells[1], (BlockShapeDetails{1, -1}));
    engine::GameObject* copy = host.world().instantiate(BlockShapes::PathOf(slant, true), slot);
    Vector3 a = copy->find("blocksContainer/Cell_0")->transform()->localPosition();
    Vector3 b = copy->find("blocksContainer/Cell_1")->transform()->localPosition();
    // One column back is 64 to the left and one row down shifts 32 to the right, which gives -64 +
    // 32 = -32.
    EXPECT_NEAR(b.x - a.x, -32.f, 1e-3f);  // half a cell to the left, one row down
    EXPECT_NEAR(b.y - a.y, -55.5f, 1e-3f);
    // With the difference of -32 this puts the cells at x = 16 and x = -16.
    EXPECT_NEAR(a.x + b.x, 0.f, 1e-3f);  // centred in the slot
}

TEST_F(BlockTest, ResetScalingRestoresTheScaleTheContainerWokeWith) {
    engine::GameObject* shape = engine::ui::node(slot, "Hand");
    engine::GameObject* box = engine::ui::node(shape, "blocksContainer");
    // The scale must be set before Block is added, since Block records it on waking. A value other
    // than 1 proves that it was read and not assumed.
    box->transform()->setLocalScale({0.8f, 0.8f, 1});
    Block* b = shape->addComponent<Block>();
    EXPECT_EQ(b->initialContainerScale, (Vector3{0.8f, 0.8f, 1}));
    box->transform()->setLocalScale({1.5f, 1.5f, 1});
    b->ResetScaling();
    EXPECT_EQ(box->transform()->localScale(), (Vector3{0.8f, 0.8f, 1}));
}

TEST_F(BlockTest, ALiveCopyTakesTheFieldsButPointsAtItsOwnAnchor) {
    engine::GameObject* built = BlockShapes::BuildShape(host.world(), SquareShapeTemplates()[4], 4, false);
    // Here the source is a live object in the same world, not a registered path, so both exist
    // side by side and their anchors can be compared.
    engine::GameObject* copy = host.world().instantiate(built, slot);
    Block* b = copy->getComponent<Block>();
    EXPECT_EQ(b->ObjectDetails.blockID, 4);
    EXPECT_EQ(b->ObjectDetails.ColliderObject.get(), RectTransform::of(copy->find("ColliderObject")));
    // Copying the field as it stands would leave the copy pointing into the source, and its anchor
    // would stay behind when the copy moves.
    EXPECT_NE(b->ObjectDetails.ColliderObject.get(), built->getComponent<Block>()->ObjectDetails.ColliderObject.get());
}

}  // namespace
