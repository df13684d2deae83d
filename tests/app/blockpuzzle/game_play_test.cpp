// The game screens played as a player would: press on a tray slot, drag over the board, release.
#include "blockpuzzle/game_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "blockpuzzle/block.h"
#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/block_tray_manager.h"
#include "blockpuzzle/fit_rule.h"
#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play_screens.h"
#include "engine/backend/null/test_host.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/math/random.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "shell/game_controller.h"
#include "shell/settings_content.h"

namespace {

using Mode = GamePlayModeType;
using Cells = std::set<std::pair<int, int>>;

// The preview tests compare this with == against a cell's colour, so it has to equal the tint the
// game paints exactly.
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A stored document with the given tray names, filled cells and scores for one mode, the other modes empty.
std::string savedGame(Mode mode, std::array<std::string, 3> tray, const Cells& blocks = {}, int score = 0,
                      int best = 0) {
    // For classic with score 40 and best 500, mode 0 gets a total of 500, a current score of 40,
    // the tray names and the blocks. Modes 1 and 2 get an empty total, a current score of 0, three
    // empty names and no block. Slots count from 0 in the array but from 1 in the element names,
    // so tray[0] becomes suggestedObject1.
    std::string doc = "<resources>";
    for (int m = 0; m < 3; ++m) {
        const bool current = m == ModeNumber(mode);
        doc += "<mode modeId=\"" + std::to_string(m) + "\"><totalScore score=\"" +
               (current ? std::to_string(best) : "") + "\"/><currentScore score=\"" +
               (current ? std::to_string(score) : "0") + "\"/>";
        for (int s = 0; s < 3; ++s)
            doc += "<suggestedObject" + std::to_string(s + 1) + " objectName=\"" +
                   (current ? tray[size_t(s)] : "") + "\"/>";
        if (current)
            for (auto [r, c] : blocks)
                doc += "<block row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) + "\"/>";
        doc += "</mode>";
    }
    return doc + "</resources>";
}

// What the stored "GameData" says about one mode.
struct Stored {
    // Tells a missing mode from a mode with an empty board, since blocks is empty in both cases.
    bool present = false;
    Cells blocks;
    // Kept as text, so a missing element or attribute reads as an empty string and not as a score
    // of 0.
    std::string currentScore;
    std::array<std::string, 3> tray;
};

// An empty text, a document that does not parse and a document without the mode all give the
// default Stored with present false.
Stored readStored(const std::string& text, Mode mode) {
    Stored s;
    pugi::xml_document doc;
    if (text.empty() || !doc.load_string(text.c_str())) return s;
    pugi::xml_node m = doc.child("resources").find_child_by_attribute("mode", "modeId", std::to_string(ModeNumber(mode)).c_str());
    if (!m) return s;
    s.present = true;
    // The set makes the order of the blocks in the document irrelevant, and a block stored twice
    // counts once.
    for (pugi::xml_node b : m.children("block")) s.blocks.insert({b.attribute("row").as_int(), b.attribute("col").as_int()});
    s.currentScore = m.child("currentScore").attribute("score").value();
    for (int i = 0; i < 3; ++i)
        s.tray[size_t(i)] = m.child(("suggestedObject" + std::to_string(i + 1)).c_str()).attribute("objectName").value();
    return s;
}

// The tutorial's side of a game screen, as the controller sees it.
class HelpSpy : public engine::Component, public GamePlayHelpHooks {
public:
    void PlaceObject() override { ++placed; }
    void StophandAnimation() override { ++handStops; }
    void OnRowComplete() override {}
    void OnColumnComplete() override {}
    int placed = 0;
    int handStops = 0;
};

// Runs the real screens on a test host without a player. A test calls start, which stores a
// document, loads the home scene and opens a screen. It then plays through press, moveAnchorTo and
// dropOn, and reads the result back from the board, the tray and the settings. The helpers work on
// screen_, which is null until open has run.
class PlayScreenTest : public ::testing::Test {
protected:
    engine::TestHost host;

