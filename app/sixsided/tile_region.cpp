/*
 * Builds a level's board, pieces and tray from parsed data and keeps track of which board cells
 * are covered. Load lays out the cells, then LoadPieces puts each piece where the saved record
 * says or in the tray. During play the pieces call in: CheckMatch at each drag step, CoverMatches
 * at a fitting drop, ClearCovers when a placed piece leaves, and CheckGameComplete after a
 * landing. Cover changes go through SetCovered, which keeps cover_, the tiles' hasCover flags and
 * completed_ in step.
 */
#include "sixsided/tile_region.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "sixsided/mono_utils.h"
#include "sixsided/piece.h"
#include "sixsided/tile.h"

namespace HivoPuzzle {
namespace {

engine::Vector3 ToVector(LocalPoint p, float scale = 1.f) { return {p.x * scale, p.y * scale, 0}; }

// Puts go at a point of its parent's frame, counted from the parent's origin (its bottom-left corner), so that
// sizing the parent's rect later leaves it where it is.
void PlaceAt(engine::GameObject* go, engine::Vector3 local) {
    if (auto* rect = go->getComponent<engine::RectTransform>()) rect->setAnchors({0, 0}, {0, 0});
    go->transform()->setLocalPosition(local);
}

// A tile from the template under parent, at the cell's place in that frame.
Tile* PlaceTile(engine::World& world, const std::string& path, engine::GameObject* parent, Cell cell, float scale,
                engine::Vector3 scaleVector) {
    engine::GameObject* go = world.instantiate(path, parent);
    if (!go) return nullptr;
    go->transform()->setLocalScale(scaleVector);
    // scale moves the cell's place, scaleVector sizes the tile itself. Stones use 1 for the place
    // and 0.95 for the size, so they shrink without leaving their cell; tray cells use the same
    // factor for both.
    PlaceAt(go, ToVector(BoardToLocal(cell), scale));
    Tile* tile = go->getComponent<Tile>();
    if (!tile) tile = go->addComponent<Tile>();
    tile->position = cell;
    return tile;
}

// The loop ends only because destroyImmediate takes the child out at once, which lowers
// childCount.
void DestroyChildren(engine::World& world, engine::GameObject* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) world.destroyImmediate(parent->child(parent->childCount() - 1));
}

// Sizes a rect (or, without one, only places the object) so that cells laid out from its origin, their centres
// between min and max, sit in its middle with a margin equal to the one from the origin to the first centre
// (width max + min), and puts its middle at centre.
void SizeAround(engine::GameObject* go, LocalPoint min, LocalPoint max, engine::Vector2 centre) {
    if (!go) return;
    // With min (1, 1), max (5, 3) and centre (0, 0) the size is (6, 4) and the position (-3, -2),
    // which cancels the cells' middle at (3, 2).
    const engine::Vector2 size{max.x + min.x, max.y + min.y};
    const engine::Vector2 at{centre.x - size.x / 2, centre.y - size.y / 2};
    if (auto* rect = go->getComponent<engine::RectTransform>()) {
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(at);
    } else {
        go->transform()->setLocalPosition({at.x, at.y, 0});
    }
}

struct Extent {
    LocalPoint min{0, 0}, max{0, 0};
    bool any = false;
    void Add(LocalPoint p) {
        // The first point sets both corners, since growing from the initial zeros would pull the
        // origin in. Points (2, 3) and (4, 1) give min (2, 1) and max (4, 3); with no points both
        // stay (0, 0).
        if (!any) {
            min = max = p;
            any = true;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

}  // namespace

bool TileRegion::Load(const GameLevel& level) {
    MonoUtils* utils = MonoUtils::instance.get();
    if (!utils) {
        engine::logError("TileRegion: no MonoUtils in the scene; the level is not built");
        return false;
    }
    // Parsed before anything is destroyed, so a malformed level leaves the current board and
    // level_ as they were.
    auto parsed = ParseLevel(level.positions, level.pieces);
    if (!parsed) {
        engine::logError("TileRegion: the level is malformed, nothing is built: " + parsed.error);
        return false;
    }
    level_ = std::move(*parsed.value);
    engine::World& w = world();
    for (auto& container : {utils->backgroundTilesTransform, utils->piecesTransform, utils->piecesBottomTransform,
                            utils->bottomRegionBGTransform, utils->hintPiecesTransform, utils->highlightsTransform})
        DestroyChildren(w, container.get());
    boardTiles.clear();
    pieces.clear();
    hintPieces.clear();
    completed_ = false;

    engine::GameObject* board = utils->backgroundTilesTransform.get();
    // Three passes over the entries, so the children stand in the order under-layers, cells,
    // stones, rather than mixed cell by cell.
    for (const BoardEntry& e : level_.entries) PlaceTile(w, utils->tile_background2, board, e.cell, 1, {1, 1, 1});
    Extent extent;
    for (const BoardEntry& e : level_.entries) {
        Tile* tile = PlaceTile(w, utils->tile_background, board, e.cell, 1, {1, 1, 1});
        // BoardTileAt uses the index from cover_ on this list, so its order must be that of
        // level_.BoardCells(). A tile that could not be made is pushed as null, which keeps the
        // later indices right.
        if (!e.stone) boardTiles.push_back(tile);
        // Stones count towards the extent too, so the whole board is centred and not just its
        // playable cells.
        extent.Add(BoardToLocal(e.cell));
    }
    for (const BoardEntry& e : level_.entries)
        if (e.stone) PlaceTile(w, utils->tile_stone, board, e.cell, 1, {0.95f, 0.95f, 1});
    SizeAround(gameObject(), extent.min, extent.max, {0, 0});
    // Has to precede LoadPieces, which marks the cells of the placed pieces as covered.
    cover_ = BoardCover(level_.BoardCells());
    SetCovered(cover_.Cells(), false);
    LoadPieces();
    return true;
}

// Needs the MonoUtils instance, which Load has checked, and a freshly cleared board.
void TileRegion::LoadPieces() {
    MonoUtils* utils = MonoUtils::instance.get();
    auto placement = ResolveRecord(levelPrefs, level_);
    if (!placement) {
        engine::logWarning("TileRegion: the level-state record does not fit the board; every piece starts in the tray");
        levelPrefs.piecesPrefs.clear();
        // One empty entry per piece, which the loop below reads as "in the tray".
        placement.emplace(level_.pieces.size());
    }
    Extent tray;
    for (size_t id = 0; id < level_.pieces.size(); ++id) {
        const PieceDef& def = level_.pieces[id];
        const std::optional<Cell>& at = (*placement)[id];
        Piece* piece = CreatePiece(def.tiles, at ? utils->piecesTransform.get() : utils->piecesBottomTransform.get());
        // A skipped piece leaves no gap in pieces, so an index there can differ from the level's
        // id; piece->id holds the real one.
        if (!piece) continue;
        piece->isExtra = def.isExtra;
        piece->id = int(id);
        piece->bottomPosition = def.tray;
        pieces.push_back(piece);
        const float scale = at ? 1.f : kTrayScale;
        piece->transform()->setLocalScale({scale, scale, scale});
        if (at) {
            piece->status = PieceStatus::OnBoard;
            PlaceAt(piece->gameObject(), ToVector(BoardToLocal(*at)));
            // The saved cell is the one for the first tile; the other cells follow from the
            // piece's shape.
            piece->boardPositions = GetBoardPositions(*piece, *at);
            piece->UpdateTileBoardPosition();
            SetCovered(piece->boardPositions, true);
        } else {
            // The place shrinks with the piece: were kTrayScale 0.5, a tray cell at (4, 2) would
            // put it at (2, 1).
            PlaceAt(piece->gameObject(), ToVector(BoardToLocal(def.tray), kTrayScale));
        }
        const float s = kTrayScale;
        // Tray cells are made for pieces on the board as well, so that each has a place to return
        // to.
        for (Cell c : GetBoardPositions(*piece, def.tray)) {
            Tile* cell = PlaceTile(world(), utils->tile_background_bottom, utils->bottomRegionBGTransform.get(), c, s,
                                   {s, s, s});
            // Only the first cell made is kept; Piece glides to its position on the way home.
            if (!piece->bottomBackground) piece->bottomBackground = cell;
            const LocalPoint p = BoardToLocal(c);
            tray.Add({p.x * s, p.y * s});
        }
    }
    const engine::Vector2 trayCentre{0, 13.7f};
    // Both containers get the same size and centre, so the pieces, placed by the same scaled
    // coordinates, lie on their tray cells.
    SizeAround(utils->bottomRegionBGTransform.get(), tray.min, tray.max, trayCentre);
    SizeAround(utils->piecesBottomTransform.get(), tray.min, tray.max, trayCentre);
}

// Builds the object with its tiles and shadows around the first cell, which becomes the piece's
// origin. The id, status, scale and place are left to the caller. Returns null for an empty cell
// list or when the template gives no object.
Piece* TileRegion::CreatePiece(const std::vector<Cell>& cells, engine::GameObject* parent) {
    MonoUtils* utils = MonoUtils::instance.get();
    if (!utils || cells.empty()) return nullptr;
    engine::World& w = world();
    engine::GameObject* go = w.instantiate(utils->piecePrefab, parent);
    if (!go) return nullptr;
    Piece* piece = go->getComponent<Piece>();
    if (!piece) piece = go->addComponent<Piece>();
    piece->center = cells.front();
    piece->defaultPositions = cells;
    const LocalPoint centre = BoardToLocal(piece->center);
    // A template without a shadow parent gets its shadows directly under the piece, where
    // UpdatePiece cannot hide them.
    engine::GameObject* shadows = piece->shadows ? piece->shadows.get() : go;
    for (Cell c : cells) {
        const LocalPoint p = BoardToLocal(c);
        // Relative to the centre cell: with the centre at (4, 2), a cell at (5, 2) goes to (1, 0),
        // and the first tile to (0, 0).
        const engine::Vector3 local{p.x - centre.x, p.y - centre.y, 0};
        engine::GameObject* tileGo = w.instantiate(utils->tile_normal, go);
        if (!tileGo) continue;
        tileGo->transform()->setLocalScale({1, 1, 1});
        PlaceAt(tileGo, local);
        Tile* tile = tileGo->getComponent<Tile>();
        if (!tile) tile = tileGo->addComponent<Tile>();
        // This link is what brings the tile's pointer events to the piece.
        tile->piece = piece;
        tile->position = c;
        if (engine::GameObject* shadow = w.instantiate(utils->tile_shadow, shadows)) {
            shadow->transform()->setLocalScale({1, 1, 1});
            PlaceAt(shadow, local + engine::Vector3{5, -5, 0});
        }
        piece->tiles.push_back(tile);
        // Pushed together with the tile, so both lists share their index. Centre (2, 3) and cell
        // (3, 5) store (1, 2).
        piece->tilePositions.push_back({c.col - piece->center.col, c.row - piece->center.row});
    }
    return piece;
}

std::vector<Cell> TileRegion::GetBoardPositions(const Piece& piece, Cell target) {
    return HivoPuzzle::GetBoardPositions(piece.defaultPositions, target);
}

Tile* TileRegion::BoardTileAt(Cell c) const {
    const int i = cover_.IndexOf(c);
    // Null for a cell that cover_ does not know, and also where the tile was never made or is
    // gone.
    return i < 0 || i >= int(boardTiles.size()) ? nullptr : boardTiles[i].get();
}

LocalPoint TileRegion::WorldToBoard(engine::Vector3 world) const {
    const MonoUtils* utils = MonoUtils::instance.get();
    // The cells were placed in this container's frame, so the point has to be converted into the
    // same one.
    const engine::GameObject* frame = utils && utils->backgroundTilesTransform ? utils->backgroundTilesTransform.get()
                                                                               : gameObject();
    const engine::Vector3 local = frame->transform()->inverseTransformPoint(world);
    return {local.x, local.y};
}

bool TileRegion::CheckMatch(Piece& piece) {
    // Markers of the previous step go back to the pool first, so the highlight never shows two
    // places at once and the new step can reuse them.
    piece.ResetMatchColor();
    piece.matches.clear();
    const Tile* centre = piece.tileCenter();
    if (!centre) return false;
    const FitResult fit = cover_.Fit(piece.defaultPositions, WorldToBoard(centre->transform()->position()));
    // Filled from the result whether or not the piece fits, which is why OnEndDrag compares the
    // counts.
    for (Cell c : fit.matched) piece.matches.push_back(BoardTileAt(c));
    if (fit.fits) piece.HighlightMatchColor();
    return fit.fits;
}

void TileRegion::CoverMatches(Piece& piece) {
    piece.boardPositions.clear();
    for (const engine::Ref<Tile>& t : piece.matches)
        if (t) piece.boardPositions.push_back(t->position);
    // Pairs tiles and cells by index, so matches must be in tile order.
    piece.UpdateTileBoardPosition();
    SetCovered(piece.boardPositions, true);
}

// Leaves boardPositions as it is; the caller clears it afterwards.
void TileRegion::ClearCovers(Piece& piece) { SetCovered(piece.boardPositions, false); }

void TileRegion::SetCovered(const std::vector<Cell>& cells, bool covered) {
    if (covered)
        cover_.Cover(cells);
    else
        cover_.Uncover(cells);
    for (Cell c : cells)
        if (Tile* t = BoardTileAt(c)) t->hasCover = covered;
    // Taking a piece off a finished board re-arms completion, so the level can be completed again
    // after a replay.
    if (!cover_.AllCovered()) completed_ = false;
}

void TileRegion::CheckGameComplete() {
    if (completed_ || !cover_.AllCovered()) return;
    // Cells are covered at the drop, so the board can be full while a piece is still gliding. If A
    // lands while B is in flight, this returns, and B's own landing calls again and completes the
    // level.
    for (const engine::Ref<Piece>& p : pieces)
        if (p && !p->boardPositions.empty() && p->status != PieceStatus::OnBoard) return;  // still landing
    // Set before the work below, so a repeated call on the full board returns at the top.
    completed_ = true;
    SaveLevelState();
    std::vector<engine::Ref<Tile>> placed;
    std::vector<Cell> covered;
    for (const engine::Ref<Piece>& p : pieces) {
        if (!p || p->status != PieceStatus::OnBoard) continue;
        for (const engine::Ref<Tile>& t : p->tiles) {
            if (!t) continue;
            // placed and covered grow together: the indices FadeOrder gives for the cells pick the
            // matching tiles.
            placed.push_back(t);
            covered.push_back(t->boardPosition);
        }
    }
    std::vector<engine::Ref<Tile>> sorted;
    for (size_t i : FadeOrder(covered)) sorted.push_back(placed[i]);
    // Read before the list is moved into the routine.
    const int count = int(sorted.size());
    startRoutine(FadeTiles(std::move(sorted)));
    hintPieces.clear();
    if (MonoUtils* utils = MonoUtils::instance.get(); utils && utils->hintPiecesTransform) {
        engine::GameObject* hints = utils->hintPiecesTransform.get();
        // Counting an index down ends the loop whether or not destroy removes the child at once,
        // and removals don't shift the children still to come.
        for (int i = hints->childCount() - 1; i >= 0; --i) world().destroy(hints->child(i));
    }
    // Called last, with the number of tiles to fade; it does not wait for the fade to finish.
    if (onComplete) onComplete(count);
}

// Rebuilds the record from scratch: a piece at rest on the board is stored as its id and its first
// tile's cell, the form LoadPieces reads back. Pieces in the tray or in flight have no entry and
// start in the tray.
void TileRegion::SaveLevelState() {
    levelPrefs.piecesPrefs.clear();
    for (const engine::Ref<Piece>& p : pieces)
        if (p && p->status == PieceStatus::OnBoard && !p->boardPositions.empty())
            levelPrefs.piecesPrefs.push_back({p->id, CellToText(p->boardPositions.front())});
}

// Takes the list by value, because the routine goes on after CheckGameComplete has returned. Tiles
// can be destroyed during the waits, so each Ref is checked when its turn comes.
engine::Routine TileRegion::FadeTiles(std::vector<engine::Ref<Tile>> tiles) {
    for (const engine::Ref<Tile>& t : tiles) {
        if (t)
            engine::alphaTo(t->gameObject(), {{"alpha", 0.f}, {"time", kFadeSeconds}, {"ignoretimescale", true}});
        // Staggers the starts: the first tile fades at once, the third after two waits. Fades
        // overlap where kFadeSeconds is longer than the wait.
        co_await engine::WaitSeconds{kFadeStagger};
    }
}

}  // namespace HivoPuzzle
