// The board region built from a level in a test scene: board, stones and tray; the fit test; covers; the
// level-state record; completion and its fade.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hex_board_scene.h"
#include "sixsided/level_state_prefs.h"

namespace HivoPuzzle {
namespace {

using testing::HexBoardScene;

// 12 cells in columns 0..3, rows 0..2, exactly covered by three pieces of four tiles.
constexpr const char* kPositions = "0,0|0,1|0,2|1,0|1,1|1,2|2,0|2,1|2,2|3,0|3,1|3,2|";
constexpr const char* kPieces = "0,0-0,1-0,2-1,2-0,0|1,0-1,1-2,0-2,1-3,0|2,2-3,0-3,1-3,2-6,2|";

int ChildrenNamed(engine::GameObject* parent, const std::string& name) {
    int n = 0;
    for (int i = 0; i < parent->childCount(); ++i) n += parent->child(i)->name().starts_with(name);
    return n;
}

float AlphaOf(const engine::Ref<Tile>& t) { return t->getComponent<engine::Image>()->color().a; }

TEST(TileRegion, BuildsBoardStonesAndTray) {
    HexBoardScene scene;
    ASSERT_TRUE(scene.Load("0,0|1,0|2,0,s|", "0,0-0,1-0,0|"));
    engine::GameObject* cells = scene.utils().backgroundTilesTransform.get();
    EXPECT_EQ(ChildrenNamed(cells, "tile_background2"), 3);  // one under-layer per entry, stones too
    EXPECT_EQ(ChildrenNamed(cells, "tile_stone"), 1);
    ASSERT_EQ(scene.region().boardTiles.size(), 2u);
    EXPECT_EQ(scene.region().BoardTileAt({2, 0}), nullptr);
    EXPECT_NE(scene.region().BoardTileAt({1, 0}), nullptr);
    engine::GameObject* stone = cells->child(cells->childCount() - 1);
    EXPECT_EQ(stone->getComponent<Tile>()->type, TileType::Stone);
    EXPECT_FLOAT_EQ(stone->transform()->localScale().x, 0.95f);
    EXPECT_FLOAT_EQ(stone->transform()->localPosition().x, 168.f);

    // The board rect spans the stones too: centres from 42 to 168 wide, 36.372 to 72.744 high.
    auto* rect = scene.region().getComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->sizeDelta().x, 210.f, 1e-3);
    EXPECT_NEAR(rect->sizeDelta().y, 109.116f, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().x, -105.f, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().y, -54.558f, 1e-3);