    void SetUp() override {
        // The mode is static and the random source is shared, so a test would otherwise inherit
        // both from the one before it. The fixed seed makes the dealt trays the same on each run.
        GamePlay::GamePlayMode = Mode::classic;
        engine::Random::shared().setSeed(5);
        registerBlockPuzzleScreens(host.world());
        // The tutorial screen is a plain square screen under the tutorial's name, so its tests
        // exercise what the game does differently because of that name, without the tutorial's own
        // component.
        host.world().templates().add("UIScreens/GamePlay_help", [](engine::World& w) {
            engine::GameObject* screen = GamePlayScreens::BuildSquareScreen(w);
            screen->setName("GamePlay_help");
            return screen;
        });
        host.registerScene(0, "Home", [](engine::World& w) {
            engine::Camera* camera = engine::ui::mainCamera(w, engine::Color::black());
            w.createObject("GameDataManager")->addComponent<GameDataManager>();
            auto canvas = engine::ui::canvas(w, "UICanvas", camera);
            w.createObject("GameController")->addComponent<GameController>()->UICanvas = canvas.go();
        });
    }
    void TearDown() override { GamePlay::GamePlayMode = Mode::classic; }

    // Loads the home scene with the stored game (none for ""), then opens the mode's screen.
    void start(Mode mode, const std::string& stored, const char* screenName = nullptr) {
        // The document goes into the settings before the scene loads, so it is there when
        // GameDataManager is created. For an empty string the key is not written at all.
        if (!stored.empty()) host.settings().setString("GameData", stored);
        host.loadScene(0);
        open(mode, screenName);
    }
    void open(Mode mode, const char* screenName = nullptr) {
        // Classic and plus open the same "GamePlay" screen, so only this static mode tells them
        // apart. It has to be set before the spawn, or the new screen would come up under the
        // previous mode.
        GamePlay::GamePlayMode = mode;
        const char* name = screenName ? screenName : mode == Mode::hivo ? "GamePlay_hivo" : "GamePlay";
        screen_ = GameController::instance->SpawnUIScreen(name, true);
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(screen_, nullptr);
        // The screen settles in these two frames; by their end the single
        // CheckForRestObjectPlacing that follows an opening has been logged.
        host.step(2);
    }
    // A restart of the program: the settings file is read again and the home scene built anew.
    void restartApp() {
        // screen_ is not updated here, so a test has to call open again before it uses any helper
        // that goes through the screen.
        host.reopenSettings();
        host.loadScene(0);
        host.step();
    }

