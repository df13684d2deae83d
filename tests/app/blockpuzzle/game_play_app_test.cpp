// The game screens inside the app as shipped: opened from the home window, played by press, drag and release on
// the home scene's own canvas, and ended when a stored board has no room left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_scenes.h"
#include "blockpuzzle/block.h"
#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/fit_rule.h"
#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/game_play_screens.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "engine/ui/camera.h"
#include "shell/game_controller.h"

namespace {

class GamePlayInAppTest : public ::testing::Test {
protected:
    GamePlayInAppTest() {
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        registerAppScenes(host.world());
        host.settings().setInt("modeLocked", 0);
        host.settings().setInt("Classic_playedBefore", 1);
    }
    ~GamePlayInAppTest() override {
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        engine::assets::setRoot(oldRoot_);
    }

    engine::GameObject* openFromHome(const char* button) {
        host.loadScene(0);
        host.step();
        EXPECT_TRUE(host.tap(std::string("UICanvas/MainScreen/Menu-Endless/") + button));
        host.advance(1);  // the window's entrance and the tray's slide
        engine::GameObject* top = GameController::instance->PeekWindow();
        return top && top->getComponent<GamePlay>() ? top : nullptr;
    }

    // Drags the shape of slot s until its anchor lies on the first cell where it fits, and releases it there.
    void dropOnFirstFit(engine::GameObject* screen, int s) {
        GamePlay* play = screen->getComponent<GamePlay>();
        engine::GameObject* slot = screen->find(GamePlayScreens::kTray)->child(s);
        ASSERT_GT(slot->childCount(), 0);
        engine::GameObject* shape = slot->child(0);
        Block* block = shape->getComponent<Block>();
        const CellSlotData* at = FirstFitFor(play->blockManager->board(), block->ObjectDetails.objectBlocksids);
        ASSERT_NE(at, nullptr);
        engine::Vector2 from = host.screenPointOf(slot);
        host.pointerDown(from);
        engine::Camera* cam = engine::Camera::main();
        auto screenOf = [&](engine::Vector3 w) {
            engine::Vector3 p = cam->worldToScreenPoint(w);
            return engine::Vector2{p.x, p.y};
        };
        engine::GameObject* cell = play->blockManager->imageAt(at->rowId, at->columnId)->gameObject();
        engine::Vector2 delta = screenOf(cell->transform()->position()) -
                                screenOf(block->ObjectDetails.ColliderObject->transform()->position());
        for (int i = 1; i <= 5; ++i) host.pointerMove(from + delta * (i / 5.f));
        host.pointerUp(from + delta);
        host.step(2);
    }

    engine::TestHost host;

private:
    std::filesystem::path oldRoot_;
};

TEST_F(GamePlayInAppTest, EachModeOpenedFromHomeTakesADragAndStoresIt) {
    struct Case { const char* button; GamePlayModeType mode; size_t cells; };
    for (Case k : {Case{"btn-play-classic", GamePlayModeType::classic, 100},
                   Case{"btn-play-Hivo", GamePlayModeType::hivo, 61}}) {
        SCOPED_TRACE(k.button);
        engine::GameObject* screen = openFromHome(k.button);
        ASSERT_NE(screen, nullptr);
        GamePlay* play = screen->getComponent<GamePlay>();
        EXPECT_EQ(GamePlay::GamePlayMode, k.mode);
        EXPECT_EQ(play->blockManager->BlockList().size(), k.cells);
        for (int s = 0; s < 3; ++s) dropOnFirstFit(screen, s);
        EXPECT_EQ(play->TotalMoves, 3);
        EXPECT_GT(play->Score, 0);
        const int filled = play->blockManager->board().filledCount();
        EXPECT_GT(filled, 2);
        // The stored game holds the drops (nothing cleared a line from an empty board with three shapes).
        GameDataManager* data = GameDataManager::instance.get();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->getCurrentScore(), play->Score);
        const std::string stored = host.settings().getString("GameData");
        int blocks = 0;
        for (size_t at = stored.find("<block"); at != std::string::npos; at = stored.find("<block", at + 1)) ++blocks;
        EXPECT_EQ(blocks, filled);
        host.settings().deleteKey("GameData");
    }
}

TEST_F(GamePlayInAppTest, AStoredBoardWithNoRoomLeftEndsAsSoonAsItOpens) {
    // Every cell filled but a chessboard of holes, and a tray of 2 x 2 squares: nothing fits anywhere.
    std::string doc = "<resources>";
    for (int m = 0; m < 3; ++m) {
        doc += "<mode modeId=\"" + std::to_string(m) + "\"><totalScore score=\"900\"/><currentScore score=\"" +
               (m == 0 ? "640" : "0") + "\"/>";
        for (int s = 1; s <= 3; ++s)
            doc += "<suggestedObject" + std::to_string(s) + " objectName=\"" + (m == 0 ? "Square2(Clone)" : "") + "\"/>";
        if (m == 0)
            for (int r = 0; r < 10; ++r)
                for (int c = 0; c < 10; ++c)
                    if ((r + c) % 2 == 0) doc += "<block row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) + "\"/>";
        doc += "</mode>";
    }
    host.settings().setString("GameData", doc + "</resources>");

    engine::GameObject* screen = openFromHome("btn-play-classic");
    ASSERT_NE(screen, nullptr);
    GamePlay* play = screen->getComponent<GamePlay>();
    EXPECT_TRUE(play->isGameOver);
    host.advance(4);  // the "no space" banner in and out
    engine::GameObject* top = GameController::instance->PeekWindow();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), "GameOver");
    // The game-over window wiped the mode's stored game; the best score stays.
    const std::string stored = host.settings().getString("GameData");
    EXPECT_EQ(stored.find("<block"), std::string::npos);
    EXPECT_NE(stored.find("score=\"900\""), std::string::npos);
}

// One drop can clear two lines, break the record and end the game: the three banners are then up together, and
// each must stay readable, on the six-sided screen too.
TEST_F(GamePlayInAppTest, TheBannersOfOneDropNeverCoverEachOther) {
    for (const char* button : {"btn-play-classic", "btn-play-Hivo"}) {
        SCOPED_TRACE(button);
        engine::GameObject* screen = openFromHome(button);
        ASSERT_NE(screen, nullptr);
        GamePlay* play = screen->getComponent<GamePlay>();
        engine::GameObject* noSpace = play->txtGameOverReason->gameObject()->parent();
        noSpace->transform()->setLocalScale({1, 1, 1});
        auto box = [](engine::GameObject* go) {
            go->setActive(true);
            engine::Rect r;
            bool first = true;
            // The banner with everything drawn on it (the record banner's crown stands above its top edge).
            for (engine::RectTransform* rt : go->getComponentsInChildren<engine::RectTransform>(true)) {
                auto c = rt->getWorldCorners();
                engine::Rect part = engine::Rect::minMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
                r = first ? part
                          : engine::Rect::minMax({std::min(r.xMin(), part.xMin()), std::min(r.yMin(), part.yMin())},
                                                 {std::max(r.xMax(), part.xMax()), std::max(r.yMax(), part.yMax())});
                first = false;
            }
            return r;
        };
        const engine::Rect lines = box(play->popupStageScore.get());
        const engine::Rect record = box(play->popupBreakRecord.get());
        const engine::Rect over = box(noSpace);
        EXPECT_FALSE(lines.overlaps(record));
        EXPECT_FALSE(lines.overlaps(over));
        EXPECT_FALSE(record.overlaps(over));
        GameController::instance->goWindowStackBack();
        host.advance(1);
    }
}

}  // namespace
