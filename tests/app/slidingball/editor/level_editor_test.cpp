// The sliding-tile level editor played as a designer plays it: typing into the form, pressing on cells, choosing
// tiles from the palette, generating the hint, scrambling by slides and saving; the file is read back as the
// game reads it.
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
#include "slidingball/ball_level_loader.h"
#include "slidingball/board.h"
#include "slidingball/editor/board_editor.h"
#include "slidingball/editor/level_editor_controller.h"
#include "slidingball/editor/level_editor_scene.h"
#include "slidingball/level_check.h"
#include "slidingball/mono_utils.h"
#include "../ball_fixtures.h"
#include "../board_fixture.h"

namespace RilvoBall {
namespace {

namespace fs = std::filesystem;

// Palette screen entries (the delete entry first, then the palette in order).
constexpr int kStartUp = 1, kStartRight = 4, kGoalLeft = 7, kGoalUp = 5, kNormalVertical = 15, kNormalHorizontal = 16;

// Drives the editor scene through taps, keys and drags, then reads the result from the live editor
// and form. The members at the bottom are built before the constructor body runs, so the scratch
// assets are in place when the scene loads. The helpers that use ASSERT return only from
// themselves when one fails; the test that called them carries on.
class LevelEditor : public ::testing::Test {
public:
    // The templates are registered before the scene that is built after them. The single step
    // gives the loaded scene a frame before a test sends its first input.
    LevelEditor() {
        host.registerScene(kLevelEditorScene, "SlidingTileLevelEditor", [](engine::World& w) {
            RegisterLevelEditorTemplates(w);
            BuildLevelEditorScene(w);
        });
        host.loadScene(kLevelEditorScene);
        host.step();
    }

    // Both accessors look the instance up on each call and dereference it, so they need the editor
    // scene to be loaded.
    BoardEditor& editor() { return *BoardEditor::instance; }
    LevelEditorController& form() { return *LevelEditorController::instance; }
    // The tap gives the field the focus, Backspace empties it, and Enter commits the text, which
    // is when the tests expect the form to react.
    void type(const char* field, const char* text) {
        ASSERT_TRUE(host.tap(host.find(std::string("Canvas/Form/") + field)));
        // Four presses clear a value of up to four characters. A longer one would leave a
        // remainder mixed with the new text.
        for (int i = 0; i < 4; ++i) host.pressKey(engine::Key::Backspace);
        host.typeText(text);
        host.pressKey(engine::Key::Enter);
    }
    // Presses on the cell of the editing area.
    void select(Cell c) {
        // The cell backs are stored row by row from the bottom, so the child index is y * size +
        // x: on a 3 x 3 board, cell (1, 1) is child 4.
        engine::GameObject* back = editor().backsRegion->child(c.y * editor().size + c.x);
        host.tap(host.screenPointOf(back));
        // The tap's own result is not looked at, so this is what catches a press that landed on
        // something other than the cell.
        ASSERT_EQ(editor().selectedCell, c);
    }
    // Opens the palette screen with its button and taps the entry.
    void choose(int entry) {
        // The entry applies to the cell selected at that moment, so a cell has to be selected
        // before this is called.
        ASSERT_TRUE(host.tap("Canvas/EditorBar/Tiles"));
        ASSERT_TRUE(host.tap("Canvas/TilePalette/Sheet/Grid/Entry" + std::to_string(entry)));
    }
    void place(Cell c, int entry) {
        select(c);
        choose(entry);
    }
    // Drags the tile on from one cell toward the next, a full cell, as a player slides it.
    void slide(Cell from, Cell step) {
        // The second argument is an offset and not a destination: from (1, 0) with step (0, 1) the
        // drag ends on the back of cell (1, 1). The wait afterwards gives the slide time to finish
        // before the board is read.
        Tile* t = editor().TileAt(from);
        ASSERT_TRUE(t);
        const engine::Vector2 a = host.screenPointOf(t->gameObject());
        const engine::Vector2 b = host.screenPointOf(editor().backsRegion->child((from.y + step.y) * editor().size + from.x + step.x));
        host.drag(a, b, 10);
        host.advance(0.3f);
    }
    std::string message() { return editor().messageText->text(); }