    GamePlay* play() { return screen_->getComponent<GamePlay>(); }
    BlockManager* board() { return play()->blockManager.get(); }
    engine::GameObject* slot(int s) { return screen_->find(GamePlayScreens::kTray)->child(s); }
    // A shape hangs in its slot as the first child, even while it is lifted. An empty slot gives
    // nullptr, which tests use as the sign of a played shape.
    engine::GameObject* shapeIn(int s) { return slot(s)->childCount() ? slot(s)->child(0) : nullptr; }
    engine::GameObject* cell(int r, int c) { return screen_->find(std::string(GamePlayScreens::kBoard) + "/" + BlockManager::CellName(r, c)); }
    std::string stored() { return host.settings().getString("GameData"); }
    // Reads the board's own isFilled flags, not the pictures, so tests check the sprites
    // separately.
    Cells filled() {
        Cells out;
        for (const CellSlotData& c : board()->BlockList())
            if (c.isFilled) out.insert({c.rowId, c.columnId});
        return out;
    }
    engine::Vector2 screenOf(engine::Vector3 world) {
        engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The anchor is the one cell of the shape whose position decides where it lands. For Line3H it
    // is the middle cell: with the anchor on (2, 3) the shape covers (2, 2) to (2, 4).
    engine::Vector3 anchorOf(engine::GameObject* shape) {
        return shape->getComponent<Block>()->ObjectDetails.ColliderObject->transform()->position();
    }

    // Presses on the slot; returns the press point and leaves the pointer down.
    engine::Vector2 press(int s) {
        engine::Vector2 at = host.screenPointOf(slot(s));
        host.pointerDown(at);
        return at;
    }
    // With the pointer down at from, moves it so that the lifted shape's anchor lies on world point target.
    engine::Vector2 moveAnchorTo(engine::GameObject* shape, engine::Vector2 from, engine::Vector3 target, int steps = 6) {
        // The lifted shape floats at an offset from the finger, so the pointer cannot simply go to
        // the target. The way from the anchor to the target is measured on the screen and added to
        // the pointer's position, which cancels the offset. The shape has to be lifted already,
        // because lifting it moves the anchor.
        engine::Vector2 delta = screenOf(target) - screenOf(anchorOf(shape));
        engine::Vector2 to = from + delta;
        // The way is cut into equal moves, so the game sees a drag over the cells in between and
        // not one jump. With 6 steps the pointer goes 1/6, 2/6 and so on, and the last move ends
        // exactly on the returned point.
        for (int i = 1; i <= steps; ++i) host.pointerMove(from + delta * (float(i) / steps));
        return to;
    }
    // The player's drop of the shape of slot s with its anchor on cell (r, c) (or on a world point).
    void dropOn(int s, engine::Vector3 target) {
        engine::GameObject* shape = shapeIn(s);
        ASSERT_NE(shape, nullptr) << "slot " << s << " is empty";
        engine::Vector2 from = press(s);
        engine::Vector2 to = moveAnchorTo(shape, from, target);
        host.pointerUp(to);
        // Gives the game frames to remove a dropped shape or send it back before the test looks at
        // the tray.
        host.step(2);
    }
    void dropOn(int s, int r, int c) { dropOn(s, cell(r, c)->transform()->position()); }
    // Drops a shape of any kind on the first cell where it fits.
    void dropOnFirstFit(int s) {
        ASSERT_NE(shapeIn(s), nullptr);
        // Used where the tray was dealt at random and the test cannot know the shape. The cell
        // found is the one for the anchor, so it goes to dropOn unchanged.
        const CellSlotData* at = FirstFitFor(board()->board(), shapeIn(s)->getComponent<Block>()->ObjectDetails.objectBlocksids);
        ASSERT_NE(at, nullptr);
        dropOn(s, at->rowId, at->columnId);
    }

    // Checks the whole resting pose: the name, the tray scale of 0.6, the centre of the slot and
    // the inner container's scale. A lifted shape has scale 1, so a shape left half lifted fails
    // here.
    void expectInTray(int s, const std::string& name) {
        engine::GameObject* shape = shapeIn(s);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->name(), name);
        engine::Vector3 scale = shape->transform()->localScale();
        EXPECT_FLOAT_EQ(scale.x, 0.6f);
        EXPECT_FLOAT_EQ(scale.y, 0.6f);
        EXPECT_FLOAT_EQ(scale.z, 1.f);
        engine::Vector2 p = engine::RectTransform::of(shape)->anchoredPosition();
        EXPECT_NEAR(p.x, 0, 1e-3);
        EXPECT_NEAR(p.y, 0, 1e-3);
        Block* block = shape->getComponent<Block>();
        engine::Vector3 box = block->container()->transform()->localScale();
        EXPECT_FLOAT_EQ(box.x, block->initialContainerScale.x);
    }

    // Not owned: the world holds the screen, and each open points this at the new one.
    engine::GameObject* screen_ = nullptr;
};

TEST_F(PlayScreenTest, EachDropFillsScoresAndStoresTheGame) {
    start(Mode::classic, savedGame(Mode::classic, {"Line3H(Clone)", "Square2(Clone)", "Single(Clone)"}));
    // Opening a stored game with an empty board must not write any block.
    EXPECT_EQ(stored().find("<block"), std::string::npos);

    struct Drop { int slot, row, column; Cells cells; int score; };
    // Ten points a cell: 3 cells give 30, 4 more make 70 and the last one 80. Square2 has its
    // anchor in the cell with the lowest row and column, so (5, 5) covers rows and columns 5 and
    // 6. No row or column gets full, so nothing is cleared and all can simply grow.
    const Drop drops[] = {
        {0, 2, 3, {{2, 2}, {2, 3}, {2, 4}}, 30},
        {1, 5, 5, {{5, 5}, {5, 6}, {6, 5}, {6, 6}}, 70},
        {2, 9, 9, {{9, 9}}, 80},
    };
    Cells all;
    int moves = 0;
    for (const Drop& d : drops) {
        SCOPED_TRACE("slot " + std::to_string(d.slot));
        // A Ref turns false when its object is destroyed, where a raw pointer would dangle after
        // the drop.
        engine::Ref<engine::GameObject> shape(shapeIn(d.slot));
        dropOn(d.slot, d.row, d.column);
        all.insert(d.cells.begin(), d.cells.end());
        EXPECT_FALSE(shape) << "the dropped shape is gone";
        EXPECT_EQ(filled(), all);
        for (auto [r, c] : d.cells)
            EXPECT_EQ(board()->imageAt(r, c)->sprite(), &engine::Sprites::get(play()->blockImage));
        EXPECT_EQ(play()->Score, d.score);
        host.advance(0.5f);  // the label counts up to it
        EXPECT_EQ(play()->txtScore->text(), std::to_string(d.score));
        EXPECT_EQ(play()->TotalMoves, ++moves);
        // The default of -1 tells a key that was never written from a stored score.
        EXPECT_EQ(host.settings().getInt("lastscore_classic", -1), d.score);
        Stored s = readStored(stored(), Mode::classic);
        EXPECT_EQ(s.blocks, all);
        EXPECT_EQ(s.currentScore, std::to_string(d.score));
    }
    // The last drop emptied the tray: three new shapes, the slot of the last one its template again, and the
    // stored names follow the new tray.
    Stored s = readStored(stored(), Mode::classic);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(shapeIn(i), nullptr);
        EXPECT_EQ(s.tray[size_t(i)], shapeIn(i)->name());
    }
    EXPECT_EQ(shapeIn(2)->name(), "Single(Clone)");
    // One save for each drop; neither opening the screen nor dealing the new tray adds another.
    EXPECT_EQ(host.logs().count("saveData"), 3);
}

