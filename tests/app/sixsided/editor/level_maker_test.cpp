// The level maker played as a designer plays it: typing into the form, tapping cells and buttons, dragging
// pieces in the tray; what it writes is read back as the game reads it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/scratch_assets.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "engine/storage/file_io.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "services/dev_asset_writer.h"
#include "sixsided/editor/level_maker_scene.h"
#include "sixsided/editor/make_level_controller.h"
#include "sixsided/editor/piece2.h"
#include "sixsided/editor/tile_region2.h"
#include "sixsided/hex_board_templates.h"
#include "sixsided/level_state_prefs.h"
#include "sixsided/model/level_rules.h"
#include "sixsided/mono_utils.h"
#include "sixsided/tile.h"
#include "../hex_board_scene.h"

namespace HivoPuzzle {
namespace {

namespace fs = std::filesystem;

// The maker over a scratch assets folder: what it reads and writes stays there.
class LevelMaker : public ::testing::Test {
protected:
    LevelMaker() {
        host.registerScene(kLevelMakerScene, "SixSidedLevelMaker", [](engine::World& w) {
            HexTemplates::Register(w);
            RegisterLevelMakerTemplates(w);
            BuildLevelMakerScene(w);
        });
    }

    MakeLevelController& start() {
        host.loadScene(kLevelMakerScene);
        host.step();
        return *MakeLevelController::instance;
    }
    engine::GameObject* form(const char* path) { return host.find(std::string("Canvas/Form/") + path); }
    // Focuses the field by a tap, clears it with backspaces and types text, as at a keyboard.
    void type(const char* field, const char* text) {
        ASSERT_TRUE(host.tap(form(field)));
        for (int i = 0; i < 4; ++i) host.pressKey(engine::Key::Backspace);
        host.typeText(text);
        host.pressKey(engine::Key::Enter);
    }
    std::string loadLabel() { return MakeLevelController::instance->loadLevelText->text(); }
    Tile* boardCell(Cell c) {
        engine::GameObject* cells = MonoUtils::instance->backgroundTilesTransform.get();
        for (int i = 0; i < cells->childCount(); ++i)
            if (Tile* t = cells->child(i)->getComponent<Tile>(); t && t->position == c) return t;
        return nullptr;
    }
    void tapCells(std::initializer_list<Cell> cells) {
        for (Cell c : cells) {
            Tile* t = boardCell(c);
            ASSERT_TRUE(t) << CellToText(c);
            ASSERT_TRUE(host.tap(t->gameObject()));
        }
    }
    std::string writtenFile(int level) {
        return engine::readFile(assets / ("HivoLevels/Level_" + std::to_string(level) + ".json")).value_or("");
    }