    // One piece of two tiles resting at tray cell (0,0).
    auto* tray = scene.utils().bottomRegionBGTransform->getComponent<engine::RectTransform>();
    EXPECT_NEAR(tray->sizeDelta().x, 44.52f, 1e-3);
    EXPECT_NEAR(tray->sizeDelta().y, 77.10864f, 1e-3);
    EXPECT_NEAR(tray->anchoredPosition().x, -22.26f, 1e-3);
    EXPECT_NEAR(tray->anchoredPosition().y, -24.85432f, 1e-3);
    EXPECT_EQ(scene.utils().bottomRegionBGTransform->childCount(), 2);
    Piece& piece = *scene.region().pieces.at(0);
    EXPECT_EQ(piece.status, PieceStatus::OnBottom);
    EXPECT_FLOAT_EQ(piece.transform()->localScale().x, kTrayScale);
    EXPECT_EQ(piece.bottomBackground.get(), scene.utils().bottomRegionBGTransform->child(0)->getComponent<Tile>());
    EXPECT_EQ(piece.gameObject()->parent(), scene.utils().piecesBottomTransform.get());
    scene.host.step();
    // The piece rests on its tray cell, and the tray is centred 13.7 units above its anchor.
    const engine::Vector3 rest = piece.transform()->position(), cellAt = piece.bottomBackground->transform()->position();
    EXPECT_NEAR(rest.x, cellAt.x, 1e-3);
    EXPECT_NEAR(rest.y, cellAt.y, 1e-3);
    const engine::GameObject* trayAnchor = scene.objects.tray.go();
    const engine::Vector3 local = trayAnchor->transform()->inverseTransformPoint(
        scene.utils().bottomRegionBGTransform->child(0)->transform()->position());
    EXPECT_NEAR(local.x, 0.f, 1e-3);  // the one tray column sits in the middle
    EXPECT_NEAR(local.y, -24.85432f + 19.27716f, 1e-3);
    // Tiles at their drawn offsets from the centre tile, each with a shadow under the piece's own tiles.
    ASSERT_EQ(piece.tiles.size(), 2u);
    EXPECT_NEAR(piece.tiles[1]->transform()->localPosition().y, HEIGHT, 1e-3);
    EXPECT_EQ(piece.tilePositions, (std::vector<Cell>{{0, 0}, {0, 1}}));
    EXPECT_EQ(piece.shadows->childCount(), 2);
    EXPECT_EQ(piece.shadows->siblingIndex(), 0);
    EXPECT_EQ(piece.tiles[1]->piece.get(), &piece);
}

TEST(TileRegion, TheRegionSizeFollowsTheBoard) {
    HexBoardScene scene;
    ASSERT_TRUE(scene.Load("0,0|1,0|", "0,0-1,0-0,0|"));
    auto* rect = scene.region().getComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->sizeDelta().x, 147.f, 1e-3);
    EXPECT_NEAR(rect->sizeDelta().y, 109.116f, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().x, -73.5f, 1e-3);
    // Loading again replaces the first build instead of adding to it.
    ASSERT_TRUE(scene.Load(kPositions, kPieces));
    EXPECT_EQ(scene.region().boardTiles.size(), 12u);
    EXPECT_EQ(scene.utils().backgroundTilesTransform->childCount(), 24);
    EXPECT_EQ(scene.utils().bottomRegionBGTransform->childCount(), 12);
    EXPECT_EQ(scene.utils().piecesBottomTransform->childCount(), 3);
}

TEST(TileRegion, AMalformedLevelBuildsNothing) {
    HexBoardScene scene;
    for (auto [positions, pieces] : {std::pair{"0,0|a,1|", "0,0-0,0|"}, std::pair{"0,0|", "0,0|"},
                                     std::pair{"0,0|0,0|", "0,0-0,0|"}}) {
        EXPECT_FALSE(scene.Load(positions, pieces)) << positions << " " << pieces;
        EXPECT_EQ(scene.utils().backgroundTilesTransform->childCount(), 0);
        EXPECT_EQ(scene.utils().piecesBottomTransform->childCount(), 0);
        EXPECT_TRUE(scene.region().pieces.empty());
    }
}

TEST(TileRegion, CheckMatchTable) {
    HexBoardScene scene;
    ASSERT_TRUE(scene.Load(kPositions, kPieces));
    Piece& tall = *scene.region().pieces[0];  // (0,0),(0,1),(0,2),(1,2)
    const LocalPoint home = BoardToLocal({0, 0});
    struct Case { const char* name; LocalPoint at; bool fits; size_t matches; } cases[] = {
        {"on its place", home, true, 4},
        {"0.39 away", {home.x - 39.f, home.y}, true, 4},
        {"0.4 away", {home.x - 40.f, home.y}, false, 0},
        {"far away", {home.x - 300.f, home.y}, false, 0},
        // Centre on (0,1): the third tile would be (0,3), off the board.
        {"last tiles off the board", BoardToLocal({0, 1}), false, 2},
    };
    for (const Case& k : cases) {
        scene.HoldAt(tall, k.at);
        EXPECT_EQ(scene.region().CheckMatch(tall), k.fits) << k.name;
        EXPECT_EQ(tall.matches.size(), k.matches) << k.name;
    }
    scene.HoldAt(tall, home);
    ASSERT_TRUE(scene.region().CheckMatch(tall));
    EXPECT_EQ(tall.matches[0].get(), scene.region().BoardTileAt({0, 0}));
    EXPECT_EQ(tall.matches[3].get(), scene.region().BoardTileAt({1, 2}));

    // A covered cell takes no other piece, even while the piece covering it is still on its way.
    scene.region().CoverMatches(tall);
    EXPECT_TRUE(scene.region().BoardTileAt({0, 2})->hasCover);
    EXPECT_EQ(tall.boardPositions, tall.defaultPositions);
    EXPECT_EQ(tall.tiles[3]->boardPosition, (Cell{1, 2}));
    Piece& square = *scene.region().pieces[1];  // (1,0),(1,1),(2,0),(2,1)
    scene.HoldAt(square, BoardToLocal({0, 0}));
    EXPECT_FALSE(scene.region().CheckMatch(square));  // (0,0) is covered and no free cell is near
    scene.HoldAt(square, BoardToLocal({0, 1}));
    EXPECT_FALSE(scene.region().CheckMatch(square));
    scene.region().ClearCovers(tall);
    EXPECT_FALSE(scene.region().BoardTileAt({0, 2})->hasCover);
    EXPECT_EQ(scene.region().Cover().CoveredCount(), 0);
}