TEST_F(PlayScreenTest, ABadDropSendsTheShapeBackAndChangesNothing) {
    const Cells blocks{{4, 4}, {0, 8}};
    const std::string doc = savedGame(Mode::classic, {"Line3H(Clone)", "Single(Clone)", "Single(Clone)"}, blocks, 40);
    start(Mode::classic, doc);
    struct Case { const char* what; std::function<engine::Vector3()> target; };
    // Line3H covers one column to each side of its anchor. On (4, 4) and (4, 5) it meets the
    // filled (4, 4); on (1, 9) it would need column 10, which the board lacks; on (0, 9) it meets
    // the filled (0, 8) as well as the edge.
    const Case cases[] = {
        {"on a filled cell", [&] { return cell(4, 4)->transform()->position(); }},
        {"overlapping a filled cell", [&] { return cell(4, 5)->transform()->position(); }},
        {"hanging over the edge", [&] { return cell(1, 9)->transform()->position(); }},
        {"next to a filled cell at the edge", [&] { return cell(0, 9)->transform()->position(); }},
        {"off the board, over the score", [&] { return play()->txtScore->transform()->position(); }},
    };
    // The same shape is dropped in each case, so a case also depends on the one before having put
    // it back fit to play.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        dropOn(0, k.target());
        expectInTray(0, "Line3H(Clone)");
        EXPECT_EQ(filled(), blocks);
        EXPECT_EQ(play()->Score, 40);
        EXPECT_EQ(play()->TotalMoves, 0);
        // A white cell carries no preview tint, so this shows that the failed drag left no trace
        // on the board.
        for (const CellSlotData& c : board()->BlockList())
            EXPECT_EQ(board()->imageAt(c.rowId, c.columnId)->color(), engine::Color::white());
    }
    EXPECT_EQ(stored(), doc) << "nothing was stored";
    // The shape still plays after coming back.
    dropOn(0, 7, 2);
    EXPECT_EQ(filled().size(), blocks.size() + 3);
}

TEST_F(PlayScreenTest, ATapWithoutMovingDropsOnlyWhereTheAnchorAlreadyFits) {
    start(Mode::classic, savedGame(Mode::classic, {"Square2(Clone)", "Single(Clone)", "Single(Clone)"}));
    // The lifted shape floats above the finger, over the tray's edge: released there it goes back.
    engine::Vector2 at = press(0);
    engine::GameObject* shape = shapeIn(0);
    EXPECT_FLOAT_EQ(shape->transform()->localScale().x, 1.f);
    engine::Vector3 anchor = anchorOf(shape);
    engine::Vector3 finger = engine::Camera::main()->screenToWorldPoint({at.x, at.y, 0});
    // The offset applies to the shape's own position, not to its anchor. The anchor's height
    // inside the shape is therefore added before comparing with the finger.
    EXPECT_NEAR(anchor.y - finger.y, play()->blockTouchOffset.y + (anchor.y - shape->transform()->position().y), 1e-3);
    host.pointerUp(at);
    host.step(2);
    expectInTray(0, "Square2(Clone)");
    EXPECT_TRUE(filled().empty());

    // With the float set so that the anchor lands on cell (3, 3), the same tap drops the shape there.
    const engine::Vector3 target = cell(3, 3)->transform()->position();
    // The shape sits at finger plus offset, so adding the distance from the old anchor to the
    // target moves the anchor onto (3, 3) for the same press point. No pointer move follows, so
    // the release alone has to find the cell.
    play()->blockTouchOffset = play()->blockTouchOffset + (target - anchor);
    host.tap(at);
    host.step(2);
    EXPECT_EQ(filled(), (Cells{{3, 3}, {3, 4}, {4, 3}, {4, 4}}));
    EXPECT_EQ(play()->Score, 40);
    EXPECT_EQ(shapeIn(0), nullptr);
}

