// The classic tutorial played as a player would: press on the tray slot, drag, release; the hand's timing;
// skipping; and the classic game opened afterwards, which starts from the saved classic game untouched.
#include "blockpuzzle/classic_help_gameplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/block_tray_manager.h"
#include "blockpuzzle/shape_template.h"
#include "blockpuzzle/tutorial_board.h"
#include "blockpuzzle/tutorial_hand.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/physics/collider_2d.h"
#include "engine/storage/assets.h"
#include "engine/ui/image.h"
#include "sdk/analytics/analytics.h"
#include "shell/prefs_cipher.h"
#include "tutorial_fixture.h"

namespace {

using Names = std::vector<std::string>;

// A saved classic game: one filled cell and a named tray, so that a leak in either direction shows.
const char* const kSavedClassicGame =
    "<resources>"
    "<mode modeId=\"0\"><totalScore score=\"740\"/><currentScore score=\"120\"/>"
    "<suggestedObject1 objectName=\"Single(Clone)\"/><suggestedObject2 objectName=\"\"/>"
    "<suggestedObject3 objectName=\"Line2H(Clone)\"/><block row=\"9\" col=\"9\"/></mode>"
    "<mode modeId=\"1\"><totalScore score=\"\"/><currentScore score=\"0\"/><suggestedObject1 objectName=\"\"/>"
    "<suggestedObject2 objectName=\"\"/><suggestedObject3 objectName=\"\"/></mode>"
    "<mode modeId=\"2\"><totalScore score=\"\"/><currentScore score=\"0\"/><suggestedObject1 objectName=\"\"/>"
    "<suggestedObject2 objectName=\"\"/><suggestedObject3 objectName=\"\"/></mode>"
    "</resources>";

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        tutorial_test::resetStatics();
        PrefsCipher::ForgetCachedKey();
        sdk::Analytics::reset();
        oldAssets_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        tutorial_test::registerTemplates(host.world());
        host.registerScene(0, "Home", tutorial_test::buildHome);
    }
    ~TutorialTest() override {
        tutorial_test::resetStatics();
        PrefsCipher::ForgetCachedKey();
        engine::assets::setRoot(oldAssets_);
    }

    void start(const char* savedGame = nullptr) {
        if (savedGame) host.settings().setString("GameData", savedGame);
        host.loadScene(0);
        savedText_ = host.settings().getString("GameData", "<absent>");
    }
    // What the home screen does on the first classic play.
    void openTutorial() {
        data()->isHelpRunning = 1;
        GameController::instance->SpawnUIScreen("GamePlay_help", true);
        host.step();
        elapsed_ = 0;
    }

    GameDataManager* data() { return GameDataManager::instance.get(); }
    engine::GameObject* screen() { return host.find("UICanvas/GamePlay_help"); }
    ClassicHelp_Gameplay* help() { return screen()->getComponent<ClassicHelp_Gameplay>(); }
    GamePlay* play() { return screen()->getComponent<GamePlay>(); }
    BlockManager* board() { return help()->blockManager.get(); }
    engine::GameObject* part(const std::string& path) { return screen()->find("GamePlay-Content/" + path); }
    engine::GameObject* slot(int s) { return part("NextBlocks-Container")->child(s); }
    engine::GameObject* hand() { return part("img-hand"); }
    engine::Image* cell(int r, int c) { return board()->imageAt(r, c); }

    Names trayNames() {
        Names out;
        for (int s = 0; s < 3; ++s) {
            engine::GameObject* shape = slot(s)->child(0);
            out.push_back(shape ? shape->name() : "");
        }
        return out;
    }
    std::vector<bool> pickable() {
        std::vector<bool> out;
        for (int s = 0; s < 3; ++s) out.push_back(slot(s)->getComponent<engine::Image>()->raycastTarget());
        return out;
    }
    Names shownTexts() {
        Names out;
        for (int n = 1; n <= 5; ++n)
            if (part("Content/txt-help" + std::to_string(n))->activeSelf()) out.push_back("txt-help" + std::to_string(n));
        return out;
    }
    std::vector<std::pair<int, int>> filledCells(BlockManager* b) {
        std::vector<std::pair<int, int>> out;
        for (const CellSlotData& c : b->BlockList())
            if (c.isFilled) out.push_back({c.rowId, c.columnId});
        return out;
    }
    // The saved classic game in memory: its filled cells and tray names.
    std::string classicElement() {
        std::string out;
        for (pugi::xml_node m : data()->gameDoc().child("resources").children("mode"))
            if (std::string(m.attribute("modeId").value()) == "0")
                for (pugi::xml_node n : m.children()) {
                    out += n.name();
                    for (pugi::xml_attribute a : n.attributes()) out += std::string(" ") + a.value();
                    out += ";";
                }
        return out;
    }
    // Every lit cell is white and open to drops, every other one dimmed and closed.
    void expectLit(bool row, int line) {
        for (const CellSlotData& c : board()->BlockList()) {
            bool lit = (row ? c.rowId : c.columnId) == line;
            engine::Image* img = cell(c.rowId, c.columnId);
            engine::Color want = lit ? ClassicHelp_Gameplay::kLitColor : ClassicHelp_Gameplay::kDimColor;
            EXPECT_EQ(img->color(), want) << c.rowId << "," << c.columnId;
            EXPECT_EQ(img->gameObject()->getComponent<engine::Collider2D>()->enabled(), lit) << c.rowId << "," << c.columnId;
        }
    }

    // Steps on to t seconds after the tutorial screen opened.
    void until(float t) {
        int target = static_cast<int>(t / engine::TestHost::kStep + 0.5f);
        if (target > elapsed_) host.step(target - elapsed_);
        elapsed_ = std::max(elapsed_, target);
    }
    void stepFrames(int n) {
        host.step(n);
        elapsed_ += n;
    }

    // Presses on the slot, drags so that the lifted shape's anchor comes over the cell, and releases there.
    void dropOn(int s, int row, int column) {
        ASSERT_NE(slot(s)->child(0), nullptr) << "slot " << s << " is empty";
        elapsed_ += tutorial_test::dropShape(host, slot(s), cell(row, column)->gameObject());
    }

    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 96, {}}};
    std::string savedText_;
    int elapsed_ = 0;  // frames since the tutorial opened
    std::string oldAssets_;
};

