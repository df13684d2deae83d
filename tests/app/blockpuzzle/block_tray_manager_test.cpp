/*
 * Opens a game screen with three slots from a stored game and follows the tray as it deals,
 * restores, refills, resets and swaps shapes. The stored names and the shapes in the slots are two
 * views of one state, and most checks compare them. A test first sets the mode, the templates and
 * the path prefix, then calls open, which writes the stored game and loads a scene that reads all
 * of these. After that, time passes only through the host, so slides and delays can be checked
 * partway.
 */
#include "blockpuzzle/block_tray_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "blockpuzzle/block.h"
#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/shape_pool.h"
#include "blockpuzzle/shape_templates.h"
#include "engine/backend/null/test_host.h"
#include "engine/ui/ui_builder.h"

namespace {

class TrayTest : public ::testing::Test {
protected:
    engine::TestHost host;
    std::vector<ShapeTemplate> templates = SquareShapeTemplates();
    std::string prefix = "BlockShapes/Square/";

    void SetUp() override {
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        // The deal is random; a fixed seed makes a failing run repeatable. The checks themselves
        // do not rely on which shapes the seed yields.
        engine::Random::shared().setSeed(11);
        BlockShapes::RegisterTemplates(host.world().templates());
    }
    void TearDown() override { GamePlay::GamePlayMode = GamePlayModeType::classic; }

    // The stored game of the mode in force names the shapes of the three slots; then the screen opens.
    void open(std::array<std::string, 3> saved = {"", "", ""}) {
        std::string doc = "<resources>";
        for (int mode = 0; mode < 3; ++mode) {
            // All three modes are written, but only the one in force gets the names; the others
            // have empty slots, which later shows whether a deal leaks into another mode.
            bool current = mode == ModeNumber(GamePlay::GamePlayMode);
            doc += "<mode modeId=\"" + std::to_string(mode) + "\"><totalScore score=\"\"/><currentScore score=\"0\"/>";
            for (int s = 0; s < 3; ++s)
                doc += "<suggestedObject" + std::to_string(s + 1) + " objectName=\"" +
                       (current ? saved[static_cast<size_t>(s)] : std::string()) + "\"/>";
            doc += "</mode>";
        }
        // The text must be in the settings before the scene loads, because the data manager
        // created there takes the stored game from them.
        host.settings().setString("GameData", doc + "</resources>");
        host.registerScene(0, "Home", [this](engine::World& w) {
            // The data manager comes first in the scene, so it is there by the time the tray asks
            // for saved names.
            w.createObject("GameData")->addComponent<GameDataManager>();
            engine::ui::Node canvas = engine::ui::canvas(w, "GamePlay");
            engine::ui::Node content = canvas.child("GamePlay-Content");
            engine::ui::Node box = content.child("NextBlocks-Container").size(660, 200).pos(0, -480);
            for (int s = 0; s < 3; ++s) box.child("objcontainer_" + std::to_string(s)).size(200, 200).pos(-220.f + 220.f * s, 0);
            BlockTrayManager* tray = canvas->addComponent<BlockTrayManager>();
            // These fields are set once the component exists, so the tray cannot rely on them
            // while waking and may deal only later. The lambda reads templates and prefix when the
            // scene loads, which is why tests may change them up to open().
            tray->blockContainer = box.go();
            tray->blockList = templates;
            tray->templatePrefix = prefix;
        });
        host.loadScene(0);
    }
    BlockTrayManager* tray() { return host.find("GamePlay")->getComponent<BlockTrayManager>(); }
    GameDataManager* data() { return GameDataManager::instance.get(); }
    // An empty slot gives an empty string, the same as its saved name, so the two can be compared
    // without a special case.
    std::string shapeName(int s) {
        engine::GameObject* g = tray()->shapeIn(s);
        return g ? g->name() : "";
    }
    float containerX() { return host.find("GamePlay/GamePlay-Content/NextBlocks-Container")->transform()->localPosition().x; }
};

TEST_F(TrayTest, AFirstStartDealsAFullTrayThatSlidesIn) {
    open();
    for (int s = 0; s < 3; ++s) {
        engine::GameObject* shape = tray()->shapeIn(s);
        ASSERT_NE(shape, nullptr) << s;
        EXPECT_TRUE(shape->activeInHierarchy());
        EXPECT_EQ(shape->transform()->localScale(), (engine::Vector3{0.6f, 0.6f, 1}));
        ASSERT_NE(shape->getComponent<Block>(), nullptr);
        std::string name = shape->name();
        ASSERT_TRUE(name.ends_with("(Clone)"));
        // The lookup accepts the saved form, with its "(Clone)" ending, and a negative result
        // would mean no template matched.
        int index = TemplateIndexForSavedName(templates, name);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 19);  // the classic mode deals from its own templates only
        // Slots count from 0 in the tray but from 1 in the stored game, so slot 0 is
        // suggestedObject1.
        EXPECT_EQ(data()->getCurrentModeSuggestedObject(s + 1), name);
    }
    // The whole container moves, not the single shapes: it starts 50 to the right of its place and
    // has arrived after 0.75 seconds.
    EXPECT_NEAR(containerX(), 50.f, 1e-3f);
    host.advance(0.75f);
    EXPECT_NEAR(containerX(), 0.f, 1e-3f);
}