TEST_F(PlayScreenTest, TheLiftedShapeDrawsAboveEverySlotOfTheTray) {
    start(Mode::classic, savedGame(Mode::classic, {"Line3H(Clone)", "Single(Clone)", "Single(Clone)"}));
    // Dragged from the left slot over the right one, which is drawn after it in the tray.
    engine::GameObject* shape = shapeIn(0);
    engine::Vector2 from = press(0);
    engine::Vector2 over = moveAnchorTo(shape, from, slot(2)->transform()->position());
    host.step();
    std::vector<engine::Vector2> lifted;  // window centres of the lifted shape's cells as drawn
    // Draws one frame and returns the index of the last slot quad and of the first quad of the
    // lifted shape, each -1 if there is none. It also refills lifted, so lifted is valid only
    // after a call.
    auto order = [&] {
        engine::DrawList frame;
        engine::UiSystem::of(host.world()).buildDrawList(frame);
        const auto& quads = frame.quads();
        int lastSlot = -1, firstLifted = -1, widest = 0;
        lifted.clear();
        // The lifted shape is drawn at scale 1 and those in the tray at 0.6, so the widest block
        // quads are the lifted ones. The width has to be known before the second loop can pick
        // them out.
        for (const auto& q : quads)
            if (q.sprite && q.sprite->key.find("block_") != std::string::npos) widest = std::max(widest, q.rasterWidth);
        for (int i = 0; i < int(quads.size()); ++i) {
            const std::string& key = quads[size_t(i)].sprite ? quads[size_t(i)].sprite->key : std::string();
            if (key.find("tray_slot") != std::string::npos) lastSlot = i;
            if (key.find("block_") != std::string::npos && quads[size_t(i)].rasterWidth == widest) {
                if (firstLifted < 0) firstLifted = i;
                const auto& c = quads[size_t(i)].corners;
                // The midpoint of two opposite corners is the centre of the quad.
                lifted.push_back((c[0] + c[2]) * 0.5f);
            }
        }
        return std::pair{lastSlot, firstLifted};
    };
    auto [lastSlot, firstLifted] = order();
    ASSERT_GE(lastSlot, 0);
    // A later quad is painted over an earlier one. If no lifted quad were found, firstLifted would
    // be -1 and this would fail too.
    EXPECT_GT(firstLifted, lastSlot) << "the lifted shape is drawn after every slot";
    // ... and where it is: over its cells, beside the finger.
    engine::GameObject* box = shape->getComponent<Block>()->container();
    // One quad is expected for each cell of the shape; the loop below also needs equal sizes to
    // index both lists.
    ASSERT_EQ(lifted.size(), box->childCount());
    for (size_t i = 0; i < lifted.size(); ++i) {
        engine::Vector3 w = box->child(int(i))->transform()->position();
        // Quad corners are in window coordinates, so the cell's world position is converted before
        // comparing, with one unit of tolerance.
        engine::Vector2 at = engine::Camera::main()->worldToWindow({w.x, w.y});
        EXPECT_NEAR(lifted[i].x, at.x, 1.f);
        EXPECT_NEAR(lifted[i].y, at.y, 1.f);
    }
    // Sent back, it draws in its slot's place again: before the slots to its right.
    host.pointerUp(over);
    host.step(2);
    expectInTray(0, "Line3H(Clone)");
    // With the override off, the shape's canvas sorts by its place in the tray again.
    EXPECT_FALSE(shape->getComponent<engine::Canvas>()->overrideSorting());
}

