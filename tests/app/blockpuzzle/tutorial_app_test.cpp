// The tutorial and the plus intro inside the program's home scene, reached from the home window's play cards.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app_scenes.h"
#include "blockpuzzle/block.h"
#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/block_tray_manager.h"
#include "blockpuzzle/classic_help_gameplay.h"
#include "blockpuzzle/fit_rule.h"
#include "blockpuzzle/tutorial_board.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/render/draw_list.h"
#include "engine/storage/assets.h"
#include "engine/ui/ui_system.h"
#include "shell/prefs_cipher.h"
#include "tutorial_fixture.h"

namespace {

// Runs the registered app scenes on a test host, with real assets and a 720 x 1280 window. Tests
// call start() themselves, which lets them change the settings before the home scene is built.
class TutorialInAppTest : public ::testing::Test {
protected:
    TutorialInAppTest() {
        // Touch state, game mode, the shared random seed and the cached key outlive a single test,
        // so they are reset here and again in the destructor, whatever order the tests run in.
        tutorial_test::resetStatics();
        PrefsCipher::ForgetCachedKey();
        // The asset root is shared by the whole process; the old one is kept so the destructor can
        // put it back. The new root is set before any scene loads.
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        registerAppScenes(host.world());
    }
    void start() {
        host.loadScene(0);
        host.advance(0.6f);
    }
    ~TutorialInAppTest() override {
        engine::assets::setRoot(oldRoot_);
        tutorial_test::resetStatics();
        PrefsCipher::ForgetCachedKey();
    }
    // Gives an empty name when there is no controller or no open window, so a failed comparison
    // reports a name rather than crashing.
    std::string top() {
        engine::GameObject* w = GameController::instance ? GameController::instance->PeekWindow() : nullptr;
        return w ? w->name() : "";
    }
    // The tutorial screen and the game screen share this path, so the one helper serves both. The
    // container must exist, as the result of find is used unchecked.
    engine::GameObject* slotOf(engine::GameObject* screen, int s) {
        return screen->find("GamePlay-Content/NextBlocks-Container")->child(s);
    }

    // Declared before render, which is built from its world; members are built in this order and
    // destroyed in reverse.
    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 96, {}}};
    std::filesystem::path oldRoot_;
};

TEST_F(TutorialInAppTest, TheFirstClassicPlayRunsTheTutorialThenTheGameStartsEmpty) {
    start();
    ASSERT_TRUE(host.tap("UICanvas/MainScreen/Menu-Endless/btn-play-classic"));
    host.step();
    // An ASSERT, because the lines below use the top window as the tutorial screen.
    ASSERT_EQ(top(), "GamePlay_help");
    engine::GameObject* screen = GameController::instance->PeekWindow();
    auto* help = screen->getComponent<ClassicHelp_Gameplay>();
    ASSERT_NE(help, nullptr);
    BlockManager* board = help->blockManager.get();
    host.advance(2);

    tutorial_test::dropShape(host, slotOf(screen, TutorialBoard::kRowSlot),
                             board->imageAt(TutorialBoard::kRowTarget.rowID, TutorialBoard::kRowTarget.columnId)
                                 ->gameObject());
    host.advance(2.5f);
    // The component stores this exact spelling, and the match is exact. The second drop is valid
    // only once the tutorial has moved on to its column step.
    ASSERT_EQ(help->helpMode, "Verticle");
    tutorial_test::dropShape(host, slotOf(screen, TutorialBoard::kColumnSlot),
                             board->imageAt(TutorialBoard::kColumnTarget.rowID, TutorialBoard::kColumnTarget.columnId)
                                 ->gameObject());
    host.advance(1.6f);
    ASSERT_EQ(top(), "Classic_HelpIntro_3");
    // The running flag is already cleared while the closing card is up, before Play is tapped.
    EXPECT_EQ(GameDataManager::instance->isHelpRunning, 0);

    ASSERT_TRUE(host.tap("UICanvas/Classic_HelpIntro_3/Card/Play"));
    host.step(2);
    ASSERT_EQ(top(), "GamePlay");
    engine::GameObject* game = GameController::instance->PeekWindow();
    // Zero filled cells shows that the tutorial's board does not carry over into the real game.
    EXPECT_EQ(game->getComponentInChildren<BlockManager>()->board().filledCount(), 0);
    auto* tray = game->getComponentInChildren<BlockTrayManager>();
    for (int s = 0; s < 3; ++s) {
        ASSERT_NE(tray->shapeIn(s), nullptr) << s;
        // Nor may a tutorial shape stay in the tray: a name beginning with Help would give it
        // away.
        EXPECT_FALSE(tray->shapeIn(s)->name().starts_with("Help")) << s;
    }
}