TEST_F(TrayTest, ASavedTrayWithShapesLeftComesBackAsItWas) {
    // One, two and three shapes left. As long as one remains, the empty slots must stay empty
    // instead of being refilled.
    const std::array<std::array<std::string, 3>, 3> trays = {{
        {"", "Line3H(Clone)", ""},
        {"TUp(Clone)", "", "Square2(Clone)"},  // TUp is a plus shape, restored by name all the same
        {"Single(Clone)", "Corner3BL(Clone)", "Line5V(Clone)"},
    }};
    for (const auto& saved : trays) {
        open(saved);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(shapeName(s), saved[static_cast<size_t>(s)]) << s;
        host.advance(0.75f);
        EXPECT_NEAR(containerX(), 0.f, 1e-3f);
        // The next pass opens the screen with another stored game, so the manager holding this one
        // has to go first.
        host.world().destroy(data()->gameObject());
        host.step();
    }
}

TEST_F(TrayTest, ANameThatMatchesNothingDealsAFreshTray) {
    // The unknown name counts as no shape at all. With the other two slots empty, the whole tray
    // is then empty, and all three get a new shape.
    open({"Gone(Clone)", "", ""});
    for (int s = 0; s < 3; ++s) EXPECT_NE(tray()->shapeIn(s), nullptr);
}

TEST_F(TrayTest, TheTrayRefillsOnlyOnceEverySlotIsEmptyReusingTheLastSlotsName) {
    open({"Single(Clone)", "Line2H(Clone)", "Square2(Clone)"});
    host.world().destroy(tray()->shapeIn(0));
    // No step runs after the destroy, so the tray must treat the shape as gone at once. It clears
    // the name of slot 0 and leaves the rest alone, since two shapes remain.
    tray()->OnPlacingBlock();
    EXPECT_EQ(shapeName(0), "");
    EXPECT_EQ(data()->getCurrentModeSuggestedObject(1), "");
    EXPECT_EQ(data()->getCurrentModeSuggestedObject(2), "Line2H(Clone)");
    host.world().destroy(tray()->shapeIn(2));
    tray()->OnPlacingBlock();
    host.world().destroy(tray()->shapeIn(1));  // the last shape: its name is still saved for its slot
    tray()->OnPlacingBlock();
    // Slots 0 and 2 lost their names in the earlier calls and get dealt shapes, while slot 1 still
    // had its name when the refill began, so the same shape returns.
    EXPECT_EQ(shapeName(1), "Line2H(Clone)");
    EXPECT_NE(tray()->shapeIn(0), nullptr);
    EXPECT_NE(tray()->shapeIn(2), nullptr);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(data()->getCurrentModeSuggestedObject(s + 1), shapeName(s));
}