TEST_F(PlayScreenTest, AShapeLiftedWhileTheTraySlidesInStaysBesideTheStillFinger) {
    start(Mode::classic, "");
    // A fresh tray is sliding in from the right; the player picks a shape at once and holds still.
    engine::GameObject* tray = screen_->find(GamePlayScreens::kTray);
    const float trayX = tray->transform()->localPosition().x;
    // Without this the test could pass on a tray that already stands still and prove nothing.
    ASSERT_GT(trayX, 1.f) << "the tray is still sliding";
    engine::Vector2 at = press(0);
    engine::GameObject* shape = shapeIn(0);
    const engine::Vector3 finger = engine::Camera::main()->screenToWorldPoint({at.x, at.y, 0});
    // The shape is still a child of its slot, which travels with the tray, and no pointer event
    // arrives. If the position were set only on pointer moves, the slide would carry the shape
    // away from the finger; it has to be corrected in each frame.
    for (int frame = 0; frame < 40; ++frame) {
        host.step();
        engine::Vector3 p = shape->transform()->position();
        EXPECT_NEAR(p.x, finger.x + play()->blockTouchOffset.x, 1e-3) << "frame " << frame;
        EXPECT_NEAR(p.y, finger.y + play()->blockTouchOffset.y, 1e-3) << "frame " << frame;
    }
    EXPECT_NEAR(tray->transform()->localPosition().x, 0, 1e-3) << "the slide went on";
    // Released off the board it goes back into its slot and stays there.
    host.pointerUp(at);
    host.step(3);
    // The tray was dealt by the game, so the expected name comes from the shape itself.
    expectInTray(0, shape->name());
}

TEST_F(PlayScreenTest, ThePreviewTintsOnlyAShapeThatFitsAndFollowsTheAnchorCell) {
    start(Mode::classic, savedGame(Mode::classic, {"Line3H(Clone)", "Single(Clone)", "Single(Clone)"}, {{4, 5}}));
    // Collects the cells by the colour they show, so the test sees what the player sees.
    auto tinted = [&] {
        Cells out;
        for (const CellSlotData& c : board()->BlockList())
            if (board()->imageAt(c.rowId, c.columnId)->color() == kGrey) out.insert({c.rowId, c.columnId});
        return out;
    };
    engine::GameObject* shape = shapeIn(0);
    engine::Vector2 at = press(0);
    at = moveAnchorTo(shape, at, cell(4, 2)->transform()->position());
    EXPECT_EQ(tinted(), (Cells{{4, 1}, {4, 2}, {4, 3}}));
    EXPECT_EQ(play()->hoveredCell.get(), cell(4, 2));

    // Moving inside the same cell does not redo the preview.
    board()->imageAt(4, 1)->setColor(engine::Color::white());
    at = moveAnchorTo(shape, at, cell(4, 2)->transform()->position() + engine::Vector3{0.08f, 0.05f, 0}, 2);
    EXPECT_EQ(tinted(), (Cells{{4, 2}, {4, 3}}));

    // One of the cells it would cover is filled: nothing is tinted, the last preview is undone.
    at = moveAnchorTo(shape, at, cell(4, 4)->transform()->position());
    EXPECT_EQ(tinted(), Cells{});
    EXPECT_EQ(board()->imageAt(4, 3)->color(), engine::Color::white());

    at = moveAnchorTo(shape, at, cell(6, 6)->transform()->position());
    EXPECT_EQ(tinted(), (Cells{{6, 5}, {6, 6}, {6, 7}}));
    // Off the board the preview goes, and a release there sends the shape back.
    at = moveAnchorTo(shape, at, play()->txtScore->transform()->position());
    EXPECT_EQ(tinted(), Cells{});
    // The hovered cell is cleared together with the tint, so the release below has no cell left to
    // drop on.
    EXPECT_EQ(play()->hoveredCell.get(), nullptr);
    host.pointerUp(at);
    host.step();
    expectInTray(0, "Line3H(Clone)");
    EXPECT_EQ(tinted(), Cells{});
}

TEST_F(PlayScreenTest, TheGameComesBackWhenTheScreenOpensAgainAndAfterARestart) {
    start(Mode::plus, savedGame(Mode::plus, {"TUp(Clone)", "Line2V(Clone)", "Single(Clone)"}, {}, 0, 500));
    // Line2V has its anchor in the upper cell, so it fills (6, 0) and (7, 0) for 20 points. That
    // leaves slot 1 empty and the best score of 500 unbeaten.
    dropOn(1, 6, 0);
    const Cells board1{{6, 0}, {7, 0}};
    ASSERT_EQ(filled(), board1);

    auto expectRestored = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(filled(), board1);
        for (auto [r, c] : board1) EXPECT_EQ(board()->imageAt(r, c)->sprite(), &engine::Sprites::get(play()->blockImage));
        EXPECT_EQ(play()->Score, 20);
        EXPECT_EQ(play()->txtScore->text(), "20");
        EXPECT_EQ(play()->BestScore, 500);
        EXPECT_EQ(play()->txtBestScore->text(), "500");
        ASSERT_NE(shapeIn(0), nullptr);
        EXPECT_EQ(shapeIn(0)->name(), "TUp(Clone)");
        // A played slot has to come back empty. The tray is dealt anew only when all three shapes
        // are gone, so filling it here would give the player an extra shape.
        EXPECT_EQ(shapeIn(1), nullptr);
        ASSERT_NE(shapeIn(2), nullptr);
        EXPECT_EQ(shapeIn(2)->name(), "Single(Clone)");
    };
    open(Mode::plus);  // a new screen replaces the old one
    expectRestored("screen opened again");
    restartApp();
    open(Mode::plus);
    expectRestored("app restarted");
    // The other modes were not touched.
    EXPECT_TRUE(readStored(stored(), Mode::classic).blocks.empty());
}

