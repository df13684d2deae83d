// The level maker played as a designer plays it: typing into the form, tapping cells and buttons, dragging
// pieces in the tray; what it writes is read back as the game reads it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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
#include "tests/engine/ui/ui_fixture.h"

namespace HivoPuzzle {
namespace {

namespace fs = std::filesystem;

void RegisterMaker(engine::TestHost& host) {
    host.registerScene(kLevelMakerScene, "SixSidedLevelMaker", [](engine::World& w) {
        HexTemplates::Register(w);
        RegisterLevelMakerTemplates(w);
        BuildLevelMakerScene(w);
    });
}

// Focuses a form field by a tap, clears it with backspaces and types text, as at a keyboard.
void TypeInto(engine::TestHost& host, const char* field, const char* text) {
    ASSERT_TRUE(host.tap(std::string("Canvas/Form/") + field));
    for (int i = 0; i < 4; ++i) host.pressKey(engine::Key::Backspace);
    host.typeText(text);
    host.pressKey(engine::Key::Enter);
}

// The maker over a scratch assets folder: what it reads and writes stays there.
class LevelMaker : public ::testing::Test {
protected:
    LevelMaker() { RegisterMaker(host); }

    MakeLevelController& start() {
        host.loadScene(kLevelMakerScene);
        host.step();
        return *MakeLevelController::instance;
    }
    engine::GameObject* form(const char* path) { return host.find(std::string("Canvas/Form/") + path); }
    void type(const char* field, const char* text) { TypeInto(host, field, text); }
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

// The rectangle go covers, in the canvas's own units.
engine::Rect CanvasRect(engine::GameObject* go, engine::GameObject* canvas) {
    engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const engine::Vector3& corner : engine::RectTransform::of(go)->getWorldCorners()) {
        const engine::Vector3 p = canvas->transform()->inverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return engine::Rect::minMax(lo, hi);
}

// Whatever the grid's size and the window's shape, the board lies in the room between the form and the tray,
// a clear margin from both, and a grid that fits at full size is not shrunk.
TEST(LevelMakerLayout, TheGridKeepsClearOfTheFormAndTheTray) {
    struct Window { float w, h; };
    struct Grid { const char* cols; const char* rows; bool fullSize; };
    const Window windows[] = {{450, 800}, {1000, 700}, {720, 1280}, {1080, 2520}};
    const Grid grids[] = {{"1", "1", true}, {"3", "2", true}, {"6", "5", true}, {"9", "1", true},
                          {"1", "7", false}, {"7", "7", false}, {"9", "7", false}, {"9", "6", true}};
    constexpr float kClear = 15;  // canvas units between the board's cells and the form or the tray plate
    for (const Window& win : windows) {
        editortest::ScratchAssets scratch{"quartet_level_maker_layout", "HivoLevels"};
        engine::testing::UiScreen screen{win.w, win.h};
        engine::TestHost& host = screen.host;
        RegisterMaker(host);
        host.loadScene(kLevelMakerScene);
        screen.frame();
        TypeInto(host, "Row1/Level", "99");
        engine::GameObject* canvas = host.find("Canvas");
        const engine::Rect form = CanvasRect(host.find("Canvas/Form"), canvas);
        const engine::Rect tray = CanvasRect(host.find("Canvas/TrayPlate"), canvas);
        for (const Grid& g : grids) {
            SCOPED_TRACE(std::to_string(int(win.w)) + "x" + std::to_string(int(win.h)) + " window, grid " + g.cols +
                         " x " + g.rows);
            TypeInto(host, "Row2/Columns", g.cols);
            TypeInto(host, "Row2/Rows", g.rows);
            ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
            screen.frame();
            engine::GameObject* cells = MonoUtils::instance->backgroundTilesTransform.get();
            ASSERT_EQ(cells->childCount(), std::atoi(g.cols) * std::atoi(g.rows));
            engine::Rect board = CanvasRect(cells->child(0), canvas);
            for (int i = 1; i < cells->childCount(); ++i) {
                const engine::Rect r = CanvasRect(cells->child(i), canvas);
                board = engine::Rect::minMax({std::min(board.xMin(), r.xMin()), std::min(board.yMin(), r.yMin())},
                                             {std::max(board.xMax(), r.xMax()), std::max(board.yMax(), r.yMax())});
            }
            EXPECT_GE(form.yMin() - board.yMax(), kClear);
            EXPECT_GE(board.yMin() - tray.yMax(), kClear);
            EXPECT_GE(board.xMin(), form.xMin());
            EXPECT_LE(board.xMax(), form.xMax());
            EXPECT_NEAR(board.center().x, 0, 0.5f);
            const float cellWidth = CanvasRect(cells->child(0), canvas).width;
            if (g.fullSize) EXPECT_NEAR(cellWidth, WIDTH, 0.01f);
            else EXPECT_GT(cellWidth, 0.8f * WIDTH);  // shrunk only as far as the room asks
            // A shrunk board still takes its taps where its cells are drawn: the far corner switches off.
            Tile* corner = cells->child(cells->childCount() - 1)->getComponent<Tile>();
            ASSERT_TRUE(host.tap(corner->gameObject()));
            EXPECT_FALSE(corner->isActive);
        }
        // A loaded level whose cells lie far from cell 0,0 is centred on its cells, at full size.
        engine::writeFileAtomic(scratch.path / "HivoLevels/Level_98.json",
                                WriteLevelFile({"7,4|7,5|8,4|8,5|", "7,4-7,5-8,4-8,5-0,0|"}));
        TypeInto(host, "Row1/Level", "98");
        ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
        screen.frame();
        const engine::Rect cell = CanvasRect(MonoUtils::instance->backgroundTilesTransform->child(0), canvas);
        EXPECT_NEAR(cell.width, WIDTH, 0.01f);
        EXPECT_NEAR(CanvasRect(MonoUtils::instance->backgroundTilesTransform->child(3), canvas).xMax() + cell.xMin(), 0,
                    0.5f);
    }
}

}  // namespace
}  // namespace HivoPuzzle
