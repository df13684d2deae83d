#pragma once
// Piece2: the level maker's piece. It has the fields of the game's Piece and lives in the maker's tray: dragged,
// it follows the pointer at tray scale; dropped with its centre over a tray cell where its whole shape fits the
// 17 x 7 tray grid, it glides there and the maker rewrites its tray cell; otherwise it returns to where the drag
// started. Pieces may overlap in the tray.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/method_table.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "sixsided/model/hex_geometry.h"
#include "sixsided/piece.h"
#include "sixsided/tile.h"

namespace HivoPuzzle {

class Piece2 : public engine::Component, public TilePointerTarget {
public:
    static constexpr float kLandSpeed = 10.f, kReturnSpeed = 15.f, kShrinkSpeed = 4.f;
    // "CompleteMoveToBoard", "CompleteMoveToBottom": tween completions.
    static void Methods(engine::MethodTable<Piece2>& m);

    int id = 0;
    Cell center;
    std::vector<Cell> defaultPositions;
    std::vector<Cell> boardPositions;  // in the maker: the tray cells under its tiles; the first is its tray cell
    std::vector<Cell> tilePositions;
    std::vector<engine::Ref<Tile>> matches;  // tray cells found by the last fit test
    std::vector<engine::Ref<Tile>> tiles;
    Cell bottomPosition;
    PieceStatus status = PieceStatus::OnBottom;
    engine::Vector3 startPosition{};
    engine::Vector3 pointerStart{};
    bool isExtra = false;

    Tile* tileCenter() const { return tiles.empty() ? nullptr : tiles.front().get(); }

    // Every tile shows the picture of its id (modulo the pictures there are).
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void CompleteMoveToBoard();
    void CompleteMoveToBottom();
};

}  // namespace HivoPuzzle