TEST_F(PlayScreenTest, TheSixSidedBoardTakesADropOnItsOwnCells) {
    start(Mode::hivo, savedGame(Mode::hivo, {"HexLine3Row(Clone)", "HexTriangleDown(Clone)", "HexSingle(Clone)"}));
    EXPECT_EQ(board()->BlockList().size(), 61u);
    EXPECT_EQ(play()->column1List.size(), HivoColumn1List().size());
    EXPECT_FALSE(play()->column2List.empty());
    dropOn(0, 4, 4);
    EXPECT_EQ(filled(), (Cells{{4, 3}, {4, 4}, {4, 5}}));
    // The second shape adds three cells to the first three, and six cells at ten points make 60.
    dropOn(1, 2, 6);  // (2, 6), (2, 7), (3, 6)
    EXPECT_EQ(filled().size(), 6u);
    EXPECT_EQ(play()->Score, 60);
    EXPECT_EQ(readStored(stored(), Mode::hivo).blocks, filled());
    EXPECT_EQ(host.settings().getInt("lastscore_hivo", -1), 60);
    // Off the board the shape goes back.
    dropOn(2, play()->txtBestScore->transform()->position());
    expectInTray(2, "HexSingle(Clone)");
}

TEST_F(PlayScreenTest, TheTutorialScreenStoresNothing) {
    const std::string doc = savedGame(Mode::classic, {"Single(Clone)", "Line2H(Clone)", "Square2(Clone)"});
    start(Mode::classic, doc, "GamePlay_help");
    ASSERT_EQ(screen_->name(), "GamePlay_help");
    // The rows are 0, 3 and 6, so the shapes do not meet. One, two and four cells make 7 cells and
    // 70 points.
    for (int s = 0; s < 3; ++s) dropOn(s, 3 * s, 2);
    EXPECT_EQ(play()->Score, 70);
    EXPECT_EQ(filled().size(), 7u);
    // The in-memory game follows the drops; nothing reaches the store.
    EXPECT_EQ(GameDataManager::instance->getCurrentScore(), 0);
    // (6, 3) is the second cell of the square, so its entry shows that the whole shape was
    // recorded and not just its anchor cell.
    EXPECT_FALSE(GameDataManager::instance->getBlockElement(6, 3).empty());
    EXPECT_EQ(stored(), doc);
    // The keys must be absent, not merely 0, because a normal game would write the last score with
    // each drop.
    EXPECT_FALSE(host.settings().hasKey("lastscore_classic"));
    EXPECT_FALSE(host.settings().hasKey("bestscore_classic"));
}

TEST_F(PlayScreenTest, TheTutorialTakesTheDropsOnlyWhereItsComponentIs) {
    // A flag left on by a tutorial that ended early must not leave a normal game without refills.
    start(Mode::classic, savedGame(Mode::classic, {"Single(Clone)", "Single(Clone)", "Single(Clone)"}));
    // The flag is set with no tutorial component on the screen, so the third drop has to deal a
    // new tray as usual.
    GameDataManager::instance->isHelpRunning = 1;
    for (int s = 0; s < 3; ++s) dropOn(s, 0, s);
    for (int s = 0; s < 3; ++s) EXPECT_NE(shapeIn(s), nullptr) << "slot " << s;

    // With the tutorial on the screen, it gets the drop and the drag, and the tray does not refill.
    auto* help = screen_->addComponent<HelpSpy>();
    host.advance(1);  // the new tray has slid in
    for (int s = 0; s < 3; ++s) dropOnFirstFit(s);
    EXPECT_EQ(help->placed, 3);
    // Only that the hand was stopped matters; how often depends on the pointer moves, so no exact
    // count is expected.
    EXPECT_GT(help->handStops, 0);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(shapeIn(s), nullptr) << "slot " << s;
    GameDataManager::instance->isHelpRunning = 0;
}