TEST_F(TutorialInAppTest, AFreshInstallPlaysTheTutorialThenAClassicGameThatARestartBringsBack) {
    start();
    ASSERT_TRUE(host.tap("UICanvas/MainScreen/Menu-Endless/btn-play-classic"));
    host.step();
    ASSERT_EQ(top(), "GamePlay_help");
    engine::GameObject* help = GameController::instance->PeekWindow();
    BlockManager* helpBoard = help->getComponent<ClassicHelp_Gameplay>()->blockManager.get();
    host.advance(2);
    tutorial_test::dropShape(host, slotOf(help, TutorialBoard::kRowSlot),
                             helpBoard->imageAt(TutorialBoard::kRowTarget.rowID, TutorialBoard::kRowTarget.columnId)
                                 ->gameObject());
    host.advance(2.5f);
    tutorial_test::dropShape(host, slotOf(help, TutorialBoard::kColumnSlot),
                             helpBoard->imageAt(TutorialBoard::kColumnTarget.rowID,
                                                TutorialBoard::kColumnTarget.columnId)
                                 ->gameObject());
    host.advance(1.6f);
    ASSERT_TRUE(host.tap("UICanvas/Classic_HelpIntro_3/Card/Play"));
    host.advance(1);
    ASSERT_EQ(top(), "GamePlay");

    // A few drops, each on the first cell where its shape fits.
    engine::GameObject* game = GameController::instance->PeekWindow();
    GamePlay* play = game->getComponent<GamePlay>();
    // Two of the three slots are played, so the third shape stays and the tray is not dealt anew.
    // The saved state then has both empty slots and a full one to bring back.
    for (int s = 0; s < 2; ++s) {
        engine::GameObject* shape = slotOf(game, s)->child(0);
        ASSERT_NE(shape, nullptr) << s;
        // Looked up inside the loop, after the first shape has landed, so the second fit takes the
        // newly filled cells into account.
        const CellSlotData* at =
            FirstFitFor(play->blockManager->board(), shape->getComponent<Block>()->ObjectDetails.objectBlocksids);
        ASSERT_NE(at, nullptr) << s;
        tutorial_test::dropShape(host, slotOf(game, s),
                                 play->blockManager->imageAt(at->rowId, at->columnId)->gameObject());
        host.advance(1);
    }
    ASSERT_EQ(play->TotalMoves, 2);
    // Holds plain copies of cells, score and shape names rather than pointers, because the scene
    // is loaded again before the two states are compared.
    struct Game {
        std::set<std::pair<int, int>> cells;
        int score = 0;
        std::array<std::string, 3> tray;
    };
    auto gameOn = [&](engine::GameObject* screen) {
        Game g;
        GamePlay* p = screen->getComponent<GamePlay>();
        for (const CellSlotData& c : p->blockManager->BlockList())
            if (c.isFilled) g.cells.insert({c.rowId, c.columnId});
        g.score = p->Score;
        // An empty slot is recorded as an empty name, so the comparison also covers which slots
        // had been used.
        for (int s = 0; s < 3; ++s)
            g.tray[size_t(s)] = slotOf(screen, s)->childCount() ? slotOf(screen, s)->child(0)->name() : "";
        return g;
    };
    const Game played = gameOn(game);
    // Together with the next check this rules out a hollow match, where an empty game would equal
    // another empty game.
    ASSERT_GT(played.score, 0);
    ASSERT_FALSE(played.cells.empty());
    EXPECT_EQ(played.tray[0], "");
    EXPECT_EQ(played.tray[1], "");
    EXPECT_NE(played.tray[2], "");
    host.advance(2);  // the store reaches the disk

    // The program starts again: the settings file is read anew and the home scene is built from it.
    host.reopenSettings();
    start();
    ASSERT_EQ(top(), "MainScreen");
    ASSERT_TRUE(host.tap("UICanvas/MainScreen/Menu-Endless/btn-play-classic"));
    host.advance(1);
    // The same card now leads straight to the game: the tutorial is not shown a second time after
    // the restart.
    ASSERT_EQ(top(), "GamePlay");
    EXPECT_EQ(GamePlay::GamePlayMode, GamePlayModeType::classic);
    const Game back = gameOn(GameController::instance->PeekWindow());
    EXPECT_EQ(back.cells, played.cells);
    EXPECT_EQ(back.score, played.score);
    EXPECT_EQ(back.tray, played.tray);
}

