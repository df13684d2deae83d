#pragma once
// TileRegion: the level being played. It builds the board, the stones, the pieces and the tray from a
// GameLevel, answers whether a dragged piece fits where it is held, keeps the board's covers, and, once every
// board cell is covered, saves the level state, fades the placed tiles and reports the completion. One per game
// scene; it builds into the containers of the scene's MonoUtils.
//
// Frames: board cells, pieces on the board, highlights and hint pieces live in the region's frame, in board
// units from its bottom-left corner (BoardToLocal); tray cells and pieces at rest live in the tray's frame at
// kTrayScale. Distances for the fit are measured in the board's frame (kFitRadius: 0.4 world units at 100
// canvas units per world unit, the board unscaled on its canvas).
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"
#include "sixsided/game_level.h"
#include "sixsided/model/board_cover.h"
#include "sixsided/model/level_prefs.h"
#include "sixsided/model/level_text.h"

namespace HivoPuzzle {

class Piece;
class Tile;

class TileRegion : public engine::Component {
public:
    static inline engine::Ref<TileRegion> instance;

    // Seconds each placed tile takes to fade at completion (real time), and the game-time pause between tiles.
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFadeStagger = 0.03f;

    std::vector<engine::Ref<Tile>> boardTiles;  // the playable cells, in entry order
    std::vector<engine::Ref<Piece>> pieces;     // in level order: index = id
    std::vector<engine::Ref<Piece>> hintPieces;
    // The record in use: set it before Load (a record with pieces builds them on the board); SaveLevelState
    // rewrites it at completion.
    LevelPrefs levelPrefs;
    // Called where the board completes, with the number of tiles that fade (the game screen's OnComplete).
    std::function<void(int)> onComplete;

    void Awake() override { instance = this; }

    // Builds board and tray and the pieces from the level, replacing whatever an earlier Load built. A level
    // that does not parse builds nothing, logs one line and answers false. A record (levelPrefs) that puts a
    // tile off the board or on another placed piece, or cannot be read, is logged and emptied, and every piece
    // starts in the tray.
    bool Load(const GameLevel& level);

    // The fit test, on every drag step: records in piece.matches the board tiles under the piece (all of them
    // when it fits, else those before the first that failed) and shows the fit highlight when it fits.
    bool CheckMatch(Piece& piece);
    // The drop was accepted: the matched cells are covered at once (no other piece can take them while this one
    // glides there), become piece.boardPositions and the tiles' boardPosition.
    void CoverMatches(Piece& piece);
    // Frees every cell in piece.boardPositions.
    void ClearCovers(Piece& piece);
    // When every board cell is covered and no piece is still gliding onto the board: saves the level state,
    // fades the placed tiles (see FadeOrder), removes the hint pieces and calls onComplete with the number of
    // faded tiles. Once per filling of the board.
    void CheckGameComplete();
    // levelPrefs lists every piece on the board with the cell of its centre tile, in piece order.
    void SaveLevelState();

    // A piece from the piecePrefab template under parent, with one tile_normal per cell (the first is the
    // centre; each placed by its drawn offset from the centre) and one tile_shadow per tile under its shadows.
    Piece* CreatePiece(const std::vector<Cell>& cells, engine::GameObject* parent);

    // The cells the piece covers with its centre tile on target (the column-parity rule).
    static std::vector<Cell> GetBoardPositions(const Piece& piece, Cell target);
    // The board cell's tile; null for a cell off the board (stones included).
    Tile* BoardTileAt(Cell c) const;
    // A world point in the board's frame.
    LocalPoint WorldToBoard(engine::Vector3 world) const;
    const BoardCover& Cover() const { return cover_; }
    const ParsedLevel& Level() const { return level_; }

    // Hints (tile_region_hints.cpp).
    bool ShowHint();
    bool ShowHintFor(Piece& piece);
    std::vector<Piece*> GetSameShapePieces(Piece& piece);
    static bool SamePositions(const std::vector<Cell>& a, const std::vector<Cell>& b);

private:
    void LoadPieces();
    void SetCovered(const std::vector<Cell>& cells, bool covered);
    engine::Routine FadeTiles(std::vector<engine::Ref<Tile>> tiles);

    ParsedLevel level_;
    BoardCover cover_;
    bool completed_ = false;
};

}  // namespace HivoPuzzle
