#pragma once
// Piece: one draggable group of six-sided tiles. It rests small in the tray, and lies on the board once placed.
// The board region creates it (TileRegion::CreatePiece) and reads its shape, its status and the cells it covers.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_event_data.h"
#include "engine/math/vector.h"
#include "sixsided/model/hex_geometry.h"
#include "sixsided/tile.h"

namespace HivoPuzzle {

enum class PieceStatus { Dragging = 0, OnBoard = 1, OnBottom = 2, OnTween = 3 };

class Piece : public engine::Component, public TilePointerTarget {
public:
    int id = 0;
    Cell center;                        // the cell of its first tile as defined in the level
    std::vector<Cell> defaultPositions;  // its tile cells in the solution, in tile order
    std::vector<Cell> boardPositions;    // the board cells its tiles cover while on the board; empty otherwise
    std::vector<Cell> tilePositions;     // each tile cell minus center
    std::vector<engine::Ref<Tile>> matches;  // the board tiles found by the last fit test
    std::vector<engine::Ref<Tile>> tiles;    // its own tiles in tile order; the first is the centre tile
    Cell bottomPosition;                 // its tray cell
    engine::Ref<Tile> bottomBackground;  // the tray cell under its first tile: where it returns to
    PieceStatus status = PieceStatus::OnBottom;
    engine::Vector3 startPosition{};
    engine::Vector3 pointerStart{};
    bool isExtra = false;
    engine::Ref<engine::GameObject> shadows;  // parent of the shadow tiles
    engine::Vector3 liftOffset{};

    Tile* tileCenter() const { return tiles.empty() ? nullptr : tiles.front().get(); }

    // Copies each boardPositions element into the boardPosition of the tile with the same index.
    void UpdateTileBoardPosition();
    // Show and clear the fit highlight of the cells in matches.
    virtual void HighlightMatchColor() {}
    virtual void ResetMatchColor() {}

    // Pointer input, forwarded by the piece's tiles.
    void OnPointerDown(engine::PointerEventData& e) override { (void)e; }
    void OnDrag(engine::PointerEventData& e) override { (void)e; }
    void OnEndDrag(engine::PointerEventData& e) override { (void)e; }
};

}  // namespace HivoPuzzle