// The place in this frame's draw order of the quad drawn centred on the object with a sprite named like `key`,
// or -1.
int drawIndexOf(const engine::DrawList& frame, engine::GameObject* go, std::string_view key) {
    const engine::Vector3 w = go->transform()->position();
    // Quad corners are compared in window pixels, so the object's world position is converted
    // first.
    const engine::Vector2 at = engine::Camera::main()->worldToWindow({w.x, w.y});
    const auto& quads = frame.quads();
    for (int i = 0; i < int(quads.size()); ++i) {
        const auto& q = quads[size_t(i)];
        // The key is matched as a part of the sprite's name, and quads without a sprite are
        // skipped.
        if (!q.sprite || q.sprite->key.find(key) == std::string::npos) continue;
        // Opposite corners average to the centre: (100, 200) and (160, 260) give (130, 230). The
        // next line allows 1.5 pixels of difference on each axis.
        const engine::Vector2 c = (q.corners[0] + q.corners[2]) * 0.5f;
        if (std::abs(c.x - at.x) < 1.5f && std::abs(c.y - at.y) < 1.5f) return i;
    }
    return -1;
}

TEST_F(TutorialInAppTest, ShapesSlidingLeftAfterTheRowDrawOverTheCardsTheyCrossThenInTheirSlotsAgain) {
    start();
    ASSERT_TRUE(host.tap("UICanvas/MainScreen/Menu-Endless/btn-play-classic"));
    host.step();
    engine::GameObject* screen = GameController::instance->PeekWindow();
    auto* help = screen->getComponent<ClassicHelp_Gameplay>();
    ASSERT_NE(help, nullptr);
    host.advance(2);
    // Kept from before the drop, so the later check proves that this same object moved to the left
    // slot and was not replaced by a new one.
    engine::GameObject* middle = help->shapeIn(1);
    ASSERT_NE(middle, nullptr);
    tutorial_test::dropShape(host, slotOf(screen, TutorialBoard::kRowSlot),
                             help->blockManager->imageAt(TutorialBoard::kRowTarget.rowID,
                                                         TutorialBoard::kRowTarget.columnId)
                                 ->gameObject());
    // Three frames are enough for the row step to hand the shape over, while its slide is still
    // under way.
    host.step(3);
    ASSERT_EQ(help->shapeIn(0), middle) << "the middle shape moves to the left slot";

    // Where each cell of the shape is drawn against the card of the slot it came from.
    auto cellsAgainstCard = [&](engine::GameObject* card) {
        // Built afresh on each call, so the indices belong to the present frame; an index from
        // another frame could not be compared with them.
        engine::DrawList frame;
        engine::UiSystem::of(host.world()).buildDrawList(frame);
        const int cardAt = drawIndexOf(frame, card, "tray_slot");
        EXPECT_GE(cardAt, 0);
        // The set equals {1} only if every cell was found and drawn after the card. One cell
        // behind it adds -1 and one that is missing adds 0, and either fails the check.
        std::set<int> sides;  // 1 drawn after the card, -1 before, 0 not found
        engine::GameObject* box = middle->getComponent<Block>()->container();
        for (int c = 0; c < box->childCount(); ++c) {
            const int at = drawIndexOf(frame, box->child(c), "block");
            sides.insert(at < 0 ? 0 : at > cardAt ? 1 : -1);
        }
        return sides;
    };
    // The five steps run after each check, so the slide is sampled at 0, 5 and 10 frames.
    for (int f = 0; f < 3; ++f, host.step(5))
        EXPECT_EQ(cellsAgainstCard(slotOf(screen, 1)), std::set<int>{1}) << "sliding, frame " << f * 5;
    // Waits for the slide's own duration, taken from the component, so the test follows if that
    // time changes. At rest the shape draws before the middle slot's card.
    host.advance(help->moveTime);
    EXPECT_EQ(cellsAgainstCard(slotOf(screen, 1)), std::set<int>{-1}) << "home: drawn in the left slot's place";
}

TEST_F(TutorialInAppTest, TheFirstPlusPlayShowsTheIntroThenAPlusGame) {
    // Must be set before start(), since the home scene is built from the settings.
    host.settings().setInt("modeLocked", 0);  // the plus card is open once a classic game has been played
    start();
    ASSERT_TRUE(host.tap("UICanvas/MainScreen/Menu-Endless/btn-play-plus"));
    host.advance(0.6f);
    ASSERT_EQ(top(), "PlusModeIntroScreen");
    ASSERT_TRUE(host.tap("UICanvas/PlusModeIntroScreen/Card/Play"));
    host.step(2);
    EXPECT_EQ(top(), "GamePlay");
    // The mode was reset to classic in the fixture, so plus here comes from the path through the
    // intro.
    EXPECT_EQ(GamePlay::GamePlayMode, GamePlayModeType::plus);
}

}  // namespace
