/*
 * Opens real boards in a test host and checks that the cell list, the cell objects, their sprites
 * and their colliders agree with each other and with the stored game. The mode is static state in
 * GamePlay that the data manager and the board both depend on, so it must be set before either is
 * used. Stored blocks reach a board through a GameDataManager, which has to exist before the board
 * opens, because the cells are filled while the board starts up.
 */
#include "blockpuzzle/block_manager.h"

#include <gtest/gtest.h>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "engine/backend/null/test_host.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"

namespace {

using Mode = GamePlayModeType;

class BlockManagerTest : public ::testing::Test {
protected:
    engine::TestHost host;
    engine::ui::Node canvas;

    void SetUp() override {
        GamePlay::GamePlayMode = Mode::classic;
        canvas = engine::ui::canvas(host.world(), "Canvas");
    }
    // The static mode outlives the fixture, so a test that ends in hivo or plus would otherwise
    // hand its mode to whatever runs next in the same process.
    void TearDown() override { GamePlay::GamePlayMode = Mode::classic; }

    GameDataManager* startData() {
        return host.world().createObject("GameData")->addComponent<GameDataManager>();
    }
    // The stored game read back by a new manager, as after a restart of the app.
    GameDataManager* restartData(GameDataManager* old) {
        // The order matters: the old manager must save while it still exists, the step lets its
        // destruction run before a second manager appears, and the reopened settings make the new
        // one depend on what was stored. The pointer passed in must not be used afterwards;
        // callers take the returned one.
        old->saveData();
        host.world().destroy(old->gameObject());
        host.step();
        host.reopenSettings();
        return startData();
    }
    BlockManager* openBoard(Mode mode) {
        GamePlay::GamePlayMode = mode;
        engine::ui::Node board = engine::ui::node(canvas, "Board").size(680, 680);
        // The cell objects are built before the manager is added, since it collects them into its
        // list during the step below. Before that step BlockList is still empty.
        BlockManager::BuildCells(board, mode);
        BlockManager* m = board.add<BlockManager>();
        host.step();
        return m;
    }
};

TEST_F(BlockManagerTest, EachBoardHasItsNamedCellsInRowMajorOrder) {
    struct Case { Mode mode; int side; size_t cells; };
    // The six-sided board is a 9 by 9 grid with two opposite corners cut off, each a triangle of 4
    // + 3 + 2 + 1 cells, which leaves 81 - 20 = 61.
    for (Case k : {Case{Mode::classic, 10, 100}, Case{Mode::plus, 10, 100}, Case{Mode::hivo, 9, 61}}) {
        BlockManager* m = openBoard(k.mode);
        EXPECT_EQ(m->TotalRows, k.side);
        EXPECT_EQ(m->TotalColumns, k.side);
        ASSERT_EQ(m->BlockList().size(), k.cells);
        int last = -1;
        for (const CellSlotData& cell : m->BlockList()) {
            // Only growth is required, not steps of one: the six-sided board has no cell at (0,
            // 0), so index 0 is never used there, and other gaps follow at the row ends.
            EXPECT_GT(cell.index, last);
            last = cell.index;
            EXPECT_EQ(cell.index, cell.rowId * k.side + cell.columnId);
            EXPECT_FALSE(cell.isFilled);
            engine::Image* img = m->imageAt(cell.rowId, cell.columnId);
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(img->gameObject()->name(), BlockManager::CellName(cell.rowId, cell.columnId));
            EXPECT_EQ(img->gameObject()->parent(), m->gameObject());
            EXPECT_NE(img->gameObject()->getComponent<engine::BoxCollider2D>(), nullptr);
        }
        // Rows run from 0 to side - 1, so this asks for the first row past the grid and must get
        // null instead of some other cell's image.
        EXPECT_EQ(m->imageAt(k.side, 0), nullptr);
        host.world().destroy(m->gameObject());
        host.step();
    }
    EXPECT_EQ(BlockManager::CellName(3, 7), "Block_3_7");
    // One line for each of the three boards. The zero shows that Start logs before the cells are
    // collected, and the destroy lines depend on the step after each destroy.
    EXPECT_EQ(host.logs().count("BlockManager Start BlockList: 0, "), 3);
    EXPECT_EQ(host.logs().count("BlockManager OnDestroy"), 3);
}

TEST_F(BlockManagerTest, TheSavedGameFillsItsCellsAndIgnoresBlocksWithoutACell) {
    GamePlay::GamePlayMode = Mode::hivo;
    GameDataManager* data = startData();
    data->createBlockElement(4, 4);
    data->createBlockElement(8, 4);
    data->createBlockElement(0, 0);  // a corner the six-sided board does not have
    data->createBlockElement(9, 9);  // off the grid
    data = restartData(data);

    BlockManager* m = openBoard(Mode::hivo);
    ASSERT_EQ(m->BlockList().size(), 61u);
    // Four blocks were stored but only (4, 4) and (8, 4) have cells; the other two are dropped
    // without disturbing them.
    EXPECT_EQ(m->board().filledCount(), 2);
    EXPECT_TRUE(m->board().cellAt(4, 4)->isFilled);
    EXPECT_TRUE(m->board().cellAt(8, 4)->isFilled);
    EXPECT_EQ(m->board().cellAt(0, 0), nullptr);
    EXPECT_FALSE(m->board().isFree(4, 4));
    EXPECT_TRUE(m->board().isFree(4, 5));

    const engine::Sprite* filled = m->imageAt(4, 4)->sprite();
    const engine::Sprite* empty = m->imageAt(4, 5)->sprite();
    ASSERT_NE(filled, nullptr);
    ASSERT_NE(empty, nullptr);
    // The filled look is checked by comparison, not by sprite name: a filled cell differs from an
    // empty one, and the two filled cells share one sprite.
    EXPECT_NE(filled, empty);
    EXPECT_EQ(m->imageAt(8, 4)->sprite(), filled);

    // A new game on the same screen: the mode reset, the board reads it again.
    data->ResetGameData(Mode::hivo);
    // The stored game has to be cleared first, because the board fills itself from it again; in
    // the other order the two old blocks would come back.
    m->ResetGame();
    EXPECT_EQ(m->board().filledCount(), 0);
    EXPECT_TRUE(host.logs().contains("ResetGame"));
    // The logs cover the opening of the board as well as the reset, and this line may appear only
    // once over both.
    EXPECT_EQ(host.logs().count("InitializeBlocks: 61, "), 1);
}

TEST_F(BlockManagerTest, AnotherModesSavedBlocksStayOffTheBoard) {
    GamePlay::GamePlayMode = Mode::plus;
    GameDataManager* data = startData();
    data->createBlockElement(2, 2);
    // A block is stored under the mode in force at the time of the call, so switching between the
    // two calls puts one block in each mode's game.
    GamePlay::GamePlayMode = Mode::classic;
    data->createBlockElement(5, 6);
    BlockManager* m = openBoard(Mode::classic);
    EXPECT_EQ(m->board().filledCount(), 1);
    EXPECT_TRUE(m->board().cellAt(5, 6)->isFilled);
}

TEST_F(BlockManagerTest, APointAtACellsCentreHitsThatCellsCollider) {
    for (Mode mode : {Mode::classic, Mode::hivo}) {
        BlockManager* m = openBoard(mode);
        host.step();
        for (auto [r, c] : {std::pair{0, 0}, {4, 4}, {8, 4}, {4, 8}, {0, 8}}) {
            engine::Image* img = m->imageAt(r, c);
            // The same points serve both boards, and some have no cell on the six-sided one, such
            // as (0, 0).
            if (!img) continue;
            engine::Vector3 p = img->gameObject()->transform()->position();
            engine::Collider2D* hit = engine::Physics2D::overlapPoint(host.world(), {p.x, p.y});
            ASSERT_NE(hit, nullptr) << r << "," << c;
            // Comparing the objects catches colliders that reach over a neighbour's centre, which
            // a mere hit would not show.
            EXPECT_EQ(hit->gameObject(), img->gameObject()) << r << "," << c;
        }
        // The next board is built at the same place, so this one's colliders must be gone before
        // its points are tested.
        host.world().destroy(m->gameObject());
        host.step();
    }
}

}  // namespace