TEST(TileRegion, ALevelCompletesOnceWhenEveryPieceLiesOnItsPlace) {
    HexBoardScene scene;
    ASSERT_TRUE(scene.Load(kPositions, kPieces));
    // A hint piece on show goes away at completion.
    Piece* hint = scene.region().CreatePiece({{0, 0}}, scene.utils().hintPiecesTransform.get());
    ASSERT_NE(hint, nullptr);
    scene.region().hintPieces.push_back(hint);

    auto& pieces = scene.region().pieces;
    ASSERT_TRUE(scene.DropOn(*pieces[2], {2, 2}));
    ASSERT_TRUE(scene.DropOn(*pieces[0], {0, 0}));
    EXPECT_TRUE(scene.completions.empty());
    ASSERT_TRUE(scene.DropOn(*pieces[1], {1, 0}));
    ASSERT_EQ(scene.completions, std::vector<int>{12});
    scene.region().CheckGameComplete();
    EXPECT_EQ(scene.completions.size(), 1u);  // once per filling of the board
    EXPECT_TRUE(scene.region().hintPieces.empty());
    EXPECT_EQ(ToJson(scene.region().levelPrefs),
              R"({"piecesPrefs":[{"id":0,"boardPosition":"0,0"},{"id":1,"boardPosition":"1,0"},)"
              R"({"id":2,"boardPosition":"2,2"}]})");

    // The fade starts at the largest column + row: (3,2) before (2,2), which goes before (0,0).
    const engine::Ref<Tile> top = pieces[2]->tiles[3], next = pieces[2]->tiles[0], first = pieces[0]->tiles[0];
    scene.host.advance(0.05f);
    EXPECT_LT(AlphaOf(top), 1.f);
    EXPECT_FLOAT_EQ(AlphaOf(first), 1.f);
    EXPECT_GT(AlphaOf(next), AlphaOf(top));
    scene.host.advance(12 * TileRegion::kFadeStagger + 0.7f);
    for (auto& p : pieces)
        for (auto& t : p->tiles) EXPECT_FLOAT_EQ(AlphaOf(t), 0.f);
    EXPECT_EQ(scene.utils().hintPiecesTransform->childCount(), 0);

    // Lifting a piece opens the board again; putting it back completes it again.
    scene.region().ClearCovers(*pieces[1]);
    pieces[1]->boardPositions.clear();
    ASSERT_TRUE(scene.DropOn(*pieces[1], {1, 0}));
    EXPECT_EQ(scene.completions.size(), 2u);
}

TEST(TileRegion, AnExtraPieceThatFillsTheBoardCompletesItAndIsRecorded) {
    HexBoardScene scene;
    // The extra piece has the needed piece's shape: either fills the board.
    ASSERT_TRUE(scene.Load("0,0|0,1|", "0,0-0,1-0,0|0,0-0,1-2,0-r|"));
    ASSERT_TRUE(scene.DropOn(*scene.region().pieces[1], {0, 0}));
    EXPECT_EQ(scene.completions, std::vector<int>{2});
    EXPECT_EQ(ToJson(scene.region().levelPrefs), R"({"piecesPrefs":[{"id":1,"boardPosition":"0,0"}]})");
}

