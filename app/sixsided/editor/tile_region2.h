#pragma once
// TileRegion2: the level maker's board and tray. The board shows the level's cells (or a plain grid for a level
// without cells), each labelled "c,r"; the tray is a fixed 17 x 7 grid of faint cells where the level's pieces
// lie at their tray cells. It builds into the containers of the scene's MonoUtils.
#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "sixsided/game_level.h"
#include "sixsided/model/hex_geometry.h"

namespace HivoPuzzle {

class Piece2;
class Tile;

class TileRegion2 : public engine::Component {
public:
    static inline engine::Ref<TileRegion2> instance;
    static constexpr int kTrayCols = 17, kTrayRows = 7;
    static constexpr float kTrayAlpha = 0.4f;
    // Fit distance in the tray's frame: 0.2 world units at 100 canvas units per world unit.
    static constexpr float kFitRadius = 20.f;
    // Where the board's centre sits above the region's parent.
    static constexpr float kBoardCentreY = 163.f;

    std::map<Cell, engine::Ref<Tile>> boardTiles;
    std::map<Cell, engine::Ref<Tile>> bottomTiles;
    std::vector<engine::Ref<Piece2>> pieces;
    GameLevel gameLevel;
    // The free part of the screen the board is fitted into, in the frame of the board's parent (the region's
    // grandparent); empty to leave the board where the scene put it.
    engine::Rect boardArea;
    float boardMargin = 0;

    void Awake() override { instance = this; }

    void LoadBottomBackground();
    // The maker's level: its cells (two-field entries), its stones, or for a level without cells a grid of
    // numCol x numRow; the region is sized around them and the board fitted into boardArea.
    void LoadBoardBackground(const GameLevel& level, int numCol, int numRow);
    void ClearPieces();
    // Every piece of level.pieces in the tray at its tray cell; an entry that does not read is logged and
    // skipped.
    void LoadPieces(const GameLevel& level);
    Piece2* CreatePiece(const std::vector<Cell>& cells, engine::GameObject* parent);
    static engine::Vector3 BoardToLocal(Cell c);
    static std::vector<Cell> GetBoardPositions(const Piece2& piece, Cell target);
    // Where a board goes and at what scale so that content (its cells' bounds in the board's own frame) lies
    // centred in area, margin clear of its edges; never enlarged past its own size.
    struct BoardPlacement {
        float scale = 1;
        engine::Vector2 position;
    };
    static BoardPlacement FitBoard(engine::Rect content, engine::Rect area, float margin);
    // The fit in the tray: true when the piece's centre is over a free tray cell and every cell of its shape
    // there is a free tray cell; the cells go to piece.matches.
    bool CheckMatch(Piece2& piece);
    void ClearCovers(Piece2& piece);

private:
    void FitBoardIntoArea(engine::Rect content);
};

}  // namespace HivoPuzzle