    // Members are built in this order and destroyed in reverse. The path reference binds into
    // scratch, and the host goes away before the scratch assets do, so keep scratch first.
    editortest::ScratchAssets scratch{"quartet_level_editor", "Star/World_0"};
    const std::filesystem::path& assets = scratch.path;
    engine::TestHost host;
};

// Follows one level from the form to the saved file and on to the game's board. The order matters:
// the hint is generated while the tiles connect, and only then is the board scrambled, because
// tiles that do not connect are refused a hint.
TEST_F(LevelEditor, BuildsALevelByHandThatTheGamePlays) {
    EXPECT_EQ(form().loadLevelText->text(), "add");  // level 0 has no file here
    type("Row1/Level", "5");
    type("Row2/Size", "3");
    EXPECT_EQ(form().boardSize, 3);
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    ASSERT_TRUE(editor().isAddingLevel);
    EXPECT_EQ(editor().size, 3);
    EXPECT_EQ(editor().backsRegion->childCount(), 9);

    // The solved board: start, a straight, goal along the bottom row.
    place({0, 0}, kStartRight);
    // The start opens to the right, the straight runs across and the goal opens to the left, so
    // the three tiles join into one run.
    place({1, 0}, kNormalHorizontal);
    place({2, 0}, kGoalLeft);
    EXPECT_EQ(editor().addTileText->text(), "edit tile");
    EXPECT_EQ(editor().tiles.size(), 3u);
    ASSERT_TRUE(host.tap("Canvas/EditorBar/Generate"));
    // One hint for each cell of the run: three tiles, three hints.
    ASSERT_EQ(editor().hints.size(), 3u);
    EXPECT_TRUE(editor().hintGenerated);

    // Scrambled by one slide: the target follows.
    slide({1, 0}, {0, 1});
    // (1, 0) plus the step (0, 1) is (1, 1).
    ASSERT_TRUE(editor().TileAt({1, 1}));
    // One slide away from the solved board gives a target of 1, and both the editor's field and
    // the form's value have to follow it.
    EXPECT_EQ(editor().targetMoveInput->text(), "1");
    EXPECT_EQ(form().targetMove, 1);

    ASSERT_TRUE(host.tap("Canvas/EditorBar/Save"));
    EXPECT_TRUE(host.logs().contains("SAVED"));
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(editor().lastFindings.empty()) << editor().lastFindings.front();
    EXPECT_NE(message().find("ready to play"), std::string::npos);
    // The label read "add" while the level had no file; the save has now made one.
    EXPECT_EQ(form().loadLevelText->text(), "load");

    // The file is the game's: its rules pass it, and the board builds it.
    const auto level = BallLevelLoader::LoadLevel("Classic", 0, 5);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->size, 3);
    EXPECT_EQ(level->targetMove, 1);
    // The hint keeps the solved cells, including (1, 0), although the middle tile was moved to (1,
    // 1) before the save.
    EXPECT_EQ(level->hintPath, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
    // Maps use the same row order as the cell backs: 1 * 3 + 1 = 4.
    EXPECT_EQ(level->maps[4].type, TileType::Normal);  // (1, 1)
    const LevelReport report = CheckLevel(*level);
    EXPECT_TRUE(report.problems.empty());
    // Sliding the tile from (1, 1) back to (1, 0) solves the level, so the solver's shortest
    // answer agrees with the target of 1 that was saved.
    EXPECT_EQ(report.solve.optimum, 1);
    // The fallback of 4 differs from the expected 3, so a preference that was not stored would
    // fail here.
    EXPECT_EQ(engine::Prefs::GetInt("level_editor_board_size", 4), 3);
    engine::TestHost game;
    game.registerScene(0, "Board", ballfx::buildBoardScene);
    game.loadScene(0);
    Board::instance->LoadLevel(*level);
    game.step(2);
    EXPECT_EQ(Board::instance->tiles.size(), 3u);
    EXPECT_TRUE(Board::instance->startTile);
    EXPECT_TRUE(Board::instance->goalTile);
}

// Each row leads the editor into one refusal, which must appear both in the log and in the message
// box. The first row has to stay first, since it needs an editor with no level open. The other
// rows begin with Load, and since the saves here are refused, level 0 gets no file.
TEST_F(LevelEditor, RefusalsAreTheEditorsOwnMessages) {
    // The actions take the fixture as a parameter of its base type, which works because the
    // fixture's members are public; protected ones could not be reached through that reference.
    struct Case {
        const char* what;
        std::function<void(LevelEditor&)> act;
        const char* logged;
    };
    const Case cases[] = {
        {"save before a level is open", [](LevelEditor& t) { ASSERT_TRUE(t.host.tap("Canvas/EditorBar/Save")); },
         "You need to add or load level first"},
        {"a second start tile",
         [](LevelEditor& t) {
             t.host.tap("Canvas/Form/Row1/Load");
             t.place({0, 0}, kStartRight);
             t.place({1, 1}, kStartUp);
         },
         "Start tile already exists"},
        {"a second goal tile",
         [](LevelEditor& t) {
             t.host.tap("Canvas/Form/Row1/Load");
             t.place({0, 0}, kGoalLeft);
             // Cell (3, 3) exists only on a board at least four cells wide. No size is typed in
             // this test, so it depends on the form's starting size.
             t.place({3, 3}, kGoalUp);
         },
         "Goal tile already exists"},
        {"no start", [](LevelEditor& t) { t.host.tap("Canvas/Form/Row1/Load"); t.host.tap("Canvas/EditorBar/Generate"); },
         "Can not generate hint path because there is no start tile"},
        {"no goal",
         [](LevelEditor& t) {
             t.host.tap("Canvas/Form/Row1/Load");
             t.place({0, 0}, kStartRight);
             t.host.tap("Canvas/EditorBar/Generate");
         },
         "Can not generate hint path because there is no goal tile"},
        {"not connected",
         [](LevelEditor& t) {
             t.host.tap("Canvas/Form/Row1/Load");
             t.place({0, 0}, kStartRight);
             // Cells (1, 0) and (2, 0) stay empty, so start and goal face each other across a gap.
             t.place({3, 0}, kGoalLeft);
             t.host.tap("Canvas/EditorBar/Generate");
         },
         "Can not generate hint path because tiles are not connected"},
        {"no hints", [](LevelEditor& t) { t.host.tap("Canvas/Form/Row1/Load"); t.host.tap("Canvas/EditorBar/Save"); },
         "You need to generate hints"},
        {"one hint by hand",
         [](LevelEditor& t) {
             t.host.tap("Canvas/Form/Row1/Load");
             t.select({2, 2});
             // H marks the selected cell as a hint by hand. One hint is enough to get past the
             // "generate hints" refusal, so the save reaches the check of the path itself.
             t.host.pressKey(engine::Key::H);
             t.host.tap("Canvas/EditorBar/Save");
         },
         "Something wrong with hint path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message logged by an earlier row could satisfy the check of a later one.
        host.logs().clear();
        c.act(*this);
        EXPECT_TRUE(host.logs().contains(c.logged));
        EXPECT_NE(message().find(c.logged), std::string::npos);
    }
}

TEST_F(LevelEditor, StarsAndReplacedTiles) {
    type("Row2/Size", "4");
    // The mode has to be set before Load, because that is when the new level takes it.
    form().modeDropdown->setValue(1);  // Star
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    EXPECT_EQ(editor().level.mode, LevelMode::Star);  // an added level takes the form's mode
    EXPECT_TRUE(editor().buttonAddStar->activeSelf());
    // A star level offers the star button where a classic one has the target field.
    EXPECT_FALSE(editor().targetMoveInput->gameObject()->activeSelf());
    place({0, 0}, kNormalHorizontal);
    ASSERT_TRUE(host.tap("Canvas/EditorBar/Star"));
    Tile* first = editor().TileAt({0, 0});
    ASSERT_TRUE(first->p->hasStar);
    EXPECT_EQ(editor().addStarText->text(), "del star");
    // Replacing the tile keeps its object, its star flag and its star.
    engine::GameObject* star = first->star.get();
    // No select is needed: cell (0, 0) has stayed selected since it was placed and given its star.
    choose(kNormalVertical);
    EXPECT_EQ(editor().TileAt({0, 0}), first);
    EXPECT_TRUE(first->p->hasStar);
    // The direction shows that the tile's data did change from horizontal to vertical, although
    // the object is the same one.
    EXPECT_EQ(first->p->paths.front(), Direction::Up);
    EXPECT_EQ(first->star.get(), star);
    // (0, 0) already has a star, so (1, 0) and (2, 0) bring the count to three and (3, 0) asks for
    // a fourth, which is refused.
    for (Cell c : {Cell{1, 0}, Cell{2, 0}, Cell{3, 0}}) {
        place(c, kNormalHorizontal);
        host.tap("Canvas/EditorBar/Star");
    }
    EXPECT_TRUE(host.logs().contains("The maximum number of star is 3"));
    EXPECT_FALSE(editor().TileAt({3, 0})->p->hasStar);
    // A second press takes a star off; the delete entry (D) removes the tile.
    select({0, 0});
    host.tap("Canvas/EditorBar/Star");
    EXPECT_FALSE(first->p->hasStar);
    host.pressKey(engine::Key::D);
    // The removal is checked after a frame has run. The pointer first must not be used from here
    // on, as its tile has been deleted.
    host.step();
    EXPECT_FALSE(editor().TileAt({0, 0}));
    EXPECT_EQ(editor().addTileText->text(), "add tile");
}

TEST_F(LevelEditor, FormFieldsAndTheLoadLabel) {
    // The mode is picked only further down, yet the label already has to find this file once level
    // 2 is typed.
    engine::writeFileAtomic(assets / "Star/World_0/Level_2.json", LevelToJson(ballfx::example()));
    type("Row1/Level", "2");
    EXPECT_EQ(form().loadLevelText->text(), "load");
    type("Row1/Level", "3");
    EXPECT_EQ(form().loadLevelText->text(), "add");
    type("Row2/Size", "0");
    // A size of zero and a world that is only a minus sign are not kept: committing them leaves
    // the field empty.
    EXPECT_EQ(host.find("Canvas/Form/Row2/Size")->getComponent<engine::InputField>()->text(), "");
    type("Row1/World", "-");
    EXPECT_EQ(host.find("Canvas/Form/Row1/World")->getComponent<engine::InputField>()->text(), "");
    // The mode from the drop-down, by tapping it open and choosing.
    ASSERT_TRUE(host.tap("Canvas/Form/Row2/Mode"));
    ASSERT_TRUE(form().modeDropdown->isExpanded());
    // The list item can be tapped only while the drop-down is open, hence the check before it.
    ASSERT_TRUE(host.tap(form().modeDropdown->listItem(1)));
    EXPECT_EQ(form().levelmode, LevelMode::Star);
    EXPECT_EQ(engine::Prefs::GetInt("level_editor_level_mode", 0), 1);
    type("Row1/Level", "2");
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    EXPECT_TRUE(editor().isLevelLoaded);
    EXPECT_EQ(editor().tiles.size(), 8u);
    EXPECT_EQ(editor().hints.size(), ballfx::example().hintPath.size());
    EXPECT_EQ(engine::Prefs::GetInt("level_editor_level_index", 0), 2);
}

// The message box says what is open: the hint before anything is, the level added or loaded after.
TEST_F(LevelEditor, TheMessageBoxSaysWhichLevelIsOpen) {
    EXPECT_EQ(message(), "Pick a level and press add or load.");
    type("Row1/Level", "3");
    type("Row2/Size", "5");
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    // The size in the text is the 5 typed above, so this also shows that the form's value reached
    // the new board.
    EXPECT_EQ(message(), "New Classic level 3, 5 x 5: place tiles, then generate the hint path.");
    ASSERT_TRUE(host.tap("Canvas/EditorBar/Generate"));
    // A refusal takes the place of the opening message in the same box.
    EXPECT_EQ(message(), "Can not generate hint path because there is no start tile");

    const Level shipped = ballfx::example();
    engine::writeFileAtomic(assets / "Star/World_0/Level_2.json", LevelToJson(shipped));
    // The expected text below is built from the example level, so the form is given that level's
    // mode and the test does not depend on which one it is.
    form().modeDropdown->setValue(int(shipped.mode));
    type("Row1/Level", "2");
    ASSERT_EQ(form().loadLevelText->text(), "load");
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    const std::string side = std::to_string(shipped.size);
    EXPECT_EQ(message(), std::string("Loaded ") + LevelModeName(shipped.mode) + " level 2, " + side + " x " + side + ".");
}

// Covers the delay from both sides: still closed one frame after the click, open once 0.15 seconds
// more have passed.
TEST_F(LevelEditor, TheRightButtonOpensThePaletteATenthOfASecondLater) {
    // Only one frame is run after the press, so each use decides for itself how much time goes by.
    auto rightClick = [&] {
        host.feed(engine::PlatformEvent::pointer(engine::PlatformEvent::Type::SecondaryDown, {300, 600}, false));
        host.step();
    };
    rightClick();
    // Longer than the opening delay, so a palette wrongly scheduled by the refused click would be
    // open by now.
    host.advance(0.2f);
    EXPECT_TRUE(host.logs().contains("You need to add or load level first"));
    EXPECT_FALSE(editor().listTilesScreen->activeSelf());
    ASSERT_TRUE(host.tap("Canvas/Form/Row1/Load"));
    rightClick();
    EXPECT_FALSE(editor().listTilesScreen->activeSelf());
    host.advance(0.15f);
    EXPECT_TRUE(editor().listTilesScreen->activeSelf());
}

}  // namespace
}  // namespace RilvoBall