TEST(TileRegion, CompletionWaitsForAPieceStillLanding) {
    HexBoardScene scene;
    ASSERT_TRUE(scene.Load(kPositions, kPieces));
    auto& pieces = scene.region().pieces;
    ASSERT_TRUE(scene.DropOn(*pieces[0], {0, 0}));
    ASSERT_TRUE(scene.DropOn(*pieces[1], {1, 0}));
    // The last piece is accepted (its cells covered) but still glides: an earlier landing's check waits.
    Piece& last = *pieces[2];
    scene.HoldAt(last, BoardToLocal({2, 2}));
    ASSERT_TRUE(scene.region().CheckMatch(last));
    scene.region().CoverMatches(last);
    last.status = PieceStatus::OnTween;
    scene.region().CheckGameComplete();
    EXPECT_TRUE(scene.completions.empty());
    last.status = PieceStatus::OnBoard;
    scene.region().CheckGameComplete();
    EXPECT_EQ(scene.completions, std::vector<int>{12});
}

TEST(TileRegion, ARecordPutsPiecesOnTheBoardOrIsDroppedWhole) {
    struct Case { const char* name; LevelPrefs record; std::vector<bool> onBoard; size_t kept; } cases[] = {
        {"valid", {{{1, "1,0"}}}, {false, true, false}, 1},
        {"unknown id", {{{9, "1,0"}}}, {false, false, false}, 1},
        {"duplicate id: the first wins", {{{0, "0,0"}, {0, "2,0"}}}, {true, false, false}, 2},
        {"a tile off the board", {{{1, "1,0"}, {0, "3,0"}}}, {false, false, false}, 0},
        {"two pieces on one cell", {{{1, "1,0"}, {0, "1,0"}}}, {false, false, false}, 0},
    };
    for (const Case& k : cases) {
        HexBoardScene scene;
        ASSERT_TRUE(scene.Load(kPositions, kPieces, k.record)) << k.name;
        int covered = 0;
        for (size_t id = 0; id < 3; ++id) {
            Piece& p = *scene.region().pieces[id];
            EXPECT_EQ(p.status == PieceStatus::OnBoard, k.onBoard[id]) << k.name << " piece " << id;
            const float scale = p.transform()->localScale().x;
            EXPECT_FLOAT_EQ(scale, k.onBoard[id] ? 1.f : kTrayScale) << k.name;
            if (k.onBoard[id]) covered += int(p.tiles.size());
        }
        EXPECT_EQ(scene.region().Cover().CoveredCount(), covered) << k.name;
        EXPECT_EQ(scene.region().levelPrefs.piecesPrefs.size(), k.kept) << k.name;
        EXPECT_EQ(scene.utils().bottomRegionBGTransform->childCount(), 12) << k.name;
    }
}

TEST(Tile, SetActiveHidesImageAndLabelAndOnlyTheMakerToggles) {
    HexBoardScene scene;
    ASSERT_TRUE(scene.Load(kPositions, kPieces));
    Tile& cell = *scene.region().boardTiles[0];
    cell.SetActive(false);
    EXPECT_FALSE(cell.isActive);
    EXPECT_FLOAT_EQ(cell.getComponent<engine::Image>()->color().a, 0.f);
    EXPECT_FLOAT_EQ(cell.gameObject()->child(0)->getComponent<engine::Text>()->color().a, 0.f);
    cell.SetActive(true);
    engine::PointerEventData e;
    cell.OnPointerClick(e);
    EXPECT_TRUE(cell.isActive);  // no maker: clicks change nothing
    LevelStatePrefs::levelMakerActive = true;
    cell.OnPointerClick(e);
    EXPECT_FALSE(cell.isActive);
    Tile& pieceTile = *scene.region().pieces[0]->tiles[0];
    pieceTile.OnPointerClick(e);
    EXPECT_TRUE(pieceTile.isActive);  // only board-cell (Background) tiles toggle
    LevelStatePrefs::levelMakerActive = false;
}

}  // namespace
}  // namespace HivoPuzzle