const Names kStepOneTray = {"HelpRow3(Clone)", "HelpSquare2(Clone)", "HelpCorner2(Clone)"};
const Names kStepTwoTray = {"HelpCorner2(Clone)", "HelpLine2(Clone)", "HelpColumn3(Clone)"};

TEST_F(TutorialTest, StartsOnItsOwnBoardWithOnlyTheLeftShapeToPickAndRowTwoLit) {
    start(kSavedClassicGame);
    const std::string classicBefore = classicElement();
    openTutorial();
    EXPECT_EQ(trayNames(), kStepOneTray);
    EXPECT_EQ(pickable(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(shownTexts(), Names{"txt-help1"});
    EXPECT_EQ(help()->helpMode, "Horizontal");
    // The board is the tutorial's, not the saved classic game's (which has a block at 9, 9).
    std::vector<std::pair<int, int>> start;
    for (BlockShapeDetails d : TutorialBoard::StartCells()) start.push_back({d.rowID, d.columnId});
    std::sort(start.begin(), start.end());
    EXPECT_EQ(filledCells(board()), start);
    EXPECT_FALSE(hand()->activeSelf());

    until(0.15f);
    expectLit(true, TutorialBoard::kLitRow);

    // The two other shapes cannot be picked up.
    for (int s : {1, 2}) {
        host.pointerDown(host.screenPointOf(slot(s)));
        EXPECT_FALSE(play()->isDragging) << s;
        host.pointerUp(host.screenPointOf(slot(s)));
    }
    stepFrames(4);
    EXPECT_EQ(trayNames(), kStepOneTray);
    EXPECT_EQ(classicElement(), classicBefore);
}

TEST_F(TutorialTest, TheHandShowsTheLeftShapeTheWayToItsCellEveryFourSeconds) {
    start();
    openTutorial();
    until(0.9f);
    EXPECT_FALSE(hand()->activeSelf());
    until(1.1f);
    ASSERT_TRUE(hand()->activeSelf());
    const engine::Vector3 from = slot(0)->child(0)->transform()->position();
    const engine::Vector3 to = cell(2, 1)->transform()->position();
    auto near = [](engine::Vector3 a, engine::Vector3 b) { return std::abs(a.x - b.x) < 0.05f && std::abs(a.y - b.y) < 0.05f; };
    EXPECT_TRUE(near(hand()->transform()->position(), from));
    until(1.9f);  // still waiting out the first pause
    EXPECT_TRUE(near(hand()->transform()->position(), from));
    until(4.6f);  // 1 s pause and 2.5 s of motion after the hand came
    EXPECT_TRUE(near(hand()->transform()->position(), to));
    until(5.6f);  // the repeat, 4.5 s after the hand came, puts it back
    EXPECT_TRUE(near(hand()->transform()->position(), from));
    until(8.6f);
    EXPECT_TRUE(near(hand()->transform()->position(), to));
    until(9.6f);  // and again 4 s later
    EXPECT_TRUE(near(hand()->transform()->position(), from));
    EXPECT_TRUE(hand()->activeSelf());
}

TEST_F(TutorialTest, BothStepsPlayedByDragAndDropEndOnTheTutorialEndScreenAndTheCleanClassicGame) {
    start(kSavedClassicGame);
    const std::string classicBefore = classicElement();
    openTutorial();
    until(2.5f);
    ASSERT_TRUE(hand()->activeSelf());

    // Step one: the left shape onto the cell the hand points at; the row fills and clears.
    dropOn(TutorialBoard::kRowSlot, TutorialBoard::kRowTarget.rowID, TutorialBoard::kRowTarget.columnId);
    EXPECT_FALSE(hand()->activeSelf());  // the drag put it away
    stepFrames(2);
    for (int c = 0; c < 10; ++c) EXPECT_FALSE(board()->board().cellAt(2, c)->isFilled) << c;
    EXPECT_EQ(shownTexts(), (Names{"txt-help2", "txt-help3"}));
    EXPECT_EQ(trayNames(), (Names{"HelpSquare2(Clone)", "HelpCorner2(Clone)", "HelpCorner2(Clone)"}));
    EXPECT_EQ(pickable(), (std::vector<bool>{true, true, true}));
    EXPECT_GT(play()->Score, 0);

    // Step two, a second later: column 2 lit, a fresh tray, only the right shape to pick, the hand again.
    stepFrames(60 + 14);
    EXPECT_EQ(shownTexts(), Names{"txt-help4"});
    expectLit(false, TutorialBoard::kLitColumn);
    EXPECT_EQ(trayNames(), kStepTwoTray);
    EXPECT_EQ(pickable(), (std::vector<bool>{false, false, true}));
    stepFrames(60);
    ASSERT_TRUE(hand()->activeSelf());
    for (int s : {0, 1}) {
        host.pointerDown(host.screenPointOf(slot(s)));
        EXPECT_FALSE(play()->isDragging) << s;
        host.pointerUp(host.screenPointOf(slot(s)));
    }
    dropOn(TutorialBoard::kColumnSlot, TutorialBoard::kColumnTarget.rowID, TutorialBoard::kColumnTarget.columnId);
    stepFrames(2);
    EXPECT_EQ(shownTexts(), Names{"txt-help5"});
    EXPECT_FALSE(part("img-rect")->activeSelf());
    for (int r = 0; r < 10; ++r) EXPECT_FALSE(board()->board().cellAt(r, 2)->isFilled) << r;

    // A second later the tutorial is over.
    stepFrames(70);
    EXPECT_EQ(host.find("UICanvas/GamePlay_help"), nullptr);
    EXPECT_EQ(data()->isHelpRunning, 0);
    ASSERT_NE(GameController::instance->PeekWindow(), nullptr);
    EXPECT_EQ(GameController::instance->PeekWindow()->name(), "Classic_HelpIntro_3");
    // Nothing of it reached the saved classic game, in memory or stored.
    EXPECT_EQ(classicElement(), classicBefore);
    EXPECT_EQ(host.settings().getString("GameData", "<absent>"), savedText_);
    EXPECT_EQ(host.settings().getInt("lastscore_classic", -1), -1);

    // Play: the classic game opens on the saved game as it was.
    host.advance(0.6f);
    ASSERT_TRUE(host.tap("UICanvas/Classic_HelpIntro_3/Card/Play"));
    host.step(2);
    engine::GameObject* game = host.find("UICanvas/GamePlay");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(filledCells(game->getComponentInChildren<BlockManager>()), (std::vector<std::pair<int, int>>{{9, 9}}));
    EXPECT_EQ(game->getComponent<GamePlay>()->Score, 120);
    auto* tray = game->getComponentInChildren<BlockTrayManager>();
    EXPECT_EQ(tray->shapeIn(0)->name(), "Single(Clone)");
    EXPECT_EQ(tray->shapeIn(2)->name(), "Line2H(Clone)");
}

TEST_F(TutorialTest, ADropOffTheLitRowGoesBackToItsSlotAndTheHandStaysAway) {
    start();
    openTutorial();
    until(2.0f);
    ASSERT_TRUE(hand()->activeSelf());
    dropOn(0, 5, 1);  // a dimmed cell: no drop target there
    EXPECT_FALSE(hand()->activeSelf());
    EXPECT_EQ(trayNames(), kStepOneTray);
    EXPECT_EQ(slot(0)->child(0)->transform()->localScale(), (engine::Vector3{0.6f, 0.6f, 1}));
    EXPECT_EQ(board()->board().filledCount(), static_cast<int>(TutorialBoard::StartCells().size()));
    until(12);
    EXPECT_FALSE(hand()->activeSelf());
}

TEST_F(TutorialTest, AfterTheFirstDropTheTrayMovesLeftAndGetsShapeTwoOnTheRight) {
    start();
    openTutorial();
    until(1.5f);
    dropOn(0, 2, 1);
    stepFrames(2);
    EXPECT_EQ(trayNames(), (Names{"HelpSquare2(Clone)", "HelpCorner2(Clone)", "HelpCorner2(Clone)"}));
    EXPECT_EQ(pickable(), (std::vector<bool>{true, true, true}));
    stepFrames(40);  // the slides take 0.5 s
    for (int s = 0; s < 3; ++s) EXPECT_NEAR(slot(s)->child(0)->transform()->localPosition().x, 0, 1e-3f) << s;
    EXPECT_EQ(part("NextBlocks-Container")->transform()->localPosition().x, 0);
}

TEST_F(TutorialTest, EachNewTrayAndEachMovedShapeSlidesInFromTheRight) {
    start();
    openTutorial();
    auto trayX = [&] { return part("NextBlocks-Container")->transform()->localPosition().x; };
    auto shapeX = [&](int s) { return slot(s)->child(0)->transform()->localPosition().x; };
    // The first tray comes in from 50 units to the right of its place, over half a second.
    EXPECT_GT(trayX(), 20);
    EXPECT_LE(trayX(), 50);
    until(0.6f);
    EXPECT_NEAR(trayX(), 0, 0.5f);

    until(1.5f);
    dropOn(0, 2, 1);
    stepFrames(2);
    // The two shapes left move one slot to the left (220 units), the new one comes 50 units from the right.
    EXPECT_GT(shapeX(0), 50);
    EXPECT_LE(shapeX(0), 220);
    EXPECT_GT(shapeX(1), 50);
    EXPECT_LE(shapeX(1), 220);
    EXPECT_GT(shapeX(2), 5);
    EXPECT_LE(shapeX(2), 50);

    // The second step's tray, dealt 1.2 s after the row, slides in the same way.
    help()->OnRowComplete();
    for (int f = 0; f < 90 && trayNames() != kStepTwoTray; ++f) stepFrames(1);
    ASSERT_EQ(trayNames(), kStepTwoTray);
    EXPECT_GT(trayX(), 20);
    EXPECT_LE(trayX(), 50);
    stepFrames(36);
    EXPECT_NEAR(trayX(), 0, 0.5f);
}

TEST_F(TutorialTest, ADropBetweenTheStepsCannotBlockTheColumnStep) {
    start();
    openTutorial();
    until(1.5f);
    dropOn(TutorialBoard::kRowSlot, TutorialBoard::kRowTarget.rowID, TutorialBoard::kRowTarget.columnId);
    stepFrames(32);  // the tray has moved left; the second step is still to come
    ASSERT_EQ(help()->helpMode, "Verticle");
    ASSERT_EQ(shownTexts(), (Names{"txt-help2", "txt-help3"}));
    // The corner, now in the middle slot, would fill cell (2, 2) of the column the next step needs empty.
    ASSERT_EQ(slot(1)->child(0)->name(), "HelpCorner2(Clone)");
    const int filled = board()->board().filledCount();
    engine::GameObject* corner = slot(1)->child(0);
    dropOn(1, 2, 1);
    stepFrames(2);
    EXPECT_EQ(board()->board().filledCount(), filled);
    EXPECT_FALSE(board()->board().cellAt(2, 2)->isFilled);
    EXPECT_EQ(slot(1)->child(0), corner);  // back in its slot

    // The second step can still be played to its end.
    for (int f = 0; f < 120 && !(trayNames() == kStepTwoTray && hand()->activeSelf()); ++f) stepFrames(1);
    ASSERT_EQ(trayNames(), kStepTwoTray);
    stepFrames(40);
    dropOn(TutorialBoard::kColumnSlot, TutorialBoard::kColumnTarget.rowID, TutorialBoard::kColumnTarget.columnId);
    stepFrames(70);
    ASSERT_NE(GameController::instance->PeekWindow(), nullptr);
    EXPECT_EQ(GameController::instance->PeekWindow()->name(), "Classic_HelpIntro_3");
}

TEST_F(TutorialTest, TheRowAndColumnStepsRunOneAfterTheOtherFromTheirHooks) {
    start();
    openTutorial();
    until(1.5f);
    help()->OnRowComplete();
    EXPECT_EQ(shownTexts(), (Names{"txt-help2", "txt-help3"}));
    EXPECT_EQ(help()->helpMode, "Verticle");
    float reset = static_cast<float>(elapsed_) * engine::TestHost::kStep + 1.0f;
    until(reset + 0.1f);
    EXPECT_EQ(trayNames(), (Names{"", "", ""}));  // emptied; refilled 0.2 s later
    EXPECT_EQ(shownTexts(), Names{"txt-help4"});
    expectLit(false, TutorialBoard::kLitColumn);
    EXPECT_EQ(part("img-rect")->transform()->localEulerAngles().z, 90);
    until(reset + 0.3f);
    EXPECT_EQ(trayNames(), kStepTwoTray);
    EXPECT_EQ(pickable(), (std::vector<bool>{false, false, true}));
    until(reset + 1.1f);
    ASSERT_TRUE(hand()->activeSelf());
    EXPECT_NEAR(hand()->transform()->position().x, slot(2)->child(0)->transform()->position().x, 0.05f);

    // A second full row restarts the second step.
    help()->OnRowComplete();
    float again = static_cast<float>(elapsed_) * engine::TestHost::kStep + 1.0f;
    until(again + 0.3f);
    EXPECT_EQ(trayNames(), kStepTwoTray);
    EXPECT_EQ(shownTexts(), Names{"txt-help4"});

    help()->OnColumnComplete();
    EXPECT_EQ(shownTexts(), Names{"txt-help5"});
    EXPECT_FALSE(part("img-rect")->activeSelf());
    stepFrames(50);
    ASSERT_NE(screen(), nullptr);
    stepFrames(20);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(data()->isHelpRunning, 0);
    ASSERT_NE(GameController::instance->PeekWindow(), nullptr);
    EXPECT_EQ(GameController::instance->PeekWindow()->name(), "Classic_HelpIntro_3");
}

TEST_F(TutorialTest, ARowAndAColumnInOneDropEndTheTutorialAtOnce) {
    start();
    openTutorial();
    until(1.5f);
    // A drop that fills both reports the column first, then the row.
    help()->OnColumnComplete();
    help()->OnRowComplete();
    stepFrames(70);
    EXPECT_EQ(host.find("UICanvas/GamePlay_help"), nullptr);
    EXPECT_EQ(GameController::instance->PeekWindow()->name(), "Classic_HelpIntro_3");
    EXPECT_EQ(data()->isHelpRunning, 0);
}

TEST_F(TutorialTest, SkippingOpensTheSavedClassicGameUntouched) {
    start(kSavedClassicGame);
    const std::string classicBefore = classicElement();
    openTutorial();
    until(1.5f);
    ASSERT_TRUE(host.tap(part("Skip")));
    stepFrames(2);
    EXPECT_EQ(host.find("UICanvas/GamePlay_help"), nullptr);
    engine::GameObject* game = host.find("UICanvas/GamePlay");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(data()->isHelpRunning, 1);  // skipping leaves the flag as it is
    EXPECT_FALSE(data()->scratchGame());
    BlockManager* classicBoard = game->getComponentInChildren<BlockManager>();
    EXPECT_EQ(filledCells(classicBoard), (std::vector<std::pair<int, int>>{{9, 9}}));
    auto* tray = game->getComponentInChildren<BlockTrayManager>();
    EXPECT_EQ(tray->shapeIn(0)->name(), "Single(Clone)");
    EXPECT_EQ(tray->shapeIn(1), nullptr);
    EXPECT_EQ(tray->shapeIn(2)->name(), "Line2H(Clone)");
    EXPECT_EQ(classicElement(), classicBefore);
    EXPECT_EQ(host.settings().getString("GameData", "<absent>"), savedText_);
}

TEST_F(TutorialTest, AFirstClassicGameAfterASkipDealsOnlyClassicShapes) {
    start();
    openTutorial();
    ASSERT_TRUE(host.tap(part("Skip")));
    stepFrames(2);
    engine::GameObject* game = host.find("UICanvas/GamePlay");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(data()->isHelpRunning, 1);
    EXPECT_EQ(filledCells(game->getComponentInChildren<BlockManager>()).size(), 0u);
    auto* tray = game->getComponentInChildren<BlockTrayManager>();
    // The pool holds the 19 classic shapes only, although the tutorial flag is still up.
    for (int index : tray->shapePool) EXPECT_LT(index, 19);
    for (int s = 0; s < 3; ++s) {
        ASSERT_NE(tray->shapeIn(s), nullptr) << s;
        EXPECT_FALSE(tray->shapeIn(s)->name().starts_with("Help")) << s;
    }
}

TEST_F(TutorialTest, TheTutorialFillsItsTrayEvenWhenTheTrayStartsFirst) {
    // A screen whose tray comes before the tutorial: the tray's own start must not deal into it.
    host.world().templates().add("UIScreens/TrayFirst", [](engine::World&) {
        auto root = engine::ui::node(nullptr, "TrayFirst").stretch();
        auto box = root.child("GamePlay-Content").child("NextBlocks-Container").size(660, 210);
        for (int s = 0; s < 3; ++s) box.child("objcontainer_" + std::to_string(s)).size(200, 200).image("blockpuzzle/tray_slot");
        auto* tray = root.add<BlockTrayManager>();
        tray->blockContainer = box.go();
        tray->blockList = TutorialBoard::Shapes();
        tray->templatePrefix = TutorialBoard::TemplatePrefix();
        root.add<ClassicHelp_Gameplay>()->blockTrayManager = tray;
        return root.go();
    });
    start();
    data()->isHelpRunning = 1;
    engine::GameObject* w = GameController::instance->SpawnUIScreen("TrayFirst", true);
    host.step(3);
    Names names;
    for (int s = 0; s < 3; ++s) {
        engine::GameObject* sl = w->find("GamePlay-Content/NextBlocks-Container")->child(s);
        names.push_back(sl->childCount() == 1 ? sl->child(0)->name() : std::to_string(sl->childCount()) + " shapes");
    }
    EXPECT_EQ(names, kStepOneTray);
}

}  // namespace