TEST_F(TrayTest, AWeightZeroShapeIsNeverDealtButIsRestored) {
    // With a single template of non-zero weight, the random deal has only one possible result and
    // can be checked by name.
    for (ShapeTemplate& t : templates) t.blockProbability = t.name == "Line2V" ? 1 : 0;
    templates[0].blockProbability = 0;
    open({"", "", "Single(Clone)"});
    // Restoring goes by name and not through the weights, so a shape that can no longer be dealt
    // still survives a restart.
    EXPECT_EQ(shapeName(2), "Single(Clone)");
    host.world().destroy(tray()->shapeIn(2));
    tray()->OnPlacingBlock();  // slot 2 keeps its saved name; the others can only be Line2V
    EXPECT_EQ(shapeName(0), "Line2V(Clone)");
    EXPECT_EQ(shapeName(1), "Line2V(Clone)");
    EXPECT_EQ(shapeName(2), "Single(Clone)");
}

TEST_F(TrayTest, AResetEmptiesTheTrayRebuildsThePoolAndDealsHalfASecondLater) {
    open({"Single(Clone)", "Line2H(Clone)", "Square2(Clone)"});
    const size_t poolSize = tray()->shapePool.size();
    ASSERT_GT(poolSize, 0u);
    tray()->ResetGame();
    // Appending would double the entries at each reset; the size would show it even though the
    // dealt shapes would not.
    EXPECT_EQ(tray()->shapePool.size(), poolSize);  // built afresh, not appended to
    for (int s = 0; s < 3; ++s) EXPECT_EQ(tray()->shapeIn(s), nullptr) << s;
    host.advance(0.4f);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(tray()->shapeIn(s), nullptr) << s;
    // The two waits add up to 0.4 + 0.2 = 0.6 seconds, so the deal must fall between 0.4 and 0.6.
    host.advance(0.2f);
    // The saved names still name the shapes that were there, so the new deal brings them back.
    EXPECT_EQ(shapeName(0), "Single(Clone)");
    EXPECT_EQ(shapeName(1), "Line2H(Clone)");
    EXPECT_EQ(shapeName(2), "Square2(Clone)");
}

TEST_F(TrayTest, ASwappedShapeJoinsItsNewSlotWhereItStandsAndSlidesIntoIt) {
    open({"", "", "Single(Clone)"});
    // The slide moves the shapes along with their container; waiting it out keeps that movement
    // out of the positions compared below.
    host.advance(1);  // the tray has slid in
    engine::GameObject* shape = tray()->shapeIn(2);
    ASSERT_NE(shape, nullptr);
    engine::GameObject* slot1 = tray()->blockContainer->child(1);
    const engine::Vector3 before = shape->transform()->position();
    tray()->swapObject(slot1, shape);
    EXPECT_EQ(shape->parent(), slot1);
    // The world position is unchanged by the move to another parent, so the shape does not jump on
    // screen.
    EXPECT_NEAR(shape->transform()->position().x, before.x, 1e-3f);
    // Slot 2 lies 220 to the right of slot 1, so the shape begins about that far from its new
    // slot's centre and slides the distance.
    EXPECT_GT(shape->transform()->localPosition().x, 1.f);
    host.advance(tray()->moveTime + 0.1f);
    EXPECT_NEAR(shape->transform()->localPosition().x, 0.f, 1e-3f);
    EXPECT_EQ(tray()->shapeIn(1), shape);
}

TEST_F(TrayTest, TheSixSidedModeDealsItsOwnShapes) {
    // Mode, templates and prefix belong together and must all be set before open(): the mode picks
    // the stored game, the prefix the paths under which these shapes are registered.
    GamePlay::GamePlayMode = GamePlayModeType::hivo;
    templates = HivoShapeTemplates();
    prefix = "BlockShapes/Hivo/";
    open();
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(shapeName(s).starts_with("Hex")) << shapeName(s);
        EXPECT_EQ(data()->getCurrentModeSuggestedObject(s + 1), shapeName(s));
    }
    // The getter answers for the mode in force, so switching it is enough to look into the other
    // stored game.
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    EXPECT_EQ(data()->getCurrentModeSuggestedObject(1), "");  // the classic game is untouched
}

}  // namespace