    editortest::ScratchAssets scratch{"quartet_level_maker", "HivoLevels"};
    const std::filesystem::path& assets = scratch.path;
    engine::TestHost host;
};

TEST_F(LevelMaker, BuildsALevelByHandThatTheGamePlays) {
    MakeLevelController& maker = start();
    EXPECT_TRUE(LevelStatePrefs::IsLevelMakerActive());
    type("Row1/Level", "7");
    EXPECT_EQ(loadLabel(), "Add");
    type("Row2/Columns", "3");
    type("Row2/Rows", "2");
    EXPECT_FALSE(maker.mapButton->interactable());
    // "Add" on a level with no asset: a new empty level of the form's size.
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    ASSERT_TRUE(maker.gameLevel);
    EXPECT_EQ(MonoUtils::instance->backgroundTilesTransform->childCount(), 6);
    EXPECT_TRUE(maker.mapButton->interactable());
    EXPECT_FALSE(maker.piecesButton->interactable());

    ASSERT_TRUE(host.tap("Canvas/Form/Row3/Map"));
    EXPECT_EQ(maker.gameLevel->positions, "0,0|0,1|1,0|1,1|2,0|2,1|");
    EXPECT_NE(writtenFile(7).find("0,0|0,1|1,0|1,1|2,0|2,1|"), std::string::npos);
    EXPECT_FALSE(maker.lastFindings.empty());  // no pieces yet
    EXPECT_EQ(loadLabel(), "Load");
    EXPECT_TRUE(maker.piecesButton->interactable());

    // Two groups: nothing is written until they cover the board.
    tapCells({{0, 0}, {0, 1}, {1, 0}});
    ASSERT_TRUE(host.tap("Canvas/Form/Row3/Pieces"));
    EXPECT_EQ(maker.gameLevel->pieces, "");
    EXPECT_EQ(maker.piecesText, "0,0-0,1-1,0-0,0|");
    tapCells({{1, 1}, {2, 0}, {2, 1}});
    ASSERT_TRUE(host.tap("Canvas/Form/Row3/Pieces"));
    EXPECT_EQ(maker.gameLevel->pieces, "0,0-0,1-1,0-0,0|1,1-2,0-2,1-0,0|");
    EXPECT_TRUE(maker.doneGeneratePieces);
    EXPECT_TRUE(maker.applyButton->interactable());
    for (auto& slot : maker.listSlots) EXPECT_TRUE(slot->isActive);
    ASSERT_EQ(maker.tileRegion->pieces.size(), 2u);
    EXPECT_FALSE(maker.lastFindings.empty());  // both pieces lie on tray cell 0,0

    // The second piece, on top, is dragged to tray cell (8,2).
    Piece2* second = maker.tileRegion->pieces[1].get();
    Tile* target = maker.tileRegion->bottomTiles.at({8, 2}).get();
    ASSERT_TRUE(host.drag(second->tileCenter()->gameObject(), host.screenPointOf(target->gameObject()), 12));
    host.advance(1.5f);
    EXPECT_EQ(second->status, PieceStatus::OnBottom);
    EXPECT_EQ(maker.gameLevel->pieces, "0,0-0,1-1,0-0,0|1,1-2,0-2,1-8,2|");
    EXPECT_TRUE(maker.lastFindings.empty()) << maker.lastFindings.front();
    EXPECT_NE(maker.findingsText->text().find("Ready to play."), std::string::npos);

    EXPECT_EQ(engine::Prefs::GetInt("level_editor_level", 1), 7);

    // The file is the game's: its rules pass it and the board region builds it.
    auto file = ParseLevelFile(writtenFile(7));
    ASSERT_TRUE(file);
    EXPECT_TRUE(ValidateShippedLevel(*file.value, HexTemplates::kTileColourCount).empty());
    const auto level = LoadGameLevel(LevelAssetPath(7));
    ASSERT_TRUE(level);
    testing::HexBoardScene game;
    EXPECT_TRUE(game.region().Load(*level));
    EXPECT_EQ(game.region().pieces.size(), 2u);
}

// Cells take clicks as the maker's only while it exists: once its scene is left, a board cell of another scene
// is no longer switched off by a tap.
TEST_F(LevelMaker, LeavingTheMakerEndsItsClickableCells) {
    host.registerScene(0, "Elsewhere", [](engine::World&) {});
    start();
    ASSERT_TRUE(LevelStatePrefs::IsLevelMakerActive());
    host.loadScene(0);
    host.step(2);
    EXPECT_EQ(MakeLevelController::instance.get(), nullptr);
    EXPECT_FALSE(LevelStatePrefs::IsLevelMakerActive());
}

TEST_F(LevelMaker, FormFieldsAreClamped) {
    MakeLevelController& maker = start();
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"Row2/Rows", "0", "1"},     {"Row2/Rows", "8", "7"},     {"Row2/Rows", "5", "5"},
        {"Row2/Columns", "0", "1"},  {"Row2/Columns", "8", "9"},  {"Row2/Columns", "7", "7"},
        {"Row1/World", "-", ""},     {"Row1/Level", "-", ""},     {"Row2/Rows", "-", ""},
        {"Row2/Columns", "-", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        type(c.field, c.typed);
        EXPECT_EQ(form(c.field)->getComponent<engine::InputField>()->text(), c.shown);
    }
    type("Row2/Rows", "8");
    EXPECT_EQ(maker.numRow, 7);
    type("Row2/Columns", "8");
    EXPECT_EQ(maker.numCol, 9);
}

TEST_F(LevelMaker, LoadsAShippedLevelWithItsPiecesAndAddsExtraOnes) {
    engine::writeFileAtomic(assets / "HivoLevels/Level_3.json",
                            WriteLevelFile({"0,0|0,1|1,0|1,1|", "0,0-0,1-0,0|1,0-1,1-4,0|"}));
    start();
    MakeLevelController& maker = *MakeLevelController::instance;
    type("Row1/Level", "3");
    EXPECT_EQ(loadLabel(), "Load");
    type("Row1/Level", "4");
    EXPECT_EQ(loadLabel(), "Add");
    type("Row1/Level", "3");
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    EXPECT_TRUE(maker.doneGeneratePieces);
    EXPECT_EQ(maker.pieceTiles.size(), 2u);
    EXPECT_EQ(boardCell({1, 1})->gameObject()->child(0)->getComponent<engine::Text>()->text(), "1,1");
    // An extra piece from two switched-off cells, written at once at tray cell 0,0.
    tapCells({{0, 0}, {1, 0}});
    ASSERT_TRUE(host.tap("Canvas/Form/Row3/Pieces"));
    EXPECT_EQ(maker.gameLevel->pieces, "0,0-0,1-0,0|1,0-1,1-4,0|0,0-1,0-0,0-r|");
    EXPECT_EQ(maker.tileRegion->pieces.size(), 3u);
    EXPECT_TRUE(maker.tileRegion->pieces[2]->isExtra);
    EXPECT_NE(writtenFile(3).find("0,0-1,0-0,0-r|"), std::string::npos);
}

TEST_F(LevelMaker, AFullGridWritesEveryCellColumnByColumn) {
    MakeLevelController& maker = start();
    type("Row1/Level", "9");
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    ASSERT_EQ(MonoUtils::instance->backgroundTilesTransform->childCount(), 30);
    EXPECT_EQ(boardCell({5, 4})->gameObject()->child(0)->getComponent<engine::Text>()->text(), "5,4");
    ASSERT_TRUE(host.tap("Canvas/Form/Row3/Map"));
    std::string expected;
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) expected += std::to_string(c) + "," + std::to_string(r) + "|";
    EXPECT_EQ(maker.gameLevel->positions, expected);
    // A grouping that finds nothing switched off changes nothing.
    ASSERT_TRUE(host.tap("Canvas/Form/Row3/Pieces"));
    EXPECT_TRUE(maker.pieceTiles.empty());
}

TEST_F(LevelMaker, OtherWorldsKeepATreeOfTheirOwn) {
    MakeLevelController& maker = start();
    type("Row1/World", "2");
    type("Row1/Level", "5");
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    ASSERT_TRUE(host.tap("Canvas/Form/Row3/Map"));
    EXPECT_TRUE(fs::exists(assets / "Levels/World_2/Level_5.json"));
    EXPECT_TRUE(maker.lastFindings.size() > 0);
}

}  // namespace
}  // namespace HivoPuzzle