TEST_F(PlayScreenTest, OpeningReadsTheScoresAndAsksForARatingFromABestOf2000) {
    struct Case { int score, best; bool rating; int stage; };
    // The rating depends on the best score alone: 1999 does not ask, 2000 does, and 4100 asks even
    // with a current score of 120. The stage is the score divided by 1000 without the rest, so
    // 1999 and 1500 give 1 and 120 gives 0.
    for (Case k : {Case{0, 0, false, 0}, Case{1999, 1999, false, 1}, Case{1500, 2000, true, 1}, Case{120, 4100, true, 0}}) {
        SCOPED_TRACE(k.best);
        host.settings().setString("GameData", savedGame(Mode::classic, {"Single(Clone)", "", ""}, {}, k.score, k.best));
        host.loadScene(0);
        // The log keeps growing over the cases, so only the difference across the opening counts.
        const int before = host.logs().count("StartRateInAppMultiple");
        open(Mode::classic);
        EXPECT_EQ(play()->Score, k.score);
        EXPECT_EQ(play()->BestScore, k.best);
        EXPECT_EQ(play()->currentStage, k.score / 1000);
        EXPECT_EQ(play()->txtBestScore->text(), std::to_string(k.best));
        EXPECT_EQ(host.logs().count("StartRateInAppMultiple") - before, k.rating ? 1 : 0);
    }
}

TEST_F(PlayScreenTest, TheGameOverTestRunsOnceAfterOpeningAndPressesStopAfterAGameOver) {
    start(Mode::classic, savedGame(Mode::classic, {"Single(Clone)", "Line2H(Clone)", ""}));
    EXPECT_EQ(host.logs().count("CheckForRestObjectPlacing"), 1);
    host.step(5);
    EXPECT_EQ(host.logs().count("CheckForRestObjectPlacing"), 1);

    // Set by hand to avoid playing a board full. The press below must leave the shape at its tray
    // scale of 0.6 and start no drag.
    play()->isGameOver = true;
    engine::Vector2 at = press(0);
    EXPECT_FALSE(play()->isDragging);
    EXPECT_FLOAT_EQ(shapeIn(0)->transform()->localScale().x, 0.6f);
    host.pointerUp(at);
    host.step();
    expectInTray(0, "Single(Clone)");
}

TEST_F(PlayScreenTest, AnUnreadableStoredGameStartsAFreshOne) {
    // The text breaks off inside a tag, so it cannot be parsed.
    start(Mode::classic, "<resources><mode modeId=\"0\"><block row=\"1\"");
    EXPECT_TRUE(host.logs().contains("GameDataManager: the saved games are not readable"));
    EXPECT_TRUE(filled().empty());
    EXPECT_EQ(play()->Score, 0);
    for (int s = 0; s < 3; ++s) EXPECT_NE(shapeIn(s), nullptr) << "a fresh tray is dealt";
    dropOn(0, 0, 0);
    // Only classic was played, so finding plus shows that saving writes a complete document and
    // not just the current mode.
    EXPECT_TRUE(readStored(stored(), Mode::plus).present) << "the new document holds every mode";
}

TEST_F(PlayScreenTest, TheGameScreenShowsTheMenusGamePartInFront) {
    host.loadScene(0);
    engine::GameObject* holder = host.world().createObject("SettingsContent");
    // Starts inactive, so only opening a game screen can have switched it on.
    engine::GameObject* gamePart = engine::ui::node(holder, "settings_gameplay").active(false).go();
    auto* content = holder->addComponent<SettingsContent>();
    content->settings_gameplay = gamePart;
    engine::GameObject* after = host.world().createObject("Later");
    // The menu has to start behind the later object, or the check of its place at the end would
    // hold without any move.
    ASSERT_LT(holder->siblingIndex(), after->siblingIndex());

    open(Mode::classic, "GamePlay_help");
    EXPECT_FALSE(gamePart->activeSelf()) << "not on the tutorial screen";
    open(Mode::classic);
    EXPECT_TRUE(gamePart->activeSelf());
    EXPECT_GT(holder->siblingIndex(), after->siblingIndex());
}

}  // namespace
